#pragma once
// The machine chooser: an overlay over the main window with one checkable
// button per machine model and a confirm button. The models come from the
// application server's model list; when that fails or is empty, from the
// models the base library knows, one per model code and only of the three
// series with paper tables. Confirming raises sig_selectDevice with the
// chosen model and hides the chooser (it is kept for later showings).
//
// The button row starts hidden: the owner reveals it (setBtnVisable(true))
// when loading ends. The chooser asks for the loading indicator
// (JxDeviceNotifier::showLoading) when it sends its request and ends it
// (hideLoading) after the fallback buttons are made and after each model
// picture request; the application frame relays both to the process-wide
// notify hub.

#include <QFrame>
#include <QList>

#include "JxDeviceData.h"

class QButtonGroup;
class QHBoxLayout;
class QScrollArea;

class JxDeviceSelection : public QFrame {
    Q_OBJECT
public:
    explicit JxDeviceSelection(QWidget* parent = nullptr);

    void initWin();
    void getServerDeviceInfo();
    void addDevicePushButton(const QList<Jxen::_Jx_DEVICE_DATA>& devices);
    void setBtnVisable(bool visible);
    void updateDeviceBtnFrameSize();

    QFrame* contentFrame() const { return m_contentFrame; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QFrame* buttonContainer() const { return m_buttonFrame; }
    QButtonGroup* buttonGroup() const { return m_buttonGroup; }
    QHBoxLayout* buttonLayout() const { return m_buttonLayout; }

signals:
    void sig_selectDevice(Jxen::_Jx_DEVICE_DATA device);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centerContentFrame();
    void confirm();

    QFrame* m_contentFrame = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_buttonFrame = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
};
