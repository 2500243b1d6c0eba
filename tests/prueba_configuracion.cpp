/*
 * Checks how a chart's settings are saved to a four-line text file and loaded back, including
 * wrong names, damaged files, full disks, missing permissions and links. The settings are global
 * variables, so a typical test sets them, photographs them with Toma, runs GuardaConfiguracion or
 * CargaConfiguracion and compares the globals again. Both calls report through ErrorArchivo and
 * the messages collected in prueba::Mensajes, which the tests read afterwards. The fixture resets
 * the model and points DirArchivo to a temporary folder before each test. A test that counts
 * messages after a save must start from an empty list, while the Carga helper empties it itself.
 */
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/localidad.h"
#include "tests/ayuda.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace nimbora;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content that is known not to be empty.
QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so the old content is gone. The bytes are on disk on return because the
// QFile is closed when it leaves scope. A failed ASSERT_TRUE leaves just this helper; the calling
// test is marked as failed but goes on.
void Escribe(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// The built-in defaults as a file writes them, in the classic style of the
// format (no leading zero, truth values, quoted text).
const char* const LINEA1 =
    "2482294,95,.0829029977321625,.640890002250671,3.1415926536,.785398852000001,2";
// There are 42 items: eleven levels and marks from MagnitudEstrellas to TipoTiempo, the reserved
// item 12, UnidadPaso at 13, IncluirAnimacion at 14, the 27 visibility boxes at 15 to 41, and
// IdentObjetos at 42. The tests that replace an item by its number depend on this order.
const char* const LINEA3 = "1,1,3,1,1,1,1,1,1,1,1,0,3,#FALSE#,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0,0,0,"
                           "0,0,0,1,1,1,0,0,0,1,#TRUE#";
// Here the range test relies on these positions: 1 and 2 are the print width and height, 12 the
// telescope diameter, 13 the speed, 14 the time zone and 16 the step count.
const char* const LINEA4 =
    "100,50,#TRUE#,#TRUE#,#TRUE#,#FALSE#,1,1,#FALSE#,#FALSE#,#TRUE#,.0523596,50,0,#FALSE#,1,"
    "#FALSE#,#FALSE#";

// The last line gets its CR LF too, so a complete file holds exactly four line ends unless an
// argument brings its own.
QByteArray Archivo(const QByteArray& l1, const QByteArray& l2, const QByteArray& l3,
                   const QByteArray& l4) {
    return l1 + "\r\n" + l2 + "\r\n" + l3 + "\r\n" + l4 + "\r\n";
}

// Everything a configuration holds, to compare two states.
struct Foto {
    double FechaJuliana, LongitudObs, LatitudObs, Direccion, Elevacion, DiametroTelescopio;
    float Zoom, ZonaHoraria;
    QString DescripcionConfig;
    TablaCasillas Casillas;
    // The length must match the list in Toma. A shorter list there would still compile and leave
    // zeros at the end, which compare equal in any two photos and hide the forgotten variable.
    std::array<int16_t, 31> Enteros;
    // Compares member by member and exactly, with no tolerance for the doubles, so a save must
    // write enough digits to give back the same bits. A NaN in either photo would make them
    // differ.
    bool operator==(const Foto&) const = default;
};

// The values are matched to the members of Foto by position. Six doubles stand in a row, so
// swapping two of them compiles without complaint; keep this order and that of the struct the
// same.
Foto Toma() {
    return {FechaJuliana,
            LongitudObs,
            LatitudObs,
            Direccion,
            Elevacion,
            DiametroTelescopio,
            Zoom,
            ZonaHoraria,
            DescripcionConfig,
            CasillasVisibilidad,
            {LugarActual,         MagnitudEstrellas,
             NivelConstelaciones, NivelGalaxias,
             NivelNebPlanetarias, NivelNebDifusas,
             NivelCumAbiertos,    NivelCumGlobulares,
             IdentEstrellas,      IdentConstelaciones,
             IdentMessier,        TipoTiempo,
             UnidadPaso,          IncluirAnimacion,
             IdentObjetos,        AnchoImpresion,
             AltoImpresion,       PanelControl,
             PanelCursor,         PanelLocalizacion,
             PanelObjetos,        FormatoHora,
             SentidoImagen,       Precesion,
             Telescopio,          Sonido,
             Velocidad,           HorarioVerano,
             CantidadPaso,        TiempoReal,
             IncluirDatosLocali}};
}

// Values unlike the defaults, awkward for a writer: a negative zone, a
// longitude above pi, a fractional Julian date, a description with commas
// and accents.
void EstadoRaro() {
    // This state must stay within the ranges the loader accepts, or a round trip would return
    // defaults. Some values sit right at the edge: 177 for the place, 7 for the magnitude, 12 for
    // the step unit and 99 for the step count load, while 178, 8, 13 and 100 are rejected in the
    // range test.
    FechaJuliana = 2451545.123456789;
    LugarActual = 177;
    LongitudObs = 5.123456789012345;
    LatitudObs = -0.987654321098765;
    Direccion = 0.1;
    Elevacion = 1e-5;
    Zoom = 14.5f;
    DescripcionConfig = QStringLiteral("Ñandú, cigüeña y pingüino: «sí», ¿por qué no?");
    MagnitudEstrellas = 7;
    NivelConstelaciones = 4;
    NivelGalaxias = 4;
    NivelNebPlanetarias = 2;
    NivelNebDifusas = 2;
    NivelCumAbiertos = 2;
    NivelCumGlobulares = 2;
    IdentEstrellas = 2;
    IdentConstelaciones = 3;
    IdentMessier = 2;
    TipoTiempo = 0;
    UnidadPaso = 12;
    IncluirAnimacion = Verdadero;
    // Boxes count from 1, and element 0 is left alone. Odd boxes are on and even ones off, so a
    // reader or writer that slips by one position gets every box wrong instead of passing
    // unnoticed.
    for (int k = 1; k <= 27; ++k)
        CasillasVisibilidad[k] = static_cast<int16_t>(k % 2);
    IdentObjetos = Falso;
    AnchoImpresion = 185;
    AltoImpresion = 139;
    PanelControl = Falso;
    PanelCursor = Falso;
    PanelLocalizacion = Falso;
    PanelObjetos = Verdadero;
    FormatoHora = 2;
    SentidoImagen = 2;
    Precesion = Verdadero;
    Telescopio = Verdadero;
    Sonido = Falso;
    DiametroTelescopio = 0.5235987756;
    Velocidad = 0;
    ZonaHoraria = -9.5f;
    HorarioVerano = Verdadero;
    CantidadPaso = 99;
    TiempoReal = Verdadero;
    IncluirDatosLocali = Verdadero;
}

// QTemporaryDir deletes its folder when the fixture is destroyed. The configuration folder is one
// level below it, so a test can put files outside DirArchivo and still have them cleaned up.
class Configuracion : public ::testing::Test {
  protected:
    void SetUp() override {
        // The model is reset first and DirArchivo set afterwards, so that the reset cannot replace
        // the temporary folder with another one.
        prueba::PreparaModelo();
        ASSERT_TRUE(carpeta.isValid());
        // The closing slash is needed: Ruta joins the folder and the name by plain concatenation.
        DirArchivo = carpeta.path() + QStringLiteral("/Archivo/");
        QDir().mkpath(DirArchivo);
    }
    QString Ruta(const QString& nombre) const { return DirArchivo + nombre; }
    void Carga(const QString& nombre) {
        // Emptied before loading, so a count of messages after Carga covers this load alone.
        prueba::Mensajes.clear();
        CargaConfiguracion(nombre);
    }
    QTemporaryDir carpeta;
};

// Spanish writes a decimal comma, which would clash with the comma between items. Both the Qt
// default locale and the C locale are switched, because number formatting may go through either
// one.
TEST_F(Configuracion, IdaYVueltaConLocaleEspanol) {
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string localeAntes = std::setlocale(LC_ALL, nullptr);
    // When the system lacks this locale, setlocale returns null and changes nothing; the test then
    // goes on with the Qt locale alone.
    const bool conLocaleC = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr;
    if (!conLocaleC) std::printf("es_ES.UTF-8 no está instalado: solo el locale de Qt\n");

    EstadoRaro();
    const Foto guardada = Toma();
    QString nombre = QStringLiteral("Raro");
    GuardaConfiguracion(nombre);
    EXPECT_EQ(nombre, QStringLiteral("Raro.nb1"));
    EXPECT_EQ(ErrorArchivo, 0);
    const QByteArray bytes = Lee(Ruta(nombre));
    // Both locales are put back before the checks. The steps since the switch use EXPECT, which
    // does not leave the function, so the restore is reached even after a failed check.
    std::setlocale(LC_ALL, localeAntes.c_str());
    QLocale::setDefault(antes);

    // Windows-1252, decimal points, four lines ended by CR LF.
    EXPECT_TRUE(bytes.contains("\"\xD1"
                               "and\xFA, cig\xFC"
                               "e\xF1"
                               "a"));
    // The doubles are written with all the digits needed to read the same value back;
    // 5.123456789012345 would already fail the exact comparison below if it were cut to six
    // decimals.
    EXPECT_TRUE(bytes.startsWith("2451545.123456789,177,5.123456789012345,-0.987654321098765,"));
    EXPECT_TRUE(bytes.contains(",-9.5,"));
    EXPECT_EQ(bytes.count("\r\n"), 4);
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    PonValoresPorDefecto();
    // Without this the final comparison would prove nothing: the globals must differ from the
    // saved state before the load, so that the load itself has to bring them back.
    ASSERT_NE(Toma(), guardada);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    if (conLocaleC) std::setlocale(LC_ALL, "es_ES.UTF-8");
    Carga(nombre);
    std::setlocale(LC_ALL, localeAntes.c_str());
    QLocale::setDefault(antes);
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_FALSE(CargandoConfig);
    EXPECT_EQ(Toma(), guardada);
    // The radius is derived and is neither in the photo nor set by EstadoRaro. Loading the
    // diameter 0.5235987756 must also refresh it to half of that.
    EXPECT_EQ(RadioTelescopio, DiametroTelescopio / 2);
}

TEST_F(Configuracion, ArchivoDeEstiloClasico) {
    // The file holds default values, so the globals start far from them; an item the loader
    // skipped would keep its odd value and show up in the comparison.
    EstadoRaro();
    // Byte F3 is the accented o in Windows-1252, and the comma inside the quotes must not split
    // the description into two items.
    Escribe(Ruta(QStringLiteral("Clasico.nb1")),
            Archivo(LINEA1, "\"Descripci\xF3n, con coma\"", LINEA3, LINEA4));
    Carga(QStringLiteral("Clasico.nb1"));
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
    const QString descripcion = QStringLiteral("Descripción, con coma");
    EXPECT_EQ(DescripcionConfig, descripcion);
    // The file's description is the one value meant to differ from the defaults. It is checked
    // above and cleared here, so that the comparison covers the rest and expects an empty default
    // description.
    DescripcionConfig.clear();
    const Foto cargada = Toma();
    PonValoresPorDefecto();
    EXPECT_EQ(cargada, Toma());
}

// Blanks around items, signs, exponents, a reserved item that is not 0, a
// line end without CR.
TEST_F(Configuracion, LoQueCualquierEscritorEscriba) {
    Escribe(
        Ruta(QStringLiteral("Otro.nb1")),
        " +2.4514E+06 , 12 ,  -.0E0 , -1.5e-1,0.5, 1E-3 ,+3.5\n"
        "  \"con  blancos\"  \n"
        "1,1,3,1,1,1,1,1,1,1,1,7,3,#true#,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,1,1,1,0,0,0,1,"
        "-1\r\n" +
            QByteArray(LINEA4) + "\r\n");
    Carga(QStringLiteral("Otro.nb1"));
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(FechaJuliana, 2451400.0);
    EXPECT_EQ(LugarActual, 12);
    // The item -.0E0 reads as minus zero, which compares equal to 0.0.
    EXPECT_EQ(LongitudObs, 0.0);
    EXPECT_EQ(LatitudObs, -0.15);
    EXPECT_EQ(Elevacion, 0.001);
    EXPECT_EQ(Zoom, 3.5f);
    EXPECT_EQ(DescripcionConfig, QStringLiteral("con  blancos"));
    EXPECT_EQ(IncluirAnimacion, Verdadero);
    EXPECT_EQ(IdentObjetos, Verdadero);
    // The reserved item is written back as 0.
    QString nombre = QStringLiteral("Otro.nb1");
    GuardaConfiguracion(nombre);
    EXPECT_TRUE(Lee(Ruta(nombre)).contains(",1,0,3,#TRUE#,"));
}

// The format has no escape for a quote or a line break inside a text, so the writer replaces them:
// double quotes become apostrophes, and CR, LF and tab each become one space. That is why two
// spaces follow the comma after loading.
TEST_F(Configuracion, DescripcionConComillasYSaltos) {
    PonValoresPorDefecto();
    DescripcionConfig = QStringLiteral("Dijo \"hola\",\r\nadiós\tya");
    QString nombre = QStringLiteral("Comillas.nb1");
    GuardaConfiguracion(nombre);
    ASSERT_EQ(ErrorArchivo, 0);
    // Still four line ends, so the break inside the description did not create a fifth line, which
    // would shift everything read after it.
    EXPECT_EQ(Lee(Ruta(nombre)).count("\r\n"), 4);
    DescripcionConfig.clear();
    // Set away from the default that was saved, so that finding 2 again shows the load took place.
    Zoom = 7;
    Carga(nombre);
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(DescripcionConfig, QStringLiteral("Dijo 'hola',  adiós ya"));
    EXPECT_EQ(Zoom, 2.0f);
}

TEST_F(Configuracion, NombresAlGuardar) {
    PonValoresPorDefecto();
    struct Caso {
        const char16_t* nombre;
        const char16_t* archivo; // nullptr: refused
        // Names that begin with a dot are refused with 1 and the format notice; the other refused
        // names give 52.
        int error;
        const char16_t* aviso;
    };
    const char16_t* formato = u"El archivo debe tener el formato:  nombre.nb1";
    const char16_t* erroneo = u"ERROR SID52 : Nombre de archivo erróneo.";
    // A known ending, nb1 or wrk in either letter case, is kept along with any dots before it, as
    // in a.b.nb1. Otherwise the name is cut at its first dot and gets .nb1, so a.b.c becomes
    // a.nb1. Slashes, backslashes, line breaks, an empty or blank stem and a stem ending in a dot
    // are refused.
    const Caso casos[] = {
        {u"Orion", u"Orion.nb1", 0, nullptr},
        {u"Orion.txt", u"Orion.nb1", 0, nullptr},
        {u"a.b.c", u"a.nb1", 0, nullptr},
        {u"a.b.nb1", u"a.b.nb1", 0, nullptr},
        {u"X.WRK", u"X.WRK", 0, nullptr},
        {u"Cúmulo de Virgo", u"Cúmulo de Virgo.nb1", 0, nullptr},
        {u".nb1", nullptr, 1, formato},
        {u"../fuera.nb1", nullptr, 1, formato},
        {u"sub/dentro.nb1", nullptr, 52, erroneo},
        {u"a\\b.nb1", nullptr, 52, erroneo},
        {u"a..nb1", nullptr, 52, erroneo},
        {u"/tmp/x.nb1", nullptr, 52, erroneo},
        {u"con\nsalto", nullptr, 52, erroneo},
        {u"", nullptr, 52, erroneo},
        {u"   .nb1", nullptr, 52, erroneo},
    };
    for (const Caso& c : casos) {
        const QString antes = QString::fromUtf16(c.nombre);
        QString nombre = antes;
        prueba::Mensajes.clear();
        // Several cases end in the same file, such as Orion.nb1. Emptying the folder avoids the
        // overwrite question and lets the listing below show just what this case wrote.
        for (const QString& f : QDir(DirArchivo).entryList(QDir::Files))
            QFile::remove(Ruta(f));
        GuardaConfiguracion(nombre);
        EXPECT_EQ(ErrorArchivo, c.error) << antes.toStdString();
        // Hidden files are listed too, so a leftover temporary file whose name begins with a dot
        // is also caught.
        const QStringList escritos = QDir(DirArchivo).entryList(QDir::Files | QDir::Hidden);
        if (c.archivo) {
            // The name is passed by reference, and the caller gets back the completed file name,
            // not what was typed.
            EXPECT_EQ(nombre, QString::fromUtf16(c.archivo));
            EXPECT_EQ(escritos, QStringList{QString::fromUtf16(c.archivo)});
            EXPECT_TRUE(prueba::Mensajes.empty());
        } else {
            EXPECT_TRUE(escritos.isEmpty()) << antes.toStdString();
            // An ASSERT, because the next lines read element 0 and must not run on an empty list.
            ASSERT_EQ(prueba::Mensajes.size(), 1u) << antes.toStdString();
            EXPECT_EQ(prueba::Mensajes[0].Texto, QString::fromUtf16(c.aviso));
            EXPECT_EQ(prueba::Mensajes[0].Titulo, QStringLiteral("Guardar configuración"));
        }
    }
    // Nothing was written beside the configuration folder.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/x.nb1")));
}

TEST_F(Configuracion, SobrescribirPregunta) {
    PonValoresPorDefecto();
    Escribe(Ruta(QStringLiteral("Orion.nb1")), "lo de antes");
    QString nombre = QStringLiteral("Orion");
    // The scripted answer to the next questions: false declines the overwrite, which ends with
    // ErrorArchivo 1 and the old file intact.
    prueba::RespuestaPreguntas = false;
    GuardaConfiguracion(nombre);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Tipo, 2);
    EXPECT_EQ(prueba::Mensajes[0].Lineas, 4);
    EXPECT_EQ(prueba::Mensajes[0].Ayuda, 2112);
    EXPECT_TRUE(prueba::Mensajes[0].Texto.startsWith(
        QStringLiteral("Ya existe un archivo con ese  nombre.  ¿Desea  actualizarlo")));
    EXPECT_EQ(ErrorArchivo, 1);
    // The name has already been completed to Orion.nb1 even though the save was declined, so this
    // reads the existing file.
    EXPECT_EQ(Lee(Ruta(nombre)), QByteArray("lo de antes"));

    // Aceptar writes a new file and puts it in the old one's place: a reader
    // of the old file still sees it whole.
    QFile viejo(Ruta(nombre));
    // An open handle stays tied to the old file after another one is renamed over its name. Had
    // the save rewritten the file in place, readAll below would return the new bytes.
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    prueba::RespuestaPreguntas = true;
    GuardaConfiguracion(nombre);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_EQ(viejo.readAll(), QByteArray("lo de antes"));
    EXPECT_TRUE(Lee(Ruta(nombre)).startsWith("2482294,95,"));
    EXPECT_EQ(QDir(DirArchivo).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});

    // The situation saved before a re-centre asks nothing.
    prueba::Mensajes.clear();
    // With this flag set, the second save of the same name replaces the first without a question,
    // and the wrk ending is kept.
    GuardandoTemporal = Verdadero;
    QString temporal = QStringLiteral("Temporal.wrk");
    GuardaConfiguracion(temporal);
    GuardaConfiguracion(temporal);
    EXPECT_EQ(temporal, QStringLiteral("Temporal.wrk"));
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
}

