#include "model/angulos.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "tests/ayuda_x11.h"
#include "ui/cielo.h"
#include "ui/kit.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Cielo_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        CambiaFecha();
        PasoAnimacion = DuracionPaso[UnidadPaso];
        ventana = std::make_unique<CieloContado>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        CalculaAzimutVista();
        AjustaEscala();
    }
    // A press on up/down control k's left (x < 33) or right key.
    void Pulsa(int16_t k, float x) {
        CursorActual = 21;
        ventana->Pic_SubBaj_MouseDown(k, x, 16);
    }
    KitDePrueba kit;
    std::unique_ptr<CieloContado> ventana;
};

int Grados(double a) {
    return static_cast<int>(std::lround(a * 360 / DOS_PI));
}

} // namespace

TEST(FilasInformacion, CentradasEnLaPantalla) {
    const std::pair<int, int> origen[] = {{800, 49}, {1024, 161}, {1280, 289}, {1023, 160}};
    for (const auto& [ancho, x0] : origen) {
        EXPECT_EQ(OrigenFilasInformacion(ancho), x0) << ancho;
        const auto cursor = FilaCursor(ancho);
        const auto f1 = FilaLocalizacion1(ancho), f2 = FilaLocalizacion2(ancho);
        EXPECT_EQ(cursor[0].Izquierda, x0);
        EXPECT_EQ(f1[0].Izquierda, x0);
        EXPECT_EQ(f2[0].Izquierda, x0);
        // Every row spans 700 pixels.
        EXPECT_EQ(cursor[3].Izquierda + cursor[3].Ancho, x0 + 700);
        EXPECT_EQ(f1[5].Izquierda + f1[5].Ancho, x0 + 700);
        EXPECT_EQ(f2[5].Izquierda + f2[5].Ancho, x0 + 700);
    }
    // The gaps of row 2 at 1024: 161, +124+4, +57+30, +121+4, +57+30, +131+30.
    const auto f2 = FilaLocalizacion2(1024);
    const int izquierdas[6] = {161, 289, 376, 501, 588, 749};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(f2[i].Izquierda, izquierdas[i]);
    EXPECT_EQ(FilaCursor(1024)[2].Izquierda, 161 + 109 + 15 + 108 + 226);
}

TEST_F(Cielo_, CamposEnSuSitio) {
    EXPECT_EQ(ventana->Pic_Botonera->geometry(), QRect(1024 - 141, 0, 141, 300));
    EXPECT_EQ(ventana->Pic_Mando->geometry(), QRect(1024 - 141 - 72, 0, 72, 211));
    EXPECT_EQ(ventana->Pic_Pulsador45->geometry(), QRect(1024 - 141, 300, 141, 23));
    EXPECT_EQ(ventana->Pic_SubBaj[3]->geometry(), QRect(3, 75, 66, 30));
    EXPECT_EQ(ventana->Pic_Pulsador44->geometry(), QRect(3, 184, 66, 23));
    EXPECT_EQ(ventana->Pic_Boton[7]->geometry(), QRect(46, 184, 48, 48));
    EXPECT_EQ(ventana->Pic_InfoLocali->geometry(), QRect(0, 768 - 47, 1024, 47));
    EXPECT_EQ(ventana->Tex_FecJul->geometry(), QRect(588, 23, 131, 19));
    EXPECT_EQ(ventana->Tex_Azimuth->geometry().left(), 161 + 700 - 115);
}

