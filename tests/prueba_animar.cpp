#include "dialogs/animar.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/kit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// The instant the injected clock gives: days since 30 December 1899.
constexpr double AHORA = 45000.25;

struct Animar_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        CambiaFecha();
        EnlacesActuales().AhoraLocal = [] { return AHORA; };
        ventana = std::make_unique<Cielo>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        AjustaEscala();
        CalculaAzimutVista();
    }
    // Types a text into the factor's box, replacing what it shows.
    static void Escribe(Animar& d, const QString& texto) {
        d.Spin36.Tex->setFocus();
        d.Spin36.Tex->selectAll();
        QTest::keyClick(d.Spin36.Tex, Qt::Key_Delete);
        QTest::keyClicks(d.Spin36.Tex, texto);
    }
    KitDePrueba kit;
    std::unique_ptr<Cielo> ventana;
};

} // namespace

TEST_F(Animar_, AbrirPoneElPasoHaciaDelante) {
    CantidadPaso = 3;
    UnidadPaso = 2;
    PasoAnimacion = -3 * DuracionPaso[2];
    Animar d;
    EXPECT_EQ(d.Spin36.Tex->text(), QStringLiteral("3"));
    EXPECT_TRUE(d.Opt_Animar[2]->isChecked());
    EXPECT_DOUBLE_EQ(PasoAnimacion, 3 * DuracionPaso[2]);
}

TEST_F(Animar_, LasDoceUnidades) {
    CantidadPaso = 5;
    UnidadPaso = 1;
    Animar d;
    d.show();
    for (int i = 1; i <= 12; ++i) {
        PasoAnimacion = -1;
        QRadioButton* b = d.Opt_Animar[static_cast<size_t>(i)];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        EXPECT_EQ(UnidadPaso, i);
        EXPECT_DOUBLE_EQ(PasoAnimacion, 5 * DuracionPaso[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(PunteroDe(b), 24) << i;
    }
}

// The factor typed and then the exit button pressed at once: the value is
// applied, within 1..99, whatever was typed.
TEST_F(Animar_, TextosDelFactor) {
    const struct {
        QString texto;
        int16_t cantidad;
        QString mostrado;
    } casos[] = {
        {"7", 7, "7"},  {"42", 42, "42"}, {"", 1, "1"},  {"ab", 1, "1"},   {"0", 1, "1"},
        {"7x", 7, "7"}, {"-5", 1, "1"},   {"9", 9, "9"}, {"99", 99, "99"}, {"1", 1, "1"},
    };
    for (const auto& c : casos) {
        CantidadPaso = 20;
        UnidadPaso = 8;
        Animar d;
        d.show();
        Escribe(d, c.texto);
        d.Pic_BotSalir_MouseDown();
        EXPECT_EQ(CantidadPaso, c.cantidad) << c.texto.toStdString();
        EXPECT_EQ(d.Spin36.Tex->text(), c.mostrado) << c.texto.toStdString();
        EXPECT_DOUBLE_EQ(PasoAnimacion, c.cantidad * DuracionPaso[8]);
        EXPECT_EQ(TextosControl[44].section(QLatin1Char(' '), 0, 0), QString::number(c.cantidad));
    }
}

TEST_F(Animar_, EnterLlevaElFocoALaSalidaYAplica) {
    CantidadPaso = 1;
    Animar d;
    d.show();
    QApplication::setActiveWindow(&d);
    Escribe(d, QStringLiteral("12"));
    QTest::keyClick(d.Spin36.Tex, Qt::Key_Return);
    EXPECT_TRUE(d.Pic_BotSalir->hasFocus());
    EXPECT_EQ(CantidadPaso, 12);
}

TEST_F(Animar_, TiempoRealAlSalir) {
    TiempoReal = Falso;
    ContadorSegundos = 17;
    FechaJuliana = 2451545.0;
    ZonaHoraria = 1;
    HorarioVerano = Falso;
    {
        Animar d;
        d.show();
        d.Pic_Buleano_MouseDown();
        EXPECT_TRUE(TiempoReal);
        EXPECT_EQ(ContadorSegundos, 0);
        // Nothing happens until the dialog closes.
        EXPECT_FALSE(ventana->Tim_TiempoReal.isActive());
        d.Pic_BotSalir_MouseDown();
    }
    EXPECT_TRUE(ventana->Tim_TiempoReal.isActive());
    EXPECT_TRUE(ventana->Tex_TiempoReal->text().isEmpty());
    EXPECT_NEAR(FechaJuliana, AHORA + 2415018.5 - 1.0 / 24, 1e-6);
    ASSERT_GE(kit.sonidos.size(), 2u);
    EXPECT_EQ(kit.sonidos.front(), 6);
    EXPECT_EQ(kit.sonidos.back(), 9);

    Animar d;
    d.show();
    d.Pic_Buleano_MouseDown();
    EXPECT_FALSE(TiempoReal);
    d.Pic_BotSalir_MouseDown();
    EXPECT_FALSE(ventana->Tim_TiempoReal.isActive());
    EXPECT_EQ(ventana->Tex_TiempoReal->text(), QStringLiteral("Animación tiempo real"));
}

// The close box and Escape close as the exit button does: the step caption
// and the timer follow the state.
TEST_F(Animar_, CierreDeVentanaComoSalida) {
    for (const bool conEscape : {false, true}) {
        TiempoReal = Falso;
        CantidadPaso = 2;
        UnidadPaso = 1;
        ventana->Tim_TiempoReal.stop();
        Animar d;
        d.show();
        Escribe(d, QStringLiteral("4"));
        d.Pic_Buleano_MouseDown();
        if (conEscape)
            QTest::keyClick(d.Spin36.Tex, Qt::Key_Escape);
        else
            d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(CantidadPaso, 4);
        EXPECT_TRUE(ventana->Tim_TiempoReal.isActive());
        EXPECT_EQ(TextosControl[44].left(2), QStringLiteral("4 "))
            << TextosControl[44].toStdString();
    }
}

// The step button of the main window opens the dialog, modal and centred.
TEST_F(Animar_, ElPulsadorDelPasoLoAbre) {
    ventana->AbreDialogo[44] = AbreAnimar;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Animar*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->size(), QSize(435, 225));
        d->Opt_Animar[11]->click();
        d->Pic_BotSalir_MouseDown();
    });
    ventana->Pic_Pulsador_MouseDown(44);
    EXPECT_TRUE(visto);
    EXPECT_EQ(UnidadPaso, 11);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The exit waits a paced 150 milliseconds once the step button and the
