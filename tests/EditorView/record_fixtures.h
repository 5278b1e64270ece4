// What the report record of an element holds of its attributes, read from
// the element's stored attributes: every one but the picture sources, in
// name order.
#pragma once

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGRecordAttributes.h"
#include "SVGGlobal.h"

#include <QMap>
#include <QString>

namespace recordfx {

inline RecordAttributes heldAttributes(CSVGElement* e)
{
    QMap<QString, QString> map;
    for (const auto& entry : e->storedAttributes()) {
        const QString name = QString::fromStdWString(global.getAttrNameByIndex(entry.first));
        if (name != QLatin1String("href") && name != QLatin1String("xlink:href"))
            map.insert(name, QString::fromStdWString(entry.second));
    }
    return RecordAttributes(map);
}

}  // namespace recordfx
