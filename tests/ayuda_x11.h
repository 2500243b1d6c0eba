#pragma once
// What a window manager sends a window: the request to close it
// (WM_DELETE_WINDOW), as its close box or Alt+F4 do.

class QWidget;

namespace nimbora::prueba {

void PideCierre(const QWidget& ventana);

} // namespace nimbora::prueba
