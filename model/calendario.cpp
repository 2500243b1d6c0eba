#include "model/calendario.h"

#include "model/estado.h"
#include "platform/formato.h"

#include "model/reloj.h"

#include <algorithm>
#include <cmath>

namespace nimbora {

bool16 EsBisiesto(int16_t ano) {
    const int y = ano;
    if (y > 1582) {
        const int cientos = y % 100;
        return ABool16(y % 4 == 0 && (cientos != 0 || y % 400 == 0));
    }
    if (y >= 1) return ABool16(y % 4 == 0);
    return ABool16((y - 3) % 4 == 0 && y != 0);
}

namespace {

int Fila(int ano) {
    return EsBisiesto(static_cast<int16_t>(ano)) ? 1 : 0;
}

// Correction of the Gregorian calendar against the Julian one for a year.
int CorreccionGregoriana(int ano) {
    return ((ano - 1) / 100 - 16) - ((ano - 1600) / 400) + 10;
}

} // namespace

void ConvierteDJFecha(double jd) {
    // Any value gives fields: one that is not a number is the start-up
    // instant; the others are held where the day count and the year still
    // fit their integers: a day before the calendar's start (where a local
    // time may fall) and some fifteen thousand years past its end.
    if (std::isnan(jd)) jd = FECHA_JULIANA_INICIAL;
    jd = std::clamp(jd, FECHA_JULIANA_MINIMA - 1, 1e7);
    double f = jd - std::floor(jd) + 0.5;
    if (f >= 1) f -= 1;
    int hora = static_cast<int>(std::floor(24 * f));
    int minuto = static_cast<int>(std::nearbyint((f - hora / 24.0) * 1440));
    if (minuto == 60) {
        minuto = 0;
        ++hora;
    }
    FecHora = static_cast<int16_t>(hora);
    FecMinuto = static_cast<int16_t>(minuto);

    const int32_t n = static_cast<int32_t>(std::floor(jd + 1.5));
    FecDia = 31;
    FecMes = 12;
    const int32_t q = n / 1461;
    const int32_t r = n - 1461 * q;
    const int32_t a = (r - 1) / 365;
    int32_t ano = 4 * q + a - 4712;
    int32_t d = r - 365 * a;
    if (a > 0) d -= 1;
    if (jd > 2299160.5) {
        const int32_t l = Fila(ano);
        int32_t g = CorreccionGregoriana(ano);
        if (ano % 400 == 0 && ano >= 2000) g += 1;
        d += g;
        if (ano <= 1600) d += 1;
        if (d >= 365 + l) {
            d -= 365 + l;
            ano += 1;
        }
    }
    if (ano <= 0) ano -= 1;
    if (d == 0) {
        int32_t anterior = ano - 1;
        if (anterior == 0) anterior = -1;
        FecAno = static_cast<int16_t>(anterior);
        return;
    }
    FecAno = static_cast<int16_t>(ano);
    const int l = Fila(ano);
    int mes = 12;
    for (int m = 2; m <= 12; ++m)
        if (DiasAcumulados[l][m] >= d) {
            mes = m - 1;
            break;
        }
    FecMes = static_cast<int16_t>(mes);
    FecDia = static_cast<int16_t>(d - DiasAcumulados[l][mes]);
}

QString ClaveFecha(int dia, int mes, int ano, int hora, int minuto) {
    return Alinea(dia, 2) + Alinea(mes, 2) + Alinea(ano, 5) + Alinea(hora, 2) + Alinea(minuto, 2);
}

double CalculaFechaJuliana(const QString& clave) {
    const QStringView k(clave);
    auto campo = [k](int desde, int ancho, int minimo, int maximo) {
        return static_cast<int>(AEntero(LeeNumero(k.mid(desde, ancho)), minimo, maximo));
    };
    const int dia = campo(0, 2, -9, 99);
    // The month indexes the table of days before it.
    const int mes = campo(2, 2, 1, 12);
    const int ano = campo(4, 5, -9999, 7999);
    const int hora = campo(9, 2, -9, 99);
    const int minuto = campo(11, 2, -9, 99);
    int32_t y = ano + 4712;
    if (ano < 1) y += 1;
    const int c = y % 4 > 0 ? 1 : 0;
    int g = 0;
    if (ano + mes / 100.0 + dia / 10000.0 >= 1582.1015) {
        g = CorreccionGregoriana(ano);
        if (ano <= 1600) g += 1;
        if (ano % 400 == 0 && ano >= 2000) g += 1;
    }
    const int l = Fila(ano);
    const int32_t dias = 365 * y + y / 4 + DiasAcumulados[l][mes] + dia - 1;
    return dias + hora / 24.0 + minuto / 1440.0 - g + c - 0.5;
}

void FormateaFechaHora(double jd) {
    ConvierteDJFecha(jd);
    TextoFecha = FormateaNumero(FecDia, u"00") + QStringLiteral(" / ") +
                 FormateaNumero(FecMes, u"00") + QStringLiteral(" / ") + Alinea(FecAno, 5);
    if (FormatoHora == 1) {
        TextoHora =
            FormateaNumero(FecHora, u"00") + QLatin1Char(':') + FormateaNumero(FecMinuto, u"00");
        return;
    }
    int h = FecHora;
    QString sufijo = QStringLiteral(" AM");
    if (h > 11) {
        h -= 12;
        sufijo = QStringLiteral(" PM");
    }
    TextoHora =
        FormateaNumero(h, u"00") + QLatin1Char(':') + FormateaNumero(FecMinuto, u"00") + sufijo;
}

double FechaJulianaMaxima() {
    return CalculaFechaJuliana(ClaveFecha(31, 12, 7999, 23, 59));
}

} // namespace nimbora
