/*
 * Checks the steps that change what the chart shows: applying a configuration, moving to a chosen
 * point of the sky, saving the situation left behind, and starting up. Tests set the model's
 * globals, call AplicaConfiguracion, IrAPunto or Main, and then look at the globals, the recorded
 * strokes, the window's calls, the messages and the files in a temporary folder. The base fixture
 * must attach its surfaces and window before a test draws, and detach them afterwards. A derived
 * fixture loads the real data and the sample configurations, and draws one test's charts on a real
 * image.
 */
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "model/reloj.h"
#include "platform/superficie_imagen.h"
#include "platform/superficie_registro.h"
#include "render/capas.h"
#include "render/carta.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace nimbora;

namespace {

// Writes down what the window is asked to do, in order.
struct VentanaOrden : VentanaCarta {
    std::vector<std::string> pasos;
    // The latest request only; pasos keeps the fact that there was one, not its value.
    bool restaurar = false;
    void MuestraInformacion() override { pasos.push_back("informacion"); }
    void MuestraRestaurar(bool visible) override {
        pasos.push_back("restaurar");
        restaurar = visible;
    }
    void MuestraPaneles() override { pasos.push_back("paneles"); }
    void ActualizaPaso() override { pasos.push_back("paso"); }
    void ActualizaTextosLocali() override { pasos.push_back("textos"); }
};

class Situacion : public ::testing::Test {
  protected:
    // The surfaces and the window are attached before the date and the scale are worked out, so
    // that both find them in place. A failed assertion here also keeps the test body from running.
    void SetUp() override {
        prueba::PreparaModelo();
        prueba::EstadoPorDefecto();
        ASSERT_TRUE(carpeta.isValid());
        // File names are appended directly to DirArchivo, so it must end in a slash.
        DirArchivo = carpeta.path() + QLatin1Char('/');
        PonSuperficieCielo(&cielo);
        PonSuperficieMuestra(&muestra);
        PonVentanaCarta(&ventana);
        CambiaFecha();
        AjustaEscala();
    }
    // The model holds plain pointers to members of this fixture; they are cleared before the
    // fixture is destroyed.
    void TearDown() override {
        PonSuperficieCielo(nullptr);
        PonSuperficieMuestra(nullptr);
        PonVentanaCarta(nullptr);
    }
    QString Temporal() const { return DirArchivo + QStringLiteral("Temporal.wrk"); }
    SuperficieRegistro cielo{1024, 768};
    SuperficieRegistro muestra{141, 300};
    VentanaOrden ventana;
    QTemporaryDir carpeta;
};

TEST_F(Situacion, AplicarEnSuOrden) {
    // A running backward step must be replaced: the expected value is built from the count and the
    // unit alone, and is positive.
    PasoAnimacion = -5;
    CantidadPaso = 4;
    UnidadPaso = 2;
    PanelObjetos = Falso;
    AplicaConfiguracion();
    EXPECT_DOUBLE_EQ(PasoAnimacion, 4 * DuracionPaso[2]);
    // The list is compared whole, so a repeated or additional call fails as well. It also relies
    // on SetUp leaving no entries.
    const std::vector<std::string> esperado = {"textos", "paso", "paneles", "informacion",
                                               "restaurar"};
    EXPECT_EQ(ventana.pasos, esperado);
    EXPECT_FALSE(ventana.restaurar);
    // With the objects panel off, the legend's surface stays untouched while the sky is drawn.
    EXPECT_TRUE(muestra.Trazos.empty());
    EXPECT_FALSE(cielo.Trazos.empty());
}

TEST_F(Situacion, LaLeyendaSeDibujaAntesDeMostrarse) {
    PanelObjetos = Verdadero;
    size_t trazosAlMostrar = 0;
    struct Ventana : VentanaOrden {
        SuperficieRegistro* muestra;
        size_t* trazos;
        // Notes how many strokes the legend has at the very moment the panel is shown; a count
        // taken after AplicaConfiguracion could not tell which came first.
        void MuestraPaneles() override { *trazos = muestra->Trazos.size(); }
    } v;
    v.muestra = &muestra;
    v.trazos = &trazosAlMostrar;
    PonVentanaCarta(&v);
    AplicaConfiguracion();
    EXPECT_GT(trazosAlMostrar, 0u);
}

TEST_F(Situacion, AplicarDespuesDeCargarUsaLaEscalaYLaVista) {
    Zoom = 6;
    Direccion = 0.5;
    AplicaConfiguracion();
    // The visible height is 2.6 divided by the zoom, here about 0.433. The absolute value is taken
    // because a scale whose y grows upwards has a negative height.
    EXPECT_NEAR(std::fabs(cielo.EscalaAlto()), 2.6 / 6, 1e-6);
    EXPECT_DOUBLE_EQ(AzimutVista, 0.5 - PI);
}

// Latitude and declination in degrees; the bounds themselves are visible.
TEST_F(Situacion, VisibilidadDelPunto) {
    struct Caso {
        double latitud, declinacion;
        bool visible;
    };
    // The limit is 90 degrees from the latitude: 40 - 90 = -50 in the north, -40 + 90 = 50 in the
    // south. Each limit is tried a tenth of a degree to either side, and the last two rows lie
    // near the pole that stays up.
    const Caso casos[] = {{40, -49.9, true},  {40, -50.1, false}, {-40, 49.9, true},
                          {-40, 50.1, false}, {40, 89.9, true},   {-40, -89.9, true}};
    for (const Caso& c : casos) {
        prueba::Mensajes.clear();
        LatitudObs = c.latitud * GRADO;
        DecDestino = c.declinacion * GRADO;
        ARDestino = TSL;
        // IrAPuntoHecho would otherwise still hold the previous row's result.
        IrAPuntoHecho = Falso;
        IrAPunto();
        EXPECT_EQ(IrAPuntoHecho != 0, c.visible) << c.latitud << " " << c.declinacion;
        EXPECT_EQ(prueba::Mensajes.empty(), c.visible);
    }
    for (double latitud : {0.7, -0.7}) {
        LatitudObs = latitud;
        // The exact bounds, built in radians so that no conversion from degrees blurs the
        // equality. For latitude 0.7 they are about -0.871 and 2.271; the second is beyond any
        // real declination and still has to be accepted.
        for (double d : {latitud - PI_MEDIOS, latitud + PI_MEDIOS}) {
            DecDestino = d;
            IrAPuntoHecho = Falso;
            IrAPunto();
            EXPECT_TRUE(IrAPuntoHecho) << latitud << " " << d;
        }
    }
}

TEST_F(Situacion, PuntoRechazadoNoCambiaNada) {
    int punteros = 0;
    // Counts only the requests for pointer 0, so the check below wants exactly one of them even
    // when the point is refused.
    EnlacesActuales().PonPunteroPantalla = [&](int16_t p) { punteros += p == 0; };
    LatitudObs = 40 * GRADO;
    // Ten degrees below the limit of -50 for this latitude.
    DecDestino = -60 * GRADO;
    ARDestino = 1;
    const double fecha = FechaJuliana, direccion = Direccion, elevacion = Elevacion;
    IrAPunto();
    EXPECT_EQ(FechaJuliana, fecha);
    EXPECT_EQ(Direccion, direccion);
    EXPECT_EQ(Elevacion, elevacion);
    EXPECT_FALSE(QFile::exists(Temporal()));
    EXPECT_TRUE(ventana.pasos.empty());
    EXPECT_EQ(punteros, 1);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Titulo, QStringLiteral("Buscar Objetos"));
    EXPECT_EQ(prueba::Mensajes[0].Texto,
              QStringLiteral("Ese punto  se  encuentra bajo  el  horizonte  y  no  es  visible "
                             "desde la Latitud actual"));
    EXPECT_EQ(prueba::Mensajes[0].Lineas, 2);
    EXPECT_EQ(prueba::Mensajes[0].Ayuda, 2161);
}

