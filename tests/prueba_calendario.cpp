/*
 * Checks the conversions between Julian day numbers and calendar fields, date keys and display
 * texts. ConvierteDJFecha takes a day number and leaves its result in the shared Fec fields, while
 * ClaveFecha and CalculaFechaJuliana make the way back through a text key. One test walks the
 * calendar day by day against a hand-written counter and libnova; the others pin the edges: the
 * 1582 change, the missing year zero, the hour 24, both clock formats and values out of range. The
 * fields and texts are overwritten by the next conversion, so each must be checked before another
 * call.
 */
#include "model/calendario.h"
#include "model/estado.h"
#include "tests/ayuda.h"

#include <cmath>
#include <gtest/gtest.h>
#include <libnova/julian_day.h>

using namespace nimbora;

namespace {

// An independent day counter: the historical calendar day by day.
struct Dia {
    // The start is the day that begins at Julian day -0.5, so after n steps the counter stands on
    // the day that begins at -0.5 + n.
    int ano = -4713, mes = 1, dia = 1;

    // With no year zero, year -1 is the one just before 1, so negative years are shifted by one
    // before the test: -5 gives -4 and is leap, -4 gives -3 and is not. The century rule applies
    // only after 1582.
    static bool Bisiesto(int y) {
        if (y < 0) return (y + 1) % 4 == 0;
        if (y <= 1582) return y % 4 == 0;
        return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    }
    int DiasDelMes() const {
        static const int dias[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return mes == 2 && Bisiesto(ano) ? 29 : dias[mes];
    }
    void Siguiente() {
        // The ten dates from 5 to 14 October 1582 do not exist, yet the day number goes on without
        // a gap.
        if (ano == 1582 && mes == 10 && dia == 4) {
            dia = 15;
            return;
        }
        if (++dia > DiasDelMes()) {
            dia = 1;
            if (++mes > 12) {
                mes = 1;
                // Year -1 is followed by year 1.
                if (++ano == 0) ano = 1;
            }
        }
    }
};

class Calendario : public ::testing::Test {
  protected:
    void SetUp() override { prueba::PreparaModelo(); }
};

void EsperaFecha(double jd, int ano, int mes, int dia, int hora, int minuto) {
    ConvierteDJFecha(jd);
    EXPECT_EQ(FecAno, ano) << jd;
    EXPECT_EQ(FecMes, mes) << jd;
    EXPECT_EQ(FecDia, dia) << jd;
    EXPECT_EQ(FecHora, hora) << jd;
    EXPECT_EQ(FecMinuto, minuto) << jd;
}

} // namespace

TEST_F(Calendario, CadaDiaDelIntervaloIdaYVuelta) {
    Dia d;
    long errores = 0;
    for (long n = 0;; ++n) {
        // 37 and 1440 share no factor, so any 1440 days in a row go through every minute of the
        // day once.
        const int minuto = static_cast<int>((n * 37) % 1440);
        const double jd = -0.5 + static_cast<double>(n) + minuto / 1440.0;
        ConvierteDJFecha(jd);
        const bool campos = FecAno == d.ano && FecMes == d.mes && FecDia == d.dia &&
                            FecHora == minuto / 60 && FecMinuto == minuto % 60;
        const double vuelta =
            CalculaFechaJuliana(ClaveFecha(d.dia, d.mes, d.ano, minuto / 60, minuto % 60));

        // libnova counts a year 0, so -1 is passed as 0 and -4713 as -4712.
        ln_date fecha{d.ano < 0 ? d.ano + 1 : d.ano, d.mes, d.dia, 0, 0, 0.0};
        double nova = ln_get_julian_day(&fecha);
        // The oracle puts 4 October 1582 in the Gregorian calendar.
        if (d.ano == 1582 && d.mes == 10 && d.dia == 4) nova += 10;
        const double base = -0.5 + static_cast<double>(n);

        // 1e-7 of a day is under a hundredth of a second: far less than a minute, yet well above
        // the rounding of a double of this size.
        if (!campos || std::fabs(vuelta - jd) > 1e-7 || std::fabs(nova - base) > 1e-7) {
            // Every mismatch is counted but only the first nine are printed, as one mistake could
            // repeat over millions of days.
            if (++errores < 10)
                ADD_FAILURE() << d.dia << "/" << d.mes << "/" << d.ano << " jd " << jd << " fields "
                              << FecDia << "/" << FecMes << "/" << FecAno << " " << FecHora << ":"
                              << FecMinuto << " key " << vuelta << " libnova " << nova;
        }
        if (d.ano == 7999 && d.mes == 12 && d.dia == 31) {
            // The highest date allowed is the last minute of this day, 23:59, not the midnight
            // after it.
            EXPECT_DOUBLE_EQ(base + 1 - 1.0 / 1440, FechaJulianaMaxima());
            break;
        }
        d.Siguiente();
    }
    EXPECT_EQ(errores, 0);
}

TEST_F(Calendario, FechasSenaladas) {
    struct Caso {
        double jd;
        int ano, mes, dia, hora, minuto;
    };
    // Two results here are easy to take for mistakes. Midnight at 2299160.5 reads as 5 October
    // 1582, and as the 15th one minute later; the daily walk meets that day at minute 957, so only
    // this table covers it. An instant just short of midnight rounds to hour 24 of the old day,
    // not to hour 0 of the next.
    const Caso casos[] = {
        {2451545.0, 2000, 1, 1, 12, 0}, {0.0, -4713, 1, 1, 12, 0},
        {-0.5, -4713, 1, 1, 0, 0},      {-1.0, -4714, 12, 31, 12, 0},
        {1721057.5, -1, 1, 1, 0, 0},    {1721422.5, -1, 12, 31, 0, 0},
        {1721423.5, 1, 1, 1, 0, 0},     {2299159.5, 1582, 10, 4, 0, 0},
        {2299160.5, 1582, 10, 5, 0, 0}, {2299160.5 + 1.0 / 1440, 1582, 10, 15, 0, 1},
        {2482294.0, 2084, 3, 9, 12, 0}, {2451544.5 - 1e-9, 1999, 12, 31, 24, 0},
    };
    for (const Caso& c : casos)
        EsperaFecha(c.jd, c.ano, c.mes, c.dia, c.hora, c.minuto);
}

TEST_F(Calendario, Claves) {
    // A key has 13 characters with no separators: two each for day, month, hour and minute and
    // five for the year, padded with blanks on the left.
    EXPECT_EQ(ClaveFecha(5, 3, 2005, 14, 7), QStringLiteral(" 5 3 200514 7"));
    EXPECT_EQ(ClaveFecha(1, 1, -4713, 0, 0), QStringLiteral(" 1 1-4713 0 0"));
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(15, 10, 1582, 0, 0)), 2299160.5);
    // 5 October 1582 gives the same number as the 15th, which lets the midnight field values of
    // the change convert back.
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(5, 10, 1582, 0, 0)), 2299160.5);
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(4, 10, 1582, 0, 0)), 2299159.5);
    // Year 0 reads as year 1, and below, a year past the last one reads as 7999.
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(1, 3, 0, 6, 0)),
                     CalculaFechaJuliana(ClaveFecha(1, 3, 1, 6, 0)));
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(9, 3, 9000, 12, 0)),
                     CalculaFechaJuliana(ClaveFecha(9, 3, 7999, 12, 0)));
    // Hour 24 is accepted and gives the next day's midnight, so fields rounded up to 24:00 still
    // convert back.
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(ClaveFecha(31, 12, 1999, 24, 0)), 2451544.5);
    // Leading zeros read as blanks do.
    EXPECT_DOUBLE_EQ(CalculaFechaJuliana(QStringLiteral("0503020051407")),
                     CalculaFechaJuliana(ClaveFecha(5, 3, 2005, 14, 7)));
}

