/*
 * Checks how the model's clock moves through time, all of it by way of global state. Each test
 * puts a date in FechaJuliana, moves it with AvanzaPaso or has the rest worked out by CambiaFecha,
 * and then reads back the date, the sidereal time, the dialog texts or the precession angles. The
 * fixture prepares the model afresh before each test and offers helpers to make one step and to
 * compare against a calendar date.
 */
#include "model/calendario.h"
#include "model/estado.h"
#include "model/reloj.h"
#include "tests/ayuda.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

class Reloj : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::PreparaModelo();
        FormatoHora = 1;
    }
    // AvanzaPaso takes no arguments, so the unit, the count and the signed length are set together
    // to describe one step. The length is in days: unit 2 with count 3 gives 0.125, which is three
    // hours, and going back only changes its sign.
    static void Paso(int unidad, int cantidad, bool adelante) {
        UnidadPaso = static_cast<int16_t>(unidad);
        CantidadPaso = static_cast<int16_t>(cantidad);
        PasoAnimacion = (adelante ? 1 : -1) * cantidad * DuracionPaso[unidad];
        AvanzaPaso();
    }
    // Years are signed, with -1 followed directly by 1; there is no year 0.
    static double Fecha(int d, int m, int a, int h, int min) {
        return CalculaFechaJuliana(ClaveFecha(d, m, a, h, min));
    }
    static void EsperaFecha(int d, int m, int a, int h, int min) {
        EXPECT_DOUBLE_EQ(FechaJuliana, Fecha(d, m, a, h, min))
            << d << "/" << m << "/" << a << " " << h << ":" << min;
    }
};

} // namespace

TEST_F(Reloj, PasosDeDias) {
    FechaJuliana = 2451545.0;
    Paso(2, 3, true);
    EXPECT_DOUBLE_EQ(FechaJuliana, 2451545.125);
    Paso(2, 3, false);
    EXPECT_DOUBLE_EQ(FechaJuliana, 2451545.0);
    Paso(3, 1, true);
    EXPECT_DOUBLE_EQ(FechaJuliana, 2451545.0 + 0.9972695664235);
    EXPECT_EQ(PermiteEditarFecha, Verdadero);
}

// Steps of unit 10 and above move the calendar year and keep day, month and time. A 29 February
// that lands in a common year becomes 1 March. The signed year is added plainly, -50 + 100 = 50,
// but a sum of 0 passes on to the next year in the step's direction, so 1 goes back to -1. Steps
// past the range stop at 7999 or -4713.
TEST_F(Reloj, PasosDeAnosDeCalendario) {
    struct Caso {
        int unidad;
        bool adelante;
        int desde[5];
        int hasta[5];
    };
    const Caso casos[] = {
        {10, true, {15, 3, 2005, 14, 7}, {15, 3, 2006, 14, 7}},
        {10, true, {29, 2, 2004, 10, 0}, {1, 3, 2005, 10, 0}},
        {10, false, {20, 6, 1, 8, 30}, {20, 6, -1, 8, 30}},
        {10, true, {20, 6, -1, 8, 30}, {20, 6, 1, 8, 30}},
        {11, true, {1, 1, -50, 0, 0}, {1, 1, 50, 0, 0}},
        {11, false, {1, 1, 50, 0, 0}, {1, 1, -50, 0, 0}},
        {10, true, {5, 5, 7999, 3, 0}, {5, 5, 7999, 3, 0}},
        {12, false, {5, 5, -4000, 3, 0}, {5, 5, -4713, 3, 0}},
    };
    for (const Caso& c : casos) {
        FechaJuliana = Fecha(c.desde[0], c.desde[1], c.desde[2], c.desde[3], c.desde[4]);
        Paso(c.unidad, 1, c.adelante);
        EsperaFecha(c.hasta[0], c.hasta[1], c.hasta[2], c.hasta[3], c.hasta[4]);
    }
}

