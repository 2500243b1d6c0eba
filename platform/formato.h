#pragma once
// Display masks and the reading of typed numbers, the way the program's
// windows show and read them. Displayed numbers use the decimal comma;
// files never go through here.

#include <QString>
#include <QStringView>

namespace nimbora {

// Formats a number with a mask of '0' (digit, zero-padded), '#' (digit, only
// when significant), one '.' (the decimal separator) and literal characters;
// a ';' separates the mask for values >= 0 from the one for negative values,
// which then prints no minus sign of its own. Rounds to the mask's decimals.
QString FormateaNumero(double valor, QStringView mascara, QChar separador = QLatin1Char(','));

// Formats a text with a mask of '@': right-aligned, blanks in front; a
// longer text is kept whole.
QString FormateaTexto(const QString& texto, QStringView mascara);

// A whole number right-aligned in n characters with blanks in front; a
// longer number keeps all its digits.
QString Alinea(long long valor, int ancho);

// Reads the leading number of a text: leading blanks skipped, an optional
// sign, digits and an optional decimal part with the given separator;
// reading stops at the first character that is not part of the number. An
// empty or non-numeric text reads 0. A number beyond the largest double
// reads as an infinity of its sign, which every range check refuses; one too
// small to hold reads 0.
double LeeNumero(QStringView texto, QChar separador = QLatin1Char('.'));
// A real as a whole number, cut toward zero as a cast does, held to
// minimo..maximo; NaN counts as 0. Safe for any double, where the cast is
// not.
long long AEntero(double valor, long long minimo, long long maximo);

} // namespace nimbora
