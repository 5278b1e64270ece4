// Messages of an embedded web page through the router: each input is a run
// of messages sent by a page bridge with jsToQt, carried out against a host
// that only records what it is asked. A message's name is one the router
// knows (chosen by a byte) or a text of the input; its data is a text of the
// input. Links the router would open go to a catcher, never to a browser.
//
// A name the router does not know reaches no host call.

#include "FuzzSupport.h"

#include "FakeWebComHost.h"
#include "JxWebCommon.h"
#include "jxwebcommgr.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

const char* const kNames[] = {"showLoginView",
                              "showUserInfoView",
                              "showDeviceConnectionView",
                              "showMsgBox",
                              "showSaveProjectView",
                              "makeBtnClick",
                              "makeBtnMouseEvent",
                              "newCanvas",
                              "saveCanvas",
                              "replaceCanvas",
                              "queryLocalDbLocalProject",
                              "editProject",
                              "makeProject",
                              "canvasDataIsEmpty",
                              "setMainWindowDraggable",
                              "setUpdateWinddowDraggable",
                              "drawText",
                              "log",
                              "onLoginBtnMouseLeave",
                              "showWebView",
                              "hideWebView",
                              "KeyboardEvents",
                              "showAboutView",
                              "exitLoginSuccess",
                              "showSettingView",
                              "resizeSettingView",
                              "importSVG",
                              "uploadPhrase",
                              "uploadProject",
                              "getConfigValue",
                              "setConfigValue",
                              "showTitle",
                              "hideTitle",
                              "heartbeat",
                              "deleteProject",
                              "resetProjectId",
                              "openUserAgreement",
                              "openPrivacyPolicy",
                              "getDevicesData",
                              "onMakeView",
                              "getSaveStatue",
                              "canvasNeedSave",
                              "showViewByType",
                              "openHelpCenter",
                              "registerCommonProperties",
                              "trackEvent",
                              "deleteLocal",
                              "showDefaultCanvasProject",
                              "showManualView",
                              "skipGuide",
                              "setQuitGuide",
                              "encryptRequest",
                              "decryptResponse",
                              "uploadCustom",
                              "resizeWeb",
                              "hideAiPanel",
                              "showMainPage",
                              "removeCanvasTab",
                              "existenceNotSaved",
                              "closeWindowCancelled",
                              "setToastClearance"};
constexpr int kNameCount = int(sizeof(kNames) / sizeof(kNames[0]));

class LinkCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};

void ensureWidgetApplication()
{
    if (!QCoreApplication::instance()) {
        fuzz::quiet();
        fuzz::prepareEnvironment();
        static int argc = 1;
        static char name[] = "dorvik-fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static LinkCatcher catcher;
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    }
    fuzz::ensureApplication();
}

QString text(fuzz::InputReader& reader)
{
    return QString::fromUtf8(reader.bytes(size_t(reader.byte()) * 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureWidgetApplication();
    if (size > 64 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    {
        FakeWebComHost host;
        JxWebComMgr router(nullptr, &host);
        router.stopTimer();
        JxWebCommon page;
        router.connectWebcom(&page);
        for (int messages = 0; !reader.atEnd() && messages < 64; ++messages) {
            const int pick = reader.byte();
            const bool known = pick < 2 * kNameCount;
            const QString name = known ? QString::fromLatin1(kNames[pick % kNameCount]) : text(reader);
            const QString payload = text(reader);
            const int before = host.calls.size();
            page.jsToQt(name, payload);
            if (!known && !QStringList(std::begin(kNames), std::end(kNames)).contains(name))
                fuzz::check(host.calls.size() == before, "an unknown message reached the host", name);
            fuzz::settle();
        }
    }
    fuzz::settle();
    return 0;
}

#include "web_router.moc"
