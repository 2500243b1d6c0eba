#include "render/simbolos.h"

#include "model/constantes.h"

namespace nimbora {

void SimboloElipse(Superficie& s, float x, float y, float r) {
    s.Circulo(x, y, r, SIN_COLOR, 0.6f);
}

void SimboloCaja(Superficie& s, float x, float y, float r) {
    s.Caja(x - r, y - r, x + r, y + r);
}

void SimboloBarraHorizontal(Superficie& s, float x, float y, float r) {
    s.Circulo(x, y, r);
    s.Linea(x - r, y, x + r, y);
}

void SimboloBarraVertical(Superficie& s, float x, float y, float r) {
    s.Circulo(x, y, r);
    s.Linea(x, y - r, x, y + r);
}

// Pies with both radii: angles negated.
void SimboloQuasar(Superficie& s, float x, float y) {
    s.Arco(x, y, RADIO_COMPACTO, -PI_MEDIOS, -PI);
    s.Arco(x, y, RADIO_COMPACTO, -3 * PI_MEDIOS, -0.0001);
}

void SimboloPulsar(Superficie& s, float x, float y) {
    s.Arco(x, y, RADIO_COMPACTO, -0.0001, -PI_MEDIOS);
    s.Arco(x, y, RADIO_COMPACTO, -PI, -3 * PI_MEDIOS);
}

void SimboloAgujero(Superficie& s, float x, float y) {
    s.Arco(x, y, RADIO_COMPACTO, -PI, -DOS_PI);
}

} // namespace nimbora