TEST_F(Configuracion, GuardarSinCarpeta) {
    PonValoresPorDefecto();
    // Saving does not create a missing folder; it stops with 76 and one notice.
    DirArchivo = carpeta.path() + QStringLiteral("/no/existe/");
    QString nombre = QStringLiteral("Orion");
    GuardaConfiguracion(nombre);
    EXPECT_EQ(ErrorArchivo, 76);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("ERROR SID76"));
}

TEST_F(Configuracion, SinInicialLosValoresPorDefecto) {
    // The reset model has a zoom of 0, so the default of 2 found later must come from the load.
    EXPECT_EQ(Zoom, 0.0f);
    // No such file exists in the fresh folder. For this one name that is no error: the defaults
    // are taken silently, where another missing name gives 53 and a notice.
    Carga(QStringLiteral("Inicial.nb1"));
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_FALSE(CargandoConfig);
    const Foto cargada = Toma();
    PonValoresPorDefecto();
    EXPECT_EQ(cargada, Toma());
    // CambiaFecha ran for the loaded instant.
    EXPECT_EQ(FecAno, 2084);
    EXPECT_EQ(FecMes, 3);
    // The default step is one unit of kind 3, so the animation step equals that unit's duration.
    EXPECT_EQ(PasoAnimacion, DuracionPaso[3]);
}

