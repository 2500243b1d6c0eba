// Draws a chart into a PNG file, to look at it without a screen:
//
//     carta_png [--todo] [--espejo] salida.png [fecha juliana [direccion elevacion zoom]]
//     carta_png --configuracion archivo.nb1 salida.png
//
// The state is the program's start-up state with the catalogue of Datos/;
// --todo turns every layer, level and label on, --espejo draws the mirrored
// chart. Direction and elevation in
// degrees. --configuracion loads a sky configuration file and applies it,
// as the program does, and prints any message the load gives.

#include "model/configuracion.h"
#include "model/estado.h"
#include "platform/superficie_imagen.h"
#include "render/capas.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_png.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

using namespace nimbora;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--configuracion") {
        prueba::PreparaModeloConDatos();
        EnlacesActuales().MuestraMensaje = EnlacesPorDefecto().MuestraMensaje;
        const QFileInfo archivo(QString::fromLocal8Bit(argv[2]));
        DirArchivo = archivo.absolutePath() + QLatin1Char('/');
        SuperficieImagen carta(1024, 768);
        PonSuperficieCielo(&carta);
        CargaConfiguracion(archivo.fileName());
        AplicaConfiguracion();
        return prueba::GuardaPng(carta, QString::fromLocal8Bit(argv[3])) && ErrorArchivo == 0 ? 0
                                                                                              : 1;
    }
    bool todo = false, espejo = false;
    for (; argc > 1 && QByteArray(argv[1]).startsWith("--"); --argc, ++argv) {
        if (QByteArray(argv[1]) == "--todo")
            todo = true;
        else if (QByteArray(argv[1]) == "--espejo")
            espejo = true;
        else
            argc = 0;
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "uso: carta_png [--todo] [--espejo] salida.png [fecha [direccion elevacion "
                     "zoom]]\n"
                     "     carta_png --configuracion archivo.nb1 salida.png\n");
        return 2;
    }
    prueba::PreparaModeloConDatos();
    prueba::EstadoPorDefecto();
    if (argc > 2) FechaJuliana = std::atof(argv[2]);
    if (argc > 5) {
        Direccion = std::atof(argv[3]) * GRADO;
        Elevacion = std::atof(argv[4]) * GRADO;
        Zoom = static_cast<float>(std::atof(argv[5]));
    }
    if (todo) {
        prueba::TodoEncendido();
        CasillasVisibilidad[CAS_LUZDIURNA] = 0;
    }
    if (espejo) SentidoImagen = 2;
    SuperficieImagen carta(1024, 768);
    prueba::PreparaCarta(carta);
    DibujaCielo();
    return prueba::GuardaPng(carta, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
