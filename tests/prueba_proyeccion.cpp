#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "model/vectores.h"
#include "tests/ayuda.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace nimbora;

namespace {

class Proyeccion : public ::testing::Test {
  protected:
    void SetUp() override { prueba::PreparaModelo(); }
    static void Vista(double lat, double tsl, double direccion, double elevacion) {
        LatitudObs = lat;
        TSL = tsl;
        Direccion = direccion;
        Elevacion = elevacion;
        CalculaAzimutVista();
    }
};

// Altitude and azimuth of a star by the textbook formulas.
void Horizontales(double ar, double dec, double lat, double tsl, double& alt, double& az) {
    const double h = tsl - ar;
    alt = std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(h));
    az = std::atan2(-std::cos(dec) * std::sin(h),
                    std::sin(dec) * std::cos(lat) - std::cos(dec) * std::cos(h) * std::sin(lat));
    if (az < 0) az += 2 * M_PI;
}

double DifAngulo(double a, double b) {
    return std::fabs(std::remainder(a - b, 2 * M_PI));
}

} // namespace

// Forward then inverse, against the altitude and azimuth of the textbook.
TEST_F(Proyeccion, IdaYVueltaFrenteALasFormulas) {
    std::mt19937 azar(2024);
    std::uniform_real_distribution<double> u(0, 1);
    int comprobados = 0;
    for (int i = 0; i < 20000; ++i) {
        Vista((u(azar) - 0.5) * 3.1, u(azar) * DOS_PI, u(azar) * DOS_PI, u(azar) * PI_MEDIOS);
        const double ar = u(azar) * DOS_PI, dec = std::asin(2 * u(azar) - 1);
        float x, y, z;
        PasaACartesianas(ar, dec, x, y, z);
        ProyectaPunto(x, y, z);
        double alt, az;
        Horizontales(ar, dec, LatitudObs, TSL, alt, az);
        // The depth is the cosine of the distance from the view centre.
        const double cosDist = std::sin(alt) * std::sin(Elevacion) +
                               std::cos(alt) * std::cos(Elevacion) * std::cos(az - Direccion);
        EXPECT_NEAR(Prof, cosDist, 2e-6);
        // Right of the view centre (larger azimuth) is +x.
        if (Prof < 0.05) continue;
        double ar2, dec2;
        float alt2, az2;
        PasaPuntoACoordenadas(Xp, Yp, ar2, dec2, alt2, az2);
        ASSERT_NE(ar2, 99);
        EXPECT_NEAR(dec2, dec, 3e-5);
        EXPECT_NEAR(alt2, alt, 3e-5);
        EXPECT_LT(DifAngulo(ar2, ar) * std::cos(dec), 3e-5);
        EXPECT_LT(DifAngulo(az2, az) * std::cos(alt), 3e-5);
        ++comprobados;
    }
    EXPECT_GT(comprobados, 5000);
}

TEST_F(Proyeccion, CentroYDistancias) {
    Vista(0.7, 1.3, 2.0, 0.6);
    // The view centre as a horizon vector, and its opposite and a point 90 degrees off.
    float x, y, z;
    PasaACartesianas(Direccion, Elevacion, x, y, z);
    const float hx = -std::sin(Direccion) * std::cos(Elevacion),
                hy = std::cos(Direccion) * std::cos(Elevacion), hz = std::sin(Elevacion);
    ProyectaHorizontal(hx, hy, hz);
    EXPECT_NEAR(Xp, 0, 1e-6);
    EXPECT_NEAR(Yp, 0, 1e-6);
    EXPECT_NEAR(Prof, 1, 1e-6);
    ProyectaHorizontal(-hx, -hy, -hz);
    EXPECT_NEAR(Prof, -1, 1e-6);
    ProyectaHorizontal(0, 0, 1);
    EXPECT_NEAR(Prof, std::sin(Elevacion), 1e-6);
    EXPECT_NEAR(Xp, 0, 1e-6);
    EXPECT_GT(Yp, 0);
}

TEST_F(Proyeccion, MirandoAlNorte) {
    Vista(0.5, 0, 0, 0);
    ProyectaHorizontal(0, 1, 0); // north
    EXPECT_NEAR(Xp, 0, 1e-6);
    EXPECT_NEAR(Yp, 0, 1e-6);
    EXPECT_NEAR(Prof, 1, 1e-6);
    ProyectaHorizontal(-1, 0, 0); // east
    EXPECT_NEAR(Xp, 1, 1e-6);
    EXPECT_NEAR(Yp, 0, 1e-6);
    EXPECT_NEAR(Prof, 0, 1e-6);
}

TEST_F(Proyeccion, PuntosSinCielo) {
    Vista(0.5, 1, 3, 0.4);
    double ar = 0, dec = 0;
    float alt = 0, az = 0;
    PasaPuntoACoordenadas(0.8f, 0.7f, ar, dec, alt, az);
    EXPECT_EQ(ar, 99);
    EXPECT_EQ(dec, 99);
    PasaPuntoACoordenadas(NAN, 0, ar, dec, alt, az);
    EXPECT_EQ(ar, 99);
}

