#pragma once
// The location and view dialog: the place list, the longitude, latitude and
// time-zone spins with the world map and its cross, and the direction,
// elevation and zoom spins over their dials. Made once at start-up and
// hidden on exit; every change reaches the state at once, the chart is
// redrawn when the dialog is left.

#include "dialogs/dialogo.h"
#include "platform/superficie_imagen.h"

#include <QComboBox>
#include <array>

namespace nimbora {

class Locali : public Dialogo {
    Q_OBJECT
  public:
    Locali();
    ~Locali() override;

    QComboBox* Cbo_Localidad = nullptr;
    std::array<ControlSpin, 31> Spin{}; // 25..30
    CajaImagen* Pic_Mapa = nullptr;
    CajaImagen *Pic_Direc = nullptr, *Pic_Eleva = nullptr, *Pic_Zoom = nullptr;

    // The place list's rows from the loaded catalogue, the current place
    // selected.
    void LlenaLocalidades();
    void Cbo_LocalidadClick(int fila);
    void RayasMapa();
    void DibujaPuntos(CajaImagen& dial);
    void DibujaDireccion();
    void DibujaElevacion();
    void DibujaZoom();
    // The spin texts from the state, and the three dials.
    void ActualizaTextosLocali();

    void Pic_Spin_MouseDown(int16_t k, float y);
    void Tex_Spin_Change(int16_t k);
    void Tex_Spin_GotFocus(int16_t k);
    void Tex_Spin_KeyPress(int16_t k, int tecla);
    void Tex_Spin_LostFocus(int16_t k);
    void Pic_BotSalir_MouseDown() override;

  protected:
    void showEvent(QShowEvent*) override;

  private:
    void Form_Load();
    SuperficieImagen mapa_{365, 150};
};

// The dialog of the run, once made.
Locali* DialogoLocali();

} // namespace nimbora
