#include "platform/superficie_imagen.h"

#include "platform/procesador.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace nimbora {

namespace {

// Pixel coordinates are held well inside the range of int.
inline int APixel(double v) {
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    const int i = static_cast<int>(v); // towards zero, then down
    return v < i ? i - 1 : i;
}

// What a figure sets at a pixel; the pen wins over the fill.
constexpr uint8_t RELLENA = 1, PLUMA = 2;

constexpr double VUELTA = 2 * std::numbers::pi;

} // namespace

SuperficieImagen::SuperficieImagen(int ancho, int alto)
    : imagen_(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32) {
    PonFuente(FuenteCarta());
    HazLimpia();
}

void SuperficieImagen::Redimensiona(int ancho, int alto) {
    imagen_ = QImage(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
    escalaTomada_ = false;
    base_ = nullptr;
    Limpia();
}

bool SuperficieImagen::CargaImagen(const QString& ruta) {
    QImage leida(ruta);
    if (leida.isNull()) return false;
    imagen_ = leida.convertToFormat(QImage::Format_RGB32);
    limpiezaPendiente_ = false;
    ++cambios_;
    escalaTomada_ = false;
    base_ = nullptr;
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
    altoGlifos_ = QFontMetrics(fuente_).height() + 2;
    glifos_.clear();
    glifosLatinos_ = {};
}

const SuperficieImagen::Glifo& SuperficieImagen::HazGlifo(char16_t u) const {
    const QChar c(u);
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
    LiberaRegistrosAnchos();
    for (int f = 0; f < muestra.height(); ++f)
        for (int x = 0; x < muestra.width(); ++x) {
            if (qRed(muestra.pixel(x, f)) <= 127) continue;
            const int dx = x - margen;
            Tramo* ultimo = g.tramos.empty() ? nullptr : &g.tramos.back();
            if (ultimo && ultimo->fila == f && ultimo->columna + ultimo->largo == dx)
                ++ultimo->largo;
            else
                g.tramos.push_back({static_cast<int16_t>(f), static_cast<int16_t>(dx), 1});
            if (g.tintaDesde > g.tintaHasta) {
                g.tintaDesde = g.tintaHasta = dx;
                g.filaDesde = f;
            }
            g.tintaDesde = std::min(g.tintaDesde, dx);
            g.tintaHasta = std::max(g.tintaHasta, dx);
            g.filaHasta = f;
        }
    g.hecho = true;
    if (u < glifosLatinos_.size()) return glifosLatinos_[u] = g;
    return *glifos_.insert(u, g);
}

inline double SuperficieImagen::X(float x) const {
    // A mirrored scale counts its columns from the right edge, so that a
    // mirrored drawing is the exact flip of the direct one.
    const double desdeOrigen = (static_cast<double>(x) - origenX_) * factorX_;
    return espejo_ ? anchoImagen_ - desdeOrigen - 1e-9 : desdeOrigen;
}

inline double SuperficieImagen::Y(float y) const {
    return (static_cast<double>(y) - arribaEscala_) * factorY_;
}

inline int SuperficieImagen::Columna(float x) const {
    return APixel(X(x));
}
inline int SuperficieImagen::Fila(float y) const {
    return APixel(Y(y));
}

void SuperficieImagen::PreparaDeNuevo() {
    // bits() also unshares the image when a copy of it is still around.
    if (entregada_ || !base_) {
        base_ = reinterpret_cast<QRgb*>(imagen_.bits());
        entregada_ = false;
    }
    if (!escalaTomada_ || CambiosEscala() != escalaHecha_) {
        escalaTomada_ = true;
        escalaHecha_ = CambiosEscala();
        paso_ = imagen_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        anchoImagen_ = imagen_.width();
        altoImagen_ = imagen_.height();
        arribaEscala_ = EscalaArriba();
        espejo_ = EscalaAncho() < 0;
        origenX_ =
            espejo_ ? static_cast<double>(EscalaIzquierda()) + EscalaAncho() : EscalaIzquierda();
        factorX_ = anchoImagen_ / std::fabs(static_cast<double>(EscalaAncho()));
        factorY_ = altoImagen_ / static_cast<double>(EscalaAlto());
    }
    const int w = AnchoPluma();
    if (w == anchoPlumaHecha_ && espejo_ == espejoPlumaHecha_) return;
    anchoPlumaHecha_ = w;
    espejoPlumaHecha_ = espejo_;
    // The pen's dot: a square up to two pixels, round above. A mirrored
    // scale mirrors it too, so that even widths flip exactly.
    const int sentido = espejo_ ? -1 : 1;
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

inline void SuperficieImagen::PonPixel(int c, int f, QRgb rgb) {
    if (static_cast<unsigned>(c) >= static_cast<unsigned>(anchoImagen_) ||
        static_cast<unsigned>(f) >= static_cast<unsigned>(altoImagen_))
        return;
    QRgb* p = base_ + f * paso_ + c;
    *p = xor_ ? (*p ^ (rgb & 0xFFFFFF)) | 0xFF000000 : rgb;
}

inline void SuperficieImagen::PonPluma(int c, int f, QRgb rgb) {
    for (const auto& [i, j] : pluma_)
        PonPixel(c + i, f + j, rgb);
}

void SuperficieImagen::Marca(int c, int f, uint8_t que) {
    if (c < 0 || f < 0 || c >= anchoImagen_ || f >= altoImagen_) return;
    const qsizetype i = static_cast<qsizetype>(f) * anchoImagen_ + c;
    const qsizetype n = static_cast<qsizetype>(anchoImagen_) * altoImagen_;
    if (static_cast<qsizetype>(marcas_.size()) != n) marcas_.assign(static_cast<size_t>(n), 0);
    uint8_t& m = marcas_[static_cast<size_t>(i)];
    if (m == 0) marcados_.push_back(i);
    if (que > m) m = que;
}

void SuperficieImagen::MarcaPluma(int c, int f) {
    for (const auto& [i, j] : pluma_)
        Marca(c + i, f + j, PLUMA);
}

inline void SuperficieImagen::PlumaDeFigura(int c, int f, QRgb rgb) {
    if (xor_)
        MarcaPluma(c, f);
    else
        PonPluma(c, f, rgb);
}

void SuperficieImagen::Pinta(int32_t pluma, int32_t relleno) {
    const QRgb p = ARgb(pluma), r = ARgb(relleno);
    const qsizetype ancho = anchoImagen_;
    for (qsizetype i : marcados_) {
        uint8_t& m = marcas_[static_cast<size_t>(i)];
        PonPixel(static_cast<int>(i % ancho), static_cast<int>(i / ancho), m == PLUMA ? p : r);
        m = 0;
    }
    marcados_.clear();
}

void SuperficieImagen::HazLimpia() {
    ++cambios_;
    colorLimpieza_ = ARgb(ColorFondo());
    limpiezaPendiente_ = true;
}

void SuperficieImagen::Limpieza() const {
    limpiezaPendiente_ = false;
    // A clear begins every redraw of the chart. QImage::fill is not used:
    // on processors with wide vector registers it returns with their upper
    // halves in use, and every floating-point instruction after it (the
    // projections, the dots) then runs several times slower until something
    // clears them. The C library's wide-character fill is as fast and
    // leaves them clear, and whatever the window system's painting left in
    // them is cleared first.
    LiberaRegistrosAnchos();
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    auto* pixeles = reinterpret_cast<wchar_t*>(imagen_.bits());
    std::wmemset(pixeles, static_cast<wchar_t>(colorLimpieza_),
                 static_cast<size_t>(imagen_.sizeInBytes()) / sizeof(QRgb));
    // bits() may have given the image pixels of its own.
    base_ = nullptr;
}

inline void SuperficieImagen::PuntoFino(int c, int f, QRgb rgb) {
    // The dots of a chart fall in and out of the image at random: a dot
    // outside is written to a spare pixel instead of being tested for.
    const bool dentro = static_cast<unsigned>(c) < static_cast<unsigned>(anchoImagen_) &&
                        static_cast<unsigned>(f) < static_cast<unsigned>(altoImagen_);
    const qsizetype i = dentro ? f * paso_ + c : 0;
    QRgb* destino = dentro ? base_ + i : &sobrante_;
    *destino = rgb;
}

void SuperficieImagen::HazPunto(float x, float y, int32_t color) {
    if (!Visible()) return;
    Prepara();
    // A dot sets each of its pixels once: nothing to mark.
    const int c = Columna(x), f = Fila(y);
    const QRgb rgb = ARgb(color);
    if (AnchoPluma() != 1 || xor_) {
        PonPluma(c, f, rgb);
        return;
    }
    PuntoFino(c, f, rgb);
}

void SuperficieImagen::HazPuntos(std::span<const PuntoColor> puntos) {
    if (puntos.empty() || !Visible()) return;
    Prepara();
    if (AnchoPluma() != 1 || xor_) {
        Superficie::HazPuntos(puntos);
        return;
    }
    // The one-pixel dots of a layer, as HazPunto sets them, without the
    // preparation of each.
    int32_t color = puntos.front().Color;
    QRgb rgb = ARgb(color);
    for (const PuntoColor& p : puntos) {
        if (p.Color != color) {
            color = p.Color;
            rgb = ARgb(color);
        }
        PuntoFino(Columna(p.X), Fila(p.Y), rgb);
    }
}

void SuperficieImagen::HazLinea(float x1, float y1, float x2, float y2, int32_t color) {
    if (!Visible()) return;
    Prepara();
    // The line is traced in the direct sense and its columns flipped, so
    // that a mirrored line is the exact flip of the direct one.
    auto directa = [this](float x) { return (static_cast<double>(x) - origenX_) * factorX_; };
    const int ultima = espejo_ ? anchoImagen_ - 1 : 0, sentido = espejo_ ? -1 : 1;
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
    const QRgb rgb = ARgb(color);
    // A one-pixel line in copy mode that lies inside the image, as most
    // do, walks its pixels without a test for each.
    const int ca = ultima + sentido * c0, cb = ultima + sentido * c1;
    if (AnchoPluma() == 1 && !xor_ && ca >= 0 && ca < anchoImagen_ && cb >= 0 &&
        cb < anchoImagen_ && f0 >= 0 && f0 < altoImagen_ && f1 >= 0 && f1 < altoImagen_) {
        QRgb* p = base_ + f0 * paso_ + ca;
        const qsizetype pasoColumna = sentido * sc, pasoFila = sf * paso_;
        while (c0 != c1 || f0 != f1) {
            *p = rgb;
            const int e2 = 2 * err;
            if (e2 >= df) {
                err += df;
                c0 += sc;
                p += pasoColumna;
            }
            if (e2 <= dc) {
                err += dc;
                f0 += sf;
                p += pasoFila;
            }
        }
        if (finRecortado) *p = rgb;
        return;
    }
    // A one-pixel line sets each pixel once; a wider one is a figure.
    const bool fina = AnchoPluma() == 1;
    auto pon = [&](int c, int f) {
        if (fina)
            PonPixel(ultima + sentido * c, f, rgb);
        else
            PlumaDeFigura(ultima + sentido * c, f, rgb);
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
    if (xor_) Pinta(color, color);
}

bool SuperficieImagen::Recorta(double& ax, double& ay, double& bx, double& by,
                               bool& finRecortado) const {
    // Liang-Barsky against the image with a margin of two pixels beyond the
    // pen's reach; false when nothing of the segment is left.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    // Inside the image, as most segments are, nothing is cut: the ends are
    // those the cut below gives with t0 = 0 and t1 = 1.
    if (ax >= 0 && ay >= 0 && bx >= 0 && by >= 0 && ax < anchoImagen_ && bx < anchoImagen_ &&
        ay < altoImagen_ && by < altoImagen_) {
        bx = ax + (bx - ax);
        by = ay + (by - ay);
        finRecortado = false;
        return true;
    }
    const double margen = 2 + AnchoPluma();
    const double minX = -margen, minY = -margen, maxX = anchoImagen_ + margen,
                 maxY = altoImagen_ + margen;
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
    const int c0 = std::min(ca, cb), c1 = std::max(ca, cb), f0 = std::min(fa, fb),
              f1 = std::max(fa, fb);
    if (c1 - c0 > 100000 || f1 - f0 > 100000) return;
    const QRgb rgb = ARgb(color);
    for (int c = c0; c <= c1; ++c) {
        PlumaDeFigura(c, f0, rgb);
        PlumaDeFigura(c, f1, rgb);
    }
    for (int f = f0 + 1; f < f1; ++f) {
        PlumaDeFigura(c0, f, rgb);
        PlumaDeFigura(c1, f, rgb);
    }
    if (xor_) Pinta(color, color);
}

void SuperficieImagen::Sector(int cx, int cy, double a, double b, double inicio, double fin,
                              int32_t color) {
    // The pixels inside the ellipse (the whole of it when both ends are 0);
    // its outline is those of them with a neighbour outside. An arc keeps
    // those between its angles, measured on the pixel offsets before a
    // mirrored scale flips them, so that the mirrored arc is the flip of the
    // direct one.
    const int alto = static_cast<int>(std::floor(b));
    // The half-width of each row, rows -alto - 1 .. alto + 1 (-1: none).
    extremos_.resize(static_cast<size_t>(2 * alto + 3));
    for (int j = -alto - 1; j <= alto + 1; ++j) {
        int e = -1;
        if (j >= -alto && j <= alto) {
            const double t = 1 - (static_cast<double>(j) * j) / (b * b);
            e = static_cast<int>(std::floor(a * std::sqrt(std::max(t, 0.0)) + 1e-9));
        }
        extremos_[static_cast<size_t>(j + alto + 1)] = e;
    }
    auto extremo = [this, alto](int j) { return extremos_[static_cast<size_t>(j + alto + 1)]; };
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
    const QRgb pluma = ARgb(color), relleno = ARgb(ColorRelleno());
    // In copy mode a wide pen's dot reaches into the fill: the outline
    // waits until the fill is set.
    const bool espera = !xor_ && rellena && pluma_.size() > 1;
    contorno_.clear();
    auto borde = [&](int c, int f) {
        if (espera)
            contorno_.emplace_back(c, f);
        else
            PlumaDeFigura(c, f, pluma);
    };
    const int sentido = espejo_ ? -1 : 1;
    const int m = AnchoPluma() + 1, ancho = anchoImagen_, altoImagen = altoImagen_;
    // Offsets whose column can reach the image, whatever the sense.
    const int desde = sentido > 0 ? -cx - m : cx - (ancho - 1) - m;
    const int hasta = sentido > 0 ? ancho - 1 - cx + m : cx + m;
    const int j0 = std::max(-alto, -cy - m), j1 = std::min(alto, altoImagen - 1 - cy + m);
    for (int j = j0; j <= j1; ++j) {
        const int e = extremo(j);
        const int limite = std::min(std::min(extremo(j - 1), extremo(j + 1)) + 1, e);
        for (int i = std::max(-e, desde); i <= std::min(e, hasta); ++i) {
            if (!dentro(i, j)) continue;
            if (std::abs(i) >= limite) {
                if (Visible()) borde(cx + sentido * i, cy + j);
            } else if (rellena) {
                if (xor_)
                    Marca(cx + sentido * i, cy + j, RELLENA);
                else
                    PonPixel(cx + sentido * i, cy + j, relleno);
            }
        }
    }
    for (const auto& [c, f] : contorno_)
        PonPluma(c, f, pluma);
    // The radii, from the centre to the ends of the arc.
    auto radio = [&](double angulo) {
        const long ci = std::lround(a * std::cos(angulo)), fj = -std::lround(b * std::sin(angulo));
        const long pasos = std::max(std::labs(ci), std::labs(fj));
        for (long k = 0; k <= pasos; ++k) {
            const long i = pasos ? std::lround(static_cast<double>(ci) * k / pasos) : 0;
            const long j = pasos ? std::lround(static_cast<double>(fj) * k / pasos) : 0;
            PlumaDeFigura(cx + sentido * static_cast<int>(i), cy + static_cast<int>(j), pluma);
        }
    };
    if (Visible() && radioInicio) radio(a0);
    if (Visible() && radioFin) radio(a1);
    if (xor_) Pinta(color, ColorRelleno());
}

void SuperficieImagen::HazArco(float x, float y, float r, float aspecto, double inicio, double fin,
                               int32_t color) {
    Prepara();
    const double rx = std::fabs(r) * PixelesPorUnidadX();
    const double ry = rx * aspecto;
    if (!(rx < 1e6) || !(ry < 1e6)) return;
    Sector(Columna(x), Fila(y), rx, ry, inicio, fin, color);
}

void SuperficieImagen::HazTexto(float x, float y, const QString& texto) {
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
    // A text above or below the image sets nothing, nor do the blanks at
    // its end or the letters past the image's right edge.
    if (f >= altoImagen_ || f + altoGlifos_ <= 0) return;
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == QLatin1Char(' '))
        --n;
    for (qsizetype k = 0; k < n && c - altoGlifos_ < anchoImagen_; ++k) {
        const Glifo& g = GlifoDe(texto[k]);
        PintaGlifo(g, c, f, rgb);
        c += g.avance;
    }
}

void SuperficieImagen::PintaGlifo(const Glifo& g, int c, int f, QRgb rgb) {
    if (c + g.tintaHasta < 0 || c + g.tintaDesde >= anchoImagen_ || f + g.filaHasta < 0 ||
        f + g.filaDesde >= altoImagen_)
        return;
    const bool dentro = c + g.tintaDesde >= 0 && c + g.tintaHasta < anchoImagen_ &&
                        f + g.filaDesde >= 0 && f + g.filaHasta < altoImagen_;
    if (!dentro) {
        for (const Tramo& t : g.tramos)
            for (int i = 0; i < t.largo; ++i)
                PonPixel(c + t.columna + i, f + t.fila, rgb);
        return;
    }
    if (g.pasoDesplazamientos != paso_) {
        g.desplazamientos.clear();
        for (const Tramo& t : g.tramos)
            for (int i = 0; i < t.largo; ++i)
                g.desplazamientos.push_back(t.fila * paso_ + t.columna + i);
        g.pasoDesplazamientos = paso_;
    }
    QRgb* origen = base_ + f * paso_ + c;
    if (xor_)
        for (qsizetype d : g.desplazamientos)
            origen[d] = (origen[d] ^ (rgb & 0xFFFFFF)) | 0xFF000000;
    else
        for (qsizetype d : g.desplazamientos)
            origen[d] = rgb;
}

void SuperficieImagen::HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto,
                                int dx, int dy, int dAncho, int dAlto) {
    const auto* fuente = dynamic_cast<const SuperficieImagen*>(&origen);
    if (!fuente || sAncho <= 0 || sAlto <= 0 || dAncho <= 0 || dAlto <= 0) return;
    if (dAncho > 100000 || dAlto > 100000) return;
    Prepara();
    fuente->Completa();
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

std::pair<int, int> SuperficieImagen::Tinta(const QString& texto) const {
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
