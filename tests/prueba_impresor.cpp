#include "dialogs/impresor.h"
#include "model/constantes.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "model/tablas.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"
#include "ui/spin.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

// 9 March 2084 12:00 UT from Malaga (zone +1, no summer time), looking
// south at 45 degrees, zoom 2; an A4 page.
struct Impresor_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        Lugares[5].Nombre = QStringLiteral("Málaga          ESP");
        LugarActual = 5;
        ZonaHoraria = 1;
        HorarioVerano = Falso;
        CambiaFecha();
    }
    KitDePrueba kit;
};

// The page as a printer would get it, at 4 dots a millimetre.
QImage Pagina(const QImage& carta, const QImage& franja) {
    QImage pagina(840, 1188, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    PintaPaginaCarta(p, 4, carta, franja);
    return pagina;
}

QRgb Rgb(const QImage& i, int x, int y) {
    return i.pixel(x, y) & 0xFFFFFF;
}

// The strip's grey within a dot of (x, y): its lines scale to the page.
bool GrisCerca(const QImage& i, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (i.rect().contains(x + dx, y + dy) && Rgb(i, x + dx, y + dy) == 0x808080u)
                return true;
    return false;
}

} // namespace

TEST_F(Impresor_, ElAltoSigueAlAncho) {
    const std::pair<double, int> casos[] = {{200, 150}, {110, 82}, {130, 98}, {100, 75}};
    for (auto [ancho, alto] : casos) {
        AplicaSpin(34, ancho);
        EXPECT_EQ(AnchoImpresion, static_cast<int>(ancho));
        EXPECT_EQ(AltoImpresion, alto) << ancho;
    }
    double ancho = 200, alto = 120;
    AplicaSpin(34, ancho);
    AplicaSpin(35, alto);
    EXPECT_EQ(AnchoImpresion, 200);
    EXPECT_EQ(AltoImpresion, 120);
}

TEST_F(Impresor_, ElAltoDeducidoNoPasaDeLaPagina) {
    EnlacesActuales().TamanoPagina = [] { return Tamano{297, 210}; };
    InicializaValores();
    double ancho = 297;
    AplicaSpin(34, ancho);
    EXPECT_EQ(AltoImpresion, 210) << "297 x 6 / 8 = 223 does not fit a landscape A4";
}

TEST_F(Impresor_, LosTextosTecleadosQuedanEnLosLimites) {
    struct Caso {
        int16_t k;
        const char* texto;
        double valor;
    };
    const Caso casos[] = {
        {35, "50", 75},      {34, "999", 210},     {35, "999", 297}, {34, "150", 150},
        {34, "150abc", 150}, {34, "150 5", 150},   {34, "abc", 100}, {34, "", 100},
        {34, "-150", 100},   {34, "180.4", 180.4}, {35, "+80", 80},  {34, "1e3", 100},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ValorTecleado(c.k, QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

TEST_F(Impresor_, IntroEnLosTextosAplicaYPasaAlSiguiente) {
    Impresor d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.Tex_Spin34->setFocus();
    d.Tex_Spin34->selectAll();
    QTest::keyClicks(d.Tex_Spin34, QStringLiteral("200"));
    QTest::keyClick(d.Tex_Spin34, Qt::Key_Return);
    EXPECT_EQ(AnchoImpresion, 200);
    EXPECT_EQ(AltoImpresion, 150);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("150"));
    EXPECT_TRUE(d.Tex_Spin35->hasFocus());
    d.Tex_Spin35->selectAll();
    QTest::keyClicks(d.Tex_Spin35, QStringLiteral("50"));
    int impresiones = 0;
    ServicioImpresion() = [&](const PintaPagina&) {
        ++impresiones;
        return ResultadoImpresion{SalidaImpresion::Impresora, {}};
    };
    QTest::keyClick(d.Tex_Spin35, Qt::Key_Return);
    EXPECT_EQ(AltoImpresion, 75);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("75"));
    EXPECT_TRUE(d.Pic_BotImprimir->hasFocus());
    QTest::keyClick(d.Pic_BotImprimir, Qt::Key_Return);
    EXPECT_EQ(impresiones, 1);
}

TEST_F(Impresor_, UnTamanoDeConfiguracionQuedaEnLaPagina) {
    AnchoImpresion = 500;
    AltoImpresion = 10;
    Impresor d;
    EXPECT_EQ(AnchoImpresion, 210);
    EXPECT_EQ(AltoImpresion, 75);
    EXPECT_EQ(d.Tex_Spin34->text().trimmed(), QStringLiteral("210"));
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("75"));
}

