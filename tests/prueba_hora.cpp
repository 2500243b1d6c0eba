#include "dialogs/hora.h"
#include "model/calendario.h"
#include "model/enlaces.h"
#include "model/estado.h"
#include "model/proyeccion.h"
#include "model/reloj.h"
#include "platform/formato.h"
#include "render/capas.h"
#include "tests/ayuda.h"
#include "tests/ayuda_carta.h"
#include "tests/ayuda_kit.h"
#include "ui/cielo.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using namespace nimbora;
using namespace nimbora::prueba;

namespace {

struct Fecha {
    int dia, mes, ano, hora, minuto;
};

double JD(const Fecha& f) {
    return CalculaFechaJuliana(ClaveFecha(f.dia, f.mes, f.ano, f.hora, f.minuto));
}

Fecha Leida(double jd) {
    ConvierteDJFecha(jd);
    return {FecDia, FecMes, FecAno, FecHora, FecMinuto};
}

std::string Texto(const Fecha& f) {
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(f.dia)
        .arg(f.mes)
        .arg(f.ano)
        .arg(f.hora)
        .arg(f.minuto)
        .toStdString();
}

struct Hora_ : ::testing::Test {
    void SetUp() override {
        PreparaModelo();
        EstadoPorDefecto();
        ZonaHoraria = 0;
        HorarioVerano = Falso;
        FormatoHora = 1;
        CambiaFecha();
        EnlacesActuales().AhoraLocal = [this] { return ahora; };
        EnlacesActuales().RefrescaHora = [this] {
            if (dialogo) dialogo->MuestraCampos();
        };
        ventana = std::make_unique<Cielo>();
        ventana->resize(1024, 768);
        ventana->Form_Load();
        AjustaEscala();
        CalculaAzimutVista();
        dialogo = std::make_unique<Hora>();
        dialogo->show();
    }
    void TearDown() override { dialogo.reset(); }
    // Types into a field and leaves it.
    void Escribe(QLineEdit* t, const QString& texto) {
        t->setFocus();
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, texto);
        dialogo->ConfirmaCampo();
    }
    void Pon(const Fecha& f) {
        FechaJuliana = JD(f);
        CambiaFecha();
    }
    KitDePrueba kit;
    double ahora = 45000.5;
    std::unique_ptr<Cielo> ventana;
    std::unique_ptr<Hora> dialogo;
};

} // namespace

TEST_F(Hora_, LosCamposMuestranElReloj) {
    ZonaHoraria = 2;
    HorarioVerano = Verdadero;
    Pon({15, 4, 2023, 10, 30});
    EXPECT_EQ(dialogo->Tex_FecDia[1]->text(), QStringLiteral("15"));
    EXPECT_EQ(dialogo->Tex_FecMes[1]->text(), QStringLiteral("04"));
    EXPECT_EQ(dialogo->Tex_Hora[1]->text(), QStringLiteral("10:30"));
    EXPECT_EQ(dialogo->Tex_Hora[2]->text(), QStringLiteral("13:30"));
}

