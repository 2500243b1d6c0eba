#include "dialogs/buscar.h"

#include "model/efemerides.h"
#include "model/estado.h"
#include "model/luna.h"
#include "render/situacion.h"
#include "ui/kit.h"

#include <algorithm>

namespace nimbora {

namespace {

struct VistaCatalogo {
    int Ancho;
    int Alto;
    const char16_t* Cabecera;
    const char16_t* Leyenda;
};

const VistaCatalogo VISTAS[12] = {
    {580, 180, u"              1        2        3     4       5          6      7       8      9",
     nullptr},
    {618, 338, u" Nro.  NGC       Tipo               Nombre        Mag.Vis.     A.R.         DEC",
     nullptr},
    {618, 338,
     u" Abrev. Nombre latino         Genitivo              Nombre castellano      Visible",
     nullptr},
    {330, 320, u"   Código   A.R.     DEC.   Mag T   Nombre",
     u"Tipo =>    M : Múltiple     V : Variable     X : Múltiple variable"},
    {330, 320, u"   Código  Magn.     A. R.           DEC",
     u"Magnitudes =>   1 : >30'    2 : >20'    3 : >10'    4 : <10'"},
    {330, 320, u"   Código  Magn.     A. R.           DEC",
     u"Magnitudes =>     1 : >1'     2 : <1' "},
    {330, 320, u"   Código  Magn.     A. R.           DEC",
     u"Magnitudes =>     1 : >10'     2 : <10' "},
    {330, 320, u"   Código  Magn.     A. R.           DEC",
     u"Magnitudes =>     1 : >10'     2 : <10' "},
    {330, 320, u"   Código  Magn.     A. R.           DEC",
     u"Magnitudes =>     1 : >10'     2 : <10' "},
    {348, 320, u"    Código             A. R.           DEC", nullptr},
    {330, 320, u"    Código             A. R.           DEC", nullptr},
    {330, 320, u"   Código             A. R.           DEC", nullptr},
};

// The index: twelve entries of 22 characters cut from one text.
const char16_t* const INDICE =
    u"Sistema Solar         Objetos Messier       Constelaciones        "
    u"Estrellas             Galaxias              Nebulosas Planetarias "
    u"Nebulosas Difusas     Cúmulos Abiertos      Cúmulos Globulares    "
    u"Quásares              Púlsares              Agujeros Negros       ";

const char16_t* const LEYENDA_PLANETAS[9] = {
    u" 1 -> Diámetro ecuatorial (Kms.)",
    u" 2 -> Masa con respecto a la Tierra",
    u" 3 -> Inclinación del ecuador con respecto a la órbita (Grados)",
    u" 4 -> Gravedad superficial con respecto a la Tierra",
    u" 5 -> Periodo sideral de rotación",
    u" 6 -> Semieje mayor de la órbita (U.A.)",
    u" 7 -> Excentricidad de la órbita",
    u" 8 -> Periodo sideral orbital (Dias)",
    u" 9 -> Periodo sinódico orbital (Dias)"};

QFont Fuente(const QString& familia, int pixeles) {
    QFont f(familia);
    f.setPixelSize(pixeles);
    f.setBold(true);
    return f;
}

// The lists and their header in one fixed-pitch font, so that the header's
// titles stand over the columns.
QFont FuenteListas() {
    return Fuente(QStringLiteral("DejaVu Sans Mono"), 11);
}

void PonColores(QWidget* w, int32_t texto, int32_t fondo) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(ARgb(texto)));
    p.setColor(QPalette::Text, QColor(ARgb(texto)));
    if (fondo >= 0) {
        p.setColor(QPalette::Base, QColor(ARgb(fondo)));
        p.setColor(QPalette::Window, QColor(ARgb(fondo)));
    }
    w->setPalette(p);
}

// The selected row of a list (-1: none). The current row may be one that
// the list chose itself on getting the focus, without selecting it.
int FilaElegida(const QListWidget& lista) {
    const QList<QListWidgetItem*> filas = lista.selectedItems();
    return filas.isEmpty() ? -1 : lista.row(filas.first());
}

