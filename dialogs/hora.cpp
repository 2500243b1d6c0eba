/*
 * Edits the program's instant through two columns of fields, universal time at index 1 and local
 * time at index 2. The state behind them is the global FechaJuliana, kept in universal time: a
 * typed field, a step key or a push button works out a new value and calls CambiaFecha. Local
 * input has Desfase() subtracted before it is stored. MuestraCampos goes the other way and copies
 * the texts of CamposHora into the boxes, which also marks them as unedited. While a step key
 * repeats, PermiteEditarFecha holds back typed dates. Leaving applies the focused field first and
 * only then recomputes sidereal time and redraws the sky.
 */
#include "dialogs/hora.h"

#include "dialogs/locali.h"
#include "model/calendario.h"
#include "model/efemerides.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "ui/controles.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace nimbora {

namespace {

// Set by the constructor and cleared by the destructor, so DialogoHora() gives null while no
// dialog exists.
Hora* dialogo = nullptr;

QLineEdit* Campo(QWidget* padre, const QRect& lugar, int largo, bool borde) {
    auto* t = new QLineEdit(padre);
    t->setGeometry(lugar);
    t->setMaxLength(largo);
    t->setAlignment(Qt::AlignCenter);
    t->setTextMargins(0, 0, 0, 0);
    QFont f = FuenteControlesEstrecha();
    f.setBold(true);
    t->setFont(f);
    t->setStyleSheet(borde ? QStringLiteral("QLineEdit { color: #000080; padding: 0px; }")
                           : QStringLiteral("QLineEdit { color: #000080; border: none; "
                                            "background: white; padding: 0px; }"));
    return t;
}

int N(const QString& t) {
    return static_cast<int>(std::lround(LeeNumero(t)));
}

// In days, to be added to universal time to get local time: zone 1 with summer time gives 2/24,
// about 0.083.
double Desfase() {
    return ZonaHoraria / 24.0 + (HorarioVerano ? 1.0 / 24 : 0.0);
}

// The day held to its month: 28 or 29 in February by the leap rule of the
// year, 30 in the 30-day months.
int DiaDelMes(int dia, int mes, int ano) {
    // The general clamp comes first, so a day of 0 becomes 1. Day 31 then turns into 30 in April,
    // 29 in February 2024 and 28 in February 2023.
    dia = std::clamp(dia, 1, 31);
    if (mes == 2) dia = std::min(dia, EsBisiesto(static_cast<int16_t>(ano)) ? 29 : 28);
    if (mes == 4 || mes == 6 || mes == 9 || mes == 11) dia = std::min(dia, 30);
    return dia;
}

// A field applies its text only when the user changed it since the clock
// last wrote it: at the calendar's ends the local fields show a date
// outside it, which read back would move the clock.
bool CambiadoPorElUsuario(const QLineEdit* campo) {
    // Qt sets this flag when the user edits and clears it at each setText, so a field that was
    // just refreshed counts as untouched.
    return campo->isModified();
}

} // namespace

Hora* DialogoHora() {
    return dialogo;
}

