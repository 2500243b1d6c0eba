#include "model/angulos.h"
#include "model/estado.h"
#include "tests/ayuda.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

// The texts are written with '.' for each blank, 'o' for the degree sign and
// '"' for the seconds sign.
QString T(const char* s) {
    QString t = QString::fromLatin1(s);
    t.replace(QLatin1Char('.'), QLatin1Char(' '));
    t.replace(QLatin1Char('o'), QChar(0x00B0));
    return t;
}

constexpr double G = 0.017453292519943295; // exact degree, for building inputs

class Angulos : public ::testing::Test {
  protected:
    void SetUp() override { prueba::PreparaModelo(); }
};

} // namespace

TEST_F(Angulos, Ejemplos) {
    struct Caso {
        QString (*f)(double);
        double a;
        const char* texto;
    };
    auto asc = [](double a) { return FormateaAscRecta(static_cast<float>(a)); };
    auto dir = [](double a) { return FormateaDireccion(a); };
    auto elev = [](double a) { return FormateaElevacion(a); };
    const Caso casos[] = {
        {FormateaAngulo, -0.40909, "-.23o.26'.20\""},
        {FormateaAngulo, 0, "..0o.00'.00\""},
        {FormateaAngulo, DOS_PI - 1e-9, "..0o.00'.00\""},
        {FormateaAngulo, PI_MEDIOS, ".90o.00'.00\""},
        {asc, 1.0, "..3h.49m.11s"},
        {asc, 6.283, ".23h.59m.57s"},
        {asc, 0, "..0h.00m.00s"},
        {asc, 359.999 * G, "..0h.00m.00s"},
        {FormateaLatitud, 0.7, "40o.06'.25\".N"},
        {FormateaLatitud, 0, ".0o.00'.00\".N"},
        {FormateaLatitud, -33.5 * G, "33o.30'.00\".S"},
        {FormateaLongitud, 0.0829029977321625, "..4o.45'.00\".O"},
        {FormateaLongitud, 6.2, "..4o.45'.58\".E"},
        {FormateaLongitud, PI, "180o.00'.00\".O"},
        {FormateaLongitud, PI + 1e-6, "179o.59'.59\".E"},
        {dir, PI / 4, ".45o.NE"},
        {dir, PI, "180o.S."},
        {dir, 22.5 * G, ".22o.NE"},
        {dir, 359.6 * G, "360o.N."},
        {dir, 0, "..0o.N."},
        {dir, 337.4 * G, "337o.NO"},
        {elev, 0.5, "29o"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.f(c.a), T(c.texto)) << c.a;
    // 337.5 degrees starts the north sector.
    EXPECT_EQ(FormateaDireccion(337.5 * G).right(3), T(".N."));
}

TEST_F(Angulos, ValoresEntregados) {
    FormateaAscRecta(1.0f);
    EXPECT_EQ(GradosTexto, 3);
    FormateaLongitud(6.2);
    EXPECT_EQ(GradosLongitud, 4);
    FormateaAngulo(-0.40909);
    EXPECT_EQ(GradosTexto, 23);
}

TEST_F(Angulos, LeeCoordenada) {
    const double s = 4.8481368e-6;
    EXPECT_DOUBLE_EQ(LeeCoordenada(T("40o.06'.25\".N")), (40 * 3600 + 6 * 60 + 25) * s);
    EXPECT_DOUBLE_EQ(LeeCoordenada(T("40o.06'.25\".S")), -(40 * 3600 + 6 * 60 + 25) * s);
    EXPECT_DOUBLE_EQ(LeeCoordenada(T("..4o.45'.58\".E")), DOS_PI - (4 * 3600 + 45 * 60 + 58) * s);
    QString oeste = T("..4o.45'.58\".O");
    oeste.back() = QLatin1Char('o'); // the letter is read without regard to case
    EXPECT_DOUBLE_EQ(LeeCoordenada(oeste), (4 * 3600 + 45 * 60 + 58) * s);
    EXPECT_DOUBLE_EQ(LeeCoordenada(T("40o.06'.25\"")), (40 * 3600 + 6 * 60 + 25) * s);
    EXPECT_EQ(LeeCoordenada(QString()), 0);
}

// Every latitude and longitude to the whole second is written and read back.
TEST_F(Angulos, BarridoIdaYVuelta) {
    const double s = 4.8481368e-6;
    long errores = 0;
    for (long seg = -90L * 3600; seg <= 90L * 3600; ++seg) {
        const double a = seg * (PI / 648000);
        const QString t = FormateaLatitud(a);
        const double leido = LeeCoordenada(t);
        if (t.size() != 13 || std::lround(leido / s) != seg) {
            if (++errores < 5) ADD_FAILURE() << seg << " " << t.toStdString() << " " << leido / s;
        }
    }
    for (long seg = 0; seg < 360L * 3600; ++seg) {
        const double a = seg * (PI / 648000);
        const QString t = FormateaLongitud(a);
        const double leido = LeeCoordenada(t);
        // An east longitude is read back as 2pi minus its distance from
        // Greenwich.
        const long este = 360L * 3600 - seg;
        const bool bien = seg * (PI / 648000) > PI ? std::lround((DOS_PI - leido) / s) == este
                                                   : std::lround(leido / s) == seg;
        if (t.size() != 14 || !bien) {
            if (++errores < 10) ADD_FAILURE() << seg << " " << t.toStdString() << " " << leido / s;
        }
    }
    EXPECT_EQ(errores, 0);
}

// Every text is made for any double, and keeps its shape where its range
// is bounded.
TEST_F(Angulos, CualquierValor) {
    const double valores[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e19, -1e19, 4e-320};
    for (double v : valores) {
        const QString angulo = FormateaAngulo(v);
        // What is not a finite number reads as 0.
        EXPECT_EQ(angulo.startsWith(QLatin1Char('-')), v < 0 && std::isfinite(v)) << v;
        EXPECT_TRUE(std::isfinite(GradosTexto)) << v;
        EXPECT_FALSE(FormateaLatitud(v).isEmpty()) << v;
        EXPECT_FALSE(FormateaLongitud(v).isEmpty()) << v;
        EXPECT_EQ(FormateaDireccion(v).size(), 7) << v;
        EXPECT_LE(FormateaElevacion(v).size(), 4) << v;
        FormateaAscRecta(static_cast<float>(v));
        EXPECT_TRUE(std::isfinite(GradosTexto)) << v;
        EXPECT_LE(GradosTexto, 23) << v;
        if (v >= 0) {
            EXPECT_GE(GradosTexto, 0) << v;
        }
    }
    EXPECT_EQ(FormateaDireccion(NAN), T("..0o.N."));
    EXPECT_EQ(FormateaDireccion(1e300), T("360o.N."));
    EXPECT_EQ(FormateaElevacion(-1e300), T("-90o"));
    EXPECT_EQ(FormateaAscRecta(NAN), T("..0h.00m.00s"));
}
