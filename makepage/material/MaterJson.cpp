#include "MaterJson.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace materjson {

namespace {

void convert(const QJsonValue& value, int& member)
{
    member = value.toInt();
}
// A number beyond the float range reads as 0, like a value of another kind,
// so what is read can always be written back and read the same.
void convert(const QJsonValue& value, float& member)
{
    const double number = value.toDouble();
    if (std::isfinite(number) && std::fabs(number) <= double(std::numeric_limits<float>::max())) {
        member = static_cast<float>(number);
        return;
    }
    qCWarning(lcDorvik) << "material json: number out of range read as 0:" << number;
    member = 0.0f;
}
void convert(const QJsonValue& value, QString& member)
{
    member = value.toString();
}
void convert(const QJsonValue& value, bool& member)
{
    member = value.toBool();
}

// Presence-tested reader: an absent key leaves the member as it is.
template <typename T>
void readPresent(const QJsonObject& object, const QString& key, T& member)
{
    const auto it = object.constFind(key);
    if (it != object.constEnd())
        convert(*it, member);
}

// Material-level reader: optional keys keep the default, else the value is
// read as it stands (absent reads 0, empty or false).
template <typename T>
void readMater(const QJsonObject& object, const QString& key, bool optional, T& member)
{
    if (optional)
        readPresent(object, key, member);
    else
        convert(object.value(key), member);
}

}  // namespace

Format Format::reply(const QString& penCode)
{
    Format format;
    format.materialKeysOptional = true;
    format.pensAsArray = false;
    format.readUpdateTime = true;
    format.popularKeys = QStringList{QStringLiteral("hotFlag")};
    format.penCode = penCode;
    return format;
}

Format Format::file()
{
    Format format;
    format.materialKeysOptional = false;
    format.pensAsArray = true;
    format.readUpdateTime = false;
    format.popularKeys = QStringList{QStringLiteral("hotFlag"), QStringLiteral("popularFlag")};
    return format;
}

MATER_KNIFECONFIG_INFO knifeFromJson(const QJsonObject& object)
{
    MATER_KNIFECONFIG_INFO knife;
    readPresent(object, QStringLiteral("closureCompensation"), knife.closureCompensation);
    readPresent(object, QStringLiteral("defaultCutPressure"), knife.defaultCutPressure);
    readPresent(object, QStringLiteral("defaultCutTimes"), knife.defaultCutTimes);
    readPresent(object, QStringLiteral("id"), knife.id);
    readPresent(object, QStringLiteral("knifeCode"), knife.knifeCode);
    readPresent(object, QStringLiteral("materialId"), knife.materialId);
    readPresent(object, QStringLiteral("maxCutPressure"), knife.maxCutPressure);
    readPresent(object, QStringLiteral("minCutPressure"), knife.minCutPressure);
    readPresent(object, QStringLiteral("shapeAngleCompensation"), knife.shapeAngleCompensation);
    readPresent(object, QStringLiteral("updateTime"), knife.updateTime);
    return knife;
}

MATER_PAINTBRUSHCONFIG_INFO penFromJson(const QJsonObject& object)
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    readPresent(object, QStringLiteral("defaultCutPressure"), pen.defaultCutPressure);
    readPresent(object, QStringLiteral("id"), pen.id);
    readPresent(object, QStringLiteral("materialId"), pen.materialId);
    readPresent(object, QStringLiteral("maxCutPressure"), pen.maxCutPressure);
    readPresent(object, QStringLiteral("minCutPressure"), pen.minCutPressure);
    readPresent(object, QStringLiteral("updateTime"), pen.updateTime);
    return pen;
}

