#include "dialogs/cargaguar.h"
#include "dialogs/locali.h"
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
#include <QDirIterator>
#include <QFile>
#include <QScrollBar>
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
    // The centre of a row in the list's viewport, where a click lands.
    static QPoint Fila(const CargaGuar& d, int fila) {
        return d.Fil_Ficheros->visualItemRect(d.Fil_Ficheros->item(fila)).center();
    }
    // The program's samples copied into the folder; their names.
    QStringList CopiaMuestras() {
        QStringList muestras;
        for (QDirIterator i(QStringLiteral(NIMBORA_FUENTE "/Archivo"), {QStringLiteral("*.nb1")});
             i.hasNext();) {
            i.next();
            if (QFile::copy(i.filePath(), DirArchivo + i.fileName()))
                muestras << i.fileName();
            else
                ADD_FAILURE() << "no se copia " << i.fileName().toStdString();
        }
        return muestras;
    }
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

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
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("  noche  "));
    EXPECT_TRUE(Habilitada(*d));
    d->Tex_Fichero->setText(QStringLiteral("  .NB1 "));
    EXPECT_FALSE(Habilitada(*d)) << "blanks around the bare extension";
    d->Tex_Fichero->setText(QStringLiteral("   "));
    EXPECT_FALSE(Habilitada(*d));
    d->Tex_Fichero->setText(QStringLiteral("  noche  "));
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

// A click, a double click and the keys all choose a file: its name in the
// field, its description and preview shown.
TEST_F(CargaGuar_, ClicDobleClicYTeclasEligenElArchivo) {
    const char* nombres[] = {"Alfa.nb1", "Beta.nb1", "Gamma.nb1"};
    for (int i = 0; i < 3; ++i) {
        Zoom = static_cast<float>(2 + i);
        Guarda(QString::fromLatin1(nombres[i]), QStringLiteral("Descripción %1").arg(i));
    }
    Zoom = 9;
    auto d = Abre();
    QWidget* lista = d->Fil_Ficheros->viewport();
    const QImage vistaAlfa = d->Pic_Datos->Superficie().Imagen().copy();
    QTest::mouseClick(lista, Qt::LeftButton, {}, Fila(*d, 2));
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Gamma.nb1"));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("Descripción 2"));
    EXPECT_NE(d->Pic_Datos->Superficie().Imagen(), vistaAlfa) << "Gamma's preview";
    d->Fil_Ficheros->setFocus();
    QTest::keyClick(d->Fil_Ficheros, Qt::Key_Up);
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Beta.nb1"));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("Descripción 1"));
    QTest::keyClick(d->Fil_Ficheros, Qt::Key_Home);
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Alfa.nb1"));
    EXPECT_EQ(d->Pic_Datos->Superficie().Imagen(), vistaAlfa);

    // In save mode a click puts the name in the field and enables the
    // action.
    Pulsa(*d->Pic_TeclaVer[2]);
    ASSERT_FALSE(Habilitada(*d));
    QTest::mouseClick(lista, Qt::LeftButton, {}, Fila(*d, 1));
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Beta.nb1"));
    EXPECT_TRUE(Habilitada(*d));

    // A double click loads that file and closes the dialog.
    Pulsa(*d->Pic_TeclaVer[1]);
    QTest::mouseClick(lista, Qt::LeftButton, {}, Fila(*d, 1));
    QTest::mouseDClick(lista, Qt::LeftButton, {}, Fila(*d, 1));
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_TRUE(ConfigCargada);
    EXPECT_EQ(Zoom, 3.0f);
    EXPECT_FALSE(d->isVisible());
}

// The name field takes blanks as they are typed; the name acted on has
// none around it.
TEST_F(CargaGuar_, ElNombreAdmiteBlancos) {
    auto d = Abre(2);
    QTest::keyClicks(d->Tex_Fichero, QStringLiteral("Mi cielo  "));
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("Mi cielo  "));
    QTest::keyClick(d->Tex_Fichero, Qt::Key_Return);
    QTest::keyClicks(d->Tex_Confi, QStringLiteral("con blancos"));
    QTest::keyClick(d->Tex_Confi, Qt::Key_Return);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(QDir(DirArchivo).entryList(QDir::Files), QStringList{QStringLiteral("Mi cielo.nb1")});

    // Load and delete find the file under its name with blanks around it.
    d = Abre();
    d->Tex_Fichero->setText(QStringLiteral("  Mi cielo.nb1 "));
    Pulsa(*d->Pic_BotAceptar);
    EXPECT_EQ(ErrorArchivo, 0);
    EXPECT_EQ(DescripcionConfig, QStringLiteral("con blancos"));
    d = Abre(3);
    d->Tex_Fichero->setText(QStringLiteral("Mi cielo.nb1  "));
    Mensajes.clear();
    Pulsa(*d->Pic_BotAceptar);
    EXPECT_EQ(ErrorArchivo, 0);
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_TRUE(Mensajes[0].Texto.contains(QStringLiteral("configuración Mi cielo.nb1.")));
    EXPECT_TRUE(QDir(DirArchivo).entryList(QDir::Files).isEmpty());
}

