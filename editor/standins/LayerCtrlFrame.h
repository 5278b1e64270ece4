#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the layer panel in the design
// window's right dock: it has the panel's signals and operations, but shows
// no layers; every operation only records its call as "name" or
// "name:arguments" in calls(), the queries answer what was set through their
// setters (0 or an empty rectangle at first), and its signals are only
// emitted by whoever drives it (tests).

#include "JxDeviceData.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementData.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QRectF>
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
    int getCurrIndex() const { return m_currIndex; }
    QRect getNewhandRect() const { return m_newhandRect; }
    int getSelectCount() const { return m_selectCount; }
    // What the three queries answer (0, an empty rectangle and 0 at first).
    void setCurrIndex(int index) { m_currIndex = index; }
    void setNewhandRect(const QRect& rect) { m_newhandRect = rect; }
    void setSelectCount(int count) { m_selectCount = count; }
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
    // A size warning's offer taken: fit the element into the cut area.
    void sig_autoSize(std::wstring id, QRectF rect, CUTSIZE size);

private:
    QStringList m_calls;
    int m_currIndex = 0;
    QRect m_newhandRect;
    int m_selectCount = 0;
};
