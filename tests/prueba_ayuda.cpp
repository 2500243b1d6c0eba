#include "platform/ayuda.h"
#include "tests/ayuda.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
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

} // namespace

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
