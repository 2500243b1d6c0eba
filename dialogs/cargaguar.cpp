/*
 * Runs one dialog in three modes, chosen by the global ModoConfiguracion: 1 loads, 2 saves, 3
 * deletes. The constructor only builds the widgets; Form_Load must follow to fill the list and
 * paint the mode, and each mode key repaints the same way. Selecting a row copies its name to the
 * name field and previews the file, but the action button works from the field, not from the list.
 * Results travel through the global ErrorArchivo, and only zero closes the dialog. Whether the
 * action is enabled is kept in the button's cursor code, not in a field.
 */
#include "dialogs/cargaguar.h"

#include "model/angulos.h"
#include "model/calendario.h"
#include "model/configuracion.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "platform/ansi.h"
#include "platform/formato.h"
#include "render/situacion.h"
#include "ui/controles.h"
#include "ui/kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <charconv>

namespace nimbora {

namespace {

// Values for ErrorArchivo. None may be zero, because zero is what lets the dialog close.
constexpr int16_t ERROR_NOMBRE = 52;
constexpr int16_t ERROR_NO_EXISTE = 53;
constexpr int16_t ERROR_FIN_ARCHIVO = 62;
constexpr int16_t ERROR_TIPO = 13;
constexpr int16_t ERROR_ACCESO = 75;
// A refused deletion counts as an error too, so the dialog stays open without a further message.
constexpr int16_t ERROR_CANCELADO = 99;

// Entry 0 is filler so that keys 1 to 3 index directly; k is not range-checked here.
const QString& TextoTecla(int16_t k) {
    static const QString textos[4] = {QString(), QStringLiteral("Cargar configuración"),
                                      QStringLiteral("Guardar configuración"),
                                      QStringLiteral("Borrar configuración")};
    return textos[k];
}

// The list no taller than its whole rows.
void MuestraFilasEnteras(QListWidget& lista) {
    // A throwaway row gives the font's real row height. The list must still be empty and
    // unconnected, since clear() removes everything in it.
    lista.addItem(QStringLiteral("X"));
    const int fila = lista.sizeHintForRow(0);
    lista.clear();
    if (fila <= 0) return;
    const int marco = 2 * lista.frameWidth();
    // Integer division drops the partial row: height 150 with a frame of 2 and rows of 16 gives
    // 148 / 16 = 9 rows, so the new height is 2 + 144 = 146.
    const int filas = (lista.height() - marco) / fila;
    lista.resize(lista.width(), marco + filas * fila);
}

QFont FuenteSimple() {
    QFont f = FuenteControles();
    f.setBold(false);
    return f;
}

// Parses with a decimal point whatever the system locale. The whole trimmed text must be a number:
// "12x" fails, as does an empty text. The caller must ignore v when the result is false.
bool LeeNumeroArchivo(const QString& texto, double& v) {
    const QByteArray b = texto.trimmed().toLatin1();
    const char* a = b.constData();
    const char* z = a + b.size();
    // from_chars does not accept a leading plus sign, so it is stepped over first.
    if (a != z && *a == '+') ++a;
    const auto [fin, ec] = std::from_chars(a, z, v, std::chars_format::general);
    return ec == std::errc() && fin == z && a != z;
}

// The description line: a text in double quotes, or the whole line.
QString Descripcion(QString linea) {
    linea = linea.trimmed();
    if (linea.startsWith(QLatin1Char('"'))) {
        const qsizetype cierre = linea.indexOf(QLatin1Char('"'), 1);
        // With the closing quote at 5, as in "Luna", the length is 4; text after that quote is
        // dropped. Without a closing quote, -1 takes the rest of the line.
        return linea.mid(1, cierre < 0 ? -1 : cierre - 1);
    }
    return linea;
}

} // namespace

QStringList ArchivosConfiguracion() {
    QDir carpeta(DirArchivo);
    carpeta.setNameFilters({QStringLiteral("*.nb1")});
    // Hidden files are listed as well; folders are not, even if their names end in .nb1.
    carpeta.setFilter(QDir::Files | QDir::Hidden);
    carpeta.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList nombres;
    for (const QString& n : carpeta.entryList())
        if (n.endsWith(QLatin1String(".nb1"), Qt::CaseInsensitive)) nombres << n;
    return nombres;
}

// The replacements are one character for one, so they do not shift positions in the text: Luna
// "llena" becomes Luna 'llena'. The cut to 1000 comes last, on the text as it will be stored.
QString LimpiaDescripcion(const QString& texto) {
    QString t = texto;
    for (QChar& c : t) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    // The round trip through the file's character set makes the field show what a saved file would
    // give back.
    t = DeAnsi(AAnsi(t));
    return t.left(1000);
}

// d is cleared first, so nothing from an earlier file survives an early return. Numbers read
// before a failure do stay in d, but the description is filled only on success.
int16_t LeeDatosConfiguracion(const QString& nombre, DatosConfiguracion& d) {
    d = DatosConfiguracion{};
    if (!ArchivoEnLaCarpeta(nombre)) return ERROR_NOMBRE;
    QFile f(DirArchivo + nombre);
    // isFile turns away a folder with that name. Something that exists but cannot be read gives
    // ERROR_ACCESO, and a missing name gives ERROR_NO_EXISTE.
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly))
        return QFileInfo::exists(f.fileName()) ? ERROR_ACCESO : ERROR_NO_EXISTE;
    const QString texto = DeAnsi(f.read(64 * 1024));
    // The two-character break is tried first; otherwise a CR LF would count twice and an empty
    // line would take the place of the description.
    const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // An empty file still yields one empty item, so it ends as ERROR_TIPO and not as
    // ERROR_FIN_ARCHIVO.
    const QStringList items = lineas.value(0).split(QLatin1Char(','));
    // Targets by position in the first line. Position 1 is null and position 6 is absent because
    // those two fields are not doubles; the loop handles them before it indexes this table.
    double* reales[6] = {&d.FechaJuliana, nullptr,      &d.Longitud,
                         &d.Latitud,      &d.Direccion, &d.Elevacion};
    for (int i = 0; i < 7; ++i) {
        if (i >= items.size()) return ERROR_FIN_ARCHIVO;
        double v = 0;
        if (!LeeNumeroArchivo(items[i], v)) return ERROR_TIPO;
        // Rounded and clamped before the cast, which is undefined outside the range of int16_t:
        // 40000 becomes 32767.
        if (i == 1)
            d.Lugar = static_cast<int16_t>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
        else if (i == 6)
            d.Zoom = static_cast<float>(v);
        else
            *reales[i] = v;
    }
    // A line break after the numbers is enough: the second line is then empty and is accepted as
    // an empty description.
    if (lineas.size() < 2) return ERROR_FIN_ARCHIVO;
    d.Descripcion = Descripcion(lineas[1]);
    return 0;
}

