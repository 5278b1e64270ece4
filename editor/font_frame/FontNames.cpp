#include "FontNames.h"

#include <QCoreApplication>
#include <QFontDatabase>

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
    return withoutFoundry(storedName);
}

bool isInstalledFamily(const QString& family)
{
    if (family.isEmpty())
        return false;
    const QStringList installed = QFontDatabase().families();
    for (const QString& name : installed)
        if (name == family || withoutFoundry(name) == family)
            return true;
    return false;
}

}  // namespace fontnames
