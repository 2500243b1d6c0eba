#include "platform/superficie_imagen.h"
#include "platform/superficie_registro.h"
#include "tests/ayuda_png.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace nimbora;

namespace {

constexpr int32_t ROJO = 0xFF, AZUL = 0xFF0000, BLANCO = 0xFFFFFF, AMARILLO = 0xFFFF;

// A 200 x 100 image with the chart's kind of scale: origin at the centre,
// y up, 100 pixels per unit.
struct Lienzo {
    SuperficieImagen s{200, 100};
    explicit Lienzo(bool espejo = false) {
        const float ancho = espejo ? -2.0f : 2.0f;
        s.Escala(-ancho / 2, 0.5f, ancho, -1.0f);
    }
    QRgb En(int c, int f) const { return s.Imagen().pixel(c, f); }
    int Cuenta(QRgb rgb) const {
        int n = 0;
        for (int f = 0; f < s.Imagen().height(); ++f)
            for (int c = 0; c < s.Imagen().width(); ++c)
                n += s.Imagen().pixel(c, f) == rgb;
        return n;
    }
};

QRgb Rgb(int32_t c) {
    return ARgb(c) | 0xFF000000;
}

} // namespace

TEST(Superficie, ColoresEnUnSoloSitio) {
    EXPECT_EQ(qRed(ARgb(ROJO)), 255);
    EXPECT_EQ(qBlue(ARgb(AZUL)), 255);
    EXPECT_EQ(qGreen(ARgb(0x8000)), 0x80);
    EXPECT_EQ(qRed(ARgb(0x123456)), 0x56);
}

TEST(Superficie, EscalaYPixeles) {
    Lienzo l;
    EXPECT_FLOAT_EQ(l.s.EscalaIzquierda(), -1);
    EXPECT_FLOAT_EQ(l.s.EscalaAlto(), -1);
    l.s.Punto(0, 0, ROJO);
    EXPECT_EQ(l.En(100, 50), Rgb(ROJO));
    l.s.Punto(-1, 0.5f, AZUL); // top-left corner
    EXPECT_EQ(l.En(0, 0), Rgb(AZUL));
    l.s.Punto(0.995f, -0.495f, AMARILLO); // bottom-right
    EXPECT_EQ(l.En(199, 99), Rgb(AMARILLO));
    EXPECT_EQ(l.Cuenta(Rgb(0)), 200 * 100 - 3);
    l.s.Punto(5, 5, ROJO); // off the image: nothing, no failure
    EXPECT_EQ(l.Cuenta(Rgb(ROJO)), 1);
}

TEST(Superficie, FondoYLimpieza) {
    Lienzo l;
    l.s.Punto(0, 0, ROJO);
    l.s.PonColorFondo(0xC00000);
    EXPECT_EQ(l.Cuenta(Rgb(0xC00000)), 200 * 100);
    l.s.Punto(0, 0, ROJO);
    l.s.Limpia();
    EXPECT_EQ(l.Cuenta(Rgb(0xC00000)), 200 * 100);
    EXPECT_FLOAT_EQ(l.s.PosicionX(), -1);
    EXPECT_FLOAT_EQ(l.s.PosicionY(), 0.5f);
}

