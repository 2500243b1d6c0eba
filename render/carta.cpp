/*
 * Keeps the chart surface, legend surface and main window that the drawing code shares, and sets
 * the chart's pen and scale. The pointers start null and are not owned, so whoever sets one must
 * keep its object alive or replace it.
 */
#include "render/carta.h"

#include "model/estado.h"
#include "render/capas.h"

#include <cmath>

namespace nimbora {

namespace {
Superficie* cielo = nullptr;
Superficie* muestra = nullptr;
VentanaCarta* ventana = nullptr;
} // namespace

void PonSuperficieCielo(Superficie* s) {
    cielo = s;
}
Superficie* SuperficieCielo() {
    return cielo;
}
void PonSuperficieMuestra(Superficie* s) {
    muestra = s;
}
Superficie* SuperficieMuestra() {
    return muestra;
}
void PonVentanaCarta(VentanaCarta* v) {
    ventana = v;
}
VentanaCarta* VentanaDeCarta() {
    return ventana;
}

void RestauraPluma(Superficie& s) {
    s.PonColorPluma(BLANCO);
    s.PonAnchoPluma(1);
    s.PonEstilo(ESTILO_SOLIDO);
    s.PonRelleno(RELLENO_TRANSPARENTE);
    s.PonColorRelleno(BLANCO);
    s.PonModo(MODO_COPIA);
}

void AjustaEscala() {
    Superficie* s = SuperficieCielo();
    if (!s) return;
    const float zoom = Zoom >= 1 ? Zoom : 1;
    const float sentido = SentidoImagen == 1 ? 1.0f : -1.0f;
    // Square pixels: 2.6 / Zoom high, as wide as the surface's shape makes
    // it (3.4666667 / Zoom on a 4 : 3 surface).
    const float alto = -2.6f / zoom;
    // A negative width mirrors the chart; the negative height makes y grow upwards.
    const float ancho = sentido * 2.6f / zoom * static_cast<float>(s->AnchoPixeles()) /
                        static_cast<float>(s->AltoPixeles());
    s->Escala(-ancho / 2, -alto / 2, ancho, alto);
    const double izquierda = s->EscalaIzquierda(), arriba = s->EscalaArriba();
    // One minus the squared distance from centre to corner: zoom 4 on a 4 : 3 surface gives about
    // 0.707, threshold 0.84; at zoom 1 it is negative, hence 0.
    const double t = 1 - izquierda * izquierda - arriba * arriba;
    UmbralVisible = t >= 0 ? static_cast<float>(std::sqrt(t)) : 0.0f;
    // Comes last because the legend derives its scale from the chart's.
    if (PanelObjetos) DibujaPanelObjetos();
}

} // namespace nimbora
