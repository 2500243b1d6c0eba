/*
 * Builds one large picture for checking the written assets by eye. EscribeHoja loads the PNG files
 * from the folder, lays out enlarged atlases, cursors, splash and icons at fixed positions, and
 * saves the result. The helpers above it rebuild each control from rectangles of the controls
 * atlas, in one or more states, and return a small image. Those images are gathered on a grey
 * table that is doubled as a whole. The source rectangles and positions are plain numbers, so a
 * change in an atlas layout has to be followed here.
 */
#include "hoja.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace {

// Same value as paleta::gris. It is also the ground of mesa, so the frames blend into it.
constexpr QRgb kGris = 0xFFC0C0C0;

// Fast scaling repeats pixels without smoothing: each one becomes a block of k by k, so single
// pixels can be judged.
QImage Amplia(const QImage& im, int k) {
    return im.scaled(im.width() * k, im.height() * k, Qt::IgnoreAspectRatio,
                     Qt::FastTransformation);
}

// Engraved frame of a drawn control, with its caption over the top line.
QImage Marco(int ancho, int alto, const QString& titulo) {
    QImage im(ancho, alto, QImage::Format_RGB32);
    im.fill(kGris);
    QPainter p(&im);
    // With a caption the top line moves down to row 6, so that it runs behind the middle of the
    // text.
    const int arriba = titulo.isEmpty() ? 0 : 6;
    p.setPen(QColor(Qt::white));
    // Two outlines one pixel apart, white and then grey, give the engraved look. drawRect covers
    // one pixel more than the size it is given, so the second ends exactly on the last column and
    // row.
    p.drawRect(0, arriba, ancho - 2, alto - 2 - arriba);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(1, arriba + 1, ancho - 2, alto - 2 - arriba);
    if (!titulo.isEmpty()) {
        QFont f("DejaVu Sans");
        f.setPixelSize(11);
        p.setFont(f);
        const QString t = " " + titulo + "  ";
        const int w = p.fontMetrics().horizontalAdvance(t);
        const int x = (ancho - w) / 2;
        // Wipes the frame lines behind the caption, so it has to follow both drawRect calls and
        // precede the text.
        p.fillRect(x, 0, w, 13, QColor::fromRgb(kGris));
        p.setPen(QColor(Qt::white));
        p.drawText(x, 10, t);
        p.setPen(QColor(Qt::blue));
        p.drawText(x + 1, 11, t);
    }
    return im;
}

// Copies r unscaled. The painter lives only for this call, so callers must open their own painter
// after their last Copia.
void Copia(QImage& destino, int x, int y, const QImage& origen, QRect r) {
    QPainter p(&destino);
    p.drawImage(QPoint(x, y), origen, r);
}

QImage Pulsador(const QImage& c, int ancho, bool pulsado) {
    QImage im(ancho, 23, QImage::Format_RGB32);
    im.fill(0xFFFFFFC0);
    const int fila = pulsado ? 70 : 46;
    // The atlas strip is 131 wide: 129 columns of body and 2 of right edge. Wider buttons repeat
    // column 127 from x = 27 on. At 141 the repeats fill columns 27 to 138 and the edge takes 139
    // and 140.
    if (ancho > 131) {
        Copia(im, 0, 0, c, QRect(0, fila, 129, 23));
        for (int x = 27; x <= ancho - 3; ++x)
            Copia(im, x, 0, c, QRect(127, fila, 1, 23));
    } else {
        // A narrower button takes the strip cut off at the image's border; the right edge then
        // goes over its last two columns, 64 and 65 for a width of 66.
        Copia(im, 0, 0, c, QRect(0, fila, 131, 23));
    }
    Copia(im, ancho - 2, 0, c, QRect(129, fila, 2, 23));
    QPainter p(&im);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    const QString t = pulsado ? QStringLiteral("Pulsado") : QStringLiteral("Ahora");
    const int x = (ancho - p.fontMetrics().horizontalAdvance(t)) / 2 - 1;
    p.setPen(QColor(Qt::white));
    p.drawText(x, 15, t);
    p.setPen(QColor(Qt::blue));
    p.drawText(x + 1, 16, t);
    return im;
}

QImage Deslizador(const QImage& c, int valor) {
    QImage im = Marco(131, 43, QStringLiteral("Velocidad"));
    Copia(im, 5, 15, c, QRect(0, 0, 121, 23));
    // The track starts at x = 5 and the thumb three pixels further in, so valor 0 to 100 puts its
    // left side at 8 to 108.
    const int x = valor + 8;
    const int y = 17;
    QPainter p(&im);
    // The thumb's face is cut from the track itself and stretched from 11 to 13 columns. With
    // valor 37, x is 45 and the source columns are 42 to 52. Source row 2 matches y = 17, as the
    // track is placed at 15.
    p.drawImage(QRect(x, y, 13, 19), c, QRect(x - 3, 2, 11, 19));
    p.setPen(QColor(Qt::white));
    p.drawRect(x, y, 12, 18);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // Grey replaces the white on the right and bottom sides, so the thumb looks raised.
    p.drawLine(x + 12, y, x + 12, y + 19);
    p.drawLine(x, y + 18, x + 12, y + 18);
    p.setPen(QColor(Qt::red));
    p.drawLine(x + 6, y + 1, x + 6, y + 17);
    return im;
}

