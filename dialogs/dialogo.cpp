/*
 * Gives the dialogs their frame, colours, exit path and focus handling, and builds the labels,
 * titles, frames and spins placed on them. Handlers registered per text box sit in two hashes and
 * are run by one event filter, which showEvent also puts on boxes that registered nothing. The
 * exit button, Escape and the window manager's close all end in the virtual
 * Pic_BotSalir_MouseDown. AbreCentrado places a finished dialog and blocks until it is left.
 * ConservaFecha stands apart and guards the global date fields for the length of a scope.
 */
#include "dialogs/dialogo.h"

#include "ui/cielo.h"
#include "ui/controles.h"
#include "ui/kit.h"

#include "model/estado.h"
#include "platform/formato.h"
#include "platform/tiempo.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <utility>

namespace nimbora {

// Dividing by 15.0 keeps the fraction for lround, so 1945 twips give 129.67 and then 130 pixels.
int Px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Each of the four values is rounded by itself, so a right edge can differ by a pixel from the
// rounded sum of left and width.
QRect Twips(int izquierda, int arriba, int ancho, int alto) {
    return QRect(Px(izquierda), Px(arriba), Px(ancho), Px(alto));
}

namespace {

// CustomizeWindowHint drops the default title bar buttons, so a sizable dialog gets only the hints
// listed here.
Qt::WindowFlags Marco(Borde borde) {
    if (borde == Borde::Fijo) return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::WindowMaximizeButtonHint;
}

// Two rings: light grey and white on the top and left, black and dark
// grey on the bottom and right, so that the window stands out raised.
void PintaBordeFijo(QWidget& ventana) {
    QPainter p(&ventana);
    const int x1 = ventana.width() - 1;
    const int y1 = ventana.height() - 1;
    const struct {
        int d;
        int32_t luz, sombra;
    } anillos[BORDE_FIJO] = {{0, 0xC0C0C0, 0x000000}, {1, 0xFFFFFF, 0x808080}};
    // The dark lines are drawn after the light ones and take the two corners they share, top right
    // and bottom left.
    for (const auto& a : anillos) {
        p.setPen(QColor(ARgb(a.luz)));
        p.drawLine(a.d, a.d, x1 - a.d, a.d);
        p.drawLine(a.d, a.d, a.d, y1 - a.d);
        p.setPen(QColor(ARgb(a.sombra)));
        p.drawLine(a.d, y1 - a.d, x1 - a.d, y1 - a.d);
        p.drawLine(x1 - a.d, a.d, x1 - a.d, y1 - a.d);
    }
}

} // namespace

Dialogo::Dialogo(int anchoTwips, int altoTwips, Borde borde)
    : QDialog(VentanaPrincipal(), Marco(borde)), borde_(borde) {
    setWindowTitle(QStringLiteral(" "));
    if (borde == Borde::Fijo) {
        setFixedSize(Px(anchoTwips), Px(altoTwips));
    } else {
        resize(Px(anchoTwips), Px(altoTwips));
        // The minimum is read back from the resize just made, so that call has to come first.
        setMinimumSize(size());
    }
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(ARgb(0xC0C0C0)));
    setPalette(paleta);
    setAutoFillBackground(true);
    // Child widgets inherit this font unless they set one of their own.
    QFont f = FuenteControles();
    f.setBold(true);
    setFont(f);
}

// Places are worked out from the size at the time of the call and do not follow a later resize. In
// a dialog of 571 x 377 pixels the exit button lands at (509, 316).
void Dialogo::ColocaBotones(int idAyuda, const QString& ayudaAyuda, const QString& ayudaSalir) {
    IdAyuda = idAyuda;
    Pic_BotAyuda = CreaBotonAccion(343, 14, height() - 61, ayudaAyuda);
    // IdAyuda is read at the press, so changing the member later changes the topic opened.
    Pic_BotAyuda->AlPulsar = [this](int16_t, int16_t, float, float) { ProtocoloAyuda(IdAyuda); };
    Pic_BotSalir = CreaBotonAccion(392, width() - 62, height() - 61, ayudaSalir);
    Pic_BotSalir->setFocusPolicy(Qt::StrongFocus);
    Pic_BotSalir->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_BotSalir_MouseDown(); };
}

CajaImagen* Dialogo::CreaBotonAccion(int caraX, int x, int y, const QString& ayuda) {
    return CreaBotonCara(this, x, y, caraX, ayuda);
}

