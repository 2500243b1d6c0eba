#pragma once
// The program-wide state. Every procedure of the program reads and writes
// these variables directly; most calls carry no arguments and ask the callee
// to work from the current state. The lists below are grouped as the program
// groups them; ReiniciaEstado() puts every one back to zero, False or empty.

#include "model/constantes.h"
#include "model/registros.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace nimbora {

// Catalogue tables (filled by CargaCatalogos; no file fills AgujerosNegros).
using TablaLugares = std::array<RegLugar, 178>;
using TablaCuerpos = std::array<RegCuerpoSolar, 12>;
using TablaMessier = std::array<RegMessier, 109>;
using TablaConstelaciones = std::array<RegConstelacion, 88>;
using TablaTrazos = std::array<RegPuntoTrazo, 873>;
using TablaGalaxias = std::array<RegObjetoProfundo, 1234>;
using TablaNebPlanetarias = std::array<RegObjetoProfundo, 142>;
using TablaNebDifusas = std::array<RegObjetoProfundo, 174>;
using TablaCatalogoEstrellas = std::array<RegEstrellaCatalogo, 2586>;
using TablaEstrellas = std::array<RegEstrella, 26527>;
using TablaViaLactea = std::array<RegVector, 900>;
using TablaIndiceEstrellas = std::array<int16_t, 1483>;
using TablaCumAbiertos = std::array<RegObjetoProfundo, 296>;
using TablaCumGlobulares = std::array<RegObjetoProfundo, 75>;
using TablaQuasares = std::array<RegObjetoCompacto, 29>;
using TablaPulsares = std::array<RegObjetoCompacto, 14>;
using TablaAgujeros = std::array<RegObjetoCompacto, 3>;
using TablaLimites = std::array<RegPuntoTrazo, 1817>;

// Fixed tables (built by InicializaValores).
using TablaRejilla15 = std::array<RegPuntoRejilla, 326>;
using TablaRejilla30 = std::array<RegPuntoRejilla, 92>;
using TablaEcliptica = std::array<RegVector, 61>;
using TablaHorizonte = std::array<RegPuntoRejilla, 73>;
using TablaDiasAcumulados = std::array<std::array<int16_t, 13>, 3>;
using TablaTablaPasos = std::array<std::array<double, 8>, 2>;
using TablaDuracionPaso = std::array<double, 13>;
using TablaNombresUnidad = std::array<QString, 13>;
using TablaNivel8 = std::array<int16_t, 8>;
using TablaNivel5 = std::array<int16_t, 5>;
using TablaNivel3 = std::array<int16_t, 3>;
using TablaColorEstrella = std::array<int32_t, 4>;
using TablaColorAstro = std::array<double, 12>;
using TablaDiametroAstro = std::array<float, 12>;
using TablaNombreClase = std::array<QString, 28>;
using TablaTextosControl = std::array<QString, 51>;
using TablaSpins = std::array<RegSpin, 41>;
// Option texts of the two selectors: [selector 1..2][option 1..5].
using TablaTextosSelector = std::array<std::array<QString, 6>, 3>;

// The 27 layer switches, index 1..27 (element 0 unused), 0 or 1 each.
using TablaCasillas = std::array<int16_t, 28>;
using Textos3 = std::array<QString, 3>;

// Number of records of each catalogue table that hold data: the layers and
// the search lists use only these.
struct RegistrosCargados {
    int32_t Lugares = 0;
    int32_t CuerposSolares = 0;
    int32_t Messier = 0;
    int32_t Constelaciones = 0;
    int32_t TrazosConstelacion = 0;
    int32_t Galaxias = 0;
    int32_t NebPlanetarias = 0;
    int32_t NebDifusas = 0;
    int32_t CatalogoEstrellas = 0;
    int32_t Estrellas = 0;
    int32_t PuntosViaLactea = 0;
    int32_t CumulosAbiertos = 0;
    int32_t CumulosGlobulares = 0;
    int32_t LimitesConstelacion = 0;
    int32_t Quasares = 0;
    int32_t Pulsares = 0;
    int32_t AgujerosNegros = 0; // no file holds black holes: always 0
};

