// The button atlas: the nine main faces and the nine dialog faces.
#pragma once

#include <QImage>

// 441 × 98, RGB: faces of 48 × 48 one pixel apart, row 0 and row 49.
QImage DibujaAtlasBotones();
