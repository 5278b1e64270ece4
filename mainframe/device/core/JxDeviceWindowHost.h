#pragma once
// What the connection manager and its panels ask of the program around them:
// the main window (its central frame, masks, beginner guide and make page),
// the canvas manager, the main web page, the sub-window manager and the user
// centre, and the device panels themselves. The application frame installs
// an implementation when it has a main window (JxDeviceMgr::setWindowHost);
// without one (the QML editor) every one of these steps is skipped.
//
// The operations below the first block have defaults, so a host offers only
// what its window has: nothing happens, and the questions answer "no".
//
// The manager opens, updates and asks about its panels only through the
// last block. The panels library's JxDevicePanelHost fills it: it makes the
// panels (children of the central frame or the main window), keeps them and
// wires their answers back to the manager. A host without it opens no panel.
//
// The device core knows no widget: windows are asked about (shown or not)
// and handed on as opaque objects; the panels library gives the panels
// their widgets.

#include "JxDeviceData.h"

#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QString>

class QObject;
class JxDeviceMgr;

class JxDeviceWindowHost {
public:
    virtual ~JxDeviceWindowHost() = default;

    // Whether there is a main window, and whether it shows.
    virtual bool hasMainWindow() const = 0;
    virtual bool mainWindowVisible() const = 0;
    // Whether the make page exists (from the first make step on), and
    // whether it shows.
    virtual bool hasMakePage() const = 0;
    virtual bool makePageVisible() const = 0;
    // True while the canvas tab shows a make step.
    virtual bool makeViewIsVisible() const = 0;
    // True while the make page runs a cut job.
    virtual bool makePageIsCutting() const = 0;
    // The make page's next-step control in the central frame's coordinates,
    // grown by 5 px on each side.
    virtual QRect makePageNextStepRect() const = 0;
    // Resets the make page after a (re)connect.
    virtual void makePageInitMachineConnect() = 0;
    virtual void hideShadowMask() = 0;
    // Rebuilds the beginner-guide overlay on the main window and highlights
    // the rectangle (corner radius 25, click-through, bubble with the text of
    // "cut_confirmmat_click" above it, towards the right; no next button).
    virtual void focusBeginnerGuide(const QRect& area, const QString& text) = 0;

    // ---- main window
    // The first and the second shadow mask of the central frame; the flag
    // raises the draggable title bar above the mask.
    virtual void showShadowMask(bool raiseTitleBar, const QString& styleSheet)
    {
        Q_UNUSED(raiseTitleBar)
        Q_UNUSED(styleSheet)
    }
    virtual void showShadowMask2(bool raiseTitleBar, const QString& styleSheet)
    {
        Q_UNUSED(raiseTitleBar)
        Q_UNUSED(styleSheet)
    }
    virtual void hideShadowMask2() {}
    // Enables or disables the frame-resize handle.
    virtual void resetResizableWidget(bool enabled) { Q_UNUSED(enabled) }

    // ---- beginner guide
    virtual void setBeginnerGuideStep(int step) { Q_UNUSED(step) }
    // Removes the guide overlay; the next step builds a new one.
    virtual void destroyBeginnerGuide() {}
    // Tells the main web page that the guide ends (its bridge's setGuide).
    virtual void setMainPageGuide(bool on, bool extra)
    {
        Q_UNUSED(on)
        Q_UNUSED(extra)
    }

    // ---- make page
    // The make page's sig_cancel: the main window hides the make page.
    virtual void cancelMakePage() {}
    // Takes the make page back from its cutting step to mat editing.
    virtual void makePageReturnLastStepInMakeCut() {}
    // The make page's print image, paper size and its name, and whether the
    // image carries a centre dashed cutting line; false without a make page.
    virtual bool makePagePrintData(QImage* image, QPageSize* size, QString* sizeName, bool* centreLine)
    {
        Q_UNUSED(image)
        Q_UNUSED(size)
        Q_UNUSED(sizeName)
        Q_UNUSED(centreLine)
        return false;
    }
    // The make page marks its printed mats.
    virtual void finishPrint() {}
    // The beginner guide's overlay covers the make page without a highlighted
    // area (a cut job runs during the guide).
    virtual void coverMakePageWithGuide() {}

    // ---- canvas manager and design window
    // Checks the design against the connected machine and opens the make page.
    virtual void canvasMake() {}
    virtual void closePadSettingWidget() {}
    virtual void stopGuideRevertCanvas() {}
    // Hides the design window's text filter popup when it exists.
    virtual void hideTextFilterPopup() {}

    // ---- sub-window manager
    // Closes the cutting-pressure calibration window with its mask.
    virtual void hidePressCalibration() {}

