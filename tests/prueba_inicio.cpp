/*
 * Drives start-up against a throwaway folder tree and replaceable hooks, so the real screen,
 * display mode and user folders are not touched. The fixture first resets the model, then creates
 * the sample files and points the folder hooks at them. Tests override further hooks before
 * calling the start-up functions, then check the global paths, the files on disk and the recorded
 * messages. Hooks and globals are shared state, so each override must come before the call it is
 * meant to influence.
 */
#include "model/estado.h"
#include "model/inicio.h"
#include "tests/ayuda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

// The failed assertion returns from this helper alone, not from the calling test. Opening with
// WriteOnly truncates an existing file, and the data reaches the disk when the QFile is destroyed
// at the end of the scope.
void Escribe(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// A file that can't be opened reads as empty, so a comparison with non-empty contents also proves
// that the file exists.
QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with its samples, and a system folder whose parents do
// not exist yet.
class Inicio : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::PreparaModelo();
        ASSERT_TRUE(raiz.isValid());
        programa = raiz.path() + QStringLiteral("/programa/");
        sistema = raiz.path() + QStringLiteral("/casa/.local/share/nimbora/");
        QDir().mkpath(programa + QStringLiteral("Archivo"));
        // Each sample holds its own name in UTF-8, so a copy can be checked for coming from the
        // right source.
        for (const QString& n : ConfiguracionesMuestra())
            Escribe(programa + QStringLiteral("Archivo/") + n, n.toUtf8());
        // The lambdas read the fixture's members when called, and must not be called once the
        // fixture is gone.
        Enlaces& e = EnlacesActuales();
        e.CarpetaEjecutable = [this] { return programa; };
        e.CarpetaSistema = [this] { return sistema; };
    }
    // Simulates a read-only program folder through the probe's answer, without changing
    // permissions. Other folders still pass, and the counter shows how often the probe ran.
    void SoloLectura() {
        EnlacesActuales().PruebaEscritura = [this](const QString& carpeta) {
            ++pruebas;
            return carpeta != programa;
        };
    }
    // Sets the three globals back to the program folder before each start, because a previous
    // start may have redirected them. Calling it twice in a test therefore acts as a second run
    // over the same disk contents.
    void Arranca() {
        DirPrograma = programa;
        DirArchivo = programa + QStringLiteral("Archivo/");
        DirDatos = programa + QStringLiteral("Datos/");
        PreparaCarpetaTrabajo();
    }
    QString Trabajo() const { return sistema + QStringLiteral("Temp/Rvm/Archivo/"); }

    QTemporaryDir raiz;
    QString programa, sistema;
    int pruebas = 0;
};

} // namespace

TEST_F(Inicio, CarpetaDelProgramaEscribible) {
    Arranca();
    EXPECT_EQ(DirPrograma, programa);
    EXPECT_EQ(DirArchivo, programa + QStringLiteral("Archivo/"));
    EXPECT_EQ(DirDatos, programa + QStringLiteral("Datos/"));
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral("CSCD.WRK")));
    EXPECT_FALSE(QDir(sistema).exists());
}

TEST_F(Inicio, CarpetaDeTrabajoLaPrimeraVez) {
    SoloLectura();
    Arranca();
    EXPECT_EQ(pruebas, 1);
    EXPECT_EQ(DirPrograma, sistema + QStringLiteral("Temp/Rvm/"));
    EXPECT_EQ(DirArchivo, Trabajo());
    // The catalogues are not copied: the data path stays in the program folder while the other two
    // move.
    EXPECT_EQ(DirDatos, programa + QStringLiteral("Datos/"));
    for (const QString& n : ConfiguracionesMuestra())
        EXPECT_EQ(Lee(Trabajo() + n), n.toUtf8()) << n.toStdString();
    // Qt returns the current path without a final slash, whereas DirPrograma keeps one.
    EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), DirPrograma);
}

