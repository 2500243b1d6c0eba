// Each face is a bevelled light tile with one symbol in ink outlines and flat
// colours of the palette, lit from the top left.

#include "botones.h"

#include "paleta.h"
#include "pixeles.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

using namespace paleta;

namespace {

// Side of a face in pixels. The symbols below use literal coordinates for a 48-pixel tile and the
// atlas steps by 49, so changing this value alone rescales neither.
constexpr int kLado = 48;

// The alpha byte inside c is ignored by QColor::fromRgb; opacity comes from alfa alone.
QColor Color(QRgb c, int alfa = 255) {
    QColor q = QColor::fromRgb(c);
    q.setAlpha(alfa);
    return q;
}

// Round caps and joins keep sharp corners from growing spikes at these small sizes.
QPen Tinta(double ancho = 1.5) {
    return QPen(Color(tinta), ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gradient is fixed in painter coordinates, not to the shape being filled, so r should match
// the bounds of that shape. Outside r the end colours simply continue.
QLinearGradient Degradado(QRectF r, QRgb claro, QRgb oscuro) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Color(claro));
    g.setColorAt(1, Color(oscuro));
    return g;
}

// Writes straight into the pixels, so DibujaCara calls it before opening a painter on the image.
// The diagonal mix runs from 0 at the top left to 94/96 at the bottom right.
void DibujaBaldosa(QImage& tile) {
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x)
            tile.setPixel(x, y, MezclaColor(0xFFF6F4EE, 0xFFCDCBC4, (x + y) / (2.0 * kLado)));
    // The light edges stop one pixel short of the dark ones, which leaves the top right and bottom
    // left corners to the shadow. The second ring repeats this one pixel further in.
    TrazaFila(tile, 0, kLado - 2, 0, blanco);
    TrazaColumna(tile, 0, 0, kLado - 2, blanco);
    TrazaFila(tile, 1, kLado - 3, 1, 0xFFFCFCFA);
    TrazaColumna(tile, 1, 1, kLado - 3, 0xFFFCFCFA);
    TrazaFila(tile, 0, kLado - 1, kLado - 1, grisOscuro);
    TrazaColumna(tile, kLado - 1, 0, kLado - 1, grisOscuro);
    TrazaFila(tile, 1, kLado - 2, kLado - 2, grisMedio);
    TrazaColumna(tile, kLado - 2, 1, kLado - 2, grisMedio);
}

// Ten vertices 36 degrees apart alternate between the full radius and 0.45 of it. With r = 10 the
// first lies 10 above the centre and the next 4.5 away at -54 degrees. The painter keeps the pen
// and brush set here.
void Estrella(QPainter& p, QPointF c, double r, QRgb color) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Angles start at -90 degrees because y grows downwards, which puts the first point at the
        // top.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double ri = i % 2 == 0 ? r : r * 0.45;
        const QPointF q(c.x() + ri * std::cos(a), c.y() + ri * std::sin(a));
        i == 0 ? path.moveTo(q) : path.lineTo(q);
    }
    path.closeSubpath();
    p.setPen(QPen(Color(0xFF8A6412), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Color(color));
    p.drawPath(path);
}

