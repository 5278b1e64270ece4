#include "ConsumableModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>

namespace {

int intOf(const QJsonObject& json, const char* key, int fallback = 0)
{
    return json.value(QLatin1String(key)).toInt(fallback);
}

// A material held by the type model: C++ owned for QML, deleted with the
// last shared pointer (deleteLater keeps a pending QML read safe).
MaterialPtr share(MaterialModel* material)
{
    if (!material)
        return MaterialPtr();
    QQmlEngine::setObjectOwnership(material, QQmlEngine::CppOwnership);
    return MaterialPtr(material, &QObject::deleteLater);
}


// Sets the field to the value; true when it changed.
bool assign(int& field, int value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

// ---- ToolPressureSpeed ----

ToolPressureSpeed ToolPressureSpeed::fromJson(const QJsonObject& json)
{
    ToolPressureSpeed values;
    values.defaultCutPressure = intOf(json, "defaultCutPressure");
    values.minCutPressure = intOf(json, "minCutPressure");
    values.maxCutPressure = intOf(json, "maxCutPressure");
    values.cutPressureOffset = intOf(json, "cutPressureOffset");
    values.defaultSpeed = intOf(json, "defaultSpeed");
    values.minSpeed = intOf(json, "minSpeed");
    values.maxSpeed = intOf(json, "maxSpeed");
    values.speedOffset = intOf(json, "speedOffset");
    return values;
}

void ToolPressureSpeed::writeTo(QJsonObject& json) const
{
    json.insert(QStringLiteral("defaultCutPressure"), defaultCutPressure);
    json.insert(QStringLiteral("minCutPressure"), minCutPressure);
    json.insert(QStringLiteral("maxCutPressure"), maxCutPressure);
    json.insert(QStringLiteral("cutPressureOffset"), cutPressureOffset);
    json.insert(QStringLiteral("defaultSpeed"), defaultSpeed);
    json.insert(QStringLiteral("minSpeed"), minSpeed);
    json.insert(QStringLiteral("maxSpeed"), maxSpeed);
    json.insert(QStringLiteral("speedOffset"), speedOffset);
}

// ---- PressureSpeedToolConfig ----

void PressureSpeedToolConfig::setCutPressureOffset(int value)
{
    if (assign(m_values.cutPressureOffset, value))
        emit cutPressureOffsetChanged();
}

void PressureSpeedToolConfig::setSpeedOffset(int value)
{
    if (assign(m_values.speedOffset, value))
        emit speedOffsetChanged();
}

void PressureSpeedToolConfig::readShared(const QJsonObject& json)
{
    m_id = intOf(json, "id");
    m_values = ToolPressureSpeed::fromJson(json);
    m_toolRadius = intOf(json, "toolRadius");
}

void PressureSpeedToolConfig::copySharedTo(PressureSpeedToolConfig& copy) const
{
    copy.m_id = m_id;
    copy.m_knifeCode = m_knifeCode;
    copy.m_knifeName = m_knifeName;
    copy.m_values = m_values;
    copy.m_toolRadius = m_toolRadius;
}

// ---- BrushConfig ----

BrushConfig* BrushConfig::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* pen = new BrushConfig(parent);
    pen->readShared(json);
    pen->m_knifeName = QStringLiteral("cut_pen");
    pen->m_knifeCode = QStringLiteral("Pen");
    return pen;
}

ToolConfig* BrushConfig::clone(QObject* parent) const
{
    auto* copy = new BrushConfig(parent);
    copySharedTo(*copy);
    return copy;
}

QJsonObject BrushConfig::toJson() const
{
    QJsonObject json{{QStringLiteral("id"), m_id}};
    m_values.writeTo(json);
    return json;
}

// ---- KnifeConfig ----

KnifeConfig* KnifeConfig::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* knife = new KnifeConfig(parent);
    knife->readShared(json);
    knife->m_knifeName = json.value(QStringLiteral("knifeName")).toString();
    knife->m_knifeCode = json.value(QStringLiteral("knifeCode")).toString();
    knife->m_defaultCutTimes = intOf(json, "defaultCutTimes", 1);
    knife->m_closureCompensation = json.value(QStringLiteral("closeCompensation")).toDouble(0.0);
    knife->m_shapeAngleCompensation = json.value(QStringLiteral("sharpAngleCompensation")).toDouble(0.0);
    return knife;
}

ToolConfig* KnifeConfig::clone(QObject* parent) const
{
    auto* copy = new KnifeConfig(parent);
    copySharedTo(*copy);
    copy->m_materialId = m_materialId;
    copy->m_defaultCutTimes = m_defaultCutTimes;
    copy->m_closureCompensation = m_closureCompensation;
    copy->m_shapeAngleCompensation = m_shapeAngleCompensation;
    return copy;
}

