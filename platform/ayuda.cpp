#include "platform/ayuda.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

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

QDialog* CreaVentana() {
    auto* v = new QDialog(nullptr, Qt::Window);
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->setWindowModality(Qt::ApplicationModal);
    v->resize(640, 520);
    auto* capas = new QVBoxLayout(v);
    auto* texto = new QTextBrowser(v);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setOpenLinks(true);
    capas->addWidget(texto);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, v);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
    QObject::connect(botones, &QDialogButtonBox::rejected, v, &QDialog::close);
    capas->addWidget(botones);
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
    if (QFile::exists(pagina)) {
        texto->setSource(QUrl::fromLocalFile(pagina));
    } else {
        texto->setHtml(QStringLiteral("<h2>%1</h2><p>La página de este tema (%2) no está "
                                      "disponible.</p>")
                           .arg(TituloAyuda(id).toHtmlEscaped(), PaginaAyuda(id)));
    }
    ventana->setWindowTitle(QStringLiteral("Ayuda de NIMBORA: ") + TituloAyuda(id));
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

QWidget* VentanaAyuda() {
    return ventana;
}

} // namespace nimbora
