#include "ui/careta.h"

#include "model/estado.h"
#include "platform/tiempo.h"
#include "ui/kit.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace nimbora {

Careta::Careta()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      dibujo_(QStringLiteral(":/careta.png")) {
    setFixedSize(403, 187);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect g = pantalla->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void Careta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, dibujo_);
    // The thin fixed border.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void MuestraCareta() {
    Careta careta;
    careta.show();
    // The window must be on the screen before the wait, which lets no event
    // run: give the window system a moment to map it.
    EsperaQueSeVea(careta);
    careta.repaint();
    AtiendeEventosPendientes();
    Velocidad = 50;
    EsperaRetardo(1500);
}

} // namespace nimbora
