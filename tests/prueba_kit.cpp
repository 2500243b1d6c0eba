#include "model/estado.h"
#include "tests/ayuda.h"
#include "tests/ayuda_kit.h"
#include "ui/controles.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Kit_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        Sonido = Verdadero;
        Velocidad = 50;
    }
    KitDePrueba kit;
};

QRgb Pixel(CajaImagen& c, int x, int y) {
    return c.Superficie().Imagen().pixel(x, y) & 0xFFFFFF;
}
QRgb PixelAtlas(int x, int y) {
    return AtlasControles().Imagen().pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(Kit_, FactorDeVelocidadEnCuatroDecimales) {
    const std::pair<int16_t, int32_t> casos[] = {{0, 79998}, {20, 40962}, {40, 17279}, {50, 10000},
                                                 {60, 7155}, {75, 3536},  {90, 894},   {100, 0}};
    for (const auto& [v, f] : casos)
        EXPECT_EQ(FactorRetardo(v), f) << "velocidad " << v;
}

TEST_F(Kit_, EsperaElTiempoEscaladoEstrictamente) {
    const std::pair<int16_t, uint32_t> casos[] = {{0, 320}, {50, 41}, {90, 4}, {100, 1}};
    for (const auto& [v, esperado] : casos) {
        Velocidad = v;
        const uint32_t antes = kit.reloj;
        EsperaRetardo(40);
        // Strictly more than 40 x f: 40 x 7.9998 = 319.992 -> 320.
        EXPECT_EQ(kit.reloj - antes, esperado) << "velocidad " << v;
    }
    EXPECT_EQ(InicioRetardo, 0);
}

TEST_F(Kit_, ElRelojQueDaLaVueltaNoAlargaLaEspera) {
    kit.reloj = 0xFFFFFFF0u;
    EsperaRetardo(40);
    EXPECT_EQ(kit.reloj, 0xFFFFFFF0u + 41u); // wrapped past 2^32
    EXPECT_LT(kit.reloj, 100u);
}

TEST_F(Kit_, NingunEventoCorreDuranteLaEspera) {
    Kit() = ServiciosPorDefecto(); // the real clock and sleep
    bool corrio = false;
    QTimer::singleShot(0, [&] { corrio = true; });
    Velocidad = 50;
    EsperaRetardo(20);
    EXPECT_FALSE(corrio);
    QCoreApplication::processEvents();
    EXPECT_TRUE(corrio);
}

TEST_F(Kit_, SinSonidoNoSuenaNada) {
    EmiteSonido(0, 9);
    Sonido = Falso;
    EmiteSonido(0, 4);
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({9}));
}

TEST_F(Kit_, ReglaDelPunteroArmado) {
    // Hover and press sequences across a spin and a selector: a press acts
    // only while the last pointer set anywhere is the hand.
    CajaImagen spin, selector;
    spin.resize(150, 29);
    selector.resize(178, 38);
    struct Paso {
        CajaImagen* control;
        int x, y;
        int16_t cursorEsperado;
    };
    const Paso pasos[] = {
        {&spin, 140, 10, 21},    // onto the spin's arrows (SW - 21 .. SW - 6)
        {&spin, 128, 10, 0},     // SW - 22: outside again
        {&spin, 129, 23, 21},    // the zone's last row
        {&selector, 10, 20, 21}, // the selector's button: hand
        {&spin, 129, 24, 0},     // below the arrows: the spin resets it
        {&selector, 10, 20, 0},  // the selector still shows the hand: not reloaded
        {&selector, 100, 20, 0}, // out of its zone
        {&selector, 33, 34, 21}, // its last pixel inside
    };
    for (const Paso& p : pasos) {
        if (p.control == &spin)
            CompruebaCursorSpin(spin, p.x, p.y);
        else
            CompruebaCursorSelector(selector, p.x, p.y);
        EXPECT_EQ(CursorActual, p.cursorEsperado) << p.x << "," << p.y;
    }
    // A press on the selector while the hand shows steps it; after the spin
    // took the pointer away, a press would not (the owner's rule).
    TextosSelector[1][1] = QStringLiteral("24 horas");
    TextosSelector[1][2] = QStringLiteral("AM/PM");
    int16_t opcion = 1;
    ASSERT_EQ(CursorActual, 21);
    PulsaSelector(selector, 1, opcion);
    EXPECT_EQ(opcion, 2);
    PulsaSelector(selector, 1, opcion);
    EXPECT_EQ(opcion, 1); // a blank third text ends the list
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({6, 7, 6, 7}));
}

TEST_F(Kit_, PunteroDeCasilla) {
    QCheckBox casilla;
    PonCursorCasilla(&casilla);
    EXPECT_EQ(CursorActual, 24);
    casilla.setChecked(true);
    PonCursorCasilla(&casilla);
    EXPECT_EQ(CursorActual, 25);
}

struct Bucle {
    int16_t k;
    float inicio;
    int y;        // the press: up when y <= SH / 2
    int soltarEn; // the pass at whose pump the button is released (0 never)
    std::vector<float> pasos;
    float final;
};

