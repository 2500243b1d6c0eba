#include "model/configuracion.h"
#include "model/efemerides.h"
#include "model/estado.h"
#include "model/luna.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "model/vectores.h"
#include "platform/superficie_imagen.h"
#include "platform/superficie_registro.h"
#include "render/capas.h"
#include "render/carta.h"
#include "render/simbolos.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

using namespace nimbora;

namespace {

constexpr double G = 0.017453292519943295;

class Carta : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::PreparaModelo();
        prueba::EstadoPorDefecto();
    }
    void TearDown() override {
        PonSuperficieCielo(nullptr);
        PonSuperficieMuestra(nullptr);
        PonVentanaCarta(nullptr);
    }
};

class CartaConDatos : public Carta {
  protected:
    void SetUp() override {
        prueba::PreparaModeloConDatos();
        prueba::EstadoPorDefecto();
    }
};

void EsperaPlumaEntreCapas(const Superficie& s, const char* capa) {
    EXPECT_EQ(s.ColorPluma(), 0xFFFFFF) << capa;
    EXPECT_EQ(s.AnchoPluma(), 1) << capa;
    EXPECT_EQ(s.Estilo(), ESTILO_SOLIDO) << capa;
    EXPECT_EQ(s.Relleno(), RELLENO_TRANSPARENTE) << capa;
    EXPECT_EQ(s.Modo(), MODO_COPIA) << capa;
}

int Cuenta(const SuperficieRegistro& s, Operacion que) {
    int n = 0;
    for (const Trazo& t : s.Trazos)
        n += t.Que == que;
    return n;
}

struct Capa {
    const char* nombre;
    void (*dibuja)();
};

const Capa CAPAS[] = {
    {"luz diurna", DibujaLuzDiurna},
    {"rejilla 15", DibujaARDEC15},
    {"rejilla 30", DibujaARDEC30},
    {"limites", DibujaLimites},
    {"horizonte", DibujaHorizonte},
    {"ecliptica", DibujaEcliptica},
    {"constelaciones", DibujaConstelaciones},
    {"estrellas", DibujaEstrellas},
    {"messier", DibujaMessier},
    {"galaxias", DibujaGalaxias},
    {"planetarias", DibujaNebPlanetarias},
    {"difusas", DibujaNebDifusas},
    {"abiertos", DibujaCumulosAbiertos},
    {"globulares", DibujaCumulosGlobulares},
    {"quasares", DibujaQuasares},
    {"pulsares", DibujaPulsares},
    {"agujeros", DibujaAgujerosNegros},
    {"via lactea", DibujaViaLactea},
};

// Aims the chart at a point of the sky at the first instant, from the
// start-up one on, when it is well up.
void MiraA(Superficie& s, double ar, double dec) {
    for (int paso = 0; paso < 100; ++paso) {
        FechaJuliana = FECHA_JULIANA_INICIAL + paso * 0.1;
        prueba::PreparaCarta(s);
        const double h = TSL - ar;
        const double alt = std::asin(std::sin(LatitudObs) * std::sin(dec) +
                                     std::cos(LatitudObs) * std::cos(dec) * std::cos(h));
        if (alt < 0.4) continue;
        double az = std::atan2(-std::cos(dec) * std::sin(h),
                               std::sin(dec) * std::cos(LatitudObs) -
                                   std::cos(dec) * std::cos(h) * std::sin(LatitudObs));
        if (az < 0) az += DOS_PI;
        Direccion = az;
        Elevacion = alt;
        prueba::PreparaCarta(s);
        return;
    }
    FAIL() << "the point never rises";
}

// Aims the chart at the Moon at an instant, from the start-up one on, when
// it is well up and its lit part is a quarter or a half (a figure that is
// not its own mirror).
void MiraALaLuna(Superficie& s) {
    for (int paso = 0; paso < 400; ++paso) {
        FechaJuliana = FECHA_JULIANA_INICIAL + paso * 0.25;
        prueba::PreparaCarta(s);
        CalculaLuna();
        CalculaSol();
        const RegCuerpoSolar& l = CuerposSolares[LUNA];
        double e = (l.AR - CuerposSolares[SOL].AR) / G;
        if (e < 0) e += 360;
        const double h = TSL - l.AR;
        const double alt = std::asin(std::sin(LatitudObs) * std::sin(l.Dec) +
                                     std::cos(LatitudObs) * std::cos(l.Dec) * std::cos(h));
        if (alt < 0.4 || !(e > 30 && e < 150)) continue;
        double az = std::atan2(-std::cos(l.Dec) * std::sin(h),
                               std::sin(l.Dec) * std::cos(LatitudObs) -
                                   std::cos(l.Dec) * std::cos(h) * std::sin(LatitudObs));
        if (az < 0) az += DOS_PI;
        Direccion = az;
        Elevacion = alt;
        prueba::PreparaCarta(s);
        return;
    }
    FAIL() << "no instant with the Moon up";
}

} // namespace

// The full redraw is the layers one after the other in their fixed order.
TEST_F(CartaConDatos, OrdenFijoDeLasCapas) {
    prueba::TodoEncendido();
    SuperficieRegistro todo(1024, 768);
    prueba::PreparaCarta(todo);
    // The cluster and compact-object tables get a record each near the
    // chart's centre, in place of their first one; the black holes, which
    // no file fills, get theirs counted as loaded, so that their layer
    // draws too.
    float cx = 0.01f, cy = 0.02f;
    double ar, dec;
    float alt, az;
    PasaPuntoACoordenadas(cx, cy, ar, dec, alt, az);
    ASSERT_NE(ar, 99);
    RegObjetoProfundo cumulo;
    cumulo.AR = static_cast<float>(ar);
    cumulo.Dec = static_cast<float>(dec);
    cumulo.Nivel = 1;
    PasaACartesianas(ar, dec, cumulo.X, cumulo.Y, cumulo.Z);
    CumulosAbiertos[0] = cumulo;
    CumulosGlobulares[0] = cumulo;
    RegObjetoCompacto compacto;
    compacto.Codigo = QStringLiteral("Q1");
    compacto.X = cumulo.X;
    compacto.Y = cumulo.Y;
    compacto.Z = cumulo.Z;
    Quasares[0] = compacto;
    Pulsares[0] = compacto;
    AgujerosNegros[0] = compacto;
    Cargados.AgujerosNegros = 1;
    LimitesConstelacion[0] = {1, cumulo.X, cumulo.Y, cumulo.Z};
    PasaACartesianas(ar + 0.05, dec, LimitesConstelacion[1].X, LimitesConstelacion[1].Y,
                     LimitesConstelacion[1].Z);
    DibujaCielo();
    // Each of those layers drew: the boundary in its colour, the cluster
    // bars and the pies of the compact objects.
    int limites = 0, arcos = 0;
    for (const Trazo& t : todo.Trazos) {
        limites += t.Que == Operacion::Linea && t.Color == 0x808080; // boundary grey
        arcos += t.Que == Operacion::Arco && t.Inicio != 0 && std::hypot(t.A[0], t.A[1]) < 0.05;
    }
    int segmentos = 0; // every boundary point that continues a stroke
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i)
        segmentos += LimitesConstelacion[static_cast<size_t>(i)].Marca == 0;
    EXPECT_EQ(limites, segmentos);
    EXPECT_EQ(arcos, 5); // two quasar pies, two pulsar pies, one black hole

    // The same, layer by layer, on a surface of the same scale.
    SuperficieRegistro partes(1024, 768);
    prueba::PreparaCarta(partes);
    RestauraPluma(partes);
    partes.Limpia(); // black already: one clearing
    for (const Capa& c : CAPAS)
        c.dibuja();
    for (int16_t i = 1; i <= 9; ++i) {
        if (i == TIERRA) continue; // never drawn
        CalculaPlaneta(i);
        DibujaAstro(i);
    }
    CalculaSol();
    DibujaAstro(SOL);
    CalculaLuna();
    DibujaAstro(LUNA);

    ASSERT_EQ(todo.Trazos.size(), partes.Trazos.size());
    for (std::size_t i = 0; i < todo.Trazos.size(); ++i) {
        const Trazo &a = todo.Trazos[i], &b = partes.Trazos[i];
        ASSERT_EQ(a.Que, b.Que) << i;
        ASSERT_EQ(a.Color, b.Color) << i;
        ASSERT_EQ(a.Texto, b.Texto) << i;
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(a.A[k], b.A[k]) << i;
    }
    EXPECT_GT(todo.Trazos.size(), 10000u);
}

