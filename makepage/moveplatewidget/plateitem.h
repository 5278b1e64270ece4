#pragma once
// One thumbnail button of the move-to-mat dialog: a card's mat drawn at
// 113 x 120 (the mat card's preview with the thumbnail rules) in an inner
// button that carries the look, a selection mark and a caption. The
// dialog's first item asks for a new mat instead: it has an icon of its
// own and draws no mat.
//
// The dynamic property "enable" marks whether the element may move to the
// item's card; a refused item stays clickable and reports
// tr("cut_UnableMoveToPlate") through sig_movePlateToast.

#include "ElementInfo.h"
#include "PlateData.h"

#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>

class QLabel;

class PlateItem : public QPushButton {
    Q_OBJECT
public:
    explicit PlateItem(QWidget* parent = nullptr);

    void initWin();
    void setPlateData(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                      const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, bool hasPCType,
                      const QString& plateType);
    // false marks the item refused; true does nothing.
    void setPlateEnable(bool enable);
    void setPbIcon(const QIcon& icon);
    void setContentText(const QString& text);
    int getCurIndex() const { return m_curIndex; }
    QColor getCurColor() const;
    void updatePlatePixmap();
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag) const;
    STRUCT_ADAPTER_SIZES_DATA getK9ContentData(const QString& tag) const;

    QPushButton* innerButton() const { return m_pushButton; }
    QLabel* selectLabel() const { return m_selectLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    // The picture the last paint put on the inner button.
    QPixmap thumbnail() const { return m_thumbnail; }

signals:
    void sig_movePlateToast(QString content);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool eligible() const { return property("enable").toBool(); }
    void onToggled(bool checked);
    void putIcon(const QString& path);

    QPushButton* m_pushButton = nullptr;
    QLabel* m_selectLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QIcon m_pbIcon;
    int m_curIndex = 0;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_ADAPTER_SIZES_DATA m_adapterSizeData;
    STRUCT_PAPER_DATA m_paperData;
    QMap<int, ELEMENT_INFO> m_elementInfoMap;
    bool m_hasPCType = false;
    QString m_plateType;
    QPixmap m_platePixmap;
    QPixmap m_thumbnail;
    bool m_redraw = true;
    QString m_artworkPath;
};
