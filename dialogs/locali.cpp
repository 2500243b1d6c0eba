/*
 * Edits the observer's place (longitude, latitude, time zone) and the view (direction, elevation,
 * zoom), with a map and three dials showing the values. The values live in shared state; steps and
 * typed texts reach it through PulsaSpin and AplicaSpin, and the drawing functions read it back.
 * The constructor registers the redraw functions in Refrescos() and the destructor removes them.
 * Leaving the dialog applies the open field, recomputes the sidereal time, scale and view azimuth
 * in that order, and then redraws the chart.
 */
#include "dialogs/locali.h"

#include "dialogs/hora.h"

#include "model/angulos.h"
#include "model/efemerides.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/localidad.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "ui/controles.h"
#include "ui/editores.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QFrame>
#include <cmath>

namespace nimbora {

namespace {

// The current dialog, or null when there is none. The constructor sets it and the destructor
// clears it; the pointer does not own the object.
Locali* dialogo = nullptr;

CajaImagen* Dial(QWidget* padre) {
    CajaImagen* d = CreaControl(padre, Px(470), Px(975), 104, 104);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    d->Superficie().PonFuente(f);
    d->Superficie().PonColorFondo(0xC0C0C0);
    return d;
}

// The whole degrees of the number that begins the text (none: 0).
double GradosDe(const QString& t) {
    // Cutting goes toward zero: 45.9 gives 45 and -3.7 gives -3.
    return std::trunc(LeeNumero(t));
}

// The value behind a spin, with angles in radians. Any number outside 25 to 29 yields Zoom, so
// callers must keep k within 25 to 30.
double Valor(int16_t k) {
    switch (k) {
    case 25:
        return LongitudObs;
    case 26:
        return LatitudObs;
    case 27:
        return ZonaHoraria;
    case 28:
        return Direccion;
    case 29:
        return Elevacion;
    default:
        return Zoom;
    }
}

} // namespace

Locali* DialogoLocali() {
    return dialogo;
}

Locali::Locali() : Dialogo(8910, 7335) {
    dialogo = this;
    QWidget* arriba = CreaMarco(this, Twips(105, 75, 8670, 2790));
    TituloDeMarco(arriba, QStringLiteral("   Localidad "), Twips(3825, 15, 1005, 195));

    Cbo_Localidad = new QComboBox(arriba);
    Cbo_Localidad->setGeometry(Twips(300, 345, 2445, 345));
    QFont fija(QStringLiteral("DejaVu Sans Mono"));
    fija.setPixelSize(11);
    fija.setBold(false);
    Cbo_Localidad->setFont(fija);
    Cbo_Localidad->setStyleSheet(
        QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: #000080; "
                       "background: #ffffff; }"));
    // activated comes only from a choice by the user. Selecting a row from code, as
    // LlenaLocalidades does, does not reload the place.
    connect(Cbo_Localidad, &QComboBox::activated, this,
            [this](int fila) { Cbo_LocalidadClick(fila); });

    QWidget* abajo = CreaMarco(this, Twips(105, 2985, 8670, 3225));
    TituloDeMarco(abajo, QStringLiteral("   Orientación    "), Twips(3780, 15, 1095, 225));
    QWidget* marcos[3] = {CreaMarco(abajo, Twips(240, 225, 2510, 2775)),
                          CreaMarco(abajo, Twips(3075, 225, 2510, 2775)),
                          CreaMarco(abajo, Twips(5910, 225, 2510, 2775))};

