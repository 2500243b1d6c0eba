/*
 * Types single keys into angle boxes and checks the text, the caret and the angle left in the
 * model, then applies spin values directly and checks the model and the redraw hooks they run. A
 * box reads its starting text into the model variable, and from then on a key press goes through
 * the line edit's change signal to an editor, which works on both the text and that variable. The
 * angles, the print size and the hooks are global state, so each test first prepares the model and
 * its defaults, and the one that installs hooks clears them at its end.
 */
#include "model/angulos.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "ui/editores.h"
#include "ui/spin.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// Gives the model's unit, radians, from degrees, minutes and seconds: Grados(40, 30) is 40.5 *
// GRADO. The sign is not carried between the parts, so a southern latitude is written -Grados(40,
// 30), not Grados(-40, 30), which would be -39.5 degrees.
double Grados(double g, double m = 0, double s = 0) {
    return (g + m / 60 + s / 3600) * GRADO;
}

// A text box wired as the location and preferences dialogs wire theirs:
// each change runs the editor of spin k with the angle before it.
struct Caja {
    QLineEdit texto;
    int16_t k;
    explicit Caja(int16_t spin, const QString& inicial) : k(spin) {
        double& v = Variable();
        // Sets the model from the same text the box will show, so the two agree before the first
        // key. This runs before the connection below because textChanged also fires for text set
        // by code, and the initial text must not go through the editor.
        v = LeeCoordenada(inicial);
        texto.setText(inicial);
        QObject::connect(&texto, &QLineEdit::textChanged, [this] {
            if (SpinPulsado) return;
            // Still the angle from before this change, since it is only brought up to date after
            // the editor returns.
            const float antes = static_cast<float>(anterior);
            if (k == 25)
                EditaTextoLongitud(texto, k, antes);
            else
                EditaTextoAngulo(texto, k, antes);
            anterior = Variable();
        });
        anterior = v;
    }
    // Refers to the global itself, not a copy, so what the editor stores is seen here at once. Any
    // k other than 24 or 25 falls to the latitude.
    double& Variable() const {
        return k == 24 ? DiametroTelescopio : k == 25 ? LongitudObs : LatitudObs;
    }
    double anterior = 0;
};

// One key pressed at a known caret, and what must result. The caret counts characters from 0: in
// the latitude text the degrees are at 0 and 1, the minutes at 4 and 5, the seconds at 8 and 9,
// and the letter at 12. The longitude has one more degree digit, which shifts the rest by one.
struct Caso {
    int16_t k;
    QString inicial;
    int caret;
    // Both kinds fit in one int because Qt's codes for these two keys lie far above any char
    // value.
    int tecla; // a character, or Qt::Key_Backspace / Qt::Key_Delete
    QString texto;
    int caretFinal;
    // In radians. Longitude grows westward from 0 to a full turn, so 4° 45' E is expected as
    // DOS_PI - Grados(4, 45).
    double valor;
};

} // namespace