    // A message of the program to the user over the main window (title,
    // text and OK); nothing without a main window.
    virtual void showNotice(const QString& title, const QString& text)
    {
        Q_UNUSED(title)
        Q_UNUSED(text)
    }

    // ---- user centre and interface language
    // Opens the help centre; false (nothing opened) without a user centre.
    virtual bool openHelpCenter() { return false; }
    // True when the user centre's interface language is Chinese.
    virtual bool interfaceIsChinese() const { return false; }
    // The interface translation name ("Mervo_" and the locale).
    virtual QString translationName() const { return QString(); }

    // ---- device panels
    // The main connection dialog, made once and kept: shown for making or
    // not (plainly during the beginner guide, else with a mask), then it
    // searches for machines; nothing without a main window.
    virtual void openConnectionPanel(JxDeviceMgr* manager, bool forMake)
    {
        Q_UNUSED(manager)
        Q_UNUSED(forMake)
    }
    // Hides the dialog with its mask when it exists.
    virtual void hideConnectionPanel() {}
    virtual bool connectionPanelExists() const { return false; }
    virtual bool connectionPanelVisible() const { return false; }
    // Whether the dialog was last opened for making.
    virtual bool connectionPanelForMake() const { return false; }
    virtual void focusConnectionPanel() {}
    // The dialog forgets the machine chosen in its list.
    virtual void clearConnectionPanelSelection() {}
    // The dialog searches again at once.
    virtual void searchAgainInConnectionPanel() {}
    // The connected machine's identity as it is read, and the machine shown
    // as not connected, in the dialog.
    virtual void showConnectedSerialNumber(const QString& sn) { Q_UNUSED(sn) }
    virtual void showConnectedFirmwareVersion(const QString& version) { Q_UNUSED(version) }
    // Also checks the module version against the newest one.
    virtual void showConnectedBleVersion(const QString& version) { Q_UNUSED(version) }
    virtual void showConnectedAddress(const QString& address) { Q_UNUSED(address) }
    virtual void showDisconnectedInConnectionPanel(const Jxen::_Jx_DEVICE_DATA& device) { Q_UNUSED(device) }

    // The connection dialog of a calibration window, a child of its parent
    // (that window; also without a main window), deleted when it closes.
    virtual void openCalibrationConnectionPanel(JxDeviceMgr* manager, QObject* parent)
    {
        Q_UNUSED(manager)
        Q_UNUSED(parent)
    }
    virtual bool calibrationConnectionPanelVisible() const { return false; }
    virtual void hideCalibrationConnectionPanel() {}

    // The new-machine tip, whose answer moves the link to plain USB or HID;
    // the incompatible-machine tip of a newly connected machine; the
    // disconnect-during-printing tip. Nothing without a main window.
    virtual void openNewDevicePanel(JxDeviceMgr* manager, const QString& currentName, const QString& newName)
    {
        Q_UNUSED(manager)
        Q_UNUSED(currentName)
        Q_UNUSED(newName)
    }
    virtual void openIncompatibleDevicePanel(JxDeviceMgr* manager, const Jxen::_Jx_DEVICE_DATA& device,
                                             bool rememberAsLast)
    {
        Q_UNUSED(manager)
        Q_UNUSED(device)
        Q_UNUSED(rememberAsLast)
    }
    virtual void openDisconnectInPrintPanel(JxDeviceMgr* manager) { Q_UNUSED(manager) }

    // The firmware prompt with its (hidden) progress view, which runs the
    // upgrade when the user accepts; nothing without a main window.
    virtual void openFirmwarePrompt(JxDeviceMgr* manager, const QString& filePath, bool forced,
                                    const QString& latestVersion, bool skippable)
    {
        Q_UNUSED(manager)
        Q_UNUSED(filePath)
        Q_UNUSED(forced)
        Q_UNUSED(latestVersion)
        Q_UNUSED(skippable)
    }
    virtual bool firmwarePromptOpen() const { return false; }
    // Deletes the prompt at once (never inside its own signals).
    virtual void closeFirmwarePrompt() {}
    // A visible upgrade progress lost its machine.
    virtual void firmwareProgressLostMachine() {}

    // The print page of a print-then-cut job; nothing without a main window.
    virtual void openPrintPanel(JxDeviceMgr* manager) { Q_UNUSED(manager) }
    // Brings a visible print page back to the front, with its mask.
    virtual void raisePrintPanel() {}

    // The connected / disconnected toast over the main window.
    virtual void showConnectionToast(const QString& text) { Q_UNUSED(text) }
    virtual void closeConnectionToast() {}
};