    // Text lengths for spins 25 to 30, indexed by k - 25.
    const int largos[6] = {14, 13, 5, 7, 3, 4};
    for (int16_t k = 25; k <= 30; ++k) {
        // Spins 25 to 27 are stacked in the upper frame, 660 twips apart (855, 1515, 2175). Spins
        // 28 to 30 go one to each lower frame, at the same position.
        QWidget* padre = k <= 27 ? arriba : marcos[k - 28];
        const QRect lugar =
            k <= 27 ? Twips(150, 855 + 660 * (k - 25), 2760, 435) : Twips(205, 345, 2100, 435);
        // A reference into the member array, not a copy: the AlMover handler below captures it and
        // needs the element to stay in place as long as the control.
        ControlSpin& s = Spin[static_cast<size_t>(k)];
        s = CreaSpin(padre, lugar, QRect(0, 5, 40, 19), largos[k - 25] + 1);
        if (k > 26) s.Tex->setMaxLength(largos[k - 25]);
        s.Pic->Superficie().PonColorFondo(0x008000);
        s.Pic->Superficie().PonFuente(FuenteControlesEstrecha());
        QFont negrita = FuenteControlesEstrecha();
        negrita.setBold(true);
        s.Tex->setFont(negrita);
        s.Pic->AlPulsar = [this, k](int16_t, int16_t, float, float y) { Pic_Spin_MouseDown(k, y); };
        s.Pic->AlMover = [&s](int16_t, int16_t, float x, float y) {
            CompruebaCursorSpin(*s.Pic, static_cast<int>(std::lround(x)),
                                static_cast<int>(std::lround(y)));
        };
        s.Pic->AlSoltar = [](int16_t, int16_t, float, float) { SpinPulsado = Falso; };
        // textChanged also fires when code calls setText, so Tex_Spin_Change has to tell the two
        // cases apart.
        connect(s.Tex, &QLineEdit::textChanged, this, [this, k] { Tex_Spin_Change(k); });
        connect(s.Tex, &QLineEdit::returnPressed, this, [this, k] { Tex_Spin_KeyPress(k, 13); });
        AlRecibirFoco(s.Tex, [this, k] { Tex_Spin_GotFocus(k); });
        AlPerderFoco(s.Tex, [this, k] { Tex_Spin_LostFocus(k); });
    }

    // Loaded first because the control takes its size from it. It stays unmarked, and RayasMapa
    // copies it back to remove the old lines.
    mapa_.CargaImagen(QStringLiteral(":/mapa.png"));
    Pic_Mapa = CreaControl(arriba, Px(3030), Px(360), mapa_.AnchoPixeles(), mapa_.AltoPixeles());
    Pic_Mapa->setFocusPolicy(Qt::TabFocus);

    Pic_Direc = Dial(marcos[0]);
    Pic_Eleva = Dial(marcos[1]);
    Pic_Zoom = Dial(marcos[2]);

    SobrescritoEnSuSitio(Spin[25].Tex);
    SobrescritoEnSuSitio(Spin[26].Tex);
    setTabOrder(Cbo_Localidad, Spin[25].Tex);
    // Chains each field to the next, 25 to 30, in the same order that Enter follows in
    // Tex_Spin_KeyPress.
    for (int16_t k = 25; k < 30; ++k)
        setTabOrder(Spin[static_cast<size_t>(k)].Tex, Spin[static_cast<size_t>(k + 1)].Tex);
    setTabOrder(Spin[30].Tex, Pic_Mapa);

    ColocaBotones(2131, QStringLiteral(" Ayuda sobre Localización "),
                  QStringLiteral(" Salir de Localización "));

    // These functions hold this object's address in a structure that outlives it, so each one set
    // here must also be cleared in the destructor.
    RefrescosSpin& r = Refrescos();
    r.RayasMapa = [this] { RayasMapa(); };
    r.DibujaDireccion = [this] { DibujaDireccion(); };
    r.DibujaElevacion = [this] { DibujaElevacion(); };
    r.DibujaZoom = [this] { DibujaZoom(); };
    Form_Load();
}

Locali::~Locali() {
    // Only the registered dialog clears the functions; if a newer one has replaced it, the newer
    // one's stay in place.
    if (dialogo == this) {
        dialogo = nullptr;
        Refrescos().RayasMapa = nullptr;
        Refrescos().DibujaDireccion = nullptr;
        Refrescos().DibujaElevacion = nullptr;
        Refrescos().DibujaZoom = nullptr;
    }
}

