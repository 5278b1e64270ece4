#pragma once
// The caption buttons of the frameless main window: three round coloured
// dots (close, minimise, full screen) that show their glyphs while the
// pointer is over the group. Close only asks (closeRequested); the window
// decides what closing means. The buttons stay while the window is
// maximised or full screen (there is no system title bar to bring them
// back); the third then restores the window and shows the restore glyph.

#include <QString>
#include <QWidget>

class QPushButton;

class WindowControls : public QWidget {
    Q_OBJECT
public:
    WindowControls(QWidget* window, QWidget* parent = nullptr);

    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* minimizeButton() const { return m_minimizeButton; }
    QPushButton* maximizeButton() const { return m_maximizeButton; }

signals:
    void closeRequested();

public slots:
    void onClose();
    void onMinimize();
    void onMaximize();
    void updateMaximizeButton();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setupMacStyle();
    QPushButton* createMacButton(const QString& color, const QString& hoverColor);
    bool windowIsLarge() const;

    QWidget* m_window;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_minimizeButton = nullptr;
    QPushButton* m_maximizeButton = nullptr;
};
