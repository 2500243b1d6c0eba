/*
 * Builds the main window, places its parts and turns mouse, key and timer events into changes of
 * the shared view and clock state, followed by a redraw. The constructor makes the widgets and
 * registers the drawing surfaces, Form_Load lays them out, and from then on resizeEvent repeats
 * the layout. Presses on the up/down controls run a loop in SubBajHaPulsado that serves events
 * itself, so other handlers stop it by clearing SubBajPulsado and Animando. Dialogs are reached
 * through function slots that may be empty. The real-time timer moves FechaJuliana by whole
 * elapsed minutes, whatever the rhythm of its ticks.
 */
#include "ui/cielo.h"

#include "model/angulos.h"
#include "model/calendario.h"
#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "render/situacion.h"
#include "ui/controles.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace nimbora {

namespace {

// Set by the constructor and cleared by the destructor, so it is null outside the window's
// lifetime.
Cielo* principal = nullptr;

constexpr int ANCHO_BOTONERA = 141, ALTO_BOTONERA = 300;
constexpr int ANCHO_MANDO = 72, ALTO_MANDO = 211;
constexpr int ALTO_INFO_LOCALI = 47, ALTO_INFO_CURSOR = 26;
// Entry 0 is a filler, since the buttons count from 1. Two columns start at x = 15 and 78; button
// 7 stands alone at 46, about the middle of the 141 pixels for a 48-pixel face.
constexpr int16_t POS_X_BOTON[10] = {0, 15, 78, 15, 78, 15, 78, 46, 15, 78};
constexpr int16_t POS_Y_BOTON[10] = {0, 10, 10, 68, 68, 126, 126, 184, 242, 242};
constexpr int32_t FONDO_CAMPOS = 0xC8D0D4; // the system's scroll-bar grey

// Indexed by the control's number 1 to 5; the empty entry 0 keeps the index equal to that number.
const char16_t* const TITULOS_SUBBAJ[6] = {u"",     u"Dirección", u"Elevación",
                                           u"Zoom", u"Tiempo",    u"Animación"};
const char16_t* const AYUDAS_BOTON[10] = {u"",
                                          u" Mantenimiento de configuraciones ",
                                          u" Personalizar ",
                                          u" Localización ",
                                          u" Fecha y Hora ",
                                          u" Objetos ",
                                          u" Buscar objetos ",
                                          u" Imprimir ",
                                          u" Ayuda de la aplicación ",
                                          u" Salir de la aplicación "};

// The stored widths of the fields, and the gaps before each one.
constexpr int ANCHOS_CURSOR[4] = {109, 108, 112, 115};
// The first gap of a row is not read, because Fila starts at the origin. Widths and gaps of this
// row add up to 700 pixels, as do those of the two location rows, so the three share both edges; a
// changed width needs a gap changed to match.
constexpr int HUECOS_CURSOR[4] = {0, 15, 226, 15};
constexpr int ANCHOS_FILA1[6] = {124, 82, 77, 112, 87, 73};
constexpr int HUECOS_FILA1[6] = {0, 15, 15, 85, 15, 15};
constexpr int ANCHOS_FILA2[6] = {124, 57, 121, 57, 131, 112};
constexpr int HUECOS_FILA2[6] = {0, 4, 30, 4, 30, 30};

// Lays a row out from left to right by adding up widths and gaps. On a 1024-pixel screen the
// cursor row starts at 161, then 161 + 109 + 15 = 285, 285 + 108 + 226 = 619 and 619 + 112 + 15 =
// 746. N ties both tables to the same length at compile time.
template <size_t N>
std::array<CampoInformacion, N> Fila(int anchoPantalla, const int (&anchos)[N],
                                     const int (&huecos)[N]) {
    std::array<CampoInformacion, N> fila{};
    int x = OrigenFilasInformacion(anchoPantalla);
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) x += fila[i - 1].Ancho + huecos[i];
        fila[i] = {x, anchos[i]};
    }
    return fila;
}

QString TextoLugar() {
    // LugarActual may point at no place of the list; the field is then left empty instead of
    // reading outside it.
    if (LugarActual < 0 || LugarActual >= static_cast<int>(Lugares.size())) return QString();
    return Lugares[static_cast<size_t>(LugarActual)].Nombre;
}

// The legend panel, framed in cyan.
class CajaMuestra : public CajaImagen {
  public:
    using CajaImagen::CajaImagen;

