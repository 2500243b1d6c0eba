/*
 * Checks how catalogue files of fixed-width binary records become the model's global tables,
 * counts and list rows. Tests that need files build records with Bytes, write them with Fichero
 * into the temporary folder DirDatos points to, and run CargaCatalogos. They then compare the
 * tables, the Cargados counts and the Filas lists, and count the notices gathered in
 * prueba::Mensajes. That state is global, so files must be written before the load, and a test
 * that loads more than once prepares the model again in between. Two tests use no files and call
 * the row formatters and the star selection rule directly.
 */
#include "model/angulos.h"
#include "model/catalogos.h"
#include "model/estado.h"
#include "model/vectores.h"
#include "platform/ansi.h"
#include "tests/ayuda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

// Builds one file record field by field, little-endian, Windows-1252.
class Bytes {
  public:
    // Low byte first, whatever the host's own byte order: 258 is 0x0102 and goes out as 02 01.
    Bytes& I16(int16_t v) {
        b_.append(static_cast<char>(v & 0xFF));
        b_.append(static_cast<char>((v >> 8) & 0xFF));
        return *this;
    }
    // Shifting needs an integer, so the float's bits are copied into one of the same size and
    // appended from the lowest byte up: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    Bytes& F32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        for (int i = 0; i < 4; ++i)
            b_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& F64(double f) {
        uint64_t v;
        std::memcpy(&v, &f, 8);
        for (int i = 0; i < 8; ++i)
            b_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    // Pads with blanks to n characters, or cuts a longer text to n, before converting.
    // Windows-1252 has one byte per character, so the field stays n bytes wide even with accents;
    // otherwise every field after it would shift.
    Bytes& Texto(const QString& t, int n) {
        b_.append(AAnsi(t.leftJustified(n, QLatin1Char(' '), true)));
        return *this;
    }
    // Takes right ascension and declination in radians and appends x, y and z as floats, 12 bytes
    // in all.
    Bytes& Vector(double ar, double dec) {
        float x, y, z;
        PasaACartesianas(ar, dec, x, y, z);
        return F32(x).F32(y).F32(z);
    }
    Bytes& Ceros(int n) {
        b_.append(QByteArray(n, '\0'));
        return *this;
    }
    // Returns a reference to the member, so a chain started on a temporary Bytes must have its
    // result copied within the same statement, as the callers here do.
    const QByteArray& Datos() const { return b_; }

  private:
    QByteArray b_;
};

// Radians per degree, pi / 180.
constexpr double G = 0.017453292519943295;

class Catalogos : public ::testing::Test {
  protected:
    // DirDatos is set after PreparaModelo, and the tests that prepare the model again repeat that
    // order. If the folder could not be made, the assertion keeps the test body from running.
    void SetUp() override {
        prueba::PreparaModelo();
        ASSERT_TRUE(carpeta.isValid());
        // Fichero joins DirDatos and the file name with nothing between them, so the final slash
        // is needed.
        DirDatos = carpeta.path() + QLatin1Char('/');
    }
    // Opening with WriteOnly empties an existing file, so a second call with the same name
    // replaces its contents. The QFile closes on return, which leaves the data on disk before any
    // load. A failed assertion leaves only this helper, not the calling test.
    void Fichero(const char* nombre, const QByteArray& datos) {
        QFile f(DirDatos + QLatin1String(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QByteArray Repite(const QByteArray& registro, int veces) {
        return registro.repeated(veces);
    }
    // Counts notices whose whole text matches; each comparison adds 0 or 1. Tests expect 1 rather
    // than "some", so a repeated notice also fails.
    int Avisos(const QString& texto) const {
        int n = 0;
        for (const auto& m : prueba::Mensajes)
            n += m.Texto == texto;
        return n;
    }
    // Matches the beginning only, to count one kind of notice whichever file it names.
    int AvisosQueEmpiezan(const QString& inicio) const {
        int n = 0;
        for (const auto& m : prueba::Mensajes)
            n += m.Texto.startsWith(inicio);
        return n;
    }
    // Each test gets its own fixture and so its own empty folder, deleted with everything in it
    // when the fixture is destroyed.
    QTemporaryDir carpeta;
};

// One star record of NMBDAT1.DAT: 4 bytes of magnitude, 2 of colour and 12 of vector, 18 in all.
QByteArray Estrella(float mag, int16_t color, double ar, double dec) {
    return Bytes().F32(mag).I16(color).Vector(ar, dec).Datos();
}

} // namespace

TEST_F(Catalogos, RegistrosEnSusPosiciones) {
    // The name has 19 characters, so Texto adds one blank; the check after the load expects that
    // blank to be kept.
    Fichero(
        "NMBDATH.DAT",
        Bytes().Texto(QStringLiteral("Málaga          ESP"), 20).F32(0.0829f).F32(0.6409f).Datos());
    QByteArray solar = Bytes().Ceros(107).Datos(); // record 1 is never read
    Bytes mercurio;
    mercurio.Texto(QStringLiteral("MER"), 3);
    // Seven doubles from 0.01 to 0.07, each naming its own position: Movimiento must read 0.01 as
    // the first and Nodo 0.07 as the seventh. With the 3 letters, three more doubles and six
    // floats, the record takes 3 + 80 + 24 = 107 bytes, the size of the zeros before it.
    for (int i = 1; i <= 7; ++i)
        mercurio.F64(i * 0.01);
    mercurio.F64(1.5).F64(2.5).F64(-0.5).F32(0.1f).F32(0.2f).F32(0.3f).F32(0.4f).F32(0.5f).F32(
        0.6f);
    solar += mercurio.Datos();
    Fichero("NMBDATF.DAT", solar);
    Fichero("NMBDATG.DAT", Bytes()
                               .Texto(QStringLiteral("4"), 1)
                               .Texto(QStringLiteral("224"), 6)
                               .F32(0.1866f)
                               .F32(0.7204f)
                               .Texto(QStringLiteral("3.4"), 4)
                               .Texto(QStringLiteral("Galaxia espiral"), 20)
                               .Texto(QStringLiteral("Andrómeda"), 15)
                               .Vector(0.1866, 0.7204)
                               .Datos());
    Fichero("NMBDATE.DAT", Bytes()
                               .I16(1)
                               .Texto(QStringLiteral("ORI"), 3)
                               .Texto(QStringLiteral("Orion"), 20)
                               .Texto(QStringLiteral("Orionis"), 20)
                               .Texto(QStringLiteral("Orión"), 20)
                               .Texto(QStringLiteral("Invierno"), 9)
                               .F32(1.45f)
                               .F32(0.05f)
                               .Vector(1.5, 0.1)
                               .Datos());
    // Two records of 14 bytes with marks 1 and 0, so a wrong record size or a swapped order shows
    // in the checks of slots 0 and 1.
    Fichero("NMBDATB.DAT",
            Bytes().I16(1).Vector(1.0, 0.2).Datos() + Bytes().I16(0).Vector(1.1, 0.3).Datos());
    Fichero("NMBDAT3.DAT", Bytes()
                               .Texto(QStringLiteral("NGC224"), 6)
                               .F32(0.1866f)
                               .F32(0.7204f)
                               .I16(1)
                               .Vector(0.1866, 0.7204)
                               .Datos());
    // The longest star record, 44 bytes: code, name, two angles, magnitude, type and vector.
    // Magnitude comes before type here, as it comes before colour in NMBDAT1.DAT.
    Fichero("NMBDAT2.DAT", Bytes()
                               .Texto(QStringLiteral("ALF CMA"), 8)
                               .Texto(QStringLiteral("Sirio"), 10)
                               .F32(1.7677f)
                               .F32(-0.2917f)
                               .F32(-1.46f)
                               .I16(2)
                               .Vector(1.7677, -0.2917)
                               .Datos());
    Fichero("NMBDAT1.DAT", Estrella(-1.46f, 0, 1.7677, -0.2917));
    Fichero("NMBDATD.DAT", Bytes().Vector(0.5, 0.5).Datos());
    Fichero("NMBDAT6.DAT", Bytes()
                               .Texto(QStringLiteral("M45"), 6)
                               .F32(0.99f)
                               .F32(0.42f)
                               .I16(1)
                               .Vector(0.99, 0.42)
                               .Datos());
    Fichero("NMBDAT7.DAT", Bytes()
                               .Texto(QStringLiteral("N5139"), 6)
                               .F32(3.52f)
                               .F32(-0.83f)
                               .I16(2)
                               .Vector(3.52, -0.83)
                               .Datos());
    Fichero("NMBDATC.DAT",
            Bytes().I16(1).Vector(1.2, 0.0).Datos() + Bytes().I16(0).Vector(1.3, 0.0).Datos());
    // Quasars and pulsars have a code of 12 and no level field, so the vector follows the two
    // angles directly.
    Fichero("NMBDAT8.DAT", Bytes()
                               .Texto(QStringLiteral("3C 273.0"), 12)
                               .F32(3.2685f)
                               .F32(0.0358f)
                               .Vector(3.2685, 0.0358)
                               .Datos());
    Fichero("NMBDAT9.DAT", Bytes()
                               .Texto(QStringLiteral("J0835-4510"), 12)
                               .F32(2.2486f)
                               .F32(-0.7885f)
                               .Vector(2.2486, -0.7885)
                               .Datos());
    CargaCatalogos();

    EXPECT_EQ(Lugares[0].Nombre, QStringLiteral("Málaga          ESP "));
    EXPECT_FLOAT_EQ(Lugares[0].Longitud, 0.0829f);
    EXPECT_FLOAT_EQ(Lugares[0].Latitud, 0.6409f);
    // The skipped first record keeps its place: the second one lands in slot 1, slot 0 stays
    // empty, and the count is 1.
    EXPECT_EQ(Cargados.CuerposSolares, 1);
    const RegCuerpoSolar& m = CuerposSolares[1];
    EXPECT_EQ(m.Abreviatura, QStringLiteral("MER"));
    EXPECT_DOUBLE_EQ(m.Movimiento, 0.01);
    EXPECT_DOUBLE_EQ(m.Nodo, 0.07);
    EXPECT_DOUBLE_EQ(m.Dec, -0.5);
    EXPECT_FLOAT_EQ(m.Prof, 0.6f);
    EXPECT_EQ(CuerposSolares[0].Abreviatura, QString());
    // Text fields come back with their padding. The row formatters rely on it to line up their
    // columns.
    EXPECT_EQ(Messier[0].NGC, QStringLiteral("224   "));
    EXPECT_EQ(Messier[0].Nombre, QStringLiteral("Andrómeda      "));
    EXPECT_EQ(Messier[0].Magnitud, QStringLiteral("3.4 "));
    EXPECT_FLOAT_EQ(Messier[0].Dec, 0.7204f);
    EXPECT_EQ(Constelaciones[0].Nivel, 1);
    EXPECT_EQ(Constelaciones[0].Visible, QStringLiteral("Invierno "));
    EXPECT_FLOAT_EQ(Constelaciones[0].AR, 1.45f);
    EXPECT_EQ(TrazosConstelacion[0].Marca, 1);
    EXPECT_EQ(TrazosConstelacion[1].Marca, 0);
    EXPECT_EQ(Cargados.TrazosConstelacion, 2);
    EXPECT_EQ(Galaxias[0].Nivel, 1);
    EXPECT_EQ(Galaxias[0].Codigo, QStringLiteral("NGC224"));
    EXPECT_EQ(CatalogoEstrellas[0].Tipo, 2);
    EXPECT_FLOAT_EQ(CatalogoEstrellas[0].Magnitud, -1.46f);
    EXPECT_FLOAT_EQ(Estrellas[0].Magnitud, -1.46f);
    EXPECT_EQ(Cargados.Estrellas, 1);
    EXPECT_EQ(Cargados.PuntosViaLactea, 1);
    float x, y, z;
    PasaACartesianas(0.5, 0.5, x, y, z);
    // The expected value goes through the same conversion as the written one, so this checks the
    // position of Z in the record, not the conversion itself.
    EXPECT_FLOAT_EQ(PuntosViaLactea[0].Z, z);
    EXPECT_EQ(Cargados.CumulosAbiertos, 1);
    EXPECT_EQ(CumulosAbiertos[0].Codigo, QStringLiteral("M45   "));
    // The load also builds the list rows. Comparing whole lists checks both the text and that
    // there is exactly one row.
    EXPECT_EQ(FilasCumAbiertos, QStringList{FilaObjetoProfundo(CumulosAbiertos[0])});
    EXPECT_EQ(CumulosGlobulares[0].Nivel, 2);
    EXPECT_FLOAT_EQ(CumulosGlobulares[0].Dec, -0.83f);
    EXPECT_EQ(FilasCumGlobulares.size(), 1);
    EXPECT_EQ(Cargados.LimitesConstelacion, 2);
    EXPECT_EQ(LimitesConstelacion[1].Marca, 0);
    PasaACartesianas(1.3, 0.0, x, y, z);
    EXPECT_FLOAT_EQ(LimitesConstelacion[1].X, x);
    EXPECT_EQ(Cargados.Quasares, 1);
    EXPECT_EQ(Quasares[0].Codigo, QStringLiteral("3C 273.0    "));
    EXPECT_FLOAT_EQ(Quasares[0].AR, 3.2685f);
    EXPECT_FLOAT_EQ(Quasares[0].Dec, 0.0358f);
    PasaACartesianas(3.2685, 0.0358, x, y, z);
    EXPECT_FLOAT_EQ(Quasares[0].Z, z);
    EXPECT_EQ(FilasQuasares, QStringList{FilaObjetoCompacto(Quasares[0])});
    EXPECT_EQ(Pulsares[0].Codigo, QStringLiteral("J0835-4510  "));
    EXPECT_FLOAT_EQ(Pulsares[0].Dec, -0.7885f);
    EXPECT_EQ(FilasPulsares.size(), 1);
    EXPECT_EQ(Cargados.AgujerosNegros, 0);
    // Two files are missing: one notice each, naming it.
    EXPECT_EQ(AvisosQueEmpiezan(QStringLiteral("ERROR CTA53: No existe el fichero ")), 2);
    // NMBDAT4.DAT is the other file not written. Files that are merely short, such as NMBDAT1.DAT
    // with one star, give a CTA62 notice, which the prefix above leaves out of the count.
    EXPECT_EQ(Avisos(QStringLiteral("ERROR CTA53: No existe el fichero NMBDAT5.DAT")), 1);
}

TEST_F(Catalogos, FilasDeLasListas) {
    Messier[0] = {QStringLiteral("4"),
                  QStringLiteral("224   "),
                  static_cast<float>(0.71 * 15 * G),
                  static_cast<float>(41.27 * G),
                  QStringLiteral("3.4 "),
                  QStringLiteral("Galaxia espiral     "),
                  QStringLiteral("Andrómeda      "),
                  0,
                  0,
                  1};
    // The row number is the index plus one, in three columns. The padded fields follow, two blanks
    // apart.
    EXPECT_EQ(FilaMessier(0),
              QStringLiteral("  1 224     Galaxia espiral       Andrómeda        3.4   ") +
                  FormateaAscRecta(Messier[0].AR) + QStringLiteral("  ") +
                  FormateaAngulo(Messier[0].Dec));
    // The same object in slot 101 becomes number 102, and its row stops after the type column.
    // With identical data, only the index can make that difference.
    Messier[101] = Messier[0];
    EXPECT_EQ(FilaMessier(101), QStringLiteral("102 224     Galaxia espiral     "));

    Constelaciones[0] = {1,
                         QStringLiteral("ORI"),
                         QStringLiteral("Orion").leftJustified(20),
                         QStringLiteral("Orionis").leftJustified(20),
                         QStringLiteral("Orión").leftJustified(20),
                         QStringLiteral("Invierno "),
                         0,
                         0,
                         0,
                         0,
                         1};
    // The level, 1 here, does not appear in the row.
    EXPECT_EQ(
        FilaConstelacion(0),
        QStringLiteral(
            " ORI   Orion                 Orionis               Orión                  Invierno "));

    RegObjetoProfundo norte{QStringLiteral("NGC224"), 0.1866f, 0.7204f, 3, 0, 0, 1};
    RegObjetoProfundo sur = norte;
    // Same object south of the equator. The minus sign makes the angle's text one character
    // longer, so the row has four blanks before it instead of five.
    sur.Dec = -0.7204f;
    const QString fn = FilaObjetoProfundo(norte), fs = FilaObjetoProfundo(sur);
    EXPECT_TRUE(fn.startsWith(QStringLiteral("  NGC224   3   ")));
    EXPECT_EQ(fn, QStringLiteral("  NGC224   3   ") + FormateaAscRecta(0.1866f) +
                      QStringLiteral("     ") + FormateaAngulo(0.7204f));
    EXPECT_EQ(fs, QStringLiteral("  NGC224   3   ") + FormateaAscRecta(0.1866f) +
                      QStringLiteral("    ") + FormateaAngulo(-0.7204f));
    EXPECT_EQ(fn.size(), fs.size()); // the digits line up

    // Quasars and pulsars: the deep-sky columns under a code of 12.
    RegObjetoCompacto qn{QStringLiteral("3C 273.0    "), 3.2685f, 0.0358f, 0, 0, 1};
    RegObjetoCompacto qs = qn;
    qs.Dec = -0.0358f;
    EXPECT_EQ(FilaObjetoCompacto(qn), QStringLiteral("   3C 273.0          ") +
                                          FormateaAscRecta(3.2685f) + QStringLiteral("     ") +
                                          FormateaAngulo(0.0358f));
    EXPECT_EQ(FilaObjetoCompacto(qs), QStringLiteral("   3C 273.0          ") +
                                          FormateaAscRecta(3.2685f) + QStringLiteral("    ") +
                                          FormateaAngulo(-0.0358f));
    EXPECT_EQ(FilaObjetoCompacto(qn).size(), FilaObjetoCompacto(qs).size());

    // 45 degrees, 12 minutes and 30 seconds. The star row shows only 45 and 12, without the
    // seconds.
    const double d = (45 + 12 / 60.0 + 30 / 3600.0) * G;
    RegEstrellaCatalogo e{QStringLiteral("ALF CMA "),
                          QStringLiteral("Sirio     "),
                          1.7677f,
                          static_cast<float>(-d),
                          -1.46f,
                          3,
                          0,
                          0,
                          1};
    const QChar g(0x00B0);
    // The right ascension loses its first character and keeps the next seven. Magnitude has one
    // decimal and a comma, so -1.46 reads -1,5; type 3 reads X.
    EXPECT_EQ(FilaEstrella(e), QStringLiteral("ALF CMA  ") + FormateaAscRecta(1.7677f).mid(1, 7) +
                                   QStringLiteral(" -45") + g +
                                   QStringLiteral(" 12' -1,5 X Sirio     "));
    e.Dec = static_cast<float>(d);
    e.Magnitud = 0.04f;
    e.Tipo = 1;
    // The code and its blank take 9 characters, the right ascension 7 and a separator 1, so
    // position 17 is the sign's column. A northern star has a blank there, and a magnitude of 0.04
    // has one in place of its own sign.
    EXPECT_EQ(FilaEstrella(e).mid(17),
              QStringLiteral(" 45") + g + QStringLiteral(" 12'  0,0 V Sirio     "));
}

TEST_F(Catalogos, SeleccionDeLaListaDeEstrellas) {
    struct Caso {
        const char* codigo;
        float magnitud;
        bool listada;
    };
    // Codes that start with V, or hold just a number, are listed up to magnitude 3.0 inclusive:
    // 3.0 passes and 3.01 does not. A lower-case v at 4.0 and a blank code are left out too, while
    // ALF CMA and 1 CAS are listed though fainter than 3.0. Codes are 8 wide, as loaded.
    const Caso casos[] = {{"ALF CMA ", 4.5f, true},   {"V  CEP  ", 3.0f, true},
                          {"V  CEP  ", 3.01f, false}, {"v  CEP  ", 4.0f, false},
                          {"  123   ", 3.0f, true},   {"  123   ", 3.5f, false},
                          {"        ", 5.0f, false},  {" 1 CAS  ", 6.0f, true}};
    for (const Caso& c : casos) {
        RegEstrellaCatalogo e;
        e.Codigo = QString::fromLatin1(c.codigo);
        e.Magnitud = c.magnitud;
        EXPECT_EQ(EstrellaEnLista(e), c.listada) << c.codigo << " " << c.magnitud;
    }
}

// 2,583 stars, every one eligible: the list stops at 1,483 rows and its
// index points at the stars.
TEST_F(Catalogos, ListaDeEstrellasLimitada) {
    QByteArray todo;
    for (int i = 0; i < 2583; ++i) {
        // Odd stars get a V code and magnitude 5.0, which the selection rejects; even ones get X
        // and 2.0, which it accepts. From 0 to 2582 there are 1292 even numbers.
        const bool variable = i % 2 == 1;
        todo +=
            Bytes()
                .Texto(variable ? QStringLiteral("V%1").arg(i) : QStringLiteral("X%1").arg(i), 8)
                .Texto(QString(), 10)
                .F32(1)
                .F32(0)
                .F32(variable ? 5.0f : 2.0f)
                .I16(0)
                .Vector(1, 0)
                .Datos();
    }
    Fichero("NMBDAT2.DAT", todo);
    CargaCatalogos();
    EXPECT_EQ(Cargados.CatalogoEstrellas, 2583);
    ASSERT_EQ(FilasEstrellas.size(), 1292); // the even ones
    // Row 1 is the second star listed, and star 1 was left out, so it must point to star 2.
    EXPECT_EQ(IndiceListaEstrellas[1], 2);

    todo.clear();
    for (int i = 0; i < 2583; ++i)
        todo += Bytes()
                    .Texto(QStringLiteral("X%1").arg(i), 8)
                    .Texto(QString(), 10)
                    .F32(1)
                    .F32(0)
                    .F32(2)
                    .I16(0)
                    .Vector(1, 0)
                    .Datos();
    Fichero("NMBDAT2.DAT", todo);
    // Clears what the first load left before the second one, then points DirDatos at the folder
    // again.
    prueba::PreparaModelo();
    DirDatos = carpeta.path() + QLatin1Char('/');
    CargaCatalogos();
    EXPECT_EQ(FilasEstrellas.size(), 1483);
    // With no star left out, row and star numbers agree, so the last of the 1483 rows points to
    // star 1482.
    EXPECT_EQ(IndiceListaEstrellas[1482], 1482);
}

TEST_F(Catalogos, FicheroCortoYLargo) {
    const QByteArray e = Estrella(1.0f, 1, 1.0, 0.5);
    // 10 x 18 + 7 = 187 bytes. The 7 left over are not a record: the count is 10 and slot 10 stays
    // at zero.
    Fichero("NMBDAT1.DAT", Repite(e, 10) + e.left(7)); // ten records and a piece
    // 1000 records for a table that takes 900; the rest are ignored without a notice.
    Fichero("NMBDATD.DAT", Repite(Bytes().Vector(0.2, 0.1).Datos(), 1000));
    CargaCatalogos();
    EXPECT_EQ(Cargados.Estrellas, 10);
    EXPECT_FLOAT_EQ(Estrellas[9].Magnitud, 1.0f);
    EXPECT_EQ(Estrellas[10].Magnitud, 0);
    EXPECT_EQ(Estrellas[10].Z, 0);
    EXPECT_EQ(Cargados.PuntosViaLactea, 900);
    // All 16 catalogue names start with NMBDAT, and two of the files exist.
    EXPECT_EQ(AvisosQueEmpiezan(QStringLiteral("ERROR CTA53: No existe el fichero NMBDAT")), 14);
    // The short file says so, once, with what it holds; the long one is
    // read as far as it needs.
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA62: El fichero NMBDAT1.DAT solo tiene 10 de sus 26520 "
                              "registros")),
        1);
    EXPECT_EQ(AvisosQueEmpiezan(QStringLiteral("ERROR CTA62")), 1);
}

