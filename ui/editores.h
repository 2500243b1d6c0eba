#pragma once
// The overwrite editors of the fixed-width angle texts: the telescope field
// (spin 24, degrees and minutes), the latitude (26) and the longitude (25).
// Each keystroke replaces one character, the separators cannot be touched,
// a deleted digit becomes 0, minutes and seconds are held to 59 and the
// degrees to the field's greatest value, and the angle is read back from
// the text at once into its variable.

#include <QLineEdit>
#include <cstdint>

namespace nimbora {

// Spin 24 (stores DiametroTelescopio) or 26 (stores LatitudObs); valor is
// the angle before the keystroke, whose text comes back when the key is
// refused.
void EditaTextoAngulo(QLineEdit& texto, int16_t k, float valor);
// Spin 25: stores LongitudObs.
void EditaTextoLongitud(QLineEdit& texto, int16_t k, float valor);

} // namespace nimbora
