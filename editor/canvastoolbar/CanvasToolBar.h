#pragma once
// The property tool bar above the design canvas: seven titled groups
// (ToolBarItem) in one row inside a scroll area whose scroll bars are hidden,
// with two arrow buttons at the edges that scroll the row when it is wider
// than the window. The tool bar hands the property report and the text
// report down to its groups, forwards unit and machine changes, and relays
// the groups' request signals under the same names to the design window.
//
// The pen and foil colour lists are requested once per process, on the first
// show of a tool bar, and again after every machine change.
//
// Choices of this implementation:
// - The right scroll button shows exactly while part of the row lies beyond
//   the scroll area's right edge, so it hides at the row's end and when the
//   row fits.
// - A scroll timer that stopped is released at once.
//
// GUI thread only.

#include "JxDeviceData.h"
#include "ToolBarItem.h"

#include <QHash>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <string>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QScrollArea;

class CanvasToolBar : public QWidget {
    Q_OBJECT
public:
    explicit CanvasToolBar(QWidget* parent = nullptr);

    void initWin();
    void setToolBarChange(QHash<QString, QVariant> report);
    void setTextToolBarChange(QMap<int, QString> map, bool enable);
    void metricChange(bool inch);
    void deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void updateSizeBtn();
    void updateScrollBtn();
    // The width of the whole row of groups: the tool bar shows every group
    // at this width or wider, whatever the selection (a long font name
    // included).
    int rowWidth() const;

    // The group of a kind (null before initWin).
    ToolBarItem* item(BarItem_Type type) const;
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QPushButton* leftScrollButton() const { return m_leftBtn; }
    QPushButton* rightScrollButton() const { return m_rightBtn; }
    // Whether a click on a scroll button is still moving the row.
    bool isScrolling() const { return m_scrollTimer && m_scrollTimer->isActive(); }

public slots:
    void slot_menuShow();

signals:
    void sig_canvasOpt(QString key);
    void sig_optValueChange(QString key, double value, bool bClicked);
    void sig_sizeChange(float sx, float sy);
    void sig_posChange(float x, float y);
    void sig_showTextFilterView(QString fontId, QString fontName, QPoint pos);
    void sig_fontStyleChange(QString stylePath, QString fontName, QString styleName, QString fontId);
    void sig_attrChange(QString key, QString value);
    void sig_attributesChanged(std::vector<std::wstring> vcAttrName, std::vector<std::wstring> vcAttrValue);
    void sig_selectAll(bool bSelectAll);
    void sig_sizeLock(bool bLock);
    void sig_menuShow();
    void sig_elementDistortion(QVariantMap distortData);
    void sig_restoreDistortionParam();
    void sig_elementCurvature(int curvature, bool preView);
    void sig_activeCurvature(bool bActive);
    // Emitted by the design window: open the distortion pop-up.
    void sig_setUpDistort();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ToolBarItem* addItem(BarItem_Type type, const QString& title, bool separatorAfter);
    QPushButton* newScrollButton(const QString& iconPath);
    // Starts the animation of one click: -1 to the left, +1 to the right.
    void startScroll(int direction);

    QHBoxLayout* m_itemLayout = nullptr;
    ToolBarItem* m_operateItem = nullptr;
    ToolBarItem* m_textItem = nullptr;
    ToolBarItem* m_layoutItem = nullptr;
    ToolBarItem* m_warpItem = nullptr;
    ToolBarItem* m_offsetItem = nullptr;
    ToolBarItem* m_sizeItem = nullptr;
    ToolBarItem* m_positionItem = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_contentWidget = nullptr;
    QPushButton* m_leftBtn = nullptr;
    QPushButton* m_rightBtn = nullptr;
    int m_scrollStep = 0;
    QPointer<QTimer> m_scrollTimer;
};
