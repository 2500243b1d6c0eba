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

// The location dialog is made by start-up once the controls' tables are
// built and the place list is loaded, before the first configuration is
// applied, so that its load sets nothing the configuration holds; the date
// dialog is made at its first use. Both live for the run as children of
// the main window.
Locali& DialogoDeLocalidad() {
    if (!locali) locali = new Locali();
    return *locali;
}

Hora& DialogoDeHora() {
    if (!hora) hora = new Hora();
    return *hora;
}

} // namespace

void EnlazaLocali(Cielo& ventana, Locali& dialogo) {
    QPointer<Locali> d(&dialogo);
    ventana.ActualizaLocali = [d] {
        if (d) d->ActualizaTextosLocali();
    };
    ventana.EscribeSpinLocali = [d](int16_t k, const QString& texto) {
        if (!d || k < 25 || k > 30) return;
        QLineEdit* t = d->Spin[static_cast<size_t>(k)].Tex;
        t->setText(texto);
        t->repaint();
    };
}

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
    };
    e.CreaDialogos = [] {
        if (Cielo* v = VentanaPrincipal()) EnlazaLocali(*v, DialogoDeLocalidad());
    };
}

} // namespace nimbora
