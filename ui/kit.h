#pragma once
// What every drawn control shares: the two picture atlases, pointer codes
// and the armed-pointer rule, click sounds, the paced wait, the engraved
// frame and text in relief, the help call, the controls' fonts.

#include "platform/caja_imagen.h"
#include "platform/sonido.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class QAbstractButton;

namespace nimbora {

// The button atlas (441 x 98: 48 x 48 faces) and the control atlas
// (138 x 200: lamps, arrows, button faces, slider track), loaded once.
const SuperficieImagen& AtlasBotones();
const SuperficieImagen& AtlasControles();

// Copies a rectangle of an atlas into a picture box at (dx, dy), plain
// source copy.
void CopiaAtlas(CajaImagen& destino, const SuperficieImagen& atlas, int sx, int sy, int ancho,
                int alto, int dx, int dy);
// A 48 x 48 face of the button atlas onto a picture button.
void PintaCara(CajaImagen& boton, int sx, int sy);

// The pointer of a control by the program's codes; CursorActual keeps the
// last code set on any control.
void PonCursor(QWidget* control, int16_t codigo);
// The code a control shows now (0 the standard arrow).
int16_t PunteroDe(const QWidget* control);
// Pencil for an unticked box, eraser for a ticked one.
void PonCursorCasilla(QAbstractButton* casilla);
// The hover test of an active zone: the hand inside, the arrow outside.
// True when the point was outside.
bool ZonaActiva(QWidget* control, bool dentro);

// Sound 4, 6, 7 or 9 when the sound preference is on. Every call plays
// synchronously (mode 0).
void EmiteSonido(int16_t modo, int16_t id);

// The speed factor of the paced wait in ten-thousandths: ((100 - v) / 50)
// ^ 1.5, squared when above 1, each step rounded to four decimals.
int32_t FactorRetardo(int16_t velocidad);
// Waits ms times the speed factor; no window event runs meanwhile.
void EsperaRetardo(int16_t ms);

// The engraved frame of a control, with its caption in relief over the top
// edge when the caption is not blank.
void DibujaMarco(CajaImagen& control, const QString& titulo);
// Text in relief, top-left corner at (x, y): white, then blue one pixel
// down and right. With transparente False the background colour is painted
// behind the letters first.
void EscribeRelieve(CajaImagen& control, int x, int y, const QString& texto, bool transparente);

// A help button's press: sound 9, then the topic (0 the index page).
void ProtocoloAyuda(int id);

// The controls' font ("MS Sans Serif" 8.25 pt of the original layouts):
// DejaVu Sans at 11 pixels, and a narrower one (10 pixels, semi-condensed)
// where the texts are long for their stored widths.
QFont FuenteControles();
QFont FuenteControlesEstrecha();
// Narrower still, for the captions that do not fit even the narrower face.
QFont FuenteControlesCondensada();

// What the kit asks of the machine; tests replace these.
struct ServiciosKit {
    std::function<uint32_t()> Reloj;
    std::function<void(uint32_t instante)> DuermeHasta; // until the clock reads it
    std::function<void()> AtiendeEventos;
    std::function<void(int16_t id, const SonidoWav& sonido)> Suena;
    std::function<void(int id)> Ayuda;
};
ServiciosKit& Kit();
ServiciosKit ServiciosPorDefecto();

} // namespace nimbora
