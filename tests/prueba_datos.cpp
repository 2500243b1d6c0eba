// The catalogue files shipped in Datos/, read by the program's loader.

#include "model/catalogos.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "model/vectores.h"
#include "tests/ayuda.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

using namespace nimbora;

namespace {

constexpr double G = 0.017453292519943295;

class Datos : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { prueba::PreparaModeloConDatos(); }
};

double Separacion(float x1, float y1, float z1, float x2, float y2, float z2) {
    const double cx = double(y1) * z2 - double(z1) * y2, cy = double(z1) * x2 - double(x1) * z2,
                 cz = double(x1) * y2 - double(y1) * x2;
    const double d = double(x1) * x2 + double(y1) * y2 + double(z1) * z2;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), d);
}

// The vector of a record is the direction of its own position.
template <typename Reg> void VectoresDeSuPosicion(const Reg* tabla, int n, const char* nombre) {
    for (int i = 0; i < n; ++i) {
        const Reg& r = tabla[i];
        float x, y, z;
        PasaACartesianas(r.AR, r.Dec, x, y, z);
        EXPECT_LT(Separacion(x, y, z, r.X, r.Y, r.Z), 1e-5) << nombre << " " << i;
    }
}

double Distancia(const RegEstrella& e, double ar, double dec) {
    float x, y, z;
    PasaACartesianas(ar, dec, x, y, z);
    return Separacion(x, y, z, e.X, e.Y, e.Z);
}

} // namespace

TEST_F(Datos, TamanosYCuentas) {
    const std::pair<const char*, int> ficheros[] = {
        {"NMBDATH.DAT", 178 * 28},   {"NMBDATF.DAT", 12 * 107},  {"NMBDATG.DAT", 109 * 66},
        {"NMBDATE.DAT", 88 * 94},    {"NMBDATB.DAT", 873 * 14},  {"NMBDAT3.DAT", 1234 * 28},
        {"NMBDAT4.DAT", 142 * 28},   {"NMBDAT5.DAT", 174 * 28},  {"NMBDAT2.DAT", 2583 * 44},
        {"NMBDAT1.DAT", 26520 * 18}, {"NMBDATD.DAT", 900 * 12},  {"NMBDAT6.DAT", 296 * 28},
        {"NMBDAT7.DAT", 75 * 28},    {"NMBDATC.DAT", 1817 * 14}, {"NMBDAT8.DAT", 29 * 32},
        {"NMBDAT9.DAT", 14 * 32}};
    for (const auto& [nombre, bytes] : ficheros)
        EXPECT_EQ(QFileInfo(prueba::CarpetaDatosFuente() + QLatin1String(nombre)).size(), bytes)
            << nombre;
    EXPECT_TRUE(prueba::Mensajes.empty());
    EXPECT_EQ(Cargados.Lugares, 178);
    EXPECT_EQ(Cargados.CuerposSolares, 11);
    EXPECT_EQ(Cargados.Messier, 109);
    EXPECT_EQ(Cargados.Constelaciones, 88);
    EXPECT_EQ(Cargados.TrazosConstelacion, 873);
    EXPECT_EQ(Cargados.Galaxias, 1234);
    EXPECT_EQ(Cargados.NebPlanetarias, 129); // all the planetary nebulae of the source
    EXPECT_EQ(Cargados.NebDifusas, 174);
    EXPECT_EQ(Cargados.CatalogoEstrellas, 2583);
    EXPECT_EQ(Cargados.Estrellas, 26520);
    EXPECT_EQ(Cargados.PuntosViaLactea, 900);
    EXPECT_EQ(Cargados.CumulosAbiertos, 296);
    EXPECT_EQ(Cargados.CumulosGlobulares, 75);
    EXPECT_EQ(Cargados.LimitesConstelacion, 1817);
    EXPECT_EQ(LimitesConstelacion.size(), 1817u); // the table is sized to its file
    EXPECT_EQ(Cargados.Quasares, 29);
    EXPECT_EQ(Cargados.Pulsares, 14);
    EXPECT_EQ(Cargados.AgujerosNegros, 0); // no package ships black holes
    EXPECT_EQ(FilasCumAbiertos.size(), 296);
    EXPECT_EQ(FilasCumGlobulares.size(), 75);
    EXPECT_EQ(FilasQuasares.size(), 29);
    EXPECT_EQ(FilasPulsares.size(), 14);
    EXPECT_EQ(FilasLocalidad.size(), 178);
    EXPECT_EQ(FilasMessier.size(), 109);
    EXPECT_EQ(FilasConstelaciones.size(), 88);
    EXPECT_EQ(FilasGalaxias.size(), 1234);
    EXPECT_EQ(FilasNebPlanetarias.size(), 129);
    EXPECT_EQ(FilasNebDifusas.size(), 174);
    EXPECT_EQ(FilasEstrellas.size(), 1483);
}

