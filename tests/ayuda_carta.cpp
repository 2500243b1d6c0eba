#include "tests/ayuda_carta.h"

#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"

namespace nimbora::prueba {

void EstadoPorDefecto() {
    FechaJuliana = FECHA_JULIANA_INICIAL;
    TipoTiempo = 1;
    LongitudObs = 0.0829029977321625;
    LatitudObs = 0.640890002250671;
    ZonaHoraria = 0;
    HorarioVerano = Falso;
    LugarActual = 95;
    Direccion = 3.1415926536;
    Elevacion = 0.785398852000001;
    Zoom = 2;
    MagnitudEstrellas = 1;
    NivelConstelaciones = 1;
    NivelGalaxias = 3;
    NivelNebPlanetarias = 1;
    NivelNebDifusas = 1;
    NivelCumAbiertos = 1;
    NivelCumGlobulares = 1;
    IdentEstrellas = 1;
    IdentConstelaciones = 1;
    IdentMessier = 1;
    IdentObjetos = Verdadero;
    FormatoHora = 1;
    SentidoImagen = 1;
    PanelControl = Verdadero;
    PanelCursor = Verdadero;
    PanelLocalizacion = Verdadero;
    PanelObjetos = Falso;
    Precesion = Falso;
    Telescopio = Falso;
    Sonido = Verdadero;
    DiametroTelescopio = 0.0523596;
    RadioTelescopio = DiametroTelescopio / 2;
    Velocidad = 50;
    UnidadPaso = 3;
    CantidadPaso = 1;
    // Sun, Moon, the planets but the Earth, the 15-degree grid, horizon,
    // ecliptic and Messier objects.
    CasillasVisibilidad = {};
    for (int k : {CAS_SOL, CAS_LUNA, CAS_REJILLA15, CAS_HORIZONTE, CAS_ECLIPTICA, CAS_MESSIER})
        CasillasVisibilidad[k] = 1;
    for (int p = 1; p <= 9; ++p)
        if (p != 3) CasillasVisibilidad[CAS_PLANETA1 + p - 1] = 1;
}

void TodoEncendido() {
    for (int k = 1; k <= 27; ++k)
        CasillasVisibilidad[k] = 1;
    MagnitudEstrellas = 7;
    NivelConstelaciones = 4;
    NivelGalaxias = 4;
    NivelNebPlanetarias = 2;
    NivelNebDifusas = 2;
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
