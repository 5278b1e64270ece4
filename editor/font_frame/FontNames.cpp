#include "FontNames.h"

#include <QCoreApplication>

namespace fontnames {

QString defaultFontName()
{
    return QStringLiteral("思源黑体");
}

QString defaultFontFamily()
{
    return QStringLiteral("Source Han Sans");
}

QString displayName(const QString& storedName)
{
    if (storedName == defaultFontName())
        return QCoreApplication::translate("FontNames", "思源黑体");
    return storedName;
}

}  // namespace fontnames
