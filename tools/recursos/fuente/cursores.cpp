// Black outlines, white fill, transparent around. The hands are drawn as
// outlines pixel by pixel; what the outline encloses is filled white. The
// pencil and the eraser are white shapes outlined in black.

#include "cursores.h"

#include "paleta.h"
#include "pixeles.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <string_view>

using namespace paleta;

namespace {

// Side of the square canvas in pixels. A Dibujo has 26 rows, so its last six canvas rows stay
// blank.
constexpr int kLado = 32;
constexpr QRgb kNada = 0x00000000;

using Dibujo = std::array<std::string_view, 26>;

// Pointing hand: the index fingertip's outline at (13, 1).
constexpr Dibujo kManoIndice{
    "................................", // 0
    ".............XXX................", // 1
    "............X...X...............", // 2
    "............X...X...............", // 3
    "............X...X...............", // 4
    "............X...X...............", // 5
    "............X...X...............", // 6
    "............X...XXXX............", // 7
    "............X...X...XXXX........", // 8
    "............X...X...X...XXX.....", // 9
    "............X...X...X...X..X....", // 10
    "............X...X...X...X...X...", // 11
    "......XXX...X...............X...", // 12
    ".....X...X..X...............X...", // 13
    ".....X....X.X...............X...", // 14
    "......X....XX...............X...", // 15
    ".......X....................X...", // 16
    "........X...................X...", // 17
    ".........X..................X...", // 18
    "..........X................X....", // 19
    "...........X...............X....", // 20
    "............X.............X.....", // 21
    ".............X............X.....", // 22
    ".............X............X.....", // 23
    ".............XXXXXXXXXXXXXX.....", // 24
    "................................", // 25
};

// Open hand: the middle fingertip's outline at (15, 1).
constexpr Dibujo kManoAbierta{
    "................................", // 0
    "...............XXX..............", // 1
    "..............X...XXXX..........", // 2
    "...........XXXX...X...X.........", // 3
    "..........X...X...X...X.........", // 4
    "..........X...X...X...XXX.......", // 5
    "..........X...X...X...X..X......", // 6
    "..........X...X...X...X..X......", // 7
    "..........X...X...X...X..X......", // 8
    "..........X...X...X...X..X......", // 9
    "..........X...X...X...X..X......", // 10
    "..XX......X...X...X...X..X......", // 11
    ".X..X.....X...X...X...X..X......", // 12
    ".X...X....X...............X.....", // 13
    "..X...X...X...............X.....", // 14
    "...X...X..X...............X.....", // 15
    "....X...XX................X.....", // 16
    ".....X....................X.....", // 17
    "......X...................X.....", // 18
    ".......X..................X.....", // 19
    "........X................X......", // 20
    ".........X...............X......", // 21
    "..........X.............X.......", // 22
    "...........X............X.......", // 23
    "...........XXXXXXXXXXXXXX.......", // 24
    "................................", // 25
};

// Closed hand, the fist seen from above: the middle knuckle at (15, 6).
constexpr Dibujo kManoCerrada{
    "................................", // 0
    "................................", // 1
    "................................", // 2
    "................................", // 3
    "................................", // 4
    "................................", // 5
    "...............XXX..............", // 6
    "...........XXXX...XXXX..........", // 7
    "..........X...X...X...XXX.......", // 8
    "..........X...X...X...X..X......", // 9
    "..........X...X...X...X..X......", // 10
    "........XXX...X...X...X..X......", // 11
    ".......X..XXXXXXXXXXXXXXXX......", // 12
    "......X...................X.....", // 13
    "......X...XXXXXX..........X.....", // 14
    "......X........XX.........X.....", // 15
    ".......X..................X.....", // 16
    "........X.................X.....", // 17
    ".........X...............X......", // 18
    "..........X..............X......", // 19
    "...........X............X.......", // 20
    "...........X............X.......", // 21
    "...........XXXXXXXXXXXXXX.......", // 22
    "................................", // 23
    "................................", // 24
    "................................", // 25
};

// Everything the outline encloses (not reachable from the border through
// blank pixels, orthogonally) is white.
QImage DibujaDesdeContorno(const Dibujo& d) {
    // Four kinds of cell decide the picture: X is outline, a dot is still undecided, f is outside,
    // and a dot left after the fill is inside.
    QImage im(kLado, kLado, QImage::Format_ARGB32);
    im.fill(kNada);
    std::array<std::array<char, kLado>, kLado> celda{};
    // Rows 26 to 31 have no text and count as blank. Each text row must be 32 characters long,
    // because the index is not checked against its length.
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x)
            celda[y][x] = y < static_cast<int>(d.size()) ? d[y][x] : '.';
    std::vector<QPoint> pendientes;
    // The fill starts from all four sides, so blank areas that the outline cuts off from one
    // another are still reached. Corners are pushed twice, which does no harm, since a visited
    // cell is skipped.
    for (int i = 0; i < kLado; ++i)
        for (const QPoint q :
             {QPoint(i, 0), QPoint(i, kLado - 1), QPoint(0, i), QPoint(kLado - 1, i)})
            pendientes.push_back(q);
    // Flood fill with its own stack instead of recursion. Neighbours are pushed unchecked, so the
    // bounds test has to come before celda is indexed.
    while (!pendientes.empty()) {
        const QPoint q = pendientes.back();
        pendientes.pop_back();
        if (q.x() < 0 || q.y() < 0 || q.x() >= kLado || q.y() >= kLado) continue;
        char& c = celda[q.y()][q.x()];
        if (c != '.') continue;
        // The mark also says that the cell was visited; without it the loop would never end.
        c = 'f';
        // Straight steps only, so an outline joined at corners still holds. In kManoIndice, X at
        // (10, 14) and (11, 15) touch only diagonally; a diagonal step from the outside cell (11,
        // 14) to (10, 15) would leak in and leave the hand transparent.
        for (const QPoint v : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            pendientes.push_back(q + v);
    }
    // Cells marked f are not touched and keep the clear ground from the first fill.
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x)
            if (celda[y][x] == 'X')
                im.setPixel(x, y, negro);
            else if (celda[y][x] == '.')
                im.setPixel(x, y, blanco);
    return im;
}