CargaGuar::CargaGuar() : Dialogo(9525, 4500) {
    for (int16_t k = 1; k <= 3; ++k) {
        const QRect r = Twips(270, 660 + 840 * (k - 1), 1950, 390);
        CajaImagen* t = CreaControl(this, r.x(), r.y(), r.width(), r.height());
        t->Superficie().PonFuente(FuenteControlesEstrecha());
        // k is captured by value, since the loop variable is gone by the time a key is pressed.
        t->AlPulsar = [this, k](int16_t, int16_t, float, float) { Pic_TeclaVer_MouseDown(k); };
        t->AlMover = [this, k](int16_t, int16_t, float, float) { Pic_TeclaVer_MouseMove(k); };
        Pic_TeclaVer[static_cast<size_t>(k)] = t;
    }

    // The file frame and its list are wider than the stored layout, so that
    // the longest sample names fit beside the list's scroll bar.
    QFrame* marco1 = CreaMarco(this, Twips(2400, 225, 2325, 3075));
    const QString tituloNombre = QStringLiteral("  Nombre de archivo");
    // The title belongs to the dialog, not the frame, so its position repeats the frame's origin;
    // 15 twips higher, it sits over the top border.
    TituloDeMarco(this, tituloNombre, Twips(2400 + 390, 225 - 15, 1530, 210), false);
    Tex_Fichero = new QLineEdit(marco1);
    Tex_Fichero->setGeometry(Twips(90, 330, 2145, 330));
    Tex_Fichero->setFont(FuenteSimple());
    Tex_Fichero->installEventFilter(this);
    connect(Tex_Fichero, &QLineEdit::textChanged, this, [this] { Tex_Fichero_Change(); });
    Fil_Ficheros = new QListWidget(marco1);
    QFont estrecha = FuenteControlesEstrecha();
    estrecha.setBold(false);
    Fil_Ficheros->setFont(estrecha);
    Fil_Ficheros->setUniformItemSizes(true);
    Fil_Ficheros->setGeometry(Twips(90, 660, 2145, 2235));
    MuestraFilasEnteras(*Fil_Ficheros);
    // A click selects its row after the current row has moved: the
    // selection, not the current row, says which file is chosen.
    connect(Fil_Ficheros, &QListWidget::itemSelectionChanged, this,
            [this] { Fil_Ficheros_Click(); });
    // The first click of the pair has already selected the row and filled the name field, so the
    // action has its name.
    connect(Fil_Ficheros, &QListWidget::itemDoubleClicked, this,
            [this] { Pic_BotAceptar_MouseDown(); });
    connect(Fil_Ficheros->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { MuestraDatos(); });

    QFrame* marco2 = CreaMarco(this, Twips(4845, 225, 4560, 2145));
    TituloDeMarco(this, QStringLiteral("  Descripción de la configuración"),
                  Twips(4845 + 1050, 225 - 15, 2460, 210), false);
    Tex_Confi = new QPlainTextEdit(marco2);
    Tex_Confi->setGeometry(Twips(150, 330, 4260, 1665));
    Tex_Confi->setFont(FuenteSimple());
    Tex_Confi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tex_Confi->installEventFilter(this);
    connect(Tex_Confi, &QPlainTextEdit::textChanged, this, [this] { Tex_Confi_Change(); });

    auto* borde = CreaMarco(this, Twips(5025, 2475, 4200, 825));
    borde->setFrameStyle(QFrame::Box | QFrame::Plain);
    Pic_Datos = CreaControl(borde, 1, 1, borde->width() - 2, borde->height() - 2);
    Pic_Datos->Superficie().PonFuente(FuenteControlesEstrecha());
    Pic_Datos->Superficie().PonColorFondo(0xC0C0C0);
    // This box lies inside the area of the preview frame; DibujaPantalla shows one of the two at a
    // time.
    const QRect r = Twips(6150, 2700, 1950, 345);
    Pic_Buleano10 = CreaControl(this, r.x(), r.y(), r.width(), r.height());
    Pic_Buleano10->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_Buleano_MouseDown(); };

    Pic_BotAceptar = CreaBotonAccion(98, (width() - 49) / 2, height() - 62, QString());
    Pic_BotAceptar->AlPulsar = [this](int16_t, int16_t, float, float) {
        Pic_BotAceptar_MouseDown();
    };
}

