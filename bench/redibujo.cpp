// Time of the full redraw against a pass that only projects the same
// points: 1024 x 768 image, star level 7, every layer and every label on.
// Prints the median of each over many runs and their ratio.

#include "model/estado.h"
#include "platform/superficie_imagen.h"
#include "render/capas.h"
#include "model/proyeccion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace nimbora;

namespace {

volatile float sumidero = 0;

template <typename Tabla> void Proyecta(const Tabla& tabla, int n) {
    for (const auto& r : tabla) {
        if (n-- <= 0) break;
        ProyectaPunto(r.X, r.Y, r.Z);
        sumidero = sumidero + Xp + Yp + Prof;
    }
}

void SoloProyeccion() {
    Proyecta(Estrellas, Cargados.Estrellas);
    Proyecta(CatalogoEstrellas, Cargados.CatalogoEstrellas);
    Proyecta(TrazosConstelacion, Cargados.TrazosConstelacion);
    Proyecta(Constelaciones, Cargados.Constelaciones);
    Proyecta(Messier, Cargados.Messier);
    Proyecta(Galaxias, Cargados.Galaxias);
    Proyecta(NebPlanetarias, Cargados.NebPlanetarias);
    Proyecta(NebDifusas, Cargados.NebDifusas);
    Proyecta(PuntosViaLactea, Cargados.PuntosViaLactea);
    Proyecta(Rejilla15, 326);
    Proyecta(Rejilla30, 92);
    Proyecta(PuntosEcliptica, 61);
    for (const RegPuntoRejilla& p : PuntosHorizonte)
        ProyectaHorizontal(p.X, p.Y, p.Z);
}

template <typename F> double Mediana(F f, int veces) {
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        const auto a = std::chrono::steady_clock::now();
        f();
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
    prueba::EstadoPorDefecto();
    prueba::TodoEncendido();
    SuperficieImagen carta(1024, 768);
    prueba::PreparaCarta(carta);
    const int veces = argc > 1 ? std::atoi(argv[1]) : 200;
    DibujaCielo();
    const double redibujo = Mediana(DibujaCielo, veces);
    const double proyeccion = Mediana(SoloProyeccion, veces);
    std::printf("redibujo completo: %.3f ms (mediana de %d)\n", redibujo, veces);
    std::printf("solo proyeccion:   %.3f ms\n", proyeccion);
    std::printf("razon:             %.2f\n", redibujo / proyeccion);
    return 0;
}