TEST_F(Situacion, EsperaHastaElMeridiano) {
    struct Caso {
        double ar;     // relative to the sidereal time
        double espera; // days
        bool luna;
    };
    // The date moves on until the point reaches the meridian, a full turn of 2 pi counting as one
    // day: 1 radian gives about 0.1592 days. A point just past the meridian waits almost a whole
    // day, never a negative time. The Moon moves on meanwhile, so its wait grows by 11.5/360, to
    // about 0.1642.
    const Caso casos[] = {
        {0, 0, false},
        {1, 1 / DOS_PI, false},
        {-1e-6, (DOS_PI - 1e-6) / DOS_PI, false},
        {1, 1 / DOS_PI * (1 + 11.5 / 360), true},
    };
    for (const Caso& c : casos) {
        prueba::EstadoPorDefecto();
        // TSL must belong to the restored date before the row's right ascension is built on it.
        CambiaFecha();
        const double fecha = FechaJuliana, tsl = TSL;
        ARDestino = tsl + c.ar;
        DecDestino = 0.3;
        BuscandoLuna = ABool16(c.luna);
        IrAPunto();
        EXPECT_NEAR(FechaJuliana - fecha, c.espera, 1e-9) << c.ar;
        EXPECT_FALSE(BuscandoLuna);
        EXPECT_FALSE(GuardandoTemporal);
    }
}