Hora::Hora() : Dialogo(8565, 5655) {
    dialogo = this;
    // Entry 0 stays empty so that the frames share the index of the text boxes, 1 for universal
    // and 2 for local time.
    QWidget* grupos[3] = {nullptr, CreaMarco(this, Twips(120, 120, 4080, 2115)),
                          CreaMarco(this, Twips(4350, 120, 4080, 2115))};
    // The titles are wider in DejaVu Sans than in the stored layout: each
    // keeps its centre.
    TituloDeMarco(grupos[1], QStringLiteral("Tiempo Universal"),
                  Twips(1305, 0, 1455, 225).adjusted(-16, 0, 16, 0));
    TituloDeMarco(grupos[2], QStringLiteral("Fecha y Hora local"),
                  Twips(1230, 0, 1575, 225).adjusted(-16, 0, 16, 0));
    for (int i = 1; i <= 2; ++i) {
        auto* tira = new QWidget(grupos[i]);
        tira->setGeometry(Twips(720, 480, 1590, 285));
        tira->setAutoFillBackground(true);
        QPalette p = tira->palette();
        p.setColor(QPalette::Window, Qt::white);
        tira->setPalette(p);
        const size_t j = static_cast<size_t>(i);
        Tex_FecDia[j] = Campo(tira, Twips(135, 15, 270, 210), 2, false);
        CreaEtiqueta(tira, QStringLiteral("/"), Twips(390, 15, 105, 180), 0x800000);
        Tex_FecMes[j] = Campo(tira, Twips(540, 15, 255, 210), 2, false);
        CreaEtiqueta(tira, QStringLiteral("/"), Twips(795, 15, 105, 180), 0x800000);
        Tex_FecAno[j] = Campo(tira, Twips(i == 1 ? 930 : 945, 15, 585, 210), 5, false);
        Tex_Hora[j] = Campo(grupos[i], Twips(2340, 480, 990, 285), 8, true);
        const std::pair<QLineEdit*, int> seleccion[4] = {
            {Tex_FecDia[j], 2}, {Tex_FecMes[j], 2}, {Tex_FecAno[j], 5}, {Tex_Hora[j], 8}};
        // The same handler serves Tab and, through the base class, the release of the click that
        // entered the box. A length beyond the text just selects up to its end.
        for (const auto& [t, largo] : seleccion)
            AlRecibirFoco(t, [t, largo] { t->setSelection(0, largo); });
        // The numbers 0, 1 and 2 for day, month and year are the ones Tex_Fecha_LostFocus expects
        // as campo. Enter only moves the focus on; it is the loss of focus that applies the text.
        for (int c = 0; c < 3; ++c) {
            QLineEdit* t = c == 0 ? Tex_FecDia[j] : c == 1 ? Tex_FecMes[j] : Tex_FecAno[j];
            QLineEdit* siguiente = c == 0 ? Tex_FecMes[j] : c == 1 ? Tex_FecAno[j] : Tex_Hora[j];
            AlPerderFoco(t, [this, c, i] { Tex_Fecha_LostFocus(c, i); });
            connect(t, &QLineEdit::returnPressed, siguiente,
                    [siguiente] { siguiente->setFocus(); });
        }
        AlPerderFoco(Tex_Hora[j], [this, i] { Tex_Hora_LostFocus(i); });
        // Pic_BotSalir is still null here. The lambda reads the member when Enter is pressed, by
        // which time ColocaBotones has filled it.
        connect(Tex_Hora[j], &QLineEdit::returnPressed, this, [this] { Pic_BotSalir->setFocus(); });
    }
    QLabel* juliano = CreaEtiqueta(grupos[1], QStringLiteral("Dia Juliano..:"),
                                   Twips(720, 1320, 945, 165).adjusted(-12, -2, 0, 2), 0xFF0000);
    QFont estrecha = FuenteControlesEstrecha();
    estrecha.setBold(true);
    estrecha.setPixelSize(10);
    juliano->setFont(estrecha);
    Tex_FecJul = Campo(grupos[1], Twips(1665, 1305, 1740, 255), 32767, false);
    Tex_FecJul->setStyleSheet(QStringLiteral("QLineEdit { color: #0000c0; border: none; "
                                             "background: #c0c0c0; padding: 0px; }"));
    Tex_FecJul->setCursor(Qt::ArrowCursor);

    Spin31 = CreaSpin(grupos[2], Twips(960, 1005, 2115, 435), Twips(1170, 90, 630, 285), 5);
    Spin31.Pic->Superficie().PonColorFondo(0x008000);
    Spin31.Pic->Superficie().PonFuente(FuenteControlesEstrecha());
    // A press acts only while CursorActual is 21, the same condition the step keys test.
    Spin31.Pic->AlPulsar = [this](int16_t, int16_t, float, float y) {
        if (CursorActual == 21)
            PulsaSpin(*Spin31.Pic, *Spin31.Tex, 31, ZonaHoraria, static_cast<int>(std::lround(y)));
    };
    Spin31.Pic->AlMover = [this](int16_t, int16_t, float x, float y) {
        CompruebaCursorSpin(*Spin31.Pic, static_cast<int>(std::lround(x)),
                            static_cast<int>(std::lround(y)));
    };
    Spin31.Pic->AlSoltar = [](int16_t, int16_t, float, float) { SpinPulsado = Falso; };
    AlRecibirFoco(Spin31.Tex, [this] {
        Spin31.Tex->setSelection(0, static_cast<int>(TablaSpin[31].Formato.size()));
    });
    AlPerderFoco(Spin31.Tex, [this] { Tex_Spin_LostFocus(); });
    connect(Spin31.Tex, &QLineEdit::returnPressed, this, [this] { Pic_BotSalir->setFocus(); });

    const QRect lugar = Twips(1050, 1620, 1945, 345);
    Pic_Buleano11 = CreaControl(grupos[2], lugar.x(), lugar.y(), lugar.width(), lugar.height());
    Pic_Buleano11->Superficie().PonColorFondo(0x00FF00);
    Pic_Buleano11->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(); };

    QWidget* pasos = CreaMarco(this, Twips(120, 2400, 4080, 2130));
    TituloDeMarco(pasos, QStringLiteral("Incrementos de tiempo"),
                  Twips(1110, 0, 1770, 225).adjusted(-20, 0, 20, 0));
    static constexpr int IZQUIERDAS[7] = {180, 735, 1290, 1845, 2400, 2955, 3495};
    static const char16_t* const NOMBRES[7] = {u"Minuto", u"Hora",  u"Dia",    u"Mes",
                                               u"Año",    u"Siglo", u"Milenio"};
    QFont pequena = FuenteControlesEstrecha();
    pequena.setBold(true);
    pequena.setPixelSize(10);
    for (int i = 0; i < 7; ++i) {
        CajaImagen* tecla = CreaControl(pasos, Px(IZQUIERDAS[i]), Px(375), 27, 29);
        tecla->AlPulsar = [this, i](int16_t, int16_t, float, float y) {
            Pic_TeclaAD_MouseDown(i, y);
        };
        tecla->AlMover = [tecla](int16_t, int16_t, float x, float y) {
            CompruebaCursorTeclaAD(*tecla, static_cast<int>(std::lround(x)),
                                   static_cast<int>(std::lround(y)));
        };
        // This ends the repeat loop of Pic_TeclaAD_MouseDown, which is still running when the
        // button is let go.
        tecla->AlSoltar = [](int16_t, int16_t, float, float) { TeclaPulsada = Falso; };
        Pic_TeclaAD[static_cast<size_t>(i)] = tecla;
        // The label starts 5 pixels left of its 27 pixel key and is 37 wide, so its text is
        // centred under the key.
        QLabel* e = CreaEtiqueta(pasos, QString::fromUtf16(NOMBRES[i]),
                                 QRect(Px(IZQUIERDAS[i]) - 5, Px(900), 37, 14), 0xFF0000, -1, true,
                                 10, Qt::AlignCenter);
        e->setFont(pequena);
    }
    QFont opcion = FuenteControlesEstrecha();
    opcion.setBold(false);
    opcion.setPixelSize(10);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, QColor(ARgb(0x0040C0)));
    Opt_Siderea = new QRadioButton(QStringLiteral("Tiempos Siderales"), pasos);
    Opt_Siderea->setGeometry(Twips(1215, 1380, 1650, 195));
    Opt_Solar = new QRadioButton(QStringLiteral("Tiempos Solares"), pasos);
    Opt_Solar->setGeometry(Twips(1215, 1680, 1635, 195));
    for (QRadioButton* b : {Opt_Siderea, Opt_Solar}) {
        b->setFont(opcion);
        b->setPalette(paleta);
        b->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
        PonCursor(b, 24);
    }
    // The clicked signal comes from the user and not from setChecked, so setting the buttons from
    // TipoTiempo never writes it back.
    connect(Opt_Siderea, &QRadioButton::clicked, this, [] { TipoTiempo = 0; });
    connect(Opt_Solar, &QRadioButton::clicked, this, [] { TipoTiempo = 1; });
    (TipoTiempo == 0 ? Opt_Siderea : Opt_Solar)->setChecked(true);

    // The controls keep their numbers 41 to 43 for drawing and pressing, while the array starts at
    // 0. Their tops lie 43 pixels apart, at 180, 223 and 266.
    for (int16_t k = 41; k <= 43; ++k) {
        const QRect r = Twips(5250, 2700 + 645 * (k - 41), 2250, 345);
        CajaImagen* b = CreaControl(this, r.x(), r.y(), r.width(), r.height());
        b->AlPulsar = [this, k](int16_t, int16_t, float, float) { Pic_Pulsador_MouseDown(k); };
        Pic_Pulsador[static_cast<size_t>(k - 41)] = b;
    }

    // Each pair starts with the widget that ended the one before; broken or reordered pairs would
    // split the chain. It runs through universal time, local time, the zone and the two options.
    setTabOrder(Tex_FecDia[1], Tex_FecMes[1]);
    setTabOrder(Tex_FecMes[1], Tex_FecAno[1]);
    setTabOrder(Tex_FecAno[1], Tex_Hora[1]);
    setTabOrder(Tex_Hora[1], Tex_FecDia[2]);
    setTabOrder(Tex_FecDia[2], Tex_FecMes[2]);
    setTabOrder(Tex_FecMes[2], Tex_FecAno[2]);
    setTabOrder(Tex_FecAno[2], Tex_Hora[2]);
    setTabOrder(Tex_Hora[2], Spin31.Tex);
    setTabOrder(Spin31.Tex, Opt_Siderea);
    setTabOrder(Opt_Siderea, Opt_Solar);

    ColocaBotones(2141, QStringLiteral(" Ayuda sobre Fecha y Hora "),
                  QStringLiteral(" Salir de Fecha y Hora "));

    // The drawing and the first filling come last because they use the boxes and controls created
    // above.
    PermiteEditarFecha = Verdadero;
    for (CajaImagen* t : Pic_TeclaAD)
        DibujaTeclaAD(*t);
    DibujaSpin(*Spin31.Pic, *Spin31.Tex, 31, ZonaHoraria);
    DibujaBuleano(*Pic_Buleano11, 11, HorarioVerano);
    for (int16_t k = 41; k <= 43; ++k)
        DibujaPulsador(*Pic_Pulsador[static_cast<size_t>(k - 41)], k, false, false);
    MuestraCampos();
}

