#pragma once
// The material records shared by the make page, the mat cards, the cut data
// and the machine settings: one material (MATER_INFO) with the setting of
// each knife (MATER_KNIFECONFIG_INFO) and of the pen
// (MATER_PAINTBRUSHCONFIG_INFO) for it. Plain copyable values.
//
// The three records are registered with the meta-type system under their own
// names ("MATER_INFO", "MATER_KNIFECONFIG_INFO",
// "MATER_PAINTBRUSHCONFIG_INFO") when the library is loaded, so they travel in
// QVariant and through queued signals. Unwrapping a variant that holds
// something else yields a default record.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Material type id of the user's own materials.
constexpr int CUSTOM_MATER_TYPE_ID = 99999;

// Tool codes of the standard blade and of the pen.
inline const QString kBaseKnifeCode = QStringLiteral("Base");
inline const QString kPenCode = QStringLiteral("Pen");

struct MATER_KNIFECONFIG_INFO {
    float closureCompensation = 0.0f;  // at the closing point of a closed path
    int defaultCutPressure = 650;
    int cutPressureOffset = 0;  // the user's correction of the pressure
    int defaultCutTimes = 1;    // passes
    int id = 0;
    QString knifeCode = kBaseKnifeCode;
    int materialId = 0;
    int maxCutPressure = 1000;
    int minCutPressure = 650;
    float shapeAngleCompensation = 0.0f;  // at sharp corners
    QString updateTime;
    double toolRadius = 20.0;
    int defaultSpeed = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    QString knifeName;    // display name, reported as the tool type
    int speedOffset = 0;  // the user's correction of the speed

    int effectivePressure() const { return defaultCutPressure + cutPressureOffset; }
    int effectiveSpeed() const { return defaultSpeed + speedOffset; }
};

struct MATER_PAINTBRUSHCONFIG_INFO {
    int defaultCutPressure = 650;
    int id = 0;
    int materialId = 0;
    int maxCutPressure = 1000;
    int minCutPressure = 650;
    QString updateTime;
    int cutPressureOffset = 0;
    int defaultCutTimes = 1;
    QString knifeCode = kPenCode;
    int defaultSpeed = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    int speedOffset = 0;

    int effectivePressure() const { return defaultCutPressure + cutPressureOffset; }
    int effectiveSpeed() const { return defaultSpeed + speedOffset; }
};

struct MATER_INFO {
    int id = -1;
    QString curMachineType;  // model code the setting belongs to
    QString localizedName;   // shown name; the key materials are matched by
    int penIndex = 0;
    int materialTypeId = 0;               // CUSTOM_MATER_TYPE_ID for the user's own materials
    QString localizedMaterialType;        // the group the material is filed under
    QStringList supportSubplateCodeList;  // mat kinds the material can be cut on
    QList<MATER_KNIFECONFIG_INFO> supportKnifeConfigList;
    QList<MATER_PAINTBRUSHCONFIG_INFO> supportPaintingBrushConfigList;
    bool isCompatible = true;   // usable with the current mat and tools
    bool ironableFlag = false;  // the material can be ironed on
    bool popularFlag = false;
    bool inBookmark = false;
    QString updateTime;

    bool isCustom() const { return materialTypeId == CUSTOM_MATER_TYPE_ID; }
};

Q_DECLARE_TYPEINFO(MATER_KNIFECONFIG_INFO, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(MATER_PAINTBRUSHCONFIG_INFO, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(MATER_INFO, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(MATER_KNIFECONFIG_INFO)
Q_DECLARE_METATYPE(MATER_PAINTBRUSHCONFIG_INFO)
Q_DECLARE_METATYPE(MATER_INFO)

// Registers the three records with the meta-type system (done when the
// library is loaded; calling it again is harmless).
void registerMaterMetaTypes();

// Tool codes a mat's cut types need: "_ct_jc" needs the standard blade
// "Base", "_ct_hb" the pen "Pen"; other cut types need nothing.
QStringList requiredToolCodes(const QStringList& cutTypes);

// Position of the first material of that name (exact comparison), -1 when none.
int indexOfName(const QList<MATER_INFO>& list, const QString& name);
// Replaces the first material with the name of info; false when there is none.
bool replaceFirstByName(QList<MATER_INFO>& list, const MATER_INFO& info);

// True when every code of toolCodes is among the material's knife and pen
// codes (exact comparison); an empty list gives true.
bool servesToolCodes(const MATER_INFO& info, const QStringList& toolCodes);

// True when every tool code the cut types need is among the material's knife
// and pen codes (exact comparison); no needed code means compatible.
bool isCompatibleWithCutTypes(const MATER_INFO& info, const QStringList& cutTypes);
