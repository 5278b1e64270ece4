#pragma once
// Overlay of the beginner guide: darkens its main widget except a rounded
// focus rectangle, lets clicks through inside that rectangle when asked,
// carries a skip button 72 px in from a corner (the bottom-right one unless
// the focus rectangle or the bubble lies there) and owns one
// guide bubble. The guide overlay of the program derives from it and drives the
// steps through setFocusArea().
//
// Widgets named open (the window's caption buttons) stay out of the veil:
// they are not darkened and take their clicks at every step.
//
// The overlay watches every mouse move of the application (it is an
// application event filter from construction to destruction), and becomes
// transparent for mouse events while the pointer is inside the focus
// rectangle with click-through on.
//
// The window's boxes lie above the veil whenever they show, at every step:
// a dialog made as a child widget, a panel's veil (MaskWidget) and the panel
// bound to it, and any widget marked with setAboveGuide(). A box shown
// below the veil, or covered by the veil raised for a step, is raised above
// it (the boxes keep their order among themselves), so it takes its clicks.

#include "JxBubbleWidget.h"
#include "uiparts_global.h"

#include <QList>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class QPushButton;

namespace Jxen {

class UIPARTS_EXPORT JxMaskWidgetBase : public QWidget {
    Q_OBJECT
public:
    explicit JxMaskWidgetBase(QWidget* parent = nullptr);
    ~JxMaskWidgetBase() override;

    // The process-wide overlay, created without parent on first use.
    static JxMaskWidgetBase* instance();

    // Re-parents the overlay onto the widget; the owner gives it its geometry.
    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const { return m_mainWidget; }

    // One guide step: hole, click-through, bubble content and placement; then
    // the overlay is shown and raised.
    void setFocusArea(const QRect& rect, int radius, bool clickThrough, bool showBubble,
                      JxBubbleWidget::ArrowDirection direction, const QString& title, const QString& content,
                      bool showNext);
    // Moves the bubble next to the rectangle (directions 1 .. 7 only).
    void setBubbleLocation(JxBubbleWidget::ArrowDirection direction, QRect rect);
    // Shows or hides the skip button; the point is not used. Nothing before
    // the first focus area.
    void setSkipButton(bool visible, const QPoint& point = QPoint());
    void initUI();
    // The skip button in the first corner where it covers neither the focus
    // rectangle nor the bubble; again after the bubble was moved.
    void placeSkipButton();
    // Widgets the veil leaves uncovered, in the overlay's window; one that is
    // gone or hidden is left out.
    void setOpenWidgets(const QList<QWidget*>& widgets);
    // The overlay's area those widgets take, in its own coordinates.
    QRegion openRegion() const;

    QRect focusRect() const { return m_focusRect; }
    int cornerRadius() const { return m_radius; }
    bool clickThrough() const { return m_clickThrough; }
    QPushButton* skipButton() const { return m_skipButton; }
    JxBubbleWidget* bubble() const { return m_bubble; }

    // Top-left corner of the bubble for a rectangle, direction and bubble size;
    // false for directions outside 1 .. 7.
    static bool bubblePosition(JxBubbleWidget::ArrowDirection direction, const QRect& rect, const QSize& bubble,
                               QPoint* topLeft);

    // Marks a widget of the window (a box that is no dialog, such as the
    // window's message box) as one that lies above the veil when it shows.
    static void setAboveGuide(QWidget* widget, bool above = true);
    // Whether the widget is such a box: marked, a dialog made as a child
    // widget, a panel's veil or the panel shown on one.
    static bool isAboveGuide(const QWidget* widget);
    // Raises the boxes that lie below the veil (or below the widget among
    // its ancestors that holds it) above it.
    void keepBoxesAbove();

signals:
    void sig_clickNextStep();
    void sig_skip();
    void skipClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The widget's mask without the focus area when clicks go through it.
    void placeClickThroughHole();
    // Asks the widget's children (and theirs) under the region, in the
    // widget's coordinates, to repaint their part of it.
    void repaintUnder(QWidget* widget, const QRegion& region) const;

    QWidget* m_mainWidget = nullptr;
    QRect m_focusRect;
    int m_radius = 0;
    bool m_clickThrough = true;
    QPushButton* m_skipButton = nullptr;
    QPointer<JxBubbleWidget> m_bubble;
    QList<QPointer<QWidget>> m_openWidgets;
    bool m_restacking = false;

    static JxMaskWidgetBase* m_pSelf;
};

}  // namespace Jxen