TEST_F(Impresor_, TextosDeLaFranja) {
    const QString fechaAntes = TextoFecha, horaAntes = TextoHora;
    FormatoHora = 1;
    auto t = TextosFranja();
    EXPECT_EQ(t[0].Texto, QStringLiteral("Málaga          ESP"));
    EXPECT_EQ(t[1].Texto, QStringLiteral("T.U. =  09 / 03 /  2084  -  12:00"));
    EXPECT_EQ(t[2].Texto, QStringLiteral("F.L. =  09 / 03 /  2084  -  13:00"));
    EXPECT_TRUE(t[3].Texto.startsWith(QStringLiteral("F.J. =  2482294,0")))
        << t[3].Texto.toStdString();
    EXPECT_EQ(t[8].Texto, QStringLiteral("Zoom: 2,0"));
    EXPECT_TRUE(t[4].Texto.startsWith(QStringLiteral("Longitud: 4")));
    EXPECT_TRUE(t[5].Texto.startsWith(QStringLiteral("Latitud: 36")));
    EXPECT_TRUE(t[6].Texto.startsWith(QStringLiteral("Dirección: 180")));
    EXPECT_EQ(t[7].Texto, QStringLiteral("Elevación: 45°"));
    const int puntos[9][2] = {{3, 2},    {119, 2},  {285, 2},  {449, 2}, {3, 20},
                              {146, 20}, {269, 20}, {374, 20}, {469, 20}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(t[i].X, puntos[i][0]);
        EXPECT_EQ(t[i].Y, puntos[i][1]);
    }

    // AM/PM: one letter of the suffix; summer time adds an hour.
    FormatoHora = 2;
    HorarioVerano = Verdadero;
    t = TextosFranja();
    for (size_t i : {1, 2}) {
        EXPECT_TRUE(t[i].Texto.endsWith(QStringLiteral(" P"))) << t[i].Texto.toStdString();
        EXPECT_TRUE(t[i].Texto.contains(QStringLiteral("2084  -  "))) << t[i].Texto.toStdString();
    }
    EXPECT_NE(t[1].Texto.mid(t[1].Texto.size() - 7, 5), t[2].Texto.mid(t[2].Texto.size() - 7, 5))
        << "two hours between universal and local summer time";
    EXPECT_EQ(TextoFecha, fechaAntes) << "the state's date texts are left as they were";
    EXPECT_EQ(TextoHora, horaAntes);
}

TEST_F(Impresor_, LaFranjaSeDibujaEnSuSitio) {
    const QImage f = DibujaFranja();
    ASSERT_EQ(f.size(), QSize(577, 36));
    EXPECT_EQ(Rgb(f, 0, 10), 0x808080u);
    EXPECT_EQ(Rgb(f, 576, 30), 0x808080u);
    EXPECT_EQ(Rgb(f, 300, 17), 0x808080u);
    EXPECT_EQ(Rgb(f, 114, 8), 0x808080u);
    EXPECT_EQ(Rgb(f, 464, 26), 0x808080u);
    EXPECT_EQ(Rgb(f, 114, 26), 0xFFFFFFu) << "the upper row's rules stop at the middle";
    int oscuros = 0;
    for (int y = 1; y < 35; ++y)
        for (int x = 1; x < 576; ++x)
            oscuros += qGray(f.pixel(x, y)) < 64;
    EXPECT_GT(oscuros, 200) << "the texts are written";
}

TEST(Recorte, ElCentroCuatroTercios) {
    const std::pair<QSize, QRect> casos[] = {
        {{1024, 768}, {0, 0, 1024, 768}},   {{800, 600}, {0, 0, 800, 600}},
        {{1280, 720}, {160, 0, 960, 720}},  {{1920, 1080}, {240, 0, 1440, 1080}},
        {{1366, 768}, {171, 0, 1024, 768}}, {{1280, 1024}, {0, 32, 1280, 960}},
    };
    for (const auto& [pantalla, recorte] : casos)
        EXPECT_EQ(RecorteCarta(pantalla), recorte) << pantalla.width() << "x" << pantalla.height();
}