TEST_F(Configuracion, OtroArchivoQueNoExiste) {
    EstadoRaro();
    const Foto antes = Toma();
    Carga(QStringLiteral("Nada.nb1"));
    EXPECT_EQ(ErrorArchivo, 53);
    EXPECT_FALSE(CargandoConfig);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Titulo, QStringLiteral("Cargar configuración"));
    EXPECT_EQ(prueba::Mensajes[0].Texto,
              QStringLiteral("No existe un archivo de configuración con ese nombre."));
    EXPECT_EQ(Toma(), antes);
    // A path is not a name: nothing outside the folder is read.
    Escribe(carpeta.path() + QStringLiteral("/fuera.nb1"), Archivo(LINEA1, "\"\"", LINEA3, LINEA4));
    // The file outside is sound, so the state would change if it were read. Loading refuses this
    // name with 52, whereas saving under it gives 1.
    Carga(QStringLiteral("../fuera.nb1"));
    EXPECT_EQ(ErrorArchivo, 52);
    EXPECT_EQ(Toma(), antes);
}

// The third line stops after three items and the fourth is missing. In Inicial.nb1 this is
// accepted; the same lack in a file of another name gives error 62.
TEST_F(Configuracion, InicialCortoCompletaConLosValoresPorDefecto) {
    EstadoRaro();
    Escribe(Ruta(QStringLiteral("Inicial.nb1")),
            "2451545.5,93,.0646,.7054,0,.5,6\r\n\"Corto\"\r\n7,4,4");
    Carga(QStringLiteral("Inicial.nb1"));
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_EQ(FechaJuliana, 2451545.5);
    EXPECT_EQ(LugarActual, 93);
    EXPECT_EQ(LongitudObs, 0.0646);
    EXPECT_EQ(Zoom, 6.0f);
    EXPECT_EQ(DescripcionConfig, QStringLiteral("Corto"));
    EXPECT_EQ(MagnitudEstrellas, 7);
    EXPECT_EQ(NivelGalaxias, 4);
    // What the file lacks takes its default, not the earlier value.
    EXPECT_EQ(NivelNebPlanetarias, 1);
    EXPECT_EQ(UnidadPaso, 3);
    EXPECT_EQ(CasillasVisibilidad[CAS_REJILLA30], 0);
    EXPECT_EQ(AltoImpresion, 50);
    EXPECT_EQ(ZonaHoraria, 0.0f);
    EXPECT_EQ(Velocidad, 50);
}