// Outlines a white shape: every clear pixel beside it, also diagonally,
// turns black.
void Contornea(QImage& im) {
    const QImage antes = im.copy();
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x) {
            // Only clear pixels may turn black, so the line grows outward by one pixel and the
            // white shape keeps its size.
            if (qAlpha(antes.pixel(x, y)) != 0) continue;
            bool junto = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx;
                    const int v = y + dy;
                    // The comparison wants exact opaque white. The shapes are drawn without
                    // antialiasing, so they have no half-clear edge pixels that would fail it.
                    // Neighbours off the canvas are ignored, and a shape that touches the border
                    // gets no line on that side.
                    if (u >= 0 && v >= 0 && u < kLado && v < kLado && antes.pixel(u, v) == blanco)
                        junto = true;
                }
            if (junto) im.setPixel(x, y, negro);
        }
}

// Draws in three layers: the white polygons, one outline around their union, then the black
// polygons. The blacks must come last, because Contornea looks for white pixels and would miss the
// edges they cover. White polygons that share a side get no line between them; such edges have to
// be passed in negros.
QImage DibujaFigura(const std::vector<QPolygonF>& blancos, const std::vector<QPolygonF>& negros) {
    QImage im(kLado, kLado, QImage::Format_ARGB32);
    im.fill(kNada);
    {
        // This painter closes with the block, before Contornea changes the pixels and the second
        // painter opens, as an image takes one active painter at a time.
        QPainter p(&im);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Qt::white));
        for (const QPolygonF& f : blancos)
            p.drawPolygon(f);
    }
    Contornea(im);
    QPainter p(&im);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Qt::black));
    for (const QPolygonF& f : negros)
        p.drawPolygon(f);
    return im;
}

// Along the diagonal from the top left: u along the pencil, v across it.
QPointF Diagonal(double u, double v) {
    // A turn by 45 degrees, 0.7071 being its sine and cosine. (10, 0) lands on (7.07, 7.07), and a
    // positive v leans to the lower left.
    return {0.7071 * (u - v), 0.7071 * (u + v)};
}

