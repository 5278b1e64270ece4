#include "jxSubWinManager.h"

#include "FileUtil.h"
#include "SubBridge.h"

#include <QDir>
#include <QSettings>

jxSubWinManager* jxSubWinManager::instance()
{
    static jxSubWinManager* manager = new jxSubWinManager();
    return manager;
}

void jxSubWinManager::initialize()
{
    m_initialised = true;
}

void jxSubWinManager::setCurrentLocale(const QString& locale)
{
    m_currentLocaleForStandIn = locale;
    if (m_subBridge)
        m_subBridge->m_locale = locale;
}

int jxSubWinManager::getSavedPress(int a, int b) const
{
    const QSettings settings(FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("cutConfig.ini"),
                             QSettings::IniFormat);
    return settings.value(QStringLiteral("cutConfig/%1_%2").arg(a).arg(b), 0).toInt();
}

SubBridge* jxSubWinManager::createSubBridgeForStandIn()
{
    if (!m_subBridge)
        m_subBridge = new SubBridge(this);
    return m_subBridge;
}
