#pragma once
// What the upload pages ask of the main window. The upload pages live in
// libraries below the main window, so the main window fills this host when it
// creates the upload window (the main window, its "windowFrame" widget, the
// shadow mask and the web messages), and the application frame relays its
// account and resize notices to the signals below. Without a hook the pages
// show no toast or mask and send nothing. GUI thread only.

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

class UploadPageHost : public QObject {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static UploadPageHost* instance();

    std::function<QWidget*()> mainWindowHook;
    // The plain widget holding the main window's pages ("windowFrame").
    std::function<QWidget*()> frameWidgetHook;
    std::function<void(const QString& styleSheet)> showShadowMaskHook;
    std::function<void()> hideShadowMaskHook;
    std::function<void(const QString& page, const QString& method, const QString& value)> sendMsgHook;

    QWidget* mainWindow() const { return mainWindowHook ? mainWindowHook() : nullptr; }
    QWidget* frameWidget() const { return frameWidgetHook ? frameWidgetHook() : nullptr; }
    void showShadowMask(const QString& styleSheet) const;
    void hideShadowMask() const;
    void sendMsg(const QString& page, const QString& method, const QString& value) const;

    // Registers the pictures of the upload library (once; static library).
    static void initResources();

    // Forgets every hook (tests start from an empty host).
    void clearHooks();

signals:
    // An account login succeeded or the user went on as a visitor.
    void loginOrSkipLoginOccurs();
    // A logout finished (account, token and user id already cleared).
    void exitLoginSuccess();
    // An account login succeeded and its data is stored.
    void accountLoggedIn();
    // The user changed the upload destination in the settings (1 cloud).
    void uploadSettingChanged(int setting);
    // The main window's new size less its shadow margins.
    void mainWindowResized(QSize size);

private:
    UploadPageHost() = default;
};
