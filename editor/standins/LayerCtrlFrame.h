#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the layer panel in the design
// window's right dock: it has the panel's signals and operations, but shows
// no layers; every operation only records its call as "name" or
// "name:arguments" in calls(), queries answer 0 or an empty rectangle, and
// its signals are only emitted by whoever drives it (tests).

#include "JxDeviceData.h"
#include "SVGElement/SVGElementData.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <string>

class LayerCtrlFrame : public QWidget {
    Q_OBJECT
public:
    explicit LayerCtrlFrame(QWidget* parent = nullptr);

    void addElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void addSelectItem(STRUCT_ELEMENT_DATA element, const QString& checked);
    void addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring rootId,
                           QList<STRUCT_ELEMENT_DATA> selectInfos);
    void clearAllSelect();
    void deviceChange(Jxen::_Jx_DEVICE_DATA data);
    int getCurrIndex() const { return 0; }
    QRect getNewhandRect() const { return QRect(); }
    int getSelectCount() const { return 0; }
    void removeChildElement(STRUCT_ELEMENT_DATA element);
    void restName();
    void updateElementData(QVector<STRUCT_ELEMENT_DATA> elements);
    void updateTool(QHash<QString, QVariant> info);
    void updateWarn();

    // The calls made so far, oldest first.
    QStringList calls() const { return m_calls; }

public slots:
    void slot_menuShow();
    void slot_moveOver(int state);

signals:
    void sig_mergeType(QString key, QString text);
    void sig_selectElement(QStringList ids);
    void sig_changePage();
    void sig_LayerCtrlFramHelp();
    void sig_changeLayerName(const QString& name, STRUCT_ELEMENT_DATA element);
    void sig_menuShow();
    void sig_updateLayer(QList<std::wstring> ids, std::wstring name, std::wstring value, bool flag);
    void sig_appendChild(std::wstring fromParent, std::wstring toParent, std::wstring from, std::wstring to,
                         bool above);
    void sig_elementVisible(QList<std::wstring> ids, std::wstring visible);

private:
    QStringList m_calls;
};