QImage Spin(const QImage& c, int estado) {
    QImage im = Marco(120, 29, {});
    const int x = 120 - 22;
    // The whole pair of arrows goes down first. State 1 then replaces the upper ten rows and state
    // 2 the next ten; other values leave the pair as it is.
    Copia(im, x, 4, c, QRect(66, 24, 17, 21));
    if (estado == 1) Copia(im, x, 4, c, QRect(84, 24, 17, 10));
    if (estado == 2) Copia(im, x, 14, c, QRect(84, 34, 17, 10));
    QPainter p(&im);
    p.fillRect(40, 5, 50, 19, Qt::white);
    return im;
}

QImage SubeBaja(const QImage& c, int estado, bool verde) {
    QImage im =
        verde ? QImage(66, 30, QImage::Format_RGB32) : Marco(66, 30, QStringLiteral("Zoom"));
    if (verde) im.fill(0xFF008000);
    // State 1 switches the left arrow and state 0 the right one. Any other value, such as the 9
    // used below, leaves both at rest.
    Copia(im, 11, 14, c, QRect(estado == 1 ? 84 : 66, 35, 17, 10));
    Copia(im, 38, 14, c, QRect(estado == 0 ? 84 : 66, 24, 17, 10));
    return im;
}

QImage Interruptor(const QImage& c, bool valor) {
    QImage im = Marco(150, 23, {});
    Copia(im, 4, 3, c, QRect(valor ? 120 : 102, 24, 17, 17));
    QPainter p(&im);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(Qt::white));
    p.drawText(24, 15, QStringLiteral("Sonido"));
    p.setPen(QColor(Qt::blue));
    p.drawText(25, 16, QStringLiteral("Sonido"));
    return im;
}

QImage Selector(const QImage& c, bool pulsado) {
    QImage im = Marco(178, 38, QStringLiteral("Formato de hora"));
    Copia(im, 4, 14, c, QRect(pulsado ? 30 : 0, 24, 29, 20));
    Copia(im, 35, 14, c, QRect(60, 24, 5, 20));
    // Stretches the value box by repeating column 64, the last of the five just copied, from x =
    // 40 to 173.
    for (int x = 5; x <= 178 - 40; ++x)
        Copia(im, x + 35, 14, c, QRect(64, 24, 1, 20));
    // The value is shown only while the button is up: a greenish shadow first, then black one
    // pixel up and left.
    if (!pulsado) {
        QPainter p(&im);
        QFont f("DejaVu Sans");
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x75, 0x95, 0x75));
        p.drawText(76, 30, QStringLiteral("24 horas"));
        p.setPen(QColor(Qt::black));
        p.drawText(75, 29, QStringLiteral("24 horas"));
    }
    return im;
}

QImage TeclaModo(const QImage& c, bool pulsada) {
    // A copy of its own, so that the text does not end up in the atlas.
    QImage im = c.copy(0, pulsada ? 173 : 147, 130, 26);
    QPainter p(&im);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    const QString t = QStringLiteral("Cargar configuración");
    const int x = (130 - p.fontMetrics().horizontalAdvance(t)) / 2;
    p.setPen(QColor(0x80, 0x80, 0x00));
    p.drawText(x, 17, t);
    // The pressed key keeps only the dark lettering; the released one adds bright yellow one pixel
    // up and left.
    if (!pulsada) {
        p.setPen(QColor(0xFF, 0xFF, 0x00));
        p.drawText(x - 1, 16, t);
    }
    return im;
}

// The main window's button panel with its nine buttons in place.
QImage Botonera(const QImage& b) {
    QImage im(141, 300, QImage::Format_RGB32);
    im.fill(0xFFC06040);
    QPainter p(&im);
    p.setPen(QColor(0x77, 0x1A, 0x12));
    p.drawRect(0, 0, 140, 299);
    p.setPen(QColor(0xEE, 0x88, 0x66));
    p.drawLine(0, 0, 141, 0);
    p.drawLine(0, 0, 0, 300);
    // Positions of buttons 0 to 8: two columns in rows 58 apart, with button 6 alone in the middle
    // of its row.
    const int xs[9] = {15, 78, 15, 78, 15, 78, 46, 15, 78};
    const int ys[9] = {10, 10, 68, 68, 126, 126, 184, 242, 242};
    // The atlas gives each button 48 columns and leaves one between neighbours, hence the step of
    // 49.
    for (int k = 0; k < 9; ++k)
        p.drawImage(QPoint(xs[k], ys[k]), b, QRect(49 * k, 0, 48, 48));
    return im;
}

