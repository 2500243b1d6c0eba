#include "model/catalogos.h"

#include "model/angulos.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/ansi.h"
#include "platform/formato.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace nimbora {

namespace {

// Fields decoded at their byte offsets in a record.
class Registro {
  public:
    explicit Registro(const char* datos) : d_(datos) {}
    int16_t I16(int o) const {
        uint16_t v = static_cast<uint8_t>(d_[o]) |
                     static_cast<uint16_t>(static_cast<uint8_t>(d_[o + 1]) << 8);
        return static_cast<int16_t>(v);
    }
    float F32(int o) const { return Como<float, uint32_t>(o); }
    double F64(int o) const { return Como<double, uint64_t>(o); }
    QString Texto(int o, int n) const { return DeAnsi(d_ + o, n); }
    void Vector(int o, float& x, float& y, float& z) const {
        x = F32(o);
        y = F32(o + 4);
        z = F32(o + 8);
    }

  private:
    // The little-endian bytes at offset o, read as the bits of a T.
    template <typename T, typename Bits> T Como(int o) const {
        Bits v = 0;
        for (int i = static_cast<int>(sizeof(Bits)) - 1; i >= 0; --i)
            v = static_cast<Bits>((v << 8) | static_cast<uint8_t>(d_[o + i]));
        T t;
        std::memcpy(&t, &v, sizeof t);
        return t;
    }
    const char* d_;
};

bool Finito(double v) {
    return std::isfinite(v);
}

bool Unitario(float x, float y, float z) {
    const double n = double(x) * x + double(y) * y + double(z) * z;
    return Finito(n) && std::fabs(n - 1) < 1e-3;
}

bool Posicion(float ar, float dec) {
    return Finito(ar) && Finito(dec) && ar >= -1e-4 && ar <= DOS_PI + 1e-4 &&
           std::fabs(dec) <= PI_MEDIOS + 1e-4;
}

bool EnRango(int v, int minimo, int maximo) {
    return v >= minimo && v <= maximo;
}

// Decoders: fill the record from the bytes; false when a value is
// impossible (the record then stays zero).
bool Decodifica(const Registro& r, RegLugar& l) {
    l.Nombre = r.Texto(0, 20);
    l.Longitud = r.F32(20);
    l.Latitud = r.F32(24);
    return Finito(l.Longitud) && Finito(l.Latitud) && l.Longitud >= -1e-4 &&
           l.Longitud <= DOS_PI + 1e-4 && std::fabs(l.Latitud) <= PI_MEDIOS + 1e-4;
}

bool Decodifica(const Registro& r, RegCuerpoSolar& c) {
    c.Abreviatura = r.Texto(0, 3);
    double* campos[] = {&c.Movimiento, &c.LongitudMedia,
                        &c.Perihelio,  &c.Excentricidad,
                        &c.Semieje,    &c.Inclinacion,
                        &c.Nodo,       &c.Longitud,
                        &c.AR,         &c.Dec};
    bool bien = true;
    for (int i = 0; i < 10; ++i) {
        *campos[i] = r.F64(3 + 8 * i);
        bien = bien && Finito(*campos[i]) && std::fabs(*campos[i]) < 1e6;
    }
    float* resultados[] = {&c.X, &c.Y, &c.Z, &c.Xp, &c.Yp, &c.Prof};
    for (int i = 0; i < 6; ++i) {
        *resultados[i] = r.F32(83 + 4 * i);
        bien = bien && Finito(*resultados[i]);
    }
    return bien && c.Excentricidad >= 0 && c.Excentricidad < 1 && c.Semieje >= 0;
}

bool Decodifica(const Registro& r, RegMessier& m) {
    m.Clase = r.Texto(0, 1);
    m.NGC = r.Texto(1, 6);
    m.AR = r.F32(7);
    m.Dec = r.F32(11);
    m.Magnitud = r.Texto(15, 4);
    m.Tipo = r.Texto(19, 20);
    m.Nombre = r.Texto(39, 15);
    r.Vector(54, m.X, m.Y, m.Z);
    return Posicion(m.AR, m.Dec) && Unitario(m.X, m.Y, m.Z);
}

bool Decodifica(const Registro& r, RegConstelacion& c) {
    c.Nivel = r.I16(0);
    c.Abreviatura = r.Texto(2, 3);
    c.NombreLatino = r.Texto(5, 20);
    c.Genitivo = r.Texto(25, 20);
    c.NombreCastellano = r.Texto(45, 20);
    c.Visible = r.Texto(65, 9);
    c.AR = r.F32(74);
    c.Dec = r.F32(78);
    r.Vector(82, c.X, c.Y, c.Z);
    return EnRango(c.Nivel, 1, 4) && Posicion(c.AR, c.Dec) && Unitario(c.X, c.Y, c.Z);
}

bool Decodifica(const Registro& r, RegPuntoTrazo& p) {
    p.Marca = r.I16(0);
    r.Vector(2, p.X, p.Y, p.Z);
    return Unitario(p.X, p.Y, p.Z);
}

bool Decodifica(const Registro& r, RegObjetoProfundo& o) {
    o.Codigo = r.Texto(0, 6);
    o.AR = r.F32(6);
    o.Dec = r.F32(10);
    o.Nivel = r.I16(14);
    r.Vector(16, o.X, o.Y, o.Z);
    return EnRango(o.Nivel, 1, 4) && Posicion(o.AR, o.Dec) && Unitario(o.X, o.Y, o.Z);
}

bool Decodifica(const Registro& r, RegEstrellaCatalogo& e) {
    e.Codigo = r.Texto(0, 8);
    e.Nombre = r.Texto(8, 10);
    e.AR = r.F32(18);
    e.Dec = r.F32(22);
    e.Magnitud = r.F32(26);
    e.Tipo = r.I16(30);
    r.Vector(32, e.X, e.Y, e.Z);
    return Posicion(e.AR, e.Dec) && Finito(e.Magnitud) && std::fabs(e.Magnitud) < 100 &&
           EnRango(e.Tipo, 0, 3) && Unitario(e.X, e.Y, e.Z);
}

bool Decodifica(const Registro& r, RegEstrella& e) {
    e.Magnitud = r.F32(0);
    e.Color = r.I16(4);
    r.Vector(6, e.X, e.Y, e.Z);
    return Finito(e.Magnitud) && std::fabs(e.Magnitud) < 100 && EnRango(e.Color, 0, 3) &&
           Unitario(e.X, e.Y, e.Z);
}

bool Decodifica(const Registro& r, RegObjetoCompacto& o) {
    o.Codigo = r.Texto(0, 12);
    o.AR = r.F32(12);
    o.Dec = r.F32(16);
    r.Vector(20, o.X, o.Y, o.Z);
    return Posicion(o.AR, o.Dec) && Unitario(o.X, o.Y, o.Z);
}

bool Decodifica(const Registro& r, RegVector& v) {
    r.Vector(0, v.X, v.Y, v.Z);
    return Unitario(v.X, v.Y, v.Z);
}

void Aviso(const QString& texto) {
    MuestraMensaje(QStringLiteral("Cargando datos iniciales"), texto, 1, 1);
}

// Reads `cuantos` records of `longitud` bytes into tabla[primero..]: record
// k + 1 of the file goes to element k. Returns the number of elements, from
// `primero`, up to the last one that holds data (0 when none does).
template <typename Reg, std::size_t N>
int LeeFichero(const char* nombre, int longitud, std::array<Reg, N>& tabla, int primero,
               int cuantos) {
    const QString nombreFichero = QLatin1String(nombre);
    QFile fichero(DirDatos + nombreFichero);
    if (!fichero.open(QIODevice::ReadOnly)) {
        Aviso(fichero.exists()
                  ? QStringLiteral("ERROR CTA75: ") + nombreFichero
                  : QStringLiteral("ERROR CTA53: No existe el fichero ") + nombreFichero);
        return 0;
    }
    const qint64 esperado = static_cast<qint64>(longitud) * (primero + cuantos);
    const QByteArray todo = fichero.read(esperado);
    fichero.close();
    // A short file loads what it holds, and says so: its whole records
    // from the first one read.
    if (todo.size() < esperado)
        Aviso(QStringLiteral("ERROR CTA62: El fichero %1 solo tiene %2 de sus %3 registros")
                  .arg(nombreFichero)
                  .arg(std::max<qsizetype>(todo.size() / longitud - primero, 0))
                  .arg(cuantos));
    int ultimo = -1, rechazados = 0;
    const QByteArray cero(longitud, '\0');
    for (int k = primero; k < primero + cuantos && k < static_cast<int>(N); ++k) {
        const qsizetype desde = static_cast<qsizetype>(longitud) * k;
        if (desde + longitud > todo.size()) break;
        const char* datos = todo.constData() + desde;
        if (std::memcmp(datos, cero.constData(), static_cast<size_t>(longitud)) == 0) continue;
        Reg reg;
        if (Decodifica(Registro(datos), reg)) {
            tabla[k] = reg;
            ultimo = k;
        } else {
            ++rechazados;
        }
    }
    if (rechazados > 0)
        Aviso(rechazados == 1
                  ? QStringLiteral("ERROR CTA13: 1 registro no válido en el fichero %1")
                        .arg(QLatin1String(nombre))
                  : QStringLiteral("ERROR CTA13: %1 registros no válidos en el fichero %2")
                        .arg(rechazados)
                        .arg(QLatin1String(nombre)));
    return ultimo < primero ? 0 : ultimo - primero + 1;
}

void FilasEstrellasSeleccionadas() {
    int r = -1;
    for (int i = 0; i < Cargados.CatalogoEstrellas; ++i) {
        const RegEstrellaCatalogo& e = CatalogoEstrellas[i];
        if (!EstrellaEnLista(e)) continue;
        if (r >= 1482) break;
        FilasEstrellas << FilaEstrella(e);
        ++r;
        IndiceListaEstrellas[r] = static_cast<int16_t>(i);
    }
}

} // namespace