// The height, at most alto, at which a list that must scroll shows whole
// rows, the last one uncut.
int AltoDeFilasEnteras(const QListWidget& lista, int alto) {
    if (lista.count() == 0) return alto;
    const int fila = lista.sizeHintForRow(0);
    const int marco = 2 * lista.frameWidth();
    if (fila <= 0 || lista.count() * fila <= alto - marco) return alto;
    return marco + std::max(1, (alto - marco) / fila) * fila;
}

template <typename Tabla> PuntoBuscado PuntoDe(const Tabla& tabla, int r, int32_t cargados) {
    if (r < 0 || r >= cargados || static_cast<size_t>(r) >= tabla.size()) return {};
    const auto& e = tabla[static_cast<size_t>(r)];
    return {true, e.AR, e.Dec, false};
}

} // namespace

const QStringList& FilasCatalogo(int k) {
    static const QStringList ninguna;
    switch (k) {
    case 0:
        return FilasPlanetas;
    case 1:
        return FilasMessier;
    case 2:
        return FilasConstelaciones;
    case 3:
        return FilasEstrellas;
    case 4:
        return FilasGalaxias;
    case 5:
        return FilasNebPlanetarias;
    case 6:
        return FilasNebDifusas;
    case 7:
        return FilasCumAbiertos;
    case 8:
        return FilasCumGlobulares;
    case 9:
        return FilasQuasares;
    case 10:
        return FilasPulsares;
    default:
        return ninguna;
    }
}

PuntoBuscado PuntoDeFila(int k, int r) {
    if (r < 0 || r >= FilasCatalogo(k).size()) return {};
    switch (k) {
    case 0: {
        const int16_t b = static_cast<int16_t>(r + 1);
        if (b == TIERRA || b > LUNA) return {};
        if (b == SOL)
            CalculaSol();
        else if (b == LUNA)
            CalculaLuna();
        else
            CalculaPlaneta(b);
        const RegCuerpoSolar& c = CuerposSolares[static_cast<size_t>(b)];
        return {true, c.AR, c.Dec, b == LUNA};
    }
    case 1:
        return PuntoDe(Messier, r, Cargados.Messier);
    case 2:
        return PuntoDe(Constelaciones, r, Cargados.Constelaciones);
    case 3: {
        // A row with no index entry, or one that points outside the
        // catalogue, stands for nothing.
        if (static_cast<size_t>(r) >= IndiceListaEstrellas.size()) return {};
        return PuntoDe(CatalogoEstrellas, IndiceListaEstrellas[static_cast<size_t>(r)],
                       Cargados.CatalogoEstrellas);
    }
    case 4:
        return PuntoDe(Galaxias, r, Cargados.Galaxias);
    case 5:
        return PuntoDe(NebPlanetarias, r, Cargados.NebPlanetarias);
    case 6:
        return PuntoDe(NebDifusas, r, Cargados.NebDifusas);
    case 7:
        return PuntoDe(CumulosAbiertos, r, Cargados.CumulosAbiertos);
    case 8:
        return PuntoDe(CumulosGlobulares, r, Cargados.CumulosGlobulares);
    case 9:
        return PuntoDe(Quasares, r, Cargados.Quasares);
    case 10:
        return PuntoDe(Pulsares, r, Cargados.Pulsares);
    default:
        return {};
    }
}

