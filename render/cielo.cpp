#include "model/efemerides.h"
#include "model/estado.h"
#include "model/luna.h"
#include "render/capas.h"
#include "render/carta.h"

#include <cmath>
#include <exception>

namespace nimbora {

namespace {

bool Marcada(int casilla) {
    return CasillasVisibilidad[casilla] != 0;
}

// Runs one layer. A layer that fails leaves the rest of the redraw to run
// and the pen as every layer expects it.
template <typename F> void Capa(bool activa, F dibuja) {
    if (!activa) return;
    try {
        dibuja();
    } catch (const std::exception&) {
        RestauraPluma(*SuperficieCielo());
    }
}

} // namespace

void DibujaCielo() {
    Superficie* s = SuperficieCielo();
    if (!s) return;
    SolDelRedibujo = false;
    RestauraPluma(*s);
    // A black, cleared chart, cleared once: setting the background clears.
    if (s->ColorFondo() != 0)
        s->PonColorFondo(0);
    else
        s->Limpia();
    Capa(Marcada(CAS_LUZDIURNA), DibujaLuzDiurna);
    Capa(Marcada(CAS_REJILLA15), DibujaARDEC15);
    Capa(Marcada(CAS_REJILLA30), DibujaARDEC30);
    Capa(Marcada(CAS_LIMITES), DibujaLimites);
    Capa(Marcada(CAS_HORIZONTE), DibujaHorizonte);
    Capa(Marcada(CAS_ECLIPTICA), DibujaEcliptica);
    Capa(NivelConstelaciones > 0, DibujaConstelaciones);
    Capa(MagnitudEstrellas > 0, DibujaEstrellas);
    Capa(Marcada(CAS_MESSIER), DibujaMessier);
    Capa(Marcada(CAS_GALAXIAS), DibujaGalaxias);
    Capa(Marcada(CAS_NEBPLANETARIAS), DibujaNebPlanetarias);
    Capa(Marcada(CAS_NEBDIFUSAS), DibujaNebDifusas);
    Capa(Marcada(CAS_CUMABIERTOS), DibujaCumulosAbiertos);
    Capa(Marcada(CAS_CUMGLOBULARES), DibujaCumulosGlobulares);
    Capa(Marcada(CAS_QUASARES), DibujaQuasares);
    Capa(Marcada(CAS_PULSARES), DibujaPulsares);
    Capa(Marcada(CAS_AGUJEROS), DibujaAgujerosNegros);
    Capa(Marcada(CAS_VIALACTEA), DibujaViaLactea);
    // The Earth is not a body of its own sky, whatever its switch says.
    for (int16_t i = 1; i <= 9; ++i)
        Capa(i != TIERRA && Marcada(CAS_PLANETA1 + i - 1), [i] {
            CalculaPlaneta(i);
            DibujaAstro(i);
        });
    Capa(Marcada(CAS_SOL), [] {
        CalculaSol();
        SolDelRedibujo = true;
        DibujaAstro(SOL);
    });
    Capa(Marcada(CAS_LUNA), [] {
        CalculaLuna();
        DibujaAstro(LUNA);
    });
    SolDelRedibujo = false;
    VentanaCarta* v = VentanaDeCarta();
    if (v) v->MuestraInformacion();
    TelescopioDibujado = Falso;
    if (v) v->MuestraRestaurar(GuardandoTemporal != 0);
    if (Superficie* m = SuperficieMuestra()) m->Refresca();
    s->Refresca();
}

void CambiaEstiloLinea() {
    const int16_t estilo = Prof < 0 ? ESTILO_INVISIBLE : ESTILO_SOLIDO;
    if (estilo != EstiloLinea) {
        EstiloLinea = estilo;
        if (Superficie* s = SuperficieCielo()) s->PonEstilo(estilo);
    }
}

void BorraTelescopio() {
    Superficie* s = SuperficieCielo();
    if (TelescopioDibujado && s) {
        s->PonModo(MODO_XOR);
        s->Circulo(static_cast<float>(TelescopioX), static_cast<float>(TelescopioY),
                   static_cast<float>(RadioTelescopio), 0xFFFF);
        s->PonModo(MODO_COPIA);
        // The erased circle must leave the screen too, not only the image.
        s->Refresca();
    }
    TelescopioDibujado = Falso;
}

} // namespace nimbora