MATER_INFO materFromJson(const QJsonObject& object, const Format& format)
{
    const bool optional = format.materialKeysOptional;
    MATER_INFO info;
    readMater(object, QStringLiteral("id"), optional, info.id);
    readMater(object, QStringLiteral("localizedName"), optional, info.localizedName);
    readMater(object, QStringLiteral("materialTypeId"), optional, info.materialTypeId);
    readMater(object, QStringLiteral("localizedMaterialType"), optional, info.localizedMaterialType);

    if (!optional || object.contains(QStringLiteral("supportSubplateCodeList")))
        info.supportSubplateCodeList =
            jsonArrayToStringList(object.value(QStringLiteral("supportSubplateCodeList")).toArray());

    const QJsonArray knives = object.value(QStringLiteral("supportKnifeConfigList")).toArray();
    for (const QJsonValue& knife : knives)
        info.supportKnifeConfigList.append(knifeFromJson(knife.toObject()));

    auto addPen = [&](const QJsonObject& penObject) {
        MATER_PAINTBRUSHCONFIG_INFO pen = penFromJson(penObject);
        if (!format.penCode.isEmpty()) {
            pen.knifeCode = format.penCode;
            pen.defaultCutTimes = 1;
        }
        info.supportPaintingBrushConfigList.append(pen);
    };
    if (format.pensAsArray) {
        const QJsonArray pens = object.value(QStringLiteral("supportPaintingBrushConfigList")).toArray();
        for (const QJsonValue& pen : pens)
            addPen(pen.toObject());
    } else {
        const QJsonObject pen = object.value(QStringLiteral("supportPaintingBrushConfig")).toObject();
        if (!pen.isEmpty())
            addPen(pen);
    }

    readMater(object, QStringLiteral("isCompatible"), optional, info.isCompatible);
    for (const QString& key : format.popularKeys) {
        if (object.contains(key)) {
            info.popularFlag = object.value(key).toBool();
            break;
        }
    }
    readMater(object, QStringLiteral("inBookmark"), optional, info.inBookmark);
    if (format.readUpdateTime)
        readMater(object, QStringLiteral("updateTime"), optional, info.updateTime);
    return info;
}

QJsonObject knifeToJson(const MATER_KNIFECONFIG_INFO& knife)
{
    QJsonObject object;
    object.insert(QStringLiteral("closureCompensation"), static_cast<double>(knife.closureCompensation));
    object.insert(QStringLiteral("defaultCutPressure"), knife.defaultCutPressure);
    object.insert(QStringLiteral("defaultCutTimes"), knife.defaultCutTimes);
    object.insert(QStringLiteral("id"), knife.id);
    object.insert(QStringLiteral("knifeCode"), knife.knifeCode);
    object.insert(QStringLiteral("materialId"), knife.materialId);
    object.insert(QStringLiteral("maxCutPressure"), knife.maxCutPressure);
    object.insert(QStringLiteral("minCutPressure"), knife.minCutPressure);
    object.insert(QStringLiteral("shapeAngleCompensation"), static_cast<double>(knife.shapeAngleCompensation));
    object.insert(QStringLiteral("updateTime"), knife.updateTime);
    return object;
}

QJsonObject penToJson(const MATER_PAINTBRUSHCONFIG_INFO& pen)
{
    QJsonObject object;
    object.insert(QStringLiteral("defaultCutPressure"), pen.defaultCutPressure);
    object.insert(QStringLiteral("id"), pen.id);
    object.insert(QStringLiteral("materialId"), pen.materialId);
    object.insert(QStringLiteral("maxCutPressure"), pen.maxCutPressure);
    object.insert(QStringLiteral("minCutPressure"), pen.minCutPressure);
    object.insert(QStringLiteral("updateTime"), pen.updateTime);
    return object;
}

QJsonObject materToFileJson(const MATER_INFO& info)
{
    QJsonArray knives;
    for (const MATER_KNIFECONFIG_INFO& knife : info.supportKnifeConfigList)
        knives.append(knifeToJson(knife));
    QJsonArray pens;
    for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList)
        pens.append(penToJson(pen));

    QJsonObject object;
    object.insert(QStringLiteral("id"), info.id);
    object.insert(QStringLiteral("inBookmark"), info.inBookmark);
    object.insert(QStringLiteral("isCompatible"), info.isCompatible);
    object.insert(QStringLiteral("localizedMaterialType"), info.localizedMaterialType);
    object.insert(QStringLiteral("localizedName"), info.localizedName);
    object.insert(QStringLiteral("materialTypeId"), info.materialTypeId);
    object.insert(QStringLiteral("popularFlag"), info.popularFlag);
    object.insert(QStringLiteral("supportKnifeConfigList"), knives);
    object.insert(QStringLiteral("supportPaintingBrushConfigList"), pens);
    object.insert(QStringLiteral("supportSubplateCodeList"), stringListToJsonArray(info.supportSubplateCodeList));
    return object;
}

QJsonArray stringListToJsonArray(const QStringList& list)
{
    QJsonArray array;
    for (const QString& text : list)
        array.append(text);
    return array;
}

QStringList jsonArrayToStringList(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& value : array)
        list.append(value.toString());
    return list;
}

}  // namespace materjson
