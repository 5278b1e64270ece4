// Custom-material files of the settings model: <appdata>/material holds one
// file per machine model and account ("customMater_<model>_<account>.json")
// and one visitor file per model ("customMater_<model>_.json"), each a JSON
// array with the custom materials (type -29) first and the user's modified
// standard materials after them.
#include "JxSetting.h"
#include "SettingJson.h"

#include "Common.h"
#include "CustomMaterFile.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <optional>

namespace {

int intOf(const QJsonObject& object, const char* key, int fallback = 0)
{
    return object.value(QLatin1String(key)).toInt(fallback);
}

template <typename T>
void readIfPresent(const QJsonObject& object, const char* key, T& field);

template <>
void readIfPresent<int>(const QJsonObject& object, const char* key, int& field)
{
    if (object.contains(QLatin1String(key)))
        field = object.value(QLatin1String(key)).toInt();
}

template <>
void readIfPresent<float>(const QJsonObject& object, const char* key, float& field)
{
    if (object.contains(QLatin1String(key)))
        field = static_cast<float>(object.value(QLatin1String(key)).toDouble());
}

template <>
void readIfPresent<QString>(const QJsonObject& object, const char* key, QString& field)
{
    if (object.contains(QLatin1String(key)))
        field = object.value(QLatin1String(key)).toString();
}

bool readArrayFile(const QString& path, QJsonArray& array, bool* parsed = nullptr)
{
    if (parsed)
        *parsed = false;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDorvik) << "Failed to parse JSON:" << error.errorString();
        return false;
    }
    if (parsed)
        *parsed = true;
    array = document.array();
    return true;
}

MATER_INFO freshRecord()
{
    MATER_INFO info;
    info.id = -1;
    info.isCompatible = true;
    return info;
}

}  // namespace

// ---- paths ----

QString JxSetting::materialFolder()
{
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("material");
    if (!FileUtil::createDir(folder))
        qCDebug(lcDorvik) << "目录创建失败：" << folder;
    return folder;
}

QString JxSetting::_getMaterFile(const bool& visitor)
{
    const QString folder = materialFolder();
    const QString model = FileUtil::safeFileNamePart(Common::Instance()->getCurrentDevice().type);
    const QString name =
        visitor ? QStringLiteral("customMater_%1_.json").arg(model)
                : QStringLiteral("customMater_%1_%2.json")
                      .arg(model, FileUtil::safeFileNamePart(Jxen::JxAccountManager::Instance()->getAccount()));
    return folder + QDir::separator() + name;
}

QStringList JxSetting::_getLocalMaterFiles()
{
    const QString folder = materialFolder();
    static const QRegularExpression visitorFile(QStringLiteral("^customMater_([^_]+)_.json$"));
    QStringList paths;
    const QStringList names =
        QDir(folder).entryList(QStringList{QStringLiteral("customMater_*.json")}, QDir::Files, QDir::NoSort);
    for (const QString& name : names) {
        if (visitorFile.match(name).hasMatch())
            paths << folder + QDir::separator() + name;
    }
    return paths;
}

// ---- reading ----

void JxSetting::initCustomMater(QString path)
{
    qCDebug(lcDorvik) << "setting parse filename:" << path;
    if (!parseCustomMaterFile(path))
        customMaterials.clear();
}

bool JxSetting::parseCustomMaterFile(const QString& path)
{
    QJsonArray array;
    if (!readArrayFile(path, array))
        return false;
    customMaterials.clear();
    modifiedDefaults.clear();
    for (const MATER_INFO& info : parseMaterInfoListFromJson(array)) {
        if (info.materialTypeId == kCustomTypeId)
            customMaterials << info;
        else
            modifiedDefaults << info;
    }
    return true;
}

void JxSetting::reGetCustom()
{
    initCustomMater(_getMaterFile(false));
}

