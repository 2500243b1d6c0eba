#pragma once
// The view transform: an orthographic projection of the celestial sphere on
// the plane of the view centre, and its inverse.

namespace nimbora {

// An equatorial unit vector to Xp, Yp, Prof; precessed to the date first
// when Precesion is on.
void ProyectaPunto(float x, float y, float z);

// The same turn for a body or a grid point, into the caller's fields. The
// bodies are already in the equinox of date and the grids are drawn in the
// frame of date, so nothing is precessed here.
void ProyectaPuntoRef(float x, float y, float z, float& xp, float& yp, float& prof);

// A vector of the horizon frame (x west, y north, z zenith) to Xp, Yp, Prof.
void ProyectaHorizontal(float x, float y, float z);

// A chart point to right ascension, declination, altitude and azimuth; AR
// and Dec are 99 for a point with no sky behind it.
void PasaPuntoACoordenadas(float x, float y, double& ar, double& dec, float& alt, float& az);

void CalculaAzimutVista();

} // namespace nimbora
