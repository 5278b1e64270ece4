#pragma once
// What the make page's cutting job asks of the program around it (the main
// window, the connection manager, the canvas manager, the beginner guide and
// the web bridge). The application frame fills the hooks when it wires the
// page; a hook left empty does nothing and a question left empty answers
// "no" / false, so the page works alone (tests set the hooks they watch).

#include <QString>

#include <functional>

struct MakeJobHost {
    // The connection dialog or the device status tip is visible.
    std::function<bool()> deviceConnectionVisible;
    // Opens the connection dialog (for make, reconnect during a cut, hide after connecting).
    std::function<void(bool forMake, bool reconnectInCut, bool hideAfterConnect)> showDeviceConnectionView;
    // Raises the K7 print view above the main window's shadow mask.
    std::function<void()> raisePrintView;
    // Closes the design side's mat-setting window.
    std::function<void()> closePadSettingWidget;
    // The user centre's interface language is Chinese (language mode 7).
    std::function<bool()> interfaceIsChinese;
    // Ends the beginner-guide overlay.
    std::function<void()> destroyBeginnerGuide;
    // Switches the web bridge's guide overlay off.
    std::function<void()> guideOverlayOff;

    bool connectionVisible() const { return deviceConnectionVisible && deviceConnectionVisible(); }
    bool chinese() const { return interfaceIsChinese && interfaceIsChinese(); }
    template <typename F, typename... A>
    static void call(const F& hook, A&&... args)
    {
        if (hook)
            hook(std::forward<A>(args)...);
    }
};
