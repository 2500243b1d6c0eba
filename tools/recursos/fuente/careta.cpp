/*
 * Paints two pictures with QPainter: a night-sky title image of fixed size and a square icon of
 * any requested size. Both are built in layers from back to front, so the order of the drawing
 * calls decides what hides what. The helpers set the pen and brush they need and mostly leave them
 * set, and some later steps rely on that. Scattered stars come from a seeded generator, which
 * makes the star layout repeatable.
 */
#include "careta.h"

#include "paleta.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

using namespace paleta;

namespace {

// Transparency comes from alfa alone; QColor::fromRgb ignores the alpha byte in c.
QColor Color(QRgb c, int alfa = 255) {
    QColor q = QColor::fromRgb(c);
    q.setAlpha(alfa);
    return q;
}

// A fixed sequence of numbers in [0, 1): the same sky on every run.
class Azar {
  public:
    // The seed alone fixes the whole sequence.
    explicit Azar(uint32_t semilla) : estado_(semilla) {}
    // A linear congruential step, modulo 2^32 through unsigned wrap-around. The low 8 bits, the
    // least random ones, are dropped, and the other 24 divided by 2^24 stay below 1. From a seed
    // of 0 the first result is about 0.236.
    double Siguiente() {
        estado_ = estado_ * 1664525u + 1013904223u;
        return (estado_ >> 8) / 16777216.0;
    }

  private:
    uint32_t estado_;
};

// A glow of radius 2.2 r with a four-pointed star over it. The rays reach 3 r, beyond the glow,
// and narrow to 0.35 r between the points.
void Destello(QPainter& p, QPointF c, double r, QColor color) {
    QRadialGradient halo(c, r * 2.2);
    QColor borde = color;
    // The rim keeps the colour and loses only its opacity, so the glow fades out without shifting
    // in hue.
    borde.setAlpha(0);
    QColor medio = color;
    medio.setAlpha(90);
    halo.setColorAt(0, color);
    halo.setColorAt(0.25, medio);
    halo.setColorAt(1, borde);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    QPainterPath rayos;
    rayos.moveTo(c.x(), c.y() - r * 3);
    rayos.lineTo(c.x() + r * 0.35, c.y() - r * 0.35);
    rayos.lineTo(c.x() + r * 3, c.y());
    rayos.lineTo(c.x() + r * 0.35, c.y() + r * 0.35);
    rayos.lineTo(c.x(), c.y() + r * 3);
    rayos.lineTo(c.x() - r * 0.35, c.y() + r * 0.35);
    rayos.lineTo(c.x() - r * 3, c.y());
    rayos.lineTo(c.x() - r * 0.35, c.y() - r * 0.35);
    rayos.closeSubpath();
    p.setBrush(color);
    p.drawPath(rayos);
}

// Each star takes four numbers in a fixed order: x, y, brightness, tint. Adding, removing or
// swapping a draw changes the whole sky for the same seed.
void Estrellas(QPainter& p, QRectF zona, int cuantas, uint32_t semilla, double escala) {
    Azar azar(semilla);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < cuantas; ++i) {
        const double x = zona.left() + azar.Siguiente() * zona.width();
        const double y = zona.top() + azar.Siguiente() * zona.height();
        // The power makes faint stars far more common than bright ones: a draw of 0.5 becomes
        // about 0.22, which gives an alpha of 125 and a radius of 0.65 at scale 1.
        const double brillo = std::pow(azar.Siguiente(), 2.2);
        const double tono = azar.Siguiente();
        // About a fifth of the stars are warm, a quarter bluish and the rest white.
        const QRgb base = tono < 0.2 ? 0xFFFFE2B8 : tono < 0.45 ? 0xFFCFE0FF : 0xFFFFFFFF;
        p.setBrush(Color(base, static_cast<int>(90 + 165 * brillo)));
        const double r = (0.45 + 0.9 * brillo) * escala;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// Centres the drawn outline itself rather than the font's line box, so the result stays centred
// whichever font Qt finds.
QPainterPath Texto(const QString& texto, const QFont& letra, QPointF centro) {
    QPainterPath path;
    path.addText(0, 0, letra, texto);
    const QRectF caja = path.boundingRect();
    path.translate(centro.x() - caja.center().x(), centro.y() - caja.center().y());
    return path;
}

// The Plough (the seven bright stars of the Great Bear), in picture pixels.
void OsaMayor(QPainter& p, QPointF origen, double escala) {
    // Handle first, then the bowl from index 3 on. At scale 1.2 from (300, 14) the rightmost star
    // falls at x = 388.8, inside the 404-pixel picture.
    const QPointF puntos[7] = {{0, 10}, {17, 6}, {31, 11}, {45, 16}, {50, 30}, {71, 33}, {74, 17}};
    p.setPen(QPen(Color(azulClaro, 80), 0.9));
    for (int i = 0; i < 6; ++i)
        p.drawLine(origen + puntos[i] * escala, origen + puntos[i + 1] * escala);
    // Joins the last star back to the fourth, which closes the bowl.
    p.drawLine(origen + puntos[3] * escala, origen + puntos[6] * escala);
    for (const QPointF& q : puntos)
        Destello(p, origen + q * escala, 0.9, Color(0xFFFFF6E0));
}

// The curves have fixed x positions up to 390, so ancho has to stay close to 404; alto only shifts
// everything vertically.
void Horizonte(QPainter& p, double ancho, double alto) {
    QPainterPath lomas;
    lomas.moveTo(0, alto);
    lomas.lineTo(0, alto - 22);
    lomas.cubicTo(60, alto - 34, 120, alto - 16, 190, alto - 20);
    lomas.cubicTo(250, alto - 24, 290, alto - 40, 330, alto - 38);
    lomas.cubicTo(365, alto - 36, 390, alto - 28, ancho, alto - 30);
    lomas.lineTo(ancho, alto);
    lomas.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Color(nocheSuelo));
    p.drawPath(lomas);
    // An observatory on the hill: drum, dome and its open slit.
    const QPointF base(330, alto - 38);
    p.setBrush(Color(0xFF0B1024));
    p.drawRect(QRectF(base.x() - 13, base.y() - 9, 26, 10));
    // The upper half of a circle of radius 15 centred on the top of the drum; angles are in
    // sixteenths of a degree.
    p.drawPie(QRectF(base.x() - 15, base.y() - 24, 30, 30), 0, 180 * 16);
    p.setBrush(Color(0xFF36508E));
    p.drawRect(QRectF(base.x() - 2.2, base.y() - 23.5, 4.4, 13));
    p.setBrush(Color(oro, 220));
    p.drawRect(QRectF(base.x() + 5, base.y() - 6, 3, 3));
}

} // namespace