void Locali::Form_Load() {
    LlenaLocalidades();
    ActualizaFechaHora();
    ActualizaTextosLocali();
    RayasMapa();
    // The fixed part of the two dials: ring, dots and letters. The white filled circle covers the
    // sectors that ActualizaTextosLocali has just drawn, which is why both are drawn again after
    // this loop.
    for (CajaImagen* d : {Pic_Direc, Pic_Eleva}) {
        SuperficieImagen& s = d->Superficie();
        s.PonColorPluma(0xFF0000);
        s.PonRelleno(RELLENO_SOLIDO);
        s.PonColorRelleno(0xFFFFFF);
        s.Circulo(50, 50, 49, 0xFF);
        DibujaPuntos(*d);
        const bool direccion = d == Pic_Direc;
        const std::pair<QPointF, QString> letras[4] = {
            {{47, 1}, QStringLiteral("N")},
            {direccion ? QPointF(92, 45) : QPointF(91, 42),
             direccion ? QStringLiteral("E") : QStringLiteral("H")},
            {{47, 90}, QStringLiteral("S")},
            {direccion ? QPointF(2, 45) : QPointF(3, 42),
             direccion ? QStringLiteral("W") : QStringLiteral("H")}};
        for (const auto& [p, letra] : letras) {
            s.Posiciona(static_cast<float>(p.x()), static_cast<float>(p.y()));
            s.Texto(letra);
        }
        d->update();
    }
    DibujaDireccion();
    DibujaElevacion();
    for (int16_t k = 25; k <= 30; ++k)
        DibujaSpin(*Spin[static_cast<size_t>(k)].Pic, *Spin[static_cast<size_t>(k)].Tex, k,
                   Valor(k));
    PonCursor(Cbo_Localidad, 21);
}

void Locali::LlenaLocalidades() {
    if (Cbo_Localidad->count() != FilasLocalidad.size()) {
        // Clearing and refilling change the current row; the blocker keeps those changes from
        // reaching listeners.
        const QSignalBlocker bloqueo(Cbo_Localidad);
        Cbo_Localidad->clear();
        Cbo_Localidad->addItems(FilasLocalidad);
    }
    // An index outside the rows leaves the selection as it stands.
    if (LugarActual >= 0 && LugarActual < Cbo_Localidad->count())
        Cbo_Localidad->setCurrentIndex(LugarActual);
}

void Locali::Cbo_LocalidadClick(int fila) {
    if (fila < 0 || fila >= static_cast<int>(Lugares.size())) return;
    // Must be set before the next call, which takes no argument and works from the state. The
    // fields and map lines are then renewed from what it leaves there.
    LugarActual = static_cast<int16_t>(fila);
    Locali_CboLocalidadClick();
    Spin[25].Tex->setText(FormateaLongitud(LongitudObs));
    Spin[26].Tex->setText(FormateaLatitud(LatitudObs));
    Spin[27].Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[27].Formato));
    RayasMapa();
}

void Locali::RayasMapa() {
    SuperficieImagen& s = Pic_Mapa->Superficie();
    s.CopiaDe(mapa_, 0, 0, mapa_.AnchoPixeles(), mapa_.AltoPixeles(), 0, 0);
    // The map has one pixel per degree, with longitude 0 at x 183 and positive longitudes to the
    // left; latitude 0 is at y 87. Longitude 30 and latitude 40 degrees give x 153 and y 47.
    double x = 183 - LongitudObs * GRADOS_POR_RADIAN;
    // Past half a turn the line re-enters from the right: 200 degrees gives -17, and adding 360
    // gives 343.
    if (LongitudObs > PI) x += 360;
    const double y = 87 - LatitudObs * GRADOS_POR_RADIAN;
    s.Linea(static_cast<float>(x), 2, static_cast<float>(x), 148, 0xFF);
    s.Linea(2, static_cast<float>(y), 363, static_cast<float>(y), 0xFF);
    Pic_Mapa->update();
}

