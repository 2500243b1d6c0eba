#include "platform/caja_imagen.h"

#include <QMouseEvent>
#include <QPainter>

namespace nimbora {

namespace {

int16_t Boton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return BOTON_IZQUIERDO;
    case Qt::RightButton: return BOTON_DERECHO;
    case Qt::MiddleButton: return BOTON_CENTRAL;
    default: return 0;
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
    const double ancho = superficie_.AnchoPixeles();
    return static_cast<float>(superficie_.EscalaIzquierda() +
                              pixel * superficie_.EscalaAncho() / ancho);
}

float CajaImagen::EscalaY(double pixel) const {
    const double alto = superficie_.AltoPixeles();
    return static_cast<float>(superficie_.EscalaArriba() + pixel * superficie_.EscalaAlto() / alto);
}

void CajaImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, superficie_.Imagen());
}

void CajaImagen::PonEscalaPixeles(bool enPixeles) {
    escalaPixeles_ = enPixeles;
    if (enPixeles)
        superficie_.Escala(0, 0, static_cast<float>(superficie_.AnchoPixeles()),
                           static_cast<float>(superficie_.AltoPixeles()));
}

void CajaImagen::resizeEvent(QResizeEvent*) {
    if (width() != superficie_.AnchoPixeles() || height() != superficie_.AltoPixeles())
        superficie_.Redimensiona(width(), height());
    if (escalaPixeles_) PonEscalaPixeles(true);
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
    if (AlDobleClic) AlDobleClic();
    else Avisa(AlPulsar, e, Boton(e->button()));
}

} // namespace nimbora