QString FilaMessier(int i) {
    const RegMessier& m = Messier[i];
    const QString inicio =
        Alinea(i + 1, 3) + QLatin1Char(' ') + m.NGC + QStringLiteral("  ") + m.Tipo;
    if (i == 101) return inicio;
    return inicio + QStringLiteral("  ") + m.Nombre + QStringLiteral("  ") + m.Magnitud +
           QStringLiteral("  ") + FormateaAscRecta(m.AR) + QStringLiteral("  ") +
           FormateaAngulo(m.Dec);
}

QString FilaConstelacion(int i) {
    const RegConstelacion& c = Constelaciones[i];
    return QLatin1Char(' ') + c.Abreviatura + QStringLiteral("   ") + c.NombreLatino +
           QStringLiteral("  ") + c.Genitivo + QStringLiteral("  ") + c.NombreCastellano +
           QStringLiteral("   ") + c.Visible;
}

QString FilaObjetoProfundo(const RegObjetoProfundo& o) {
    return QStringLiteral("  ") + o.Codigo + QStringLiteral("   ") + QString::number(o.Nivel) +
           QStringLiteral("   ") + FormateaAscRecta(o.AR) + QStringLiteral("    ") +
           (o.Dec >= 0 ? QStringLiteral(" ") : QString()) + FormateaAngulo(o.Dec);
}