TEST_F(Datos, VectoresYPosiciones) {
    VectoresDeSuPosicion(Messier.data(), Cargados.Messier, "Messier");
    VectoresDeSuPosicion(Galaxias.data(), Cargados.Galaxias, "galaxias");
    VectoresDeSuPosicion(NebPlanetarias.data(), Cargados.NebPlanetarias, "planetarias");
    VectoresDeSuPosicion(NebDifusas.data(), Cargados.NebDifusas, "difusas");
    VectoresDeSuPosicion(CatalogoEstrellas.data(), Cargados.CatalogoEstrellas, "estrellas");
    VectoresDeSuPosicion(CumulosAbiertos.data(), Cargados.CumulosAbiertos, "abiertos");
    VectoresDeSuPosicion(CumulosGlobulares.data(), Cargados.CumulosGlobulares, "globulares");
    VectoresDeSuPosicion(Quasares.data(), Cargados.Quasares, "quasares");
    VectoresDeSuPosicion(Pulsares.data(), Cargados.Pulsares, "pulsares");
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i) {
        const RegPuntoTrazo& p = LimitesConstelacion[i];
        ASSERT_NEAR(double(p.X) * p.X + double(p.Y) * p.Y + double(p.Z) * p.Z, 1, 1e-6) << i;
    }
    for (int i = 0; i < Cargados.Estrellas; ++i) {
        const RegEstrella& e = Estrellas[i];
        ASSERT_NEAR(double(e.X) * e.X + double(e.Y) * e.Y + double(e.Z) * e.Z, 1, 1e-6) << i;
    }
}

// Each level ends where the level tables say: the files are sorted by
// magnitude or by size level.
TEST_F(Datos, OrdenPorNiveles) {
    for (int i = 1; i < Cargados.Estrellas; ++i)
        ASSERT_LE(Estrellas[i - 1].Magnitud, Estrellas[i].Magnitud) << i;
    for (int i = 1; i < Cargados.CatalogoEstrellas; ++i)
        ASSERT_LE(CatalogoEstrellas[i - 1].Magnitud, CatalogoEstrellas[i].Magnitud) << i;
    auto niveles = [](const RegObjetoProfundo* t, int n, const int16_t* fines, int maximo) {
        for (int i = 0; i < n; ++i) {
            int nivel = 1;
            while (nivel < maximo && i > fines[nivel])
                ++nivel;
            EXPECT_EQ(t[i].Nivel, nivel) << i;
        }
    };
    niveles(Galaxias.data(), Cargados.Galaxias, NumGalaxiasNivel.data(), 4);
    niveles(NebPlanetarias.data(), Cargados.NebPlanetarias, NumNebPlanetNivel.data(), 2);
    niveles(NebDifusas.data(), Cargados.NebDifusas, NumNebDifusasNivel.data(), 2);
    niveles(CumulosAbiertos.data(), Cargados.CumulosAbiertos, NumCumAbiertosNivel.data(), 2);
    niveles(CumulosGlobulares.data(), Cargados.CumulosGlobulares, NumCumGlobularesNivel.data(), 2);
    // A figure level never ends in the middle of a stroke: the point after
    // each level's end starts a new one.
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(TrazosConstelacion[NumLineasConstNivel[n] + 1].Marca, 0) << n;
    EXPECT_NE(TrazosConstelacion[0].Marca, 0);
    for (int i = 0; i < Cargados.Constelaciones; ++i) {
        EXPECT_GE(Constelaciones[i].Nivel, 1);
        EXPECT_LE(Constelaciones[i].Nivel, 4);
    }
}

