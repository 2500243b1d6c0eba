/*
 * Runs the preferences dialog, whose controls act directly on global settings, so nothing has to
 * be copied back at closing. The constructor makes the controls and ends with Form_Load, which
 * draws them from the current settings. Most handlers apply their change at once, to the panels,
 * the telescope field or the sky. Precession instead raises CambioOpciones, and the sky is redrawn
 * on the way out.
 */
#include "dialogs/personal.h"

#include "model/enlaces.h"
#include "model/estado.h"
#include "model/reloj.h"
#include "render/capas.h"
#include "ui/cielo.h"
#include "ui/controles.h"
#include "ui/editores.h"
#include "ui/kit.h"
#include "ui/spin.h"

namespace nimbora {

namespace {

// The position is in pixels, unlike the control's size, which goes through Px. Indice is the
// number VariableDe, the captions and Pic_Buleano share.
struct LugarBuleano {
    int16_t Indice;
    int X, Y;
};
// In the order the load draws them.
constexpr LugarBuleano BULEANOS[] = {{3, 20, 20},  {4, 20, 65},  {5, 20, 110}, {6, 20, 155},
                                     {7, 210, 20}, {9, 210, 65}, {8, 210, 110}};

// Returns a reference so that the caller can flip the setting itself. Sonido answers for 9 and for
// any number not listed, so a new switch needs its own case or it would toggle the sound.
bool16& VariableDe(int16_t indice) {
    switch (indice) {
    case 3:
        return PanelControl;
    case 4:
        return PanelCursor;
    case 5:
        return PanelLocalizacion;
    case 6:
        return PanelObjetos;
    case 7:
        return Precesion;
    case 8:
        return Telescopio;
    default:
        return Sonido;
    }
}

// A caption too long for its room takes the semi-condensed cut at the
// control's size or at 10 pixels, else the full face at the largest size
// that fits. The letters are drawn one by one at whole-pixel advances,
// which spaces a stretched cut unevenly below 10 pixels.
void AjustaFuente(CajaImagen& control, const QString& titulo, int sitio) {
    SuperficieImagen& s = control.Superficie();
    if (s.AnchoTexto(titulo) <= sitio) return;
    QFont f = FuenteControlesEstrecha();
    for (const int tamano : {FuenteControles().pixelSize(), 10}) {
        f.setPixelSize(tamano);
        s.PonFuente(f);
        if (s.AnchoTexto(titulo) <= sitio) return;
    }
    f = FuenteControles();
    // The full size was already found too wide, so the search starts one pixel lower: from 12 it
    // tries 11, 10, 9 and 8. If even 8 does not fit, the font stays at 8 and the caption overruns
    // its room.
    while (f.pixelSize() > 8) {
        f.setPixelSize(f.pixelSize() - 1);
        s.PonFuente(f);
        if (s.AnchoTexto(titulo) <= sitio) return;
    }
}

// Pads with blanks to 22 characters and cuts anything longer, so Formato AM/PM, with 13, gets 9
// blanks.
QString Relleno(const QString& texto) {
    return texto.leftJustified(22, QLatin1Char(' '), true);
}

} // namespace

void CargaTextosSelector() {
    // Entries without an option are filled with blanks too, so no older text is left in either
    // row.
    for (int fila = 1; fila <= 2; ++fila)
        for (QString& t : TextosSelector[static_cast<size_t>(fila)])
            t = QString(22, QLatin1Char(' '));
    TextosSelector[1][1] = Relleno(QStringLiteral("Formato 24 horas"));
    TextosSelector[1][2] = Relleno(QStringLiteral("Formato AM/PM"));
    TextosSelector[2][1] = Relleno(QStringLiteral("Sentido directo"));
    TextosSelector[2][2] = Relleno(QStringLiteral("Sentido inverso"));
}

Personal::Personal() : Dialogo(8955, 3885) {
    for (const LugarBuleano& b : BULEANOS) {
        CajaImagen* c = CreaControl(this, b.X, b.Y, Px(1950), Px(345));
        // A copy is taken because the lambda below outlives this pass of the loop.
        const int16_t k = b.Indice;
        AjustaFuente(*c, TextosControl[k].trimmed(), c->width() - 28);
        c->AlPulsar = [this, k](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(k); };
        Pic_Buleano[static_cast<size_t>(k)] = c;
    }
    for (int16_t k = 1; k <= 2; ++k) {
        CajaImagen* c = CreaControl(this, 400, k == 1 ? 10 : 55, Px(2670), Px(570));
        c->AlPulsar = [this, k](int16_t, int16_t, float, float) { Pic_Selector_MouseDown(k); };
        c->AlMover = [c](int16_t, int16_t, float x, float y) {
            CompruebaCursorSelector(*c, static_cast<int>(x), static_cast<int>(y));
        };
        Pic_Selector[static_cast<size_t>(k)] = c;
    }
    Pic_Potenciometro18 = CreaControl(this, 423, 120, Px(1965), Px(645));
    Pic_Potenciometro18->AlPulsar = [this](int16_t, int16_t, float x, float) {
        Pic_Potenciometro_MouseDown(x);
    };
    Pic_Potenciometro18->AlMover = [this](int16_t, int16_t, float x, float y) {
        Pic_Potenciometro_MouseMove(x, y);
    };
    Pic_Potenciometro18->AlSoltar = [this](int16_t, int16_t, float, float) {
        Pic_Potenciometro_MouseUp();
    };
    Pic_Spin24 = CreaControl(this, 179, 152, Px(2880), Px(435));
    // The caption ends where the value's text box begins.
    AjustaFuente(*Pic_Spin24, TextosControl[24],
                 Pic_Spin24->width() - (static_cast<int>(TablaSpin[24].Formato.size()) * 7 + 12) -
                     30);
    Tex_Spin24 = new QLineEdit(QStringLiteral("30º 00'"), Pic_Spin24);
    Tex_Spin24->setAlignment(Qt::AlignCenter);
    Tex_Spin24->setFixedHeight(19);
    SobrescritoEnSuSitio(Tex_Spin24);
    // Typed in overwrite mode, degrees and minutes; the arrows' loop
    // writes the text itself.
    QObject::connect(Tex_Spin24, &QLineEdit::textChanged, this, [this] {
        // Text written by the program also emits textChanged. These flags stop it from being read
        // back as typing.
        if (SpinPulsado || EditandoTexto) return;
        EditaTextoAngulo(*Tex_Spin24, 24, static_cast<float>(DiametroTelescopio));
        // Read after the edit, so AplicaSpin gets the value the state holds by then.
        double v = DiametroTelescopio;
        AplicaSpin(24, v);
    });
    Pic_Spin24->AlPulsar = [this](int16_t, int16_t, float, float y) { Pic_Spin_MouseDown(y); };
    Pic_Spin24->AlMover = [this](int16_t, int16_t, float x, float y) {
        CompruebaCursorSpin(*Pic_Spin24, static_cast<int>(x), static_cast<int>(y));
    };
    Pic_Spin24->AlSoltar = [](int16_t, int16_t, float, float) { SpinPulsado = Falso; };
    // Has to come last, because it draws through the control pointers set above.
    Form_Load();
}

void Personal::Form_Load() {
    CargaTextosSelector();
    for (const LugarBuleano& b : BULEANOS)
        DibujaBuleano(*Pic_Buleano[static_cast<size_t>(b.Indice)], b.Indice, VariableDe(b.Indice));
    DibujaSelector(*Pic_Selector[1], 1, FormatoHora);
    DibujaSelector(*Pic_Selector[2], 2, SentidoImagen);
    DibujaPotenciometro(*Pic_Potenciometro18, 18, Velocidad);
    // The field's diameter matters just while the telescope is on; switch 8 shows and hides this
    // spin in the same way.
    Pic_Spin24->setVisible(Telescopio != 0);
    DibujaSpin(*Pic_Spin24, *Tex_Spin24, 24, DiametroTelescopio);
    CambioOpciones = Falso;
    ColocaBotones(2121, QStringLiteral(" Ayuda sobre Personalizar "),
                  QStringLiteral(" Salir de Personalizar "));
}

void Personal::Pic_Buleano_MouseDown(int16_t indice) {
    // Asked for before the switch flips, so for switch 9 this call still runs under the old
    // setting.
    EmiteSonido(0, 6);
    bool16& v = VariableDe(indice);
    v = ABool16(!v);
    DibujaBuleano(*Pic_Buleano[static_cast<size_t>(indice)], indice, v);
    Cielo* cielo = VentanaPrincipal();
    switch (indice) {
    case 6:
        DibujaPanelObjetos();
        // The objects panel is drawn first, then shown or hidden with the other panels.
        [[fallthrough]];
    case 3:
    case 4:
    case 5:
        if (cielo) cielo->MuestraPaneles();
        break;
    case 7:
        CambiaFecha();
        CambioOpciones = Verdadero;
        break;
    case 8:
        // The setting is already flipped here. Turning it on marks the field as not yet drawn;
        // turning it off erases it.
        if (Telescopio) {
            TelescopioDibujado = Falso;
        } else {
            BorraTelescopio();
        }
        Pic_Spin24->setVisible(Telescopio != 0);
        break;
    default:
        break;
    }
}

void Personal::Pic_Selector_MouseDown(int16_t indice) {
    if (CursorActual != 21) return;
    if (indice == 1) {
        PulsaSelector(*Pic_Selector[1], 1, FormatoHora);
        if (Cielo* cielo = VentanaPrincipal()) cielo->MuestraInformacion();
        ActualizaFechaHora();
    } else if (indice == 2) {
        PulsaSelector(*Pic_Selector[2], 2, SentidoImagen);
        // The scale is adjusted before the drawing that uses it. This redraw happens at once and
        // does not wait for the exit.
        AjustaEscala();
        DibujaCielo();
    }
}

void Personal::Pic_Potenciometro_MouseDown(float x) {
    if (PunteroDe(Pic_Potenciometro18) == 0) return;
    // Keeps the place where the drag starts, in whole pixels. The pointer set next lasts until
    // Pic_Potenciometro_MouseUp puts back 0, the value that makes a press do nothing.
    UltimaXPot = static_cast<int16_t>(x);
    PonCursor(Pic_Potenciometro18, 23);
}

void Personal::Pic_Potenciometro_MouseMove(float x, float y) {
    MuevePotenciometro(*Pic_Potenciometro18, Velocidad, static_cast<int>(x), static_cast<int>(y));
}

void Personal::Pic_Potenciometro_MouseUp() {
    PonCursor(Pic_Potenciometro18, 0);
}

void Personal::Pic_Spin_MouseDown(float y) {
    if (CursorActual != 21) return;
    float v = static_cast<float>(DiametroTelescopio);
    PulsaSpin(*Pic_Spin24, *Tex_Spin24, 24, v, static_cast<int>(y));
}

void Personal::Pic_BotSalir_MouseDown() {
    Enlaces& e = EnlacesActuales();
    if (e.PonPunteroPantalla) e.PonPunteroPantalla(11);
    EmiteSonido(0, 9);
    if (CambioOpciones) DibujaCielo();
    // Ends the modal run, but the dialog itself lives on in AbrePersonal until this handler has
    // returned.
    accept();
    if (e.PonPunteroPantalla) e.PonPunteroPantalla(0);
}

void AbrePersonal() {
    // A local object, so each opening starts from the current settings and the controls are gone
    // on return.
    Personal dialogo;
    AbreCentrado(dialogo);
}

} // namespace nimbora
