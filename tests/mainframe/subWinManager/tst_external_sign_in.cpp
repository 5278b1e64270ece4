// The external sign-in window in a real web view: the provider's page (on
// the fake server) sends the user back with a token in the fragment; a token
// that belongs to the sign-in starts the token login, a forged one does not.

#include "TestSupport.h"

#include "FakeAccountService.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxSignInWindow.h"
#include "SubBridge.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using testsupport::FakeAccountService;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;

Q_DECLARE_METATYPE(Jxen::JxToastEx::ToastType)

namespace {

QString idToken(const QString& nonce)
{
    const auto part = [](const QByteArray& bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part("{\"alg\":\"none\"}") + "."
           + part(QJsonDocument(QJsonObject{{"nonce", nonce}}).toJson(QJsonDocument::Compact)) + ".";
}

}  // namespace

class TestExternalSignIn : public QObject {
    Q_OBJECT

    FakeHttpServer server;
    FakeAccountService* service = nullptr;
    bool forge = false;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Jxen::JxToastEx::ToastType>();
        QVERIFY(server.listen());
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        config->setValue(QStringLiteral("account/googleAuthHost"), server.baseUrl());
        config->setValue(QStringLiteral("account/googleRedirectUri"), server.baseUrl() + QStringLiteral("/callback"));
        service = new FakeAccountService(&server, this);
        // Google's page answers at once with the user's token.
        server.route("GET", "/o/oauth2/v2/auth", [this](const RecordedRequest& request) {
            const QString nonce = request.query.queryItemValue(QStringLiteral("nonce"));
            const QString token = idToken(forge ? QStringLiteral("not-") + nonce : nonce);
            service->acceptAccessToken(token, QStringLiteral("ann@example.com"));
            FakeResponse answer = FakeResponse::bytes("", "text/html");
            answer.status = 302;
            answer.headers << qMakePair(QByteArray("Location"),
                                        (server.baseUrl() + QStringLiteral("/callback#id_token=") + token).toLatin1());
            return answer;
        });
        server.route("GET", "/callback", FakeResponse::bytes("<html><body>back</body></html>", "text/html"));
    }

    void aTokenOfThisSignInStartsTheLogin()
    {
        forge = false;
        SubBridge bridge;
        QSignalSpy login(&bridge, &SubBridge::sig_login);
        QSignalSpy loading(&bridge, &SubBridge::sig_showLoading);
        bridge.setLoginType(8);
        bridge.openExternalSignIn();
        QPointer<JxSignInWindow> window = bridge.signInWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(800, 600));
        QCOMPARE(window->view()->zoomFactor(), 0.8);
        const QString nonce = window->request().nonce;
        QVERIFY(testsupport::waitForSignal(login, 1, 60000));
        QVERIFY(loading.count() >= 1);
        const QMap<QString, QString> fields =
            FakeAccountService::fields(service->requests(QStringLiteral("/logister/api/login")).last());
        QCOMPARE(fields.value("authType"), QStringLiteral("8"));
        QCOMPARE(FakeAccountService::nonceOf(fields.value("accessToken")), nonce);
        QVERIFY(testsupport::waitUntil([&window] { return window.isNull(); }));
    }

    void aForgedTokenIsRefused()
    {
        forge = true;
        server.clearRequests();
        SubBridge bridge;
        QSignalSpy toast(&bridge, &SubBridge::sig_showToast);
        bridge.setLoginType(8);
        bridge.openExternalSignIn();
        QPointer<JxSignInWindow> window = bridge.signInWindow();
        QVERIFY(testsupport::waitForSignal(toast, 1, 60000));
        QCOMPARE(toast.at(0).at(1).value<Jxen::JxToastEx::ToastType>(), Jxen::JxToastEx::Error);
        QVERIFY(testsupport::waitUntil([&window] { return window.isNull(); }));
        QVERIFY(service->requests(QStringLiteral("/logister/api/login")).isEmpty());
    }
};

DORVIK_TEST_WEB_MAIN(TestExternalSignIn)
#include "tst_external_sign_in.moc"
