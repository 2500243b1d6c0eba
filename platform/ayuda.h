#pragma once
// The help window: the page of a topic by its context id, from the help/
// folder beside the program.

#include <QString>

class QWidget;

namespace nimbora {

// Opens the help window at the topic (0: the index page) and returns at
// once. Over a modal window the help window takes the input until it is
// closed; the window that asked for it stays open.
void AbreAyuda(int id);

// The page file of a topic: "<id>.html", or "index.html" for 0.
QString PaginaAyuda(int id);

// The folder of the help pages, ending in "/".
void PonCarpetaAyuda(const QString& carpeta);
QString CarpetaAyuda();

// The title of a topic, for the window and for a topic whose page is
// missing.
QString TituloAyuda(int id);

// The help window last opened, or nullptr (for tests).
QWidget* VentanaAyuda();

} // namespace nimbora
