// The reference lines: the two coordinate grids, the constellation
// boundaries, the horizon with the zenith and the compass points, and the
// ecliptic.

#include "model/estado.h"
#include "model/proyeccion.h"
#include "render/capas.h"
#include "render/carta.h"

namespace nimbora {

namespace {

constexpr int32_t COLOR_REJILLA = 0x800080;
constexpr int32_t COLOR_ECLIPTICA = 0x808000;
constexpr int32_t COLOR_HORIZONTE = 0x8080;
constexpr int32_t COLOR_LIMITES = 0x808080;

// The pen rule on a grid point's stored depth.
void EstiloPorProfundidad(Superficie& s, float prof) {
    const int16_t estilo = prof < 0 ? ESTILO_INVISIBLE : ESTILO_SOLIDO;
    if (estilo != EstiloLinea) {
        EstiloLinea = estilo;
        s.PonEstilo(estilo);
    }
}

void Empieza(Superficie& s, const RegPuntoRejilla& p) {
    EstiloPorProfundidad(s, p.Prof);
    s.Punto(p.Xp, p.Yp);
}

void Sigue(Superficie& s, const RegPuntoRejilla& p) {
    EstiloPorProfundidad(s, p.Prof);
    s.LineaA(p.Xp, p.Yp);
}

// A grid of `meridianos` meridians of `puntos` points each (the last
// meridian repeats the first): meridians from the pole down, then the
// parallels between the poles all the way round.
template <std::size_t N> void DibujaRejilla(std::array<RegPuntoRejilla, N>& rejilla, int puntos) {
    Superficie& s = *SuperficieCielo();
    // The grid is drawn in the frame of date: ProyectaPuntoRef precesses
    // nothing.
    for (std::size_t i = 1; i < N; ++i) {
        RegPuntoRejilla& p = rejilla[i];
        ProyectaPuntoRef(p.X, p.Y, p.Z, p.Xp, p.Yp, p.Prof);
    }
    s.PonColorPluma(COLOR_REJILLA);
    EstiloLinea = ESTILO_SOLIDO;
    const int meridianos = static_cast<int>(N - 1) / puntos - 1;
    for (int i = 1; i <= 1 + puntos * (meridianos - 1); i += puntos) {
        Empieza(s, rejilla[1]);
        for (int j = i + 1; j <= i + puntos - 1; ++j)
            Sigue(s, rejilla[j]);
    }
    for (int i = 2; i <= puntos - 1; ++i) {
        Empieza(s, rejilla[i]);
        for (int j = i + puntos; j <= i + puntos * meridianos; j += puntos)
            Sigue(s, rejilla[j]);
    }
    s.PonEstilo(ESTILO_SOLIDO);
    s.PonColorPluma(BLANCO);
}

} // namespace

void DibujaARDEC15() {
    DibujaRejilla(Rejilla15, 13);
}
void DibujaARDEC30() {
    DibujaRejilla(Rejilla30, 7);
}

void DibujaEcliptica() {
    Superficie& s = *SuperficieCielo();
    const bool precesionAnt = Precesion != 0;
    Precesion = Falso;
    s.PonColorPluma(COLOR_ECLIPTICA);
    EstiloLinea = ESTILO_SOLIDO;
    for (int i = 0; i <= 60; ++i) {
        const RegVector& v = PuntosEcliptica[i];
        ProyectaPunto(v.X, v.Y, v.Z);
        CambiaEstiloLinea();
        if (i == 0)
            s.Punto(Xp, Yp);
        else
            s.LineaA(Xp, Yp);
    }
    s.PonColorPluma(BLANCO);
    s.PonEstilo(ESTILO_SOLIDO);
    Precesion = ABool16(precesionAnt);
}

void DibujaHorizonte() {
    Superficie& s = *SuperficieCielo();
    s.PonColorPluma(COLOR_HORIZONTE);
    EstiloLinea = ESTILO_SOLIDO;
    for (int i = 0; i <= 72; ++i) {
        const RegPuntoRejilla& p = PuntosHorizonte[i];
        ProyectaHorizontal(p.X, p.Y, p.Z);
        CambiaEstiloLinea();
        if (i == 0)
            s.Punto(Xp, Yp);
        else
            s.LineaA(Xp, Yp);
    }
    // The zenith cross.
    ProyectaHorizontal(0, 0, 1);
    const float r = s.EscalaAncho() / 80;
    CambiaEstiloLinea();
    const float zx = Xp, zy = Yp;
    s.Linea(zx - r, zy, zx + r, zy);
    s.Linea(zx, zy - r, zx, zy + r);
    // The compass points.
    static const QString rosa = QStringLiteral("N NEE SES SOO NO");
    for (int k = 0; k <= 7; ++k) {
        const RegPuntoRejilla& p = PuntosHorizonte[9 * k];
        ProyectaHorizontal(p.X, p.Y, p.Z);
        if (Prof < UmbralVisible) continue;
        CambiaEstiloLinea();
        s.Punto(Xp, Yp);
        s.Texto(rosa.mid(2 * k, 2));
    }
    s.PonColorPluma(BLANCO);
    s.PonEstilo(ESTILO_SOLIDO);
}

void DibujaLimites() {
    Superficie& s = *SuperficieCielo();
    s.PonColorPluma(COLOR_LIMITES);
    EstiloLinea = ESTILO_SOLIDO;
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i) {
        const RegPuntoTrazo& p = LimitesConstelacion[i];
        if (Vacio(p)) continue;
        ProyectaPunto(p.X, p.Y, p.Z);
        CambiaEstiloLinea();
        if (p.Marca != 0)
            s.Posiciona(Xp, Yp);
        else
            s.LineaA(Xp, Yp);
    }
    s.PonEstilo(ESTILO_SOLIDO);
    s.PonColorPluma(BLANCO);
}

} // namespace nimbora
