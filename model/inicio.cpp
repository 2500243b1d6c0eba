#include "model/inicio.h"

#include "model/catalogos.h"
#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/tablas.h"
#include "platform/formato.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace nimbora {

namespace {

void AvisoResolucion(const char16_t* texto) {
    MuestraMensaje(QStringLiteral("Cambio de resolución de pantalla"), QString::fromUtf16(texto), 2,
                   1);
}

void CambiaResolucion() {
    Enlaces& e = EnlacesActuales();
    if (e.PruebaModoPantalla(800, 600) != 0) {
        AvisoResolucion(u"No se puede cambiar la resolución de la pantalla.");
        return;
    }
    switch (e.CambiaModoPantalla(800, 600)) {
    case 0:
        AvisoResolucion(u"Se ha cambiado con éxito la resolución de la pantalla a 800x600.");
        break;
    case 1:
        AvisoResolucion(u"Necesita reiniciar el equipo para que los cambios tengan efecto.");
        break;
    default:
        AvisoResolucion(u"No se ha podido realizar el cambio de resolución de la pantalla. "
                        u"Inténtelo de forma manual.");
    }
}

} // namespace

const QStringList& ConfiguracionesMuestra() {
    static const QStringList muestras = {
        QStringLiteral("Inicial.nb1"),          QStringLiteral("Constelaciones.nb1"),
        QStringLiteral("Cúmulo de Virgo.nb1"),  QStringLiteral("Eclipse 1990.nb1"),
        QStringLiteral("Eclipse 1991.nb1"),     QStringLiteral("Eclipse 2005.nb1"),
        QStringLiteral("Marte retrógrado.nb1"), QStringLiteral("Planetas 1986.nb1"),
        QStringLiteral("Planetas 2002.nb1"),    QStringLiteral("Planetas Interiores.nb1"),
        QStringLiteral("Pléyades.nb1"),         QStringLiteral("Plutón.nb1"),
        QStringLiteral("Sol bisiesto.nb1"),     QStringLiteral("Sol de medianoche.nb1"),
    };
    return muestras;
}

QString LeeDirWindows() {
    const QString carpeta = EnlacesActuales().CarpetaSistema();
    return carpeta.isEmpty() ? QStringLiteral("/") : ConBarraFinal(carpeta);
}

void PreparaCarpetaTrabajo() {
    Enlaces& e = EnlacesActuales();
    QDir::setCurrent(DirPrograma);
    if (e.PruebaEscritura(DirPrograma)) return;

    const QString origen = DirPrograma;
    DirPrograma = LeeDirWindows() + QStringLiteral("Temp/Rvm/");
    DirArchivo = DirPrograma + QStringLiteral("Archivo/");
    // The whole path is made, parents included: without it every later save
    // would fail.
    QDir().mkpath(DirArchivo);
    QDir::setCurrent(DirPrograma);
    if (QFile::exists(DirArchivo + QStringLiteral("Inicial.nb1"))) return;
    // First use: copy the samples that are not there yet. A configuration
    // already in the work folder is the user's and is never replaced.
    for (const QString& nombre : ConfiguracionesMuestra()) {
        const QString destino = DirArchivo + nombre;
        if (!QFile::exists(destino))
            QFile::copy(origen + QStringLiteral("Archivo/") + nombre, destino);
    }
}

bool CompruebaPantalla() {
    const Tamano pantalla = EnlacesActuales().TamanoPantalla();
    if (pantalla.Ancho >= 800) return true;
    const QString texto =
        QStringLiteral("Este  programa  se  ha  diseñado  para  funcionar  con  una resolución "
                       "mínima de pantalla de 800x600 con profundidad de color de 16 bits o "
                       "superior.  La resolución seleccionada actualmente es de (") +
        Alinea(pantalla.Ancho, 3) + QLatin1Char('x') + Alinea(pantalla.Alto, 3) +
        QStringLiteral(").  Pulse  Aceptar  para cambiar  la  resolución  de  la  pantalla  a  "
                       "800x600  o  Cancelar  para abandonar el programa.");
    MensajeRespuesta = Verdadero;
    MuestraMensaje(QStringLiteral("Resolución de pantalla"), texto, 6, 2, 1040);
    if (!MensajeRespuesta) return false;
    CambiaResolucion();
    return true;
}

void Main() {
    Enlaces& e = EnlacesActuales();
    e.MuestraCareta();
    CrLf = QStringLiteral("\r\n");
    DirPrograma = ConBarraFinal(e.CarpetaEjecutable());
    // From here on a step that fails is skipped and start-up goes on.
    auto paso = [](auto&& hacer) {
        try {
            hacer();
        } catch (const std::exception&) {
        }
    };
    paso([] {
        DirArchivo = DirPrograma + QStringLiteral("Archivo/");
        DirDatos = DirPrograma + QStringLiteral("Datos/");
    });
    paso(PreparaCarpetaTrabajo);
    bool seguir = true;
    paso([&] { seguir = CompruebaPantalla(); });
    if (!seguir) {
        e.TerminaPrograma();
        return;
    }
    paso([&] { e.PonPunteroPantalla(11); });
    paso([&] { e.MuestraVentanaPrincipal(); });
    paso(InicializaValores);
    paso(CargaCatalogos);
    paso([&] { e.CreaDialogos(); });
    paso([] { CargaConfiguracion(QStringLiteral("Inicial.nb1")); });
    paso([&] { e.AplicaConfiguracion(); });
    paso([&] { e.PonPunteroPantalla(0); });
    paso([] {
        MuestraMensaje(QStringLiteral("NIMBORA"),
                       QStringLiteral("Si   desea   consultar   una   descripción   general   de   "
                                      "este programa  para  conocer  rápidamente  su  "
                                      "funcionamiento, pulse el botón de Ayuda."),
                       3, 1, 1020);
    });
}

} // namespace nimbora
