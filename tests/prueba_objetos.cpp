/*
 * Drives the object options dialog with clicks, typed text and mouse moves, then compares the
 * global settings with what its widgets show. Before each test the fixture resets the globals,
 * sets up a chart with a counting window, and creates, loads and shows the dialog. The options
 * live in globals, so a test that writes them directly closes and shows the dialog again before it
 * expects the widgets to follow. Loading clears CambioOpciones and a user's change sets it;
 * closing redraws the chart while it is set.
 */
#include "dialogs/objetos.h"
#include "model/estado.h"
#include "platform/superficie_imagen.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/kit.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// The dialog is declared last, so it is destroyed first, while the kit, the chart surface and the
// window it works with still exist.
struct Objetos_ : ::testing::Test {
    // The order matters: the globals get known values before the dialog loads, and the chart and
    // window are in place before any closing can ask for a redraw.
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        PreparaCarta(carta, &ventana);
        dialogo = std::make_unique<Objetos>();
        dialogo->Form_Load();
        Muestra();
    }
    void Muestra() { dialogo->show(); }
    // The check box's click as the user makes it.
    void Pulsa(int n) {
        QCheckBox* c = dialogo->Chk[static_cast<size_t>(n)];
        // The click lands near the left edge at half height, on the box itself. The middle of a
        // wide check box can lie beyond its label, where a click may not toggle it.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // Types into spin k's text and leaves it (the offscreen platform moves
    // no focus between windows, so the text is told it lost it).
    void Teclea(int16_t k, const QString& texto) {
        QLineEdit* t = dialogo->Tex_Spin[static_cast<size_t>(k)];
        // With everything selected the typed keys replace the old text. Without this a shown " 3"
        // would already fill the two characters the field holds.
        t->selectAll();
        QTest::keyClicks(t, texto);
        QFocusEvent salida(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(t, &salida);
    }
    // Closes through the exit button's handler and shows the same object again. Form_Load is not
    // run, so a pending CambioOpciones survives the reopening, which the redraw counts below
    // depend on.
    void Reabre() {
        dialogo->Pic_BotSalir_MouseDown();
        EXPECT_FALSE(dialogo->isVisible());
        Muestra();
    }
    KitDePrueba kit;
    SuperficieImagen carta{400, 300};
    VentanaContada ventana;
    std::unique_ptr<Objetos> dialogo;
};

// Takes a pointer and a count rather than the array, so a caller can pass data() + 1 to skip slot
// 0 of the level groups, whose buttons are numbered from 1.
bool Habilitados(const QRadioButton* const* opciones, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!opciones[i]->isEnabled()) return false;
    return true;
}
// This is not the negation of Habilitados: a group with some buttons enabled and some disabled
// fails both, so a half-updated group is caught either way.
bool Deshabilitados(const QRadioButton* const* opciones, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (opciones[i]->isEnabled()) return false;
    return true;
}

} // namespace

TEST_F(Objetos_, TextosTecleadosEnLosSpins) {
    // Examples of the path from text to value: "9" is held to 7 in spin 32 but to 4 in spin 33;
    // "2.5" is cut to "2." and gives 2; "-3" and "x" give 0, shown as NO.
    struct Caso {
        int16_t spin;
        const char16_t* tecleado;
        const char16_t* mostrado;
        int valor;
    };
    // The text holds two characters: ".6" and ",7" are taken to the nearest
    // whole value.
    const Caso casos[] = {
        {32, u"no", u"NO", 0}, {32, u"3", u" 3", 3},  {32, u"9", u" 7", 7},   {32, u"-3", u"NO", 0},
        {32, u"x", u"NO", 0},  {32, u"0", u"NO", 0},  {32, u"2.5", u" 2", 2}, {32, u"5x", u" 5", 5},
        {33, u"No", u"NO", 0}, {33, u"9", u" 4", 4},  {33, u"-1", u"NO", 0},  {33, u"1", u" 1", 1},
        {32, u".6", u" 1", 1}, {33, u",7", u" 1", 1}, {32, u".4", u"NO", 0},
    };
    // The starting values 4 and 2 are not expected by any row of their own spin, so an entry that
    // was ignored cannot pass. They are set again for each row to keep the rows independent.
    for (const Caso& c : casos) {
        MagnitudEstrellas = 4;
        NivelConstelaciones = 2;
        CambioOpciones = Falso;
        const QString tecleado = QString::fromUtf16(c.tecleado);
        Teclea(c.spin, tecleado);
        EXPECT_EQ(dialogo->Tex_Spin[static_cast<size_t>(c.spin)]->text(),
                  QString::fromUtf16(c.mostrado))
            << c.spin << " " << tecleado.toStdString();
        EXPECT_EQ(c.spin == 32 ? MagnitudEstrellas : NivelConstelaciones, c.valor)
            << c.spin << " " << tecleado.toStdString();
        EXPECT_TRUE(CambioOpciones);
    }
}