// The fields of the date and time dialog written by ActualizaFechaHora;
// index 1 universal time, 2 local time (0 unused).
struct CamposFechaHora {
    Textos3 Tex_FecDia, Tex_FecMes, Tex_FecAno, Tex_Hora;
    QString Tex_FecJul;
};

// Index of each layer switch in CasillasVisibilidad.
enum Casilla : int {
    CAS_SOL = 1,
    CAS_LUNA = 2,
    CAS_PLANETA1 = 3, // planets 1..9 at 3..11
    CAS_GALAXIAS = 12,
    CAS_NEBPLANETARIAS = 13,
    CAS_NEBDIFUSAS = 14,
    CAS_CUMABIERTOS = 15,
    CAS_CUMGLOBULARES = 16,
    CAS_QUASARES = 17,
    CAS_PULSARES = 18,
    CAS_AGUJEROS = 19,
    CAS_REJILLA30 = 20,
    CAS_REJILLA15 = 21,
    CAS_HORIZONTE = 22,
    CAS_ECLIPTICA = 23,
    CAS_LIMITES = 24,
    CAS_LUZDIURNA = 25,
    CAS_VIALACTEA = 26,
    CAS_MESSIER = 27,
};

// X(type, name): every program-wide variable, in the groups of the state
// dictionary.
#define NIMBORA_ESTADO(X)                                                                          \
    /* Time */                                                                                     \
    X(double, FechaJuliana)                                                                        \
    X(int16_t, FecAno)                                                                             \
    X(int16_t, FecMes)                                                                             \
    X(int16_t, FecDia)                                                                             \
    X(int16_t, FecHora)                                                                            \
    X(int16_t, FecMinuto)                                                                          \
    X(QString, TextoFecha)                                                                         \
    X(QString, TextoHora)                                                                          \
    X(double, TSL)                                                                                 \
    X(double, SolX)                                                                                \
    X(double, SolY)                                                                                \
    X(double, PrecZeta)                                                                            \
    X(double, PrecTheta)                                                                           \
    X(double, PrecZ)                                                                               \
    X(bool16, PermiteEditarFecha)                                                                  \
    X(int16_t, TipoTiempo)                                                                         \
    X(CamposFechaHora, CamposHora)                                                                 \
    /* Observer */                                                                                 \
    X(double, LongitudObs)                                                                         \
    X(double, LatitudObs)                                                                          \
    X(float, ZonaHoraria)                                                                          \
    X(bool16, HorarioVerano)                                                                       \
    X(int16_t, LugarActual) /* selected row of the place list */                                   \
    /* View */                                                                                     \
    X(double, Direccion)                                                                           \
    X(double, Elevacion)                                                                           \
    X(float, Zoom)                                                                                 \
    X(double, AzimutVista)                                                                         \
    X(float, UmbralVisible)                                                                        \
    X(int16_t, EstiloLinea)                                                                        \
    X(double, TelescopioX)                                                                         \
    X(double, TelescopioY)                                                                         \
    X(bool16, TelescopioDibujado)                                                                  \
    X(double, RadioTelescopio)                                                                     \
    /* Projection results and values handed between procedures */                                  \
    X(float, Xp)                                                                                   \
    X(float, Yp)                                                                                   \
    X(float, Prof)                                                                                 \
    X(double, ARTemp)                                                                              \
    X(double, DecTemp)                                                                             \
    X(float, AltCursor)                                                                            \
    X(float, AzCursor)                                                                             \
    X(double, ARDestino)                                                                           \
    X(double, DecDestino)                                                                          \
    X(double, GradosTexto)                                                                         \
    X(int16_t, GradosLongitud)                                                                     \
    /* Display options */                                                                          \
    X(int16_t, MagnitudEstrellas)                                                                  \
    X(int16_t, NivelConstelaciones)                                                                \
    X(int16_t, NivelGalaxias)                                                                      \
    X(int16_t, NivelNebPlanetarias)                                                                \
    X(int16_t, NivelNebDifusas)                                                                    \
    X(int16_t, NivelCumAbiertos)                                                                   \
    X(int16_t, NivelCumGlobulares)                                                                 \
    X(int16_t, IdentEstrellas)                                                                     \
    X(int16_t, IdentConstelaciones)                                                                \
    X(int16_t, IdentMessier)                                                                       \
    X(bool16, IdentObjetos)                                                                        \
    X(TablaCasillas, CasillasVisibilidad)                                                          \
    X(bool16, CambioOpciones)                                                                      \
    /* Preferences */                                                                              \
    X(int16_t, FormatoHora)                                                                        \
    X(int16_t, SentidoImagen)                                                                      \
    X(bool16, PanelControl)                                                                        \
    X(bool16, PanelCursor)                                                                         \
    X(bool16, PanelLocalizacion)                                                                   \
    X(bool16, PanelObjetos)                                                                        \
    X(bool16, Precesion)                                                                           \
    X(bool16, Telescopio)                                                                          \
    X(bool16, Sonido)                                                                              \
    X(double, DiametroTelescopio)                                                                  \
    X(int16_t, Velocidad)                                                                          \
    /* Animation and time steps */                                                                 \
    X(int16_t, UnidadPaso)                                                                         \
    X(int16_t, CantidadPaso)                                                                       \
    X(double, PasoAnimacion)                                                                       \
    X(bool16, IncluirAnimacion)                                                                    \
    X(bool16, TiempoReal)                                                                          \
    X(bool16, Animando)                                                                            \
    X(int16_t, ContadorSegundos)                                                                   \
    X(bool16, TemporizadorActivo) /* the real-time timer is enabled */                             \
    /* Printing */                                                                                 \
    X(int16_t, AnchoImpresion)                                                                     \
    X(int16_t, AltoImpresion)                                                                      \
    X(bool16, IncluirDatosLocali)                                                                  \
    /* Folders and files */                                                                        \
    X(QString, DirPrograma)                                                                        \
    X(QString, DirArchivo)                                                                         \
    X(QString, DirDatos)                                                                           \
    X(QString, DescripcionConfig)                                                                  \
    X(int16_t, ErrorArchivo)                                                                       \
    X(bool16, GuardandoTemporal)                                                                   \
    X(bool16, CargandoConfig)                                                                      \
    X(bool16, ConfigCargada)                                                                       \
    X(int16_t, ModoConfiguracion)                                                                  \
    /* Search */                                                                                   \
    X(bool16, BuscandoLuna)                                                                        \
    X(bool16, IrAPuntoHecho)                                                                       \
    /* Message window */                                                                           \
    X(int16_t, MensajeLineas)                                                                      \
    X(int16_t, MensajeTipo)                                                                        \
    X(int16_t, MensajeAyuda)                                                                       \
    X(bool16, MensajeRespuesta)                                                                    \
    /* Drawn controls */                                                                           \
    X(int16_t, CursorActual)                                                                       \
    X(bool16, SpinPulsado)                                                                         \
    X(bool16, SubBajPulsado)                                                                       \
    X(bool16, TeclaPulsada)                                                                        \
    X(bool16, EditandoTexto)                                                                       \
    X(int16_t, UltimaXPot)                                                                         \
    X(int32_t, InicioRetardo)                                                                      \
    X(TablaTextosSelector, TextosSelector)                                                         \
    /* Start-up */                                                                                 \
    X(QString, CrLf)                                                                               \
    /* Catalogue tables */                                                                         \
    X(TablaLugares, Lugares)                                                                       \
    X(TablaCuerpos, CuerposSolares)                                                                \
    X(TablaMessier, Messier)                                                                       \
    X(TablaConstelaciones, Constelaciones)                                                         \
    X(TablaTrazos, TrazosConstelacion)                                                             \
    X(TablaGalaxias, Galaxias)                                                                     \
    X(TablaNebPlanetarias, NebPlanetarias)                                                         \
    X(TablaNebDifusas, NebDifusas)                                                                 \
    X(TablaCatalogoEstrellas, CatalogoEstrellas)                                                   \
    X(TablaEstrellas, Estrellas)                                                                   \
    X(TablaViaLactea, PuntosViaLactea)                                                             \
    X(TablaIndiceEstrellas, IndiceListaEstrellas)                                                  \
    X(TablaCumAbiertos, CumulosAbiertos)                                                           \
    X(TablaCumGlobulares, CumulosGlobulares)                                                       \
    X(TablaQuasares, Quasares)                                                                     \
    X(TablaPulsares, Pulsares)                                                                     \
    X(TablaAgujeros, AgujerosNegros)                                                               \
    X(TablaLimites, LimitesConstelacion)                                                           \
    X(RegistrosCargados, Cargados)                                                                 \
    /* Rows of the place list and of the search lists */                                           \
    X(QStringList, FilasLocalidad)                                                                 \
    X(QStringList, FilasMessier)                                                                   \
    X(QStringList, FilasConstelaciones)                                                            \
    X(QStringList, FilasGalaxias)                                                                  \
    X(QStringList, FilasNebPlanetarias)                                                            \
    X(QStringList, FilasNebDifusas)                                                                \
    X(QStringList, FilasEstrellas)                                                                 \
    X(QStringList, FilasPlanetas)                                                                  \
    X(QStringList, FilasCumAbiertos)                                                               \
    X(QStringList, FilasCumGlobulares)                                                             \
    X(QStringList, FilasQuasares)                                                                  \
    X(QStringList, FilasPulsares)                                                                  \
    /* Fixed tables */                                                                             \
    X(TablaRejilla15, Rejilla15)                                                                   \
    X(TablaRejilla30, Rejilla30)                                                                   \
    X(TablaEcliptica, PuntosEcliptica)                                                             \
    X(TablaHorizonte, PuntosHorizonte)                                                             \
    X(TablaDiasAcumulados, DiasAcumulados)                                                         \
    X(TablaTablaPasos, TablaPasos)                                                                 \
    X(TablaDuracionPaso, DuracionPaso)                                                             \
    X(TablaNombresUnidad, NombreUnidad)                                                            \
    X(TablaNombresUnidad, NombreUnidades)                                                          \
    X(TablaNivel8, NumEstrellasMagnitud)                                                           \
    X(TablaNivel8, NumCatalogoMagnitud)                                                            \
    X(TablaNivel5, NumGalaxiasNivel)                                                               \
    X(TablaNivel3, NumNebPlanetNivel)                                                              \
    X(TablaNivel3, NumNebDifusasNivel)                                                             \
    X(TablaNivel3, NumCumAbiertosNivel)                                                            \
    X(TablaNivel3, NumCumGlobularesNivel)                                                          \
    X(TablaNivel5, NumLineasConstNivel)                                                            \
    X(TablaColorEstrella, ColorEstrella)                                                           \
    X(TablaColorAstro, ColorAstro)                                                                 \
    X(TablaDiametroAstro, DiametroAstro)                                                           \
    X(TablaNombreClase, NombreClase)                                                               \
    X(TablaTextosControl, TextosControl)                                                           \
    X(TablaSpins, TablaSpin)

#define NIMBORA_DECLARA(tipo, nombre) inline tipo nombre{};
NIMBORA_ESTADO(NIMBORA_DECLARA)
#undef NIMBORA_DECLARA

// Process start: every variable zero, False or empty.
void ReiniciaEstado();

} // namespace nimbora
