#include "Z5EditorEngine.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

Z5EditorEngine::Z5EditorEngine(QObject* parent)
    : QObject(parent)
    , m_engine(new QQmlApplicationEngine(this))
{
}

Z5EditorEngine::~Z5EditorEngine() = default;

bool Z5EditorEngine::start(QCoreApplication* app, const QString& /*i18nName*/)
{
    if (!app)
        return false;
    Q_INIT_RESOURCE(standins);
    QString url = qEnvironmentVariable("DORVIK_Z5_MAIN_QML");
    if (url.isEmpty())
        url = QStringLiteral("qrc:/standins/z5/Z5StandInWindow.qml");
    m_engine->load(QUrl(url));
    const QList<QObject*> roots = m_engine->rootObjects();
    m_mainWindow = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (!m_mainWindow)
        return false;
    if (m_showMainWindowOnStart)
        revealMainWindow();
    return true;
}

void Z5EditorEngine::revealMainWindow()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}