TEST_F(Cielo_, TextosDeLaFilaDeLocalizacion) {
    Zoom = 2;
    ventana->MuestraInformacion();
    EXPECT_EQ(ventana->Tex_Zoom->text(), QStringLiteral("Zoom = 2,0"));
    EXPECT_EQ(ventana->Tex_FecUni->text(), QStringLiteral("T.U. = 09 / 03 /  2084"));
    EXPECT_TRUE(ventana->Tex_FecJul->text().startsWith(QStringLiteral("D.J. = ")));
    EXPECT_TRUE(ventana->Tex_FecJul->text().endsWith(QStringLiteral("2482294,000000")));
    EXPECT_TRUE(ventana->Tex_Direc->text().startsWith(QStringLiteral("Dirección = 180")));
    EXPECT_EQ(ventana->Tex_Loca->text(), Lugares[95].Nombre);
    // Local time: zone +2 and summer time, three hours on.
    ZonaHoraria = 2;
    HorarioVerano = Verdadero;
    ventana->MuestraInformacion();
    EXPECT_EQ(ventana->Tex_HorUni->text(), QStringLiteral("12:00"));
    EXPECT_EQ(ventana->Tex_HorLoc->text(), QStringLiteral("15:00"));
    EXPECT_EQ(ventana->Tex_FecLoc->text(), QStringLiteral("F.L. = ") + TextoFecha);
}

TEST_F(Cielo_, TextoDelBotonDePaso) {
    struct Caso {
        int16_t cantidad, unidad;
        const char16_t* texto;
    };
    const Caso casos[] = {{1, 1, u"1 MINUTO"}, {5, 2, u"5 HORAS"}, {99, 12, u"99 MILEN. SOL."}};
    for (const Caso& c : casos) {
        CantidadPaso = c.cantidad;
        UnidadPaso = c.unidad;
        ventana->ActualizaPaso();
        EXPECT_EQ(TextosControl[44], QString::fromUtf16(c.texto));
    }
}

TEST_F(Cielo_, LaDireccionDaLaVueltaSinSaltarNiRepetirGrados) {
    Direccion = 0;
    std::vector<QString> textos;
    kit.alBombear = [&](int pase) {
        textos.push_back(ventana->Tex_Direc->text());
        if (pase == 360) SubBajPulsado = Falso;
    };
    Pulsa(1, 40); // right: increase
    ASSERT_EQ(textos.size(), 360u);
    std::set<QString> distintos(textos.begin(), textos.end());
    EXPECT_EQ(distintos.size(), 360u);
    EXPECT_EQ(textos[358], QStringLiteral("Dirección = ") + FormateaDireccion(359 * GRADO));
    EXPECT_EQ(textos[359], QStringLiteral("Dirección = ") + FormateaDireccion(0));
    EXPECT_EQ(Grados(Direccion), 0);
    EXPECT_LT(Direccion, 0.001);
    for (const QString& t : textos)
        EXPECT_FALSE(t.contains(QStringLiteral("360"))) << t.toStdString();
    // Left from 0 gives 359.
    kit.alBombear = [&](int) { SubBajPulsado = Falso; };
    Pulsa(1, 20);
    EXPECT_EQ(Grados(Direccion), 359);
    EXPECT_NEAR(AzimutVista, Direccion - PI, 1e-12);
}

TEST_F(Cielo_, LimitesDeElevacionYZoom) {
    Elevacion = PI_MEDIOS - GRADO;
    kit.alBombear = [&](int pase) {
        if (pase == 3) SubBajPulsado = Falso;
    };
    Pulsa(2, 40);
    EXPECT_DOUBLE_EQ(Elevacion, PI_MEDIOS);
    // The tick and the pressed key repeat at the limit.
    EXPECT_EQ(std::count(kit.sonidos.begin(), kit.sonidos.end(), 4), 3);
    Zoom = 14;
    kit.bombeos = 0;
    const int antes = ventana->redibujos;
    Pulsa(3, 40);
    EXPECT_FLOAT_EQ(Zoom, 15);
    // One redraw when the hold ends, with the new scale.
    EXPECT_EQ(ventana->redibujos, antes + 1);
    EXPECT_NEAR(ventana->Pic_Carta->Superficie().EscalaAlto(), -2.6f / 15, 1e-6);
}

