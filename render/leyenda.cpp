// The legend panel: every symbol of the chart at the chart's own scale,
// with its caption.

#include "model/estado.h"
#include "render/capas.h"
#include "render/carta.h"
#include "render/simbolos.h"

#include <cmath>

namespace nimbora {

void DibujaPanelObjetos() {
    Superficie* panel = SuperficieMuestra();
    Superficie* cielo = SuperficieCielo();
    if (!panel || !cielo) return;
    Superficie& p = *panel;
    RestauraPluma(p);
    p.PonColorFondo(0);
    // One panel unit is one chart unit.
    const float ancho = cielo->EscalaAncho() * p.AnchoPixeles() / cielo->AnchoPixeles();
    const float alto = cielo->EscalaAlto() * p.AltoPixeles() / cielo->AltoPixeles();
    p.Escala(0, 0, ancho, alto);
    p.Limpia();
    const float u = std::fabs(alto) / 28;
    const float sx = ancho < 0 ? -1.0f : 1.0f, sy = alto < 0 ? -1.0f : 1.0f;
    const float columna = 1.8f * u * sx;
    auto fila = [&](int n) { return n * u * sy; };
    // The symbols mirror with the chart; the captions are the key's own
    // column, right of the symbols in either sense: they are printed in the
    // same units laid out as in the direct sense.
    auto rotulo = [&](int n) {
        p.Escala(0, 0, std::fabs(ancho), alto);
        p.PonColorPluma(BLANCO);
        p.Posiciona(1.8f * u, (n - 0.5f) * u * sy);
        p.Texto(QString(7, QLatin1Char(' ')) + NombreClase[n]);
        p.Escala(0, 0, ancho, alto);
    };

    for (int n = 1; n <= 12; ++n) {
        const bool magnitud = n <= 9;
        p.PonAnchoPluma(magnitud ? AnchoEstrella(n - 2, Zoom) : AnchoEstrella(2, Zoom));
        p.Punto(columna, fila(n), ColorEstrella[magnitud ? 0 : n - 9]);
        rotulo(n);
    }
    p.PonAnchoPluma(1);
    for (int nivel = 1; nivel <= 4; ++nivel) {
        const int n = 12 + nivel;
        p.PonColorPluma(BLANCO);
        SimboloElipse(p, columna, fila(n), 0.0015f * static_cast<float>(7 - nivel));
        rotulo(n);
    }
    struct Bloque {
        int primera;
        int32_t color;
        void (*simbolo)(Superficie&, float, float, float);
        float unidad;
        int base;
    };
    const Bloque bloques[] = {{17, COLOR_PLANETARIA, SimboloCaja, 0.0015f, 4},
                              {19, COLOR_GRIS, SimboloCaja, 0.0015f, 4},
                              {21, COLOR_ABIERTO, SimboloBarraHorizontal, 0.003f, 3},
                              {23, COLOR_GRIS, SimboloBarraVertical, 0.003f, 3}};
    for (const Bloque& b : bloques)
        for (int nivel = 1; nivel <= 2; ++nivel) {
            const int n = b.primera + nivel - 1;
            p.PonColorPluma(b.color);
            b.simbolo(p, columna, fila(n), b.unidad * static_cast<float>(b.base - nivel));
            rotulo(n);
        }
    SimboloQuasar(p, columna, fila(25));
    rotulo(25);
    SimboloPulsar(p, columna, fila(26));
    rotulo(26);
    SimboloAgujero(p, columna, fila(27));
    rotulo(27);
    p.Refresca();
}

} // namespace nimbora
