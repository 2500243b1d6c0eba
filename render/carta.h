#pragma once
// Where the chart is drawn: the main window's chart surface, the legend
// panel's surface, and the window parts that the redraw refreshes at its end.

#include "platform/superficie.h"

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

// The last record a layer draws at a level: the end the level table gives
// for it (the level held to 1..maximo), held to the records that hold data.
inline int UltimoDeNivel(const int16_t* niveles, int nivel, int maximo, int cargados) {
    const int fin = niveles[nivel < 1 ? 1 : nivel > maximo ? maximo : nivel];
    return fin < cargados - 1 ? fin : cargados - 1;
}

} // namespace nimbora
