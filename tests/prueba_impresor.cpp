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
#include <QPageLayout>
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
        {35, "50", 75},         {34, "999", 210},     {35, "999", 297}, {34, "150", 150},
        {34, "150abc", 150},    {34, "150 5", 150},   {34, "abc", 100}, {34, "", 100},
        {34, "-150", 100},      {34, "180.4", 180.4}, {35, "+80", 80},  {34, "1e3", 100},
        {34, "180.4.5", 180.4},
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

// A size from a configuration outside the limits is shown and printed as
// it is until the user changes it: leaving its text untouched keeps it,
// typing or stepping brings it into range.
TEST_F(Impresor_, UnTamanoDeConfiguracionSeMantiene) {
    AnchoImpresion = 100;
    AltoImpresion = 50;
    Impresor d;
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(AnchoImpresion, 100);
    EXPECT_EQ(AltoImpresion, 50);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("50"));
    // The focus passes through both texts.
    d.Tex_Spin34->setFocus();
    QTest::keyClick(d.Tex_Spin34, Qt::Key_Return);
    QTest::keyClick(d.Tex_Spin35, Qt::Key_Return);
    ASSERT_TRUE(d.Pic_BotImprimir->hasFocus());
    EXPECT_EQ(AltoImpresion, 50);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("50"));
    // The page has the loaded height: 50 mm at 4 dots a millimetre.
    QImage carta(1024, 768, QImage::Format_RGB32);
    carta.fill(Qt::black);
    const QImage p = Pagina(carta, QImage());
    EXPECT_EQ(Rgb(p, 200, 190), 0xFFFFFFu);
    EXPECT_EQ(Rgb(p, 200, 205), 0xFFFFFFu);
    int negros = 0;
    for (int y = 0; y < 1188; ++y)
        negros += Rgb(p, 2, y) == 0xFFFFFFu ? 0 : 1;
    EXPECT_EQ(negros, 0) << "a black chart prints white";

    // One step up from 50 ends at the minimum, inside the limits.
    CursorActual = 21;
    kit.alBombear = [](int) { SpinPulsado = Falso; };
    QTest::mousePress(d.Pic_Spin35, Qt::LeftButton, {}, QPoint(10, 2));
    QTest::mouseRelease(d.Pic_Spin35, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(AltoImpresion, 75);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("75"));
    // Typing brings a value into range.
    AnchoImpresion = 500;
    Impresor otro;
    EXPECT_EQ(otro.Tex_Spin34->text().trimmed(), QStringLiteral("500"));
    otro.show();
    QApplication::setActiveWindow(&otro);
    otro.Tex_Spin34->setFocus();
    otro.Tex_Spin34->selectAll();
    QTest::keyClicks(otro.Tex_Spin34, QStringLiteral("600"));
    QTest::keyClick(otro.Tex_Spin34, Qt::Key_Return);
    EXPECT_EQ(AnchoImpresion, 210);
}

TEST_F(Impresor_, TextosDeLaFranja) {
    const QString fechaAntes = TextoFecha, horaAntes = TextoHora;
    FormatoHora = 1;
    auto t = TextosFranja();
    EXPECT_EQ(t[0].Texto, QStringLiteral("Málaga          ESP"));
    EXPECT_EQ(t[1].Texto, QStringLiteral("T.U. =  09 / 03 /  2084  -  12:00"));
    EXPECT_EQ(t[2].Texto, QStringLiteral("F.L. =  09 / 03 /  2084  -  13:00"));
    EXPECT_EQ(t[3].Texto, QStringLiteral("F.J. =  2482294,000000"));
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
    EXPECT_EQ(t[1].Texto, QStringLiteral("T.U. =  09 / 03 /  2084  -  00:00 P"));
    EXPECT_EQ(t[2].Texto, QStringLiteral("F.L. =  09 / 03 /  2084  -  02:00 P"))
        << "zone +1 and summer time: two hours after universal time";
    EXPECT_EQ(TextoFecha, fechaAntes) << "the state's date texts are left as they were";
    EXPECT_EQ(TextoHora, horaAntes);
}

