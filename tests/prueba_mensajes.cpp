/*
 * Drives the modal message window through its layouts, buttons and keys, then the splash window
 * through its timed wait. Muestra queues a callback before opening a message, so the callback runs
 * inside the modal loop, records the open window and performs the test's action. The answer comes
 * back in the global MensajeRespuesta, while the kit fixture records sounds, help requests and
 * time slept. One test instead collects the messages the program itself raises and checks that
 * each fits the lines it asks for.
 */
#include "model/catalogos.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/cursores.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_kit.h"
#include "ui/careta.h"
#include "ui/cielo.h"
#include "ui/mensajes.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

using VentanaMensajes = nimbora::Mensajes;

// Geometry copied while the window is open, so tests can compare it after the message has closed.
// A button position left at (-1, -1) means the window has no such button.
struct Ventana {
    QSize tamano;
    QRect titulo, texto;
    QPoint ayuda{-1, -1}, salir{-1, -1}, si{-1, -1}, no{-1, -1};
    bool respuestaAlCargar = false;
};

// A null button gives the same (-1, -1) that Ventana starts with, so "absent" has one value in the
// expectations.
QPoint Donde(const QWidget* w) {
    return w ? w->pos() : QPoint(-1, -1);
}

// Shows the message; `actua` runs on the open window, then the test
// answers it as `responde` says.
Ventana Muestra(int16_t lineas, int16_t tipo, int16_t ayuda,
                const std::function<void(VentanaMensajes&)>& actua) {
    Ventana v;
    // The timer has to be queued before the message opens, because MuestraMensajeVentana blocks
    // until the window closes. The captures by reference rely on that same blocking: v and actua
    // are still alive when the callback runs.
    QTimer::singleShot(0, [&] {
        VentanaMensajes* m = MensajeAbierto();
        ASSERT_NE(m, nullptr);
        v.tamano = m->size();
        v.titulo = m->Tex_Titulo->geometry();
        v.texto = m->Tex_Mensaje->geometry();
        v.ayuda = Donde(m->Pic_BotAyuda);
        v.salir = Donde(m->Pic_BotSalir);
        v.si = Donde(m->Pic_Si);
        v.no = Donde(m->Pic_No);
        // Read before actua, so it holds the answer in force on opening and not the one the action
        // produces.
        v.respuestaAlCargar = MensajeRespuesta != 0;
        actua(*m);
        // Whatever the action left open is closed here, so a failing test
        // never hangs in the modal loop.
        if (MensajeAbierto() && MensajeAbierto()->isVisible()) MensajeAbierto()->reject();
    });
    MuestraMensajeVentana(QStringLiteral("Título"), QStringLiteral("Texto"), lineas, tipo, ayuda);
    return v;
}

// The assertion returns from this helper only. With a missing button no click is made, and Muestra
// then closes the window itself.
void Pulsa(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(24, 24));
}

struct Mensajes_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        Sonido = Verdadero;
    }
    KitDePrueba kit;
};

} // namespace

// Type 1 is a notice, with a single exit button; type 2 is a question, with a yes and a no. The
// help button appears when the help number is not zero.
TEST_F(Mensajes_, DisposicionPorClase) {
    struct Caso {
        int16_t lineas, tipo, ayuda;
        bool conAyuda, aviso;
    };
    const Caso casos[] = {{1, 1, 0, false, true},
                          {3, 1, 1020, true, true},
                          {4, 2, 0, false, false},
                          {6, 2, 1040, true, false}};
    for (const Caso& c : casos) {
        const Ventana v =
            Muestra(c.lineas, c.tipo, c.ayuda, [](VentanaMensajes& m) { m.reject(); });
        // Each line of text adds 16 pixels to the height and pushes the button row down as much.
        // For 3 lines the buttons sit at y = 115, the window is 176 high and the text box 51.
        const int l = c.lineas, b = 16 * l + 67;
        EXPECT_EQ(v.tamano, QSize(400, 16 * l + 128)) << l;
        EXPECT_EQ(v.titulo, QRect(20, 15, 365, 22));
        EXPECT_EQ(v.texto, QRect(20, 50, 365, 16 * l + 3));
        EXPECT_EQ(v.ayuda, c.conAyuda ? QPoint(15, b) : QPoint(-1, -1));
        EXPECT_EQ(v.salir, c.aviso ? QPoint(337, b) : QPoint(-1, -1));
        EXPECT_EQ(v.si, c.aviso ? QPoint(-1, -1) : QPoint(171, b));
        EXPECT_EQ(v.no, c.aviso ? QPoint(-1, -1) : QPoint(332, b));
        // A notice opens with its answer already true, a question with it false.
        EXPECT_EQ(v.respuestaAlCargar, c.aviso);
    }
}

