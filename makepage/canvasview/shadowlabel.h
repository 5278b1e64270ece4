#pragma once
// The floating toolbar of the mat canvas: a rotate panel and a hide/move
// panel, each a white rounded frame with a soft shadow, and the icon button
// they hold, which swaps to its hover picture while the pointer is over it.

#include <QFrame>
#include <QPushButton>
#include <QString>

class OptButton : public QPushButton {
    Q_OBJECT
public:
    explicit OptButton(QWidget* parent = nullptr);

    void setIconPath(const QString& path);
    void setActivePath(const QString& path);
    QString iconPath() const { return m_iconPath; }
    QString activePath() const { return m_activePath; }
    // The picture path the button shows now.
    QString shownPath() const { return m_shownPath; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showPicture(const QString& path);

    QString m_iconPath;
    QString m_activePath;
    QString m_shownPath;
};

class ShadowLabel : public QFrame {
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    // False hides the hide/move panel and leaves a 40 x 40 toolbar; true
    // does nothing.
    void setMoveEable(bool on);

    OptButton* rotateButton() const { return m_rotateButton; }
    OptButton* hideButton() const { return m_hideButton; }
    OptButton* moveButton() const { return m_moveButton; }
    QFrame* rotatePanel() const { return m_rotateFrame; }
    QFrame* optionPanel() const { return m_optFrame; }

signals:
    void sig_rotate();
    void sig_hide();
    void sig_move();

private:
    void initWin();

    QFrame* m_rotateFrame = nullptr;
    QFrame* m_optFrame = nullptr;
    OptButton* m_rotateButton = nullptr;
    OptButton* m_hideButton = nullptr;
    OptButton* m_moveButton = nullptr;
};