// Half a star file loads half its stars and says which file fell short.
TEST_F(Catalogos, FicheroPartidoPorLaMitad) {
    const QByteArray e = Estrella(5.0f, 0, 2.0, 0.3);
    Fichero("NMBDAT1.DAT", Repite(e, 13260) + e.left(5));
    // These records are all zeros, which the solar-system test below shows to load as no bodies,
    // yet the notice counts 4: it reports records present, not valid ones.
    Fichero("NMBDATF.DAT", Repite(Bytes().Ceros(107).Datos(), 5)); // record 1 and four of 11
    CargaCatalogos();
    EXPECT_EQ(Cargados.Estrellas, 13260);
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA62: El fichero NMBDAT1.DAT solo tiene 13260 de sus 26520 "
                              "registros")),
        1);
    EXPECT_EQ(Avisos(QStringLiteral("ERROR CTA62: El fichero NMBDATF.DAT solo tiene 4 de sus 11 "
                                    "registros")),
              1);
}

// A solar-system file with no valid record loads none: the count is 0.
TEST_F(Catalogos, CuerposSolaresSinRegistroValido) {
    // 3 + 104 = 107 bytes, one whole record.
    const QByteArray registro = Bytes().Texto(QStringLiteral("MER"), 3).Ceros(104).Datos();
    // Each case fails differently: no data, only the record that is skipped, a full 1 + 11 records
    // of zeros, and 213 bytes, one short of the 214 that would complete a second record.
    const struct {
        const char* caso;
        QByteArray datos;
    } casos[] = {
        {"vacio", QByteArray()},
        {"solo el primero", registro},
        {"ceros", QByteArray(12 * 107, '\0')},
        {"213 bytes", Repite(registro, 2).left(213)},
    };
    for (const auto& c : casos) {
        // Each case starts from a freshly prepared model, so a count cannot carry over from the
        // case before.
        prueba::PreparaModelo();
        DirDatos = carpeta.path() + QLatin1Char('/');
        Fichero("NMBDATF.DAT", c.datos);
        CargaCatalogos();
        EXPECT_EQ(Cargados.CuerposSolares, 0) << c.caso;
    }
}

