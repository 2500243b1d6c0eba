// generador_recursos CARPETA          writes the pictures and cursors there
// generador_recursos --hoja CARPETA ARCHIVO
//                                     writes a contact sheet of CARPETA's files

#include "botones.h"
#include "careta.h"
#include "controles.h"
#include "cursores.h"
#include "hoja.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// The letters come from these files (fonts-dejavu-core), so that every run
// draws the same pixels.
bool CargaLetras() {
    // The first font that fails to load ends the run, since a substitute would change the drawn
    // letters.
    const char* archivos[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"};
    for (const char* a : archivos)
        if (QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                              a) < 0) {
            std::fprintf(stderr, "no se pudo cargar la letra %s\n", a);
            return false;
        }
    return true;
}

// Reports a failed write on stderr and returns false, leaving the caller to go on with the other
// files.
bool Guarda(const QImage& imagen, const QString& archivo) {
    if (imagen.save(archivo, "PNG")) return true;
    std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(archivo));
    return false;
}

bool EscribeRecursos(const QString& carpeta) {
    if (!QDir().mkpath(carpeta + "/cursores")) return false;
    // RGB888 drops the alpha channel; the icons and cursors below are saved without this
    // conversion and keep theirs.
    bool bien = Guarda(DibujaAtlasBotones().convertToFormat(QImage::Format_RGB888),
                       carpeta + "/botones.png");
    // Guarda stands to the left of && so that it runs even when an earlier file failed. With bien
    // first, one failure would skip all later writes.
    bien = Guarda(DibujaAtlasControles().convertToFormat(QImage::Format_RGB888),
                  carpeta + "/controles.png") &&
           bien;
    bien = Guarda(DibujaCareta().convertToFormat(QImage::Format_RGB888), carpeta + "/careta.png") &&
           bien;
    bien = Guarda(DibujaIcono(256), carpeta + "/icono.png") && bien;
    bien = Guarda(DibujaIcono(48), carpeta + "/icono-48.png") && bien;
    for (const Cursor& c : DibujaCursores())
        bien = Guarda(c.imagen, carpeta + "/cursores/" + c.nombre + ".png") && bien;
    return bien;
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, which picks the platform then. Offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    // Fonts can be registered only once the application exists, and must be there before anything
    // is drawn.
    if (!CargaLetras()) return 1;
    const QStringList args = aplicacion.arguments();
    // The count includes the program name. Exit code 1 means the work failed, 2 a wrong call.
    if (args.size() == 4 && args[1] == "--hoja") return EscribeHoja(args[2], args[3]) ? 0 : 1;
    if (args.size() == 2) return EscribeRecursos(args[1]) ? 0 : 1;
    std::fprintf(stderr, "uso: generador_recursos CARPETA | --hoja CARPETA ARCHIVO\n");
    return 2;
}
