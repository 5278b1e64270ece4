#pragma once
// The rich tip window: a white rounded card with an optional bold title, the
// content text and an optional animated picture, with its own close timer.
// The controller Jxen::JxToolTip creates it as a frameless top-level tip.

#include "uiparts_global.h"

#include <QTimer>
#include <QWidget>

class Ui_JxToolTipWidget;
class QLabel;

class UIPARTS_EXPORT JxToolTipWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxToolTipWidget(QWidget* parent = nullptr);
    ~JxToolTipWidget() override;

    // Fills the tip and fixes its size.
    void setContent(const QString& title, const QString& content, const QString& animationPath);
    // Width from the widest content line + 32, height 16 per line + 25.
    void adjustWidgetWidth();
    // Shows the tip; a time above 0 (re)starts the close timer.
    void showWithTimeout(int ms);

    QLabel* titleLabel() const;
    QLabel* contentLabel() const;
    QLabel* movieLabel() const;
    // The timer of the display time (active while one runs); for tests,
    // which wait for its time-out instead of the clock.
    const QTimer& closeTimer() const { return m_closeTimer; }

protected:
    void leaveEvent(QEvent* event) override;

private:
    void onCloseTimer();
    // The height the title takes past one line when wrapped at width.
    int extraTitleHeight(int width) const;

    Ui_JxToolTipWidget* ui = nullptr;
    QTimer m_closeTimer;
    QString m_animationPath;
    QString m_content;
};