// A file that is there but cannot be read is named in its notice.
TEST_F(Catalogos, FicheroQueNoSeAbre) {
    // A folder with the file's name exists but cannot be opened as a file. That gives CTA75
    // instead of CTA53, so only the other 15 are reported as missing.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("NMBDAT3.DAT")));
    CargaCatalogos();
    EXPECT_EQ(Avisos(QStringLiteral("ERROR CTA75: NMBDAT3.DAT")), 1);
    EXPECT_EQ(AvisosQueEmpiezan(QStringLiteral("ERROR CTA53: No existe el fichero NMBDAT")), 15);
    EXPECT_EQ(Cargados.Galaxias, 0);
}

TEST_F(Catalogos, RegistrosImposiblesSeRechazan) {
    QByteArray estrellas = Estrella(1.0f, 1, 1.0, 0.5);
    // The three bad stars break one rule each and are otherwise well formed, so the count of 3
    // shows that each check works alone.
    estrellas += Bytes().F32(NAN).I16(0).Vector(1, 0).Datos();          // magnitude not a number
    estrellas += Bytes().F32(2).I16(0).F32(0.5f).F32(0).F32(0).Datos(); // not a unit vector
    estrellas += Estrella(2.0f, 7, 1.0, 0.5);                           // colour out of range
    estrellas += Estrella(3.0f, 2, 2.0, -0.5);
    Fichero("NMBDAT1.DAT", estrellas);
    // Level 9 is rejected and level 2 in the next record accepted; the rest of both records is
    // valid.
    QByteArray galaxias =
        Bytes().Texto(QStringLiteral("NGC1"), 6).F32(1).F32(0.5f).I16(9).Vector(1, 0.5).Datos();
    galaxias +=
        Bytes().Texto(QStringLiteral("NGC2"), 6).F32(1).F32(0.5f).I16(2).Vector(1, 0.5).Datos();
    Fichero("NMBDAT3.DAT", galaxias);
    Fichero("NMBDATH.DAT", Bytes().Texto(QStringLiteral("Roto"), 20).F32(INFINITY).F32(0).Datos());
    // A declination of 2.0 radians exceeds pi / 2, about 1.571. Its vector is valid, so the angle
    // alone causes the rejection.
    Fichero("NMBDAT8.DAT",
            Bytes().Texto(QStringLiteral("Q1"), 12)
                    .F32(1)
                    .F32(2.0f) // beyond the pole
                    .Vector(1, 0.5)
                    .Datos() +
                Bytes().Texto(QStringLiteral("Q2"), 12).F32(1).F32(0.5f).Vector(1, 0.5).Datos());
    CargaCatalogos();
    // A rejected record keeps its slot, zeroed, so later stars stay at their file positions: the
    // fifth is still in slot 4 and the count is 5.
    EXPECT_EQ(Cargados.Estrellas, 5);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Estrellas[i].Magnitud, 0) << i;
        EXPECT_EQ(Estrellas[i].X, 0) << i;
        EXPECT_EQ(Estrellas[i].Z, 0) << i;
    }
    EXPECT_FLOAT_EQ(Estrellas[4].Magnitud, 3.0f);
    EXPECT_EQ(Galaxias[0].Nivel, 0);
    EXPECT_EQ(Galaxias[1].Nivel, 2);
    // The only place in the file was rejected, so here the count is 0 and the list has no row.
    EXPECT_EQ(Cargados.Lugares, 0);
    EXPECT_TRUE(FilasLocalidad.isEmpty());
    // One notice per file with the number of rejected records, plural for 3 and singular for 1.
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA13: 3 registros no válidos en el fichero NMBDAT1.DAT")), 1);
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA13: 1 registro no válido en el fichero NMBDAT3.DAT")), 1);
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA13: 1 registro no válido en el fichero NMBDATH.DAT")), 1);
    EXPECT_EQ(
        Avisos(QStringLiteral("ERROR CTA13: 1 registro no válido en el fichero NMBDAT8.DAT")), 1);
    EXPECT_EQ(Quasares[0].Codigo, QString());
    EXPECT_EQ(Quasares[1].Codigo, QStringLiteral("Q2          "));
    // The rejected first quasar still counts because a valid one follows it.
    EXPECT_EQ(Cargados.Quasares, 2);
}