  protected:
    void paintEvent(QPaintEvent* e) override {
        // The picture goes first, so that the frame lies on top of it.
        CajaImagen::paintEvent(e);
        QPainter p(this);
        p.setPen(QColor(ARgb(0xFFFF00)));
        // A one-pixel outline drawn by drawRect reaches one pixel past the given size, hence the -
        // 1 that keeps the right and bottom edges inside.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// Rounds to the nearest whole number, halves to even in the default rounding mode: 32.5 gives 32
// and 33.5 gives 34. The clamp comes before the cast, as converting a float outside the 16-bit
// range is undefined.
int16_t Entero(float v) {
    return static_cast<int16_t>(std::nearbyint(std::clamp(v, -32768.0f, 32767.0f)));
}

// Calling an empty std::function throws, so a hook that nobody has filled is skipped.
void Llama(const std::function<void()>& f) {
    if (f) f();
}

constexpr uint32_t MS_MINUTO = 60000;

} // namespace

TemporizadorTiempoReal::TemporizadorTiempoReal() {
    tic_.setInterval(1000);
}

// Places the start of the minute in the past by the seconds already counted: with ContadorSegundos
// at 20 the first minute is complete after 40 more seconds. If the subtraction goes below zero it
// wraps, and the unsigned difference in MinutosCumplidos wraps back.
void TemporizadorTiempoReal::start() {
    const int16_t segundos = std::clamp<int16_t>(ContadorSegundos, 0, 59);
    inicioMinuto_ = Kit().Reloj() - static_cast<uint32_t>(segundos) * 1000;
    tic_.start();
}

void TemporizadorTiempoReal::stop() {
    tic_.stop();
}

int TemporizadorTiempoReal::MinutosCumplidos() {
    // The unsigned difference stays right when the 32-bit count passes through zero between two
    // calls.
    const uint32_t transcurrido = Kit().Reloj() - inicioMinuto_;
    const uint32_t minutos = transcurrido / MS_MINUTO;
    // The count starts again at each completed minute, so the clock's
    // readings never need more than 32 bits between two ticks.
    inicioMinuto_ += minutos * MS_MINUTO;
    // The seconds come from the same reading as the minutes. With 125300 ms elapsed, 2 minutes are
    // returned, the start moves on by 120000 ms and 5 seconds remain here.
    ContadorSegundos = static_cast<int16_t>((transcurrido % MS_MINUTO) / 1000);
    return static_cast<int>(std::min<uint32_t>(minutos, INT16_MAX));
}

int OrigenFilasInformacion(int anchoPantalla) {
    // Dividing by 2.0 keeps the half that the rounding needs: 1023 gives 160.5 and so 160, 1025
    // gives 161.5 and so 162. A screen narrower than 702 pixels gives a negative edge.
    return static_cast<int>(std::nearbyint((anchoPantalla - 702) / 2.0));
}

std::array<CampoInformacion, 4> FilaCursor(int anchoPantalla) {
    return Fila(anchoPantalla, ANCHOS_CURSOR, HUECOS_CURSOR);
}
std::array<CampoInformacion, 6> FilaLocalizacion1(int anchoPantalla) {
    return Fila(anchoPantalla, ANCHOS_FILA1, HUECOS_FILA1);
}
std::array<CampoInformacion, 6> FilaLocalizacion2(int anchoPantalla) {
    return Fila(anchoPantalla, ANCHOS_FILA2, HUECOS_FILA2);
}

Cielo* VentanaPrincipal() {
    return principal;
}

// Widgets are made with a parent, which deletes them with the window. Positions that depend on the
// screen size are left to Form_Load and resizeEvent; the panels and buttons hidden here wait for
// MuestraPaneles or MuestraRestaurar.
Cielo::Cielo() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    principal = this;
    setWindowTitle(QStringLiteral("NIMBORA"));
    setWindowIcon(QIcon(QStringLiteral(":/icono.png")));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);

    Pic_Carta = new CajaImagen(this);
    Pic_Carta->PonEscalaPixeles(false);
    Pic_Carta->AlPulsar = [this](int16_t b, int16_t, float x, float y) { Form_MouseDown(b, x, y); };
    Pic_Carta->AlMover = [this](int16_t, int16_t, float x, float y) { Form_MouseMove(x, y); };
    // The renderer draws through this registered pointer, which the destructor must withdraw
    // before the box is deleted.
    PonSuperficieCielo(&Pic_Carta->Superficie());

    Pic_Muestra = new CajaMuestra(this);
    Pic_Muestra->PonEscalaPixeles(false);
    Pic_Muestra->setGeometry(0, 0, 135, 377);
    Pic_Muestra->hide();
    PonSuperficieMuestra(&Pic_Muestra->Superficie());

    Pic_Botonera = new CajaImagen(this);
    for (int16_t k = 1; k <= 9; ++k) {
        CajaImagen* b = new CajaImagen(Pic_Botonera);
        b->setToolTip(QString::fromUtf16(AYUDAS_BOTON[k]));
        // k is captured by value: the handler runs long after the loop variable is gone.
        b->AlPulsar = [this, k](int16_t, int16_t, float, float) { Pic_Boton_MouseDown(k); };
        Pic_Boton[k] = b;
    }

    Pic_Mando = CreaControl(this, 0, 0, ANCHO_MANDO, ALTO_MANDO);
    Pic_Mando->hide();
    for (int16_t k = 1; k <= 5; ++k) {
        // The 35-pixel step puts the five controls at y = 5, 40, 75, 110 and 145. The last ends at
        // 175, clear of the step button at 184. CaraSubBaj repeats this position formula, so both
        // must change together.
        CajaImagen* c = CreaControl(Pic_Mando, 3, 5 + 35 * (k - 1), 66, 30);
        // "Animación" and its blanks fit the control's 66 pixels only in
        // the narrower face.
        c->Superficie().PonFuente(FuenteControlesEstrecha());
        c->AlPulsar = [this, k](int16_t, int16_t, float x, float y) {
            Pic_SubBaj_MouseDown(k, x, y);
        };
        c->AlMover = [this, k](int16_t, int16_t, float x, float y) {
            Pic_SubBaj_MouseMove(k, x, y);
        };
        c->AlSoltar = [this, k](int16_t, int16_t, float, float) { Pic_SubBaj_MouseUp(k); };
        Pic_SubBaj[k] = c;
    }
    Pic_Pulsador44 = CreaControl(Pic_Mando, 3, 184, 66, 23);
    // The longest step captions ("1 MILENIO SOL.") fit its 66 pixels only
    // in the condensed face.
    Pic_Pulsador44->Superficie().PonFuente(FuenteControlesCondensada());
    Pic_Pulsador44->setToolTip(QStringLiteral("Tiempo de animación"));
    Pic_Pulsador44->AlPulsar = [this](int16_t, int16_t, float, float) {
        Pic_Pulsador_MouseDown(44);
    };
    // A child of the window, not of the button panel, because it sits just below that panel's
    // bottom edge, where a child of the panel would be clipped.
    Pic_Pulsador45 = CreaControl(this, 0, 0, ANCHO_BOTONERA, 23);
    Pic_Pulsador45->Superficie().PonFuente(FuenteControlesEstrecha());
    Pic_Pulsador45->AlPulsar = [this](int16_t, int16_t, float, float) {
        Pic_Pulsador_MouseDown(45);
    };
    Pic_Pulsador45->hide();

    Pic_InfoCursor = new QWidget(this);
    Pic_InfoLocali = new QWidget(this);
    for (QWidget* panel : {Pic_InfoCursor, Pic_InfoLocali}) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(ARgb(0xC0C0C0)));
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
        panel->hide();
    }
    // Fields start at x = 0 and ColocaCampos moves them into place. The widths here repeat the
    // ANCHOS tables in the same order; a difference would make neighbours overlap or spread the
    // gaps.
    Tex_ARecta = Campo(Pic_InfoCursor, 2, 109);
    Tex_Dec = Campo(Pic_InfoCursor, 2, 108);
    Tex_Altitud = Campo(Pic_InfoCursor, 2, 112);
    Tex_Azimuth = Campo(Pic_InfoCursor, 2, 115);
    Tex_Loca = Campo(Pic_InfoLocali, 2, 124);
    Tex_Longi = Campo(Pic_InfoLocali, 2, 82);
    Tex_Lati = Campo(Pic_InfoLocali, 2, 77);
    Tex_Direc = Campo(Pic_InfoLocali, 2, 112);
    Tex_Eleva = Campo(Pic_InfoLocali, 2, 87);
    Tex_Zoom = Campo(Pic_InfoLocali, 2, 73);
    Tex_FecUni = Campo(Pic_InfoLocali, 23, 124);
    Tex_HorUni = Campo(Pic_InfoLocali, 23, 57);
    Tex_FecLoc = Campo(Pic_InfoLocali, 23, 121);
    Tex_HorLoc = Campo(Pic_InfoLocali, 23, 57);
    Tex_FecJul = Campo(Pic_InfoLocali, 23, 131);
    Tex_TiempoReal = Campo(Pic_InfoLocali, 23, 112);
    Tex_TiempoReal->setText(QStringLiteral("Animación tiempo real"));

    connect(&Tim_TiempoReal.Tic(), &QTimer::timeout, this, [this] { Tim_TiempoReal_Timer(); });

    // The filter is set on the application because keys and double clicks are delivered to the
    // child under them or with the focus, not to this window. Registering as the chart window
    // comes last, when the widgets its calls touch exist.
    qApp->installEventFilter(this);
    PonVentanaCarta(this);
}

