/*
 * Turns numbers into masked text and typed text back into numbers. Formatting picks the mask's
 * section for the sign, measures its placeholders, rounds the value to that many decimals and then
 * trims or pads the digits between the literal prefix and suffix. Reading rebuilds the number in
 * plain ASCII before converting it. The functions share no state.
 */
#include "platform/formato.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace nimbora {

namespace {

bool EsMarcador(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// Digits of |valor| rounded to `decimales`, split at the decimal point.
void Digitos(double valor, int decimales, QString& entera, QString& fraccion) {
    // The largest double has 309 integer digits, which leaves room for the point and up to 89
    // decimals.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, std::fabs(valor));
    const QString s = QString::fromLatin1(buf);
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    entera = punto < 0 ? s : s.left(punto);
    fraccion = punto < 0 ? QString() : s.mid(punto + 1);
}

} // namespace

QString FormateaNumero(double valor, QStringView mascara, QChar separador) {
    if (!std::isfinite(valor)) valor = 0;
    QStringView seccion = mascara;
    bool signoPropio = true;
    const qsizetype pc = mascara.indexOf(QLatin1Char(';'));
    // Without a second section a negative value uses the whole mask and gets a minus sign: -5
    // gives "-5" with "0" but "(5)" with "0;(0)".
    if (pc >= 0) {
        if (valor < 0) {
            seccion = mascara.mid(pc + 1);
            signoPropio = false;
        } else {
            seccion = mascara.left(pc);
        }
    }

    // Parts of the mask: literal prefix, integer placeholders, decimal
    // placeholders, literal suffix.
    qsizetype primero = -1, ultimo = -1, punto = -1;
    // From primero to ultimo the mask is replaced by the digits; only what lies outside is copied
    // literally.
    for (qsizetype i = 0; i < seccion.size(); ++i) {
        const QChar c = seccion[i];
        if (EsMarcador(c) || (c == QLatin1Char('.') && punto < 0)) {
            if (c == QLatin1Char('.')) punto = i;
            if (primero < 0) primero = i;
            ultimo = i;
        }
    }
    // A mask without placeholders is shown as it is, and the value does not appear.
    if (primero < 0) return seccion.toString();

    int ceros = 0, decimales = 0, cerosDecimales = 0;
    const qsizetype finEntera = punto < 0 ? ultimo + 1 : punto;
    for (qsizetype i = primero; i < finEntera; ++i)
        if (seccion[i] == QLatin1Char('0')) ++ceros;
    if (punto >= 0)
        for (qsizetype i = punto + 1; i <= ultimo; ++i) {
            ++decimales;
            // Keeps the position of the last '0', so "0.0#" shows at least one decimal and "0.#0"
            // always two.
            if (seccion[i] == QLatin1Char('0')) cerosDecimales = decimales;
        }

    QString entera, fraccion;
    Digitos(valor, decimales, entera, fraccion);
    // Tested on the rounded digits, so that -0.04 with "0.0" prints "0,0" and not "-0,0".
    const bool esCero = entera.count(QLatin1Char('0')) == entera.size() &&
                        fraccion.count(QLatin1Char('0')) == fraccion.size();
    if (entera == QLatin1String("0")) entera.clear();
    // 3.5 with "00.0#" arrives as "3" and "50"; the padding makes "03" and the trimming below "5",
    // giving "03,5".
    while (entera.size() < ceros)
        entera.prepend(QLatin1Char('0'));
    while (fraccion.size() > cerosDecimales && fraccion.endsWith(QLatin1Char('0')))
        fraccion.chop(1);

    QString texto = seccion.left(primero).toString();
    if (valor < 0 && signoPropio && !esCero) texto += QLatin1Char('-');
    texto += entera;
    // The separator goes when no decimals are left: 2 with "0.##" gives "2".
    if (punto >= 0 && (!fraccion.isEmpty() || cerosDecimales > 0)) texto += separador + fraccion;
    texto += seccion.mid(ultimo + 1).toString();
    return texto;
}

QString FormateaTexto(const QString& texto, QStringView mascara) {
    const qsizetype ancho = mascara.count(QLatin1Char('@'));
    if (texto.size() >= ancho) return texto;
    return QString(ancho - texto.size(), QLatin1Char(' ')) + texto;
}

QString Alinea(long long valor, int ancho) {
    return QString::number(valor).rightJustified(ancho, QLatin1Char(' '));
}

double LeeNumero(QStringView texto, QChar separador) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char(' '))
        ++i;
    std::string numero;
    if (i < texto.size() && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
        // A plus sign is skipped without being copied, because from_chars does not accept one.
        if (texto[i] == QLatin1Char('-')) numero += '-';
        ++i;
    }
    bool entero = false; // a digit other than 0 before the separator
    auto digitos = [&] {
        while (i < texto.size() && texto[i].unicode() >= '0' && texto[i].unicode() <= '9') {
            entero = entero || texto[i] != QLatin1Char('0');
            numero += static_cast<char>(texto[i++].unicode());
        }
    };
    digitos();
    const bool grande = entero;
    if (i < texto.size() && texto[i] == separador) {
        numero += '.';
        ++i;
        digitos();
    }
    // from_chars leaves this 0 untouched when there are no digits, as with "" or "-".
    double valor = 0;
    const auto leido = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (leido.ec == std::errc::result_out_of_range) {
        const bool negativo = numero[0] == '-';
        // The same error reports numbers too large and too small; a nonzero digit before the
        // separator tells them apart.
        valor = !grande ? 0.0 : negativo ? -HUGE_VAL : HUGE_VAL;
    }
    return valor;
}

long long AEntero(double valor, long long minimo, long long maximo) {
    if (std::isnan(valor)) valor = 0;
    // The limits are compared before the cast, since casting a double outside the range of long
    // long is undefined.
    if (valor <= static_cast<double>(minimo)) return minimo;
    if (valor >= static_cast<double>(maximo)) return maximo;
    return static_cast<long long>(valor);
}

} // namespace nimbora