TEST_F(Calendario, Bisiestos) {
    const std::pair<int, bool> casos[] = {{1900, false}, {2000, true}, {1500, true}, {1582, false},
                                          {-1, true},    {-5, true},   {-4, false},  {0, false},
                                          {1600, true},  {2100, false}};
    for (const auto& [y, esperado] : casos)
        EXPECT_EQ(EsBisiesto(static_cast<int16_t>(y)), esperado ? Verdadero : Falso) << y;
}

TEST_F(Calendario, Textos) {
    struct Caso {
        double jd;
        int formato;
        const char16_t* fecha;
        const char16_t* hora;
    };
    const double marzo2005 = CalculaFechaJuliana(ClaveFecha(5, 3, 2005, 14, 7));
    // In format 2, hours from 12 up lose 12 and take PM: noon is 00:00 PM, 14:07 is 02:07 PM and
    // the rounded hour 24 is 12:00 PM.
    const Caso casos[] = {
        {marzo2005, 1, u"05 / 03 /  2005", u"14:07"},
        {marzo2005, 2, u"05 / 03 /  2005", u"02:07 PM"},
        {-0.5, 1, u"01 / 01 / -4713", u"00:00"},
        {1721422.5 - 7, 1, u"24 / 12 /    -1", u"00:00"},
        {2451545.0, 2, u"01 / 01 /  2000", u"00:00 PM"},
        {2451544.5, 2, u"01 / 01 /  2000", u"00:00 AM"},
        {2451544.5 - 1e-9, 1, u"31 / 12 /  1999", u"24:00"},
        {2451544.5 - 1e-9, 2, u"31 / 12 /  1999", u"12:00 PM"},
        {2451545.0 + 11.5 / 24, 2, u"01 / 01 /  2000", u"11:30 PM"},
    };
    for (const Caso& c : casos) {
        FormatoHora = static_cast<int16_t>(c.formato);
        FormateaFechaHora(c.jd);
        EXPECT_EQ(TextoFecha, QString::fromUtf16(c.fecha)) << c.jd;
        EXPECT_EQ(TextoHora, QString::fromUtf16(c.hora)) << c.jd;
    }
}

