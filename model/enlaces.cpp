#include "model/enlaces.h"

#include "model/estado.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace nimbora {

namespace {

// The user's home folder: HOME, or the password database's when HOME is
// unset or empty (where Qt would give the root folder).
QString CarpetaPersonal() {
    const QString casa = qEnvironmentVariable("HOME");
    if (!casa.isEmpty()) return casa;
    const passwd* usuario = getpwuid(getuid());
    if (!usuario || !usuario->pw_dir) return {};
    return QFile::decodeName(usuario->pw_dir);
}

QString CarpetaDatosUsuario() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) {
        const QString casa = CarpetaPersonal();
        if (casa.isEmpty()) return {};
        base = casa + QStringLiteral("/.local/share");
    }
    return ConBarraFinal(base) + QStringLiteral("nimbora/");
}

double AhoraSistema() {
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDate origen(1899, 12, 30);
    const double dias = static_cast<double>(origen.daysTo(ahora.date()));
    return dias + ahora.time().msecsSinceStartOfDay() / 86400000.0;
}

bool EscribePrueba(const QString& carpeta) {
    QFile prueba(carpeta + QStringLiteral("CSCD.WRK"));
    if (!prueba.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    prueba.close();
    prueba.remove();
    return true;
}

} // namespace

QString ConBarraFinal(QString carpeta) {
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    return carpeta;
}

Enlaces EnlacesPorDefecto() {
    Enlaces e;
    e.MuestraMensaje = [](const QString& titulo, const QString& texto, int16_t, int16_t, int16_t) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
        MensajeRespuesta = Verdadero;
    };
    e.AhoraLocal = AhoraSistema;
    e.RefrescaHora = [] {};
    e.TamanoPagina = [] { return Tamano{210, 297}; };
    e.CarpetaEjecutable = [] {
        return ConBarraFinal(QFileInfo(QStringLiteral("/proc/self/exe"))
                                 .canonicalFilePath()
                                 .section(QLatin1Char('/'), 0, -2));
    };
    e.CarpetaSistema = CarpetaDatosUsuario;
    e.PruebaEscritura = EscribePrueba;
    e.TamanoPantalla = [] { return Tamano{1024, 768}; };
    e.PruebaModoPantalla = [](int, int) { return -1; };
    e.CambiaModoPantalla = [](int, int) { return -1; };
    e.MuestraCareta = [] {};
    e.MuestraVentanaPrincipal = [] {};
    e.PonPunteroPantalla = [](int16_t) {};
    e.TerminaPrograma = [] { std::exit(0); };
    e.CreaDialogos = [] {};
    e.AplicaConfiguracion = [] {};
    return e;
}

Enlaces& EnlacesActuales() {
    static Enlaces enlaces = EnlacesPorDefecto();
    return enlaces;
}

void MuestraMensaje(const QString& titulo, const QString& texto, int16_t lineas, int16_t tipo,
                    int16_t ayuda) {
    EnlacesActuales().MuestraMensaje(titulo, texto, lineas, tipo, ayuda);
}

} // namespace nimbora
