/*
 * Implements the part of a drawing surface that does not depend on where it draws. Most operations
 * replace SIN_COLOR with the pen colour, pass the work to a virtual Haz function and then move the
 * current position. Picture copies leave the position alone. Text sizes are measured in pixels by
 * the implementation and converted here to user units.
 */
#include "platform/superficie.h"

#include <cmath>

namespace nimbora {

void Superficie::Escala(float izquierda, float arriba, float ancho, float alto) {
    izquierda_ = izquierda;
    arriba_ = arriba;
    // A zero extent becomes 1, because PixelesPorUnidadX divides by the width.
    ancho_ = ancho == 0 ? 1 : ancho;
    alto_ = alto == 0 ? 1 : alto;
    ++cambiosEscala_;
}

void Superficie::PonColorFondo(int32_t c) {
    colorFondo_ = c;
    Limpia();
}

void Superficie::Limpia() {
    HazLimpia();
    Posiciona(izquierda_, arriba_);
}

void Superficie::Linea(float x1, float y1, float x2, float y2, int32_t color) {
    HazLinea(x1, y1, x2, y2, color == SIN_COLOR ? colorPluma_ : color);
    Posiciona(x2, y2);
}

void Superficie::Puntos(std::span<const PuntoColor> puntos) {
    // An empty run has no last point, so the position stays where it was.
    if (puntos.empty()) return;
    HazPuntos(puntos);
    Posiciona(puntos.back().X, puntos.back().Y);
}

void Superficie::HazPuntos(std::span<const PuntoColor> puntos) {
    for (const PuntoColor& p : puntos)
        HazPunto(p.X, p.Y, p.Color);
}

void Superficie::LineaA(float x, float y, int32_t color) {
    Linea(posX_, posY_, x, y, color);
}

void Superficie::Caja(float x1, float y1, float x2, float y2, int32_t color) {
    HazCaja(x1, y1, x2, y2, color == SIN_COLOR ? colorPluma_ : color);
    Posiciona(x2, y2);
}

void Superficie::Circulo(float x, float y, float r, int32_t color, float aspecto) {
    // Equal angles ask HazArco for the whole circle.
    HazArco(x, y, r, aspecto, 0, 0, color == SIN_COLOR ? colorPluma_ : color);
    Posiciona(x, y);
}

void Superficie::Arco(float x, float y, float r, double inicio, double fin, int32_t color) {
    HazArco(x, y, r, 1, inicio, fin, color == SIN_COLOR ? colorPluma_ : color);
    Posiciona(x, y);
}

void Superficie::Texto(const QString& texto) {
    HazTexto(posX_, posY_, texto);
    // The height carries the scale's sign, so the next line is lower on the screen even when y
    // grows upwards: 20 pixels on a 200-pixel surface of height -100 give -10.
    Posiciona(izquierda_, posY_ + AltoTexto(texto));
}

float Superficie::AnchoTexto(const QString& texto) const {
    // PixelesPorUnidadX is positive, so the sign of a mirrored width is put back here.
    return static_cast<float>(AnchoTextoPixeles(texto) / PixelesPorUnidadX() *
                              (ancho_ < 0 ? -1 : 1));
}

float Superficie::AltoTexto(const QString& texto) const {
    return static_cast<float>(AltoTextoPixeles(texto) * alto_ / AltoPixeles());
}

void Superficie::CopiaDe(const Superficie& origen, int sx, int sy, int ancho, int alto, int dx,
                         int dy) {
    HazCopia(origen, sx, sy, ancho, alto, dx, dy, ancho, alto);
}

void Superficie::EstiraDe(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx,
                          int dy, int dAncho, int dAlto) {
    HazCopia(origen, sx, sy, sAncho, sAlto, dx, dy, dAncho, dAlto);
}

double Superficie::PixelesPorUnidadX() const {
    return std::fabs(AnchoPixeles() / ancho_);
}

} // namespace nimbora
