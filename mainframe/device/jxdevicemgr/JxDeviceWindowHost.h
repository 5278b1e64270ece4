#pragma once
// What the connection manager asks of the main window around it. The
// application frame installs an implementation when it has a main window
// (JxDeviceMgr::setWindowHost); without one (the QML editor) every
// main-window step of the manager is skipped.

#include <QRect>
#include <QString>

class QWidget;

class JxDeviceWindowHost
{
public:
    virtual ~JxDeviceWindowHost() = default;

    // The main window (parent and anchor of the connection toast); null when
    // there is none.
    virtual QWidget* mainWindow() const = 0;
    // The make page; null while it does not exist.
    virtual QWidget* makePage() const = 0;
    // True while the canvas tab shows a make step.
    virtual bool makeViewIsVisible() const = 0;
    // True while the make page runs a cut job.
    virtual bool makePageIsCutting() const = 0;
    // The make page's next-step control in the central frame's coordinates,
    // grown by 5 px on each side.
    virtual QRect makePageNextStepRect() const = 0;
    // Resets the make page after a (re)connect.
    virtual void makePageInitMachineConnect() = 0;
    // Hides a panel shown with a mask, together with its mask.
    virtual void hideWithMask(QWidget* widget) = 0;
    virtual void hideShadowMask() = 0;
    // Rebuilds the beginner-guide overlay on the main window and highlights
    // the rectangle (corner radius 25, click-through, bubble with the text of
    // "cut_confirmmat_click" below it, no next button).
    virtual void focusBeginnerGuide(const QRect& area, const QString& text) = 0;
};