// The columns of the deep-sky rows, under the wider code of the quasar and
// pulsar lists.
QString FilaObjetoCompacto(const RegObjetoCompacto& o) {
    return QStringLiteral("   ") + o.Codigo + QStringLiteral("      ") + FormateaAscRecta(o.AR) +
           QStringLiteral("    ") + (o.Dec >= 0 ? QStringLiteral(" ") : QString()) +
           FormateaAngulo(o.Dec);
}

bool EstrellaEnLista(const RegEstrellaCatalogo& e) {
    if (e.Magnitud <= 3.0f) return true;
    return !e.Codigo.startsWith(QStringLiteral("  ")) &&
           !e.Codigo.startsWith(QLatin1Char('V'), Qt::CaseInsensitive);
}

QString FilaEstrella(const RegEstrellaCatalogo& e) {
    const QString ar = FormateaAscRecta(e.AR).mid(1, 7);
    QString dec = FormateaAngulo(e.Dec).left(8);
    if (dec.startsWith(QStringLiteral("- ")))
        dec = QLatin1Char('-') + dec.right(6) + QLatin1Char('\'');
    static const char16_t* tipos[4] = {u"  ", u" V", u" M", u" X"};
    const int tipo = e.Tipo >= 0 && e.Tipo <= 3 ? e.Tipo : 0;
    return e.Codigo + QLatin1Char(' ') + ar + QLatin1Char(' ') + dec + QLatin1Char(' ') +
           FormateaNumero(e.Magnitud, u" 0.0;-0.0") + QString::fromUtf16(tipos[tipo]) +
           QLatin1Char(' ') + e.Nombre;
}