TEST_F(Impresor_, LaFranjaSeDibujaEnSuSitio) {
    const QImage f = DibujaFranja();
    ASSERT_EQ(f.size(), QSize(577, 36));
    EXPECT_EQ(Rgb(f, 0, 10), 0x808080u);
    EXPECT_EQ(Rgb(f, 576, 30), 0x808080u);
    EXPECT_EQ(Rgb(f, 300, 17), 0x808080u);
    for (int x : {114, 280, 444}) {
        EXPECT_EQ(Rgb(f, x, 8), 0x808080u) << "upper rule " << x;
        EXPECT_NE(Rgb(f, x + 1, 8), 0x808080u) << "one pixel wide " << x;
    }
    for (int x : {141, 264, 369, 464})
        EXPECT_EQ(Rgb(f, x, 26), 0x808080u) << "lower rule " << x;
    EXPECT_EQ(Rgb(f, 114, 26), 0xFFFFFFu) << "the upper row's rules stop at the middle";
    int oscuros = 0;
    for (int y = 1; y < 35; ++y)
        for (int x = 1; x < 576; ++x)
            oscuros += qGray(f.pixel(x, y)) < 64;
    EXPECT_GT(oscuros, 200) << "the texts are written";
}

TEST(Recorte, LaCartaEnteraSinEstirarYCentrada) {
    const std::pair<QSize, QRect> casos[] = {
        {{1024, 768}, {0, 0, 800, 600}},   {{800, 600}, {0, 0, 800, 600}},
        {{1920, 1080}, {0, 75, 800, 450}}, {{1280, 1024}, {25, 0, 750, 600}},
        {{1280, 720}, {0, 75, 800, 450}},
    };
    for (const auto& [pantalla, rectangulo] : casos)
        EXPECT_EQ(RectanguloCarta(pantalla, {800, 600}), rectangulo)
            << pantalla.width() << "x" << pantalla.height();
    // A box of another shape than the screen's: the chart still keeps its
    // own.
    EXPECT_EQ(RectanguloCarta({1024, 768}, {800, 400}), QRect(133, 0, 533, 400));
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
    for (int y = 600; y < y0 - 1; ++y)
        for (int x = 0; x < 611; ++x)
            ASSERT_EQ(Rgb(p, x, y), 0xFFFFFFu)
                << "the gap between chart and strip " << x << "," << y;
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

// The whole chart the user sees is printed, undistorted: its four edges
// are on the page and a square of sky stays a square.
TEST_F(Impresor_, TodaLaCartaSinEstirarEnCadaPantalla) {
    AnchoImpresion = 200;
    AltoImpresion = 150;
    for (const QSize pantalla : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(pantalla.width()) + "x" + std::to_string(pantalla.height()));
        QImage carta(pantalla, QImage::Format_RGB32);
        carta.fill(Qt::black);
        // Red edges, and a red square of 200 x 200 pixels in the middle.
        for (int y = 0; y < carta.height(); ++y)
            for (int x = 0; x < carta.width(); ++x) {
                const bool borde =
                    x < 4 || y < 4 || x >= carta.width() - 4 || y >= carta.height() - 4;
                const bool cuadro =
                    std::abs(x - carta.width() / 2) < 100 && std::abs(y - carta.height() / 2) < 100;
                if (borde || cuadro) carta.setPixel(x, y, qRgb(255, 0, 0));
            }
        const QImage p = Pagina(carta, QImage());
        QRect cian, cuadro;
        for (int y = 0; y < 1188; ++y)
            for (int x = 0; x < 840; ++x)
                if (Rgb(p, x, y) == 0x00FFFFu) {
                    cian |= QRect(x, y, 1, 1);
                    if (std::abs(x - 400) < 150 && std::abs(y - 300) < 150)
                        cuadro |= QRect(x, y, 1, 1);
                }
        const QRect caja = RectanguloCarta(pantalla, {800, 600});
        EXPECT_EQ(cian, caja) << "the chart's edges are the printed box's";
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(caja));
        EXPECT_TRUE(caja.width() == 800 || caja.height() == 600) << "as large as fits";
        EXPECT_EQ(caja.center(), QRect(0, 0, 800, 600).center());
        EXPECT_NEAR(cuadro.width(), cuadro.height(), 1) << "a square stays a square";
        EXPECT_NEAR(cuadro.center().x(), 400, 1);
        EXPECT_NEAR(cuadro.center().y(), 300, 1);
    }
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

    siguiente = {SalidaImpresion::Fallida, QStringLiteral("/solo/lectura/Carta NIMBORA.pdf")};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 2u);
    EXPECT_TRUE(Mensajes[1].Texto.contains(QStringLiteral("/solo/lectura/Carta NIMBORA.pdf")));

    siguiente = {SalidaImpresion::Fallida, {}};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    ASSERT_EQ(Mensajes.size(), 3u);
    EXPECT_TRUE(Mensajes[2].Texto.contains(QStringLiteral("impresora")));

    siguiente = {SalidaImpresion::Impresora, {}};
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    EXPECT_EQ(Mensajes.size(), 3u) << "a page sent to the printer needs no message";
    EXPECT_EQ(ventana->redibujos, 4);
}