QList<MATER_INFO> JxSetting::parseMaterInfoListFromJson(const QJsonArray& array)
{
    QList<MATER_INFO> list;
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        MATER_INFO info;
        info.id = intOf(object, "id");
        info.localizedName = object.value(QStringLiteral("localizedName")).toString();
        info.materialTypeId = intOf(object, "materialTypeId");
        info.penIndex = intOf(object, "penIndex");
        info.curMachineType = object.value(QStringLiteral("curMachineType")).toString();
        info.localizedMaterialType = object.value(QStringLiteral("localizedMaterialType")).toString();
        for (const QJsonValue& code : object.value(QStringLiteral("supportSubplateCodeList")).toArray())
            info.supportSubplateCodeList << code.toString();
        for (const QJsonValue& knifeValue : object.value(QStringLiteral("supportKnifeConfigList")).toArray()) {
            const QJsonObject k = knifeValue.toObject();
            MATER_KNIFECONFIG_INFO knife;
            readIfPresent(k, "closureCompensation", knife.closureCompensation);
            readIfPresent(k, "defaultCutPressure", knife.defaultCutPressure);
            readIfPresent(k, "defaultCutTimes", knife.defaultCutTimes);
            readIfPresent(k, "id", knife.id);
            readIfPresent(k, "knifeCode", knife.knifeCode);
            readIfPresent(k, "materialId", knife.materialId);
            readIfPresent(k, "maxCutPressure", knife.maxCutPressure);
            readIfPresent(k, "minCutPressure", knife.minCutPressure);
            readIfPresent(k, "shapeAngleCompensation", knife.shapeAngleCompensation);
            readIfPresent(k, "updateTime", knife.updateTime);
            readIfPresent(k, "cutPressureOffset", knife.cutPressureOffset);
            readIfPresent(k, "defaultSpeed", knife.defaultSpeed);
            readIfPresent(k, "minSpeed", knife.minSpeed);
            readIfPresent(k, "maxSpeed", knife.maxSpeed);
            readIfPresent(k, "knifeName", knife.knifeName);
            readIfPresent(k, "speedOffset", knife.speedOffset);
            info.supportKnifeConfigList << knife;
        }
        for (const QJsonValue& penValue : object.value(QStringLiteral("supportPaintingBrushConfigList")).toArray()) {
            const QJsonObject p = penValue.toObject();
            if (p.isEmpty())
                continue;
            MATER_PAINTBRUSHCONFIG_INFO pen;
            pen.knifeCode = QStringLiteral("Pen");
            pen.defaultCutTimes = 1;
            readIfPresent(p, "defaultCutPressure", pen.defaultCutPressure);
            readIfPresent(p, "id", pen.id);
            readIfPresent(p, "materialId", pen.materialId);
            readIfPresent(p, "maxCutPressure", pen.maxCutPressure);
            readIfPresent(p, "minCutPressure", pen.minCutPressure);
            readIfPresent(p, "updateTime", pen.updateTime);
            readIfPresent(p, "cutPressureOffset", pen.cutPressureOffset);
            readIfPresent(p, "defaultSpeed", pen.defaultSpeed);
            readIfPresent(p, "minSpeed", pen.minSpeed);
            readIfPresent(p, "maxSpeed", pen.maxSpeed);
            readIfPresent(p, "speedOffset", pen.speedOffset);
            info.supportPaintingBrushConfigList << pen;
        }
        info.isCompatible = object.value(QStringLiteral("isCompatible")).toBool(false);
        // The files carry the mark as "popularFlag", server lists as "hotFlag".
        info.popularFlag = object.contains(QStringLiteral("hotFlag"))
                               ? object.value(QStringLiteral("hotFlag")).toBool(false)
                               : object.value(QStringLiteral("popularFlag")).toBool(false);
        info.inBookmark = object.value(QStringLiteral("inBookmark")).toBool(false);
        list << info;
    }
    return list;
}

