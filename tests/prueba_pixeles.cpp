// The program's image surface against the plain reference surface: the same
// charts and figures, byte for byte.

#include "model/estado.h"
#include "model/reloj.h"
#include "platform/superficie_imagen.h"
#include "render/capas.h"
#include "render/carta.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/superficie_referencia.h"

#include <QCryptographicHash>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace nimbora;
using prueba::SuperficieReferencia;

namespace {

// Radians in one degree, to turn the table's angles into the units of the model.
constexpr double G = 0.017453292519943295;

// The first pixel where two images differ, for the failure's message.
QString PrimeraDiferencia(const QImage& a, const QImage& b) {
    // Sizes are compared first because the loops read both images with the bounds of the first
    // one.
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int f = 0; f < a.height(); ++f)
        for (int c = 0; c < a.width(); ++c)
            if (a.pixel(c, f) != b.pixel(c, f))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(c)
                    .arg(f)
                    .arg(a.pixel(c, f), 0, 16)
                    .arg(b.pixel(c, f), 0, 16);
    return QString();
}

// One view to draw. In sentido, 1 is the direct image and 2 the mirrored one, as the names of the
// rows show.
struct Carta {
    const char* nombre;
    int ancho, alto;
    int16_t sentido;
    float zoom;
    double direccion, elevacion; // degrees
    double dias;                 // after the start-up instant
    int16_t identEstrellas, identConstelaciones, identMessier;
    bool luzDiurna, precesion;
};

// The busiest charts: every layer and label at star level 7, with the
// legend, then a telescope circle drawn in exclusive-or mode.
const Carta CARTAS[] = {
    {"sur, zoom 1", 1024, 768, 1, 1, 180, 45, 0.5, 2, 2, 2, false, false},
    {"sur, zoom 1, espejo", 1024, 768, 2, 1, 180, 45, 0.5, 2, 2, 2, false, false},
    {"este, zoom 3", 1024, 768, 1, 3, 95, 25, 0.6, 1, 1, 1, false, true},
    {"este, zoom 3, espejo", 1024, 768, 2, 3, 95, 25, 0.6, 1, 3, 1, false, true},
    {"cenit, zoom 8, espejo", 1024, 768, 2, 8, 0, 90, 0.7, 2, 2, 2, false, false},
    {"oeste, zoom 15", 1024, 768, 1, 15, 280, 40, 0.55, 2, 2, 2, false, false},
    {"de dia", 1024, 768, 1, 2, 180, 45, 0, 2, 2, 2, true, false},
    {"ancha, zoom 2", 1280, 720, 1, 2, 200, 50, 0.5, 2, 2, 2, false, false},
    {"ancha, zoom 6, espejo", 1280, 720, 2, 6, 150, 30, 0.65, 1, 2, 1, false, true},
};

// The chart, the legend, and the chart with the telescope circle.
struct Dibujo {
    QImage carta, leyenda, telescopio;
};

// The surface class is the only thing that varies: both instantiations make the same calls in the
// same order, so any difference in the pictures comes from the surface.
template <typename S> Dibujo DibujaCarta(const Carta& c) {
    S carta(c.ancho, c.alto), panel(135, 377);
    // Defaults first, then everything switched on, then this chart's own settings on top. Since
    // each call starts over, the second surface does not inherit what the first drawing left in
    // the globals.
    prueba::EstadoPorDefecto();
    prueba::TodoEncendido();
    CasillasVisibilidad[CAS_LUZDIURNA] = c.luzDiurna ? 1 : 0;
    SentidoImagen = c.sentido;
    Zoom = c.zoom;
    Direccion = c.direccion * G;
    Elevacion = c.elevacion * G;
    FechaJuliana = FECHA_JULIANA_INICIAL + c.dias;
    IdentEstrellas = c.identEstrellas;
    IdentConstelaciones = c.identConstelaciones;
    IdentMessier = c.identMessier;
    Precesion = ABool16(c.precesion);
    PanelObjetos = Verdadero;
    // The layers draw the legend through a global pointer, which now refers to a local variable of
    // this function.
    PonSuperficieMuestra(&panel);
    prueba::PreparaCarta(carta);
    DibujaCielo();
    // Deep copies are taken here because the circle is painted over the same chart a few lines
    // further down.
    Dibujo d{carta.Imagen().copy(), panel.Imagen().copy(), {}};
    carta.PonModo(MODO_XOR);
    // Position and radius are divided by the zoom so the circle stays within the magnified view:
    // at zoom 8 the radius is 0.2 / 8 = 0.025.
    carta.Circulo(0.05f / c.zoom, -0.03f / c.zoom, 0.2f / c.zoom, 0xFFFF);
    carta.PonModo(MODO_COPIA);
    d.telescopio = carta.Imagen().copy();
    // Both global pointers are withdrawn before the local surfaces are destroyed; otherwise a
    // later drawing would write through dangling pointers.
    PonSuperficieMuestra(nullptr);
    PonSuperficieCielo(nullptr);
    return d;
}

} // namespace