// Looking at the zenith the chart centre has true coordinates, and the
// celestial pole is found where it is.
TEST_F(Proyeccion, CenitYPolo) {
    const double lat = 0.7;
    Vista(lat, 2.0, 1.0, PI_MEDIOS);
    double ar, dec;
    float alt, az;
    PasaPuntoACoordenadas(0, 0, ar, dec, alt, az);
    EXPECT_NEAR(alt, PI_MEDIOS, 1e-6);
    EXPECT_NEAR(dec, lat, 1e-6);
    EXPECT_NEAR(ar, 2.0, 1e-6);
    EXPECT_FALSE(std::isnan(az));
    // The north celestial pole stands at altitude = latitude, due north.
    Vista(lat, 2.0, 0, lat);
    PasaPuntoACoordenadas(0, 0, ar, dec, alt, az);
    EXPECT_NEAR(dec, PI_MEDIOS, 1e-6);
    EXPECT_FALSE(std::isnan(ar));
    EXPECT_NEAR(az, 0, 1e-6);
}

TEST_F(Proyeccion, AzimutesAlSurYAlOeste) {
    Vista(0.3, 0, PI, 0.2);
    double ar, dec;
    float alt, az;
    // Due south of the observer, at the view centre's altitude.
    PasaPuntoACoordenadas(0, 0, ar, dec, alt, az);
    EXPECT_NEAR(az, PI, 1e-6);
    // To the right of south is west: azimuth between pi and 2 pi.
    PasaPuntoACoordenadas(0.3f, 0, ar, dec, alt, az);
    EXPECT_GT(az, PI);
    EXPECT_LT(az, DOS_PI);
}

TEST_F(Proyeccion, PrecesionSoloEnProyectaPunto) {
    Vista(0.5, 1, 3, 0.4);
    FechaJuliana = 2451545.0 + 36525 * 10; // three thousand years on
    PrecZeta = 0.1;
    PrecZ = 0.1;
    PrecTheta = 0.08;
    float x, y, z;
    PasaACartesianas(1.0, 0.3, x, y, z);
    Precesion = Falso;
    ProyectaPunto(x, y, z);
    const float sinX = Xp, sinY = Yp;
    float rx, ry, rp;
    ProyectaPuntoRef(x, y, z, rx, ry, rp);
    EXPECT_EQ(rx, sinX);
    EXPECT_EQ(ry, sinY);
    Precesion = Verdadero;
    ProyectaPunto(x, y, z);
    EXPECT_GT(std::hypot(Xp - sinX, Yp - sinY), 0.05);
    // The precessed point is the rotation Rz(-z) Ry(theta) Rz(-zeta) of the
    // vector, here built from matrices in the frame x to the equinox, z to
    // the pole, and projected without precession.
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> azarAR(0, 2 * M_PI), azarDec(-1.5, 1.5);
    for (double jd : {2451545.0 + 36525 * 25, 2451545.0 - 36525 * 40, 2460000.5}) {
        FechaJuliana = jd;
        CalculaPrecesion();
        auto giraZ = [](double a, const std::array<double, 3>& v) {
            return std::array<double, 3>{std::cos(a) * v[0] + std::sin(a) * v[1],
                                         -std::sin(a) * v[0] + std::cos(a) * v[1], v[2]};
        };
        auto giraY = [](double a, const std::array<double, 3>& v) {
            return std::array<double, 3>{std::cos(a) * v[0] - std::sin(a) * v[2], v[1],
                                         std::sin(a) * v[0] + std::cos(a) * v[2]};
        };
        for (int i = 0; i < 50; ++i) {
            const double a = azarAR(azar), d = azarDec(azar);
            PasaACartesianas(a, d, x, y, z);
            // Our vector (x, y, z) is (-sin a cos d, sin d, cos a cos d).
            const std::array<double, 3> p = giraZ(
                -PrecZ, giraY(PrecTheta, giraZ(-PrecZeta, {double(z), -double(x), double(y)})));
            Precesion = Verdadero;
            ProyectaPunto(x, y, z);
            const float px = Xp, py = Yp, pp = Prof;
            Precesion = Falso;
            ProyectaPunto(static_cast<float>(-p[1]), static_cast<float>(p[2]),
                          static_cast<float>(p[0]));
            EXPECT_NEAR(px, Xp, 2e-6) << jd << " " << a << " " << d;
            EXPECT_NEAR(py, Yp, 2e-6) << jd << " " << a << " " << d;
            EXPECT_NEAR(pp, Prof, 2e-6) << jd << " " << a << " " << d;
        }
        EXPECT_GT(std::fabs(PrecZeta), 1e-3) << jd;
    }
    Precesion = Verdadero;
    PasaACartesianas(1.0, 0.3, x, y, z);
    // Bodies and grids are already in the frame of date.
    float qx, qy, qp;
    ProyectaPuntoRef(x, y, z, qx, qy, qp);
    EXPECT_EQ(qx, rx);
    EXPECT_EQ(qy, ry);
    EXPECT_EQ(qp, rp);
    // The pole of date is precessed without a failure.
    ProyectaPunto(0, 1, 0);
    EXPECT_FALSE(std::isnan(Xp) || std::isnan(Yp) || std::isnan(Prof));
}