QJsonArray JxSetting::convertMaterInfoListToJson(const QList<MATER_INFO>& list)
{
    QJsonArray array;
    for (const MATER_INFO& info : list) {
        QJsonArray knives;
        for (const MATER_KNIFECONFIG_INFO& knife : info.supportKnifeConfigList) {
            knives.append(QJsonObject{
                {QStringLiteral("closureCompensation"), static_cast<double>(knife.closureCompensation)},
                {QStringLiteral("defaultCutPressure"), knife.defaultCutPressure},
                {QStringLiteral("defaultCutTimes"), knife.defaultCutTimes},
                {QStringLiteral("id"), knife.id},
                {QStringLiteral("cutPressureOffset"), knife.cutPressureOffset},
                {QStringLiteral("knifeCode"), knife.knifeCode},
                {QStringLiteral("materialId"), info.id},
                {QStringLiteral("maxCutPressure"), knife.maxCutPressure},
                {QStringLiteral("minCutPressure"), knife.minCutPressure},
                {QStringLiteral("shapeAngleCompensation"), static_cast<double>(knife.shapeAngleCompensation)},
                {QStringLiteral("updateTime"), knife.updateTime},
                {QStringLiteral("minSpeed"), knife.minSpeed},
                {QStringLiteral("maxSpeed"), knife.maxSpeed},
                {QStringLiteral("speedOffset"), knife.speedOffset},
                {QStringLiteral("defaultSpeed"), knife.defaultSpeed},
                {QStringLiteral("knifeName"), knife.knifeName},
            });
        }
        QJsonArray pens;
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList) {
            pens.append(QJsonObject{
                {QStringLiteral("defaultCutPressure"), pen.defaultCutPressure},
                {QStringLiteral("id"), pen.id},
                {QStringLiteral("cutPressureOffset"), pen.cutPressureOffset},
                {QStringLiteral("materialId"), info.id},
                {QStringLiteral("maxCutPressure"), pen.maxCutPressure},
                {QStringLiteral("minCutPressure"), pen.minCutPressure},
                {QStringLiteral("minSpeed"), pen.minSpeed},
                {QStringLiteral("maxSpeed"), pen.maxSpeed},
                {QStringLiteral("speedOffset"), pen.speedOffset},
                {QStringLiteral("defaultSpeed"), pen.defaultSpeed},
                {QStringLiteral("updateTime"), pen.updateTime},
                {QStringLiteral("knifeCode"), pen.knifeCode},
            });
        }
        array.append(QJsonObject{
            {QStringLiteral("id"), info.id},
            {QStringLiteral("localizedName"), info.localizedName},
            {QStringLiteral("materialTypeId"), info.materialTypeId},
            {QStringLiteral("localizedMaterialType"), info.localizedMaterialType},
            {QStringLiteral("curMachineType"), info.curMachineType},
            {QStringLiteral("penIndex"), info.penIndex},
            {QStringLiteral("supportSubplateCodeList"), QJsonArray::fromStringList(info.supportSubplateCodeList)},
            {QStringLiteral("supportKnifeConfigList"), knives},
            {QStringLiteral("supportPaintingBrushConfigList"), pens},
            {QStringLiteral("isCompatible"), info.isCompatible},
            {QStringLiteral("popularFlag"), info.popularFlag},
            {QStringLiteral("inBookmark"), info.inBookmark},
        });
    }
    return array;
}

// ---- visitor files ----

QJsonObject settingjson::customUploadObject(const QJsonObject& element)
{
    QJsonObject upload;
    upload.insert(QStringLiteral("id"), QJsonValue::Null);
    upload.insert(QStringLiteral("localizedName"), element.value(QStringLiteral("localizedName")).toString());
    upload.insert(QStringLiteral("materialTypeId"), element.value(QStringLiteral("materialTypeId")).toInt());
    upload.insert(QStringLiteral("localizedMaterialType"),
                  element.value(QStringLiteral("localizedMaterialType")).toString());
    upload.insert(QStringLiteral("supportSubplateCodeList"),
                  element.value(QStringLiteral("supportSubplateCodeList")).toArray());
    upload.insert(QStringLiteral("supportKnifeConfigList"),
                  element.value(QStringLiteral("supportKnifeConfigList")).toArray());
    upload.insert(QStringLiteral("isCompatible"), element.value(QStringLiteral("isCompatible")).toBool());
    upload.insert(QStringLiteral("inBookmark"), element.value(QStringLiteral("inBookmark")).toBool());
    const bool popular = element.contains(QStringLiteral("hotFlag"))
                             ? element.value(QStringLiteral("hotFlag")).toBool()
                             : element.value(QStringLiteral("popularFlag")).toBool();
    upload.insert(QStringLiteral("popularFlag"), popular);
    const QJsonArray pens = element.value(QStringLiteral("supportPaintingBrushConfigList")).toArray();
    if (!pens.isEmpty())
        upload.insert(QStringLiteral("supportPaintingBrushConfig"), pens.first().toObject());
    return upload;
}

