#pragma once
// A mat type chooser: one 140 px row per mat of Common::getLBasePlateData()
// except card mats (keyed by the mat's position in the table, so keys can
// have gaps), each with a picture and a text (without mat, on mat with the
// usable size in cm or inch, multiple mats), and OK / Cancel. Rows start
// disabled until the owner enables them; OK stays disabled until a row is
// clicked and is never disabled again. No screen of the program opens it;
// whoever embeds it enables rows and listens to sig_next and sig_cancel.

#include "PlateData.h"

#include <QFrame>
#include <QMap>
#include <QWidget>

class QLabel;
class QPushButton;

class MaterTypeSetItemWidget : public QFrame {
    Q_OBJECT
public:
    explicit MaterTypeSetItemWidget(QWidget* parent = nullptr);

    // Stores the mat; the first call builds the row.
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);
    void metricChange(bool inch);
    void setEnable(bool enable);
    void setSelectState(bool selected);
    bool isSelect() const { return m_isSelect; }
    bool isEnable() const { return m_isEnable; }
    STRUCT_BASE_PLATE_DATA getPlateData() const { return m_plateData; }
    int getPlateStype() const { return m_plateStype; }
    QString text() const;

signals:
    void sig_selectIndex(MaterTypeSetItemWidget* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString textFor(bool inch) const;

    bool m_isSelect = false;
    bool m_isEnable = false;
    QLabel* m_pictureLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    STRUCT_BASE_PLATE_DATA m_plateData;
    bool m_isFirstSet = true;
    int m_plateStype = 0;
};

class MaterTypeSetWidget : public QWidget {
    Q_OBJECT
public:
    explicit MaterTypeSetWidget(QWidget* parent = nullptr);

    void initWin();
    void setPlateEnable(int index, bool enable);
    void setPlateEnable(const QMap<int, bool>& enables);
    void setElementMaxRect(const QRectF&) {}
    void metricChange(bool inch);

    QMap<int, MaterTypeSetItemWidget*> items() const { return m_itemMap; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    void sig_cancel();
    void sig_next(int index, STRUCT_BASE_PLATE_DATA plateData);

public slots:
    void slot_itemClicked(MaterTypeSetItemWidget* pItemWig);

private:
    QMap<int, MaterTypeSetItemWidget*> m_itemMap;
    int m_selectIndex = 0;
    STRUCT_BASE_PLATE_DATA m_plateData;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
