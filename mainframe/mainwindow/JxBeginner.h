#pragma once
// The beginner guide overlay: darkens the main window except one rounded
// hole, shows a bubble with a one-line instruction beside it and, on two
// steps, an animated pointing finger. A process-wide overlay built on the
// widget library's mask base; pages report the rectangles to highlight and
// skip() moves the highlight: 0 -> 1 (tutorial entrance) -> 3 (Make button
// with the finger) -> 4 (highlight cleared) -> 5 (mat choice) -> 0 (confirm
// button with the finger); 2 resets to 0.
//
// A step whose rectangle was never reported still advances, but nothing on
// screen changes. While a page leads the guide with steps of its own
// (SkipPageStep), skip() changes nothing: the page's steps set the focus
// area and pointFinger() points at it. The Make button's rectangle is asked of the main window on
// the way to step 1 and arrives (through the canvas manager, relayed by
// JxWindowHost) before the request returns.

#include "JxMaskWidgetBase.h"

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QMovie;

namespace Jxen {

// Steps of the guide.
enum SkipStep : int {
    SkipCanvasEntrance = 0,
    SkipMakeButton = 1,
    SkipReset = 2,
    SkipMakePressed = 3,
    SkipSelectPlate = 4,
    SkipConfirm = 5,
    // A step of the page that leads the guide; skip() leaves it alone.
    SkipPageStep = 6,
};

class JxBeginner : public JxMaskWidgetBase {
    Q_OBJECT
public:
    static JxBeginner* instance();
    static void destroyInstance();
    static bool exists() { return !m_pBeg.isNull(); }

    explicit JxBeginner(QWidget* parent = nullptr);
    ~JxBeginner() override;

    void setStep(SkipStep step) { m_step = step; }
    SkipStep step() const { return m_step; }
    void setNextStep(bool show);
    void changeBubbleContent(const QString& text, bool next, JxBubbleWidget::ArrowDirection direction);
    void stopMovie();
    // The animated finger beside the focus rectangle (left of it, vertically
    // centred), or none.
    void pointFinger(bool on);
    void setOverlayColor(const QColor& color);
    QColor overlayColor() const { return m_overlayColor; }
    QPoint fingerPosition() const { return m_fingerPos; }
    QMovie* fingerMovie() const { return m_movie; }
    QMap<SkipStep, QRect> targets() const { return m_targets; }

public slots:
    void skip();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void init();
    // Finger to the left of the focus rectangle, vertically centred on it.
    void placeFinger();

    SkipStep m_step = SkipCanvasEntrance;
    QMap<SkipStep, QRect> m_targets;
    QMovie* m_movie = nullptr;
    QPoint m_fingerPos;
    QColor m_overlayColor = QColor(0, 0, 0, 100);

    static QPointer<JxBeginner> m_pBeg;
};

}  // namespace Jxen
