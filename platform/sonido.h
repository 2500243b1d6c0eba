#pragma once
// Click sounds: WAVE images of uncompressed PCM played to the end before the
// call returns. Where no sound server runs the call still lasts as long as
// the sound, so loops paced by their sounds keep their rhythm.

#include <QByteArray>

namespace nimbora {

struct SonidoWav {
    int Frecuencia = 0; // samples a second
    int Bits = 0;       // 8 or 16
    int Canales = 0;
    QByteArray Muestras;
    // Length in milliseconds.
    int Milisegundos() const;
};

// Reads a RIFF WAVE image of uncompressed PCM (8 or 16 bits); false when
// the bytes are not one.
bool LeeWav(const QByteArray& fichero, SonidoWav& sonido);

// Plays the sound and returns when it has been heard.
void ReproduceSincrono(const SonidoWav& sonido);

} // namespace nimbora