void Locali::DibujaPuntos(CajaImagen& dial) {
    // Sixteen points 22.5 degrees apart, clockwise from the top, at 40 pixels from the centre (50,
    // 50). That is just outside the radius of 39 that DiscoBlanco repaints, so they survive each
    // redraw.
    static constexpr int PUNTOS[16][2] = {
        {50, 10}, {66, 13}, {79, 22}, {87, 35}, {90, 50}, {87, 65}, {79, 78}, {66, 87},
        {50, 90}, {34, 87}, {21, 78}, {13, 65}, {10, 50}, {13, 35}, {21, 22}, {34, 13}};
    const bool direccion = &dial == Pic_Direc;
    for (int i = 0; i < 16; ++i) {
        // Points 9 to 11 lie between the bottom and the left side; the elevation dial goes without
        // them.
        if (!direccion && i >= 9 && i <= 11) continue;
        dial.Superficie().Punto(static_cast<float>(PUNTOS[i][0]), static_cast<float>(PUNTOS[i][1]),
                                0);
    }
}

namespace {

// Brings an angle into one turn by adding or taking a single turn, so 7.0 becomes 0.717. An angle
// further out would need more. With cerradoArriba an exact 0 becomes a full turn; without it 0
// stays 0.
double EnVuelta(double a, bool cerradoArriba) {
    if (a > DOS_PI) a -= DOS_PI;
    if (cerradoArriba ? a <= 0 : a < 0) a += DOS_PI;
    return a;
}

// The chart's field of view. The dialog is made before the first
// configuration sets the zoom, while it is still 0.
double Campo() {
    // Half a turn divided by the zoom: zoom 1 gives 180 degrees and zoom 4 gives 45.
    return 3.1415926536 / std::max(Zoom, 1.0f);
}

void DiscoBlanco(SuperficieImagen& s) {
    s.PonRelleno(RELLENO_SOLIDO);
    s.PonColorRelleno(0xFFFFFF);
    s.Circulo(50, 50, 39, 0xFFFFFF);
}

} // namespace

void Locali::DibujaDireccion() {
    SuperficieImagen& s = Pic_Direc->Superficie();
    const double campo = Campo();
    DiscoBlanco(s);
    // Direction runs clockwise from the top, arcs counterclockwise from the right, so the centre
    // is 450 degrees less the direction. For direction 0 at zoom 4 the edges are 427.5 and 472.5,
    // which EnVuelta turns into 67.5 and 112.5, around the top.
    const double c = 2.5 * 3.1415926536 - Direccion;
    const double a = EnVuelta(c - campo / 2, true);
    const double b = EnVuelta(c + campo / 2, true);
    s.PonColorRelleno(0xFF00);
    s.Arco(50, 50, 39, -a, -b, 0x8000);
    Pic_Direc->update();
}

void Locali::DibujaElevacion() {
    SuperficieImagen& s = Pic_Eleva->Superficie();
    const double campo = Campo();
    DiscoBlanco(s);
    s.PonColorRelleno(0x808080);
    // The lower half goes first so that the view sector covers it, and the horizon line goes last
    // so that it stays visible over both.
    s.Arco(50, 50, 39, -3.1415926536, -6.2831853072, 0x808080);
    // Elevation is already measured counterclockwise from the right. At 20 degrees and zoom 4 the
    // lower edge is -2.5, which becomes 357.5, and the upper edge is 42.5.
    const double a = EnVuelta(Elevacion - campo / 2, true);
    const double b = EnVuelta(Elevacion + campo / 2, false);
    s.PonColorRelleno(0xFF00);
    s.Arco(50, 50, 39, -a, -b, 0x8000);
    s.Linea(11, 50, 89, 50, 0x808080);
    Pic_Eleva->update();
}

