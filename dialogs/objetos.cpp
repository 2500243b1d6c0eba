/*
 * Lets the user choose what the sky chart shows, and keeps those choices in global state, not in
 * the dialog. The constructor ties each box and option to its state variable, so a click writes
 * the value at once and raises CambioOpciones. The chart waits: leaving through
 * Pic_BotSalir_MouseDown redraws it if that flag is up. In the other direction, showEvent runs
 * MuestraEstado, which copies the state back into the controls. CompruebaNiveles, which disables
 * options that have nothing to act on, reads that same state and so has to run after a change is
 * stored.
 */
#include "dialogs/objetos.h"

#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "ui/controles.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace nimbora {

namespace {

// Set by the constructor and cleared by the destructor, so VentanaObjetos returns null outside
// that span. It does not own the dialog.
Objetos* objetos = nullptr;

// PonColorTexto passes these values through ARgb before QColor takes them, so a new colour has to
// use the same byte order as the ones here.
constexpr int32_t COLOR_SISTEMA_SOLAR = 0x404000;
constexpr int32_t COLOR_LINEAS = 0x004000;
constexpr int32_t COLOR_OPCIONES = 0x0040C0;
constexpr int32_t COLOR_MESSIER = 0x800080;
constexpr int32_t AZUL = 0xFF0000;

// The captions of the 27 boxes, by their index in CasillasVisibilidad.
QString TextosCasilla(int n) {
    // Slot 0 is empty so that a box number indexes the table directly: 1 gives Sol, 27 gives
    // Visualizar. The index is not checked, so callers must stay within 0 to 27.
    static const char16_t* const textos[28] = {u"",
                                               u"Sol",
                                               u"Luna",
                                               u"Mercurio",
                                               u"Venus",
                                               u"Tierra",
                                               u"Marte",
                                               u"Júpiter",
                                               u"Saturno",
                                               u"Urano",
                                               u"Neptuno",
                                               u"Plutón",
                                               u"Galaxias",
                                               u"Nebul.Planet.",
                                               u"Nebul.Difusas",
                                               u"Cúm.Abiertos",
                                               u"Cúm.Globular.",
                                               u"Quásares",
                                               u"Púlsares",
                                               u"Agujeros Negros",
                                               u"A.R./DEC 30º",
                                               u"A.R./DEC 15º",
                                               u"Horizonte",
                                               u"Eclíptica",
                                               u"Lim. Constelac.",
                                               u"Luz Diurna",
                                               u"Via Láctea",
                                               u"Visualizar"};
    return QString::fromUtf16(textos[n]);
}

// The boxes' and options' font: plain, condensed, so that the captions fit
// their stored widths.
QFont FuenteCasillas() {
    QFont f = FuenteControlesEstrecha();
    f.setBold(false);
    return f;
}

// Which of the two palette roles paints a button's caption depends on the Qt style, so both get
// the colour.
void PonColorTexto(QWidget* w, int32_t color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(ARgb(color)));
    p.setColor(QPalette::ButtonText, QColor(ARgb(color)));
    w->setPalette(p);
}

// Which options an option group enables.
void Habilita(QRadioButton* const* opciones, size_t n, bool si) {
    // Taking a pointer and a count lets a caller pass part of an array, as the level groups do to
    // skip their unused slot 0. Null entries are passed over.
    for (size_t i = 0; i < n; ++i)
        if (opciones[i]) opciones[i]->setEnabled(si);
}

// Checks the button whose slot equals the stored value. A negative value, one past the end or an
// empty slot changes nothing, so level 0 leaves a level group as it was. setChecked does not emit
// clicked, so showing the state neither writes it back nor raises CambioOpciones.
template <size_t N> void Selecciona(const std::array<QRadioButton*, N>& grupo, int valor) {
    if (valor >= 0 && static_cast<size_t>(valor) < N && grupo[static_cast<size_t>(valor)])
        grupo[static_cast<size_t>(valor)]->setChecked(true);
}

} // namespace