TEST_F(Cielo_, ElTiempoCambiaDeSentidoConLaTecla) {
    const double jd = FechaJuliana;
    const int antes = ventana->redibujos;
    kit.alBombear = [&](int pase) {
        if (pase == 2) SubBajPulsado = Falso;
    };
    Pulsa(4, 10); // left: backwards
    EXPECT_LT(PasoAnimacion, 0);
    EXPECT_NEAR(FechaJuliana, jd - 2 * 0.9972695664235, 1e-6);
    kit.bombeos = 0;
    Pulsa(4, 50);
    EXPECT_GT(PasoAnimacion, 0);
    EXPECT_NEAR(FechaJuliana, jd, 1e-6);
    EXPECT_EQ(ventana->redibujos, antes + 2) << "the time control redraws once a hold";
}

TEST_F(Cielo_, LaAnimacionSigueHastaUnClicEnLaCarta) {
    const int antes = ventana->redibujos;
    kit.alBombear = [&](int pase) {
        if (pase == 1) ventana->Pic_SubBaj_MouseUp(5);         // releasing leaves it running
        if (pase == 2) ventana->Pic_SubBaj_MouseMove(5, 0, 0); // so does leaving
        if (pase == 4) ventana->Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
    };
    const double jd = FechaJuliana;
    Pulsa(5, 40);
    EXPECT_FALSE(Animando);
    EXPECT_FALSE(SubBajPulsado);
    // Four steps, each drawn, and the redraw at the end.
    EXPECT_NEAR(FechaJuliana, jd + 4 * PasoAnimacion, 1e-6);
    EXPECT_EQ(ventana->redibujos, antes + 5);
    // The click that stopped it did not re-centre anything.
    EXPECT_FALSE(GuardandoTemporal);
}

TEST_F(Cielo_, UnaSegundaPulsacionParaLaAnimacionYEligeElSentido) {
    kit.alBombear = [&](int pase) {
        if (pase == 2) Pulsa(5, 10); // the left key: stops, time now backwards
    };
    Pulsa(5, 40);
    EXPECT_FALSE(Animando);
    EXPECT_LT(PasoAnimacion, 0);
}

TEST_F(Cielo_, OtroControlTerminaLaAnimacion) {
    kit.alBombear = [&](int pase) {
        if (pase == 2) Pulsa(3, 40);          // a zoom hold inside the animation's pump
        if (pase == 3) SubBajPulsado = Falso; // releases the zoom
    };
    Pulsa(5, 40);
    EXPECT_FALSE(Animando);
    EXPECT_FALSE(SubBajPulsado);
}

TEST_F(Cielo_, TiempoRealRechazaTiempoYAnimacion) {
    TiempoReal = Verdadero;
    const double jd = FechaJuliana;
    kit.alBombear = [&](int) { SubBajPulsado = Falso; };
    for (int16_t k : {4, 5}) {
        Mensajes.clear();
        Pulsa(k, 40);
        ASSERT_EQ(Mensajes.size(), 1u);
        EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Animando en Tiempo Real"));
        EXPECT_EQ(Mensajes[0].Ayuda, 2211);
    }
    EXPECT_EQ(FechaJuliana, jd);
    Mensajes.clear();
    Zoom = 2;
    Pulsa(3, 40);
    EXPECT_FLOAT_EQ(Zoom, 2.5f);
    EXPECT_TRUE(Mensajes.empty());
}

TEST_F(Cielo_, SinLaManoLaPulsacionNoHaceNada) {
    CursorActual = 0;
    const float zoom = Zoom;
    ventana->Pic_SubBaj_MouseDown(3, 40, 16);
    EXPECT_EQ(Zoom, zoom);
    // The hover over the keys arms it.
    ventana->Pic_SubBaj_MouseMove(3, 40, 16);
    EXPECT_EQ(CursorActual, 21);
    ventana->Pic_SubBaj_MouseMove(3, 40, 23);
    EXPECT_EQ(CursorActual, 0);
}