// Each layer leaves the pen as it found it, whatever the options.
TEST_F(CartaConDatos, PlumaEntreCapas) {
    std::mt19937 azar(11);
    SuperficieRegistro s(800, 600);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        std::uniform_int_distribution<int> d(0, 1 << 20);
        const int r = d(azar);
        MagnitudEstrellas = static_cast<int16_t>(1 + r % 7);
        NivelConstelaciones = static_cast<int16_t>(1 + (r >> 3) % 4);
        NivelGalaxias = static_cast<int16_t>(1 + (r >> 5) % 4);
        NivelNebPlanetarias = static_cast<int16_t>(1 + (r >> 7) % 2);
        NivelNebDifusas = static_cast<int16_t>(1 + (r >> 8) % 2);
        IdentEstrellas = static_cast<int16_t>((r >> 9) % 3);
        IdentConstelaciones = static_cast<int16_t>((r >> 11) % 4);
        IdentMessier = static_cast<int16_t>((r >> 13) % 3);
        IdentObjetos = ABool16((r >> 15) & 1);
        Precesion = ABool16((r >> 16) & 1);
        Zoom = 1 + static_cast<float>((r >> 17) % 29) * 0.5f;
        Direccion = (r % 360) * G;
        Elevacion = ((r >> 4) % 91) * G;
        FechaJuliana = 2451545.0 + (r % 10000) * 7.3;
        prueba::PreparaCarta(s);
        RestauraPluma(s);
        for (const Capa& c : CAPAS) {
            c.dibuja();
            EsperaPlumaEntreCapas(s, c.nombre);
            EXPECT_EQ(Precesion, ABool16((r >> 16) & 1)) << c.nombre;
        }
        for (int16_t i = 1; i <= 11; ++i) {
            if (i <= 9) CalculaPlaneta(i);
            DibujaAstro(i);
            EsperaPlumaEntreCapas(s, "astro");
        }
    }
}

// A surface that fails on its first text.
struct SuperficieQueFalla : SuperficieRegistro {
    using SuperficieRegistro::SuperficieRegistro;
    bool fallado = false;

  protected:
    void HazTexto(float x, float y, const QString& t) override {
        if (!fallado) {
            fallado = true;
            throw std::runtime_error("texto");
        }
        SuperficieRegistro::HazTexto(x, y, t);
    }
};

// A layer that fails leaves its pen behind neither for the next layers nor
// after the redraw, and the rest of the chart is drawn.
TEST_F(CartaConDatos, UnaCapaQueFallaNoDetieneElRedibujo) {
    Zoom = 1;
    CasillasVisibilidad = {};
    CasillasVisibilidad[CAS_HORIZONTE] = 1; // its compass letters fail
    MagnitudEstrellas = 0;
    NivelConstelaciones = 0;
    {
        SuperficieQueFalla s(1024, 768);
        prueba::PreparaCarta(s);
        DibujaCielo();
        ASSERT_TRUE(s.fallado);
        // The horizon's olive pen does not outlive the failure.
        EsperaPlumaEntreCapas(s, "tras el horizonte");
    }
    CasillasVisibilidad[CAS_ECLIPTICA] = 1;
    CasillasVisibilidad[CAS_SOL] = 1;
    SuperficieQueFalla s(1024, 768);
    prueba::VentanaContada ventana;
    prueba::PreparaCarta(s, &ventana);
    DibujaCielo();
    int ecliptica = 0;
    for (const Trazo& t : s.Trazos)
        ecliptica += t.Que == Operacion::Linea && t.Color == 0x808000;
    EXPECT_EQ(ecliptica, 60);
    EXPECT_EQ(ventana.informaciones, 1);
    EsperaPlumaEntreCapas(s, "fin");
}

TEST_F(Carta, ReglaDeLaPluma) {
    SuperficieRegistro s(100, 100);
    PonSuperficieCielo(&s);
    struct Paso {
        float prof;
        int16_t estilo;
    };
    const Paso pasos[] = {{0.5f, 0}, {-0.01f, 5}, {-0.5f, 5}, {0, 0}, {-1, 5}, {1, 0}, {0.2f, 0}};
    EstiloLinea = 0;
    for (const Paso& p : pasos) {
        Prof = p.prof;
        CambiaEstiloLinea();
        EXPECT_EQ(EstiloLinea, p.estilo) << p.prof;
        EXPECT_EQ(s.Estilo(), p.estilo) << p.prof;
    }
    // The surface is only told when the style changes.
    s.PonEstilo(ESTILO_SOLIDO);
    EstiloLinea = 5;
    Prof = -1;
    CambiaEstiloLinea();
    EXPECT_EQ(s.Estilo(), ESTILO_SOLIDO);
}

TEST_F(Carta, CuentasDeLasLineas) {
    struct Caso {
        void (*capa)();
        int puntos, lineas;
    };
    const Caso casos[] = {{DibujaARDEC15, 24 + 11, 24 * 12 + 11 * 24},
                          {DibujaARDEC30, 12 + 5, 12 * 6 + 5 * 12},
                          {DibujaEcliptica, 1, 60}};
    for (const Caso& c : casos) {
        SuperficieRegistro s(1024, 768);
        prueba::PreparaCarta(s);
        c.capa();
        EXPECT_EQ(Cuenta(s, Operacion::Punto), c.puntos);
        EXPECT_EQ(Cuenta(s, Operacion::Linea), c.lineas);
    }
    // The horizon: 72 segments, the zenith cross, a dot and a text for each
    // compass point in the chart (zoom 1 shows every one in front).
    Zoom = 1;
    SuperficieRegistro s(1024, 768);
    prueba::PreparaCarta(s);
    DibujaHorizonte();
    EXPECT_EQ(Cuenta(s, Operacion::Linea), 72 + 2);
    EXPECT_EQ(Cuenta(s, Operacion::Texto), Cuenta(s, Operacion::Punto) - 1);
    int delante = 0;
    for (int k = 0; k < 8; ++k) {
        ProyectaHorizontal(PuntosHorizonte[9 * k].X, PuntosHorizonte[9 * k].Y,
                           PuntosHorizonte[9 * k].Z);
        delante += Prof >= 0;
    }
    EXPECT_EQ(Cuenta(s, Operacion::Texto), delante);
    EXPECT_GE(delante, 3); // looking south: at least SE, S and SO
}

