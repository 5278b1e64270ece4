#pragma once
// The QML editor started as the launcher starts it (Chinese, no splash),
// bound to the fake application server, its main window shown at 1280 × 800.

#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "Z5EditorEngine.h"

#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace editortest {

// The server already listens; false when the editor, its window or the
// window's title bar does not come up.
inline bool startEditor(const testsupport::FakeHttpServer& server, std::unique_ptr<Z5EditorEngine>& engine,
                        QQuickWindow*& window, QObject*& titleBar)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    engine = std::make_unique<Z5EditorEngine>(nullptr);
    engine->useSplash = false;
    engine->autoShowMainWindow = false;
    if (!engine->start(qApp, QStringLiteral("zh_CN")))
        return false;
    window = engine->mainWindow();
    if (!window)
        return false;
    window->resize(1280, 800);
    engine->revealMainWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    titleBar = window->findChild<QObject*>(QStringLiteral("titleBar"));
    return titleBar != nullptr;
}

}  // namespace editortest
