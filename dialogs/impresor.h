#pragma once
// The printing dialog: the printed chart's width and height in
// millimetres, the header strip switch, and the print of one page with the
// chart's colour negative and, under it, the strip with the place, the
// times and the view.

#include "dialogs/dialogo.h"
#include "platform/impresora.h"

#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

class QPainter;

namespace nimbora {

// The number a text begins with (sign, digits, decimal point); 0 when it
// begins with none.
double LeeNumeroInicial(const QString& texto);

// A text typed into spin 34 or 35, held to the spin's limits by its
// leading number: the value to apply.
double ValorTecleado(int16_t k, const QString& texto);

// The header strip: 577 x 36 pixels.
inline constexpr int ANCHO_FRANJA = 577;
inline constexpr int ALTO_FRANJA = 36;

struct TextoFranja {
    int X, Y;
    QString Texto;
};
// The strip's nine texts at their places, from the state.
std::array<TextoFranja, 9> TextosFranja();
// The strip drawn: grey frame and rules, the texts in the window-text
// colour on the window colour.
QImage DibujaFranja();

// Where the whole chart goes in a box: as large as fits without stretching
// the sky, centred in it.
QRect RectanguloCarta(const QSize& carta, const QSize& caja);

// The page: the chart's colour negative in the box of AnchoImpresion x
// AltoImpresion millimetres at the top-left corner, and the strip (when
// given) half its height under the box, at its screen size (96 pixels an
// inch).
void PintaPaginaCarta(QPainter& pintor, double puntosPorMm, const QImage& carta,
                      const QImage& franja);

// How a page is printed; tests replace it.
using Impresion = std::function<ResultadoImpresion(const PintaPagina&)>;
Impresion& ServicioImpresion();

class Impresor : public Dialogo {
    Q_OBJECT
  public:
    Impresor();

    CajaImagen* Pic_Spin34 = nullptr;
    CajaImagen* Pic_Spin35 = nullptr;
    QLineEdit* Tex_Spin34 = nullptr;
    QLineEdit* Tex_Spin35 = nullptr;
    CajaImagen* Pic_Buleano13 = nullptr;
    CajaImagen* Pic_BotImprimir = nullptr;

    void Form_Load();
    void Pic_BotImprimir_MouseDown();
    void Pic_Buleano_MouseDown();
    void Pic_Spin_MouseDown(int16_t k, float y);
    void Tex_Spin_LostFocus(int16_t k);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    CajaImagen* CreaSpin(int16_t k, int izquierda, int arriba, QLineEdit*& texto);
    void AcotaPaso(int16_t k);
    void MuestraAlto();
};

// Opens the dialog centred over the main window, modal; returns when it is
// closed.
void AbreImpresor();

} // namespace nimbora
