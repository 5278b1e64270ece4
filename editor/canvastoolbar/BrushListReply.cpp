#include "BrushListReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace brushlist {

namespace {

STRUCT_BRUSH_COLOR_DATA colorFromJson(const QJsonObject& object)
{
    STRUCT_BRUSH_COLOR_DATA color;
    if (object.contains(QLatin1String("color")))
        color.color = object.value(QLatin1String("color")).toString();
    if (object.contains(QLatin1String("colorId")))
        color.colorId = object.value(QLatin1String("colorId")).toInt();
    if (object.contains(QLatin1String("colorLocalName")))
        color.colorLocalName = object.value(QLatin1String("colorLocalName")).toString();
    return color;
}

STRUCT_BRUSH_DATA brushFromJson(const QJsonObject& object)
{
    STRUCT_BRUSH_DATA brush;
    if (object.contains(QLatin1String("brushCode")))
        brush.brushCode = object.value(QLatin1String("brushCode")).toString();
    if (object.contains(QLatin1String("brushId")))
        brush.brushId = object.value(QLatin1String("brushId")).toInt();
    if (object.contains(QLatin1String("brushLocalName")))
        brush.brushLocalName = object.value(QLatin1String("brushLocalName")).toString();
    if (object.contains(QLatin1String("createTime")))
        brush.createTime = object.value(QLatin1String("createTime")).toString();
    if (object.contains(QLatin1String("thickness")))
        brush.thickness = static_cast<float>(object.value(QLatin1String("thickness")).toDouble());
    const QJsonArray colors = object.value(QLatin1String("colorList")).toArray();
    for (const QJsonValue& color : colors)
        brush.colorList.append(colorFromJson(color.toObject()));
    return brush;
}

}  // namespace

Reply parse(const QByteArray& reply)
{
    Reply result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        result.kind = Reply::NotJson;
        result.parseError = error.errorString();
        return result;
    }
    if (!document.isObject()) {
        result.kind = Reply::NotObject;
        return result;
    }
    const QJsonArray data = document.object().value(QLatin1String("data")).toArray();
    for (const QJsonValue& element : data)
        result.brushes.append(brushFromJson(element.toObject()));
    return result;
}

QHash<QString, STRUCT_BRUSH_DATA> foilTable(const QList<STRUCT_BRUSH_DATA>& brushes)
{
    QHash<QString, STRUCT_BRUSH_DATA> table;
    for (const STRUCT_BRUSH_DATA& brush : brushes)
        table.insert(brush.brushCode, brush);
    return table;
}

}  // namespace brushlist
