#pragma once
// A surface that draws nothing and writes down every operation with its
// arguments and the drawing state at that moment: for tests of layer order,
// pen rules and geometry.

#include "platform/superficie.h"

#include <QString>
#include <vector>

namespace nimbora {

enum class Operacion { Limpia, Punto, Linea, Caja, Arco, Texto, Copia };

struct Trazo {
    Operacion Que = Operacion::Limpia;
    float A[4] = {0, 0, 0, 0};  // Punto x,y; Linea/Caja x1,y1,x2,y2; Arco x,y,r,aspecto;
                                // Copia: target x, y, width, height in pixels
    int Origen[4] = {0, 0, 0, 0}; // Copia: source x, y, width, height in pixels
    double Inicio = 0, Fin = 0; // Arco
    int32_t Color = 0;          // the colour drawn with
    QString Texto;
    // State at the time of the call.
    int AnchoPluma = 1;
    int16_t Estilo = ESTILO_SOLIDO;
    int16_t Modo = MODO_COPIA;
    int16_t Relleno = RELLENO_TRANSPARENTE;
    int32_t ColorRelleno = 0;
    int32_t ColorPluma = 0;
    bool FondoTextoTransparente = true;
};

class SuperficieRegistro : public Superficie {
  public:
    SuperficieRegistro(int ancho, int alto) : ancho_(ancho), alto_(alto) {}
    int AnchoPixeles() const override { return ancho_; }
    int AltoPixeles() const override { return alto_; }

    std::vector<Trazo> Trazos;
    // Width of one character of text, in pixels, and the line height.
    static constexpr float ANCHO_LETRA = 5, ALTO_LINEA = 9;

  protected:
    void HazLimpia() override;
    void HazPunto(float x, float y, int32_t color) override;
    void HazLinea(float x1, float y1, float x2, float y2, int32_t color) override;
    void HazCaja(float x1, float y1, float x2, float y2, int32_t color) override;
    void HazArco(float x, float y, float r, float aspecto, double inicio, double fin,
                 int32_t color) override;
    void HazTexto(float x, float y, const QString& texto) override;
    float AnchoTextoPixeles(const QString& texto) const override {
        return ANCHO_LETRA * static_cast<float>(texto.size());
    }
    float AltoTextoPixeles(const QString&) const override { return ALTO_LINEA; }
    void HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx, int dy,
                  int dAncho, int dAlto) override;

  private:
    Trazo Nuevo(Operacion que, int32_t color) const;
    int ancho_, alto_;
};

} // namespace nimbora
