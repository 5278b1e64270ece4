#pragma once
// A QML drop-down shown as a frameless tool window. While it is shown it
// watches the application's mouse presses: a press outside it hides it,
// schedules its deletion and emits sig_clsoe() once. It never consumes a
// press, so the click also reaches its target.

#include <QQuickWidget>

class JxQuickPopup : public QQuickWidget {
    Q_OBJECT
public:
    explicit JxQuickPopup(QWidget* parent = nullptr);
    ~JxQuickPopup() override;

    // Ends the popup without the signal.
    void destroyPopup();
    bool filterInstalled() const { return m_filterInstalled; }

signals:
    void sig_clsoe();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void removeFilter();

    bool m_filterInstalled = false;
};
