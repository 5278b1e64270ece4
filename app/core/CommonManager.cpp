#include "CommonManager.h"

#include "JxWebCommon.h"

#include <QMutex>
#include <QQmlEngine>

namespace {
QMutex g_mutex;
JxWebCommon* g_bridge = nullptr;
bool g_destroyed = false;

// Destroys the bridge at process exit; Instance() answers null afterwards.
struct BridgeReleaser {
    ~BridgeReleaser()
    {
        QMutexLocker lock(&g_mutex);
        delete g_bridge;
        g_bridge = nullptr;
        g_destroyed = true;
    }
} g_releaser;
}  // namespace

namespace Jxen {

CommonManager::CommonManager(QObject* /*parent*/) : QObject(nullptr) {}

JxWebCommon* CommonManager::Instance()
{
    QMutexLocker lock(&g_mutex);
    if (!g_bridge && !g_destroyed)
        g_bridge = new JxWebCommon(nullptr);
    return g_bridge;
}

QObject* CommonManager::qobject_singletontype_provider(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    JxWebCommon* bridge = Instance();
    if (bridge)
        QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
    return bridge;
}

}  // namespace Jxen
