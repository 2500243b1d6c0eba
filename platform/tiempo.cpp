#include "platform/tiempo.h"

#include <QCoreApplication>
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

void AtiendeEventosPendientes() {
    QCoreApplication::processEvents();
}

} // namespace nimbora
