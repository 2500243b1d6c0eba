#include "tests/superficie_referencia.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbora::prueba {

namespace {

// Pixel coordinates are held well inside the range of int.
int APixel(double v) {
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    return static_cast<int>(std::floor(v));
}

// What a figure sets at a pixel; the pen wins over the fill.
constexpr uint8_t RELLENA = 1, PLUMA = 2;

constexpr double VUELTA = 2 * std::numbers::pi;

} // namespace

SuperficieReferencia::SuperficieReferencia(int ancho, int alto)
    : imagen_(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32) {
    PonFuente(SuperficieImagen::FuenteCarta());
    HazLimpia();
}

void SuperficieReferencia::PonFuente(const QFont& fuente) {
    fuente_ = fuente;
    fuente_.setStyleStrategy(QFont::NoAntialias);
    altoLinea_ = static_cast<float>(QFontMetricsF(fuente_).height());
    glifos_.clear();
    glifosLatinos_ = {};
}

const SuperficieReferencia::Glifo& SuperficieReferencia::GlifoDe(QChar c) const {
    const char16_t u = c.unicode();
    if (u < glifosLatinos_.size() && glifosLatinos_[u].hecho) return glifosLatinos_[u];
    auto hecho = glifos_.constFind(u);
    if (hecho != glifos_.constEnd()) return *hecho;
    const QFontMetrics m(fuente_);
    Glifo g;
    g.avance = m.horizontalAdvance(c);
    const int ancho = std::max(g.avance, 1) + m.height(), alto = m.height() + 2;
    const int margen = m.height() / 2;
    QImage muestra(ancho + 2 * margen, alto, QImage::Format_RGB32);
    muestra.fill(Qt::black);
    {
        QPainter p(&muestra);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(fuente_);
        p.setPen(Qt::white);
        p.drawText(QPointF(margen, m.ascent()), QString(c));
    }
    for (int f = 0; f < muestra.height(); ++f)
        for (int x = 0; x < muestra.width(); ++x)
            if (qRed(muestra.pixel(x, f)) > 127)
                g.pixeles.emplace_back(static_cast<int16_t>(x - margen), static_cast<int16_t>(f));
    for (const auto& [dx, dy] : g.pixeles) {
        if (g.tintaDesde > g.tintaHasta) g.tintaDesde = g.tintaHasta = dx;
        g.tintaDesde = std::min<int>(g.tintaDesde, dx);
        g.tintaHasta = std::max<int>(g.tintaHasta, dx);
    }
    g.hecho = true;
    if (u < glifosLatinos_.size()) return glifosLatinos_[u] = g;
    return *glifos_.insert(u, g);
}

double SuperficieReferencia::X(float x) const {
    // A mirrored scale counts its columns from the right edge, so that a
    // mirrored drawing is the exact flip of the direct one.
    const double desdeOrigen = (static_cast<double>(x) - origenX_) * factorX_;
    return espejo_ ? AnchoPixeles() - desdeOrigen - 1e-9 : desdeOrigen;
}

double SuperficieReferencia::Y(float y) const {
    return (static_cast<double>(y) - EscalaArriba()) * factorY_;
}

int SuperficieReferencia::Columna(float x) const {
    return APixel(X(x));
}
int SuperficieReferencia::Fila(float y) const {
    return APixel(Y(y));
}

void SuperficieReferencia::Prepara() {
    // bits() also unshares the image when a copy of it is still around.
    base_ = reinterpret_cast<QRgb*>(imagen_.bits());
    paso_ = imagen_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    anchoImagen_ = imagen_.width();
    altoImagen_ = imagen_.height();
    espejo_ = EscalaAncho() < 0;
    origenX_ = espejo_ ? static_cast<double>(EscalaIzquierda()) + EscalaAncho() : EscalaIzquierda();
    factorX_ = AnchoPixeles() / std::fabs(static_cast<double>(EscalaAncho()));
    factorY_ = AltoPixeles() / static_cast<double>(EscalaAlto());
    const qsizetype n = static_cast<qsizetype>(imagen_.width()) * imagen_.height();
    if (static_cast<qsizetype>(marcas_.size()) != n) marcas_.assign(static_cast<size_t>(n), 0);
    // The pen's dot: a square up to two pixels, round above. A mirrored
    // scale mirrors it too, so that even widths flip exactly.
    const int w = AnchoPluma(), sentido = espejo_ ? -1 : 1;
    pluma_.clear();
    if (w <= 2) {
        for (int j = 0; j < w; ++j)
            for (int i = 0; i < w; ++i)
                pluma_.emplace_back(sentido * i, j);
        return;
    }
    const double r2 = w * w / 4.0, medio = w % 2 ? 0 : 0.5;
    for (int j = -w / 2; j < w - w / 2; ++j)
        for (int i = -w / 2; i < w - w / 2; ++i) {
            const double dx = i + medio, dy = j + medio;
            if (dx * dx + dy * dy <= r2) pluma_.emplace_back(sentido * i, j);
        }
}

