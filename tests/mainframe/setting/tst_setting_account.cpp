#include "PictureData.h"
#include "SettingFixture.h"
#include "imgloader.h"

#include <QBuffer>
#include <QImage>

using namespace settingtest;

namespace {
QString pngDataUrl()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return testsupport::pngDataUrl(image);
}
}  // namespace

class TestSettingAccount : public QObject {
    Q_OBJECT
    Server server;

private slots:
    void init()
    {
        setDevice("M760", "Velta Orna");
        signIn("ann", "tok-ann", "5");
        Common::Instance()->m_editorMode = 0;
        server.http.clearRoutes();
        server.http.route("GET", "/userDeviceSetting/query", testsupport::FakeResponse::json(R"({"ok":false})"));
        server.http.clearRequests();
    }

    void avatarChain_data()
    {
        QTest::addColumn<QByteArray>("uploadReply");
        QTest::addColumn<QByteArray>("updateReply");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("success") << QByteArray(
            "{\"ok\":true,\"data\":{\"fileKey\":\"k1\",\"fileUrl\":\"https:\\/\\/files.example/a.png\"}}")
                                 << QByteArray(R"({"ok":true})")
                                 << QStringList{"avatarFileUrlChanged", "synchronizeUserInfo",
                                                "updateAvatarResult:true"};
        QTest::newRow("no file key") << QByteArray(
            "{\"ok\":true,\"data\":{\"fileUrl\":\"https:\\/\\/files.example/a.png\"}}")
                                     << QByteArray(R"({"ok":true})")
                                     << QStringList{"avatarFileUrlChanged", "synchronizeUserInfo",
                                                    "updateAvatarResult:true"};
        QTest::newRow("update refused") << QByteArray(R"({"ok":true,"data":{"fileKey":"k1"}})")
                                        << QByteArray(R"({"ok":false,"msg":"no"})")
                                        << QStringList{"updateAvatarResult:false"};
        QTest::newRow("upload not json") << QByteArray("<html>") << QByteArray()
                                         << QStringList{"updateAvatarResult:false"};
    }
    void avatarChain()
    {
        QFETCH(QByteArray, uploadReply);
        QFETCH(QByteArray, updateReply);
        QFETCH(QStringList, expected);
        server.http.route("POST", "/user/avatar/upload", testsupport::FakeResponse::json(uploadReply));
        server.http.route("POST", "/user/update", testsupport::FakeResponse::json(updateReply));
        JxSetting setting;
        setting.setName("Ann");
        QStringList order;
        connect(&setting, &JxSetting::avatarFileUrlChanged, this, [&] { order << "avatarFileUrlChanged"; });
        connect(&setting, &JxSetting::synchronizeUserInfo, this, [&](const QString& path, const QString& name) {
            order << "synchronizeUserInfo";
            QVERIFY(path.endsWith("avatar/1.png") || path.endsWith("avatar\\1.png"));
            QCOMPARE(name, QStringLiteral("Ann"));
        });
        QSignalSpy result(&setting, &JxSetting::updateAvatarResult);
        connect(&setting, &JxSetting::updateAvatarResult, this,
                [&](bool ok) { order << QStringLiteral("updateAvatarResult:%1").arg(ok ? "true" : "false"); });
        setting.uploadAvatar(pngDataUrl());
        QVERIFY(testsupport::waitForSignal(result));
        QCOMPARE(order, expected);
        QVERIFY(QFile::exists(FileUtil::getAppdataDir() + "/avatar/1.png"));
        const auto uploads = server.http.requests("POST", "/user/avatar/upload");
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().query.queryItemValue("userUploadType"), QStringLiteral("4"));
        QCOMPARE(uploads.first().header("REQUEST_CODE"), QByteArray("0"));
        QCOMPARE(uploads.first().header("token"), QByteArray("tok-ann"));
        const auto updates = server.http.requests("POST", "/user/update");
        if (!updateReply.isEmpty()) {
            QCOMPARE(updates.size(), 1);
            QCOMPARE(updates.first().header("REQUEST_CODE"), QByteArray("1"));
            const QJsonObject body = bodyOf(updates.first());
            QCOMPARE(body.value("name").toString(), QStringLiteral("Ann"));
            QVERIFY(body.contains("avatarFileKey") && body.contains("fileUrl"));
        } else {
            QCOMPARE(updates.size(), 0);
        }
    }

    void avatarNotAPictureAnswers()
    {
        JxSetting setting;
        QSignalSpy result(&setting, &JxSetting::updateAvatarResult);
        setting.uploadAvatar(QStringLiteral("data:image/png;base64,")
                             + QString::fromLatin1(QByteArray("text").toBase64()));
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().first().toBool(), false);
        // The crop page's picture comes from the web page: above the
        // program's picture cap it is not decoded either.
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(3, 0);
        setting.uploadAvatar(pngDataUrl());
        ImgLoader::setSizeCap(side, 0);
        QCOMPARE(result.count(), 2);
        QCOMPARE(result.last().first().toBool(), false);
        QVERIFY(testsupport::waitForClientsAnswered({&setting}));
        QCOMPARE(server.http.requests("POST", "/user/avatar/upload").size(), 0);
    }

    void nickname_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ok") << QByteArray(R"({"ok":true})") << "Neo"
                            << QStringList{"nameChanged", "synchronizeUserInfo", "result:true"};
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"msg":"taken"})") << "Old" << QStringList{"result:false"};
    }
    void nickname()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        server.http.route("POST", "/user/update", testsupport::FakeResponse::json(reply));
        JxSetting setting;
        setting.setName("Old");
        QStringList order;
        connect(&setting, &JxSetting::nameChanged, this, [&] { order << "nameChanged"; });
        connect(&setting, &JxSetting::synchronizeUserInfo, this, [&](const QString& path, const QString&) {
            order << "synchronizeUserInfo";
            QVERIFY(path.isEmpty());
        });
        QSignalSpy result(&setting, &JxSetting::updateNicknameResult);
        connect(&setting, &JxSetting::updateNicknameResult, this,
                [&](bool ok) { order << QStringLiteral("result:%1").arg(ok ? "true" : "false"); });
        setting.changeNickname("Neo");
        QVERIFY(testsupport::waitForSignal(result));
        QCOMPARE(order, expected);
        QCOMPARE(setting.name(), name);
        const auto requests = server.http.requests("POST", "/user/update");
        QCOMPARE(bodyOf(requests.first()), (QJsonObject{{"name", "Neo"}}));
        QCOMPARE(requests.first().header("REQUEST_CODE"), QByteArray("2"));
    }

    void deleteAccount_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("editorMode");
        QTest::addColumn<int>("logouts");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("deleted") << QByteArray(R"({"ok":true})") << 0 << 1 << false;
        QTest::newRow("deleted in the QML editor") << QByteArray(R"({"ok":true})") << 1 << 0 << false;
        QTest::newRow("refused") << QByteArray(R"({"ok":false})") << 0 << 0 << true;
    }
    void deleteAccount()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, editorMode);
        QFETCH(int, logouts);
        QFETCH(bool, loggedIn);
        server.http.route("POST", "/user/destroy", testsupport::FakeResponse::json(reply));
        JxSetting setting;
        setting.setLoggedIn(true);
        Common::Instance()->m_editorMode = editorMode;
        QSignalSpy logout(&setting, &JxSetting::sig_logout);
        setting.deleteAccount(QString());
        // The answer has come and been handled, refused or not.
        QVERIFY(testsupport::waitForClientsAnswered({&setting}));
        QCOMPARE(server.http.requests("POST", "/user/destroy").size(), 1);
        QCOMPARE(setting.loggedIn(), loggedIn);
        QCOMPARE(logout.count(), logouts);
        const auto request = server.http.requests("POST", "/user/destroy").first();
        QCOMPARE(bodyOf(request), (QJsonObject{{"destroyReason", ""}}));
        QCOMPARE(request.header("REQUEST_CODE"), QByteArray("3"));
    }

    // A request of the account page that gets no answer ends in the same
    // result as a refused one (the page says it failed); only a dropped
    // connection is the difference.
    void requestsWithoutAnAnswerFail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("operation");
        QTest::newRow("avatar upload") << "/user/avatar/upload"
                                       << "avatar";
        QTest::newRow("avatar update") << "/user/update"
                                       << "avatar";
        QTest::newRow("nickname") << "/user/update"
                                  << "nickname";
        QTest::newRow("account deletion") << "/user/destroy"
                                          << "delete";
    }
    void requestsWithoutAnAnswerFail()
    {
        QFETCH(QString, path);
        QFETCH(QString, operation);
        server.http.route("POST", "/user/avatar/upload",
                          testsupport::FakeResponse::json(R"({"ok":true,"data":{"fileKey":"k1"}})"));
        server.http.route("POST", path.toUtf8(), testsupport::FakeResponse::dropped());
        JxSetting setting;
        setting.setName("Old");
        setting.setLoggedIn(true);
        QSignalSpy avatar(&setting, &JxSetting::updateAvatarResult);
        QSignalSpy nickname(&setting, &JxSetting::updateNicknameResult);
        QSignalSpy deletion(&setting, &JxSetting::deleteAccountResult);
        QSignalSpy* spy = operation == "avatar" ? &avatar : operation == "nickname" ? &nickname : &deletion;
        if (operation == "avatar")
            setting.uploadAvatar(pngDataUrl());
        else if (operation == "nickname")
            setting.changeNickname("Neo");
        else
            setting.deleteAccount(QString());
        QVERIFY(testsupport::waitForSignal(*spy));
        QVERIFY(testsupport::waitForClientsAnswered({&setting}));
        QCOMPARE(avatar.count() + nickname.count() + deletion.count(), 1);
        QCOMPARE(spy->first().first().toBool(), false);
        QCOMPARE(setting.name(), QStringLiteral("Old"));
        QVERIFY(setting.loggedIn());
    }

    void pagesStayShutInTheQmlEditor()
    {
        JxSetting setting;
        QSignalSpy login(&setting, &JxSetting::sig_showLoginView);
        QSignalSpy reset(&setting, &JxSetting::sig_showResetPasswordPage);
        Common::Instance()->m_editorMode = 1;
        setting.showLoginPage();
        setting.showResetPasswordPage();
        QCOMPARE(login.count() + reset.count(), 0);
        Common::Instance()->m_editorMode = 0;
        setting.showLoginPage();
        setting.showResetPasswordPage();
        QCOMPARE(login.count(), 1);
        QCOMPARE(reset.count(), 1);
    }
};

DORVIK_TEST_MAIN(TestSettingAccount)
#include "tst_setting_account.moc"