// Whichever way the chart looks, the letter under the view's centre is
// that compass point's, with its neighbours on the sides: west of north on
// the left, east of south on the left.
TEST_F(Carta, LetrasDelHorizonteEnCadaDireccion) {
    struct Caso {
        double direccion;
        const char16_t* izquierda;
        const char16_t* centro;
        const char16_t* derecha;
    };
    const Caso casos[] = {{0, u"NO", u"N ", u"NE"},
                          {90 * G, u"NE", u"E ", u"SE"},
                          {180 * G, u"SE", u"S ", u"SO"},
                          {270 * G, u"SO", u"O ", u"NO"}};
    Elevacion = 10 * G;
    for (const Caso& c : casos) {
        Direccion = c.direccion;
        SuperficieRegistro s(1024, 768);
        prueba::PreparaCarta(s);
        DibujaHorizonte();
        std::vector<std::pair<float, QString>> letras;
        for (size_t i = 1; i < s.Trazos.size(); ++i) {
            const Trazo& t = s.Trazos[i];
            if (t.Que != Operacion::Texto) continue;
            // Each letter is written at its compass point's dot.
            const Trazo& punto = s.Trazos[i - 1];
            ASSERT_EQ(punto.Que, Operacion::Punto) << t.Texto.toStdString();
            EXPECT_EQ(t.A[0], punto.A[0]);
            EXPECT_EQ(t.A[1], punto.A[1]);
            letras.emplace_back(t.A[0], t.Texto);
        }
        std::sort(letras.begin(), letras.end());
        const auto centro = std::min_element(letras.begin(), letras.end(), [](auto& a, auto& b) {
            return std::fabs(a.first) < std::fabs(b.first);
        });
        ASSERT_TRUE(centro != letras.end() && centro != letras.begin() &&
                    centro + 1 != letras.end())
            << c.direccion;
        EXPECT_EQ(centro->second, QString::fromUtf16(c.centro)) << c.direccion;
        EXPECT_EQ((centro - 1)->second, QString::fromUtf16(c.izquierda)) << c.direccion;
        EXPECT_EQ((centro + 1)->second, QString::fromUtf16(c.derecha)) << c.direccion;
    }
}

TEST_F(Carta, SinDatosNoSeDibujaNada) {
    SuperficieRegistro s(800, 600);
    prueba::PreparaCarta(s);
    prueba::TodoEncendido();
    for (int k = 1; k <= 11; ++k)
        CasillasVisibilidad[k] = 0;
    CasillasVisibilidad[CAS_LUZDIURNA] = 0;
    for (int k : {CAS_REJILLA15, CAS_REJILLA30, CAS_HORIZONTE, CAS_ECLIPTICA})
        CasillasVisibilidad[k] = 0;
    DibujaCielo();
    // Only the clearing: no catalogue record is a star at the chart centre.
    for (const Trazo& t : s.Trazos)
        EXPECT_EQ(t.Que, Operacion::Limpia);
}

TEST_F(Carta, RedibujoVacioYVentana) {
    SuperficieImagen s(400, 300);
    prueba::VentanaContada ventana;
    prueba::PreparaCarta(s, &ventana);
    CasillasVisibilidad = {};
    MagnitudEstrellas = 0;
    NivelConstelaciones = 0;
    DibujaCielo();
    for (int f = 0; f < 300; f += 7)
        for (int c = 0; c < 400; c += 7)
            ASSERT_EQ(s.Imagen().pixel(c, f), qRgb(0, 0, 0));
    EXPECT_EQ(ventana.informaciones, 1);
    EXPECT_EQ(ventana.restauraciones, 1);
    EXPECT_FALSE(ventana.restaurarVisible);
    GuardandoTemporal = Verdadero;
    DibujaCielo();
    EXPECT_TRUE(ventana.restaurarVisible);
}

// Stars of a made-up catalogue land on the pixels the textbook formulas give.
TEST_F(Carta, EstrellasEnSusPixeles) {
    SuperficieImagen s(800, 600);
    Direccion = 2.5;
    Elevacion = 0.4;
    Zoom = 1.5;
    FechaJuliana = 2451545.2;
    prueba::PreparaCarta(s);
    // Stars placed by altitude and azimuth around the view centre, turned
    // into right ascension and declination by the textbook formulas.
    struct Estrella {
        double az, alt;
        int16_t color;
    };
    const Estrella lista[] = {
        {2.5, 0.4, 0}, {2.9, 0.2, 1}, {2.0, 0.9, 2}, {3.2, 0.05, 3}, {1.7, 0.3, 1}};
    const double fi = LatitudObs;
    Cargados.Estrellas = 5;
    for (int i = 0; i < 5; ++i) {
        const Estrella& e = lista[i];
        const double dec = std::asin(std::sin(fi) * std::sin(e.alt) +
                                     std::cos(fi) * std::cos(e.alt) * std::cos(e.az));
        const double h = std::atan2(-std::sin(e.az) * std::cos(e.alt),
                                    std::sin(e.alt) * std::cos(fi) -
                                        std::cos(e.alt) * std::cos(e.az) * std::sin(fi));
        Estrellas[i].Magnitud = 6.5f;
        Estrellas[i].Color = e.color;
        PasaACartesianas(TSL - h, dec, Estrellas[i].X, Estrellas[i].Y, Estrellas[i].Z);
    }
    MagnitudEstrellas = 1;
    CasillasVisibilidad = {};
    NivelConstelaciones = 0;
    DibujaCielo();
    for (const Estrella& e : lista) {
        const double x = std::cos(e.alt) * std::sin(e.az - Direccion);
        const double y = std::sin(e.alt) * std::cos(Elevacion) -
                         std::cos(e.alt) * std::sin(Elevacion) * std::cos(e.az - Direccion);
        const double c = (x - s.EscalaIzquierda()) * 800 / s.EscalaAncho();
        const double f = (y - s.EscalaArriba()) * 600 / s.EscalaAlto();
        ASSERT_TRUE(c >= 1 && f >= 1 && c <= 798 && f <= 598) << e.az;
        bool encontrada = false;
        for (int dc = -1; dc <= 1; ++dc)
            for (int df = -1; df <= 1; ++df)
                encontrada |=
                    s.Imagen().pixel(static_cast<int>(c) + dc, static_cast<int>(f) + df) ==
                    (ARgb(ColorEstrella[e.color]) | 0xFF000000);
        EXPECT_TRUE(encontrada) << e.az << " " << e.alt << " at " << c << "," << f;
    }
}

