#pragma once
// What every dialog shares: its area in pixels on the light grey of the
// program's windows, edged by its border, the help and exit picture
// buttons at their places, the focus on the exit button when the dialog is
// activated, the exit steps run by Escape and by the window manager's
// close as by the exit button, a field's whole text selected however it is
// entered, and the opening centred over the main window, modal.

#include "platform/caja_imagen.h"

#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QRect>
#include <QSet>
#include <QString>
#include <functional>

class QFrame;
class QLabel;

namespace nimbora {

// Twips of the stored layouts to pixels (15 twips a pixel).
int Px(int twips);
QRect Twips(int izquierda, int arriba, int ancho, int alto);

// The window's border. Fijo: a fixed raised edge, BORDE_FIJO pixels wide,
// that the dialog draws itself along the rim of its area (no control lies
// there), with no title bar, no control box and no minimise or maximise
// buttons. Redimensionable: the window manager's sizable border with a
// title bar without text, a close box and a maximise box; the window
// never becomes smaller than its area.
enum class Borde { Fijo, Redimensionable };
inline constexpr int BORDE_FIJO = 2;

class Dialogo : public QDialog {
    Q_OBJECT
  public:
    // A dialog whose area is ancho x alto twips, with the controls'
    // bold font.
    Dialogo(int anchoTwips, int altoTwips, Borde borde = Borde::Fijo);

    // The help button at (14, SH - 61) and the exit button at (SW - 62,
    // SH - 61), each with its face and the pointing hand. The help button
    // opens the topic with its sound; the exit button calls Salir().
    void ColocaBotones(int idAyuda, const QString& ayudaAyuda, const QString& ayudaSalir);
    // An action button of the button atlas's second row (face x), at a
    // place of the caller's choosing.
    CajaImagen* CreaBotonAccion(int caraX, int x, int y, const QString& ayuda);

    CajaImagen* Pic_BotAyuda = nullptr;
    CajaImagen* Pic_BotSalir = nullptr;
    int IdAyuda = 0;

    // The exit button's press: each dialog does its own closing steps.
    virtual void Pic_BotSalir_MouseDown();

    // What a text box does when it loses the focus (the typed value is
    // read and applied).
    void AlPerderFoco(QLineEdit* texto, std::function<void()> manejador);
    // What a text box does when it gets the focus (by default the whole
    // text is selected); a box entered with the mouse does it again once
    // the click that entered it has placed the caret.
    void AlRecibirFoco(QLineEdit* texto, std::function<void()> manejador);
    // A text typed over in place (the angle texts): a click that enters it
    // leaves the caret where it landed, since a key typed over a selection
    // is refused there; entered by Tab it is selected as any other.
    void SobrescritoEnSuSitio(QLineEdit* texto);
    // Runs the lost-focus step of the text box that has the focus, so that
    // a value typed just before a button press is applied first.
    void ConfirmaCampo();

  public slots:
    // Escape and the window manager's close leave the dialog as its exit
    // button does.
    void reject() override;

  protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void SeleccionaAlEntrar(QLineEdit* texto);
    QHash<QObject*, std::function<void()>> alPerderFoco_, alRecibirFoco_;
    QSet<QObject*> sobrescritos_;
    Borde borde_;
    // The text box whose focus came with a mouse press not yet released.
    QLineEdit* entradaConRaton_ = nullptr;
};

// The typed text of a spin on a half-unit grid (the time zones, the zoom):
// a point reads as the decimal comma, the number is held to the spin's
// limits and cut to the half unit below. False, with nothing changed, when
// the text does not begin with a number; otherwise the value and its text
// in the spin's mask.
bool LeeTextoMedios(const QString& tecleado, int16_t k, double& valor, QString& texto);

// A spin of the stored layouts: the drawn control and its value's text box
// (centred, at most maxLongitud characters), both in pixels.
struct ControlSpin {
    CajaImagen* Pic = nullptr;
    QLineEdit* Tex = nullptr;
};
ControlSpin CreaSpin(QWidget* padre, const QRect& lugar, const QRect& lugarTexto, int maxLongitud);

// Moves the dialog so that it is centred over the main window and shows it
// modally; returns when it has been hidden or closed.
void AbreCentrado(QDialog& dialogo);

// A label of the stored layouts: text, place in pixels, colours &HBBGGRR
// (a negative background: transparent), font bold or not, pixel size.
QLabel* CreaEtiqueta(QWidget* padre, const QString& texto, const QRect& lugar, int32_t color,
                     int32_t fondo = -1, bool negrita = true, int tamano = 11,
                     Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

// A frame's title in relief, as the dialogs write it with two labels: the
// white copy one pixel up and to the left of the blue one, on the frame's
// grey so that the frame's top line is hidden under the letters. A text
// wider than its place widens it to the right.
void TituloDeMarco(QWidget* padre, const QString& texto, const QRect& lugar, bool negrita = true);

// A frame of the stored layouts: an engraved box at its place in pixels.
QFrame* CreaMarco(QWidget* padre, const QRect& lugar);

// Keeps the calendar fields and the date and time texts of the state while
// a dialog formats another instant (a strip, a preview), and puts them
// back when it goes.
struct ConservaFecha {
    ConservaFecha();
    ~ConservaFecha();
    ConservaFecha(const ConservaFecha&) = delete;
    ConservaFecha& operator=(const ConservaFecha&) = delete;

  private:
    int16_t ano_, mes_, dia_, hora_, minuto_;
    QString fecha_, textoHora_;
};

} // namespace nimbora
