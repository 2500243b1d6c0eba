#pragma once
// The symbols of the deep-sky objects, shared by the chart and the legend.
// Sizes are in chart units; each leaves the current position where the
// label of its layer starts from.

#include "platform/superficie.h"

#include <algorithm>
#include <cmath>

namespace nimbora {

inline constexpr float RADIO_COMPACTO = 0.0053f;

// Colours of the symbols.
inline constexpr int32_t COLOR_PLANETARIA = 0x808000;
inline constexpr int32_t COLOR_GRIS = 0xC0C0C0;
inline constexpr int32_t COLOR_ABIERTO = 0x8000;

void SimboloElipse(Superficie& s, float x, float y, float r);
void SimboloCaja(Superficie& s, float x, float y, float r);
void SimboloBarraHorizontal(Superficie& s, float x, float y, float r);
void SimboloBarraVertical(Superficie& s, float x, float y, float r);
void SimboloQuasar(Superficie& s, float x, float y);
void SimboloPulsar(Superficie& s, float x, float y);
void SimboloAgujero(Superficie& s, float x, float y);

// The star dot width for a magnitude at the zoom, in pixels (at least one).
inline int AnchoEstrella(double magnitud, double zoom) {
    const double w = std::nearbyint((7 - magnitud) * 0.07 * zoom + 1);
    return static_cast<int>(std::clamp(w, 1.0, 64.0));
}

} // namespace nimbora