// Each value out of its range takes its default; the rest loads.
TEST_F(Configuracion, FueraDeRangoElValorPorDefecto) {
    struct Caso {
        // Both count from 1, as the format is described, and are reduced by one where they index
        // the lists.
        int linea, item;
        const char* valor;
        // A function rather than a value, because the variable has to be read after the load.
        std::function<double()> variable;
        double defecto;
    };
    // The values probe different failures: 1e999 overflows a double, 1e300 fits a double but no
    // 16-bit integer, and 40000 would wrap to -25536 if it were narrowed before the range check. A
    // latitude of 2 lies beyond a quarter turn, about 1.5708.
    const Caso casos[] = {
        {1, 2, "178", [] { return LugarActual; }, 95},
        {1, 2, "-1", [] { return LugarActual; }, 95},
        {1, 7, "0", [] { return Zoom; }, 2},
        {1, 7, "16", [] { return Zoom; }, 2},
        {1, 1, "1e999", [] { return FechaJuliana; }, 2482294},
        {1, 4, "NaN", [] { return LatitudObs; }, 0.640890002250671},
        {1, 4, "2", [] { return LatitudObs; }, 0.640890002250671},
        {1, 3, "-inf", [] { return LongitudObs; }, 0.0829029977321625},
        {3, 1, "8", [] { return MagnitudEstrellas; }, 1},
        {3, 3, "0", [] { return NivelGalaxias; }, 3},
        {3, 13, "0", [] { return UnidadPaso; }, 3},
        {3, 13, "13", [] { return UnidadPaso; }, 3},
        {3, 13, "40000", [] { return UnidadPaso; }, 3},
        {3, 36, "2", [] { return CasillasVisibilidad[CAS_HORIZONTE]; }, 1},
        {4, 1, "0", [] { return AnchoImpresion; }, 100},
        {4, 2, "1e300", [] { return AltoImpresion; }, 50},
        {4, 13, "101", [] { return Velocidad; }, 50},
        {4, 14, "-12.5", [] { return ZonaHoraria; }, 0},
        {4, 16, "100", [] { return CantidadPaso; }, 1},
        {4, 12, "1", [] { return DiametroTelescopio; }, 0.0523596},
    };
    for (const Caso& c : casos) {
        QList<QByteArray> lineas = {LINEA1, "\"\"", LINEA3, LINEA4};
        // Make every other value unlike its default, to see that it loads.
        lineas[0].replace("3.1415926536", "1.5");
        QList<QByteArray> items = lineas[c.linea - 1].split(',');
        items[c.item - 1] = c.valor;
        lineas[c.linea - 1] = items.join(',');
        Escribe(Ruta(QStringLiteral("Rango.nb1")),
                Archivo(lineas[0], lineas[1], lineas[2], lineas[3]));
        EstadoRaro();
        Carga(QStringLiteral("Rango.nb1"));
        EXPECT_TRUE(prueba::Mensajes.empty()) << c.valor;
        EXPECT_EQ(ErrorArchivo, 0) << c.valor;
        EXPECT_DOUBLE_EQ(c.variable(), c.defecto) << c.linea << "," << c.item << " " << c.valor;
        EXPECT_EQ(Direccion, 1.5);
    }
}

