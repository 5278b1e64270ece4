#pragma once
// Consumable models of the settings dialog: the tool settings of a material
// (a blade, KnifeConfig, or a pen, BrushConfig, behind ToolConfig), one
// material (MaterialModel) and the list model of material types
// (MaterialTypeModel) that the QML consumables pages bind to.
//
// JSON forms:
//   - blade: compensations are read and written as "closeCompensation" and
//     "sharpAngleCompensation" (0.0 when absent); "defaultCutTimes" defaults
//     to 1; "toolRadius" is read but never written; "materialId" is neither;
//   - pen: "knifeName" is always "cut_pen" and "knifeCode" always "Pen";
//     "toolRadius", "knifeName" and "knifeCode" are not written;
//   - material: a non-empty "supportPaintingBrushConfig" object is the only
//     pen, else every element of "supportPaintingBrushConfigList"; toJson
//     writes the first pen as "supportPaintingBrushConfig" and never the list.
// The type model's materials live in shared pointers with C++ ownership for
// QML, so the QML engine never deletes them. GUI thread only.

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

class ToolConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString toolType READ toolType CONSTANT)
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int defaultCutPressure READ defaultCutPressure CONSTANT)
    Q_PROPERTY(int minCutPressure READ minCutPressure CONSTANT)
    Q_PROPERTY(int maxCutPressure READ maxCutPressure CONSTANT)
    Q_PROPERTY(int cutPressureOffset READ cutPressureOffset WRITE setCutPressureOffset NOTIFY cutPressureOffsetChanged)
    Q_PROPERTY(int defaultSpeed READ defaultSpeed CONSTANT)
    Q_PROPERTY(int minSpeed READ minSpeed CONSTANT)
    Q_PROPERTY(int maxSpeed READ maxSpeed CONSTANT)
    Q_PROPERTY(int speedOffset READ speedOffset WRITE setSpeedOffset NOTIFY speedOffsetChanged)
    Q_PROPERTY(QString knifeCode READ knifeCode CONSTANT)
    Q_PROPERTY(QString knifeName READ knifeName CONSTANT)
    Q_PROPERTY(int toolRadius READ toolRadius CONSTANT)
public:
    using QObject::QObject;

    virtual ToolConfig* clone(QObject* parent) const = 0;
    virtual QString knifeCode() const = 0;
    virtual QString knifeName() const = 0;
    virtual QString toolType() const = 0;
    virtual int defaultCutPressure() const = 0;
    virtual int minCutPressure() const = 0;
    virtual int maxCutPressure() const = 0;
    virtual int cutPressureOffset() const = 0;
    virtual int defaultSpeed() const = 0;
    virtual void setCutPressureOffset(int value) = 0;
    virtual void setSpeedOffset(int value) = 0;
    virtual int minSpeed() const = 0;
    virtual int maxSpeed() const = 0;
    virtual int speedOffset() const = 0;
    virtual int toolRadius() const = 0;
    virtual int id() const = 0;
    virtual QJsonObject toJson() const = 0;

signals:
    void cutPressureOffsetChanged();
    void speedOffsetChanged();
};

// The pressure and speed settings a blade and a pen both carry, read from
// and written to the JSON keys of the same names; a key that is absent reads
// as 0.
struct ToolPressureSpeed {
    int defaultCutPressure = 0;
    int minCutPressure = 0;
    int maxCutPressure = 0;
    int cutPressureOffset = 0;
    int defaultSpeed = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    int speedOffset = 0;

    static ToolPressureSpeed fromJson(const QJsonObject& json);
    void writeTo(QJsonObject& json) const;
};

// What a blade and a pen both hold (codes, pressure and speed, tool radius,
// id) and the readers and setters of ToolConfig over it. It declares no
// properties or signals of its own (hence no Q_OBJECT): to the meta-object
// system the two tools derive from ToolConfig directly.
class PressureSpeedToolConfig : public ToolConfig {
public:
    using ToolConfig::ToolConfig;

    QString knifeCode() const override { return m_knifeCode; }
    QString knifeName() const override { return m_knifeName; }
    int defaultCutPressure() const override { return m_values.defaultCutPressure; }
    int minCutPressure() const override { return m_values.minCutPressure; }
    int maxCutPressure() const override { return m_values.maxCutPressure; }
    int cutPressureOffset() const override { return m_values.cutPressureOffset; }
    int defaultSpeed() const override { return m_values.defaultSpeed; }
    void setCutPressureOffset(int value) override;
    void setSpeedOffset(int value) override;
    int minSpeed() const override { return m_values.minSpeed; }
    int maxSpeed() const override { return m_values.maxSpeed; }
    int speedOffset() const override { return m_values.speedOffset; }
    int toolRadius() const override { return m_toolRadius; }
    int id() const override { return m_id; }

protected:
    // Reads "id", the pressure and speed keys and "toolRadius".
    void readShared(const QJsonObject& json);
    void copySharedTo(PressureSpeedToolConfig& copy) const;