TEST_F(Objetos_, ElSpinEnNoApagaLasOpcionesDeEtiqueta) {
    IdentEstrellas = 2;
    Reabre();
    ASSERT_TRUE(Habilitados(dialogo->Opt_IdEst.data(), 3));
    // Zero stars leaves nothing to label, so the group is disabled, but the chosen button and
    // IdentEstrellas must keep their 2 for when the stars return.
    Teclea(32, QStringLiteral("no"));
    EXPECT_EQ(MagnitudEstrellas, 0);
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_IdEst.data(), 3));
    EXPECT_TRUE(dialogo->Opt_IdEst[2]->isChecked());
    EXPECT_EQ(IdentEstrellas, 2);
    Teclea(32, QStringLiteral("1"));
    EXPECT_TRUE(Habilitados(dialogo->Opt_IdEst.data(), 3));
    // Each spin governs its own group: a zero in spin 33 disables the constellation labels and
    // must leave the star labels, enabled just before, as they are.
    Teclea(33, QStringLiteral("0"));
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_IdCon.data(), 4));
    EXPECT_TRUE(Habilitados(dialogo->Opt_IdEst.data(), 3));
}

TEST_F(Objetos_, LasFlechasDelSpinAplicanYHabilitan) {
    MagnitudEstrellas = 1;
    Reabre();
    CambioOpciones = Falso;
    CajaImagen& spin = *dialogo->Pic_Spin[32];
    // Fourteen pixels in from the right edge falls on the arrows. The height then picks the arrow:
    // 20 is the lower one here, 8 the upper one in the later arrow test.
    const int x = spin.width() - 14;
    // The lower arrow steps down to NO and stops there.
    dialogo->Pic_Spin_MouseMove(32, static_cast<float>(x), 20);
    ASSERT_EQ(CursorActual, 21);
    // The press repeats its step while SpinPulsado is set and calls this hook as it waits. Letting
    // go only after pass 3 gives a start value of 1 more passes than it needs, so stepping below 0
    // would show.
    kit.alBombear = [](int pasada) {
        if (pasada > 3) SpinPulsado = Falso;
    };
    dialogo->Pic_Spin_MouseDown(32, 20);
    EXPECT_EQ(MagnitudEstrellas, 0);
    EXPECT_EQ(dialogo->Tex_Spin[32]->text(), QStringLiteral("NO"));
    EXPECT_TRUE(CambioOpciones);
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_IdEst.data(), 3));
}

