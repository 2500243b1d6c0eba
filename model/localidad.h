#pragma once
// The place list of the location dialog: its selected row, LugarActual, is
// the program's current place.

namespace nimbora {

// A row of the place list was chosen (by the user, or by the configuration
// loader): the place's coordinates as the location texts show them, to the
// whole second; the time zone guessed from the longitude unless a
// configuration is being loaded; the date fields for the new place.
void Locali_CboLocalidadClick();

} // namespace nimbora
