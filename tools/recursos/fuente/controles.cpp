// Every piece is drawn pixel by pixel: the kit copies them unscaled (the
// slider knob excepted), so each pixel shows as drawn.

#include "controles.h"

#include "paleta.h"
#include "pixeles.h"

#include <array>
#include <cmath>
#include <string_view>

using namespace paleta;

namespace {

// Digits of the slider's scale, 3 × 5.
constexpr std::array<std::string_view, 5> kCero{".X.", "X.X", "X.X", "X.X", ".X."};
constexpr std::array<std::string_view, 5> kUno{".X.", "XX.", ".X.", ".X.", "XXX"};
constexpr std::array<std::string_view, 5> kCinco{"XXX", "X..", "XX.", "..X", "XX."};

void EscribeDigito(QImage& im, int x, int y, const std::array<std::string_view, 5>& d) {
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
            if (d[j][i] == 'X') PonPixel(im, x + i, y + j, negro);
}

// Slider track, 121 × 23 at (0, 0). The value v (0..100) sits at x = v + 9,
// under the knob's centre mark. The knob is a window over the track: its face
// is the track beneath, widened.
void DibujaPista(QImage& im) {
    LlenaRect(im, 0, 0, 121, 23, gris);
    EscribeDigito(im, 8, 3, kCero);
    EscribeDigito(im, 58, 3, kCinco);
    EscribeDigito(im, 104, 3, kUno);
    EscribeDigito(im, 108, 3, kCero);
    for (int i = 0; i <= 10; ++i) {
        const int x = 9 + 10 * i;
        TrazaColumna(im, x, i % 5 == 0 ? 9 : 10, 12, negro);
    }
    // The groove, engraved: dark above, light below. It runs past both ends
    // of the knob's travel, so the knob never shows its ends.
    TrazaFila(im, 2, 115, 14, grisMedio);
    TrazaFila(im, 3, 115, 15, grisOscuro);
    TrazaFila(im, 3, 115, 16, grisOscuro);
    TrazaFila(im, 2, 116, 17, blanco);
    TrazaColumna(im, 2, 14, 16, grisMedio);
    TrazaColumna(im, 116, 14, 17, blanco);
}

// A raised or sunken bevelled box: the outer and inner edges in the light
// from the top left.
void DibujaBisel(QImage& im, int x, int y, int ancho, int alto, bool hundido) {
    const int x1 = x + ancho - 1;
    const int y1 = y + alto - 1;
    const QRgb exterior1 = hundido ? grisMedio : blanco;
    const QRgb interior1 = hundido ? grisOscuro : grisClaro;
    const QRgb exterior2 = hundido ? blanco : grisOscuro;
    const QRgb interior2 = hundido ? grisClaro : grisMedio;
    TrazaFila(im, x, x1, y1, exterior2);
    TrazaColumna(im, x1, y, y1, exterior2);
    TrazaFila(im, x + 1, x1 - 1, y1 - 1, interior2);
    TrazaColumna(im, x1 - 1, y + 1, y1 - 1, interior2);
    TrazaFila(im, x, x1 - 1, y, exterior1);
    TrazaColumna(im, x, y, y1 - 1, exterior1);
    TrazaFila(im, x + 1, x1 - 2, y + 1, interior1);
    TrazaColumna(im, x + 1, y + 1, y1 - 2, interior1);
}

struct Verdes {
    QRgb cara, luz, borde;
};
constexpr Verdes kApagado{verdeApagado, verdeApagadoLuz, verdeApagadoBorde};
constexpr Verdes kEncendido{verdeEncendido, verdeEncendidoLuz, verdeEncendidoBorde};

// The selector's button, 29 × 20, with a triangle pointing at the value box.
void DibujaBotonSelector(QImage& im, int x, int y, bool pulsado) {
    LlenaRect(im, x, y, 29, 20, gris);
    DibujaBisel(im, x, y, 29, 20, pulsado);
    const Verdes& v = pulsado ? kEncendido : kApagado;
    const int d = pulsado ? 1 : 0;
    // Triangle of 7 columns, rows 4..14 at rest.
    TrazaColumna(im, x + 11 + d, y + 4 + d, y + 14 + d, v.luz);
    PonPixel(im, x + 11 + d, y + 14 + d, v.borde);
    for (int i = 1; i < 6; ++i) {
        const int cx = x + 11 + i + d;
        const int y0 = y + 4 + i + d;
        const int y1 = y + 14 - i + d;
        TrazaColumna(im, cx, y0, y1, v.cara);
        PonPixel(im, cx, y0, v.luz);
        PonPixel(im, cx, y1, v.borde);
    }
}

// One column of the selector's value box (a sunken pale display).
void DibujaColumnaCaja(QImage& im, int x, int y) {
    TrazaColumna(im, x, y + 2, y + 17, pantalla);
    PonPixel(im, x, y, grisMedio);
    PonPixel(im, x, y + 1, grisOscuro);
    PonPixel(im, x, y + 18, grisClaro);
    PonPixel(im, x, y + 19, blanco);
}

// Left end of the value box, 5 × 20 at (60, 24); its last column (64) is the
// plain column that the kit repeats to the right.
void DibujaCajaSelector(QImage& im) {
    for (int x = 62; x <= 64; ++x)
        DibujaColumnaCaja(im, x, 24);
    TrazaColumna(im, 60, 24, 42, grisMedio);
    PonPixel(im, 60, 43, blanco);
    PonPixel(im, 61, 24, grisMedio);
    TrazaColumna(im, 61, 25, 41, grisOscuro);
    PonPixel(im, 61, 42, grisClaro);
    PonPixel(im, 61, 43, blanco);
}

// The arrow picture, 17 × 21: the upward triangle in rows 0..8, two blank
// rows, the downward triangle in rows 11..19 and a blank last row; the
// triangles take the same place in their 17 × 10 halves. Each is a
// staircase of 15 columns centred on column 8 with a flat base of two rows.
void DibujaFlechas(QImage& im, int x, int y, const Verdes& v) {
    LlenaRect(im, x, y, 17, 21, gris);
    for (int r = 0; r <= 7; ++r) {
        const int arriba = y + r;
        TrazaFila(im, x + 8 - r, x + 8 + r, arriba, v.cara);
        PonPixel(im, x + 8 + r, arriba, v.borde);
        PonPixel(im, x + 8 - r, arriba, v.luz);
        const int abajo = y + 19 - r;
        TrazaFila(im, x + 8 - r, x + 8 + r, abajo, v.cara);
        PonPixel(im, x + 8 - r, abajo, v.borde);
        PonPixel(im, x + 8 + r, abajo, v.borde);
    }
    TrazaFila(im, x + 1, x + 15, y + 8, v.borde);
    TrazaFila(im, x + 1, x + 15, y + 11, v.luz);
}

// Switch lamp, 17 × 17: a dome in a sunken round socket, sampled 8 × 8
// times per pixel so that its rim is smooth.
void DibujaLampara(QImage& im, int x0, int y0, bool encendida) {
    const QRgb centro = encendida ? 0xFF8CFF84 : 0xFF2A8A30;
    const QRgb borde = encendida ? 0xFF1E9A24 : 0xFF0A3A0E;
    const QRgb brillo = encendida ? 0xFFF4FFF0 : 0xFF86B888;
    constexpr int n = 8;
    for (int py = 0; py < 17; ++py)
        for (int px = 0; px < 17; ++px) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const double fx = px + (sx + 0.5) / n - 8.5;
                    const double fy = py + (sy + 0.5) / n - 8.5;
                    const double d = std::hypot(fx, fy);
                    QRgb c = gris;
                    if (d <= 6.6) {
                        c = MezclaColor(centro, borde, std::pow(d / 6.6, 1.6));
                        const double h = std::hypot(fx + 2.3, fy + 2.6);
                        if (h < 2.6) c = MezclaColor(c, brillo, 1.0 - h / 2.6);
                    } else if (d <= 8.4) {
                        // The socket's bevel: dark where it faces the light
                        // (top left), light on the far side.
                        const double luz = (fx + fy) / (d * std::sqrt(2.0));
                        c = MezclaColor(grisOscuro, blanco, 0.5 + 0.5 * luz);
                        if (d <= 7.3) c = MezclaColor(c, 0xFF202020, 0.55);
                    }
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            const double k = 1.0 / (n * n);
            PonPixel(im, x0 + px, y0 + py,
                     qRgb(static_cast<int>(std::lround(r * k)),
                          static_cast<int>(std::lround(g * k)),
                          static_cast<int>(std::lround(b * k))));
        }
}