// Chequered ground of 8-pixel squares that lets transparent areas be seen. (8, 0) adds up to 1 and
// is dark; (8, 8) adds up to 2 and is light.
QImage Cuadros(int ancho, int alto) {
    QImage im(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            im.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFFB8C4D0 : 0xFFE8EEF4);
    return im;
}

} // namespace

bool EscribeHoja(const QString& carpeta, const QString& archivo) {
    const QImage controles(carpeta + "/controles.png");
    const QImage botones(carpeta + "/botones.png");
    const QImage careta(carpeta + "/careta.png");
    const QImage icono(carpeta + "/icono.png");
    const QImage icono48(carpeta + "/icono-48.png");
    // The small icon is not required: further down, the large one scaled to 48 takes its place.
    if (controles.isNull() || botones.isNull() || careta.isNull() || icono.isNull()) return false;
    QImage hoja(1800, 1500, QImage::Format_RGB32);
    hoja.fill(0xFF707880);
    QPainter p(&hoja);
    p.drawImage(10, 10, Amplia(controles, 4));
    p.drawImage(580, 10, Amplia(botones, 2));
    p.drawImage(580, 220, botones);

    // The pieces put together as the kit does, shown twice their size.
    QImage mesa(600, 330, QImage::Format_RGB32);
    mesa.fill(kGris);
    {
        // The block closes this painter before mesa is enlarged.
        QPainter m(&mesa);
        int y = 4;
        // One width below and two above 131, so both branches of Pulsador are seen.
        for (int ancho : {66, 141, 150}) {
            m.drawImage(4, y, Pulsador(controles, ancho, false));
            m.drawImage(170, y, Pulsador(controles, ancho, true));
            y += 27;
        }
        m.drawImage(340, 4, Deslizador(controles, 0));
        m.drawImage(340, 50, Deslizador(controles, 37));
        m.drawImage(340, 96, Deslizador(controles, 100));
        m.drawImage(4, 90, Spin(controles, 0));
        m.drawImage(4, 122, Spin(controles, 1));
        m.drawImage(4, 154, Spin(controles, 2));
        for (int e : {9, 1, 0}) {
            const int x = 130 + (e == 9 ? 0 : e == 1 ? 70 : 140);
            m.drawImage(x, 90, SubeBaja(controles, e, false));
            m.drawImage(x, 124, SubeBaja(controles, e, true));
        }
        m.drawImage(4, 190, Interruptor(controles, false));
        m.drawImage(4, 216, Interruptor(controles, true));
        m.drawImage(160, 190, Selector(controles, false));
        m.drawImage(160, 232, Selector(controles, true));
        m.drawImage(345, 190, TeclaModo(controles, false));
        m.drawImage(345, 220, TeclaModo(controles, true));
    }
    p.drawImage(580, 330, Amplia(mesa, 2));

    QFont f("DejaVu Sans");
    f.setPixelSize(12);
    p.setFont(f);
    const QStringList cursores{"ManoIndice", "ManoAbierta", "ManoCerrada", "Lapiz", "Goma"};
    // Hot spots in the order of the names above; they must agree with DibujaCursores.
    const QPoint puntos[5] = {{13, 1}, {15, 1}, {15, 6}, {0, 0}, {2, 2}};
    for (int i = 0; i < cursores.size(); ++i) {
        const QImage c(carpeta + "/cursores/" + cursores[i] + ".png");
        const int x = 10 + i * 112;
        const int y = 830;
        p.drawImage(x, y, Cuadros(96, 96));
        p.drawImage(x, y, Amplia(c, 3));
        p.setPen(QColor(Qt::red));
        p.setBrush(Qt::NoBrush);
        // Frames the hot pixel, which is 3 by 3 after enlarging. For (13, 1) the block covers 39
        // to 41 across and the red line runs at 38 and 42, leaving the pixel itself visible.
        p.drawRect(x + puntos[i].x() * 3 - 1, y + puntos[i].y() * 3 - 1, 4, 4);
        p.drawImage(x + 32, y + 102, Cuadros(32, 32));
        p.drawImage(x + 32, y + 102, c);
        p.setPen(QColor(Qt::white));
        p.drawText(x, y + 150, cursores[i]);
    }
    p.drawImage(10, 1040, careta.copy(0, 0, 403, 187));
    p.drawImage(430, 1040, Amplia(careta, 2).copy(0, 0, 500, 376));
    p.drawImage(950, 1040, Cuadros(256, 256));
    p.drawImage(950, 1040, icono);
    p.drawImage(1220, 1040, Cuadros(48, 48));
    p.drawImage(1220, 1040, icono48.isNull() ? icono.scaled(48, 48) : icono48);
    p.drawImage(1220, 1100, Amplia(icono48.isNull() ? icono.scaled(48, 48) : icono48, 4));
    p.drawImage(10, 1240, Amplia(botones.copy(0, 0, 48 * 4 + 3, 48), 1));
    p.drawImage(1440, 1040, Botonera(botones));
    return hoja.save(archivo);
}
