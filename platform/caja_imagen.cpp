#include "platform/caja_imagen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace nimbora {

namespace {

int16_t Boton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return BOTON_IZQUIERDO;
    case Qt::RightButton:
        return BOTON_DERECHO;
    case Qt::MiddleButton:
        return BOTON_CENTRAL;
    default:
        return 0;
    }
}

int16_t Botones(Qt::MouseButtons b) {
    int16_t r = 0;
    if (b & Qt::LeftButton) r |= BOTON_IZQUIERDO;
    if (b & Qt::RightButton) r |= BOTON_DERECHO;
    if (b & Qt::MiddleButton) r |= BOTON_CENTRAL;
    return r;
}

// Shift 1, Ctrl 2, Alt 4.
int16_t Mayusculas(Qt::KeyboardModifiers m) {
    int16_t r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

} // namespace

CajaImagen::CajaImagen(QWidget* padre) : QWidget(padre), superficie_(*this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    PonEscalaPixeles(true);
}

float CajaImagen::EscalaX(double pixel) const {
    const SuperficieImagen& s = Superficie();
    return static_cast<float>(s.EscalaIzquierda() + pixel * s.EscalaAncho() / s.AnchoPixeles());
}

float CajaImagen::EscalaY(double pixel) const {
    const SuperficieImagen& s = Superficie();
    return static_cast<float>(s.EscalaArriba() + pixel * s.EscalaAlto() / s.AltoPixeles());
}

void CajaImagen::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    const QImage imagen = Superficie().Imagen();
    // A box that other widgets partly cover is painted one rectangle of the
    // uncovered part at a time: each is then a plain block copy, where the
    // whole image under the clip of several rectangles is blended span by
    // span, several times slower.
    for (const QRect& r : evento->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), imagen, r);
    }
}

SuperficieImagen& CajaImagen::Superficie() {
    Sincroniza();
    return superficie_;
}

const SuperficieImagen& CajaImagen::Superficie() const {
    Sincroniza();
    return superficie_;
}

void CajaImagen::Sincroniza() const {
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    if (w == superficie_.AnchoPixeles() && h == superficie_.AltoPixeles()) return;
    superficie_.Redimensiona(w, h);
    if (escalaPixeles_) superficie_.Escala(0, 0, static_cast<float>(w), static_cast<float>(h));
}

void CajaImagen::PonEscalaPixeles(bool enPixeles) {
    escalaPixeles_ = enPixeles;
    if (enPixeles)
        Superficie().Escala(0, 0, static_cast<float>(superficie_.AnchoPixeles()),
                            static_cast<float>(superficie_.AltoPixeles()));
}

void CajaImagen::resizeEvent(QResizeEvent*) {
    Sincroniza();
}

void CajaImagen::Avisa(const Manejador& m, QMouseEvent* e, int16_t boton) {
    if (!m) return;
    const QPointF p = e->position();
    m(boton, Mayusculas(e->modifiers()), EscalaX(p.x()), EscalaY(p.y()));
}

void CajaImagen::mousePressEvent(QMouseEvent* e) {
    Avisa(AlPulsar, e, Boton(e->button()));
}

void CajaImagen::mouseMoveEvent(QMouseEvent* e) {
    Avisa(AlMover, e, Botones(e->buttons()));
}

void CajaImagen::mouseReleaseEvent(QMouseEvent* e) {
    Avisa(AlSoltar, e, Boton(e->button()));
}

void CajaImagen::mouseDoubleClickEvent(QMouseEvent* e) {
    if (AlDobleClic)
        AlDobleClic();
    else
        Avisa(AlPulsar, e, Boton(e->button()));
}

} // namespace nimbora