// Push button face, 131 × 23: columns 2..128 are one same column, so that the
// kit may stretch it by repeating column 127; 0..1 and 129..130 are its ends.
void DibujaPulsador(QImage& im, int y, bool pulsado) {
    for (int x = 0; x <= 130; ++x)
        for (int j = 0; j < 23; ++j) {
            const double t = j / 22.0;
            const QRgb cara = pulsado ? MezclaColor(0xFFB9B9B5, 0xFFCFCFCB, t)
                                      : MezclaColor(0xFFEEEEEA, 0xFFC4C4C0, t);
            PonPixel(im, x, y + j, cara);
        }
    DibujaBisel(im, 0, y, 131, 23, pulsado);
}

// Mode key of the configurations dialog, 130 × 26: a night-blue key whose
// caption the dialog prints in yellow over a darker copy.
void DibujaTeclaModo(QImage& im, int y, bool pulsada) {
    constexpr int ancho = 130;
    constexpr int alto = 26;
    for (int j = 0; j < alto; ++j) {
        const double t = j / (alto - 1.0);
        const QRgb cara = pulsada ? MezclaColor(teclaCaraBaja, 0xFF17245A, t)
                                  : MezclaColor(teclaCara, 0xFF22397E, t);
        TrazaFila(im, 0, ancho - 1, y + j, cara);
    }
    const QRgb luz = pulsada ? teclaSombra : teclaLuz;
    const QRgb luz2 = pulsada ? 0xFF101A44 : 0xFF5670C4;
    const QRgb sombra = pulsada ? 0xFF4A62AE : teclaSombra;
    const QRgb sombra2 = pulsada ? 0xFF2A3E86 : 0xFF15214E;
    TrazaFila(im, 0, ancho - 1, y + alto - 1, sombra);
    TrazaColumna(im, ancho - 1, y, y + alto - 1, sombra);
    TrazaFila(im, 1, ancho - 2, y + alto - 2, sombra2);
    TrazaColumna(im, ancho - 2, y + 1, y + alto - 2, sombra2);
    TrazaFila(im, 0, ancho - 2, y, luz);
    TrazaColumna(im, 0, y, y + alto - 2, luz);
    TrazaFila(im, 1, ancho - 3, y + 1, luz2);
    TrazaColumna(im, 1, y + 1, y + alto - 3, luz2);
}

} // namespace

QImage DibujaAtlasControles() {
    QImage im(138, 200, QImage::Format_RGB32);
    im.fill(gris);
    DibujaPista(im);
    DibujaBotonSelector(im, 0, 24, false);
    DibujaBotonSelector(im, 30, 24, true);
    DibujaCajaSelector(im);
    DibujaFlechas(im, 66, 24, kApagado);
    DibujaFlechas(im, 84, 24, kEncendido);
    DibujaLampara(im, 102, 24, false);
    DibujaLampara(im, 120, 24, true);
    DibujaPulsador(im, 46, false);
    DibujaPulsador(im, 70, true);
    DibujaTeclaModo(im, 147, false);
    DibujaTeclaModo(im, 173, true);
    return im;
}