TEST_F(Datos, ObjetosConocidos) {
    const double sirio[2] = {(6 + 45 / 60.0 + 8.9 / 3600) * 15 * G,
                             -(16 + 42 / 60.0 + 58 / 3600.0) * G};
    const double vega[2] = {(18 + 36 / 60.0 + 56.3 / 3600) * 15 * G,
                            (38 + 47 / 60.0 + 1 / 3600.0) * G};
    EXPECT_LT(Distancia(Estrellas[0], sirio[0], sirio[1]), 1e-4);
    bool vegaEnCatalogo = false;
    for (int i = 0; i < 10; ++i)
        vegaEnCatalogo |= Distancia(Estrellas[i], vega[0], vega[1]) < 1e-4;
    EXPECT_TRUE(vegaEnCatalogo);
    EXPECT_EQ(CatalogoEstrellas[0].Codigo, QStringLiteral("ALF CMA "));
    EXPECT_NEAR(CatalogoEstrellas[0].Magnitud, -1.46, 0.05);
    bool vegaConNombre = false;
    for (int i = 0; i < 10; ++i)
        vegaConNombre |= CatalogoEstrellas[i].Codigo == QStringLiteral("ALF LYR ");
    EXPECT_TRUE(vegaConNombre);

    auto cerca = [](const RegMessier& m, double ar, double dec) {
        return std::fabs(m.AR - ar) < 0.005 && std::fabs(m.Dec - dec) < 0.005;
    };
    EXPECT_TRUE(
        cerca(Messier[30], (0 + 42 / 60.0 + 44 / 3600.0) * 15 * G, (41 + 16 / 60.0) * G)); // M31
    EXPECT_EQ(Messier[30].Clase, QStringLiteral("2"));
    EXPECT_TRUE(
        cerca(Messier[41], (5 + 35 / 60.0 + 17 / 3600.0) * 15 * G, -(5 + 23 / 60.0) * G)); // M42
    EXPECT_TRUE(cerca(Messier[44], (3 + 47 / 60.0) * 15 * G, (24 + 7 / 60.0) * G));        // M45
    EXPECT_EQ(FilaMessier(101).size(), 3 + 1 + 6 + 2 + 20);

    const RegLugar& malaga = Lugares[95];
    EXPECT_TRUE(malaga.Nombre.startsWith(QStringLiteral("Málaga")));
    EXPECT_EQ(malaga.Nombre.mid(16, 3), QStringLiteral("ESP"));
    EXPECT_NEAR(malaga.Latitud, 36.72 * G, 0.01);
    EXPECT_NEAR(malaga.Longitud, 4.42 * G, 0.01);
}

// Each sample configuration names the place whose coordinates it stores:
// the place row that the preview and the location panel show lies within
// 0.1 degrees of the file's longitude and latitude.
TEST_F(Datos, MuestrasNombranSuLugar) {
    DirArchivo = QStringLiteral(NIMBORA_FUENTE "/Archivo/");
    for (const QString& muestra : ConfiguracionesMuestra()) {
        CargaConfiguracion(muestra);
        ASSERT_EQ(ErrorArchivo, 0) << muestra.toStdString();
        const RegLugar& lugar = Lugares[LugarActual];
        const double longitud = std::remainder(LongitudObs - lugar.Longitud, DOS_PI);
        EXPECT_LT(std::fabs(longitud), 0.1 * G)
            << muestra.toStdString() << " " << lugar.Nombre.toStdString();
        EXPECT_LT(std::fabs(LatitudObs - lugar.Latitud), 0.1 * G)
            << muestra.toStdString() << " " << lugar.Nombre.toStdString();
    }
    EXPECT_TRUE(prueba::Mensajes.empty());
}

// The places beyond a polar circle, where the Sun does not set in summer.
TEST_F(Datos, LugaresPolares) {
    int polares = 0;
    for (int i = 0; i < Cargados.Lugares; ++i)
        polares += std::fabs(Lugares[i].Latitud) >= 66.5607 * G;
    EXPECT_EQ(polares, 2);
    EXPECT_EQ(Lugares[108].Nombre, QStringLiteral("Múrmansk        RUS "));
    EXPECT_NEAR(Lugares[108].Latitud, 68.979 * G, 1e-4);
}