SpinTecleado LeeSpinTecleado(int16_t k, const QString& tecleado) {
    const RegSpin& s = TablaSpin[k];
    QString t = tecleado.trimmed().toUpper();
    // A decimal comma is accepted as a point, so 7,6 is read as 7.6 and then rounds to 8 if the
    // range allows it.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    double v = t == QLatin1String("NO") ? s.Minimo : LeeNumero(t);
    if (v > s.Maximo) v = s.Maximo;
    // The upper limit has already been applied. The comparison is written so that anything not
    // above the minimum becomes the minimum, and only the rest is rounded; halves go to the even
    // number in the default rounding mode, so 2.5 gives 2.
    v = v > s.Minimo ? std::nearbyint(v) : s.Minimo;
    // Tested again after rounding, because a value slightly above the minimum can round down onto
    // it: with a minimum of 0, 0.4 becomes 0 and shows NO. The value returned is then 0, whatever
    // the minimum is.
    if (v <= s.Minimo) return {QStringLiteral("NO"), 0};
    return {FormateaTexto(QString::number(static_cast<int>(v)), s.Formato), v};
}

bool CasillaConDatos(int n) {
    switch (n) {
    case CAS_GALAXIAS:
        return Cargados.Galaxias > 0;
    case CAS_NEBPLANETARIAS:
        return Cargados.NebPlanetarias > 0;
    case CAS_NEBDIFUSAS:
        return Cargados.NebDifusas > 0;
    case CAS_CUMABIERTOS:
        return Cargados.CumulosAbiertos > 0;
    case CAS_CUMGLOBULARES:
        return Cargados.CumulosGlobulares > 0;
    case CAS_QUASARES:
        return Cargados.Quasares > 0;
    case CAS_PULSARES:
        return Cargados.Pulsares > 0;
    case CAS_AGUJEROS:
        return Cargados.AgujerosNegros > 0;
    case CAS_LIMITES:
        return Cargados.LimitesConstelacion > 0;
    // Boxes with no table count behind them, Messier among them, land here and so stay enabled in
    // MuestraEstado.
    default:
        return true;
    }
}

Objetos* VentanaObjetos() {
    return objetos;
}

