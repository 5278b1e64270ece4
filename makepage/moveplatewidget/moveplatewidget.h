#pragma once
// The move-to-mat dialog: one thumbnail per mat card, a first item that asks
// for a new mat, Cancel and Confirm. For every card it decides whether the
// selected element may go there (the card it lies on, cut types, usable
// size, kind of mat, a full four-card mat) and marks refused cards; a click
// on a refused card reports tr("cut_UnableMoveToPlate").
//
// Thumbnails are built a page of ten per tick of a 0 ms timer, with pending
// events processed between pages. The dialog is a child laid over the main
// window's content and deletes itself when closed (Confirm on an accepted
// mat, Cancel, the close button, Escape). It re-centres on the main
// window's resize (ComponentHost::mainWindowResized).
//
// The usable length of a no-mat card is the no-mat limit of the cards
// (370 cm on K7 and K8 machines, 125 cm on the others) less its borders and
// offsets.
//
// GUI thread only.

#include "ElementInfo.h"
#include "PlateData.h"

#include <QColor>
#include <QMap>
#include <QRectF>
#include <QWidget>

class PlateItem;
class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QTimer;
namespace Jxen {
class JxFlowLayout;
}

class MovePlateWidget : public QWidget {
    Q_OBJECT
public:
    explicit MovePlateWidget(QWidget* parent = nullptr);

    void initWin();
    void setCurIndex(int index);
    void setCurSelectInfo(const ELEMENT_INFO& info) { m_curSelectInfo = info; }
    void setContentRectData(const QMap<int, QRectF>& rects) { m_contentRectMap = rects; }
    void setChildCountData(const QMap<int, int>& counts) { m_childCountMap = counts; }
    void setData(const QMap<int, STRUCT_BASE_PLATE_DATA>& plates, const QMap<int, STRUCT_ADAPTER_SIZES_DATA>& sizes,
                 const QMap<int, STRUCT_PAPER_DATA>& papers, const QMap<int, QMap<int, ELEMENT_INFO>>& elements,
                 const QMap<int, bool>& printThenCut, const QMap<int, QString>& types);
    QList<QColor> getCurColorList() const { return m_colorList; }
    QColor getCurColor() const;
    static QStringList getCTypeByElementData(const STRUCT_ELEMENT_DATA& data);

    // Items by card key (the new-mat item under -1), the pages and the
    // Confirm button.
    QMap<int, PlateItem*> plateItems() const { return m_plateItemMap; }
    int pageCount() const { return m_pageList.size(); }
    int builtPages() const { return m_pageIndex; }
    bool isBuilding() const;
    QPushButton* confirmButton() const { return m_confirmButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    void sig_movePlate(int index);
    void sig_addPlate(const QString& color);
    void sig_new(QList<QColor> colorList);
    void sig_movePlateToast(QString content);
    void sig_drawImage(int index, STRUCT_BASE_PLATE_DATA m_plateData, STRUCT_ADAPTER_SIZES_DATA m_adapterSizeData,
                       STRUCT_PAPER_DATA m_paperData, QMap<int, ELEMENT_INFO> m_elementInfoMap, bool hasPCType,
                       QString m_plateType);

public slots:
    void slot_timerOut();
    void slot_plateButtonGroupClicked(QAbstractButton* button);
    void slot_colorButtonGroupReleased(QAbstractButton* button);
    void slot_return() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void confirm();
    void refuse(PlateItem* item);
    bool accepts(int key, const STRUCT_BASE_PLATE_DATA& plate, bool printThenCut) const;

    Jxen::JxFlowLayout* m_flowLayout = nullptr;
    QPushButton* m_confirmButton = nullptr;
    ELEMENT_INFO m_curSelectInfo;
    QMap<int, QRectF> m_contentRectMap;
    QMap<int, int> m_childCountMap;
    int m_curIndex = 0;
    int m_targetIndex = 0;
    QString m_curColorName;
    QButtonGroup* m_buttonGroup = nullptr;
    QMap<int, PlateItem*> m_plateItemMap;
    QList<QColor> m_colorList;
    int m_pageIndex = 0;
    QList<QMap<int, STRUCT_BASE_PLATE_DATA>> m_pageList;
    QMap<int, STRUCT_BASE_PLATE_DATA> m_plateDataMap;
    QMap<int, STRUCT_ADAPTER_SIZES_DATA> m_adapterSizeDataMap;
    QMap<int, STRUCT_PAPER_DATA> m_paperDataMap;
    QMap<int, QMap<int, ELEMENT_INFO>> m_elementInfoMaps;
    QMap<int, bool> m_pcTypeMap;
    QMap<int, QString> m_plateTypeMap;
    QTimer* m_timer = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
