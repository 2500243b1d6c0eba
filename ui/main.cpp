#include "model/enlaces.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/impresora.h"
#include "platform/pantalla.h"
#include "render/situacion.h"

#include <QApplication>

using namespace nimbora;

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    ReiniciaEstado();
    Enlaces& e = EnlacesActuales();
    e.CarpetaEjecutable = [] { return QCoreApplication::applicationDirPath(); };
    e.TamanoPantalla = [] {
        const ModoPantalla m = TamanoPantallaPrincipal();
        return Tamano{m.Ancho, m.Alto};
    };
    e.PruebaModoPantalla = PruebaModo;
    e.CambiaModoPantalla = CambiaModo;
    e.TamanoPagina = [] {
        const TamanoPaginaMm p = TamanoPaginaImpresora();
        return Tamano{p.Ancho, p.Alto};
    };
    e.AplicaConfiguracion = AplicaConfiguracion;
    Main();
    return 0;
}