// Builds the controls and wires their handlers; the stored choices are put into them later, by
// Form_Load and MuestraEstado. Controls inside a frame are placed relative to that frame, since it
// is their parent.
Objetos::Objetos() : Dialogo(7605, 6315) {
    objetos = this;
    QWidget* solar = Marco(QStringLiteral("Sistema Solar"), 105, 105, 1620, 3690);
    QWidget* lineas = Marco(QStringLiteral("Líneas"), 105, 4080, 1620, 2130);
    QWidget* estrellas = Marco(QStringLiteral("Estrellas"), 1875, 105, 2805, 1905);
    QWidget* constelaciones = Marco(QStringLiteral("Constelaciones"), 1875, 2145, 2805, 2145);
    QWidget* messier = Marco(QStringLiteral("Objetos Messier"), 1875, 4410, 2805, 1800);
    QWidget* profundo = Marco(QStringLiteral("Cielo profundo"), 4830, 105, 2670, 4755);

    const int ySolar[10] = {450, 765, 1080, 1395, 1710, 2025, 2340, 2655, 2970, 3285};
    // Number 5, Tierra in the captions table, is left out of the visible column.
    const int casillasSolar[10] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 10; ++i)
        Casilla(solar, casillasSolar[i], TextosCasilla(casillasSolar[i]), 120, ySolar[i],
                COLOR_SISTEMA_SOLAR);
    // The explicit hide keeps this box out of sight even when the dialog is shown. It is still
    // stored in Chk, so MuestraEstado sets it along with the others.
    Casilla(solar, CAS_PLANETA1 + 2, QStringLiteral("Tierra"), 1080, 3285, COLOR_SISTEMA_SOLAR)
        ->hide();

    const int casillasLineas[5] = {CAS_REJILLA30, CAS_REJILLA15, CAS_ECLIPTICA, CAS_HORIZONTE,
                                   CAS_LIMITES};
    for (int i = 0; i < 5; ++i)
        Casilla(lineas, casillasLineas[i], TextosCasilla(casillasLineas[i]), 120, 450 + 315 * i,
                COLOR_LINEAS);

    Spin(estrellas, 32);
    CreaEtiqueta(estrellas, QStringLiteral("Identificación.:"), Twips(270, 1290, 1140, 195), AZUL,
                 -1, false, 10);
    const QString noIdentificar = QStringLiteral("No identificar");
    // In this group and the ones below, an option's value equals its slot in the array. Selecciona
    // depends on that to find the button for a stored value.
    Opt_IdEst[0] = Opcion(estrellas, noIdentificar, 1410, 1080, IdentEstrellas, 0);
    Opt_IdEst[1] = Opcion(estrellas, QStringLiteral("Código"), 1410, 1320, IdentEstrellas, 1);
    Opt_IdEst[2] = Opcion(estrellas, QStringLiteral("Nombre"), 1410, 1560, IdentEstrellas, 2);

    Spin(constelaciones, 33);
    CreaEtiqueta(constelaciones, QStringLiteral("Identificación.:"), Twips(270, 1410, 1140, 195),
                 AZUL, -1, false, 10);
    const char16_t* textosCon[4] = {u"No identificar", u"Abreviatura", u"Castellano", u"Latín"};
    for (int16_t i = 0; i < 4; ++i)
        Opt_IdCon[static_cast<size_t>(i)] = Opcion(constelaciones, QString::fromUtf16(textosCon[i]),
                                                   1410, 1080 + 240 * i, IdentConstelaciones, i);

    Casilla(messier, CAS_MESSIER, QStringLiteral("Visualizar"), 915, 480, COLOR_MESSIER);
    CreaEtiqueta(messier, QStringLiteral("Identificación.:"), Twips(225, 1170, 1140, 195), AZUL, -1,
                 false, 10);
    Opt_IdMes[0] = Opcion(messier, noIdentificar, 1365, 960, IdentMessier, 0);
    Opt_IdMes[1] = Opcion(messier, QStringLiteral("Número"), 1365, 1200, IdentMessier, 1);
    Opt_IdMes[2] = Opcion(messier, QStringLiteral("Nombre"), 1365, 1440, IdentMessier, 2);

    CreaEtiqueta(profundo, QStringLiteral("       Nivel       "), Twips(1560, 285, 1035, 195), AZUL,
                 -1, false, 11, Qt::AlignCenter);
    const int xNivel[4] = {1575, 1830, 2100, 2370};
    for (int i = 0; i < 4; ++i)
        CreaEtiqueta(profundo, QStringLiteral(" %1 ").arg(i + 1), Twips(xNivel[i], 495, 240, 195),
                     AZUL, -1, false);
    // Relies on the constants from CAS_GALAXIAS to CAS_AGUJEROS being consecutive and in the order
    // of the rows. The first box sits at 735, the second at 1050, and so on in steps of 315.
    for (int n = CAS_GALAXIAS; n <= CAS_AGUJEROS; ++n)
        Casilla(profundo, n, TextosCasilla(n), 120, 735 + 315 * (n - CAS_GALAXIAS), COLOR_LINEAS);
    struct Niveles {
        QRadioButton** opciones;
        int cuantas;
        int y;
        int16_t* variable;
    };
    // The rows follow the first five boxes of the loop above, each 15 units lower than its box:
    // 750 beside 735, 1065 beside 1050. Reordering the boxes means reordering this table too.
    const Niveles niveles[5] = {{Opt_NivGalax.data(), 4, 750, &NivelGalaxias},
                                {Opt_NivNebPl.data(), 2, 1065, &NivelNebPlanetarias},
                                {Opt_NivNebDi.data(), 2, 1380, &NivelNebDifusas},
                                {Opt_NivCumAb.data(), 2, 1695, &NivelCumAbiertos},
                                {Opt_NivCumGl.data(), 2, 2010, &NivelCumGlobulares}};
    for (const Niveles& g : niveles) {
        // Radio buttons under one parent exclude each other. A separate holder for each row keeps
        // the five levels independent; placed straight on the frame, choosing a galaxy level would
        // clear the level of the clusters.
        auto* soporte = new QWidget(profundo);
        soporte->setGeometry(Twips(1545, g.y, 270 * 4, 190));
        // Levels count from 1, so slot 0 of these arrays stays null. Level 3 goes at 540 inside
        // the holder, which is 2085 in the frame, under the heading 3 at 2100.
        for (int16_t k = 1; k <= g.cuantas; ++k)
            g.opciones[k] = Opcion(soporte, QString(), 270 * (k - 1), 0, *g.variable, k);
    }
    Casilla(profundo, CAS_VIALACTEA, TextosCasilla(CAS_VIALACTEA), 120, 3420, COLOR_LINEAS);
    Casilla(profundo, CAS_LUZDIURNA, TextosCasilla(CAS_LUZDIURNA), 120, 3735, COLOR_LINEAS);
    const QRect interruptor = Twips(360, 4185, 1950, 345);
    Pic_Buleano12 = CreaControl(profundo, interruptor.x(), interruptor.y(), interruptor.width(),
                                interruptor.height());
    Pic_Buleano12->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(12); };

    // Lets code outside the dialog ask for the options to be enabled or disabled afresh. The
    // function captures this, which is why the destructor has to clear it.
    Refrescos().CompruebaNiveles = [this] { CompruebaNiveles(); };
}

