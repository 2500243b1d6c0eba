/*
 * Operates the preferences dialog against a main window that counts its chart redraws, and checks
 * the globals, the panels and the pixels that result. A test sets its globals first and then
 * constructs Personal, which reads them and clears CambioOpciones. Panels, the time format and the
 * image sense take effect in the window at once, while precession waits for the exit button to
 * redraw. Selectors and arrows act only when CursorActual is 21, so a test either moves the mouse
 * over them first or writes that value itself.
 */
#include "dialogs/personal.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/kit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Personal_ : ::testing::Test {
    // The state and date are fixed before the window loads, and the view and scale are computed
    // once it has its size. The redraw count is zeroed last, so setup drawing never counts in a
    // test.
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        CambiaFecha();
        ventana = std::make_unique<CieloContado>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        ventana->show();
        CalculaAzimutVista();
        AjustaEscala();
        ventana->redibujos = 0;
    }
    void Pulsa(QWidget* w, QPoint p = QPoint(5, 5)) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }
    // A mouse move over the widget, with the left button held or not.
    static void Mueve(QWidget* w, QPoint p, bool pulsado = false) {
        // Qt reports a held button during a move in the buttons argument, while the button that
        // caused the event is none. The slider tells a drag from a plain move by this.
        const Qt::MouseButtons b = pulsado ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, b,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    KitDePrueba kit;
    std::unique_ptr<CieloContado> ventana;
};

} // namespace

TEST_F(Personal_, TextosDeLosSelectores) {
    // A leftover text is planted in an unused slot to prove that loading overwrites it with blanks
    // and does not merely fill the two real options.
    TextosSelector[1][4] = QStringLiteral("resto");
    CargaTextosSelector();
    // Texts are padded to 22 characters: "Formato 24 horas" has 16 and gets 6 blanks, "Sentido
    // inverso" has 15 and gets 7.
    EXPECT_EQ(TextosSelector[1][1], QStringLiteral("Formato 24 horas      "));
    EXPECT_EQ(TextosSelector[2][2], QStringLiteral("Sentido inverso       "));
    for (size_t fila = 1; fila <= 2; ++fila)
        for (size_t o : {0, 3, 4, 5})
            EXPECT_EQ(TextosSelector[fila][o], QString(22, QLatin1Char(' '))) << fila << o;
}

TEST_F(Personal_, LaPrecesionRedibujaUnaVezAlSalir) {
    {
        Personal d;
        Pulsa(d.Pic_BotSalir);
        EXPECT_EQ(ventana->redibujos, 0) << "nothing pressed, no redraw";
    }
    {
        const bool16 antes = Precesion;
        Personal d;
        // Two presses bring the setting back to its first value, yet the exit still redraws once:
        // the flag records that something was pressed and does not compare values.
        Pulsa(d.Pic_Buleano[7]);
        Pulsa(d.Pic_Buleano[7]);
        EXPECT_EQ(Precesion, antes);
        EXPECT_EQ(ventana->redibujos, 0) << "the chart waits for the exit";
        Pulsa(d.Pic_BotSalir);
        EXPECT_EQ(ventana->redibujos, 1);
    }
    // A change flag left by another dialog is cleared by the load.
    CambioOpciones = Verdadero;
    Personal d;
    EXPECT_FALSE(CambioOpciones);
    Pulsa(d.Pic_BotSalir);
    EXPECT_EQ(ventana->redibujos, 1);
}

TEST_F(Personal_, ElSonidoSoloSuenaAlApagarlo) {
    Sonido = Verdadero;
    Personal d;
    // Cleared after the dialog is built, so only sounds from the presses are counted.
    kit.sonidos.clear();
    Pulsa(d.Pic_Buleano[9]);
    EXPECT_FALSE(Sonido);
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({6}));
    Pulsa(d.Pic_Buleano[9]);
    EXPECT_TRUE(Sonido);
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({6})) << "switching on is silent";
}

