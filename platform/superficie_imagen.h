#pragma once
// The drawing surface on a persistent RGB image: exact pixels, no
// antialiasing, and an exclusive-or mode that a second identical drawing
// undoes byte for byte.

#include "platform/superficie.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <array>
#include <vector>

namespace nimbora {

// &HBBGGRR to a Qt colour value; the one place where the two meet.
QRgb ARgb(int32_t color);

class SuperficieImagen : public Superficie {
  public:
    SuperficieImagen(int ancho, int alto);

    int AnchoPixeles() const override { return imagen_.width(); }
    int AltoPixeles() const override { return imagen_.height(); }
    const QImage& Imagen() const { return imagen_; }
    // A new size keeps the scale and clears to the background colour.
    void Redimensiona(int ancho, int alto);
    // The picture of a file or resource, as the surface's new size and
    // content (false when it cannot be read).
    bool CargaImagen(const QString& ruta);

    void PonFuente(const QFont& fuente);
    const QFont& Fuente() const { return fuente_; }
    // The chart's labels: DejaVu Sans at about 8 pixels a line.
    static QFont FuenteCarta();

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
    void HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx, int dy,
                  int dAncho, int dAlto) override;

  private:
    // A character of the font as the pixels it sets, from the top-left
    // corner of its line, and its advance: texts are drawn from these.
    struct Glifo {
        std::vector<std::pair<int16_t, int16_t>> pixeles;
        int avance = 0;
        // The first and last columns of its pixels (none when desde > hasta).
        int tintaDesde = 0, tintaHasta = -1;
        bool hecho = false;
    };
    const Glifo& GlifoDe(QChar c) const;
    // The first and last columns a text sets, from its start; the whole
    // box when it sets none.
    std::pair<int, int> Tinta(const QString& texto) const;

    // Fractional pixel coordinates, with the scale taken by Prepara().
    double X(float x) const;
    double Y(float y) const;
    int Columna(float x) const;
    bool Recorta(double& ax, double& ay, double& bx, double& by, bool& finRecortado) const;
    int Fila(float y) const;
    // Before the pixels of an operation are set.
    void Prepara();
    void PonPixel(int c, int f, QRgb rgb);
    // A figure is first marked, pixel by pixel (the pen over the fill),
    // then painted: each pixel is set once, whatever the draw mode.
    void Marca(int c, int f, uint8_t que);
    // The pen's dot, of the pen's width, at a pixel of a figure's outline.
    void MarcaPluma(int c, int f);
    void Pinta(int32_t pluma, int32_t relleno);
    void Sector(int cx, int cy, double a, double b, double inicio, double fin, int32_t color);

    QImage imagen_;
    QFont fuente_;
    float altoLinea_ = 0;
    QRgb* base_ = nullptr;
    qsizetype paso_ = 0;
    int anchoImagen_ = 0, altoImagen_ = 0; // the image's size, taken by Prepara()
    mutable QHash<char16_t, Glifo> glifos_;
    mutable std::array<Glifo, 256> glifosLatinos_;
    bool espejo_ = false;
    double origenX_ = 0, factorX_ = 1, factorY_ = 1;
    std::vector<uint8_t> marcas_;
    std::vector<qsizetype> marcados_;
    std::vector<std::pair<int, int>> pluma_;
};

} // namespace nimbora