TEST_F(Situacion, DireccionYElevacion) {
    struct Caso {
        double declinacion; // degrees, latitude 40
        double direccion, elevacion;
    };
    // On the meridian, a point south of the zenith is seen towards PI at 90 - (40 - 10) = 60
    // degrees, and one north of it towards 0 at 90 - (60 - 40) = 70. A declination equal to the
    // latitude is the zenith itself, and takes direction 0.
    const Caso casos[] = {
        {10, PI, 10 * GRADO - 40 * GRADO + PI_MEDIOS},
        {60, 0, PI_MEDIOS - (60 * GRADO - 40 * GRADO)},
        {40, 0, PI_MEDIOS},
    };
    for (const Caso& c : casos) {
        LatitudObs = 40 * GRADO;
        DecDestino = c.declinacion * GRADO;
        ARDestino = TSL;
        IrAPunto();
        EXPECT_EQ(Direccion, c.direccion) << c.declinacion;
        EXPECT_NEAR(Elevacion, c.elevacion, 1e-12) << c.declinacion;
        EXPECT_DOUBLE_EQ(AzimutVista, c.direccion - PI);
    }
}

// The situation before the move is saved, and the restore button offered;
// loading the saved file brings the situation back.
TEST_F(Situacion, GuardaLaSituacionAnterior) {
    const double fecha = FechaJuliana, direccion = Direccion, elevacion = Elevacion;
    // Set before the move, so the saved file must carry this latitude as well.
    LatitudObs = 40 * GRADO;
    DecDestino = 60 * GRADO;
    ARDestino = TSL + 2;
    IrAPunto();
    EXPECT_TRUE(ventana.restaurar);
    EXPECT_TRUE(prueba::Mensajes.empty());
    ASSERT_TRUE(QFile::exists(Temporal()));
    EXPECT_NE(FechaJuliana, fecha);
    // A move does not touch the step or the panels, so two of the calls made by
    // AplicaConfiguracion are absent.
    const std::vector<std::string> esperado = {"textos", "informacion", "restaurar"};
    EXPECT_EQ(ventana.pasos, esperado);

    // The next ordinary redraw withdraws the button.
    DibujaCielo();
    EXPECT_FALSE(ventana.restaurar);

    CargaConfiguracion(QStringLiteral("Temporal.wrk"));
    AplicaConfiguracion();
    EXPECT_EQ(ErrorArchivo, 0);
    // Compared exactly: the file has to keep every digit of these values, or restoring would shift
    // the view.
    EXPECT_EQ(FechaJuliana, fecha);
    EXPECT_EQ(Direccion, direccion);
    EXPECT_EQ(Elevacion, elevacion);
    EXPECT_DOUBLE_EQ(LatitudObs, 40 * GRADO);
}

