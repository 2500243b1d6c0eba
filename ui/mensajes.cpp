/*
 * Shows a notice or a question as a modal window and leaves the answer in MensajeRespuesta.
 * MuestraMensajeVentana must set MensajeLineas, MensajeTipo and MensajeAyuda before it builds the
 * window, because the constructor takes the size and the buttons from them. Aceptar and Cancelar
 * both end in accept(), so the dialog's result does not tell them apart; only MensajeRespuesta
 * does. Type 1 is a notice with one exit button, and other types are questions.
 */
#include "ui/mensajes.h"

#include "model/estado.h"
#include "platform/caja_imagen.h"
#include "platform/cursores.h"
#include "ui/cielo.h"
#include "ui/controles.h"
#include "ui/kit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextLayout>

namespace nimbora {

namespace {

// Shared by LineasDeTexto and the labels, so that lines are counted at the width at which they are
// shown.
constexpr int ANCHO_TEXTO = 365;
// Becomes null by itself when the window is destroyed, so deleting through it is harmless when no
// message is open.
QPointer<Mensajes> abierto;

QColor Gris(int32_t bgr) {
    return QColor(ARgb(bgr));
}

} // namespace

QFont FuenteTituloMensaje() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    return f;
}

QFont FuenteTextoMensaje() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

int LineasDeTexto(const QString& texto) {
    QTextLayout capa(texto, FuenteTextoMensaje());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    capa.setTextOption(opcion);
    capa.beginLayout();
    int lineas = 0;
    // createLine returns an invalid line once the text is used up. Each line needs its width
    // before the next is made, because the width decides where the next one starts.
    for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
        l.setLineWidth(ANCHO_TEXTO);
        ++lineas;
    }
    capa.endLayout();
    return lineas;
}

Mensajes::Mensajes(const QString& titulo, const QString& texto)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    // MuestraMensajeVentana deletes the window after exec, so closing must not delete it too.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(true);
    setWindowTitle(titulo);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Gris(0xC0C0C0));
    setPalette(paleta);
    setAutoFillBackground(true);

    const int l = MensajeLineas;
    // Each text line adds 16 pixels: three lines give a height of 176, with the buttons at 115 and
    // 13 pixels left below them.
    setFixedSize(400, 16 * l + 128);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect g = pantalla->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }

    Tex_Titulo = new QLabel(titulo, this);
    Tex_Titulo->setGeometry(20, 15, ANCHO_TEXTO, 22);
    Tex_Titulo->setFont(FuenteTituloMensaje());
    QPalette pt = Tex_Titulo->palette();
    // Blue comes first in these colour numbers, so 0x800000 is dark blue.
    pt.setColor(QPalette::WindowText, Gris(0x800000));
    Tex_Titulo->setPalette(pt);

    Tex_Mensaje = new QLabel(texto, this);
    Tex_Mensaje->setGeometry(20, 50, ANCHO_TEXTO, 16 * l + 3);
    Tex_Mensaje->setFont(FuenteTextoMensaje());
    Tex_Mensaje->setWordWrap(true);
    Tex_Mensaje->setTextFormat(Qt::PlainText);
    Tex_Mensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pm = Tex_Mensaje->palette();
    pm.setColor(QPalette::WindowText, Qt::black);
    Tex_Mensaje->setPalette(pm);

    const int b = 50 + 16 * l + 3 + 14;
    if (MensajeAyuda != 0) {
        Pic_BotAyuda = CreaBotonCara(this, 15, b, 343, QStringLiteral(" Ampliar información "));
        Pic_BotAyuda->AlPulsar = [this](int16_t, int16_t, float, float) {
            Pic_BotAyuda_MouseDown();
        };
    }
    if (MensajeTipo == 1) {
        MensajeRespuesta = Verdadero;
        Pic_BotSalir = CreaBotonCara(this, 337, b, 392, QStringLiteral(" Salir "));
        Pic_BotSalir->AlSoltar = [this](int16_t, int16_t, float, float) { Pic_BotSalir_Click(); };
    } else {
        // A question starts as refused, and only Pic_Si_MouseDown turns it into a yes.
        MensajeRespuesta = Falso;
        Pic_Si = CreaBotonCara(this, 171, b, 0, QStringLiteral(" Aceptar "));
        Pic_No = CreaBotonCara(this, 332, b, 49, QStringLiteral(" Cancelar "));
        Pic_Si->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Si_MouseDown(); };
        Pic_No->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_No_MouseDown(); };
    }
}

