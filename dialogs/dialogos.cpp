#include "dialogs/dialogos.h"

#include "dialogs/animar.h"
#include "dialogs/buscar.h"
#include "dialogs/cargaguar.h"
#include "dialogs/dialogo.h"
#include "dialogs/hora.h"
#include "dialogs/impresor.h"
#include "dialogs/locali.h"
#include "dialogs/objetos.h"
#include "dialogs/personal.h"
#include "model/enlaces.h"
#include "ui/cielo.h"

#include <QPointer>

namespace nimbora {

namespace {

QPointer<Locali> locali;
QPointer<Hora> hora;

// The location and date dialogs are made at their first use, once start-up
// has built the controls' tables and loaded the place list, and live for
// the run as children of the main window.
Locali& DialogoDeLocalidad() {
    if (!locali) locali = new Locali();
    return *locali;
}

Hora& DialogoDeHora() {
    if (!hora) hora = new Hora();
    return *hora;
}

} // namespace

void InstalaDialogos() {
    Enlaces& e = EnlacesActuales();
    // Until the date dialog exists the clock has no fields to refresh.
    e.RefrescaHora = [] {
        if (hora) hora->MuestraCampos();
    };
    e.MuestraVentanaPrincipal = [muestra = e.MuestraVentanaPrincipal] {
        muestra();
        Cielo* v = VentanaPrincipal();
        if (!v) return;
        // The objects and search dialogs live for the whole run, hidden
        // between openings, children of the main window.
        auto* objetos = new Objetos();
        objetos->Form_Load();
        auto* buscar = new Buscar();
        buscar->Form_Load();
        v->AbreDialogo[1] = [] {
            CargaGuar configuraciones;
            configuraciones.Form_Load();
            AbreCentrado(configuraciones);
        };
        v->AbreDialogo[2] = AbrePersonal;
        v->AbreDialogo[5] = [objetos] { AbreCentrado(*objetos); };
        v->AbreDialogo[6] = [buscar] { AbreCentrado(*buscar); };
        v->AbreDialogo[7] = AbreImpresor;
        v->AbreDialogo[3] = [] { AbreCentrado(DialogoDeLocalidad()); };
        v->AbreDialogo[4] = [] { AbreCentrado(DialogoDeHora()); };
        v->AbreDialogo[44] = AbreAnimar;
        v->ActualizaLocali = [] { DialogoDeLocalidad().ActualizaTextosLocali(); };
    };
}

} // namespace nimbora
