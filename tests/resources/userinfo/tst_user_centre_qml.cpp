// The user-centre QML (tst_*.qml beside this file) under Qt Quick Test: the
// user view with a recording "UserBridge" and a scripted "Http", the
// feedback dialog with a recording "feedbackBridge", and the About dialog
// with a scripted "UpdateInstance" and a recording "OuterWindow".

#include "QuickTestMain.h"

#include <QJSValue>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml>

namespace {

// Records calls as "name" or "name:arguments"; the tests read and clear them.
class Recorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)

public:
    Q_INVOKABLE void clear()
    {
        m_calls.clear();
        emit callsChanged();
    }

signals:
    void callsChanged();

protected:
    void record(const QString& call)
    {
        m_calls << call;
        emit callsChanged();
    }

private:
    QStringList m_calls;
};

// The account window bridge as the user view sees it.
class FakeUserBridge : public Recorder {
    Q_OBJECT
    Q_PROPERTY(bool visitor MEMBER m_visitor NOTIFY visitorChanged)
    Q_PROPERTY(bool logoutDisabled MEMBER m_logoutDisabled NOTIFY logoutDisabledChanged)

public:
    Q_INVOKABLE void showLoginView() { record(QStringLiteral("showLoginView")); }
    Q_INVOKABLE void showSetting() { record(QStringLiteral("showSetting")); }
    Q_INVOKABLE void openHelpCenter() { record(QStringLiteral("openHelpCenter")); }
    Q_INVOKABLE void openManual() { record(QStringLiteral("openManual")); }
    Q_INVOKABLE void onFirmwareUpdateClick(const QString& payload) { record("onFirmwareUpdateClick:" + payload); }
    Q_INVOKABLE void openAbout() { record(QStringLiteral("openAbout")); }
    Q_INVOKABLE void loginOut() { record(QStringLiteral("loginOut")); }

signals:
    void visitorChanged();
    void logoutDisabledChanged();
    void deviceNotConnected();
    void alreadyLatestFirmwareVersion(QString data);
    void existNewFirmwareVersion(QString data);
    void firmwareCheckFailed();
    void checkVersion(QString data);
    void userLogin();
    void userInfoChange();
    void relogin();

private:
    bool m_visitor = false;
    bool m_logoutDisabled = false;
};

// The shared QML Http: requests wait until the test answers them.
class ScriptedHttp : public Recorder {
    Q_OBJECT
    Q_PROPERTY(int pending READ pending NOTIFY callsChanged)

public:
    Q_INVOKABLE void get(const QString& path, const QVariant&, const QJSValue& callback)
    {
        m_callbacks << callback;
        record("get:" + path);
    }
    Q_INVOKABLE void post(const QString& path, const QVariant&, const QJSValue& callback)
    {
        m_callbacks << callback;
        record("post:" + path);
    }
    // Answers the oldest waiting request (null: a failed one).
    Q_INVOKABLE void answer(const QJSValue& reply)
    {
        if (m_callbacks.isEmpty())
            return;
        QJSValue callback = m_callbacks.takeFirst();
        callback.call({reply});
        emit callsChanged();
    }
    int pending() const { return m_callbacks.size(); }

private:
    QList<QJSValue> m_callbacks;
};

// The user centre as the feedback dialog sees it.
class FakeFeedbackBridge : public Recorder {
    Q_OBJECT
    Q_PROPERTY(QVariantList lastPaths MEMBER m_paths NOTIFY callsChanged)
    Q_PROPERTY(QVariantList lastTypes MEMBER m_types NOTIFY callsChanged)

public:
    Q_INVOKABLE void chooseImages(int remain) { record(QStringLiteral("chooseImages:%1").arg(remain)); }
    Q_INVOKABLE void uploadFeedbackImages(const QStringList& paths, const QString& contact, const QString& content,
                                          const QVariantList& types, int function)
    {
        keep(paths, types);
        record(QStringLiteral("uploadFeedbackImages:%1|%2|%3").arg(contact, content).arg(function));
    }
    Q_INVOKABLE void submitFeedbackContent(const QStringList& keys, const QString& contact, const QString& content,
                                           const QVariantList& types, int function)
    {
        keep(keys, types);
        record(QStringLiteral("submitFeedbackContent:%1|%2|%3").arg(contact, content).arg(function));
    }

signals:
    void imagesSelected(QVariantList items);
    void feedbackResult(bool success);
    void feedbackNetworkError();
    void feedbackImageCompressFailed();
    void feedbackImageRefused(QString text);
    void feedbackShowLoading();

private:
    void keep(const QStringList& paths, const QVariantList& types)
    {
        m_paths.clear();
        for (const QString& path : paths)
            m_paths << path;
        m_types = types;
    }
    QVariantList m_paths;
    QVariantList m_types;
};

// The updater as the About dialog sees it.
class ScriptedUpdater : public Recorder {
    Q_OBJECT

public:
    Q_INVOKABLE void getVersionInformation() { record(QStringLiteral("getVersionInformation")); }
    Q_INVOKABLE void downloadNewVersion(const QString& version, const QString& url)
    {
        record(QStringLiteral("downloadNewVersion:%1,%2").arg(version, url));
    }
    Q_INVOKABLE void reInstall() { record(QStringLiteral("reInstall")); }
    Q_INVOKABLE void restart() { record(QStringLiteral("restart")); }
    Q_INVOKABLE void closeAboutDialog() { record(QStringLiteral("closeAboutDialog")); }

signals:
    void updateVeriosnInfo(bool success, QString curVersion, QString latestVersion, bool showWebVersion,
                           QString downloadUrl);
    void updateProgress(double value);
    void downloadRefused(QString reason);
    void installationCompleted(bool success);
};

// The About window's own window.
class FakeOuterWindow : public Recorder {
    Q_OBJECT
    Q_PROPERTY(int x MEMBER m_x NOTIFY callsChanged)
    Q_PROPERTY(int y MEMBER m_y NOTIFY callsChanged)

public:
    Q_INVOKABLE void close() { record(QStringLiteral("close")); }
    Q_INVOKABLE void showMinimized() { record(QStringLiteral("showMinimized")); }

private:
    int m_x = 0;
    int m_y = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        static ScriptedHttp* http = &m_http;
        qmlRegisterSingletonType<ScriptedHttp>("Dorvik.Calibration", 1, 0, "Http",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* {
                                                   QQmlEngine::setObjectOwnership(http, QQmlEngine::CppOwnership);
                                                   return http;
                                               });
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("UserBridge"), &m_user);
        context->setContextProperty(QStringLiteral("TestHttp"), &m_http);
        context->setContextProperty(QStringLiteral("feedbackBridge"), &m_feedback);
        context->setContextProperty(QStringLiteral("UpdateInstance"), &m_updater);
        context->setContextProperty(QStringLiteral("OuterWindow"), &m_window);
    }

private:
    FakeUserBridge m_user;
    ScriptedHttp m_http;
    FakeFeedbackBridge m_feedback;
    ScriptedUpdater m_updater;
    FakeOuterWindow m_window;
};

}  // namespace

int main(int argc, char** argv)
{
    Setup setup;
    return runQuickTests(argc, argv, "tst_user_centre_qml", QStringLiteral("tests/resources/userinfo"), &setup);
}

#include "tst_user_centre_qml.moc"