void SuperficieReferencia::Marca(int c, int f, uint8_t que) {
    if (c < 0 || f < 0 || c >= anchoImagen_ || f >= altoImagen_) return;
    const qsizetype i = static_cast<qsizetype>(f) * anchoImagen_ + c;
    uint8_t& m = marcas_[static_cast<size_t>(i)];
    if (m == 0) marcados_.push_back(i);
    if (que > m) m = que;
}

void SuperficieReferencia::MarcaPluma(int c, int f) {
    for (const auto& [i, j] : pluma_)
        Marca(c + i, f + j, PLUMA);
}

void SuperficieReferencia::Pinta(int32_t pluma, int32_t relleno) {
    const QRgb p = ARgb(pluma), r = ARgb(relleno);
    const qsizetype ancho = imagen_.width();
    for (qsizetype i : marcados_) {
        uint8_t& m = marcas_[static_cast<size_t>(i)];
        PonPixel(static_cast<int>(i % ancho), static_cast<int>(i / ancho), m == PLUMA ? p : r);
        m = 0;
    }
    marcados_.clear();
}

void SuperficieReferencia::PonPixel(int c, int f, QRgb rgb) {
    if (c < 0 || f < 0 || c >= anchoImagen_ || f >= altoImagen_) return;
    QRgb* p = base_ + f * paso_ + c;
    *p = Modo() == MODO_XOR ? (*p ^ (rgb & 0xFFFFFF)) | 0xFF000000 : rgb;
}

void SuperficieReferencia::HazLimpia() {
    imagen_.fill(ARgb(ColorFondo()));
}

void SuperficieReferencia::HazPunto(float x, float y, int32_t color) {
    if (!Visible()) return;
    Prepara();
    // A dot sets each of its pixels once: nothing to mark.
    const QRgb rgb = ARgb(color);
    const int c = Columna(x), f = Fila(y);
    for (const auto& [i, j] : pluma_)
        PonPixel(c + i, f + j, rgb);
}

void SuperficieReferencia::HazLinea(float x1, float y1, float x2, float y2, int32_t color) {
    if (!Visible()) return;
    Prepara();
    // The line is traced in the direct sense and its columns flipped, so
    // that a mirrored line is the exact flip of the direct one.
    auto directa = [this](float x) { return (static_cast<double>(x) - origenX_) * factorX_; };
    const int ultima = espejo_ ? AnchoPixeles() - 1 : 0, sentido = espejo_ ? -1 : 1;
    double ax = directa(x1), ay = Y(y1), bx = directa(x2), by = Y(y2);
    bool finRecortado = false;
    if (!Recorta(ax, ay, bx, by, finRecortado)) return;
    // Bresenham, the end pixel left out as the classic line does, so that
    // a polyline touches each joint once.
    int c0 = APixel(ax), f0 = APixel(ay);
    const int c1 = APixel(bx), f1 = APixel(by);
    const int dc = std::abs(c1 - c0), df = -std::abs(f1 - f0);
    const int sc = c0 < c1 ? 1 : -1, sf = f0 < f1 ? 1 : -1;
    int err = dc + df;
    // A one-pixel line sets each pixel once; a wider one is marked first.
    const bool fina = AnchoPluma() == 1;
    const QRgb rgb = ARgb(color);
    auto pon = [&](int c, int f) {
        if (fina)
            PonPixel(ultima + sentido * c, f, rgb);
        else
            MarcaPluma(ultima + sentido * c, f);
    };
    while (c0 != c1 || f0 != f1) {
        pon(c0, f0);
        const int e2 = 2 * err;
        if (e2 >= df) {
            err += df;
            c0 += sc;
        }
        if (e2 <= dc) {
            err += dc;
            f0 += sf;
        }
    }
    // A segment cut at the margin goes on beyond it: its last pixel too.
    if (finRecortado) pon(c1, f1);
    Pinta(color, color);
}