void CargaGuar::Form_Load() {
    DibujaPantalla();
    PonCursor(Fil_Ficheros, 21);
    ColocaBotones(2111, QStringLiteral(" Ayuda sobre Mantenimiento  de configuraciones "),
                  QStringLiteral(" Salir de Mantenimiento  de configuraciones "));
    IdAyuda = 2110 + ModoConfiguracion;
}

void CargaGuar::DibujaPantalla() {
    // The mode indexes the tables below and TextoTecla, so it is forced into 1 to 3 before any
    // use.
    if (ModoConfiguracion < 1 || ModoConfiguracion > 3) ModoConfiguracion = 1;
    const int16_t modo = ModoConfiguracion;
    for (int16_t k = 1; k <= 3; ++k)
        TecVerDibuja(*Pic_TeclaVer[static_cast<size_t>(k)], k, k == modo);
    // Gives 2111 to load, 2112 to save and 2113 to delete, the last being the number the delete
    // messages pass as well.
    IdAyuda = 2110 + modo;
    const int caras[4] = {0, 98, 147, 196};
    PintaCara(*Pic_BotAceptar, caras[modo], 49);
    static const char16_t* const ayudas[4] = {u"", u" Cargar la configuración seleccionada ",
                                              u" Guardar la configuración actual ",
                                              u" Borrar la configuración seleccionada "};
    Pic_BotAceptar->setToolTip(QString::fromUtf16(ayudas[modo]));
    const bool guardar = modo == 2;
    // The parent is hidden rather than Pic_Datos itself, so that the border goes with it.
    Pic_Datos->parentWidget()->setVisible(!guardar);
    Pic_Buleano10->setVisible(guardar);

    const QStringList archivos = ArchivosConfiguracion();
    {
        // Without the block, emptying and refilling the list could run Fil_Ficheros_Click on a
        // half-built list.
        const QSignalBlocker bloqueo(Fil_Ficheros);
        Fil_Ficheros->clear();
        Fil_Ficheros->addItems(archivos);
        Fil_Ficheros->setCurrentRow(-1);
    }
    if (guardar) {
        Fil_Ficheros->clearSelection();
        // Called by hand because no selection signal can be relied on here: the list was refilled
        // with signals blocked. It empties the name field.
        Fil_Ficheros_Click();
        DibujaBuleano(*Pic_Buleano10, 10, IncluirAnimacion);
        Tex_Fichero->setFocus();
        // Must come after Fil_Ficheros_Click, which enables the action; saving waits until a name
        // is typed.
        HabilitaAccion(false);
    } else {
        // Making row 0 current also selects it, and that signal fills the name field and the
        // preview.
        if (!archivos.isEmpty()) Fil_Ficheros->setCurrentRow(0);
        HabilitaAccion(true);
    }
}