// Damaged files: each gives its message or its defaults, never a crash or a
// hang. A file other than "Inicial.nb1" that cannot be read in full
// changes nothing; a damaged "Inicial.nb1" still gives a chart that can be
// drawn.
TEST_F(Configuracion, ArchivosDanados) {
    struct Caso {
        const char* que;
        QByteArray contenido;
        int error; // for a file other than "Inicial.nb1"; 0 loads
    };
    const QByteArray sano = Archivo(LINEA1, "\"\"", LINEA3, LINEA4);
    QByteArray enorme(10 * 1024 * 1024, '7');
    // Error 62 means the file ended too soon, and 13 that an item has the wrong type. Numbers of
    // the right form but without a usable value, such as NaN, load as defaults. Text is treated
    // more leniently: it may lack quotes or a closing quote. The case with odd bytes passes the
    // length 8 explicitly, since its zero byte would otherwise end the array early.
    const Caso casos[] = {
        {"vacio", QByteArray(), 62},
        {"una linea", QByteArray(LINEA1) + "\r\n", 62},
        {"texto por numero", Archivo("\"hoy\",95,0,0,0,0,2", "\"\"", LINEA3, LINEA4), 13},
        {"numero por texto", Archivo(LINEA1, "12345", LINEA3, LINEA4), 0},
        {"10 MB de una linea", enorme, 62},
        {"10 MB de descripcion", Archivo(LINEA1, "\"" + enorme + "\"", LINEA3, LINEA4), 0},
        {"bytes fuera de 1252",
         Archivo(LINEA1, QByteArray("\"\x81\x8D\x8F\x90\x9D\x00\"", 8), LINEA3, LINEA4), 0},
        {"doble signo", Archivo("+-2482294,95,0,0,0,0,2", "\"\"", LINEA3, LINEA4), 13},
        {"bytes en un numero", Archivo("2482294,9\x81,0,0,0,0,2", "\"\"", LINEA3, LINEA4), 13},
        {"comilla sin cerrar", Archivo(LINEA1, "\"sin cerrar, y coma", LINEA3, LINEA4), 0},
        {"comilla en linea 1", Archivo("\"2482294,95,0,0,0,0,2", "\"\"", LINEA3, LINEA4), 13},
        {"NaN y 1e999", Archivo("NaN,95,1e999,0,0,0,2", "\"\"", LINEA3, LINEA4), 0},
        {"logico roto",
         Archivo(LINEA1, "\"\"", LINEA3, QByteArray(LINEA4).replace("#TRUE#", "#SI#")), 13},
        {"sano", sano, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escribe(Ruta(QStringLiteral("Roto.nb1")), c.contenido);
        // Gives both outcomes something to show: after an error these odd values must all survive,
        // and after a success the zoom must have gone from 14.5 to 2.
        EstadoRaro();
        const Foto antes = Toma();
        Carga(QStringLiteral("Roto.nb1"));
        EXPECT_EQ(ErrorArchivo, c.error);
        EXPECT_FALSE(CargandoConfig);
        if (c.error) {
            ASSERT_EQ(prueba::Mensajes.size(), 1u);
            EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("IDC ERROR %1").arg(c.error));
            EXPECT_EQ(Toma(), antes);
        } else {
            EXPECT_TRUE(prueba::Mensajes.empty());
            EXPECT_EQ(Zoom, 2.0f);
        }

        Escribe(Ruta(QStringLiteral("Inicial.nb1")), c.contenido);
        const QString carpetaArchivo = DirArchivo;
        // The same content is now tried as the start-up file on a freshly reset model, as at
        // program start. The folder is kept aside because the reset may change DirArchivo.
        prueba::PreparaModelo();
        DirArchivo = carpetaArchivo;
        Carga(QStringLiteral("Inicial.nb1"));
        EXPECT_TRUE(prueba::Mensajes.empty());
        EXPECT_EQ(ErrorArchivo, 0);
        // The reset leaves the zoom at 0, so even an empty file must have led to usable values
        // being filled in.
        EXPECT_GE(Zoom, 1.0f);
        EXPECT_GE(UnidadPaso, 1);
        EXPECT_LE(UnidadPaso, 12);
        EXPECT_TRUE(std::isfinite(FechaJuliana));
        EXPECT_GT(PasoAnimacion, 0);
    }
}

// The place list: the place's coordinates to the whole second, the zone
// guessed from the longitude, but kept while a configuration loads.
TEST_F(Configuracion, ClickDeLaLista) {
    struct Caso {
        const char16_t* nombre;
        double grados; // west positive
        float zona;
    };
    // One hour of zone covers 15 degrees, and west counts as positive: 74 / 15 is about 4.9 and
    // gives -5, while -139 gives 9. The Spanish places expect one hour more than their longitude
    // alone: Madrid 0 becomes 1 and Las Palmas -1 becomes 0. The country code may be in lower
    // case.
    const Caso casos[] = {
        {u"Nueva York      USA", 74, -5},  {u"Londres         GBR", -2, 0},
        {u"Tokio           JPN", -139, 9}, {u"Madrid          ESP", 3.7, 1},
        {u"Las Palmas G.C. esp", 15.4, 0}, {u"Barcelona       ESP", -2.2, 1},
    };
    for (const Caso& c : casos) {
        Lugares[7].Nombre = QString::fromUtf16(c.nombre);
        double l = c.grados * GRADO;
        // Longitudes are stored from 0 to a full turn, so places to the east lie above pi: -139
        // degrees becomes 221.
        if (l < 0) l += DOS_PI;
        Lugares[7].Longitud = static_cast<float>(l);
        Lugares[7].Latitud = 0.7f;
        LugarActual = 7;
        // None of the expected zones is 4, so this shows both that the first click changes the
        // zone and that the second, during a load, keeps it.
        ZonaHoraria = 4;
        Locali_CboLocalidadClick();
        EXPECT_EQ(ZonaHoraria, c.zona) << c.grados;
        // The tolerance of 1e-5 radians is about two seconds of arc, enough for the rounding to
        // whole seconds and for the single-precision coordinates of the list.
        EXPECT_NEAR(LongitudObs, l, 1e-5);
        EXPECT_NEAR(LatitudObs, 0.7, 1e-5);
        // Whole seconds of arc.
        const double segundos = LatitudObs / SEGUNDO_LECTURA;
        // The latitude must be a whole multiple of the unit; 0.7 radians is about 144385.36
        // seconds, so an unrounded value would fail clearly.
        EXPECT_NEAR(segundos, std::nearbyint(segundos), 1e-6);
        CargandoConfig = Verdadero;
        ZonaHoraria = 4;
        Locali_CboLocalidadClick();
        CargandoConfig = Falso;
        EXPECT_EQ(ZonaHoraria, 4.0f);
    }
}