// When "Temporal.wrk" cannot be written the move still goes on, but no
// restore is offered: the file there holds an older situation.
TEST_F(Situacion, SinTemporalNoSeOfreceRestaurar) {
    LatitudObs = 40 * GRADO;
    DecDestino = 10 * GRADO;
    ARDestino = TSL + 1;
    IrAPunto();
    ASSERT_TRUE(ventana.restaurar);
    // The first move has left a good file; its bytes are kept to prove that the failed save does
    // not alter it.
    const QByteArray anterior = [&] {
        QFile f(Temporal());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Temporal() follows DirArchivo, so the good folder is remembered before it is changed.
    const QString carpetaBuena = DirArchivo;
    DirArchivo = carpeta.path() + QStringLiteral("/no/existe/");
    const double fecha = FechaJuliana;
    // Taken again from the current TSL, so that this move has a wait of its own and the date must
    // advance.
    ARDestino = TSL + 1;
    IrAPunto();
    EXPECT_GT(FechaJuliana, fecha);
    EXPECT_TRUE(IrAPuntoHecho);
    EXPECT_FALSE(ventana.restaurar);
    EXPECT_FALSE(GuardandoTemporal);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("ERROR SID76"));
    QFile f(carpetaBuena + QStringLiteral("Temporal.wrk"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), anterior);
}

// A "Temporal.wrk" that a full disk cut short at any step: the old one is
// left whole, the move goes on, and no restore is offered.
TEST_F(Situacion, UnTemporalQueNoSeEscribeNoSeOfrece) {
    LatitudObs = 40 * GRADO;
    DecDestino = 10 * GRADO;
    ARDestino = TSL + 1;
    IrAPunto();
    ASSERT_TRUE(ventana.restaurar);
    QFile f(Temporal());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray anterior = f.readAll();
    f.close();
    for (const PasoEscritura paso : {PasoEscritura::Apertura, PasoEscritura::Escritura,
                                     PasoEscritura::Vaciado, PasoEscritura::Confirmacion}) {
        prueba::Mensajes.clear();
        const double fecha = FechaJuliana;
        ARDestino = TSL + 1;
        FallaEscrituraEn(paso);
        IrAPunto();
        // Switched off before any assertion, since a failed ASSERT leaves the test at once and the
        // fault would stay on for later ones.
        FallaEscrituraEn(PasoEscritura::Ninguno);
        EXPECT_GT(FechaJuliana, fecha);
        EXPECT_FALSE(ventana.restaurar) << static_cast<int>(paso);
        ASSERT_EQ(prueba::Mensajes.size(), 1u);
        EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("ERROR SID61"));
        // Opened afresh in each round, so the bytes are those now found under that name.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), anterior);
        f.close();
        // Hidden files are listed too, so a half-written file left beside the old one is noticed
        // whatever its name.
        EXPECT_EQ(QDir(DirArchivo).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Temporal.wrk")});
    }
}