// Every sample's name fits the list with its scroll bar, and the list shows
// whole rows.
TEST_F(CargaGuar_, LosNombresCabenEnLaLista) {
    const QStringList muestras = CopiaMuestras();
    ASSERT_FALSE(muestras.isEmpty());
    auto d = Abre();
    QListWidget& l = *d->Fil_Ficheros;
    ASSERT_EQ(l.count(), muestras.size());
    const QFontMetrics medida(l.font());
    const int ancho = l.viewport()->width();
    for (const QString& m : muestras)
        EXPECT_LE(medida.horizontalAdvance(m), ancho - 4) << m.toStdString() << " in " << ancho;
    EXPECT_FALSE(l.horizontalScrollBar()->isVisible());
    const int alto = l.visualItemRect(l.item(0)).height();
    ASSERT_GT(alto, 0);
    EXPECT_EQ(l.viewport()->height() % alto, 0) << l.viewport()->height() << " / " << alto;
    // Scrolled to its end, the last row is whole too.
    l.scrollToBottom();
    const QRect ultima = l.visualItemRect(l.item(l.count() - 1));
    EXPECT_LE(ultima.bottom(), l.viewport()->rect().bottom());
    EXPECT_GE(ultima.top(), 0);
}

// A file that cannot be read shows the error text, and only it, in the
// preview, and empties the description.
TEST_F(CargaGuar_, LaVistaPreviaDeUnArchivoIlegible) {
    Guarda(QStringLiteral("b_buena.nb1"), QStringLiteral("buena"));
    Escribe(DirArchivo + QStringLiteral("a_rota.nb1"), "2451545.5,95,x\r\n\"rota\"\r\n");
    auto d = Abre();
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("a_rota.nb1"));
    EXPECT_NE(ErrorArchivo, 0);
    EXPECT_TRUE(d->Tex_Confi->toPlainText().isEmpty());
    // What the panel should hold: the text alone at its corner.
    const SuperficieImagen& vista = d->Pic_Datos->Superficie();
    SuperficieImagen esperada(vista.AnchoPixeles(), vista.AltoPixeles());
    esperada.PonFuente(FuenteControlesEstrecha());
    esperada.PonColorFondo(0xC0C0C0);
    esperada.Limpia();
    esperada.PonColorPluma(0);
    esperada.Posiciona(0, 0);
    esperada.Texto(QStringLiteral("Error en el acceso al archivo de configuración"));
    EXPECT_EQ(vista.Imagen(), esperada.Imagen());
    // The good file's preview is another picture, and its description
    // comes back.
    QTest::mouseClick(d->Fil_Ficheros->viewport(), Qt::LeftButton, {}, Fila(*d, 1));
    EXPECT_EQ(d->Tex_Confi->toPlainText(), QStringLiteral("buena"));
    EXPECT_NE(vista.Imagen(), esperada.Imagen());
}

// A delete that the file system refuses says so and keeps the dialog and
// the list as they were.
TEST_F(CargaGuar_, UnBorradoQueFallaNoCierra) {
    Guarda(QStringLiteral("uno.nb1"), QStringLiteral("uno"));
    auto d = Abre(3);
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("uno.nb1"));
    // While the question is shown, the file becomes a folder that holds a
    // file: no unlink removes it.
    const auto mensaje = EnlacesActuales().MuestraMensaje;
    EnlacesActuales().MuestraMensaje = [&](const QString& t, const QString& x, int16_t l, int16_t k,
                                           int16_t a) {
        if (k == 2) {
            QFile::remove(DirArchivo + QStringLiteral("uno.nb1"));
            QDir(DirArchivo).mkpath(QStringLiteral("uno.nb1/dentro"));
        }
        mensaje(t, x, l, k, a);
    };
    Mensajes.clear();
    Pulsa(*d->Pic_BotAceptar);
    EnlacesActuales().MuestraMensaje = mensaje;
    EXPECT_NE(ErrorArchivo, 0);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(Mensajes.size(), 2u);
    EXPECT_EQ(Mensajes[1].Texto,
              QStringLiteral("No se ha podido borrar la configuración uno.nb1."));
    EXPECT_TRUE(QFileInfo(DirArchivo + QStringLiteral("uno.nb1/dentro")).isDir());
}

