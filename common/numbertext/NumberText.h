#pragma once
// Numbers, lengths and sizes as a person reads them, written the way the
// program's language writes them: its decimal sign and digits (the locale
// the language manager made the default, not the system's). A size text
// with a pattern and unit word of its own ("%1*%2%3" with its "cut_Inch")
// keeps them and takes only its numbers from here; a size without one is
// written "21,60 × 30,48 cm", the unit word translated, and in a
// right-to-left language kept whole and read right to left inside any
// sentence. Only for texts shown to people: files, settings, machine
// commands and the project format keep the C locale's numbers.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class NumberText {
    Q_DECLARE_TR_FUNCTIONS(NumberText)

public:
    // The number with that many decimals ("1,15" in German).
    static QString number(double value, int decimals, const QLocale& locale = QLocale());
    // The number in its shorter form of at most that many significant digits
    // ('g': "30.5", "11,43" in German, "1e+06" for a million at 6).
    static QString significant(double value, int digits = 6, const QLocale& locale = QLocale());
    // The unit word of lengths: centimetres, or inches when inch is true.
    static QString unit(bool inch);
    // A length with its unit, a space between them ("21,60 cm").
    static QString length(double value, bool inch, int decimals = 2, const QLocale& locale = QLocale());
    // A size where no pattern of its own is given: width, height and the
    // unit ("21,60 × 30,48 cm"). The values are in the unit named (the caller
    // converts centimetres to inches).
    static QString size(double width, double height, bool inch, int decimals = 2, const QLocale& locale = QLocale());
    // A number a person typed, in one of two ways of writing: the language's
    // (its digits, decimal sign and minus sign: "-6,5" in German, "-٦٫٥" in
    // Arabic) or the C locale's ("-6.5", read everywhere). Either way an
    // optional minus sign, digits and at most one decimal sign, and a digit
    // at the end (",5", not "6,"); blanks around are dropped. Group signs
    // ("1.234,5", "1,234"), exponents, "nan" and "inf" are no numbers, nor is
    // a number too large for a double; "-0" reads 0. ok tells whether it was
    // a number; a text that is none reads 0.
    static double parse(const QString& text, bool* ok = nullptr, const QLocale& locale = QLocale());
    // The digits a person may type, for a regular expression's character
    // class: the Latin ones and the language's ("0-9" and "٠-٩" in Arabic).
    static QString digitClass(const QLocale& locale = QLocale());
    // The regular expression of the texts parse reads (before blanks are
    // dropped): "-6,5", "-6.5" and ".5" in German.
    static QString typedPattern(const QLocale& locale = QLocale());
    // Text kept whole in the reading direction of the locale's language:
    // inside right-to-left isolation marks for a right-to-left language,
    // as it is otherwise.
    static QString isolated(const QString& text, const QLocale& locale = QLocale());
    // A size text made by a pattern of its own, with a Latin "x" or "*"
    // between its numbers (" ٢١٫٦٠x٣٠٫٤٨سم", "24,13 cm x 16,00 cm"), as a
    // widget shows it. In a right-to-left language the numbers around a
    // Latin "x" would run together left to right, so the height came first
    // from the right: each such sign gets a right-to-left mark on both sides
    // and the whole text is isolated, so it reads from the right width,
    // sign, height, unit in any line. Other languages, texts without such a
    // sign and texts already shown so stay as they are. Only for display:
    // pages, files and messages take the text as it was made.
    static QString shownSize(const QString& text, const QLocale& locale = QLocale());
};