// The user's configurations in the work folder are never replaced.
TEST_F(Inicio, CarpetaDeTrabajoConservaLoDelUsuario) {
    SoloLectura();
    Arranca();
    // The text differs from the file's name, so copying the sample over it would show.
    Escribe(Trabajo() + QStringLiteral("Pléyades.nb1"), "del usuario");
    Arranca();
    EXPECT_EQ(Lee(Trabajo() + QStringLiteral("Pléyades.nb1")), QByteArray("del usuario"));
    // Without "Inicial.nb1" the missing samples come back, the rest stays.
    QFile::remove(Trabajo() + QStringLiteral("Inicial.nb1"));
    // Removing a second sample shows that the restoration covers more than "Inicial.nb1".
    QFile::remove(Trabajo() + QStringLiteral("Plutón.nb1"));
    Arranca();
    EXPECT_EQ(Lee(Trabajo() + QStringLiteral("Inicial.nb1")), QByteArray("Inicial.nb1"));
    EXPECT_EQ(Lee(Trabajo() + QStringLiteral("Plutón.nb1")), QByteArray("Plutón.nb1"));
    EXPECT_EQ(Lee(Trabajo() + QStringLiteral("Pléyades.nb1")), QByteArray("del usuario"));
}

TEST_F(Inicio, MuestraQueFaltaNoSeCopia) {
    // A sample missing at the source is skipped, and the copying of the others must go on.
    QFile::remove(programa + QStringLiteral("Archivo/Eclipse 1990.nb1"));
    SoloLectura();
    Arranca();
    EXPECT_FALSE(QFile::exists(Trabajo() + QStringLiteral("Eclipse 1990.nb1")));
    EXPECT_TRUE(QFile::exists(Trabajo() + QStringLiteral("Eclipse 1991.nb1")));
    EXPECT_TRUE(QFile::exists(Trabajo() + QStringLiteral("Sol de medianoche.nb1")));
}

// The result ends in exactly one slash and uses forward slashes: an empty path gives "/",
// "/var/datos/" is unchanged, and "C:\datos" becomes "C:/datos/".
TEST_F(Inicio, CarpetaDelSistemaDesconocida) {
    EnlacesActuales().CarpetaSistema = [] { return QString(); };
    EXPECT_EQ(LeeDirWindows(), QStringLiteral("/"));
    EnlacesActuales().CarpetaSistema = [] { return QStringLiteral("/var/datos/"); };
    EXPECT_EQ(LeeDirWindows(), QStringLiteral("/var/datos/"));
    EnlacesActuales().CarpetaSistema = [] { return QStringLiteral("C:\\datos"); };
    EXPECT_EQ(LeeDirWindows(), QStringLiteral("C:/datos/"));
}

TEST_F(Inicio, ComprobacionDePantalla) {
    struct Caso {
        int ancho, alto;
        bool pregunta;
    };
    // Width alone decides: 799x600 asks, while 1024x480 does not despite its low height.
    const Caso casos[] = {
        {800, 600, false}, {799, 600, true}, {1024, 480, false}, {640, 480, true}};
    for (const Caso& c : casos) {
        prueba::Mensajes.clear();
        EnlacesActuales().TamanoPantalla = [c] { return Tamano{c.ancho, c.alto}; };
        EXPECT_TRUE(CompruebaPantalla());
        EXPECT_EQ(!prueba::Mensajes.empty(), c.pregunta) << c.ancho;
    }
    // The list is cleared on each pass, so these are the messages of the last case, 640x480: the
    // question and then the outcome of the change.
    ASSERT_EQ(prueba::Mensajes.size(), 2u);
    EXPECT_EQ(prueba::Mensajes[0].Titulo, QStringLiteral("Resolución de pantalla"));
    EXPECT_EQ(prueba::Mensajes[0].Ayuda, 1040);
    EXPECT_EQ(prueba::Mensajes[0].Lineas, 6);
    EXPECT_TRUE(prueba::Mensajes[0].Texto.contains(QStringLiteral("es de (640x480).")));
}

