#pragma once
// The program around the device panels as the device manager sees it
// (JxDeviceWindowHost; the panels themselves are JxDevicePanelHost's): the
// frame's main window (looked up at each call, so a later window is found and
// a missing one answers null), its central frame, its masks, the canvas
// manager, the main web page's bridge, the sub-window manager and the user
// centre.
// The make page is the main window's (null until the first make step).

#include "JxDevicePanelHost.h"

class JxMainFrame;
class JxMainWindow;

class JxMainFrameDeviceHost : public JxDevicePanelHost {
public:
    explicit JxMainFrameDeviceHost(JxMainFrame* frame) : m_frame(frame) {}

    QWidget* mainWindow() const override;
    QWidget* makePage() const override;
    bool makeViewIsVisible() const override;
    bool makePageIsCutting() const override;
    QRect makePageNextStepRect() const override;
    void makePageInitMachineConnect() override;
    void hideWithMask(QWidget* widget) override;
    void showShadowMask(bool raiseTitleBar, const QString& styleSheet) override;
    void hideShadowMask() override;
    void focusBeginnerGuide(const QRect& area, const QString& text) override;
    void cancelMakePage() override;
    void makePageReturnLastStepInMakeCut() override;
    void finishPrint() override;

    QWidget* centralFrame() const override;
    void showWithMask(QWidget* widget, bool layout) override;
    void showShadowMask2(bool raiseTitleBar, const QString& styleSheet) override;
    void hideShadowMask2() override;
    void resetResizableWidget(bool enabled) override;
    void setBeginnerGuideStep(int step) override;
    void destroyBeginnerGuide() override;
    void coverMakePageWithGuide() override;
    void hideTextFilterPopup() override;
    void setMainPageGuide(bool on, bool extra) override;
    void canvasMake() override;
    void closePadSettingWidget() override;
    void stopGuideRevertCanvas() override;
    void hidePressCalibration() override;
    bool openHelpCenter() override;
    void showNotice(const QString& title, const QString& text) override;
    bool interfaceIsChinese() const override;
    QString translationName() const override;

    // Print-then-cut: the page to print of the main window's make page, and
    // (nothing without a make page).
    bool makePagePrintData(QImage* image, QPageSize* size, QString* sizeName, bool* centreLine) override;

private:
    JxMainWindow* mainFrameWindow() const;

    JxMainFrame* m_frame;
};
