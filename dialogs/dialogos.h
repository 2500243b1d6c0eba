#pragma once
// The dialogs behind the main window's buttons, hooked to the main window
// as soon as it is made.

namespace nimbora {

// Call after InstalaVentanas: the main window, once made, opens each
// dialog from its button.
void InstalaDialogos();

} // namespace nimbora