TEST_F(Cielo_, ElBoton1NoAnimaEnTiempoReal) {
    TiempoReal = Verdadero;
    IncluirAnimacion = Verdadero;
    bool abierto = false;
    ventana->AbreDialogo[1] = [&] {
        abierto = true;
        ConfigCargada = Verdadero;
    };
    kit.alBombear = [&](int) { FAIL() << "the animation must not start"; };
    ventana->Pic_Boton_MouseDown(1);
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(Animando);
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Animando en Tiempo Real"));
    // Without real time the loaded configuration starts the animation.
    TiempoReal = Falso;
    kit.alBombear = [&](int pase) {
        EXPECT_TRUE(Animando);
        if (pase == 2) ventana->Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
    };
    ventana->Pic_Boton_MouseDown(1);
    EXPECT_EQ(kit.bombeos, 2);
}

TEST_F(Cielo_, QueBotonesEscondenElDeRestaurar) {
    ventana->show();
    for (int16_t i : {1, 2, 3, 4, 5, 6, 7, 44}) {
        ventana->MuestraRestaurar(true);
        if (i == 44)
            ventana->Pic_Pulsador_MouseDown(44);
        else
            ventana->Pic_Boton_MouseDown(i);
        EXPECT_EQ(ventana->Pic_Pulsador45->isVisible(), i == 7) << i;
    }
}

TEST_F(Cielo_, SalirPreguntaYCancelarVuelve) {
    int terminado = 0;
    EnlacesActuales().TerminaPrograma = [&] { ++terminado; };
    RespuestaPreguntas = false;
    Animando = Verdadero;
    ventana->Pic_Boton_MouseDown(9);
    EXPECT_EQ(terminado, 0);
    EXPECT_FALSE(Animando);
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Salir de NIMBORA"));
    EXPECT_EQ(Mensajes[0].Tipo, 2);
    EXPECT_EQ(Mensajes[0].Lineas, 3);
    RespuestaPreguntas = true;
    ventana->Pic_Boton_MouseDown(9);
    EXPECT_EQ(terminado, 1);
    ventana->Pic_Boton_MouseDown(8);
    EXPECT_EQ(kit.ayudas, std::vector<int>({0}));
}

TEST_F(Cielo_, TeclasQueMinimizan) {
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    QTest::keyClick(ventana->Pic_Carta, Qt::Key_A);
    EXPECT_FALSE(ventana->isMinimized());
    for (Qt::Key t : {Qt::Key_Q, Qt::Key_Escape}) {
        ventana->showNormal();
        QTest::keyClick(ventana->Tex_Zoom, t); // also from a control of the window
        EXPECT_TRUE(ventana->windowState() & Qt::WindowMinimized) << t;
    }
}

TEST_F(Cielo_, ElTelescopioConDosClicsDejaUnCirculo) {
    Telescopio = Verdadero;
    RadioTelescopio = 0.05;
    DibujaCielo();
    const QImage limpia = ventana->Pic_Carta->Superficie().Imagen();
    ventana->Form_MouseDown(BOTON_DERECHO, 0.2f, 0.1f);
    const QImage uno = ventana->Pic_Carta->Superficie().Imagen();
    ventana->Form_MouseDown(BOTON_DERECHO, -0.3f, 0.2f);
    ventana->Form_MouseDown(BOTON_DERECHO, 0.2f, 0.1f);
    EXPECT_EQ(ventana->Pic_Carta->Superficie().Imagen(), uno) << "one circle, where last clicked";
    EXPECT_NE(uno, limpia);
    Telescopio = Falso;
    ventana->Form_MouseDown(BOTON_DERECHO, 0, 0);
    EXPECT_EQ(ventana->Pic_Carta->Superficie().Imagen(), uno);
}

