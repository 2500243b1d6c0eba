#include "ui/programa.h"

#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/cursores.h"
#include "platform/impresora.h"
#include "platform/pantalla.h"
#include "render/situacion.h"
#include "ui/careta.h"
#include "ui/cielo.h"
#include "ui/mensajes.h"

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

namespace nimbora {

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
        // The main window lives as long as the program; it goes with the
        // application, before Qt itself is gone.
        auto* ventana = new Cielo();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, ventana, &QObject::deleteLater);
        // The window covers the screen, with or without a window manager.
        if (const QScreen* pantalla = QGuiApplication::primaryScreen())
            ventana->setGeometry(pantalla->geometry());
        ventana->showFullScreen();
        ventana->Form_Load();
        ventana->repaint();
    };
    e.PonPunteroPantalla = PonPunteroPantalla;
    e.TerminaPrograma = [] { std::exit(0); };
    e.AplicaConfiguracion = AplicaConfiguracion;
}

} // namespace nimbora
