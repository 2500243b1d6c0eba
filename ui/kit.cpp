/*
 * Supplies the drawn controls with pictures, sounds, pointers, paced waits and relief drawing.
 * Atlases and sounds are loaded at first use and kept in static maps for the run. A pointer code
 * is recorded twice, as a property of the control and in CursorActual, and ZonaActiva decides from
 * the control's own. Clock, sleep, events, sound and help go through the replaceable functions in
 * Kit().
 */
#include "ui/kit.h"

#include "model/estado.h"
#include "platform/ayuda.h"
#include "platform/cursores.h"
#include "platform/tiempo.h"

#include <QAbstractButton>
#include <QFile>
#include <QWidget>
#include <cmath>
#include <map>

namespace nimbora {

namespace {

const char* PROPIEDAD_PUNTERO = "nimboraPuntero";

const SuperficieImagen& Atlas(const char* ruta) {
    // The key is the pointer, not the characters, so each atlas is asked for from a single
    // function. Map entries do not move, which keeps the returned references valid.
    static std::map<const char*, SuperficieImagen> atlas;
    auto hecho = atlas.find(ruta);
    if (hecho != atlas.end()) return hecho->second;
    SuperficieImagen& s = atlas.try_emplace(ruta, 1, 1).first->second;
    s.CargaImagen(QString::fromLatin1(ruta));
    return s;
}

const SonidoWav* SonidoDe(int16_t id) {
    static std::map<int16_t, SonidoWav> sonidos;
    auto hecho = sonidos.find(id);
    if (hecho != sonidos.end()) return &hecho->second;
    QFile f(QStringLiteral(":/sonidos/%1.wav").arg(id));
    SonidoWav s;
    // A sound that cannot be opened or read is not stored: EmiteSonido stays silent and the next
    // call tries again.
    if (!f.open(QIODevice::ReadOnly) || !LeeWav(f.readAll(), s)) return nullptr;
    return &sonidos.emplace(id, s).first->second;
}

int32_t CuatroDecimales(double v) {
    return static_cast<int32_t>(std::nearbyint(v * 10000));
}

} // namespace

ServiciosKit ServiciosPorDefecto() {
    ServiciosKit k;
    k.Reloj = MilisegundosSistema;
    k.DuermeHasta = DuermeHasta;
    k.AtiendeEventos = AtiendeEventosPendientes;
    k.Suena = [](int16_t, const SonidoWav& s) { ReproduceSincrono(s); };
    k.Ayuda = AbreAyuda;
    return k;
}

ServiciosKit& Kit() {
    static ServiciosKit k = ServiciosPorDefecto();
    return k;
}

const SuperficieImagen& AtlasBotones() {
    return Atlas(":/botones.png");
}

const SuperficieImagen& AtlasControles() {
    return Atlas(":/controles.png");
}

void CopiaAtlas(CajaImagen& destino, const SuperficieImagen& atlas, int sx, int sy, int ancho,
                int alto, int dx, int dy) {
    destino.Superficie().CopiaDe(atlas, sx, sy, ancho, alto, dx, dy);
}

void PintaCara(CajaImagen& boton, int sx, int sy) {
    CopiaAtlas(boton, AtlasBotones(), sx, sy, 48, 48, 0, 0);
    boton.update();
}

void PonCursor(QWidget* control, int16_t codigo) {
    if (control) {
        control->setCursor(CursorDeCodigo(codigo));
        control->setProperty(PROPIEDAD_PUNTERO, static_cast<int>(codigo));
    }
    CursorActual = codigo;
}

// A control that was never given a code has no such property, which reads as 0, the arrow.
int16_t PunteroDe(const QWidget* control) {
    return control ? static_cast<int16_t>(control->property(PROPIEDAD_PUNTERO).toInt()) : 0;
}

void PonCursorCasilla(QAbstractButton* casilla) {
    PonCursor(casilla, casilla && casilla->isChecked() ? 25 : 24);
}

bool ZonaActiva(QWidget* control, bool dentro) {
    const int16_t actual = PunteroDe(control);
    if (dentro) {
        // Only the arrow is replaced; another code already set on the control stays while the
        // point is inside.
        if (actual == 0) PonCursor(control, 21);
        return false;
    }
    if (actual != 0) PonCursor(control, 0);
    return true;
}

void EmiteSonido(int16_t, int16_t id) {
    if (!Sonido) return;
    if (const SonidoWav* s = SonidoDe(id)) Kit().Suena(id, *s);
}

int32_t FactorRetardo(int16_t velocidad) {
    const double v = velocidad < 0 ? 0 : velocidad > 100 ? 100 : velocidad;
    // Speed 50 gives 10000, a factor of 1, and speed 100 gives 0. Speed 0 gives 28284, which the
    // square below turns into 79998.
    int32_t f = CuatroDecimales(std::pow((100 - v) / 50, 1.5));
    if (f > 10000) {
        const double d = f / 10000.0;
        f = CuatroDecimales(d * d);
    }
    return f;
}

void EsperaRetardo(int16_t ms) {
    ServiciosKit& k = Kit();
    // Kept in ten-thousandths of a millisecond. 64 bits are needed, since 32767 ms at speed 0
    // passes the 32-bit range.
    const int64_t limite = static_cast<int64_t>(ms < 0 ? 0 : ms) * FactorRetardo(Velocidad);
    const uint32_t inicio = k.Reloj();
    InicioRetardo = static_cast<int32_t>(inicio);
    for (;;) {
        // The unsigned difference stays right when the clock wraps past its greatest value.
        const uint32_t transcurrido = k.Reloj() - inicio;
        // The elapsed time must exceed the limit: 40 ms at speed 50 ends at a reading of 41. A
        // zero limit still waits for the clock to advance.
        if (static_cast<int64_t>(transcurrido) * 10000 > limite) break;
        // The wait ends at the first reading past the limit.
        k.DuermeHasta(inicio + static_cast<uint32_t>(limite / 10000 + 1));
    }
    InicioRetardo = 0;
}

void EscribeRelieve(CajaImagen& control, int x, int y, const QString& texto, bool transparente) {
    SuperficieImagen& s = control.Superficie();
    s.PonRelleno(RELLENO_TRANSPARENTE);
    s.PonColorPluma(0xFFFFFF);
    s.PonFondoTextoTransparente(transparente);
    s.Posiciona(static_cast<float>(x), static_cast<float>(y));
    s.Texto(texto);
    s.PonColorPluma(0xFF0000);
    // The blue pass is transparent whatever the caller asked, or its background would cover the
    // white letters.
    s.PonFondoTextoTransparente(true);
    s.Posiciona(static_cast<float>(x + 1), static_cast<float>(y + 1));
    s.Texto(texto);
}

void DibujaMarco(CajaImagen& control, const QString& titulo) {
    SuperficieImagen& s = control.Superficie();
    s.PonColorFondo(0xC0C0C0);
    const QString recortado = titulo.trimmed();
    // With a caption the frame's top edge moves down 6 pixels, so that it runs behind the letters.
    const int arriba = recortado.isEmpty() ? 0 : 6;
    const float w = static_cast<float>(s.AnchoPixeles()), h = static_cast<float>(s.AltoPixeles());
    s.Caja(0, static_cast<float>(arriba), w - 2, h - 2, 0xFFFFFF);
    s.Caja(1, static_cast<float>(arriba + 1), w - 1, h - 1, 0x808080);
    if (!recortado.isEmpty()) {
        // The blanks widen the painted background, which leaves a gap in the frame line on both
        // sides of the caption.
        const QString texto = QLatin1Char(' ') + recortado + QStringLiteral("  ");
        // A caption wider than the control gives a negative x; floor takes -2.5 to -3, where the
        // cast alone would give -2.
        const int x = static_cast<int>(std::floor((control.width() - s.AnchoTexto(texto)) / 2));
        EscribeRelieve(control, x, -2, texto, false);
    }
    control.update();
}

void ProtocoloAyuda(int id) {
    EmiteSonido(0, 9);
    Kit().Ayuda(id);
}

QFont FuenteControles() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

QFont FuenteControlesEstrecha() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

QFont FuenteControlesCondensada() {
    QFont f = FuenteControlesEstrecha();
    f.setStretch(QFont::Condensed);
    return f;
}

} // namespace nimbora
