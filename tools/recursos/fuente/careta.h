// The splash picture and the program icon.
#pragma once

#include <QImage>

// 404 × 188, RGB.
QImage DibujaCareta();
// lado × lado with alpha.
QImage DibujaIcono(int lado);