// Each shared pointer is cleared only if it still refers to this window, so that one registered
// later by another window is kept. The children are still alive here: the QWidget base destructor
// deletes them after this body.
Cielo::~Cielo() {
    if (qApp) qApp->removeEventFilter(this);
    if (VentanaDeCarta() == this) PonVentanaCarta(nullptr);
    if (SuperficieCielo() == &Pic_Carta->Superficie()) PonSuperficieCielo(nullptr);
    if (SuperficieMuestra() == &Pic_Muestra->Superficie()) PonSuperficieMuestra(nullptr);
    if (principal == this) principal = nullptr;
}

QLabel* Cielo::Campo(QWidget* panel, int y, int ancho) {
    // Display fields: the program writes them, the user reads them.
    auto* t = new QLabel(panel);
    t->setGeometry(0, y, ancho, 19);
    t->setAlignment(Qt::AlignCenter);
    t->setFont(FuenteControlesEstrecha());
    t->setCursor(Qt::ArrowCursor);
    // The four border colours run top, right, bottom, left: grey above and at the left, white at
    // the right and below, which makes the field look sunken.
    t->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; background: %1; "
                                    "border: 1px solid; border-color: #808080 #ffffff #ffffff "
                                    "#808080; padding: 0px; }")
                         .arg(QColor(ARgb(FONDO_CAMPOS)).name()));
    return t;
}

