#include "dialogs/buscar.h"
#include "model/constantes.h"
#include "model/efemerides.h"
#include "model/estado.h"
#include "model/luna.h"
#include "model/reloj.h"
#include "platform/superficie_imagen.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/kit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Buscar_ : ::testing::Test {
    void SetUp() override {
        PreparaModeloConDatos();
        EstadoPorDefecto();
        CambiaFecha();
        ASSERT_TRUE(temporal.isValid());
        DirArchivo = temporal.path() + QLatin1Char('/');
        PreparaCarta(carta, &ventana);
        dialogo = std::make_unique<Buscar>();
        dialogo->Form_Load();
        dialogo->show();
    }
    static void PulsaFila(QListWidget* lista, int r, bool doble = false) {
        QListWidgetItem* fila = lista->item(r);
        lista->scrollToItem(fila);
        const QPoint centro = lista->visualItemRect(fila).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
        if (doble) QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
    }
    QListWidget* AbreVista(int k) {
        PulsaFila(dialogo->Lst_Indice, k);
        EXPECT_EQ(dialogo->Vista(), k);
        return dialogo->Lst[static_cast<size_t>(k)];
    }
    void PulsaBuscar() {
        QTest::mouseClick(dialogo->Pic_BotBuscar, Qt::LeftButton, {}, QPoint(20, 20));
    }
    KitDePrueba kit;
    QTemporaryDir temporal;
    SuperficieImagen carta{320, 240};
    VentanaContada ventana;
    std::unique_ptr<Buscar> dialogo;
};

double Ciclo(double a) {
    return std::fmod(a, DOS_PI);
}

} // namespace

TEST_F(Buscar_, AbreEnElIndice) {
    ASSERT_EQ(dialogo->Lst_Indice->count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dialogo->Lst_Indice->item(i)->text().size(), 22) << i;
    EXPECT_EQ(dialogo->Lst_Indice->item(3)->text(), QStringLiteral("Estrellas") + QString(13, ' '));
    EXPECT_EQ(dialogo->Lab_Titulo->text(), QStringLiteral("Índice General"));
    EXPECT_EQ(dialogo->Lab_Titulo->y(), 20);
    EXPECT_EQ(dialogo->Lab_Titulo->x(), (dialogo->width() - dialogo->Lab_Titulo->width()) / 2);
    const QRect indice = dialogo->Lst_Indice->geometry();
    EXPECT_EQ(indice.x(), (dialogo->width() - indice.width()) / 2);
    EXPECT_EQ(indice.y(), (dialogo->height() - indice.height()) / 2);
    EXPECT_FALSE(dialogo->Pic_BotBuscar->isVisible());
    EXPECT_EQ(dialogo->Lst_TexPlane->count(), 9);
}

TEST_F(Buscar_, VistasConCabeceraYLeyenda) {
    QListWidget* estrellas = AbreVista(3);
    EXPECT_EQ(dialogo->Lab_Titulo->text(), QStringLiteral("Estrellas"));
    const QRect panel = dialogo->Pic_Texto->geometry();
    EXPECT_EQ(panel.size(), QSize(estrellas->width() + 2, estrellas->height() + 2));
    EXPECT_EQ(panel.y(), 80);
    EXPECT_EQ(panel.x(), (dialogo->width() - estrellas->width()) / 2);
    EXPECT_EQ(estrellas->width(), 330);
    EXPECT_EQ(dialogo->Lab_Cabecera->text(),
              QStringLiteral("   Código   A.R.     DEC.   Mag T   Nombre"));
    EXPECT_EQ(dialogo->Lab_Cabecera->geometry().bottom() + 1, panel.y() - 1);
    EXPECT_TRUE(dialogo->Lab_TexMagni->isVisible());
    EXPECT_EQ(dialogo->Lab_TexMagni->y(), panel.bottom() + 2);
    EXPECT_TRUE(dialogo->Lab_TexMagni->text().startsWith(QStringLiteral("Tipo =>")));
    EXPECT_FALSE(dialogo->Lst_Indice->isVisible());
    EXPECT_TRUE(dialogo->Pic_BotBuscar->isVisible());
    EXPECT_FALSE(dialogo->Armado());
    EXPECT_EQ(estrellas->count(), FilasEstrellas.size());

    dialogo->Pic_BotSalir_MouseDown();
    dialogo->show();
    EXPECT_TRUE(dialogo->Lst_Indice->isVisible());
    EXPECT_TRUE(dialogo->Lst_Indice->selectedItems().isEmpty());
    QListWidget* planetas = AbreVista(0);
    const QRect panel0 = dialogo->Pic_Texto->geometry();
    EXPECT_EQ(panel0.size(), QSize(580, 180));
    EXPECT_EQ(panel0.y(), 90);
    EXPECT_EQ(planetas->count(), 11);
    EXPECT_TRUE(dialogo->Lst_TexPlane->isVisible());
    EXPECT_FALSE(dialogo->Lab_TexMagni->isVisible());
    EXPECT_EQ(dialogo->Lst_TexPlane->geometry(),
              QRect((dialogo->width() - 312) / 2, panel0.bottom() + 31, 312, 120));
}