TEST_F(Personal_, LosPanelesCambianAlMomento) {
    // Three panels start shown and one hidden, so a single round of presses covers both
    // directions. MuestraPaneles then brings the window in line with the globals before the
    // comparison starts.
    PanelControl = PanelCursor = PanelLocalizacion = Verdadero;
    PanelObjetos = Falso;
    ventana->MuestraPaneles();
    Personal d;
    ventana->redibujos = 0;
    const std::pair<int16_t, QWidget*> paneles[] = {{3, ventana->Pic_Mando},
                                                    {4, ventana->Pic_InfoCursor},
                                                    {5, ventana->Pic_InfoLocali},
                                                    {6, ventana->Pic_Muestra}};
    for (const auto& [k, panel] : paneles) {
        const bool antes = panel->isVisible();
        Pulsa(d.Pic_Buleano[static_cast<size_t>(k)]);
        EXPECT_NE(panel->isVisible(), antes) << k;
    }
    EXPECT_FALSE(PanelControl || PanelCursor || PanelLocalizacion);
    EXPECT_TRUE(PanelObjetos);
    EXPECT_EQ(ventana->redibujos, 0);
}

TEST_F(Personal_, LosSelectoresVuelvenAlPrimero) {
    FormatoHora = 1;
    SentidoImagen = 1;
    DibujaCielo();
    ventana->redibujos = 0;
    Personal d;
    const QString hora24 = ventana->Tex_HorUni->text();
    // Any value other than the hand's 21 would do; the press must then leave the format alone.
    CursorActual = 0;
    Pulsa(d.Pic_Selector[1], QPoint(15, 20));
    EXPECT_EQ(FormatoHora, 1) << "without the hand a press does nothing";
    // The selector has two options and wraps round: starting from 1, three presses give 2, 1 and
    // 2. The hand is set before each one, so no press relies on the pointer left by the last.
    const int16_t esperado[] = {2, 1, 2};
    for (int16_t e : esperado) {
        CursorActual = 21;
        Pulsa(d.Pic_Selector[1], QPoint(15, 20));
        EXPECT_EQ(FormatoHora, e);
    }
    // The 12-hour format ends in AM or PM, so the letter M is enough to tell it from the 24-hour
    // text.
    EXPECT_TRUE(ventana->Tex_HorUni->text().contains(QStringLiteral("M"))) << hora24.toStdString();
    EXPECT_NE(ventana->Tex_HorUni->text(), hora24);
    EXPECT_EQ(ventana->redibujos, 0) << "the time format redraws no chart";

    const QImage directa = ventana->Pic_Carta->Superficie().Imagen();
    CursorActual = 21;
    Pulsa(d.Pic_Selector[2], QPoint(15, 20));
    EXPECT_EQ(SentidoImagen, 2);
    EXPECT_EQ(ventana->redibujos, 1);
    EXPECT_NE(ventana->Pic_Carta->Superficie().Imagen(), directa);
    CursorActual = 21;
    Pulsa(d.Pic_Selector[2], QPoint(15, 20));
    EXPECT_EQ(SentidoImagen, 1);
    EXPECT_EQ(ventana->redibujos, 2);
    EXPECT_EQ(ventana->Pic_Carta->Superficie().Imagen(), directa) << "back to the direct sense";
}

TEST_F(Personal_, ElDiametroSoloSeVeConElTelescopio) {
    Telescopio = Falso;
    Personal d;
    // The dialog is never shown here, so isVisible would be false for every child. isVisibleTo
    // asks whether the field would appear if the dialog were open.
    EXPECT_FALSE(d.Pic_Spin24->isVisibleTo(&d));
    Pulsa(d.Pic_Buleano[8]);
    EXPECT_TRUE(Telescopio);
    EXPECT_TRUE(d.Pic_Spin24->isVisibleTo(&d));
    EXPECT_FALSE(TelescopioDibujado) << "no circle until the next right click";

    // A circle on the chart is erased when the telescope is switched off.
    RadioTelescopio = 0.05;
    DibujaCielo();
    const QImage limpia = ventana->Pic_Carta->Superficie().Imagen();
    ventana->Form_MouseDown(BOTON_DERECHO, 0.2f, 0.1f);
    // Confirms that the right click really drew a circle. Without it, the last comparison with the
    // empty chart would pass even if nothing had ever been drawn or erased.
    ASSERT_NE(ventana->Pic_Carta->Superficie().Imagen(), limpia);
    Pulsa(d.Pic_Buleano[8]);
    EXPECT_FALSE(Telescopio);
    EXPECT_FALSE(d.Pic_Spin24->isVisibleTo(&d));
    EXPECT_EQ(ventana->Pic_Carta->Superficie().Imagen(), limpia);
}

