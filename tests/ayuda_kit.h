#pragma once
// The kit's machine services under test control: a clock that moves only
// when the kit sleeps, sounds written down instead of played, a scripted
// event pump, help calls written down.

#include "ui/cielo.h"
#include "ui/kit.h"

#include <functional>
#include <vector>

namespace nimbora::prueba {

struct KitDePrueba {
    uint32_t reloj = 1000;
    uint32_t dormido = 0;
    std::vector<int16_t> sonidos;
    std::vector<int> ayudas;
    int bombeos = 0;
    // Runs at each event pump of a loop, with the pass number (1, 2, ...).
    std::function<void(int)> alBombear;

    // Installs these services in the kit; the destructor puts the real ones
    // back.
    KitDePrueba();
    ~KitDePrueba();
};

// The main window, counting its full redraws (each one ends by refreshing
// the restore button).
struct CieloContado : Cielo {
    int redibujos = 0;
    void MuestraRestaurar(bool visible) override {
        ++redibujos;
        Cielo::MuestraRestaurar(visible);
    }
};

} // namespace nimbora::prueba
