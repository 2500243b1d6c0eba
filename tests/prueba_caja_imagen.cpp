#include "platform/caja_imagen.h"
#include "platform/superficie_registro.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace nimbora;

namespace {

// A 4 x 3 source whose every pixel has its own colour.
SuperficieImagen Origen() {
    SuperficieImagen o(4, 3);
    o.Escala(0, 0, 4, 3);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            o.Punto(static_cast<float>(c), static_cast<float>(f),
                    0x10 * (c + 1) + 0x1000 * (f + 1));
    return o;
}

QRgb Pixel(const SuperficieImagen& s, int c, int f) {
    return s.Imagen().pixel(c, f) & 0xFFFFFF;
}

} // namespace

TEST(CopiaImagen, RectanguloEnPixelesSinImportarLaEscala) {
    const SuperficieImagen o = Origen();
    SuperficieImagen d(10, 10);
    d.Escala(-1, 1, 2, -2); // a chart-like scale: the copy ignores it
    d.CopiaDe(o, 1, 1, 2, 2, 5, 6);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Pixel(d, 5 + i, 6 + j), Pixel(o, 1 + i, 1 + j)) << i << "," << j;
    EXPECT_EQ(Pixel(d, 4, 6), 0u);
    EXPECT_EQ(Pixel(d, 7, 6), 0u);
    EXPECT_EQ(Pixel(d, 5, 8), 0u);
}

TEST(CopiaImagen, EstiradaAlVecinoMasCercano) {
    const SuperficieImagen o = Origen();
    SuperficieImagen d(8, 6);
    // 2 x 1 source columns onto 4 x 3: each source pixel twice across,
    // three times down.
    d.EstiraDe(o, 1, 2, 2, 1, 0, 0, 4, 3);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Pixel(d, i, j), Pixel(o, 1 + i / 2, 2)) << i << "," << j;
    // The knob's stretch: 11 columns onto 13, first and last kept.
    SuperficieImagen ancho(11, 1), estrecho(13, 1);
    ancho.Escala(0, 0, 11, 1);
    for (int c = 0; c < 11; ++c)
        ancho.Punto(static_cast<float>(c), 0, c + 1);
    estrecho.EstiraDe(ancho, 0, 0, 11, 1, 0, 0, 13, 1);
    EXPECT_EQ(Pixel(estrecho, 0, 0), ARgb(1) & 0xFFFFFF);
    EXPECT_EQ(Pixel(estrecho, 12, 0), ARgb(11) & 0xFFFFFF);
}

TEST(CopiaImagen, OExclusivoSeDeshaceConUnaSegundaCopia) {
    const SuperficieImagen o = Origen();
    SuperficieImagen d(6, 6);
    d.PonColorFondo(0x336699);
    const QImage antes = d.Imagen();
    d.PonModo(MODO_XOR);
    d.CopiaDe(o, 0, 0, 4, 3, 1, 1);
    EXPECT_EQ(Pixel(d, 1, 1), ((ARgb(0x336699) & 0xFFFFFF) ^ Pixel(o, 0, 0)));
    d.CopiaDe(o, 0, 0, 4, 3, 1, 1);
    EXPECT_EQ(d.Imagen(), antes);
}

TEST(CopiaImagen, FueraDeLosBordesSeRecortaSinFallar) {
    const SuperficieImagen o = Origen();
    SuperficieImagen d(3, 3);
    d.CopiaDe(o, 2, 1, 4, 4, 1, 1); // source and target both run off
    EXPECT_EQ(Pixel(d, 1, 1), Pixel(o, 2, 1));
    EXPECT_EQ(Pixel(d, 2, 2), Pixel(o, 3, 2));
    d.CopiaDe(o, 0, 0, 4, 3, -10, -10);
    d.EstiraDe(o, 0, 0, 0, 3, 0, 0, 3, 3); // an empty source draws nothing
    EXPECT_EQ(Pixel(d, 0, 0), 0u);
}

TEST(CopiaImagen, ElRegistroAnotaOrigenYDestino) {
    const SuperficieImagen o = Origen();
    SuperficieRegistro r(50, 50);
    r.EstiraDe(o, 1, 2, 11, 19, 30, 17, 13, 19);
    ASSERT_EQ(r.Trazos.size(), 1u);
    const Trazo& t = r.Trazos[0];
    EXPECT_EQ(t.Que, Operacion::Copia);
    EXPECT_EQ(t.Origen[0], 1);
    EXPECT_EQ(t.Origen[2], 11);
    EXPECT_FLOAT_EQ(t.A[0], 30);
    EXPECT_FLOAT_EQ(t.A[2], 13);
}