TEST_F(Personal_, LasFlechasDelDiametro) {
    Telescopio = Verdadero;
    DiametroTelescopio = 3 * GRADO;
    Personal d;
    const QString antes = d.Tex_Spin24->text();
    // One step up, the loop ended by the pump.
    kit.alBombear = [](int) { SpinPulsado = Falso; };
    // The pointer is written directly because the handler is called without a mouse move before
    // it.
    CursorActual = 21;
    d.Pic_Spin_MouseDown(5);
    // One step is a sixtieth of a degree: 0.0174533 / 60 = 0.00029088822 radians. The radius must
    // follow as half of the new diameter.
    EXPECT_NEAR(DiametroTelescopio, 3 * GRADO + 0.00029088822, 1e-6);
    EXPECT_NEAR(RadioTelescopio, DiametroTelescopio / 2, 1e-12);
    EXPECT_NE(d.Tex_Spin24->text(), antes);
}

TEST_F(Personal_, ElDiametroSeEscribeSobreElTexto) {
    Telescopio = Verdadero;
    DiametroTelescopio = 3 * GRADO;
    Personal d;
    ASSERT_FALSE(d.Tex_Spin24->isReadOnly());
    ASSERT_EQ(d.Tex_Spin24->text().left(3), QStringLiteral(" 3\u00B0"));
    // A 1 typed over the degrees' blank: 13 degrees, applied at once.
    d.Tex_Spin24->setCursorPosition(0);
    // The field works by overwriting: the 1 takes the place of the blank in " 3°" and gives "13°",
    // where an insertion would have given "1 3°". The angle follows with the key, without leaving
    // the field.
    QTest::keyClick(d.Tex_Spin24, Qt::Key_1);
    EXPECT_EQ(d.Tex_Spin24->text().left(3), QStringLiteral("13\u00B0"));
    EXPECT_NEAR(DiametroTelescopio, 13 * GRADO, 1e-6);
    EXPECT_NEAR(RadioTelescopio, DiametroTelescopio / 2, 1e-12);
    // A letter is refused: the text and the angle stay.
    d.Tex_Spin24->setCursorPosition(4);
    QTest::keyClick(d.Tex_Spin24, Qt::Key_X);
    EXPECT_NEAR(DiametroTelescopio, 13 * GRADO, 1e-6);
}

TEST_F(Personal_, ElBotonDosAbreElDialogoYSuAyuda) {
    ventana->AbreDialogo[2] = AbrePersonal;
    bool visto = false;
    // Must be queued before the button is pressed, because the modal dialog blocks that call. Its
    // event loop runs this function once it is open, and the click on exit lets the call return.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Personal*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        QTest::mouseClick(d->Pic_BotAyuda, Qt::LeftButton);
        QTest::mouseClick(d->Pic_BotSalir, Qt::LeftButton);
    });
    ventana->Pic_Boton_MouseDown(2);
    // A failed assertion inside the timer function leaves only that function, so this flag proves
    // that the dialog was found and operated.
    EXPECT_TRUE(visto);
    EXPECT_EQ(kit.ayudas, std::vector<int>({2121}));
}