// A rectangle in pencil coordinates, turned with Diagonal. The corners go round in order, so the
// sides do not cross.
QPolygonF Tramo(double u0, double u1, double v0, double v1) {
    return QPolygonF({Diagonal(u0, v0), Diagonal(u1, v0), Diagonal(u1, v1), Diagonal(u0, v1)});
}

// Pencil lying along the diagonal, its lead at (0, 0).
QImage DibujaLapiz() {
    // Half the pencil's width: the body measures 7.2 across.
    const double w = 3.6;
    // The sharpened wood widens from 1.8 across at u = 1.5 to the full 7.2 at u = 8, where the
    // body begins.
    const QPolygonF punta(
        {Diagonal(1.5, -0.9), Diagonal(8, -w), Diagonal(8, w), Diagonal(1.5, 0.9)});
    // The tip falls at about (-0.35, -0.35), just off the canvas, so the triangle already has some
    // width over pixel (0, 0), the hot spot.
    const QPolygonF mina({Diagonal(-0.5, 0), Diagonal(3.6, -1.9), Diagonal(3.6, 1.9)});
    // The body ends at u = 30, whose farthest corner is near 23.8, well inside the canvas. In
    // black go the lead, three bands across the body and a thin line along it.
    return DibujaFigura({punta, Tramo(8, 30, -w, w)},
                        {mina, Tramo(7.6, 8.6, -w, w), Tramo(8.6, 26, -0.45, 0.45),
                         Tramo(24.6, 25.6, -w, w), Tramo(27, 27.9, -w, w)});
}

// Eraser block leaning to the right, its rubbing corner at (2, 2).
QImage DibujaGoma() {
    // Top, front and left faces share their corners and merge into one white shape. White begins
    // at 3 in both directions, so the outline added around it passes through (2, 2), the hot spot.
    const QPolygonF cara({QPointF(3, 3), QPointF(20, 3), QPointF(28, 13), QPointF(11, 13)});
    const QPolygonF canto({QPointF(11, 13), QPointF(28, 13), QPointF(28, 17), QPointF(11, 17)});
    const QPolygonF lado({QPointF(3, 3), QPointF(11, 13), QPointF(11, 17), QPointF(3, 7)});
    // The sleeve over the far end.
    const QPolygonF funda({QPointF(12, 3), QPointF(21, 3), QPointF(28.5, 13), QPointF(19.5, 13)});
    // The sleeve continues down the front face. It starts at 19.5, as funda does on its lower
    // side, and both reach half a pixel past the block's right edge.
    const QPolygonF fundaCanto(
        {QPointF(19.5, 13), QPointF(28.5, 13), QPointF(28.5, 17), QPointF(19.5, 17)});
    // The edges between the white faces, one pixel thick: arista divides top from front, esquina
    // front from left side.
    const QPolygonF arista({QPointF(11, 13), QPointF(28, 13), QPointF(28, 14), QPointF(11, 14)});
    const QPolygonF esquina(
        {QPointF(10.5, 13), QPointF(11.5, 13), QPointF(11.5, 17), QPointF(10.5, 17)});
    return DibujaFigura({cara, canto, lado}, {funda, fundaCanto, arista, esquina});
}

} // namespace

// The names become the file names under cursores. The hot spots are not written with the pictures,
// and EscribeHoja repeats names and points in its own lists, so a change here must be made there
// too.
std::vector<Cursor> DibujaCursores() {
    return {
        {QStringLiteral("ManoIndice"), QPoint(13, 1), DibujaDesdeContorno(kManoIndice)},
        {QStringLiteral("ManoAbierta"), QPoint(15, 1), DibujaDesdeContorno(kManoAbierta)},
        {QStringLiteral("ManoCerrada"), QPoint(15, 6), DibujaDesdeContorno(kManoCerrada)},
        {QStringLiteral("Lapiz"), QPoint(0, 0), DibujaLapiz()},
        {QStringLiteral("Goma"), QPoint(2, 2), DibujaGoma()},
    };
}
