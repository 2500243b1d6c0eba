/*
 * Reads a steady millisecond clock cut to 32 bits and builds waits on it. Two of them block the
 * thread; the wait for a window alternates event handling with 5 ms sleeps.
 */
#include "platform/tiempo.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <thread>

namespace nimbora {

uint32_t MilisegundosSistema() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
}

void DuermeMilisegundos(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DuermeHasta(uint32_t instante) {
    using namespace std::chrono;
    // One reading serves both the remainder and the wake-up time, so the two cannot disagree.
    const auto ahora = steady_clock::now();
    const uint32_t leido =
        static_cast<uint32_t>(duration_cast<milliseconds>(ahora.time_since_epoch()).count());
    const uint32_t falta = instante - leido;
    // Differences above half the range count as past: target 100 read at 103 gives 0xFFFFFFFD and
    // returns, while target 5 read at 0xFFFFFFFB gives 10 and waits across the wrap.
    if (falta == 0 || falta > 0x80000000u) return;
    // The first moment at which the clock reads `instante`: the start of
    // that millisecond, not a whole millisecond from now.
    const auto inicioLeido = time_point<steady_clock, milliseconds>(
        duration_cast<milliseconds>(ahora.time_since_epoch()));
    std::this_thread::sleep_until(inicioLeido + milliseconds(falta));
}

void AtiendeEventosPendientes() {
    QCoreApplication::processEvents();
}

void EsperaQueSeVea(const QWidget& ventana) {
    const uint32_t inicio = MilisegundosSistema();
    while (ventana.windowHandle() && !ventana.windowHandle()->isExposed() &&
           MilisegundosSistema() - inicio < 1000) {
        AtiendeEventosPendientes();
        DuermeMilisegundos(5);
    }
}

} // namespace nimbora