TEST_F(Carta, AnchoDeLasEstrellas) {
    struct Caso {
        double magnitud, zoom;
        int ancho;
    };
    const Caso casos[] = {{7, 1, 1},  {7, 15, 1},   {0, 1, 1},    {-1, 1, 2},
                          {0, 15, 8}, {6.5, 15, 2}, {7.5, 15, 1}, {9, 15, 1}};
    for (const Caso& c : casos)
        EXPECT_EQ(AnchoEstrella(c.magnitud, c.zoom), c.ancho) << c.magnitud << " " << c.zoom;
}

TEST_F(Carta, EscalaYUmbral) {
    SuperficieRegistro s(1024, 768);
    PonSuperficieCielo(&s);
    const std::pair<float, double> casos[] = {
        {1, 0}, {1.5f, 0}, {2, 0}, {2.5f, 0.499}, {15, 0.990}};
    for (const auto& [zoom, umbral] : casos) {
        Zoom = zoom;
        AjustaEscala();
        EXPECT_NEAR(UmbralVisible, umbral, 0.001) << zoom;
        EXPECT_NEAR(s.EscalaAncho(), 3.4666667 / zoom, 1e-5);
        EXPECT_FLOAT_EQ(s.EscalaAlto(), -2.6f / zoom);
        EXPECT_FLOAT_EQ(s.EscalaIzquierda(), -s.EscalaAncho() / 2);
    }
    // A wide screen keeps the pixels square: the chart is wider.
    SuperficieRegistro ancha(1920, 1080);
    PonSuperficieCielo(&ancha);
    Zoom = 1;
    SentidoImagen = 2;
    AjustaEscala();
    EXPECT_NEAR(ancha.EscalaAncho(), -2.6 * 1920 / 1080, 1e-5);
    EXPECT_NEAR(-ancha.EscalaAncho() / 1920, -ancha.EscalaAlto() / 1080, 1e-7);
}

TEST_F(Carta, TelescopioXorDosVeces) {
    SuperficieImagen s(640, 480);
    prueba::PreparaCarta(s);
    DibujaCielo();
    const QImage antes = s.Imagen().copy();
    TelescopioX = 0.1;
    TelescopioY = -0.05;
    RadioTelescopio = 0.05;
    s.PonModo(MODO_XOR);
    s.Circulo(0.1f, -0.05f, 0.05f, 0xFFFF);
    s.PonModo(MODO_COPIA);
    TelescopioDibujado = Verdadero;
    EXPECT_NE(s.Imagen(), antes);
    BorraTelescopio();
    EXPECT_EQ(s.Imagen(), antes);
    EXPECT_EQ(TelescopioDibujado, Falso);
    BorraTelescopio(); // nothing drawn any more: nothing erased
    EXPECT_EQ(s.Imagen(), antes);
    TelescopioDibujado = Verdadero;
    DibujaCielo();
    EXPECT_EQ(TelescopioDibujado, Falso);
}

// The background blue follows the Sun's altitude.
TEST_F(Carta, LuzDiurna) {
    SuperficieImagen s(64, 48);
    for (double hora = 0; hora < 24; hora += 0.5) {
        FechaJuliana = 2460000.5 + hora / 24;
        prueba::PreparaCarta(s);
        CasillasVisibilidad = {};
        CasillasVisibilidad[CAS_LUZDIURNA] = 1;
        MagnitudEstrellas = 0;
        NivelConstelaciones = 0;
        DibujaCielo();
        const RegCuerpoSolar& sol = CuerposSolares[SOL];
        const double h = TSL - sol.AR;
        const double senoAltura = std::sin(LatitudObs) * std::sin(sol.Dec) +
                                  std::cos(LatitudObs) * std::cos(sol.Dec) * std::cos(h);
        const int b =
            static_cast<int>(std::clamp(std::nearbyint(640 * senoAltura + 192), 0.0, 192.0));
        const QRgb p = s.Imagen().pixel(30, 20);
        EXPECT_NEAR(qBlue(p), b, 1) << hora;
        EXPECT_EQ(qRed(p), 0);
        EXPECT_EQ(qGreen(p), 0);
    }
    EXPECT_DOUBLE_EQ(Elevacion, 0.785398852000001);
}

TEST_F(Carta, FasesDeLaLuna) {
    SuperficieRegistro s(800, 600);
    prueba::PreparaCarta(s);
    struct Caso {
        double elongacion; // degrees
        bool luz;
        double desde, hasta;
    };
    const double e = 1e-7;
    const Caso casos[] = {
        {0, false, 0, 0},          {23 - e, false, 0, 0},     {23 + e, true, 315, 45},
        {68 - e, true, 315, 45},   {68 + e, true, 270, 90},   {140, true, 225, 135},
        {158 + e, true, 180, 180}, {203 - e, true, 180, 180}, {203 + e, true, 45, 315},
        {270, true, 90, 270},      {338 - e, true, 135, 225}, {338 + e, false, 0, 0},
        {359, false, 0, 0}};
    for (const Caso& c : casos) {
        // The Sun is opposite the Earth: put it at 100 degrees.
        CuerposSolares[TIERRA].AR = 280 * G;
        CuerposSolares[TIERRA].Dec = 0.1;
        double ar = 100 * G + c.elongacion * G;
        if (ar >= DOS_PI) ar -= DOS_PI;
        CuerposSolares[LUNA].AR = ar;
        CuerposSolares[LUNA].Dec = -0.1;
        // The Moon at the zenith of the chart's centre.
        LatitudObs = -0.1;
        TSL = ar;
        Elevacion = PI_MEDIOS;
        s.Trazos.clear();
        DibujaAstro(LUNA);
        ASSERT_GE(s.Trazos.size(), 2u) << c.elongacion;
        const Trazo& disco = s.Trazos[0];
        EXPECT_EQ(disco.Que, Operacion::Arco);
        EXPECT_EQ(disco.Color, 0x808080);
        EXPECT_EQ(disco.ColorRelleno, 0);
        const bool hayLuz = s.Trazos[1].Que == Operacion::Arco;
        EXPECT_EQ(hayLuz, c.luz) << c.elongacion;
        if (hayLuz) {
            EXPECT_NEAR(-s.Trazos[1].Inicio / G, c.desde, 1e-6) << c.elongacion;
            EXPECT_NEAR(-s.Trazos[1].Fin / G, c.hasta, 1e-6) << c.elongacion;
            EXPECT_EQ(s.Trazos[1].ColorRelleno, 0xFFFFFF);
        }
        EXPECT_EQ(s.Trazos.back().Texto, CuerposSolares[LUNA].Abreviatura);
        EXPECT_EQ(s.Relleno(), RELLENO_TRANSPARENTE);
    }
}

