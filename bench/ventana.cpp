// The main window as a user meets it, with every layer on at star level 7.
//
// Start-up: the real program is started in a program folder of its own and
// the screen is watched until the first chart is on it. The time is taken
// from the process's start; the splash window's required wait (1.5 s) is
// given apart, and so is the memory: the peak resident size (VmHWM) of the
// program at that moment.
//
// Then, in this process: the continuous animation at speed 100 (redraws a
// second, a pass against the redraw alone, share of one core, the clock
// against the steps counted) at 1024 x 768 and 1920 x 1080, and at speed 50,
// where the pass's own waits take 140 ms; and a held
// up/down control (the first step after the press, the pace after it).
//
// Run it on a real display or under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-test/bench/ventana

#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/inicio.h"
#include "platform/superficie_imagen.h"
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
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// A field of /proc/<pid>/status in kB, or -1.
long EstadoKb(pid_t pid, const char* campo) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(campo)) return l.mid(qstrlen(campo)).trimmed().split(' ').front().toLong();
    return -1;
}

// An "Inicial.nb1" in the folder's Archivo/ that turns every layer on at
// star level 7; the state is left as that configuration says.
bool EscribeInicial(const QString& programa) {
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

// A program folder: the program itself (a hard link, or a copy: it finds
// its data beside its executable), the catalogues, the first configuration.
// The program is the one built beside this benchmark's folder.
bool PreparaPrograma(const QString& programa) {
    const QString original = QCoreApplication::applicationDirPath() + QStringLiteral("/../nimbora");
    const QString ejecutable = programa + QStringLiteral("nimbora");
    if (::link(QFile::encodeName(original).constData(),
               QFile::encodeName(ejecutable).constData()) != 0 &&
        !QFile::copy(original, ejecutable))
        return false;
    if (!QFile::link(prueba::CarpetaDatosFuente(), programa + QStringLiteral("Datos")))
        return false;
    return EscribeInicial(programa);
}

// The chart the program must show: the same configuration drawn here on a
// surface of the screen's size.
QImage CartaEsperada(const QString& programa, int ancho, int alto) {
    prueba::PreparaModeloConDatos();
    DirArchivo = programa + QStringLiteral("Archivo/");
    SuperficieImagen carta(ancho, alto);
    PonSuperficieCielo(&carta);
    CargaConfiguracion(QStringLiteral("Inicial.nb1"));
    AplicaConfiguracion();
    PonSuperficieCielo(nullptr);
    return carta.Imagen().copy();
}

// A rectangle of the screen and the share of its pixels that show what they
// should; black ones are left out (the empty screen and window are black).
struct Muestra {
    QRect zona;
    QImage esperada;

    double Parecido(Display* d) const {
        XImage* x = XGetImage(d, DefaultRootWindow(d), zona.x(), zona.y(),
                              static_cast<unsigned>(zona.width()),
                              static_cast<unsigned>(zona.height()), AllPlanes, ZPixmap);
        if (!x) return 0;
        int vistos = 0, iguales = 0;
        for (int f = 0; f < zona.height(); ++f)
            for (int c = 0; c < zona.width(); ++c) {
                const QRgb e = esperada.pixel(c, f) & 0xFFFFFF;
                if (e == 0) continue;
                ++vistos;
                iguales += (XGetPixel(x, c, f) & 0xFFFFFF) == e;
            }
        XDestroyImage(x);
        return vistos ? static_cast<double>(iguales) / vistos : 0;
    }
};

// A part of the chart that no panel, control or message covers, rich in
// drawn pixels.
Muestra ZonaDeCarta(const QImage& carta) {
    const int ancho = 256, alto = 64;
    const int desde = 150, hasta = carta.width() - 141 - 72 - 10 - ancho;
    QRect mejor(desde, 10, ancho, alto);
    int maximo = -1;
    for (int x = desde; x <= hasta; x += 32) {
        int n = 0;
        for (int f = 10; f < 10 + alto; ++f)
            for (int c = x; c < x + ancho; ++c)
                n += (carta.pixel(c, f) & 0xFFFFFF) != 0;
        if (n > maximo) {
            maximo = n;
            mejor.moveLeft(x);
        }
    }
    return {mejor, carta.copy(mejor)};
}

// The middle of the splash window, centred on the screen.
Muestra ZonaDeCareta(int anchoPantalla, int altoPantalla) {
    const QImage careta(QStringLiteral(":/careta.png"));
    const QRect dentro(120, 60, 160, 60);
    const QRect zona = dentro.translated((anchoPantalla - 403) / 2, (altoPantalla - 187) / 2);
    return {zona, careta.convertToFormat(QImage::Format_RGB32).copy(dentro)};
}

// Starts the program, watches the screen and prints when the splash and
// the first chart were on it, counted from the process's start.
bool Arranque() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const int ancho = DisplayWidth(d, DefaultScreen(d)), alto = DisplayHeight(d, DefaultScreen(d));
    QTemporaryDir carpeta(QCoreApplication::applicationDirPath() +
                          QStringLiteral("/arranque-XXXXXX"));
    const QString programa = carpeta.path() + QStringLiteral("/");
    if (!carpeta.isValid() || !PreparaPrograma(programa)) {
        XCloseDisplay(d);
        return false;
    }
    const Muestra carta = ZonaDeCarta(CartaEsperada(programa, ancho, alto));
    const Muestra careta = ZonaDeCareta(ancho, alto);
    const QByteArray ruta = QFile::encodeName(programa + QStringLiteral("nimbora"));
    char* argumentos[] = {const_cast<char*>(ruta.constData()), nullptr};
    pid_t pid = 0;
    const auto inicio = Reloj::now();
    if (posix_spawn(&pid, ruta.constData(), nullptr, nullptr, argumentos, environ) != 0) {
        XCloseDisplay(d);
        return false;
    }
    double caretaDesde = -1, caretaHasta = -1, primeraCarta = -1;
    long pico = -1, residente = -1;
    while (Ms(inicio, Reloj::now()) < 20000) {
        const double t = Ms(inicio, Reloj::now());
        if (careta.Parecido(d) > 0.9) {
            if (caretaDesde < 0) caretaDesde = t;
            caretaHasta = t;
        }
        if (carta.Parecido(d) > 0.95) {
            primeraCarta = t;
            pico = EstadoKb(pid, "VmHWM:");
            residente = EstadoKb(pid, "VmRSS:");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    if (primeraCarta < 0) {
        std::printf("arranque: la primera carta no llego a la pantalla en 20 s\n");
        return false;
    }
    std::printf("arranque (%dx%d): primera carta en pantalla a %.0f ms del inicio del proceso; "
                "careta a la vista de %.0f a %.0f ms (su espera obligada: 1500 ms); sin esa "
                "espera, %.0f ms; memoria: pico %ld kB (VmHWM), residente %ld kB\n",
                ancho, alto, primeraCarta, caretaDesde, caretaHasta, primeraCarta - 1500, pico,
                residente);
    return true;
}

void Animacion(Cielo& ventana, int ancho, int alto, int16_t velocidad, int pasos) {
    ventana.resize(ancho, alto);
    QCoreApplication::processEvents();
    Velocidad = velocidad;
    Sonido = Falso;
    int vistos = 0;
    Kit().AtiendeEventos = [&] {
        QCoreApplication::processEvents();
        if (++vistos == pasos) ventana.Form_MouseDown(BOTON_IZQUIERDO, 0, 0);
    };
    // The time the pass spends in its paced waits, which the speed
    // preference sets and no drawing can shorten.
    double esperas = 0;
    Kit().DuermeHasta = [&esperas](uint32_t instante) {
        const auto a = Reloj::now();
        DuermeHasta(instante);
        esperas += Ms(a, Reloj::now());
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
    std::printf(
        "animacion %dx%d, velocidad %d: %d pasos en %.0f ms: %.1f redibujos/s, %.2f ms por paso "
        "(redibujo solo %.2f ms, paso / redibujo %.2f; esperas pautadas %.2f ms por paso, "
        "paso sin ellas / redibujo %.2f), %.0f %% de un nucleo, reloj - pasos = %.3g dias\n",
        ancho, alto, velocidad, pasos, ms, pasos * 1000.0 / ms, ms / pasos, redibujo,
        ms / pasos / redibujo, esperas / pasos, (ms - esperas) / pasos / redibujo,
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

// The main window of this process, started as the program starts it, the
// splash left out.
bool VentanaDePrueba(const QString& programa) {
    if (!EscribeInicial(programa)) return false;
    ReiniciaEstado();
    InstalaVentanas();
    Enlaces& e = EnlacesActuales();
    e.CarpetaEjecutable = [programa] { return programa; };
    e.MuestraCareta = [] {};
    e.MuestraMensaje = [](const QString&, const QString&, int16_t, int16_t, int16_t) {
        MensajeRespuesta = Verdadero;
    };
    Main();
    QCoreApplication::processEvents();
    return VentanaPrincipal() != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    if (!Arranque()) {
        std::fprintf(stderr, "no se pudo medir el arranque del programa\n");
        return 1;
    }
    QTemporaryDir carpeta;
    if (!carpeta.isValid() ||
        !QFile::link(prueba::CarpetaDatosFuente(), carpeta.path() + QStringLiteral("/Datos")) ||
        !VentanaDePrueba(carpeta.path() + QStringLiteral("/"))) {
        std::fprintf(stderr, "no se pudo preparar la ventana\n");
        return 1;
    }
    Cielo& ventana = *VentanaPrincipal();
    Animacion(ventana, 1024, 768, 100, 400);
    Animacion(ventana, 1920, 1080, 100, 400);
    Animacion(ventana, 1024, 768, 50, 20);
    Pulsacion(ventana);
    return 0;
}
