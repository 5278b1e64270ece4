#pragma once
// The set-up of the user-centre tests: a main window on fake pages answered
// by a recording window host, the sub-window manager with small test pages,
// the fake server as every host, and one user centre made for the test.

#include "TestSupport.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxSetting.h"
#include "JxUserInfoViewMgr.h"
#include "WindowHostRecorder.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace usercentretest {

struct Fixture {
    testsupport::FakeHttpServer server;
    WindowHostRecorder host;
    JxWebCommon shared;
    std::unique_ptr<JxMainWindow> window;

    bool start()
    {
        if (!server.listen())
            return false;
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        config->setDesignToolModel(false);
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        window = host.openWindow(new FakeWindowPages);
        jxSubWinManager::instance()->initialize();
        jxSubWinManager::instance()->setUserViewHideMs(0);
        return true;
    }

    void stop()
    {
        jxSubWinManager::destroyInstance();
        window.reset();
        WindowHostRecorder::uninstall();
    }

    // The user centre's own profile requests ("/user/getInfo" is asked by
    // the QML user view as well).
    QList<testsupport::RecordedRequest> profileRequests() const
    {
        QList<testsupport::RecordedRequest> out;
        for (const testsupport::RecordedRequest& request : server.requests("GET", "/user/getInfo"))
            if (request.header("REQUEST_CODE") == "HTTP_REQUEST_USER_GET_INFO")
                out << request;
        return out;
    }

    // The messages sent to a page, as "method:payload".
    QStringList sentTo(const QString& page) const
    {
        QStringList out;
        const QString prefix = QStringLiteral("sendMsg:") + page + QLatin1Char(':');
        for (const QString& call : host.calls)
            if (call.startsWith(prefix))
                out << call.mid(prefix.size());
        return out;
    }
};

inline void signIn(const QString& account)
{
    Jxen::JxAccountManager* manager = Jxen::JxAccountManager::Instance();
    manager->setAccount(account);
    manager->setAccountToken(QStringLiteral("tok-") + account);
    manager->setLoginState(!account.isEmpty());
    JxHttp::setVisitor(account.isEmpty());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

}  // namespace usercentretest