Objetos::~Objetos() {
    Refrescos().CompruebaNiveles = nullptr;
    if (objetos == this) objetos = nullptr;
}

// Places the title centred on the frame and 6 pixels above its top edge, so that it straddles the
// border. The title belongs to the dialog and not to the frame, while the returned frame becomes
// the parent of the controls inside.
QWidget* Objetos::Marco(const QString& titulo, int x, int y, int ancho, int alto) {
    QFrame* marco = CreaMarco(this, Twips(x, y, ancho, alto));
    const int anchoTitulo = QFontMetrics(font()).horizontalAdvance(titulo) + 8;
    // The titles of the top row stay clear of the window's edge.
    TituloDeMarco(this, titulo,
                  QRect(marco->x() + (marco->width() - anchoTitulo) / 2,
                        std::max(marco->y() - 6, BORDE_FIJO), anchoTitulo, 13));
    return marco;
}

QCheckBox* Objetos::Casilla(QWidget* marco, int n, const QString& texto, int x, int y,
                            int32_t color) {
    auto* c = new QCheckBox(texto, marco);
    c->setFont(FuenteCasillas());
    c->setGeometry(Px(x), Px(y), marco->width() - Px(x) - 4, 15);
    PonColorTexto(c, color);
    // Clicking a box does not take the keyboard focus, so it does not end the typing in a spin's
    // text. The option buttons behave the same way.
    c->setFocusPolicy(Qt::NoFocus);
    connect(c, &QCheckBox::clicked, this, [this, n](bool marcada) {
        // The switch is stored before Chk_Click runs, because CompruebaNiveles reads it from
        // CasillasVisibilidad and not from the box.
        CasillasVisibilidad[static_cast<size_t>(n)] = marcada ? 1 : 0;
        Chk_Click(n);
    });
    Chk[static_cast<size_t>(n)] = c;
    return c;
}

QRadioButton* Objetos::Opcion(QWidget* padre, const QString& texto, int x, int y, int16_t& variable,
                              int16_t valor) {
    auto* o = new QRadioButton(texto, padre);
    o->setFont(FuenteCasillas());
    // The level buttons have no text and stand 270 units apart, so they get just 16 pixels; a
    // captioned option runs to 4 pixels short of its parent's right edge.
    o->setGeometry(Px(x), Px(y), texto.isEmpty() ? 16 : padre->width() - Px(x) - 4, 14);
    PonColorTexto(o, COLOR_OPCIONES);
    o->setFocusPolicy(Qt::NoFocus);
    // The lambda needs the address: capturing the reference parameter by value would copy the
    // number, and clicks would then change the copy. The variable must outlive the button, as the
    // global state does.
    int16_t* v = &variable;
    connect(o, &QRadioButton::clicked, this, [v, valor] {
        *v = valor;
        CambioOpciones = Verdadero;
    });
    return o;
}

