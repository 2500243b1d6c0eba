/*
 * Maps pointer codes to Qt cursors and applies one of them over the whole application. The
 * program's own cursors come from a table that gives each picture name and hot spot; other codes
 * fall through to Qt's standard shapes.
 */
#include "platform/cursores.h"

#include <QApplication>
#include <QPixmap>

namespace nimbora {

namespace {

struct CursorPropio {
    const char* Nombre;
    int X, Y;
};

// Codes 21 to 25.
constexpr CursorPropio PROPIOS[] = {
    {"ManoIndice", 13, 1}, {"ManoAbierta", 15, 1}, {"ManoCerrada", 15, 6},
    {"Lapiz", 0, 0},       {"Goma", 2, 2},
};

const CursorPropio* Propio(int16_t codigo) {
    // The table's order is the code's order: 21 gives index 0, 25 gives index 4.
    return codigo >= 21 && codigo <= 25 ? &PROPIOS[codigo - 21] : nullptr;
}

} // namespace

QString RecursoCursor(int16_t codigo) {
    const CursorPropio* c = Propio(codigo);
    return c ? QStringLiteral(":/cursores/%1.png").arg(QLatin1String(c->Nombre)) : QString();
}

QPoint PuntoActivoCursor(int16_t codigo) {
    const CursorPropio* c = Propio(codigo);
    return c ? QPoint(c->X, c->Y) : QPoint();
}

QCursor CursorDeCodigo(int16_t codigo) {
    if (const CursorPropio* c = Propio(codigo)) {
        const QPixmap dibujo(RecursoCursor(codigo));
        // A picture that fails to load gives the pointing hand, whichever own code was asked for.
        if (!dibujo.isNull()) return QCursor(dibujo, c->X, c->Y);
        return QCursor(Qt::PointingHandCursor);
    }
    switch (codigo) {
    case 11:
        return QCursor(Qt::WaitCursor);
    case 12:
        return QCursor(Qt::ForbiddenCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

void PonPunteroPantalla(int16_t codigo) {
    if (codigo == 0) {
        // Qt stacks override cursors, so the whole stack is emptied.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        // Replaces the top override instead of pushing another.
        QApplication::changeOverrideCursor(CursorDeCodigo(codigo));
    } else {
        QApplication::setOverrideCursor(CursorDeCodigo(codigo));
    }
}

} // namespace nimbora