void Locali::DibujaZoom() {
    SuperficieImagen& s = Pic_Zoom->Superficie();
    // This dial has no fixed part from Form_Load, so it is wiped and drawn whole each time. The
    // scale puts the origin at its centre.
    s.Limpia();
    s.Escala(-50, -50, 101, 101);
    s.PonRelleno(RELLENO_SOLIDO);
    s.PonColorRelleno(0);
    s.Circulo(0, 0, 49, 0);
    static constexpr float CUERDAS[6][4] = {{-24, -43, 25, -43}, {-43, -23, 44, -23},
                                            {-49, 0, 50, 0},     {-43, 23, 44, 23},
                                            {-24, 43, 25, 43},   {0, -49, 0, 50}};
    for (const auto& l : CUERDAS)
        s.Linea(l[0], l[1], l[2], l[3], 0xFF00FF);
    // At zoom 2 the box is 87.3 wide and 65 high. While Zoom is still 0 the width is infinite, but
    // the test below keeps it from being drawn.
    const double w = 101 * 1.7278618 / Zoom;
    const double h = std::nearbyint(0.75 * w);
    s.PonRelleno(RELLENO_TRANSPARENTE);
    // At zoom 1 the box would be about 174 wide, well outside the disc of radius 49, so it is left
    // out.
    if (Zoom > 1)
        s.Caja(static_cast<float>(-w / 2), static_cast<float>(-h / 2), static_cast<float>(w / 2),
               static_cast<float>(h / 2), 0xFFFFFF);
    Pic_Zoom->update();
}

// Rewrites the fields and dials from the state. The map lines are not included: a caller that has
// moved the place must call RayasMapa too.
void Locali::ActualizaTextosLocali() {
    LlenaLocalidades();
    Spin[25].Tex->setText(FormateaLongitud(LongitudObs));
    Spin[26].Tex->setText(FormateaLatitud(LatitudObs));
    Spin[27].Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[27].Formato));
    // The time dialog shows the same zone in its own spin. It may not have been made yet, hence
    // the test.
    if (Hora* h = DialogoHora())
        h->Spin31.Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[31].Formato));
    Spin[28].Tex->setText(FormateaDireccion(Direccion));
    Spin[29].Tex->setText(FormateaElevacion(Elevacion));
    Spin[30].Tex->setText(FormateaNumero(Zoom, TablaSpin[30].Formato));
    DibujaDireccion();
    DibujaElevacion();
    DibujaZoom();
}

void Locali::Pic_Spin_MouseDown(int16_t k, float y) {
    if (CursorActual != 21) return;
    ControlSpin& s = Spin[static_cast<size_t>(k)];
    const int yy = static_cast<int>(std::lround(y));
    // Zone and zoom are handed over as the state variables themselves. The other values go as a
    // float copy that is dropped here, so storing them is left to PulsaSpin.
    if (k == 27) {
        PulsaSpin(*s.Pic, *s.Tex, k, ZonaHoraria, yy);
    } else if (k == 30) {
        PulsaSpin(*s.Pic, *s.Tex, k, Zoom, yy);
    } else {
        float v = static_cast<float>(Valor(k));
        PulsaSpin(*s.Pic, *s.Tex, k, v, yy);
    }
}

void Locali::Tex_Spin_Change(int16_t k) {
    // Without this test, text written by a step or by the editors below would come back here as if
    // it had been typed.
    if (SpinPulsado || EditandoTexto) return;
    QLineEdit& t = *Spin[static_cast<size_t>(k)].Tex;
    if (k == 25) {
        EditaTextoLongitud(t, 25, static_cast<float>(LongitudObs));
        // Read after the editor has run, so that the value applied is the one the edit left in the
        // state. Only longitude and latitude follow each keystroke; the others wait until the
        // field is left.
        double v = LongitudObs;
        AplicaSpin(25, v);
    } else if (k == 26) {
        EditaTextoAngulo(t, 26, static_cast<float>(LatitudObs));
        double v = LatitudObs;
        AplicaSpin(26, v);
    }
}

