// What every dialog shares, for each of the eight: Escape and the window
// manager's close run the exit steps, the window's border, the opening
// centred over the main window, and a field entered with the mouse keeps
// its whole text selected. Each case runs on its own X server, where focus
// and activation really move.

#include "dialogs/animar.h"
#include "dialogs/buscar.h"
#include "dialogs/cargaguar.h"
#include "dialogs/hora.h"
#include "dialogs/impresor.h"
#include "dialogs/locali.h"
#include "dialogs/objetos.h"
#include "dialogs/personal.h"
#include "model/angulos.h"
#include "model/calendario.h"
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Dialogo_ : ::testing::Test {
    void SetUp() override {
        PreparaModeloConDatos();
        EstadoPorDefecto();
        ASSERT_TRUE(archivo.isValid());
        DirArchivo = archivo.path() + QLatin1Char('/');
        ModoConfiguracion = 1;
        CambiaFecha();
        ventana = std::make_unique<CieloContado>();
        ventana->resize(1024, 768);
        ventana->move(0, 0);
        ventana->Form_Load();
        ventana->show();
        AjustaEscala();
        CalculaAzimutVista();
        EnlacesActuales().PonPunteroPantalla = [this](int16_t c) { punteros.push_back(c); };
        ventana->redibujos = 0;
    }
    // The dialog shown and active, its focus where its activation put it.
    static bool Activa(Dialogo& d) {
        d.show();
        d.activateWindow();
        return QTest::qWaitForWindowActive(&d);
    }
    static void Pulsa(QWidget* w, QPoint p = QPoint(8, 8)) {
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }
    KitDePrueba kit;
    QTemporaryDir archivo;
    std::unique_ptr<CieloContado> ventana;
    std::vector<int16_t> punteros;
};

// Each dialog as the main window makes it, ready to be shown.
struct Hechura {
    const char* nombre;
    std::function<std::unique_ptr<Dialogo>()> crea;
};

template <typename D> std::unique_ptr<Dialogo> Crea() {
    return std::make_unique<D>();
}
template <typename D> std::unique_ptr<Dialogo> CreaYCarga() {
    auto d = std::make_unique<D>();
    d->Form_Load();
    return d;
}

const Hechura HECHURAS[] = {
    {"Locali", Crea<Locali>},
    {"Hora", Crea<Hora>},
    {"Objetos", CreaYCarga<Objetos>},
    {"Buscar", CreaYCarga<Buscar>},
    {"CargaGuar", CreaYCarga<CargaGuar>},
    {"Animar", Crea<Animar>},
    {"Personal", Crea<Personal>},
    {"Impresor", Crea<Impresor>},
};

// The widget that Tab leaves for w.
QWidget* AnteriorConTab(QWidget* w) {
    QWidget* antes = w->previousInFocusChain();
    while (antes != w &&
           !(antes->isVisible() && antes->isEnabled() && (antes->focusPolicy() & Qt::TabFocus)))
        antes = antes->previousInFocusChain();
    return antes;
}

} // namespace