// Gives null for an index other than 44 and 45, which Pic_Pulsador_MouseDown takes as nothing to
// do.
CajaImagen* Cielo::Pulsador(int16_t indice) const {
    return indice == 44 ? Pic_Pulsador44 : indice == 45 ? Pic_Pulsador45 : nullptr;
}

void Cielo::ColocaCarta() {
    Pic_Carta->setGeometry(0, 0, width(), height());
    // The renderer draws on the chart's surface directly: bring it to the
    // new size now, not at the next paint.
    Pic_Carta->Superficie();
}

void Cielo::resizeEvent(QResizeEvent*) {
    ColocaCarta();
    // Before Form_Load only the chart follows the size. Afterwards the button panel is placed
    // first, since the control panel and the restore button take their position from it, and the
    // scale is fitted before the chart is drawn.
    if (!cargada_) return;
    DibujaBotonera();
    Pic_Mando->move(Pic_Botonera->x() - ANCHO_MANDO, 0);
    Pic_Pulsador45->move(Pic_Botonera->x(), Pic_Botonera->height());
    ColocaCampos();
    AjustaEscala();
    DibujaCielo();
}

void Cielo::Form_Load() {
    ColocaCarta();
    DibujaBotonera();
    Pic_Mando->move(Pic_Botonera->x() - ANCHO_MANDO, 0);
    SuperficieImagen& m = Pic_Mando->Superficie();
    m.PonColorFondo(0xC0C0C0);
    const float sw = static_cast<float>(m.AnchoPixeles()), sh = static_cast<float>(m.AltoPixeles());
    // White along the top and left, grey along the bottom and right: the panel looks raised.
    m.Linea(0, 0, sw - 1, 0, 0xFFFFFF);
    m.Linea(0, 0, 0, sh - 1, 0xFFFFFF);
    m.Linea(sw - 1, sh - 1, sw - 1, 0, 0x808080);
    m.Linea(sw - 1, sh - 1, 0, sh - 1, 0x808080);
    for (int16_t k = 1; k <= 5; ++k)
        SubBajDibuja(k, 9);
    Pic_Pulsador44->setGeometry(3, 184, 66, 23);
    Pic_Pulsador45->setGeometry(Pic_Botonera->x(), Pic_Botonera->height(), ANCHO_BOTONERA, 23);
    ColocaCampos();
    // Set at the end, so that a resize arriving earlier does not lay out or draw a half-prepared
    // window.
    cargada_ = true;
}

void Cielo::DibujaBotonera() {
    Pic_Botonera->setGeometry(width() - ANCHO_BOTONERA, 0, ANCHO_BOTONERA, ALTO_BOTONERA);
    SuperficieImagen& s = Pic_Botonera->Superficie();
    s.PonColorFondo(0x4060C0);
    const float sw = ANCHO_BOTONERA, sh = ALTO_BOTONERA;
    s.Caja(0, 0, sw - 1, sh - 1, 0x121A77);
    s.Linea(0, 0, sw, 0, 0x6688EE);
    s.Linea(0, 0, 0, sh, 0x6688EE);
    for (int k = 1; k <= 9; ++k) {
        Pic_Boton[k]->setGeometry(POS_X_BOTON[k], POS_Y_BOTON[k], 48, 48);
        Pic_Boton[k]->show();
        // The face offsets advance by 49 for 48-pixel buttons: 0 for button 1, 49 for button 2, up
        // to 392 for button 9.
        PintaCara(*Pic_Boton[k], 49 * (k - 1), 0);
        PonCursor(Pic_Boton[k], 21);
    }
    Pic_Botonera->update();
}

void Cielo::ColocaCampos() {
    const int ancho = width();
    // isVisibleTo tells whether the panel would show once the window does, so the layout is right
    // even before the window is on the screen. At a height of 768 the location panel starts at
    // 721; the cursor panel starts at 695 above it, or at 742 when it is hidden.
    const int abajo = height() - (Pic_InfoLocali->isVisibleTo(this) ? ALTO_INFO_LOCALI : 0);
    Pic_InfoLocali->setGeometry(0, height() - ALTO_INFO_LOCALI, ancho, ALTO_INFO_LOCALI);
    Pic_InfoCursor->setGeometry(0, abajo - ALTO_INFO_CURSOR, ancho, ALTO_INFO_CURSOR);
    const auto cursor = FilaCursor(ancho);
    QLabel* camposCursor[4] = {Tex_ARecta, Tex_Dec, Tex_Altitud, Tex_Azimuth};
    for (int i = 0; i < 4; ++i)
        camposCursor[i]->move(cursor[static_cast<size_t>(i)].Izquierda, 2);
    const auto f1 = FilaLocalizacion1(ancho), f2 = FilaLocalizacion2(ancho);
    // The order of these arrays must follow the width and gap tables, as field i takes position i.
    QLabel* fila1[6] = {Tex_Loca, Tex_Longi, Tex_Lati, Tex_Direc, Tex_Eleva, Tex_Zoom};
    QLabel* fila2[6] = {Tex_FecUni, Tex_HorUni, Tex_FecLoc, Tex_HorLoc, Tex_FecJul, Tex_TiempoReal};
    for (size_t i = 0; i < 6; ++i) {
        fila1[i]->move(f1[i].Izquierda, 2);
        fila2[i]->move(f2[i].Izquierda, 23);
    }
}

