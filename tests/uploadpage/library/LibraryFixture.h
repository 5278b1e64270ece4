#pragma once
// Shared set-up of the image library tests: a main window stand-in widget
// with a "windowFrame" child filled into the upload host, the fake server as
// application host, and a signed-in account.

#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxToastEx.h"
#include "UploadPageHost.h"
#include "Common.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace librarytest {

struct MainWindowStage {
    QWidget window;
    QWidget* frame = nullptr;
    int masksShown = 0;
    int masksHidden = 0;
    QStringList messages;

    MainWindowStage()
    {
        window.resize(1200, 800);
        frame = new QWidget(&window);
        frame->setObjectName(QStringLiteral("windowFrame"));
        frame->setGeometry(0, 0, 1200, 800);
        auto* host = UploadPageHost::instance();
        host->mainWindowHook = [this]() -> QWidget* { return &window; };
        host->frameWidgetHook = [this]() -> QWidget* { return frame; };
        host->showShadowMaskHook = [this](const QString&) { ++masksShown; };
        host->hideShadowMaskHook = [this] { ++masksHidden; };
        host->sendMsgHook = [this](const QString& page, const QString& method, const QString& value) {
            messages << page + QLatin1Char(':') + method + QLatin1Char(':') + value;
        };
    }
    ~MainWindowStage() { UploadPageHost::instance()->clearHooks(); }

    // Texts of the widget-library toasts shown over the main window.
    QStringList toastTexts() const
    {
        QStringList texts;
        for (auto* toast : window.findChildren<Jxen::JxToastEx*>())
            texts << toast->textLabel()->text();
        return texts;
    }
};

inline void useServer(testsupport::FakeHttpServer& server)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
}

inline void signIn(const QString& id = QStringLiteral("user-1"), const QString& token = QStringLiteral("tok-1"))
{
    auto* account = Jxen::JxAccountManager::Instance();
    account->setLoginState(true);
    account->setAccountId(id);
    account->setAccountToken(token);
    Common::Instance()->m_isVisitor.store(false);
}

inline void signOut()
{
    Jxen::JxAccountManager::Instance()->resetAccount();
    Common::Instance()->m_isVisitor.store(false);
}

inline QByteArray pngBytes(int w = 40, int h = 30, QColor colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace librarytest