// A tick drawn as a thick stroke with an ink border.
void Trazo(QPainter& p, const QPainterPath& path, double ancho, QRgb color) {
    // Without this, drawPath would also fill the area enclosed by the open path with whatever
    // brush came before.
    p.setBrush(Qt::NoBrush);
    // The ink goes first and the colour covers its middle, leaving 1.2 pixels of border on each
    // side: a width of 6 is inked at 8.4. In the reverse order the ink would hide the colour.
    p.setPen(QPen(Color(tinta), ancho + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Color(color), ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Points run from the start of the short arm through the corner to the tip of the long arm. The
// pen stays changed afterwards, so callers set their own before drawing on.
void Marca(QPainter& p, QPointF a, QPointF b, QPointF c, double ancho, QRgb color) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    Trazo(p, path, ancho, color);
}

void Archivador(QPainter& p) {
    const QRectF cuerpo(12.5, 6.5, 23, 35);
    p.setPen(Tinta());
    p.setBrush(Degradado(cuerpo, 0xFFA9BCD8, 0xFF56698A));
    p.drawRoundedRect(cuerpo, 1.5, 1.5);
    for (int i = 0; i < 3; ++i) {
        // Drawer tops fall at 9.5, 20.2 and 30.9; the last ends at 39.9, just inside the cabinet's
        // bottom edge at 41.5.
        const QRectF cajon(15.5, 9.5 + i * 10.7, 17, 9);
        p.setPen(Tinta(1.1));
        p.setBrush(Degradado(cajon, 0xFFD5E0F0, 0xFF8FA3C4));
        p.drawRect(cajon);
        p.setBrush(Color(papel));
        p.drawRect(QRectF(20.5, cajon.top() + 1.8, 7, 2.8));
        p.setBrush(Color(tinta));
        p.drawRoundedRect(QRectF(21, cajon.top() + 6, 6, 1.6), 0.8, 0.8);
    }
    // Comes after the loop so that it lies over the top drawer's label.
    Estrella(p, QPointF(24, 13.2), 1.9, oro);
}

// Painted back to front: the clipboard first, then the shoulders, which overlap its left edge by
// two pixels, and the head last.
void Persona(QPainter& p) {
    const QRectF tabla(24.5, 10.5, 16, 29);
    p.setPen(Tinta());
    p.setBrush(Degradado(tabla, 0xFFD09A66, madera));
    p.drawRoundedRect(tabla, 1.5, 1.5);
    p.setBrush(Color(papel));
    p.drawRect(QRectF(26.5, 13.5, 12, 24));
    p.setBrush(Degradado(QRectF(28, 8, 9, 5), 0xFFE0E0E0, grisMedio));
    p.drawRoundedRect(QRectF(28.5, 8.5, 8, 4.5), 1.2, 1.2);
    for (int i = 0; i < 3; ++i) {
        const double y = 19 + i * 6.5;
        Marca(p, QPointF(28.3, y), QPointF(29.8, y + 1.6), QPointF(32.2, y - 1.8), 1.2, verde);
        // Set again on each pass, since Marca has just left its thick green pen in the painter.
        p.setPen(QPen(Color(grisMedio), 1.1));
        p.drawLine(QPointF(33.6, y), QPointF(36.6, y));
    }
    QPainterPath hombros;
    hombros.moveTo(5.5, 41.5);
    hombros.cubicTo(5.5, 29, 9, 26.5, 16, 26.5);
    hombros.cubicTo(23, 26.5, 26.5, 29, 26.5, 41.5);
    hombros.closeSubpath();
    // Brings back the ink outline after the thin grey pen of the list lines.
    p.setPen(Tinta());
    p.setBrush(Degradado(QRectF(5, 26, 22, 16), azulClaro, azul));
    p.drawPath(hombros);
    // The light is centred up and to the left of the head's own centre at (16, 18), matching the
    // tile's lighting.
    QRadialGradient cara(QPointF(14, 15), 8);
    cara.setColorAt(0, Color(0xFFFCE2C4));
    cara.setColorAt(1, Color(0xFFD99C6E));
    p.setBrush(cara);
    p.drawEllipse(QPointF(16, 18), 6, 6.5);
}

void Brujula(QPainter& p) {
    const QPointF c(24, 24);
    QRadialGradient aro(QPointF(19, 18), 22);
    aro.setColorAt(0, Color(oroClaro));
    aro.setColorAt(1, Color(0xFFA87A1E));
    p.setPen(Tinta());
    p.setBrush(aro);
    p.drawEllipse(c, 17, 17);
    p.setBrush(Color(papel));
    p.drawEllipse(c, 13.5, 13.5);
    p.setPen(QPen(Color(tinta), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Even steps are the four main directions and get longer marks, 3 pixels against 1.7. All
        // of them end at radius 13, inside the dial's edge at 13.5.
        const double r0 = i % 2 == 0 ? 10 : 11.3;
        p.drawLine(QPointF(c.x() + r0 * std::cos(a), c.y() + r0 * std::sin(a)),
                   QPointF(c.x() + 13 * std::cos(a), c.y() + 13 * std::sin(a)));
    }
    // The needle, turned a little off north.
    p.save();
    // Moving the origin to the centre before rotating makes the needle turn about its own middle.
    // Positive angles turn clockwise on screen, so the red tip at (0, -11) lands near (29.2,
    // 14.3).
    p.translate(c);
    p.rotate(28);
    QPainterPath norte;
    norte.moveTo(0, -11);
    norte.lineTo(3.4, 0);
    norte.lineTo(-3.4, 0);
    norte.closeSubpath();
    QPainterPath sur;
    sur.moveTo(0, 11);
    sur.lineTo(3.4, 0);
    sur.lineTo(-3.4, 0);
    sur.closeSubpath();
    p.setPen(Tinta(1.1));
    p.setBrush(Color(rojo));
    p.drawPath(norte);
    p.setBrush(Color(0xFFE8E8EC));
    p.drawPath(sur);
    p.restore();
    // The hub covers the joint between the two halves. It is placed with c, so it has to follow
    // the restore.
    p.setBrush(Color(tinta));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1.6, 1.6);
}

// The highlight sits about 0.6 r from the centre towards the top left, so the far rim is 1.6 r
// away from it. With a gradient radius of 1.5 r the dark colour is fully reached there.
void Esfera(QPainter& p, QPointF c, double r, QRgb claro, QRgb oscuro) {
    QRadialGradient g(QPointF(c.x() - r * 0.4, c.y() - r * 0.45), r * 1.5);
    g.setColorAt(0, Color(claro));
    g.setColorAt(1, Color(oscuro));
    p.setPen(Tinta(1.1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// The rim takes 2.6 pixels, so r must be larger than that. The hands have fixed lengths, up to
// about 5.8, and do not shrink with r; at 10.5 the dial's radius is 7.9 and they fit.
void Reloj(QPainter& p, QPointF c, double r) {
    p.setPen(Tinta());
    p.setBrush(Degradado(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), azulClaro, azul));
    p.drawEllipse(c, r, r);
    p.setBrush(Color(papel));
    p.drawEllipse(c, r - 2.6, r - 2.6);
    p.setPen(QPen(Color(tinta), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() - 3.2, c.y() - 2.6));
    p.drawLine(c, QPointF(c.x() + 3.6, c.y() - 4.6));
    p.setPen(QPen(Color(rojo), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + 1.5, c.y() + 5));
}

void Calendario(QPainter& p) {
    const QRectF hoja(6.5, 8.5, 28, 28);
    p.setPen(Tinta());
    p.setBrush(Color(papel));
    p.drawRoundedRect(hoja, 1.5, 1.5);
    p.setBrush(Degradado(QRectF(6.5, 8.5, 28, 7), tejaClara, rojo));
    p.drawRoundedRect(QRectF(6.5, 8.5, 28, 7), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Color(0xFF9A9AA4));
    // The fourth row stops after two squares, like the last week of a month: 3 × 5 + 2 = 17
    // squares.
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 5; ++k)
            if (f < 3 || k < 2) p.drawRect(QRectF(9.5 + k * 5, 18.5 + f * 4.2, 3, 2.4));
    p.setPen(Tinta(1.6));
    p.drawLine(QPointF(13, 6.5), QPointF(13, 10.5));
    p.drawLine(QPointF(28, 6.5), QPointF(28, 10.5));
    // Drawn last because it overlaps the lower right corner of the sheet.
    Reloj(p, QPointF(31.5, 31.5), 10.5);
}

void ListaPlanetas(QPainter& p) {
    const QRectF hoja(9.5, 6.5, 29, 35);
    p.setPen(Tinta());
    p.setBrush(Color(papel));
    p.drawRoundedRect(hoja, 1.5, 1.5);
    for (int i = 0; i < 3; ++i) {
        // Rows at 14, 24.5 and 35, the same heights as the planets' centres below; the two sets
        // must move together.
        const double y = 14 + i * 10.5;
        p.setPen(Tinta(1.1));
        p.setBrush(Color(blanco));
        p.drawRect(QRectF(12.5, y - 3.5, 7, 7));
        Marca(p, QPointF(13.8, y - 0.2), QPointF(15.8, y + 2), QPointF(19.6, y - 4.4), 1.3, verde);
    }
    // A ringed planet, the Earth and a red planet.
    const QPointF saturno(28.5, 14);
    // The whole ring is drawn, then the sphere over it, and then the near half of the ring again,
    // so the ring seems to pass around the planet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Color(tinta), 2.6));
    p.drawEllipse(saturno, 7.8, 2.6);
    p.setPen(QPen(Color(0xFFD9B36A), 1.2));
    p.drawEllipse(saturno, 7.8, 2.6);
    Esfera(p, saturno, 4.2, oroClaro, 0xFFB88A2A);
    p.save();
    // Keeps what lies below the planet's centre line at y = 14, with room for the pen's width; the
    // far half stays hidden behind the sphere.
    p.setClipRect(QRectF(18, 14, 22, 6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Color(tinta), 2.6));
    p.drawEllipse(saturno, 7.8, 2.6);
    p.setPen(QPen(Color(0xFFD9B36A), 1.2));
    p.drawEllipse(saturno, 7.8, 2.6);
    // Also drops the clip, which would otherwise cut away the two planets that follow.
    p.restore();
    Esfera(p, QPointF(28.5, 24.5), 4.4, azulClaro, azul);
    Esfera(p, QPointF(28.5, 35), 3.6, tejaClara, 0xFF8A3A22);
}

void Lupa(QPainter& p, QPointF c, double r, bool conEstrellas) {
    // Stroke widths are given for a radius of 10 and scaled by this factor, so the magnifier keeps
    // its proportions at 11 and 12.
    const double s = r / 10.0;
    // The handle goes before the lens so that the rim covers its inner end, which lies about 1.02
    // r from the centre.
    p.setPen(QPen(Color(tinta), 7.5 * s, Qt::SolidLine, Qt::RoundCap));
    const QPointF m0(c.x() + r * 0.72, c.y() + r * 0.72);
    const QPointF m1(c.x() + r * 1.75, c.y() + r * 1.75);
    p.drawLine(m0, m1);
    p.setPen(QPen(Color(madera), 4.6 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(m0.x() + 1.5 * s, m0.y() + 1.5 * s), m1);
    QRadialGradient vidrio(QPointF(c.x() - r * 0.35, c.y() - r * 0.4), r * 1.3);
    vidrio.setColorAt(0, Color(0xFFEAF3FF));
    vidrio.setColorAt(1, Color(0xFF9DBBE6));
    p.setBrush(vidrio);
    p.setPen(QPen(Color(tinta), 4.4 * s));
    p.drawEllipse(c, r, r);
    // A thinner steel ring over the ink one leaves 1.1 s of ink showing on both its inner and
    // outer sides.
    p.setPen(QPen(Color(acero), 2.2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    if (conEstrellas) Estrella(p, QPointF(c.x() + 0.6, c.y() + 0.8), r * 0.62, oro);
    p.setPen(QPen(Color(blanco, 220), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this runs from
    // 100 to 160 degrees, a glint at the upper left.
    p.drawArc(QRectF(c.x() - r * 0.62, c.y() - r * 0.62, r * 1.24, r * 1.24), 100 * 16, 60 * 16);
}

void Buscar(QPainter& p) {
    Estrella(p, QPointF(36, 10), 3.6, oro);
    Estrella(p, QPointF(40, 24), 2.4, oro);
    Estrella(p, QPointF(9, 37), 2.8, oro);
    Lupa(p, QPointF(20, 19), 11, true);
}

// The order makes the paper path: the body covers the foot of the upper sheet, and the printed
// sheet is laid over the slot, so it seems to come out of it.
void Impresora(QPainter& p) {
    p.setPen(Tinta());
    p.setBrush(Color(papel));
    p.drawRect(QRectF(14.5, 7.5, 19, 14));
    const QRectF cuerpo(7.5, 19.5, 33, 14);
    p.setBrush(Degradado(cuerpo, 0xFFC8D2E2, 0xFF66758E));
    p.drawRoundedRect(cuerpo, 2.5, 2.5);
    p.setBrush(Color(tinta));
    p.drawRect(QRectF(13.5, 29.5, 21, 2));
    p.setBrush(Color(papel));
    p.drawRect(QRectF(14.5, 30.5, 19, 11));
    p.setPen(QPen(Color(grisMedio), 1.0));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(17, 34 + i * 2.6), QPointF(i == 2 ? 26 : 31, 34 + i * 2.6));
    p.setPen(Tinta(0.9));
    p.setBrush(Color(verdeEncendido));
    p.drawEllipse(QPointF(35.5, 24), 1.6, 1.6);
}

void Interrogacion(QPainter& p) {
    const QPointF c(24, 24);
    QRadialGradient g(QPointF(18, 16), 24);
    g.setColorAt(0, Color(0xFF7FA6EC));
    g.setColorAt(1, Color(0xFF1E3F8E));
    p.setPen(Tinta());
    p.setBrush(g);
    p.drawEllipse(c, 17, 17);
    QFont letra("DejaVu Sans");
    letra.setBold(true);
    letra.setPixelSize(26);
    // Taking the character as a path lets it be outlined and centred by its drawn shape. Centring
    // by font metrics would include the empty space around the glyph.
    QPainterPath signo;
    signo.addText(0, 0, letra, QStringLiteral("?"));
    const QRectF caja = signo.boundingRect();
    // The extra half pixel lowers the sign slightly from the exact centre.
    signo.translate(c.x() - caja.center().x(), c.y() - caja.center().y() + 0.5);
    p.setPen(QPen(Color(0xFF0E1E48), 1.4));
    p.setBrush(Color(blanco));
    p.drawPath(signo);
}

void Puerta(QPainter& p) {
    p.setPen(Tinta());
    p.setBrush(Color(0xFF2A3350));
    p.drawRect(QRectF(8.5, 6.5, 20, 35));
    // The free edge is 3 pixels lower than the hinge edge at both top and bottom, which makes the
    // leaf look swung open in front of the dark doorway.
    QPainterPath hoja;
    hoja.moveTo(8.5, 6.5);
    hoja.lineTo(19.5, 9.5);
    hoja.lineTo(19.5, 44.5);
    hoja.lineTo(8.5, 41.5);
    hoja.closeSubpath();
    p.setBrush(Degradado(QRectF(8, 6, 12, 38), 0xFFD8A470, 0xFF8A5A30));
    p.drawPath(hoja);
    p.setBrush(Color(oro));
    p.setPen(Tinta(0.9));
    p.drawEllipse(QPointF(17, 27), 1.5, 1.5);
    // The tail starts at x = 22, inside the doorway that ends at 28.5, so the arrow reads as going
    // out.
    QPainterPath flecha;
    flecha.moveTo(22, 21.5);
    flecha.lineTo(32, 21.5);
    flecha.lineTo(32, 16);
    flecha.lineTo(42, 25);
    flecha.lineTo(32, 34);
    flecha.lineTo(32, 28.5);
    flecha.lineTo(22, 28.5);
    flecha.closeSubpath();
    p.setPen(Tinta(1.3));
    p.setBrush(Degradado(QRectF(22, 16, 20, 18), tejaClara, rojo));
    p.drawPath(flecha);
}

void Aceptar(QPainter& p) {
    Marca(p, QPointF(11, 25), QPointF(20, 34), QPointF(37, 13), 6, 0xFF3CB44A);
}

// Both strokes share one path, so all the ink is laid before any colour. Drawn one by one, the
// second stroke's border would cut across the first.
void Cancelar(QPainter& p) {
    QPainterPath aspa(QPointF(14, 14));
    aspa.lineTo(34, 34);
    aspa.moveTo(34, 14);
    aspa.lineTo(14, 34);
    Trazo(p, aspa, 6, 0xFFD8402E);
}

// Chooses what Carpeta lays over the folder: an arrow for the first two values, a cross for the
// last.
enum class Accion { Cargar, Guardar, Borrar };

void Carpeta(QPainter& p, Accion accion) {
    QPainterPath fondo;
    fondo.moveTo(6.5, 13.5);
    fondo.lineTo(17.5, 13.5);
    fondo.lineTo(20.5, 16.5);
    fondo.lineTo(39.5, 16.5);
    fondo.lineTo(39.5, 39.5);
    fondo.lineTo(6.5, 39.5);
    fondo.closeSubpath();
    p.setPen(Tinta());
    p.setBrush(Degradado(QRectF(6, 13, 34, 27), 0xFFE8B858, 0xFFB07A22));
    p.drawPath(fondo);
    QPainterPath frente;
    frente.moveTo(6.5, 39.5);
    frente.lineTo(9.5, 21.5);
    frente.lineTo(42.5, 21.5);
    frente.lineTo(39.5, 39.5);
    frente.closeSubpath();
    p.setBrush(Degradado(QRectF(6, 21, 37, 19), 0xFFFFE08A, 0xFFD9A23A));
    p.drawPath(frente);
    // The cross replaces the arrow, hence the early return.
    if (accion == Accion::Borrar) {
        QPainterPath aspa(QPointF(28, 24));
        aspa.lineTo(40, 36);
        aspa.moveTo(40, 24);
        aspa.lineTo(28, 36);
        Trazo(p, aspa, 3.6, 0xFFD8402E);
        return;
    }
    // The arrow leaves the folder (load) or enters it (save).
    const bool sube = accion == Accion::Cargar;
    // One list of vertices serves both directions. Loading has its tip at 5, above the tail at 31,
    // and points up; saving has its tip at 33, below the tail at 7, and points down.
    const double punta = sube ? 5 : 33;
    const double base = sube ? 15 : 23;
    const double cola = sube ? 31 : 7;
    QPainterPath flecha;
    flecha.moveTo(34, punta);
    flecha.lineTo(41.5, base);
    flecha.lineTo(37, base);
    flecha.lineTo(37, cola);
    flecha.lineTo(31, cola);
    flecha.lineTo(31, base);
    flecha.lineTo(26.5, base);
    flecha.closeSubpath();
    p.setPen(Tinta(1.3));
    p.setBrush(sube ? Degradado(QRectF(26, 5, 16, 26), 0xFF7EDC7E, verde)
                    : Degradado(QRectF(26, 7, 16, 26), azulClaro, azul));
    p.drawPath(flecha);
}

// Each face gets its own image and painter, so the pens, brushes and fonts that a symbol leaves
// set cannot reach the next one.
QImage DibujaCara(const std::function<void(QPainter&)>& simbolo) {
    QImage tile(kLado, kLado, QImage::Format_RGB32);
    DibujaBaldosa(tile);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    simbolo(p);
    return tile;
}

} // namespace

// Both rows are filled by column, so a face's index in its array fixes its place in the atlas:
// index 3 starts at x = 147. Reordering an array moves the faces for whoever cuts them out.
QImage DibujaAtlasBotones() {
    const std::function<void(QPainter&)> principales[9] = {
        Archivador, Persona,   Brujula,       Calendario, ListaPlanetas,
        Buscar,     Impresora, Interrogacion, Puerta,
    };
    // Lambdas bind the extra arguments, since DibujaCara passes its symbol nothing but the
    // painter.
    const std::function<void(QPainter&)> dialogos[9] = {
        Aceptar,
        Cancelar,
        [](QPainter& p) { Carpeta(p, Accion::Cargar); },
        [](QPainter& p) { Carpeta(p, Accion::Guardar); },
        [](QPainter& p) { Carpeta(p, Accion::Borrar); },
        [](QPainter& p) { Lupa(p, QPointF(20, 20), 12, false); },
        Impresora,
        Interrogacion,
        Puerta,
    };
    // 9 × 49 by 2 × 49: each face is followed by one grey column and one grey row, the last ones
    // included.
    QImage atlas(441, 98, QImage::Format_RGB32);
    atlas.fill(gris);
    QPainter p(&atlas);
    for (int k = 0; k < 9; ++k) {
        p.drawImage(49 * k, 0, DibujaCara(principales[k]));
        p.drawImage(49 * k, 49, DibujaCara(dialogos[k]));
    }
    return atlas;
}
