#include "jxSubWinManager.h"

jxSubWinManager* jxSubWinManager::instance()
{
    static jxSubWinManager* manager = new jxSubWinManager();
    return manager;
}

void jxSubWinManager::initialize()
{
    m_initialised = true;
}