// The date fields: each held to its range and the day to its month.
TEST_F(Hora_, FechaEscrita) {
    const struct {
        Fecha inicio;
        int campo; // 0 day, 1 month, 2 year
        const char* texto;
        Fecha esperada;
    } casos[] = {
        {{15, 4, 2023, 10, 30}, 0, "31", {30, 4, 2023, 10, 30}},
        {{15, 6, 2023, 10, 30}, 0, "31", {30, 6, 2023, 10, 30}},
        {{15, 9, 2023, 10, 30}, 0, "31", {30, 9, 2023, 10, 30}},
        {{15, 11, 2023, 10, 30}, 0, "31", {30, 11, 2023, 10, 30}},
        {{15, 12, 2023, 10, 30}, 0, "31", {31, 12, 2023, 10, 30}},
        {{15, 4, 2023, 10, 30}, 0, "0", {1, 4, 2023, 10, 30}},
        {{15, 4, 2023, 10, 30}, 0, "7", {7, 4, 2023, 10, 30}},
        {{10, 2, 2024, 10, 30}, 0, "30", {29, 2, 2024, 10, 30}},
        {{10, 2, 2023, 10, 30}, 0, "30", {28, 2, 2023, 10, 30}},
        {{10, 2, 1900, 10, 30}, 0, "29", {28, 2, 1900, 10, 30}}, // Gregorian: not leap
        {{10, 2, 1500, 10, 30}, 0, "30", {29, 2, 1500, 10, 30}}, // Julian: leap
        {{15, 4, 2023, 10, 30}, 1, "13", {15, 12, 2023, 10, 30}},
        {{31, 1, 2023, 10, 30}, 1, "4", {30, 4, 2023, 10, 30}},
        {{31, 8, 2023, 10, 30}, 1, "9", {30, 9, 2023, 10, 30}},
        {{31, 5, 2023, 10, 30}, 1, "6", {30, 6, 2023, 10, 30}},
        {{31, 10, 2023, 10, 30}, 1, "11", {30, 11, 2023, 10, 30}},
        {{31, 1, 2023, 10, 30}, 1, "2", {28, 2, 2023, 10, 30}},
        {{29, 2, 2024, 10, 30}, 2, "2023", {28, 2, 2023, 10, 30}},
        {{15, 4, 2023, 10, 30}, 2, "8500", {15, 4, 7999, 10, 30}},
        {{15, 4, 2023, 10, 30}, 2, "-6000", {15, 4, -4713, 10, 30}},
        {{15, 4, 2023, 10, 30}, 2, "", {15, 4, 1, 10, 30}},
        {{15, 4, 2023, 10, 30}, 2, "-", {15, 4, -1, 10, 30}},
        {{15, 4, 2023, 10, 30}, 2, "-44", {15, 4, -44, 10, 30}},
    };
    for (const auto& c : casos) {
        Pon(c.inicio);
        QLineEdit* t = c.campo == 0   ? dialogo->Tex_FecDia[1]
                       : c.campo == 1 ? dialogo->Tex_FecMes[1]
                                      : dialogo->Tex_FecAno[1];
        Escribe(t, QString::fromUtf8(c.texto));
        const Fecha f = Leida(FechaJuliana);
        EXPECT_EQ(Texto(f), Texto(c.esperada)) << c.campo << " " << c.texto;
    }
}

TEST_F(Hora_, HoraEscrita) {
    const struct {
        int formato;
        const char* texto;
        int hora, minuto;
    } casos[] = {
        {1, "9", 9, 0},      {1, "14:7", 14, 59},   {1, "25", 23, 0},        {1, "8.45", 8, 45},
        {1, "", 0, 0},       {0, "3:15 p", 15, 15}, {0, "12:30 PM", 23, 30}, {0, "9:05", 9, 5},
        {0, "9:05 a", 9, 5}, {0, "4:00 XY", 4, 0},
    };
    for (const auto& c : casos) {
        FormatoHora = static_cast<int16_t>(c.formato);
        Pon({15, 4, 2023, 10, 30});
        Escribe(dialogo->Tex_Hora[1], QString::fromUtf8(c.texto));
        const Fecha f = Leida(FechaJuliana);
        EXPECT_EQ(Texto(f), Texto({15, 4, 2023, c.hora, c.minuto})) << c.formato << c.texto;
    }
}

// In the 12-hour form an afternoon time survives a change of the date.
TEST_F(Hora_, DoceHorasConservaLaTarde) {
    FormatoHora = 0;
    Pon({15, 4, 2023, 14, 30});
    Escribe(dialogo->Tex_FecDia[1], QStringLiteral("16"));
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({16, 4, 2023, 14, 30}));
    Escribe(dialogo->Tex_FecMes[1], QStringLiteral("5"));
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({16, 5, 2023, 14, 30}));
}

// The local group: the zone and the summer hour come off.
TEST_F(Hora_, GrupoLocal) {
    ZonaHoraria = 2;
    HorarioVerano = Verdadero;
    Pon({15, 4, 2023, 10, 30});
    Escribe(dialogo->Tex_Hora[2], QStringLiteral("10:00"));
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({15, 4, 2023, 7, 0}));
    Escribe(dialogo->Tex_FecDia[2], QStringLiteral("20"));
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({20, 4, 2023, 7, 0}));

    // The summer-time switch moves only the local fields.
    const double antes = FechaJuliana;
    dialogo->Pic_Buleano_MouseDown();
    EXPECT_FALSE(HorarioVerano);
    EXPECT_EQ(FechaJuliana, antes);
    EXPECT_EQ(dialogo->Tex_Hora[2]->text(), QStringLiteral("09:00"));
    EXPECT_EQ(dialogo->Tex_Hora[1]->text(), QStringLiteral("07:00"));
}