TEST_F(Mensajes_, Respuestas) {
    MensajeRespuesta = Verdadero; // a caller's preset never decides
    Muestra(2, 2, 0, [](VentanaMensajes& m) { Pulsa(m.Pic_No); });
    EXPECT_FALSE(MensajeRespuesta);
    Muestra(2, 2, 0, [](VentanaMensajes& m) { Pulsa(m.Pic_Si); });
    EXPECT_TRUE(MensajeRespuesta);
    Muestra(2, 1, 0, [](VentanaMensajes& m) { Pulsa(m.Pic_BotSalir); });
    EXPECT_TRUE(MensajeRespuesta);
    // The whole vector is compared, so each of the three clicks must give sound 9 exactly once.
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({9, 9, 9}));
}

TEST_F(Mensajes_, CualquierTeclaResponde) {
    // Escape backs out of a question; every other character key confirms.
    const std::pair<Qt::Key, bool> teclas[] = {{Qt::Key_Escape, false},
                                               {Qt::Key_Return, true},
                                               {Qt::Key_X, true},
                                               {Qt::Key_Backspace, true}};
    for (const auto& [tecla, acepta] : teclas) {
        kit.sonidos.clear();
        // Preset to true so that Escape passes only if the window itself writes false.
        MensajeRespuesta = Verdadero;
        Muestra(2, 2, 0, [tecla](VentanaMensajes& m) { QTest::keyClick(&m, tecla); });
        EXPECT_EQ(MensajeRespuesta != 0, acepta) << "a question, key " << tecla;
        EXPECT_EQ(kit.sonidos, std::vector<int16_t>({9}));
        kit.sonidos.clear();
        Muestra(2, 1, 0, [tecla](VentanaMensajes& m) { QTest::keyClick(&m, tecla); });
        EXPECT_TRUE(MensajeRespuesta);
        EXPECT_TRUE(kit.sonidos.empty()) << "a notice closes without a sound";
    }
    // A key that makes no character does nothing.
    bool abierta = false;
    Muestra(2, 2, 0, [&](VentanaMensajes& m) {
        QTest::keyClick(&m, Qt::Key_Shift);
        // Taken inside the callback, since Muestra closes the window as soon as the action
        // returns.
        abierta = m.isVisible();
    });
    EXPECT_TRUE(abierta);
}

TEST_F(Mensajes_, LaAyudaDejaElMensajeAbierto) {
    bool abierta = false;
    Muestra(3, 1, 2161, [&](VentanaMensajes& m) {
        Pulsa(m.Pic_BotAyuda);
        abierta = m.isVisible();
    });
    EXPECT_TRUE(abierta);
    // The number passed to Muestra is the one the help request must carry, and it is requested
    // once.
    EXPECT_EQ(kit.ayudas, std::vector<int>({2161}));
}

// Heights follow 16 per line plus 128: 144 for one line, then 208 for five, so the second window
// must not keep the first one's size.
TEST_F(Mensajes_, DosMensajesSeguidosCadaUnoConSuTamano) {
    const Ventana a = Muestra(1, 1, 0, [](VentanaMensajes& m) { m.accept(); });
    const Ventana b = Muestra(5, 1, 0, [](VentanaMensajes& m) { m.accept(); });
    EXPECT_EQ(a.tamano.height(), 144);
    EXPECT_EQ(b.tamano.height(), 208);
}