// Which rows arm the search button, and what disarms it.
TEST_F(Buscar_, ArmarYDesarmar) {
    QListWidget* planetas = AbreVista(0);
    EXPECT_FALSE(dialogo->Armado());
    PulsaFila(planetas, 2); // the Earth
    EXPECT_FALSE(dialogo->Armado());
    const double fecha = FechaJuliana;
    PulsaBuscar();
    EXPECT_EQ(FechaJuliana, fecha);
    PulsaFila(planetas, 3);
    EXPECT_TRUE(dialogo->Armado());
    // The Earth chosen after another row: the button stays armed, the
    // search centres nothing and disarms it.
    PulsaFila(planetas, 2);
    EXPECT_TRUE(dialogo->Armado());
    PulsaBuscar();
    EXPECT_FALSE(dialogo->Armado());
    EXPECT_EQ(FechaJuliana, fecha);
    EXPECT_TRUE(dialogo->isVisible());

    dialogo->Pic_BotSalir_MouseDown();
    dialogo->show();
    QListWidget* messier = AbreVista(1);
    PulsaFila(messier, 0);
    EXPECT_TRUE(dialogo->Armado());
    dialogo->Pic_BotSalir_MouseDown();
    dialogo->show();
    AbreVista(1);
    EXPECT_FALSE(dialogo->Armado());
    EXPECT_TRUE(messier->selectedItems().isEmpty());
    // The black holes: an empty list.
    dialogo->Pic_BotSalir_MouseDown();
    dialogo->show();
    EXPECT_EQ(AbreVista(11)->count(), 0);
    PulsaBuscar();
    EXPECT_EQ(FechaJuliana, fecha);
}

