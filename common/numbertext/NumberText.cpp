#include "NumberText.h"

#include <QRegularExpression>

QString NumberText::number(double value, int decimals, const QLocale& locale)
{
    QLocale shown = locale;
    // Thousands are not grouped: lengths and pressures are short, and a group
    // sign reads as a decimal sign in half of the languages.
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', qMax(0, decimals));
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

double NumberText::parse(const QString& text, bool* ok, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    // A group sign is not taken ("1.150" in German is not 1150): a point is
    // then read by the C locale as the decimal sign.
    QLocale typed = locale;
    typed.setNumberOptions(typed.numberOptions() | QLocale::RejectGroupSeparator);
    bool read = false;
    double value = typed.toDouble(trimmed, &read);
    if (!read)
        value = QLocale::c().toDouble(trimmed, &read);
    if (ok)
        *ok = read;
    return read ? value : 0.0;
}

namespace {

QString digitRange(QChar zero)
{
    const QString first = QRegularExpression::escape(QString(zero));
    const QString last = QRegularExpression::escape(QString(QChar(zero.unicode() + 9)));
    return first + QLatin1Char('-') + last;
}

// One way of writing a number: minus, digits, decimal sign, digits.
QString numberForm(const QString& minus, const QString& digits, QChar decimal)
{
    return QStringLiteral("%1?[%2]*(?:%3)?[%2]+").arg(minus, digits, QRegularExpression::escape(QString(decimal)));
}

}  // namespace

QString NumberText::digitClass(const QLocale& locale)
{
    const QChar zero = locale.zeroDigit();
    if (zero == QLatin1Char('0'))
        return QStringLiteral("0-9");
    return QStringLiteral("0-9") + digitRange(zero);
}

QString NumberText::typedPattern(const QLocale& locale)
{
    const QString cForm = numberForm(QStringLiteral("-"), QStringLiteral("0-9"), QLatin1Char('.'));
    QString minus = QStringLiteral("-");
    if (locale.negativeSign() != QLatin1Char('-'))
        minus = QStringLiteral("[-%1]").arg(QRegularExpression::escape(QString(locale.negativeSign())));
    const QString shown = numberForm(minus, digitRange(locale.zeroDigit()), locale.decimalPoint());
    return QStringLiteral("^(?:%1|%2)$").arg(shown, cForm);
}

QString NumberText::isolated(const QString& text, const QLocale& locale)
{
    if (locale.textDirection() != Qt::RightToLeft || text.isEmpty())
        return text;
    // RIGHT-TO-LEFT ISOLATE ... POP DIRECTIONAL ISOLATE.
    return QChar(0x2067) + text + QChar(0x2069);
}
