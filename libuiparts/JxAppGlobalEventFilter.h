#pragma once
// Application-wide event filter (install it on the application object): the
// platform's tool tips are replaced by one JxGlobalToolTip window kept inside
// the available screen area, that window hides when the pointer leaves a
// widget, at a click, when another window opens and when the program loses
// the focus, and line edits show no context menu.

#include "uiparts_global.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class JxGlobalToolTip;

class UIPARTS_EXPORT JxAppGlobalEventFilter : public QObject {
    Q_OBJECT
public:
    explicit JxAppGlobalEventFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Union of the available geometry of all screens.
    QRect getAvailableScreenRect() const;
    // Moves rect's top-left corner into the available area (right and bottom
    // keep their old values; callers read the top-left corner).
    void adjustRectInScreen(QRect& rect) const;
    // The placement rule against a given area.
    static void adjustRectInArea(QRect& rect, const QRect& area);

    // The tip window (null before the first tool tip or once destroyed).
    JxGlobalToolTip* toolTipWindow() const;

private:
    void showToolTipText(QWidget* widget, const QPoint& globalPos, const QString& text);

    QPointer<JxGlobalToolTip> m_toolTip;
};
