#pragma once
// The chart: the one full redraw and its layers, in the order it draws them.

#include <cstdint>

namespace nimbora {

// The one full redraw of the chart.
void DibujaCielo();
// The pen rule of the line layers: invisible for a segment whose end point
// (the last projection) lies behind the view.
void CambiaEstiloLinea();
// Erases the telescope-field circle when it is on the chart.
void BorraTelescopio();
// Scale of the chart surface from the zoom and the image sense; the
// visibility threshold.
void AjustaEscala();

void DibujaLuzDiurna();
void DibujaARDEC15();
void DibujaARDEC30();
void DibujaLimites();
void DibujaHorizonte();
void DibujaEcliptica();
void DibujaConstelaciones();
void DibujaEstrellas();
void DibujaMessier();
void DibujaGalaxias();
void DibujaNebPlanetarias();
void DibujaNebDifusas();
void DibujaCumulosAbiertos();
void DibujaCumulosGlobulares();
void DibujaQuasares();
void DibujaPulsares();
void DibujaAgujerosNegros();
void DibujaViaLactea();
void DibujaAstro(int16_t i);
// Whether the Sun's record holds the Sun of the redraw under way: the
// daylight and Sun layers set it, each redraw clears it at its start and
// end, and the Moon's phase computes the Sun only while it is clear.
inline bool SolDelRedibujo = false;
void DibujaPanelObjetos();

} // namespace nimbora