// Start-up loads "Inicial.nb1" after the catalogues and applies it: the
// first chart is drawn once.
TEST_F(Situacion, ElArranqueCargaYAplicaInicial) {
    const QString programa = carpeta.path() + QStringLiteral("/programa/");
    QDir().mkpath(programa + QStringLiteral("Archivo"));
    QFile f(programa + QStringLiteral("Archivo/Inicial.nb1"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last number of the first line becomes Zoom, and the quoted second line the description.
    f.write("2451545,93,.0646,.7054,3.1415926536,.5,3\r\n\"Hola\"\r\n");
    f.close();
    prueba::PreparaModelo();
    int aplicadas = 0;
    Enlaces& e = EnlacesActuales();
    e.CarpetaEjecutable = [&] { return programa; };
    // Wraps the real function to count its calls while still doing its work.
    e.AplicaConfiguracion = [&] {
        ++aplicadas;
        AplicaConfiguracion();
    };
    ventana.pasos.clear();
    Main();
    EXPECT_EQ(aplicadas, 1);
    EXPECT_EQ(DescripcionConfig, QStringLiteral("Hola"));
    EXPECT_EQ(Zoom, 3.0f);
    EXPECT_EQ(MagnitudEstrellas, 1);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_GT(PasoAnimacion, 0);
    // Applying a configuration asks for the information once, so a single entry means no second
    // drawing during start-up.
    EXPECT_EQ(std::count(ventana.pasos.begin(), ventana.pasos.end(), "informacion"), 1);
}

// Every sample configuration loads without a message and draws.
class Muestras : public Situacion {
  protected:
    void SetUp() override {
        Situacion::SetUp();
        prueba::PreparaModeloConDatos();
        // The samples are read straight from the source tree. A test here that calls IrAPunto must
        // first point DirArchivo elsewhere, or Temporal.wrk would be written among them.
        DirArchivo = QStringLiteral(NIMBORA_FUENTE "/Archivo/");
    }
};

TEST_F(Muestras, CadaUnaCargaYSeDibuja) {
    SuperficieImagen imagen(1024, 768);
    PonSuperficieCielo(&imagen);
    for (const QString& nombre : ConfiguracionesMuestra()) {
        SCOPED_TRACE(nombre.toStdString());
        prueba::Mensajes.clear();
        CargaConfiguracion(nombre);
        EXPECT_EQ(ErrorArchivo, 0);
        EXPECT_TRUE(prueba::Mensajes.empty());
        // Each sample says what it shows, and holds every item.
        EXPECT_FALSE(DescripcionConfig.isEmpty() && nombre != QStringLiteral("Inicial.nb1"));
        QFile f(DirArchivo + nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Four lines, each ended by a newline, split into five pieces, the last one empty. The
        // counts below add one to the commas to get the number of items.
        const QList<QByteArray> lineas = f.readAll().split('\n');
        ASSERT_EQ(lineas.size(), 5);
        EXPECT_EQ(lineas[0].count(',') + 1, 7);
        EXPECT_EQ(lineas[2].count(',') + 1, 42);
        EXPECT_EQ(lineas[3].count(',') + 1, 18);
        AplicaConfiguracion();
        const QImage& png = imagen.Imagen();
        int encendidos = 0;
        // Looks at every fourth pixel in both directions, 256 * 192 = 49,152 points, and ignores
        // the alpha byte, which would make black count as lit.
        for (int y = 0; y < png.height(); y += 4)
            for (int x = 0; x < png.width(); x += 4)
                encendidos += (png.pixel(x, y) & 0xFFFFFF) != 0;
        // The sparsest, the annular eclipse at zoom 15, lights little more
        // than the Sun's thin ring around the Moon and the ecliptic.
        EXPECT_GT(encendidos, 50);
    }
    // A sample added to the folder but not to the list, or the reverse, changes one of the two
    // counts.
    EXPECT_EQ(QDir(DirArchivo).entryList({QStringLiteral("*.nb1")}).size(),
              ConfiguracionesMuestra().size());
}

TEST_F(Muestras, InicialTieneLosValoresPorDefecto) {
    CargaConfiguracion(QStringLiteral("Inicial.nb1"));
    // Copies of what the file gave, taken before ReiniciaEstado wipes the globals.
    const double fecha = FechaJuliana, lon = LongitudObs, lat = LatitudObs;
    const float zoom = Zoom;
    const TablaCasillas casillas = CasillasVisibilidad;
    const int16_t lugar = LugarActual, unidad = UnidadPaso, alto = AltoImpresion;
    ReiniciaEstado();
    prueba::PreparaModeloConDatos();
    // The temporary folder is empty in this test, so the second load finds no file and the values
    // that remain are the built-in ones.
    DirArchivo = carpeta.path() + QLatin1Char('/');
    CargaConfiguracion(QStringLiteral("Inicial.nb1"));
    EXPECT_EQ(FechaJuliana, fecha);
    // The observer stands where its place row says, in Malaga (the built-in
    // default lies a third of a degree west of the city): to the second of
    // the location texts.
    EXPECT_NEAR(lon, Lugares[lugar].Longitud, 1e-5);
    EXPECT_NEAR(lat, Lugares[lugar].Latitud, 1e-5);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_EQ(CasillasVisibilidad, casillas);
    EXPECT_EQ(LugarActual, lugar);
    EXPECT_EQ(UnidadPaso, unidad);
    EXPECT_EQ(AltoImpresion, alto);
}

} // namespace
