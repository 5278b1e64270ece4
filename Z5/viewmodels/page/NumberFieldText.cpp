#include "NumberFieldText.h"

#include "NumberText.h"

#include <cmath>

NumberFieldText::NumberFieldText(QObject* parent) : QObject(parent) {}

QLocale NumberFieldText::localeOf(const QString& language)
{
    return language.isEmpty() ? QLocale() : QLocale(language);
}

QString NumberFieldText::format(double value, int decimals, const QString& language) const
{
    decimals = qBound(0, decimals, 12);
    if (!std::isfinite(value) || std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return NumberText::number(value, decimals, localeOf(language));
}

QVariant NumberFieldText::read(const QString& text, const QString& language) const
{
    bool ok = false;
    const double value = NumberText::parse(text, &ok, localeOf(language));
    return ok ? QVariant(value) : QVariant();
}

QObject* NumberFieldText::qmlInstance(QQmlEngine*, QJSEngine*)
{
    return new NumberFieldText;
}