// Whatever the steps, the clock stays within 4713 BC .. 7999 AD and the
// calendar fields do not overflow.
TEST_F(Reloj, ElRelojSeDetieneEnLosLimites) {
    const double maxima = FechaJulianaMaxima();
    struct Caso {
        int unidad, cantidad;
        bool adelante;
        double esperado;
    };
    const Caso casos[] = {
        {7, 99, true, maxima},  {7, 99, false, FECHA_JULIANA_MINIMA},
        {12, 99, true, maxima}, {12, 99, false, FECHA_JULIANA_MINIMA},
        {9, 99, true, maxima},  {6, 99, false, FECHA_JULIANA_MINIMA},
    };
    for (const Caso& c : casos) {
        FechaJuliana = 2451545.0;
        // Each row asks for 3000 * 99 = 297,000 units; the steps taken once a bound is reached
        // must leave the clock there.
        for (int i = 0; i < 3000; ++i)
            Paso(c.unidad, c.cantidad, c.adelante);
        ConvierteDJFecha(FechaJuliana);
        if (c.unidad == 12) {
            // Calendar steps keep the day and the time of day.
            EXPECT_EQ(FecAno, c.adelante ? 7999 : -4713);
            EXPECT_GE(FechaJuliana, FECHA_JULIANA_MINIMA);
            EXPECT_LE(FechaJuliana, maxima);
        } else {
            EXPECT_DOUBLE_EQ(FechaJuliana, c.esperado) << c.unidad;
        }
        EXPECT_GE(TSL, 0);
        EXPECT_LT(TSL, DOS_PI);
    }
    // NAN is on neither side of the range, so it falls back to the initial date instead of a
    // bound.
    FechaJuliana = NAN;
    CambiaFecha();
    EXPECT_DOUBLE_EQ(FechaJuliana, FECHA_JULIANA_INICIAL);
    FechaJuliana = 1e300;
    CambiaFecha();
    EXPECT_DOUBLE_EQ(FechaJuliana, maxima);
    // The infinities stop at the nearer bound too.
    FechaJuliana = INFINITY;
    CambiaFecha();
    EXPECT_DOUBLE_EQ(FechaJuliana, maxima);
    FechaJuliana = -INFINITY;
    CambiaFecha();
    EXPECT_DOUBLE_EQ(FechaJuliana, FECHA_JULIANA_MINIMA);
}

TEST_F(Reloj, FechaActual) {
    // 10:15:40 local time on 3 May 2021, zone +1 with summer time.
    EnlacesActuales().AhoraLocal = [] { return 44319.0 + (10 * 3600 + 15 * 60 + 40) / 86400.0; };
    ZonaHoraria = 1;
    HorarioVerano = Verdadero;
    PonFechaActual();
    // 10:15:40 less one hour of zone and one of summer time is 8:15:40, which rounds to the minute
    // as 8:16.
    EsperaFecha(3, 5, 2021, 8, 16);
}

TEST_F(Reloj, CamposDelDialogo) {
    int refrescos = 0;
    EnlacesActuales().RefrescaHora = [&] { ++refrescos; };
    FechaJuliana = Fecha(31, 12, 2004, 23, 30);
    ZonaHoraria = 1;
    HorarioVerano = Falso;
    CambiaFecha();
    // Index 1 holds universal time and index 2 local time, so one hour of zone carries 23:30 on 31
    // December into the next day, month and year.
    EXPECT_EQ(CamposHora.Tex_FecDia[1], QStringLiteral("31"));
    EXPECT_EQ(CamposHora.Tex_Hora[1], QStringLiteral("23:30"));
    EXPECT_EQ(CamposHora.Tex_FecDia[2], QStringLiteral("01"));
    EXPECT_EQ(CamposHora.Tex_FecMes[2], QStringLiteral("01"));
    EXPECT_EQ(CamposHora.Tex_FecAno[2], QStringLiteral("2005"));
    EXPECT_EQ(CamposHora.Tex_Hora[2], QStringLiteral("00:30"));
    EXPECT_EQ(CamposHora.Tex_FecJul, QStringLiteral("2453371,479167"));
    FechaJuliana = -0.5;
    CambiaFecha();
    EXPECT_EQ(CamposHora.Tex_FecAno[1], QStringLiteral("-4713"));
    // One refresh for each CambiaFecha above.
    EXPECT_EQ(refrescos, 2);
}

TEST_F(Reloj, PrecesionValoresPropios) {
    Precesion = Verdadero;
    // The angles are zero at this epoch. The second date lies 36524.22 days earlier, one tropical
    // century, so there the polynomials are evaluated at -1.
    FechaJuliana = 2451544.72;
    CambiaFecha();
    EXPECT_NEAR(PrecZeta, 0, 1e-12);
    EXPECT_NEAR(PrecZ, 0, 1e-12);
    EXPECT_NEAR(PrecTheta, 0, 1e-12);
    FechaJuliana = 2415020.5;
    CambiaFecha();
    // One second of arc in radians.
    const double s = 4.848136811111111e-6;
    EXPECT_NEAR(PrecZeta, -2305.362 * s, 1e-12);
    EXPECT_NEAR(PrecZ, -2304.572 * s, 1e-12);
    EXPECT_NEAR(PrecTheta, -2004.213 * s, 1e-12);
    // Off, the angles keep their last values.
    Precesion = Falso;
    FechaJuliana = 2451545.0;
    CambiaFecha();
    EXPECT_NEAR(PrecZeta, -2305.362 * s, 1e-12);
}
