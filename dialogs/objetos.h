#pragma once
// The objects dialog: what the chart shows and how it is labelled. Its 27
// check boxes show the layer switches CasillasVisibilidad; its spins,
// options and switch 12 show the display options. Made once at start-up
// and only hidden when left.

#include "dialogs/dialogo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <vector>

namespace nimbora {

// A text typed in spin 32 or 33, read: what the spin then shows and the
// value it applies.
struct SpinTecleado {
    QString Texto;
    double Valor = 0;
};
// The leading number of the text ("NO" reads as the minimum), held to the
// spin's range and taken to the nearest whole value; nothing above the
// minimum shows "NO" and applies 0, any other value shows right-aligned in
// two characters.
SpinTecleado LeeSpinTecleado(int16_t k, const QString& tecleado);

// The table behind a layer switch holds data (for the switches backed by a
// catalogue table; the others always do).
bool CasillaConDatos(int n);

class Objetos : public Dialogo {
    Q_OBJECT
  public:
    Objetos();
    ~Objetos() override;

    // The check boxes by their index in CasillasVisibilidad (1..27).
    std::array<QCheckBox*, 28> Chk{};
    std::array<CajaImagen*, 34> Pic_Spin{}; // 32, 33
    std::array<QLineEdit*, 34> Tex_Spin{};
    CajaImagen* Pic_Buleano12 = nullptr;
    std::array<QRadioButton*, 3> Opt_IdEst{};    // no, code, name
    std::array<QRadioButton*, 4> Opt_IdCon{};    // no, abbreviation, Spanish, Latin
    std::array<QRadioButton*, 3> Opt_IdMes{};    // no, number, name
    std::array<QRadioButton*, 5> Opt_NivGalax{}; // 1..4
    std::array<QRadioButton*, 3> Opt_NivNebPl{}, Opt_NivNebDi{}, Opt_NivCumAb{}, Opt_NivCumGl{};

    void Form_Load();
    // The enabled state of the label and level options from the choices.
    void CompruebaNiveles();
    // Shows the state: the boxes (and their pointers, and whether their
    // table holds data), the options, the spins and switch 12.
    void MuestraEstado();

    void Chk_Click(int n);
    void Pic_Buleano_MouseDown(int16_t indice);
    void Pic_Spin_MouseDown(int16_t indice, float y);
    void Pic_Spin_MouseMove(int16_t indice, float x, float y);
    void Pic_Spin_MouseUp();
    void Tex_Spin_LostFocus(int16_t indice);
    void Pic_BotSalir_MouseDown() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

  private:
    QWidget* Marco(const QString& titulo, int x, int y, int ancho, int alto);
    QCheckBox* Casilla(QWidget* marco, int n, const QString& texto, int x, int y, int32_t color);
    QRadioButton* Opcion(QWidget* padre, const QString& texto, int x, int y, int16_t& variable,
                         int16_t valor);
    void Spin(QWidget* marco, int16_t k);
};

// The objects dialog, once made.
Objetos* VentanaObjetos();

} // namespace nimbora
