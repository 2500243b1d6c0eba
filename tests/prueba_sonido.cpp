#include "platform/sonido.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

using namespace nimbora;

namespace {

QByteArray Palabra(uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian<uint32_t>(v, b.data());
    return b;
}

QByteArray Media(uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian<uint16_t>(v, b.data());
    return b;
}

// A chunk as RIFF writes it: its id, its length, its bytes, and a pad byte
// after a body of odd length.
QByteArray Trozo(const char* id, const QByteArray& cuerpo) {
    QByteArray t = QByteArray(id, 4) + Palabra(static_cast<uint32_t>(cuerpo.size())) + cuerpo;
    if (cuerpo.size() % 2) t += '\0';
    return t;
}

QByteArray Formato(uint16_t clase, uint16_t canales, uint32_t frecuencia, uint16_t bits) {
    const uint16_t bloque = static_cast<uint16_t>(canales * bits / 8);
    return Trozo("fmt ", Media(clase) + Media(canales) + Palabra(frecuencia) +
                             Palabra(frecuencia * bloque) + Media(bloque) + Media(bits));
}

QByteArray Wav(const std::vector<QByteArray>& trozos) {
    QByteArray cuerpo("WAVE");
    for (const QByteArray& t : trozos)
        cuerpo += t;
    return "RIFF" + Palabra(static_cast<uint32_t>(cuerpo.size())) + cuerpo;
}

} // namespace

TEST(LeeWav, LasMuestrasYSuFormato) {
    const QByteArray ocho(441, '\x80'), dieciseis = QByteArray(2400 * 4, '\x01');
    const QByteArray lista("INFOabc"); // 7 bytes: a pad byte follows
    struct Caso {
        QByteArray fichero;
        int frecuencia, bits, canales;
        QByteArray muestras;
        int milisegundos;
    };
    const Caso casos[] = {
        {Wav({Formato(1, 1, 22050, 8), Trozo("data", ocho)}), 22050, 8, 1, ocho, 20},
        {Wav({Formato(1, 2, 24000, 16), Trozo("data", dieciseis)}), 24000, 16, 2, dieciseis, 100},
        // Chunks of odd length before the samples, each with its pad byte.
        {Wav({Trozo("LIST", lista), Formato(1, 1, 22050, 8), Trozo("fact", "123"),
              Trozo("data", ocho)}),
         22050, 8, 1, ocho, 20},
        // Samples of odd length end the file with their pad byte.
        {Wav({Formato(1, 1, 22050, 8), Trozo("data", ocho.left(221))}), 22050, 8, 1, ocho.left(221),
         10},
    };
    for (const Caso& c : casos) {
        SonidoWav s;
        ASSERT_TRUE(LeeWav(c.fichero, s)) << c.milisegundos;
        EXPECT_EQ(s.Frecuencia, c.frecuencia);
        EXPECT_EQ(s.Bits, c.bits);
        EXPECT_EQ(s.Canales, c.canales);
        EXPECT_EQ(s.Muestras, c.muestras);
        EXPECT_EQ(s.Milisegundos(), c.milisegundos);
    }
}

TEST(LeeWav, LoQueNoEsUnSonidoDeMuestrasSeRechaza) {
    const QByteArray datos = Trozo("data", QByteArray(100, '\x80'));
    QByteArray corto = Wav({Formato(1, 1, 22050, 8), datos});
    corto.chop(10); // the samples' chunk says more than the file holds
    const QByteArray malos[] = {
        QByteArray(),
        "RIFX" + Wav({Formato(1, 1, 22050, 8), datos}).mid(4),
        Wav({datos, Formato(1, 1, 22050, 8)}),  // samples before their format
        Wav({Formato(3, 1, 22050, 32), datos}), // floating point, not PCM
        Wav({Formato(1, 1, 22050, 24), datos}), // 24 bits
        Wav({Formato(1, 3, 22050, 8), datos}),  // three channels
        Wav({Formato(1, 1, 0, 8), datos}),
        Wav({Formato(1, 1, 22050, 8)}), // no samples at all
        corto,
    };
    int i = 0;
    for (const QByteArray& m : malos) {
        SonidoWav s;
        s.Frecuencia = 7;
        EXPECT_FALSE(LeeWav(m, s)) << i;
        EXPECT_EQ(s.Frecuencia, 7) << i << ": nothing changed";
        ++i;
    }
}