// Orion's figure joins Betelgeuse, the belt and Rigel.
TEST_F(Datos, FiguraDeOrion) {
    const double betelgeuse[2] = {88.793 * G, 7.407 * G}, rigel[2] = {78.634 * G, -8.202 * G},
                 alnilam[2] = {84.053 * G, -1.202 * G};
    auto punto = [](const double p[2]) {
        for (int i = 0; i <= NumLineasConstNivel[1]; ++i) {
            const RegPuntoTrazo& t = TrazosConstelacion[i];
            float x, y, z;
            PasaACartesianas(p[0], p[1], x, y, z);
            if (Separacion(x, y, z, t.X, t.Y, t.Z) < 2e-3) return i;
        }
        return -1;
    };
    EXPECT_GE(punto(betelgeuse), 0);
    EXPECT_GE(punto(rigel), 0);
    // Alnilam, in the middle of the belt, is passed by the stroke from
    // Alnitak to Mintaka within a few arc minutes.
    float ax, ay, az;
    PasaACartesianas(alnilam[0], alnilam[1], ax, ay, az);
    double cerca = 1;
    for (int i = 1; i <= NumLineasConstNivel[1]; ++i) {
        const RegPuntoTrazo &a = TrazosConstelacion[i - 1], &b = TrazosConstelacion[i];
        if (b.Marca != 0) continue;
        // Distance to the great circle through a and b, when between them.
        const double nx = double(a.Y) * b.Z - double(a.Z) * b.Y,
                     ny = double(a.Z) * b.X - double(a.X) * b.Z,
                     nz = double(a.X) * b.Y - double(a.Y) * b.X;
        const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
        const double lado = Separacion(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
        if (n == 0 || Separacion(a.X, a.Y, a.Z, ax, ay, az) > lado ||
            Separacion(b.X, b.Y, b.Z, ax, ay, az) > lado)
            continue;
        cerca = std::min(cerca, std::fabs(std::asin((nx * ax + ny * ay + nz * az) / n)));
    }
    EXPECT_LT(cerca, 0.2 * G);
    int orion = -1;
    for (int i = 0; i < 88; ++i)
        if (Constelaciones[i].Abreviatura == QStringLiteral("Ori")) orion = i;
    ASSERT_GE(orion, 0);
    EXPECT_EQ(Constelaciones[orion].Nivel, 1);
}

namespace {

// The dot of a star at a J2000 position (degrees), or -1.
int Estrella(double ar, double dec) {
    for (int i = 0; i < Cargados.Estrellas; ++i)
        if (Distancia(Estrellas[i], ar * G, dec * G) < 2e-4) return i;
    return -1;
}

template <std::size_t N>
int Buscado(const std::array<RegObjetoProfundo, N>& t, int n, const char* codigo) {
    for (int i = 0; i < n; ++i)
        if (t[i].Codigo.trimmed() == QLatin1String(codigo)) return i;
    return -1;
}

// The colour class of a star from its lines in the two catalogues that set
// it: variable when its GCVS line (HIP, designation, type, maximum, flag,
// minimum, ...) gives a range of 0.1 magnitude or more, the minimum less the
// maximum or, with flag 1, the minimum column itself (an amplitude); multiple
// when the WDS has a line for it.
int ClaseDeLineas(const char* gcvs, const char* wds) {
    const QStringList c = QString::fromUtf8(gcvs).split(QLatin1Char('\t'));
    bool variable = false;
    if (c.size() > 5 && !c[3].isEmpty() && !c[5].isEmpty()) {
        const double rango =
            c[4] == QLatin1String("1") ? c[5].toDouble() : c[5].toDouble() - c[3].toDouble();
        variable = rango >= 0.1 - 1e-9;
    }
    return (variable ? 1 : 0) + (*wds ? 2 : 0);
}

} // namespace

// A dot's colour is its star's type, as the legend reads the colours:
// well-known stars of each class, with their lines in Stellarium's GCVS
// and WDS files.
TEST_F(Datos, ColorEsElTipoDeLaEstrella) {
    struct Caso {
        const char* nombre;
        double ar, dec;
        const char* gcvs;
        const char* wds;
        int16_t clase;
    };
    const Caso casos[] = {
        // Ordinary: in neither catalogue, or varying less than 0.1.
        {"Arcturus", 213.9153, 19.1824, "", "", 0},
        {"Alkaid", 206.8852, 49.3133, "", "", 0},
        {"Achernar", 24.4285, -57.2368, "7588\tα Eri\tBE\t0.40\t0\t0.46\t\tHp\t\t1.263\t\tB3Ve", "",
         0},
        // Variable.
        {"rho Cas", 358.5960, 57.4994, "117863\tρ Cas\tSRD\t4.1\t0\t6.2\t\tV\t\t820.\t\tF8pIa-0-M3",
         "", 1},
        {"Alphecca", 233.6720, 26.7147,
         "76267\tα CrB\tEA/DM\t2.21\t0\t2.32\t0.25\tB\t23163.770\t17.359907\t03\tA0V+G5V", "", 1},
        {"beta Gru", 340.6669, -46.8846, "112122\tβ Gru\tLC:\t2.0\t0\t2.3\t\tV\t\t\t\tM3-5II-III",
         "", 1},
        {"R CrB", 237.1434, 28.1567, "77442\tR CrB\tRCB\t5.71\t0\t14.8\t\tV\t\t\t\tC0,0(F8pep)", "",
         1},
        // Multiple.
        {"Vega", 279.2347, 38.7837, "91262\tα Lyr\tDSCTC\t-0.02\t0\t0.07\t\tV\t\t0.19\t\tA0V",
         "91262\t18369+3846\t2002\t71\t27.0", 2},
        {"Rigel", 78.6345, -8.2016, "24436\tβ Ori\tACYG\t0.17\t0\t0.22\t\tHp\t\t\t\t",
         "24436\t05145-0812\t2017\t202\t9.7", 2},
        {"Mizar", 200.9814, 54.9254, "", "65378\t13239+5456\t1999\t359\t999.9", 2},
        {"61 Cyg A", 316.7248, 38.7494, "104214\tV1803 Cyg\tBY\t5.19\t0\t5.27\t\tV\t\t\t\t",
         "104214\t21069+3845\t2018\t267\t121.8", 2},
        {"Hadar", 210.9559, -60.3730, "68702\tβ Cen\tBCEP\t0.61\t1\t0.04\t\tV\t\t0.300\t\tB1III",
         "68702\t14038-6022\t2018\t328\t0.0", 2},
        // Multiple and variable.
        {"Betelgeuse", 88.7929, 7.4071,
         "27989\tα Ori\tSRC\t0.0\t0\t1.3\t\tV\t\t2335.\t\tM1-M2Ia-Ibe",
         "27989\t05552+0724\t2014\t47\t148.7", 3},
        {"Antares", 247.3519, -26.4320, "80763\tα Sco\tLC\t0.88\t0\t1.16\t\tV\t\t\t\tM1.5Iab-Ib",
         "80763\t16294-2626\t2019\t275\t2.8", 3},
        {"Polaris", 37.9545, 89.2641,
         "11767\tα UMi\tDCEPS\t1.86\t0\t2.13\t\tV\t31495.813\t3.9696\t50\tF7Ib-F8Ib",
         "11767\t02318+8916\t2016\t103\t39.0", 3},
        {"Mira", 34.8366, -2.9776,
         "10826\tο Cet\tM\t2.0\t0\t10.1\t\tV\t44839.\t331.96\t38\tM5e-M9e",
         "10826\t02193-0259\t2017\t68\t71.5", 3},
        {"Algol", 47.0422, 40.9556,
         "14576\tβ Per\tEA/SD\t2.12\t0\t3.39\t\tV\t45641.5135\t2.8673043\t14\tB8V",
         "14576\t03082+4057\t2018\t147\t68.6", 3},
        {"Spica", 201.2982, -11.1613,
         "65474\tα Vir\tELL+BCEP\t0.95\t1\t0.10\t0.08\tV\t19530.49\t4.014604\t\tB1III-IV+B2V",
         "65474\t13252-1110\t1975\t-1\t0.5", 3}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ClaseDeLineas(c.gcvs, c.wds), c.clase) << c.nombre;
        const int i = Estrella(c.ar, c.dec);
        ASSERT_GE(i, 0) << c.nombre;
        EXPECT_EQ(Estrellas[i].Color, c.clase) << c.nombre;
    }
    int cuenta[4] = {};
    for (int i = 0; i < Cargados.Estrellas; ++i)
        ++cuenta[Estrellas[i].Color];
    EXPECT_EQ(cuenta[0], 17999);
    EXPECT_EQ(cuenta[1], 955);
    EXPECT_EQ(cuenta[2], 7131);
    EXPECT_EQ(cuenta[3], 435);
    // A named star has one class in both files.
    for (int k = 0; k < Cargados.CatalogoEstrellas; ++k) {
        const RegEstrellaCatalogo& e = CatalogoEstrellas[k];
        const auto [desde, hasta] =
            std::equal_range(Estrellas.begin(), Estrellas.begin() + Cargados.Estrellas, e,
                             [](const auto& a, const auto& b) { return a.Magnitud < b.Magnitud; });
        int hallada = -1;
        for (auto p = desde; p != hasta; ++p)
            if (Separacion(p->X, p->Y, p->Z, e.X, e.Y, e.Z) < 1e-5)
                hallada = static_cast<int>(p - Estrellas.begin());
        ASSERT_GE(hallada, 0) << k;
        EXPECT_EQ(Estrellas[hallada].Color, e.Tipo) << k;
    }
}