// With daylight on and the Sun off, the Moon's phase takes the Sun the
// daylight layer computed (in the zenith view), and leaves it so.
TEST_F(CartaConDatos, LaLunaUsaElSolDelRedibujo) {
    SuperficieRegistro s(800, 600);
    MiraALaLuna(s);
    CasillasVisibilidad = {};
    CasillasVisibilidad[CAS_LUZDIURNA] = 1;
    CasillasVisibilidad[CAS_LUNA] = 1;
    MagnitudEstrellas = 0;
    NivelConstelaciones = 0;
    DibujaCielo();
    const RegCuerpoSolar sol = CuerposSolares[SOL];
    // The Sun as the daylight layer projects it.
    const double elevacion = Elevacion;
    Elevacion = PI_MEDIOS;
    CalculaSol();
    Elevacion = elevacion;
    EXPECT_EQ(sol.Xp, CuerposSolares[SOL].Xp);
    EXPECT_EQ(sol.Yp, CuerposSolares[SOL].Yp);
    EXPECT_EQ(sol.Prof, CuerposSolares[SOL].Prof);
    // In the chart's own view it lies elsewhere.
    CalculaSol();
    EXPECT_NE(sol.Prof, CuerposSolares[SOL].Prof);
    // Outside a redraw the Moon computes the Sun itself.
    CuerposSolares[SOL] = {};
    CuerposSolares[SOL].Abreviatura = sol.Abreviatura;
    DibujaAstro(LUNA);
    EXPECT_EQ(CuerposSolares[SOL].AR, sol.AR);
}

// A configuration that ticks the Earth's box draws no Earth and leaves the
// Sun where it is.
TEST_F(CartaConDatos, LaCasillaDeLaTierra) {
    SuperficieRegistro s(1024, 768);
    FechaJuliana = 2460000.4;
    Direccion = 150 * G;
    Elevacion = 35 * G;
    prueba::PreparaCarta(s);
    DibujaCielo();
    const float x = CuerposSolares[SOL].Xp, y = CuerposSolares[SOL].Yp,
                p = CuerposSolares[SOL].Prof;
    EXPECT_LT(p, 0); // a night sky: the Sun is behind
    const std::size_t trazos = s.Trazos.size();
    CasillasVisibilidad[CAS_PLANETA1 + TIERRA - 1] = 1;
    s.Trazos.clear();
    DibujaCielo();
    EXPECT_EQ(CuerposSolares[SOL].Xp, x);
    EXPECT_EQ(CuerposSolares[SOL].Yp, y);
    EXPECT_EQ(CuerposSolares[SOL].Prof, p);
    EXPECT_EQ(s.Trazos.size(), trazos);
}

// The bodies are already in the frame of date: precession does not move them.
TEST_F(CartaConDatos, AstrosSinDoblePrecesion) {
    SuperficieRegistro s(800, 600);
    FechaJuliana = 2451545.0 + 36525 * 25; // year 4500
    for (int16_t i : {int16_t(5), int16_t(SOL)}) {
        float pos[2][2];
        for (int p = 0; p < 2; ++p) {
            Precesion = ABool16(p == 1);
            prueba::PreparaCarta(s);
            if (i == SOL)
                CalculaSol();
            else
                CalculaPlaneta(i);
            DibujaAstro(i);
            pos[p][0] = CuerposSolares[i].Xp;
            pos[p][1] = CuerposSolares[i].Yp;
        }
        EXPECT_EQ(pos[0][0], pos[1][0]) << i;
        EXPECT_EQ(pos[0][1], pos[1][1]) << i;
    }
}

// A mirrored chart of dots, lines, the Moon with its phase and a pie symbol
// is the direct one flipped (texts, which stay readable, are the next test).
TEST_F(CartaConDatos, EspejoEsLaImagenVolteada) {
    SuperficieImagen directa(640, 480), espejo(640, 480);
    Zoom = 6;
    SentidoImagen = 1;
    MiraALaLuna(directa);
    CasillasVisibilidad = {};
    for (int k :
         {CAS_REJILLA15, CAS_REJILLA30, CAS_ECLIPTICA, CAS_VIALACTEA, CAS_LUNA, CAS_QUASARES})
        CasillasVisibilidad[k] = 1;
    MagnitudEstrellas = 5;
    IdentEstrellas = 0;
    NivelConstelaciones = 3;
    IdentConstelaciones = 0;
    IdentObjetos = Falso;
    CuerposSolares[LUNA].Abreviatura = QStringLiteral("   ");
    // A quasar beside the Moon.
    CalculaLuna();
    RegObjetoCompacto& q = Quasares[0];
    q.AR = static_cast<float>(CuerposSolares[LUNA].AR + 0.01);
    q.Dec = static_cast<float>(CuerposSolares[LUNA].Dec + 0.01);
    PasaACartesianas(q.AR, q.Dec, q.X, q.Y, q.Z);
    DibujaCielo();
    const RegCuerpoSolar& luna = CuerposSolares[LUNA];
    ASSERT_GT(luna.Prof, 0.99);
    SentidoImagen = 2;
    prueba::PreparaCarta(espejo);
    DibujaCielo();
    EXPECT_EQ(espejo.Imagen(), directa.Imagen().mirrored(true, false));
    // The Moon's disc and lit part are there to be flipped.
    const int c = static_cast<int>((luna.Xp - directa.EscalaIzquierda()) * 640 /
                                   directa.EscalaAncho()),
              f = static_cast<int>((luna.Yp - directa.EscalaArriba()) * 480 / directa.EscalaAlto());
    const QRgb claro = ARgb(static_cast<int32_t>(std::lround(ColorAstro[LUNA]))) | 0xFF000000;
    int luz = 0, izquierda = 0;
    for (int k = -12; k <= 12; ++k)
        for (int j = -12; j <= 12; ++j)
            if (directa.Imagen().pixel(c + k, f + j) == claro) {
                ++luz;
                izquierda += k < 0;
            }
    EXPECT_GT(luz, 10);
    EXPECT_NE(izquierda * 2, luz); // not the same on both sides
}

// In both senses a label reads left to right and stays beside the disc it
// names, on the side away from it where the mirrored chart puts it.
TEST_F(CartaConDatos, RotuloDeLaLunaLegibleYFueraDelDisco) {
    const int ancho = 640, alto = 480;
    Zoom = 15;
    SuperficieImagen s(ancho, alto);
    MiraALaLuna(s);
    CasillasVisibilidad = {};
    CasillasVisibilidad[CAS_LUNA] = 1;
    // The chart with and without the label: the difference is its letters.
    auto letras = [&](int16_t sentido) {
        SentidoImagen = sentido;
        prueba::PreparaCarta(s);
        CuerposSolares[LUNA].Abreviatura = QStringLiteral("LUN");
        DibujaCielo();
        const QImage con = s.Imagen().copy();
        CuerposSolares[LUNA].Abreviatura = QStringLiteral("   ");
        DibujaCielo();
        std::vector<std::pair<int, int>> p;
        for (int f = 0; f < alto; ++f)
            for (int c = 0; c < ancho; ++c)
                if (con.pixel(c, f) != s.Imagen().pixel(c, f)) p.emplace_back(c, f);
        return p;
    };
    const auto directa = letras(1);
    const float xd = CuerposSolares[LUNA].Xp;
    const auto espejo = letras(2);
    ASSERT_GT(directa.size(), 10u);
    ASSERT_EQ(espejo.size(), directa.size());
    // The disc's centre and radius in pixels (the Moon is at the centre).
    const double porUnidad = ancho / std::fabs(s.EscalaAncho());
    const double radio = DiametroAstro[LUNA] * porUnidad;
    const double centro = ancho / 2.0 + xd * porUnidad;
    ASSERT_GT(radio, 20);
    const int dx = espejo[0].first - directa[0].first;
    for (std::size_t k = 0; k < directa.size(); ++k) {
        // Readable: the same letters, moved, not flipped.
        EXPECT_EQ(espejo[k].first - directa[k].first, dx) << k;
        EXPECT_EQ(espejo[k].second, directa[k].second) << k;
        // Clear of the disc: right of it in the direct chart, left of its
        // mirror in the mirrored one.
        EXPECT_GE(directa[k].first, centro + radio - 1) << k;
        EXPECT_LE(espejo[k].first, ancho - centro - radio + 1) << k;
    }
}

