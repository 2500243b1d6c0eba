#include "platform/impresora.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace nimbora {

namespace {

// One page of the given size, without margins: the page's corner is the
// painter's origin.
void PreparaPagina(QPrinter& impresora, const TamanoPaginaMm& pagina) {
    impresora.setFullPage(true);
    impresora.setPageLayout(
        QPageLayout(QPageSize(QSizeF(pagina.Ancho, pagina.Alto), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool Pinta(QPrinter& impresora, const PintaPagina& pinta) {
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    pinta(pintor, impresora.resolution() / 25.4);
    return pintor.end() && impresora.printerState() != QPrinter::Error;
}

} // namespace

TamanoPaginaMm TamanoPaginaImpresora() {
    const QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    QPageSize pagina = impresora.isNull() ? QPageSize() : impresora.defaultPageSize();
    if (!pagina.isValid()) pagina = QPageSize(QPageSize::A4);
    const QSizeF mm = pagina.size(QPageSize::Millimeter);
    return {static_cast<int>(std::lround(mm.width())), static_cast<int>(std::lround(mm.height()))};
}

ResultadoImpresion ImprimePagina(const PintaPagina& pinta, const TamanoPaginaMm& pagina,
                                 QWidget* padre, const QString& carpetaPdf) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Carta NIMBORA"));
    const bool hayImpresora = !QPrinterInfo::availablePrinters().isEmpty();
    if (hayImpresora) {
        impresora.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        PreparaPagina(impresora, pagina);
        QPrintDialog dialogo(&impresora, padre);
        dialogo.setWindowTitle(QStringLiteral("Imprimir"));
        if (dialogo.exec() != QDialog::Accepted) return {SalidaImpresion::Cancelada, {}};
    } else {
        QDir().mkpath(carpetaPdf);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(NombrePdfLibre(carpetaPdf));
        PreparaPagina(impresora, pagina);
    }
    const bool aPdf = impresora.outputFormat() == QPrinter::PdfFormat;
    const QString archivo = aPdf ? impresora.outputFileName() : QString();
    if (!Pinta(impresora, pinta)) return {SalidaImpresion::Fallida, archivo};
    return {aPdf ? SalidaImpresion::Pdf : SalidaImpresion::Impresora, archivo};
}

QString CarpetaDocumentos() {
    QString c = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (c.isEmpty()) c = QDir::homePath();
    return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
}

QString NombrePdfLibre(const QString& carpeta) {
    const QString base = carpeta + QStringLiteral("Carta NIMBORA");
    QString nombre = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(nombre); ++n)
        nombre = base + QStringLiteral(" (%1).pdf").arg(n);
    return nombre;
}

} // namespace nimbora
