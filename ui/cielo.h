#pragma once
// The main window: the chart on the whole screen, the button panel with the
// nine picture buttons, the control panel with the five up/down controls
// and the step button, the restore button, the two information panels at
// the bottom, the legend panel and the real-time timer.

#include "platform/caja_imagen.h"
#include "render/carta.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

namespace nimbora {

// The left edge of the information rows on a screen of the given width in
// pixels: (width - 702) / 2, halves to even.
int OrigenFilasInformacion(int anchoPantalla);

// One information field: its left edge in pixels (after the row is centred)
// and its stored width.
struct CampoInformacion {
    int Izquierda;
    int Ancho;
};
// The fields of the cursor row (4), location row 1 (6) and row 2 (6), in
// their order, for a screen of the given width.
std::array<CampoInformacion, 4> FilaCursor(int anchoPantalla);
std::array<CampoInformacion, 6> FilaLocalizacion1(int anchoPantalla);
std::array<CampoInformacion, 6> FilaLocalizacion2(int anchoPantalla);

// The real-time timer: a tick every second while it runs, and the whole
// minutes of the kit's steady millisecond clock since it was started, so
// that a late or an early tick neither loses nor doubles a minute.
// start, stop and isActive keep the names of the timer they stand for.
class TemporizadorTiempoReal {
  public:
    TemporizadorTiempoReal();
    // Starts the ticks (again); the ContadorSegundos seconds of the minute
    // under way count as elapsed.
    void start();
    void stop();
    bool isActive() const { return tic_.isActive(); }
    QTimer& Tic() { return tic_; }
    // The minutes completed since the last call; leaves the seconds of the
    // minute under way in ContadorSegundos.
    int MinutosCumplidos();

  private:
    QTimer tic_;
    uint32_t inicioMinuto_ = 0;
};

class Cielo : public QWidget, public VentanaCarta {
    Q_OBJECT
  public:
    Cielo();
    ~Cielo() override;

    // The chart: a picture box under every other control.
    CajaImagen* Pic_Carta = nullptr;
    CajaImagen* Pic_Botonera = nullptr;
    std::array<CajaImagen*, 10> Pic_Boton{}; // 1..9
    CajaImagen* Pic_Mando = nullptr;
    std::array<CajaImagen*, 6> Pic_SubBaj{}; // 1..5
    // The step button 44 (in the control panel) and the restore button 45.
    CajaImagen* Pic_Pulsador44 = nullptr;
    CajaImagen* Pic_Pulsador45 = nullptr;
    QWidget* Pic_InfoLocali = nullptr;
    QWidget* Pic_InfoCursor = nullptr;
    CajaImagen* Pic_Muestra = nullptr;
    TemporizadorTiempoReal Tim_TiempoReal;

    QLabel *Tex_Loca = nullptr, *Tex_Longi = nullptr, *Tex_Lati = nullptr, *Tex_Direc = nullptr,
           *Tex_Eleva = nullptr, *Tex_Zoom = nullptr;
    QLabel *Tex_FecUni = nullptr, *Tex_HorUni = nullptr, *Tex_FecLoc = nullptr,
           *Tex_HorLoc = nullptr, *Tex_FecJul = nullptr, *Tex_TiempoReal = nullptr;
    QLabel *Tex_ARecta = nullptr, *Tex_Dec = nullptr, *Tex_Altitud = nullptr,
           *Tex_Azimuth = nullptr;

    CajaImagen* Pulsador(int16_t indice) const;

    // The dialogs the picture buttons 1 to 7 and the step button open
    // (index 44), once each dialog exists; a button whose dialog is missing
    // does nothing.
    std::array<std::function<void()>, 45> AbreDialogo{};
    // The location dialog's refresh of its texts and dials, once it exists.
    std::function<void()> ActualizaLocali;
    // Writes the text of the location dialog's spin k (28 to 30) and shows
    // it at once, once the dialog exists.
    std::function<void(int16_t k, const QString& texto)> EscribeSpinLocali;

    // VentanaCarta.
    void MuestraInformacion() override;
    void MuestraRestaurar(bool visible) override;
    void MuestraPaneles() override;
    void ActualizaPaso() override;
    void ActualizaTextosLocali() override;

    void Form_Load();
    void DibujaBotonera();
    void SubBajDibuja(int16_t k, int16_t estado);
    void SubBajHaPulsado(int16_t k, int16_t x);

    void Pic_Boton_MouseDown(int16_t indice);
    void Pic_Pulsador_MouseDown(int16_t indice);
    void Pic_SubBaj_MouseDown(int16_t indice, float x, float y);
    void Pic_SubBaj_MouseMove(int16_t indice, float x, float y);
    void Pic_SubBaj_MouseUp(int16_t indice);
    void Form_MouseDown(int16_t boton, float x, float y);
    void Form_MouseMove(float x, float y);
    void Tim_TiempoReal_Timer();
    void Form_KeyPress(int tecla);
    // The exit question; the program ends on Aceptar.
    void PreguntaSalir();

  protected:
    // A close from the window system asks as the exit button does.
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    QLabel* Campo(QWidget* panel, int y, int ancho);
    void ColocaCampos();
    void ColocaCarta();
    // Up/down control k's faces drawn on its surface, shown at the next
    // paint.
    void CaraSubBaj(int16_t k, int16_t estado);
    // Controls 4 and 5 are refused while real time runs; true when refused.
    bool RechazaTiempoReal();
    // What one pass of up/down control 1, 2 or 3 refreshes.
    void RefrescaVista(int16_t k);
    bool cargada_ = false;
};

// The main window, once made.
Cielo* VentanaPrincipal();

} // namespace nimbora
