#include "dialogs/cargaguar.h"
#include "model/configuracion.h"
#include "model/estado.h"
#include "model/reloj.h"
#include "platform/superficie_imagen.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/kit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct CargaGuar_ : ::testing::Test {
    void SetUp() override {
        PreparaModeloConDatos();
        EstadoPorDefecto();
        ASSERT_TRUE(raiz.isValid());
        ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("Archivo")));
        ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("Datos")));
        DirArchivo = raiz.path() + QStringLiteral("/Archivo/");
        PreparaCarta(carta, &ventana);
    }
    // The current state saved as a configuration of the folder.
    void Guarda(const QString& nombre, const QString& descripcion) {
        DescripcionConfig = descripcion;
        QString n = nombre;
        GuardaConfiguracion(n);
        ASSERT_EQ(ErrorArchivo, 0);
    }
    void Escribe(const QString& ruta, const QByteArray& datos) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    // A dialog as the main window opens it, in the given mode.
    std::unique_ptr<CargaGuar> Abre(int16_t modo = 1) {
        ModoConfiguracion = 1;
        auto d = std::make_unique<CargaGuar>();
        d->Form_Load();
        d->show();
        if (modo != 1) Pulsa(*d->Pic_TeclaVer[static_cast<size_t>(modo)]);
        return d;
    }
    static void Pulsa(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(10, 10)); }
    static QStringList Filas(const CargaGuar& d) {
        QStringList filas;
        for (int i = 0; i < d.Fil_Ficheros->count(); ++i)
            filas << d.Fil_Ficheros->item(i)->text();
        return filas;
    }
    static bool Habilitada(const CargaGuar& d) { return PunteroDe(d.Pic_BotAceptar) == 21; }

    KitDePrueba kit;
    QTemporaryDir raiz;
    SuperficieImagen carta{320, 240};
    VentanaContada ventana;
};

bool PanelDibujado(const CajaImagen& panel) {
    const QImage& imagen = panel.Superficie().Imagen();
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != imagen.pixel(0, 0)) return true;
    return false;
}

} // namespace

TEST_F(CargaGuar_, AbreEnCargaConElPrimerArchivo) {
    Guarda(QStringLiteral("beta.nb1"), QStringLiteral("Segunda"));
    Guarda(QStringLiteral("Alfa.nb1"), QStringLiteral("Primera, con coma"));
    Escribe(DirArchivo + QStringLiteral("Temporal.wrk"), "x");
    Escribe(DirArchivo + QStringLiteral("notas.txt"), "x");
    ASSERT_TRUE(QDir(DirArchivo).mkdir(QStringLiteral("carpeta.nb1")));
    DescripcionConfig.clear();
    auto d = Abre();
    EXPECT_EQ(Filas(*d), (QStringList{QStringLiteral("Alfa.nb1"), QStringLiteral("beta.nb1")}));
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Alfa.nb1"));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("Primera, con coma"));
    EXPECT_EQ(DescripcionConfig, QStringLiteral("Primera, con coma"));
    EXPECT_TRUE(PanelDibujado(*d->Pic_Datos));
    EXPECT_TRUE(d->Pic_Datos->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Pic_Buleano10->isVisibleTo(d.get()));
    EXPECT_TRUE(Habilitada(*d));
    EXPECT_EQ(d->IdAyuda, 2111);
}

TEST_F(CargaGuar_, GuardarVaciaElNombreYHabilitaConUnNombre) {
    Guarda(QStringLiteral("uno.nb1"), QString());
    auto d = Abre(2);
    EXPECT_EQ(ModoConfiguracion, 2);
    EXPECT_TRUE(d->Fil_Ficheros->selectedItems().isEmpty());
    EXPECT_TRUE(d->Tex_Fichero->text().isEmpty());
    EXPECT_FALSE(Habilitada(*d));
    EXPECT_FALSE(d->Pic_Datos->isVisibleTo(d.get()));
    EXPECT_TRUE(d->Pic_Buleano10->isVisibleTo(d.get()));
    EXPECT_EQ(d->IdAyuda, 2112);
    QTest::keyClicks(d->Tex_Fichero, QStringLiteral("cielo"));
    EXPECT_TRUE(Habilitada(*d));
    d->Tex_Fichero->clear();
    EXPECT_FALSE(Habilitada(*d));
    QTest::keyClicks(d->Tex_Fichero, QStringLiteral(".Nb1"));
    EXPECT_FALSE(Habilitada(*d));
    d->Tex_Fichero->setText(QStringLiteral("  noche  "));
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("noche"));
    EXPECT_TRUE(Habilitada(*d));
    QTest::mouseClick(d->Pic_BotAyuda, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(kit.ayudas, std::vector<int>{2112});
    // Switch 10.
    IncluirAnimacion = Falso;
    Pulsa(*d->Pic_Buleano10);
    EXPECT_TRUE(IncluirAnimacion);
}