TEST_F(Mensajes_, ElPunteroDeEsperaNoVuelveTrasElMensaje) {
    PonPunteroPantalla(11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // Starts true so the test fails if the callback never runs.
    bool espera = true;
    Muestra(1, 1, 0, [&](VentanaMensajes& m) {
        espera = QApplication::overrideCursor() != nullptr;
        m.accept();
    });
    EXPECT_FALSE(espera) << "the screen's hourglass is gone while the message shows";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and does not come back";
    // The next long task shows it again.
    PonPunteroPantalla(11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    PonPunteroPantalla(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Mensajes_, UnaTeclaQueCierraUnAvisoDaLaFlechaALaVentanaPrincipal) {
    // The key closes the notice and gives the main window the arrow; the
    // exit button closes it and leaves the main window's pointer alone.
    Cielo cielo;
    struct Caso {
        bool tecla;
        Qt::CursorShape despues;
    };
    for (const Caso& c : {Caso{true, Qt::ArrowCursor}, Caso{false, Qt::CrossCursor}}) {
        // Set again on each pass, because the key case leaves the arrow behind. The cross differs
        // from the arrow, so an untouched pointer can be told from a changed one.
        cielo.setCursor(Qt::CrossCursor);
        Muestra(1, 1, 0, [&](VentanaMensajes& m) {
            if (c.tecla)
                QTest::keyClick(&m, Qt::Key_Space);
            else
                Pulsa(m.Pic_BotSalir);
        });
        EXPECT_EQ(cielo.cursor().shape(), c.despues) << c.tecla;
    }
}

TEST_F(Mensajes_, CadaTextoDelProgramaCabeEnSusLineas) {
    // The messages the program shows, each from the code that shows it.
    Enlaces& e = EnlacesActuales();
    e.TamanoPantalla = [] { return Tamano{640, 480}; };
    // The mode test succeeds with 0 here, so the three results of the mode change each get their
    // turn; the -1 further down covers a failing mode test.
    for (int cambio : {0, 1, -2}) {
        e.PruebaModoPantalla = [](int, int) { return 0; };
        e.CambiaModoPantalla = [cambio](int, int) { return cambio; };
        CompruebaPantalla();
    }
    e.PruebaModoPantalla = [](int, int) { return -1; };
    CompruebaPantalla();
    e.TamanoPantalla = [] { return Tamano{1024, 768}; };
    // Empty hooks keep Main from putting up the splash or the main window through them.
    e.MuestraCareta = [] {};
    e.MuestraVentanaPrincipal = [] {};
    Main(); // the welcome notice, and the missing catalogue files
    {
        Cielo cielo;
        cielo.resize(1024, 768);
        cielo.Form_Load();
        cielo.Pic_Boton_MouseDown(9); // the exit question, answered Aceptar
        TiempoReal = Verdadero;
        CursorActual = 21;
        cielo.Pic_SubBaj_MouseDown(5, 40, 16); // the real-time refusal
    }
    {
        // The configuration files' notices and question, and the refused
        // point of the sky.
        QTemporaryDir carpeta;
        // Saved files go to a temporary folder that is deleted when carpeta leaves this block.
        DirArchivo = carpeta.path() + QStringLiteral("/");
        CargaConfiguracion(QStringLiteral("No existe.nb1"));
        // An empty base name, a name with a separator, then the same name twice, so the second
        // save meets the file left by the first.
        for (const char* nombre : {".nb1", "a/b.nb1", "Orion", "Orion"}) {
            QString n = QString::fromLatin1(nombre);
            GuardaConfiguracion(n);
        }
        // In radians: at latitude 0.7 the southern limit of the visible sky is 0.7 - 1.571 =
        // -0.871, so a declination of -1.2 never rises.
        LatitudObs = 0.7;
        DecDestino = -1.2;
        IrAPunto();
    }
    // Without a minimum count, the loop below would pass on an empty list.
    ASSERT_GE(prueba::Mensajes.size(), 13u);
    std::set<QString> vistos;
    for (const MensajeVisto& m : prueba::Mensajes) {
        vistos.insert(m.Titulo);
        // The window's height comes from the declared lines, so text needing more of them would
        // not fit its box.
        EXPECT_LE(LineasDeTexto(m.Texto), m.Lineas)
            << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
    }
    for (const char16_t* t : {u"Resolución de pantalla", u"Cambio de resolución de pantalla",
                              u"Salir de NIMBORA", u"Animando en Tiempo Real", u"NIMBORA",
                              u"Cargar configuración", u"Guardar configuración", u"Buscar Objetos"})
        EXPECT_EQ(vistos.count(QString::fromUtf16(t)), 1u) << QString::fromUtf16(t).toStdString();
}

TEST_F(Mensajes_, LaCaretaCentradaConSuDibujoDuraSuEsperaYSeVa) {
    Velocidad = 0; // the saved preference does not lengthen it
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    QRect lugar;
    bool expuesta = false;
    QImage vista;
    ServiciosKit& k = Kit();
    // The kit's own sleep is kept and called from the replacement, so kit.dormido still counts the
    // time.
    const auto duerme = k.DuermeHasta;
    // The splash window as the screen shows it during its wait.
    k.DuermeHasta = [&](uint32_t instante) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Careta*>(w)) {
                lugar = c->geometry();
                expuesta = c->windowHandle() && c->windowHandle()->isExposed();
                // Grabs the screen area rather than the widget, so the picture must really have
                // been painted there. Each sleep overwrites the last grab.
                vista = QGuiApplication::primaryScreen()
                            ->grabWindow(0, lugar.x(), lugar.y(), lugar.width(), lugar.height())
                            .toImage();
            }
        duerme(instante);
    };
    // The kit's counter accumulates, so the wait is measured as a difference.
    const uint32_t antes = kit.dormido;
    MuestraCareta();
    // Centred with integer division: on a 1024 x 768 screen at the origin the corner is (310,
    // 290).
    EXPECT_EQ(lugar, QRect(pantalla.x() + (pantalla.width() - 403) / 2,
                           pantalla.y() + (pantalla.height() - 187) / 2, 403, 187));
    EXPECT_TRUE(expuesta);
    // Inside its thin border the window shows the program's picture.
    const QImage dibujo =
        QImage(QStringLiteral(":/careta.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vista.size(), QSize(403, 187));
    // Dropping one pixel on each side leaves 401 x 185. Both images are in RGB32 and cropped at
    // the same offset, so they compare pixel by pixel.
    const QImage dentro = vista.convertToFormat(QImage::Format_RGB32).copy(1, 1, 401, 185);
    EXPECT_EQ(dentro, dibujo.copy(1, 1, 401, 185));
    // One and a half seconds at the speed of 50, which it sets itself.
    EXPECT_GT(kit.dormido - antes, 1500u);
    EXPECT_LE(kit.dormido - antes, 1502u);
    EXPECT_EQ(Velocidad, 50);
    // topLevelWidgets also lists hidden windows, so the splash must be destroyed, not merely
    // hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Careta*>(w), nullptr) << "closed when the call returns";
}
