// The settings dialog of a signed-in user through the real frame, opened from
// the user menu under the title bar's name and used by what it shows: the
// avatar crop page uploads the cropped picture, the nickname change says how
// it went (also without an answer), a standard material opens on its tool
// settings page (saved as a standard material, never deleted), the
// consumables page says when the material list cannot be loaded, leaving a
// material with changes asks first, and the machine settings entry comes
// and goes with the model. Clicks wait until the dialog says that what it
// shows is laid out.

#include "TestSupport.h"

#include "AppResources.h"
#include "Common.h"
#include "ConsumableModels.h"
#include "FakeAccountService.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxLanguageManager.h"
#include "JxMainFrame.h"
#include "JxQuickWidget.h"
#include "JxSetting.h"
#include "JxToastEx.h"
#include "JxUserInfoViewMgr.h"
#include "QmlRegistration.h"
#include "RoadApp.h"
#include "SubBridge.h"
#include "WindowTabButton.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <functional>

using testsupport::FakeAccountService;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kAvatarUrl = QStringLiteral("https://files.example/a.png");

// A standard material of the catalogue with one blade and the pen.
QByteArray catalogue()
{
    const QJsonObject blade{{"id", 71},
                            {"knifeCode", "Base"},
                            {"knifeName", "cut_fine_blade"},
                            {"defaultCutPressure", 650},
                            {"minCutPressure", 500},
                            {"maxCutPressure", 1100},
                            {"cutPressureOffset", 0},
                            {"speedOffset", 0},
                            {"defaultCutTimes", 1}};
    const QJsonObject felt{{"id", 501},
                           {"materialTypeId", 5},
                           {"localizedName", "Road felt"},
                           {"localizedMaterialType", "Felt"},
                           {"isCompatible", true},
                           {"supportSubplateCodeList", QJsonArray{"GeneralBasePlate"}},
                           {"supportKnifeConfigList", QJsonArray{blade}}};
    const QJsonObject group{
        {"materialTypeId", 5}, {"localizedMaterialType", "Felt"}, {"sourceMaterialVOList", QJsonArray{felt}}};
    return QJsonDocument(QJsonObject{{"ok", true}, {"data", QJsonArray{group}}}).toJson(QJsonDocument::Compact);
}

// Where the item showing a text is when the dialog first settles after it
// went unsettled: it looks at the moment the dialog says so.
class SettleProbe : public QObject {
    Q_OBJECT
public:
    SettleProbe(QQuickItem* dialog, const QString& text) : m_dialog(dialog), m_text(text)
    {
        const QMetaObject* meta = dialog->metaObject();
        connect(dialog, meta->property(meta->indexOfProperty("settled")).notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("settledChanged()")));
    }

    bool unsettled = false;
    bool settledAgain = false;
    QQuickItem* shown = nullptr;
    QPoint at;

public slots:
    void settledChanged()
    {
        if (!m_dialog->property("settled").toBool()) {
            unsettled = true;
        } else if (unsettled && !settledAgain) {
            settledAgain = true;
            shown = road::visibleQuickItem(m_text, &at);
        }
    }

private:
    QQuickItem* m_dialog;
    QString m_text;
};

}  // namespace

class TestMainFrameSettingsDialog : public QObject {
    Q_OBJECT

    FakeHttpServer server;
    FakeAccountService* service = nullptr;
    JxMemoryCredentialStore store;
    JxMainFrame* frame = nullptr;
    QTemporaryDir folder;
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened << url; }