// Escape (sent to the widget that has the focus) and the close the window
// manager asks for run the dialog's own exit: its sound, then what that
// exit does after a change made in the dialog.
TEST_F(Dialogo_, EscapeYCierreHacenLaSalida) {
    struct Caso {
        const char* nombre;
        std::function<void(Dialogo&)> cambia;
        int redibujos;
        std::function<void(Dialogo&)> comprueba;
    };
    const Caso casos[] = {
        {"Locali", [](Dialogo& d) { static_cast<Locali&>(d).Spin[30].Tex->setFocus(); }, 1,
         [](Dialogo&) {}},
        {"Hora", [](Dialogo&) {}, 1, [](Dialogo&) {}},
        {"Objetos",
         [](Dialogo& d) {
             QCheckBox* c = static_cast<Objetos&>(d).Chk[CAS_ECLIPTICA];
             QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
         },
         1, [](Dialogo&) {}},
        {"Buscar",
         [](Dialogo& d) {
             QListWidget* indice = static_cast<Buscar&>(d).Lst_Indice;
             QTest::mouseClick(indice->viewport(), Qt::LeftButton, {},
                               indice->visualItemRect(indice->item(3)).center());
             ASSERT_EQ(static_cast<Buscar&>(d).Vista(), 3);
         },
         0,
         [](Dialogo& d) {
             auto& b = static_cast<Buscar&>(d);
             EXPECT_EQ(b.Vista(), -1);
             EXPECT_TRUE(b.Lst_Indice->isVisibleTo(&b));
             EXPECT_FALSE(b.Pic_Texto->isVisibleTo(&b));
             EXPECT_FALSE(b.Pic_BotBuscar->isVisibleTo(&b));
             EXPECT_EQ(b.Lab_Titulo->text(), QStringLiteral("Índice General"));
         }},
        {"CargaGuar", [](Dialogo&) {}, 0, [](Dialogo&) {}},
        {"Animar", [](Dialogo& d) { static_cast<Animar&>(d).Pic_Buleano_MouseDown(); }, 1,
         [this](Dialogo&) {
             EXPECT_TRUE(ventana->Tim_TiempoReal.isActive());
             EXPECT_TRUE(ventana->Tex_TiempoReal->text().isEmpty());
         }},
        {"Personal", [](Dialogo& d) { Pulsa(static_cast<Personal&>(d).Pic_Buleano[7]); }, 1,
         [](Dialogo&) {}},
        {"Impresor", [](Dialogo&) {}, 0, [](Dialogo&) {}},
    };
    // The pointer steps of the exits that show the hourglass.
    const QStringList conReloj = {"Locali", "Hora", "Objetos", "CargaGuar", "Personal"};
    for (const bool conEscape : {true, false}) {
        for (size_t i = 0; i < std::size(casos); ++i) {
            const Caso& c = casos[i];
            const std::string que = std::string(c.nombre) + (conEscape ? " Escape" : " close");
            SCOPED_TRACE(que);
            ASSERT_STREQ(HECHURAS[i].nombre, c.nombre);
            TiempoReal = Falso;
            ventana->Tim_TiempoReal.stop();
            std::unique_ptr<Dialogo> d = HECHURAS[i].crea();
            ASSERT_TRUE(Activa(*d)) << que;
            c.cambia(*d);
            kit.sonidos.clear();
            punteros.clear();
            ventana->redibujos = 0;
            if (conEscape) {
                QWidget* foco = QApplication::focusWidget();
                ASSERT_NE(foco, nullptr) << que;
                ASSERT_EQ(foco->window(), d.get()) << que;
                QTest::keyClick(foco, Qt::Key_Escape);
            } else {
                d->close();
            }
            EXPECT_FALSE(d->isVisible()) << que;
            EXPECT_EQ(std::count(kit.sonidos.begin(), kit.sonidos.end(), int16_t{9}), 1) << que;
            EXPECT_EQ(ventana->redibujos, c.redibujos) << que;
            if (conReloj.contains(QString::fromUtf8(c.nombre))) {
                EXPECT_EQ(punteros, std::vector<int16_t>({11, 0})) << que;
            }
            c.comprueba(*d);
        }
    }
}

// Seven dialogs have a fixed raised edge of their own and no title bar,
// control box or minimise and maximise buttons; the animation dialog has
// the window manager's sizable border with a title bar, a close box and a
// maximise box, and never shrinks below its inner area.
TEST_F(Dialogo_, Bordes) {
    for (const Hechura& h : HECHURAS) {
        std::unique_ptr<Dialogo> d = h.crea();
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << h.nombre;
        if (std::string_view(h.nombre) == "Animar") {
            EXPECT_FALSE(f.testFlag(Qt::FramelessWindowHint));
            EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
            EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_TRUE(f.testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(d->minimumSize(), QSize(435, 225));
            EXPECT_GT(d->maximumWidth(), 435);
            EXPECT_GT(d->maximumHeight(), 225);
            continue;
        }
        EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint)) << h.nombre;
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << h.nombre;
        ASSERT_TRUE(Activa(*d)) << h.nombre;
        const QImage imagen = d->grab().toImage();
        const int x1 = imagen.width() - 1, y1 = imagen.height() - 1;
        const int x = imagen.width() / 3, y = imagen.height() / 3;
        const struct {
            int x, y;
            QRgb color;
        } bordes[] = {
            {x, 0, 0xC0C0C0},  {0, y, 0xC0C0C0},  {x, 1, 0xFFFFFF},      {1, y, 0xFFFFFF},
            {x, y1, 0x000000}, {x1, y, 0x000000}, {x, y1 - 1, 0x808080}, {x1 - 1, y, 0x808080},
            {x, 2, 0xC0C0C0},  {2, y, 0xC0C0C0},
        };
        for (const auto& b : bordes)
            EXPECT_EQ(imagen.pixel(b.x, b.y) & 0xFFFFFF, b.color)
                << h.nombre << " " << b.x << "," << b.y;
        // No control covers the edge.
        const QRect dentro = d->rect().adjusted(BORDE_FIJO, BORDE_FIJO, -BORDE_FIJO, -BORDE_FIJO);
        for (QWidget* hijo : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (hijo->isVisibleTo(d.get())) {
                EXPECT_TRUE(dentro.contains(hijo->geometry()))
                    << h.nombre << " " << hijo->metaObject()->className();
            }
    }
}

