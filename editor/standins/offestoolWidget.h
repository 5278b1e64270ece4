#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the process-wide offset panel:
// an empty widget with the panel's three signals, emitted only by whoever
// drives it (tests). instance() makes it on first use, without a parent;
// the design view re-parents it onto the main window when it opens it.

#include <QWidget>

class offestoolWidget : public QWidget {
    Q_OBJECT
public:
    static offestoolWidget* instance();

signals:
    void sig_applyedClick();
    void sig_sliderReleased();
    void sig_closeOffestWidget();

private:
    offestoolWidget() = default;
};
