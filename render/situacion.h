#pragma once
// The situation on the chart as a whole: a loaded configuration applied to
// the windows, and the chart re-centred on a point of the sky.

namespace nimbora {

// The second half of every load: the time step (forwards), the location
// texts, the clock, the main window's panels and step caption, the legend
// when shown, the scale and the view azimuth, then the full redraw.
void AplicaConfiguracion();

// Centres the chart on ARDestino, DecDestino: saves the situation as
// "Temporal.wrk", waits for the point's meridian transit (the Moon's own
// motion added when BuscandoLuna), aims the view at it and redraws,
// offering the restore button when the situation was saved. A point that
// never rises at the current latitude is refused with a notice.
void IrAPunto();

} // namespace nimbora
