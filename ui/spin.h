#pragma once
// The spins' values: the text a spin shows for a value, and the one entry
// through which a spin's value reaches the state.

#include <QString>
#include <cstdint>
#include <functional>

namespace nimbora {

// The text of spin k for the value; the angle spins also correct the value
// to what the text says (direction and elevation set the view as well).
QString FormateaSpin(int16_t k, float& valor);

// Stores spin k's value in its variable and refreshes what depends on it;
// never redraws the chart.
void AplicaSpin(int16_t k, double& valor);

// What the spins refresh in the dialogs that show them; each dialog sets
// its own when it is made, and an unset one is skipped.
struct RefrescosSpin {
    std::function<void()> RayasMapa;
    std::function<void()> DibujaDireccion, DibujaElevacion, DibujaZoom;
    std::function<void()> CompruebaNiveles; // the objects dialog's level groups
};
RefrescosSpin& Refrescos();

} // namespace nimbora
