// Time of the full redraw against a pass that projects the same points as
// the redraw does, and draws nothing: 1024 x 768 image, star level 7, every
// layer and every label on.
//
//     bench/redibujo [pares]
//
// Both are warmed up, then timed in turns (redraw, projection, projection,
// redraw, ...) so that a change of the machine's pace weighs on both alike.
// Prints the median of each and the spread of the middle 80 % of the runs;
// then the ratio pair by pair, the figure to go by (the two of a pair are
// measured a moment apart, so a change of the machine's pace within the run
// weighs on both), with its median and spread, and the ratio of the two
// medians beside it.

#include "model/efemerides.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "platform/superficie_imagen.h"
#include "render/capas.h"
#include "render/carta.h"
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

void Anota() {
    sumidero = sumidero + Xp + Yp + Prof;
}

template <typename Tabla> void Proyecta(const Tabla& tabla, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) {
        const auto& r = tabla[static_cast<std::size_t>(i)];
        if (Vacio(r)) continue;
        ProyectaPunto(r.X, r.Y, r.Z);
        Anota();
    }
}

template <typename Tabla> void ProyectaCargados(const Tabla& tabla, int cargados) {
    Proyecta(tabla, 0, cargados - 1);
}

template <typename Tabla> void ProyectaRejilla(Tabla& rejilla) {
    for (std::size_t i = 1; i < rejilla.size(); ++i) {
        RegPuntoRejilla& p = rejilla[i];
        ProyectaPuntoRef(p.X, p.Y, p.Z, p.Xp, p.Yp, p.Prof);
    }
}

// Every projection the redraw makes, at the levels it draws, in its order.
void SoloProyeccion() {
    ProyectaRejilla(Rejilla15);
    ProyectaRejilla(Rejilla30);
    ProyectaCargados(LimitesConstelacion, Cargados.LimitesConstelacion);
    for (const RegPuntoRejilla& p : PuntosHorizonte) {
        ProyectaHorizontal(p.X, p.Y, p.Z);
        Anota();
    }
    ProyectaHorizontal(0, 0, 1);
    for (int k = 0; k <= 7; ++k) {
        const RegPuntoRejilla& p = PuntosHorizonte[static_cast<std::size_t>(9 * k)];
        ProyectaHorizontal(p.X, p.Y, p.Z);
        Anota();
    }
    const bool precesion = Precesion != 0;
    Precesion = Falso;
    Proyecta(PuntosEcliptica, 0, 60);
    Precesion = ABool16(precesion);
    Proyecta(TrazosConstelacion, 0,
             UltimoDeNivel(NumLineasConstNivel.data(), NivelConstelaciones, 4,
                           Cargados.TrazosConstelacion));
    for (int i = 0; i < Cargados.Constelaciones; ++i)
        if (Constelaciones[static_cast<std::size_t>(i)].Nivel <= NivelConstelaciones)
            Proyecta(Constelaciones, i, i);
    Proyecta(Estrellas, 0,
             UltimoDeNivel(NumEstrellasMagnitud.data(), MagnitudEstrellas, 7, Cargados.Estrellas));
    Proyecta(CatalogoEstrellas, 0,
             UltimoDeNivel(NumCatalogoMagnitud.data(), MagnitudEstrellas, 7,
                           Cargados.CatalogoEstrellas));
    ProyectaCargados(Messier, Cargados.Messier);
    Proyecta(Galaxias, 0,
             UltimoDeNivel(NumGalaxiasNivel.data(), NivelGalaxias, 4, Cargados.Galaxias));
    Proyecta(
        NebPlanetarias, 0,
        UltimoDeNivel(NumNebPlanetNivel.data(), NivelNebPlanetarias, 2, Cargados.NebPlanetarias));
    Proyecta(NebDifusas, 0,
             UltimoDeNivel(NumNebDifusasNivel.data(), NivelNebDifusas, 2, Cargados.NebDifusas));
    Proyecta(
        CumulosAbiertos, 0,
        UltimoDeNivel(NumCumAbiertosNivel.data(), NivelCumAbiertos, 2, Cargados.CumulosAbiertos));
    Proyecta(CumulosGlobulares, 0,
             UltimoDeNivel(NumCumGlobularesNivel.data(), NivelCumGlobulares, 2,
                           Cargados.CumulosGlobulares));
    ProyectaCargados(Quasares, Cargados.Quasares);
    ProyectaCargados(Pulsares, Cargados.Pulsares);
    ProyectaCargados(AgujerosNegros, Cargados.AgujerosNegros);
    ProyectaCargados(PuntosViaLactea, Cargados.PuntosViaLactea);
    for (int16_t i = 1; i <= LUNA; ++i) {
        if (i == TIERRA) continue;
        RegCuerpoSolar& c = CuerposSolares[i];
        ProyectaPuntoRef(c.X, c.Y, c.Z, c.Xp, c.Yp, c.Prof);
    }
}

template <typename F> double Mide(F f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    const auto b = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Resumen {
    double mediana, bajo, alto; // the median and the 10th and 90th centiles
};

Resumen Resume(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    auto centil = [&t](double p) { return t[static_cast<std::size_t>(p * (t.size() - 1))]; };
    return {centil(0.5), centil(0.1), centil(0.9)};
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
    const int pares = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 1500;
    for (int i = 0; i < 100; ++i) {
        DibujaCielo();
        SoloProyeccion();
    }
    std::vector<double> redibujo, proyeccion, razon;
    for (int i = 0; i < pares; ++i) {
        double r, p;
        if (i % 2 == 0) {
            r = Mide(DibujaCielo);
            p = Mide(SoloProyeccion);
        } else {
            p = Mide(SoloProyeccion);
            r = Mide(DibujaCielo);
        }
        redibujo.push_back(r);
        proyeccion.push_back(p);
        razon.push_back(r / p);
    }
    const Resumen r = Resume(redibujo), p = Resume(proyeccion), q = Resume(razon);
    std::printf("redibujo completo: %.3f ms (80 %% entre %.3f y %.3f)\n", r.mediana, r.bajo,
                r.alto);
    std::printf("solo proyeccion:   %.3f ms (80 %% entre %.3f y %.3f)\n", p.mediana, p.bajo,
                p.alto);
    std::printf("razon par a par:   %.2f (80 %% entre %.2f y %.2f; razon de las medianas %.2f)\n",
                q.mediana, q.bajo, q.alto, r.mediana / p.mediana);
    std::printf("(%d pares alternados tras 100 de calentamiento)\n", pares);
    return 0;
}