TEST_F(Kit_, BuclesDeSpin) {
    const float grado = static_cast<float>(DOS_PI / 360);
    const Bucle casos[] = {
        {30, 14.5f, 5, 9, {15.0f}, 15.0f},         // the maximum stops it
        {30, 15.0f, 5, 9, {}, 15.0f},              // already there: no step
        {27, 11.5f, 14, 9, {12.0f}, 12.0f},        // y = SH \ 2 goes up
        {27, 11.5f, 15, 2, {11.0f, 10.5f}, 10.5f}, // y = SH \ 2 + 1 goes down
        {36, 5.0f, 5, 3, {6, 7, 8}, 8},            // released at the third pass
        {28, 358 * grado, 5, 3, {359, 0, 1}, 1},   // direction wraps, in degrees
    };
    for (const Bucle& c : casos) {
        PreparaModelo();
        Sonido = Verdadero;
        Velocidad = 50;
        kit.sonidos.clear();
        kit.bombeos = 0;
        CajaImagen spin;
        spin.resize(192, 29);
        QLineEdit texto(&spin);
        std::vector<float> vistos;
        float valor = c.inicio;
        const float zoomAntes = Zoom;
        kit.alBombear = [&](int pase) {
            vistos.push_back(c.k == 28 ? std::round(valor / grado) : valor);
            // The state changes once, at the end.
            if (c.k == 30) {
                EXPECT_EQ(Zoom, zoomAntes);
            }
            if (pase == c.soltarEn) SpinPulsado = Falso;
        };
        PulsaSpin(spin, texto, c.k, valor, c.y);
        EXPECT_EQ(vistos, c.pasos) << "spin " << c.k;
        EXPECT_EQ(kit.sonidos.size(), c.pasos.size()) << "spin " << c.k;
        const float final = c.k == 28 ? std::round(valor / grado) : valor;
        EXPECT_FLOAT_EQ(final, c.final) << "spin " << c.k;
        if (c.k == 30) {
            EXPECT_FLOAT_EQ(Zoom, c.final);
        }
        if (c.k == 27) {
            EXPECT_FLOAT_EQ(ZonaHoraria, c.final);
        }
        if (c.k == 36) {
            EXPECT_EQ(CantidadPaso, 8);
        }
        EXPECT_EQ(texto.text().isEmpty(), c.pasos.empty());
    }
}

TEST_F(Kit_, SalirDeLasFlechasTerminaElBucle) {
    CajaImagen spin;
    spin.resize(150, 29);
    QLineEdit texto(&spin);
    float valor = 3;
    kit.alBombear = [&](int pase) {
        if (pase == 2) CompruebaCursorSpin(spin, 10, 10); // the pointer leaves
    };
    PulsaSpin(spin, texto, 36, valor, 5);
    EXPECT_FLOAT_EQ(valor, 5);
    EXPECT_EQ(CursorActual, 0);
    EXPECT_EQ(CantidadPaso, 5);
}

TEST_F(Kit_, ElInterruptorMuestraSuLamparaYAceptaCualquierPulsacion) {
    ASSERT_EQ(AtlasControles().AnchoPixeles(), 138);
    CajaImagen c;
    c.resize(150, 23);
    c.Superficie().PonFuente(FuenteControles());
    DibujaBuleano(c, 9, true);
    for (int j = 0; j < 17; ++j)
        for (int i = 0; i < 17; ++i)
            ASSERT_EQ(Pixel(c, 4 + i, 3 + j), PixelAtlas(120 + i, 24 + j));
    EXPECT_EQ(CursorActual, 21);
    DibujaBuleano(c, 9, false);
    EXPECT_EQ(Pixel(c, 12, 11), PixelAtlas(110, 32));
    // The frame: white outside and grey inside along the top.
    EXPECT_EQ(Pixel(c, 60, 0), 0xFFFFFFu);
    EXPECT_EQ(Pixel(c, 60, 1), 0x808080u);
}

TEST_F(Kit_, PulsadorEstiradoPorSuColumnaCentral) {
    ASSERT_EQ(AtlasControles().AnchoPixeles(), 138);
    TextosControl[44] = QString();
    for (int ancho : {66, 150}) {
        CajaImagen c;
        c.resize(ancho, 23);
        DibujaPulsador(c, 44, false, false);
        for (int y = 0; y < 23; ++y) {
            // The right end, always from columns 129 and 130.
            EXPECT_EQ(Pixel(c, ancho - 2, y), PixelAtlas(129, 46 + y));
            EXPECT_EQ(Pixel(c, ancho - 1, y), PixelAtlas(130, 46 + y));
            if (ancho == 66) {
                for (int x = 0; x < 64; ++x)
                    ASSERT_EQ(Pixel(c, x, y), PixelAtlas(x, 46 + y)) << x << "," << y;
            } else {
                for (int x = 0; x < 27; ++x)
                    ASSERT_EQ(Pixel(c, x, y), PixelAtlas(x, 46 + y));
                for (int x = 27; x <= ancho - 3; ++x)
                    ASSERT_EQ(Pixel(c, x, y), PixelAtlas(127, 46 + y)) << x << "," << y;
            }
        }
    }
    // Pressed: the press click and the paced hold.
    CajaImagen c;
    c.resize(66, 23);
    const uint32_t antes = kit.reloj;
    DibujaPulsador(c, 44, true, true);
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({6}));
    EXPECT_EQ(kit.reloj - antes, 211u);
    EXPECT_EQ(Pixel(c, 10, 12), PixelAtlas(10, 70 + 12));
}

