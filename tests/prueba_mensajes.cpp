#include "model/catalogos.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/mensajes.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

using VentanaMensajes = nimbora::Mensajes;

struct Ventana {
    QSize tamano;
    QRect titulo, texto;
    QPoint ayuda{-1, -1}, salir{-1, -1}, si{-1, -1}, no{-1, -1};
    bool respuestaAlCargar = false;
};

QPoint Donde(const QWidget* w) {
    return w ? w->pos() : QPoint(-1, -1);
}

// Shows the message; `actua` runs on the open window, then the test
// answers it as `responde` says.
Ventana Muestra(int16_t lineas, int16_t tipo, int16_t ayuda,
                const std::function<void(VentanaMensajes&)>& actua) {
    Ventana v;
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
        v.respuestaAlCargar = MensajeRespuesta != 0;
        actua(*m);
        // Whatever the action left open is closed here, so a failing test
        // never hangs in the modal loop.
        if (MensajeAbierto() && MensajeAbierto()->isVisible()) MensajeAbierto()->reject();
    });
    MuestraMensajeVentana(QStringLiteral("Título"), QStringLiteral("Texto"), lineas, tipo, ayuda);
    return v;
}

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
        const int l = c.lineas, b = 16 * l + 67;
        EXPECT_EQ(v.tamano, QSize(400, 16 * l + 128)) << l;
        EXPECT_EQ(v.titulo, QRect(20, 15, 365, 22));
        EXPECT_EQ(v.texto, QRect(20, 50, 365, 16 * l + 3));
        EXPECT_EQ(v.ayuda, c.conAyuda ? QPoint(15, b) : QPoint(-1, -1));
        EXPECT_EQ(v.salir, c.aviso ? QPoint(337, b) : QPoint(-1, -1));
        EXPECT_EQ(v.si, c.aviso ? QPoint(-1, -1) : QPoint(171, b));
        EXPECT_EQ(v.no, c.aviso ? QPoint(-1, -1) : QPoint(332, b));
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
    EXPECT_EQ(kit.sonidos, std::vector<int16_t>({9, 9, 9}));
}

TEST_F(Mensajes_, CualquierTeclaResponde) {
    for (Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_X, Qt::Key_Backspace}) {
        kit.sonidos.clear();
        Muestra(2, 2, 0, [tecla](VentanaMensajes& m) { QTest::keyClick(&m, tecla); });
        EXPECT_TRUE(MensajeRespuesta) << "a question: Aceptar";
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
    EXPECT_EQ(kit.ayudas, std::vector<int>({2161}));
}

TEST_F(Mensajes_, DosMensajesSeguidosCadaUnoConSuTamano) {
    const Ventana a = Muestra(1, 1, 0, [](VentanaMensajes& m) { m.accept(); });
    const Ventana b = Muestra(5, 1, 0, [](VentanaMensajes& m) { m.accept(); });
    EXPECT_EQ(a.tamano.height(), 144);
    EXPECT_EQ(b.tamano.height(), 208);
}

TEST_F(Mensajes_, ElPunteroDeEsperaVuelveTrasElMensaje) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape durante = Qt::WaitCursor;
    Muestra(1, 1, 0, [&](VentanaMensajes& m) {
        durante = QApplication::overrideCursor()->shape();
        m.accept();
    });
    EXPECT_EQ(durante, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST_F(Mensajes_, CadaTextoDelProgramaCabeEnSusLineas) {
    // The messages the program shows, each from the code that shows it.
    Enlaces& e = EnlacesActuales();
    e.TamanoPantalla = [] { return Tamano{640, 480}; };
    for (int cambio : {0, 1, -2}) {
        e.PruebaModoPantalla = [](int, int) { return 0; };
        e.CambiaModoPantalla = [cambio](int, int) { return cambio; };
        CompruebaPantalla();
    }
    e.PruebaModoPantalla = [](int, int) { return -1; };
    CompruebaPantalla();
    e.TamanoPantalla = [] { return Tamano{1024, 768}; };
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
        DirArchivo = carpeta.path() + QStringLiteral("/");
        CargaConfiguracion(QStringLiteral("No existe.nb1"));
        for (const char* nombre : {".nb1", "a/b.nb1", "Orion", "Orion"}) {
            QString n = QString::fromLatin1(nombre);
            GuardaConfiguracion(n);
        }
        LatitudObs = 0.7;
        DecDestino = -1.2;
        IrAPunto();
    }
    ASSERT_GE(prueba::Mensajes.size(), 13u);
    std::set<QString> vistos;
    for (const MensajeVisto& m : prueba::Mensajes) {
        vistos.insert(m.Titulo);
        EXPECT_LE(LineasDeTexto(m.Texto), m.Lineas)
            << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
    }
    for (const char16_t* t : {u"Resolución de pantalla", u"Cambio de resolución de pantalla",
                              u"Salir de NIMBORA", u"Animando en Tiempo Real", u"NIMBORA",
                              u"Cargar configuración", u"Guardar configuración", u"Buscar Objetos"})
        EXPECT_EQ(vistos.count(QString::fromUtf16(t)), 1u) << QString::fromUtf16(t).toStdString();
}
