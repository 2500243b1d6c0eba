#include "model/efemerides.h"

#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/vectores.h"

#include <cmath>

namespace nimbora {

namespace {

// Mean longitude of an orbit for the day count, reduced to [0, 2pi), plus
// the equation of the centre to first order.
double LongitudVerdadera(const RegCuerpoSolar& c, double d) {
    double l = d * c.Movimiento + c.LongitudMedia;
    l -= DOS_PI * std::floor(l / DOS_PI);
    return l + 2 * c.Excentricidad * std::sin(l - c.Perihelio);
}

double HorasVerano() {
    return HorarioVerano ? 1.0 / 24 : 0.0;
}

} // namespace

double DiaOrbital() {
    return FechaJuliana + DESFASE_DIAS;
}

void CalculaTiempoSidereo() {
    const RegCuerpoSolar& tierra = CuerposSolares[TIERRA];
    const double d = DiaOrbital();
    const double dy = (d / 365.2422 - std::floor(d / 365.2422)) * 365.2422;
    const double desfase = static_cast<double>(ZonaHoraria) / 24 + HorasVerano();
    const double local = FechaJuliana + desfase;
    const double t = (local - std::floor(local) + 0.5) * DOS_PI;
    double tsl = dy * tierra.Movimiento + tierra.LongitudMedia + t - DOS_PI * desfase - LongitudObs;
    tsl -= DOS_PI * std::floor(tsl / DOS_PI);
    if (!(tsl >= 0 && tsl < DOS_PI)) tsl = 0;
    TSL = tsl;
    CalculaTierra();
}

void CalculaTierra() {
    RegCuerpoSolar& tierra = CuerposSolares[TIERRA];
    const double lambda = LongitudVerdadera(tierra, DiaOrbital());
    tierra.Longitud = lambda;
    PasaAEcuatoriales(lambda, tierra.AR, tierra.Dec);
    PasaACartesianas(tierra.AR, tierra.Dec, tierra.X, tierra.Y, tierra.Z);
    SolX = std::sin(lambda + PI);
    SolY = std::cos(lambda + PI);
}

void CalculaSol() {
    const RegCuerpoSolar& tierra = CuerposSolares[TIERRA];
    RegCuerpoSolar& sol = CuerposSolares[SOL];
    sol.AR = tierra.AR + PI;
    if (sol.AR > DOS_PI) sol.AR -= DOS_PI;
    sol.Dec = -tierra.Dec;
    PasaACartesianas(sol.AR, sol.Dec, sol.X, sol.Y, sol.Z);
    ProyectaPuntoRef(sol.X, sol.Y, sol.Z, sol.Xp, sol.Yp, sol.Prof);
}

void CalculaPlaneta(int16_t k) {
    // The Earth's record holds the Earth of the instant, from which the
    // Sun and every planet are placed: computing it as a planet seen from
    // itself would overwrite it with a direction that does not exist.
    if (k < 1 || k > 9 || k == TIERRA) return;
    RegCuerpoSolar& p = CuerposSolares[k];
    const double l0 = LongitudVerdadera(p, DiaOrbital());
    const double u = l0 - p.Nodo;
    const double l = CalculaAngulo(std::cos(p.Inclinacion) * std::sin(u), std::cos(u)) + p.Nodo;
    const double r = p.Semieje * (1 + p.Excentricidad * std::sin(l - (p.Perihelio + PI_MEDIOS)));
    const double x = r * std::sin(l) + SolX;
    const double y = r * std::cos(l) + SolY;
    p.Longitud = CalculaAngulo(x, y);
    PasaAEcuatoriales(p.Longitud, p.AR, p.Dec);
    const double h = r * std::sin(p.Inclinacion) * std::sin(u);
    const double rho = std::sqrt(x * x + y * y);
    if (rho > 0) p.Dec += std::atan(h / rho);
}

} // namespace nimbora
