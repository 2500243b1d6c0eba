#pragma once
// Mouse pointers by the program's codes: below 20 the standard pointers
// (0 arrow, 11 hourglass, 12 no-drop), 21 to 25 the program's own cursors
// (pointing hand, open hand, closed hand, pencil, eraser).

#include <QCursor>
#include <cstdint>

namespace nimbora {

QCursor CursorDeCodigo(int16_t codigo);

// The hot spot of a program cursor (21 to 25), in its 32 x 32 picture.
QPoint PuntoActivoCursor(int16_t codigo);

// The resource path of a program cursor's picture, or empty.
QString RecursoCursor(int16_t codigo);

// The pointer of the whole screen, over every window of the program: 0
// gives each window its own pointer back, any other code shows that
// pointer everywhere until the next call.
void PonPunteroPantalla(int16_t codigo);

} // namespace nimbora
