#pragma once
// The application's toast: a white rounded window with a kind icon, a line
// (or wrapped paragraph) of text, an optional link, and a border in the
// colour of its kind, in that order in the reading direction of the
// program's language. It closes itself after the time it is given, or the
// longer time its words take to read (lifeFor), and is deleted.
// Link clicks open only http and https addresses; an action instead of a
// link closes the toast and emits actionTriggered() (say, "Try again").

#include "uiparts_global.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Jxen {

class UIPARTS_EXPORT JxToastEx : public QWidget {
    Q_OBJECT
public:
    // Based on int so that any kind number read from elsewhere is a valid
    // value; kinds other than these look like Info.
    enum ToastType : int {
        Success = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
    };

    explicit JxToastEx(QWidget* parent = nullptr);

    void setContent(const QString& text, ToastType type, bool wordWrap = false);
    void setLink(const QString& text, const QString& url);
    // Shows the link button with the text as an action (no address).
    void setAction(const QString& text);
    // Shows the toast and starts its close timer with lifeFor(its text, ms).
    void showWithTimeout(int ms);
    // The timer that closes the toast (its interval is the toast's life).
    QTimer* closeTimer() { return &m_closeTimer; }

    // Moves the toast over the window, centred across it with its top
    // kTopLine px below the window's top, or lower, below each widget of
    // the window marked with keepClearOfToasts() that it would cover (the
    // design window's tool bar with its labels, the controls at the top of
    // the main page). Call once it shows.
    void placeOver(QWidget* window);
    // Toasts placed over the widget's window keep clear of the widget, or,
    // with a height of 0 or more, of the band of that height at its top
    // (a page whose controls end there); a widget marked again takes the
    // later height.
    static void keepClearOfToasts(QWidget* widget, int topHeight = -1);
    static constexpr int kTopLine = 90;

    // How long a toast of this text stays, in milliseconds: the time asked
    // for, or longer where the text needs it to be read (a second to notice
    // the toast and about 16 characters a second after it, a character of
    // the Chinese, Japanese or Korean scripts counting two), at most
    // kLongestLifeMs unless more was asked for.
    static int lifeFor(const QString& text, int askedMs);
    static constexpr int kNoticeMs = 1000;
    static constexpr int kMsPerCharacter = 60;
    static constexpr int kLongestLifeMs = 10000;

    ToastType type() const { return m_type; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    QPushButton* linkButton() const { return m_linkButton; }
    QWidget* linkPart() const { return m_linkPart; }

    // Icon path and border colour of a kind (other values: the info look).
    static QString iconPathFor(int type);
    static QColor borderColorFor(int type);

signals:
    void actionTriggered();

public slots:
    void handleLinkClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_linkButton = nullptr;
    ToastType m_type = ToastType(0);
    QWidget* m_linkPart = nullptr;
    QTimer m_closeTimer;
};

}  // namespace Jxen
