// A contact sheet of the written files, to look at them together: the atlases
// enlarged, the controls put together as the program puts them together, the
// cursors with their hot spots, the splash picture and the icons.
#pragma once

#include <QString>

// Reads the pictures from carpeta (the assets folder) and writes the sheet.
bool EscribeHoja(const QString& carpeta, const QString& archivo);
