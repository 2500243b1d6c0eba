#include "tests/ayuda_x11.h"

#include <QWidget>

#include <X11/Xlib.h>

namespace nimbora::prueba {

void PideCierre(const QWidget& ventana) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    const Window w = static_cast<Window>(ventana.winId());
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

} // namespace nimbora::prueba
