#include "model/proyeccion.h"

#include "model/estado.h"
#include "model/vectores.h"

#include <algorithm>
#include <cmath>

namespace nimbora {

namespace {

// Sines and cosines of the angles of the transform, computed again only when
// one of the angles changed since the last projection.
struct Giros {
    double tsl = NAN, lat = NAN, az = NAN, elev = NAN;
    double cosT = 0, senT = 0, cosF = 0, senF = 0, cosA = 0, senA = 0, cosE = 0, senE = 0;
};

const Giros& GirosActuales() {
    static Giros g;
    if (g.tsl != TSL || g.lat != LatitudObs || g.az != AzimutVista || g.elev != Elevacion) {
        g.tsl = TSL;
        g.lat = LatitudObs;
        g.az = AzimutVista;
        g.elev = Elevacion;
        const double e = PI_MEDIOS - Elevacion;
        g.cosT = std::cos(TSL);
        g.senT = std::sin(TSL);
        g.cosF = std::cos(LatitudObs);
        g.senF = std::sin(LatitudObs);
        g.cosA = std::cos(AzimutVista);
        g.senA = std::sin(AzimutVista);
        g.cosE = std::cos(e);
        g.senE = std::sin(e);
    }
    return g;
}

double AsenoAcotado(double s) {
    return std::asin(std::clamp(s, -1.0, 1.0));
}

void Precesa(float& x, float& y, float& z) {
    double a, d;
    PasaAEsfericas(x, y, z, a, d);
    const double cd = std::cos(d), sd = std::sin(d);
    const double ct = std::cos(PrecTheta), st = std::sin(PrecTheta);
    const double az = a + PrecZeta;
    const double pa = cd * std::sin(az);
    const double pb = ct * cd * std::cos(az) - st * sd;
    const double pc = st * cd * std::cos(az) + ct * sd;
    PasaACartesianas(PrecZ + CalculaAngulo(pa, pb), AsenoAcotado(pc), x, y, z);
}

// Hour angle, latitude, view azimuth and elevation, each rotation leaving
// its results in single precision as the chart expects.
void Gira(float x, float y, float z, float& xp, float& yp, float& prof) {
    const Giros& g = GirosActuales();
    xp = static_cast<float>(x * g.cosT + z * g.senT);
    prof = static_cast<float>(z * g.cosT - x * g.senT);
    yp = static_cast<float>(y * g.cosF - prof * g.senF);
    prof = static_cast<float>(prof * g.cosF + y * g.senF);
    const float x2 = static_cast<float>(xp * g.cosA + yp * g.senA);
    yp = static_cast<float>(yp * g.cosA - xp * g.senA);
    xp = x2;
    const float y2 = static_cast<float>(yp * g.cosE + prof * g.senE);
    prof = static_cast<float>(prof * g.cosE - yp * g.senE);
    yp = y2;
}

double Normaliza(double a) {
    if (a < 0) a += DOS_PI;
    return a >= DOS_PI ? a - DOS_PI : a;
}

} // namespace

void ProyectaPunto(float x, float y, float z) {
    if (Precesion) Precesa(x, y, z);
    Gira(x, y, z, Xp, Yp, Prof);
}

void ProyectaPuntoRef(float x, float y, float z, float& xp, float& yp, float& prof) {
    Gira(x, y, z, xp, yp, prof);
}

void ProyectaHorizontal(float x, float y, float z) {
    const Giros& g = GirosActuales();
    Xp = static_cast<float>(x * g.cosA + y * g.senA);
    Yp = static_cast<float>(y * g.cosA - x * g.senA);
    Prof = static_cast<float>(z * g.cosE - Yp * g.senE);
    Yp = static_cast<float>(Yp * g.cosE + z * g.senE);
}

void PasaPuntoACoordenadas(float xc, float yc, double& ar, double& dec, float& alt, float& az) {
    double x = xc, y = yc;
    const double r2 = x * x + y * y;
    if (!(r2 <= 1)) {
        ar = 99;
        dec = 99;
        return;
    }
    double d = std::sqrt(1 - r2);
    // Undo the elevation and the view azimuth: the horizon frame.
    const double u = -(PI_MEDIOS - Elevacion);
    double t = y * std::cos(u) + d * std::sin(u);
    d = d * std::cos(u) - y * std::sin(u);
    y = t;
    const double v = -AzimutVista;
    t = x * std::cos(v) + y * std::sin(v);
    y = y * std::cos(v) - x * std::sin(v);
    x = t;
    alt = static_cast<float>(AsenoAcotado(d));
    az = static_cast<float>(Normaliza(std::atan2(-x, y)));
    if (az >= static_cast<float>(DOS_PI)) az = 0; // a hair below 2 pi, rounded up
    // Undo the latitude and the hour angle: the equatorial frame.
    const double w = -LatitudObs;
    t = y * std::cos(w) - d * std::sin(w);
    d = d * std::cos(w) + y * std::sin(w);
    y = t;
    const double q = -TSL;
    t = x * std::cos(q) + d * std::sin(q);
    d = d * std::cos(q) - x * std::sin(q);
    x = t;
    dec = AsenoAcotado(y);
    ar = (x == 0 && d == 0) ? 0 : Normaliza(std::atan2(-x, d));
}

void CalculaAzimutVista() {
    AzimutVista = Direccion - PI;
}

} // namespace nimbora