bool SuperficieReferencia::Recorta(double& ax, double& ay, double& bx, double& by,
                                   bool& finRecortado) const {
    // Liang-Barsky against the image with a margin of two pixels beyond the
    // pen's reach; false when nothing of the segment is left.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    const double margen = 2 + AnchoPluma();
    const double minX = -margen, minY = -margen, maxX = AnchoPixeles() + margen,
                 maxY = AltoPixeles() + margen;
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - minX, maxX - ax, ay - minY, maxY - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double x0 = ax + t0 * dx, y0 = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = x0;
    ay = y0;
    finRecortado = t1 < 1;
    return true;
}

void SuperficieReferencia::HazCaja(float x1, float y1, float x2, float y2, int32_t color) {
    if (!Visible()) return;
    Prepara();
    const int ca = Columna(x1), fa = Fila(y1), cb = Columna(x2), fb = Fila(y2);
    const int c0 = std::min(ca, cb), c1 = std::max(ca, cb), f0 = std::min(fa, fb),
              f1 = std::max(fa, fb);
    if (c1 - c0 > 100000 || f1 - f0 > 100000) return;
    for (int c = c0; c <= c1; ++c) {
        MarcaPluma(c, f0);
        MarcaPluma(c, f1);
    }
    for (int f = f0 + 1; f < f1; ++f) {
        MarcaPluma(c0, f);
        MarcaPluma(c1, f);
    }
    Pinta(color, color);
}

void SuperficieReferencia::Sector(int cx, int cy, double a, double b, double inicio, double fin,
                                  int32_t color) {
    Prepara();
    // The pixels inside the ellipse (the whole of it when both ends are 0);
    // its outline is those of them with a neighbour outside. An arc keeps
    // those between its angles, measured on the pixel offsets before a
    // mirrored scale flips them, so that the mirrored arc is the flip of the
    // direct one.
    const int alto = static_cast<int>(std::floor(b));
    auto extremo = [a, b, alto](int j) {
        if (j < -alto || j > alto) return -1;
        const double t = 1 - (static_cast<double>(j) * j) / (b * b);
        return static_cast<int>(std::floor(a * std::sqrt(std::max(t, 0.0)) + 1e-9));
    };
    const bool entero = inicio == 0 && fin == 0;
    const double a0 = std::fabs(inicio), a1 = std::fabs(fin);
    double barrido = a1 - a0;
    if (barrido <= 0) barrido += VUELTA;
    const bool radioInicio = inicio < 0, radioFin = fin < 0;
    const bool rellena = (entero || (radioInicio && radioFin)) && Relleno() == RELLENO_SOLIDO;
    auto dentro = [&](int i, int j) {
        if (entero || (i == 0 && j == 0)) return true;
        double t = std::atan2(-static_cast<double>(j), static_cast<double>(i)) - a0;
        t -= VUELTA * std::floor(t / VUELTA);
        return t <= barrido;
    };
    const int sentido = espejo_ ? -1 : 1;
    const int m = AnchoPluma() + 1, ancho = imagen_.width(), altoImagen = imagen_.height();
    // Offsets whose column can reach the image, whatever the sense.
    const int desde = sentido > 0 ? -cx - m : cx - (ancho - 1) - m;
    const int hasta = sentido > 0 ? ancho - 1 - cx + m : cx + m;
    const int j0 = std::max(-alto, -cy - m), j1 = std::min(alto, altoImagen - 1 - cy + m);
    for (int j = j0; j <= j1; ++j) {
        const int e = extremo(j);
        const int borde = std::min(std::min(extremo(j - 1), extremo(j + 1)) + 1, e);
        for (int i = std::max(-e, desde); i <= std::min(e, hasta); ++i) {
            if (!dentro(i, j)) continue;
            if (std::abs(i) >= borde) {
                if (Visible()) MarcaPluma(cx + sentido * i, cy + j);
            } else if (rellena) {
                Marca(cx + sentido * i, cy + j, RELLENA);
            }
        }
    }
    // The radii, from the centre to the ends of the arc.
    auto radio = [&](double angulo) {
        const long ci = std::lround(a * std::cos(angulo)), fj = -std::lround(b * std::sin(angulo));
        const long pasos = std::max(std::labs(ci), std::labs(fj));
        for (long k = 0; k <= pasos; ++k) {
            const long i = pasos ? std::lround(static_cast<double>(ci) * k / pasos) : 0;
            const long j = pasos ? std::lround(static_cast<double>(fj) * k / pasos) : 0;
            MarcaPluma(cx + sentido * static_cast<int>(i), cy + static_cast<int>(j));
        }
    };
    if (Visible() && radioInicio) radio(a0);
    if (Visible() && radioFin) radio(a1);
    Pinta(color, ColorRelleno());
}