TEST(EditoresDeAngulos, Tabla) {
    PreparaModelo();
    EstadoPorDefecto();
    const QString lat = QStringLiteral("40° 30' 00\" N");
    const QString lon = QStringLiteral("  4° 45' 00\" O");
    const Caso casos[] = {
        // Latitude: the degrees reach 90, minutes and seconds become 00.
        {26, lat, 0, '9', QStringLiteral("90° 00' 00\" N"), 1, Grados(90)},
        // A letter over a digit, a key on a separator, a key past the end.
        {26, lat, 0, 'A', lat, 1, Grados(40, 30)},
        {26, lat, 2, '1', lat, 4, Grados(40, 30)},
        {26, lat, 3, '1', lat, 4, Grados(40, 30)},
        {26, lat, 13, '1', lat, 12, Grados(40, 30)},
        // The second degree digit moves the caret on to the minutes.
        {26, lat, 1, '5', QStringLiteral("45° 30' 00\" N"), 4, Grados(45, 30)},
        // Minutes and seconds held to 59.
        {26, lat, 4, '7', QStringLiteral("40° 59' 00\" N"), 5, Grados(40, 59)},
        {26, lat, 8, '9', QStringLiteral("40° 30' 59\" N"), 9, Grados(40, 30, 59)},
        {26, lat, 5, '4', QStringLiteral("40° 34' 00\" N"), 8, Grados(40, 34)},
        // A 6 in the tens of the minutes or the seconds: 60 and more, 59.
        {26, lat, 4, '6', QStringLiteral("40° 59' 00\" N"), 5, Grados(40, 59)},
        {26, lat, 8, '6', QStringLiteral("40° 30' 59\" N"), 9, Grados(40, 30, 59)},
        {26, lat, 4, '5', QStringLiteral("40° 50' 00\" N"), 5, Grados(40, 50)},
        // The hemisphere letter, in either case; another letter there.
        {26, lat, 12, 's', QStringLiteral("40° 30' 00\" S"), 13, -Grados(40, 30)},
        {26, lat, 12, 'X', lat, 13, Grados(40, 30)},
        // Backspace turns a digit into 0, leading zeros blank; separators
        // cannot be deleted.
        {26, QStringLiteral("40° 00' 00\" N"), 1, Qt::Key_Backspace,
         QStringLiteral("  ° 00' 00\" N"), 0, 0},
        {26, lat, 5, Qt::Key_Backspace, QStringLiteral("40° 00' 00\" N"), 4, Grados(40)},
        {26, lat, 3, Qt::Key_Backspace, lat, 4, Grados(40, 30)},
        {26, lat, 12, Qt::Key_Backspace, lat, 12, Grados(40, 30)},
        {26, lat, 4, Qt::Key_Delete, QStringLiteral("40° 00' 00\" N"), 4, Grados(40)},
        // Telescope field: degrees and minutes, at most 30°.
        {24, QStringLiteral("10° 20'"), 1, Qt::Key_Backspace, QStringLiteral(" 0° 20'"), 0,
         Grados(0, 20)},
        {24, QStringLiteral("10° 20'"), 0, '4', QStringLiteral("30° 00'"), 1, Grados(30)},
        {24, QStringLiteral("10° 20'"), 7, '4', QStringLiteral("10° 20'"), 7, Grados(10, 20)},
        {24, QStringLiteral("10° 20'"), 1, '5', QStringLiteral("15° 20'"), 4, Grados(15, 20)},
        {24, QStringLiteral("10° 20'"), 4, '6', QStringLiteral("10° 59'"), 5, Grados(10, 59)},
        // Longitude: three degree digits up to 180, minutes 75 held to 59,
        // the hemisphere E or O.
        {25, lon, 5, '7', QStringLiteral("  4° 75' 00\" O").replace(5, 2, QStringLiteral("59")), 6,
         Grados(4, 59)},
        {25, QStringLiteral("  4° 00' 00\" O"), 5, '6', QStringLiteral("  4° 59' 00\" O"), 6,
         Grados(4, 59)},
        {25, lon, 9, '6', QStringLiteral("  4° 45' 59\" O"), 10, Grados(4, 45, 59)},
        {25, lon, 0, '2', QStringLiteral("180° 00' 00\" O"), 1, Grados(180)},
        {25, lon, 1, '1', QStringLiteral(" 14° 45' 00\" O"), 2, Grados(14, 45)},
        {25, lon, 2, '7', QStringLiteral("  7° 45' 00\" O"), 5, Grados(7, 45)},
        {25, lon, 4, '1', lon, 5, Grados(4, 45)},
        {25, lon, 13, 'e', QStringLiteral("  4° 45' 00\" E"), 14, DOS_PI - Grados(4, 45)},
        {25, lon, 13, 'N', lon, 14, Grados(4, 45)},
        {25, lon, 14, '3', lon, 13, Grados(4, 45)},
        {25, lon, 3, Qt::Key_Backspace, QStringLiteral("  0° 45' 00\" O"), 2, Grados(0, 45)},
        {25, lon, 4, Qt::Key_Backspace, lon, 5, Grados(4, 45)},
    };
    for (const Caso& c : casos) {
        // A new box for each case rewrites its model variable from the initial text, so no case
        // depends on the one before.
        Caja caja(c.k, c.inicial);
        caja.texto.setCursorPosition(c.caret);
        if (c.tecla == Qt::Key_Backspace || c.tecla == Qt::Key_Delete)
            QTest::keyClick(&caja.texto, static_cast<Qt::Key>(c.tecla));
        else
            QTest::keyClick(&caja.texto, static_cast<char>(c.tecla));
        const std::string que = QStringLiteral("spin %1 \"%2\" caret %3 key %4")
                                    .arg(c.k)
                                    .arg(c.inicial)
                                    .arg(c.caret)
                                    .arg(c.tecla)
                                    .toStdString();
        EXPECT_EQ(caja.texto.text(), c.texto) << que;
        EXPECT_EQ(caja.texto.cursorPosition(), c.caretFinal) << que;
        EXPECT_NEAR(caja.Variable(), c.valor, 1e-6) << que;
        // The editing flag must be down again after every key, including those that are refused.
        EXPECT_FALSE(EditandoTexto);
    }
}