// Makes the spin's surface and its text box, which is a child of that surface. The number k
// selects the slot in both arrays and is handed on to the mouse handlers, so it must be 32 or 33
// for the handlers to act on it.
void Objetos::Spin(QWidget* marco, int16_t k) {
    const QRect r = Twips(300, 390, 2220, 435);
    CajaImagen* c = CreaControl(marco, r.x(), r.y(), r.width(), r.height());
    c->Superficie().PonFuente(FuenteControlesEstrecha());
    auto* t = new QLineEdit(c);
    t->setFont(FuenteCasillas());
    t->setFixedHeight(19);
    t->setAlignment(Qt::AlignCenter);
    t->setMaxLength(2);
    t->setText(QStringLiteral("NO"));
    // The filter is how the dialog learns that the text has lost the focus, which is when a typed
    // value is read and applied.
    t->installEventFilter(this);
    c->AlPulsar = [this, k](int16_t, int16_t, float, float y) { Pic_Spin_MouseDown(k, y); };
    c->AlMover = [this, k](int16_t, int16_t, float x, float y) { Pic_Spin_MouseMove(k, x, y); };
    c->AlSoltar = [this](int16_t, int16_t, float, float) { Pic_Spin_MouseUp(); };
    Pic_Spin[static_cast<size_t>(k)] = c;
    Tex_Spin[static_cast<size_t>(k)] = t;
}

void Objetos::Form_Load() {
    // No change is pending at the start, so leaving without touching anything does not redraw the
    // sky.
    CambioOpciones = Falso;
    DibujaSpin(*Pic_Spin[32], *Tex_Spin[32], 32, MagnitudEstrellas);
    DibujaSpin(*Pic_Spin[33], *Tex_Spin[33], 33, NivelConstelaciones);
    for (QRadioButton* o : findChildren<QRadioButton*>())
        PonCursor(o, 24);
    // Slot 0 has no box, hence the null test.
    for (QCheckBox* c : Chk)
        if (c) PonCursorCasilla(c);
    DibujaBuleano(*Pic_Buleano12, 12, IdentObjetos);
    CompruebaNiveles();
    ColocaBotones(2151, QStringLiteral(" Ayuda sobre Objetos "),
                  QStringLiteral(" Salir de Objetos "));
    Pic_BotAyuda->move(width() - 180, height() - 60);
}

void Objetos::CompruebaNiveles() {
    auto marcada = [](int n) {
        // A box that is on but whose table is empty counts as off, so its level options stay
        // disabled.
        return CasillasVisibilidad[static_cast<size_t>(n)] != 0 && CasillaConDatos(n);
    };
    // A spin at 0 has nothing to label, so its label options are disabled. The chosen option is
    // kept and is still there when the spin goes up again.
    Habilita(Opt_IdEst.data(), 3, MagnitudEstrellas != 0);
    Habilita(Opt_IdCon.data(), 4, NivelConstelaciones != 0);
    Habilita(Opt_IdMes.data(), 3, marcada(CAS_MESSIER));
    // Level arrays are passed from slot 1, with the number of levels as the count.
    Habilita(Opt_NivGalax.data() + 1, 4, marcada(CAS_GALAXIAS));
    Habilita(Opt_NivNebPl.data() + 1, 2, marcada(CAS_NEBPLANETARIAS));
    Habilita(Opt_NivNebDi.data() + 1, 2, marcada(CAS_NEBDIFUSAS));
    Habilita(Opt_NivCumAb.data() + 1, 2, marcada(CAS_CUMABIERTOS));
    Habilita(Opt_NivCumGl.data() + 1, 2, marcada(CAS_CUMGLOBULARES));
}

void Objetos::MuestraEstado() {
    for (size_t n = 1; n < Chk.size(); ++n) {
        QCheckBox* c = Chk[n];
        if (!c) continue;
        c->setChecked(CasillasVisibilidad[n] != 0);
        c->setEnabled(CasillaConDatos(static_cast<int>(n)));
        PonCursorCasilla(c);
    }
    Selecciona(Opt_IdEst, IdentEstrellas);
    Selecciona(Opt_IdCon, IdentConstelaciones);
    Selecciona(Opt_IdMes, IdentMessier);
    Selecciona(Opt_NivGalax, NivelGalaxias);
    Selecciona(Opt_NivNebPl, NivelNebPlanetarias);
    Selecciona(Opt_NivNebDi, NivelNebDifusas);
    Selecciona(Opt_NivCumAb, NivelCumAbiertos);
    Selecciona(Opt_NivCumGl, NivelCumGlobulares);
    // The captions come from the fixed tables, built after this dialog.
    DibujaSpin(*Pic_Spin[32], *Tex_Spin[32], 32, MagnitudEstrellas);
    DibujaSpin(*Pic_Spin[33], *Tex_Spin[33], 33, NivelConstelaciones);
    // The stored number goes through the same reader as typed text, so both show alike. A value at
    // or below the spin's minimum appears as NO.
    Tex_Spin[32]->setText(LeeSpinTecleado(32, QString::number(MagnitudEstrellas)).Texto);
    Tex_Spin[33]->setText(LeeSpinTecleado(33, QString::number(NivelConstelaciones)).Texto);
    DibujaBuleano(*Pic_Buleano12, 12, IdentObjetos);
    CompruebaNiveles();
}

