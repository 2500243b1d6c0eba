#include "dialogs/animar.h"
#include "dialogs/hora.h"
#include "dialogs/locali.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/ayuda.h"
#include "platform/impresora.h"
#include "platform/pantalla.h"
#include "render/situacion.h"
#include "ui/careta.h"
#include "ui/cielo.h"
#include "ui/mensajes.h"

#include <QApplication>
#include <QScreen>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace nimbora;

namespace {

// Qt ends the process with a core dump when its platform finds no display:
// look first, so that the program can say so and end cleanly.
bool HayPantalla() {
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (!plataforma.isEmpty() && !plataforma.startsWith("xcb")) return true;
    if (plataforma.isEmpty() && !qgetenv("WAYLAND_DISPLAY").isEmpty()) return true;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XCloseDisplay(d);
    return true;
}

std::unique_ptr<Cielo> ventana;
std::unique_ptr<Locali> locali;
std::unique_ptr<Hora> hora;

// The location dialog is made at its first use, when the start-up has set
// the controls' tables and loaded the place list, and lives for the run.
Locali& DialogoDeLocalidad() {
    if (!locali) locali = std::make_unique<Locali>();
    return *locali;
}

// The date dialog likewise; until it exists the clock has no fields to
// refresh.
Hora& DialogoDeHora() {
    if (!hora) hora = std::make_unique<Hora>();
    return *hora;
}
bool punteroEspera = false;

void InstalaVentanas() {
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
    e.MuestraMensaje = MuestraMensajeVentana;
    e.MuestraCareta = MuestraCareta;
    e.MuestraVentanaPrincipal = [] {
        ventana = std::make_unique<Cielo>();
        // The window covers the screen, with or without a window manager.
        if (const QScreen* pantalla = QGuiApplication::primaryScreen())
            ventana->setGeometry(pantalla->geometry());
        ventana->AbreDialogo[44] = AbreAnimar;
        ventana->AbreDialogo[3] = [] { AbreCentrado(DialogoDeLocalidad()); };
        ventana->ActualizaLocali = [] { DialogoDeLocalidad().ActualizaTextosLocali(); };
        ventana->AbreDialogo[4] = [] { AbreCentrado(DialogoDeHora()); };
        ventana->showFullScreen();
        ventana->Form_Load();
        ventana->repaint();
    };
    e.PonPunteroPantalla = [](int16_t codigo) {
        if (codigo == 11 && !punteroEspera) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            punteroEspera = true;
        } else if (codigo == 0 && punteroEspera) {
            QApplication::restoreOverrideCursor();
            punteroEspera = false;
        }
    };
    e.TerminaPrograma = [] { std::exit(0); };
    e.AplicaConfiguracion = AplicaConfiguracion;
    e.RefrescaHora = [] {
        if (hora) hora->MuestraCampos();
    };
}

} // namespace

int main(int argc, char** argv) {
    if (!HayPantalla()) {
        std::fprintf(stderr, "NIMBORA: no hay pantalla a la que conectarse (DISPLAY no está "
                             "definida o no responde).\n");
        return 1;
    }
    QApplication aplicacion(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icono.png")));
    ReiniciaEstado();
    PonCarpetaAyuda(QCoreApplication::applicationDirPath() + QStringLiteral("/help/"));
    InstalaVentanas();
    Main();
    return QApplication::exec();
}
