#pragma once
// Small lookups shared by the mat card and the move-to-mat dialog's
// thumbnails.

#include "PlateData.h"

#include <QColor>
#include <QList>
#include <QString>

namespace CardGeometry {

// A copy of the first size whose tag equals the tag (exact, case-sensitive);
// width 0, height 0 and an empty tag when none does.
inline STRUCT_ADAPTER_SIZES_DATA sizeWithTag(const QList<STRUCT_ADAPTER_SIZES_DATA>& sizes, const QString& tag)
{
    for (const STRUCT_ADAPTER_SIZES_DATA& s : sizes)
        if (s.tag == tag)
            return s;
    return STRUCT_ADAPTER_SIZES_DATA();
}

// A mat table colour: "#404040" for an empty text, "#" put in front of a
// text without one, alpha from the mat's colour opacity.
inline QColor matColor(const QString& text, float opacity)
{
    if (text.isEmpty())
        return QColor(QStringLiteral("#404040"));
    QColor c(text.contains(QLatin1Char('#')) ? text : QStringLiteral("#") + text);
    c.setAlphaF(opacity);
    return c;
}

}  // namespace CardGeometry
