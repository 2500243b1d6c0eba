// The program as it starts: the real windows and dialogs, the sample
// configuration from a program folder of the test's own, the kit's clock
// and sounds under the test's control.

#include "dialogs/dialogos.h"
#include "dialogs/locali.h"
#include "model/angulos.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/cursores.h"
#include "platform/formato.h"
#include "tests/ayuda.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/programa.h"
#include "ui/spin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <gtest/gtest.h>
#include <map>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// Starts the whole program in a temporary program folder and checks that the view loaded from the
// configuration, the controls that change it and Qt's own texts come out right. Each test calls
// Arranca, which closes an earlier window, writes the given configuration, resets the model and
// the hooks and then runs Main. The tests then compare the global view variables with what the
// main window and the place dialog show. These globals and hooks are shared state, so Arranca has
// to come before a test changes either.
QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Item i (from 0) of a configuration's first line, read as the loader reads
// it.
double Campo(const QByteArray& fichero, int i) {
    // An index past the last item gives an empty item; from_chars then fails and leaves v at -1.
    const QByteArray item = fichero.left(fichero.indexOf('\r')).split(',').value(i);
    double v = -1;
    std::from_chars(item.constData(), item.constData() + item.size(), v);
    return v;
}

QByteArray Muestra() {
    return Lee(QStringLiteral(NIMBORA_FUENTE "/Archivo/Inicial.nb1"));
}

struct Programa : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        programa = raiz.path() + QStringLiteral("/");
        ASSERT_TRUE(QDir().mkpath(programa + QStringLiteral("Archivo")));
        // A link, so the data folder is not copied for each test, while Archivo is a real folder
        // that Arranca can write into.
        ASSERT_TRUE(QFile::link(CarpetaDatosFuente(), programa + QStringLiteral("Datos")));
    }
    void TearDown() override { Cierra(); }
    // Runs at the start of Arranca and again in TearDown, so VentanaPrincipal() must no longer
    // return a window once it is deleted. Before the first start it deletes null, which does
    // nothing.
    void Cierra() {
        delete VentanaPrincipal();
        PonPunteroPantalla(0);
    }
    // Start-up with this "Inicial.nb1", the messages written down.
    void Arranca(const QByteArray& inicial) {
        Cierra();
        QFile f(programa + QStringLiteral("Archivo/Inicial.nb1"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inicial);
        // Closing flushes the text to disk before Main runs.
        f.close();
        PreparaModelo();
        ReiniciaEstado();
        Enlaces& e = EnlacesActuales();
        // Taken before the two installers run and put back after them, so a message hook of theirs
        // cannot replace the one in force here.
        const auto mensajes = e.MuestraMensaje;
        InstalaVentanas();
        InstalaDialogos();
        e.MuestraMensaje = mensajes;
        e.CarpetaEjecutable = [this] { return programa; };
        // Does nothing, so a request to end the program returns to the test instead of ending the
        // test run.
        e.TerminaPrograma = [] {};
        Main();
        ventana = VentanaPrincipal();
        ASSERT_NE(ventana, nullptr);
        ASSERT_NE(DialogoLocali(), nullptr);
    }
    QTemporaryDir raiz;
    QString programa;
    KitDePrueba kit;
    Cielo* ventana = nullptr;
};

} // namespace

TEST_F(Programa, LaVistaTrasElArranqueEsLaDelFichero) {
    const QByteArray muestra = Muestra();
    // Without this exact text the replace below would change nothing, and both passes would load
    // the same view.
    ASSERT_TRUE(muestra.contains(",3.1415926536,0.785398852000001,"));
    QByteArray otra = muestra;
    otra.replace(",3.1415926536,0.785398852000001,", ",3.2789623,0.6123456789012345,");
    for (const QByteArray& inicial : {muestra, otra}) {
        Arranca(inicial);
        const double direccion = Campo(inicial, 4), elevacion = Campo(inicial, 5);
        // Exact equality: a value that went through a shortened text on the way, such as
        // 0.6123456789012345 cut to 0.6123, would fail.
        EXPECT_EQ(Direccion, direccion);
        EXPECT_EQ(Elevacion, elevacion);
        EXPECT_EQ(ventana->Tex_Direc->text(),
                  QStringLiteral("Dirección = ") + FormateaDireccion(direccion));
        EXPECT_EQ(DialogoLocali()->Spin[28].Tex->text(), FormateaDireccion(direccion));
        EXPECT_EQ(DialogoLocali()->Spin[29].Tex->text(), FormateaElevacion(elevacion));
        // Saved again, the file keeps the view it was loaded with.
        QString nombre = QStringLiteral("Otra vez.nb1");
        GuardaConfiguracion(nombre);
        const QByteArray guardado = Lee(DirArchivo + nombre);
        EXPECT_EQ(Campo(guardado, 4), direccion);
        EXPECT_EQ(Campo(guardado, 5), elevacion);
    }
}