private:
    // The pointer itself moves there (the user menu stays while it is over
    // it), and the window under it hears of the move.
    static void pointerTo(const QPoint& global)
    {
        QCursor::setPos(global);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->geometry().contains(global)) {
                QTest::mouseMove(window, window->mapFromGlobal(global));
                break;
            }
        }
        QCoreApplication::processEvents();
    }

    JxUserInfoViewMgr* userCentre() const { return frame->m_userInfoViewMgr; }
    JxSetting* setting() const { return userCentre()->setting(); }

    QQuickItem* dialog() const
    {
        JxQuickWidget* widget = userCentre()->settingDialog();
        return widget && widget->isVisible() ? widget->rootObject() : nullptr;
    }

    // Renders a frame of the window; false when none comes.
    static bool renderFrame(QQuickWindow* window, int timeoutMs)
    {
        std::atomic<bool> rendered{false};
        const QMetaObject::Connection frame = QObject::connect(
            window, &QQuickWindow::afterRendering, window, [&rendered] { rendered = true; }, Qt::DirectConnection);
        window->update();
        const bool done = testsupport::waitUntil([&rendered] { return rendered.load(); }, timeoutMs);
        QObject::disconnect(frame);
        return done;
    }

    // Whether the dialog says that what it shows is laid out.
    bool settled() const
    {
        QQuickItem* shown = dialog();
        return shown && shown->property("settled").toBool();
    }

    // Clicks where locate finds its item once the dialog has settled (its
    // page, editor, prompts and material list laid out).
    bool clickSettled(const std::function<QQuickItem*(QPoint*)>& locate, int timeoutMs = testsupport::kDefaultWaitMs)
    {
        if (!testsupport::waitUntil([this] { return settled(); }, timeoutMs)) {
            qWarning("settings test: the dialog does not settle");
            return false;
        }
        QPoint at;
        return locate(&at) && road::clickAt(at);
    }

    // The visible QML item showing the text, clicked once the dialog settled.
    bool clickText(const QString& text, int timeoutMs = testsupport::kDefaultWaitMs)
    {
        if (clickSettled([&text](QPoint* at) { return road::visibleQuickItem(text, at); }, timeoutMs))
            return true;
        qWarning() << "settings test: no QML item shows" << text;
        return false;
    }

    // The user menu under the title bar's name, then its Settings entry.
    bool openSettings()
    {
        if (!openMenuEntry(QStringLiteral("Settings")))
            return false;
        return testsupport::waitUntil([this] { return dialog() != nullptr; });
    }

    // The user menu under the title bar's name, then the entry of that text.
    bool openMenuEntry(const QString& text)
    {
        WindowTabButton* name = frame->getMainWindow()->tabButton(BAR_LOGIN_BTN);
        const QPoint centre = name->mapToGlobal(name->rect().center());
        pointerTo(centre + QPoint(0, 80));
        pointerTo(centre);
        QQuickView* menu = jxSubWinManager::instance()->getUserView();
        if (!testsupport::waitUntil([menu] { return menu->isVisible(); }))
            return false;
        // Its veil, which takes the clicks until the profile answered, goes.
        if (!testsupport::waitUntil([menu] {
                QQuickItem* veil = menu->rootObject()->findChild<QQuickItem*>(QStringLiteral("userLoading"));
                return veil && !veil->isVisible();
            }))
            return false;
        // Down into the menu, onto its entry.
        QPoint entry;
        if (!testsupport::waitUntil([&entry, &text] { return road::visibleQuickItem(text, &entry); }))
            return false;
        pointerTo(entry);
        return road::clickAt(entry);
    }

    // A toast of the main window showing the text.
    bool toastShows(const QString& text)
    {
        return testsupport::waitUntil([this, &text] {
            for (Jxen::JxToastEx* toast : frame->getMainWindow()->findChildren<Jxen::JxToastEx*>())
                for (QLabel* label : toast->findChildren<QLabel*>())
                    if (toast->isVisible() && label->text() == text)
                        return true;
            return false;
        });
    }

    // Where an item of the dialog is on screen.
    QPoint onScreen(QQuickItem* item) const
    {
        return userCentre()->settingDialog()->view()->mapToGlobal(
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // A click on the item once the dialog settled.
    bool clickItem(QQuickItem* item)
    {
        return item && clickSettled([this, item](QPoint* at) {
                   *at = onScreen(item);
                   return item;
               });
    }

    // The pressure fields of a material's page, top first.
    QList<QQuickItem*> toolFields(const char* name) const
    {
        // The rows of a list are its items' children, not the dialog's.
        QList<QQuickItem*> fields;
        QList<QQuickItem*> items{dialog()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                fields << item;
            items << item->childItems();
        }
        std::sort(fields.begin(), fields.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return fields;
    }

    // The "+" of the first tool's pressure on a material's page.
    bool raisePressure()
    {
        QQuickItem* spin = nullptr;
        if (!testsupport::waitUntil([this, &spin] {
                const QList<QQuickItem*> fields = toolFields("toolPressure");
                spin = fields.isEmpty() ? nullptr : fields.first();
                return spin != nullptr;
            }))
            return false;
        const int before = spin->property("value").toInt();
        auto* up = spin->property("up").value<QObject*>()->property("indicator").value<QQuickItem*>();
        if (!clickItem(up))
            return false;
        return testsupport::waitUntil([spin, before] { return spin->property("value").toInt() == before + 1; });
    }

    // A combo box opened by a click, its next (Down) or previous (Up) entry
    // taken with the keys, as its list offers them.
    bool chooseInBox(QQuickItem* box, Qt::Key key)
    {
        if (!clickItem(box))
            return false;
        QObject* popup = box->property("popup").value<QObject*>();
        if (!popup || !testsupport::waitUntil([popup] { return popup->property("opened").toBool(); }))
            return false;
        road::pressKey(key);
        road::pressKey(Qt::Key_Return);
        return testsupport::waitUntil([popup] { return !popup->property("visible").toBool(); });
    }

    bool closeSettings()
    {
        if (!clickText(QStringLiteral("\u00d7"), 30000))
            return false;
        return testsupport::waitUntil([this] { return !userCentre()->settingDialog(); });
    }

    bool showsText(const QString& text)
    {
        return testsupport::waitUntil([&text] { return road::visibleQuickItem(text) != nullptr; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_settings_dialog"));
        JxCredentialStore::setInstance(&store);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->reload();
        config->setTest(false);
        config->setBeginnerGuide(false);
        config->setUserAlreadyLogged(1);
        // A user who chose the machine before: no machine chooser at the start.
        config->setShowDeviceSection(false);
        QVERIFY(server.listen());
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        service = new FakeAccountService(&server, this);
        service->installAppServer();
        service->addUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"), QStringLiteral("Ann"));
        server.route("POST", "/app/appInfo", FakeResponse::json(R"({"ok":true,"data":{"version":"1.10.1"}})"));
        server.route("POST", "/material/queryAllList", FakeResponse::json(catalogue()));
        server.route("POST", "/customMaterial/queryList", FakeResponse::json(R"({"ok":true,"data":[]})"));
        server.route("POST", "/userPressureConfig/report", FakeResponse::json(R"({"ok":true})"));
        server.route("POST", "/user/update", FakeResponse::json(R"({"ok":true})"));
        server.route("POST", "/customMaterial/save", FakeResponse::json(R"({"ok":true})"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        AppResources::ensureLoaded();
        Jxen::qmlregisteralltype();
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        frame = JxMainFrame::install();
        // English, as the program starts in it.
        JxLanguageManager& language = JxLanguageManager::Instance();
        language.initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
        frame->init(language.getTranslator(), QStringLiteral("Mervo_en_US"), false);
        jxSubWinManager::instance()->initialize();
        frame->getMainWindow()->resize(1280, 860);
        frame->getMainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame->getMainWindow()));
        // Signed in as Ann.
        SubBridge* bridge = jxSubWinManager::instance()->getSubBridge();
        bridge->setLoginType(2);
        bridge->onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
        QVERIFY(testsupport::waitUntil([this] {
            return Jxen::JxAccountManager::Instance()->getLoginState()
                   && frame->getMainWindow()->tabButton(BAR_LOGIN_BTN)->tabText() == QLatin1String("Ann");
        }));
    }

    void cleanupTestCase()
    {
        jxSubWinManager::destroyInstance();
        delete frame->getMainWindow();
        JxCredentialStore::setInstance(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // A test that failed with the dialog open leaves it to none after it.
    void cleanup()
    {
        if (userCentre()->settingDialog())
            userCentre()->closeSettingDialog();
    }

    // Each change of what the dialog shows unsettles it, and when it settles
    // again the item clicked next shows where it stays: another page, the
    // consumables page with its list on the way, a material's page, the way
    // back to the list.
    void dialogSettlesOnceLaidOut()
    {
        const QVector<QPair<QString, QString>> steps{{"General", "Language"},
                                                     {"Consumables", "Road felt"},
                                                     {"Road felt", "Save as my material"},
                                                     {"Cancel", "New material"},
                                                     {"Account", "Change avatar"}};
        QVERIFY(openSettings());
        for (const auto& step : steps) {
            QVERIFY(testsupport::waitUntil([this] { return settled(); }));
            SettleProbe probe(dialog(), step.second);
            QVERIFY2(clickText(step.first), qPrintable(step.first));
            QVERIFY2(testsupport::waitUntil([&probe] { return probe.settledAgain; }), qPrintable(step.first));
            QVERIFY2(probe.shown, qPrintable(step.second));
            QVERIFY(renderFrame(probe.shown->window(), testsupport::kDefaultWaitMs));
            QPoint now;
            QCOMPARE(road::visibleQuickItem(step.second, &now), probe.shown);
            QCOMPARE(now, probe.at);
        }
        QVERIFY(closeSettings());
    }

    // Change avatar → the picture on the crop page → Confirm: the cropped
    // square is uploaded, the profile updated and the dialog says so.
    void avatarIsCroppedAndUploaded()
    {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(48, 204, 216));
        const QString path = folder.filePath(QStringLiteral("me.png"));
        QVERIFY(picture.save(path));
        setting()->avatarFilePicker = [path] { return path; };
        server.route("POST", "/user/avatar/upload",
                     FakeResponse::json(
                         QJsonDocument(QJsonObject{{"ok", true},
                                                   {"data", QJsonObject{{"fileKey", "k1"}, {"fileUrl", kAvatarUrl}}}})
                             .toJson()));
        server.route("POST", "/user/update", FakeResponse::json(R"({"ok":true})"));
        server.clearRequests();

        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Account")));
        QVERIFY(clickText(QStringLiteral("Change avatar")));
        QVERIFY(showsText(QStringLiteral("Confirm")));
        QVERIFY(clickText(QStringLiteral("Confirm")));
        QVERIFY(showsText(QStringLiteral("Avatar changed")));
        QCOMPARE(server.requests("POST", "/user/avatar/upload").size(), 1);
        const testsupport::RecordedRequest upload = server.requests("POST", "/user/avatar/upload").first();
        QCOMPARE(upload.query.queryItemValue(QStringLiteral("userUploadType")), QStringLiteral("4"));
        QCOMPARE(upload.parts.size(), 1);
        QImage sent;
        QVERIFY(sent.loadFromData(upload.parts.first().body));
        // The frame's square, not the whole picture.
        QCOMPARE(sent.width(), sent.height());
        const QJsonObject update =
            QJsonDocument::fromJson(server.requests("POST", "/user/update").first().body).object();
        QCOMPARE(update.value(QStringLiteral("avatarFileKey")).toString(), QStringLiteral("k1"));
        QVERIFY(!road::visibleQuickItem(QStringLiteral("Confirm")));
        QVERIFY(closeSettings());
    }

    // The nickname's Save: the toast names the change, and says so when the
    // server refuses or does not answer.
    void nicknameChangeSaysHowItWent()
    {
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Account")));
        const auto typeName = [this](const QString& name) {
            QQuickItem* field = dialog()->findChild<QQuickItem*>(QStringLiteral("nicknameField"));
            QVERIFY(field);
            QVERIFY(clickItem(field));
            road::pressKey(Qt::Key_A, Qt::ControlModifier);
            road::typeText(name);
        };
        server.clearRequests();
        typeName(QStringLiteral("Annie"));
        QVERIFY(clickText(QStringLiteral("Save")));
        QVERIFY(showsText(QStringLiteral("Nickname changed")));
        QCOMPARE(QJsonDocument::fromJson(server.requests("POST", "/user/update").first().body)
                     .object()
                     .value(QStringLiteral("name"))
                     .toString(),
                 QStringLiteral("Annie"));

        QVERIFY(closeSettings());
        server.route("POST", "/user/update", FakeResponse::dropped());
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Account")));
        typeName(QStringLiteral("Ann B"));
        QVERIFY(clickText(QStringLiteral("Save")));
        QVERIFY(showsText(QStringLiteral("Update failed")));
        QVERIFY(closeSettings());
        server.route("POST", "/user/update", FakeResponse::json(R"({"ok":true})"));
    }

    // A standard material opens on its tool settings: its name stays, it
    // cannot be deleted; leaving with a change asks; Save keeps it as a
    // standard material and reports the changed offset.
    // Without an answer from the material catalogue the consumables page
    // says so; the next visit that gets one shows the materials.
    void consumablesSayWhenTheListCannotLoad()
    {
        const QString failed = QStringLiteral(
            "The material list could not be loaded (no connection). Check the network, then open Consumables again.");
        server.route("POST", "/material/queryAllList", FakeResponse::dropped());
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Consumables")));
        QVERIFY(showsText(failed));
        server.route("POST", "/material/queryAllList", FakeResponse::json(catalogue()));
        QVERIFY(clickText(QStringLiteral("General")));
        QVERIFY(clickText(QStringLiteral("Consumables")));
        QVERIFY(showsText(QStringLiteral("Road felt")));
        QVERIFY(!road::visibleQuickItem(failed));
        QVERIFY(closeSettings());
    }

    void standardMaterialsKeepTheirSettingsPage()
    {
        server.clearRequests();
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Consumables")));
        QVERIFY(showsText(QStringLiteral("Road felt")));
        QVERIFY(clickText(QStringLiteral("Road felt")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), 2);
        QVERIFY(!road::visibleQuickItem(QStringLiteral("Delete")));
        QVERIFY(road::visibleQuickItem(QStringLiteral("Save as my material")));
        QQuickItem* name = dialog()->findChild<QQuickItem*>(QStringLiteral("materialName"));
        QVERIFY(name->property("readOnly").toBool());

        // Cancel without a change leaves at once.
        QVERIFY(clickText(QStringLiteral("Cancel")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), -1);

        // A pressure step up, then Cancel: the prompt; Keep editing stays.
        QVERIFY(clickText(QStringLiteral("Road felt")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), 2);
        QVERIFY(raisePressure());
        QVERIFY(!setting()->materialModelEquals());
        QVERIFY(clickText(QStringLiteral("Cancel")));
        QVERIFY(showsText(QStringLiteral("Leave without saving")));
        QVERIFY(clickText(QStringLiteral("Keep editing")));
        QTRY_VERIFY(!road::visibleQuickItem(QStringLiteral("Leave without saving")));
        QCOMPARE(dialog()->property("editorMode").toInt(), 2);

        // Closing the dialog asks too.
        QVERIFY(clickText(QStringLiteral("\u00d7")));
        QVERIFY(showsText(QStringLiteral("Keep editing")));
        QVERIFY(clickText(QStringLiteral("Keep editing")));
        QVERIFY(userCentre()->settingDialog());

        // Save: kept as the standard material with the user's offset.
        QVERIFY(clickText(QStringLiteral("Save")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), -1);
        QTRY_COMPARE(server.requests("POST", "/userPressureConfig/report").size(), 1);
        const QJsonObject report =
            QJsonDocument::fromJson(server.requests("POST", "/userPressureConfig/report").first().body).object();
        const QJsonObject item = report.value(QStringLiteral("configItemList")).toArray().first().toObject();
        QCOMPARE(item.value(QStringLiteral("materialToolId")).toInt(), 71);
        QCOMPARE(item.value(QStringLiteral("customPressureOffset")).toInt(), 1);
        bool kept = false;
        for (const MATER_INFO& info : setting()->modifiedDefaults)
            kept = kept || info.id == 501;
        QVERIFY(kept);
        for (const MATER_INFO& info : setting()->customMaterials)
            QVERIFY(info.localizedName != QLatin1String("Road felt"));
        QVERIFY(closeSettings());
    }

    // "Save as my material": the machine's tools, with the offsets set on
    // the standard material's page, become a material of the user's own.
    void aStandardMaterialBecomesTheUsersOwn()
    {
        server.clearRequests();
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Consumables")));
        QVERIFY(showsText(QStringLiteral("Road felt")));
        QVERIFY(clickText(QStringLiteral("Road felt")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), 2);
        QVERIFY(raisePressure());
        QVERIFY(clickText(QStringLiteral("Save as my material")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), -1);
        QTRY_COMPARE(server.requests("POST", "/customMaterial/save").size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(server.requests("POST", "/customMaterial/save").first().body).object();
        const QJsonObject material =
            QJsonDocument::fromJson(body.value(QStringLiteral("data")).toString().toUtf8()).object();
        QCOMPARE(material.value(QStringLiteral("localizedName")).toString(), QStringLiteral("Road felt"));
        QCOMPARE(material.value(QStringLiteral("materialTypeId")).toInt(), JxSetting::kCustomTypeId);
        int fineBlade = 0;
        for (const QJsonValue& knife : material.value(QStringLiteral("supportKnifeConfigList")).toArray()) {
            if (knife.toObject().value(QStringLiteral("knifeName")).toString() == QLatin1String("cut_fine_blade")) {
                ++fineBlade;
                QCOMPARE(knife.toObject().value(QStringLiteral("cutPressureOffset")).toInt(), 1);
            }
        }
        QCOMPARE(fineBlade, 1);
        QVERIFY(closeSettings());
    }

    // Help & Feedback from the user menu: the user hears that the help
    // centre opens outside, and without a browser gets its address.
    void helpCentreSaysWhereItGoes()
    {
        QVERIFY(openMenuEntry(QStringLiteral("Help & Feedback")));
        QCOMPARE(opened, QList<QUrl>{QUrl(JxUserInfoViewMgr::helpCenterUrl())});
        QVERIFY(toastShows(QStringLiteral("The help centre opens in your web browser.")));

        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QGuiApplication::clipboard()->clear();
        QVERIFY(openMenuEntry(QStringLiteral("Help & Feedback")));
        QVERIFY(toastShows(
            QStringLiteral("No web browser opened the help centre. Its address is copied: paste it into a browser.")));
        QCOMPARE(QGuiApplication::clipboard()->text(), JxUserInfoViewMgr::helpCenterUrl());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }

    // A new material starts from the machine's own tool settings: each row
    // shows its tool's pressure and speed (not 0), and a change is kept as
    // the offset from them.
    void newMaterialStartsFromTheToolSettings()
    {
        server.clearRequests();
        QVERIFY(openSettings());
        QVERIFY(clickText(QStringLiteral("Consumables")));
        QVERIFY(clickText(QStringLiteral("New material")));
        QTRY_COMPARE(dialog()->property("editorMode").toInt(), 0);
        const QList<ToolConfig*> tools = setting()->currentToolConfigs();
        QVERIFY(!tools.isEmpty());
        QTRY_COMPARE(toolFields("toolPressure").size(), tools.size());
        QList<int> pressures, shownPressures, speeds, shownSpeeds;
        for (ToolConfig* tool : tools) {
            QVERIFY(tool->defaultCutPressure() > 0 && tool->defaultSpeed() > 0);
            pressures << tool->defaultCutPressure();
            speeds << tool->defaultSpeed();
        }
        for (QQuickItem* field : toolFields("toolPressure"))
            shownPressures << field->property("value").toInt();
        for (QQuickItem* field : toolFields("toolSpeed"))
            shownSpeeds << field->property("value").toInt();
        QCOMPARE(shownPressures, pressures);
        QCOMPARE(shownSpeeds, speeds);
        QVERIFY(road::visibleQuickItem(QString::number(pressures.first())));
        // A pressure of four digits in the field, as German and Arabic write
        // it: no group sign ("1.150" reads as a decimal beside the margin's
        // "0,4"); then the field as it was.
        QQuickItem* pressure = toolFields("toolPressure").first();
        const QVariant highest = pressure->property("to");
        pressure->setProperty("to", 2000);
        for (const auto& shown : {qMakePair(QStringLiteral("de_DE"), QStringLiteral("1150")),
                                  qMakePair(QStringLiteral("ar_EG"), QStringLiteral("١١٥٠"))}) {
            pressure->setProperty("locale", QLocale(shown.first));
            pressure->setProperty("value", 1150);
            QCOMPARE(pressure->property("displayText").toString(), shown.second);
        }
        pressure->setProperty("locale", QLocale());
        pressure->setProperty("value", pressures.first());
        pressure->setProperty("to", highest);
        QCOMPARE(pressure->property("displayText").toString(), QString::number(pressures.first()));

        // Named, one step more pressure on the first tool, saved.
        QQuickItem* name = dialog()->findChild<QQuickItem*>(QStringLiteral("materialName"));
        QVERIFY(name);
        QVERIFY(clickItem(name));
        road::typeText(QStringLiteral("Felt of my own"));
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Felt of my own"));
        QVERIFY(raisePressure());
        QVERIFY(clickText(QStringLiteral("Save")));
        QTRY_COMPARE(server.requests("POST", "/customMaterial/save").size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(server.requests("POST", "/customMaterial/save").first().body).object();
        const QJsonObject material =
            QJsonDocument::fromJson(body.value(QStringLiteral("data")).toString().toUtf8()).object();
        QCOMPARE(material.value(QStringLiteral("localizedName")).toString(), QStringLiteral("Felt of my own"));
        const QJsonObject first = material.value(QStringLiteral("supportKnifeConfigList")).toArray().first().toObject();
        QCOMPARE(first.value(QStringLiteral("defaultCutPressure")).toInt(), pressures.first());
        QCOMPARE(first.value(QStringLiteral("cutPressureOffset")).toInt(), 1);
        QVERIFY(closeSettings());
    }

    // The machine page shows the machine chosen, also when its list comes
    // again, and a press on the box keeps it shown (offline no list comes
    // back); the mats offer no two entries that read alike; in inches the
    // outline margin says so and shows inches.
    void machinePageShowsWhatIsChosen()
    {
        QVERIFY(openSettings());
        setting()->setDeviceInformation(
            QJsonObject{{"model", QJsonArray{"M760", "M720", "M72", "M74"}}, {"defaultMachine", "M74"}});
        QVERIFY(clickText(QStringLiteral("Machine")));
        QTRY_COMPARE(dialog()->property("page").toInt(), 2);
        QQuickItem* box = dialog()->findChild<QQuickItem*>(QStringLiteral("machineBox"));
        QVERIFY(box);
        QTRY_COMPARE(box->property("currentText").toString(), QStringLiteral("M74"));
        // The list as a server's answer brings it, in another order.
        setting()->updateMachinesFinished({QStringLiteral("M74"), QStringLiteral("M760"), QStringLiteral("M76")});
        QTRY_COMPARE(box->property("currentText").toString(), QStringLiteral("M74"));
        QCOMPARE(box->property("count").toInt(), 3);
        // A press on the box: the list stays, and so does the machine.
        QVERIFY(clickItem(box));
        QObject* popup = box->property("popup").value<QObject*>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("M74"));
        QCOMPARE(box->property("count").toInt(), 3);
        road::pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(dialog());
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("M74"));

        // The mats: the choice made when making, and making without a mat.
        const QStringList mats =
            dialog()->findChild<QQuickItem*>(QStringLiteral("matBox"))->property("model").toStringList();
        QVERIFY2(mats.contains(QStringLiteral("Ask each time")) && mats.contains(QStringLiteral("Without mat")),
                 qPrintable(mats.join(", ")));
        QVERIFY2(!mats.contains(QStringLiteral("No mat")), qPrintable(mats.join(", ")));

        // The margin kept in millimetres shows in the user's unit, cm; its
        // "+" adds one millimetre. Then the unit inch on the general page.
        setting()->setExternalOutlineMarginValue(4);
        QQuickItem* label = dialog()->findChild<QQuickItem*>(QStringLiteral("outlineMarginLabel"));
        QVERIFY(label);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Outline margin (cm)"));
        QVERIFY(showsText(QStringLiteral("0.4")));
        QQuickItem* centimetres = dialog()->findChild<QQuickItem*>(QStringLiteral("outlineMargin"));
        QVERIFY(centimetres);
        QVERIFY(clickItem(centimetres->property("up").value<QObject*>()->property("indicator").value<QQuickItem*>()));
        QTRY_COMPARE(setting()->externalOutlineMarginValue(), 5);
        QVERIFY(showsText(QStringLiteral("0.5")));
        QVERIFY(!road::visibleQuickItem(QStringLiteral("5")));
        QVERIFY(clickText(QStringLiteral("General")));
        QQuickItem* unit = dialog()->findChild<QQuickItem*>(QStringLiteral("unitBox"));
        QVERIFY(chooseInBox(unit, Qt::Key_Down));
        QTRY_COMPARE(unit->property("currentText").toString(), QStringLiteral("Inch"));
        QVERIFY(clickText(QStringLiteral("Machine")));
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Outline margin (in)"));
        QVERIFY(showsText(QStringLiteral("0.20")));  // 5 mm
        QVERIFY(!road::visibleQuickItem(QStringLiteral("5")));
        // Its "+" adds one millimetre, as the margin is kept.
        QQuickItem* inches = dialog()->findChild<QQuickItem*>(QStringLiteral("outlineMarginInch"));
        QVERIFY(inches);
        auto* up = inches->property("up").value<QObject*>()->property("indicator").value<QQuickItem*>();
        QVERIFY(clickItem(up));
        QTRY_COMPARE(setting()->externalOutlineMarginValue(), 6);
        QVERIFY(showsText(QStringLiteral("0.24")));
        // Back to centimetres, as the other tests expect.
        QVERIFY(clickText(QStringLiteral("General")));
        QVERIFY(chooseInBox(unit, Qt::Key_Up));
        QTRY_COMPARE(unit->property("currentText").toString(), QStringLiteral("cm"));
        QVERIFY(closeSettings());
    }

    // The machine settings entry shows for a connected machine with a
    // display (the K8 family), as the model's machine section says.
    void machineSettingsEntryFollowsTheModel()
    {
        const Jxen::_Jx_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
        const auto useMachine = [this](const QString& model, bool connected) {
            Jxen::_Jx_DEVICE_DATA device;
            device.type = model;
            device.series = QStringLiteral("Velta Orna");
            Common::Instance()->setCurrentDeviceData(device);
            setting()->setDeviceInformation(QJsonObject{{"connect", connected}});
        };
        QVERIFY(openSettings());
        QVERIFY(!road::visibleQuickItem(QStringLiteral("Machine settings")));
        // A machine of another family, connected: no entry.
        useMachine(QStringLiteral("M760"), true);
        QVERIFY(showsText(QStringLiteral("General")));
        QVERIFY(!road::visibleQuickItem(QStringLiteral("Machine settings")));
        useMachine(QStringLiteral("M74"), true);
        QVERIFY(showsText(QStringLiteral("Machine settings")));
        QVERIFY(clickText(QStringLiteral("Machine settings")));
        QTRY_COMPARE(dialog()->property("page").toInt(), 4);
        // The machine's display languages: until the machine tells which it
        // shows, the box asks for one; then it shows that one.
        setting()->getMachineLanguageFinished(R"({"data":[{"originName":"Francais","langMachineCode":2}]})");
        setting()->setMachineLangIndexChange(-1);
        QQuickItem* languages = dialog()->findChild<QQuickItem*>(QStringLiteral("machineLanguageBox"));
        QVERIFY(languages);
        QTRY_VERIFY(languages->isVisible());
        // What the box draws: the text of its content item.
        const auto shown = [languages] {
            auto* content = languages->property("contentItem").value<QQuickItem*>();
            return content && content->isVisible() ? content->property("text").toString() : QString();
        };
        QTRY_COMPARE(shown(), QCoreApplication::translate("I18n", "cut_langError_toUpdate"));
        QVERIFY(shown() != QLatin1String("cut_langError_toUpdate"));
        setting()->setMachineLangIndexChange(3);
        QTRY_COMPARE(shown(), QCoreApplication::translate("JxSetting", "cut_de"));
        // The machine goes: the entry and the page it showed go with it.
        useMachine(QStringLiteral("M74"), false);
        QTRY_VERIFY(!road::visibleQuickItem(QStringLiteral("Machine settings")));
        QCOMPARE(dialog()->property("page").toInt(), 2);
        QVERIFY(closeSettings());
        Common::Instance()->setCurrentDeviceData(before);
    }
};

DORVIK_TEST_WEB_MAIN(TestMainFrameSettingsDialog)
#include "tst_mainframe_settings_dialog.moc"