TEST_F(Datos, CumulosConocidos) {
    const int m45 = Buscado(CumulosAbiertos, Cargados.CumulosAbiertos, "M45");
    const int m44 = Buscado(CumulosAbiertos, Cargados.CumulosAbiertos, "N2632");
    ASSERT_GE(m45, 0);
    ASSERT_GE(m44, 0);
    EXPECT_EQ(CumulosAbiertos[m45].Nivel, 1);
    EXPECT_EQ(CumulosAbiertos[m44].Nivel, 1);
    EXPECT_NEAR(CumulosAbiertos[m44].AR, 130.1 * G, 0.002);
    EXPECT_NEAR(CumulosAbiertos[m44].Dec, 19.67 * G, 0.002);
    const int omega = Buscado(CumulosGlobulares, Cargados.CumulosGlobulares, "N5139");
    const int m13 = Buscado(CumulosGlobulares, Cargados.CumulosGlobulares, "N6205");
    ASSERT_GE(omega, 0);
    ASSERT_GE(m13, 0);
    EXPECT_NEAR(CumulosGlobulares[omega].Dec, -47.4795 * G, 0.002);
    EXPECT_NEAR(CumulosGlobulares[m13].AR, 250.4235 * G, 0.002);
    EXPECT_EQ(Buscado(CumulosGlobulares, Cargados.CumulosGlobulares, "N2632"), -1);
    EXPECT_TRUE(FilasCumAbiertos[m45].startsWith(QStringLiteral("  M45      1   ")));
}

