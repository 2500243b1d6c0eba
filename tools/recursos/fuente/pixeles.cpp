/*
 * Draws on an image pixel by pixel, with every row, column and box going through PonPixel, which
 * drops whatever falls outside the image.
 */
#include "pixeles.h"

#include <algorithm>
#include <cmath>

void PonPixel(QImage& imagen, int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < imagen.width() && y < imagen.height()) imagen.setPixel(x, y, color);
}

void LlenaRect(QImage& imagen, int x, int y, int ancho, int alto, QRgb color) {
    for (int j = y; j < y + alto; ++j)
        TrazaFila(imagen, x, x + ancho - 1, j, color);
}

// Both ends are included; if x1 is less than x0 nothing is drawn.
void TrazaFila(QImage& imagen, int x0, int x1, int y, QRgb color) {
    for (int x = x0; x <= x1; ++x)
        PonPixel(imagen, x, y, color);
}

void TrazaColumna(QImage& imagen, int x, int y0, int y1, QRgb color) {
    for (int y = y0; y <= y1; ++y)
        PonPixel(imagen, x, y, color);
}

QRgb MezclaColor(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to the nearest value: 0 and 255 at t = 0.5 give 128.
    const auto canal = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return qRgba(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)),
                 canal(qAlpha(a), qAlpha(b)));
}
