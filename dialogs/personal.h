#pragma once
// The preferences dialog: the main window's panels, precession, the
// telescope field, click sounds, the speed of the paced waits, the time
// format and the image sense. Built anew at each opening.

#include "dialogs/dialogo.h"

#include <QLineEdit>
#include <array>
#include <cstdint>

namespace nimbora {

// The option texts of the two selectors, rows 1 and 2 written whole.
void CargaTextosSelector();

class Personal : public Dialogo {
    Q_OBJECT
  public:
    Personal();

    std::array<CajaImagen*, 10> Pic_Buleano{}; // 3..9
    std::array<CajaImagen*, 3> Pic_Selector{}; // 1..2
    CajaImagen* Pic_Potenciometro18 = nullptr;
    CajaImagen* Pic_Spin24 = nullptr;
    QLineEdit* Tex_Spin24 = nullptr;

    void Form_Load();
    void Pic_Buleano_MouseDown(int16_t indice);
    void Pic_Selector_MouseDown(int16_t indice);
    void Pic_Potenciometro_MouseDown(float x);
    void Pic_Potenciometro_MouseMove(float x, float y);
    void Pic_Potenciometro_MouseUp();
    void Pic_Spin_MouseDown(float y);
    void Pic_BotSalir_MouseDown() override;
};

// Opens the dialog centred over the main window, modal; returns when it is
// closed.
void AbrePersonal();

} // namespace nimbora