void Dialogo::Pic_BotSalir_MouseDown() {
    EmiteSonido(0, 9);
    accept();
}

// A second call for the same box replaces its handler. Qt keeps a filter installed twice only
// once, so the handler still runs once for each loss of focus.
void Dialogo::AlPerderFoco(QLineEdit* texto, std::function<void()> manejador) {
    alPerderFoco_.insert(texto, std::move(manejador));
    texto->installEventFilter(this);
}

void Dialogo::AlRecibirFoco(QLineEdit* texto, std::function<void()> manejador) {
    alRecibirFoco_.insert(texto, std::move(manejador));
    texto->installEventFilter(this);
}

void Dialogo::SobrescritoEnSuSitio(QLineEdit* texto) {
    sobrescritos_.insert(texto);
}

// The handler runs without moving the focus, so it runs again at the real loss of focus and must
// bear a second call. With no focused child, or one without a handler, nothing happens.
void Dialogo::ConfirmaCampo() {
    QWidget* foco = focusWidget();
    const auto it = alPerderFoco_.constFind(foco);
    if (it != alPerderFoco_.constEnd()) it.value()();
}

// The base reject() is not called: the window closes only because the exit steps call accept() or
// done(), and the result is then Accepted.
void Dialogo::reject() {
    Pic_BotSalir_MouseDown();
}

void Dialogo::SeleccionaAlEntrar(QLineEdit* texto) {
    const auto it = alRecibirFoco_.constFind(texto);
    if (it != alRecibirFoco_.constEnd())
        it.value()();
    else
        texto->selectAll();
}

// Handlers run before the box handles the event itself, which still reaches it through the base
// filter's result.
bool Dialogo::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::FocusOut: {
        // The focus left before the button was let go, so the pending reselection is dropped.
        if (objeto == entradaConRaton_) entradaConRaton_ = nullptr;
        const auto it = alPerderFoco_.constFind(objeto);
        if (it != alPerderFoco_.constEnd()) it.value()();
        break;
    }
    case QEvent::FocusIn: {
        const auto it = alRecibirFoco_.constFind(objeto);
        if (it != alRecibirFoco_.constEnd()) it.value()();
        // The press that gave the focus goes on to place the caret, which
        // undoes the selection: it is made again when the button is let go.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason &&
            !sobrescritos_.contains(objeto))
            entradaConRaton_ = qobject_cast<QLineEdit*>(objeto);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (objeto == entradaConRaton_) {
            // Clearing the pointer first limits the reselection to the click that entered the box;
            // later clicks just place the caret.
            QLineEdit* texto = std::exchange(entradaConRaton_, nullptr);
            // A drag over the text chose its own selection.
            if (!texto->hasSelectedText()) SeleccionaAlEntrar(texto);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void Dialogo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The search is recursive and finds boxes inside frames and spins too. A box added after this
    // needs a handler, or another showing, to be filtered.
    for (QLineEdit* texto : findChildren<QLineEdit*>())
        texto->installEventFilter(this);
    if (Pic_BotSalir) Pic_BotSalir->setFocus();
}

void Dialogo::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (borde_ == Borde::Fijo) PintaBordeFijo(*this);
}

void AbreCentrado(QDialog& dialogo) {
    const QWidget* principal = VentanaPrincipal();
    QRect zona = principal ? principal->frameGeometry() : QRect();
    // Without a main window, or with an empty one, the primary screen is the area to centre in.
    if (zona.isEmpty())
        if (const QScreen* s = QGuiApplication::primaryScreen()) zona = s->geometry();
    // An area starting at x = 100 and 1000 wide puts a 571 wide dialog at 100 + 429 / 2 = 314.
    // Nothing holds the result inside the screen.
    const auto centra = [&](QSize tamano) {
        dialogo.move(zona.x() + (zona.width() - tamano.width()) / 2,
                     zona.y() + (zona.height() - tamano.height()) / 2);
    };
    centra(dialogo.size());
    dialogo.setModal(true);
    // The window manager's border is known once the window is on the
    // screen: the whole window, border included, is then centred.
    if (!dialogo.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        dialogo.show();
        EsperaQueSeVea(dialogo);
        // Closed while it was being shown: nothing left to run.
        if (!dialogo.isVisible()) return;
        if (dialogo.frameGeometry().size() != dialogo.size())
            centra(dialogo.frameGeometry().size());
    }
    dialogo.exec();
}

