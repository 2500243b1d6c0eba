// The Sun, the Moon with its phase, and the planets on the chart.

#include "model/efemerides.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/vectores.h"
#include "render/capas.h"
#include "render/carta.h"

#include <cmath>

namespace nimbora {

namespace {

constexpr int32_t GRIS = 0x808080;

int32_t Color(int16_t i) {
    return static_cast<int32_t>(std::lround(ColorAstro[i]));
}

// The Moon's lit part from its elongation east of the Sun: the pie's ends
// in degrees, or none.
struct Fase {
    bool luz;
    double desde, hasta;
};

Fase FaseLunar(double elongacion) {
    const double g = GRADO;
    const double limites[8] = {23, 68, 113, 158, 203, 248, 293, 338};
    const Fase fases[9] = {{false, 0, 0},    {true, 315, 45},  {true, 270, 90},
                           {true, 225, 135}, {true, 180, 180}, {true, 45, 315},
                           {true, 90, 270},  {true, 135, 225}, {false, 0, 0}};
    int k = 0;
    while (k < 8 && elongacion > limites[k] * g)
        ++k;
    return fases[k];
}

} // namespace

void DibujaAstro(int16_t i) {
    if (i < 1 || i > 11) return;
    Superficie& s = *SuperficieCielo();
    RegCuerpoSolar& c = CuerposSolares[i];
    PasaACartesianas(c.AR, c.Dec, c.X, c.Y, c.Z);
    ProyectaPuntoRef(c.X, c.Y, c.Z, c.Xp, c.Yp, c.Prof);
    if (c.Prof < 0) return;
    const float r = DiametroAstro[i];
    s.PonRelleno(RELLENO_SOLIDO);
    if (i != LUNA) {
        s.PonColorRelleno(Color(i));
        s.Circulo(c.Xp, c.Yp, r, Color(i));
    } else {
        s.PonColorRelleno(0);
        s.Circulo(c.Xp, c.Yp, r, GRIS);
        s.PonColorRelleno(Color(LUNA));
        // The phase needs the Sun of this instant: the one this redraw has
        // already computed, or a new one.
        const float x = c.Xp, y = c.Yp;
        if (!SolDelRedibujo) CalculaSol();
        double e = c.AR - CuerposSolares[SOL].AR;
        if (e < 0) e += DOS_PI;
        const Fase f = FaseLunar(e);
        if (f.luz) s.Arco(x, y, r, -f.desde * GRADO, -f.hasta * GRADO, Color(LUNA));
    }
    s.Posiciona(c.Xp + r, c.Yp);
    s.Texto(c.Abreviatura);
    s.PonColorRelleno(BLANCO);
    s.PonRelleno(RELLENO_TRANSPARENTE);
}

} // namespace nimbora