TEST_F(Kit_, ElMandoDelPotenciometroNoDejaCosturas) {
    ASSERT_EQ(AtlasControles().AnchoPixeles(), 138);
    CajaImagen c;
    c.resize(131, 43);
    TextosControl[18] = QStringLiteral("Velocidad");
    int16_t valor = 50;
    DibujaPotenciometro(c, 18, valor);
    const QImage limpio = [&] {
        CajaImagen otra;
        otra.resize(131, 43);
        DibujaMarco(otra, TextosControl[18]);
        CopiaAtlas(otra, AtlasControles(), 0, 0, 121, 23, 5, 15);
        return otra.Superficie().Imagen();
    }();
    // A drag from 50 to 100 and beyond, then back to 0.
    MuevePotenciometro(c, valor, 60, 20);
    ASSERT_EQ(CursorActual, 22); // over the knob: the open hand
    PonCursor(&c, 23);
    UltimaXPot = 60;
    for (int x = 60; x <= 130; x += 7)
        MuevePotenciometro(c, valor, x, 20);
    EXPECT_EQ(valor, 100) << "held at the top";
    PonCursor(&c, 23);
    UltimaXPot = 115;
    for (int x = 115; x >= -20; x -= 9)
        MuevePotenciometro(c, valor, x, 20);
    EXPECT_EQ(valor, 0);
    // The track where the knob was is as it was drawn.
    const QImage ahora = c.Superficie().Imagen();
    for (int y = 17; y < 36; ++y)
        for (int x = 30; x < 126; ++x)
            ASSERT_EQ(ahora.pixel(x, y), limpio.pixel(x, y)) << x << "," << y;
}

TEST_F(Kit_, MarcoConTituloCentradoYEnRelieve) {
    CajaImagen c;
    c.resize(66, 30);
    c.Superficie().PonFuente(FuenteControles());
    DibujaMarco(c, QStringLiteral("   "));
    EXPECT_EQ(Pixel(c, 30, 0), 0xFFFFFFu) << "a blank caption: the frame from the top";
    DibujaMarco(c, QStringLiteral("Zoom"));
    EXPECT_EQ(Pixel(c, 2, 6), 0xFFFFFFu) << "a caption: the frame from y 6";
    EXPECT_EQ(Pixel(c, 2, 0), 0xC0C0C0u);
    // The caption hides the top line under it: the centre of the line is
    // the caption's background or its letters, never the plain white line
    // across the whole caption.
    int blancos = 0;
    for (int x = 20; x < 46; ++x)
        blancos += Pixel(c, x, 6) == 0xFFFFFFu;
    EXPECT_LT(blancos, 26);
    int azules = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 66; ++x)
            azules += Pixel(c, x, y) == 0x0000FFu;
    EXPECT_GT(azules, 10) << "the blue pass of the relief";
    // Centred together with its blanks, one before and two after, at the
    // integer part of the half: the blanks' grey hides both lines of the
    // frame's top edge, and the white line runs up to them on each side.
    // (The main window's controls draw "Animación" in the narrower face.)
    const std::pair<const char*, QFont> titulos[] = {{"Zoom", FuenteControles()},
                                                     {"Tiempo", FuenteControles()},
                                                     {"Animación", FuenteControlesEstrecha()}};
    for (const auto& [titulo, fuente] : titulos) {
        c.Superficie().PonFuente(fuente);
        DibujaMarco(c, QString::fromUtf8(titulo));
        const SuperficieImagen& s = c.Superficie();
        const QString texto =
            QStringLiteral(" ") + QString::fromUtf8(titulo) + QStringLiteral("  ");
        const int w = static_cast<int>(s.AnchoTexto(texto));
        const int blanco = static_cast<int>(s.AnchoTexto(QStringLiteral(" ")));
        const int x = (66 - w) / 2;
        ASSERT_GT(blanco, 1);
        EXPECT_EQ(Pixel(c, x - 1, 6), 0xFFFFFFu) << titulo;
        EXPECT_EQ(Pixel(c, x + w, 6), 0xFFFFFFu) << titulo;
        for (int y : {6, 7}) {
            for (int i = x; i < x + blanco; ++i)
                EXPECT_EQ(Pixel(c, i, y), 0xC0C0C0u) << titulo << ": the blank before, " << i;
            for (int i = x + w - 2 * blanco + 1; i < x + w; ++i)
                EXPECT_EQ(Pixel(c, i, y), 0xC0C0C0u) << titulo << ": the blanks after, " << i;
        }
    }
}

TEST_F(Kit_, AyudaConSonido) {
    ProtocoloAyuda(2131);
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({9}));
    EXPECT_EQ(kit.ayudas, std::vector<int>({2131}));
}
