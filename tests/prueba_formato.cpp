#include "platform/ansi.h"
#include "platform/formato.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace nimbora;

TEST(Formato, Mascaras) {
    struct Caso {
        double valor;
        const char16_t* mascara;
        const char16_t* esperado;
    };
    const Caso casos[] = {
        {5, u"00", u"05"},
        {12, u"00", u"12"},
        {123, u"00", u"123"},
        {2005, u"#####", u"2005"},
        {-4713, u"#####", u"-4713"},
        {1.5, u"##0.0", u"1,5"},
        {-12, u"##0.0", u"-12,0"},
        {0, u"#0.0", u"0,0"},
        {2482294.0, u"#######0.000000", u"2482294,000000"},
        {-0.5, u"#######0.000000", u"-0,500000"},
        {3.04, u" 0.0;-0.0", u" 3,0"},
        {-1.46, u" 0.0;-0.0", u"-1,5"},
        {100, u"##0", u"100"},
        {7, u"#0", u"7"},
        // A negative value that rounds to zero has no sign left to show.
        {-0.04, u"##0.0", u"0,0"},
        {-0.049, u"#0.0", u"0,0"},
        {-0.4, u"##0", u"0"},
        {-0.0000004, u"#######0.000000", u"0,000000"},
        {-0.06, u"#0.0", u"-0,1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormateaNumero(c.valor, c.mascara), QString::fromUtf16(c.esperado))
            << c.valor << " " << QString::fromUtf16(c.mascara).toStdString();
    EXPECT_EQ(FormateaNumero(1.5, u"0.0", QLatin1Char('.')), QStringLiteral("1.5"));
}

TEST(Formato, TextoYAlineado) {
    EXPECT_EQ(FormateaTexto(QStringLiteral("NO"), u"@@@"), QStringLiteral(" NO"));
    EXPECT_EQ(FormateaTexto(QStringLiteral("ABCD"), u"@@"), QStringLiteral("ABCD"));
    EXPECT_EQ(Alinea(-4713, 5), QStringLiteral("-4713"));
    EXPECT_EQ(Alinea(7, 3), QStringLiteral("  7"));
    EXPECT_EQ(Alinea(12345, 3), QStringLiteral("12345"));
}

TEST(Formato, LeeNumero) {
    EXPECT_EQ(LeeNumero(u"  12"), 12);
    EXPECT_EQ(LeeNumero(u"-4713"), -4713);
    EXPECT_EQ(LeeNumero(u""), 0);
    EXPECT_EQ(LeeNumero(u"abc"), 0);
    EXPECT_EQ(LeeNumero(u"7x9"), 7);
    EXPECT_DOUBLE_EQ(LeeNumero(u"1.25"), 1.25);
    EXPECT_DOUBLE_EQ(LeeNumero(u"1,25", QLatin1Char(',')), 1.25);
    EXPECT_EQ(LeeNumero(u"1,25"), 1);
}

// A number too large for a double reads as an infinity of its sign, which
// any range check refuses; one too small to hold reads 0.
TEST(Formato, NumerosQueNoCabenEnUnDoble) {
    const QString ceros(400, QLatin1Char('0'));
    struct Caso {
        QString texto;
        double esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("1") + ceros, HUGE_VAL},
        {QStringLiteral("  -9") + ceros + QStringLiteral("x"), -HUGE_VAL},
        {QStringLiteral("+00") + QStringLiteral("7") + ceros + QStringLiteral(".5"), HUGE_VAL},
        {QStringLiteral("0.") + ceros + QStringLiteral("1"), 0},
        {QStringLiteral("-0.") + ceros + QStringLiteral("1"), 0},
        {ceros, 0},
        {QStringLiteral("1") + QString(300, QLatin1Char('0')), 1e300},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeeNumero(c.texto), c.esperado) << c.texto.left(8).toStdString();
}

TEST(Formato, AEntero) {
    struct Caso {
        double valor;
        long long esperado;
    };
    const Caso casos[] = {{3.9, 3},      {-3.9, -3},      {NAN, 0},         {1e300, 100},
                          {-1e300, -50}, {HUGE_VAL, 100}, {-HUGE_VAL, -50}, {100, 100}};
    for (const Caso& c : casos)
        EXPECT_EQ(AEntero(c.valor, -50, 100), c.esperado) << c.valor;
    EXPECT_EQ(AEntero(1e19, 0, std::numeric_limits<long long>::max()),
              std::numeric_limits<long long>::max());
}

TEST(Ansi, IdaYVuelta) {
    const QString s = QStringLiteral("Cúmulo € Málaga ñ Ü");
    const QByteArray b = AAnsi(s);
    EXPECT_EQ(b.size(), s.size());
    EXPECT_EQ(static_cast<unsigned char>(b[1]), 0xFA);
    EXPECT_EQ(static_cast<unsigned char>(b[7]), 0x80);
    EXPECT_EQ(DeAnsi(b), s);
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        EXPECT_EQ(AAnsi(DeAnsi(&c, 1)), QByteArray(1, c)) << i;
    }
    EXPECT_EQ(AAnsi(QStringLiteral("α")), QByteArray("?"));
}