Hora::~Hora() {
    // The test keeps an older dialog from wiping the pointer of a newer one that has registered
    // since.
    if (dialogo == this) dialogo = nullptr;
}

// Text typed but not yet applied is overwritten here and no longer counts as changed. The zone is
// formatted straight from ZonaHoraria, the rest comes ready made from CamposHora.
void Hora::MuestraCampos() {
    for (size_t i = 1; i <= 2; ++i) {
        Tex_FecDia[i]->setText(CamposHora.Tex_FecDia[i]);
        Tex_FecMes[i]->setText(CamposHora.Tex_FecMes[i]);
        Tex_FecAno[i]->setText(CamposHora.Tex_FecAno[i]);
        Tex_Hora[i]->setText(CamposHora.Tex_Hora[i]);
    }
    Tex_FecJul->setText(CamposHora.Tex_FecJul);
    Spin31.Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[31].Formato));
}

// Applies one date field, campo, of column i by rebuilding the whole date from that column's
// boxes. An unchanged field returns at once, so passing through with Tab does not move the
// instant.
void Hora::Tex_Fecha_LostFocus(int campo, int i) {
    const size_t j = static_cast<size_t>(i);
    const std::array<QLineEdit*, 3> campos = {Tex_FecDia[j], Tex_FecMes[j], Tex_FecAno[j]};
    if (!CambiadoPorElUsuario(campos[static_cast<size_t>(campo)])) return;
    // The instant in the column's own time, needed to tell morning from afternoon. Julian days
    // begin at noon, so a fraction below 0.5 lies between noon and midnight.
    const double jd = i == 2 ? FechaJuliana + Desfase() : FechaJuliana;
    // In a 12-hour format an afternoon text such as 03:20 PM is rebuilt as 15:20, so that a change
    // of date keeps the time of day.
    QString t = Tex_Hora[j]->text();
    // The 12-hour texts show the afternoon as 00 to 11 PM.
    if (jd - std::floor(jd) < 0.5 && FormatoHora != 1)
        t = FormateaNumero(N(t.left(2)) + 12, u"00") + t.mid(2, 3);
    int dia = N(Tex_FecDia[j]->text());
    int mes = N(Tex_FecMes[j]->text());
    int ano = N(Tex_FecAno[j]->text());
    // Only the field being left is clamped here. The day is held again in each case, because a new
    // month or year can shorten the month: 31 with month 4 becomes 30.
    if (campo == 1) mes = std::clamp(mes, 1, 12);
    if (campo == 2) {
        const QString tecleado = Tex_FecAno[j]->text().trimmed();
        ano = std::clamp(ano, -4713, 7999);
        // A typed -0 is taken as the year before 1, which this calendar writes as -1.
        if (ano == 0 && tecleado.startsWith(QLatin1Char('-'))) ano = -1;
    }
    dia = DiaDelMes(dia, mes, ano);
    const QString clave = ClaveFecha(dia, mes, ano, N(t.left(2)), N(t.mid(3, 2)));
    // During the repeat of a step key the typed date is dropped, and ActualizaFechaHora is called
    // with the instant as it stands.
    if (PermiteEditarFecha) {
        FechaJuliana = CalculaFechaJuliana(clave);
        // The key was built from local fields, so the offset is taken off to store universal time.
        if (i == 2) FechaJuliana -= Desfase();
        CambiaFecha();
    } else {
        ActualizaFechaHora();
    }
}