// Orion: the belt stars are drawn, and the figure's lines run through them.
TEST_F(CartaConDatos, OrionEnLaCarta) {
    SuperficieRegistro s(1024, 768);
    FechaJuliana = 2460000.5 + 0.9; // an evening of late February
    LatitudObs = 40 * G;
    prueba::PreparaCarta(s);
    // Aim the view at Alnilam, by the textbook altitude and azimuth.
    const double alnilam[2] = {84.053 * G, -1.202 * G};
    const double h = TSL - alnilam[0];
    const double alt = std::asin(std::sin(LatitudObs) * std::sin(alnilam[1]) +
                                 std::cos(LatitudObs) * std::cos(alnilam[1]) * std::cos(h));
    double az = std::atan2(-std::cos(alnilam[1]) * std::sin(h),
                           std::sin(alnilam[1]) * std::cos(LatitudObs) -
                               std::cos(alnilam[1]) * std::cos(h) * std::sin(LatitudObs));
    if (az < 0) az += DOS_PI;
    ASSERT_GT(alt, 0.3);
    Direccion = az;
    Elevacion = alt;
    float x, y, z;
    Zoom = 4;
    prueba::PreparaCarta(s);
    MagnitudEstrellas = 3;
    NivelConstelaciones = 1;
    IdentEstrellas = 0;
    IdentConstelaciones = 1;
    CasillasVisibilidad = {};
    DibujaCielo();
    const double belt[3][2] = {
        {85.190 * G, -1.943 * G}, {84.053 * G, -1.202 * G}, {83.002 * G, -0.299 * G}};
    std::vector<std::pair<float, float>> centros;
    for (const auto& b : belt) {
        PasaACartesianas(b[0], b[1], x, y, z);
        ProyectaPunto(x, y, z);
        centros.push_back({Xp, Yp});
        bool punto = false;
        for (const Trazo& t : s.Trazos)
            punto |= t.Que == Operacion::Punto && std::hypot(t.A[0] - Xp, t.A[1] - Yp) < 1e-4;
        EXPECT_TRUE(punto) << b[0];
    }
    EXPECT_LT(std::hypot(centros[1].first, centros[1].second), 0.01); // Alnilam at the centre
    // A cyan line joins Alnitak and Mintaka, passing by Alnilam.
    bool cinturon = false;
    for (const Trazo& t : s.Trazos) {
        if (t.Que != Operacion::Linea || t.Color != 0xFFFF00) continue;
        const bool extremos =
            (std::hypot(t.A[0] - centros[0].first, t.A[1] - centros[0].second) < 1e-3 &&
             std::hypot(t.A[2] - centros[2].first, t.A[3] - centros[2].second) < 1e-3) ||
            (std::hypot(t.A[2] - centros[0].first, t.A[3] - centros[0].second) < 1e-3 &&
             std::hypot(t.A[0] - centros[2].first, t.A[1] - centros[2].second) < 1e-3);
        cinturon |= extremos;
    }
    EXPECT_TRUE(cinturon);
    bool nombre = false;
    for (const Trazo& t : s.Trazos)
        nombre |= t.Que == Operacion::Texto && t.Texto == QStringLiteral("Ori");
    EXPECT_TRUE(nombre);
}

// A mirrored legend keeps its captions readable and right of the symbols:
// the same letters, in the same columns within a pixel, as the direct one.
TEST_F(Carta, LeyendaEnEspejo) {
    SuperficieRegistro cielo(1024, 768);
    PanelObjetos = Verdadero;
    auto captions = [&](int16_t sentido) {
        SuperficieImagen panel(140, 400);
        PonSuperficieMuestra(&panel);
        SentidoImagen = sentido;
        prueba::PreparaCarta(cielo);
        // The captions start seven blanks right of the symbol column.
        std::vector<int> columnas(140, 0);
        for (int f = 0; f < 400; ++f)
            for (int c = 30; c < 140; ++c)
                columnas[static_cast<std::size_t>(c)] +=
                    panel.Imagen().pixel(c, f) == qRgb(255, 255, 255);
        PonSuperficieMuestra(nullptr);
        return columnas;
    };
    const std::vector<int> directa = captions(1), espejo = captions(2);
    int total = 0, iguales = 0;
    for (std::size_t c = 0; c < 140; ++c) {
        total += directa[c];
        iguales +=
            c > 0 && c < 139 &&
            (directa[c] == espejo[c] || directa[c] == espejo[c - 1] || directa[c] == espejo[c + 1]);
    }
    EXPECT_GT(total, 500);
    EXPECT_GT(iguales, 100);
    int sumaEspejo = 0;
    for (int n : espejo)
        sumaEspejo += n;
    EXPECT_EQ(sumaEspejo, total);
}

// The legend draws each symbol as the chart does, at the chart's scale.
TEST_F(CartaConDatos, LeyendaComoLaCarta) {
    SuperficieRegistro cielo(1024, 768), panel(140, 400);
    PonSuperficieMuestra(&panel);
    Zoom = 15;
    PanelObjetos = Verdadero;
    prueba::PreparaCarta(cielo);
    EXPECT_NEAR(panel.EscalaAncho() / 140, cielo.EscalaAncho() / 1024, 1e-9);
    EXPECT_NEAR(panel.EscalaAlto() / 400, cielo.EscalaAlto() / 768, 1e-9);
    // Rows 1 and 10: the star dots at the chart's widths.
    std::vector<const Trazo*> puntos, arcos, cajas, textos;
    for (const Trazo& t : panel.Trazos) {
        if (t.Que == Operacion::Punto) puntos.push_back(&t);
        if (t.Que == Operacion::Arco) arcos.push_back(&t);
        if (t.Que == Operacion::Caja) cajas.push_back(&t);
        if (t.Que == Operacion::Texto) textos.push_back(&t);
    }
    ASSERT_EQ(puntos.size(), 12u);
    EXPECT_EQ(puntos[0]->AnchoPluma, AnchoEstrella(-1, 15));
    EXPECT_EQ(puntos[0]->AnchoPluma, 9);
    EXPECT_EQ(puntos[8]->AnchoPluma, 1);
    EXPECT_EQ(puntos[9]->AnchoPluma, 6);
    EXPECT_EQ(puntos[11]->Color, ColorEstrella[3]);
    ASSERT_EQ(textos.size(), 27u);
    EXPECT_TRUE(textos[24]->Texto.endsWith(NombreClase[25]));
    // Galaxies of levels 1..4: ellipses of 0.009 .. 0.006 .. 0.0045.
    ASSERT_GE(arcos.size(), 4u);
    EXPECT_FLOAT_EQ(arcos[0]->A[2], 0.009f);
    EXPECT_FLOAT_EQ(arcos[0]->A[3], 0.6f);
    EXPECT_FLOAT_EQ(arcos[3]->A[2], 0.0045f);
    // Nebula boxes as the chart draws them.
    ASSERT_EQ(cajas.size(), 4u);
    EXPECT_FLOAT_EQ(cajas[0]->A[2] - cajas[0]->A[0], 2 * 0.0045f);
    EXPECT_EQ(cajas[0]->Color, 0x808000);
    // A level-1 galaxy of the catalogue at the centre of the chart: the
    // same ellipse.
    SuperficieRegistro carta(1024, 768);
    PonSuperficieMuestra(nullptr);
    // The first one that rises well over the place's horizon.
    int i = 0;
    while (i < Cargados.Galaxias &&
           (Galaxias[i].Nivel != 1 || std::fabs(LatitudObs - Galaxias[i].Dec) > 50 * G))
        ++i;
    ASSERT_LT(i, Cargados.Galaxias);
    const RegObjetoProfundo& g = Galaxias[i];
    MiraA(carta, g.AR, g.Dec);
    carta.Trazos.clear();
    DibujaGalaxias();
    int elipses = 0;
    for (const Trazo& t : carta.Trazos)
        if (t.Que == Operacion::Arco && std::hypot(t.A[0], t.A[1]) < 1e-3) {
            ++elipses;
            EXPECT_FLOAT_EQ(t.A[2], 0.0015f * (7 - 1));
            EXPECT_FLOAT_EQ(t.A[3], 0.6f);
        }
    EXPECT_EQ(elipses, 1);
}

