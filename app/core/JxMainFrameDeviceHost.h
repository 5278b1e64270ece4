#pragma once
// The main window as the device manager sees it (JxDeviceWindowHost): the
// frame's main window, looked up at each call, so a later window is found
// and a missing one answers null.
//
// TEMPORARY MINIMAL STAND-IN for the make-page, mask and beginner-guide
// steps: the main window offers no make page, masks or guide overlay, so
// makePage() answers null, the make view is never visible, and the mask and
// guide operations do nothing.

#include "JxDeviceWindowHost.h"

class JxMainFrame;

class JxMainFrameDeviceHost : public JxDeviceWindowHost
{
public:
    explicit JxMainFrameDeviceHost(JxMainFrame* frame) : m_frame(frame) {}

    QWidget* mainWindow() const override;
    QWidget* makePage() const override { return nullptr; }
    bool makeViewIsVisible() const override { return false; }
    bool makePageIsCutting() const override { return false; }
    QRect makePageNextStepRect() const override { return QRect(); }
    void makePageInitMachineConnect() override {}
    void hideWithMask(QWidget* widget) override;
    void hideShadowMask() override {}
    void focusBeginnerGuide(const QRect&, const QString&) override {}

private:
    JxMainFrame* m_frame;
};
