// Pixel-exact drawing on the atlases: rows, columns, boxes and blends.
#pragma once

#include <QImage>
#include <QRgb>

void PonPixel(QImage& imagen, int x, int y, QRgb color);
void LlenaRect(QImage& imagen, int x, int y, int ancho, int alto, QRgb color);
void TrazaFila(QImage& imagen, int x0, int x1, int y, QRgb color);
void TrazaColumna(QImage& imagen, int x, int y0, int y1, QRgb color);
// Mixes a and b: t = 0 gives a, t = 1 gives b.
QRgb MezclaColor(QRgb a, QRgb b, double t);
