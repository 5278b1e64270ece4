#pragma once
// One page tab of the main window's title bar: an icon, the page title
// (elided to fit), a red dot for unsaved changes and a close button that
// shows on hover. Its width follows the content within a range
// (updateWidth).
//
// The icon path is put into the icon's style sheet as a quoted, escaped
// url("..."), so a path holding ")" or quotes cannot change the style sheet.
// setDirtyState tells the configuration store and emits
// sig_dirtyStateChanged, which the main window passes to the frame.

#include <QPushButton>
#include <QString>

class QLabel;

class WindowTabButton : public QPushButton {
    Q_OBJECT
public:
    explicit WindowTabButton(QWidget* parent = nullptr);

    void setWidthRange(int min, int max);
    void setTabText(const QString& text);
    QString tabText() const { return m_tabText; }
    void setIconPath(const QString& path, int radius);
    QString iconPath() const { return m_iconPath; }
    void setCloseBtnVisible(bool visible);
    void setDirtyState(bool dirty);
    bool isDirty() const { return m_dirty; }
    void updateWidth();

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* dirtyDot() const { return m_dirtyDot; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The style sheet of the icon label for a path and corner radius.
    static QString iconStyleSheet(const QString& path, int radius);

    bool m_bKeepOnClose = false;

signals:
    void sig_close();
    void sig_hovered();
    void sig_leave();
    void sig_dirtyStateChanged(bool dirty);

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initUI();

    QString m_iconPath;
    QString m_tabText;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_dirtyDot = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_closeBtnVisible = false;
    bool m_dirty = false;
    int m_minWidth = 100;
    int m_maxWidth = 150;
};
