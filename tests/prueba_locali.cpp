#include "dialogs/dialogos.h"
#include "dialogs/locali.h"
#include "model/angulos.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// The main window, counting its full chart redraws.
struct CieloContado : Cielo {
    int redibujos = 0;
    void MuestraRestaurar(bool visible) override {
        ++redibujos;
        Cielo::MuestraRestaurar(visible);
    }
};

struct Locali_ : ::testing::Test {
    void SetUp() override {
        PreparaModeloConDatos();
        EstadoPorDefecto();
        CambiaFecha();
        ventana = std::make_unique<CieloContado>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        AjustaEscala();
        CalculaAzimutVista();
        dialogo = std::make_unique<Locali>();
    }
    void TearDown() override { dialogo.reset(); }
    // Types into spin k's text and leaves it.
    void Escribe(int16_t k, const QString& texto) {
        QLineEdit* t = dialogo->Spin[static_cast<size_t>(k)].Tex;
        t->setFocus();
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, texto);
        dialogo->ConfirmaCampo();
    }
    KitDePrueba kit;
    std::unique_ptr<CieloContado> ventana;
    std::unique_ptr<Locali> dialogo;
};

} // namespace

namespace {

bool Es(const CajaImagen& c, int x, int y, int32_t color) {
    return (c.Superficie().Imagen().pixel(x, y) & 0xFFFFFF) == (ARgb(color) & 0xFFFFFF);
}

double Este(double grados) {
    return DOS_PI - grados * GRADO;
}

} // namespace

TEST_F(Locali_, ZonaSugeridaPorLaLongitud) {
    const struct {
        const char* nombre;
        double longitud;
        float zona;
    } casos[] = {
        {"Nueva York      USA ", 74 * GRADO, -5}, {"Londres         GBR ", 0.5 * GRADO, 0},
        {"Paris           FRA ", Este(2.35), 0},  {"Tokio           JPN ", Este(139.7), 9},
        {"Madrid          ESP ", 3.7 * GRADO, 1}, {"Las Palmas      esp ", 15.4 * GRADO, 0},
        {"Barcelona       ESP ", Este(2.2), 1},   {"Anadyr          RUS ", Este(177.5), 12},
    };
    for (const auto& c : casos) {
        Lugares[5].Nombre = QString::fromUtf8(c.nombre);
        Lugares[5].Longitud = static_cast<float>(c.longitud);
        Lugares[5].Latitud = static_cast<float>(40 * GRADO);
        ZonaHoraria = 7;
        emit dialogo->Cbo_Localidad->activated(5);
        EXPECT_EQ(LugarActual, 5);
        EXPECT_EQ(ZonaHoraria, c.zona) << c.nombre;
        EXPECT_EQ(dialogo->Spin[27].Tex->text(), FormateaNumero(c.zona, TablaSpin[27].Formato));
        EXPECT_EQ(dialogo->Spin[25].Tex->text(), FormateaLongitud(LongitudObs));
        EXPECT_NEAR(LatitudObs, 40 * GRADO, 1e-6);
    }
    // A configuration being loaded keeps its zone.
    CargandoConfig = Verdadero;
    ZonaHoraria = 3.5f;
    emit dialogo->Cbo_Localidad->activated(5);
    CargandoConfig = Falso;
    EXPECT_EQ(ZonaHoraria, 3.5f);
    EXPECT_NEAR(LongitudObs, Este(177.5), 1e-4);
}