TEST_F(Datos, QuasaresYPulsares) {
    auto busca = [](const RegObjetoCompacto* tabla, int n, const char* codigo) {
        for (int i = 0; i < n; ++i)
            if (tabla[i].Codigo == QString::fromLatin1(codigo).leftJustified(12)) return i;
        return -1;
    };
    const int q = busca(Quasares.data(), Cargados.Quasares, "3C 273.0");
    ASSERT_GE(q, 0);
    EXPECT_NEAR(Quasares[q].AR, 187.2779 * G, 1e-4);
    EXPECT_NEAR(Quasares[q].Dec, 2.0524 * G, 1e-4);
    // Nuclei of galaxies, bright in V for their galaxy's light, are not
    // quasars: none lies on a galaxy of the galaxy or Messier tables (M81,
    // NGC 1387, NGC 6166, NGC 612 and 3C 278 were listed once).
    for (const char* galaxia : {"NGC 3031", "NGC 1387", "NGC 6166", "NGC612", "3C 278"})
        EXPECT_EQ(busca(Quasares.data(), Cargados.Quasares, galaxia), -1) << galaxia;
    for (int k = 0; k < Cargados.Quasares; ++k) {
        const RegObjetoCompacto& o = Quasares[k];
        for (int i = 0; i < Cargados.Galaxias; ++i) {
            const RegObjetoProfundo& g = Galaxias[i];
            EXPECT_GT(Separacion(o.X, o.Y, o.Z, g.X, g.Y, g.Z), G / 60) << k << " " << i;
        }
        for (const RegMessier& m : Messier) {
            if (m.Clase != QStringLiteral("2")) continue;
            EXPECT_GT(Separacion(o.X, o.Y, o.Z, m.X, m.Y, m.Z), G / 60) << k;
        }
    }
    const int vela = busca(Pulsares.data(), Cargados.Pulsares, "J0835-4510");
    ASSERT_EQ(vela, 0); // the strongest at 400 MHz
    EXPECT_NEAR(Pulsares[vela].Dec, -45.1764 * G, 1e-4);
    EXPECT_GE(busca(Pulsares.data(), Cargados.Pulsares, "J0534+2200"), 0); // the Crab
    EXPECT_EQ(FilasPulsares[0], FilaObjetoCompacto(Pulsares[0]));
}

