#include "dialogs/dialogos.h"

#include "dialogs/impresor.h"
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
        v->AbreDialogo[2] = AbrePersonal;
        v->AbreDialogo[7] = AbreImpresor;
    };
}

} // namespace nimbora
