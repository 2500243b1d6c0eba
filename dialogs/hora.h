#pragma once
// The date and time dialog: the displayed instant in universal and in local
// time, the Julian date, the time zone and summer time, the seven step keys
// in solar or sidereal units, and the presets now, next noon and next
// midnight. Typed values are applied when their field is left; the chart
// is redrawn once, when the dialog is left. Made at first use, then hidden.

#include "dialogs/dialogo.h"

#include <QRadioButton>
#include <array>

namespace nimbora {

class Hora : public Dialogo {
    Q_OBJECT
  public:
    Hora();
    ~Hora() override;

    // Index 1 universal time, 2 local time.
    std::array<QLineEdit*, 3> Tex_FecDia{}, Tex_FecMes{}, Tex_FecAno{}, Tex_Hora{};
    QLineEdit* Tex_FecJul = nullptr;
    ControlSpin Spin31;
    CajaImagen* Pic_Buleano11 = nullptr;
    std::array<CajaImagen*, 7> Pic_TeclaAD{};
    std::array<CajaImagen*, 3> Pic_Pulsador{}; // 41..43
    QRadioButton *Opt_Siderea = nullptr, *Opt_Solar = nullptr;

    // The fields from the texts the clock wrote.
    void MuestraCampos();
    void Tex_Fecha_LostFocus(int campo, int i); // campo 0 day, 1 month, 2 year
    void Tex_Hora_LostFocus(int i);
    void Tex_Spin_LostFocus();
    void Pic_Buleano_MouseDown();
    void Pic_Pulsador_MouseDown(int16_t k);
    void Pic_TeclaAD_MouseDown(int i, float y);
    void Pic_BotSalir_MouseDown() override;

  protected:
    // A configuration may have changed the units and the summer time while
    // the dialog was hidden.
    void showEvent(QShowEvent*) override;
};

Hora* DialogoHora();

} // namespace nimbora