TEST(Pixeles, CartasComoLaSuperficieDeReferencia) {
    prueba::PreparaModeloConDatos();
    for (const Carta& c : CARTAS) {
        SCOPED_TRACE(c.nombre);
        const Dibujo programa = DibujaCarta<SuperficieImagen>(c);
        const Dibujo referencia = DibujaCarta<SuperficieReferencia>(c);
        EXPECT_EQ(programa.carta, referencia.carta)
            << PrimeraDiferencia(programa.carta, referencia.carta).toStdString();
        EXPECT_EQ(programa.leyenda, referencia.leyenda)
            << PrimeraDiferencia(programa.leyenda, referencia.leyenda).toStdString();
        EXPECT_EQ(programa.telescopio, referencia.telescopio)
            << PrimeraDiferencia(programa.telescopio, referencia.telescopio).toStdString();
        // Makes sure the circle left a mark. If it drew nothing on either surface, the comparison
        // above would hold without testing the exclusive-or mode.
        EXPECT_NE(programa.carta, programa.telescopio);
    }
}

namespace {

// The digest of a chart's three pictures.
QString Huella(const Dibujo& d) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    // The three pictures feed a single digest, so their order is part of the result and must not
    // change without taking the stored digests again.
    for (const QImage* i : {&d.carta, &d.leyenda, &d.telescopio})
        h.addData(QByteArrayView(reinterpret_cast<const char*>(i->constBits()), i->sizeInBytes()));
    return QString::fromLatin1(h.result().toHex());
}

} // namespace

// The same charts as the layers and the surface drew them when the digests
// of tests/cartas.sha256 were taken (with this system's fonts and maths
// library). A change meant to change the charts takes them again: run this
// test with NIMBORA_REESCRIBE_CARTAS=1.
TEST(Pixeles, CartasComoSeDibujaban) {
    prueba::PreparaModeloConDatos();
    QStringList huellas;
    for (const Carta& c : CARTAS)
        huellas << Huella(DibujaCarta<SuperficieImagen>(c)) + QStringLiteral("  ") +
                       QString::fromUtf8(c.nombre);
    QFile archivo(QStringLiteral(NIMBORA_FUENTE "/tests/cartas.sha256"));
    // Only the variable's presence counts, so setting it to 0 also rewrites the file. The run is
    // then reported as skipped, since it compared nothing.
    if (qEnvironmentVariableIsSet("NIMBORA_REESCRIBE_CARTAS")) {
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(huellas.join(QLatin1Char('\n')).toUtf8() + '\n');
        GTEST_SKIP() << "digests taken again";
    }
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QStringList guardadas =
        QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Stops here when a chart was added or removed, before the loop could index past the end of
    // the shorter list.
    ASSERT_EQ(guardadas.size(), huellas.size());
    for (qsizetype i = 0; i < huellas.size(); ++i)
        EXPECT_EQ(huellas[i], guardadas[i]);
}