TEST_F(Buscar_, PrimeraYUltimaFilaDeCadaLista) {
    struct Lista {
        int k;
        int32_t filas;
        std::function<std::pair<float, float>(int)> punto;
    };
    auto de = [](const auto& tabla) {
        return [&tabla](int r) {
            return std::pair<float, float>(tabla[static_cast<size_t>(r)].AR,
                                           tabla[static_cast<size_t>(r)].Dec);
        };
    };
    const Lista listas[] = {
        {1, Cargados.Messier, de(Messier)},
        {2, Cargados.Constelaciones, de(Constelaciones)},
        {3, static_cast<int32_t>(FilasEstrellas.size()),
         [](int r) {
             const RegEstrellaCatalogo& e = CatalogoEstrellas[static_cast<size_t>(
                 IndiceListaEstrellas[static_cast<size_t>(r)])];
             return std::pair<float, float>(e.AR, e.Dec);
         }},
        {4, Cargados.Galaxias, de(Galaxias)},
        {5, Cargados.NebPlanetarias, de(NebPlanetarias)},
        {6, Cargados.NebDifusas, de(NebDifusas)},
        {7, Cargados.CumulosAbiertos, de(CumulosAbiertos)},
        {8, Cargados.CumulosGlobulares, de(CumulosGlobulares)},
        {9, Cargados.Quasares, de(Quasares)},
        {10, Cargados.Pulsares, de(Pulsares)},
    };
    for (const Lista& l : listas) {
        ASSERT_GT(l.filas, 0) << l.k;
        EXPECT_EQ(FilasCatalogo(l.k).size(), l.filas) << l.k;
        for (int r : {0, l.filas - 1}) {
            const PuntoBuscado p = PuntoDeFila(l.k, r);
            EXPECT_TRUE(p.Elegido) << l.k << " " << r;
            EXPECT_EQ(p.AR, l.punto(r).first) << l.k << " " << r;
            EXPECT_EQ(p.Dec, l.punto(r).second) << l.k << " " << r;
            EXPECT_FALSE(p.Luna);
        }
        EXPECT_FALSE(PuntoDeFila(l.k, l.filas).Elegido) << l.k;
        EXPECT_FALSE(PuntoDeFila(l.k, -1).Elegido) << l.k;
    }
    // The first star of the list is the brightest named one.
    EXPECT_TRUE(FilasEstrellas[0].contains(QStringLiteral("Sirio")));
    EXPECT_TRUE(FilasMessier[0].startsWith(QStringLiteral("  1")));
    EXPECT_FALSE(PuntoDeFila(11, 0).Elegido);
    // The solar system: Mercury and the Moon; the Earth stands for nothing.
    CalculaPlaneta(1);
    const RegCuerpoSolar mercurio = CuerposSolares[1];
    const PuntoBuscado p = PuntoDeFila(0, 0);
    EXPECT_TRUE(p.Elegido);
    EXPECT_EQ(p.AR, mercurio.AR);
    CalculaLuna();
    const RegCuerpoSolar luna = CuerposSolares[LUNA];
    const PuntoBuscado q = PuntoDeFila(0, 10);
    EXPECT_TRUE(q.Luna);
    EXPECT_EQ(q.Dec, luna.Dec);
    EXPECT_FALSE(PuntoDeFila(0, 2).Elegido);
}

TEST_F(Buscar_, UnaFilaSinIndiceNoEsNada) {
    IndiceListaEstrellas[0] = -5;
    IndiceListaEstrellas[1] = 32000;
    EXPECT_FALSE(PuntoDeFila(3, 0).Elegido);
    EXPECT_FALSE(PuntoDeFila(3, 1).Elegido);
    while (FilasEstrellas.size() < 1500)
        FilasEstrellas << QStringLiteral("fila de más");
    EXPECT_FALSE(PuntoDeFila(3, 1490).Elegido);
    QListWidget* estrellas = AbreVista(3);
    PulsaFila(estrellas, 0, true);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->Armado());
}

TEST_F(Buscar_, UnCuerpoSeCalculaAhoraAunqueSuCapaEsteApagada) {
    CasillasVisibilidad[CAS_PLANETA1 + 4] = 0;
    CalculaPlaneta(5);
    const RegCuerpoSolar jupiter = CuerposSolares[5];
    // What an older instant left in the record.
    CuerposSolares[5].AR = 1.0;
    CuerposSolares[5].Dec = 0.1;
    QListWidget* planetas = AbreVista(0);
    PulsaFila(planetas, 4, true);
    EXPECT_TRUE(IrAPuntoHecho);
    EXPECT_EQ(DecDestino, jupiter.Dec);
    EXPECT_NEAR(Ciclo(ARDestino), jupiter.AR, 1e-12);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(kit.sonidos.back(), 9);
    // The next opening is the index again.
    dialogo->show();
    EXPECT_EQ(dialogo->Vista(), -1);
    EXPECT_TRUE(dialogo->Lst_Indice->isVisible());
    EXPECT_FALSE(dialogo->Pic_BotBuscar->isVisible());
    EXPECT_EQ(dialogo->Lab_Titulo->text(), QStringLiteral("Índice General"));
}

TEST_F(Buscar_, UnPuntoQueNuncaSaleSeRechazaYElDialogoSigue) {
    CalculaLuna();
    // A latitude from which the Moon never rises now.
    LatitudObs = (CuerposSolares[LUNA].Dec > 0 ? -89 : 89) * GRADO;
    CambiaFecha();
    const double fecha = FechaJuliana;
    QListWidget* planetas = AbreVista(0);
    PulsaFila(planetas, 10);
    Mensajes.clear();
    PulsaBuscar();
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Buscar Objetos"));
    EXPECT_FALSE(IrAPuntoHecho);
    EXPECT_FALSE(BuscandoLuna);
    EXPECT_EQ(FechaJuliana, fecha);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->Vista(), 0);
    EXPECT_EQ(planetas->currentRow(), 10);
    EXPECT_FALSE(dialogo->Armado());
    // A second press needs a new choice.
    PulsaBuscar();
    EXPECT_EQ(Mensajes.size(), 1u);
}