TEST_F(Locali_, CruzDelMapa) {
    const struct {
        double longitud, latitud;
        int x, y;
    } casos[] = {
        {0, 0, 183, 87},
        {Este(90), 0, 273, 87},
        {90 * GRADO, 0, 93, 87},
        {0, 45 * GRADO, 183, 42},
        // Parts of a degree: the line falls in the pixel that holds its
        // place (172.6 and 172.4 in column 172, 120.3 and 120.7 in row 120).
        {10.4 * GRADO, -33.3 * GRADO, 172, 120},
        {10.6 * GRADO, -33.7 * GRADO, 172, 120},
        {Este(2.35), 40.4 * GRADO, 185, 46},
        {Este(2.65), 40.6 * GRADO, 185, 46},
        {179.5 * GRADO, -61.9 * GRADO, 3, 148},
    };
    for (const auto& c : casos) {
        LongitudObs = c.longitud;
        LatitudObs = c.latitud;
        dialogo->RayasMapa();
        const CajaImagen& m = *dialogo->Pic_Mapa;
        EXPECT_TRUE(Es(m, c.x, 10, 0xFF)) << c.x;
        EXPECT_TRUE(Es(m, c.x, 140, 0xFF)) << c.x;
        EXPECT_TRUE(Es(m, 10, c.y, 0xFF)) << c.y;
        EXPECT_TRUE(Es(m, 350, c.y, 0xFF)) << c.y;
        EXPECT_FALSE(Es(m, c.x + 1, 10, 0xFF));
        EXPECT_FALSE(Es(m, 10, c.y + 1, 0xFF));
        // Only one cross: the earlier one is gone.
        int rojas = 0;
        for (int x = 0; x < 365; ++x)
            rojas += Es(m, x, 100, 0xFF);
        EXPECT_EQ(rojas, 1);
    }
}

// The latitude typed in its text moves the map's cross at once.
TEST_F(Locali_, LatitudEscritaMueveLaCruz) {
    LongitudObs = 0;
    LatitudObs = 0;
    dialogo->ActualizaTextosLocali();
    QLineEdit* t = dialogo->Spin[26].Tex;
    t->setCursorPosition(0);
    QTest::keyClick(t, '4');
    EXPECT_EQ(t->text(), QStringLiteral("40° 00' 00\" N"));
    EXPECT_NEAR(LatitudObs, 40 * GRADO, 1e-6);
    EXPECT_TRUE(Es(*dialogo->Pic_Mapa, 10, 47, 0xFF));
    EXPECT_FALSE(Es(*dialogo->Pic_Mapa, 10, 87, 0xFF));
}

TEST_F(Locali_, TextoDeLaDireccion) {
    const struct {
        const char* texto;
        int grados;
    } casos[] = {{"ne", 45},    {"NE", 45}, {"w", 270}, {"nw", 315}, {"400", 359},
                 {"12 NE", 12}, {"", 0},    {"xyz", 0}, {"s", 180}};
    for (const auto& c : casos) {
        Direccion = 1;
        Escribe(28, QString::fromUtf8(c.texto));
        EXPECT_NEAR(Direccion, c.grados * 0.01745329252, 1e-6) << c.texto;
        EXPECT_EQ(dialogo->Spin[28].Tex->text(), FormateaDireccion(Direccion)) << c.texto;
    }
    Escribe(29, QStringLiteral("120"));
    EXPECT_NEAR(Elevacion, PI_MEDIOS, 1e-6);
    Escribe(29, QStringLiteral("30"));
    EXPECT_NEAR(Elevacion, 30 * 0.01745329252, 1e-6);
    EXPECT_EQ(dialogo->Spin[29].Tex->text(), FormateaElevacion(Elevacion));
}

// Zone and zoom texts: the comma or the point, held to the limits, on the
// half-unit grid; an empty or non-numeric text keeps the value.
TEST_F(Locali_, TextosDeZonaYZoom) {
    const struct {
        int16_t k;
        const char* texto;
        double valor;
    } casos[] = {
        {27, "3.7", 3},   {27, "-10,5", -10.5}, {27, "14", 12}, {27, "-13", -12}, {27, "", 2},
        {27, "abc", 2},   {27, "4,5", 4.5},     {30, "16", 15}, {30, "2,3", 2},   {30, "0", 1},
        {30, "7.5", 7.5}, {30, "", 2},          {30, "-", 2},
    };
    for (const auto& c : casos) {
        ZonaHoraria = 2;
        Zoom = 2;
        dialogo->ActualizaTextosLocali();
        Escribe(c.k, QString::fromUtf8(c.texto));
        const double v = c.k == 27 ? ZonaHoraria : Zoom;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.k << " " << c.texto;
        EXPECT_EQ(dialogo->Spin[static_cast<size_t>(c.k)].Tex->text(),
                  FormateaNumero(c.valor, TablaSpin[c.k].Formato))
            << c.k << " " << c.texto;
    }
}

