// The daylight background, the constellation figures and names, the stars
// with their labels and the Milky Way.

#include "model/efemerides.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "render/capas.h"
#include "render/carta.h"
#include "render/simbolos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nimbora {

namespace {

constexpr int32_t COLOR_FIGURAS = 0xFFFF00;
constexpr int32_t COLOR_VIA_LACTEA = 0xFF0000;

bool Visible() {
    return Prof >= UmbralVisible;
}

} // namespace

// Elevacion is a right angle only while CalculaSol runs, so the depth used below belongs to that
// view and not to the one on the chart. Setting the background clears the surface, which is why
// this layer must run before the others.
void DibujaLuzDiurna() {
    const double elevacion = Elevacion;
    Elevacion = PI_MEDIOS;
    CalculaSol();
    SolDelRedibujo = true;
    Elevacion = elevacion;
    // Full brightness from depth 0 upwards, black from -0.3 downwards: a depth of -0.1 gives 128.
    double b = std::nearbyint(640.0 * CuerposSolares[SOL].Prof + 192);
    b = std::clamp(b, 0.0, 192.0);
    SuperficieCielo()->PonColorFondo(static_cast<int32_t>(b) << 16);
}

void DibujaConstelaciones() {
    Superficie& s = *SuperficieCielo();
    s.PonColorPluma(COLOR_FIGURAS);
    // Sets only the remembered style, so the surface's pen must already be solid here; otherwise
    // CambiaEstiloLinea would skip a change that is needed.
    EstiloLinea = ESTILO_SOLIDO;
    float x0 = 0, y0 = 0;
    bool corta = false; // a damaged point breaks its stroke
    const int hasta = UltimoDeNivel(NumLineasConstNivel.data(), NivelConstelaciones, 4,
                                    Cargados.TrazosConstelacion);
    for (int i = 0; i <= hasta; ++i) {
        const RegPuntoTrazo& p = TrazosConstelacion[i];
        if (Vacio(p)) {
            corta = true;
            continue;
        }
        ProyectaPunto(p.X, p.Y, p.Z);
        CambiaEstiloLinea();
        // A nonzero Marca starts a stroke: the point is only remembered as the next segment's
        // start. After a skipped record the same happens, so no line bridges the gap.
        if (p.Marca == 0 && !corta) s.Linea(x0, y0, Xp, Yp);
        corta = false;
        x0 = Xp;
        y0 = Yp;
    }
    // The last point may have left the pen invisible.
    s.PonEstilo(ESTILO_SOLIDO);
    if (IdentConstelaciones != 0) {
        for (int i = 0; i < Cargados.Constelaciones; ++i) {
            const RegConstelacion& c = Constelaciones[i];
            if (c.Nivel > NivelConstelaciones || Vacio(c)) continue;
            ProyectaPunto(c.X, c.Y, c.Z);
            if (!Visible()) continue;
            s.Posiciona(Xp, Yp);
            s.Texto(IdentConstelaciones == 1   ? c.Abreviatura
                    : IdentConstelaciones == 2 ? c.NombreCastellano
                                               : c.NombreLatino);
        }
    }
    s.PonColorPluma(BLANCO);
}

void DibujaEstrellas() {
    Superficie& s = *SuperficieCielo();
    const int nivel = std::clamp<int>(MagnitudEstrellas, 1, 7);
    float magnitudAnt = -9;
    const int hasta = UltimoDeNivel(NumEstrellasMagnitud.data(), nivel, 7, Cargados.Estrellas);
    // The stars come brightest first, so the dot's width changes seldom:
    // the dots of each width go to the surface together.
    static std::vector<PuntoColor> tanda;
    tanda.clear();
    for (const PuntoCarta& p : ProyectaVisibles(Estrellas.data(), hasta)) {
        const RegEstrella& e = Estrellas[static_cast<std::size_t>(p.Indice)];
        if (e.Magnitud != magnitudAnt) {
            const int ancho = AnchoEstrella(e.Magnitud, Zoom);
            // A width below 1 counts as 1, so faint stars do not split the batch once the pen is
            // one pixel wide. The waiting dots must go out before the width changes, or they would
            // be drawn with the new one.
            if (std::max(ancho, 1) != s.AnchoPluma()) {
                s.Puntos(tanda);
                tanda.clear();
                s.PonAnchoPluma(ancho);
            }
            magnitudAnt = e.Magnitud;
        }
        tanda.push_back({p.X, p.Y, ColorEstrella[std::clamp<int>(e.Color, 0, 3)]});
    }
    // No width change follows the last batch, so it is sent here.
    s.Puntos(tanda);
    s.PonAnchoPluma(1);
    s.PonColorPluma(BLANCO);
    if (IdentEstrellas == 0) return;
    const int rotulos =
        UltimoDeNivel(NumCatalogoMagnitud.data(), nivel, 7, Cargados.CatalogoEstrellas);
    auto rotulo = [](const RegEstrellaCatalogo& e) -> const QString& {
        return IdentEstrellas == 1 ? e.Codigo : e.Nombre;
    };
    // The labels have their own catalogue and level table, so their visible records are found
    // separately from the dots. The callbacks must not call ProyectaVisibles on this record type,
    // which would overwrite the points being walked.
    RotulaVisibles(CatalogoEstrellas.data(), ProyectaVisibles(CatalogoEstrellas.data(), rotulos),
                   rotulo, [&](const PuntoCarta& p, const RegEstrellaCatalogo& e) {
                       s.Posiciona(p.X, p.Y);
                       s.Texto(rotulo(e));
                   });
}

void DibujaViaLactea() {
    Superficie& s = *SuperficieCielo();
    s.PonColorPluma(COLOR_VIA_LACTEA);
    EstiloLinea = ESTILO_SOLIDO;
    // Index ranges of three separate strokes, both ends included; no line joins one to the next.
    const int tramos[3][2] = {{0, 292}, {293, 860}, {861, 899}};
    for (const auto& tramo : tramos) {
        bool primero = true;
        // Held to the loaded points: with 500 loaded, the second stroke stops at 499 and the third
        // draws nothing.
        for (int i = tramo[0]; i <= std::min(tramo[1], Cargados.PuntosViaLactea - 1); ++i) {
            const RegVector& v = PuntosViaLactea[i];
            if (Vacio(v)) {
                // The next usable point starts afresh with Punto, since LineaA would draw across
                // the gap from the last position.
                primero = true;
                continue;
            }
            ProyectaPunto(v.X, v.Y, v.Z);
            CambiaEstiloLinea();
            if (primero)
                s.Punto(Xp, Yp);
            else
                s.LineaA(Xp, Yp);
            primero = false;
        }
    }
    s.PonEstilo(ESTILO_SOLIDO);
    s.PonColorPluma(BLANCO);
}

} // namespace nimbora
