#include "JxAccountManager.h"

#include <QMutexLocker>

namespace Jxen {

JxAccountManager* JxAccountManager::Instance()
{
    static JxAccountManager manager;
    return &manager;
}

#define JX_ACCOUNT_FIELD(Getter, Setter, Type, member) \
    Type JxAccountManager::Getter() const              \
    {                                                  \
        QMutexLocker lock(&m_mutex);                   \
        return member;                                 \
    }                                                  \
    void JxAccountManager::Setter(const Type& v)       \
    {                                                  \
        QMutexLocker lock(&m_mutex);                   \
        member = v;                                    \
    }

JX_ACCOUNT_FIELD(getAccountToken, setAccountToken, QString, m_token)
JX_ACCOUNT_FIELD(getAccountRefreshToken, setAccountRefreshToken, QString, m_refreshToken)
JX_ACCOUNT_FIELD(getAccount, setAccount, QString, m_account)
JX_ACCOUNT_FIELD(getAccountId, setAccountId, QString, m_accountId)
JX_ACCOUNT_FIELD(getAccountNickName, setAccountNickName, QString, m_nickName)
JX_ACCOUNT_FIELD(getAccountAvatarFileLocalPath, setAccountAvatarFileLocalPath, QString, m_avatarPath)
JX_ACCOUNT_FIELD(getAccountAvatarFileKey, setAccountAvatarFileKey, QString, m_avatarKey)

#undef JX_ACCOUNT_FIELD

bool JxAccountManager::getLoginState() const
{
    QMutexLocker lock(&m_mutex);
    return m_loginState;
}

void JxAccountManager::setLoginState(bool loggedIn)
{
    QMutexLocker lock(&m_mutex);
    m_loginState = loggedIn;
}

void JxAccountManager::resetAccount()
{
    QMutexLocker lock(&m_mutex);
    m_token.clear();
    m_refreshToken.clear();
    m_loginState = false;
    m_account.clear();
    m_accountId.clear();
    m_nickName.clear();
    m_avatarPath.clear();
    m_avatarKey.clear();
}

}  // namespace Jxen