    int m_id = 0;
    QString m_knifeCode;
    QString m_knifeName;
    ToolPressureSpeed m_values;
    int m_toolRadius = 0;
};

class BrushConfig : public PressureSpeedToolConfig {
    Q_OBJECT
public:
    using PressureSpeedToolConfig::PressureSpeedToolConfig;

    static BrushConfig* fromJson(const QJsonObject& json, QObject* parent);

    ToolConfig* clone(QObject* parent) const override;
    QString toolType() const override { return QStringLiteral("brush"); }
    QJsonObject toJson() const override;
};

class KnifeConfig : public PressureSpeedToolConfig {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int materialId READ materialId CONSTANT)
    Q_PROPERTY(int defaultCutTimes READ defaultCutTimes WRITE setDefaultCutTimes NOTIFY defaultCutTimesChanged)
    Q_PROPERTY(double closureCompensation READ closureCompensation CONSTANT)
    Q_PROPERTY(double shapeAngleCompensation READ shapeAngleCompensation CONSTANT)
public:
    using PressureSpeedToolConfig::PressureSpeedToolConfig;

    static KnifeConfig* fromJson(const QJsonObject& json, QObject* parent);

    // The blade's own properties.
    int materialId() const { return m_materialId; }
    int defaultCutTimes() const { return m_defaultCutTimes; }
    void setDefaultCutTimes(int value);
    double closureCompensation() const { return m_closureCompensation; }
    double shapeAngleCompensation() const { return m_shapeAngleCompensation; }

    ToolConfig* clone(QObject* parent) const override;
    QString toolType() const override { return QStringLiteral("knife"); }
    QJsonObject toJson() const override;

signals:
    void defaultCutTimesChanged();

private:
    int m_materialId = 0;
    int m_defaultCutTimes = 1;
    double m_closureCompensation = 0.0;
    double m_shapeAngleCompensation = 0.0;
};

class MaterialModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int materialTypeId READ materialTypeId CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList supportSubplateCodeList READ supportSubplateCodeList CONSTANT)
    Q_PROPERTY(bool isCompatible READ isCompatible CONSTANT)
    Q_PROPERTY(bool inBookmark READ inBookmark CONSTANT)
    Q_PROPERTY(int penIndex READ penIndex CONSTANT)
    Q_PROPERTY(QString localizedMaterialType READ localizedMaterialType CONSTANT)
    Q_PROPERTY(QList<QObject*> tools READ tools CONSTANT)
public:
    using QObject::QObject;

    static MaterialModel* fromJson(const QJsonObject& json, QObject* parent);
    QJsonObject toJson() const;
    MaterialModel* clone(QObject* parent) const;

    int id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString& name)
    {
        if (m_name == name)
            return;
        m_name = name;
        emit nameChanged();
    }
    bool isCompatible() const { return m_isCompatible; }
    bool inBookmark() const { return m_inBookmark; }
    int penIndex() const { return m_penIndex; }
    int materialTypeId() const { return m_materialTypeId; }
    QStringList supportSubplateCodeList() const { return m_supportSubplateCodeList; }
    QString localizedMaterialType() const { return m_localizedMaterialType; }
    QList<QObject*> tools() const;
    const QList<ToolConfig*>& toolConfigs() const { return m_tools; }

signals:
    void nameChanged();

private:
    int m_id = 0;
    QString m_name;
    bool m_isCompatible = false;
    bool m_inBookmark = false;
    int m_penIndex = 0;
    int m_materialTypeId = -1;
    QStringList m_supportSubplateCodeList;
    QString m_localizedMaterialType;
    QList<ToolConfig*> m_tools;
};

using MaterialPtr = QSharedPointer<MaterialModel>;

struct MaterialTypeItem {
    int typeId = 0;
    QString typeName;
    QList<MaterialPtr> materials;
};

class MaterialTypeModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int totalMaterialCount READ totalMaterialCount NOTIFY totalMaterialCountChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, MaterialsRole };
    static constexpr int kCustomTypeId = -29;

    explicit MaterialTypeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Mode 0 replaces the custom types (a flat array of materials), mode 1
    // the standard types (an array of types); a text that is no JSON array
    // changes nothing.
    void loadFromJson(const QByteArray& json, int mode);
    void addCustomMaterial(MaterialModel* material);
    // list 0: the custom list; any other: the standard list.
    void updateModel(MaterialModel* material, int list);
    void deleteModel(MaterialModel* material);
    void mergeModel();
    void clear();
    int getCustomQuantity() const;
    int totalMaterialCount() const;

    MaterialPtr createMaterial(const QJsonObject& json) const;
    MaterialPtr cloneMaterial(const MaterialModel* material) const;
    static QVariantList toVariantList(const QList<MaterialPtr>& materials);

    const QList<MaterialTypeItem>& items() const { return m_rows; }

signals:
    void totalMaterialCountChanged();

private:
    QList<MaterialTypeItem> m_rows;
    QList<MaterialTypeItem> m_customTypes;
    QList<MaterialTypeItem> m_standardTypes;
};