// The pattern asks for a digit but leaves the end of the text free, so trailing words pass while a
// lone sign or comma is refused before the outputs are touched. The caller must give a k that is
// valid in TablaSpin.
bool LeeTextoMedios(const QString& tecleado, int16_t k, double& valor, QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?\\s*[0-9,.]*[0-9]"));
    if (!numero.match(tecleado).hasMatch()) return false;
    QString t = tecleado.toUpper();
    const int punto = static_cast<int>(t.indexOf(QLatin1Char('.')));
    if (punto >= 0) t[punto] = QLatin1Char(',');
    const RegSpin& s = TablaSpin[k];
    double n = LeeNumero(t, QLatin1Char(','));
    if (n > s.Maximo) n = s.Maximo;
    if (n < s.Minimo) n = s.Minimo;
    // The limits are applied before the last digit is adjusted. With a one-decimal mask 5,5 stays,
    // while 5,3 becomes 5,0.
    t = FormateaNumero(n, s.Formato);
    if (!t.endsWith(QLatin1Char('0')) && !t.endsWith(QLatin1Char('5')))
        t[t.size() - 1] = QLatin1Char('0');
    // The value is read back from the adjusted text, so the number and the text handed out agree.
    valor = LeeNumero(t, QLatin1Char(','));
    texto = FormateaNumero(valor, s.Formato);
    return true;
}

// The text box is a child of the drawn control, so lugarTexto counts from that control's corner.
// Qt's parents own both widgets; the mouse and focus handlers are left to the caller.
ControlSpin CreaSpin(QWidget* padre, const QRect& lugar, const QRect& lugarTexto, int maxLongitud) {
    ControlSpin s;
    s.Pic = CreaControl(padre, lugar.x(), lugar.y(), lugar.width(), lugar.height());
    s.Tex = new QLineEdit(s.Pic);
    s.Tex->setGeometry(lugarTexto);
    s.Tex->setAlignment(Qt::AlignCenter);
    s.Tex->setMaxLength(maxLongitud);
    s.Tex->setTextMargins(0, 0, 0, 0);
    s.Tex->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    return s;
}

QLabel* CreaEtiqueta(QWidget* padre, const QString& texto, const QRect& lugar, int32_t color,
                     int32_t fondo, bool negrita, int tamano, Qt::Alignment alineacion) {
    auto* e = new QLabel(texto, padre);
    e->setGeometry(lugar);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(tamano);
    f.setBold(negrita);
    e->setFont(f);
    e->setAlignment(alineacion);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, QColor(ARgb(color)));
    // Zero is a colour, black, and is painted; only a negative value lets the parent show through.
    if (fondo >= 0) {
        p.setColor(QPalette::Window, QColor(ARgb(fondo)));
        e->setAutoFillBackground(true);
    }
    e->setPalette(p);
    return e;
}

void TituloDeMarco(QWidget* padre, const QString& texto, const QRect& lugar, bool negrita) {
    QLabel* claro =
        CreaEtiqueta(padre, texto, lugar, 0xFFFFFF, 0xC0C0C0, negrita, 11, Qt::AlignCenter);
    QRect sitio = lugar;
    // The width is measured with the label's own font, so the label must exist before its final
    // place is known.
    const int ancho = claro->fontMetrics().horizontalAdvance(texto) + 2;
    if (ancho > sitio.width()) sitio.setWidth(ancho);
    claro->setGeometry(sitio);
    // Created second, the blue copy lies above the white one, and its transparent background
    // leaves the white edge visible.
    CreaEtiqueta(padre, texto, sitio.translated(1, 1), 0xFF0000, -1, negrita, 11, Qt::AlignCenter);
}

QFrame* CreaMarco(QWidget* padre, const QRect& lugar) {
    auto* marco = new QFrame(padre);
    marco->setGeometry(lugar);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return marco;
}

ConservaFecha::ConservaFecha()
    : ano_(FecAno), mes_(FecMes), dia_(FecDia), hora_(FecHora), minuto_(FecMinuto),
      fecha_(TextoFecha), textoHora_(TextoHora) {}

// The destructor restores on whichever way the scope is left, early returns included. FechaJuliana
// is not among the saved values, so a change to it stays.
ConservaFecha::~ConservaFecha() {
    FecAno = ano_;
    FecMes = mes_;
    FecDia = dia_;
    FecHora = hora_;
    FecMinuto = minuto_;
    TextoFecha = fecha_;
    TextoHora = textoHora_;
}

} // namespace nimbora
