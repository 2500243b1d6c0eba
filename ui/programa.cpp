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
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace nimbora {

bool CargaTraduccionQt() {
    static QTranslator* traduccion = nullptr;
    if (traduccion) return true;
    auto* t = new QTranslator(qApp);
    // The program speaks Spanish whatever the system's language is.
    if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    traduccion = t;
    return true;
}

void InstalaVentanas() {
    CargaTraduccionQt();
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