void JxSetting::getCustomFromTourist(QString& path)
{
    QJsonArray array;
    if (!readArrayFile(path, array))
        return;
    QJsonArray uploads;
    for (const QJsonValue& value : array) {
        const QJsonObject element = value.toObject();
        if (element.value(QStringLiteral("materialTypeId")).toInt() != kCustomTypeId)
            continue;
        uploads.append(settingjson::customUploadObject(element));
    }
    for (const QJsonValue& upload : uploads)
        uploadDataList.append(QString::fromUtf8(QJsonDocument(upload.toObject()).toJson(QJsonDocument::Compact)));
    uploadDataText = QString::fromUtf8(QJsonDocument(uploads).toJson(QJsonDocument::Indented));
}

void JxSetting::getMaterualFromTourist(QString& path)
{
    keptVisitorDefaults = QJsonArray();
    QJsonArray array;
    if (!readArrayFile(path, array))
        return;
    for (const QJsonValue& value : array) {
        const QJsonObject element = value.toObject();
        if (element.value(QStringLiteral("materialTypeId")).toInt() != kCustomTypeId)
            keptVisitorDefaults.append(element);
    }
}

bool JxSetting::clearLocal(const QString& path)
{
    // Only a file that reads and parses is rewritten.
    QJsonArray array;
    bool parsed = false;
    if (!readArrayFile(path, array, &parsed) || !parsed)
        return false;
    return CustomMaterFile::writeArray(path, keptVisitorDefaults);
}

void JxSetting::getDefaultFromTourist(QJsonArray& out)
{
    QJsonArray array;
    if (!readArrayFile(_getMaterFile(false), array))
        return;
    for (const QJsonValue& value : array) {
        const QJsonObject element = value.toObject();
        if (element.value(QStringLiteral("materialTypeId")).toInt() != kCustomTypeId)
            out.append(element);
    }
}

QByteArray JxSetting::getLocalCustomMaterials()
{
    const QString path = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("material") + QDir::separator()
                         + QStringLiteral("customMater_%1_.json")
                               .arg(FileUtil::safeFileNamePart(Common::Instance()->getCurrentDevice().type));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return QByteArray();
    QJsonArray custom;
    for (const QJsonValue& value : document.array()) {
        if (value.toObject().value(QStringLiteral("materialTypeId")).toInt(0) == kCustomTypeId)
            custom.append(value);
    }
    return QJsonDocument(custom).toJson(QJsonDocument::Compact);
}

// ---- rewriting the account file ----

bool JxSetting::updateJsonData(QString json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (document.isNull())
        return false;
    QJsonArray entries;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject element = value.toObject();
        QJsonObject entry;
        entry.insert(QStringLiteral("localizedName"), element.value(QStringLiteral("localizedName")).toString());
        entry.insert(QStringLiteral("materialTypeId"), element.value(QStringLiteral("materialTypeId")).toInt());
        entry.insert(QStringLiteral("localizedMaterialType"),
                     element.value(QStringLiteral("localizedMaterialType")).toString());
        entry.insert(QStringLiteral("penIndex"), element.value(QStringLiteral("penIndex")).toInt());
        entry.insert(QStringLiteral("supportSubplateCodeList"),
                     element.value(QStringLiteral("supportSubplateCodeList")).toArray());
        entry.insert(QStringLiteral("supportKnifeConfigList"),
                     element.value(QStringLiteral("supportKnifeConfigList")).toArray());
        for (const char* key : {"id", "isCompatible", "popularFlag", "inBookmark"}) {
            if (element.contains(QLatin1String(key)))
                entry.insert(QLatin1String(key), element.value(QLatin1String(key)));
        }
        if (element.value(QStringLiteral("supportPaintingBrushConfig")).isObject())
            entry.insert(QStringLiteral("supportPaintingBrushConfig"),
                         element.value(QStringLiteral("supportPaintingBrushConfig")));
        entries.append(entry);
    }
    getDefaultFromTourist(entries);
    return CustomMaterFile::writeArray(_getMaterFile(false), entries);
}