TEST_F(Programa, LosControlesDeLaVistaRefrescanSoloLoSuyo) {
    Arranca(Muestra());
    Locali& d = *DialogoLocali();
    std::map<std::string, int> cuentas;
    // Wraps a refresh hook so that it counts the call and then still runs the hook it replaces.
    // The old hook is copied into the wrapper before f is overwritten, so the wrapper does not
    // call itself.
    auto cuenta = [&cuentas](std::function<void()>& f, const char* nombre) {
        f = [&cuentas, original = f, nombre] {
            ++cuentas[nombre];
            if (original) original();
        };
    };
    RefrescosSpin& r = Refrescos();
    cuenta(r.DibujaDireccion, "direccion");
    cuenta(r.DibujaElevacion, "elevacion");
    cuenta(r.DibujaZoom, "zoom");
    cuenta(r.RayasMapa, "mapa");
    // A place between whole seconds: nothing reads it back from its text.
    LongitudObs = 0.123456789;
    LatitudObs = 0.7654321;
    struct Caso {
        // k is the index in Pic_SubBaj, spin the dialog's matching spin, and the rest are the
        // refreshes expected over two pumps. Key 3 changes the zoom and expects all three
        // refreshes twice.
        int16_t k, spin;
        int direccion, elevacion, zoom;
    };
    const Caso casos[] = {{1, 28, 2, 0, 0}, {2, 29, 0, 2, 0}, {3, 30, 2, 2, 2}};
    // Lets go of the key at the second pump. The release event below is sent only after mousePress
    // returns, so it cannot end a hold that runs inside the press.
    kit.alBombear = [](int pase) {
        if (pase == 2) SubBajPulsado = Falso;
    };
    for (const Caso& c : casos) {
        cuentas.clear();
        kit.bombeos = 0;
        std::map<int16_t, QString> textos;
        for (int16_t k = 25; k <= 30; ++k)
            textos[k] = d.Spin[static_cast<size_t>(k)].Tex->text();
        CajaImagen* control = ventana->Pic_SubBaj[static_cast<size_t>(c.k)];
        QTest::mouseMove(control, QPoint(40, 16));
        ASSERT_EQ(CursorActual, 21) << "the hand over the keys";
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(40, 16));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(40, 16));
        EXPECT_EQ(kit.bombeos, 2) << c.k;
        EXPECT_EQ(cuentas["direccion"], c.direccion) << c.k;
        EXPECT_EQ(cuentas["elevacion"], c.elevacion) << c.k;
        EXPECT_EQ(cuentas["zoom"], c.zoom) << c.k;
        EXPECT_EQ(cuentas["mapa"], 0) << c.k;
        // Worked out after the press from the new global value; the comparison with the earlier
        // text then shows that the key really changed it.
        const QString propio = c.k == 1   ? FormateaDireccion(Direccion)
                               : c.k == 2 ? FormateaElevacion(Elevacion)
                                          : FormateaNumero(Zoom, TablaSpin[30].Formato);
        EXPECT_EQ(d.Spin[static_cast<size_t>(c.spin)].Tex->text(), propio) << c.k;
        EXPECT_NE(propio, textos[c.spin]) << c.k;
        // For key 1, spin 28 is skipped and 25, 26, 27, 29 and 30 must keep their texts. For key
        // 3, spins 28 and 29 must keep theirs although their refreshes ran.
        for (int16_t k = 25; k <= 30; ++k) {
            if (k == c.spin) continue;
            EXPECT_EQ(d.Spin[static_cast<size_t>(k)].Tex->text(), textos[k]) << k;
        }
        EXPECT_EQ(LongitudObs, 0.123456789);
        EXPECT_EQ(LatitudObs, 0.7654321);
    }
}

TEST_F(Programa, LosTextosDeQtEnEspanol) {
    Arranca(Muestra());
    // A text field's own menu, opened by a right click.
    QLineEdit campo(QStringLiteral("Zoom"));
    campo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&campo));
    QTest::mouseClick(campo.windowHandle(), Qt::RightButton, {}, QPoint(10, 5));
    QMenu* menu = nullptr;
    // Polls for up to about a second, 100 waits of 10 ms; a popup that is not a QMenu casts to
    // null and the wait goes on.
    for (int i = 0; i < 100 && !menu; ++i) {
        QTest::qWait(10);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    ASSERT_NE(menu, nullptr) << "the menu opened";
    QStringList textos;
    // Drops the shortcut after the tab and the mnemonic mark, so "&Paste\tCtrl+V" would become
    // "Paste" and match the list below.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    menu->close();
    ASSERT_FALSE(textos.isEmpty()) << "the menu opened";
    for (const char* ingles : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(textos.contains(QLatin1String(ingles))) << ingles;
    EXPECT_TRUE(textos.contains(QStringLiteral("Pegar"))) << textos.join(u'|').toStdString();
    // The file dialog's overwrite question, too.
    const char* sobrescribir = "%1 already exists.\nDo you want to replace it?";
    // translate returns the source text when it finds no translation, so a different result proves
    // that one is loaded. Context and source must match Qt's own exactly.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", sobrescribir),
              QLatin1String(sobrescribir));
}
