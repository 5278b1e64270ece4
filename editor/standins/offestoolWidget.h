#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the process-wide offset panel:
// an empty widget with the panel's three signals, emitted only by whoever
// drives it (tests), and its settings, which answer what setInfo stored
// (the defaults of OFFSET_INFO at first). instance() makes it on first use,
// without a parent; the design view re-parents it onto the main window when
// it starts an offset. setToolBarChange ignores the property report.

#include "SVGDocument/OffsetInfo.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>

class offestoolWidget : public QWidget {
    Q_OBJECT
public:
    static offestoolWidget* instance();

    OFFSET_INFO getInfo() const { return m_info; }
    void setInfo(const OFFSET_INFO& info) { m_info = info; }
    void setToolBarChange(QHash<QString, QVariant>) {}

signals:
    void sig_applyedClick();
    void sig_sliderReleased();
    void sig_closeOffestWidget();

private:
    offestoolWidget() = default;

    OFFSET_INFO m_info;
};
