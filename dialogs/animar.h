#pragma once
// The animation step dialog: the factor and the unit of one time step of
// the main window's up/down controls, and the real-time switch. Made at
// each opening; its exit (or its close box) hands the step to the main
// window and starts or stops the real-time timer.

#include "dialogs/dialogo.h"

#include <QRadioButton>
#include <array>

namespace nimbora {

class Animar : public Dialogo {
    Q_OBJECT
  public:
    Animar();

    ControlSpin Spin36;
    std::array<QRadioButton*, 13> Opt_Animar{}; // 1..12, index = unit
    CajaImagen* Pic_Buleano14 = nullptr;

    void Form_Load();
    void Opt_Animar_Click(int16_t indice);
    void Pic_Spin_MouseDown(float y);
    void Pic_Spin_MouseMove(float x, float y);
    void Pic_Spin_MouseUp();
    void Tex_Spin_KeyPress(int tecla);
    void Tex_Spin_LostFocus();
    void Pic_Buleano_MouseDown();
    void Pic_BotSalir_MouseDown() override;
};

// Makes the dialog, opens it centred over the main window and modal, and
// unloads it when it closes.
void AbreAnimar();

} // namespace nimbora