TEST_F(Personal_, ElMandoDeVelocidadSeArrastra) {
    Velocidad = 50;
    Personal d;
    d.show();
    CajaImagen* pot = d.Pic_Potenciometro18;
    // A press away from the knob does not take it.
    Mueve(pot, QPoint(20, 25));
    QTest::mousePress(pot, Qt::LeftButton, {}, QPoint(20, 25));
    // The button is held, but the press was outside the knob, so this drag must not move it.
    Mueve(pot, QPoint(30, 25), true);
    QTest::mouseRelease(pot, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_EQ(Velocidad, 50);
    // Over the knob (x 58..70) the open hand, a press closes it, the drag
    // moves the value, the release ends it.
    Mueve(pot, QPoint(64, 25));
    EXPECT_EQ(PunteroDe(pot), 22);
    QTest::mousePress(pot, Qt::LeftButton, {}, QPoint(64, 25));
    EXPECT_EQ(PunteroDe(pot), 23);
    // The knob's centre lies at 14 plus the speed: 64 for 50, 84 for 70. At x 130 the same sum
    // would give 116, which is held to 100.
    Mueve(pot, QPoint(84, 25), true);
    EXPECT_EQ(Velocidad, 70);
    Mueve(pot, QPoint(130, 25), true);
    EXPECT_EQ(Velocidad, 100) << "held to the track";
    QTest::mouseRelease(pot, Qt::LeftButton, {}, QPoint(130, 25));
    EXPECT_EQ(PunteroDe(pot), 0);
    // After the release a move without the button must leave the speed alone, even though the drag
    // ended beyond the end of the track.
    Mueve(pot, QPoint(20, 25));
    EXPECT_EQ(Velocidad, 100);
}

// The telescope field's caption is too long for the room its text box
// leaves: it is drawn in the full face at the size that fits (a stretched
// cut, drawn letter by letter, is spaced unevenly below 10 pixels) and
// ends before the text box.
TEST_F(Personal_, ElRotuloDelDiametroCabeYSeLee) {
    Telescopio = Verdadero;
    Personal d;
    const SuperficieImagen& s = d.Pic_Spin24->Superficie();
    const QFont& f = s.Fuente();
    // A stretched font is accepted only from 10 pixels up; below that the face must be
    // unstretched, which Qt may report as 0 or as Unstretched.
    EXPECT_TRUE(f.stretch() == QFont::Unstretched || f.stretch() == 0 || f.pixelSize() >= 10)
        << f.stretch() << " " << f.pixelSize();
    EXPECT_GE(f.pixelSize(), 8);
    const QImage& imagen = s.Imagen();
    // Becomes the rightmost column holding the caption's exact colour, and stays -1 if none is
    // found. The search covers the area under the text box too, so a caption running beneath it is
    // caught.
    int derecha = -1;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < d.Tex_Spin24->x() + d.Tex_Spin24->width(); ++x)
            if ((imagen.pixel(x, y) & 0xFFFFFF) == (ARgb(0xFF0000) & 0xFFFFFF))
                derecha = std::max(derecha, x);
    ASSERT_GT(derecha, 40) << "the caption is drawn";
    EXPECT_LT(derecha, d.Tex_Spin24->x());
}

// Switching the legend panel on redraws it for the current zoom before it
// shows.
TEST_F(Personal_, ElPanelDeObjetosSeRedibujaAlMostrarse) {
    PanelObjetos = Falso;
    // The legend is drawn at zoom 1 and the zoom then raised to 8 without drawing it again, so the
    // hidden panel holds an outdated picture when the switch is pressed.
    Zoom = 1;
    AjustaEscala();
    DibujaPanelObjetos();
    const QImage viejo = ventana->Pic_Muestra->Superficie().Imagen();
    Zoom = 8;
    AjustaEscala();
    Personal d;
    Pulsa(d.Pic_Buleano[6]);
    ASSERT_TRUE(PanelObjetos);
    EXPECT_TRUE(ventana->Pic_Muestra->isVisible());
    const QImage visto = ventana->Pic_Muestra->Superficie().Imagen();
    EXPECT_NE(visto, viejo);
    // Drawing once more with nothing changed must give the same picture, which shows that the
    // switch had already drawn it for zoom 8.
    DibujaPanelObjetos();
    EXPECT_EQ(ventana->Pic_Muestra->Superficie().Imagen(), visto);
}

// The precession switch computes the precession angles for the shown date
// at once (the chart waits for the exit).
TEST_F(Personal_, LaPrecesionSeCalculaParaLaFecha) {
    Precesion = Falso;
    // Zeroed so that angles left from earlier cannot pass for a fresh calculation.
    PrecZ = PrecTheta = PrecZeta = 0;
    Personal d;
    Pulsa(d.Pic_Buleano[7]);
    ASSERT_TRUE(Precesion);
    // Kept before the explicit calculation below. The same date must give exactly the same three
    // numbers, so they are compared without a tolerance.
    const double z = PrecZ, theta = PrecTheta, zeta = PrecZeta;
    EXPECT_GT(theta, 0) << "2084 is after 1900";
    CalculaPrecesion();
    EXPECT_EQ(z, PrecZ);
    EXPECT_EQ(theta, PrecTheta);
    EXPECT_EQ(zeta, PrecZeta);
}