TEST_F(Hora_, ZonaEscrita) {
    const struct {
        const char* texto;
        float zona;
    } casos[] = {{"5,3", 5}, {"5.3", 5}, {"14", 12}, {"-3,5", -3.5f}, {"", 1}, {"zz", 1}};
    for (const auto& c : casos) {
        ZonaHoraria = 1;
        Escribe(dialogo->Spin31.Tex, QString::fromUtf8(c.texto));
        EXPECT_EQ(ZonaHoraria, c.zona) << c.texto;
        EXPECT_EQ(dialogo->Spin31.Tex->text(), FormateaNumero(c.zona, TablaSpin[31].Formato));
    }
}

// Now, next noon and next midnight from the injected local clock (days
// since 30 December 1899), with zone 1.
TEST_F(Hora_, Preajustes) {
    ZonaHoraria = 1;
    const double base = 45000 + 2415018.5; // local midnight starting day 45000
    const struct {
        int16_t boton;
        double local; // hours after that midnight
        double esperada;
    } casos[] = {
        {43, 15, 24}, {43, 1, 24},  {43, 0, 0},     {42, 10, 12},
        {42, 12, 12}, {42, 13, 36}, {41, 9.5, 9.5},
    };
    for (const auto& c : casos) {
        ahora = 45000 + c.local / 24;
        dialogo->Pic_Pulsador_MouseDown(c.boton);
        EXPECT_NEAR(FechaJuliana, base + c.esperada / 24 - 1.0 / 24, 1e-6)
            << c.boton << " " << c.local;
    }
}

// Holding a key: solar years keep the day and time and skip year 0; every
// key stops at the ends of the calendar.
TEST_F(Hora_, TeclasDePaso) {
    TipoTiempo = 1;
    CursorActual = 21;
    int pases = 0;
    kit.alBombear = [&](int) {
        if (++pases >= 3) TeclaPulsada = Falso;
    };
    Pon({15, 4, 1, 10, 30});
    dialogo->Pic_TeclaAD_MouseDown(4, 25); // lower half: backwards
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({15, 4, -3, 10, 30}));
    EXPECT_TRUE(PermiteEditarFecha);

    pases = 0;
    Pon({15, 4, 7997, 10, 30});
    kit.alBombear = [&](int) {
        if (++pases >= 50) TeclaPulsada = Falso;
    };
    dialogo->Pic_TeclaAD_MouseDown(4, 2);
    EXPECT_EQ(Leida(FechaJuliana).ano, 7999);
    EXPECT_LT(pases, 5);

    for (int tipo : {0, 1}) {
        TipoTiempo = static_cast<int16_t>(tipo);
        pases = 0;
        Pon({1, 1, -4712, 0, 0});
        CursorActual = 21;
        dialogo->Pic_TeclaAD_MouseDown(tipo == 1 ? 6 : 5, 25);
        EXPECT_LT(pases, 5) << tipo;
        EXPECT_EQ(Leida(FechaJuliana).ano, -4713) << tipo;
    }
}

// A typed time is applied by the exit, which redraws the chart once.
TEST_F(Hora_, SalidaAplicaElCampo) {
    Pon({15, 4, 2023, 10, 30});
    QLineEdit* t = dialogo->Tex_Hora[1];
    t->setFocus();
    t->selectAll();
    QTest::keyClick(t, Qt::Key_Delete);
    QTest::keyClicks(t, QStringLiteral("18:45"));
    dialogo->Pic_BotSalir_MouseDown();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(Texto(Leida(FechaJuliana)), Texto({15, 4, 2023, 18, 45}));
    ASSERT_FALSE(kit.sonidos.empty());
    EXPECT_EQ(kit.sonidos.back(), 9);
}

