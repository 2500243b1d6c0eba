#pragma once
// Where the chart is drawn: the main window's chart surface, the legend
// panel's surface, and the window parts that the redraw refreshes at its end.

#include "model/estado.h"
#include "model/proyeccion.h"
#include "platform/superficie.h"

#include <span>
#include <vector>

namespace nimbora {

// What the redraw asks of the main window once the chart is drawn.
class VentanaCarta {
  public:
    virtual ~VentanaCarta() = default;
    // The information rows under the chart.
    virtual void MuestraInformacion() = 0;
    // The "Restaurar situación anterior" button, drawn released and shown or
    // hidden.
    virtual void MuestraRestaurar(bool visible) = 0;
    // The control, cursor, location and legend panels, shown or hidden as
    // PanelControl, PanelCursor, PanelLocalizacion and PanelObjetos say.
    virtual void MuestraPaneles() {}
    // The step button's caption from CantidadPaso and UnidadPaso, redrawn.
    virtual void ActualizaPaso() {}
    // The location dialog's spin texts and dials and the date dialog's
    // time-zone text, from the state.
    virtual void ActualizaTextosLocali() {}
};

void PonSuperficieCielo(Superficie* s);
Superficie* SuperficieCielo();
void PonSuperficieMuestra(Superficie* s);
Superficie* SuperficieMuestra();
void PonVentanaCarta(VentanaCarta* v);
VentanaCarta* VentanaDeCarta();

// The pen every layer expects and leaves: white, one pixel, solid, no
// fill, copy mode.
void RestauraPluma(Superficie& s);

inline constexpr int32_t BLANCO = 0xFFFFFF;

// A record with no direction: one a damaged file left zero, or one of a
// table that holds no objects. Layers skip it.
template <typename Reg> bool Vacio(const Reg& r) {
    return r.X == 0 && r.Y == 0 && r.Z == 0;
}

// A record of a table that lies in front of the view closely enough to be
// drawn (Prof >= UmbralVisible), and where it falls on the chart.
struct PuntoCarta {
    int Indice;
    float X, Y;
};

// The visible records among 0..hasta of a table, in table order; records
// with no direction never are. A layer that projects all its records first
// and draws the visible ones after does the same drawing as one that
// projects each record just before drawing it, faster: the test of each
// record no longer breaks into the projection's arithmetic. The points are
// valid until the next call; Xp, Yp and Prof are left as the last record
// set them.
template <typename Reg> std::span<const PuntoCarta> ProyectaVisibles(const Reg* tabla, int hasta) {
    static std::vector<PuntoCarta> puntos;
    puntos.resize(static_cast<std::size_t>(hasta < 0 ? 0 : hasta + 1));
    std::size_t n = 0;
    for (int i = 0; i <= hasta; ++i) {
        const Reg& r = tabla[i];
        if (Vacio(r)) continue;
        ProyectaPunto(r.X, r.Y, r.Z);
        puntos[n] = {i, Xp, Yp};
        n += Prof >= UmbralVisible ? 1 : 0;
    }
    return {puntos.data(), n};
}

// Labels drawn in the order of a table's visible records: each call gives
// the label of the record and, a few records ahead, asks memory for the
// letters of the label to come. Every label's text lies apart from the
// others, and reading each only when its turn came left the labels waiting
// on memory for most of their time.
template <typename Reg, typename Rotulo, typename Dibuja>
void RotulaVisibles(const Reg* tabla, std::span<const PuntoCarta> puntos, Rotulo rotulo,
                    Dibuja dibuja) {
    constexpr std::size_t ADELANTO = 8;
    for (std::size_t k = 0; k < puntos.size(); ++k) {
        if (k + ADELANTO < puntos.size())
            __builtin_prefetch(
                rotulo(tabla[static_cast<std::size_t>(puntos[k + ADELANTO].Indice)]).constData());
        const PuntoCarta& p = puntos[k];
        dibuja(p, tabla[static_cast<std::size_t>(p.Indice)]);
    }
}

// The last record a layer draws at a level: the end the level table gives
// for it (the level held to 1..maximo), held to the records that hold data.
inline int UltimoDeNivel(const int16_t* niveles, int nivel, int maximo, int cargados) {
    const int fin = niveles[nivel < 1 ? 1 : nivel > maximo ? maximo : nivel];
    return fin < cargados - 1 ? fin : cargados - 1;
}

} // namespace nimbora
