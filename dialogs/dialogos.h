#pragma once
// The dialogs behind the main window's buttons, hooked to the main window
// as soon as it is made.

namespace nimbora {

class Cielo;
class Locali;

// Call after InstalaVentanas: the main window, once made, opens each
// dialog from its button, and start-up makes the location dialog before
// the first configuration is applied.
void InstalaDialogos();

// What the main window asks of the location dialog: its texts and dials
// refreshed after a load or a re-centring, and the spin texts that the
// up/down controls write at each pass.
void EnlazaLocali(Cielo& ventana, Locali& dialogo);

} // namespace nimbora
