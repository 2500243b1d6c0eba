#include "render/situacion.h"

#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"
#include "render/carta.h"

namespace nimbora {

void AplicaConfiguracion() {
    VentanaCarta* v = VentanaDeCarta();
    PasoAnimacion = CantidadPaso * DuracionPaso[UnidadPaso];
    if (v) {
        // The texts show what the load set, which stays as the file has it:
        // read back, or drawn by the location dialog's first spins, they
        // would round the coordinates and the view to their texts' units.
        const double longitud = LongitudObs, latitud = LatitudObs;
        const double direccion = Direccion, elevacion = Elevacion;
        v->ActualizaTextosLocali();
        LongitudObs = longitud;
        LatitudObs = latitud;
        Direccion = direccion;
        Elevacion = elevacion;
    }
    CambiaFecha();
    if (v) v->ActualizaPaso();
    // The legend is complete before it is shown.
    if (PanelObjetos) DibujaPanelObjetos();
    if (v) v->MuestraPaneles();
    AjustaEscala();
    CalculaAzimutVista();
    DibujaCielo();
}

void IrAPunto() {
    if (DecDestino < LatitudObs - PI_MEDIOS || DecDestino > LatitudObs + PI_MEDIOS) {
        EnlacesActuales().PonPunteroPantalla(0);
        MuestraMensaje(QStringLiteral("Buscar Objetos"),
                       QStringLiteral("Ese punto  se  encuentra bajo  el  horizonte  y  no  es  "
                                      "visible desde la Latitud actual"),
                       2, 1, 2161);
        return;
    }
    GuardandoTemporal = Verdadero;
    QString temporal = QStringLiteral("Temporal.wrk");
    GuardaConfiguracion(temporal);
    // Without the saved situation there is nothing to restore: an older
    // "Temporal.wrk" would bring back the wrong one.
    const bool guardada = ErrorArchivo == 0;
    if (TSL > ARDestino) ARDestino += DOS_PI;
    const double espera = (ARDestino - TSL) / DOS_PI;
    FechaJuliana += espera;
    if (BuscandoLuna) {
        FechaJuliana += espera * (11.5 * GRADO) / DOS_PI;
        BuscandoLuna = Falso;
    }
    CambiaFecha();
    Elevacion = DecDestino - LatitudObs + PI_MEDIOS;
    if (Elevacion > PI_MEDIOS) Elevacion = PI - Elevacion;
    Direccion = DecDestino < LatitudObs ? PI : 0;
    CalculaAzimutVista();
    if (VentanaCarta* v = VentanaDeCarta()) v->ActualizaTextosLocali();
    GuardandoTemporal = ABool16(guardada);
    DibujaCielo();
    GuardandoTemporal = Falso;
    IrAPuntoHecho = Verdadero;
}

} // namespace nimbora
