#pragma once
// The millisecond clock, a wait that handles no events, and letting the
// pending window events run, or run until a window is on the screen.

#include <cstdint>

class QWidget;

namespace nimbora {

// Milliseconds of a steady clock as an unsigned 32-bit count: it wraps, so
// take differences unsigned.
uint32_t MilisegundosSistema();

// Sleeps the thread; no window event runs meanwhile.
void DuermeMilisegundos(uint32_t ms);
// Sleeps until the millisecond clock reads the given count (at once when
// that moment has passed, taking the difference unsigned).
void DuermeHasta(uint32_t instante);

// Lets the window events that are waiting run, then returns.
void AtiendeEventosPendientes();
// After show(): lets window events run until the window system has put the
// window on the screen, for a second at most.
void EsperaQueSeVea(const QWidget& ventana);

} // namespace nimbora