void CargaGuar::TecVerDibuja(CajaImagen& tecla, int16_t k, bool pulsada) {
    CopiaAtlas(tecla, AtlasControles(), 0, pulsada ? 173 : 147, 130, 26, 0, 0);
    SuperficieImagen& s = tecla.Superficie();
    const QString& texto = TextoTecla(k);
    // Rounded down to a whole pixel: a key 130 wide with a text 101 wide starts at 14, not 14.5.
    const float x = std::floor((static_cast<float>(tecla.width()) - s.AnchoTexto(texto)) / 2);
    s.PonFondoTextoTransparente(true);
    s.PonColorPluma(0x8080);
    s.Posiciona(x, 6);
    s.Texto(texto);
    // A raised key gets a lighter copy one pixel up and left, which turns the first text into its
    // shadow. A pressed key keeps the single dark text.
    if (!pulsada) {
        s.PonColorPluma(0xFFFF);
        s.Posiciona(x - 1, 5);
        s.Texto(texto);
    }
    tecla.update();
}

// Reads the selected file again on each call, scrolling included. Load and delete modes redraw the
// preview and replace the description, which is empty after an error. Save mode only takes over
// the description of a readable file; otherwise the text stays.
void CargaGuar::MuestraDatos() {
    ErrorArchivo = 0;
    DatosConfiguracion d;
    const QListWidgetItem* elegido = ArchivoElegido();
    if (elegido)
        ErrorArchivo = LeeDatosConfiguracion(elegido->text(), d);
    else
        ErrorArchivo = ERROR_NO_EXISTE;
    const int16_t modo = ModoConfiguracion;
    if (!Tex_Fichero->text().isEmpty() && modo != 2) {
        SuperficieImagen& s = Pic_Datos->Superficie();
        s.Limpia();
        s.PonColorPluma(0);
        if (ErrorArchivo != 0) {
            s.Posiciona(0, 0);
            s.Texto(QStringLiteral("Error en el acceso al archivo de configuración"));
        } else {
            const float w = static_cast<float>(s.AnchoPixeles());
            const float reglas[6][4] = {{0, 17, w, 17},     {0, 35, w, 35},     {114, 0, 114, 17},
                                        {141, 17, 141, 35}, {103, 35, 103, 53}, {198, 35, 198, 53}};
            for (const auto& r : reglas)
                s.Linea(r[0], r[1], r[2], r[3], 0x808080);
            // The preview's date texts leave the clock's own texts alone.
            QString instante;
            {
                // The formatted texts must be copied into instante before this block ends.
                const ConservaFecha guarda;
                FormateaFechaHora(d.FechaJuliana);
                instante =
                    QStringLiteral("T.U. =  ") + TextoFecha + QStringLiteral("  -  ") + TextoHora;
            }
            const QString textos[7] = {
                FilasLocalidad.value(d.Lugar),
                instante,
                QStringLiteral("Longitud: ") + FormateaLongitud(d.Longitud).trimmed(),
                QStringLiteral("Latitud: ") + FormateaLatitud(d.Latitud).trimmed(),
                QStringLiteral("Dirección: ") + FormateaDireccion(d.Direccion),
                QStringLiteral("Elevación: ") + FormateaElevacion(d.Elevacion),
                QStringLiteral("Zoom: ") + FormateaNumero(d.Zoom, u"#0.0")};
            // Past a divider, text starts 5 pixels to its right (114 gives 119); below a rule, 3
            // pixels down (17 gives 20). Moving a rule means moving its texts.
            const float puntos[7][2] = {{3, 2},  {119, 2},  {3, 20},  {146, 20},
                                        {3, 38}, {108, 38}, {203, 38}};
            for (int i = 0; i < 7; ++i) {
                s.Posiciona(puntos[i][0], puntos[i][1]);
                s.Texto(textos[i]);
            }
        }
        Pic_Datos->update();
        // This fires Tex_Confi_Change, so merely selecting a file already changes
        // DescripcionConfig.
        Tex_Confi->setPlainText(d.Descripcion);
    } else if (modo == 2 && ErrorArchivo == 0) {
        Tex_Confi->setPlainText(d.Descripcion);
    }
}