void Locali::Tex_Spin_GotFocus(int16_t k) {
    Spin[static_cast<size_t>(k)].Tex->setSelection(0,
                                                   static_cast<int>(TablaSpin[k].Formato.size()));
}

void Locali::Tex_Spin_KeyPress(int16_t k, int tecla) {
    if (tecla != 13) return;
    // Moving the focus is enough to apply the text, because the field left behind runs
    // Tex_Spin_LostFocus.
    if (k < 30)
        Spin[static_cast<size_t>(k + 1)].Tex->setFocus();
    else
        Pic_BotSalir->setFocus();
}

void Locali::Tex_Spin_LostFocus(int16_t k) {
    QLineEdit& caja = *Spin[static_cast<size_t>(k)].Tex;
    QString t = caja.text().toUpper();
    const RegSpin& s = TablaSpin[k];
    if (k == 28) {
        // The last two characters may name a compass point. West is accepted as W and turned into
        // the O used in the list, so "SW" becomes "SO".
        QString r = t.right(2).remove(QLatin1Char(' '));
        if (r == QStringLiteral("W"))
            r = QStringLiteral("O");
        else if (r == QStringLiteral("NW"))
            r = QStringLiteral("NO");
        else if (r == QStringLiteral("SW"))
            r = QStringLiteral("SO");
        // The number is the default reading; a compass name alone replaces it below.
        double v = GradosDe(t) * 0.01745329252;
        v = std::clamp(v, static_cast<double>(s.Minimo), static_cast<double>(s.Maximo));
        static const QStringList PUNTOS = {
            QStringLiteral("N"), QStringLiteral("NE"), QStringLiteral("E"), QStringLiteral("SE"),
            QStringLiteral("S"), QStringLiteral("SO"), QStringLiteral("O"), QStringLiteral("NO")};
        const int punto = PUNTOS.indexOf(r);
        // The name counts only when it is the whole text. "SO" is entry 5 and gives 225 degrees,
        // while "100 SO" keeps its 100. A bare "90" is not in the list and stays a number.
        if (!r.isEmpty() && QString(t).remove(QLatin1Char(' ')).size() == r.size() && punto >= 0)
            v = punto * 45 * 0.01745329252;
        caja.setText(FormateaDireccion(v));
        AplicaSpin(28, v);
    } else if (k == 29) {
        double v = std::clamp(GradosDe(t) * 0.01745329252, static_cast<double>(s.Minimo),
                              static_cast<double>(s.Maximo));
        caja.setText(FormateaElevacion(v));
        AplicaSpin(29, v);
    } else if (k == 27 || k == 30) {
        // A text with no number keeps the current value.
        double v = 0;
        QString texto;
        if (!LeeTextoMedios(t, k, v, texto)) {
            caja.setText(FormateaNumero(Valor(k), s.Formato));
            return;
        }
        caja.setText(texto);
        AplicaSpin(k, v);
    }
}

void Locali::Pic_BotSalir_MouseDown() {
    // Comes first so that a value still being typed takes part in the calculations below.
    ConfirmaCampo();
    EnlacesActuales().PonPunteroPantalla(11);
    EmiteSonido(0, 9);
    CalculaTiempoSidereo();
    AjustaEscala();
    CalculaAzimutVista();
    DibujaCielo();
    ActualizaTextosLocali();
    done(QDialog::Accepted);
    EnlacesActuales().PonPunteroPantalla(0);
}

void Locali::showEvent(QShowEvent* e) {
    // The list or the current place may have changed while the dialog was hidden, so it is brought
    // up to date before being shown.
    LlenaLocalidades();
    Dialogo::showEvent(e);
}

} // namespace nimbora