TEST_F(Cielo_, ElPanelDelCursorSigueAlRaton) {
    ventana->Form_MouseMove(0, 0); // the view centre: south at 45 degrees
    EXPECT_EQ(ventana->Tex_Altitud->text(),
              QStringLiteral("Altitud = ") + FormateaAngulo(AltCursor));
    EXPECT_NEAR(AltCursor, 0.785398f, 1e-5);
    ventana->Form_MouseMove(1.6f, 0); // off the sphere
    EXPECT_EQ(ventana->Tex_ARecta->text(), QStringLiteral(" "));
    EXPECT_EQ(ventana->Tex_Azimuth->text(), QStringLiteral(" "));
    PanelCursor = Falso;
    ventana->Form_MouseMove(0, 0);
    EXPECT_EQ(ventana->Tex_ARecta->text(), QStringLiteral(" "));
}

TEST(CieloTrasElArranque, CapturaA1024x768) {
    // The window as start-up leaves it: the built-in configuration applied,
    // every panel of the defaults shown. The picture is kept for review.
    PreparaModeloConDatos();
    PonValoresPorDefecto();
    KitDePrueba kit;
    Cielo ventana;
    ventana.resize(1024, 768);
    ventana.Form_Load();
    AplicaConfiguracion();
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QImage captura = ventana.grab().toImage();
    ASSERT_EQ(captura.size(), QSize(1024, 768));
    EXPECT_TRUE(captura.save(QStringLiteral("cielo_1024x768.png")));
    // The button panel's orange-brown at the right edge, the control panel's
    // grey left of it, the location panel at the bottom, the Sun near the
    // meridian on the chart.
    EXPECT_EQ(captura.pixel(1024 - 141 + 5, 5) & 0xFFFFFF, ARgb(0x4060C0) & 0xFFFFFF);
    EXPECT_EQ(captura.pixel(1024 - 141 - 36, 179) & 0xFFFFFF, ARgb(0xC0C0C0) & 0xFFFFFF);
    EXPECT_EQ(captura.pixel(20, 768 - 10) & 0xFFFFFF, ARgb(0xC0C0C0) & 0xFFFFFF);
    EXPECT_TRUE(ventana.Pic_InfoLocali->isVisible());
    EXPECT_TRUE(ventana.Pic_Mando->isVisible());
    EXPECT_FALSE(ventana.Pic_Muestra->isVisible());
    EXPECT_TRUE(ventana.Tex_FecUni->text().contains(QStringLiteral("2084")));
    EXPECT_EQ(TextosControl[44], QStringLiteral("1 DIA SIDÉR."));
    int amarillos = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1024 - 141 - 72; ++x)
            amarillos += (captura.pixel(x, y) & 0xFFFFFF) == (ARgb(0xFFFF) & 0xFFFFFF);
    EXPECT_GT(amarillos, 20) << "the Sun's disc";
}

TEST_F(Cielo_, UnClicIzquierdoCentraLaCartaYSePuedeRestaurar) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    DirArchivo = carpeta.path() + QStringLiteral("/");
    ventana->show();
    const double jd = FechaJuliana, direccion = Direccion, elevacion = Elevacion;
    // Off the sphere: nothing moves, nothing is saved.
    ventana->Form_MouseDown(BOTON_IZQUIERDO, 1.7f, 0);
    EXPECT_EQ(FechaJuliana, jd);
    EXPECT_FALSE(QFile::exists(DirArchivo + QStringLiteral("Temporal.wrk")));
    // A point of the sky left of the centre and above it: after the move it
    // stands on the meridian, and the restore button is offered.
    ventana->Form_MouseDown(BOTON_IZQUIERDO, -0.3f, 0.2f);
    EXPECT_GT(FechaJuliana, jd);
    EXPECT_LT(FechaJuliana, jd + 1);
    EXPECT_TRUE(QFile::exists(DirArchivo + QStringLiteral("Temporal.wrk")));
    EXPECT_TRUE(ventana->Pic_Pulsador45->isVisible());
    EXPECT_TRUE(Direccion == 0 || Direccion == PI);
    // The restore button brings the situation before the click back.
    ventana->Pic_Pulsador_MouseDown(45);
    EXPECT_NEAR(FechaJuliana, jd, 1e-9);
    EXPECT_NEAR(Direccion, direccion, 1e-12);
    EXPECT_NEAR(Elevacion, elevacion, 1e-12);
    EXPECT_FALSE(ventana->Pic_Pulsador45->isVisible());
}