namespace {

double ALimites(double ar, double dec) {
    float x, y, z;
    PasaACartesianas(ar * G, dec * G, x, y, z);
    double menor = 10;
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i) {
        const RegPuntoTrazo& p = LimitesConstelacion[i];
        menor = std::min(menor, Separacion(x, y, z, p.X, p.Y, p.Z));
    }
    return menor;
}

using Punto = std::array<float, 3>;

Punto DePunto(const RegPuntoTrazo& p) {
    return {p.X, p.Y, p.Z};
}

// How many drawn segments end at each stored point, bit for bit.
std::map<Punto, int> ExtremosDeSegmentos() {
    std::map<Punto, int> n;
    for (int i = 1; i < Cargados.LimitesConstelacion; ++i)
        if (LimitesConstelacion[i].Marca == 0) {
            ++n[DePunto(LimitesConstelacion[i - 1])];
            ++n[DePunto(LimitesConstelacion[i])];
        }
    return n;
}

// The boundary lines drawn on a map of the whole sky, ancho pixels of
// right ascension by ancho / 2 of declination.
class MapaDeLimites {
  public:
    explicit MapaDeLimites(int ancho)
        : ancho_(ancho), alto_(ancho / 2), linea_(static_cast<size_t>(ancho * ancho / 2)) {
        for (int i = 1; i < Cargados.LimitesConstelacion; ++i)
            if (LimitesConstelacion[i].Marca == 0)
                Traza(Vector(LimitesConstelacion[i - 1]), Vector(LimitesConstelacion[i]), 0);
    }

    // Regions of the map that the lines part: four neighbours, the left and
    // right edges joined, and the top and bottom rows joined across the poles.
    int Regiones() const {
        std::vector<char> visto(linea_);
        int regiones = 0;
        std::vector<int> pila;
        for (int inicio = 0; inicio < ancho_ * alto_; ++inicio) {
            if (visto[static_cast<size_t>(inicio)]) continue;
            ++regiones;
            visto[static_cast<size_t>(inicio)] = 1;
            pila.push_back(inicio);
            while (!pila.empty()) {
                const int k = pila.back(), f = k / ancho_, c = k % ancho_;
                pila.pop_back();
                const int opuesto = (c + ancho_ / 2) % ancho_;
                const int vecinos[4] = {f * ancho_ + (c + 1) % ancho_,
                                        f * ancho_ + (c + ancho_ - 1) % ancho_,
                                        f > 0 ? k - ancho_ : opuesto,
                                        f < alto_ - 1 ? k + ancho_ : f * ancho_ + opuesto};
                for (int v : vecinos)
                    if (!visto[static_cast<size_t>(v)]) {
                        visto[static_cast<size_t>(v)] = 1;
                        pila.push_back(v);
                    }
            }
        }
        return regiones;
    }

  private:
    using V = std::array<double, 3>;
    static V Vector(const RegPuntoTrazo& p) { return {p.X, p.Y, p.Z}; }

