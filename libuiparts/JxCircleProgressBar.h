#pragma once
// Round percentage gauge: a white disc inside a light ring, a grey track with
// a blue gradient arc growing clockwise from 12 o'clock, and the percentage in
// large digits. The radius follows the width alone.

#include "uiparts_global.h"

#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT JxCircleProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit JxCircleProgressBar(QWidget* parent = nullptr);

    // Clamped to 0 .. 100.
    void setCurrentProgress(int value);
    int currentProgress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_progress = 0;
};

}  // namespace Jxen
