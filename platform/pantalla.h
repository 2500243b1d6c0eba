#pragma once
// The screen: its size, and the switch of the display mode.

namespace nimbora {

struct ModoPantalla {
    int Ancho = 0;
    int Alto = 0;
};

// The primary screen's size in device pixels (0 x 0 without a screen).
ModoPantalla TamanoPantallaPrincipal();

// Whether the display can take the mode: 0 yes, anything else no (no X11
// display, or no such mode).
int PruebaModo(int ancho, int alto);
// Switches the display: 0 done, 1 done but a restart is needed, other
// values a failure.
int CambiaModo(int ancho, int alto);

} // namespace nimbora
