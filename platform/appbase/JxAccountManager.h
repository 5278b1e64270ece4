#pragma once
// The signed-in account of this process. Held in memory only: the token and
// refresh token are never written to disk or to the log by this class.
// Thread-safe. A change of the nick name or of the avatar's local path is
// announced by its signal (emitted in the caller's thread, after the value
// is stored).

#include <QMutex>
#include <QObject>
#include <QString>

namespace Jxen {

class JxAccountManager : public QObject {
    Q_OBJECT
public:
    static JxAccountManager* Instance();

    QString getAccountToken() const;
    void setAccountToken(const QString& token);
    QString getAccountRefreshToken() const;
    void setAccountRefreshToken(const QString& token);
    bool getLoginState() const;
    void setLoginState(bool loggedIn);
    QString getAccount() const;
    void setAccount(const QString& account);
    QString getAccountId() const;
    void setAccountId(const QString& id);
    QString getAccountNickName() const;
    void setAccountNickName(const QString& name);
    QString getAccountAvatarFileLocalPath() const;
    void setAccountAvatarFileLocalPath(const QString& path);
    QString getAccountAvatarFileKey() const;
    void setAccountAvatarFileKey(const QString& key);

    // Forgets everything: token, refresh token, login state, account, id,
    // nick name and avatar.
    void resetAccount();

signals:
    void sig_accountAvatarChanged();
    void sig_accountNickNameChanged();

private:
    JxAccountManager() = default;

    mutable QMutex m_mutex;
    QString m_token;
    QString m_refreshToken;
    bool m_loginState = false;
    QString m_account;
    QString m_accountId;
    QString m_nickName;
    QString m_avatarPath;
    QString m_avatarKey;
};

}  // namespace Jxen
