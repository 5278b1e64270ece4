#include "MaterRequests.h"

#include "JxAccountManager.h"
#include "JxConfigManager.h"

QString materialRequestToken()
{
    if (Jxen::JxConfigManager::instance()->isDesignToolModel())
        return QString();
    return Jxen::JxAccountManager::Instance()->getAccountToken();
}
