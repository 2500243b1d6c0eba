#pragma once
// The image surface in its plainest form, for tests that compare the
// program's surface with it pixel for pixel: every operation takes the scale
// and the pen afresh, every figure is marked before it is painted, every
// pixel is clipped and written on its own. What it draws is what the
// program's surface must draw, byte for byte.

#include "platform/superficie_imagen.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <array>
#include <vector>

namespace nimbora::prueba {

class SuperficieReferencia : public Superficie {
  public:
    SuperficieReferencia(int ancho, int alto);

    int AnchoPixeles() const override { return imagen_.width(); }
    int AltoPixeles() const override { return imagen_.height(); }
    const QImage& Imagen() const { return imagen_; }

    void PonFuente(const QFont& fuente);

  protected:
    void HazLimpia() override;
    void HazPunto(float x, float y, int32_t color) override;
    void HazLinea(float x1, float y1, float x2, float y2, int32_t color) override;
    void HazCaja(float x1, float y1, float x2, float y2, int32_t color) override;
    void HazArco(float x, float y, float r, float aspecto, double inicio, double fin,
                 int32_t color) override;
    void HazTexto(float x, float y, const QString& texto) override;
    float AnchoTextoPixeles(const QString& texto) const override;
    float AltoTextoPixeles(const QString& texto) const override;
    // From a SuperficieImagen only.
    void HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx, int dy,
                  int dAncho, int dAlto) override;

  private:
    struct Glifo {
        std::vector<std::pair<int16_t, int16_t>> pixeles;
        int avance = 0;
        int tintaDesde = 0, tintaHasta = -1;
        bool hecho = false;
    };
    const Glifo& GlifoDe(QChar c) const;
    std::pair<int, int> Tinta(const QString& texto) const;

    double X(float x) const;
    double Y(float y) const;
    int Columna(float x) const;
    bool Recorta(double& ax, double& ay, double& bx, double& by, bool& finRecortado) const;
    int Fila(float y) const;
    void Prepara();
    void PonPixel(int c, int f, QRgb rgb);
    void Marca(int c, int f, uint8_t que);
    void MarcaPluma(int c, int f);
    void Pinta(int32_t pluma, int32_t relleno);
    void Sector(int cx, int cy, double a, double b, double inicio, double fin, int32_t color);

    QImage imagen_;
    QFont fuente_;
    float altoLinea_ = 0;
    QRgb* base_ = nullptr;
    qsizetype paso_ = 0;
    int anchoImagen_ = 0, altoImagen_ = 0;
    mutable QHash<char16_t, Glifo> glifos_;
    mutable std::array<Glifo, 256> glifosLatinos_;
    bool espejo_ = false;
    double origenX_ = 0, factorX_ = 1, factorY_ = 1;
    std::vector<uint8_t> marcas_;
    std::vector<qsizetype> marcados_;
    std::vector<std::pair<int, int>> pluma_;
};

} // namespace nimbora::prueba
