#pragma once
// The message window: every question and notice of the program, built anew
// for each message, modal; the answer is left in MensajeRespuesta.

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;

namespace nimbora {

class CajaImagen;

class Mensajes : public QDialog {
    Q_OBJECT
  public:
    // Laid out from MensajeLineas, MensajeTipo and MensajeAyuda.
    Mensajes(const QString& titulo, const QString& texto);

    QLabel* Tex_Titulo = nullptr;
    QLabel* Tex_Mensaje = nullptr;
    CajaImagen* Pic_Si = nullptr;
    CajaImagen* Pic_No = nullptr;
    CajaImagen* Pic_BotSalir = nullptr;
    CajaImagen* Pic_BotAyuda = nullptr;

    void Pic_Si_MouseDown();
    void Pic_No_MouseDown();
    void Pic_BotSalir_Click();
    void Pic_BotAyuda_MouseDown();

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
};

// Shows the message modally and returns when it has been answered.
void MuestraMensajeVentana(const QString& titulo, const QString& texto, int16_t lineas,
                           int16_t tipo, int16_t ayuda);

// The message window being shown, or nullptr (for tests that answer it).
Mensajes* MensajeAbierto();

// The fonts of the title and of the text, and the number of lines the text
// takes when wrapped as the window wraps it.
QFont FuenteTituloMensaje();
QFont FuenteTextoMensaje();
int LineasDeTexto(const QString& texto);

} // namespace nimbora