// The file's coordinates and zone win over the place's.
TEST_F(Configuracion, LaCargaPoneElLugarYDespuesLasCoordenadas) {
    Lugares[93].Nombre = QStringLiteral("Madrid          ESP");
    Lugares[93].Longitud = 0.0646f;
    Lugares[93].Latitud = 0.7054f;
    // The file names place 93 but gives other coordinates and the zone -3.5. Selecting the place
    // sets coordinates as well, so the loader has to apply the file's values after it.
    Escribe(Ruta(QStringLiteral("Lugar.nb1")),
            Archivo("2482294,93,.1,.2,3,.5,2", "\"\"", LINEA3,
                    QByteArray(LINEA4).replace(",50,0,", ",50,-3.5,")));
    Carga(QStringLiteral("Lugar.nb1"));
    EXPECT_EQ(LugarActual, 93);
    EXPECT_EQ(LongitudObs, 0.1);
    EXPECT_EQ(LatitudObs, 0.2);
    EXPECT_EQ(ZonaHoraria, -3.5f);
    // The local time of the date fields follows the loaded zone.
    EXPECT_EQ(CamposHora.Tex_Hora[1], QStringLiteral("12:00"));
    EXPECT_EQ(CamposHora.Tex_Hora[2], QStringLiteral("08:30"));
}