// The time format reaches the date dialog's fields at once.
TEST_F(Personal_, ElFormatoDeHoraLlegaALosCampos) {
    FormatoHora = 1;
    ActualizaFechaHora();
    const QString antes = CamposHora.Tex_Hora[1];
    ASSERT_FALSE(antes.contains(QLatin1Char('M'))) << antes.toStdString();
    Personal d;
    // Here the hand comes from a real move over the selector and not from writing CursorActual, so
    // the whole path from mouse to field is used.
    Mueve(d.Pic_Selector[1], QPoint(15, 20));
    ASSERT_EQ(CursorActual, 21);
    Pulsa(d.Pic_Selector[1], QPoint(15, 20));
    ASSERT_EQ(FormatoHora, 2);
    EXPECT_TRUE(CamposHora.Tex_Hora[1].endsWith(QStringLiteral("PM")) ||
                CamposHora.Tex_Hora[1].endsWith(QStringLiteral("AM")))
        << CamposHora.Tex_Hora[1].toStdString();
}

// The slider's knob is let go over itself: a later move without the button
// does not drag it.
TEST_F(Personal_, ElMandoSeSueltaSobreSiMismo) {
    Velocidad = 50;
    Personal d;
    d.show();
    CajaImagen* pot = d.Pic_Potenciometro18;
    Mueve(pot, QPoint(20, 25));
    Mueve(pot, QPoint(64, 25));
    QTest::mousePress(pot, Qt::LeftButton, {}, QPoint(64, 25));
    Mueve(pot, QPoint(74, 25), true);
    ASSERT_EQ(Velocidad, 60);
    // The knob was dragged to 74, so the release falls on it, and so does the later move to 76.
    // Only the missing button tells that move from a drag, and the speed stays at 60.
    QTest::mouseRelease(pot, Qt::LeftButton, {}, QPoint(74, 25));
    EXPECT_EQ(PunteroDe(pot), 0);
    Mueve(pot, QPoint(76, 25));
    EXPECT_EQ(Velocidad, 60);
}

// The diameter's arrows act only under the pointing hand.
TEST_F(Personal_, LasFlechasDelDiametroSoloConLaMano) {
    Telescopio = Verdadero;
    DiametroTelescopio = 3 * GRADO;
    Personal d;
    d.show();
    kit.alBombear = [](int) { SpinPulsado = Falso; };
    const double antes = DiametroTelescopio;
    CajaImagen* spin = d.Pic_Spin24;
    Mueve(spin, QPoint(10, 8));
    Pulsa(spin, QPoint(10, 8));
    EXPECT_EQ(DiametroTelescopio, antes);
    // No wait was counted, so the press left before entering the repeat loop, rather than stepping
    // and being undone.
    EXPECT_EQ(kit.bombeos, 0);
    const QPoint flecha(spin->width() - 14, 8);
    Mueve(spin, flecha);
    ASSERT_EQ(CursorActual, 21);
    Pulsa(spin, flecha);
    EXPECT_NEAR(DiametroTelescopio, 3 * GRADO + GRADO / 60, 1e-6);
}

// The speed slider shows the speed at the opening.
TEST_F(Personal_, ElMandoMuestraLaVelocidad) {
    Velocidad = 50;
    // The temporary dialog is gone at the end of this statement; the image is held by value and
    // remains for both comparisons below.
    const QImage cincuenta = Personal().Pic_Potenciometro18->Superficie().Imagen();
    Velocidad = 80;
    Personal d;
    d.show();
    EXPECT_NE(d.Pic_Potenciometro18->Superficie().Imagen(), cincuenta);
    // Dragged back to 50, it looks as it does when opened there.
    CajaImagen* pot = d.Pic_Potenciometro18;
    Mueve(pot, QPoint(20, 25));
    // At speed 80 the knob is centred at 14 + 80 = 94. Dragging it to 64 brings back 50, and the
    // picture must hold no trace of the earlier position.
    Mueve(pot, QPoint(94, 25));
    QTest::mousePress(pot, Qt::LeftButton, {}, QPoint(94, 25));
    Mueve(pot, QPoint(64, 25), true);
    QTest::mouseRelease(pot, Qt::LeftButton, {}, QPoint(64, 25));
    ASSERT_EQ(Velocidad, 50);
    EXPECT_EQ(pot->Superficie().Imagen(), cincuenta);
}
