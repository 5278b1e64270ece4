// The login manager's captcha window: the page address, one window reused
// while it is open, and a solved captcha reaching the bridge as "" then the
// result.

#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxLoginMgr.h"
#include "JxPath.h"
#include "TestSupport.h"
#include "captchawidget.h"

#include <QWebEnginePage>

class TestLoginCaptcha : public QObject {
    Q_OBJECT

    JxMemoryCredentialStore store;

private slots:
    void initTestCase()
    {
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:9"));
    }

    void openReuseAndResult()
    {
        JxLoginMgr manager(nullptr, &store);
        QSignalSpy results(&manager, &JxLoginMgr::sig_closeVerificationCodeView);
        const QString path = QStringLiteral("/webres/html/captcha_show.html");
        QVERIFY(manager.showCaptchaWindow(path));
        CCaptchaWidget* window = manager.captchaWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->view()->page()->requestedUrl(), QUrl(JxLoginMgr::captchaUrl(path)));
        QCOMPARE(window->view()->page()->requestedUrl().toLocalFile(), Jxen::JxPath::getAppResPath() + path);

        // Open again while it is shown: the same window, not reloaded.
        QVERIFY(manager.showCaptchaWindow(QStringLiteral("/webres/html/other.html")));
        QCOMPARE(manager.captchaWindow(), window);
        QCOMPARE(window->view()->page()->requestedUrl(), QUrl(JxLoginMgr::captchaUrl(path)));

        // Solved: the window closes and reports its close before the result.
        QPointer<CCaptchaWidget> guard(window);
        window->onCloseCaptchaWidget(QStringLiteral("RESULT-1"));
        QCOMPARE(results.count(), 2);
        QCOMPARE(results.at(0).at(0).toString(), QString());
        QCOMPARE(results.at(1).at(0).toString(), QStringLiteral("RESULT-1"));
        QCOMPARE(manager.captchaCode(), QStringLiteral("RESULT-1"));
        QVERIFY(!manager.captchaWindow());
        QTRY_VERIFY(!guard);

        // Cancelled: one empty result; the next opening makes a new window.
        QVERIFY(manager.showCaptchaWindow(path));
        QVERIFY(manager.captchaWindow());
        manager.captchaWindow()->onCloseCaptchaWidget();
        QCOMPARE(results.count(), 3);
        QCOMPARE(results.at(2).at(0).toString(), QString());
        QVERIFY(manager.captchaCode().isEmpty());
    }
};

DORVIK_TEST_WEB_MAIN(TestLoginCaptcha)

#include "tst_login_captcha.moc"