// The calendar fields come from any double; a date key with a month out of
// the table reads as the nearer month.
TEST_F(Calendario, CualquierValor) {
    const double valores[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 3e9, -3e9};
    // Format 1 gives the five characters of "HH:MM" that the size check below expects; format 2
    // would add the AM or PM.
    FormatoHora = 1;
    for (double v : valores) {
        ConvierteDJFecha(v);
        EXPECT_GE(FecMes, 1) << v;
        EXPECT_LE(FecMes, 12) << v;
        EXPECT_GE(FecDia, 1) << v;
        EXPECT_LE(FecDia, 31) << v;
        EXPECT_GE(FecHora, 0) << v;
        EXPECT_LE(FecHora, 23) << v;
        EXPECT_GE(FecMinuto, 0) << v;
        EXPECT_LE(FecMinuto, 59) << v;
        EXPECT_GE(FecAno, -4714) << v;
        FormateaFechaHora(v);
        EXPECT_EQ(TextoHora.size(), 5) << v;
    }
    ConvierteDJFecha(INFINITY);
    EXPECT_GT(FecAno, 7999);
    ConvierteDJFecha(-INFINITY);
    // -4714 is the lowest year given back, the same one that day -1.0 falls in.
    EXPECT_EQ(FecAno, -4714);
    EXPECT_EQ(CalculaFechaJuliana(ClaveFecha(1, 99, 2000, 0, 0)),
              CalculaFechaJuliana(ClaveFecha(1, 12, 2000, 0, 0)));
    EXPECT_EQ(CalculaFechaJuliana(ClaveFecha(1, -5, 2000, 0, 0)),
              CalculaFechaJuliana(ClaveFecha(1, 1, 2000, 0, 0)));
}