// The main window opens each dialog modal, centred over itself.
TEST_F(Dialogo_, SeAbreCentradoSobreLaVentanaPrincipal) {
    ventana->move(40, 30);
    ventana->resize(900, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    for (const Hechura& h : HECHURAS) {
        std::unique_ptr<Dialogo> d = h.crea();
        QRect visto;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            visto = d->frameGeometry();
            modal = QApplication::activeModalWidget() == d.get();
            d->Pic_BotSalir_MouseDown();
        });
        AbreCentrado(*d);
        EXPECT_TRUE(modal) << h.nombre;
        const QPoint centro = ventana->geometry().center();
        EXPECT_LE(std::abs(visto.center().x() - centro.x()), 1) << h.nombre;
        EXPECT_LE(std::abs(visto.center().y() - centro.y()), 1) << h.nombre;
    }
}

// A field entered by a click, or by Tab, has its whole text selected, so
// that what is typed next replaces it; an angle text typed over in place
// keeps the caret where a click put it.
TEST_F(Dialogo_, UnCampoEntradoConElRatonQuedaSeleccionado) {
    struct Caso {
        const char* nombre;
        size_t dialogo; // in HECHURAS
        std::function<QLineEdit*(Dialogo&)> campo;
        int seleccion; // characters selected from the start
        const char* tecleado;
        std::function<void()> comprueba;
    };
    const auto hora = [](int i) {
        return [i](Dialogo& d) { return static_cast<Hora&>(d).Tex_Hora[static_cast<size_t>(i)]; };
    };
    const auto spin = [](int16_t k) {
        return [k](Dialogo& d) { return static_cast<Locali&>(d).Spin[static_cast<size_t>(k)].Tex; };
    };
    const Caso casos[] = {
        {"local time", 1, hora(2), 8, "22:00",
         [] {
             ConvierteDJFecha(FechaJuliana + ZonaHoraria / 24.0 + (HorarioVerano ? 1 / 24.0 : 0));
             EXPECT_EQ(FecHora, 22);
             EXPECT_EQ(FecMinuto, 0);
         }},
        {"universal day", 1, [](Dialogo& d) { return static_cast<Hora&>(d).Tex_FecDia[1]; }, 2, "7",
         [] {
             ConvierteDJFecha(FechaJuliana);
             EXPECT_EQ(FecDia, 7);
         }},
        {"zone of the date dialog", 1, [](Dialogo& d) { return static_cast<Hora&>(d).Spin31.Tex; },
         5, "3", [] { EXPECT_EQ(ZonaHoraria, 3.0f); }},
        {"direction", 0, spin(28), 7, "90", [] { EXPECT_NEAR(Direccion, 90 * GRADO, 1e-6); }},
        {"elevation", 0, spin(29), 3, "12", [] { EXPECT_NEAR(Elevacion, 12 * GRADO, 1e-6); }},
        {"zoom", 0, spin(30), 4, "7", [] { EXPECT_EQ(Zoom, 7.0f); }},
        {"factor", 5, [](Dialogo& d) { return static_cast<Animar&>(d).Spin36.Tex; }, -1, "7",
         [] { EXPECT_EQ(CantidadPaso, 7); }},
        {"star magnitude", 2, [](Dialogo& d) { return static_cast<Objetos&>(d).Tex_Spin[32]; }, -1,
         "5", [] { EXPECT_EQ(MagnitudEstrellas, 5); }},
        {"printed width", 7, [](Dialogo& d) { return static_cast<Impresor&>(d).Tex_Spin34; }, -1,
         "120", [] { EXPECT_EQ(AnchoImpresion, 120); }},
        // The angle texts typed over in place: by Tab, the selection only;
        // by a click, see below.
        {"latitude", 0, spin(26), 13, nullptr, [] {}},
        {"telescope", 6, [](Dialogo& d) { return static_cast<Personal&>(d).Tex_Spin24; }, -1,
         nullptr, [] {}},
    };
    for (const bool conTab : {false, true}) {
        for (const Caso& c : casos) {
            const std::string que = std::string(c.nombre) + (conTab ? " Tab" : " click");
            ZonaHoraria = 2;
            HorarioVerano = Falso;
            FechaJuliana = 2451545.0 + 1.0 / 24 + 6.0 / 1440; // 1 January 2000, 13:06 UT
            CambiaFecha();
            Direccion = 180 * GRADO;
            Elevacion = 45 * GRADO;
            Zoom = 2;
            CantidadPaso = 20;
            MagnitudEstrellas = 3;
            AnchoImpresion = 150;
            Telescopio = Verdadero;
            std::unique_ptr<Dialogo> d = HECHURAS[c.dialogo].crea();
            ASSERT_TRUE(Activa(*d)) << que;
            QLineEdit* t = c.campo(*d);
            ASSERT_TRUE(t->isVisible()) << que;
            if (conTab) {
                QWidget* antes = AnteriorConTab(t);
                antes->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(antes, Qt::Key_Tab);
                ASSERT_TRUE(t->hasFocus()) << que;
            } else if (!c.tecleado) {
                // Clicked just after its first digit, the caret stays there
                // and a digit typed takes the second column's place.
                int x = 0;
                while (x < t->width() && t->cursorPositionAt(QPoint(x, t->height() / 2)) < 1)
                    ++x;
                ASSERT_LT(x, t->width()) << que;
                const QString antes = t->text();
                QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(x, t->height() / 2));
                ASSERT_TRUE(t->hasFocus()) << que;
                EXPECT_FALSE(t->hasSelectedText()) << que;
                EXPECT_EQ(t->cursorPosition(), 1) << que;
                const QChar nuevo =
                    antes[1] == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
                QTest::keyClick(t, nuevo.toLatin1());
                EXPECT_EQ(t->text(), antes.left(1) + nuevo + antes.mid(2)) << que;
                continue;
            } else {
                QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
                ASSERT_TRUE(t->hasFocus()) << que;
            }
            const int seleccion =
                c.seleccion < 0 ? static_cast<int>(t->text().size()) : c.seleccion;
            EXPECT_EQ(t->selectionStart(), 0) << que << " \"" << t->text().toStdString() << "\"";
            EXPECT_EQ(t->selectedText(), t->text().left(seleccion)) << que;
            if (!c.tecleado) continue;
            QTest::keyClicks(t, QString::fromUtf8(c.tecleado));
            QTest::keyClick(t, Qt::Key_Tab);
            EXPECT_FALSE(t->hasFocus()) << que;
            c.comprueba();
        }
    }
}

