/*
 * Paints the drawn controls from rectangles of the control atlas and turns mouse positions and
 * presses into value changes. The controls keep no value of their own: draw functions receive it,
 * while press and drag functions change the caller's variable by reference and redraw from it.
 * Hover tests and press loops meet in shared flags: PulsaSpin steps while SpinPulsado holds, and
 * CompruebaCursorSpin, reached through the events that loop lets in, clears it.
 */
#include "ui/controles.h"

#include "model/estado.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <cmath>

namespace nimbora {

namespace {

int Ancho(const CajaImagen& c) {
    return c.Superficie().AnchoPixeles();
}
int Alto(const CajaImagen& c) {
    return c.Superficie().AltoPixeles();
}

void CopiaControl(CajaImagen& c, int sx, int sy, int ancho, int alto, int dx, int dy) {
    CopiaAtlas(c, AtlasControles(), sx, sy, ancho, alto, dx, dy);
}

// Under the default rounding mode a half goes to the even neighbour: 28.5 gives 28 and 29.5 gives
// 30.
int RedondeaPar(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// The spin's and the step key's arrow halves: 17 x 10 from the pressed or
// released picture, the upper or the lower half.
void MitadFlecha(CajaImagen& c, bool pulsada, bool arriba) {
    // Repainted at once, because the waits in PulsaSpin run no window event and a queued update
    // would not show in time.
    CopiaControl(c, pulsada ? 84 : 66, arriba ? 24 : 34, 17, 10, Ancho(c) - 22, arriba ? 4 : 14);
    c.repaint();
}

bool EnFlechas(const CajaImagen& c, int x, int y) {
    const int w = Ancho(c);
    return x >= w - 21 && x <= w - 6 && y >= 4 && y < 24;
}

} // namespace

CajaImagen* CreaControl(QWidget* padre, int x, int y, int ancho, int alto) {
    auto* c = new CajaImagen(padre);
    c->setGeometry(x, y, ancho, alto);
    c->Superficie().PonFuente(FuenteControles());
    return c;
}

CajaImagen* CreaBotonCara(QWidget* padre, int x, int y, int caraX, const QString& ayuda) {
    auto* b = new CajaImagen(padre);
    b->setGeometry(x, y, 48, 48);
    b->setToolTip(ayuda);
    PintaCara(*b, caraX, 49);
    PonCursor(b, 21);
    return b;
}

void DibujaBuleano(CajaImagen& control, int16_t k, bool valor) {
    DibujaMarco(control, QString());
    CopiaControl(control, valor ? 120 : 102, 24, 17, 17, 4, 3);
    EscribeRelieve(control, 24, 4, TextosControl[k].trimmed(), false);
    PonCursor(&control, 21);
    control.repaint();
}

void DibujaSpin(CajaImagen& control, QLineEdit& texto, int16_t k, double valor) {
    DibujaMarco(control, QString());
    const int w = Ancho(control);
    CopiaControl(control, 66, 24, 17, 21, w - 22, 4);
    EscribeRelieve(control, 3, 7, TextosControl[k], false);
    // Seven pixels per character of the format plus 12: five characters give 47, so in a control
    // 150 wide the box spans x 78 to 125, short of the arrows at 128.
    const int anchoTexto = static_cast<int>(TablaSpin[k].Formato.size()) * 7 + 12;
    texto.setGeometry(w - anchoTexto - 25, 5, anchoTexto, texto.height());
    float v = static_cast<float>(valor);
    texto.setText(FormateaSpin(k, v));
    control.update();
}

void CompruebaCursorSpin(CajaImagen& control, int x, int y) {
    // ZonaActiva returns true outside the arrows.
    if (ZonaActiva(&control, EnFlechas(control, x, y))) {
        CursorActual = 0;
        SpinPulsado = Falso;
    }
}

void PulsaSpin(CajaImagen& control, QLineEdit& texto, int16_t k, float& valor, int y) {
    const RegSpin& s = TablaSpin[k];
    SpinPulsado = Verdadero;
    const bool arriba = !(y > Alto(control) / 2);
    for (;;) {
        // Tested before the step, so a press at the limit moves nothing and makes no sound. A
        // circular spin skips this stop and the clamp below; only the cleared flag ends its loop.
        if (!s.Circular && ((arriba && valor >= s.Maximo) || (!arriba && valor <= s.Minimo))) break;
        if (!SpinPulsado) break;
        MitadFlecha(control, true, arriba);
        valor = arriba ? valor + s.Paso : valor - s.Paso;
        if (!s.Circular) {
            // With a maximum of 10 and a step of 3, 9 goes to 12 and is held at 10; the next pass
            // then ends the loop.
            if (arriba && valor > s.Maximo) valor = s.Maximo;
            if (!arriba && valor < s.Minimo) valor = s.Minimo;
        }
        texto.setText(FormateaSpin(k, valor));
        texto.repaint();
        EmiteSonido(0, 4);
        EsperaRetardo(40);
        MitadFlecha(control, false, arriba);
        EsperaRetardo(40);
        // The one place in the loop that asks for window events. Without it no handler could clear
        // SpinPulsado.
        Kit().AtiendeEventos();
    }
    // Both exits lead here, so a press at a limit still applies the unchanged value.
    double aplicado = valor;
    AplicaSpin(k, aplicado);
}

void DibujaPotenciometro(CajaImagen& control, int16_t k, int16_t valor) {
    DibujaMarco(control, TextosControl[k]);
    CopiaControl(control, 0, 0, 121, 23, 5, 15);
    DibujaMandoPot(control, valor + 8, 17);
}

void DibujaMandoPot(CajaImagen& control, int x, int y) {
    SuperficieImagen& s = control.Superficie();
    // The knob's face is an 11-column piece of the track stretched to 13, with the outline drawn
    // over it. Colours run blue, green, red, so 0xFF is a red centre line.
    s.EstiraDe(AtlasControles(), x - 3, 2, 11, 19, x, y, 13, 19);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    s.Caja(fx, fy, fx + 12, fy + 18, 0xFFFFFF);
    s.Linea(fx + 12, fy, fx + 12, fy + 19, 0x808080);
    s.Linea(fx, fy + 18, fx + 12, fy + 18, 0x808080);
    s.Linea(fx + 6, fy + 1, fx + 6, fy + 17, 0xFF);
    control.repaint();
}

void MuevePotenciometro(CajaImagen& control, int16_t& valor, int x, int y) {
    if (CursorActual == 23) {
        int d = x - UltimaXPot;
        if (valor + d < 0) d = -valor;
        if (valor + d > 100) d = 100 - valor;
        // Puts the track back under the old knob, so it must run before valor changes. The track
        // starts at (5, 15) in the control, hence source column valor + 3 for target column valor
        // + 8.
        CopiaControl(control, valor + 3, 2, 13, 19, valor + 8, 17);
        valor = static_cast<int16_t>(valor + d);
        DibujaMandoPot(control, valor + 8, 17);
        UltimaXPot = static_cast<int16_t>(x);
    }
    // The knob's rectangle at its new place. Leaving it sets code 0, which also ends a drag, since
    // code 23 is what keeps one going.
    const bool dentro = x >= valor + 8 && x <= valor + 20 && y >= 17 && y <= 35;
    if (!dentro) {
        if (CursorActual != 0) PonCursor(&control, 0);
    } else if (CursorActual == 0) {
        PonCursor(&control, 22);
    }
}

void DibujaPulsador(CajaImagen& control, int16_t k, bool pulsado, bool conSonido) {
    const int fila = pulsado ? 70 : 46;
    const int w = Ancho(control);
    // The atlas button is 131 wide. A wider control repeats column 127 from x 27 to w - 3 before
    // the two edge columns close the right end: at width 200, 27 to 197, then 198 and 199.
    if (w > 131) {
        CopiaControl(control, 0, fila, 129, 23, 0, 0);
        for (int x = 27; x <= w - 3; ++x)
            CopiaControl(control, 127, fila, 1, 23, x, 0);
    } else {
        CopiaControl(control, 0, fila, 131, 23, 0, 0);
    }
    CopiaControl(control, 129, fila, 2, 23, w - 2, 0);
    const QString& titulo = TextosControl[k];
    const int x = RedondeaPar((w - control.Superficie().AnchoTexto(titulo)) / 2 - 1);
    EscribeRelieve(control, x, 5, titulo, true);
    // Painted now, because the sound and the wait below block and the new face would otherwise
    // show late.
    control.repaint();
    PonCursor(&control, 21);
    if (conSonido) EmiteSonido(0, pulsado ? 6 : 7);
    if (pulsado) EsperaRetardo(210);
}

void DibujaCajaSelector(CajaImagen& control) {
    CopiaControl(control, 60, 24, 5, 20, 35, 14);
    const int fin = RedondeaPar(Ancho(control) - 40.0);
    for (int x = 5; x <= fin; ++x)
        CopiaControl(control, 64, 24, 1, 20, x + 35, 14);
}

void DibujaSelector(CajaImagen& control, int16_t k, int16_t opcion) {
    DibujaMarco(control, TextosControl[k]);
    CopiaControl(control, 0, 24, 29, 20, 4, 14);
    DibujaCajaSelector(control);
    // An option outside 1..5 is shown as 1, and the caller's value stays as it was.
    const int o = opcion >= 1 && opcion <= 5 ? opcion : 1;
    const QString t = TextosSelector[k == 2 ? 2 : 1][o].trimmed();
    SuperficieImagen& s = control.Superficie();
    const int x = RedondeaPar(((Ancho(control) - 37) - s.AnchoTexto(t)) / 2 + 35);
    s.PonFondoTextoTransparente(true);
    s.PonColorPluma(0x759575);
    s.Posiciona(static_cast<float>(x + 1), 20);
    s.Texto(t);
    s.PonColorPluma(0);
    s.Posiciona(static_cast<float>(x), 19);
    s.Texto(t);
    control.repaint();
}

void CompruebaCursorSelector(CajaImagen& control, int x, int y) {
    ZonaActiva(&control, x >= 4 && x < 34 && y >= 14 && y < 35);
}

void PulsaSelector(CajaImagen& control, int16_t k, int16_t& opcion) {
    EmiteSonido(0, 6);
    const int fila = k == 2 ? 2 : 1;
    opcion = static_cast<int16_t>(opcion + 1);
    // The range tests come first, so the table is read only with 1..5. A blank text ends a shorter
    // list: with three options filled, 3 steps to 4, finds it blank and returns to 1.
    if (opcion > 5 || opcion < 1 || TextosSelector[fila][opcion].trimmed().isEmpty()) opcion = 1;
    CopiaControl(control, 30, 24, 29, 20, 4, 14);
    DibujaCajaSelector(control);
    control.repaint();
    EsperaRetardo(210);
    DibujaSelector(control, k, opcion);
    EmiteSonido(0, 7);
}

void DibujaTeclaAD(CajaImagen& control) {
    DibujaMarco(control, QString());
    CopiaControl(control, 66, 24, 17, 21, Ancho(control) - 22, 4);
    control.update();
}

void CompruebaCursorTeclaAD(CajaImagen& control, int x, int y) {
    // Shares the spin's arrow zone but stops a different loop, the one that watches TeclaPulsada.
    if (ZonaActiva(&control, EnFlechas(control, x, y))) TeclaPulsada = Falso;
}

} // namespace nimbora