// Runs after the box's new value has been stored. The listed boxes are the ones with options that
// depend on them; the others just leave the redraw pending.
void Objetos::Chk_Click(int n) {
    CambioOpciones = Verdadero;
    if (QCheckBox* c = Chk[static_cast<size_t>(n)]) PonCursorCasilla(c);
    switch (n) {
    case CAS_GALAXIAS:
    case CAS_NEBPLANETARIAS:
    case CAS_NEBDIFUSAS:
    case CAS_CUMABIERTOS:
    case CAS_CUMGLOBULARES:
    case CAS_MESSIER:
        CompruebaNiveles();
        break;
    default:
        break;
    }
}

void Objetos::Pic_Buleano_MouseDown(int16_t indice) {
    EmiteSonido(0, 6);
    if (indice != 12) return;
    IdentObjetos = ABool16(!IdentObjetos);
    DibujaBuleano(*Pic_Buleano12, 12, IdentObjetos);
    CambioOpciones = Verdadero;
}

void Objetos::Pic_Spin_MouseDown(int16_t indice, float y) {
    if (CursorActual != 21 || (indice != 32 && indice != 33)) return;
    int16_t& variable = indice == 32 ? MagnitudEstrellas : NivelConstelaciones;
    // PulsaSpin works with a float, so the state's integer is copied into one first. This method
    // does not copy it back.
    float valor = variable;
    PulsaSpin(*Pic_Spin[static_cast<size_t>(indice)], *Tex_Spin[static_cast<size_t>(indice)],
              indice, valor, static_cast<int>(std::nearbyint(y)));
}

void Objetos::Pic_Spin_MouseMove(int16_t indice, float x, float y) {
    CompruebaCursorSpin(*Pic_Spin[static_cast<size_t>(indice)], static_cast<int>(std::nearbyint(x)),
                        static_cast<int>(std::nearbyint(y)));
}

void Objetos::Pic_Spin_MouseUp() {
    SpinPulsado = Falso;
}

// Rewrites the typed text in its final form and then applies the value. Typing a number above the
// maximum therefore leaves the maximum both shown and applied.
void Objetos::Tex_Spin_LostFocus(int16_t indice) {
    if (indice != 32 && indice != 33) return;
    QLineEdit* t = Tex_Spin[static_cast<size_t>(indice)];
    const SpinTecleado leido = LeeSpinTecleado(indice, t->text());
    t->setText(leido.Texto);
    double v = leido.Valor;
    AplicaSpin(indice, v);
}

// The pointer is changed before the redraw and put back after it, since drawing the sky can take a
// while. The dialog is hidden and not destroyed, so its controls and the pointer in objetos stay
// valid for the next opening.
void Objetos::Pic_BotSalir_MouseDown() {
    EnlacesActuales().PonPunteroPantalla(11);
    EmiteSonido(0, 9);
    if (CambioOpciones) DibujaCielo();
    hide();
    EnlacesActuales().PonPunteroPantalla(0);
}

bool Objetos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut)
        for (int16_t k : {int16_t{32}, int16_t{33}})
            if (objeto == Tex_Spin[static_cast<size_t>(k)]) Tex_Spin_LostFocus(k);
    // The event is passed on and not swallowed, so the text box still handles its own loss of
    // focus.
    return Dialogo::eventFilter(objeto, evento);
}

void Objetos::showEvent(QShowEvent* e) {
    // The dialog outlives each visit, so the state may have changed while it was hidden; it is
    // read again at each showing.
    MuestraEstado();
    Dialogo::showEvent(e);
}

} // namespace nimbora
