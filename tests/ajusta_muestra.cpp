// Sets the instant and the place of a sample sky configuration from the
// program's own Sun and Moon, and writes it back with the program's writer:
//
//     ajusta_muestra lugar archivo.nb1       the coordinates of its place row
//     ajusta_muestra eclipse archivo.nb1     and, on the local day of its
//         instant, the instant at which the chart shows the Moon nearest the
//         Sun's centre with the Sun above the horizon; the view on the Sun
//     ajusta_muestra mediodia archivo.nb1    and the Sun's highest point,
//     ajusta_muestra medianoche archivo.nb1  or its lowest, within half a day
//         of its instant
//
// It prints the instant found, in universal and in local time. The
// catalogues are those of Datos/.

#include "model/configuracion.h"
#include "model/efemerides.h"
#include "model/estado.h"
#include "model/localidad.h"
#include "model/luna.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "tests/ayuda.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace nimbora;

namespace {

constexpr double MINUTO = 1.0 / 1440, SEGUNDO = 1.0 / 86400;

struct Sol {
    double altura, azimut;
};

// The Sun of the instant FechaJuliana, in the horizon frame of the observer.
Sol SolDelInstante() {
    CambiaFecha();
    const double direccion = Direccion, elevacion = Elevacion;
    Direccion = PI;
    Elevacion = PI_MEDIOS;
    CalculaAzimutVista();
    CalculaSol();
    const RegCuerpoSolar& s = CuerposSolares[SOL];
    double ar, dec;
    float altura = 0, azimut = 0;
    PasaPuntoACoordenadas(s.Xp, s.Yp, ar, dec, altura, azimut);
    Direccion = direccion;
    Elevacion = elevacion;
    CalculaAzimutVista();
    return {s.Prof >= 0 ? altura : -altura, azimut};
}

// Angle between the program's Moon and Sun at FechaJuliana.
double SeparacionLunaSol() {
    SolDelInstante();
    CalculaLuna();
    const RegCuerpoSolar &s = CuerposSolares[SOL], &l = CuerposSolares[LUNA];
    const double c = std::sin(s.Dec) * std::sin(l.Dec) +
                     std::cos(s.Dec) * std::cos(l.Dec) * std::cos(s.AR - l.AR);
    return std::acos(std::min(1.0, c));
}

double DesfaseLocal() {
    return (ZonaHoraria + (HorarioVerano ? 1.0 : 0.0)) / 24;
}

// The instant of [desde, hasta] where valor is least among those where
// vale holds: by minutes, then by seconds around the best minute.
double Minimo(double desde, double hasta, const std::function<double()>& valor,
              const std::function<bool()>& vale) {
    double mejor = INFINITY, t = desde;
    auto prueba = [&](double d, double h, double paso) {
        for (double u = d; u <= h; u += paso) {
            FechaJuliana = u;
            const double v = valor();
            if (vale() && v < mejor) {
                mejor = v;
                t = u;
            }
        }
    };
    prueba(desde, hasta, MINUTO);
    prueba(t - MINUTO, t + MINUTO, SEGUNDO);
    FechaJuliana = t;
    return mejor;
}

void MiraAlSol() {
    const Sol s = SolDelInstante();
    Direccion = s.azimut;
    Elevacion = s.altura;
    CalculaAzimutVista();
}

QString Hora(double jd) {
    const double f = jd + 0.5 - std::floor(jd + 0.5);
    const int s = static_cast<int>(std::lround(f * 86400)) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QString modo = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo != QLatin1String("lugar") && modo != QLatin1String("eclipse") &&
        modo != QLatin1String("mediodia") && modo != QLatin1String("medianoche")) {
        std::fprintf(stderr, "uso: ajusta_muestra lugar|eclipse|mediodia|medianoche archivo.nb1\n");
        return 2;
    }
    prueba::PreparaModeloConDatos();
    const QFileInfo archivo(QString::fromLocal8Bit(argv[2]));
    DirArchivo = archivo.absolutePath() + QLatin1Char('/');
    QString nombre = archivo.fileName();
    CargaConfiguracion(nombre);
    if (ErrorArchivo != 0) return 1;
    CargandoConfig = Verdadero; // the place keeps the file's time zone
    Locali_CboLocalidadClick();
    CargandoConfig = Falso;

    const double inicio = FechaJuliana;
    double separacion = NAN;
    if (modo == QLatin1String("eclipse")) {
        const double dia = std::floor(inicio + DesfaseLocal() - 0.5) + 0.5 - DesfaseLocal();
        separacion = Minimo(dia, dia + 1 - MINUTO, SeparacionLunaSol,
                            [] { return SolDelInstante().altura > 0; });
        if (!std::isfinite(separacion)) {
            std::fprintf(stderr, "%s: the Sun does not rise that day\n", qPrintable(nombre));
            return 1;
        }
        MiraAlSol();
    } else if (modo != QLatin1String("lugar")) {
        const double signo = modo == QLatin1String("mediodia") ? -1 : 1;
        Minimo(
            inicio - 0.5, inicio + 0.5, [signo] { return signo * SolDelInstante().altura; },
            [] { return true; });
    }
    CambiaFecha();
    GuardaConfiguracion(nombre);
    if (ErrorArchivo != 0) return 1;

    const Sol s = SolDelInstante();
    std::printf("%s: JD %.9f, %s UT, %s local; Sun at altitude %.2f, azimuth %.2f degrees",
                qPrintable(nombre), FechaJuliana, qPrintable(Hora(FechaJuliana)),
                qPrintable(Hora(FechaJuliana + DesfaseLocal())), s.altura / GRADO,
                s.azimut / GRADO);
    if (!std::isnan(separacion))
        std::printf("; Moon %.4f degrees from the Sun", separacion / GRADO);
    std::printf("\n");
    return 0;
}