TEST_F(Hora_, EnterEncadenaLosCampos) {
    QApplication::setActiveWindow(dialogo.get());
    dialogo->Tex_FecDia[2]->setFocus();
    QTest::keyClick(dialogo->Tex_FecDia[2], Qt::Key_Return);
    EXPECT_TRUE(dialogo->Tex_FecMes[2]->hasFocus());
    QTest::keyClick(dialogo->Tex_FecMes[2], Qt::Key_Return);
    EXPECT_TRUE(dialogo->Tex_FecAno[2]->hasFocus());
    QTest::keyClick(dialogo->Tex_FecAno[2], Qt::Key_Return);
    EXPECT_TRUE(dialogo->Tex_Hora[2]->hasFocus());
    QTest::keyClick(dialogo->Tex_Hora[2], Qt::Key_Return);
    EXPECT_TRUE(dialogo->Pic_BotSalir->hasFocus());
}

// What a configuration loaded while the dialog was hidden shows at the next
// opening; the close box leaves as the exit does.
TEST_F(Hora_, AlAbrirMuestraElEstado) {
    dialogo->hide();
    TipoTiempo = 0;
    dialogo->show();
    EXPECT_TRUE(dialogo->Opt_Siderea->isChecked());
    dialogo->close();
    EXPECT_FALSE(dialogo->isVisible());
    TipoTiempo = 1;
    dialogo->show();
    EXPECT_TRUE(dialogo->Opt_Solar->isChecked());
    QTest::mouseClick(dialogo->Opt_Siderea, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(TipoTiempo, 0);
}

// At the calendar's ends the local fields show a date outside it (1 January
// 8000, or 4714 BC). A field entered and left without a change, with a
// click or with Tab, and the zone typed after a click in a local field,
// leave the clock where it was.
TEST_F(Hora_, UnCampoSinCambiosNoMueveElReloj) {
    const auto local = [this](int c) {
        return [this, c] {
            return c == 0   ? dialogo->Tex_FecDia[2]
                   : c == 1 ? dialogo->Tex_FecMes[2]
                   : c == 2 ? dialogo->Tex_FecAno[2]
                            : dialogo->Tex_Hora[2];
        };
    };
    const struct {
        const char* que;
        Fecha ut;
        float zona;
        std::function<QLineEdit*()> campo;
        const char* local; // the local year the fields show
    } casos[] = {
        {"8000 year", {31, 12, 7999, 23, 59}, 2, local(2), "8000"},
        {"8000 day", {31, 12, 7999, 23, 59}, 2, local(0), "8000"},
        {"8000 month", {31, 12, 7999, 23, 59}, 2, local(1), "8000"},
        {"8000 time", {31, 12, 7999, 23, 59}, 2, local(3), "8000"},
        {"4714 BC year", {1, 1, -4713, 0, 0}, -12, local(2), "-4714"},
        {"4714 BC time", {1, 1, -4713, 0, 0}, -12, local(3), "-4714"},
    };
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    for (const auto& c : casos) {
        for (const int modo : {0, 1, 2}) { // click and Tab, Tab in and out, click then zone
            SCOPED_TRACE(std::string(c.que) + " " + std::to_string(modo));
            ZonaHoraria = c.zona;
            Pon(c.ut);
            ASSERT_EQ(Texto(Leida(FechaJuliana)), Texto(c.ut));
            ASSERT_EQ(dialogo->Tex_FecAno[2]->text().trimmed(), QString::fromUtf8(c.local));
            const double antes = FechaJuliana;
            QLineEdit* t = c.campo();
            if (modo == 1) {
                QWidget* previo = t->previousInFocusChain();
                previo->setFocus();
                QTest::keyClick(previo, Qt::Key_Tab);
            } else {
                QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
            }
            ASSERT_TRUE(t->hasFocus());
            if (modo == 2) {
                QLineEdit* zona = dialogo->Spin31.Tex;
                QTest::mouseClick(zona, Qt::LeftButton, {}, QPoint(zona->width() / 2, 5));
                ASSERT_TRUE(zona->hasFocus());
                QTest::keyClicks(zona, QStringLiteral("1"));
                QTest::keyClick(zona, Qt::Key_Tab);
                EXPECT_EQ(ZonaHoraria, 1.0f);
            } else {
                QTest::keyClick(t, Qt::Key_Tab);
                EXPECT_FALSE(t->hasFocus());
            }
            EXPECT_EQ(FechaJuliana, antes);
        }
    }
}
