#pragma once
// Process-wide controller of the rich tool tip: shows one JxToolTipWidget at a
// time for an anchor widget, after 500 ms (or on the next event-loop turn),
// below the anchor or at the cursor, kept inside the main window's rectangle.
// A shown tip closes, whatever its display time, when another window opens,
// when the pointer moves off both its control and the tip, at a click or a
// wheel turn outside the tip, and when the program loses the focus. The
// beginner guide's veil hides what it covers: no tip shows for a place under
// it, and a shown tip closes when the guide shows a step.
//
// Free helpers: getLongestLineWidth (widest line of a label) and isMacBookPro
// (processor brand query; asked once per process and cached).

#include "uiparts_global.h"

#include "DelayedStep.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;
class JxToolTipWidget;

namespace Jxen {

class UIPARTS_EXPORT JxToolTip : public QObject {
    Q_OBJECT
public:
    enum TooltipPosition {
        AtCursor = 0,     // 2 px right of and 5 px below the cursor
        BelowAnchor = 1,  // 8 px left of the anchor's left edge, right below it
    };

    // The one controller, created on first use with the given parent (later
    // arguments are ignored); never deleted. Safe to call from any thread.
    static JxToolTip* Instance(QObject* parent = nullptr);

    explicit JxToolTip(QObject* parent = nullptr);

    // Schedules a tip. Nothing happens while the visible tip already shows
    // this content. A display time of 0 or less keeps the tip until it is
    // closed otherwise.
    void showToolTip(const QString& title, const QString& content, const QString& animationPath, QWidget* anchor,
                     TooltipPosition position, int displayTimeMs, bool immediate);
    // Cancels a pending tip and closes the current one unless the mouse is over it.
    void hideToolTip();

    // The tip currently built (null when none); for owners and tests.
    JxToolTipWidget* currentTip() const;
    // The timer of a pending show (active while one is pending); for tests,
    // which read the delay off it instead of the clock.
    const QTimer& showTimer() const { return m_showTimer; }
    // What runs the delayed close of an animated tip (a Qt timer unless set;
    // see DelayedStep.h). An empty function restores the timer.
    void setDelayScheduler(DelayScheduler scheduler) { m_delayScheduler = std::move(scheduler); }

protected:
    // Watches the current tip for its close, and the program for what
    // ends a tip (see above).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTip();
    void onTipDestroyed();
    // The current tip closes: a show pending at that moment is dropped and the
    // tip is let go, so that its deferred deletion cannot cancel a show asked
    // for later (the pointer moving on from one control to the next).
    void onTipClosing();
    // Lets the tip go without touching the show timer.
    void releaseTip();
    // Whether the event ends the shown tip; closing it, under the mouse or not.
    bool leavesTip(QObject* watched, QEvent* event) const;
    void dismissTip();

    QPointer<JxToolTipWidget> m_tip;
    QTimer m_showTimer;
    QString m_title;
    QString m_content;
    QString m_animationPath;
    QPointer<QWidget> m_anchor;
    TooltipPosition m_position = AtCursor;
    int m_displayTime = 0;
    bool m_watchingProgram = false;
    DelayScheduler m_delayScheduler;
};

// Replaces the processor brand query behind isMacBookPro (for tests) and drops
// the cached answer; an empty function restores the system query.
UIPARTS_EXPORT void setProcessorBrandQuery(std::function<QByteArray()> query);

}  // namespace Jxen

// Largest horizontal advance of a line of the label's text (split at line
// feeds) in the label's font; 0 when every line is empty.
UIPARTS_EXPORT int getLongestLineWidth(QLabel* label);

// True when the processor brand text contains "pro" in any case. The brand
// text comes from the macOS system query ("sysctl -n machdep.cpu.brand_string");
// Linux has no such query, so the system answer is empty and this is false,
// without starting a process. Asked once per process.
UIPARTS_EXPORT bool isMacBookPro();
