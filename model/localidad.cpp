#include "model/localidad.h"

#include "model/angulos.h"
#include "model/estado.h"
#include "model/reloj.h"

#include <cmath>
#include <cstdlib>

namespace nimbora {

namespace {

float ZonaSugerida(const RegLugar& lugar) {
    float zona = static_cast<float>(std::floor((std::abs(GradosLongitud) + 22.5) / 15) - 1);
    if (LongitudObs < PI) zona = -zona;
    // Spain keeps Central European time, the Canary Islands (west of about
    // 10.9 degrees W) universal time.
    if (lugar.Nombre.mid(16, 3).compare(QStringLiteral("ESP"), Qt::CaseInsensitive) == 0)
        zona = lugar.Longitud > 0.19f && lugar.Longitud < 6.0f ? 0.0f : 1.0f;
    return zona;
}

} // namespace

void Locali_CboLocalidadClick() {
    if (LugarActual < 0 || LugarActual >= static_cast<int16_t>(Lugares.size())) return;
    const RegLugar& lugar = Lugares[LugarActual];
    // The location texts hold whole seconds, and the values are read back
    // from them.
    LongitudObs = LeeCoordenada(FormateaLongitud(lugar.Longitud));
    LatitudObs = LeeCoordenada(FormateaLatitud(lugar.Latitud));
    if (!CargandoConfig) ZonaHoraria = ZonaSugerida(lugar);
    ActualizaFechaHora();
}

} // namespace nimbora