void KnifeConfig::setDefaultCutTimes(int value)
{
    if (assign(m_defaultCutTimes, value))
        emit defaultCutTimesChanged();
}

QJsonObject KnifeConfig::toJson() const
{
    QJsonObject json{
        {QStringLiteral("id"), m_id},
        {QStringLiteral("knifeName"), m_knifeName},
        {QStringLiteral("knifeCode"), m_knifeCode},
        {QStringLiteral("defaultCutTimes"), m_defaultCutTimes},
        {QStringLiteral("closeCompensation"), m_closureCompensation},
        {QStringLiteral("sharpAngleCompensation"), m_shapeAngleCompensation},
    };
    m_values.writeTo(json);
    return json;
}

// ---- MaterialModel ----

MaterialModel* MaterialModel::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* material = new MaterialModel(parent);
    material->m_materialTypeId = intOf(json, "materialTypeId");
    material->m_id = intOf(json, "id");
    material->m_name = json.value(QStringLiteral("localizedName")).toString();
    material->m_isCompatible = json.value(QStringLiteral("isCompatible")).toBool(false);
    material->m_inBookmark = json.value(QStringLiteral("inBookmark")).toBool(false);
    material->m_penIndex = intOf(json, "penIndex");
    material->m_localizedMaterialType = json.value(QStringLiteral("localizedMaterialType")).toString();
    for (const QJsonValue& code : json.value(QStringLiteral("supportSubplateCodeList")).toArray())
        material->m_supportSubplateCodeList << code.toString();
    for (const QJsonValue& knife : json.value(QStringLiteral("supportKnifeConfigList")).toArray())
        material->m_tools << KnifeConfig::fromJson(knife.toObject(), material);
    const QJsonObject pen = json.value(QStringLiteral("supportPaintingBrushConfig")).toObject();
    if (!pen.isEmpty()) {
        material->m_tools << BrushConfig::fromJson(pen, material);
    } else {
        for (const QJsonValue& each : json.value(QStringLiteral("supportPaintingBrushConfigList")).toArray())
            material->m_tools << BrushConfig::fromJson(each.toObject(), material);
    }
    return material;
}

QJsonObject MaterialModel::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("materialTypeId"), m_materialTypeId);
    json.insert(QStringLiteral("id"), m_id);
    json.insert(QStringLiteral("localizedName"), m_name);
    json.insert(QStringLiteral("isCompatible"), m_isCompatible);
    json.insert(QStringLiteral("inBookmark"), m_inBookmark);
    json.insert(QStringLiteral("penIndex"), m_penIndex);
    json.insert(QStringLiteral("localizedMaterialType"), m_localizedMaterialType);
    json.insert(QStringLiteral("supportSubplateCodeList"), QJsonArray::fromStringList(m_supportSubplateCodeList));
    QJsonArray knives;
    bool penWritten = false;
    for (const ToolConfig* tool : m_tools) {
        if (tool->toolType() == QLatin1String("knife")) {
            knives.append(tool->toJson());
        } else if (!penWritten && tool->toolType() == QLatin1String("brush")) {
            json.insert(QStringLiteral("supportPaintingBrushConfig"), tool->toJson());
            penWritten = true;
        }
    }
    json.insert(QStringLiteral("supportKnifeConfigList"), knives);
    return json;
}

MaterialModel* MaterialModel::clone(QObject* parent) const
{
    auto* copy = new MaterialModel(parent);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_isCompatible = m_isCompatible;
    copy->m_inBookmark = m_inBookmark;
    copy->m_penIndex = m_penIndex;
    copy->m_materialTypeId = m_materialTypeId;
    copy->m_supportSubplateCodeList = m_supportSubplateCodeList;
    copy->m_localizedMaterialType = m_localizedMaterialType;
    for (const ToolConfig* tool : m_tools)
        copy->m_tools << tool->clone(copy);
    return copy;
}

QList<QObject*> MaterialModel::tools() const
{
    QList<QObject*> list;
    for (ToolConfig* tool : m_tools)
        list << tool;
    return list;
}

// ---- MaterialTypeModel ----

MaterialTypeModel::MaterialTypeModel(QObject* parent) : QAbstractListModel(parent) {}

int MaterialTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MaterialTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const MaterialTypeItem& item = m_rows.at(index.row());
    switch (role) {
    case IdRole: return item.typeId;
    case NameRole: return item.typeName;
    case MaterialsRole: return toVariantList(item.materials);
    default: return QVariant();
    }
}

QHash<int, QByteArray> MaterialTypeModel::roleNames() const
{
    return {{IdRole, "typeId"}, {NameRole, "typeName"}, {MaterialsRole, "materials"}};
}

