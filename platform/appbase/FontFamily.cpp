#include "FontFamily.h"

#include <QRegularExpression>

namespace fontfamily {

QString withoutFoundry(const QString& family)
{
    static const QRegularExpression foundry(QStringLiteral("^(.+) \\[[^\\[\\]]+\\]$"));
    const QRegularExpressionMatch match = foundry.match(family);
    return match.hasMatch() ? match.captured(1) : family;
}

}  // namespace fontfamily
