#pragma once
// Sky configuration files: everything needed to show a sky again, in four
// lines of comma-separated items (Windows-1252, numbers with a decimal point,
// truth values #TRUE# and #FALSE#, texts in double quotes) in DirArchivo.
// ErrorArchivo tells how the last load or save ended: 0 done, 1 a refused
// save, any other value the number of the error that ended it.

#include <QString>

namespace nimbora {

// Every configuration item at its built-in default, RadioTelescopio with
// them; nothing else runs. The start-up state when "Inicial.nb1" does not
// exist.
void PonValoresPorDefecto();

// Reads DirArchivo & Nombre into the state: the place row (its click
// handler runs, keeping the loaded time zone), then the file's coordinates,
// the layer switches, the step unit, then CambiaFecha. A value out of its
// range takes its default. A file that cannot be read in full changes
// nothing and is reported, except "Inicial.nb1", which is silent and
// completes what it lacks with the defaults.
void CargaConfiguracion(const QString& Nombre);

// Writes the state to DirArchivo & Nombre. Nombre is a file name, never a
// path; it is corrected to end in ".nb1" unless it ends in ".nb1" or ".wrk".
// An existing file is replaced only after the user agreed (no question
// while GuardandoTemporal), and only once the new one is written in full.
void GuardaConfiguracion(QString& Nombre);

} // namespace nimbora