void SuperficieReferencia::HazArco(float x, float y, float r, float aspecto, double inicio,
                                   double fin, int32_t color) {
    Prepara();
    const double rx = std::fabs(r) * PixelesPorUnidadX();
    const double ry = rx * aspecto;
    if (!(rx < 1e6) || !(ry < 1e6)) return;
    Sector(Columna(x), Fila(y), rx, ry, inicio, fin, color);
}

void SuperficieReferencia::HazTexto(float x, float y, const QString& texto) {
    Prepara();
    // Character by character from the glyphs, without kerning: what the
    // widths below measure.
    const QRgb rgb = ARgb(ColorPluma());
    int c = Columna(x);
    // A mirrored scale mirrors where the letters stand, not the letters:
    // the visible ones take the mirror image of the columns the direct
    // scale gives them, so that a label keeps its side of what it names and
    // its distance from it, blanks or no blanks, and still reads left to
    // right.
    if (espejo_) {
        const auto [desde, hasta] = Tinta(texto);
        c -= desde + hasta;
    }
    const int f = Fila(y);
    if (!FondoTextoTransparente()) {
        const QRgb fondo = ARgb(ColorFondo());
        const int ancho = static_cast<int>(AnchoTextoPixeles(texto));
        const int alto = static_cast<int>(std::ceil(altoLinea_));
        for (int j = 0; j < alto; ++j)
            for (int i = 0; i < ancho; ++i)
                PonPixel(c + i, f + j, fondo);
    }
    for (QChar letra : texto) {
        const Glifo& g = GlifoDe(letra);
        for (const auto& [dx, dy] : g.pixeles)
            PonPixel(c + dx, f + dy, rgb);
        c += g.avance;
    }
}

void SuperficieReferencia::HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto,
                                    int dx, int dy, int dAncho, int dAlto) {
    const auto* fuente = dynamic_cast<const SuperficieImagen*>(&origen);
    if (!fuente || sAncho <= 0 || sAlto <= 0 || dAncho <= 0 || dAlto <= 0) return;
    if (dAncho > 100000 || dAlto > 100000) return;
    Prepara();
    const QImage& img = fuente->Imagen();
    for (int j = 0; j < dAlto; ++j) {
        const int fy = sy + static_cast<int>(static_cast<int64_t>(j) * sAlto / dAlto);
        if (fy < 0 || fy >= img.height()) continue;
        const QRgb* linea = reinterpret_cast<const QRgb*>(img.constScanLine(fy));
        for (int i = 0; i < dAncho; ++i) {
            const int fx = sx + static_cast<int>(static_cast<int64_t>(i) * sAncho / dAncho);
            if (fx < 0 || fx >= img.width()) continue;
            PonPixel(dx + i, dy + j, linea[fx] | 0xFF000000);
        }
    }
}

std::pair<int, int> SuperficieReferencia::Tinta(const QString& texto) const {
    int avance = 0, desde = 0, hasta = -1;
    for (QChar letra : texto) {
        const Glifo& g = GlifoDe(letra);
        if (g.tintaDesde <= g.tintaHasta) {
            if (desde > hasta) desde = hasta = avance + g.tintaDesde;
            desde = std::min(desde, avance + g.tintaDesde);
            hasta = std::max(hasta, avance + g.tintaHasta);
        }
        avance += g.avance;
    }
    if (desde > hasta) return {0, avance - 1};
    return {desde, hasta};
}

float SuperficieReferencia::AnchoTextoPixeles(const QString& texto) const {
    int ancho = 0;
    for (QChar letra : texto)
        ancho += GlifoDe(letra).avance;
    return static_cast<float>(ancho);
}

float SuperficieReferencia::AltoTextoPixeles(const QString&) const {
    return altoLinea_;
}

} // namespace nimbora::prueba