TEST_F(CargaGuar_, LaDescripcionSoloGuardaLoQueElArchivoLleva) {
    auto d = Abre(2);
    QTest::keyClicks(d->Tex_Confi, QStringLiteral("Dijo \"hola\""));
    QTest::keyClick(d->Tex_Confi, Qt::Key_Return);
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("Dijo 'hola'"));
    d->Tex_Confi->setPlainText(QStringLiteral("dos\nlíneas\tcon € y \u4e2d"));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("dos líneas con € y ?"));
    EXPECT_EQ(DescripcionConfig, d->Tex_Confi->toPlainText());
    d->Tex_Confi->setPlainText(QString(1200, QLatin1Char('a')));
    EXPECT_EQ(DescripcionConfig.size(), 1000);
    // Enter with no name saves nothing.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(QDir(DirArchivo).entryList(QDir::Files).isEmpty());
}

TEST_F(CargaGuar_, GuardaYRecargaUnaDescripcionConAcentosYComas) {
    const QString texto = QStringLiteral("Málaga, año 2084: Júpiter y «Saturno», 5 € ñ");
    {
        auto d = Abre(2);
        QTest::keyClicks(d->Tex_Fichero, QStringLiteral("viaje"));
        QTest::keyClick(d->Tex_Fichero, Qt::Key_Return);
        d->Tex_Confi->setPlainText(texto);
        QTest::keyClick(d->Tex_Confi, Qt::Key_Return);
        EXPECT_EQ(ErrorArchivo, 0);
        EXPECT_FALSE(d->isVisible());
    }
    ASSERT_TRUE(QFile::exists(DirArchivo + QStringLiteral("viaje.nb1")));
    DescripcionConfig.clear();
    auto d = Abre();
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("viaje.nb1"));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), texto);
    DescripcionConfig.clear();
    QTest::keyClick(d->Tex_Fichero, Qt::Key_Return);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(ConfigCargada);
    EXPECT_EQ(DescripcionConfig, texto);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(CargaGuar_, UnaCargaFallidaNoCambiaNada) {
    Zoom = 4;
    Guarda(QStringLiteral("buena.nb1"), QStringLiteral("buena"));
    QFile buena(DirArchivo + QStringLiteral("buena.nb1"));
    ASSERT_TRUE(buena.open(QIODevice::ReadOnly));
    // The same file cut in the middle of its third line.
    const QByteArray datos = buena.readAll();
    Escribe(DirArchivo + QStringLiteral("a_rota.nb1"), datos.left(datos.indexOf("\r\n", 0) + 40));
    Zoom = 2;
    FechaJuliana += 100;
    CambiaFecha();
    DibujaCielo();
    const double fecha = FechaJuliana;
    const TablaCasillas casillas = CasillasVisibilidad;
    const QImage antes = carta.Imagen().copy();
    const int redibujos = ventana.informaciones;
    DescripcionConfig = QStringLiteral("actual");

    auto d = Abre();
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("a_rota.nb1"));
    Mensajes.clear();
    Pulsa(*d->Pic_BotAceptar);
    EXPECT_NE(ErrorArchivo, 0);
    EXPECT_FALSE(ConfigCargada);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes[0].Titulo, QStringLiteral("Cargar configuración"));
    EXPECT_EQ(FechaJuliana, fecha);
    EXPECT_EQ(Zoom, 2);
    EXPECT_EQ(CasillasVisibilidad, casillas);
    EXPECT_EQ(ventana.informaciones, redibujos);
    EXPECT_EQ(carta.Imagen(), antes);

    // The good one loads and is applied.
    d->Fil_Ficheros->setCurrentRow(1);
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("buena.nb1"));
    const QPoint fila = d->Fil_Ficheros->visualItemRect(d->Fil_Ficheros->item(1)).center();
    QTest::mouseClick(d->Fil_Ficheros->viewport(), Qt::LeftButton, {}, fila);
    QTest::mouseDClick(d->Fil_Ficheros->viewport(), Qt::LeftButton, {}, fila);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(ConfigCargada);
    EXPECT_EQ(Zoom, 4);
    EXPECT_GT(ventana.informaciones, redibujos);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(CargaGuar_, BorrarSoloLoQueLaListaMuestra) {
    struct Caso {
        const char* nombre;
        bool respuesta;
        bool borrado;
        int16_t error;
    };
    const Caso casos[] = {
        {"uno.nb1", true, true, 0},        {"dos.nb1", false, false, 99},
        {"falta.nb1", true, false, 53},    {"../Datos/NMBDAT1.DAT", true, false, 53},
        {"Temporal.wrk", true, false, 53}, {"", true, false, -1}, // the action button is disabled
        {"carpeta.nb1", true, false, 53},  {"*.nb1", true, false, 53},
    };
    const QString fuera = raiz.path() + QStringLiteral("/Datos/NMBDAT1.DAT");
    for (const Caso& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        Guarda(QStringLiteral("uno.nb1"), QString());
        GuardandoTemporal = Verdadero;
        Guarda(QStringLiteral("dos.nb1"), QString());
        Guarda(QStringLiteral("Temporal.wrk"), QString());
        GuardandoTemporal = Falso;
        QDir(DirArchivo).mkdir(QStringLiteral("carpeta.nb1"));
        Escribe(fuera, "datos");
        const QStringList antes =
            QDir(DirArchivo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        auto d = Abre(3);
        const QStringList filas = Filas(*d);
        Mensajes.clear();
        RespuestaPreguntas = c.respuesta;
        ErrorArchivo = -1;
        d->Tex_Fichero->setText(nombre);
        Pulsa(*d->Pic_BotAceptar);
        RespuestaPreguntas = true;

        EXPECT_EQ(ErrorArchivo, c.error) << c.nombre;
        EXPECT_EQ(d->isVisible(), !c.borrado) << c.nombre;
        EXPECT_EQ(Filas(*d), filas) << c.nombre;
        EXPECT_TRUE(QFile::exists(fuera)) << c.nombre;
        QStringList despues = QDir(DirArchivo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QStringList esperado = antes;
        if (c.borrado) esperado.removeAll(nombre);
        EXPECT_EQ(despues, esperado) << c.nombre;
        if (c.error == 99 || c.error == 0) {
            ASSERT_EQ(Mensajes.size(), 1u) << c.nombre;
            EXPECT_EQ(Mensajes[0].Tipo, 2);
            EXPECT_TRUE(Mensajes[0].Texto.contains(nombre + QLatin1Char('.')));
        } else if (c.error == 53) {
            // A name the list does not show is refused without the question.
            ASSERT_EQ(Mensajes.size(), 1u) << c.nombre;
            EXPECT_EQ(Mensajes[0].Tipo, 1);
        } else {
            EXPECT_TRUE(Mensajes.empty()) << c.nombre;
        }
    }
}

// The main window's configuration button: a load of a configuration saved
// with "Incluir animación" starts the animation once the dialog has closed;
// a load that failed starts nothing.
TEST_F(CargaGuar_, ElBoton1AnimaSoloTrasUnaCargaBuena) {
    IncluirAnimacion = Verdadero;
    Guarda(QStringLiteral("animada.nb1"), QStringLiteral("con animación"));
    Escribe(DirArchivo + QStringLiteral("rota.nb1"), "2451545.5,95\r\n");
    IncluirAnimacion = Falso;
    Cielo cielo;
    cielo.resize(1024, 768);
    cielo.Form_Load();
    PreparaCarta(carta, &ventana);
    QString elegido;
    cielo.AbreDialogo[1] = [&] {
        CargaGuar d;
        d.Form_Load();
        d.show();
        d.Tex_Fichero->setText(elegido);
        Pulsa(*d.Pic_BotAceptar);
    };
    elegido = QStringLiteral("rota.nb1");
    kit.alBombear = [](int) { FAIL() << "no animation after a failed load"; };
    cielo.Pic_Boton_MouseDown(1);
    EXPECT_FALSE(ConfigCargada);
    EXPECT_FALSE(IncluirAnimacion);
    EXPECT_FALSE(Animando);

    elegido = QStringLiteral("animada.nb1");
    kit.alBombear = [&](int pase) {
        EXPECT_TRUE(Animando);
        if (pase == 2) cielo.Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
    };
    cielo.Pic_Boton_MouseDown(1);
    EXPECT_TRUE(ConfigCargada);
    EXPECT_TRUE(IncluirAnimacion);
    EXPECT_EQ(kit.bombeos, 2);
    EXPECT_FALSE(Animando);
}
