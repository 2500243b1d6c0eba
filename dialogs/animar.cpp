#include "dialogs/animar.h"

#include "model/estado.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "ui/cielo.h"
#include "ui/controles.h"
#include "ui/kit.h"
#include "ui/spin.h"

#include <QFrame>
#include <cmath>

namespace nimbora {

namespace {

struct Opcion {
    const char16_t* Texto;
    int Izquierda, Arriba, Ancho;
};

// Index = unit; three columns: minute and hour, the solar units, the
// sidereal units.
constexpr Opcion OPCIONES[13] = {
    {u"", 0, 0, 0},
    {u"Minuto", 180, 330, 810},
    {u"Hora", 180, 600, 690},
    {u"Dia Sidéreo", 2700, 330, 1155},
    {u"Mes Sidéreo", 2700, 600, 1200},
    {u"Año Sidéreo", 2700, 870, 1170},
    {u"Siglo Sidéreo", 2700, 1140, 1245},
    {u"Milenio Sidéreo", 2700, 1410, 1395},
    {u"Dia Solar", 1215, 330, 975},
    {u"Mes Solar", 1215, 600, 1020},
    {u"Año Solar", 1215, 870, 1020},
    {u"Siglo Solar", 1215, 1140, 1080},
    {u"Milenio Solar", 1215, 1410, 1215},
};

constexpr int ORDEN_TABULADOR[12] = {1, 2, 8, 9, 10, 11, 12, 3, 4, 5, 6, 7};

} // namespace

Animar::Animar() : Dialogo(6525, 3375, Borde::Redimensionable) {
    Spin36 = CreaSpin(this, Twips(165, 780, 1425, 435), Twips(795, 75, 510, 285), 2);
    Spin36.Pic->Superficie().PonColorFondo(0x008000);
    Spin36.Pic->AlPulsar = [this](int16_t, int16_t, float, float y) { Pic_Spin_MouseDown(y); };
    Spin36.Pic->AlMover = [this](int16_t, int16_t, float x, float y) { Pic_Spin_MouseMove(x, y); };
    Spin36.Pic->AlSoltar = [this](int16_t, int16_t, float, float) { Pic_Spin_MouseUp(); };
    connect(Spin36.Tex, &QLineEdit::returnPressed, this, [this] { Tex_Spin_KeyPress(13); });
    AlPerderFoco(Spin36.Tex, [this] { Tex_Spin_LostFocus(); });

    CreaEtiqueta(this, QStringLiteral("X"), Twips(1725, 885, 255, 195), 0xFF0000, -1, true, 13,
                 Qt::AlignCenter);

    auto* marco = new QFrame(this);
    marco->setGeometry(Twips(2100, 75, 4275, 1785));
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    TituloDeMarco(marco, QStringLiteral("Intervalo"), Twips(1680, -15, 915, 195));

    // The captions fit their stored widths in the condensed cut at 10
    // pixels, with the indicator close to the text.
    QFont fuente = FuenteControlesEstrecha();
    fuente.setBold(false);
    fuente.setPixelSize(10);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, QColor(ARgb(0x0040C0)));
    for (int i = 1; i <= 12; ++i) {
        const Opcion& o = OPCIONES[i];
        auto* b = new QRadioButton(QString::fromUtf16(o.Texto), marco);
        b->setGeometry(Twips(o.Izquierda, o.Arriba, o.Ancho, 195));
        b->setFont(fuente);
        b->setPalette(paleta);
        b->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
        const auto indice = static_cast<int16_t>(i);
        connect(b, &QRadioButton::clicked, this, [this, indice] { Opt_Animar_Click(indice); });
        Opt_Animar[static_cast<size_t>(i)] = b;
    }
    setTabOrder(Spin36.Tex, Opt_Animar[1]);
    for (int i = 1; i < 12; ++i)
        setTabOrder(Opt_Animar[static_cast<size_t>(ORDEN_TABULADOR[i - 1])],
                    Opt_Animar[static_cast<size_t>(ORDEN_TABULADOR[i])]);

    const QRect lugar = Twips(2100, 2175, 2370, 345);
    Pic_Buleano14 = CreaControl(this, lugar.x(), lugar.y(), lugar.width(), lugar.height());
    Pic_Buleano14->Superficie().PonColorFondo(0x00FF00);
    Pic_Buleano14->Superficie().PonFuente(FuenteControlesEstrecha());
    Pic_Buleano14->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(); };

    ColocaBotones(2211, QStringLiteral(" Ayuda sobre Animación "),
                  QStringLiteral(" Salir de Animación "));
    Form_Load();
}

void Animar::Form_Load() {
    DibujaSpin(*Spin36.Pic, *Spin36.Tex, 36, CantidadPaso);
    const int16_t unidad = UnidadPaso >= 1 && UnidadPaso <= 12 ? UnidadPaso : int16_t{1};
    Opt_Animar[static_cast<size_t>(unidad)]->setChecked(true);
    Opt_Animar_Click(unidad);
    DibujaBuleano(*Pic_Buleano14, 14, TiempoReal);
    for (int i = 1; i <= 12; ++i)
        PonCursor(Opt_Animar[static_cast<size_t>(i)], 24);
}

void Animar::Opt_Animar_Click(int16_t indice) {
    UnidadPaso = indice;
    PasoAnimacion = CantidadPaso * DuracionPaso[static_cast<size_t>(indice)];
}

void Animar::Pic_Spin_MouseDown(float y) {
    if (CursorActual != 21) return;
    float valor = static_cast<float>(CantidadPaso);
    PulsaSpin(*Spin36.Pic, *Spin36.Tex, 36, valor, static_cast<int>(std::lround(y)));
}

void Animar::Pic_Spin_MouseMove(float x, float y) {
    CompruebaCursorSpin(*Spin36.Pic, static_cast<int>(std::lround(x)),
                        static_cast<int>(std::lround(y)));
}

void Animar::Pic_Spin_MouseUp() {
    SpinPulsado = Falso;
}

void Animar::Tex_Spin_KeyPress(int tecla) {
    if (tecla == 13) Pic_BotSalir->setFocus();
}

void Animar::Tex_Spin_LostFocus() {
    double n = LeeNumero(Spin36.Tex->text());
    if (n > 99) n = 99;
    if (n < 1) n = 1;
    Spin36.Tex->setText(FormateaNumero(n, TablaSpin[36].Formato));
    AplicaSpin(36, n);
}

void Animar::Pic_Buleano_MouseDown() {
    EmiteSonido(0, 6);
    TiempoReal = ABool16(!TiempoReal);
    DibujaBuleano(*Pic_Buleano14, 14, TiempoReal);
    if (TiempoReal) ContadorSegundos = 0;
}

void Animar::Pic_BotSalir_MouseDown() {
    ConfirmaCampo();
    EmiteSonido(0, 9);
    if (Cielo* v = VentanaPrincipal()) {
        v->ActualizaPaso();
        if (TiempoReal) {
            v->Tex_TiempoReal->setText(QString());
            v->Tim_TiempoReal.start();
            PonFechaActual();
            DibujaCielo();
        } else {
            v->Tim_TiempoReal.stop();
            v->Tex_TiempoReal->setText(QStringLiteral("Animación tiempo real"));
        }
    }
    EsperaRetardo(150);
    accept();
}

void AbreAnimar() {
    Animar dialogo;
    AbreCentrado(dialogo);
}

} // namespace nimbora