// Under a window manager: each dialog opens centred over the main window,
// its whole window (the manager's border included) counted; the seven with
// a fixed edge get no border, title bar or close box from the manager; and
// the manager's close key runs the exit, as Escape does.
TEST_F(Dialogo_, CentradoYCierreConGestor) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    for (const Hechura& h : HECHURAS) {
        SCOPED_TRACE(h.nombre);
        std::unique_ptr<Dialogo> d = h.crea();
        QRect marco, interior;
        bool activa = false, cerrado = false;
        int cierre = -1;
        // Once the dialog runs its own event loop, opened and placed.
        QTimer abierto;
        abierto.setInterval(10);
        QObject::connect(&abierto, &QTimer::timeout, [&] {
            if (QThread::currentThread()->loopLevel() < 1 || !d->isVisible()) return;
            abierto.stop();
            activa = QTest::qWaitFor([&] { return QApplication::activeWindow() == d.get(); });
            marco = d->frameGeometry();
            interior = d->geometry();
            kit.sonidos.clear();
            if (activa)
                cierre = QProcess::execute(QStringLiteral("xdotool"),
                                           {QStringLiteral("key"), QStringLiteral("alt+F4")});
            // The manager's request arrives as an event.
            cerrado = QTest::qWaitFor([&] { return !d->isVisible(); }, 2000);
            if (!cerrado) d->Pic_BotSalir_MouseDown();
        });
        abierto.start();
        AbreCentrado(*d);
        ASSERT_TRUE(activa);
        ASSERT_EQ(cierre, 0);
        EXPECT_TRUE(cerrado);
        const QPoint centro = ventana->frameGeometry().center();
        EXPECT_LE(std::abs(marco.center().x() - centro.x()), 1) << marco.x() << "," << marco.y();
        EXPECT_LE(std::abs(marco.center().y() - centro.y()), 1) << marco.x() << "," << marco.y();
        if (std::string_view(h.nombre) == "Animar") {
            EXPECT_GT(marco.height(), interior.height()) << "a title bar";
        } else {
            EXPECT_EQ(marco, interior) << "no border from the manager";
        }
        EXPECT_EQ(std::count(kit.sonidos.begin(), kit.sonidos.end(), int16_t{9}), 1)
            << "the exit ran";
    }
}
