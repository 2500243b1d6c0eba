// The deep-sky layers: Messier objects, galaxies, nebulae, clusters,
// quasars, pulsars and black holes.

#include "model/estado.h"
#include "model/proyeccion.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "render/carta.h"
#include "render/simbolos.h"

#include <algorithm>

namespace nimbora {

namespace {

constexpr int32_t ROJO = 0xFF;

void Rotulo(Superficie& s, float x, float y, const QString& texto) {
    s.PonColorPluma(BLANCO);
    s.Posiciona(x, y);
    s.Texto(texto);
}

enum class Forma { Elipse, Caja, BarraH, BarraV };

// One symbol of the family of size-level layers, and its label.
void Objeto(Superficie& s, Forma forma, int32_t color, float r, float x, float y) {
    if (color != SIN_COLOR) s.PonColorPluma(color);
    switch (forma) {
    case Forma::Elipse:
        SimboloElipse(s, x, y, r);
        break;
    case Forma::Caja:
        SimboloCaja(s, x, y, r);
        break;
    case Forma::BarraH:
        SimboloBarraHorizontal(s, x, y, r);
        break;
    case Forma::BarraV:
        SimboloBarraVertical(s, x, y, r);
        break;
    }
}

void Etiqueta(Superficie& s, Forma forma, float r, float x, float y, const QString& codigo) {
    switch (forma) {
    case Forma::Elipse:
        Rotulo(s, x + r, y, codigo);
        break;
    case Forma::Caja:
        Rotulo(s, x + 1.5f * r, y + r - r / 3, codigo);
        break;
    case Forma::BarraH:
        Rotulo(s, x + 1.5f * r, y, codigo);
        break;
    case Forma::BarraV:
        Rotulo(s, x + 1.4f * r, y, codigo);
        break;
    }
}

template <std::size_t N>
void Familia(const std::array<RegObjetoProfundo, N>& tabla, int hasta, Forma forma, int32_t color,
             float unidad, int base) {
    Superficie& s = *SuperficieCielo();
    RotulaVisibles(
        tabla.data(), ProyectaVisibles(tabla.data(), hasta),
        [](const RegObjetoProfundo& o) -> const QString& { return o.Codigo; },
        [&](const PuntoCarta& p, const RegObjetoProfundo& o) {
            const float x = p.X, y = p.Y, r = unidad * static_cast<float>(base - o.Nivel);
            Objeto(s, forma, color, r, x, y);
            if (IdentObjetos) Etiqueta(s, forma, r, x, y, o.Codigo);
        });
    s.PonColorPluma(BLANCO);
}

template <std::size_t N>
void Compactos(const std::array<RegObjetoCompacto, N>& tabla, int cargados,
               void (*simbolo)(Superficie&, float, float)) {
    Superficie& s = *SuperficieCielo();
    for (const PuntoCarta& p : ProyectaVisibles(tabla.data(), cargados - 1)) {
        const RegObjetoCompacto& o = tabla[static_cast<std::size_t>(p.Indice)];
        const float x = p.X, y = p.Y;
        simbolo(s, x, y);
        if (IdentObjetos) Rotulo(s, x + RADIO_COMPACTO, y, o.Codigo);
    }
}

} // namespace

void DibujaGalaxias() {
    Familia(Galaxias, UltimoDeNivel(NumGalaxiasNivel.data(), NivelGalaxias, 4, Cargados.Galaxias),
            Forma::Elipse, SIN_COLOR, 0.0015f, 7);
}

void DibujaNebPlanetarias() {
    Familia(
        NebPlanetarias,
        UltimoDeNivel(NumNebPlanetNivel.data(), NivelNebPlanetarias, 2, Cargados.NebPlanetarias),
        Forma::Caja, COLOR_PLANETARIA, 0.0015f, 4);
}

void DibujaNebDifusas() {
    Familia(NebDifusas,
            UltimoDeNivel(NumNebDifusasNivel.data(), NivelNebDifusas, 2, Cargados.NebDifusas),
            Forma::Caja, COLOR_GRIS, 0.0015f, 4);
}

void DibujaCumulosAbiertos() {
    Familia(
        CumulosAbiertos,
        UltimoDeNivel(NumCumAbiertosNivel.data(), NivelCumAbiertos, 2, Cargados.CumulosAbiertos),
        Forma::BarraH, COLOR_ABIERTO, 0.003f, 3);
}

void DibujaCumulosGlobulares() {
    Familia(CumulosGlobulares,
            UltimoDeNivel(NumCumGlobularesNivel.data(), NivelCumGlobulares, 2,
                          Cargados.CumulosGlobulares),
            Forma::BarraV, COLOR_GRIS, 0.003f, 3);
}

void DibujaQuasares() {
    Compactos(Quasares, Cargados.Quasares, SimboloQuasar);
}
void DibujaPulsares() {
    Compactos(Pulsares, Cargados.Pulsares, SimboloPulsar);
}
// No file holds black holes: the table stays empty.
void DibujaAgujerosNegros() {
    Compactos(AgujerosNegros, Cargados.AgujerosNegros, SimboloAgujero);
}

void DibujaMessier() {
    Superficie& s = *SuperficieCielo();
    for (const PuntoCarta& p : ProyectaVisibles(Messier.data(), Cargados.Messier - 1)) {
        const int i = p.Indice;
        const RegMessier& m = Messier[static_cast<std::size_t>(i)];
        const float x = p.X, y = p.Y;
        const double magnitud = LeeNumero(m.Magnitud);
        // Size level: 1 the brightest.
        auto nivel = [magnitud](bool galaxia) {
            int n = galaxia ? 4 : 2;
            if (galaxia && magnitud < 6) n = 3;
            if (magnitud < 4) n = galaxia ? 2 : 1;
            if (galaxia && magnitud < 2) n = 1;
            return n;
        };
        if (m.Clase == QLatin1String("1")) {
            s.PonAnchoPluma(1);
            s.Punto(x, y, ROJO);
        } else if (m.Clase == QLatin1String("2")) {
            Objeto(s, Forma::Elipse, SIN_COLOR, 0.0015f * static_cast<float>(7 - nivel(true)), x,
                   y);
        } else if (m.Clase == QLatin1String("3")) {
            Objeto(s, Forma::Caja, COLOR_GRIS, 0.0015f * static_cast<float>(4 - nivel(false)), x,
                   y);
        } else if (m.Clase == QLatin1String("4")) {
            Objeto(s, Forma::Caja, COLOR_PLANETARIA, 0.0015f * static_cast<float>(4 - nivel(false)),
                   x, y);
        } else if (m.Clase == QLatin1String("5")) {
            Objeto(s, Forma::BarraH, COLOR_ABIERTO, 0.003f * static_cast<float>(3 - nivel(false)),
                   x, y);
        } else if (m.Clase == QLatin1String("6")) {
            Objeto(s, Forma::BarraV, COLOR_GRIS, 0.003f * static_cast<float>(3 - nivel(false)), x,
                   y);
        }
        s.PonColorPluma(BLANCO);
        if (IdentMessier != 0 && i != 101)
            Rotulo(s, x, y,
                   IdentMessier == 1 ? QStringLiteral(" M") + QString::number(i + 1) : m.Nombre);
    }
}

} // namespace nimbora