TEST_F(Locali_, EnterPasaAlSiguienteTexto) {
    dialogo->show();
    QApplication::setActiveWindow(dialogo.get());
    dialogo->Spin[25].Tex->setFocus();
    for (int16_t k = 25; k < 30; ++k) {
        QTest::keyClick(dialogo->Spin[static_cast<size_t>(k)].Tex, Qt::Key_Return);
        EXPECT_TRUE(dialogo->Spin[static_cast<size_t>(k + 1)].Tex->hasFocus()) << k;
    }
    QTest::keyClicks(dialogo->Spin[30].Tex, QStringLiteral("x"));
    QTest::keyClick(dialogo->Spin[30].Tex, Qt::Key_Return);
    EXPECT_TRUE(dialogo->Pic_BotSalir->hasFocus());
}

// The chart is redrawn once, on leaving; a value typed just before the exit
// is applied.
TEST_F(Locali_, SalidaAplicaYRedibuja) {
    dialogo->show();
    const int antes = ventana->redibujos;
    Escribe(30, QStringLiteral("5"));
    QLineEdit* zona = dialogo->Spin[27].Tex;
    zona->setFocus();
    zona->selectAll();
    QTest::keyClick(zona, Qt::Key_Delete);
    QTest::keyClicks(zona, QStringLiteral("4"));
    EXPECT_EQ(ventana->redibujos, antes);
    dialogo->Pic_BotSalir_MouseDown();
    EXPECT_EQ(ventana->redibujos, antes + 1);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(ZonaHoraria, 4.0f);
    EXPECT_EQ(Zoom, 5.0f);
    ASSERT_FALSE(kit.sonidos.empty());
    EXPECT_EQ(kit.sonidos.back(), 9);
}

TEST_F(Locali_, Diales) {
    // 16 ring points on the direction dial, 13 on the elevation dial.
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 34, 87, 0));
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 13, 65, 0));
    EXPECT_FALSE(Es(*dialogo->Pic_Eleva, 34, 87, 0));
    EXPECT_FALSE(Es(*dialogo->Pic_Eleva, 13, 65, 0));
    EXPECT_TRUE(Es(*dialogo->Pic_Eleva, 10, 50, 0));

    Zoom = 2;
    Direccion = 0;
    dialogo->DibujaDireccion();
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 50, 20, 0xFF00));
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 50, 80, 0xFFFFFF));
    Direccion = PI;
    dialogo->DibujaDireccion();
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 50, 80, 0xFF00));
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 50, 20, 0xFFFFFF));
    // A sector across the right-hand axis: direction east at zoom 1.
    Zoom = 1;
    Direccion = PI_MEDIOS;
    dialogo->DibujaDireccion();
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 80, 50, 0xFF00));
    EXPECT_TRUE(Es(*dialogo->Pic_Direc, 20, 50, 0xFFFFFF));

    Zoom = 2;
    Elevacion = PI_MEDIOS;
    dialogo->DibujaElevacion();
    EXPECT_TRUE(Es(*dialogo->Pic_Eleva, 50, 20, 0xFF00));
    EXPECT_TRUE(Es(*dialogo->Pic_Eleva, 80, 40, 0xFFFFFF));
    EXPECT_TRUE(Es(*dialogo->Pic_Eleva, 50, 80, 0x808080));

    // The zoom box: none at zoom 1, about 11.6 x 9 units at zoom 15.
    Zoom = 1;
    dialogo->DibujaZoom();
    int blancos = 0;
    const QImage& z = dialogo->Pic_Zoom->Superficie().Imagen();
    for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x)
            blancos += (z.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_EQ(blancos, 0);
    Zoom = 15;
    dialogo->DibujaZoom();
    EXPECT_TRUE(Es(*dialogo->Pic_Zoom, 50 - 6, 50 - 2, 0xFFFFFF) ||
                Es(*dialogo->Pic_Zoom, 50 - 5, 50 - 2, 0xFFFFFF));
    EXPECT_FALSE(Es(*dialogo->Pic_Zoom, 50 - 9, 50 - 2, 0xFFFFFF));
}