// A clear is carried out only when the pixels are next used, so two clears
// in a row fill the image once. Every way of using them must see the last
// clear, and a copy handed out before it must keep what it had.
TEST(Superficie, LimpiezasSeguidasSeVenAlUsarLosPixeles) {
    const QRgb segundo = Rgb(0x00C000);
    const std::vector<std::pair<const char*, std::function<QRgb(SuperficieImagen&)>>> lecturas = {
        {"la imagen", [](SuperficieImagen& s) { return s.Imagen().pixel(10, 10); }},
        {"copiada a otra superficie",
         [](SuperficieImagen& s) {
             SuperficieImagen otra(20, 20);
             otra.CopiaDe(s, 5, 5, 10, 10, 0, 0);
             return otra.Imagen().pixel(3, 3);
         }},
        {"estirada a otra superficie",
         [](SuperficieImagen& s) {
             SuperficieImagen otra(20, 20);
             otra.EstiraDe(s, 0, 0, 200, 100, 0, 0, 20, 20);
             return otra.Imagen().pixel(19, 19);
         }},
        {"copiada sobre si misma",
         [](SuperficieImagen& s) {
             s.CopiaDe(s, 0, 0, 10, 10, 50, 50);
             return s.Imagen().pixel(55, 55);
         }},
        {"tras un punto en otro sitio",
         [](SuperficieImagen& s) {
             s.Punto(0, 0, ROJO);
             return s.Imagen().pixel(10, 10);
         }},
    };
    for (const auto& [como, lee] : lecturas) {
        Lienzo l;
        l.s.Punto(-0.895f, 0.395f, AMARILLO); // pixel (10, 10)
        const QImage antes = l.s.Imagen();
        l.s.PonColorFondo(0xC00000);
        l.s.PonColorFondo(0x00C000);
        EXPECT_EQ(lee(l.s), segundo) << como;
        EXPECT_EQ(l.Cuenta(Rgb(0xC00000)), 0) << como;
        EXPECT_EQ(antes.pixel(10, 10), Rgb(AMARILLO)) << como;
    }
}

// A run of dots sets what a Punto at each point in turn sets, in every
// scale, pen and mode, and leaves the position at the last point.
TEST(Superficie, PuntosComoUnPuntoTrasOtro) {
    const std::vector<PuntoColor> puntos = {
        {0, 0, ROJO},         {0.3f, -0.2f, AZUL},     {0.3f, -0.2f, AMARILLO}, // same pixel
        {-1, 0.5f, BLANCO},   {0.995f, -0.495f, ROJO}, {5, 5, AZUL}, // off the image
        {-0.5f, 0.1f, ROJO},  {-0.5f, 0.1f, ROJO},     {0.7f, 0.45f, 0x123456},
    };
    struct Caso {
        const char* nombre;
        bool espejo;
        int ancho;
        int16_t modo;
    };
    for (const Caso& c : {Caso{"directa", false, 1, MODO_COPIA}, Caso{"espejo", true, 1, MODO_COPIA},
                          Caso{"pluma de 3", false, 3, MODO_COPIA},
                          Caso{"xor", false, 1, MODO_XOR}}) {
        Lienzo uno(c.espejo), tanda(c.espejo);
        for (Lienzo* l : {&uno, &tanda}) {
            l->s.PonColorFondo(0x202020);
            l->s.PonAnchoPluma(c.ancho);
            l->s.PonModo(c.modo);
        }
        for (const PuntoColor& p : puntos)
            uno.s.Punto(p.X, p.Y, p.Color);
        tanda.s.Puntos(puntos);
        EXPECT_EQ(tanda.s.Imagen(), uno.s.Imagen()) << c.nombre;
        EXPECT_FLOAT_EQ(tanda.s.PosicionX(), 0.7f) << c.nombre;
        EXPECT_FLOAT_EQ(tanda.s.PosicionY(), 0.45f) << c.nombre;
    }
}

