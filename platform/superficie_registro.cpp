/*
 * Turns each drawing call into a Trazo appended to Trazos in call order, painting no pixels. Every
 * Haz method starts from Nuevo, which copies the drawing state in force, and then fills in the
 * geometry its own operation needs; other fields keep their defaults. Since the state is copied by
 * value, a later change of pen or fill leaves earlier records as they were. Nothing here empties
 * Trazos, so records pile up until the holder clears it.
 */
#include "platform/superficie_registro.h"

namespace nimbora {

// The colour is a parameter because its source differs: a clear passes the background colour, text
// the pen colour, the shapes their own argument.
Trazo SuperficieRegistro::Nuevo(Operacion que, int32_t color) const {
    Trazo t;
    t.Que = que;
    t.Color = color;
    t.AnchoPluma = AnchoPluma();
    t.Estilo = Estilo();
    t.Modo = Modo();
    t.Relleno = Relleno();
    t.ColorRelleno = ColorRelleno();
    t.ColorPluma = ColorPluma();
    t.FondoTextoTransparente = FondoTextoTransparente();
    return t;
}

void SuperficieRegistro::HazLimpia() {
    Trazos.push_back(Nuevo(Operacion::Limpia, ColorFondo()));
}

void SuperficieRegistro::HazPunto(float x, float y, int32_t color) {
    Trazo t = Nuevo(Operacion::Punto, color);
    t.A[0] = x;
    t.A[1] = y;
    Trazos.push_back(t);
}

void SuperficieRegistro::HazLinea(float x1, float y1, float x2, float y2, int32_t color) {
    Trazo t = Nuevo(Operacion::Linea, color);
    t.A[0] = x1;
    t.A[1] = y1;
    t.A[2] = x2;
    t.A[3] = y2;
    Trazos.push_back(t);
}

void SuperficieRegistro::HazCaja(float x1, float y1, float x2, float y2, int32_t color) {
    Trazo t = Nuevo(Operacion::Caja, color);
    t.A[0] = x1;
    t.A[1] = y1;
    t.A[2] = x2;
    t.A[3] = y2;
    Trazos.push_back(t);
}

void SuperficieRegistro::HazArco(float x, float y, float r, float aspecto, double inicio,
                                 double fin, int32_t color) {
    Trazo t = Nuevo(Operacion::Arco, color);
    t.A[0] = x;
    t.A[1] = y;
    t.A[2] = r;
    t.A[3] = aspecto;
    t.Inicio = inicio;
    t.Fin = fin;
    Trazos.push_back(t);
}

void SuperficieRegistro::HazTexto(float x, float y, const QString& texto) {
    Trazo t = Nuevo(Operacion::Texto, ColorPluma());
    t.A[0] = x;
    t.A[1] = y;
    t.Texto = texto;
    Trazos.push_back(t);
}

// The source surface is ignored, so a record tells which rectangle was copied but not from where;
// the colour 0 is only a filler.
void SuperficieRegistro::HazCopia(const Superficie&, int sx, int sy, int sAncho, int sAlto, int dx,
                                  int dy, int dAncho, int dAlto) {
    Trazo t = Nuevo(Operacion::Copia, 0);
    t.A[0] = static_cast<float>(dx);
    t.A[1] = static_cast<float>(dy);
    t.A[2] = static_cast<float>(dAncho);
    t.A[3] = static_cast<float>(dAlto);
    t.Origen[0] = sx;
    t.Origen[1] = sy;
    t.Origen[2] = sAncho;
    t.Origen[3] = sAlto;
    Trazos.push_back(t);
}

} // namespace nimbora