// The main window's button 3 opens it, modal, and the direction control
// keeps its text and dial current.
TEST_F(Locali_, DesdeLaVentanaPrincipal) {
    ventana->AbreDialogo[3] = [this] { AbreCentrado(*dialogo); };
    EnlazaLocali(*ventana, *dialogo);
    bool visto = false;
    QTimer::singleShot(0, [&] {
        visto = QApplication::activeModalWidget() == dialogo.get();
        dialogo->Pic_BotSalir_MouseDown();
    });
    ventana->Pic_Boton_MouseDown(3);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(dialogo->isVisible());

    Direccion = 0;
    kit.alBombear = [](int pase) {
        if (pase >= 3) SubBajPulsado = Falso;
    };
    CursorActual = 21;
    ventana->Pic_SubBaj_MouseDown(1, 40, 16);
    EXPECT_EQ(dialogo->Spin[28].Tex->text(), FormateaDireccion(Direccion));
    EXPECT_GT(Direccion, 0);
}

// The zone spin held up two steps: the zone moves a whole hour, the date
// fields follow, and the direction spin's wrap shows at the top.
TEST_F(Locali_, FlechasDeLosSpins) {
    ZonaHoraria = 1;
    int pases = 0;
    kit.alBombear = [&](int) {
        if (++pases >= 2) SpinPulsado = Falso;
    };
    CursorActual = 21;
    dialogo->Pic_Spin_MouseDown(27, 5);
    EXPECT_EQ(ZonaHoraria, 2.0f);
    EXPECT_EQ(dialogo->Spin[27].Tex->text(), FormateaNumero(2, TablaSpin[27].Formato));

    Direccion = 358 * GRADO;
    pases = 0;
    CursorActual = 21;
    dialogo->Pic_Spin_MouseDown(28, 5);
    EXPECT_NEAR(Direccion, 0, 1e-6);
    EXPECT_EQ(dialogo->Spin[28].Tex->text(), FormateaDireccion(0));

    // Pressed away from the arrows, nothing happens.
    CursorActual = 0;
    dialogo->Pic_Spin_MouseDown(30, 5);
    EXPECT_EQ(Zoom, 2.0f);
}

// The longitude typed in the dialog reaches the chart with the sidereal
// time of the new place: leaving the dialog 90 degrees further west turns
// the local sidereal time back by 90 degrees (the zone unchanged).
TEST_F(Locali_, LaSalidaRecalculaElTiempoSidereo) {
    LongitudObs = 0;
    CambiaFecha();
    dialogo->ActualizaTextosLocali();
    const double antes = TSL;
    dialogo->show();
    QLineEdit* t = dialogo->Spin[25].Tex;
    t->setCursorPosition(1);
    QTest::keyClick(t, '9');
    ASSERT_NEAR(LongitudObs, 90 * GRADO, 1e-6) << t->text().toStdString();
    dialogo->Pic_BotSalir_MouseDown();
    const double esperado = std::fmod(antes - 90 * GRADO + 2 * DOS_PI, DOS_PI);
    EXPECT_NEAR(TSL, esperado, 1e-6);
}
