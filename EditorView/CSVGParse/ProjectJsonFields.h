#pragma once
// The field conversions of the project document format, shared by every
// reader of project JSON (the worker's readers and the design window's own).
// A key that is absent, or whose value has another JSON type, gives the
// conversion's default and is never reported:
//   text -> empty, number -> 0.0, whole -> 0 (also for a number with a
//   fraction), object -> empty object, enum name -> the default given.
// A number beyond the range of its field also reads as 0 (with a warning).
// Pure functions on their arguments and constant tables: any thread.

#include "ProjectNodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVector>

namespace ProjectJsonFields {

QString text(const QJsonObject& o, const char* key);
// Numbers beyond the range of the record's field (double, or float for
// floatNumber) are refused with a warning and read as 0, so a record never
// holds a number its writer cannot write back.
double number(const QJsonObject& o, const char* key);
float floatNumber(const QJsonObject& o, const char* key);
// A JSON number that is a whole 32-bit value, else 0.
qint32 whole(const QJsonValue& value);
qint32 whole(const QJsonObject& o, const char* key);
QJsonObject object(const QJsonObject& o, const char* key);

// The enum value named by the text of `key`: exact, case-sensitive match in
// the enum's name table, else `defaultValue`.
template <typename T>
T enumValue(const QJsonObject& o, const char* key, T defaultValue)
{
    const QJsonValue value = o.value(QLatin1String(key));
    if (!value.isString())
        return defaultValue;
    return EnumStrings<T>::ValueByName(value.toString().toUtf8(), defaultValue);
}

// The {"id", "type"} records of the array `key` ("goodsInfo", "parentInfo");
// an entry that is not an object gives a record with empty id and type 0.
template <typename Info>
QVector<Info> infoList(const QJsonObject& o, const char* key)
{
    QVector<Info> out;
    for (const QJsonValue& entry : o.value(QLatin1String(key)).toArray()) {
        const QJsonObject e = entry.toObject();
        Info info;
        info.id = text(e, "id");
        info.type = whole(e, "type");
        out.append(info);
    }
    return out;
}

// "viewStartX", "viewStartY" and "canvasScale" of a project document, kept
// to what the canvas can show (ProjectJson::keepViewShown).
void readView(const QJsonObject& project, ProjectJsonInfo& info);

// The texts of "topicInfo"; entries that are not texts are skipped.
QVector<QString> topicList(const QJsonObject& o);

// The six terms of the "transform" object of `info` (each 0 when absent).
void readMatrix(const QJsonObject& info, double& m11, double& m12, double& m21, double& m22, double& dx, double& dy);

// The "center" "x" / "y" and the "angle" of an info object.
template <typename Record>
void readCentreAndAngle(const QJsonObject& info, Record& node)
{
    const QJsonObject center = object(info, "center");
    node.centerX = number(center, "x");
    node.centerY = number(center, "y");
    node.angle = number(info, "angle");
}

// The catalogue records of an info object: "goodsInfo", "topicInfo" and
// "parentInfo".
template <typename Record>
void readCatalogue(const QJsonObject& info, Record& node)
{
    node.goodsInfo = infoList<GoodsInfo>(info, "goodsInfo");
    node.topicInfo = topicList(info);
    node.parentInfo = infoList<ParentInfo>(info, "parentInfo");
}

// The keys of a text node's "textInfo" object but its references, read as
// they stand (the font id is not normalised; alignment and style default to
// Left and Regular).
void readTextInfo(const QJsonObject& info, TextNode_JSON& node);

// "FB", "FN" or "FM" for the three foil cut types, else empty.
QString foilKind(NodeCutType type);

// The pen and foil block of a node whose cut type is already read: Pen, or
// PrintThenCut with a non-empty "penInfo" "color", reads the four pen keys;
// a foil cut type reads the foil keys and sets the foil style from the cut
// type. Any other cut type leaves both blocks as they are.
void readPenAndFoil(const QJsonObject& node, Node_JSON& record);

}  // namespace ProjectJsonFields
