#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the canvas tool bar across the
// top of the design window: it has the tool bar's signals and operations, but
// builds no items; every operation only records its call as "name" or
// "name:arguments" in calls() and changes nothing else. Its signals are only
// emitted by whoever drives it (tests).

#include "JxDeviceData.h"

#include <QHash>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <string>
#include <vector>

class CanvasToolBar : public QWidget {
    Q_OBJECT
public:
    explicit CanvasToolBar(QWidget* parent = nullptr);

    void initWin();
    void deviceChange(Jxen::_Jx_DEVICE_DATA data);
    void metricChange(bool metric);
    void setTextToolBarChange(QMap<int, QString> attrs, bool show);
    void setToolBarChange(QHash<QString, QVariant> info);

    // The calls made so far, oldest first.
    QStringList calls() const { return m_calls; }
    QHash<QString, QVariant> lastToolBarInfo() const { return m_lastInfo; }

public slots:
    void slot_menuShow();

signals:
    void sig_canvasOpt(const QString& key);
    void sig_optValueChange(const QString& key, double value, bool flag);
    void sig_sizeChange(float width, float height);
    void sig_posChange(float x, float y);
    void sig_showTextFilterView(const QString& fontId, const QString& fontName, QPoint pos);
    void sig_attrChange(QString name, QString value);
    void sig_attributesChanged(std::vector<std::wstring> names, std::vector<std::wstring> values);
    void sig_selectAll(bool all);
    void sig_sizeLock(bool lock);
    void sig_fontStyleChange(const QString& stylePath, const QString& fontName, const QString& styleName,
                             const QString& fontId);
    void sig_elementDistortion(QMap<QString, QVariant> params);
    void sig_restoreDistortionParam();
    void sig_elementCurvature(int curvature, bool flag);
    void sig_activeCurvature(bool active);
    void sig_menuShow();
    void sig_setUpDistort();

private:
    QStringList m_calls;
    QHash<QString, QVariant> m_lastInfo;
};