// The dialog opens with the switch drawn in its state, and the spins step
// only under the pointing hand.
TEST_F(Impresor_, AlAbrirElInterruptorYLosSpins) {
    IncluirDatosLocali = Falso;
    const QImage apagado = [] {
        Impresor d;
        return d.Pic_Buleano13->Superficie().Imagen().copy();
    }();
    IncluirDatosLocali = Verdadero;
    Impresor d;
    EXPECT_NE(d.Pic_Buleano13->Superficie().Imagen(), apagado);
    QTest::mouseClick(d.Pic_Buleano13, Qt::LeftButton);
    EXPECT_FALSE(IncluirDatosLocali);
    EXPECT_EQ(d.Pic_Buleano13->Superficie().Imagen(), apagado);

    d.show();
    AnchoImpresion = 150;
    kit.alBombear = [](int) { SpinPulsado = Falso; };
    CursorActual = 0;
    QTest::mousePress(d.Pic_Spin34, Qt::LeftButton, {}, QPoint(10, 2));
    QTest::mouseRelease(d.Pic_Spin34, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(AnchoImpresion, 150) << "no step without the pointing hand";
    CursorActual = 21;
    QTest::mousePress(d.Pic_Spin34, Qt::LeftButton, {}, QPoint(10, 2));
    QTest::mouseRelease(d.Pic_Spin34, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(AnchoImpresion, 155);
    EXPECT_EQ(AltoImpresion, 116);
    EXPECT_EQ(d.Tex_Spin35->text().trimmed(), QStringLiteral("116"));
}

// While the page is painted the screen shows the hourglass, and the
// default pointer after it.
TEST_F(ImpresorConCielo, ElRelojDeArenaMientrasImprime) {
    std::vector<int16_t> punteros;
    EnlacesActuales().PonPunteroPantalla = [&](int16_t p) { punteros.push_back(p); };
    std::vector<int16_t> alPintar;
    ServicioImpresion() = [&](const PintaPagina& pinta) {
        QImage hoja(840, 1188, QImage::Format_RGB32);
        QPainter p(&hoja);
        pinta(p, 4);
        alPintar = punteros;
        return ResultadoImpresion{SalidaImpresion::Impresora, {}};
    };
    Impresor d;
    QTest::mouseClick(d.Pic_BotImprimir, Qt::LeftButton);
    EXPECT_EQ(alPintar, std::vector<int16_t>{11});
    EXPECT_EQ(punteros, (std::vector<int16_t>{11, 0}));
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
    QTemporaryDir carpeta;
    const QString c = carpeta.path() + QStringLiteral("/Documentos/");
    int pintadas = 0;
    const PintaPagina pinta = [&](QPainter& p, double puntosPorMm) {
        ++pintadas;
        EXPECT_GT(puntosPorMm, 10);
        p.fillRect(QRectF(0, 0, 10 * puntosPorMm, 10 * puntosPorMm), Qt::black);
    };
    const ResultadoImpresion r = ImprimePagina(pinta, {210, 297}, QString(), c);
    EXPECT_EQ(r.Salida, SalidaImpresion::Pdf);
    EXPECT_EQ(r.Archivo, c + QStringLiteral("Carta NIMBORA.pdf"));
    QFile f(r.Archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // A second print never replaces the first.
    const ResultadoImpresion r2 = ImprimePagina(pinta, {210, 297}, QString(), c);
    EXPECT_EQ(r2.Archivo, c + QStringLiteral("Carta NIMBORA (2).pdf"));
    EXPECT_TRUE(QFile::exists(r.Archivo));
    EXPECT_EQ(pintadas, 2);

    const ResultadoImpresion mal =
        ImprimePagina(pinta, {210, 297}, QString(), QStringLiteral("/proc/nimbora/"));
    EXPECT_EQ(mal.Salida, SalidaImpresion::Fallida);
    EXPECT_TRUE(mal.Archivo.startsWith(QStringLiteral("/proc/nimbora/")));
    EXPECT_EQ(pintadas, 2);

    // A printer that does not exist fails without a dialog or a file.
    const ResultadoImpresion ninguna =
        ImprimePagina(pinta, {210, 297}, QStringLiteral("No existe"), c);
    EXPECT_EQ(ninguna.Salida, SalidaImpresion::Fallida);
    EXPECT_EQ(pintadas, 2);
}

// The chart's picture is stored losslessly: no JPEG stream in the file.
TEST_F(Impresor_, LaCartaEnElPdfSinPerdidas) {
    AnchoImpresion = 200;
    AltoImpresion = 150;
    QImage carta(1024, 768, QImage::Format_RGB32);
    carta.fill(Qt::black);
    for (int x = 0; x < 1024; x += 3)
        carta.setPixel(x, 384, qRgb(255, 255, 255));
    const QImage franja = DibujaFranja();
    QTemporaryDir carpeta;
    const ResultadoImpresion r = ImprimePagina(
        [&](QPainter& p, double puntosPorMm) { PintaPaginaCarta(p, puntosPorMm, carta, franja); },
        {210, 297}, QString(), carpeta.path() + QLatin1Char('/'));
    ASSERT_EQ(r.Salida, SalidaImpresion::Pdf);
    QFile f(r.Archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_EQ(pdf.count("/Subtype /Image"), 2) << "the chart and the strip";
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
}

// The printable area: the page less the margins the printer cannot print,
// in whole millimetres that never pass them.
TEST(Pagina, ElAreaImprimible) {
    struct Caso {
        QPageSize::PageSizeId papel;
        QMarginsF minimos;
        int ancho, alto;
    };
    const Caso casos[] = {
        {QPageSize::A4, {0, 0, 0, 0}, 210, 297},
        {QPageSize::A4, {4.23, 4.23, 4.23, 4.23}, 201, 288},
        {QPageSize::Letter, {6.35, 6.35, 6.35, 14.8}, 203, 258},
    };
    for (const Caso& c : casos) {
        const QPageLayout pagina(QPageSize(c.papel), QPageLayout::Portrait, QMarginsF(),
                                 QPageLayout::Millimeter, c.minimos);
        const TamanoPaginaMm a = AreaImprimible(pagina);
        EXPECT_EQ(a.Ancho, c.ancho) << c.minimos.left();
        EXPECT_EQ(a.Alto, c.alto) << c.minimos.left();
    }
}
