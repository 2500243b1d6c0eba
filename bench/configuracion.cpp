// Time of loading a sky configuration, applying it and drawing the first
// chart on a 1024 x 768 image, for each sample of Archivo/: the median of
// many runs, in milliseconds.
//
//     bench/configuracion [veces]

#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/superficie_imagen.h"
#include "render/carta.h"
#include "render/situacion.h"
#include "tests/ayuda.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace nimbora;

namespace {

double Mediana(const QString& nombre, int veces) {
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        const auto a = std::chrono::steady_clock::now();
        CargaConfiguracion(nombre);
        AplicaConfiguracion();
        const auto b = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    prueba::PreparaModeloConDatos();
    DirArchivo = QStringLiteral(NIMBORA_FUENTE "/Archivo/");
    SuperficieImagen carta(1024, 768);
    PonSuperficieCielo(&carta);
    const int veces = argc > 1 ? std::atoi(argv[1]) : 200;
    for (const QString& nombre : ConfiguracionesMuestra())
        std::printf("%s %7.3f ms\n", qPrintable(nombre.leftJustified(26)), Mediana(nombre, veces));
    std::printf("(carga, aplicacion y primer dibujo; mediana de %d)\n", veces);
    return prueba::Mensajes.empty() ? 0 : 1;
}
