#pragma once
// Paints the rows of a combo box's pop-up list as rounded chips: "#F8F8F8"
// for a selected or disabled row, white otherwise; the row of the combo box's
// current item in "#2CD2DB" with white text and a check picture near its
// right end. Only the display text of an entry is read. Constructed with the
// combo box as parent and installed with setItemDelegate.

#include <QStyledItemDelegate>

class CutComboboxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CutComboboxDelegate(QWidget* parent);

    void setShowCheck(bool show) { m_showCheck = show; }
    bool showCheck() const { return m_showCheck; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_showCheck = true;
    int m_textPadding = 8;
    int m_fontPixelSize = 14;
};