    std::pair<int, int> Pixel(const V& v) const {
        double a = std::atan2(-v[0], v[2]);
        if (a < 0) a += 2 * M_PI;
        const double d = std::asin(std::clamp(v[1], -1.0, 1.0));
        return {std::min(ancho_ - 1, static_cast<int>(a / (2 * M_PI) * ancho_)),
                std::min(alto_ - 1, static_cast<int>((M_PI / 2 - d) / M_PI * alto_))};
    }

    // The chord a-b, halved until its ends lie in neighbouring pixels.
    void Traza(const V& a, const V& b, int profundidad) {
        const auto [ca, fa] = Pixel(a);
        const auto [cb, fb] = Pixel(b);
        const int dc = std::abs(ca - cb);
        if ((std::min(dc, ancho_ - dc) <= 1 && std::abs(fa - fb) <= 1) || profundidad > 40) {
            linea_[static_cast<size_t>(fa * ancho_ + ca)] = 1;
            linea_[static_cast<size_t>(fb * ancho_ + cb)] = 1;
            return;
        }
        V m{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
        const double n = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
        for (double& c : m)
            c /= n;
        Traza(a, m, profundidad + 1);
        Traza(m, b, profundidad + 1);
    }

    int ancho_, alto_;
    std::vector<char> linea_;
};

} // namespace

// The boundary between Orion and Taurus: its corners (J2000, from the
// source) are points of the file; Orion's belt, well inside the
// constellation, is far from every line.
TEST_F(Datos, LimiteEntreOrionYTauro) {
    const double esquinas[][2] = {{70.8524, 0.2375},  {71.034, 15.7365},  {76.2889, 15.6755},
                                  {81.7922, 15.6101}, {85.7551, 12.5622}, {88.2554, 12.5319},
                                  {88.3272, 18.0314}, {87.3938, 22.8765}, {90.144, 22.8431}};
    for (const auto& e : esquinas)
        EXPECT_LT(ALimites(e[0], e[1]), 1e-5) << e[0] << " " << e[1];
    EXPECT_GT(ALimites(84.053, -1.202), 3 * G);
    EXPECT_NE(LimitesConstelacion[0].Marca, 0);
    // Every edge is drawn once: no segment repeats, in either direction.
    std::vector<std::array<float, 6>> segmentos;
    for (int i = 1; i < Cargados.LimitesConstelacion; ++i) {
        if (LimitesConstelacion[i].Marca != 0) continue;
        const RegPuntoTrazo &a = LimitesConstelacion[i - 1], &b = LimitesConstelacion[i];
        std::array<float, 6> s{a.X, a.Y, a.Z, b.X, b.Y, b.Z};
        if (std::tie(b.X, b.Y, b.Z) < std::tie(a.X, a.Y, a.Z)) s = {b.X, b.Y, b.Z, a.X, a.Y, a.Z};
        segmentos.push_back(s);
    }
    std::sort(segmentos.begin(), segmentos.end());
    EXPECT_EQ(std::adjacent_find(segmentos.begin(), segmentos.end()), segmentos.end());
    EXPECT_GT(segmentos.size(), 785u); // at least one segment per edge
}

// A stroke ends where other boundaries meet it, at the very point that
// they pass through or end at: three or more segments end there.
TEST_F(Datos, LimitesTerminanEnEsquinasCompartidas) {
    const std::map<Punto, int> extremos = ExtremosDeSegmentos();
    int finales = 0;
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i) {
        const bool empieza = LimitesConstelacion[i].Marca != 0;
        const bool acaba =
            i + 1 == Cargados.LimitesConstelacion || LimitesConstelacion[i + 1].Marca != 0;
        if (!empieza && !acaba) continue;
        ++finales;
        const auto p = extremos.find(DePunto(LimitesConstelacion[i]));
        ASSERT_NE(p, extremos.end()) << i;
        EXPECT_GE(p->second, 3) << "stroke end " << i;
    }
    EXPECT_EQ(finales, 2 * 83);
}

// The lines close: on a map of the whole sky they part it into the 88
// constellations, Serpens in two.
TEST_F(Datos, LimitesPartenElCieloEnConstelaciones) {
    EXPECT_EQ(MapaDeLimites(3600).Regiones(), 89);
}
