#pragma once
// The QML editor started as the launcher starts it (Chinese, no splash),
// bound to the fake application server, its main window shown at 1280 × 800.

#include "FakeHttpServer.h"
#include "CanvasPaper.h"
#include "JxConfigManager.h"
#include "Z5EditorEngine.h"
#include "Z5LanguageHelper.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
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

// The item of the window with the name that shows, else the first one
// (through the visual tree: delegates and pop-ups are no QObject children).
inline QQuickItem* findShown(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    for (QQuickItem* item : found) {
        if (item->isVisible())
            return item;
    }
    return found.value(0);
}

// Waits for the next frame, so that what was just shown is laid out.
inline bool settle(QQuickWindow* window)
{
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    return frame.wait(30000);
}

// A click in the middle of a shown item, on what a rendered frame shows.
inline bool click(QQuickWindow* window, QQuickItem* item)
{
    if (!item || !settle(window) || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// The editor started once for a test class: the fake server, the engine,
// its main window and title bar, the page and paper of the selected tab.
class EditorSession : public QObject {
protected:
    testsupport::FakeHttpServer m_server;
    std::unique_ptr<Z5EditorEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_titleBar = nullptr;

    // The program keeps the application left to right in every language.
    bool start()
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        if (!m_server.listen())
            return false;
        m_server.route("POST", "/login", testsupport::FakeResponse::json("{\"ok\":true,\"data\":{}}"));
        return startEditor(m_server, m_engine, m_window, m_titleBar);
    }
    // The editor in the language, with one new tab of that title.
    bool freshTab(const QString& language, const QString& title)
    {
        if (!m_engine->languageHelper()->setLocale(language) || m_engine->languageHelper()->locale() != language)
            return false;
        const int tabs = m_titleBar->property("tabModel").value<QObject*>()->property("count").toInt();
        for (int i = tabs - 1; i >= 0; --i)
            QMetaObject::invokeMethod(m_titleBar, "closeTab", Q_ARG(QVariant, i));
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, title));
        return page() && paper();
    }
    QQuickItem* page() const { return qvariant_cast<QQuickItem*>(m_window->property("currentPage")); }
    CanvasPaper* paper() const { return qobject_cast<CanvasPaper*>(page()->property("canvasPaper").value<QObject*>()); }
    QQuickItem* find(const QString& name) const { return findShown(m_window, name); }
    bool click(QQuickItem* item) { return editortest::click(m_window, item); }
};

// Types the text key by key, characters of any script included, as a
// keyboard of the language gives them.
inline void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
}

}  // namespace editortest
