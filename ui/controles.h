#pragma once
// The drawn controls: switches, spins, the slider, push buttons, selectors
// and the date dialog's step keys. Their owner windows keep the values and
// call these from their mouse handlers.

#include "platform/caja_imagen.h"

#include <QLineEdit>
#include <QString>
#include <cstdint>

namespace nimbora {

// A drawn control of the given place and size, with the controls' font.
CajaImagen* CreaControl(QWidget* padre, int x, int y, int ancho, int alto);

// A 48 x 48 picture button at (x, y) with the face at (caraX, 49) of the
// button atlas, its tool tip and the pointing hand.
CajaImagen* CreaBotonCara(QWidget* padre, int x, int y, int caraX, const QString& ayuda);

// Switch k (a lamp and its caption).
void DibujaBuleano(CajaImagen& control, int16_t k, bool valor);

// Spin k: the frame, its caption, the arrows and the value's text in its
// text box (a child of the control).
void DibujaSpin(CajaImagen& control, QLineEdit& texto, int16_t k, double valor);
// The hover test of a spin's arrows; outside them it ends a running loop.
void CompruebaCursorSpin(CajaImagen& control, int x, int y);
// The press-and-hold loop of a spin's arrows: steps while SpinPulsado, then
// applies the value once.
void PulsaSpin(CajaImagen& control, QLineEdit& texto, int16_t k, float& valor, int y);

// The slider (value 0..100) and its knob.
void DibujaPotenciometro(CajaImagen& control, int16_t k, int16_t valor);
void DibujaMandoPot(CajaImagen& control, int x, int y);
// A drag step while the closed hand shows, then the knob's hover test.
void MuevePotenciometro(CajaImagen& control, int16_t& valor, int x, int y);

// Push button k, pressed or released; with sound, the press or release
// click, and a pressed face holds a paced 210 ms.
void DibujaPulsador(CajaImagen& control, int16_t k, bool pulsado, bool conSonido);

// Selector k showing its option's text; the empty value box; the hover
// test; a press that steps to the next option.
void DibujaSelector(CajaImagen& control, int16_t k, int16_t opcion);
void DibujaCajaSelector(CajaImagen& control);
void CompruebaCursorSelector(CajaImagen& control, int x, int y);
void PulsaSelector(CajaImagen& control, int16_t k, int16_t& opcion);

// A step key of the date dialog and its hover test (which ends the date
// dialog's step loop outside the arrows).
void DibujaTeclaAD(CajaImagen& control);
void CompruebaCursorTeclaAD(CajaImagen& control, int x, int y);

} // namespace nimbora