TEST_F(Impresor_, LaPaginaEsElNegativoDeLaCartaYLaFranjaNo) {
    AnchoImpresion = 200;
    AltoImpresion = 150;
    QImage carta(1024, 768, QImage::Format_RGB32);
    carta.fill(Qt::black);
    for (int y = 300; y < 400; ++y)
        for (int x = 400; x < 600; ++x)
            carta.setPixel(x, y, qRgb(255, 0, 0));
    const QImage franja = DibujaFranja();
    const QImage p = Pagina(carta, franja);
    // 200 x 150 mm at 4 dots: 800 x 600.
    EXPECT_EQ(Rgb(p, 5, 5), 0xFFFFFFu) << "the black sky prints white";
    EXPECT_EQ(Rgb(p, 390, 262), 0x00FFFFu) << "red prints cyan";
    EXPECT_EQ(Rgb(p, 799, 599), 0xFFFFFFu);
    // The strip: half its height (18 px, 19 mm/4 dots) under the chart, at
    // 96 pixels an inch: 577 x 36 px is 611 x 38 dots.
    const int y0 = 600 + 19;
    EXPECT_TRUE(GrisCerca(p, 300, y0 + 18)) << "the strip's middle rule, not inverted";
    EXPECT_TRUE(GrisCerca(p, 0, y0 + 10)) << "its left edge";
    EXPECT_TRUE(GrisCerca(p, 609, y0 + 10)) << "its right edge";
    EXPECT_TRUE(GrisCerca(p, 300, y0)) << "its top";
    EXPECT_EQ(Rgb(p, 300, y0 + 2), 0xFFFFFFu) << "its white ground";
    EXPECT_EQ(Rgb(p, 612, y0 + 10), 0xFFFFFFu);
    EXPECT_EQ(Rgb(p, 300, y0 - 3), 0xFFFFFFu) << "the gap between chart and strip";
    int oscuros = 0;
    for (int y = y0; y < y0 + 38; ++y)
        for (int x = 0; x < 611; ++x)
            oscuros += qGray(p.pixel(x, y)) < 64;
    EXPECT_GT(oscuros, 200) << "dark text on white";
    // Without the strip, nothing under the chart.
    const QImage sola = Pagina(carta, QImage());
    for (int y = 600; y < 1188; y += 7)
        for (int x = 0; x < 840; x += 7)
            ASSERT_EQ(Rgb(sola, x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(Impresor_, UnaPantallaAnchaNoEstiraElCielo) {
    AnchoImpresion = 200;
    AltoImpresion = 150;
    QImage carta(1280, 720, QImage::Format_RGB32);
    carta.fill(Qt::black);
    // Red outside the 4 : 3 centre (160..1119), white inside it.
    for (int y = 0; y < 720; ++y)
        for (int x : {0, 100, 159, 1120, 1279})
            carta.setPixel(x, y, qRgb(255, 0, 0));
    for (int y = 0; y < 720; ++y)
        carta.setPixel(160, y, qRgb(255, 255, 255));
    const QImage p = Pagina(carta, QImage());
    int cian = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            cian += Rgb(p, x, y) == 0x00FFFFu;
    EXPECT_EQ(cian, 0) << "nothing outside the centre is printed";
    EXPECT_EQ(Rgb(p, 0, 300), 0x000000u) << "the centre's left edge is the page's";
}

struct ImpresorConCielo : Impresor_ {
    void SetUp() override {
        Impresor_::SetUp();
        ventana = std::make_unique<CieloContado>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        ventana->show();
        CalculaAzimutVista();
        AjustaEscala();
        DibujaCielo();
        ventana->redibujos = 0;
    }
    void TearDown() override { ServicioImpresion() = guardado; }
    Impresion guardado = ServicioImpresion();
    std::unique_ptr<CieloContado> ventana;
};

TEST_F(ImpresorConCielo, CadaSalidaDaSuMensajeYSePuedeRepetir) {
    IncluirDatosLocali = Verdadero;
    QImage hoja;
    ResultadoImpresion siguiente{SalidaImpresion::Pdf,
                                 QStringLiteral("/home/u/Documentos/Carta NIMBORA.pdf")};
    ServicioImpresion() = [&](const PintaPagina& pinta) {
        hoja = QImage(840, 1188, QImage::Format_RGB32);
        hoja.fill(Qt::white);
        QPainter p(&hoja);
        pinta(p, 4);
        return siguiente;
    };
    Impresor d;
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 1u);
    EXPECT_TRUE(Mensajes[0].Texto.contains(siguiente.Archivo)) << Mensajes[0].Texto.toStdString();
    EXPECT_EQ(ventana->redibujos, 1) << "the chart is redrawn after the print";
    EXPECT_EQ(Rgb(hoja, 5, 5), 0xFFFFFFu);
    EXPECT_TRUE(GrisCerca(hoja, 300, AltoImpresion * 4 + 19 + 18)) << "the strip follows";

    siguiente = {SalidaImpresion::Cancelada, {}};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 2u);
    EXPECT_TRUE(Mensajes[1].Texto.contains(QStringLiteral("cancelado")));

    siguiente = {SalidaImpresion::Fallida, QStringLiteral("/solo/lectura/Carta NIMBORA.pdf")};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 3u);
    EXPECT_TRUE(Mensajes[2].Texto.contains(QStringLiteral("/solo/lectura/Carta NIMBORA.pdf")));

    siguiente = {SalidaImpresion::Fallida, {}};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 4u);
    EXPECT_TRUE(Mensajes[3].Texto.contains(QStringLiteral("impresora")));

    siguiente = {SalidaImpresion::Impresora, {}};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    EXPECT_EQ(Mensajes.size(), 4u) << "a page sent to the printer needs no message";
    EXPECT_EQ(ventana->redibujos, 5);
}

