/*
 * Parses WAVE images and plays their samples through PulseAudio, blocking the caller for the
 * length of the sound. LeeWav walks the file's chunks and hands over a sound only once its format
 * has been checked. ReproduceSincrono passes it to a single speaker object that keeps its streams
 * open between calls. When that object cannot play, the calling thread sleeps for the computed
 * duration instead.
 */
#include "platform/sonido.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <tuple>

namespace nimbora {

namespace {

// Little-endian, whatever the machine. Going through uint8_t matters because a signed char of 0x80
// or more would spread its sign over the higher bytes.
uint32_t Lee32(const char* p) {
    return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}

uint16_t Lee16(const char* p) {
    return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}

// One stream to the sound server for each sample format, opened on first
// use and kept; none at all once the server has refused a connection.
class Altavoz {
  public:
    ~Altavoz() {
        for (auto& [clave, flujo] : flujos_)
            if (flujo) pa_simple_free(flujo);
    }

    bool Reproduce(const SonidoWav& s) {
        if (sinServidor_) return false;
        pa_simple* flujo = Flujo(s);
        if (!flujo) return false;
        int error = 0;
        if (pa_simple_write(flujo, s.Muestras.constData(), static_cast<size_t>(s.Muestras.size()),
                            &error) < 0)
            return false;
        // Writing only queues the samples; draining waits until they have been played.
        return pa_simple_drain(flujo, &error) >= 0;
    }

  private:
    pa_simple* Flujo(const SonidoWav& s) {
        // A stream's format is fixed when it is opened, so sounds that differ in rate, bits or
        // channels need separate streams.
        const auto clave = std::make_tuple(s.Frecuencia, s.Bits, s.Canales);
        auto hecho = flujos_.find(clave);
        if (hecho != flujos_.end()) return hecho->second;
        pa_sample_spec formato{};
        formato.format = s.Bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        formato.rate = static_cast<uint32_t>(s.Frecuencia);
        formato.channels = static_cast<uint8_t>(s.Canales);
        // A short buffer: a click is heard when it is played, not later.
        pa_buffer_attr buffer{};
        // The value -1 leaves a setting to the server's default.
        buffer.maxlength = static_cast<uint32_t>(-1);
        // 30000 microseconds, or 30 ms: 2646 bytes for 16-bit mono at 44100 Hz.
        buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(30000, &formato));
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        int error = 0;
        pa_simple* flujo = pa_simple_new(nullptr, "NIMBORA", PA_STREAM_PLAYBACK, nullptr, "clic",
                                         &formato, nullptr, &buffer, &error);
        if (!flujo) {
            // Remembered for good, so later sounds go straight to the timed wait without another
            // connection attempt.
            sinServidor_ = true;
            return nullptr;
        }
        flujos_[clave] = flujo;
        return flujo;
    }

    // Owns the streams; the destructor frees them.
    std::map<std::tuple<int, int, int>, pa_simple*> flujos_;
    bool sinServidor_ = false;
};

} // namespace

int SonidoWav::Milisegundos() const {
    const int porMuestra = Canales * Bits / 8;
    // A sound still at its default values has no length, and this also avoids dividing by zero.
    if (Frecuencia <= 0 || porMuestra <= 0) return 0;
    // 4410 bytes of 16-bit mono at 22050 Hz make 4410 * 1000 / 44100 = 100 ms. The 64-bit product
    // keeps long sounds from overflowing.
    return static_cast<int>(static_cast<int64_t>(Muestras.size()) * 1000 /
                            (static_cast<int64_t>(Frecuencia) * porMuestra));
}

bool LeeWav(const QByteArray& fichero, SonidoWav& sonido) {
    const char* d = fichero.constData();
    const qsizetype n = fichero.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    SonidoWav s;
    bool formato = false;
    for (qsizetype p = 12; p + 8 <= n;) {
        const uint32_t largo = Lee32(d + p + 4);
        const qsizetype cuerpo = p + 8;
        // Checked against the bytes that remain, so neither the copy nor the step to the next
        // chunk can pass the end.
        if (largo > static_cast<uint64_t>(n - cuerpo)) return false;
        if (std::memcmp(d + p, "fmt ", 4) == 0 && largo >= 16) {
            if (Lee16(d + cuerpo) != 1) return false; // PCM only
            s.Canales = Lee16(d + cuerpo + 2);
            s.Frecuencia = static_cast<int>(Lee32(d + cuerpo + 4));
            s.Bits = Lee16(d + cuerpo + 14);
            formato = true;
        } else if (std::memcmp(d + p, "data", 4) == 0) {
            // The samples mean nothing without a format, so "fmt " must come before "data".
            if (!formato) return false;
            s.Muestras = fichero.mid(cuerpo, static_cast<qsizetype>(largo));
            const bool valido = (s.Bits == 8 || s.Bits == 16) && s.Canales >= 1 && s.Canales <= 2 &&
                                s.Frecuencia > 0 && s.Frecuencia <= 192000;
            if (!valido) return false;
            // Assigned only here: on every false return the caller's sound is unchanged.
            sonido = s;
            return true;
        }
        // Chunks start at even offsets, so an odd length is followed by a padding byte: a body of
        // 5 bytes at 20 puts the next chunk at 26.
        p = cuerpo + static_cast<qsizetype>(largo) + (largo & 1);
    }
    return false;
}

void ReproduceSincrono(const SonidoWav& sonido) {
    static Altavoz altavoz;
    if (altavoz.Reproduce(sonido)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(sonido.Milisegundos()));
}

} // namespace nimbora
