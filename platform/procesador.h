#pragma once
// What the processor needs of the program around the code of libraries.

namespace nimbora {

// Marks the upper halves of the wide vector registers unused. Some of the
// window system's wide drawing routines (its image fill among them) return
// with them in use, and until they are cleared every floating-point
// instruction of the program's own code runs several times slower. Called
// before work that is heavy in floating point; does nothing on processors
// without such registers.
void LiberaRegistrosAnchos();

} // namespace nimbora