// The folder's entries, hidden ones and every file a save left behind
// included.
QStringList Entradas(const QString& carpeta) {
    // QDir::System brings in broken links and special files as well. The default sort by name
    // makes two listings directly comparable.
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

QByteArray Muestra() {
    // NIMBORA_FUENTE is a string macro that the build has to define, joined here with the literal
    // after it. A missing sample gives an empty array.
    return Lee(QStringLiteral(NIMBORA_FUENTE "/Archivo/Constelaciones.nb1"));
}

// A save that fails at any step leaves the old file byte for byte, no new
// or partial file, and one notice; the dialog's caller sees the error.
TEST_F(Configuracion, UnFalloEnCadaPasoNoPierdeNada) {
    const QByteArray viejo = Muestra();
    // Without this check, a missing sample would let the comparisons below succeed on empty files.
    ASSERT_FALSE(viejo.isEmpty());
    const PasoEscritura pasos[] = {PasoEscritura::Apertura, PasoEscritura::Escritura,
                                   PasoEscritura::Vaciado, PasoEscritura::Confirmacion};
    // Three routes through the save: overwriting after a question, creating a new file, and the
    // temporary save that replaces without asking.
    const char16_t* nombres[] = {u"Constelaciones.nb1", u"Nueva", u"Temporal.wrk"};
    for (const PasoEscritura paso : pasos)
        for (const char16_t* n : nombres) {
            const QString nombre = QString::fromUtf16(n);
            SCOPED_TRACE(nombre.toStdString() + " paso " + std::to_string(static_cast<int>(paso)));
            Escribe(Ruta(QStringLiteral("Constelaciones.nb1")), viejo);
            Escribe(Ruta(QStringLiteral("Temporal.wrk")), viejo);
            const QStringList antes = Entradas(DirArchivo);
            PonValoresPorDefecto();
            prueba::Mensajes.clear();
            GuardandoTemporal = ABool16(nombre.endsWith(QLatin1String(".wrk")));
            // Makes the next save fail at the given step. It is switched off again right after the
            // call, because the setting is global and would also break later saves.
            FallaEscrituraEn(paso);
            QString guardado = nombre;
            GuardaConfiguracion(guardado);
            FallaEscrituraEn(PasoEscritura::Ninguno);
            GuardandoTemporal = Falso;
            EXPECT_EQ(ErrorArchivo, 61);
            EXPECT_EQ(Entradas(DirArchivo), antes);
            EXPECT_EQ(Lee(Ruta(QStringLiteral("Constelaciones.nb1"))), viejo);
            EXPECT_EQ(Lee(Ruta(QStringLiteral("Temporal.wrk"))), viejo);
            ASSERT_FALSE(prueba::Mensajes.empty());
            // The last message is checked and not the count, since overwriting Constelaciones.nb1
            // records its question before the error notice.
            EXPECT_EQ(prueba::Mensajes.back().Titulo, QStringLiteral("Guardar configuración"));
            EXPECT_EQ(prueba::Mensajes.back().Texto, QStringLiteral("ERROR SID61"));
        }
    // With no failure the same saves go through.
    QString nueva = QStringLiteral("Nueva");
    GuardaConfiguracion(nueva);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(Lee(Ruta(nueva)).startsWith("2482294,95,"));
}

// A small file system of its own, filled to the last byte: needs root to
// mount it.
class DiscoLleno : public Configuracion {
  protected:
    void SetUp() override {
        // The base set-up has to run first, because it creates the folder that serves as the mount
        // point.
        Configuracion::SetUp();
        // Skipping in SetUp leaves out the test body, but TearDown still runs, which is why
        // montado records whether there is anything to unmount.
        if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
        if (::mount("tmpfs", QFile::encodeName(DirArchivo).constData(), "tmpfs", 0, "size=64k") !=
            0)
            GTEST_SKIP() << "no tmpfs could be mounted";
        // Set right after the mount, so that TearDown unmounts even when a later step of this
        // set-up fails.
        montado = true;
        Escribe(Ruta(QStringLiteral("Constelaciones.nb1")), Muestra());
        Escribe(Ruta(QStringLiteral("Temporal.wrk")), Muestra());
        QFile relleno(Ruta(QStringLiteral("relleno")));
        // Unbuffered, so a write reports the full disk at once; with a buffer it would seem to
        // succeed and fail later.
        ASSERT_TRUE(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloque(512, 'x');
        // Whole blocks are written until one does not fit, then single bytes take up what is left.
        // The handle closes when SetUp ends, so it does not keep the file system busy at
        // unmounting.
        while (relleno.write(bloque) == bloque.size()) {
        }
        while (relleno.write("x", 1) == 1) {
        }
    }
    void TearDown() override {
        // This happens before the fixture's members are destroyed, so the temporary folder is no
        // longer a mount point when it is deleted.
        if (montado) ::umount(QFile::encodeName(DirArchivo).constData());
    }
    bool montado = false;
};

TEST_F(DiscoLleno, NingunGuardadoDejaUnArchivoAMedias) {
    const QByteArray viejo = Muestra();
    // Taken after the disk was filled, so the list includes relleno; a save may neither add a file
    // nor delete one to gain space.
    const QStringList antes = Entradas(DirArchivo);
    struct Caso {
        const char16_t* nombre;
        bool temporal;
    };
    const Caso casos[] = {
        {u"Constelaciones.nb1", false}, {u"Nueva", false}, {u"Temporal.wrk", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nombre).toStdString());
        PonValoresPorDefecto();
        DescripcionConfig = QString(300, QLatin1Char('d'));
        prueba::Mensajes.clear();
        GuardandoTemporal = ABool16(c.temporal);
        QString nombre = QString::fromUtf16(c.nombre);
        GuardaConfiguracion(nombre);
        GuardandoTemporal = Falso;
        EXPECT_EQ(ErrorArchivo, 61);
        ASSERT_FALSE(prueba::Mensajes.empty());
        EXPECT_EQ(prueba::Mensajes.back().Texto, QStringLiteral("ERROR SID61"));
        EXPECT_EQ(Entradas(DirArchivo), antes);
        EXPECT_EQ(Lee(Ruta(QStringLiteral("Constelaciones.nb1"))), viejo);
        EXPECT_EQ(Lee(Ruta(QStringLiteral("Temporal.wrk"))), viejo);
    }
}

// Runs as a user who may not write everywhere: root becomes nobody.
void SinSerRoot() {
    // Root ignores permission bits, so the tests on read-only folders would prove nothing under
    // it. Setting the user id as root cannot be undone, so this belongs in a child process. Exit
    // code 100 differs from the codes the tests expect and makes a failed switch visible.
    if (geteuid() != 0) return;
    const passwd* nadie = getpwnam("nobody");
    if (!nadie || setuid(nadie->pw_uid) != 0) std::_Exit(100);
}

// A folder that takes no new file, with a file that may be written: the
// file is rewritten in place, and a failure there puts its old bytes back.
TEST_F(Configuracion, CarpetaDeSoloLecturaConArchivoEscribible) {
    const QString nombre = QStringLiteral("Constelaciones.nb1");
    const QByteArray muestra = Muestra();
    Escribe(Ruta(nombre), muestra);
    // QTemporaryDir creates its folder for the owner alone; without this, the user nobody could
    // not even reach the folder inside it.
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta.path()).constData(), 0755), 0);
    // Comes after the file was written, because from here on an ordinary user can create, rename
    // or delete nothing in the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(DirArchivo).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Ruta(nombre)).constData(), 0666), 0);
    // In a child process: exits with ErrorArchivo when the file holds what
    // it should (the new state after a save, the old bytes after a failure)
    // and nothing else was left in the folder; with 200 otherwise.
    const auto guarda = [&](PasoEscritura paso) {
        // Privileges are dropped before anything is saved. The changes to the globals below stay
        // in the child and do not reach the parent's model.
        SinSerRoot();
        EstadoRaro();
        FallaEscrituraEn(paso);
        QString n = nombre;
        GuardaConfiguracion(n);
        const QByteArray escrito = Lee(Ruta(nombre));
        const bool bien = paso == PasoEscritura::Ninguno
                              ? escrito.startsWith("2451545.123456789,177,")
                              : escrito == muestra;
        // _Exit ends the child without running destructors, so it does not delete the folder the
        // parent still uses. Exit codes keep just eight bits, and 0, 61, 70 and 200 all fit.
        std::_Exit(bien && Entradas(DirArchivo) == QStringList{nombre} ? ErrorArchivo : 200);
    };
    const PasoEscritura pasos[] = {PasoEscritura::Apertura, PasoEscritura::Escritura,
                                   PasoEscritura::Vaciado, PasoEscritura::Confirmacion};
    for (const PasoEscritura paso : pasos)
        EXPECT_EXIT(guarda(paso), ::testing::ExitedWithCode(61), "") << static_cast<int>(paso);
    // The children worked on the real file, so the parent can check here that four failed saves
    // left it unchanged.
    EXPECT_EQ(Lee(Ruta(nombre)), muestra);
    EXPECT_EXIT(guarda(PasoEscritura::Ninguno), ::testing::ExitedWithCode(0), "");
    // A new name cannot be made there: the permission error.
    const auto nueva = [] {
        SinSerRoot();
        QString n = QStringLiteral("Otra");
        GuardaConfiguracion(n);
        std::_Exit(ErrorArchivo);
    };
    EXPECT_EXIT(nueva(), ::testing::ExitedWithCode(70), "");
}

