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
JX_ACCOUNT_FIELD(getAccountAvatarFileKey, setAccountAvatarFileKey, QString, m_avatarKey)

#undef JX_ACCOUNT_FIELD

// Fields whose change is announced: the signal follows a real change only.
#define JX_ACCOUNT_ANNOUNCED_FIELD(Getter, Setter, member, changed) \
    QString JxAccountManager::Getter() const                        \
    {                                                               \
        QMutexLocker lock(&m_mutex);                                \
        return member;                                              \
    }                                                               \
    void JxAccountManager::Setter(const QString& v)                 \
    {                                                               \
        {                                                           \
            QMutexLocker lock(&m_mutex);                            \
            if (member == v)                                        \
                return;                                             \
            member = v;                                             \
        }                                                           \
        emit changed();                                             \
    }

JX_ACCOUNT_ANNOUNCED_FIELD(getAccountNickName, setAccountNickName, m_nickName, sig_accountNickNameChanged)
JX_ACCOUNT_ANNOUNCED_FIELD(getAccountAvatarFileLocalPath, setAccountAvatarFileLocalPath, m_avatarPath,
                           sig_accountAvatarChanged)

#undef JX_ACCOUNT_ANNOUNCED_FIELD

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
    bool nickChanged = false;
    bool avatarChanged = false;
    {
        QMutexLocker lock(&m_mutex);
        m_token.clear();
        m_refreshToken.clear();
        m_loginState = false;
        m_account.clear();
        m_accountId.clear();
        nickChanged = !m_nickName.isEmpty();
        avatarChanged = !m_avatarPath.isEmpty();
        m_nickName.clear();
        m_avatarPath.clear();
        m_avatarKey.clear();
    }
    if (nickChanged)
        emit sig_accountNickNameChanged();
    if (avatarChanged)
        emit sig_accountAvatarChanged();
}

}  // namespace Jxen
