#include "model/angulos.h"

#include "model/estado.h"
#include "platform/formato.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nimbora {

namespace {

const QChar GradoSigno(0x00B0);

QString DosCifras(double n) {
    return FormateaNumero(n, u" 00");
}

// Whole degrees to the nearest, halves to even, right-aligned.
QString GradosRedondos(double a, int ancho) {
    return Alinea(AEntero(std::nearbyint(a * GRADOS_POR_RADIAN), -360, 360), ancho) + GradoSigno;
}

// A whole count of degrees or hours for a text, whatever its size.
long long Entero(double v) {
    return AEntero(v, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
}

double Columna(const QString& t, int desde, int cuantos) {
    return LeeNumero(QStringView(t).mid(desde - 1, cuantos));
}

} // namespace

QString FormateaAngulo(double a) {
    if (!std::isfinite(a)) a = 0;
    const QString signo = a < 0 ? QStringLiteral("-") : QString();
    double g = (std::fabs(a) + 5e-7) * GRADOS_POR_RADIAN;
    if (g >= 360) g -= 360;
    GradosTexto = std::floor(g);
    const double m = std::floor((g - GradosTexto) * 60);
    const double s = std::floor(((g - GradosTexto) - m / 60) * 3600);
    return signo + Alinea(Entero(GradosTexto), 3) + GradoSigno + DosCifras(m) + QLatin1Char('\'') +
           DosCifras(s) + QLatin1Char('"');
}

QString FormateaAscRecta(float a) {
    // Held where its degrees still fit a single.
    if (!std::isfinite(a)) a = 0;
    a = std::clamp(a, -1e36f, 1e36f);
    const float grados = static_cast<float>(a * GRADOS_POR_RADIAN);
    double h = std::floor(grados / 15.0);
    double m = std::floor((grados - 15 * h) * 4);
    double s = std::nearbyint((grados - 15 * h - m / 4) * 240);
    if (s > 59) {
        s = 0;
        m += 1;
    }
    if (m > 59) {
        m = 0;
        h += 1;
    }
    if (h > 23) h = 0;
    GradosTexto = h;
    return Alinea(Entero(h), 3) + QLatin1Char('h') + DosCifras(m) + QLatin1Char('m') +
           DosCifras(s) + QLatin1Char('s');
}

QString FormateaLatitud(double a) {
    return FormateaAngulo(std::fabs(a)).right(11) +
           (a >= 0 ? QStringLiteral(" N") : QStringLiteral(" S"));
}

QString FormateaLongitud(double a) {
    QString sufijo = QStringLiteral(" O");
    if (a > PI) {
        a = DOS_PI - a;
        sufijo = QStringLiteral(" E");
    }
    const QString texto = FormateaAngulo(a) + sufijo;
    GradosLongitud = static_cast<int16_t>(std::clamp(GradosTexto, -32768.0, 32767.0));
    return texto;
}

QString FormateaDireccion(double a) {
    // An azimuth: held to one turn.
    a = std::isnan(a) ? 0 : std::clamp(a, 0.0, DOS_PI);
    float r = static_cast<float>(a + PI / 8);
    if (r >= 6.2831855f) r = 0;
    const int k = static_cast<int>(AEntero(std::floor(r * GRADOS_POR_RADIAN / 45), 0, 7)) + 1;
    static const QString rosa = QStringLiteral("N NEE SES SOO NO");
    return GradosRedondos(a, 3) + QLatin1Char(' ') + rosa.mid(2 * k - 2, 2);
}

QString FormateaElevacion(double a) {
    // An altitude: held to the zenith and the nadir.
    return GradosRedondos(std::isnan(a) ? 0 : std::clamp(a, -PI_MEDIOS, PI_MEDIOS), 2);
}

double LeeCoordenada(const QString& t) {
    const QChar ultima = t.isEmpty() ? QChar() : t.back().toUpper();
    if (ultima == QLatin1Char('E') || ultima == QLatin1Char('O')) {
        double v =
            (Columna(t, 1, 3) * 3600 + Columna(t, 6, 2) * 60 + Columna(t, 10, 2)) * SEGUNDO_LECTURA;
        if (ultima == QLatin1Char('E')) v = DOS_PI - v;
        return v;
    }
    double v =
        (Columna(t, 1, 2) * 3600 + Columna(t, 5, 2) * 60 + Columna(t, 9, 2)) * SEGUNDO_LECTURA;
    if (ultima == QLatin1Char('S')) v = -v;
    return v;
}

} // namespace nimbora