// The real-time timer on the kit's clock, which the test moves: each tick
// comes `ms` milliseconds after the one before.
struct TiempoReal_ : Cielo_ {
    void SetUp() override {
        Cielo_::SetUp();
        // Whatever the computer's clock says, the steps do not look at it.
        EnlacesActuales().AhoraLocal = [] { return 12345.678; };
        TiempoReal = Verdadero;
        ContadorSegundos = 0;
        ventana->Tex_TiempoReal->setText(QString());
        ventana->Tim_TiempoReal.start();
        inicio = FechaJuliana;
    }
    void TearDown() override { ventana->Tim_TiempoReal.stop(); }
    void Tics(int n, uint32_t ms) {
        for (int i = 0; i < n; ++i) {
            kit.reloj += ms;
            ventana->Tim_TiempoReal_Timer();
            visibles.push_back(!ventana->Tex_TiempoReal->text().isEmpty());
        }
    }
    double inicio = 0;
    std::vector<bool> visibles;
};

TEST_F(TiempoReal_, UnClicDuranteElTiempoRealSigueDesdeLaHoraDelClic) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    DirArchivo = carpeta.path() + QStringLiteral("/");
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    Tics(30, 1000);
    EXPECT_EQ(FechaJuliana, inicio);
    // Left of the chart's centre and above it: the clock moves to that
    // point's transit.
    QTest::mouseClick(ventana->Pic_Carta, Qt::LeftButton, {}, QPoint(420, 330));
    const double clic = FechaJuliana;
    ASSERT_GT(clic, inicio + 1.0 / 1440);
    const int antes = ventana->redibujos;
    Tics(120, 1000);
    EXPECT_NEAR((FechaJuliana - clic) * 1440, 2, 1e-6) << "the clicked time, two minutes on";
    EXPECT_EQ(ventana->redibujos, antes + 2) << "one redraw a minute";
    EXPECT_TRUE(PermiteEditarFecha);
    // The field blinks with the ticks, starting from empty.
    EXPECT_TRUE(visibles[0]);
    EXPECT_FALSE(visibles[1]);
    EXPECT_TRUE(visibles[2]);
}

TEST_F(TiempoReal_, UnPasoPorMinutoTranscurridoAunqueLosTicsLleguenTarde) {
    struct Tramo {
        int tics;
        uint32_t ms;
    };
    struct Caso {
        std::vector<Tramo> tramos;
        int redibujos;
    };
    // Ticks on time, late, early, and a window busy for three minutes.
    const Caso casos[] = {{{{600, 1000}}, 10},
                          {{{600, 1100}}, 11},
                          {{{600, 990}}, 9},
                          {{{30, 1000}, {1, 185000}, {40, 1000}}, 2}};
    for (const Caso& c : casos) {
        ContadorSegundos = 0;
        ventana->Tim_TiempoReal.start();
        inicio = FechaJuliana;
        const int antes = ventana->redibujos;
        uint32_t total = 0;
        for (const Tramo& t : c.tramos) {
            Tics(t.tics, t.ms);
            total += t.tics * t.ms;
        }
        const uint32_t minutos = total / 60000;
        EXPECT_NEAR((FechaJuliana - inicio) * 1440, minutos, 1e-6) << total;
        EXPECT_EQ(ventana->redibujos - antes, c.redibujos) << total;
        EXPECT_EQ(ContadorSegundos, static_cast<int16_t>(total % 60000 / 1000)) << total;
    }
}

