#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the bridge of the pressure
// calibration and mat-setting QML pages: it keeps the values the sub-window
// manager sets, reads saved test pressures from "cutConfig.ini" in the
// application data folder (key "cutConfig/<a>_<b>", 0 when absent), carries
// the page's signals and records clear() and initConnect(); it drives no
// machine.

#include "PlateData.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class CaliBridge : public QObject {
    Q_OBJECT
public:
    explicit CaliBridge(QObject* parent = nullptr) : QObject(parent) {}

    void clear() { m_callsForStandIn << QStringLiteral("clear"); }
    void initConnect() { m_callsForStandIn << QStringLiteral("initConnect"); }
    void setCurrentLocale(const QString& locale) { m_locale = locale; }
    void setSubplateCode(const QString& code) { m_subplateCode = code; }
    void setOperateList(const QStringList& list) { m_operateList = list; }
    Q_INVOKABLE void setSelectIndex(const QVariant& index) { m_selectIndex = index; }
    void setInMake(bool inMake) { m_inMake = inMake; }
    void setCanNext(bool canNext) { m_canNext = canNext; }
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
    {
        m_plate = plate;
        emit isAlignChanged();
    }
    Q_INVOKABLE void setValues(const QVariantMap& values) { m_values = values; }
    int load_cutPress(int a, int b) const;

    // Stand-in only: what the calls above received.
    QStringList m_callsForStandIn;
    QString m_locale;
    QString m_subplateCode;
    QStringList m_operateList;
    QVariant m_selectIndex;
    bool m_inMake = false;
    bool m_canNext = false;
    STRUCT_BASE_PLATE_DATA m_plate;
    QVariantMap m_values;

signals:
    void recvFromCali(QString id, QString data);
    void qmlHeightChanged(int height);
    void isAlignChanged();
};
