// The control atlas: every part of the drawn controls at its place.
#pragma once

#include <QImage>

// 138 × 200, RGB.
QImage DibujaAtlasControles();
