#include "tests/ayuda_carta.h"

#include "model/configuracion.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"

namespace nimbora::prueba {

void EstadoPorDefecto() {
    PonValoresPorDefecto();
}

void TodoEncendido() {
    for (int k = 1; k <= 27; ++k)
        CasillasVisibilidad[k] = 1;
    MagnitudEstrellas = 7;
    NivelConstelaciones = 4;
    NivelGalaxias = 4;
    NivelNebPlanetarias = 2;
    NivelNebDifusas = 2;
    NivelCumAbiertos = 2;
    NivelCumGlobulares = 2;
    IdentEstrellas = 2;
    IdentConstelaciones = 2;
    IdentMessier = 2;
    IdentObjetos = Verdadero;
}

void PreparaCarta(Superficie& superficie, VentanaCarta* ventana) {
    PonSuperficieCielo(&superficie);
    PonVentanaCarta(ventana);
    CambiaFecha();
    CalculaAzimutVista();
    AjustaEscala();
}

} // namespace nimbora::prueba