void Cielo::MuestraInformacion() {
    Tex_Loca->setText(TextoLugar());
    Tex_Longi->setText(FormateaLongitud(LongitudObs));
    Tex_Lati->setText(FormateaLatitud(LatitudObs));
    Tex_Direc->setText(QStringLiteral("Dirección = ") + FormateaDireccion(Direccion));
    Tex_Eleva->setText(QStringLiteral("Elevación = ") + FormateaElevacion(Elevacion));
    Tex_Zoom->setText(QStringLiteral("Zoom = ") + FormateaNumero(Zoom, u"#0.0"));
    // The result is left in the shared TextoFecha and TextoHora, so the universal texts must be
    // copied to their fields before the second call overwrites them with the local ones.
    FormateaFechaHora(FechaJuliana);
    Tex_FecUni->setText(QStringLiteral("T.U. = ") + TextoFecha);
    Tex_HorUni->setText(TextoHora);
    // Julian dates count in days, so hours are divided by 24: zone 1 with summer time adds 2/24 of
    // a day.
    const double local = FechaJuliana + ZonaHoraria / 24.0 + (HorarioVerano ? 1.0 / 24 : 0.0);
    FormateaFechaHora(local);
    Tex_FecLoc->setText(QStringLiteral("F.L. = ") + TextoFecha);
    Tex_HorLoc->setText(TextoHora);
    Tex_FecJul->setText(QStringLiteral("D.J. = ") +
                        FormateaNumero(FechaJuliana, u"#######0.000000"));
}

void Cielo::MuestraRestaurar(bool visible) {
    DibujaPulsador(*Pic_Pulsador45, 45, false, false);
    Pic_Pulsador45->setVisible(visible);
}

void Cielo::MuestraPaneles() {
    Pic_InfoLocali->setVisible(PanelLocalizacion != 0);
    Pic_InfoCursor->setVisible(PanelCursor != 0);
    Pic_Mando->setVisible(PanelControl != 0);
    Pic_Muestra->setVisible(PanelObjetos != 0);
    // Comes after the visibility changes, because the cursor panel's height on the screen depends
    // on whether the location panel shows.
    ColocaCampos();
}

void Cielo::ActualizaPaso() {
    // Units run from 1 to 12; another value falls back to 1, which keeps the name tables from
    // being read outside that range.
    const int unidad = UnidadPaso >= 1 && UnidadPaso <= 12 ? UnidadPaso : 1;
    TextosControl[44] = FormateaNumero(CantidadPaso, u"##0").trimmed() +
                        (CantidadPaso == 1 ? NombreUnidad[static_cast<size_t>(unidad)]
                                           : NombreUnidades[static_cast<size_t>(unidad)]);
    DibujaPulsador(*Pic_Pulsador44, 44, false, false);
}

void Cielo::ActualizaTextosLocali() {
    if (ActualizaLocali) ActualizaLocali();
}

void Cielo::SubBajDibuja(int16_t k, int16_t estado) {
    CaraSubBaj(k, estado);
    // repaint draws at once, where update would wait for the event loop, which the waits in
    // SubBajHaPulsado hold back.
    Pic_SubBaj[static_cast<size_t>(k)]->repaint();
}

// estado 1 lights the left mark, 0 the right one, and another value, such as the 9 used here for
// released, leaves both at rest. The surface changes without a repaint, which lets the animation
// show face and chart together.
void Cielo::CaraSubBaj(int16_t k, int16_t estado) {
    CajaImagen& c = *Pic_SubBaj[static_cast<size_t>(k)];
    c.move(3, 5 + 35 * (k - 1));
    DibujaMarco(c, QString::fromUtf16(TITULOS_SUBBAJ[k]));
    CopiaAtlas(c, AtlasControles(), estado == 1 ? 84 : 66, 35, 17, 10, 11, 14);
    CopiaAtlas(c, AtlasControles(), estado == 0 ? 84 : 66, 24, 17, 10, 38, 14);
}

