#pragma once
// A picture label of the upload pages that shows transparency as a
// checkerboard of 20 px squares ("#E3E2E3" where column + row is even, white
// where odd) clipped to a rectangle with 27 px rounded corners; the label's
// own text or picture is painted on top.

#include <QLabel>

class ImageLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
