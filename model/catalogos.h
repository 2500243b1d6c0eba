#pragma once
// The catalogue files of DirDatos: fixed-length records, little-endian,
// texts in Windows-1252.

#include "model/registros.h"

#include <QString>

namespace nimbora {

// Reads the catalogue files into the catalogue tables and builds the rows of
// the place list and of the search lists. A file that cannot be read, or
// that holds records with impossible values, is reported once; the other
// files still load.
void CargaCatalogos();

// The rows of the lists, built from the loaded tables.
QString FilaMessier(int i);
QString FilaConstelacion(int i);
QString FilaObjetoProfundo(const RegObjetoProfundo& o);
QString FilaObjetoCompacto(const RegObjetoCompacto& o);
QString FilaEstrella(const RegEstrellaCatalogo& e);
bool EstrellaEnLista(const RegEstrellaCatalogo& e);

} // namespace nimbora