namespace {

// The codes of the records of a table that lie in the chart, in order.
template <typename Reg> QStringList Visibles(const Reg* tabla, int hasta) {
    QStringList codigos;
    for (int i = 0; i <= hasta; ++i) {
        ProyectaPunto(tabla[i].X, tabla[i].Y, tabla[i].Z);
        if (Prof >= UmbralVisible) codigos << tabla[i].Codigo;
    }
    return codigos;
}

} // namespace

// The clusters, quasars, pulsars and boundaries of the shipped files are
// drawn with their symbols and labelled with their codes; the black-hole
// layer, which has no data, draws nothing.
TEST_F(CartaConDatos, CumulosCompactosYLimitesEnLaCarta) {
    prueba::TodoEncendido();
    Zoom = 1;
    struct Caso {
        const char* capa;
        void (*dibuja)();
        QStringList visibles;
        int arcosPorObjeto;
        int32_t color;
    };
    SuperficieRegistro previa(1024, 768);
    prueba::PreparaCarta(previa);
    const Caso casos[] = {
        {"abiertos", DibujaCumulosAbiertos,
         Visibles(CumulosAbiertos.data(), NumCumAbiertosNivel[2]), 1, 0x8000},
        {"globulares", DibujaCumulosGlobulares,
         Visibles(CumulosGlobulares.data(), NumCumGlobularesNivel[2]), 1, 0xC0C0C0},
        {"quasares", DibujaQuasares, Visibles(Quasares.data(), 28), 2, 0xFFFFFF},
        {"pulsares", DibujaPulsares, Visibles(Pulsares.data(), 13), 2, 0xFFFFFF},
        {"agujeros", DibujaAgujerosNegros, {}, 1, 0xFFFFFF},
    };
    for (const Caso& c : casos) {
        SuperficieRegistro s(1024, 768);
        prueba::PreparaCarta(s);
        RestauraPluma(s); // the pen the redraw hands every layer
        c.dibuja();
        QStringList rotulos;
        int arcos = 0;
        for (const Trazo& t : s.Trazos) {
            if (t.Que == Operacion::Texto) rotulos << t.Texto;
            if (t.Que == Operacion::Arco) {
                ++arcos;
                EXPECT_EQ(t.ColorPluma, c.color) << c.capa;
            }
        }
        EXPECT_EQ(rotulos, c.visibles) << c.capa;
        EXPECT_EQ(arcos, c.arcosPorObjeto * c.visibles.size()) << c.capa;
    }
    // Looking south from Malaga at zoom 1, about half of each table shows.
    EXPECT_GT(casos[0].visibles.size(), 100);
    EXPECT_TRUE(casos[0].visibles.contains(QStringLiteral("M45   ")) ||
                casos[0].visibles.contains(QStringLiteral("N2632 ")));
    EXPECT_GT(casos[2].visibles.size(), 5);
    EXPECT_GT(casos[3].visibles.size(), 3);

    // Boundaries: one grey line for every record that continues a stroke.
    SuperficieRegistro s(1024, 768);
    prueba::PreparaCarta(s);
    DibujaLimites();
    int segmentos = 0;
    for (int i = 0; i < Cargados.LimitesConstelacion; ++i)
        segmentos += LimitesConstelacion[i].Marca == 0;
    int lineas = 0, visibles = 0;
    for (const Trazo& t : s.Trazos) {
        if (t.Que != Operacion::Linea) continue;
        ++lineas;
        EXPECT_EQ(t.Color, 0x808080);
        visibles += t.Estilo == ESTILO_SOLIDO;
    }
    EXPECT_EQ(lineas, segmentos);
    EXPECT_GT(visibles, segmentos / 3);
    EXPECT_LT(visibles, segmentos);
}

namespace {

// Angle between the program's Moon and Sun at FechaJuliana.
double LunaSol(double jd) {
    FechaJuliana = jd;
    CambiaFecha();
    CalculaSol();
    CalculaLuna();
    const RegCuerpoSolar &s = CuerposSolares[SOL], &l = CuerposSolares[LUNA];
    return std::acos(std::min(1.0, std::sin(s.Dec) * std::sin(l.Dec) +
                                       std::cos(s.Dec) * std::cos(l.Dec) * std::cos(s.AR - l.AR)));
}

// The pixels a label sets on a chart, and their bounds.
struct Letras {
    std::vector<std::pair<int, int>> pixeles;
    int izquierda = 1 << 20, derecha = -1, arriba = 1 << 20, abajo = -1;
};

// The chart drawn with and without the label: where the two differ.
Letras LetrasDelRotulo(SuperficieImagen& s, int16_t sentido,
                       const std::function<void(bool)>& rotulo) {
    SentidoImagen = sentido;
    prueba::PreparaCarta(s);
    rotulo(true);
    DibujaCielo();
    const QImage con = s.Imagen().copy();
    rotulo(false);
    DibujaCielo();
    Letras l;
    for (int f = 0; f < con.height(); ++f)
        for (int c = 0; c < con.width(); ++c)
            if (con.pixel(c, f) != s.Imagen().pixel(c, f)) {
                l.pixeles.emplace_back(c, f);
                l.izquierda = std::min(l.izquierda, c);
                l.derecha = std::max(l.derecha, c);
                l.arriba = std::min(l.arriba, f);
                l.abajo = std::max(l.abajo, f);
            }
    return l;
}

// Only the layer of one object, with its record alone in its table.
void SoloCapa(int casilla) {
    CasillasVisibilidad = {};
    if (casilla) CasillasVisibilidad[casilla] = 1;
    MagnitudEstrellas = 0;
    NivelConstelaciones = 0;
}

} // namespace

