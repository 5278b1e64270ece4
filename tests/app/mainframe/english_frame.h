#pragma once
// The program's frame started offscreen in English, as the program starts it,
// with the fake server as its host and the test pages in place of the web
// views. Called once from a test's initTestCase.

#include "AppResources.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxLanguageManager.h"
#include "JxMainFrame.h"

#include <QCoreApplication>

namespace testsupport {

// Null when the server cannot listen.
inline JxMainFrame* startEnglishFrame(FakeHttpServer& server, const QString& applicationName)
{
    QCoreApplication::setApplicationName(applicationName);
    Jxen::JxConfigManager::instance()->reload();
    Jxen::JxConfigManager::instance()->setTest(false);
    Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
    if (!server.listen())
        return nullptr;
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    Jxen::JxHelper::setVisitorUserId(-1);
    AppResources::ensureLoaded();
    JxLanguageManager& language = JxLanguageManager::Instance();
    language.initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
    JxMainFrame* frame = JxMainFrame::install();
    JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
    frame->init(language.getTranslator(), QStringLiteral("Mervo_en_US"), false);
    return frame;
}

}  // namespace testsupport
