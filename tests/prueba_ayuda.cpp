#include "platform/ayuda.h"
#include "tests/ayuda.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

const int IDS[] = {0, 1020, 1040, 2111, 2112, 2113, 2121, 2131, 2141, 2151, 2161, 2171, 2211};

QString Carpeta() {
    return QStringLiteral(NIMBORA_FUENTE "/help/");
}

QString Lee(const QString& archivo) {
    QFile f(Carpeta() + archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QStringList EnlacesDe(const QString& html) {
    QStringList enlaces;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const auto& m : href.globalMatch(html))
        enlaces << m.captured(1);
    return enlaces;
}

// The viewport point of the first link to `destino` on the page shown.
QPoint Enlace(QTextBrowser& texto, const QString& destino) {
    for (QTextBlock b = texto.document()->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().anchorHref() == destino) {
                QTextCursor c(texto.document());
                c.setPosition(f.fragment().position() + 1);
                texto.setTextCursor(c);
                texto.ensureCursorVisible();
                return texto.cursorRect(c).center();
            }
    return {-1, -1};
}

QPushButton* BotonCerrar(QWidget& ventana) {
    for (QPushButton* b : ventana.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Cerrar")) return b;
    return nullptr;
}

} // namespace

TEST(Ayuda, CabeEnUnaPantallaDe640x480ConCerrarALaVista) {
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(pantalla.size(), QSize(640, 480)) << "the suite's screen";
    PonCarpetaAyuda(Carpeta());
    AbreAyuda(1040); // the resolution question's topic
    QWidget* ventana = VentanaAyuda();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    // The window manager frames it a moment after it shows; then the
    // frame too is on the screen.
    const QWindow* w = ventana->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->frameMargins().isNull(); }))
        << "a window manager frames the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pantalla.contains(w->frameGeometry()); }))
        << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
        << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    QPushButton* cerrar = BotonCerrar(*ventana);
    ASSERT_NE(cerrar, nullptr);
    const QRect boton(cerrar->mapToGlobal(QPoint(0, 0)), cerrar->size());
    EXPECT_TRUE(pantalla.contains(boton));
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return VentanaAyuda() == nullptr; })) << "Cerrar closes it";
}

TEST(Ayuda, ElTituloNombraLaPaginaQueSeLee) {
    PonCarpetaAyuda(Carpeta());
    AbreAyuda(0);
    QWidget* ventana = VentanaAyuda();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    auto* texto = ventana->findChild<QTextBrowser*>();
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Ayuda de NIMBORA: ") + TituloAyuda(0));
    // A link followed from the index, then the way back to it.
    const std::pair<QString, int> pasos[] = {{QStringLiteral("2131.html"), 2131},
                                             {QStringLiteral("index.html"), 0}};
    for (const auto& [destino, id] : pasos) {
        const QPoint p = Enlace(*texto, destino);
        ASSERT_NE(p, QPoint(-1, -1)) << destino.toStdString();
        QTest::mouseClick(texto->viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(texto->source().fileName(), PaginaAyuda(id));
        EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Ayuda de NIMBORA: ") + TituloAyuda(id));
    }
    ventana->close();
}

TEST(Ayuda, CadaTemaAbreSuPagina) {
    PonCarpetaAyuda(Carpeta());
    for (int id : IDS) {
        AbreAyuda(id);
        auto* texto = VentanaAyuda()->findChild<QTextBrowser*>();
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->source().toLocalFile(), Carpeta() + PaginaAyuda(id)) << id;
        // The page's own heading is the topic's title that the window shows.
        EXPECT_TRUE(texto->toHtml().contains(TituloAyuda(id).toHtmlEscaped())) << id;
        EXPECT_FALSE(texto->toPlainText().contains(QStringLiteral("no está disponible"))) << id;
    }
    VentanaAyuda()->close();
}

TEST(Ayuda, LosEnlacesLlevanAPaginasQueExisten) {
    for (int id : IDS) {
        const QString html = Lee(PaginaAyuda(id));
        ASSERT_FALSE(html.isEmpty()) << id;
        for (const QString& enlace : EnlacesDe(html)) {
            EXPECT_FALSE(enlace.contains(QLatin1Char(':')))
                << "a page outside the help: " << enlace.toStdString();
            EXPECT_TRUE(QFile::exists(Carpeta() + enlace))
                << PaginaAyuda(id).toStdString() << " -> " << enlace.toStdString();
        }
    }
}

TEST(Ayuda, DesdeElIndiceSeLlegaATodosLosTemas) {
    QSet<QString> vistas;
    QStringList pendientes{PaginaAyuda(0)};
    while (!pendientes.isEmpty()) {
        const QString p = pendientes.takeFirst();
        if (vistas.contains(p)) continue;
        vistas.insert(p);
        pendientes << EnlacesDe(Lee(p));
    }
    for (int id : IDS)
        EXPECT_TRUE(vistas.contains(PaginaAyuda(id))) << id;
    // Every page leads back to the index.
    for (int id : IDS) {
        if (id == 0) continue;
        EXPECT_TRUE(EnlacesDe(Lee(PaginaAyuda(id))).contains(PaginaAyuda(0))) << id;
    }
}

TEST(Ayuda, UnTemaSinPaginaLoDice) {
    PonCarpetaAyuda(QStringLiteral("/no/existe/"));
    AbreAyuda(2121);
    auto* texto = VentanaAyuda()->findChild<QTextBrowser*>();
    EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("Personalizar")));
    EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("no está disponible")));
    VentanaAyuda()->close();
}
