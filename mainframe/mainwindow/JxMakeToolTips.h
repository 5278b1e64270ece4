#pragma once
// The small card beside the Make button: a bold "Make" caption and a
// picture button that opens the help centre. It closes itself (and is
// deleted) a moment after the pointer leaves, unless the pointer is on it
// when the delay ends; it closes at most once.

#include "DelayedStep.h"

#include <QWidget>

namespace Ui {
class JxMakeToolTips;
}

class JxMakeToolTips : public QWidget {
    Q_OBJECT
public:
    explicit JxMakeToolTips(QWidget* parent = nullptr);
    ~JxMakeToolTips() override;

    // Closes the card after ms unless the pointer is on it then.
    void closeDelay(int ms);
    bool isMouseOn() const { return m_bMouseOn; }

    // A close is pending; the canvas manager discards such a card before
    // making a new one.
    bool m_bClosing = false;

    // Delay of the close after the pointer leaves (1000 ms).
    static int& leaveCloseMs();
    // Runs the delayed closes (a Qt timer unless set; see DelayedStep.h).
    void setDelayScheduler(Jxen::DelayScheduler scheduler) { m_delayScheduler = std::move(scheduler); }

private slots:
    void on_btnOpenHelp_clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void closeUnlessMouseOn();

    Ui::JxMakeToolTips* ui;
    bool m_bMouseOn = false;
    bool m_closed = false;
    Jxen::DelayScheduler m_delayScheduler;
};
