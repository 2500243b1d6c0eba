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
inline QRgb ARgb(int32_t color) {
    const uint32_t c = static_cast<uint32_t>(color);
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

class SuperficieImagen : public Superficie {
  public:
    SuperficieImagen(int ancho, int alto);

    int AnchoPixeles() const override { return imagen_.width(); }
    int AltoPixeles() const override { return imagen_.height(); }
    // The image as it is now. The copy shares the pixels until the next
    // drawing, which then takes them for itself.
    QImage Imagen() const {
        Completa();
        entregada_ = true;
        return imagen_;
    }
    // A new size keeps the scale and clears to the background colour.
    void Redimensiona(int ancho, int alto);
    // The picture of a file or resource, as the surface's new size and
    // content (false when it cannot be read).
    bool CargaImagen(const QString& ruta);

    // Counts the operations that may have changed pixels.
    uint64_t Cambios() const { return cambios_; }

    void PonFuente(const QFont& fuente);
    const QFont& Fuente() const { return fuente_; }
    // The chart's labels: DejaVu Sans at about 8 pixels a line.
    static QFont FuenteCarta();

  protected:
    void HazLimpia() override;
    void HazPunto(float x, float y, int32_t color) override;
    void HazPuntos(std::span<const PuntoColor> puntos) override;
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
    // A character of the font as the runs of pixels it sets in each row,
    // from the top-left corner of its line, and its advance: texts are drawn
    // from these.
    struct Tramo {
        int16_t fila, columna, largo;
    };
    struct Glifo {
        std::vector<Tramo> tramos;
        // The same pixels as offsets in an image of the given row length.
        mutable std::vector<qsizetype> desplazamientos;
        mutable qsizetype pasoDesplazamientos = -1;
        int avance = 0;
        // The first and last columns and rows of its pixels (none when
        // tintaDesde > tintaHasta).
        int tintaDesde = 0, tintaHasta = -1, filaDesde = 0, filaHasta = -1;
        bool hecho = false;
    };
    const Glifo& GlifoDe(QChar c) const {
        const char16_t u = c.unicode();
        if (u < glifosLatinos_.size() && glifosLatinos_[u].hecho) return glifosLatinos_[u];
        return HazGlifo(u);
    }
    const Glifo& HazGlifo(char16_t u) const;
    void PintaGlifo(const Glifo& g, int c, int f, QRgb rgb);
    // The first and last columns a text sets, from its start; the whole
    // box when it sets none.
    std::pair<int, int> Tinta(const QString& texto) const;

    // Fractional pixel coordinates, with the scale taken by Prepara().
    double X(float x) const;
    double Y(float y) const;
    int Columna(float x) const;
    bool Recorta(double& ax, double& ay, double& bx, double& by, bool& finRecortado) const;
    int Fila(float y) const;
    // Before the pixels of an operation are set: the pixels themselves, the
    // draw mode, and the scale and the pen's dot when they changed.
    void Prepara() {
        Completa();
        ++cambios_;
        xor_ = Modo() == MODO_XOR;
        if (entregada_ || !base_ || !escalaTomada_ || CambiosEscala() != escalaHecha_ ||
            AnchoPluma() != anchoPlumaHecha_)
            PreparaDeNuevo();
    }
    void PreparaDeNuevo();
    // A clear is carried out when the pixels are next drawn on or read, so
    // that a clear that a second one overtakes before anything is drawn
    // (a chart cleared, then given its sky's colour) fills the image once.
    void Completa() const {
        if (limpiezaPendiente_) Limpieza();
    }
    void Limpieza() const;
    void PonPixel(int c, int f, QRgb rgb);
    // A one-pixel dot in copy mode, wherever it falls.
    void PuntoFino(int c, int f, QRgb rgb);
    // The pen's dot at a pixel.
    void PonPluma(int c, int f, QRgb rgb);
    // A figure (a wide line, a box, a circle or pie) sets each of its
    // pixels once, the pen over the fill: in copy mode the fill is set first
    // and the pen after it; in exclusive-or mode, where a second setting
    // would undo the first, the figure is marked pixel by pixel, then
    // painted.
    void Marca(int c, int f, uint8_t que);
    void MarcaPluma(int c, int f);
    void Pinta(int32_t pluma, int32_t relleno);
    // A pixel of a figure's outline, for the pen's dot.
    void PlumaDeFigura(int c, int f, QRgb rgb);
    void Sector(int cx, int cy, double a, double b, double inicio, double fin, int32_t color);

    mutable QImage imagen_; // mutable for the clear it may still owe
    mutable bool limpiezaPendiente_ = false;
    QRgb colorLimpieza_ = 0;
    QFont fuente_;
    float altoLinea_ = 0;
    int altoGlifos_ = 0; // the rows a glyph may set, from the line's top
    // The pixels drawn on; taken again after the image was handed out,
    // cleared or replaced.
    mutable QRgb* base_ = nullptr;
    mutable bool entregada_ = false;
    uint64_t cambios_ = 0;
    QRgb sobrante_ = 0;
    qsizetype paso_ = 0;
    int anchoImagen_ = 0, altoImagen_ = 0; // the image's size, taken by Prepara()
    mutable QHash<char16_t, Glifo> glifos_;
    mutable std::array<Glifo, 256> glifosLatinos_;
    // The scale's factors, taken from the scale's last setting; a new image
    // takes them again.
    bool escalaTomada_ = false;
    uint32_t escalaHecha_ = 0;
    bool espejo_ = false, xor_ = false;
    float arribaEscala_ = 0;
    double origenX_ = 0, factorX_ = 1, factorY_ = 1;
    std::vector<uint8_t> marcas_;
    std::vector<qsizetype> marcados_;
    // The pen's dot, for the width and sense it was made for.
    std::vector<std::pair<int, int>> pluma_;
    int anchoPlumaHecha_ = 0;
    bool espejoPlumaHecha_ = false;
    // A filled figure's outline in copy mode, set after its fill; the
    // half-widths of an ellipse's rows.
    std::vector<std::pair<int, int>> contorno_;
    std::vector<int> extremos_;
};

} // namespace nimbora
