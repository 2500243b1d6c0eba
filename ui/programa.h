#pragma once
// The program's windows and machine services, installed where the sky model
// calls them: the message, splash and main windows, the screen, the page
// size, the screen's pointer and the end of the program.

namespace nimbora {

// Also loads Qt's own Spanish texts (standard dialogs, the text fields'
// menu).
void InstalaVentanas();

// Qt's Spanish translation, installed once; false when it is missing.
bool CargaTraduccionQt();

} // namespace nimbora