// Has a side effect: while real time runs it shows the message before answering true, so call it
// only when the user has really asked for the refused action.
bool Cielo::RechazaTiempoReal() {
    if (!TiempoReal) return false;
    MuestraMensaje(QStringLiteral("Animando en Tiempo Real"),
                   QStringLiteral("En este momento,  la imagen  en  pantalla se esta animando en "
                                  "tiempo real,  por tanto,  no  puede utilizar  los  botones  de "
                                  "Fecha y Hora o los de Animación del Panel de Control."),
                   3, 1, 2211);
    return true;
}

// Repeats the step of control k until SubBajPulsado goes false. Control 5 latches: one press
// starts it and the next stops it. That second press arrives through AtiendeEventos inside the
// running loop, so this method is entered again; the inner call clears the flags, skips its own
// loop, draws and returns, and the outer loop then ends.
void Cielo::SubBajHaPulsado(int16_t k, int16_t x) {
    if (k == 5) {
        SubBajPulsado = SubBajPulsado ? Falso : Verdadero;
        Animando = SubBajPulsado;
        EmiteSonido(0, 4);
    } else {
        SubBajPulsado = Verdadero;
        Animando = Falso;
    }
    // The control is 66 pixels wide, so 33 splits it: x = 20 gives lado 1, backwards, and x = 35
    // gives lado 0, forwards.
    const int16_t lado = x < 33 ? 1 : 0;
    // Makes the sign of the step follow the half pressed: a step of 3 becomes -3 on the left and
    // returns to 3 on the right. A zero step stays zero.
    if ((k == 4 || k == 5) &&
        ((PasoAnimacion > 0 && lado == 1) || (PasoAnimacion < 0 && lado == 0)))
        PasoAnimacion = -PasoAnimacion;
    // One degree in radians, the step for direction and elevation.
    const double paso = DOS_PI / 360;
    const double signo = lado == 1 ? -1 : 1;
    while (SubBajPulsado) {
        SubBajDibuja(k, lado);
        if (!Animando) EmiteSonido(0, 4);
        EsperaRetardo(40);
        switch (k) {
        case 1:
            Direccion += signo * paso;
            // Whole turns are taken off at the exact 360 degrees: stepping
            // right from 359 degrees shows 0, never 360, and skips none.
            if (Direccion < -paso / 2)
                Direccion += DOS_PI;
            else if (Direccion >= DOS_PI - paso / 2)
                Direccion -= DOS_PI;
            // Catches the rounding remainder that the half-step tolerance above lets through:
            // stepping left from 1 degree may end a hair below zero, which becomes 0, while
            // stepping left from 0 has already become 359.
            if (Direccion < 0) Direccion = 0;
            RefrescaVista(k);
            break;
        case 2:
            Elevacion = std::clamp(Elevacion + signo * paso, 0.0, PI_MEDIOS);
            RefrescaVista(k);
            break;
        case 3:
            // Half a unit per pass, held between 1 and 15. The scale and the chart wait until the
            // key is released; meanwhile only texts and dials follow.
            Zoom = std::clamp(static_cast<float>(Zoom + signo * 0.5), 1.0f, 15.0f);
            RefrescaVista(k);
            break;
        case 4:
            AvanzaPaso();
            // Control 4 refreshes the fields on each pass and leaves the chart for the end of the
            // loop, whereas control 5 draws it on each pass.
            MuestraInformacion();
            break;
        default:
            // Added to the two waits of 40, this gives the animation 140 ms of waiting per pass
            // against 80 for the other controls.
            EsperaRetardo(60);
            Animando = Verdadero;
            AvanzaPaso();
            DibujaCielo();
            // Nothing waits between the new chart and the released keys:
            // they reach the screen in one repaint, and the window system
            // is waited for once instead of twice.
            CaraSubBaj(k, 9);
            Pic_Carta->repaint();
            break;
        }
        if (k != 5) SubBajDibuja(k, 9);
        EsperaRetardo(40);
        // Lets the queued mouse events reach the handlers that clear SubBajPulsado; without it the
        // loop would not see the key released.
        Kit().AtiendeEventos();
    }
    if (k == 3) AjustaEscala();
    DibujaCielo();
}

// Brings the location dialog's text, the information fields and the dials in line with the new
// value. Spins 28, 29 and 30 belong to controls 1, 2 and 3. A zoom change redraws all three dials,
// a change of direction or elevation its own.
void Cielo::RefrescaVista(int16_t k) {
    const RefrescosSpin& r = Refrescos();
    auto escribe = [this](int16_t spin, const QString& texto) {
        if (EscribeSpinLocali) EscribeSpinLocali(spin, texto);
    };
    switch (k) {
    case 1:
        escribe(28, FormateaDireccion(Direccion));
        CalculaAzimutVista();
        MuestraInformacion();
        Llama(r.DibujaDireccion);
        break;
    case 2:
        escribe(29, FormateaElevacion(Elevacion));
        MuestraInformacion();
        Llama(r.DibujaElevacion);
        break;
    default:
        escribe(30, FormateaNumero(Zoom, TablaSpin[30].Formato));
        MuestraInformacion();
        Llama(r.DibujaZoom);
        Llama(r.DibujaElevacion);
        Llama(r.DibujaDireccion);
        break;
    }
}