void CargaCatalogos() {
    Cargados = {};
    Cargados.Lugares = LeeFichero("NMBDATH.DAT", 28, Lugares, 0, 178);
    for (int i = 0; i < Cargados.Lugares; ++i)
        FilasLocalidad << Lugares[i].Nombre;

    Cargados.CuerposSolares = LeeFichero("NMBDATF.DAT", 107, CuerposSolares, 1, 11);

    Cargados.Messier = LeeFichero("NMBDATG.DAT", 66, Messier, 0, 109);
    for (int i = 0; i < Cargados.Messier; ++i)
        FilasMessier << FilaMessier(i);

    Cargados.Constelaciones = LeeFichero("NMBDATE.DAT", 94, Constelaciones, 0, 88);
    for (int i = 0; i < Cargados.Constelaciones; ++i)
        FilasConstelaciones << FilaConstelacion(i);

    Cargados.TrazosConstelacion = LeeFichero("NMBDATB.DAT", 14, TrazosConstelacion, 0, 873);

    Cargados.Galaxias = LeeFichero("NMBDAT3.DAT", 28, Galaxias, 0, 1234);
    for (int i = 0; i < Cargados.Galaxias; ++i)
        FilasGalaxias << FilaObjetoProfundo(Galaxias[i]);
    Cargados.NebPlanetarias = LeeFichero("NMBDAT4.DAT", 28, NebPlanetarias, 0, 142);
    for (int i = 0; i < Cargados.NebPlanetarias; ++i)
        FilasNebPlanetarias << FilaObjetoProfundo(NebPlanetarias[i]);
    Cargados.NebDifusas = LeeFichero("NMBDAT5.DAT", 28, NebDifusas, 0, 174);
    for (int i = 0; i < Cargados.NebDifusas; ++i)
        FilasNebDifusas << FilaObjetoProfundo(NebDifusas[i]);

    Cargados.CatalogoEstrellas = LeeFichero("NMBDAT2.DAT", 44, CatalogoEstrellas, 0, 2583);
    FilasEstrellasSeleccionadas();

    Cargados.Estrellas = LeeFichero("NMBDAT1.DAT", 18, Estrellas, 0, 26520);
    Cargados.PuntosViaLactea = LeeFichero("NMBDATD.DAT", 12, PuntosViaLactea, 0, 900);

    Cargados.CumulosAbiertos = LeeFichero("NMBDAT6.DAT", 28, CumulosAbiertos, 0, 296);
    for (int i = 0; i < Cargados.CumulosAbiertos; ++i)
        FilasCumAbiertos << FilaObjetoProfundo(CumulosAbiertos[i]);
    Cargados.CumulosGlobulares = LeeFichero("NMBDAT7.DAT", 28, CumulosGlobulares, 0, 75);
    for (int i = 0; i < Cargados.CumulosGlobulares; ++i)
        FilasCumGlobulares << FilaObjetoProfundo(CumulosGlobulares[i]);
    // The boundary table is sized to its file, whose points close every
    // corner where boundaries meet.
    Cargados.LimitesConstelacion = LeeFichero("NMBDATC.DAT", 14, LimitesConstelacion, 0,
                                              static_cast<int>(LimitesConstelacion.size()));
    Cargados.Quasares = LeeFichero("NMBDAT8.DAT", 32, Quasares, 0, 29);
    for (int i = 0; i < Cargados.Quasares; ++i)
        FilasQuasares << FilaObjetoCompacto(Quasares[i]);
    Cargados.Pulsares = LeeFichero("NMBDAT9.DAT", 32, Pulsares, 0, 14);
    for (int i = 0; i < Cargados.Pulsares; ++i)
        FilasPulsares << FilaObjetoCompacto(Pulsares[i]);
}

} // namespace nimbora
