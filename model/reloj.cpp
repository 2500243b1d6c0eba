#include "model/reloj.h"

#include "model/calendario.h"
#include "model/efemerides.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/formato.h"

#include <algorithm>
#include <cmath>

namespace nimbora {

namespace {

double DesfaseLocal() {
    return static_cast<double>(ZonaHoraria) / 24 + (HorarioVerano ? 1.0 / 24 : 0.0);
}

// The Julian date of the calendar fields, through the date key.
double FechaDeCampos(int ano) {
    return CalculaFechaJuliana(ClaveFecha(FecDia, FecMes, ano, FecHora, FecMinuto));
}

void EscribeCampos(int i, double jd) {
    FormateaFechaHora(jd);
    CamposHora.Tex_Hora[i] = TextoHora;
    CamposHora.Tex_FecDia[i] = FormateaNumero(FecDia, u"00");
    CamposHora.Tex_FecMes[i] = FormateaNumero(FecMes, u"00");
    CamposHora.Tex_FecAno[i] = FormateaNumero(FecAno, u"#####");
}

} // namespace

bool AcotaFechaJuliana() {
    if (std::isnan(FechaJuliana)) {
        FechaJuliana = FECHA_JULIANA_INICIAL;
        return true;
    }
    const double acotada = std::clamp(FechaJuliana, FECHA_JULIANA_MINIMA, FechaJulianaMaxima());
    const bool cambia = acotada != FechaJuliana;
    FechaJuliana = acotada;
    return cambia;
}

void AvanzaPaso() {
    PermiteEditarFecha = Falso;
    if (UnidadPaso >= 1 && UnidadPaso <= 9) {
        FechaJuliana += PasoAnimacion;
    } else if (UnidadPaso >= 10 && UnidadPaso <= 12) {
        ConvierteDJFecha(FechaJuliana);
        double n = CantidadPaso * DuracionPaso[UnidadPaso];
        if (PasoAnimacion < 0) n = -n;
        long ano = FecAno + std::lround(n);
        if (ano == 0) ano = n < 0 ? -1 : 1;
        // The calendar stops at the ends of its range rather than overflow.
        ano = std::clamp(ano, -4713L, 7999L);
        FechaJuliana = FechaDeCampos(static_cast<int>(ano));
    }
    CambiaFecha();
    PermiteEditarFecha = Verdadero;
}

void PonFechaActual() {
    const double jd = EnlacesActuales().AhoraLocal() + 2415018.5 - DesfaseLocal();
    ConvierteDJFecha(jd);
    FechaJuliana = FechaDeCampos(FecAno);
    CambiaFecha();
}

void CalculaPrecesion() {
    const double t = (FechaJuliana - 2415020.5) / 36524.22 - 1;
    const double zeta = 2305.646 * t + 0.302 * t * t + 0.018 * t * t * t;
    PrecZ = (zeta + 0.791 * t * t + 0.001 * t * t * t) * SEGUNDO_ARCO;
    PrecTheta = (2003.829 * t - 0.426 * t * t - 0.042 * t * t * t) * SEGUNDO_ARCO;
    PrecZeta = zeta * SEGUNDO_ARCO;
}

void CambiaFecha() {
    AcotaFechaJuliana();
    ActualizaFechaHora();
    CalculaTiempoSidereo();
    if (Precesion) CalculaPrecesion();
}

void ActualizaFechaHora() {
    EscribeCampos(1, FechaJuliana);
    EscribeCampos(2, FechaJuliana + DesfaseLocal());
    CamposHora.Tex_FecJul = FormateaNumero(FechaJuliana, u"#######0.000000");
    EnlacesActuales().RefrescaHora();
}

} // namespace nimbora