void Mensajes::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int sw = width(), sh = height();
    // The raised edge, two pixels wide.
    p.setPen(QPen(Gris(0xFFFFFF), 2));
    p.drawLine(1, 1, sw - 1, 1);
    p.drawLine(1, 1, 1, sh - 1);
    // Drawn after the white lines, so the grey wins at the two corners where they meet.
    p.setPen(QPen(Gris(0x808080), 2));
    p.drawLine(sw - 1, sh - 1, sw - 1, 1);
    p.drawLine(sw - 1, sh - 1, 1, sh - 1);
    // A sunken frame around each label.
    for (const QLabel* e : {Tex_Titulo, Tex_Mensaje}) {
        // The lines lie just outside the label's rectangle, since a child widget paints over its
        // parent. Grey above and left with white below and right makes the frame look sunken.
        const int x = e->x(), y = e->y(), w = e->width(), h = e->height();
        p.setPen(QPen(Gris(0x808080), 1));
        p.drawLine(x - 6, y - 1, x + w, y - 1);
        p.drawLine(x - 6, y - 1, x - 6, y + h);
        p.setPen(QPen(Gris(0xFFFFFF), 1));
        p.drawLine(x + w, y + h, x + w, y - 1);
        p.drawLine(x + w, y + h, x - 6, y + h);
    }
}

void Mensajes::Pic_Si_MouseDown() {
    EmiteSonido(0, 9);
    MensajeRespuesta = Verdadero;
    accept();
}

void Mensajes::Pic_No_MouseDown() {
    EmiteSonido(0, 9);
    MensajeRespuesta = Falso;
    accept();
}

void Mensajes::Pic_BotSalir_Click() {
    if (MensajeTipo != 1) return;
    EmiteSonido(0, 9);
    accept();
}

void Mensajes::Pic_BotAyuda_MouseDown() {
    ProtocoloAyuda(MensajeAyuda);
}

void Mensajes::keyPressEvent(QKeyEvent* e) {
    const int tecla = e->key();
    // Keys without text, such as the arrows or Shift alone, do nothing. The named keys count
    // whatever text they carry.
    const bool caracter = !e->text().isEmpty() || tecla == Qt::Key_Return ||
                          tecla == Qt::Key_Enter || tecla == Qt::Key_Escape ||
                          tecla == Qt::Key_Backspace;
    if (!caracter) return;
    if (MensajeTipo == 1) {
        accept();
        // The main window may not exist yet when a notice appears, hence the test.
        if (Cielo* principal = VentanaPrincipal()) principal->setCursor(Qt::ArrowCursor);
    } else if (tecla == Qt::Key_Escape) {
        // The key a user presses to back out never confirms a question.
        Pic_No_MouseDown();
    } else {
        // Every other accepted key means Aceptar, letters and Backspace included.
        Pic_Si_MouseDown();
    }
}

void Mensajes::closeEvent(QCloseEvent* e) {
    // Closed from outside (the window manager): a notice is read, a
    // question is left unanswered, which is Cancelar.
    if (MensajeTipo != 1) MensajeRespuesta = Falso;
    QDialog::closeEvent(e);
}

void MuestraMensajeVentana(const QString& titulo, const QString& texto, int16_t lineas,
                           int16_t tipo, int16_t ayuda) {
    MensajeLineas = lineas;
    MensajeTipo = tipo;
    // Only one message is open at a time: an earlier one is destroyed before the new one is built.
    delete abierto.data();
    MensajeAyuda = ayuda;
    auto* ventana = new Mensajes(titulo, texto);
    abierto = ventana;
    // No hourglass stays over a message, nor comes back after it.
    PonPunteroPantalla(0);
    // Blocks in its own event loop until the window closes; MensajeRespuesta is settled when it
    // returns.
    ventana->exec();
    // Goes through abierto and not ventana: a message opened during exec has already destroyed
    // this window, and abierto is null by then.
    delete abierto.data();
}

Mensajes* MensajeAbierto() {
    return abierto;
}

} // namespace nimbora
