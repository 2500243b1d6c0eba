#include "dialogs/dialogos.h"

#include "dialogs/buscar.h"
#include "dialogs/cargaguar.h"
#include "dialogs/dialogo.h"
#include "dialogs/impresor.h"
#include "dialogs/objetos.h"
#include "dialogs/personal.h"
#include "model/enlaces.h"
#include "ui/cielo.h"

namespace nimbora {

void InstalaDialogos() {
    Enlaces& e = EnlacesActuales();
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
    };
}

} // namespace nimbora