TEST(EditoresDeAngulos, TodoSeleccionadoYUnaTeclaRestaura) {
    PreparaModelo();
    EstadoPorDefecto();
    Caja caja(26, QStringLiteral("40° 30' 00\" N"));
    // With everything selected, the key replaces all 13 characters by a lone "5", which is no
    // angle text; the former text must come back and the latitude stay as it was.
    caja.texto.selectAll();
    QTest::keyClick(&caja.texto, '5');
    EXPECT_EQ(caja.texto.text(), QStringLiteral("40° 30' 00\" N"));
    EXPECT_NEAR(LatitudObs, Grados(40, 30), 1e-6);
}

TEST(AplicaSpin, Enlaces) {
    PreparaModelo();
    EstadoPorDefecto();
    double v = 110;
    AplicaSpin(34, v);
    EXPECT_EQ(AnchoImpresion, 110);
    // Setting the width also sets the height to three quarters of it: 110 * 0.75 = 82.5.
    EXPECT_EQ(AltoImpresion, 82); // 82.5, halves to even
    v = 100;
    AplicaSpin(34, v);
    EXPECT_EQ(AltoImpresion, 75);
    // The height alone does not touch the width, which stays at the 100 set above.
    v = 90;
    AplicaSpin(35, v);
    EXPECT_EQ(AnchoImpresion, 100);
    EXPECT_EQ(AltoImpresion, 90);

    int mapa = 0, direccion = 0, elevacion = 0, zoom = 0;
    // The hooks count their calls in locals of this test, held by reference, so they must not
    // outlive it.
    Refrescos().RayasMapa = [&] { ++mapa; };
    Refrescos().DibujaDireccion = [&] { ++direccion; };
    Refrescos().DibujaElevacion = [&] { ++elevacion; };
    Refrescos().DibujaZoom = [&] { ++zoom; };
    v = 1;
    AplicaSpin(25, v);
    AplicaSpin(26, v);
    EXPECT_EQ(mapa, 2);
    AplicaSpin(28, v);
    EXPECT_EQ(direccion, 1);
    AplicaSpin(29, v);
    EXPECT_EQ(elevacion, 1);
    v = 3;
    AplicaSpin(30, v);
    EXPECT_EQ(Zoom, 3.0f);
    // A zoom change redraws all three drawings, which is why the elevation and direction counts go
    // from 1 to 2.
    EXPECT_EQ(zoom, 1);
    EXPECT_EQ(elevacion, 2);
    EXPECT_EQ(direccion, 2);

    // The direction wraps its whole degrees.
    float d = static_cast<float>(360 * GRADO);
    // Formatting spin 28 also stores the wrapped angle in Direccion: 360 becomes 0 and -1 becomes
    // 359. The two calls take the direction count from 2 to 4.
    EXPECT_EQ(FormateaSpin(28, d), FormateaDireccion(0));
    EXPECT_EQ(Direccion, 0);
    d = static_cast<float>(-1 * GRADO);
    EXPECT_EQ(FormateaSpin(28, d), FormateaDireccion(359 * GRADO));
    EXPECT_NEAR(Direccion, 359 * GRADO, 1e-6);
    EXPECT_EQ(direccion, 4);
    // Drops the hooks before the counters they refer to go out of scope; a later redraw would
    // otherwise write to dead variables.
    Refrescos() = {};
}
