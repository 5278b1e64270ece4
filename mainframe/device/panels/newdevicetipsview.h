#pragma once
// The small frameless panel shown when the transport notices another cutter
// while one is in use: it names the current and the new machine and asks
// whether to switch. It only decides which link the switch goes to (a new
// machine named with "USB", in any case, goes to plain USB, every other one
// to USB HID) and reports the answer by signals; it never closes itself:
// every way out emits sig_close() and the owner closes it (delete-on-close).
// GUI thread only.

#include <QWidget>

namespace Ui {
class NewDeviceTipsView;
}

class NewDeviceTipsView : public QWidget {
    Q_OBJECT
public:
    explicit NewDeviceTipsView(QWidget* parent = nullptr);
    ~NewDeviceTipsView() override;

    // Both names are shown after one space.
    void setDeviceInfo(const QString& currentName, const QString& newName);
    void centerWidget();

    Ui::NewDeviceTipsView* form() const { return ui; }

signals:
    void changeToUSB();
    void changeToHID();
    void sig_close();

protected:
    // Escape emits sig_close().
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    Ui::NewDeviceTipsView* ui;
};
