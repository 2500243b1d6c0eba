#include "platform/superficie_imagen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace nimbora {

namespace {

// Pixel coordinates are held well inside the range of int.
int APixel(double v) {
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    return static_cast<int>(std::floor(v));
}

} // namespace

QRgb ARgb(int32_t color) {
    const uint32_t c = static_cast<uint32_t>(color);
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

SuperficieImagen::SuperficieImagen(int ancho, int alto)
    : imagen_(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32) {
    PonFuente(FuenteCarta());
    HazLimpia();
}

void SuperficieImagen::Redimensiona(int ancho, int alto) {
    imagen_ = QImage(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
    Limpia();
}

bool SuperficieImagen::CargaImagen(const QString& ruta) {
    QImage leida(ruta);
    if (leida.isNull()) return false;
    imagen_ = leida.convertToFormat(QImage::Format_RGB32);
    return true;
}

QFont SuperficieImagen::FuenteCarta() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(8);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void SuperficieImagen::PonFuente(const QFont& fuente) {
    fuente_ = fuente;
    fuente_.setStyleStrategy(QFont::NoAntialias);
    altoLinea_ = static_cast<float>(QFontMetricsF(fuente_).height());
    glifos_.clear();
    glifosLatinos_ = {};
}

const SuperficieImagen::Glifo& SuperficieImagen::GlifoDe(QChar c) const {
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
    g.hecho = true;
    if (u < glifosLatinos_.size()) return glifosLatinos_[u] = g;
    return *glifos_.insert(u, g);
}

double SuperficieImagen::X(float x) const {
    // A mirrored scale counts its columns from the right edge, so that a
    // mirrored drawing is the exact flip of the direct one.
    const double desdeOrigen = (static_cast<double>(x) - origenX_) * factorX_;
    return espejo_ ? AnchoPixeles() - desdeOrigen - 1e-9 : desdeOrigen;
}

double SuperficieImagen::Y(float y) const {
    return (static_cast<double>(y) - EscalaArriba()) * factorY_;
}

int SuperficieImagen::Columna(float x) const {
    return APixel(X(x));
}
int SuperficieImagen::Fila(float y) const {
    return APixel(Y(y));
}

void SuperficieImagen::Prepara() {
    // bits() also unshares the image when a copy of it is still around.
    base_ = reinterpret_cast<QRgb*>(imagen_.bits());
    paso_ = imagen_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    espejo_ = EscalaAncho() < 0;
    origenX_ = espejo_ ? static_cast<double>(EscalaIzquierda()) + EscalaAncho() : EscalaIzquierda();
    factorX_ = AnchoPixeles() / std::fabs(static_cast<double>(EscalaAncho()));
    factorY_ = AltoPixeles() / static_cast<double>(EscalaAlto());
}

void SuperficieImagen::PonPixel(int c, int f, QRgb rgb) {
    if (c < 0 || f < 0 || c >= imagen_.width() || f >= imagen_.height()) return;
    QRgb* p = base_ + f * paso_ + c;
    *p = Modo() == MODO_XOR ? (*p ^ (rgb & 0xFFFFFF)) | 0xFF000000 : rgb;
}

void SuperficieImagen::HazLimpia() {
    imagen_.fill(ARgb(ColorFondo()));
}

void SuperficieImagen::HazPunto(float x, float y, int32_t color) {
    if (!Visible()) return;
    Prepara();
    const QRgb rgb = ARgb(color);
    const int w = AnchoPluma();
    const int c = Columna(x), f = Fila(y);
    // A mirrored scale mirrors the dot too, so that even widths flip
    // exactly.
    const int sentido = EscalaAncho() < 0 ? -1 : 1;
    if (w <= 2) {
        for (int j = 0; j < w; ++j)
            for (int i = 0; i < w; ++i)
                PonPixel(c + sentido * i, f + j, rgb);
        return;
    }
    // A round dot of diameter w.
    const double r2 = w * w / 4.0, medio = w % 2 ? 0 : 0.5;
    for (int j = -w / 2; j < w - w / 2; ++j)
        for (int i = -w / 2; i < w - w / 2; ++i) {
            const double dx = i + medio, dy = j + medio;
            if (dx * dx + dy * dy <= r2) PonPixel(c + sentido * i, f + j, rgb);
        }
}

void SuperficieImagen::HazLinea(float x1, float y1, float x2, float y2, int32_t color) {
    if (!Visible()) return;
    Prepara();
    double ax = X(x1), ay = Y(y1), bx = X(x2), by = Y(y2);
    bool finRecortado = false;
    if (!Recorta(ax, ay, bx, by, finRecortado)) return;
    // Bresenham, the end pixel left out as the classic line does, so that
    // a polyline touches each joint once.
    int c0 = APixel(ax), f0 = APixel(ay);
    const int c1 = APixel(bx), f1 = APixel(by);
    const QRgb rgb = ARgb(color);
    const int dc = std::abs(c1 - c0), df = -std::abs(f1 - f0);
    const int sc = c0 < c1 ? 1 : -1, sf = f0 < f1 ? 1 : -1;
    int err = dc + df;
    while (c0 != c1 || f0 != f1) {
        PonPixel(c0, f0, rgb);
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
    if (finRecortado) PonPixel(c1, f1, rgb);
}

bool SuperficieImagen::Recorta(double& ax, double& ay, double& bx, double& by,
                               bool& finRecortado) const {
    // Liang-Barsky against the image with a margin of two pixels; false
    // when nothing of the segment is left.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    const double minX = -2, minY = -2, maxX = AnchoPixeles() + 2, maxY = AltoPixeles() + 2;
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

void SuperficieImagen::HazCaja(float x1, float y1, float x2, float y2, int32_t color) {
    if (!Visible()) return;
    Prepara();
    const int ca = Columna(x1), fa = Fila(y1), cb = Columna(x2), fb = Fila(y2);
    const QRgb rgb = ARgb(color);
    const int c0 = std::min(ca, cb), c1 = std::max(ca, cb), f0 = std::min(fa, fb),
              f1 = std::max(fa, fb);
    if (c1 - c0 > 100000 || f1 - f0 > 100000) return;
    for (int c = c0; c <= c1; ++c) {
        PonPixel(c, f0, rgb);
        if (f1 != f0) PonPixel(c, f1, rgb);
    }
    for (int f = f0 + 1; f < f1; ++f) {
        PonPixel(c0, f, rgb);
        if (c1 != c0) PonPixel(c1, f, rgb);
    }
}

void SuperficieImagen::Elipse(int cx, int cy, double a, double b, int32_t color) {
    Prepara();
    // The pixels inside the ellipse; its outline is those of them with a
    // neighbour outside, each set once (so that exclusive-or undoes it).
    const int alto = static_cast<int>(std::floor(b));
    auto extremo = [a, b, alto](int j) {
        if (j < -alto || j > alto) return -1;
        const double t = 1 - (static_cast<double>(j) * j) / (b * b);
        return static_cast<int>(std::floor(a * std::sqrt(std::max(t, 0.0)) + 1e-9));
    };
    const bool rellena = Relleno() == RELLENO_SOLIDO;
    const QRgb pluma = ARgb(color), relleno = ARgb(ColorRelleno());
    for (int j = -alto; j <= alto; ++j) {
        const int e = extremo(j);
        const int borde = std::min(std::min(extremo(j - 1), extremo(j + 1)) + 1, e);
        if (rellena)
            for (int i = -borde + 1; i < borde; ++i)
                PonPixel(cx + i, cy + j, relleno);
        if (!Visible()) continue;
        for (int i = borde; i <= e; ++i) {
            PonPixel(cx + i, cy + j, pluma);
            if (i != 0) PonPixel(cx - i, cy + j, pluma);
        }
    }
}

void SuperficieImagen::HazArco(float x, float y, float r, float aspecto, double inicio, double fin,
                               int32_t color) {
    Prepara();
    const double rx = std::fabs(r) * PixelesPorUnidadX();
    const double ry = rx * aspecto;
    if (!(rx < 1e6) || !(ry < 1e6)) return;
    if (inicio == 0 && fin == 0 && rx < 4000 && ry < 4000) {
        Elipse(Columna(x), Fila(y), rx, ry, color);
        return;
    }
    const QPointF centro(Columna(x) + 0.5, Fila(y) + 0.5);
    const QRectF caja(centro.x() - rx, centro.y() - ry, 2 * rx, 2 * ry);

    QPainterPath camino;
    const bool entero = inicio == 0 && fin == 0;
    const bool radioInicio = inicio < 0, radioFin = fin < 0;
    const bool cerrado = entero || (radioInicio && radioFin);
    if (entero) {
        camino.addEllipse(caja);
    } else {
        const double a0 = std::fabs(inicio), a1 = std::fabs(fin);
        double barrido = a1 - a0;
        if (barrido <= 0) barrido += 2 * M_PI;
        const double g0 = a0 * 180 / M_PI, g = barrido * 180 / M_PI;
        if (radioInicio) {
            camino.moveTo(centro);
            camino.arcTo(caja, g0, g);
        } else {
            camino.arcMoveTo(caja, g0);
            camino.arcTo(caja, g0, g);
        }
        if (radioFin) camino.lineTo(centro);
        if (cerrado) camino.closeSubpath();
    }

    QPainter p(&imagen_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Modo() == MODO_XOR) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (cerrado && Relleno() == RELLENO_SOLIDO) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ARgb(ColorRelleno())));
        p.drawPath(camino);
    }
    if (Visible()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(ARgb(color)), 0));
        p.drawPath(camino);
    }
}

void SuperficieImagen::HazTexto(float x, float y, const QString& texto) {
    Prepara();
    // Character by character from the glyphs, without kerning: what the
    // widths below measure.
    const QRgb rgb = ARgb(ColorPluma());
    int c = Columna(x);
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

void SuperficieImagen::HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto,
                                int dx, int dy, int dAncho, int dAlto) {
    const auto* fuente = dynamic_cast<const SuperficieImagen*>(&origen);
    if (!fuente || sAncho <= 0 || sAlto <= 0 || dAncho <= 0 || dAlto <= 0) return;
    if (dAncho > 100000 || dAlto > 100000) return;
    Prepara();
    const QImage& img = fuente->imagen_;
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

float SuperficieImagen::AnchoTextoPixeles(const QString& texto) const {
    int ancho = 0;
    for (QChar letra : texto)
        ancho += GlifoDe(letra).avance;
    return static_cast<float>(ancho);
}

float SuperficieImagen::AltoTextoPixeles(const QString&) const {
    return altoLinea_;
}

} // namespace nimbora