// A link in the folder that leads out of it: the preview reads nothing
// there, and loading and deleting refuse it as a bad name.
TEST_F(CargaGuar_, UnEnlaceQueSaleDeLaCarpeta) {
    const QString fuera = raiz.path() + QStringLiteral("/Datos/fuera.nb1");
    Guarda(QStringLiteral("dentro.nb1"), QStringLiteral("dentro"));
    ASSERT_TRUE(QFile::copy(DirArchivo + QStringLiteral("dentro.nb1"), fuera));
    ASSERT_TRUE(QFile::link(fuera, DirArchivo + QStringLiteral("a_enlace.nb1")));
    const QByteArray original = Lee(fuera);
    auto d = Abre();
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("a_enlace.nb1"));
    EXPECT_EQ(ErrorArchivo, 52);
    EXPECT_TRUE(d->Tex_Confi->toPlainText().isEmpty());
    Mensajes.clear();
    Pulsa(*d->Pic_BotAceptar);
    EXPECT_EQ(ErrorArchivo, 52);
    EXPECT_FALSE(ConfigCargada);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes[0].Texto, QStringLiteral("IDC ERROR 52"));

    d = Abre(3);
    ASSERT_EQ(d->Tex_Fichero->text(), QStringLiteral("a_enlace.nb1"));
    Mensajes.clear();
    Pulsa(*d->Pic_BotAceptar);
    EXPECT_EQ(ErrorArchivo, 52);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(Mensajes.size(), 1u) << "refused before the question";
    EXPECT_EQ(Mensajes[0].Texto, QStringLiteral("ERROR SID52 : Nombre de archivo erróneo."));
    EXPECT_TRUE(QFileInfo(DirArchivo + QStringLiteral("a_enlace.nb1")).isSymLink());
    EXPECT_EQ(Lee(fuera), original);
}

// A save that cannot write its file keeps the dialog open with the name
// as typed, and the old file as it was.
TEST_F(CargaGuar_, UnGuardadoQueFallaNoCierra) {
    Guarda(QStringLiteral("cielo.nb1"), QStringLiteral("antes"));
    const QByteArray antes = Lee(DirArchivo + QStringLiteral("cielo.nb1"));
    auto d = Abre(2);
    QTest::keyClicks(d->Tex_Fichero, QStringLiteral("cielo"));
    d->Tex_Confi->setPlainText(QStringLiteral("después"));
    Mensajes.clear();
    FallaEscrituraEn(PasoEscritura::Escritura);
    Pulsa(*d->Pic_BotAceptar);
    FallaEscrituraEn(PasoEscritura::Ninguno);
    EXPECT_EQ(ErrorArchivo, 61);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Tex_Fichero->text(), QStringLiteral("cielo"));
    ASSERT_EQ(Mensajes.size(), 2u);
    EXPECT_EQ(Mensajes[1].Texto, QStringLiteral("ERROR SID61"));
    EXPECT_EQ(Lee(DirArchivo + QStringLiteral("cielo.nb1")), antes);
    EXPECT_EQ(QDir(DirArchivo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("cielo.nb1")});
}

// The main window with the location dialog behind it, made by the first
// load that is applied (the program makes it at start-up; made here, its
// first spins are drawn inside the load), then its texts rewritten.
struct VentanaConLocali : VentanaContada {
    std::unique_ptr<Locali> locali;
    void ActualizaTextosLocali() override {
        if (!locali) locali = std::make_unique<Locali>();
        locali->ActualizaTextosLocali();
    }
};

// Each sample, loaded through the dialog and saved at once under another
// name, gives back its bytes. Only the reserved item 12 of the third line
// is written as 0 whatever the file held. The description is the one the
// field shows: opening the dialog previews its first file, so the user
// clicks the loaded file again in save mode to take its description.
TEST_F(CargaGuar_, CargarYGuardarDevuelveElArchivo) {
    VentanaConLocali conLocali;
    PreparaCarta(carta, &conLocali);
    const QStringList muestras = CopiaMuestras();
    ASSERT_FALSE(muestras.isEmpty());
    for (const QString& m : muestras) {
        SCOPED_TRACE(m.toStdString());
        QByteArray esperado = Lee(DirArchivo + m);
        QList<QByteArray> lineas = esperado.split('\n');
        ASSERT_GE(lineas.size(), 3);
        QList<QByteArray> items = lineas[2].split(',');
        ASSERT_GE(items.size(), 12);
        items[11] = "0";
        lineas[2] = items.join(',');
        esperado = lineas.join('\n');

        auto d = Abre();
        const int fila = Filas(*d).indexOf(m);
        ASSERT_GE(fila, 0);
        d->Fil_Ficheros->scrollToItem(d->Fil_Ficheros->item(fila));
        QTest::mouseClick(d->Fil_Ficheros->viewport(), Qt::LeftButton, {}, Fila(*d, fila));
        ASSERT_EQ(d->Tex_Fichero->text(), m);
        Pulsa(*d->Pic_BotAceptar);
        ASSERT_EQ(ErrorArchivo, 0);

        d = Abre(2);
        d->Fil_Ficheros->scrollToItem(d->Fil_Ficheros->item(fila));
        QTest::mouseClick(d->Fil_Ficheros->viewport(), Qt::LeftButton, {}, Fila(*d, fila));
        ASSERT_EQ(d->Tex_Fichero->text(), m);
        d->Tex_Fichero->selectAll();
        QTest::keyClicks(d->Tex_Fichero, QStringLiteral("copia"));
        Pulsa(*d->Pic_BotAceptar);
        ASSERT_EQ(ErrorArchivo, 0);
        EXPECT_EQ(QString::fromLatin1(Lee(DirArchivo + QStringLiteral("copia.nb1"))),
                  QString::fromLatin1(esperado));
        QFile::remove(DirArchivo + QStringLiteral("copia.nb1"));
    }
}