// Links that lead out of the folder are bad names for loading and saving,
// whether their end exists or not; a link that stays in the folder is a
// name like any other.
TEST_F(Configuracion, EnlacesQueSalenDeLaCarpeta) {
    const QString fuera = carpeta.path() + QStringLiteral("/fuera.nb1");
    const QString falta = carpeta.path() + QStringLiteral("/falta.nb1");
    const QByteArray original = Archivo(LINEA1, "\"fuera\"", LINEA3, LINEA4);
    struct Caso {
        const char* nombre;
        QString destino;
        bool dentro;
    };
    // The cases cover a direct link, one with no end, a chain through another link, and a relative
    // one. The last two lead to names inside the folder, one of them not yet existing; relative
    // ends are resolved from the folder that holds the link.
    const Caso casos[] = {
        {"AFuera.nb1", fuera, false},
        {"Colgando.nb1", falta, false},
        {"Cadena.nb1", Ruta(QStringLiteral("AFuera.nb1")), false},
        {"Relativo.nb1", QStringLiteral("../fuera.nb1"), false},
        {"Dentro.nb1", QStringLiteral("Destino.nb1"), true},
        {"DentroColgando.nb1", QStringLiteral("Nuevo.nb1"), true},
    };
    for (const Caso& c : casos)
        ASSERT_TRUE(QFile::link(c.destino, Ruta(QString::fromLatin1(c.nombre)))) << c.nombre;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nombre = QString::fromLatin1(c.nombre);
        // Each turn starts with intact files, so a write that went through a link shows up in the
        // turn that caused it.
        Escribe(fuera, original);
        Escribe(Ruta(QStringLiteral("Destino.nb1")), original);
        QFile::remove(Ruta(QStringLiteral("Nuevo.nb1")));
        EstadoRaro();
        const Foto antes = Toma();
        Carga(nombre);
        // The links that stay inside are just loaded in this loop; their results are checked after
        // it.
        if (c.dentro) continue;
        EXPECT_EQ(ErrorArchivo, 52);
        ASSERT_EQ(prueba::Mensajes.size(), 1u);
        EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("IDC ERROR 52"));
        EXPECT_EQ(Toma(), antes);

        prueba::Mensajes.clear();
        QString guardado = nombre;
        GuardaConfiguracion(guardado);
        EXPECT_EQ(ErrorArchivo, 52);
        ASSERT_EQ(prueba::Mensajes.size(), 1u) << "no overwrite question";
        EXPECT_EQ(prueba::Mensajes[0].Texto,
                  QStringLiteral("ERROR SID52 : Nombre de archivo erróneo."));
        EXPECT_EQ(Lee(fuera), original);
        // Saving through a dangling link would create its end, so the missing outside file must
        // still be missing.
        EXPECT_FALSE(QFile::exists(falta));
        EXPECT_FALSE(ArchivoEnLaCarpeta(nombre));
    }
    // The links that stay inside load and save their ends.
    EstadoRaro();
    QString dentro = QStringLiteral("Dentro.nb1");
    // The save must write to the end of the link, as reading Destino.nb1 directly shows.
    GuardaConfiguracion(dentro);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(Lee(Ruta(QStringLiteral("Destino.nb1"))).startsWith("2451545.123456789,"));
    QString colgando = QStringLiteral("DentroColgando.nb1");
    GuardaConfiguracion(colgando);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(Lee(Ruta(QStringLiteral("Nuevo.nb1"))).startsWith("2451545.123456789,"));
    PonValoresPorDefecto();
    // Reads back through the link what was saved through it; the defaults set just before make
    // sure the date comes from the file.
    Carga(dentro);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_EQ(FechaJuliana, 2451545.123456789);
    EXPECT_EQ(Lee(fuera), original);
    // At start-up such a link is not read: silently, the defaults.
    ASSERT_TRUE(QFile::link(fuera, Ruta(QStringLiteral("Inicial.nb1"))));
    EstadoRaro();
    Carga(QStringLiteral("Inicial.nb1"));
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(prueba::Mensajes.empty());
    const Foto cargada = Toma();
    PonValoresPorDefecto();
    // The outside file holds default values except for its description, so it is the text "fuera"
    // that would give away a read.
    EXPECT_EQ(cargada, Toma()) << "nothing of the outside file";
}

// A name longer than the file system holds is a bad name, for loading and
// for saving.
TEST_F(Configuracion, UnNombreDemasiadoLargo) {
    const QString largo = QString(300, QLatin1Char('a')) + QStringLiteral(".nb1");
    EstadoRaro();
    const Foto antes = Toma();
    // A copy, because saving may change the name it is given, and the load below needs the
    // original.
    QString nombre = largo;
    GuardaConfiguracion(nombre);
    EXPECT_EQ(ErrorArchivo, 52);
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Texto,
              QStringLiteral("ERROR SID52 : Nombre de archivo erróneo."));
    Carga(largo);
    EXPECT_EQ(ErrorArchivo, 52);
    // Still one message although the save left one too, because Carga empties the list first.
    ASSERT_EQ(prueba::Mensajes.size(), 1u);
    EXPECT_EQ(prueba::Mensajes[0].Texto, QStringLiteral("IDC ERROR 52"));
    EXPECT_EQ(Toma(), antes);
    // 255 bytes are the limit: accented letters count two.
    QString justo = QString(120, QChar(0xF1)) + QStringLiteral("abcdefghijk.nb1");
    // 120 letters of two bytes and 15 plain ones make 255. A save that lengthened this name for a
    // temporary file would go over the limit, so this case covers that as well.
    ASSERT_EQ(QFile::encodeName(justo).size(), 255);
    prueba::Mensajes.clear();
    GuardaConfiguracion(justo);
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(QFile::exists(Ruta(justo)));
}

// Without HOME the work folder is in the home folder of the password
// database, not in the root folder.
TEST_F(Configuracion, SinHomeLaCarpetaDelUsuario) {
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
    const passwd* usuario = getpwuid(getuid());
    // Checked before the environment is touched, so leaving here changes nothing for later tests.
    ASSERT_NE(usuario, nullptr);
    const QString esperada =
        QFile::decodeName(usuario->pw_dir) + QStringLiteral("/.local/share/nimbora/");
    // By the XDG convention this variable takes precedence over HOME, so it has to be absent for
    // HOME to matter.
    qunsetenv("XDG_DATA_HOME");
    // Null stands for HOME not set and the empty text for HOME set to nothing; both must fall back
    // to the password database. The cast gives the two list elements the same type.
    for (const char* valor : {static_cast<const char*>(nullptr), ""}) {
        if (valor)
            qputenv("HOME", valor);
        else
            qunsetenv("HOME");
        EXPECT_EQ(EnlacesPorDefecto().CarpetaSistema(), esperada) << (valor ? "vacío" : "sin");
    }
    qputenv("HOME", "/casa/de/prueba");
    EXPECT_EQ(EnlacesPorDefecto().CarpetaSistema(),
              QStringLiteral("/casa/de/prueba/.local/share/nimbora/"));
    // The environment belongs to the whole process, so the earlier values are put back for the
    // tests that follow.
    qputenv("HOME", home);
    if (!xdg.isEmpty()) qputenv("XDG_DATA_HOME", xdg);
}

} // namespace