TEST_F(Objetos_, CasillasDeClaseHabilitanSusNiveles) {
    // A class needs loaded objects before its box can be used, so both tables get a count.
    // NivelGalaxias is set as well, so the level group opens with a choice made.
    Cargados.Galaxias = 10;
    Cargados.Messier = 109;
    NivelGalaxias = 3;
    Reabre();
    EXPECT_TRUE(Habilitados(dialogo->Opt_IdMes.data(), 3));
    Pulsa(CAS_MESSIER);
    EXPECT_EQ(CasillasVisibilidad[CAS_MESSIER], 0);
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_IdMes.data(), 3));

    // The galaxies start unticked, so their four levels, buttons 1 to 4, are disabled although the
    // table has data. One click on the box must enable them together.
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_NivGalax.data() + 1, 4));
    Pulsa(CAS_GALAXIAS);
    EXPECT_EQ(CasillasVisibilidad[CAS_GALAXIAS], 1);
    EXPECT_TRUE(Habilitados(dialogo->Opt_NivGalax.data() + 1, 4));
    for (int16_t k = 1; k <= 4; ++k) {
        QTest::mouseClick(dialogo->Opt_NivGalax[static_cast<size_t>(k)], Qt::LeftButton, {},
                          QPoint(6, 6));
        EXPECT_EQ(NivelGalaxias, k);
    }
    // Unticking the class disables its levels but must not forget the last one clicked, so both
    // the global and the checked button stay at 4.
    Pulsa(CAS_GALAXIAS);
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_NivGalax.data() + 1, 4));
    EXPECT_EQ(NivelGalaxias, 4);
    EXPECT_TRUE(dialogo->Opt_NivGalax[4]->isChecked());
}

