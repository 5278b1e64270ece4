#pragma once
// A label that shows its text on at most maxLines lines (two) and ends it
// with an ellipsis when the label has no room for a further line. The whole
// text becomes the tool tip once the text has been shortened (the tip is not
// cleared afterwards). The label draws its own text with the alignment given
// to setAlignment, mirrored in a right-to-left layout as a label's is; the
// base label's alignment is not used.

#include <QLabel>

class MultiLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit MultiLineLabel(QWidget* parent = nullptr);
    MultiLineLabel(const QString& text, QWidget* parent = nullptr);

    void setAlignment(Qt::Alignment alignment) { this->alignment = alignment; }
    // Width: the current width when positive, else 200; height for that width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Height of at most maxLines lines of the text laid out at the width (one
    // font line for an empty text).
    int calculateHeightForWidth(int width) const;
    // The lines that fit; the last one that fits is elided when no line
    // would fit below it.
    QString calculateElidedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int maxLines = 2;
    Qt::Alignment alignment;
};