namespace {

// Figures of every kind in both draw modes, pen widths and fill styles, on
// a scale with y up, direct or mirrored, clipped at the edges.
template <typename S> QImage DibujaFiguras(bool espejo, const SuperficieImagen& atlas) {
    S s(160, 120);
    const float ancho = espejo ? -4.0f : 4.0f;
    // Direct, x runs from -2 to 2 across the picture; mirrored, the width of -4 makes it start at
    // 2 and end at -2. In both, y falls from 1.5 at the top to -1.5.
    s.Escala(-ancho / 2, 1.5f, ancho, -3.0f);
    s.PonColorFondo(0x203040);
    const int16_t modos[] = {MODO_COPIA, MODO_XOR};
    // Two modes by three pen widths, 1, 3 and 5, give six passes over one surface, so later
    // figures also meet earlier ones in exclusive-or mode.
    for (int16_t modo : modos)
        for (int w = 1; w <= 5; w += 2) {
            s.PonModo(modo);
            s.PonAnchoPluma(w);
            // Shifts the figures in each pass: 0.3, 0.9 and 1.5 when copying, and 0.1 further in
            // exclusive-or mode, so they do not fall exactly on those of the same pen width.
            const float d = 0.3f * static_cast<float>(w) + (modo == MODO_XOR ? 0.1f : 0);
            s.Punto(-1.9f + d, 1.2f, 0xFF);
            // Just outside the left edge at -2 in the direct view: at 40 pixels per unit the 0.02
            // is less than one pixel, which tests clipping close to the border.
            s.Punto(-2.02f, -1.0f + d, 0xFF00);
            s.Linea(-1.5f, -1.4f + d, 1.7f, 1.1f - d, 0xFFFFFF);
            s.Linea(-2.5f, d, 2.5f, -d, 0x808000);
            s.Caja(-1.0f + d, -0.5f, 0.2f + d, 0.4f, 0xC0C0C0);
            s.PonRelleno(w == 3 ? RELLENO_SOLIDO : RELLENO_TRANSPARENTE);
            s.PonColorRelleno(0x0000A0);
            s.Circulo(0.5f + d, -0.2f, 0.45f, 0xFF00FF);
            s.Circulo(-0.4f, 0.6f - d, 0.3f, 0x00FFFF, 0.6f);
            s.Arco(1.4f, 0.8f - d, 0.4f, -0.5, -2.5, 0xFFFF00);
            s.Arco(1.3f - d, -0.9f, 0.5f, 4.0, 1.0, 0xFF8000);
            // Centred close to a corner with a radius of 0.3, so it crosses two edges at once.
            s.Circulo(1.95f, 1.45f, 0.3f, 0x00FF80);
            s.PonFondoTextoTransparente(w != 5);
            s.PonColorPluma(0xFFFFFF);
            s.Posiciona(-1.2f + d, -1.0f);
            s.Texto(QStringLiteral(" Ñu 12"));
            s.PonRelleno(RELLENO_TRANSPARENTE);
            // The target column is 30, 70 or 110 for the three pen widths, so the copies, 40 wide,
            // lie side by side.
            s.CopiaDe(atlas, 60, 24, 40, 20, 10 + 20 * w, 90);
            // Enlarges a 30 by 15 piece to 45 by 30 at (150, 100), which runs past the right and
            // bottom edges of the 160 by 120 surface.
            s.EstiraDe(atlas, 0, 0, 30, 15, 150, 100, 45, 30);
        }
    return s.Imagen().copy();
}

} // namespace

TEST(Pixeles, FigurasComoLaSuperficieDeReferencia) {
    SuperficieImagen atlas(120, 60);
    atlas.Escala(0, 0, 120, 60);
    atlas.PonColorFondo(0x102030);
    // The lines turn about the centre while their grey grows by 4 per step. The last is 4 * 59 =
    // 236 in each of the three colour bytes, so no byte overflows into the next.
    for (int i = 0; i < 60; ++i)
        atlas.Linea(0, static_cast<float>(i), 119, static_cast<float>(59 - i), 0x10101 * (4 * i));
    // Both surfaces copy from the same atlas, so a difference in the copied parts comes from the
    // copying and not from its source.
    for (bool espejo : {false, true}) {
        SCOPED_TRACE(espejo ? "espejo" : "directa");
        const QImage programa = DibujaFiguras<SuperficieImagen>(espejo, atlas);
        const QImage referencia = DibujaFiguras<SuperficieReferencia>(espejo, atlas);
        EXPECT_EQ(programa, referencia) << PrimeraDiferencia(programa, referencia).toStdString();
    }
}
