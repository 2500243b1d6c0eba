#pragma once
// What the sky model needs of the windows and of the machine, as a set of
// replaceable calls. The program installs its windows and platform services
// here at start-up; tests install their own. Each default is what a program
// without that window or service does.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace nimbora {

// A width and a height: pixels for the screen, millimetres for the page.
struct Tamano {
    int Ancho = 0;
    int Alto = 0;
};

struct Enlaces {
    // The message window: title, text, number of text lines, kind (1 notice,
    // otherwise a question with Aceptar and Cancelar), help topic (0 none).
    // The answer is left in MensajeRespuesta.
    std::function<void(const QString&, const QString&, int16_t, int16_t, int16_t)> MuestraMensaje;

    // The computer's present local date and time as days since 30 December
    // 1899 0:00, with the fraction of the day.
    std::function<double()> AhoraLocal;

    // The date and time dialog shows CamposHora and redraws its summer-time
    // switch.
    std::function<void()> RefrescaHora;

    // The default printer's page size in millimetres.
    std::function<Tamano()> TamanoPagina;

    // Start-up: the folder of the executable (ending in "/"), the per-user
    // system folder that takes the place of the Windows folder (ending in
    // "/", may be empty when unknown), and the write probe of a folder.
    std::function<QString()> CarpetaEjecutable;
    std::function<QString()> CarpetaSistema;
    std::function<bool(const QString&)> PruebaEscritura;

    // Start-up: the screen in pixels; the test and the switch of the
    // display mode to 800 x 600 (0 done, 1 restart needed, other failure).
    std::function<Tamano()> TamanoPantalla;
    std::function<int(int, int)> PruebaModoPantalla;
    std::function<int(int, int)> CambiaModoPantalla;

    // Start-up windows: the splash window (returns after its wait), the main
    // window shown and painted, the screen's pointer (11 hourglass, 0
    // default), and the end of the program when the user refuses to go on.
    std::function<void()> MuestraCareta;
    std::function<void()> MuestraVentanaPrincipal;
    std::function<void(int16_t)> PonPunteroPantalla;
    std::function<void()> TerminaPrograma;
    // Start-up, once the catalogues are loaded and before the first
    // configuration: the dialogs that live for the whole run.
    std::function<void()> CreaDialogos;

    // The second half of every load of a sky configuration: the state pushed
    // into the windows and panels, then the chart drawn.
    std::function<void()> AplicaConfiguracion;
};

// The calls in use. EnlacesPorDefecto() gives the defaults: messages are
// written to the standard error stream and answered Aceptar, the folders and
// the write probe are the real ones, the present instant is the system's.
Enlaces& EnlacesActuales();
Enlaces EnlacesPorDefecto();

// A folder with "/" separators and a trailing "/".
QString ConBarraFinal(QString carpeta);

// Shorthand for the message call.
void MuestraMensaje(const QString& titulo, const QString& texto, int16_t lineas, int16_t tipo,
                    int16_t ayuda = 0);

} // namespace nimbora
