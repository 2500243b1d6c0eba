/*
 * Sets the size of the printed chart and prints one page from the current sky image. The two spins
 * and the switch write to shared state (AnchoImpresion, AltoImpresion, IncluirDatosLocali), so
 * their values outlive the dialog. The print button takes chart and strip as finished images, then
 * hands ServicioImpresion a painting function that calls PintaPaginaCarta with the device's scale;
 * the outcome it returns decides the message. Keys and focus changes of the fields arrive through
 * eventFilter, which applies a typed text when its field is left.
 */
#include "dialogs/impresor.h"

#include "model/angulos.h"
#include "model/calendario.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "render/carta.h"
#include "ui/controles.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace nimbora {

namespace {

constexpr int32_t GRIS = 0x808080;

// Date and time of an instant as the strip prints them; in the AM/PM form
// the suffix prints as its first letter.
QString FechaHoraFranja(double jd) {
    // The result comes back in the shared TextoFecha and TextoHora, so each call overwrites the
    // texts of the one before.
    FormateaFechaHora(jd);
    // In the AM/PM form a text ending in "PM" ends in "P" here. chopped needs at least one
    // character to remove.
    const QString hora = FormatoHora == 1 ? TextoHora : TextoHora.chopped(1);
    return TextoFecha + QStringLiteral("  -  ") + hora;
}

QString TextoLugarActual() {
    // An index outside the list gives an empty text, which leaves the strip's first cell blank.
    if (LugarActual < 0 || LugarActual >= static_cast<int>(Lugares.size())) return QString();
    return Lugares[static_cast<size_t>(LugarActual)].Nombre;
}

int16_t Acota(int v, int16_t k) {
    const int minimo = static_cast<int>(TablaSpin[k].Minimo);
    const int maximo = static_cast<int>(TablaSpin[k].Maximo);
    return static_cast<int16_t>(v < minimo ? minimo : v > maximo ? maximo : v);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Puntos(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

double LeeNumeroInicial(const QString& texto) {
    qsizetype i = 0;
    QString numero;
    // A sign counts only as the very first character. Leading spaces are not skipped, so " 12"
    // reads as 0.
    if (i < texto.size() && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        numero += texto[i++];
    bool punto = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
        } else if (c == QLatin1Char('.') && !punto) {
            // A second point ends the number: "12.5.3" reads as 12.5.
            punto = true;
            numero += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // A lone sign or a lone point fails to convert and counts as 0, like an empty text.
    return ok ? v : 0;
}

// An empty or wordy text reads as 0 and is then raised to the minimum if that is higher. A
// fraction is not cut here.
double ValorTecleado(int16_t k, const QString& texto) {
    const RegSpin& s = TablaSpin[k];
    const double v = LeeNumeroInicial(texto.toUpper());
    if (v > s.Maximo) return s.Maximo;
    if (v < s.Minimo) return s.Minimo;
    return v;
}

std::array<TextoFranja, 9> TextosFranja() {
    // Formatting the two instants below overwrites the shared date texts. This guard lives until
    // the returned array is complete, so it must stay ahead of the first FechaHoraFranja call.
    const ConservaFecha guarda;
    // Hours become fractions of a day: zone 1 with summer time adds 2/24, about 0.0833.
    const double local = FechaJuliana + ZonaHoraria / 24.0 + (HorarioVerano ? 1.0 / 24 : 0.0);
    // Apart from the first of each row, a text starts 5 pixels right of a rule drawn by
    // DibujaFranja (114 and 119, 141 and 146). Move a rule and its text together.
    return {{
        {3, 2, TextoLugarActual()},
        {119, 2, QStringLiteral("T.U. =  ") + FechaHoraFranja(FechaJuliana)},
        {285, 2, QStringLiteral("F.L. =  ") + FechaHoraFranja(local)},
        {449, 2, QStringLiteral("F.J. =  ") + FormateaNumero(FechaJuliana, u"#######0.000000")},
        {3, 20, QStringLiteral("Longitud: ") + FormateaLongitud(LongitudObs).trimmed()},
        {146, 20, QStringLiteral("Latitud: ") + FormateaLatitud(LatitudObs).trimmed()},
        {269, 20, QStringLiteral("Dirección: ") + FormateaDireccion(Direccion)},
        {374, 20, QStringLiteral("Elevación: ") + FormateaElevacion(Elevacion)},
        {469, 20, QStringLiteral("Zoom: ") + FormateaNumero(Zoom, u"#0.0")},
    }};
}

QImage DibujaFranja() {
    SuperficieImagen s(ANCHO_FRANJA, ALTO_FRANJA);
    s.Escala(0, 0, ANCHO_FRANJA, ALTO_FRANJA);
    s.PonColorFondo(0xFFFFFF);
    s.Limpia();
    // The far corner is one less than the size because the last pixels are at 576 and 35.
    s.Caja(0, 0, ANCHO_FRANJA - 1, ALTO_FRANJA - 1, GRIS);
    s.Linea(0, 17, ANCHO_FRANJA, 17, GRIS);
    for (int x : {114, 280, 444})
        s.Linea(static_cast<float>(x), 0, static_cast<float>(x), 17, GRIS);
    for (int x : {141, 264, 369, 464})
        s.Linea(static_cast<float>(x), 17, static_cast<float>(x), 35, GRIS);
    // The cells are as wide as the stored layout's narrower font needs.
    s.PonFuente(FuenteControlesEstrecha());
    s.PonColorPluma(0);
    s.PonFondoTextoTransparente(true);
    for (const TextoFranja& t : TextosFranja()) {
        s.Posiciona(static_cast<float>(t.X), static_cast<float>(t.Y));
        s.Texto(t.Texto);
    }
    return s.Imagen();
}

// An 800 x 600 chart in a 400 x 400 box takes the smaller scale, 0.5, and lands as 400 x 300 at
// (0, 50). An empty size returns the whole box, which also avoids dividing by zero.
QRect RectanguloCarta(const QSize& carta, const QSize& caja) {
    if (carta.isEmpty() || caja.isEmpty()) return QRect(QPoint(0, 0), caja);
    const double escala = std::min(static_cast<double>(caja.width()) / carta.width(),
                                   static_cast<double>(caja.height()) / carta.height());
    // The limit to the box keeps rounding from making the image larger than it, so the centring
    // offsets are not negative.
    const int ancho = std::min(caja.width(), Puntos(carta.width() * escala));
    const int alto = std::min(caja.height(), Puntos(carta.height() * escala));
    return QRect((caja.width() - ancho) / 2, (caja.height() - alto) / 2, ancho, alto);
}

void PintaPaginaCarta(QPainter& pintor, double puntosPorMm, const QImage& carta,
                      const QImage& franja) {
    const int w = Puntos(AnchoImpresion * puntosPorMm);
    const int h = Puntos(AltoImpresion * puntosPorMm);
    // The page is white: the chart prints as source exclusive-or page, its
    // colour negative.
    QImage negativo = carta.convertToFormat(QImage::Format_RGB32);
    // RGB32 has no transparency, so the inversion touches the colours alone: black sky becomes
    // white paper.
    negativo.invertPixels();
    // A null chart draws nothing, and the strip below still prints.
    pintor.drawImage(RectanguloCarta(negativo.size(), QSize(w, h)), negativo);
    if (franja.isNull()) return;
    // One screen pixel is 25.4/96 mm. At 10 points per mm it covers 2.646 points, so the strip
    // becomes 1527 x 95 points and starts 48 points under the box.
    const double porPixel = puntosPorMm * 25.4 / 96;
    pintor.drawImage(QRect(0, h + Puntos(franja.height() / 2.0 * porPixel),
                           Puntos(franja.width() * porPixel), Puntos(franja.height() * porPixel)),
                     franja);
}

Impresion& ServicioImpresion() {
    // Built at the first call and returned by reference, so it can be replaced. The page takes the
    // upper limits of spins 34 and 35, read at each print, as its size in millimetres.
    static Impresion servicio = [](const PintaPagina& pinta) {
        const TamanoPaginaMm pagina{static_cast<int>(TablaSpin[34].Maximo),
                                    static_cast<int>(TablaSpin[35].Maximo)};
        return ImprimePagina(pinta, pagina, ImpresoraPredeterminada(), CarpetaDocumentos());
    };
    return servicio;
}

Impresor::Impresor() : Dialogo(4425, 3900) {
    Pic_Spin34 = CreaSpin(34, 1035, 405, Tex_Spin34);
    Pic_Spin35 = CreaSpin(35, 1035, 1175, Tex_Spin35);
    const QRect b = Twips(930, 2070, 2535, 345);
    Pic_Buleano13 = CreaControl(this, b.x(), b.y(), b.width(), b.height());
    // The font has to be chosen before Form_Load draws the label. 28 pixels of the width are not
    // available to the text.
    if (Pic_Buleano13->Superficie().AnchoTexto(TextosControl[13]) > b.width() - 28)
        Pic_Buleano13->Superficie().PonFuente(FuenteControlesEstrecha());
    Pic_Buleano13->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(); };
    Pic_BotImprimir = CreaBotonAccion(294, (width() - 48) / 2, height() - 62,
                                      QStringLiteral("Imprimir la pantalla"));
    // The button must accept focus because Enter in the height field moves there, and a second
    // Enter then prints.
    Pic_BotImprimir->setFocusPolicy(Qt::StrongFocus);
    Pic_BotImprimir->installEventFilter(this);
    Pic_BotImprimir->AlPulsar = [this](int16_t, int16_t, float, float) {
        Pic_BotImprimir_MouseDown();
    };
    Form_Load();
}

CajaImagen* Impresor::CreaSpin(int16_t k, int izquierda, int arriba, QLineEdit*& texto) {
    const QRect r = Twips(izquierda, arriba, 2325, 435);
    CajaImagen* c = CreaControl(this, r.x(), r.y(), r.width(), r.height());
    // The reference fills the caller's member, which eventFilter compares with. The "999" is
    // replaced when Form_Load draws the spin.
    texto = new QLineEdit(QStringLiteral("999"), c);
    texto->setAlignment(Qt::AlignCenter);
    texto->setMaxLength(3);
    texto->setFixedHeight(19);
    texto->installEventFilter(this);
    c->AlPulsar = [this, k](int16_t, int16_t, float, float y) { Pic_Spin_MouseDown(k, y); };
    c->AlMover = [c](int16_t, int16_t, float x, float y) {
        CompruebaCursorSpin(*c, static_cast<int>(x), static_cast<int>(y));
    };
    c->AlSoltar = [](int16_t, int16_t, float, float) { SpinPulsado = Falso; };
    return c;
}

void Impresor::Form_Load() {
    // A size from a configuration file is shown and printed as it is, in
    // the limits or not, until the user changes it.
    DibujaSpin(*Pic_Spin34, *Tex_Spin34, 34, AnchoImpresion);
    DibujaSpin(*Pic_Spin35, *Tex_Spin35, 35, AltoImpresion);
    DibujaBuleano(*Pic_Buleano13, 13, IncluirDatosLocali);
    ColocaBotones(2171, QStringLiteral(" Ayuda sobre Imprimir "),
                  QStringLiteral(" Salir de Imprimir "));
}

// Shows the stored height again after a change of width. setText also clears the modified mark, so
// Tex_Spin_LostFocus then leaves the height alone.
void Impresor::MuestraAlto() {
    Tex_Spin35->setText(FormateaNumero(AltoImpresion, u"##0"));
}

void Impresor::Pic_Spin_MouseDown(int16_t k, float y) {
    if (CursorActual != 21) return;
    if (k == 34) {
        // PulsaSpin needs a float to work on, and this copy is dropped afterwards. AcotaPaso reads
        // the state, so it must run after the step has been stored.
        float v = AnchoImpresion;
        PulsaSpin(*Pic_Spin34, *Tex_Spin34, 34, v, static_cast<int>(y));
        AcotaPaso(34);
        MuestraAlto();
    } else {
        float v = AltoImpresion;
        PulsaSpin(*Pic_Spin35, *Tex_Spin35, 35, v, static_cast<int>(y));
        AcotaPaso(35);
    }
}

// A step from a loaded size outside the limits ends inside them.
void Impresor::AcotaPaso(int16_t k) {
    // With a maximum of 200, a loaded 300 stepped to 299 ends at 200, in both the field and the
    // state. A value within the limits is left untouched.
    const int16_t actual = k == 34 ? AnchoImpresion : AltoImpresion;
    double v = Acota(actual, k);
    if (v == actual) return;
    (k == 34 ? Tex_Spin34 : Tex_Spin35)->setText(FormateaNumero(v, u"##0"));
    AplicaSpin(k, v);
}

void Impresor::Tex_Spin_LostFocus(int16_t k) {
    QLineEdit* texto = k == 34 ? Tex_Spin34 : Tex_Spin35;
    // A text the user did not touch keeps the value it shows.
    if (!texto->isModified()) return;
    // The field is rewritten with the value in force, so "9x" shows the number that was applied.
    // Writing it clears the modified mark, and leaving the field again does nothing.
    double v = ValorTecleado(k, texto->text());
    texto->setText(FormateaNumero(v, u"##0"));
    AplicaSpin(k, v);
    if (k == 34) MuestraAlto();
}

void Impresor::Pic_Buleano_MouseDown() {
    EmiteSonido(0, 6);
    IncluirDatosLocali = ABool16(!IncluirDatosLocali);
    DibujaBuleano(*Pic_Buleano13, 13, IncluirDatosLocali);
}

void Impresor::Pic_BotImprimir_MouseDown() {
    EmiteSonido(0, 9);
    const Superficie* carta = SuperficieCielo();
    // The cast gives null for a missing surface or one that is not an image; the chart is then a
    // null image.
    const auto* imagen = dynamic_cast<const SuperficieImagen*>(carta);
    const QImage chart = imagen ? imagen->Imagen() : QImage();
    const QImage franja = IncluirDatosLocali ? DibujaFranja() : QImage();
    // The pointer link is optional and is tested before the call. Code 11 is set only once
    // painting starts, while 0 is set after the service returns, whatever the outcome.
    const auto puntero = [](int16_t codigo) {
        if (const auto& pon = EnlacesActuales().PonPunteroPantalla) pon(codigo);
    };
    const ResultadoImpresion r = ServicioImpresion()([&](QPainter& pintor, double puntosPorMm) {
        puntero(11);
        PintaPaginaCarta(pintor, puntosPorMm, chart, franja);
    });
    puntero(0);
    DibujaCielo();
    const QString titulo = QStringLiteral("Imprimir");
    switch (r.Salida) {
    case SalidaImpresion::Impresora:
        break;
    case SalidaImpresion::Pdf:
        MuestraMensaje(titulo,
                       QStringLiteral("La carta se ha guardado en el archivo  %1").arg(r.Archivo),
                       2, 1);
        break;
    case SalidaImpresion::Fallida:
        // An empty file name means the printer failed; otherwise the named file could not be
        // written.
        MuestraMensaje(
            titulo,
            r.Archivo.isEmpty()
                ? QStringLiteral("No se ha podido imprimir la carta.  Compruebe que "
                                 "la impresora está preparada.")
                : QStringLiteral("No se ha podido escribir el archivo  %1").arg(r.Archivo),
            2, 1);
        break;
    }
}

bool Impresor::eventFilter(QObject* objeto, QEvent* evento) {
    // The type is tested first, since the cast to QKeyEvent is valid only for a key event.
    const bool intro = evento->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter);
    if (objeto == Pic_BotImprimir && intro) {
        Pic_BotImprimir_MouseDown();
        return true;
    }
    for (int16_t k : {int16_t{34}, int16_t{35}}) {
        QLineEdit* texto = k == 34 ? Tex_Spin34 : Tex_Spin35;
        if (objeto != texto) continue;
        // The event is not consumed: it goes on to the base class so the field still handles its
        // own loss of focus.
        if (evento->type() == QEvent::FocusOut) Tex_Spin_LostFocus(k);
        // Moving the focus makes this field lose it, which brings FocusOut back here and applies
        // the text. Enter thus needs no separate apply step.
        if (intro) {
            (k == 34 ? static_cast<QWidget*>(Tex_Spin35) : Pic_BotImprimir)->setFocus();
            return true;
        }
    }
    return Dialogo::eventFilter(objeto, evento);
}

void AbreImpresor() {
    Impresor dialogo;
    AbreCentrado(dialogo);
}

} // namespace nimbora
