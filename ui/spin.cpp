/*
 * Turns a spin's value into text and into program state, with the spin's number k choosing the
 * case. For the coordinate and direction spins, FormateaSpin writes back the value its text stands
 * for, so what is shown and what is kept agree. AplicaSpin stores the value, then runs the
 * dialogs' callbacks held in the shared Refrescos().
 */
#include "ui/spin.h"

#include "model/angulos.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"

#include <cmath>

namespace nimbora {

namespace {

// To the nearest whole number, halves to even, held to 16 bits.
int16_t Redondea16(double v) {
    return static_cast<int16_t>(AEntero(std::nearbyint(v), -32768, 32767));
}

void Llama(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

RefrescosSpin& Refrescos() {
    static RefrescosSpin r;
    return r;
}

QString FormateaSpin(int16_t k, float& v) {
    switch (k) {
    case 24: {
        // The text is cut before it is read back, so v also loses whatever the cut drops.
        const QString t = FormateaLatitud(v).left(7);
        v = static_cast<float>(LeeCoordenada(t));
        return t;
    }
    case 25: {
        // Corrects by one turn only, so v must come within a turn of the range.
        if (v < 0)
            v = static_cast<float>(v + DOS_PI);
        else if (v >= DOS_PI)
            v = static_cast<float>(v - DOS_PI);
        const QString t = FormateaLongitud(v);
        v = static_cast<float>(LeeCoordenada(t));
        return t;
    }
    case 26: {
        const QString t = FormateaLatitud(v);
        v = static_cast<float>(LeeCoordenada(t));
        return t;
    }
    case 28: {
        // Past either end it jumps to the other: 359.6 degrees rounds to 360 and gives 0, but 370
        // also gives 0, not 10.
        int g = Redondea16(v * GRADOS_POR_RADIAN);
        if (g > 359)
            g = 0;
        else if (g < 0)
            g = 359;
        v = static_cast<float>(g * GRADO);
        Direccion = v;
        Llama(Refrescos().DibujaDireccion);
        return FormateaDireccion(Direccion);
    }
    case 29:
        Elevacion = v;
        Llama(Refrescos().DibujaElevacion);
        return FormateaElevacion(Elevacion);
    case 32:
    case 33:
        return v < 1 ? QStringLiteral("NO") : FormateaNumero(v, u"0") + QLatin1Char(' ');
    default:
        return FormateaNumero(v, TablaSpin[k].Formato);
    }
}

void AplicaSpin(int16_t k, double& v) {
    switch (k) {
    case 24:
        DiametroTelescopio = v;
        // Called while RadioTelescopio still holds the old radius; the new one is set afterwards.
        BorraTelescopio();
        RadioTelescopio = DiametroTelescopio / 2;
        break;
    case 25:
        LongitudObs = v;
        Llama(Refrescos().RayasMapa);
        break;
    case 26:
        LatitudObs = v;
        Llama(Refrescos().RayasMapa);
        break;
    case 27:
    case 31:
        ZonaHoraria = static_cast<float>(v);
        ActualizaFechaHora();
        break;
    case 28:
        Direccion = v;
        Llama(Refrescos().DibujaDireccion);
        CalculaAzimutVista();
        break;
    case 29:
        Elevacion = v;
        Llama(Refrescos().DibujaElevacion);
        break;
    case 30:
        Zoom = static_cast<float>(v);
        Llama(Refrescos().DibujaZoom);
        Llama(Refrescos().DibujaElevacion);
        Llama(Refrescos().DibujaDireccion);
        break;
    case 32:
        MagnitudEstrellas = Redondea16(v);
        CambioOpciones = Verdadero;
        Llama(Refrescos().CompruebaNiveles);
        break;
    case 33:
        NivelConstelaciones = Redondea16(v);
        CambioOpciones = Verdadero;
        Llama(Refrescos().CompruebaNiveles);
        break;
    case 34:
        // A new width replaces any height set through spin 35: 200 gives 150, or that spin's
        // maximum if lower. Setting the height leaves the width alone.
        AnchoImpresion = Redondea16(v);
        // The height follows, never beyond the page.
        AltoImpresion = Redondea16(6.0 / 8.0 * AnchoImpresion);
        if (AltoImpresion > TablaSpin[35].Maximo)
            AltoImpresion = static_cast<int16_t>(TablaSpin[35].Maximo);
        break;
    case 35:
        AltoImpresion = Redondea16(v);
        break;
    case 36:
        CantidadPaso = Redondea16(v);
        // A unit outside 1 to 12 uses entry 1, which keeps the index within those entries.
        PasoAnimacion =
            CantidadPaso * DuracionPaso[UnidadPaso >= 1 && UnidadPaso <= 12 ? UnidadPaso : 1];
        break;
    default:
        break;
    }
}

} // namespace nimbora