// timer are set and its sound has played, then the dialog closes.
TEST_F(Animar_, LaSalidaEsperaAntesDeCerrar) {
    for (const int16_t velocidad : {int16_t{0}, int16_t{50}, int16_t{100}}) {
        Velocidad = velocidad;
        const uint32_t inicio = kit.dormido;
        EsperaRetardo(150);
        const uint32_t esperado = kit.dormido - inicio;
        ASSERT_GT(esperado, 0u) << velocidad;
        CantidadPaso = 3;
        UnidadPaso = 2;
        Animar d;
        d.show();
        bool visible = false;
        QString paso;
        std::vector<int16_t> sonidos;
        ServiciosKit& k = Kit();
        const auto duerme = k.DuermeHasta;
        k.DuermeHasta = [&, duerme](uint32_t instante) {
            visible = d.isVisible();
            paso = TextosControl[44];
            sonidos = kit.sonidos;
            duerme(instante);
        };
        const uint32_t antes = kit.dormido;
        d.Pic_BotSalir_MouseDown();
        k.DuermeHasta = duerme;
        EXPECT_EQ(kit.dormido - antes, esperado) << velocidad;
        EXPECT_TRUE(visible) << velocidad;
        EXPECT_EQ(paso.left(2), QStringLiteral("3 ")) << paso.toStdString();
        ASSERT_FALSE(sonidos.empty());
        EXPECT_EQ(sonidos.back(), 9);
        EXPECT_FALSE(d.isVisible());
    }
}

namespace {

// A mouse move over the widget, with the left button held or not.
void Mueve(QWidget* w, QPoint p, bool pulsado = false) {
    const Qt::MouseButtons b = pulsado ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The factor's arrows act only under the pointing hand; held, they step the
// factor by one at each pass, show it and apply it to the step.
TEST_F(Animar_, LasFlechasDelFactor) {
    CantidadPaso = 5;
    UnidadPaso = 2;
    Animar d;
    d.show();
    CajaImagen* spin = d.Spin36.Pic;
    const QPoint arriba(spin->width() - 14, 8), abajo(spin->width() - 14, 20);
    kit.alBombear = [](int pasada) {
        if (pasada >= 3) SpinPulsado = Falso;
    };
    Mueve(spin, QPoint(10, 8));
    EXPECT_NE(CursorActual, 21);
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(CantidadPaso, 5) << "away from the arrows nothing moves";
    EXPECT_EQ(kit.bombeos, 0);
    const struct {
        QPoint donde;
        int16_t cantidad;
    } pasos[] = {{arriba, 8}, {abajo, 5}};
    for (const auto& p : pasos) {
        kit.bombeos = 0;
        Mueve(spin, p.donde);
        ASSERT_EQ(CursorActual, 21);
        QTest::mousePress(spin, Qt::LeftButton, {}, p.donde);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, p.donde);
        EXPECT_EQ(CantidadPaso, p.cantidad);
        EXPECT_EQ(d.Spin36.Tex->text(), QString::number(p.cantidad));
        EXPECT_DOUBLE_EQ(PasoAnimacion, p.cantidad * DuracionPaso[2]);
    }
}

// The real-time switch shows the state at the opening: on, it looks as an
// off switch does once clicked.
TEST_F(Animar_, ElInterruptorMuestraElTiempoReal) {
    TiempoReal = Verdadero;
    Animar encendido;
    const QImage visto = encendido.Pic_Buleano14->Superficie().Imagen();
    TiempoReal = Falso;
    Animar apagado;
    apagado.show();
    EXPECT_NE(apagado.Pic_Buleano14->Superficie().Imagen(), visto);
    QTest::mouseClick(apagado.Pic_Buleano14, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(TiempoReal);
    EXPECT_EQ(apagado.Pic_Buleano14->Superficie().Imagen(), visto);
}
