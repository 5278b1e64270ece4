#pragma once
// The start page: a frameless, always-on-top card with the product logo, the
// version line and a "checking for updates" line that slides in and then
// cycles its dots. It emits finished() (then sig_queryVersion()) 2.6 s after
// it was shown: the line slides in from 100 ms to 1600 ms after the show,
// then 1000 ms pause. The editor is prepared on the same thread meanwhile;
// when that holds the page's events up, the slide keeps to its time since
// the show and goes on from where it would be by then. The card's drop
// shadow is drawn once into a picture the page paints behind the card, so
// that the sliding line repaints the card alone.

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace Ui {
class JxStartupPage;
}

class JxStartupPage : public QWidget {
    Q_OBJECT
public:
    // The version shown on the page, independent of the application version.
    static const char* const kVersionText;
    static constexpr int kDotIntervalMs = 500;
    static constexpr int kSlideDelayMs = 100;
    static constexpr int kSlideDurationMs = 1500;
    static constexpr int kFinishDelayMs = 1000;
    // The card's shadow: 6 px down, blurred over 12 px, black at 12 %.
    static constexpr int kShadowOffsetY = 6;
    static constexpr qreal kShadowBlurRadius = 12;
    static constexpr qreal kShadowOpacity = 0.12;

    // The page's timeline, the times above unless a test that starts the
    // program many times shortens it (the page still slides its line in and
    // ends by itself). Each step reads it as it starts.
    struct Timeline {
        int slideDelayMs = kSlideDelayMs;
        int slideDurationMs = kSlideDurationMs;
        int finishDelayMs = kFinishDelayMs;
    };
    static void setTimeline(const Timeline& timeline);
    static Timeline timeline();

    explicit JxStartupPage(QWidget* parent = nullptr);
    ~JxStartupPage() override;

    // Shows the page centred on the primary screen and returns at once.
    void exec();
    // Slides the label in from below the frame's content, then starts the
    // dots and arms the finish timer.
    void animateLabel(QLabel* label);

    QTimer* dotTimer() const { return m_dotTimer; }
    // Milliseconds since the page was shown (by default its own clock,
    // started by the show event).
    void setSinceShown(std::function<qint64()> sinceShown) { m_sinceShown = std::move(sinceShown); }
    // The shadow a card with this look casts, without the card, with a
    // margin of kShadowMargin on every side (at the look's pixel ratio).
    static QImage cardShadow(const QImage& card);
    static constexpr int kShadowMargin = 24;

signals:
    void finished();
    void sig_queryVersion();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stepDots();

    Ui::JxStartupPage* ui;
    QTimer* m_dotTimer = nullptr;
    QElapsedTimer m_shown;
    std::function<qint64()> m_sinceShown;
    QImage m_shadow;
    QSize m_shadowCard;
};
