#pragma once
// A combo box whose current text and popup rows wrap onto several lines.
// Each popup row is a rounded, centred block of rich text drawn by
// WrappingItemDelegate, at least 34 px high; the popup is as high as all its
// rows plus its frame. The mouse wheel never changes the current item (the
// event goes on to the parent, so a scrolling strip scrolls instead).

#include <QComboBox>
#include <QStyledItemDelegate>

class QTextDocument;

class WrappingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The parent is the combo box whose rows it draws.
    explicit WrappingItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text laid out centred at the width, in the font.
    static void layoutText(QTextDocument& document, const QString& html, const QFont& font, qreal width);
    // A laid-out row height: below 35 it counts as 34.
    static int rowHeight(qreal documentHeight);

private:
    qreal textWidth(const QStyleOptionViewItem& option) const;
};

class WrappingComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit WrappingComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // The popup list gets the height of all rows (plus its frame) and at
    // least the combo's width.
    void updatePopupGeometry();
    QSize sizeHint() const override;
    // Height of the text as rich text at the combo's width - 25, at least
    // the plain combo box's hint height.
    int calculateContentHeight(const QString& text) const;

signals:
    void updateSize();

public slots:
    void updateHeight() {}

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
