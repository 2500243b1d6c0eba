/*
 * Turns a keystroke that the text box has already taken into an overwrite of one character in a
 * fixed-width angle text. Edita compares the new length with the layout's: longer means a key was
 * typed, shorter means something was deleted. It then repairs or restores the text, limits its
 * parts, stores the angle in the variable for k and moves the caret past separators. The Formato
 * tables hold what differs between the three fields, and EditandoTexto shuts out nested calls.
 */
#include "ui/editores.h"

#include "model/angulos.h"
#include "model/estado.h"

#include <array>

namespace nimbora {

namespace {

// The layout of one fixed angle text; columns and caret positions count
// from 1 and 0 as the caret does (characters before it).
struct Formato {
    int Largo;
    std::array<int, 6> Rechazadas; // caret positions where a key is refused
    int Libre;                     // the caret position that takes any character
    // Caret positions after a deletion which show that a separator was removed.
    std::array<int, 4> NoBorrables;
    int BorrablesHasta; // deletions are refused from this caret position on
    int Grados;         // degree columns from column 1
    QString Maximo;
    int Minutos, Segundos; // first column of each (0: none)
    int Hemisferio;        // column of the letter (0: none)
    QString Letras;
    // How many leading zeros become blanks after a deletion: deleting the 4 of "40" leaves two
    // blanks in the latitude, but a blank and a 0 in the telescope field.
    int CerosBlanqueados;
    // Caret jumps, from and to: 2 to 4 passes from the degrees to the minutes.
    std::array<std::pair<int, int>, 7> Saltos;
};

const Formato& FormatoDe(int16_t k) {
    static const Formato telescopio{
        7,
        {3, 4, 7, 8, 11, 14},
        13,
        {2, 3, 6, 7},
        10,
        2,
        QStringLiteral("30"),
        5,
        0,
        0,
        {},
        1,
        {{{2, 4}, {3, 4}, {6, 8}, {7, 8}, {10, 12}, {11, 12}, {14, 12}}}};
    static const Formato latitud{13,
                                 {3, 4, 7, 8, 11, 14},
                                 13,
                                 {2, 3, 6, 7},
                                 10,
                                 2,
                                 QStringLiteral("90"),
                                 5,
                                 9,
                                 13,
                                 QStringLiteral("NS"),
                                 2,
                                 {{{2, 4}, {3, 4}, {6, 8}, {7, 8}, {10, 12}, {11, 12}, {14, 12}}}};
    static const Formato longitud{14,
                                  {4, 5, 8, 9, 12, 15},
                                  14,
                                  {3, 4, 7, 8},
                                  11,
                                  3,
                                  QStringLiteral("180"),
                                  6,
                                  10,
                                  14,
                                  QStringLiteral("EO"),
                                  0,
                                  {{{3, 5}, {4, 5}, {7, 9}, {8, 9}, {11, 13}, {12, 13}, {15, 13}}}};
    return k == 24 ? telescopio : k == 25 ? longitud : latitud;
}

QString TextoDe(int16_t k, double valor) {
    switch (k) {
    case 24:
        // The first seven characters are the degrees and minutes of the latitude text.
        return FormateaLatitud(valor).left(7);
    case 25:
        return FormateaLongitud(valor);
    default:
        return FormateaLatitud(valor);
    }
}

bool Contiene(const auto& lista, int p) {
    for (int x : lista)
        if (x == p) return true;
    return false;
}

// Holds the two columns from col (1-based) to "59".
void LimitaA59(QString& t, int col) {
    if (col == 0) return;
    if (t.mid(col - 1, 2) > QStringLiteral("59")) t.replace(col - 1, 2, QStringLiteral("59"));
}

void Edita(QLineEdit& caja, int16_t k, float valor) {
    // setText below emits textChanged, so a handler on that signal would enter again; the flag
    // makes the inner call return.
    if (EditandoTexto) return;
    EditandoTexto = Verdadero;
    const Formato& f = FormatoDe(k);
    int p = caja.cursorPosition();
    const QString original = caja.text();
    QString t = original.toUpper();
    const int largo = f.Largo;
    if (original.size() > largo) {
        // The typed character stands just before the caret. With the caret out of range it stays
        // null, which is no digit.
        const QChar c = p >= 1 && p <= t.size() ? t.at(p - 1) : QChar();
        const bool rechazada = (!c.isDigit() && p != f.Libre) || Contiene(f.Rechazadas, p) ||
                               p < 1 || original.size() > largo + 1;
        // Dropping the character after the caret makes the insertion an overwrite: 7 typed before
        // "40" gives "740", then "70". A refused key brings back the text of valor.
        t = rechazada ? TextoDe(k, valor) : t.left(p) + t.mid(p + 1, largo - p);
    } else if (original.size() < largo) {
        const bool rechazada =
            original.size() < largo - 1 || Contiene(f.NoBorrables, p) || p >= f.BorrablesHasta;
        if (rechazada) {
            t = TextoDe(k, valor);
        } else {
            // The 0 fills the gap at the caret and restores the length, so later columns keep
            // their places.
            t = t.left(p) + QLatin1Char('0') + t.mid(p);
            if (f.CerosBlanqueados >= 1 && t.at(0) == QLatin1Char('0')) {
                t[0] = QLatin1Char(' ');
                if (f.CerosBlanqueados >= 2 && t.at(1) == QLatin1Char('0')) t[1] = QLatin1Char(' ');
            }
        }
    }
    // Comparing as text works because both sides have the same width and a blank sorts below the
    // digits: " 5" is less than "30", while "95" becomes "90".
    if (t.mid(0, f.Grados) > f.Maximo) t.replace(0, f.Grados, f.Maximo);
    LimitaA59(t, f.Minutos);
    LimitaA59(t, f.Segundos);
    // At the greatest degrees nothing may follow, so 90 degrees 25 minutes becomes 90 degrees 0.
    if (t.mid(0, f.Grados) == f.Maximo) {
        if (f.Minutos) t.replace(f.Minutos - 1, 2, QStringLiteral("00"));
        if (f.Segundos) t.replace(f.Segundos - 1, 2, QStringLiteral("00"));
    }
    // Any character may be typed in the letter's column. One that is not in Letras gives way to
    // the letter of the stored coordinate, so this must run before that variable is overwritten.
    if (f.Hemisferio && !f.Letras.contains(t.at(f.Hemisferio - 1))) {
        const QString actual =
            k == 25 ? FormateaLongitud(LongitudObs) : FormateaLatitud(LatitudObs);
        t[f.Hemisferio - 1] = actual.at(f.Hemisferio - 1);
    }
    const double angulo = LeeCoordenada(t);
    if (k == 24)
        DiametroTelescopio = angulo;
    else if (k == 25)
        LongitudObs = angulo;
    else
        LatitudObs = angulo;
    for (const auto& [desde, hasta] : f.Saltos)
        if (p == desde) {
            p = hasta;
            break;
        }
    // setText leaves the caret at the end, so the position is set after it.
    caja.setText(t);
    caja.setCursorPosition(p);
    EditandoTexto = Falso;
}

} // namespace

void EditaTextoAngulo(QLineEdit& texto, int16_t k, float valor) {
    Edita(texto, k == 24 ? int16_t{24} : int16_t{26}, valor);
}

void EditaTextoLongitud(QLineEdit& texto, int16_t, float valor) {
    Edita(texto, 25, valor);
}

} // namespace nimbora