void CargaGuar::Pic_TeclaVer_MouseDown(int16_t k) {
    ModoConfiguracion = k;
    EmiteSonido(0, 6);
    DibujaPantalla();
}

void CargaGuar::Pic_TeclaVer_MouseMove(int16_t k) {
    CajaImagen* tecla = Pic_TeclaVer[static_cast<size_t>(k)];
    const int16_t codigo = k == ModoConfiguracion ? 12 : 21;
    if (PunteroDe(tecla) != codigo) PonCursor(tecla, codigo);
}

// The order matters: setText runs Tex_Fichero_Change, which may disable the action, so enabling
// comes after it. MuestraDatos comes last because it tests the name field.
void CargaGuar::Fil_Ficheros_Click() {
    const QListWidgetItem* elegido = ArchivoElegido();
    Tex_Fichero->setText(elegido ? elegido->text() : QString());
    if (!accionHabilitada()) HabilitaAccion(true);
    MuestraDatos();
}

// The item belongs to the list and is gone once DibujaPantalla clears it, so it must not be kept.
QListWidgetItem* CargaGuar::ArchivoElegido() const {
    const QList<QListWidgetItem*> elegidos = Fil_Ficheros->selectedItems();
    return elegidos.isEmpty() ? nullptr : elegidos.first();
}

QString CargaGuar::NombreElegido() const {
    return Tex_Fichero->text().trimmed();
}

// The field keeps the blanks being typed; the name it gives has none
// around it.
void CargaGuar::Tex_Fichero_Change() {
    const QString t = NombreElegido();
    if (!accionHabilitada()) HabilitaAccion(true);
    // A bare ".nb1" has no name before the ending, so it counts as empty.
    if (t.isEmpty() || t.compare(QLatin1String(".nb1"), Qt::CaseInsensitive) == 0)
        HabilitaAccion(false);
}

// In save mode Enter goes on to the description, where a second Enter saves; in the other modes it
// acts at once.
void CargaGuar::Tex_Fichero_KeyPress(int tecla) {
    if (tecla != 13) return;
    if (ModoConfiguracion == 2)
        Tex_Confi->setFocus();
    else
        Pic_BotAceptar_MouseDown();
}

void CargaGuar::Tex_Confi_Change() {
    const QString t = Tex_Confi->toPlainText();
    const QString limpio = LimpiaDescripcion(t);
    if (limpio != t) {
        // setPlainText sends the cursor to the start, so its place is restored, limited to the new
        // length: after a paste reaching 1200 characters, position 1200 becomes 1000.
        const int cursor =
            std::min(Tex_Confi->textCursor().position(), static_cast<int>(limpio.size()));
        // Blocked so that rewriting the field does not call this method again.
        const QSignalBlocker bloqueo(Tex_Confi);
        Tex_Confi->setPlainText(limpio);
        QTextCursor c = Tex_Confi->textCursor();
        c.setPosition(cursor);
        Tex_Confi->setTextCursor(c);
    }
    DescripcionConfig = limpio;
}

void CargaGuar::Pic_Buleano_MouseDown() {
    EmiteSonido(0, 6);
    IncluirAnimacion = ABool16(!IncluirAnimacion);
    DibujaBuleano(*Pic_Buleano10, 10, IncluirAnimacion);
}