// Each eclipse sample, loaded and drawn as the program does, shows its
// eclipse: the Sun above the horizon with the Moon's dark disc over its
// centre, at the instant of the day when the two come nearest.
TEST_F(CartaConDatos, MuestrasDeEclipse) {
    DirArchivo = QStringLiteral(NIMBORA_FUENTE "/Archivo/");
    for (const char* nombre : {"Eclipse 1990.nb1", "Eclipse 1991.nb1", "Eclipse 2005.nb1"}) {
        SuperficieImagen s(1024, 768);
        PonSuperficieCielo(&s);
        CargaConfiguracion(QString::fromUtf8(nombre));
        ASSERT_EQ(ErrorArchivo, 0) << nombre;
        AplicaConfiguracion();
        const RegCuerpoSolar sol = CuerposSolares[SOL], luna = CuerposSolares[LUNA];
        ASSERT_GE(sol.Prof, 0) << nombre;
        double ar, dec;
        float altura, azimut;
        PasaPuntoACoordenadas(sol.Xp, sol.Yp, ar, dec, altura, azimut);
        EXPECT_GT(altura, 0) << nombre;
        // Pixels of the chart: the Sun's centre is dark, the Moon's disc
        // (black, with its grey rim) drawn over the Sun's yellow one.
        const double porUnidad = 1024 / std::fabs(s.EscalaAncho());
        auto columna = [&](float x) { return (x - s.EscalaIzquierda()) * 1024 / s.EscalaAncho(); };
        auto fila = [&](float y) { return (y - s.EscalaArriba()) * 768 / s.EscalaAlto(); };
        const int c = static_cast<int>(columna(sol.Xp)), f = static_cast<int>(fila(sol.Yp));
        ASSERT_TRUE(c > 0 && c < 1023 && f > 0 && f < 767) << nombre;
        EXPECT_EQ(s.Imagen().pixel(c, f) & 0xFFFFFF, 0u) << nombre;
        const QRgb amarillo = ARgb(static_cast<int32_t>(std::lround(ColorAstro[SOL])));
        const double radioSol = DiametroAstro[SOL] * porUnidad;
        int sol_visible = 0;
        for (int dc = -50; dc <= 50; ++dc)
            for (int df = -50; df <= 50; ++df)
                sol_visible +=
                    std::hypot(dc, df) < radioSol &&
                    (s.Imagen().pixel(c + dc, f + df) | 0xFF000000) == (amarillo | 0xFF000000);
        EXPECT_GT(sol_visible, 0) << nombre;
        EXPECT_LT(sol_visible, 0.5 * M_PI * radioSol * radioSol) << nombre;
        const double entreCentros =
            std::hypot(columna(luna.Xp) - columna(sol.Xp), fila(luna.Yp) - fila(sol.Yp));
        EXPECT_LT(entreCentros, 0.4 * DiametroAstro[LUNA] * porUnidad) << nombre;
        // Two minutes earlier or later the Moon is farther from the Sun.
        const double jd = FechaJuliana, ahora = LunaSol(jd);
        EXPECT_LT(ahora, LunaSol(jd - 2.0 / 1440)) << nombre;
        EXPECT_LT(ahora, LunaSol(jd + 2.0 / 1440)) << nombre;
    }
}

// In the mirrored chart a label stands beside what it names at the distance
// it has in the direct chart, measured to its nearest visible letter: its
// visible letters take the mirror image of their direct columns, whatever
// blanks pad the text, and still read left to right. Orion at zoom 3: a
// star's name, the constellation's name, a Messier object's name; and the
// Moon's letters beside its disc.
TEST_F(CartaConDatos, RotulosEnEspejoComoLosDirectos) {
    struct Caso {
        const char* nombre;
        std::function<void(Superficie&)> prepara;
        std::function<void(bool)> rotulo;
    };
    auto orion = [](Superficie& s) {
        Zoom = 3;
        MiraA(s, 84.053 * G, -1.202 * G);
    };
    const Caso casos[] = {
        {"Saiph",
         [&](Superficie& s) {
             orion(s);
             SoloCapa(0);
             MagnitudEstrellas = 7;
             int i = 0;
             while (i < Cargados.CatalogoEstrellas &&
                    CatalogoEstrellas[i].Nombre != QStringLiteral("Saiph     "))
                 ++i;
             ASSERT_LT(i, Cargados.CatalogoEstrellas);
             CatalogoEstrellas[0] = CatalogoEstrellas[i];
             Cargados.CatalogoEstrellas = 1;
             Cargados.Estrellas = 0;
         },
         [](bool si) { IdentEstrellas = si ? 2 : 0; }},
        {"Orion",
         [&](Superficie& s) {
             orion(s);
             SoloCapa(0);
             NivelConstelaciones = 4;
             int i = 0;
             while (i < Cargados.Constelaciones &&
                    Constelaciones[i].Abreviatura != QStringLiteral("Ori"))
                 ++i;
             ASSERT_LT(i, Cargados.Constelaciones);
             Constelaciones[0] = Constelaciones[i];
             Cargados.Constelaciones = 1;
             Cargados.TrazosConstelacion = 0;
         },
         [](bool si) { IdentConstelaciones = si ? 2 : 0; }},
        {"M42",
         [&](Superficie& s) {
             orion(s);
             SoloCapa(CAS_MESSIER);
             Messier[0] = Messier[41];
             Cargados.Messier = 1;
         },
         [](bool si) { IdentMessier = si ? 2 : 0; }},
        {"Luna",
         [](Superficie& s) {
             Zoom = 3;
             MiraALaLuna(s);
             SoloCapa(CAS_LUNA);
         },
         [](bool si) { CuerposSolares[LUNA].Abreviatura = si ? QStringLiteral("LUN") : "   "; }},
    };
    const int ancho = 1024, alto = 768;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::PreparaModeloConDatos();
        prueba::EstadoPorDefecto();
        SuperficieImagen s(ancho, alto);
        SentidoImagen = 1;
        caso.prepara(s);
        const Letras directa = LetrasDelRotulo(s, 1, caso.rotulo);
        const Letras espejo = LetrasDelRotulo(s, 2, caso.rotulo);
        ASSERT_GT(directa.pixeles.size(), 10u);
        ASSERT_GT(directa.izquierda, 0);
        ASSERT_LT(directa.derecha, ancho - 1);
        // The mirror image of the direct box, within a pixel.
        EXPECT_NEAR(espejo.izquierda, ancho - 1 - directa.derecha, 1);
        EXPECT_NEAR(espejo.derecha, ancho - 1 - directa.izquierda, 1);
        EXPECT_EQ(espejo.arriba, directa.arriba);
        EXPECT_EQ(espejo.abajo, directa.abajo);
        // Readable: the same letters, moved, not flipped.
        ASSERT_EQ(espejo.pixeles.size(), directa.pixeles.size());
        const int dx = espejo.izquierda - directa.izquierda;
        for (std::size_t k = 0; k < directa.pixeles.size(); ++k) {
            EXPECT_EQ(espejo.pixeles[k].first - directa.pixeles[k].first, dx) << k;
            EXPECT_EQ(espejo.pixeles[k].second, directa.pixeles[k].second) << k;
        }
    }
}