TEST_F(Inicio, LaPreguntaAlineaElTamanoEnTresColumnas) {
    // Each number is padded to three characters, so 64 and 48 appear as " 64x 48".
    EnlacesActuales().TamanoPantalla = [] { return Tamano{64, 48}; };
    EnlacesActuales().PruebaModoPantalla = [](int, int) { return 1; };
    EXPECT_TRUE(CompruebaPantalla());
    ASSERT_EQ(prueba::Mensajes.size(), 2u);
    EXPECT_TRUE(prueba::Mensajes[0].Texto.contains(QStringLiteral("es de ( 64x 48).")))
        << prueba::Mensajes[0].Texto.toStdString();
    EXPECT_EQ(prueba::Mensajes[0].Tipo, 2);
    EXPECT_EQ(prueba::Mensajes[1].Lineas, 2);
    EXPECT_EQ(prueba::Mensajes[1].Tipo, 1);
    EXPECT_EQ(prueba::Mensajes[1].Ayuda, 0);
}

TEST_F(Inicio, CambioDeResolucion) {
    struct Caso {
        int prueba, cambio;
        int cambios;
        const char16_t* aviso;
    };
    // A nonzero mode test stops before the change, hence zero changes in the first case. After a
    // passing test, the result of the change picks the notice: 0 success, 1 restart needed, -2
    // failure.
    const Caso casos[] = {
        {1, 0, 0, u"No se puede cambiar la resolución de la pantalla."},
        {0, 0, 1, u"Se ha cambiado con éxito la resolución de la pantalla a 800x600."},
        {0, 1, 1, u"Necesita reiniciar el equipo para que los cambios tengan efecto."},
        {0, -2, 1,
         u"No se ha podido realizar el cambio de resolución de la pantalla. Inténtelo de forma "
         u"manual."},
    };
    Enlaces& e = EnlacesActuales();
    e.TamanoPantalla = [] { return Tamano{640, 480}; };
    for (const Caso& c : casos) {
        prueba::Mensajes.clear();
        int cambios = 0;
        // Any size other than 800x600 gets 9, a refusal, so testing the wrong mode would break the
        // cases that expect a change.
        e.PruebaModoPantalla = [c](int w, int h) { return w == 800 && h == 600 ? c.prueba : 9; };
        e.CambiaModoPantalla = [&](int, int) {
            ++cambios;
            return c.cambio;
        };
        // Start-up continues even when the resolution could not be changed.
        EXPECT_TRUE(CompruebaPantalla());
        EXPECT_EQ(cambios, c.cambios);
        ASSERT_EQ(prueba::Mensajes.size(), 2u);
        EXPECT_EQ(prueba::Mensajes[1].Titulo, QStringLiteral("Cambio de resolución de pantalla"));
        EXPECT_EQ(prueba::Mensajes[1].Texto, QString::fromUtf16(c.aviso));
    }
}

TEST_F(Inicio, CancelarTerminaElPrograma) {
    int terminado = 0, ventanas = 0;
    Enlaces& e = EnlacesActuales();
    e.TamanoPantalla = [] { return Tamano{640, 480}; };
    // This hook returns instead of ending the process, so Main itself must stop before showing the
    // window.
    e.TerminaPrograma = [&] { ++terminado; };
    e.MuestraVentanaPrincipal = [&] { ++ventanas; };
    prueba::RespuestaPreguntas = false;
    Main();
    EXPECT_EQ(terminado, 1);
    EXPECT_EQ(ventanas, 0);
}