TEST_F(Objetos_, OpcionesDeEtiquetaYNivelPonenSuValor) {
    Cargados.NebPlanetarias = Cargados.NebDifusas = 5;
    CasillasVisibilidad[CAS_NEBPLANETARIAS] = CasillasVisibilidad[CAS_NEBDIFUSAS] = 1;
    Reabre();
    // Cleared after the reopening, so the flag checked below can only come from the click. In
    // these groups the button's index is itself the value stored, as with Opt_IdCon[3] and 3.
    CambioOpciones = Falso;
    QTest::mouseClick(dialogo->Opt_IdCon[3], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(IdentConstelaciones, 3);
    EXPECT_TRUE(CambioOpciones);
    QTest::mouseClick(dialogo->Opt_IdMes[1], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(IdentMessier, 1);
    QTest::mouseClick(dialogo->Opt_NivNebPl[2], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(NivelNebPlanetarias, 2);
    QTest::mouseClick(dialogo->Opt_NivNebDi[1], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(NivelNebDifusas, 1);
}

TEST_F(Objetos_, UnaTablaSinDatosDejaSuCasillaDeshabilitada) {
    // A configuration ticked the open clusters and the black holes.
    CasillasVisibilidad[CAS_CUMABIERTOS] = 1;
    CasillasVisibilidad[CAS_AGUJEROS] = 1;
    // A count of zero stands for a table that was not loaded. The tick read from the configuration
    // must stay, as the check on isChecked shows, while the box and its levels are disabled.
    Cargados.CumulosAbiertos = 0;
    CasillasVisibilidad[CAS_LIMITES] = 1;
    Cargados.LimitesConstelacion = 0;
    Reabre();
    EXPECT_FALSE(dialogo->Chk[CAS_LIMITES]->isEnabled());
    QCheckBox* cumulos = dialogo->Chk[CAS_CUMABIERTOS];
    EXPECT_TRUE(cumulos->isChecked());
    EXPECT_FALSE(cumulos->isEnabled());
    EXPECT_TRUE(Deshabilitados(dialogo->Opt_NivCumAb.data() + 1, 2));
    EXPECT_FALSE(dialogo->Chk[CAS_AGUJEROS]->isEnabled());
    // Once the table holds data the box and its levels are there.
    Cargados.CumulosAbiertos = 120;
    Cargados.LimitesConstelacion = 300;
    // The counts are looked at again on opening, so the dialog has to be reopened before the boxes
    // change. The widgets are the same objects, which is why the cumulos pointer is still valid.
    Reabre();
    EXPECT_TRUE(dialogo->Chk[CAS_LIMITES]->isEnabled());
    EXPECT_TRUE(cumulos->isEnabled());
    EXPECT_TRUE(Habilitados(dialogo->Opt_NivCumAb.data() + 1, 2));
    EXPECT_FALSE(dialogo->Chk[CAS_AGUJEROS]->isEnabled());
    EXPECT_FALSE(dialogo->Chk[CAS_PLANETA1 + 2]->isVisible());
}

TEST_F(Objetos_, PunterosDeLapizYGoma) {
    CasillasVisibilidad[CAS_SOL] = 1;
    CasillasVisibilidad[CAS_LUNA] = 0;
    Reabre();
    // The pointer over a box depends on its tick: 25 when ticked, 24 when not. Clicking must
    // therefore change the pointer together with the setting.
    EXPECT_EQ(PunteroDe(dialogo->Chk[CAS_SOL]), 25);
    EXPECT_EQ(PunteroDe(dialogo->Chk[CAS_LUNA]), 24);
    Pulsa(CAS_LUNA);
    EXPECT_EQ(CasillasVisibilidad[CAS_LUNA], 1);
    EXPECT_EQ(PunteroDe(dialogo->Chk[CAS_LUNA]), 25);
    EXPECT_EQ(PunteroDe(dialogo->Opt_IdEst[0]), 24);
    EXPECT_EQ(PunteroDe(dialogo->Pic_BotSalir), 21);
}

TEST_F(Objetos_, Interruptor12) {
    IdentObjetos = Verdadero;
    CambioOpciones = Falso;
    QTest::mouseClick(dialogo->Pic_Buleano12, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(IdentObjetos);
    EXPECT_TRUE(CambioOpciones);
    // The whole list is compared, so opening the dialog must have played nothing and the click
    // exactly one sound.
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>{6});
}

// The changed flag across openings: set by any change, cleared only by a
// new load (of this dialog at start-up, or of the preferences dialog).
TEST_F(Objetos_, LaSalidaRedibujaMientrasHayCambios) {
    EXPECT_FALSE(CambioOpciones);
    // The window's counter of information updates serves as the redraw count. It is read through a
    // lambda so each check sees the current number; the expected course is +0, +1, +2, +2, +3.
    const auto redibujos = [this] { return ventana.informaciones; };
    const int inicial = redibujos();
    Reabre();
    EXPECT_EQ(redibujos(), inicial);
    Pulsa(CAS_ECLIPTICA);
    Reabre();
    EXPECT_EQ(redibujos(), inicial + 1);
    // No change this time, but the earlier one is still pending.
    Reabre();
    EXPECT_EQ(redibujos(), inicial + 2);
    // What the preferences dialog's load does.
    CambioOpciones = Falso;
    Reabre();
    EXPECT_EQ(redibujos(), inicial + 2);
    Teclea(33, QStringLiteral("3"));
    Reabre();
    EXPECT_EQ(redibujos(), inicial + 3);
    EXPECT_EQ(kit.sonidos.back(), 9);
}

TEST_F(Objetos_, BotonesDeAyudaYSalida) {
    // Both places are measured from the lower right corner, so they follow the dialog's size
    // instead of fixed coordinates.
    EXPECT_EQ(dialogo->Pic_BotAyuda->pos(), QPoint(dialogo->width() - 180, dialogo->height() - 60));
    EXPECT_EQ(dialogo->Pic_BotSalir->pos(), QPoint(dialogo->width() - 62, dialogo->height() - 61));
    QTest::mouseClick(dialogo->Pic_BotAyuda, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(kit.ayudas, std::vector<int>{2151});
    QTest::mouseClick(dialogo->Pic_BotSalir, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(dialogo->isVisible());
}

// What a configuration set while the dialog was hidden shows at the next
// opening: every option group, both spins' texts.
TEST_F(Objetos_, AlAbrirMuestraLasOpcionesYLosSpins) {
    Cargados.Galaxias = Cargados.NebPlanetarias = Cargados.NebDifusas = 5;
    Cargados.CumulosAbiertos = Cargados.CumulosGlobulares = 5;
    // Turns a button group into a function from value to button, so groups of different array
    // types fit one table. It keeps a reference, which is valid because the dialog outlives the
    // table.
    const auto de = [](auto& grupo) {
        return [&grupo](int v) { return grupo[static_cast<size_t>(v)]; };
    };
    // Each variable has two different values, one per pass. A button that happened to be right on
    // the first pass must give way to another on the second.
    const struct {
        int16_t* variable;
        int16_t valores[2];
        std::function<QRadioButton*(int)> opcion;
    } grupos[] = {
        {&IdentEstrellas, {2, 0}, de(dialogo->Opt_IdEst)},
        {&IdentConstelaciones, {3, 1}, de(dialogo->Opt_IdCon)},
        {&IdentMessier, {2, 1}, de(dialogo->Opt_IdMes)},
        {&NivelGalaxias, {3, 1}, de(dialogo->Opt_NivGalax)},
        {&NivelNebPlanetarias, {2, 1}, de(dialogo->Opt_NivNebPl)},
        {&NivelNebDifusas, {1, 2}, de(dialogo->Opt_NivNebDi)},
        {&NivelCumAbiertos, {2, 1}, de(dialogo->Opt_NivCumAb)},
        {&NivelCumGlobulares, {1, 2}, de(dialogo->Opt_NivCumGl)},
    };
    const struct {
        int16_t magnitud, nivel;
        const char *textoMagnitud, *textoNivel;
    } spins[2] = {{5, 0, " 5", "NO"}, {1, 3, " 1", " 3"}};
    for (size_t p = 0; p < 2; ++p) {
        // The dialog is closed before the globals are written, because showing a dialog that is
        // already visible would not run its opening again.
        dialogo->Pic_BotSalir_MouseDown();
        for (const auto& g : grupos)
            *g.variable = g.valores[p];
        MagnitudEstrellas = spins[p].magnitud;
        NivelConstelaciones = spins[p].nivel;
        Muestra();
        for (size_t i = 0; i < std::size(grupos); ++i)
            EXPECT_TRUE(grupos[i].opcion(grupos[i].valores[p])->isChecked()) << p << " " << i;
        EXPECT_EQ(dialogo->Tex_Spin[32]->text(), QString::fromUtf8(spins[p].textoMagnitud)) << p;
        EXPECT_EQ(dialogo->Tex_Spin[33]->text(), QString::fromUtf8(spins[p].textoNivel)) << p;
    }
}

// The load at start-up clears a change flag left from before.
TEST_F(Objetos_, LaCargaOlvidaUnCambioPendiente) {
    // The old dialog is destroyed before the flag is set, so only the new dialog's load can be
    // what clears it.
    dialogo.reset();
    CambioOpciones = Verdadero;
    dialogo = std::make_unique<Objetos>();
    dialogo->Form_Load();
    EXPECT_FALSE(CambioOpciones);
    const int antes = ventana.informaciones;
    Reabre();
    EXPECT_EQ(ventana.informaciones, antes) << "nothing changed, no redraw";
}

namespace {

// Delivers the move directly and at once: the widget's handler has run, and CursorActual is up to
// date, when this returns. No real pointer has to travel over the screen.
void Mueve(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The spins' arrows act only under the pointing hand.
TEST_F(Objetos_, LasFlechasSoloConLaMano) {
    // Both values start below their upper limits of 7 and 4, so a step up has room and must show
    // as exactly one more.
    MagnitudEstrellas = 3;
    NivelConstelaciones = 2;
    Reabre();
    // Letting go at the first wait makes one click worth one step; nothing else would end the
    // repeat.
    kit.alBombear = [](int) { SpinPulsado = Falso; };
    for (const int16_t k : {int16_t{32}, int16_t{33}}) {
        CambioOpciones = Falso;
        CajaImagen* spin = dialogo->Pic_Spin[static_cast<size_t>(k)];
        int16_t& valor = k == 32 ? MagnitudEstrellas : NivelConstelaciones;
        const int16_t antes = valor;
        // This point is left of the arrows, so the move gives no hand and the click must change
        // neither the value nor the flag.
        Mueve(spin, QPoint(10, 8));
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(10, 8));
        EXPECT_EQ(valor, antes) << k;
        EXPECT_FALSE(CambioOpciones) << k;
        const QPoint flecha(spin->width() - 14, 8);
        Mueve(spin, flecha);
        ASSERT_EQ(CursorActual, 21) << k;
        QTest::mouseClick(spin, Qt::LeftButton, {}, flecha);
        EXPECT_EQ(valor, antes + 1) << k;
    }
}