bool JxSetting::updateJsonData()
{
    QJsonArray entries = convertMaterInfoListToJson(customMaterials);
    for (const QJsonValue& value : convertMaterInfoListToJson(modifiedDefaults))
        entries.append(value);
    return CustomMaterFile::writeArray(_getMaterFile(false), entries);
}

bool JxSetting::deleteMater(int id)
{
    return CustomMaterFile::removeEntries(_getMaterFile(false), id);
}

void JxSetting::materSet(QString json)
{
    MATER_INFO info = freshRecord();
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        info.id = intOf(object, "id");
        info.localizedName = object.value(QStringLiteral("localizedName")).toString();
        info.materialTypeId = intOf(object, "materialTypeId");
        info.localizedMaterialType = object.value(QStringLiteral("localizedMaterialType")).toString();
        for (const QJsonValue& value : object.value(QStringLiteral("supportKnifeConfigList")).toArray()) {
            const QJsonObject k = value.toObject();
            MATER_KNIFECONFIG_INFO knife;
            readIfPresent(k, "closureCompensation", knife.closureCompensation);
            readIfPresent(k, "shapeAngleCompensation", knife.shapeAngleCompensation);
            readIfPresent(k, "knifeCode", knife.knifeCode);
            readIfPresent(k, "materialId", knife.materialId);
            readIfPresent(k, "defaultCutPressure", knife.defaultCutPressure);
            readIfPresent(k, "maxCutPressure", knife.maxCutPressure);
            readIfPresent(k, "minCutPressure", knife.minCutPressure);
            readIfPresent(k, "defaultCutTimes", knife.defaultCutTimes);
            readIfPresent(k, "id", knife.id);
            knife.updateTime = getMaterUpdataeTime(k.value(QStringLiteral("updateTime")).toString());
            info.supportKnifeConfigList << knife;
        }
        for (const QJsonValue& code : object.value(QStringLiteral("supportSubplateCodeList")).toArray())
            info.supportSubplateCodeList << code.toString();
        const QJsonObject pen = object.value(QStringLiteral("supportPaintingBrushConfig")).toObject();
        if (!pen.isEmpty()) {
            MATER_PAINTBRUSHCONFIG_INFO brush;
            readIfPresent(pen, "defaultCutPressure", brush.defaultCutPressure);
            readIfPresent(pen, "maxCutPressure", brush.maxCutPressure);
            readIfPresent(pen, "minCutPressure", brush.minCutPressure);
            readIfPresent(pen, "id", brush.id);
            readIfPresent(pen, "materialId", brush.materialId);
            brush.updateTime = getMaterUpdataeTime(pen.value(QStringLiteral("updateTime")).toString());
            info.supportPaintingBrushConfigList << brush;
        }
        info.inBookmark = object.value(QStringLiteral("inBookmark")).toBool(false);
        info.isCompatible = object.value(QStringLiteral("isCompatible")).toBool(false);
        info.updateTime = getMaterUpdataeTime(object.value(QStringLiteral("updateTime")).toString());
    }
    currentMaterInfo = info;
}

void JxSetting::updateMaterList()
{
    customMaterialText.clear();
    if (!customMaterials.isEmpty())
        setCustomMaterData();
}

