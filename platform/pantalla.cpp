#include "platform/pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <cmath>

namespace nimbora {

namespace {

// The index of the screen size ancho x alto in the X display's list, or -1.
int BuscaTamano(XRRScreenConfiguration* config, int ancho, int alto) {
    int n = 0;
    XRRScreenSize* tamanos = XRRConfigSizes(config, &n);
    for (int i = 0; i < n; ++i)
        if (tamanos[i].width == ancho && tamanos[i].height == alto) return i;
    return -1;
}

int ConModo(int ancho, int alto, bool aplicar) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return -1;
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla) return -1;
    int resultado = -1;
    const Window raiz = DefaultRootWindow(pantalla);
    // A server without the extension has no modes to offer; asking it for
    // them would fail inside the library.
    int evento = 0, error = 0;
    XRRScreenConfiguration* config =
        XRRQueryExtension(pantalla, &evento, &error) ? XRRGetScreenInfo(pantalla, raiz) : nullptr;
    if (config) {
        const int i = BuscaTamano(config, ancho, alto);
        if (i >= 0) {
            resultado = 0;
            if (aplicar) {
                Rotation giro;
                XRRConfigCurrentConfiguration(config, &giro);
                resultado =
                    XRRSetScreenConfig(pantalla, config, raiz, i, giro, CurrentTime) == 0 ? 0 : -1;
            }
        }
        XRRFreeScreenConfigInfo(config);
    }
    XCloseDisplay(pantalla);
    return resultado;
}

} // namespace

ModoPantalla TamanoPantallaPrincipal() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    // Device pixels: a scaled display reports fewer logical pixels than it
    // has.
    const qreal escala = s->devicePixelRatio();
    const QSize t = s->size();
    return {static_cast<int>(std::lround(t.width() * escala)),
            static_cast<int>(std::lround(t.height() * escala))};
}

int PruebaModo(int ancho, int alto) {
    return ConModo(ancho, alto, false);
}
int CambiaModo(int ancho, int alto) {
    return ConModo(ancho, alto, true);
}

} // namespace nimbora
