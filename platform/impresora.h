#pragma once
// The printer: the default printer's printable area, and the printing of
// one page straight to a printer or, without one, to a PDF file.

#include <QString>
#include <functional>

class QPageLayout;
class QPainter;

namespace nimbora {

struct TamanoPaginaMm {
    int Ancho = 0;
    int Alto = 0;
};

// The printable area of a page in whole millimetres, rounded down so that
// it never reaches past the margins the printer cannot print.
TamanoPaginaMm AreaImprimible(const QPageLayout& pagina);

// The default printer's printable area; a whole A4 page when there is no
// printer or it reports no size.
TamanoPaginaMm TamanoPaginaImpresora();

// The printer that a print goes to: the default one, else the first one
// installed; empty when there is none.
QString ImpresoraPredeterminada();

// Where a page went: a printer, a PDF file, or nowhere because it failed.
enum class SalidaImpresion { Impresora, Pdf, Fallida };

struct ResultadoImpresion {
    SalidaImpresion Salida = SalidaImpresion::Fallida;
    // The PDF file written, or the one that could not be written.
    QString Archivo;
};

// Paints the page: the painter's origin is the printable area's top-left
// corner and its unit a device dot, puntosPorMm dots to the millimetre.
using PintaPagina = std::function<void(QPainter& pintor, double puntosPorMm)>;

// Prints one page, with no dialog. With a printer, on its own paper within
// its printable area; without one (an empty name), on a page of the given
// size without margins, to a new PDF file in carpetaPdf. Pictures are
// stored losslessly.
ResultadoImpresion ImprimePagina(const PintaPagina& pinta, const TamanoPaginaMm& pagina,
                                 const QString& impresora, const QString& carpetaPdf);

// The user's documents folder, ending in "/".
QString CarpetaDocumentos();

// A PDF file name of the folder that no file has yet: "Carta NIMBORA.pdf",
// then "Carta NIMBORA (2).pdf" and so on.
QString NombrePdfLibre(const QString& carpeta);

} // namespace nimbora
