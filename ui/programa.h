#pragma once
// The program's windows and machine services, installed where the sky model
// calls them: the message, splash and main windows, the screen, the page
// size, the screen's pointer and the end of the program.

namespace nimbora {

void InstalaVentanas();

} // namespace nimbora