TEST_F(Inicio, ArranqueCompletoEnSuOrden) {
    // The program folder gets the real catalogues; the fixed tables are
    // not built by the test: Main must build them, before the catalogues
    // and the configuration, after the main window is shown.
    ReiniciaEstado();
    // The link can be created because the fixture leaves "Datos" out of the program folder.
    ASSERT_TRUE(QFile::link(prueba::CarpetaDatosFuente(), programa + QStringLiteral("Datos")));
    std::vector<QString> pasos;
    Enlaces& e = EnlacesActuales();
    e.MuestraCareta = [&] { pasos.push_back(QStringLiteral("careta")); };
    e.PruebaEscritura = [&](const QString&) {
        pasos.push_back(QStringLiteral("sonda"));
        return true;
    };
    e.TamanoPantalla = [&] {
        pasos.push_back(QStringLiteral("pantalla"));
        return Tamano{1024, 768};
    };
    e.MuestraVentanaPrincipal = [&] {
        // An empty format means the fixed tables are not built yet. If they were, the step would
        // read "ventana tarde" and the final comparison would fail.
        pasos.push_back(TablaSpin[36].Formato.isEmpty() ? QStringLiteral("ventana")
                                                        : QStringLiteral("ventana tarde"));
    };
    e.PonPunteroPantalla = [&](int16_t p) { pasos.push_back(QStringLiteral("puntero %1").arg(p)); };
    // The dialogs that live for the run come after the catalogues (the place
    // list) and before the configuration is loaded and applied.
    e.CreaDialogos = [&] {
        const bool catalogos = Cargados.Lugares == 178;
        // The "or" catches a configuration that is even partly loaded too early; the later check
        // uses "and" to require all its values. The expected "dialogos 10" means catalogues
        // present, configuration not yet.
        const bool configuracion = FechaJuliana == 2482294.0 || LugarActual == 95;
        pasos.push_back(QStringLiteral("dialogos %1%2").arg(catalogos).arg(configuracion));
    };
    e.AplicaConfiguracion = [&] {
        const bool tablas = !TablaSpin[36].Formato.isEmpty();
        const bool catalogos = Cargados.Estrellas > 0 && Cargados.Lugares == 178;
        const bool configuracion = FechaJuliana == 2482294.0 && Zoom == 2 && LugarActual == 95;
        pasos.push_back(
            QStringLiteral("aplica %1%2%3").arg(tablas).arg(catalogos).arg(configuracion));
    };
    // This replaces the recording hook, so it must store the message itself for the checks below,
    // and also set the answer.
    e.MuestraMensaje = [&](const QString& titulo, const QString& texto, int16_t l, int16_t k,
                           int16_t a) {
        pasos.push_back(QStringLiteral("mensaje ") + titulo);
        prueba::Mensajes.push_back({titulo, texto, l, k, a});
        MensajeRespuesta = Verdadero;
    };
    Main();
    // The whole sequence is compared, so an extra, missing or swapped step fails. Pointer 11 is
    // set before the window appears, and 0 after the configuration is applied.
    const std::vector<QString> esperado = {
        QStringLiteral("careta"),         QStringLiteral("sonda"),
        QStringLiteral("pantalla"),       QStringLiteral("puntero 11"),
        QStringLiteral("ventana"),        QStringLiteral("dialogos 10"),
        QStringLiteral("aplica 111"),     QStringLiteral("puntero 0"),
        QStringLiteral("mensaje NIMBORA")};
    EXPECT_EQ(pasos, esperado);
    EXPECT_EQ(CrLf, QStringLiteral("\r\n"));
    EXPECT_EQ(DirDatos, programa + QStringLiteral("Datos/"));
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    const prueba::MensajeVisto& bienvenida = prueba::Mensajes.back();
    EXPECT_EQ(bienvenida.Texto,
              QStringLiteral("Si   desea   consultar   una   descripción   general   de   este "
                             "programa  para  conocer  rápidamente  su  funcionamiento, pulse el "
                             "botón de Ayuda."));
    EXPECT_EQ(bienvenida.Ayuda, 1020);
    EXPECT_EQ(bienvenida.Tipo, 1);
    EXPECT_EQ(bienvenida.Lineas, 3);
}

TEST_F(Inicio, PreguntaDeResolucionConSusNumerosAlineados) {
    EnlacesActuales().TamanoPantalla = [] { return Tamano{99, 50}; };
    CompruebaPantalla();
    ASSERT_FALSE(prueba::Mensajes.empty());
    // The blank that ends the "de ( " literal is the padding of 99 to three characters; the
    // compiler joins the pieces into "( 99x 50)". The repeated blanks between words are part of
    // the expected text too.
    EXPECT_EQ(prueba::Mensajes[0].Texto,
              QStringLiteral("Este  programa  se  ha  diseñado  para  funcionar  con  una "
                             "resolución mínima de pantalla de 800x600 con profundidad de color de "
                             "16 bits o superior.  La resolución seleccionada actualmente es de ( "
                             "99x 50).  Pulse  Aceptar  para cambiar  la  resolución  de  la  "
                             "pantalla  a  800x600  o  Cancelar  para abandonar el programa."));
    EXPECT_EQ(prueba::Mensajes[0].Tipo, 2);
}
