#include "FontNames.h"

#include <QCoreApplication>

namespace {
const QString kSystemPrefix = QStringLiteral("system:");
}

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

QString systemFontId(const QString& family)
{
    return kSystemPrefix + family;
}

bool isSystemFontId(const QString& fontId)
{
    return fontId.startsWith(kSystemPrefix) && fontId.size() > kSystemPrefix.size();
}

QString systemFontFamily(const QString& fontId)
{
    return isSystemFontId(fontId) ? fontId.mid(kSystemPrefix.size()) : QString();
}

}  // namespace fontnames
