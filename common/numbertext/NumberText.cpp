#include "NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Thousands are not grouped: lengths and pressures are short, and a group
// sign reads as a decimal sign in half of the languages.
QLocale ungrouped(const QLocale& locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown;
}

}  // namespace

QString NumberText::number(double value, int decimals, const QLocale& locale)
{
    return ungrouped(locale).toString(value, 'f', qMax(0, decimals));
}

QString NumberText::significant(double value, int digits, const QLocale& locale)
{
    return ungrouped(locale).toString(value, 'g', qMax(1, digits));
}

QString NumberText::unit(bool inch)
{
    return inch ? tr("cut_inch") : tr("cut_cm");
}

namespace {

// A pattern of the catalogue, or the English one where no catalogue has it.
QString patternOr(const QString& translated, const char* english)
{
    return translated.contains(QLatin1String("%1")) ? translated : QString::fromUtf8(english);
}

}  // namespace

QString NumberText::length(double value, bool inch, int decimals, const QLocale& locale)
{
    return isolated(patternOr(tr("cut_length_text"), "%1 %2").arg(number(value, decimals, locale), unit(inch)), locale);
}

QString NumberText::size(double width, double height, bool inch, int decimals, const QLocale& locale)
{
    return isolated(patternOr(tr("cut_size_text"), "%1 × %2 %3")
                        .arg(number(width, decimals, locale), number(height, decimals, locale), unit(inch)),
                    locale);
}

namespace {

QString digitRange(QChar zero)
{
    const QString first = QRegularExpression::escape(QString(zero));
    const QString last = QRegularExpression::escape(QString(QChar(zero.unicode() + 9)));
    return first + QLatin1Char('-') + last;
}

// One way of writing a number: minus, digits with at most one decimal sign,
// a digit at the end.
QString numberForm(const QString& minus, const QString& digits, QChar decimal)
{
    return QStringLiteral("%1?[%2]*(?:%3)?[%2]+").arg(minus, digits, QRegularExpression::escape(QString(decimal)));
}

QString cForm()
{
    return numberForm(QStringLiteral("-"), QStringLiteral("0-9"), QLatin1Char('.'));
}

QString shownForm(const QLocale& locale)
{
    QString minus = QStringLiteral("-");
    if (locale.negativeSign() != QLatin1Char('-'))
        minus = QStringLiteral("[-%1]").arg(QRegularExpression::escape(QString(locale.negativeSign())));
    return numberForm(minus, digitRange(locale.zeroDigit()), locale.decimalPoint());
}

bool matchesWhole(const QString& form, const QString& text)
{
    const QRegularExpression whole(QStringLiteral("^(?:%1)$").arg(form));
    return whole.match(text).hasMatch();
}

// The text in the C locale's way of writing, or an empty text when it is no
// number in either way.
QString asCText(const QString& text, const QLocale& locale)
{
    if (matchesWhole(cForm(), text))
        return text;
    if (!matchesWhole(shownForm(locale), text))
        return QString();
    const ushort zero = locale.zeroDigit().unicode();
    QString c;
    c.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == locale.decimalPoint())
            c += QLatin1Char('.');
        else if (ch.unicode() >= zero && ch.unicode() <= zero + 9)
            c += QChar(ushort('0' + (ch.unicode() - zero)));
        else if (ch == locale.negativeSign())
            c += QLatin1Char('-');
        else
            c += ch;
    }
    return c;
}

}  // namespace

double NumberText::parse(const QString& text, bool* ok, const QLocale& locale)
{
    // The C locale's reader only sees what one of the two forms took, so its
    // own liberties (group signs, exponents, "nan", "inf") never apply.
    const QString c = asCText(text.trimmed(), locale);
    bool read = false;
    double value = c.isEmpty() ? 0.0 : QLocale::c().toDouble(c, &read);
    if (!read || !std::isfinite(value))
        read = false;
    if (!read || value == 0.0)
        value = 0.0;  // also no "-0"
    if (ok)
        *ok = read;
    return value;
}

QString NumberText::digitClass(const QLocale& locale)
{
    const QChar zero = locale.zeroDigit();
    if (zero == QLatin1Char('0'))
        return QStringLiteral("0-9");
    return QStringLiteral("0-9") + digitRange(zero);
}

QString NumberText::typedPattern(const QLocale& locale)
{
    return QStringLiteral("^(?:%1|%2)$").arg(shownForm(locale), cForm());
}

namespace {

constexpr ushort kRightToLeftIsolate = 0x2067;
constexpr ushort kPopDirectionalIsolate = 0x2069;
constexpr ushort kRightToLeftMark = 0x200F;

}  // namespace

QString NumberText::isolated(const QString& text, const QLocale& locale)
{
    if (locale.textDirection() != Qt::RightToLeft || text.isEmpty())
        return text;
    return QChar(kRightToLeftIsolate) + text + QChar(kPopDirectionalIsolate);
}

QString NumberText::shownSize(const QString& text, const QLocale& locale)
{
    if (locale.textDirection() != Qt::RightToLeft || text.isEmpty())
        return text;
    if (text.startsWith(QChar(kRightToLeftIsolate)) && text.endsWith(QChar(kPopDirectionalIsolate)))
        return text;
    // The sign between the numbers: "*", "×", or an "x" that is no letter
    // of a Latin word ("Inch", "Box" keep theirs).
    static const QRegularExpression sign(QStringLiteral("([*\\x{00D7}]|(?<![A-Za-z])x(?![A-Za-z]))"));
    if (!sign.match(text).hasMatch())
        return text;
    const QString mark = QString(QChar(kRightToLeftMark));
    QString shown = text;
    shown.replace(sign, mark + QStringLiteral("\\1") + mark);
    return isolated(shown, locale);
}
