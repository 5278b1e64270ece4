#pragma once
// The marker that shows where a dragged mat card will land in the make
// page's card column: a line in "#2CD2DB" ending in an arrow head, drawn
// horizontally (280 x 18, arrow pointing right) or vertically (18 x 184,
// arrow pointing down).

#include <QLabel>

class MakeIndicator : public QLabel {
public:
    explicit MakeIndicator(QWidget* parent = nullptr);

    // Fixes the size for the orientation and repaints.
    void setType(bool vertical);
    bool isVertical() const { return m_vertical; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_vertical = false;
};
