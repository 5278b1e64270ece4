#include "UISignalManager.h"

#include "Common.h"

#include <QCoreApplication>
#include <QMutex>
#include <QQmlEngine>

namespace {
QMutex g_mutex;
Jxen::UISignalManager* g_manager = nullptr;
bool g_destroyed = false;

struct ManagerReleaser {
    ~ManagerReleaser()
    {
        QMutexLocker lock(&g_mutex);
        delete g_manager;
        g_manager = nullptr;
        g_destroyed = true;
    }
} g_releaser;
}  // namespace

namespace Jxen {

UISignalManager::UISignalManager(QObject* /*parent*/) : QObject(nullptr) {}

UISignalManager* UISignalManager::Instance()
{
    QMutexLocker lock(&g_mutex);
    if (!g_manager && !g_destroyed)
        g_manager = new UISignalManager(nullptr);
    return g_manager;
}

QObject* UISignalManager::qobject_singletontype_provider(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    UISignalManager* manager = Instance();
    if (manager)
        QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

QString UISignalManager::getCategoryName(int type)
{
    switch (type) {
    case 1: return QCoreApplication::translate("UISignalManager", "cut_Pen");
    case 2: return QCoreApplication::translate("UISignalManager", "cut_CutAfterPrint");
    default: return QCoreApplication::translate("UISignalManager", "cut_Cutting");
    }
}

QString UISignalManager::getHelpLang()
{
    return Common::getHelpLang();
}

void UISignalManager::setLocale(QString locale)
{
    m_locale = std::move(locale);
    emit localeChanged();
}

}  // namespace Jxen