void MaterialTypeModel::loadFromJson(const QByteArray& json, int mode)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return;
    const QJsonArray array = document.array();
    QList<MaterialTypeItem> list;
    if (mode == 0) {
        if (!array.isEmpty()) {
            const QJsonObject first = array.first().toObject();
            MaterialTypeItem item;
            item.typeId = intOf(first, "materialTypeId");
            item.typeName = first.value(QStringLiteral("localizedMaterialType")).toString();
            for (const QJsonValue& value : array) {
                if (value.isObject())
                    item.materials << createMaterial(value.toObject());
            }
            list << item;
        }
    } else if (mode == 1) {
        for (const QJsonValue& value : array) {
            if (!value.isObject())
                continue;
            const QJsonObject type = value.toObject();
            MaterialTypeItem item;
            item.typeId = intOf(type, "materialTypeId");
            item.typeName = type.value(QStringLiteral("localizedMaterialType")).toString();
            for (const QJsonValue& material : type.value(QStringLiteral("sourceMaterialVOList")).toArray()) {
                if (material.isObject())
                    item.materials << createMaterial(material.toObject());
            }
            list << item;
        }
    }
    beginResetModel();
    if (mode == 0)
        m_customTypes = list;
    else
        m_standardTypes = list;
    m_rows = m_customTypes + m_standardTypes;
    endResetModel();
    emit totalMaterialCountChanged();
}

void MaterialTypeModel::addCustomMaterial(MaterialModel* material)
{
    MaterialPtr copy = cloneMaterial(material);
    if (!copy)
        return;
    if (m_customTypes.isEmpty()) {
        MaterialTypeItem item;
        item.typeId = kCustomTypeId;
        item.typeName = QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_CustomMater"));
        item.materials << copy;
        m_customTypes << item;
    } else {
        m_customTypes.first().materials.prepend(copy);
    }
    mergeModel();
}

void MaterialTypeModel::updateModel(MaterialModel* material, int list)
{
    if (!material)
        return;
    MaterialPtr copy = cloneMaterial(material);
    if (list == 0) {
        if (m_customTypes.isEmpty())
            return;
        QList<MaterialPtr>& materials = m_customTypes.first().materials;
        for (int i = 0; i < materials.size(); ++i) {
            if (materials.at(i)->id() == material->id()) {
                materials[i] = copy;
                if (!m_rows.isEmpty()) {
                    m_rows[0] = m_customTypes.first();
                    emit dataChanged(index(0, 0), index(0, 0), {MaterialsRole});
                }
                return;
            }
        }
        return;
    }
    for (int t = 0; t < m_standardTypes.size(); ++t) {
        QList<MaterialPtr>& materials = m_standardTypes[t].materials;
        for (int i = 0; i < materials.size(); ++i) {
            if (materials.at(i)->id() != material->id())
                continue;
            materials[i] = copy;
            const int row = t + m_customTypes.size();
            if (row < m_rows.size()) {
                m_rows[row] = m_standardTypes.at(t);
                emit dataChanged(index(row, 0), index(row, 0), {MaterialsRole});
            }
            return;
        }
    }
}

void MaterialTypeModel::deleteModel(MaterialModel* material)
{
    if (!material || m_customTypes.isEmpty())
        return;
    QList<MaterialPtr>& materials = m_customTypes.first().materials;
    for (int i = 0; i < materials.size(); ++i) {
        if (materials.at(i)->id() == material->id()) {
            materials.removeAt(i);
            mergeModel();
            return;
        }
    }
}

void MaterialTypeModel::mergeModel()
{
    beginResetModel();
    m_rows = m_customTypes + m_standardTypes;
    endResetModel();
    emit totalMaterialCountChanged();
}

void MaterialTypeModel::clear()
{
    beginResetModel();
    m_customTypes.clear();
    m_standardTypes.clear();
    m_rows.clear();
    endResetModel();
    emit totalMaterialCountChanged();
}

int MaterialTypeModel::getCustomQuantity() const
{
    return m_customTypes.isEmpty() ? 0 : m_customTypes.first().materials.size();
}

int MaterialTypeModel::totalMaterialCount() const
{
    int total = 0;
    for (const MaterialTypeItem& item : m_rows)
        total += item.materials.size();
    return total;
}

MaterialPtr MaterialTypeModel::createMaterial(const QJsonObject& json) const
{
    return share(MaterialModel::fromJson(json, nullptr));
}

MaterialPtr MaterialTypeModel::cloneMaterial(const MaterialModel* material) const
{
    return material ? share(material->clone(nullptr)) : MaterialPtr();
}

QVariantList MaterialTypeModel::toVariantList(const QList<MaterialPtr>& materials)
{
    QVariantList list;
    for (const MaterialPtr& material : materials)
        list << QVariant::fromValue(static_cast<QObject*>(material.data()));
    return list;
}