void Hora::Tex_Hora_LostFocus(int i) {
    const size_t j = static_cast<size_t>(i);
    if (!CambiadoPorElUsuario(Tex_Hora[j])) return;
    const bool doce = FormatoHora != 1;
    QString s = Tex_Hora[j]->text().trimmed();
    if (doce) s = s.toUpper();
    QString sufijo = s.right(2).trimmed();
    // With the colon turned into a point, hours and minutes read as one number: 7:45 becomes 7.45,
    // then 07.45, which is cut into 7 and 45.
    s.replace(QLatin1Char(':'), QLatin1Char('.'));
    const QString leido = FormateaNumero(LeeNumero(s), u"00.00");
    int horas = N(leido.left(2));
    int minutos = N(leido.mid(3, 2));
    // The 12-hour range is 0 to 11, matching the texts shown; the half day of PM is added later.
    horas = std::clamp(horas, 0, doce ? 11 : 23);
    minutos = std::clamp(minutos, 0, 59);
    // A lone A or P, split from the digits by a blank, is completed. The text was put in capitals
    // before, so small letters work too.
    if (sufijo == QStringLiteral("A")) sufijo = QStringLiteral("AM");
    if (sufijo == QStringLiteral("P")) sufijo = QStringLiteral("PM");
    const QString clave = ClaveFecha(N(Tex_FecDia[j]->text()), N(Tex_FecMes[j]->text()),
                                     N(Tex_FecAno[j]->text()), horas, minutos);
    FechaJuliana = CalculaFechaJuliana(clave);
    // Half a Julian day is twelve hours, which moves 03:20 to 15:20.
    if (doce && sufijo == QStringLiteral("PM")) FechaJuliana += 0.5;
    if (i == 2) FechaJuliana -= Desfase();
    CambiaFecha();
}

