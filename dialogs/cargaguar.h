#pragma once
// The sky configurations dialog: loads, saves and deletes the ".nb1" files
// of DirArchivo, with a preview of the selected file. Made at each opening,
// in load mode; it closes after an action that worked.

#include "dialogs/dialogo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <array>

namespace nimbora {

// The configuration files of DirArchivo, as the file list shows them: plain
// files whose names end in ".nb1", in name order.
QStringList ArchivosConfiguracion();

// What the description field keeps of a text: what a configuration file
// holds of it (no double quotes, no line breaks or other control
// characters, Windows-1252 only), at most 1000 characters.
QString LimpiaDescripcion(const QString& texto);

// The first eight values of a configuration file, for the preview.
struct DatosConfiguracion {
    double FechaJuliana = 0;
    int16_t Lugar = 0;
    double Longitud = 0, Latitud = 0, Direccion = 0, Elevacion = 0;
    float Zoom = 0;
    QString Descripcion;
};
// Reads them from DirArchivo & nombre; the error number (0 when all eight
// were read), the values not read left 0 or empty.
int16_t LeeDatosConfiguracion(const QString& nombre, DatosConfiguracion& datos);

class CargaGuar : public Dialogo {
    Q_OBJECT
  public:
    CargaGuar();

    std::array<CajaImagen*, 4> Pic_TeclaVer{}; // 1..3
    QLineEdit* Tex_Fichero = nullptr;
    QListWidget* Fil_Ficheros = nullptr;
    QPlainTextEdit* Tex_Confi = nullptr;
    CajaImagen* Pic_Datos = nullptr;
    CajaImagen* Pic_Buleano10 = nullptr;
    CajaImagen* Pic_BotAceptar = nullptr;

    void Form_Load();
    void DibujaPantalla();
    void MuestraDatos();
    void TecVerDibuja(CajaImagen& tecla, int16_t k, bool pulsada);

    void Pic_TeclaVer_MouseDown(int16_t k);
    void Pic_TeclaVer_MouseMove(int16_t k);
    void Fil_Ficheros_Click();
    void Tex_Fichero_Change();
    void Tex_Fichero_KeyPress(int tecla);
    void Tex_Confi_Change();
    void Pic_Buleano_MouseDown();
    void Pic_BotAceptar_MouseDown();
    void Pic_BotSalir_MouseDown() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The delete action: only a file that the list shows, after the
    // question; ErrorArchivo as it ended.
    void BorraConfiguracion(const QString& nombre);
    // The file the list shows selected, or none.
    QListWidgetItem* ArchivoElegido() const;
    // The name field's name, without blanks around it.
    QString NombreElegido() const;
    bool accionHabilitada() const;
    void HabilitaAccion(bool si);
};

} // namespace nimbora