QImage DibujaCareta() {
    constexpr int ancho = 404;
    constexpr int alto = 188;
    QImage im(ancho, alto, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, alto);
    cielo.setColorAt(0, Color(nocheCenit));
    cielo.setColorAt(0.55, Color(nocheMedia));
    cielo.setColorAt(1, Color(nocheHorizonte));
    // Must come first and cover everything, because a new QImage holds undefined pixels.
    p.fillRect(QRect(0, 0, ancho, alto), cielo);
    // A faint band of the Milky Way across the sky.
    QLinearGradient banda(QPointF(60, 0), QPointF(150, 188));
    // Both ends are fully transparent and the gradient continues them outwards, so only a slanting
    // strip is tinted.
    banda.setColorAt(0, Color(0xFF9FB4FF, 0));
    banda.setColorAt(0.5, Color(0xFF9FB4FF, 34));
    banda.setColorAt(1, Color(0xFF9FB4FF, 0));
    p.fillRect(QRect(0, 0, ancho, alto), banda);
    Estrellas(p, QRectF(0, 0, ancho, alto - 20), 340, 20260101u, 1.0);
    OsaMayor(p, QPointF(300, 14), 1.2);
    Destello(p, QPointF(168, 24), 1.5, Color(0xFFFFFFFF));
    Destello(p, QPointF(250, 150), 1.1, Color(0xFFCFE0FF));
    // A crescent Moon.
    QPainterPath luna;
    luna.addEllipse(QPointF(40, 30), 11, 11);
    QPainterPath sombra;
    sombra.addEllipse(QPointF(45, 26), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Color(0xFFFFF1C8));
    // Cutting the shape leaves the sky visible beside the crescent; painting a dark disc over the
    // Moon would hide the stars there.
    p.drawPath(luna.subtracted(sombra));
    // Comes after the stars so that the hills hide those that fall low.
    Horizonte(p, ancho, alto);

    QFont titulo("DejaVu Serif");
    titulo.setBold(true);
    titulo.setPixelSize(56);
    titulo.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    const QPainterPath nombre = Texto(QStringLiteral("NIMBORA"), titulo, QPointF(202, 84));
    // The shadow has no outline because Horizonte left the painter without a pen.
    p.setBrush(Color(0xFF02040C, 170));
    p.drawPath(nombre.translated(3, 3));
    QLinearGradient oroTexto(0, 60, 0, 108);
    oroTexto.setColorAt(0, Color(oroClaro));
    oroTexto.setColorAt(0.55, Color(oro));
    oroTexto.setColorAt(1, Color(0xFFB97A1C));
    p.setPen(QPen(Color(0xFF5A3A08), 1.2));
    p.setBrush(oroTexto);
    p.drawPath(nombre);
    p.setPen(QPen(Color(0xFFFFF8E0, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    // Shifting the letters up and left and intersecting them with the originals keeps this pale
    // contour from leaving a second outline outside the gold.
    p.drawPath(nombre.translated(-0.6, -0.6).intersected(nombre));

    QFont sub("DejaVu Sans");
    sub.setPixelSize(15);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    const QPainterPath planetario = Texto(QStringLiteral("PLANETARIO"), sub, QPointF(205, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(Color(0xFFD6E2FF));
    p.drawPath(planetario);
    // The side rules and dots are placed from the measured width, so they follow the text if its
    // font or spacing changes.
    const QRectF caja = planetario.boundingRect();
    p.setPen(QPen(Color(azulClaro, 170), 1.0));
    p.drawLine(QPointF(caja.left() - 48, 128.5), QPointF(caja.left() - 12, 128.5));
    p.drawLine(QPointF(caja.right() + 12, 128.5), QPointF(caja.right() + 48, 128.5));
    p.setBrush(Color(oro));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(caja.left() - 8, 128.5), 1.6, 1.6);
    p.drawEllipse(QPointF(caja.right() + 8, 128.5), 1.6, 1.6);
    return im;
}

QImage DibujaIcono(int lado) {
    QImage im(lado, lado, QImage::Format_ARGB32);
    // A new image is not cleared, and the corners outside the rounded tile must stay transparent.
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 256 × 256 grid. At 48 pixels a pen of 4 would shrink to
    // 0.75, which is why small icons take wider strokes and skip fine detail.
    p.scale(lado / 256.0, lado / 256.0);
    const bool pequeno = lado < 100;
    const QRectF tile(8, 8, 240, 240);
    QRadialGradient fondo(QPointF(96, 80), 240);
    fondo.setColorAt(0, Color(0xFF2D4A94));
    fondo.setColorAt(0.6, Color(nocheMedia));
    fondo.setColorAt(1, Color(nocheCenit));
    p.setPen(QPen(Color(0xFF03050F), pequeno ? 8 : 4));
    p.setBrush(fondo);
    p.drawRoundedRect(tile, 48, 48);
    p.setPen(QPen(Color(0xFF6F8FD8, 140), pequeno ? 6 : 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(5, 5, -5, -5), 43, 43);
    if (!pequeno) {
        p.save();
        QPainterPath recorte;
        recorte.addRoundedRect(tile.adjusted(6, 6, -6, -6), 42, 42);
        // Keeps the stars inside the rounded corners; the restore lifts the clip before the larger
        // sparkles.
        p.setClipPath(recorte);
        Estrellas(p, tile, 60, 7u, 2.2);
        p.restore();
    }
    Destello(p, QPointF(190, 62), pequeno ? 8 : 6, Color(0xFFFFFFFF));
    Destello(p, QPointF(62, 190), pequeno ? 6 : 4, Color(0xFFCFE0FF));
    // A ringed planet: the whole ring behind it, then again over it where
    // the ring passes in front (the near half), so the two halves meet
    // without a seam.
    const QPointF c(124, 134);
    const double r = 54;
    const QRectF anillo(c.x() - 104, c.y() - 30, 208, 60);
    const double grueso = pequeno ? 20 : 14;
    const auto dibujaAnillo = [&](const QRectF& recorte) {
        p.save();
        p.translate(c);
        p.rotate(-18);
        p.translate(-c);
        // Set after the rotation, so the clip is tilted with the ring and its edge runs along the
        // ring's long axis.
        p.setClipRect(recorte);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Color(0xFF5A3A08), grueso + 6));
        p.drawEllipse(anillo);
        p.setPen(QPen(Color(0xFFEED18A), grueso));
        p.drawEllipse(anillo);
        p.restore();
    };
    // This rectangle is large enough to let the whole ring through.
    dibujaAnillo(QRectF(0, -200, 400, 600));
    QRadialGradient esfera(QPointF(c.x() - 22, c.y() - 24), r * 1.6);
    esfera.setColorAt(0, Color(oroClaro));
    esfera.setColorAt(0.5, Color(oro));
    esfera.setColorAt(1, Color(0xFF8A5212));
    p.setPen(QPen(Color(0xFF5A3A08), pequeno ? 6 : 3));
    p.setBrush(esfera);
    p.drawEllipse(c, r, r);
    if (!pequeno) {
        p.setPen(QPen(Color(0xFFB97A1C, 150), 5, Qt::SolidLine, Qt::RoundCap));
        p.save();
        // Keeps the cloud bands within the sphere's disc, since the lines themselves run past its
        // edge.
        p.setClipRegion(QRegion(QRect(70, 80, 110, 110), QRegion::Ellipse));
        p.drawLine(QPointF(70, 118), QPointF(180, 100));
        p.drawLine(QPointF(70, 150), QPointF(180, 132));
        p.restore();
    }
    // Starts at the ring's centre line, so only the near half is painted over the planet.
    dibujaAnillo(QRectF(-200, c.y(), 700, 300));
    return im;
}
