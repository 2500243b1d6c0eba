#include "model/configuracion.h"

#include "model/calendario.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/localidad.h"
#include "model/reloj.h"
#include "platform/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <unistd.h>
#include <vector>

namespace nimbora {

namespace {

// Run-time error numbers of the file operations.
constexpr int16_t ERROR_NOMBRE = 52;
constexpr int16_t ERROR_NO_EXISTE = 53;
constexpr int16_t ERROR_DISCO_LLENO = 61;
constexpr int16_t ERROR_FIN_ARCHIVO = 62;
constexpr int16_t ERROR_TIPO = 13;
constexpr int16_t ERROR_PERMISO = 70;
constexpr int16_t ERROR_ACCESO = 75;
constexpr int16_t ERROR_RUTA = 76;

enum class Clase { Real, Simple, Entero, Logico, Texto, Reservado };

// When the loader stores an item: with the plain variables, as the place
// row, as the observer's coordinates after the place, or as a layer switch.
enum class Paso { Directo, Lugar, Coordenada, Casilla };

struct Elemento {
    Clase clase;
    Paso paso;
    double* real = nullptr;
    float* simple = nullptr;
    int16_t* entero = nullptr; // also the truth values
    QString* texto = nullptr;
    double minimo = 0, maximo = 0, defecto = 0;
};

Elemento Real(double& v, double minimo, double maximo, double defecto, Paso p = Paso::Directo) {
    Elemento e{Clase::Real, p};
    e.real = &v;
    e.minimo = minimo;
    e.maximo = maximo;
    e.defecto = defecto;
    return e;
}

Elemento Simple(float& v, double minimo, double maximo, double defecto) {
    Elemento e{Clase::Simple, Paso::Directo};
    e.simple = &v;
    e.minimo = minimo;
    e.maximo = maximo;
    e.defecto = defecto;
    return e;
}

Elemento Entero(int16_t& v, int minimo, int maximo, int defecto, Paso p = Paso::Directo) {
    Elemento e{Clase::Entero, p};
    e.entero = &v;
    e.minimo = minimo;
    e.maximo = maximo;
    e.defecto = defecto;
    return e;
}

Elemento Logico(bool16& v, bool defecto) {
    Elemento e{Clase::Logico, Paso::Directo};
    e.entero = &v;
    e.defecto = defecto ? Verdadero : Falso;
    return e;
}

Elemento Casilla(int k, int defecto) {
    return Entero(CasillasVisibilidad[k], 0, 1, defecto, Paso::Casilla);
}

using Linea = std::vector<Elemento>;

// The four lines, their items in file order, with their ranges and
// built-in defaults.
const std::vector<Linea>& Formato() {
    static const std::vector<Linea> lineas = [] {
        Linea situacion = {
            // CambiaFecha brings an instant past 7999 AD back to the last one.
            Real(FechaJuliana, FECHA_JULIANA_MINIMA, 1e7, FECHA_JULIANA_INICIAL),
            Entero(LugarActual, 0, static_cast<int>(Lugares.size()) - 1, 95, Paso::Lugar),
            Real(LongitudObs, 0, DOS_PI, 0.0829029977321625, Paso::Coordenada),
            Real(LatitudObs, -PI_MEDIOS, PI_MEDIOS, 0.640890002250671, Paso::Coordenada),
            Real(Direccion, 0, DOS_PI, PI),
            Real(Elevacion, 0, PI_MEDIOS, 0.785398852000001),
            Simple(Zoom, 1, 15, 2),
        };
        Elemento descripcion{Clase::Texto, Paso::Directo};
        descripcion.texto = &DescripcionConfig;
        Linea objetos = {
            Entero(MagnitudEstrellas, 0, 7, 1),   Entero(NivelConstelaciones, 0, 4, 1),
            Entero(NivelGalaxias, 1, 4, 3),       Entero(NivelNebPlanetarias, 1, 2, 1),
            Entero(NivelNebDifusas, 1, 2, 1),     Entero(NivelCumAbiertos, 1, 2, 1),
            Entero(NivelCumGlobulares, 1, 2, 1),  Entero(IdentEstrellas, 0, 2, 1),
            Entero(IdentConstelaciones, 0, 3, 1), Entero(IdentMessier, 0, 2, 1),
            Entero(TipoTiempo, 0, 1, 1),          Elemento{Clase::Reservado, Paso::Directo},
            Entero(UnidadPaso, 1, 12, 3),         Logico(IncluirAnimacion, false),
        };
        // Sun, Moon, the planets but the Earth, the 15-degree grid, the
        // horizon, the ecliptic and the Messier objects.
        for (int k = 1; k <= 27; ++k) {
            const bool encendida =
                k == CAS_SOL || k == CAS_LUNA ||
                (k >= CAS_PLANETA1 && k < CAS_PLANETA1 + 9 && k != CAS_PLANETA1 + 2) ||
                k == CAS_REJILLA15 || k == CAS_HORIZONTE || k == CAS_ECLIPTICA || k == CAS_MESSIER;
            objetos.push_back(Casilla(k, encendida ? 1 : 0));
        }
        objetos.push_back(Logico(IdentObjetos, true));
        Linea preferencias = {
            Entero(AnchoImpresion, 1, 1000, 100),
            Entero(AltoImpresion, 1, 1000, 50),
            Logico(PanelControl, true),
            Logico(PanelCursor, true),
            Logico(PanelLocalizacion, true),
            Logico(PanelObjetos, false),
            Entero(FormatoHora, 1, 2, 1),
            Entero(SentidoImagen, 1, 2, 1),
            Logico(Precesion, false),
            Logico(Telescopio, false),
            Logico(Sonido, true),
            Real(DiametroTelescopio, 0, 0.5235987756, 0.0523596),
            Entero(Velocidad, 0, 100, 50),
            Simple(ZonaHoraria, -12, 12, 0),
            Logico(HorarioVerano, false),
            Entero(CantidadPaso, 1, 99, 1),
            Logico(TiempoReal, false),
            Logico(IncluirDatosLocali, false),
        };
        return std::vector<Linea>{situacion, {descripcion}, objetos, preferencias};
    }();
    return lineas;
}

// One item's value as read, before it is stored.
struct Valor {
    double numero = 0;
    QString texto;
};
using Valores = std::vector<std::vector<Valor>>;

Valores ValoresPorDefecto() {
    Valores v;
    for (const Linea& linea : Formato()) {
        v.emplace_back();
        for (const Elemento& e : linea)
            v.back().push_back({e.defecto, QString()});
    }
    return v;
}

void Almacena(const Elemento& e, const Valor& v) {
    switch (e.clase) {
    case Clase::Real:
        *e.real = v.numero;
        break;
    case Clase::Simple:
        *e.simple = static_cast<float>(v.numero);
        break;
    case Clase::Entero:
    case Clase::Logico:
        *e.entero = static_cast<int16_t>(v.numero);
        break;
    case Clase::Texto:
        *e.texto = v.texto;
        break;
    case Clase::Reservado:
        break;
    }
}

void AlmacenaPaso(const Valores& v, Paso paso) {
    const std::vector<Linea>& f = Formato();
    for (size_t n = 0; n < f.size(); ++n)
        for (size_t k = 0; k < f[n].size(); ++k)
            if (f[n][k].paso == paso) Almacena(f[n][k], v[n][k]);
}

// Stores what was read, in the loader's order.
void Asigna(const Valores& v) {
    AlmacenaPaso(v, Paso::Directo);
    AlmacenaPaso(v, Paso::Lugar);
    Locali_CboLocalidadClick();
    // The file's coordinates win over the place's.
    AlmacenaPaso(v, Paso::Coordenada);
    // Setting a layer switch runs its click, which marks the options
    // changed.
    const TablaCasillas antes = CasillasVisibilidad;
    AlmacenaPaso(v, Paso::Casilla);
    if (CasillasVisibilidad != antes) CambioOpciones = Verdadero;
    // The step unit's option: time runs forwards.
    PasoAnimacion = CantidadPaso * DuracionPaso[UnidadPaso];
    CambiaFecha();
    RadioTelescopio = DiametroTelescopio / 2;
}

// Reading the text of a file.

bool EsBlanco(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The items of one line: separated by commas, blanks around them dropped;
// a text in double quotes runs to the next quote (or to the end of the line
// when it is never closed) and may hold commas.
QStringList Items(QStringView linea) {
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = linea.size();
    if (linea.trimmed().isEmpty()) return items;
    while (true) {
        while (i < n && EsBlanco(linea[i]))
            ++i;
        QString item;
        if (i < n && linea[i] == QLatin1Char('"')) {
            const qsizetype cierre = linea.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype fin = cierre < 0 ? n : cierre;
            item = linea.mid(i + 1, fin - i - 1).toString();
            i = cierre < 0 ? n : cierre + 1;
            const qsizetype coma = linea.indexOf(QLatin1Char(','), i);
            i = coma < 0 ? n : coma;
        } else {
            const qsizetype coma = linea.indexOf(QLatin1Char(','), i);
            const qsizetype fin = coma < 0 ? n : coma;
            item = linea.mid(i, fin - i).trimmed().toString();
            i = fin;
        }
        items.push_back(item);
        if (i >= n) break;
        ++i; // the comma
    }
    return items;
}

std::vector<QStringView> Lineas(QStringView texto, size_t cuantas) {
    std::vector<QStringView> lineas;
    qsizetype i = 0;
    while (i < texto.size() && lineas.size() < cuantas) {
        qsizetype fin = i;
        while (fin < texto.size() && texto[fin] != QLatin1Char('\r') &&
               texto[fin] != QLatin1Char('\n'))
            ++fin;
        lineas.push_back(texto.mid(i, fin - i));
        if (fin < texto.size() && texto[fin] == QLatin1Char('\r')) ++fin;
        if (fin < texto.size() && texto[fin] == QLatin1Char('\n')) ++fin;
        i = fin;
    }
    return lineas;
}

enum class Lectura { Bien, NoNumero, FueraDeRango };

// A number as any writer of the format gives it: a sign, digits with or
// without a leading zero, a decimal point, an exponent.
Lectura LeeReal(const QString& t, double& v) {
    const QByteArray b = t.trimmed().toLatin1();
    const char* a = b.constData();
    const char* z = a + b.size();
    const bool mas = a != z && *a == '+';
    if (mas) ++a;
    if (a == z || (mas && (*a == '+' || *a == '-'))) return Lectura::NoNumero;
    const auto [fin, ec] = std::from_chars(a, z, v, std::chars_format::general);
    if (ec == std::errc::invalid_argument || fin != z) return Lectura::NoNumero;
    if (ec == std::errc::result_out_of_range || !std::isfinite(v)) return Lectura::FueraDeRango;
    return Lectura::Bien;
}

Lectura LeeElemento(const Elemento& e, const QString& item, Valor& v) {
    switch (e.clase) {
    case Clase::Reservado:
        return Lectura::Bien;
    case Clase::Texto:
        v.texto = item;
        return Lectura::Bien;
    case Clase::Logico: {
        const QString t = item.trimmed();
        if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) {
            v.numero = Verdadero;
            return Lectura::Bien;
        }
        if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) {
            v.numero = Falso;
            return Lectura::Bien;
        }
        double x = 0;
        const Lectura l = LeeReal(t, x);
        if (l == Lectura::NoNumero) return l;
        v.numero = l == Lectura::Bien && x == 0 ? Falso : Verdadero;
        return Lectura::Bien;
    }
    case Clase::Real:
    case Clase::Simple:
    case Clase::Entero: {
        double x = 0;
        const Lectura l = LeeReal(item, x);
        if (l != Lectura::Bien) return l;
        if (e.clase == Clase::Entero) x = std::nearbyint(x);
        if (e.clase == Clase::Simple) x = static_cast<float>(x);
        if (!(x >= e.minimo && x <= e.maximo)) return Lectura::FueraDeRango;
        v.numero = x;
        return Lectura::Bien;
    }
    }
    return Lectura::NoNumero;
}

// Reads the file's text into v. Without tolerance the first item missing or
// unreadable ends the reading with its error number; with it, such an item
// keeps its default. A value out of range always keeps its default.
int16_t LeeTexto(const QString& texto, Valores& v, bool tolerante) {
    const std::vector<Linea>& f = Formato();
    const std::vector<QStringView> lineas = Lineas(texto, f.size());
    for (size_t n = 0; n < f.size(); ++n) {
        QStringList items;
        if (n < lineas.size()) items = Items(lineas[n]);
        // An empty description line is an empty description.
        if (n == 1 && n < lineas.size() && items.empty()) items.push_back(QString());
        for (size_t k = 0; k < f[n].size(); ++k) {
            int16_t error = 0;
            if (k >= static_cast<size_t>(items.size())) {
                error = ERROR_FIN_ARCHIVO;
            } else {
                Valor leido = v[n][k];
                switch (LeeElemento(f[n][k], items[k], leido)) {
                case Lectura::Bien:
                    v[n][k] = leido;
                    break;
                case Lectura::NoNumero:
                    error = ERROR_TIPO;
                    break;
                case Lectura::FueraDeRango:
                    break;
                }
            }
            if (error && !tolerante) return error;
        }
    }
    return 0;
}

void AvisoCarga(int16_t error) {
    MuestraMensaje(QStringLiteral("Cargar configuración"),
                   error == ERROR_NO_EXISTE
                       ? QStringLiteral("No existe un archivo de configuración con ese nombre.")
                       : QStringLiteral("IDC ERROR ") + QString::number(error),
                   1, 1);
}

void AvisoGuardado(int16_t error) {
    const QString texto = error == ERROR_NOMBRE
                              ? QStringLiteral("ERROR SID52 : Nombre de archivo erróneo.")
                              : QStringLiteral("ERROR SID") + QString::number(error);
    MuestraMensaje(QStringLiteral("Guardar configuración"), texto, 1, 1);
}

// A name the user typed is a file name inside DirArchivo: no folder
// separators, no "..", no control characters, a name before the first ".",
// and no longer than the file system holds.
bool NombreValido(const QString& nombre) {
    if (nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nombre)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return false;
    if (QFile::encodeName(nombre).size() > NAME_MAX) return false;
    return !nombre.section(QLatin1Char('.'), 0, 0).trimmed().isEmpty();
}

// Writing.

QString Numero(double v) {
    char b[40];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return QString::fromLatin1(b, r.ptr - b);
}

QString Numero(float v) {
    char b[40];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return QString::fromLatin1(b, r.ptr - b);
}

// A text between double quotes cannot hold one, nor a line break: quotes
// become apostrophes, control characters blanks.
QString TextoEntreComillas(QString t) {
    for (QChar& c : t) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString TextoElemento(const Elemento& e) {
    switch (e.clase) {
    case Clase::Real:
        return Numero(*e.real);
    case Clase::Simple:
        return Numero(*e.simple);
    case Clase::Entero:
        return QString::number(*e.entero);
    case Clase::Logico:
        return *e.entero ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case Clase::Texto:
        return TextoEntreComillas(*e.texto);
    case Clase::Reservado:
        return QStringLiteral("0");
    }
    return {};
}

QByteArray TextoArchivo() {
    QString texto;
    for (const Linea& linea : Formato()) {
        QStringList items;
        for (const Elemento& e : linea)
            items << TextoElemento(e);
        texto += items.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return AAnsi(texto);
}

PasoEscritura pasoQueFalla = PasoEscritura::Ninguno;

// True when the step is the one made to fail; errno is then a full disk's.
bool FallaInyectada(PasoEscritura paso) {
    if (paso != pasoQueFalla) return false;
    errno = ENOSPC;
    return true;
}

// The run-time error of a failed file call, from its errno.
int16_t ErrorDeSistema(int numero, int16_t otro) {
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISCO_LLENO;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_PERMISO;
    case ENAMETOOLONG:
        return ERROR_NOMBRE;
    case ENOENT:
    case ENOTDIR:
        return ERROR_RUTA;
    default:
        return otro;
    }
}

// Everything written has reached the disk. A file system that cannot sync
// a file says so with EINVAL; that is no failure.
bool Sincroniza(QFileDevice& f) {
    if (FallaInyectada(PasoEscritura::Vaciado)) return false;
    if (!f.flush()) return false;
    return ::fsync(f.handle()) == 0 || errno == EINVAL;
}

// Writes datos whole, or half of them when the write is made to fail.
bool EscribeTodo(QFileDevice& f, const QByteArray& datos) {
    if (FallaInyectada(PasoEscritura::Escritura)) {
        f.write(datos.left(datos.size() / 2));
        errno = ENOSPC;
        return false;
    }
    errno = 0;
    return f.write(datos) == datos.size();
}

// A new file beside the old one, put in its place only when complete: a
// failure at any step removes it and leaves the old file untouched. The
// error number, or 0; carpetaCerrada tells that the folder refused the new
// file.
int16_t EscribeAparte(const QString& ruta, const QByteArray& datos, bool& carpetaCerrada) {
    QSaveFile f(ruta);
    errno = 0;
    if (FallaInyectada(PasoEscritura::Apertura) ||
        !f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int numero = errno;
        carpetaCerrada = numero == EACCES || numero == EPERM;
        return ErrorDeSistema(numero, QDir(DirArchivo).exists() ? ERROR_PERMISO : ERROR_RUTA);
    }
    if (!EscribeTodo(f, datos) || !Sincroniza(f)) {
        const int16_t error = ErrorDeSistema(errno, ERROR_ACCESO);
        f.cancelWriting();
        return error;
    }
    errno = 0;
    if (FallaInyectada(PasoEscritura::Confirmacion) || !f.commit())
        return ErrorDeSistema(errno, ERROR_ACCESO);
    return 0;
}

// The existing file rewritten in place, for a folder where no new file can
// be made: a failure at any step writes the old bytes back. The error
// number, or 0.
int16_t EscribeEnSuSitio(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    errno = 0;
    if (FallaInyectada(PasoEscritura::Apertura) ||
        !f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return ErrorDeSistema(errno, ERROR_PERMISO);
    const QByteArray antes = f.readAll();
    f.seek(0);
    errno = 0;
    if (EscribeTodo(f, datos) && !FallaInyectada(PasoEscritura::Confirmacion) &&
        f.resize(datos.size()) && Sincroniza(f))
        return 0;
    const int16_t error = ErrorDeSistema(errno, ERROR_ACCESO);
    f.seek(0);
    f.write(antes);
    f.resize(antes.size());
    f.flush();
    return error;
}

// The file written whole, or the old one left as it was. The error number,
// or 0.
int16_t Escribe(const QString& ruta) {
    const QByteArray datos = TextoArchivo();
    bool carpetaCerrada = false;
    const int16_t error = EscribeAparte(ruta, datos, carpetaCerrada);
    if (carpetaCerrada && QFileInfo(ruta).isFile()) return EscribeEnSuSitio(ruta, datos);
    return error;
}

} // namespace

void FallaEscrituraEn(PasoEscritura paso) {
    pasoQueFalla = paso;
}

bool ArchivoEnLaCarpeta(const QString& nombre) {
    QFileInfo archivo(DirArchivo + nombre);
    if (!archivo.isSymLink()) return true;
    const QString carpeta = QFileInfo(DirArchivo).canonicalFilePath();
    if (carpeta.isEmpty()) return false;
    // A chain of links is followed to its end, which may not exist yet.
    for (int saltos = 0; archivo.isSymLink(); ++saltos) {
        if (saltos == 40) return false;
        archivo = QFileInfo(archivo.symLinkTarget());
    }
    const QString destino = QFileInfo(archivo.absolutePath()).canonicalFilePath();
    return destino == carpeta || destino.startsWith(carpeta + QLatin1Char('/'));
}

void PonValoresPorDefecto() {
    for (const Linea& linea : Formato())
        for (const Elemento& e : linea)
            Almacena(e, {e.defecto, QString()});
    RadioTelescopio = DiametroTelescopio / 2;
}

void CargaConfiguracion(const QString& Nombre) {
    CargandoConfig = Verdadero;
    ErrorArchivo = 0;
    const bool inicial = Nombre.compare(QLatin1String("Inicial.nb1"), Qt::CaseInsensitive) == 0;
    auto falla = [inicial](int16_t error) {
        ErrorArchivo = error;
        CargandoConfig = Falso;
        if (!inicial) AvisoCarga(error);
    };
    // A start-up file that leads out of the folder is not read: the
    // defaults serve, as when it is missing.
    const bool dentro = ArchivoEnLaCarpeta(Nombre);
    if (!NombreValido(Nombre) || (!dentro && !inicial)) {
        falla(ERROR_NOMBRE);
        return;
    }
    Valores valores = ValoresPorDefecto();
    QFile archivo(DirArchivo + Nombre);
    if (dentro && archivo.open(QIODevice::ReadOnly)) {
        const int16_t error = LeeTexto(DeAnsi(archivo.readAll()), valores, inicial);
        if (error) {
            falla(error);
            return;
        }
    } else if (!inicial) {
        falla(QFileInfo::exists(archivo.fileName()) ? ERROR_ACCESO : ERROR_NO_EXISTE);
        return;
    }
    Asigna(valores);
    ErrorArchivo = 0;
    CargandoConfig = Falso;
}

void GuardaConfiguracion(QString& Nombre) {
    ErrorArchivo = 0;
    MensajeRespuesta = Verdadero;
    const qsizetype punto = Nombre.indexOf(QLatin1Char('.'));
    if (punto == 0) {
        MuestraMensaje(QStringLiteral("Guardar configuración"),
                       QStringLiteral("El archivo debe tener el formato:  nombre.nb1"), 1, 1, 2112);
        ErrorArchivo = 1;
        return;
    }
    if (!NombreValido(Nombre)) {
        ErrorArchivo = ERROR_NOMBRE;
        AvisoGuardado(ERROR_NOMBRE);
        return;
    }
    const QString fin = Nombre.right(4);
    if (fin.compare(QLatin1String(".nb1"), Qt::CaseInsensitive) != 0 &&
        fin.compare(QLatin1String(".wrk"), Qt::CaseInsensitive) != 0)
        Nombre = (punto < 0 ? Nombre : Nombre.left(punto)) + QStringLiteral(".nb1");
    const QString ruta = DirArchivo + Nombre;
    if (!ArchivoEnLaCarpeta(Nombre)) {
        ErrorArchivo = ERROR_NOMBRE;
        AvisoGuardado(ERROR_NOMBRE);
        return;
    }
    if (!GuardandoTemporal && QFileInfo::exists(ruta)) {
        MensajeRespuesta = Verdadero;
        MuestraMensaje(QStringLiteral("Guardar configuración"),
                       QStringLiteral("Ya existe un archivo con ese  nombre.  ¿Desea  actualizarlo "
                                      "con los nuevos datos?.  Confirme  la  modificación "
                                      "pulsando el  Botón  Aceptar.   Para salir sin modificarlo "
                                      "pulse el  Botón  Cancelar."),
                       4, 2, 2112);
    }
    ErrorArchivo = 1;
    if (!MensajeRespuesta) return;
    const int16_t error = Escribe(ruta);
    if (error) {
        ErrorArchivo = error;
        AvisoGuardado(error);
        return;
    }
    ErrorArchivo = 0;
}

} // namespace nimbora