TEST(TextoOpaco, PintaElFondoDetrasDeLasLetras) {
    SuperficieImagen s(80, 20);
    s.Escala(0, 0, 80, 20);
    s.PonColorFondo(0xC0C0C0);
    s.PonColorPluma(0xFF0000);
    s.Posiciona(0, 0);
    s.Texto(QStringLiteral("Zoom"));
    const int ancho = static_cast<int>(s.AnchoTexto(QStringLiteral("Zoom")));
    // Transparent: the grey stays between the letters. Now draw a white
    // line and write over it opaquely: the line is hidden under the text.
    s.Linea(0, 15, 79, 15, 0xFFFFFF);
    s.PonFondoTextoTransparente(false);
    s.Posiciona(0, 10);
    s.Texto(QStringLiteral("Zoom"));
    for (int c = 0; c < ancho; ++c)
        EXPECT_NE(Pixel(s, c, 15), 0xFFFFFFu) << c;
    EXPECT_EQ(Pixel(s, ancho + 2, 15), 0xFFFFFFu);
}

TEST(CajaImagen, EscalaDePixelesYRatonEnLaEscalaDeLaSuperficie) {
    CajaImagen caja;
    caja.resize(120, 60);
    EXPECT_EQ(caja.Superficie().AnchoPixeles(), 120);
    EXPECT_FLOAT_EQ(caja.Superficie().EscalaAncho(), 120);
    std::vector<std::tuple<int, float, float>> pulsos;
    caja.AlPulsar = [&](int16_t b, int16_t, float x, float y) { pulsos.emplace_back(b, x, y); };
    QTest::mouseClick(&caja, Qt::RightButton, {}, QPoint(30, 20));
    ASSERT_EQ(pulsos.size(), 1u);
    EXPECT_EQ(std::get<0>(pulsos[0]), BOTON_DERECHO);
    EXPECT_FLOAT_EQ(std::get<1>(pulsos[0]), 30);
    // A chart-like scale set by the owner is reported in its units.
    caja.PonEscalaPixeles(false);
    caja.Superficie().Escala(-1.2f, 0.6f, 2.4f, -1.2f);
    QTest::mouseClick(&caja, Qt::LeftButton, {}, QPoint(60, 30));
    ASSERT_EQ(pulsos.size(), 2u);
    EXPECT_NEAR(std::get<1>(pulsos[1]), 0, 1e-6);
    EXPECT_NEAR(std::get<2>(pulsos[1]), 0, 1e-6);
    caja.resize(240, 60); // the owner's scale stays
    EXPECT_FLOAT_EQ(caja.Superficie().EscalaAncho(), 2.4f);
    EXPECT_EQ(caja.Superficie().AnchoPixeles(), 240);
}

namespace {

struct CuentaPinturas : QObject {
    QObject* vigilado;
    int pinturas = 0;
    explicit CuentaPinturas(QObject* o) : vigilado(o) { o->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        pinturas += o == vigilado && e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// A box that another widget partly covers shows its surface, pixel for
// pixel, everywhere else; a refresh after a drawing shows the drawing, a
// refresh with nothing drawn since the last paint paints nothing.
TEST(CajaImagen, CubiertaEnParteYRefrescada) {
    QWidget ventana;
    ventana.resize(200, 100);
    auto* caja = new CajaImagen(&ventana);
    caja->setGeometry(0, 0, 200, 100);
    auto* tapa = new QWidget(&ventana);
    tapa->setGeometry(150, 0, 50, 40);
    QPalette p = tapa->palette();
    p.setColor(QPalette::Window, Qt::red);
    tapa->setPalette(p);
    tapa->setAutoFillBackground(true);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    SuperficieImagen& s = caja->Superficie();
    s.PonColorFondo(0x203040);
    for (int i = 0; i < 20; ++i)
        s.Linea(0, static_cast<float>(5 * i), 199, static_cast<float>(99 - 5 * i),
                0x10101 * (9 * i));
    CuentaPinturas cuenta(caja);
    s.Refresca();
    QCoreApplication::processEvents();
    EXPECT_EQ(cuenta.pinturas, 1);
    const QImage vista = ventana.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dibujo = s.Imagen();
    for (int f = 0; f < 100; ++f)
        for (int c = 0; c < 200; ++c) {
            const bool tapado = c >= 150 && f < 40;
            ASSERT_EQ(vista.pixel(c, f), tapado ? qRgb(255, 0, 0) : dibujo.pixel(c, f))
                << c << "," << f;
        }
    cuenta.pinturas = 0;
    s.Refresca();
    QCoreApplication::processEvents();
    EXPECT_EQ(cuenta.pinturas, 0);
    s.Punto(10, 10, 0xFFFFFF);
    s.Refresca();
    QCoreApplication::processEvents();
    EXPECT_EQ(cuenta.pinturas, 1);
}