// Text that does not begin with a number is replaced by the zone in force. Both ways out rewrite
// the box and so clear its changed flag, which makes a second call, after ConfirmaCampo, do
// nothing.
void Hora::Tex_Spin_LostFocus() {
    if (!CambiadoPorElUsuario(Spin31.Tex)) return;
    double v = 0;
    QString texto;
    if (!LeeTextoMedios(Spin31.Tex->text(), 31, v, texto)) {
        Spin31.Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[31].Formato));
        return;
    }
    Spin31.Tex->setText(texto);
    AplicaSpin(31, v);
}

void Hora::Pic_Buleano_MouseDown() {
    EmiteSonido(0, 6);
    HorarioVerano = ABool16(!HorarioVerano);
    DibujaBuleano(*Pic_Buleano11, 11, HorarioVerano);
    // FechaJuliana is left alone: switching summer time moves the local reading by an hour and not
    // the instant itself.
    ActualizaFechaHora();
}

void Hora::Pic_Pulsador_MouseDown(int16_t k) {
    CajaImagen& b = *Pic_Pulsador[static_cast<size_t>(k - 41)];
    DibujaPulsador(b, k, true, true);
    // The constant turns the day count of AhoraLocal into a Julian date, still in local time.
    double l = EnlacesActuales().AhoraLocal() + 2415018.5;
    if (k == 41) {
        PonFechaActual();
    } else {
        if (k == 42) {
            // Whole Julian dates are noons, so this goes up to the next noon: 2460000.3 gives
            // 2460001, and an exact noon stays.
            if (l != std::floor(l)) l = std::floor(l) + 1;
        } else {
            // Midnights end in .5. From 2460000.3 the result is 2460000.5, from 2460000.7 it is
            // 2460001.5, and an exact midnight stays.
            if (l - std::floor(l) > 0.5) l += 1;
            l = std::floor(l) + 0.5;
        }
        // Noon and midnight were found in local time and are brought back to universal time here.
        FechaJuliana = l - Desfase();
        CambiaFecha();
    }
    DibujaPulsador(b, k, false, true);
}