Buscar::Buscar() : Dialogo(9510, 7650) {
    Lab_Titulo = CreaEtiqueta(this, QStringLiteral("Índice General"), Twips(2445, 75, 4725, 435),
                              0xFF0000, -1, true, 20, Qt::AlignCenter);
    Lab_Titulo->setFont(Fuente(QStringLiteral("DejaVu Sans Mono"), 20));
    Lst_Indice = new QListWidget(this);
    Lst_Indice->setGeometry(Twips(3000, 1170, 2610, 2940));
    Lst_Indice->setFont(Fuente(QStringLiteral("DejaVu Sans"), 12));
    Lst_Indice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PonColores(Lst_Indice, 0x800000, 0xFFFFFF);
    // A click (also on the row the list made current without selecting it)
    // or a selection made with the keys.
    connect(Lst_Indice, &QListWidget::itemClicked, this, [this] { Lst_Indice_Click(); });
    connect(Lst_Indice, &QListWidget::itemSelectionChanged, this, [this] { Lst_Indice_Click(); });

    Lab_Cabecera = CreaEtiqueta(this, QString(), Twips(300, 615, 9465, 255), 0xFF0000);
    Lab_Cabecera->setFont(FuenteListas());
    Lab_Cabecera->hide();
    Pic_Texto = new QWidget(this);
    Pic_Texto->setGeometry(Twips(6300, 1260, 1770, 3945));
    Pic_Texto->setAutoFillBackground(true);
    PonColores(Pic_Texto, 0xC00000, 0xFFFFFF);
    Pic_Texto->hide();
    for (int k = 0; k < 12; ++k) {
        auto* l = new QListWidget(Pic_Texto);
        l->setGeometry(Twips(75, 75, 1215, 270));
        l->setFont(FuenteListas());
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        PonColores(l, k == 1 ? 0x800000 : 0xC00000, 0xFFFFFF);
        l->hide();
        connect(l, &QListWidget::itemClicked, this, [this, k] { Lst_Click(k); });
        connect(l, &QListWidget::itemSelectionChanged, this, [this, k] { Lst_Click(k); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { Pic_BotBuscar_MouseDown(); });
        Lst[static_cast<size_t>(k)] = l;
    }
    Lst_TexPlane = new QListWidget(this);
    Lst_TexPlane->setGeometry(Twips(4155, 5115, 1455, 240));
    QFont leyendaPlanetas = FuenteControlesEstrecha();
    leyendaPlanetas.setStretch(QFont::Condensed);
    leyendaPlanetas.setPixelSize(10);
    leyendaPlanetas.setBold(true);
    Lst_TexPlane->setFont(leyendaPlanetas);
    Lst_TexPlane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lst_TexPlane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lst_TexPlane->setFrameShape(QFrame::NoFrame);
    Lst_TexPlane->setFocusPolicy(Qt::NoFocus);
    PonColores(Lst_TexPlane, 0x800080, 0xC0C0C0);
    Lst_TexPlane->hide();
    Lab_TexMagni = CreaEtiqueta(this, QString(), Twips(2625, 5085, 1455, 255), 0, -1, true, 10,
                                Qt::AlignCenter);
    Lab_TexMagni->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont leyenda = FuenteControlesEstrecha();
    leyenda.setPixelSize(10);
    leyenda.setBold(true);
    Lab_TexMagni->setFont(leyenda);
    Lab_TexMagni->hide();
    Pic_BotBuscar = CreaBotonAccion(245, (width() - 48) / 2, height() - 60,
                                    QStringLiteral(" Buscar el objeto "));
    Pic_BotBuscar->AlPulsar = [this](int16_t, int16_t, float, float) { Pic_BotBuscar_MouseDown(); };
}

void Buscar::Form_Load() {
    const QString indice = QString::fromUtf16(INDICE);
    for (int i = 0; i < 12; ++i)
        Lst_Indice->addItem(indice.mid(i * 22, 22));
    for (const char16_t* fila : LEYENDA_PLANETAS)
        Lst_TexPlane->addItem(QString::fromUtf16(fila));
    Lab_Titulo->move((width() - Lab_Titulo->width()) / 2, 20);
    Lst_Indice->move((width() - Lst_Indice->width()) / 2, (height() - Lst_Indice->height()) / 2);
    PonCursor(Lst_Indice, 21);
    Pic_BotBuscar->hide();
    PonCursor(Pic_BotBuscar, 12);
    ColocaBotones(2161, QStringLiteral(" Ayuda sobre Buscar Objetos "),
                  QStringLiteral(" Salir de Buscar Objetos "));
}

bool Buscar::Armado() const {
    return PunteroDe(Pic_BotBuscar) == 21;
}

void Buscar::Lst_Indice_Click() {
    const int k = FilaElegida(*Lst_Indice);
    // A view stays until the dialog is left.
    if (k < 0 || k >= 12 || vista_ >= 0) return;
    vista_ = k;
    const VistaCatalogo& v = VISTAS[k];
    QListWidget* lista = Lst[static_cast<size_t>(k)];
    const QStringList& filas = FilasCatalogo(k);
    if (lista->count() != filas.size()) {
        const QSignalBlocker bloqueo(lista);
        lista->clear();
        lista->addItems(filas);
    }
    Pic_BotBuscar->show();
    Lab_Titulo->setText(Lst_Indice->item(k)->text().trimmed());
    lista->setGeometry(-1, -1, v.Ancho, AltoDeFilasEnteras(*lista, v.Alto));
    const int arriba = k == 0 ? 90 : 80;
    const int margen = k == 0 ? 0 : 2;
    Pic_Texto->setGeometry((width() - lista->width()) / 2, arriba, lista->width() + margen,
                           lista->height() + margen);
    Lab_Cabecera->setText(QString::fromUtf16(v.Cabecera));
    {
        const QSignalBlocker bloqueo(lista);
        lista->setCurrentRow(-1);
        lista->clearSelection();
    }
    lista->show();
    PonCursor(lista, 21);
    const QRect panel = Pic_Texto->geometry();
    if (k == 0) {
        Lst_TexPlane->setGeometry((width() - 312) / 2, panel.bottom() + 1 + 30, 312, 120);
        Lst_TexPlane->show();
        Pic_BotSalir->setFocus();
    } else if (v.Leyenda) {
        Lab_TexMagni->setGeometry(panel.x(), panel.bottom() + 1 + 1, panel.width(),
                                  Lab_TexMagni->height());
        Lab_TexMagni->setText(QString::fromUtf16(v.Leyenda));
        Lab_TexMagni->show();
    }
    Lab_Cabecera->setGeometry(panel.x() - 3, panel.y() - Lab_Cabecera->height() - 1, panel.width(),
                              Lab_Cabecera->height());
    Pic_Texto->show();
    Lst_Indice->hide();
    Lab_Cabecera->show();
    PonCursor(Pic_BotBuscar, 12);
}

void Buscar::Lst_Click(int k) {
    const int r = FilaElegida(*Lst[static_cast<size_t>(k)]);
    if (r < 0 || (k == 0 && r == TIERRA - 1)) return;
    PonCursor(Pic_BotBuscar, 21);
}

void Buscar::Pic_BotBuscar_MouseDown() {
    if (!Armado()) return;
    ARDestino = 0;
    DecDestino = 0;
    if (vista_ >= 0) {
        QListWidget* lista = Lst[static_cast<size_t>(vista_)];
        const PuntoBuscado p = PuntoDeFila(vista_, FilaElegida(*lista));
        if (p.Elegido) {
            ARDestino = p.AR;
            DecDestino = p.Dec;
            BuscandoLuna = ABool16(p.Luna);
            IrAPuntoHecho = Falso;
            IrAPunto();
            BuscandoLuna = Falso;
            if (IrAPuntoHecho) Pic_BotSalir_MouseDown();
        }
    }
    PonCursor(Pic_BotBuscar, 12);
}

void Buscar::Pic_BotSalir_MouseDown() {
    EmiteSonido(0, 9);
    Pic_Texto->hide();
    for (QListWidget* l : Lst)
        l->hide();
    Lab_Cabecera->hide();
    Lst_TexPlane->hide();
    Lab_TexMagni->hide();
    hide();
    MuestraIndice();
}

void Buscar::MuestraIndice() {
    vista_ = -1;
    Lab_Titulo->setText(QStringLiteral("Índice General"));
    {
        const QSignalBlocker bloqueo(Lst_Indice);
        Lst_Indice->setCurrentRow(-1);
        Lst_Indice->clearSelection();
    }
    Lst_Indice->show();
    Pic_BotBuscar->hide();
}

void Buscar::showEvent(QShowEvent* e) {
    // However it was last closed, every opening starts at the index.
    if (vista_ >= 0) {
        Pic_Texto->hide();
        for (QListWidget* l : Lst)
            l->hide();
        Lab_Cabecera->hide();
        Lst_TexPlane->hide();
        Lab_TexMagni->hide();
        MuestraIndice();
    }
    Dialogo::showEvent(e);
}

} // namespace nimbora