void Cielo::Pic_SubBaj_MouseMove(int16_t indice, float x, float y) {
    CajaImagen* c = Pic_SubBaj[static_cast<size_t>(indice)];
    // The rectangle takes in both marks, limits included. While a key is held, a true answer from
    // ZonaActiva ends the repetition as a release would; a running animation is left alone.
    const bool dentro = x >= 10 && x <= 53 && y >= 12 && y <= 22;
    if (ZonaActiva(c, dentro) && !Animando) SubBajPulsado = Falso;
}

void Cielo::Pic_SubBaj_MouseDown(int16_t indice, float x, float) {
    // The cursor is checked before real time, so a press that does not count brings up no message.
    // Controls 1 to 3 stay usable in real time, since the refusal concerns 4 and 5.
    if (CursorActual != 21) return;
    if ((indice == 4 || indice == 5) && RechazaTiempoReal()) return;
    SubBajHaPulsado(indice, Entero(x));
}

void Cielo::Pic_SubBaj_MouseUp(int16_t) {
    // The animation must outlive the release of the mouse button that started it.
    if (!Animando) SubBajPulsado = Falso;
}

void Cielo::Pic_Boton_MouseDown(int16_t indice) {
    EmiteSonido(0, 9);
    // Ends a step loop that may be running below this call. It also matters for button 1:
    // SubBajHaPulsado(5, 35) toggles, so the flag must be off for the animation to start.
    Animando = Falso;
    SubBajPulsado = Falso;
    if (indice >= 1 && indice <= 6) Pic_Pulsador45->hide();
    switch (indice) {
    case 1:
        ModoConfiguracion = 1;
        // Cleared first, so that a true value after the dialog comes from a load made in it and
        // not from an earlier one. The 35 passed to the animation lies in the right half, which
        // means forwards.
        ConfigCargada = Falso;
        if (AbreDialogo[1]) AbreDialogo[1]();
        // A loaded configuration may ask for the animation; real time
        // refuses it as the animation control does.
        if (ConfigCargada && IncluirAnimacion && !RechazaTiempoReal()) SubBajHaPulsado(5, 35);
        break;
    case 8:
        Kit().Ayuda(0);
        break;
    case 9:
        PreguntaSalir();
        break;
    default:
        // Index 0 and other unknown values also arrive here; the range check keeps them from
        // reaching a slot.
        if (indice >= 2 && indice <= 7 && AbreDialogo[static_cast<size_t>(indice)])
            AbreDialogo[static_cast<size_t>(indice)]();
        break;
    }
}

void Cielo::PreguntaSalir() {
    // Carries the answer: it starts as true, and the program ends if it is still true after the
    // message.
    MensajeRespuesta = Verdadero;
    MuestraMensaje(QStringLiteral("Salir de NIMBORA"),
                   QStringLiteral("Va a abandonar el programa  NIMBORA.   Para confirmarlo "
                                  "pulse el  Botón  Aceptar.   Para volver al programa pulse "
                                  "el Botón Cancelar."),
                   3, 2);
    if (MensajeRespuesta) EnlacesActuales().TerminaPrograma();
}

void Cielo::closeEvent(QCloseEvent* evento) {
    // The program's own closes go through; the window manager's close box
    // or Alt+F4 is the user leaving, which the exit question confirms.
    if (!evento->spontaneous()) {
        QWidget::closeEvent(evento);
        return;
    }
    // The close is refused before asking, so Cancelar leaves the window open; on Aceptar the
    // program ends through TerminaPrograma, not through this event.
    evento->ignore();
    Animando = Falso;
    SubBajPulsado = Falso;
    PreguntaSalir();
}

void Cielo::Pic_Pulsador_MouseDown(int16_t indice) {
    CajaImagen* b = Pulsador(indice);
    if (!b) return;
    // The button stays drawn as pressed while its action runs; the call at the end of the method
    // releases it.
    DibujaPulsador(*b, indice, true, true);
    if (indice == 44) {
        Animando = Falso;
        SubBajPulsado = Falso;
        Pic_Pulsador45->hide();
        if (AbreDialogo[44]) AbreDialogo[44]();
    } else {
        Enlaces& e = EnlacesActuales();
        e.PonPunteroPantalla(11);
        // The restore button reads the saved view from this file and then applies it, with the
        // pointer changed for as long as that takes.
        CargaConfiguracion(QStringLiteral("Temporal.wrk"));
        AplicaConfiguracion();
        e.PonPunteroPantalla(0);
    }
    DibujaPulsador(*b, indice, false, true);
}