TEST(Superficie, PosicionActual) {
    SuperficieRegistro s(200, 100);
    s.Escala(-1, 0.5f, 2, -1);
    s.Punto(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(s.PosicionX(), 0.1f);
    s.Linea(0, 0, 0.3f, -0.2f);
    EXPECT_FLOAT_EQ(s.PosicionX(), 0.3f);
    EXPECT_FLOAT_EQ(s.PosicionY(), -0.2f);
    s.LineaA(0.4f, 0.1f);
    EXPECT_FLOAT_EQ(s.Trazos.back().A[0], 0.3f);
    s.Caja(0, 0, 0.2f, 0.25f);
    EXPECT_FLOAT_EQ(s.PosicionY(), 0.25f);
    s.Circulo(-0.5f, 0.1f, 0.05f);
    EXPECT_FLOAT_EQ(s.PosicionX(), -0.5f);
    s.Arco(0.6f, -0.1f, 0.05f, -1, -2);
    EXPECT_FLOAT_EQ(s.PosicionY(), -0.1f);
    s.Texto(QStringLiteral("M31"));
    // After a text: the left edge, one line lower.
    EXPECT_FLOAT_EQ(s.PosicionX(), -1);
    EXPECT_FLOAT_EQ(s.PosicionY(), -0.1f - SuperficieRegistro::ALTO_LINEA / 100);
    EXPECT_FLOAT_EQ(s.AnchoTexto(QStringLiteral("M31")), 3 * SuperficieRegistro::ANCHO_LETRA / 100);
}

TEST(Superficie, AnchoDeLaPluma) {
    Lienzo l;
    l.s.PonAnchoPluma(0);
    EXPECT_EQ(l.s.AnchoPluma(), 1);
    l.s.Punto(0, 0, BLANCO);
    EXPECT_EQ(l.Cuenta(Rgb(BLANCO)), 1);
    for (int w : {2, 3, 8}) {
        l.s.Limpia();
        l.s.PonAnchoPluma(w);
        l.s.Punto(0, 0, BLANCO);
        int fila = 0;
        for (int c = 0; c < 200; ++c)
            fila += l.En(c, 50) == Rgb(BLANCO);
        EXPECT_EQ(fila, w) << w;
    }
}

TEST(Superficie, LineasSolidasEInvisibles) {
    Lienzo l;
    l.s.PonColorPluma(BLANCO);
    l.s.Linea(-0.5f, 0, 0.5f, 0);
    EXPECT_EQ(l.Cuenta(Rgb(BLANCO)), 100); // the end pixel is left out
    EXPECT_EQ(l.En(50, 50), Rgb(BLANCO));
    l.s.Limpia();
    l.s.PonEstilo(ESTILO_INVISIBLE);
    l.s.Linea(-0.5f, 0, 0.5f, 0.2f);
    l.s.Punto(0, 0);
    l.s.Caja(0, 0, 0.3f, 0.3f);
    l.s.Circulo(0, 0, 0.2f);
    EXPECT_EQ(l.Cuenta(Rgb(BLANCO)), 0);
    EXPECT_FLOAT_EQ(l.s.PosicionX(), 0);
    l.s.PonEstilo(ESTILO_SOLIDO);
    // A segment from far off the image is cut at its edge, not lost.
    l.s.Linea(-1e7f, 0, 0, 0);
    EXPECT_EQ(l.En(0, 50), Rgb(BLANCO));
    EXPECT_EQ(l.En(99, 50), Rgb(BLANCO));
}

TEST(Superficie, XorSeDeshaceByteAByte) {
    Lienzo l;
    for (int i = 0; i < 50; ++i)
        l.s.Punto(-0.9f + i * 0.036f, std::sin(i * 0.7f) * 0.4f, 0x3080C0 + i);
    const QImage antes = l.s.Imagen().copy();
    l.s.PonModo(MODO_XOR);
    l.s.Circulo(0.05f, 0.02f, 0.3f, AMARILLO);
    EXPECT_NE(l.s.Imagen(), antes);
    l.s.Circulo(0.05f, 0.02f, 0.3f, AMARILLO);
    EXPECT_EQ(l.s.Imagen(), antes);
    l.s.PonModo(MODO_COPIA);
    // On black, exclusive-or draws what copy mode draws: no pixel of the
    // outline is touched twice (which a second draw would also undo).
    for (float r : {0.004f, 0.05f, 0.3f, 0.45f}) {
        Lienzo copia, xo;
        copia.s.Circulo(0.013f, -0.02f, r, AMARILLO, 0.6f);
        xo.s.PonModo(MODO_XOR);
        xo.s.Circulo(0.013f, -0.02f, r, AMARILLO, 0.6f);
        EXPECT_EQ(xo.s.Imagen(), copia.s.Imagen()) << r;
    }
}

TEST(Superficie, SectoresYRelleno) {
    const double g = M_PI / 180;
    struct Caso {
        double inicio, fin;
        bool lleno[4]; // at 20, 110, 200 and 290 degrees
    };
    const Caso casos[] = {
        {-315 * g, -45 * g, {true, false, false, false}}, // through 0
        {-270 * g, -90 * g, {true, false, false, true}},  // right half
        {-90 * g, -270 * g, {false, true, true, false}},  // left half
        {-45 * g, -315 * g, {false, true, true, true}},   // dark quarter on the right
        {-M_PI, -M_PI, {true, true, true, true}},         // the whole disc
        {-0.0001, -M_PI_2, {true, false, false, false}},  // from just above 0
    };
    for (const Caso& c : casos) {
        Lienzo l;
        l.s.PonRelleno(RELLENO_SOLIDO);
        l.s.PonColorRelleno(BLANCO);
        l.s.Arco(0, 0, 0.3f, c.inicio, c.fin, BLANCO);
        for (int k = 0; k < 4; ++k) {
            const double a = (20 + 90 * k) * g;
            const int col = 100 + static_cast<int>(std::lround(15 * std::cos(a)));
            const int fila = 50 - static_cast<int>(std::lround(15 * std::sin(a)));
            EXPECT_EQ(l.En(col, fila) == Rgb(BLANCO), c.lleno[k])
                << c.inicio / g << " -> " << c.fin / g << " at " << 20 + 90 * k;
        }
    }
    // Without the radii nothing is closed, so nothing is filled.
    Lienzo l;
    l.s.PonRelleno(RELLENO_SOLIDO);
    l.s.PonColorRelleno(BLANCO);
    l.s.Arco(0, 0, 0.3f, 1, 2, ROJO);
    EXPECT_EQ(l.Cuenta(Rgb(BLANCO)), 0);
    EXPECT_GT(l.Cuenta(Rgb(ROJO)), 20);
}

// A filled pie in exclusive-or mode touches each pixel once: on black it
// draws what copy mode draws, and a second draw undoes it.
TEST(Superficie, SectoresXorUnaVezPorPixel) {
    const double g = M_PI / 180;
    const double pies[][2] = {{-315 * g, -45 * g}, {-270 * g, -90 * g}, {-45 * g, -315 * g},
                              {-M_PI, -M_PI},      {-0.0001, -M_PI_2},  {-M_PI, -2 * M_PI}};
    for (const auto& p : pies)
        for (int32_t relleno : {AMARILLO, AZUL})
            for (int ancho : {1, 3}) {
                auto dibuja = [&](Lienzo& l, int16_t modo) {
                    l.s.PonModo(modo);
                    l.s.PonAnchoPluma(ancho);
                    l.s.PonRelleno(RELLENO_SOLIDO);
                    l.s.PonColorRelleno(relleno);
                    l.s.Arco(0.02f, -0.01f, 0.3f, p[0], p[1], AMARILLO);
                };
                Lienzo copia, xo;
                dibuja(copia, MODO_COPIA);
                dibuja(xo, MODO_XOR);
                EXPECT_EQ(xo.s.Imagen(), copia.s.Imagen())
                    << p[0] / g << " -> " << p[1] / g << " " << relleno << " " << ancho;
                dibuja(xo, MODO_XOR);
                EXPECT_EQ(xo.Cuenta(Rgb(0)), 200 * 100) << p[0] / g << " -> " << p[1] / g;
            }
}

// Every figure is drawn with the pen's width, each pixel once.
TEST(Superficie, AnchoDeLaPlumaEnCadaFigura) {
    struct Caso {
        const char* figura;
        std::function<void(Superficie&)> dibuja;
        int columna, fila; // a pixel of the outline
        bool vertical;     // the outline runs up and down there
        bool curva;
    };
    const Caso casos[] = {
        {"linea", [](Superficie& s) { s.Linea(-0.5f, 0.005f, 0.5f, 0.005f); }, 100, 49, false,
         false},
        {"caja", [](Superficie& s) { s.Caja(-0.3f, -0.3f, 0.3f, 0.3f); }, 70, 50, true, false},
        {"circulo", [](Superficie& s) { s.Circulo(0, 0, 0.3f); }, 130, 50, true, true},
        {"elipse", [](Superficie& s) { s.Circulo(0, 0, 0.3f, SIN_COLOR, 0.6f); }, 100, 32, false,
         true},
        {"arco", [](Superficie& s) { s.Arco(0, 0, 0.3f, 0.5, 2.5); }, 100, 20, false, true},
        {"radio", [](Superficie& s) { s.Arco(0, 0, 0.3f, -M_PI_2, -M_PI); }, 85, 50, false, false},
    };
    for (const Caso& c : casos)
        for (int ancho : {1, 3, 5}) {
            Lienzo l;
            l.s.PonColorPluma(BLANCO);
            l.s.PonAnchoPluma(ancho);
            c.dibuja(l.s);
            int grueso = 0;
            for (int k = -8; k <= 8; ++k)
                grueso += c.vertical ? l.En(c.columna + k, c.fila) == Rgb(BLANCO)
                                     : l.En(c.columna, c.fila + k) == Rgb(BLANCO);
            // Across a straight outline, exactly the width; across a curve
            // the dots of neighbouring pixels may add one.
            EXPECT_GE(grueso, ancho) << c.figura << " " << ancho;
            EXPECT_LE(grueso, c.curva && ancho > 1 ? ancho + 1 : ancho) << c.figura << " " << ancho;
            Lienzo xo;
            xo.s.PonColorPluma(BLANCO);
            xo.s.PonAnchoPluma(ancho);
            xo.s.PonModo(MODO_XOR);
            c.dibuja(xo.s);
            EXPECT_EQ(xo.s.Imagen(), l.s.Imagen()) << c.figura << " " << ancho;
        }
}

TEST(Superficie, CirculosRellenosYTransparentes) {
    Lienzo l;
    l.s.Circulo(0, 0, 0.2f, ROJO);
    EXPECT_EQ(l.En(100, 50), Rgb(0));
    EXPECT_EQ(l.En(120, 50), Rgb(ROJO));
    l.s.PonRelleno(RELLENO_SOLIDO);
    l.s.PonColorRelleno(AZUL);
    l.s.Circulo(0, 0, 0.2f, ROJO);
    EXPECT_EQ(l.En(100, 50), Rgb(AZUL));
    EXPECT_EQ(l.En(120, 50), Rgb(ROJO));
    // An ellipse of aspect 0.6: 20 pixels across, 12 up.
    Lienzo e;
    e.s.Circulo(0, 0, 0.2f, ROJO, 0.6f);
    EXPECT_EQ(e.En(100, 50 - 12), Rgb(ROJO));
    EXPECT_EQ(e.En(100, 50 - 20), Rgb(0));
}

TEST(Superficie, EspejoEsLaImagenVolteada) {
    auto dibuja = [](Lienzo& l) {
        l.s.PonColorPluma(BLANCO);
        for (int i = 0; i < 40; ++i) {
            l.s.PonAnchoPluma(1 + i % 3);
            l.s.Punto(-0.95f + i * 0.047f, std::cos(i * 1.3f) * 0.45f, 0x102030 * (i % 5 + 1));
        }
        l.s.PonAnchoPluma(1);
        l.s.Linea(-0.8f, -0.4f, 0.7f, 0.3f);
        l.s.LineaA(0.1f, 0.45f);
        l.s.LineaA(-0.5f, -0.1f);
        l.s.Caja(-0.3f, -0.3f, 0.25f, 0.1f);
        // Pies, with their fill and a wide pen: the lit part of a disc
        // faces the same side of the figure in both senses.
        l.s.PonRelleno(RELLENO_SOLIDO);
        l.s.PonColorRelleno(AZUL);
        l.s.Arco(0.5f, 0.1f, 0.2f, -315 * M_PI / 180, -45 * M_PI / 180, AMARILLO);
        l.s.Arco(-0.6f, 0.2f, 0.15f, -M_PI_2, -M_PI, ROJO);
        l.s.PonAnchoPluma(3);
        l.s.Arco(-0.2f, -0.2f, 0.12f, 0.3, 2.0, ROJO);
        l.s.Circulo(0.3f, -0.25f, 0.1f, BLANCO, 0.6f);
        l.s.Linea(-0.9f, 0.4f, 0.9f, -0.1f);
    };
    Lienzo directo, espejo(true);
    dibuja(directo);
    dibuja(espejo);
    EXPECT_EQ(espejo.s.Imagen(), directo.s.Imagen().mirrored(true, false));
}

// A mirrored text keeps its letters and mirrors its box: it ends where the
// direct one starts, mirrored.
TEST(Superficie, TextoEnEspejoLegible) {
    Lienzo directo, espejo(true);
    const QString t = QStringLiteral("LUN");
    for (Lienzo* l : {&directo, &espejo}) {
        l->s.PonColorPluma(AMARILLO);
        l->s.Posiciona(0.2f, 0.1f);
        l->s.Texto(t);
    }
    const int ancho = static_cast<int>(std::lround(std::fabs(directo.s.AnchoTexto(t)) * 100));
    ASSERT_GT(ancho, 5);
    // The direct box starts at column 120; the mirrored one ends at column
    // 79, its mirror, so its letters lie 40 + ancho columns to the left.
    const int desplazamiento = -40 - ancho;
    int letras = 0;
    for (int f = 0; f < 100; ++f)
        for (int c = 0; c < 200; ++c) {
            const bool d = directo.En(c, f) == Rgb(AMARILLO);
            letras += d;
            const int cm = c + desplazamiento;
            if (cm >= 0) {
                EXPECT_EQ(espejo.En(cm, f) == Rgb(AMARILLO), d) << c << " " << f;
            }
            if (d) {
                EXPECT_GE(c, 120);
            }
        }
    EXPECT_GT(letras, 10);
    EXPECT_EQ(espejo.Cuenta(Rgb(AMARILLO)), letras);
}

TEST(Superficie, Texto) {
    Lienzo l;
    l.s.PonColorPluma(AMARILLO);
    l.s.Posiciona(0, 0);
    const QString t = QStringLiteral("NE");
    l.s.Texto(t);
    const int n = l.Cuenta(Rgb(AMARILLO));
    EXPECT_GT(n, 10);
    // Everything printed lies right of and below the position.
    for (int f = 0; f < 100; ++f)
        for (int c = 0; c < 200; ++c)
            if (l.En(c, f) == Rgb(AMARILLO)) {
                EXPECT_GE(c, 100);
                EXPECT_GE(f, 50);
                EXPECT_LT(f, 50 + 12);
            }
    const float ancho = l.s.AnchoTexto(t);
    EXPECT_GT(ancho, 0.05f);
    EXPECT_LT(ancho, 0.2f);
    EXPECT_NEAR(l.s.AnchoTexto(QStringLiteral("NENE")), 2 * ancho, 0.011f);
    EXPECT_LT(l.s.AltoTexto(t), 0); // y grows upwards
    EXPECT_NEAR(-l.s.AltoTexto(t) * 100, 9.5, 2.5);
}

TEST(Superficie, RegistroConEstado) {
    SuperficieRegistro s(100, 100);
    s.PonColorPluma(0x808000);
    s.PonAnchoPluma(3);
    s.PonRelleno(RELLENO_SOLIDO);
    s.PonColorRelleno(ROJO);
    s.Punto(0.5f, 0.5f);
    s.Arco(0.1f, 0.2f, 0.3f, -1, -2, AZUL);
    s.PonEstilo(ESTILO_INVISIBLE);
    s.Linea(0, 0, 1, 1);
    ASSERT_EQ(s.Trazos.size(), 3u); // an invisible line is recorded with its style
    EXPECT_EQ(s.Trazos[2].Estilo, ESTILO_INVISIBLE);
    EXPECT_EQ(s.Trazos[0].Que, Operacion::Punto);
    EXPECT_EQ(s.Trazos[0].Color, 0x808000);
    EXPECT_EQ(s.Trazos[0].AnchoPluma, 3);
    EXPECT_EQ(s.Trazos[1].Que, Operacion::Arco);
    EXPECT_EQ(s.Trazos[1].Color, AZUL);
    EXPECT_EQ(s.Trazos[1].Relleno, RELLENO_SOLIDO);
    EXPECT_EQ(s.Trazos[1].ColorRelleno, ROJO);
    EXPECT_DOUBLE_EQ(s.Trazos[1].Fin, -2);
}

TEST(Superficie, GuardaPng) {
    QTemporaryDir d;
    Lienzo l;
    l.s.Punto(0, 0, ROJO);
    const QString ruta = d.path() + QStringLiteral("/carta.png");
    ASSERT_TRUE(prueba::GuardaPng(l.s, ruta));
    QImage leida(ruta);
    EXPECT_EQ(leida.pixel(100, 50), Rgb(ROJO));
}
