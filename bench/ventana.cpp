// The main window as a user meets it: the time from the program's start to
// the first chart on the screen (the splash's paced wait left out) and the
// memory then, with every layer on at star level 7; the continuous
// animation at speed 100 (redraws a second, share of one core, the clock
// against the steps counted) at 1024 x 768 and 1920 x 1080; and a held
// up/down control (the first step after the press, the pace after it).
//
// Run it on a real display or under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-test/bench/ventana

#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/tiempo.h"
#include "render/capas.h"
#include "render/situacion.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "ui/cielo.h"
#include "ui/kit.h"
#include "ui/programa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace nimbora;
using Reloj = std::chrono::steady_clock;

namespace {

double Ms(Reloj::time_point a, Reloj::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double SegundosCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
           r.ru_stime.tv_usec / 1e6;
}

long MemoriaResidenteKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// A program folder with the catalogues and an "Inicial.nb1" that turns
// every layer on at star level 7.
bool PreparaCarpeta(const QTemporaryDir& carpeta) {
    const QString programa = carpeta.path() + QStringLiteral("/");
    if (!QFile::link(prueba::CarpetaDatosFuente(), programa + QStringLiteral("Datos")))
        return false;
    QDir().mkpath(programa + QStringLiteral("Archivo"));
    ReiniciaEstado();
    prueba::PreparaModelo();
    PonValoresPorDefecto();
    prueba::TodoEncendido();
    DirArchivo = programa + QStringLiteral("Archivo/");
    QString nombre = QStringLiteral("Inicial.nb1");
    GuardaConfiguracion(nombre);
    return ErrorArchivo == 0;
}

void Animacion(Cielo& ventana, int ancho, int alto) {
    ventana.resize(ancho, alto);
    QCoreApplication::processEvents();
    Velocidad = 100;
    Sonido = Falso;
    const int pasos = 400;
    int vistos = 0;
    Kit().AtiendeEventos = [&] {
        QCoreApplication::processEvents();
        if (++vistos == pasos) ventana.Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
    };
    const double inicioJd = FechaJuliana, paso = PasoAnimacion;
    const double cpu0 = SegundosCpu();
    const auto t0 = Reloj::now();
    CursorActual = 21;
    ventana.Pic_SubBaj_MouseDown(5, 40, 16);
    const double ms = Ms(t0, Reloj::now());
    const double cpu = SegundosCpu() - cpu0;
    // The redraw alone, for comparison with a pass.
    const auto r0 = Reloj::now();
    for (int i = 0; i < 50; ++i)
        DibujaCielo();
    const double redibujo = Ms(r0, Reloj::now()) / 50;
    std::printf("animacion %dx%d: %d pasos en %.0f ms: %.1f redibujos/s, %.2f ms por paso "
                "(redibujo solo %.2f ms), %.0f %% de un nucleo, reloj - pasos = %.3g dias\n",
                ancho, alto, pasos, ms, pasos * 1000.0 / ms, ms / pasos, redibujo,
                100 * cpu * 1000 / ms, FechaJuliana - (inicioJd + pasos * paso));
    Kit() = ServiciosPorDefecto();
}

void Pulsacion(Cielo& ventana) {
    Velocidad = 50;
    Sonido = Verdadero;
    const float zoom = Zoom = 2;
    std::vector<double> pases;
    double primerPaso = -1;
    const auto t0 = Reloj::now();
    Kit().DuermeHasta = [&](uint32_t instante) {
        if (primerPaso < 0 && Zoom != zoom) primerPaso = Ms(t0, Reloj::now());
        DuermeHasta(instante);
    };
    Kit().AtiendeEventos = [&] {
        QCoreApplication::processEvents();
        pases.push_back(Ms(t0, Reloj::now()));
        if (pases.size() == 10) SubBajPulsado = Falso;
    };
    double primeraCara = -1;
    Kit().Suena = [&](int16_t, const SonidoWav& s) {
        if (primeraCara < 0) primeraCara = Ms(t0, Reloj::now());
        ReproduceSincrono(s);
    };
    CursorActual = 21;
    ventana.Pic_SubBaj_MouseDown(3, 40, 16);
    double ritmo = 0;
    for (size_t i = 1; i < pases.size(); ++i)
        ritmo += pases[i] - pases[i - 1];
    ritmo /= static_cast<double>(pases.size() - 1);
    std::printf("pulsacion mantenida (zoom, velocidad 50, sonido): tecla pulsada a la vista "
                "%.1f ms, primer paso %.1f ms, un paso cada %.1f ms (previsto 145 + 2 x 40 = "
                "225 ms)\n",
                primeraCara, primerPaso, ritmo);
    Kit() = ServiciosPorDefecto();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir carpeta;
    if (!carpeta.isValid() || !PreparaCarpeta(carpeta)) {
        std::fprintf(stderr, "no se pudo preparar la carpeta del programa\n");
        return 1;
    }
    // From here on, what the program does when it starts.
    const auto inicio = Reloj::now();
    QApplication aplicacion(argc, argv);
    ReiniciaEstado();
    InstalaVentanas();
    Enlaces& e = EnlacesActuales();
    const QString programa = carpeta.path() + QStringLiteral("/");
    e.CarpetaEjecutable = [programa] { return programa; };
    e.MuestraCareta = [] {};
    Reloj::time_point primeraCarta;
    e.AplicaConfiguracion = [&] {
        AplicaConfiguracion();
        VentanaPrincipal()->repaint();
        QCoreApplication::processEvents();
        primeraCarta = Reloj::now();
    };
    e.MuestraMensaje = [](const QString&, const QString&, int16_t, int16_t, int16_t) {
        MensajeRespuesta = Verdadero;
    };
    Main();
    std::printf("arranque hasta la primera carta: %.1f ms; memoria residente %ld kB; "
                "estrellas %d, nivel %d, capas %d\n",
                Ms(inicio, primeraCarta), MemoriaResidenteKb(), Cargados.Estrellas,
                MagnitudEstrellas,
                CasillasVisibilidad[CAS_VIALACTEA] + CasillasVisibilidad[CAS_GALAXIAS]);
    Cielo& ventana = *VentanaPrincipal();
    Animacion(ventana, 1024, 768);
    Animacion(ventana, 1920, 1080);
    Pulsacion(ventana);
    return 0;
}
