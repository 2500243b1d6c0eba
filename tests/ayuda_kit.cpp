#include "tests/ayuda_kit.h"

namespace nimbora::prueba {

KitDePrueba::KitDePrueba() {
    ServiciosKit& k = Kit();
    k.Reloj = [this] { return reloj; };
    k.DuermeHasta = [this](uint32_t instante) {
        dormido += instante - reloj;
        reloj = instante;
    };
    k.Suena = [this](int16_t id, const SonidoWav&) { sonidos.push_back(id); };
    k.AtiendeEventos = [this] {
        ++bombeos;
        if (alBombear) alBombear(bombeos);
    };
    k.Ayuda = [this](int id) { ayudas.push_back(id); };
}

KitDePrueba::~KitDePrueba() {
    Kit() = ServiciosPorDefecto();
}

} // namespace nimbora::prueba