void JxSetting::setCustomMaterData()
{
    const MATER_INFO& first = customMaterials.first();
    const QJsonObject object{{QStringLiteral("localizedMaterialType"), first.localizedMaterialType},
                             {QStringLiteral("materialTypeId"), first.materialTypeId},
                             {QStringLiteral("sourceMaterialVOList"), convertMaterInfoListToJson(customMaterials)}};
    customMaterialText = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString JxSetting::getMaterUpdataeTime(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

MATER_INFO JxSetting::getMemoryInfo(QString name)
{
    for (const MATER_INFO& info : qAsConst(customMaterials)) {
        if (info.localizedName == name)
            return info;
    }
    return MATER_INFO();
}

// ---- saving one material locally ----

namespace {

int indexOfId(const QList<MATER_INFO>& list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

// The pens of an edited material: its list, or its single pen.
QList<MATER_PAINTBRUSHCONFIG_INFO> editedPens(const QJsonObject& object)
{
    QJsonArray penArray;
    if (object.contains(QStringLiteral("supportPaintingBrushConfigList")))
        penArray = object.value(QStringLiteral("supportPaintingBrushConfigList")).toArray();
    else if (object.contains(QStringLiteral("supportPaintingBrushConfig")))
        penArray.append(object.value(QStringLiteral("supportPaintingBrushConfig")));
    QList<MATER_PAINTBRUSHCONFIG_INFO> pens;
    for (const QJsonValue& value : penArray) {
        const QJsonObject p = value.toObject();
        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.defaultCutPressure = intOf(p, "defaultCutPressure");
        pen.maxCutPressure = intOf(p, "maxCutPressure");
        pen.minCutPressure = intOf(p, "minCutPressure");
        pen.cutPressureOffset = intOf(p, "cutPressureOffset");
        pen.id = intOf(p, "id");
        pen.defaultSpeed = intOf(p, "defaultSpeed");
        pen.minSpeed = intOf(p, "minSpeed");
        pen.maxSpeed = intOf(p, "maxSpeed");
        pen.speedOffset = intOf(p, "speedOffset");
        pen.knifeCode = QStringLiteral("Pen");
        pen.defaultCutTimes = 1;
        pens << pen;
    }
    return pens;
}

QList<MATER_KNIFECONFIG_INFO> editedKnives(const QJsonObject& object)
{
    QList<MATER_KNIFECONFIG_INFO> knives;
    for (const QJsonValue& value : object.value(QStringLiteral("supportKnifeConfigList")).toArray()) {
        const QJsonObject k = value.toObject();
        MATER_KNIFECONFIG_INFO knife;
        knife.knifeCode = k.value(QStringLiteral("knifeCode")).toString();
        knife.knifeName = k.value(QStringLiteral("knifeName")).toString();
        knife.defaultCutPressure = intOf(k, "defaultCutPressure");
        knife.maxCutPressure = intOf(k, "maxCutPressure");
        knife.minCutPressure = intOf(k, "minCutPressure");
        knife.defaultCutTimes = intOf(k, "defaultCutTimes");
        knife.cutPressureOffset = intOf(k, "cutPressureOffset");
        knife.id = intOf(k, "id");
        knife.defaultSpeed = intOf(k, "defaultSpeed");
        knife.minSpeed = intOf(k, "minSpeed");
        knife.maxSpeed = intOf(k, "maxSpeed");
        knife.speedOffset = intOf(k, "speedOffset");
        // The local copy keeps the compensations the server receives.
        auto compensation = [&k](const char* key, const char* fileKey) {
            return static_cast<float>(k.contains(QLatin1String(key)) ? k.value(QLatin1String(key)).toDouble()
                                                                     : k.value(QLatin1String(fileKey)).toDouble());
        };
        knife.closureCompensation = compensation("closeCompensation", "closureCompensation");
        knife.shapeAngleCompensation = compensation("sharpAngleCompensation", "shapeAngleCompensation");
        knife.toolRadius = 20.0;
        knives << knife;
    }
    return knives;
}

// The new id of a custom material, when it needs one: a new material after
// the first takes the largest id + 1 (always free); an unstored edit keeps
// its id unless another entry has it.
std::optional<int> renumberedCustomId(const QList<MATER_INFO>& customs, int docId, bool isNew)
{
    if (customs.isEmpty())
        return std::nullopt;
    int largest = customs.first().id;
    bool taken = false;
    for (const MATER_INFO& info : customs) {
        largest = qMax(largest, info.id);
        taken = taken || info.id == docId;
    }
    if (!isNew && !taken)
        return std::nullopt;
    return largest + 1;
}

}  // namespace

JxSetting::EditedMaterial JxSetting::storedEntryOf(const QJsonObject& object, const QString& name, int docId) const
{
    // The entry of the document's id in the custom list, else in the
    // modified defaults, else (a document without id) the default of the
    // same name.
    EditedMaterial at;
    at.custom = indexOfId(customMaterials, docId);
    if (at.custom < 0)
        at.modifiedDefault = indexOfId(modifiedDefaults, docId);
    if (at.unstored() && !object.contains(QStringLiteral("id")))
        at.modifiedDefault = indexOfName(modifiedDefaults, name);
    return at;
}

bool JxSetting::takeMaterialEdit(QJsonDocument& doc, bool isNew)
{
    QJsonObject object = doc.object();
    const QString name = object.value(QStringLiteral("localizedName")).toString();
    const int docId = intOf(object, "id");
    if (name.isEmpty())
        return false;

    EditedMaterial at;
    if (!isNew) {
        at = storedEntryOf(object, name, docId);
        if (at.custom >= 0)
            currentMaterInfo = customMaterials.at(at.custom);
        else if (at.modifiedDefault >= 0)
            currentMaterInfo = modifiedDefaults.at(at.modifiedDefault);
        else if (currentMaterInfo.id != docId)
            currentMaterInfo = freshRecord();
    }

    if (object.contains(QStringLiteral("materialTypeId")))
        currentMaterInfo.materialTypeId = intOf(object, "materialTypeId");
    currentMaterInfo.localizedMaterialType = object.value(QStringLiteral("localizedMaterialType")).toString();
    currentMaterInfo.localizedName = name;
    currentMaterInfo.penIndex = intOf(object, "penIndex");
    currentMaterInfo.curMachineType = object.value(QStringLiteral("curMachineType")).toString();

    bool addAsCustom = false;
    if (isNew || (at.unstored() && currentMaterInfo.materialTypeId == kCustomTypeId)) {
        if (isNew && indexOfName(customMaterials, name) >= 0) {
            sendMsg(QStringLiteral("SettingPage"), QStringLiteral("onSaveMater"), QStringLiteral("1"));
            sendMsg(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("1"));
            return false;
        }
        const std::optional<int> renumbered = renumberedCustomId(customMaterials, docId, isNew);
        if (renumbered) {
            object.insert(QStringLiteral("id"), *renumbered);
            doc.setObject(object);
        }
        currentMaterInfo.id = renumbered.value_or(docId);
        currentMaterInfo.materialTypeId = kCustomTypeId;
        currentMaterInfo.isCompatible = true;
        currentMaterInfo.supportSubplateCodeList = QStringList{
            QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"), QStringLiteral("CardBasePlate")};
        addAsCustom = true;
    } else if (at.unstored()) {
        currentMaterInfo.id = docId;
    }
    currentMaterInfo.supportPaintingBrushConfigList = editedPens(object);
    currentMaterInfo.supportKnifeConfigList = editedKnives(object);

    if (addAsCustom)
        customMaterials.prepend(currentMaterInfo);
    else if (at.custom >= 0)
        customMaterials[at.custom] = currentMaterInfo;
    else if (at.modifiedDefault >= 0)
        modifiedDefaults[at.modifiedDefault] = currentMaterInfo;
    else
        modifiedDefaults.append(currentMaterInfo);
    return true;
}

bool JxSetting::slot_saveMater(QJsonDocument& doc, bool isNew)
{
    if (isNew)
        currentMaterInfo = freshRecord();
    // A document without a name, or a new material of a name taken, leaves
    // the file as it is.
    if (doc.isObject() && !takeMaterialEdit(doc, isNew))
        return true;
    if (!updateJsonData()) {
        // The lists hold the material, the file does not: the page is told.
        sendMsg(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("2"));
        return false;
    }
    sendMsg(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("0"));
    return true;
}