void Cielo::Form_MouseDown(int16_t boton, float x, float y) {
    // A press during the animation just stops it; without the return the same click would also
    // move the view or the telescope circle.
    if (Animando) {
        Animando = Falso;
        SubBajPulsado = Falso;
        return;
    }
    if (boton == BOTON_DERECHO && Telescopio) {
        Superficie& s = Pic_Carta->Superficie();
        // In XOR mode drawing the same circle twice gives back the pixels beneath, so the old
        // circle is erased by drawing it again at its old centre. TelescopioDibujado tells whether
        // there is one; erasing a circle that is not there would draw it.
        s.PonModo(MODO_XOR);
        const float r = static_cast<float>(RadioTelescopio);
        if (TelescopioDibujado)
            s.Circulo(static_cast<float>(TelescopioX), static_cast<float>(TelescopioY), r, 0xFFFF);
        TelescopioX = x;
        TelescopioY = y;
        s.Circulo(x, y, r, 0xFFFF);
        TelescopioDibujado = Verdadero;
        // Back to copy mode, or later drawing on the chart would be mixed with what lies under it.
        s.PonModo(MODO_COPIA);
        s.Refresca();
    } else if (boton == BOTON_IZQUIERDO) {
        Enlaces& e = EnlacesActuales();
        e.PonPunteroPantalla(11);
        PasaPuntoACoordenadas(x, y, ARDestino, DecDestino, AltCursor, AzCursor);
        // The pair 99, 99 marks a point without coordinates, and the view then stays where it is.
        // Both values must be 99.
        if (!(ARDestino == 99 && DecDestino == 99)) IrAPunto();
        e.PonPunteroPantalla(0);
    }
}

void Cielo::Form_MouseMove(float x, float y) {
    if (!PanelCursor) return;
    // Uses ARTemp and DecTemp, so moving the mouse does not disturb the destination a click has
    // set; AltCursor and AzCursor are shared with the click.
    PasaPuntoACoordenadas(x, y, ARTemp, DecTemp, AltCursor, AzCursor);
    if (ARTemp == 99 && DecTemp == 99) {
        for (QLabel* t : {Tex_ARecta, Tex_Dec, Tex_Altitud, Tex_Azimuth})
            t->setText(QStringLiteral(" "));
        return;
    }
    Tex_ARecta->setText(QStringLiteral("A.R. = ") + FormateaAscRecta(static_cast<float>(ARTemp)));
    Tex_Dec->setText(QStringLiteral("DEC. = ") + FormateaAngulo(static_cast<float>(DecTemp)));
    Tex_Altitud->setText(QStringLiteral("Altitud = ") + FormateaAngulo(AltCursor));
    Tex_Azimuth->setText(QStringLiteral("Azimut = ") + FormateaAngulo(AzCursor));
}

void Cielo::Tim_TiempoReal_Timer() {
    // Alternates between text and blank at each tick, which makes the field blink once the timer
    // runs.
    Tex_TiempoReal->setText(
        Tex_TiempoReal->text().isEmpty() ? QStringLiteral("Animando tiempo real") : QString());
    // One minute on the clock for each minute elapsed since the last step,
    // whatever the clock was moved to meanwhile.
    const int minutos = Tim_TiempoReal.MinutosCumplidos();
    if (minutos == 0) return;
    PermiteEditarFecha = Falso;
    // Adds 1/1440 of a day per minute; a tick that comes after three minutes adds three steps and
    // then draws the chart once.
    for (int i = 0; i < minutos; ++i)
        FechaJuliana += 1.0 / 1440;
    CambiaFecha();
    PermiteEditarFecha = Verdadero;
    DibujaCielo();
}

void Cielo::Form_KeyPress(int tecla) {
    if (tecla == 'q' || tecla == 'Q' || tecla == 27) showMinimized();
}

// Sees the events of the whole application. Objects that are not widgets, and widgets of other
// windows such as dialogs, pass untouched; true stops an event from reaching its target.
bool Cielo::eventFilter(QObject* objeto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || w->window() != this) return false;
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // A key that gives a single character becomes its code, and Escape becomes 27 whatever its
        // text. Keys with no text or several characters give 0, which matches nothing.
        const int tecla = k->key() == Qt::Key_Escape ? 27
                          : k->text().size() == 1    ? k->text().at(0).unicode()
                                                     : 0;
        if (tecla == 'q' || tecla == 'Q' || tecla == 27) {
            Form_KeyPress(tecla);
            return true;
        }
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
        // A double click on these fields acts as a press of the location button, so it also stops
        // the animation and hides the restore button; the date fields below do the same with
        // button 4.
        for (QLabel* t : {Tex_Loca, Tex_Longi, Tex_Lati, Tex_Direc, Tex_Eleva, Tex_Zoom})
            if (w == t) {
                Pic_Boton_MouseDown(3);
                return true;
            }
        for (QLabel* t : {Tex_FecUni, Tex_HorUni, Tex_FecLoc, Tex_HorLoc, Tex_FecJul})
            if (w == t) {
                Pic_Boton_MouseDown(4);
                return true;
            }
        // The real-time field stands for the step button, not for a picture button. Double clicks
        // on the cursor row's fields match nothing and go on as usual.
        if (w == Tex_TiempoReal) {
            Pic_Pulsador_MouseDown(44);
            return true;
        }
    }
    return false;
}

} // namespace nimbora
