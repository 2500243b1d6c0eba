#include "dialogs/dialogos.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/ayuda.h"
#include "ui/programa.h"

#include <QApplication>
#include <QIcon>
#include <X11/Xlib.h>
#include <cstdio>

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
    InstalaDialogos();
    Main();
    return QApplication::exec();
}