void CargaGuar::Pic_BotAceptar_MouseDown() {
    // The button, a double click and Enter all arrive here, so this one test guards them all.
    if (!accionHabilitada()) return;
    EnlacesActuales().PonPunteroPantalla(11);
    EmiteSonido(0, 9);
    // The preview shares this variable and may have left an error in it, which would keep the
    // dialog open after a good action.
    ErrorArchivo = 0;
    const QString nombre = NombreElegido();
    switch (ModoConfiguracion) {
    case 1:
        // The loader changes nothing when the file cannot be read in full:
        // there is then nothing to apply, and nothing loaded.
        CargaConfiguracion(nombre);
        if (ErrorArchivo == 0) {
            AplicaConfiguracion();
            ConfigCargada = Verdadero;
        }
        break;
    case 2: {
        QString corregido = nombre;
        GuardaConfiguracion(corregido);
        break;
    }
    case 3:
        BorraConfiguracion(nombre);
        break;
    default:
        break;
    }
    // After any error the dialog stays open for another try. No case returns early, so the pointer
    // is restored below in each of them.
    if (ErrorArchivo == 0) accept();
    EnlacesActuales().PonPunteroPantalla(0);
}

void CargaGuar::BorraConfiguracion(const QString& nombre) {
    const QString titulo = QStringLiteral("Borrar configuración");
    // The folder is listed afresh, and the name must match an entry exactly, case and ending
    // included: cielo.nb1 does not match Cielo.nb1.
    if (!ArchivosConfiguracion().contains(nombre) || !QFileInfo(DirArchivo + nombre).isFile()) {
        MuestraMensaje(titulo,
                       QStringLiteral("No existe la configuración ") + nombre +
                           QStringLiteral(" en la carpeta de configuraciones."),
                       2, 1, 2113);
        ErrorArchivo = ERROR_NO_EXISTE;
        return;
    }
    if (!ArchivoEnLaCarpeta(nombre)) {
        MuestraMensaje(titulo, QStringLiteral("ERROR SID52 : Nombre de archivo erróneo."), 1, 1);
        ErrorArchivo = ERROR_NOMBRE;
        return;
    }
    // Set before the question and read after it; a false value then means the user declined, and
    // the file is left alone.
    MensajeRespuesta = Verdadero;
    MuestraMensaje(titulo,
                   QStringLiteral("Se  van  a  eliminar todos  los  datos correspondientes  a  la "
                                  "configuración ") +
                       nombre + QStringLiteral(".") + CrLf + CrLf +
                       QStringLiteral("Para  continuar  este  proceso  pulse  el  Botón  Aceptar "
                                      ".  Si desea salir sin borrar la configuración  "
                                      "seleccionada,  pulse el Botón Cancelar."),
                   6, 2, 2113);
    if (!MensajeRespuesta) {
        ErrorArchivo = ERROR_CANCELADO;
        return;
    }
    if (!QFile::remove(DirArchivo + nombre)) {
        MuestraMensaje(titulo,
                       QStringLiteral("No se ha podido borrar la configuración ") + nombre +
                           QStringLiteral("."),
                       1, 1, 2113);
        ErrorArchivo = ERROR_ACCESO;
    }
}

void CargaGuar::Pic_BotSalir_MouseDown() {
    EnlacesActuales().PonPunteroPantalla(11);
    Dialogo::Pic_BotSalir_MouseDown();
    EnlacesActuales().PonPunteroPantalla(0);
}

// Cursor code 12 means disabled and any other code enabled, so giving this button another cursor
// elsewhere would change what it allows.
bool CargaGuar::accionHabilitada() const {
    return PunteroDe(Pic_BotAceptar) != 12;
}

void CargaGuar::HabilitaAccion(bool si) {
    PonCursor(Pic_BotAceptar, si ? 21 : 12);
}

// Returning true consumes the key, so Enter reaches neither the field nor the dialog's own key
// handling. Both the main and the keypad Enter count.
bool CargaGuar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (intro && objeto == Tex_Fichero) {
            Tex_Fichero_KeyPress(13);
            return true;
        }
        // The description is one line of the file: Enter never breaks it.
        if (intro && objeto == Tex_Confi) {
            // Only save mode acts on Enter here; in load and delete modes the key is swallowed.
            if (ModoConfiguracion == 2) Pic_BotAceptar_MouseDown();
            return true;
        }
    }
    return Dialogo::eventFilter(objeto, evento);
}

} // namespace nimbora
