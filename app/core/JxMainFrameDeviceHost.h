#pragma once
// The main window as the device manager sees it (JxDeviceWindowHost): the
// frame's main window, looked up at each call, so a later window is found
// and a missing one answers null. Masks are the main window's own.
//
// TEMPORARY MINIMAL STAND-IN for the make-page and beginner-guide steps: the
// main window hosts no make page yet, so makePage() answers null, the make
// view is never visible, and the guide highlight does nothing.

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
    void hideShadowMask() override;
    void focusBeginnerGuide(const QRect&, const QString&) override {}

private:
    JxMainFrame* m_frame;
};