TEST_F(Buscar_, UnObjetoEnElOrigenTambienSeBusca) {
    Messier[0].AR = 0;
    Messier[0].Dec = 0;
    LatitudObs = 0.6;
    QListWidget* messier = AbreVista(1);
    PulsaFila(messier, 0, true);
    EXPECT_TRUE(IrAPuntoHecho);
    EXPECT_EQ(DecDestino, 0);
    EXPECT_NEAR(Elevacion, PI_MEDIOS - 0.6, 1e-9);
    EXPECT_FALSE(dialogo->isVisible());
}

// The first row of a list at its first opening, as the user meets it on an
// active window: the list takes the focus and makes its first row current
// without selecting it. A click on that row arms the button; a double
// click searches at once: M1, Andrómeda and Sirio are centred, NGC 292
// never rises at Malaga and is refused with the search's message.
TEST_F(Buscar_, LaPrimeraFilaSeEligeConElRaton) {
    const struct {
        int k;
        bool doble;
        bool centrado;
    } casos[] = {{1, false, false}, {2, false, false}, {3, false, false}, {4, false, false},
                 {5, false, false}, {6, false, false}, {1, true, true},   {2, true, true},
                 {3, true, true},   {4, true, false}};
    for (const auto& c : casos) {
        const std::string que = std::to_string(c.k) + (c.doble ? " double" : " single");
        dialogo = std::make_unique<Buscar>();
        dialogo->Form_Load();
        dialogo->show();
        dialogo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get())) << que;
        QListWidget* lista = AbreVista(c.k);
        EXPECT_FALSE(dialogo->Armado()) << que;
        Mensajes.clear();
        IrAPuntoHecho = Falso;
        DecDestino = 99;
        PulsaFila(lista, 0, c.doble);
        if (!c.doble) {
            EXPECT_TRUE(dialogo->Armado()) << que;
            EXPECT_EQ(DecDestino, 99) << que;
            continue;
        }
        EXPECT_EQ(DecDestino, PuntoDeFila(c.k, 0).Dec) << que;
        EXPECT_EQ(IrAPuntoHecho != 0, c.centrado) << que;
        EXPECT_EQ(Mensajes.size(), c.centrado ? 0u : 1u) << que;
        EXPECT_EQ(dialogo->isVisible(), !c.centrado) << que;
    }
}

// A list that scrolls shows whole rows: its last visible row is not cut.
// It keeps its width and at most its view's height, and the panel follows.
TEST_F(Buscar_, LasListasMuestranFilasEnteras) {
    const struct {
        int k, ancho, alto;
    } vistas[] = {{0, 580, 180}, {1, 618, 338}, {2, 618, 338}, {3, 330, 320},
                  {4, 330, 320}, {5, 330, 320}, {6, 330, 320}};
    for (const auto& v : vistas) {
        QListWidget* lista = AbreVista(v.k);
        ASSERT_GT(lista->count(), 0) << v.k;
        const int fila = lista->visualItemRect(lista->item(0)).height();
        ASSERT_GT(fila, 0) << v.k;
        const int vista = lista->viewport()->height();
        if (lista->count() * fila > vista) {
            EXPECT_EQ(vista % fila, 0) << v.k << " " << vista << " " << fila;
        }
        EXPECT_EQ(lista->width(), v.ancho) << v.k;
        EXPECT_LE(lista->height(), v.alto) << v.k;
        EXPECT_GT(lista->height(), v.alto - fila) << v.k;
        const int margen = v.k == 0 ? 0 : 2;
        EXPECT_EQ(dialogo->Pic_Texto->height(), lista->height() + margen) << v.k;
        dialogo->Pic_BotSalir_MouseDown();
        dialogo->show();
    }
}
