#pragma once
// The search dialog: an index of twelve catalogues, one catalogue's list at
// a time, and the search that centres the chart on the chosen row's object.
// Made once at start-up and only hidden when left.

#include "dialogs/dialogo.h"

#include <QLabel>
#include <QListWidget>
#include <array>

namespace nimbora {

// The rows of catalogue k (0..11) as its list shows them.
const QStringList& FilasCatalogo(int k);

// The point that row r of catalogue k stands for. A body of the solar
// system is computed for the current instant first; Luna tells the Moon.
// Elegido is False for the Earth, an empty catalogue, a row that stands
// for nothing, or no row.
struct PuntoBuscado {
    bool Elegido = false;
    double AR = 0;
    double Dec = 0;
    bool Luna = false;
};
PuntoBuscado PuntoDeFila(int k, int r);

class Buscar : public Dialogo {
    Q_OBJECT
  public:
    Buscar();

    QLabel* Lab_Titulo = nullptr;
    QListWidget* Lst_Indice = nullptr;
    QLabel* Lab_Cabecera = nullptr;
    QWidget* Pic_Texto = nullptr;
    // Lst_Plane, Lst_Messi, Lst_Const, Lst_Estre, Lst_Galax, Lst_NebPl,
    // Lst_NebDi, Lst_CumAb, Lst_CumGl, Lst_Quasa, Lst_Pulsa, Lst_Aguje.
    std::array<QListWidget*, 12> Lst{};
    QListWidget* Lst_TexPlane = nullptr;
    QLabel* Lab_TexMagni = nullptr;
    CajaImagen* Pic_BotBuscar = nullptr;

    void Form_Load();
    void Lst_Indice_Click();
    void Lst_Click(int k);
    void Pic_BotBuscar_MouseDown();
    void Pic_BotSalir_MouseDown() override;

    // The catalogue shown (-1 while the index shows).
    int Vista() const { return vista_; }
    bool Armado() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // The index again, nothing selected, no search button.
    void MuestraIndice();
    int vista_ = -1;
};

} // namespace nimbora
