#pragma once
// Numbers, lengths and sizes as a person reads them, written the way the
// program's language writes them: its decimal sign and digits (the locale
// the language manager made the default, not the system's), a size as
// "21,60 × 30,48 cm", the unit word translated, and in a right-to-left
// language the size kept whole and read right to left inside any sentence.
// Only for texts shown to people: files, settings, machine commands and the
// project format keep the C locale's numbers.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class NumberText {
    Q_DECLARE_TR_FUNCTIONS(NumberText)

public:
    // The number with that many decimals ("1,15" in German).
    static QString number(double value, int decimals, const QLocale& locale = QLocale());
    // The unit word of lengths: centimetres, or inches when inch is true.
    static QString unit(bool inch);
    // A length with its unit ("21,60 cm").
    static QString length(double value, bool inch, int decimals = 2, const QLocale& locale = QLocale());
    // A size: width, height and the unit ("21,60 × 30,48 cm"). The values are
    // in the unit named (the caller converts centimetres to inches).
    static QString size(double width, double height, bool inch, int decimals = 2, const QLocale& locale = QLocale());
    // A number a person typed: the language's way first, then the C locale's
    // (a point is read as the decimal sign everywhere). ok tells whether it
    // was a number.
    static double parse(const QString& text, bool* ok = nullptr, const QLocale& locale = QLocale());
    // The digits a person may type, for a regular expression's character
    // class: the Latin ones and the language's ("0-9" and "٠-٩" in Arabic).
    static QString digitClass(const QLocale& locale = QLocale());
    // A regular expression a typed number is held to, accepting what parse
    // reads: an optional minus sign, digits, at most one decimal sign and at
    // least one digit after it, either in the language's digits and signs
    // or in the C locale's ("-6,5", "-6.5" and ".5" in German).
    static QString typedPattern(const QLocale& locale = QLocale());
    // Text kept whole in the reading direction of the locale's language:
    // inside right-to-left isolation marks for a right-to-left language,
    // as it is otherwise.
    static QString isolated(const QString& text, const QLocale& locale = QLocale());
};