TEST_F(Catalogos, SinFicheros) {
    CargaCatalogos();
    // In loading order: the loop compares notice i with file i, so changing the order in which
    // CargaCatalogos reads the files means changing this list.
    const char* ficheros[] = {"NMBDATH.DAT", "NMBDATF.DAT", "NMBDATG.DAT", "NMBDATE.DAT",
                              "NMBDATB.DAT", "NMBDAT3.DAT", "NMBDAT4.DAT", "NMBDAT5.DAT",
                              "NMBDAT2.DAT", "NMBDAT1.DAT", "NMBDATD.DAT", "NMBDAT6.DAT",
                              "NMBDAT7.DAT", "NMBDATC.DAT", "NMBDAT8.DAT", "NMBDAT9.DAT"};
    // Stops the test on a wrong count, since the loop below indexes 16 entries. It also shows that
    // a missing file gives no second notice for being short.
    ASSERT_EQ(prueba::Mensajes.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        const auto& m = prueba::Mensajes[i];
        EXPECT_EQ(m.Titulo, QStringLiteral("Cargando datos iniciales"));
        EXPECT_EQ(m.Texto, QStringLiteral("ERROR CTA53: No existe el fichero ") +
                               QLatin1String(ficheros[i]));
        EXPECT_EQ(m.Lineas, 1);
        EXPECT_EQ(m.Tipo, 1);
    }
    EXPECT_EQ(Cargados.Estrellas, 0);
    EXPECT_TRUE(FilasMessier.isEmpty());
    EXPECT_TRUE(FilasEstrellas.isEmpty());
}
