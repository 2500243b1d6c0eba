// The pictures, cursors and sounds as the program reads them: from its Qt
// resources, at the places and in the formats that the drawn controls, the
// windows and the sound player rely on.

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray LeeRecurso(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QImage LeeImagen(const QString& ruta) {
    return QImage::fromData(LeeRecurso(ruta), "PNG");
}

QImage Controles() {
    static const QImage atlas = LeeImagen(QStringLiteral(":/controles.png"));
    return atlas;
}

struct Cabecera {
    uint32_t ancho = 0, alto = 0;
    int profundidad = 0, tipo = -1;
};

// The PNG header as stored: colour type 2 is RGB, 6 is RGB with alpha.
Cabecera LeeCabeceraPng(const QByteArray& png) {
    Cabecera c;
    if (png.size() < 33 || !png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR")
        return c;
    const auto* d = reinterpret_cast<const uchar*>(png.constData());
    c.ancho = qFromBigEndian<uint32_t>(d + 16);
    c.alto = qFromBigEndian<uint32_t>(d + 20);
    c.profundidad = d[24];
    c.tipo = d[25];
    return c;
}

struct Imagen {
    const char* ruta;
    int ancho, alto;
    bool alfa;
};

class Imagenes : public ::testing::TestWithParam<Imagen> {};

TEST_P(Imagenes, TamanoYFormato) {
    const Imagen& e = GetParam();
    const QByteArray png = LeeRecurso(QString::fromLatin1(e.ruta));
    ASSERT_FALSE(png.isEmpty()) << e.ruta;
    const Cabecera c = LeeCabeceraPng(png);
    EXPECT_EQ(c.ancho, static_cast<uint32_t>(e.ancho));
    EXPECT_EQ(c.alto, static_cast<uint32_t>(e.alto));
    EXPECT_EQ(c.profundidad, 8);
    EXPECT_EQ(c.tipo, e.alfa ? 6 : 2);
    const QImage im = QImage::fromData(png, "PNG");
    ASSERT_FALSE(im.isNull());
    EXPECT_EQ(im.size(), QSize(e.ancho, e.alto));
    EXPECT_EQ(im.hasAlphaChannel(), e.alfa);
}

INSTANTIATE_TEST_SUITE_P(Recursos, Imagenes,
                         ::testing::Values(Imagen{":/botones.png", 441, 98, false},
                                           Imagen{":/controles.png", 138, 200, false},
                                           Imagen{":/careta.png", 404, 188, false},
                                           Imagen{":/icono.png", 256, 256, true},
                                           Imagen{":/icono-48.png", 48, 48, true},
                                           Imagen{":/cursores/ManoIndice.png", 32, 32, true},
                                           Imagen{":/cursores/ManoAbierta.png", 32, 32, true},
                                           Imagen{":/cursores/ManoCerrada.png", 32, 32, true},
                                           Imagen{":/cursores/Lapiz.png", 32, 32, true},
                                           Imagen{":/cursores/Goma.png", 32, 32, true}));

bool ColumnasIguales(const QImage& im, int a, int b, int y0, int alto) {
    for (int y = y0; y < y0 + alto; ++y)
        if (im.pixel(a, y) != im.pixel(b, y)) return false;
    return true;
}

bool RectIguales(const QImage& im, QRect a, QPoint b) {
    return im.copy(a) == im.copy(QRect(b, a.size()));
}

double Luz(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Pixels of a row of the arrow picture at x0 that differ from its blank row 34.
int PintadosEnFila(const QImage& im, int x0, int y) {
    int n = 0;
    for (int x = x0; x < x0 + 17; ++x)
        n += im.pixel(x, y) != im.pixel(x0, 34);
    return n;
}

// First and last row of [y0, y0 + 10) holding part of a triangle.
std::pair<int, int> FilasPintadas(const QImage& im, int x0, int y0) {
    int primera = -1, ultima = -1;
    for (int y = y0; y < y0 + 10; ++y)
        if (PintadosEnFila(im, x0, y) > 0) {
            if (primera < 0) primera = y - y0;
            ultima = y - y0;
        }
    return {primera, ultima};
}

class Flechas : public ::testing::TestWithParam<int> {};

// Spins copy the halves 17 × 10 from rows 24 and 34; the main window's
// up/down keys copy single triangles from rows 24 and 35.
TEST_P(Flechas, TriangulosEnSusFilas) {
    const QImage c = Controles();
    const int x0 = GetParam();
    for (int x = x0; x < x0 + 17; ++x)
        EXPECT_EQ(c.pixel(x, 34), c.pixel(x0, 34)) << "row 34 is blank, column " << x;
    // Upward: rows widen downwards; downward: they narrow.
    int antes = 0;
    for (int y = 24; y <= 33; ++y) {
        const int n = PintadosEnFila(c, x0, y);
        if (n > 0) {
            EXPECT_GE(n, antes) << "row " << y;
        }
        antes = std::max(antes, n);
    }
    EXPECT_GT(antes, 8);
    antes = 17;
    int maximo = 0;
    for (int y = 35; y <= 44; ++y) {
        const int n = PintadosEnFila(c, x0, y);
        EXPECT_LE(n, antes) << "row " << y;
        if (n > 0) antes = n;
        maximo = std::max(maximo, n);
    }
    EXPECT_GT(maximo, 8);
    // Both keys of an up/down control stand level.
    EXPECT_EQ(FilasPintadas(c, x0, 24), FilasPintadas(c, x0, 35));
    EXPECT_GE(FilasPintadas(c, x0, 24).first, 0);
    // The lower half copied from row 34 holds the whole downward triangle.
    EXPECT_EQ(PintadosEnFila(c, x0, 44), 0);
}

INSTANTIATE_TEST_SUITE_P(Recursos, Flechas, ::testing::Values(66, 84));

TEST(Controles, PulsadoYSueltoSeDistinguen) {
    const QImage c = Controles();
    struct Par {
        QRect suelto;
        QPoint pulsado;
    };
    const Par pares[] = {
        {QRect(66, 24, 17, 21), QPoint(84, 24)},   // arrows
        {QRect(102, 24, 17, 17), QPoint(120, 24)}, // lamps
        {QRect(0, 24, 29, 20), QPoint(30, 24)},    // selector button
        {QRect(0, 46, 131, 23), QPoint(0, 70)},    // push button
        {QRect(0, 147, 130, 26), QPoint(0, 173)},  // mode key
    };
    for (const Par& p : pares)
        EXPECT_FALSE(RectIguales(c, p.suelto, p.pulsado)) << p.suelto.x() << "," << p.suelto.y();
    // The spins' lower half leaves row 44 alone: it must be the same in both.
    EXPECT_TRUE(RectIguales(c, QRect(66, 44, 17, 1), QPoint(84, 44)));
}

TEST(Controles, VerdesOscurosEnReposoYClarosAlPulsar) {
    const QImage c = Controles();
    const QRgb apagada = c.pixel(110, 32);
    const QRgb encendida = c.pixel(128, 32);
    for (const QRgb v : {apagada, encendida}) {
        EXPECT_GT(qGreen(v), qRed(v));
        EXPECT_GT(qGreen(v), qBlue(v));
    }
    EXPECT_GT(Luz(encendida), Luz(apagada) + 40);
    // The middle of each triangle.
    for (const int y : {30, 39})
        EXPECT_GT(Luz(c.pixel(92, y)), Luz(c.pixel(74, y)) + 40) << y;
}

// The kit widens a push button by repeating column 127 from column 27 on:
// every column it skips must look the same, or the stretched face shows a seam.
TEST(Controles, PulsadorSeEstiraSinCostura) {
    const QImage c = Controles();
    for (const int fila : {46, 70}) {
        for (int x = 27; x <= 128; ++x)
            EXPECT_TRUE(ColumnasIguales(c, x, 127, fila, 23)) << "row " << fila << " column " << x;
        EXPECT_FALSE(ColumnasIguales(c, 129, 127, fila, 23));
        EXPECT_FALSE(ColumnasIguales(c, 130, 127, fila, 23));
    }
    // Released is raised (light top edge, dark bottom edge), pressed is sunken;
    // the faces fill their 23 rows exactly.
    EXPECT_GT(Luz(c.pixel(60, 46)), Luz(c.pixel(60, 68)) + 100);
    EXPECT_LT(Luz(c.pixel(60, 70)) + 100, Luz(c.pixel(60, 92)));
    EXPECT_NE(c.pixel(60, 45), c.pixel(60, 46));
    EXPECT_NE(c.pixel(60, 68), c.pixel(60, 69));
    EXPECT_NE(c.pixel(60, 92), c.pixel(60, 93));
}

// The knob's face is the track under it, so the track must run unbroken
// under the knob's whole travel (x 3..115, rows 2..20): a groove row whose
// pixels are all the same and unlike the control's grey.
TEST(Controles, PistaContinuaBajoElMando) {
    const QImage c = Controles();
    int surcos = 0;
    for (int y = 2; y <= 20; ++y) {
        bool igual = true;
        for (int x = 3; x <= 115; ++x)
            igual = igual && c.pixel(x, y) == c.pixel(59, y);
        surcos += igual && c.pixel(59, y) != qRgb(0xC0, 0xC0, 0xC0);
    }
    EXPECT_GE(surcos, 2);
}

// The selector's value box is its left end and then column 64, repeated.
TEST(Controles, CajaDelSelectorRepiteSuColumna) {
    const QImage c = Controles();
    EXPECT_FALSE(ColumnasIguales(c, 60, 64, 24, 20));
    EXPECT_NE(c.pixel(64, 34), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_NE(c.pixel(64, 24), c.pixel(64, 34)); // an edge above the display
}

// Faces of one row of the button atlas are all different pictures.
TEST(Botones, CarasDistintas) {
    const QImage b = LeeImagen(QStringLiteral(":/botones.png"));
    ASSERT_FALSE(b.isNull());
    for (const int y : {0, 49})
        for (int i = 0; i < 9; ++i) {
            const QImage cara = b.copy(49 * i, y, 48, 48);
            for (int j = i + 1; j < 9; ++j)
                EXPECT_NE(cara, b.copy(49 * j, y, 48, 48)) << "row " << y << ": " << i << ", " << j;
        }
}

struct Cursor {
    const char* nombre;
    int x, y;
    bool esquina; // the hot spot is also the leftmost point
};

class Cursores : public ::testing::TestWithParam<Cursor> {};

bool Opaco(const QImage& im, int x, int y) {
    return qAlpha(im.pixel(x, y)) == 255;
}

TEST_P(Cursores, PuntoActivoEnElExtremo) {
    const Cursor& e = GetParam();
    const QImage im = LeeImagen(QStringLiteral(":/cursores/%1.png").arg(QLatin1String(e.nombre)));
    ASSERT_EQ(im.size(), QSize(32, 32));
    EXPECT_TRUE(Opaco(im, e.x, e.y));
    EXPECT_EQ(im.pixel(e.x, e.y) & 0xFFFFFF, 0u) << "the outline is black";
    int transparentes = 0, blancos = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            transparentes += qAlpha(im.pixel(x, y)) == 0;
            blancos += im.pixel(x, y) == 0xFFFFFFFF;
            if (Opaco(im, x, y)) {
                EXPECT_GE(y, e.y) << "nothing above the hot spot: " << x << "," << y;
                if (e.esquina) {
                    EXPECT_GE(x, e.x) << "nothing left of the hot spot: " << x << "," << y;
                }
            }
        }
    EXPECT_GT(transparentes, 400);
    EXPECT_GT(blancos, 20);
}

INSTANTIATE_TEST_SUITE_P(Recursos, Cursores,
                         ::testing::Values(Cursor{"ManoIndice", 13, 1, false},
                                           Cursor{"ManoAbierta", 15, 1, false},
                                           Cursor{"ManoCerrada", 15, 6, false},
                                           Cursor{"Lapiz", 0, 0, true},
                                           Cursor{"Goma", 2, 2, true}));

struct Sonido {
    int id, frecuencia, bits, muestras;
};

class Sonidos : public ::testing::TestWithParam<Sonido> {};

uint32_t Palabra(const QByteArray& d, int i) {
    return qFromLittleEndian<uint32_t>(d.constData() + i);
}

uint16_t Media(const QByteArray& d, int i) {
    return qFromLittleEndian<uint16_t>(d.constData() + i);
}

TEST_P(Sonidos, WaveCompletoYSuave) {
    const Sonido& e = GetParam();
    const QByteArray d = LeeRecurso(QStringLiteral(":/sonidos/%1.wav").arg(e.id));
    ASSERT_GE(d.size(), 44);
    ASSERT_EQ(d.left(4), "RIFF");
    EXPECT_EQ(Palabra(d, 4), static_cast<uint32_t>(d.size() - 8));
    ASSERT_EQ(d.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Palabra(d, 16), 16u);
    EXPECT_EQ(Media(d, 20), 1) << "PCM";
    EXPECT_EQ(Media(d, 22), 1) << "mono";
    EXPECT_EQ(Palabra(d, 24), static_cast<uint32_t>(e.frecuencia));
    const int octetos = e.bits / 8;
    EXPECT_EQ(Palabra(d, 28), static_cast<uint32_t>(e.frecuencia * octetos));
    EXPECT_EQ(Media(d, 32), octetos);
    EXPECT_EQ(Media(d, 34), e.bits);
    ASSERT_EQ(d.mid(36, 4), "data");
    ASSERT_EQ(Palabra(d, 40), static_cast<uint32_t>(e.muestras * octetos));
    ASSERT_EQ(d.size(), 44 + e.muestras * octetos);

    // Samples as fractions of full scale (8-bit PCM is unsigned around 128).
    std::vector<double> s(e.muestras);
    for (int i = 0; i < e.muestras; ++i)
        s[i] = octetos == 1 ? (static_cast<uint8_t>(d[44 + i]) - 128) / 128.0
                            : qFromLittleEndian<int16_t>(d.constData() + 44 + 2 * i) / 32768.0;
    double pico = 0, suma = 0;
    for (double x : s) {
        pico = std::max(pico, std::abs(x));
        suma += x;
    }
    EXPECT_GT(pico, 0.1) << "audible";
    EXPECT_LT(pico, 0.5) << "well below full scale";
    EXPECT_LT(std::abs(suma / e.muestras), 0.005) << "no offset";
    const double escalon = octetos == 1 ? 1.0 / 128 : 1.0 / 32768;
    EXPECT_LE(std::abs(s.front()), escalon) << "no pop at the start";
    EXPECT_LE(std::abs(s.back()), escalon) << "no pop at the end";
}

INSTANTIATE_TEST_SUITE_P(Recursos, Sonidos,
                         ::testing::Values(Sonido{4, 24000, 16, 3480}, Sonido{6, 22050, 8, 860},
                                           Sonido{7, 22050, 8, 1058}, Sonido{9, 22050, 8, 463}));

} // namespace
