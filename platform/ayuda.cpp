#include "platform/ayuda.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace nimbora {

namespace {

QString carpeta;
QPointer<QDialog> ventana;

struct Tema {
    int Id;
    const char16_t* Titulo;
};

constexpr Tema TEMAS[] = {
    {0, u"Índice de la ayuda"},
    {1020, u"Descripción general de NIMBORA"},
    {1040, u"Resolución de pantalla"},
    {2111, u"Cargar una configuración"},
    {2112, u"Guardar una configuración"},
    {2113, u"Borrar una configuración"},
    {2121, u"Personalizar"},
    {2131, u"Localización y vista"},
    {2141, u"Fecha y hora"},
    {2151, u"Objetos"},
    {2161, u"Buscar objetos"},
    {2171, u"Imprimir"},
    {2211, u"Paso de animación"},
};

QString TituloVentana(const QString& tema) {
    return QStringLiteral("Ayuda de NIMBORA: ") + tema;
}

// The window keeps to the screen it is on, its frame included: on a
// 640 x 480 screen "Cerrar" stays in sight.
class VentanaDeAyuda : public QDialog {
  public:
    VentanaDeAyuda() : QDialog(nullptr, Qt::Window) {}

    void Encaja() {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!s) return;
        const QRect zona = s->availableGeometry();
        marco_ = Marco();
        const int extraAncho = marco_.left() + marco_.right();
        const int extraAlto = marco_.top() + marco_.bottom();
        const QSize tamano(std::min(ANCHO, zona.width() - extraAncho),
                           std::min(ALTO, zona.height() - extraAlto));
        const QRect conMarco = geometry().marginsAdded(marco_);
        if (zona.contains(conMarco) && size() == tamano) return;
        // One request for the window itself (its frame around it): a
        // resize and a frame move in turn can reach the window manager
        // with different gravities and leave the frame off the screen.
        setGeometry(QRect(
            QPoint(zona.x() + (zona.width() - tamano.width() - extraAncho) / 2 + marco_.left(),
                   zona.y() + (zona.height() - tamano.height() - extraAlto) / 2 + marco_.top()),
            tamano));
    }

  protected:
    // The window manager reports its frame a moment after it has taken the
    // window: look again then, and when it moves the window. A move by the
    // user leaves the window where it was put.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        Encaja();
        for (int ms : {100, 500})
            QTimer::singleShot(ms, this, [this] {
                if (MarcoNuevo()) Encaja();
            });
    }
    void moveEvent(QMoveEvent* e) override {
        QDialog::moveEvent(e);
        if (MarcoNuevo()) Encaja();
    }

  private:
    // The frame as the window system reports it now (the widget's own
    // figure is refreshed only when the window moves).
    QMargins Marco() const {
        const QWindow* w = windowHandle();
        return w ? w->frameMargins() : QMargins();
    }
    bool MarcoNuevo() const { return Marco() != marco_; }
    static constexpr int ANCHO = 640, ALTO = 520;
    QMargins marco_;
};

QDialog* CreaVentana() {
    auto* v = new VentanaDeAyuda();
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->setWindowModality(Qt::ApplicationModal);
    auto* capas = new QVBoxLayout(v);
    auto* texto = new QTextBrowser(v);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setOpenLinks(true);
    // A link followed to another topic names it in the title.
    QObject::connect(texto, &QTextBrowser::sourceChanged, v, [v, texto] {
        if (!texto->documentTitle().isEmpty())
            v->setWindowTitle(TituloVentana(texto->documentTitle()));
    });
    capas->addWidget(texto);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, v);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
    QObject::connect(botones, &QDialogButtonBox::rejected, v, &QDialog::close);
    capas->addWidget(botones);
    v->Encaja();
    return v;
}

} // namespace

void PonCarpetaAyuda(const QString& c) {
    carpeta = c;
}

QString CarpetaAyuda() {
    return carpeta;
}

QString PaginaAyuda(int id) {
    return id == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(id);
}

QString TituloAyuda(int id) {
    for (const Tema& t : TEMAS)
        if (t.Id == id) return QString::fromUtf16(t.Titulo);
    return QStringLiteral("Tema %1").arg(id);
}

void AbreAyuda(int id) {
    if (!ventana) ventana = CreaVentana();
    auto* texto = ventana->findChild<QTextBrowser*>(QStringLiteral("Texto"));
    texto->setSearchPaths({carpeta});
    const QString pagina = carpeta + PaginaAyuda(id);
    ventana->setWindowTitle(TituloVentana(TituloAyuda(id)));
    if (QFile::exists(pagina)) {
        texto->setSource(QUrl::fromLocalFile(pagina));
    } else {
        texto->setHtml(QStringLiteral("<h2>%1</h2><p>La página de este tema (%2) no está "
                                      "disponible.</p>")
                           .arg(TituloAyuda(id).toHtmlEscaped(), PaginaAyuda(id)));
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

QWidget* VentanaAyuda() {
    return ventana;
}

} // namespace nimbora
