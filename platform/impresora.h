#pragma once
// The printer: the default printer's page size, and the printing of one
// page to a printer through the print dialog or to a PDF file.

#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace nimbora {

struct TamanoPaginaMm {
    int Ancho = 0;
    int Alto = 0;
};

// The default printer's page size in millimetres; A4 when there is no
// printer or it reports no size.
TamanoPaginaMm TamanoPaginaImpresora();

// Where a page went: a printer, a PDF file, nowhere because the user
// cancelled, or nowhere because it failed.
enum class SalidaImpresion { Impresora, Pdf, Cancelada, Fallida };

struct ResultadoImpresion {
    SalidaImpresion Salida = SalidaImpresion::Fallida;
    // The PDF file written, or the one that could not be written.
    QString Archivo;
};

// Paints the page: the painter's origin is the page's top-left corner and
// its unit a device dot, puntosPorMm dots to the millimetre.
using PintaPagina = std::function<void(QPainter& pintor, double puntosPorMm)>;

// Prints one page of the given size. With a printer, the print dialog
// offers it (and a PDF file of the user's choice); without one, the page
// goes to a new PDF file in carpetaPdf.
ResultadoImpresion ImprimePagina(const PintaPagina& pinta, const TamanoPaginaMm& pagina,
                                 QWidget* padre, const QString& carpetaPdf);

// The user's documents folder, ending in "/".
QString CarpetaDocumentos();

// A PDF file name of the folder that no file has yet: "Carta NIMBORA.pdf",
// then "Carta NIMBORA (2).pdf" and so on.
QString NombrePdfLibre(const QString& carpeta);

} // namespace nimbora
