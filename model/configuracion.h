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
// while GuardandoTemporal), and only once the new one is written in full:
// a save that fails at any step leaves the old file as it was, no partial
// new file, and its notice. In a folder that takes no new files, a file
// that may be written is rewritten in place, its old bytes put back when
// that fails.
void GuardaConfiguracion(QString& Nombre);

// Whether DirArchivo & nombre stays in DirArchivo: a file that is no link,
// or a link (or chain of links) that ends in DirArchivo or below it, even
// where its end does not exist yet. Loading, saving and deleting refuse
// any other name as a bad one.
bool ArchivoEnLaCarpeta(const QString& nombre);

// The steps of writing a configuration file.
enum class PasoEscritura { Ninguno, Apertura, Escritura, Vaciado, Confirmacion };

// For tests: every later write fails at that step as on a full disk, until
// it is called with Ninguno.
void FallaEscrituraEn(PasoEscritura paso);

} // namespace nimbora