TEST_F(TiempoReal_, ArrancarDeNuevoSigueElMinutoEmpezado) {
    // Closing the animation dialog with real time on starts the timer
    // again: the seconds of the minute under way still count.
    Tics(45, 1000);
    ventana->Tim_TiempoReal.start();
    Tics(14, 1000);
    EXPECT_EQ(FechaJuliana, inicio);
    Tics(1, 1000);
    EXPECT_NEAR((FechaJuliana - inicio) * 1440, 1, 1e-6);
    // Switched on anew, the counter is 0: a whole minute to the next step.
    ContadorSegundos = 0;
    ventana->Tim_TiempoReal.start();
    Tics(59, 1000);
    EXPECT_NEAR((FechaJuliana - inicio) * 1440, 1, 1e-6);
    Tics(1, 1000);
    EXPECT_NEAR((FechaJuliana - inicio) * 1440, 2, 1e-6);
}

namespace {

// What the window shows on the screen, once pending paints are done.
QImage Pantalla(QWidget& w) {
    QTest::qWait(20);
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(Cielo_, ElCirculoDelTelescopioBorradoSeQuitaDeLaPantalla) {
    Telescopio = Verdadero;
    RadioTelescopio = 0.05;
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    DibujaCielo();
    const QImage limpia = Pantalla(*ventana);
    QTest::mouseClick(ventana->Pic_Carta, Qt::RightButton, {}, QPoint(300, 250));
    ASSERT_NE(Pantalla(*ventana), limpia) << "the circle shows";
    // As switching the preference off or typing a new diameter does.
    BorraTelescopio();
    EXPECT_EQ(Pantalla(*ventana), limpia);
}

TEST_F(Cielo_, CerrarDesdeElGestorDeVentanasPreguntaComoElBotonDeSalir) {
    int terminado = 0;
    EnlacesActuales().TerminaPrograma = [&] { ++terminado; };
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    for (bool acepta : {false, true}) {
        Mensajes.clear();
        RespuestaPreguntas = acepta;
        Animando = Verdadero;
        PideCierre(*ventana);
        for (int i = 0; i < 200 && Mensajes.empty(); ++i)
            QTest::qWait(10);
        ASSERT_EQ(Mensajes.size(), 1u) << acepta;
        EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Salir de NIMBORA"));
        EXPECT_EQ(Mensajes[0].Tipo, 2);
        EXPECT_EQ(terminado, acepta ? 1 : 0);
        EXPECT_FALSE(Animando);
        EXPECT_TRUE(ventana->isVisible()) << "the window stays until the program ends";
    }
}

TEST_F(Cielo_, CadaTextoDelBotonDePasoCabeEntreSusBordes) {
    // Singular captions with 1, plural ones with two digits: the letters
    // stay off the button's two end columns on each side, as the atlas
    // draws them.
    const QImage atlas = AtlasControles().Imagen();
    for (int16_t unidad = 1; unidad <= 12; ++unidad)
        for (int16_t cantidad : {1, 99}) {
            CantidadPaso = cantidad;
            UnidadPaso = unidad;
            ventana->ActualizaPaso();
            const QImage boton = ventana->Pic_Pulsador44->Superficie().Imagen();
            ASSERT_EQ(boton.width(), 66);
            const std::string texto = TextosControl[44].toStdString();
            int azules = 0;
            for (int y = 0; y < 23; ++y) {
                for (int x : {0, 1})
                    EXPECT_EQ(boton.pixel(x, y), atlas.pixel(x, 46 + y)) << texto << " " << x;
                for (int x : {64, 65})
                    EXPECT_EQ(boton.pixel(x, y), atlas.pixel(x + 65, 46 + y)) << texto << " " << x;
                for (int x = 0; x < 66; ++x)
                    azules += (boton.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
            }
            EXPECT_GT(azules, 20) << texto << ": the caption is drawn";
        }
}

namespace {

// What the screen shows of the animation, from the paint events: the face
// of control 5's right key, and the instant of the chart.
struct VistaAnimacion : QObject {
    Cielo& ventana;
    bool teclaPulsada = false;
    double fechaCarta = 0;
    // At each paint of a new chart: whether the key's face about to go with
    // it is the pressed one.
    std::vector<bool> pulsadaConLaCarta;
    int leyendas = 0;

    explicit VistaAnimacion(Cielo& v) : ventana(v) { qApp->installEventFilter(this); }
    ~VistaAnimacion() override { qApp->removeEventFilter(this); }

    bool CaraPulsada() const {
        const QImage control = ventana.Pic_SubBaj[5]->Superficie().Imagen();
        const QImage atlas = AtlasControles().Imagen();
        return control.copy(38, 14, 17, 10) == atlas.copy(84, 24, 17, 10);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        if (o == ventana.Pic_SubBaj[5]) teclaPulsada = CaraPulsada();
        if (o == ventana.Pic_Carta && FechaJuliana != fechaCarta) {
            fechaCarta = FechaJuliana;
            pulsadaConLaCarta.push_back(CaraPulsada());
        }
        if (o == ventana.Pic_Muestra) ++leyendas;
        return false;
    }
};

} // namespace

// The animation shows each pass in the order of its steps: the pressed key
// alone, over the previous chart, for the pass's first waits; then the new
// chart and the released key together, for its last wait. A legend that
// nothing changed is not painted again. The waits are those of the speed.
TEST_F(Cielo_, LaAnimacionMuestraCadaPasoEnSuOrden) {
    PanelObjetos = Verdadero;
    ventana->MuestraPaneles();
    DibujaPanelObjetos();
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    QCoreApplication::processEvents();
    struct Espera {
        uint32_t ms;
        bool pulsada;
        double fecha;
    };
    for (int16_t velocidad : {50, 100}) {
        SCOPED_TRACE(velocidad);
        QCoreApplication::processEvents(); // the last run's final redraw
        Velocidad = velocidad;
        VistaAnimacion vista(*ventana);
        vista.fechaCarta = FechaJuliana;
        std::vector<Espera> esperas;
        const auto duerme = Kit().DuermeHasta;
        Kit().DuermeHasta = [&](uint32_t instante) {
            esperas.push_back({instante - kit.reloj, vista.teclaPulsada, vista.fechaCarta});
            duerme(instante);
        };
        const int pases = 3;
        kit.bombeos = 0;
        kit.alBombear = [&](int pase) {
            if (pase == pases) ventana->Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
        };
        const double jd = FechaJuliana;
        Pulsa(5, 40);
        ASSERT_EQ(esperas.size(), 3u * pases);
        // A wait of ms at speed 50 lasts ms + 1 on the test's clock, one
        // clock tick at 100.
        const uint32_t tic = velocidad == 50 ? 1 : 0;
        for (int n = 0; n < pases; ++n) {
            const Espera* e = &esperas[3 * static_cast<std::size_t>(n)];
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(e[i].pulsada) << n << " " << i;
                EXPECT_DOUBLE_EQ(e[i].fecha, jd + n * PasoAnimacion) << n << " " << i;
            }
            EXPECT_FALSE(e[2].pulsada) << n;
            EXPECT_DOUBLE_EQ(e[2].fecha, jd + (n + 1) * PasoAnimacion) << n;
            EXPECT_EQ(e[0].ms, 40 * tic + 1);
            EXPECT_EQ(e[1].ms, 60 * tic + 1);
            EXPECT_EQ(e[2].ms, 40 * tic + 1);
        }
        // Each new chart went to the screen with the released key, never
        // with the pressed one.
        EXPECT_EQ(vista.pulsadaConLaCarta, std::vector<bool>(pases, false));
        EXPECT_EQ(vista.leyendas, 0);
        Kit().DuermeHasta = duerme;
    }
}