TEST_F(ImpresorConCielo, ElInterruptorYElBotonDeDos) {
    IncluirDatosLocali = Falso;
    ventana->AbreDialogo[7] = AbreImpresor;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Impresor*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        kit.sonidos.clear();
        QTest::mouseClick(d->Pic_Buleano13, Qt::LeftButton);
        EXPECT_TRUE(IncluirDatosLocali);
        EXPECT_EQ(kit.sonidos, std::vector<int16_t>({6}));
        QTest::mouseClick(d->Pic_BotAyuda, Qt::LeftButton);
        QTest::mouseClick(d->Pic_BotSalir, Qt::LeftButton);
    });
    ventana->Pic_Boton_MouseDown(7);
    EXPECT_TRUE(visto);
    EXPECT_EQ(kit.ayudas, std::vector<int>({2171}));
}

TEST(Pdf, SinImpresoraLaPaginaVaAUnArchivoNuevo) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir carpeta;
    const QString c = carpeta.path() + QStringLiteral("/Documentos/");
    int pintadas = 0;
    const PintaPagina pinta = [&](QPainter& p, double puntosPorMm) {
        ++pintadas;
        EXPECT_GT(puntosPorMm, 10);
        p.fillRect(QRectF(0, 0, 10 * puntosPorMm, 10 * puntosPorMm), Qt::black);
    };
    const ResultadoImpresion r = ImprimePagina(pinta, {210, 297}, nullptr, c);
    EXPECT_EQ(r.Salida, SalidaImpresion::Pdf);
    EXPECT_EQ(r.Archivo, c + QStringLiteral("Carta NIMBORA.pdf"));
    QFile f(r.Archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // A second print never replaces the first.
    const ResultadoImpresion r2 = ImprimePagina(pinta, {210, 297}, nullptr, c);
    EXPECT_EQ(r2.Archivo, c + QStringLiteral("Carta NIMBORA (2).pdf"));
    EXPECT_TRUE(QFile::exists(r.Archivo));
    EXPECT_EQ(pintadas, 2);

    const ResultadoImpresion mal =
        ImprimePagina(pinta, {210, 297}, nullptr, QStringLiteral("/proc/nimbora/"));
    EXPECT_EQ(mal.Salida, SalidaImpresion::Fallida);
    EXPECT_TRUE(mal.Archivo.startsWith(QStringLiteral("/proc/nimbora/")));
    EXPECT_EQ(pintadas, 2);
}