// Repeats one step for as long as the key is held, without returning to the caller. The loop ends
// when AlSoltar clears TeclaPulsada while events are being attended, or when a limit of the
// calendar is reached.
void Hora::Pic_TeclaAD_MouseDown(int i, float y) {
    if (CursorActual != 21) return;
    CajaImagen& tecla = *Pic_TeclaAD[static_cast<size_t>(i)];
    // From here until the loop ends, date fields that lose the focus do not set the instant.
    PermiteEditarFecha = Falso;
    TeclaPulsada = Verdadero;
    const int ancho = tecla.Superficie().AnchoPixeles();
    // The upper half steps forward and the lower half back. On a surface 29 pixels high, y = 14
    // still counts as upper and 15 as lower.
    const bool arriba = !(std::lround(y) > tecla.Superficie().AltoPixeles() / 2);
    const size_t tipo = TipoTiempo == 0 ? 0 : 1;
    const double paso = (arriba ? 1 : -1) * TablaPasos[tipo][static_cast<size_t>(i + 1)];
    while (TeclaPulsada) {
        CopiaAtlas(tecla, AtlasControles(), 84, arriba ? 24 : 34, 17, 10, ancho - 22,
                   arriba ? 4 : 14);
        tecla.repaint();
        EmiteSonido(0, 4);
        // In solar time the year, century and millennium keys add calendar years, keeping day,
        // month and time of day. The other steps, and all the sidereal ones, add a fixed number of
        // days.
        if (TipoTiempo == 1 && i + 1 >= 5) {
            ConvierteDJFecha(FechaJuliana);
            long ano = FecAno + std::lround(paso);
            // There is no year 0 in this count, so one year back from 1 gives -1 and one year on
            // from -1 gives 1.
            if (ano == 0) ano += paso < 0 ? -1 : 1;
            // The calendar ends at 4713 BC and 7999 AD: the key stops there.
            if (ano < -4713 || ano > 7999) {
                ano = std::clamp(ano, -4713L, 7999L);
                TeclaPulsada = Falso;
            }
            FechaJuliana = CalculaFechaJuliana(
                ClaveFecha(FecDia, FecMes, static_cast<int>(ano), FecHora, FecMinuto));
        } else {
            FechaJuliana += paso;
        }
        // The check follows both kinds of step and comes before CambiaFecha. A true result makes
        // this pass the last, though it is still shown.
        if (AcotaFechaJuliana()) TeclaPulsada = Falso;
        CambiaFecha();
        EsperaRetardo(40);
        // The second picture, copied from another column of the atlas, makes the arrow blink once
        // in each pass.
        CopiaAtlas(tecla, AtlasControles(), 66, arriba ? 24 : 34, 17, 10, ancho - 22,
                   arriba ? 4 : 14);
        tecla.repaint();
        EsperaRetardo(40);
        // The release is delivered through the event queue, so a loop that never attended events
        // could not see it.
        Kit().AtiendeEventos();
    }
    // Without this, later edits of the date fields would go on being dropped.
    PermiteEditarFecha = Verdadero;
}

void Hora::Pic_BotSalir_MouseDown() {
    // Escape leaves without moving the focus, so a text just typed is applied here, before
    // sidereal time and sky are computed from it.
    ConfirmaCampo();
    EnlacesActuales().PonPunteroPantalla(11);
    EmiteSonido(0, 9);
    CalculaTiempoSidereo();
    DibujaCielo();
    // The location dialog shows the same zone in a spin of its own and is told of the new value,
    // if it exists.
    if (Locali* l = DialogoLocali())
        l->Spin[27].Tex->setText(FormateaNumero(ZonaHoraria, TablaSpin[27].Formato));
    done(QDialog::Accepted);
    EnlacesActuales().PonPunteroPantalla(0);
}

// The dialog is kept between openings, so time type, summer time and fields are read again at each
// showing. The base class comes last and gives the focus to the exit button.
void Hora::showEvent(QShowEvent* e) {
    (TipoTiempo == 0 ? Opt_Siderea : Opt_Solar)->setChecked(true);
    DibujaBuleano(*Pic_Buleano11, 11, HorarioVerano);
    MuestraCampos();
    Dialogo::showEvent(e);
}

} // namespace nimbora
