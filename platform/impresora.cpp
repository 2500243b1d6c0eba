/*
 * Chooses where a page goes and paints it there through the caller's function. A named printer
 * gets its own paper and minimum margins; an empty name leads to a PDF page of the requested size
 * under a file name not yet taken. Both routes end in the same painting step, whose outcome
 * decides the result returned. The page layout has to be set before painting begins.
 */
#include "platform/impresora.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace nimbora {

namespace {

// The printer's own paper, with the margins it cannot print on: the
// painter's origin is the printable area's corner.
void PreparaPaginaImpresora(QPrinter& impresora) {
    QPageLayout pagina = impresora.pageLayout();
    pagina.setMode(QPageLayout::StandardMode);
    // In standard mode Qt rejects margins below the printer's minimum, so the minimum itself gives
    // the largest printable area.
    pagina.setMargins(pagina.minimumMargins());
    impresora.setPageLayout(pagina);
    impresora.setFullPage(false);
}

// A page of the given size without margins, for a PDF file.
void PreparaPaginaPdf(QPrinter& impresora, const TamanoPaginaMm& pagina) {
    impresora.setFullPage(true);
    impresora.setPageLayout(
        QPageLayout(QPageSize(QSizeF(pagina.Ancho, pagina.Alto), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// When the painter cannot start, the caller's function is not run. Success also needs end() and
// the printer's state, since an error may appear only while the page is being finished.
bool Pinta(QPrinter& impresora, const PintaPagina& pinta) {
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    // One-pixel lines and small text stay sharp: no JPEG.
    pintor.setRenderHint(QPainter::LosslessImageRendering);
    // Dots per inch over 25.4 mm per inch: 1200 dpi gives about 47.24 dots per millimetre.
    pinta(pintor, impresora.resolution() / 25.4);
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

} // namespace

TamanoPaginaMm AreaImprimible(const QPageLayout& pagina) {
    QPageLayout minima = pagina;
    minima.setMode(QPageLayout::StandardMode);
    minima.setMargins(pagina.minimumMargins());
    const QRectF mm = minima.paintRect(QPageLayout::Millimeter);
    // The small addition keeps a width such as 209.9999999, a whole number but for rounding error,
    // at 210; 209.5 still becomes 209.
    return {static_cast<int>(std::floor(mm.width() + 1e-6)),
            static_cast<int>(std::floor(mm.height() + 1e-6))};
}

TamanoPaginaMm TamanoPaginaImpresora() {
    const QString nombre = ImpresoraPredeterminada();
    if (nombre.isEmpty()) return {210, 297};
    QPrinter impresora(QPrinterInfo::printerInfo(nombre), QPrinter::HighResolution);
    const TamanoPaginaMm area = AreaImprimible(impresora.pageLayout());
    // A printer that reports an empty area gets the same A4 fallback as having no printer.
    if (area.Ancho <= 0 || area.Alto <= 0) return {210, 297};
    return area;
}

QString ImpresoraPredeterminada() {
    const QString predeterminada = QPrinterInfo::defaultPrinterName();
    if (!predeterminada.isEmpty()) return predeterminada;
    const QStringList todas = QPrinterInfo::availablePrinterNames();
    return todas.isEmpty() ? QString() : todas.first();
}

ResultadoImpresion ImprimePagina(const PintaPagina& pinta, const TamanoPaginaMm& pagina,
                                 const QString& impresora, const QString& carpetaPdf) {
    QPrinter salida(QPrinter::HighResolution);
    salida.setDocName(QStringLiteral("Carta NIMBORA"));
    if (!impresora.isEmpty()) {
        salida.setPrinterName(impresora);
        // A name that matches no usable printer is a failure; the page does not go to a PDF
        // instead.
        if (!salida.isValid()) return {SalidaImpresion::Fallida, {}};
        PreparaPaginaImpresora(salida);
        if (!Pinta(salida, pinta)) return {SalidaImpresion::Fallida, {}};
        return {SalidaImpresion::Impresora, {}};
    }
    QDir().mkpath(carpetaPdf);
    salida.setOutputFormat(QPrinter::PdfFormat);
    salida.setOutputFileName(NombrePdfLibre(carpetaPdf));
    PreparaPaginaPdf(salida, pagina);
    // Kept before painting so that a failure can also report which file was meant.
    const QString archivo = salida.outputFileName();
    if (!Pinta(salida, pinta)) return {SalidaImpresion::Fallida, archivo};
    return {SalidaImpresion::Pdf, archivo};
}

QString CarpetaDocumentos() {
    QString c = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (c.isEmpty()) c = QDir::homePath();
    return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
}

// The folder is joined to the name as it stands, so carpeta must end in "/", as CarpetaDocumentos
// returns it. The file is not created here, only its name chosen.
QString NombrePdfLibre(const QString& carpeta) {
    const QString base = carpeta + QStringLiteral("Carta NIMBORA");
    QString nombre = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(nombre); ++n)
        nombre = base + QStringLiteral(" (%1).pdf").arg(n);
    return nombre;
}

} // namespace nimbora
