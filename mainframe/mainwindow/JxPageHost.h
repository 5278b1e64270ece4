#pragma once
// What the main window's page hosting (canvas page, make flow, upload page)
// asks of the managers above it: the canvas manager, the device manager,
// the QML sub-window manager, the user centre and the frame's analytics
// and pressure store. Like JxWindowHost, the frame fills this process-wide
// host once; a hook that is not set stands for a manager the frame does not
// have, and the call is skipped (queries answer false, 0 or empty).
//
// GUI thread only.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "SVGElement/SVGElementData.h"

class JxPageHost {
public:
    // The process-wide host (function-local static, never null).
    static JxPageHost* instance();

    // --- The frame ---
    std::function<void(const QString& name, const QJsonObject& page, const QJsonObject& element)> reportEventHook;
    // JxMainFrame::getSavedPress(materialTypeId, id).
    std::function<int(int materialTypeId, int id)> savedPressHook;
    // The interface language text ("zh-CN", "en-US" ...).
    std::function<QString()> languageHook;
    // JxMainFrame::setProjectName.
    std::function<void(const QString& name)> setProjectNameHook;

    // --- The canvas manager ---
    std::function<void()> saveCurrCanvasProjectHook;  // restarts the auto-save delay
    std::function<void(const QList<STRUCT_ELEMENT_DATA>& elements)> uploadGoodsInfoHook;
    std::function<void()> getOfflineGuideMaterialHook;
    std::function<void()> showCailHook;  // slot_showCail
    std::function<void()> loginFromInvalidLoginHook;

    // --- The device manager ---
    std::function<bool()> isDeviceConnectionVisibleHook;
    std::function<void()> showGoPrintHook;
    // showDeviceConnectionView(true, false, true) for the make page.
    std::function<void()> showDeviceConnectionForMakeHook;

    // --- The QML sub-window manager ---
    std::function<void(const QVariant& index)> setSelectIndexHook;
    // setMakeIndex(false), then showPressCalibration().
    std::function<void()> showPressCalibrationHook;
    std::function<void()> initCaliHook;
    std::function<void(const QString& plateType, const QStringList& cutTypes)> setMaterialTypeHook;

    // --- The user centre ---
    std::function<void()> showSettingViewHook;
    // showFeedBackView(function, arguments).
    std::function<void(int function, const QStringList& arguments)> showFeedBackViewHook;
    // Opens the calibration of the type (the frame's calibration launcher, asked
    // from the make page).
    std::function<void(int type)> showMachineCalibraViewHook;

    template <typename Hook, typename... Args>
    static void call(const Hook& hook, Args&&... args)
    {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    // Connects sender's signal (normalised signature text, "sig(int)") to
    // receiver's slot or signal when both exist; false, and nothing
    // connected, when either is missing (a part without that member yet).
    static bool connectIfPresent(QObject* sender, const char* signal, QObject* receiver, const char* member);

    // Calls a slot or invokable of object by its signature text when it has
    // one; false otherwise.
    static bool invokeIfPresent(QObject* object, const char* signature, QGenericArgument argument = QGenericArgument());

    // Forgets every hook (tests start from an empty host).
    void clearHooks() { *this = JxPageHost(); }

private:
    JxPageHost() = default;
};
