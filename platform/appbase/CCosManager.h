#pragma once
// Object storage client. A stored file is fetched with a plain HTTP GET of
// "<preUrl>/<fileKey>" (config.ini "server/cosPreUrl"); the temporary
// credentials travel as headers: "x-cos-secret-id", "x-cos-security-token",
// "x-cos-timestamp" and "x-cos-signature" (hex HMAC-SHA256 under the secret
// key of "GET\n/<fileKey>\n<timestamp>"; the secret key itself is never sent
// or logged).
//
// Keys of the form "qrc:/library/<path>" name the library content bundled
// with the program (the compiled-in resources under ":/library/"): they are
// read from there, never from the network; any other "qrc:" key is refused.
//
// Downloads block the calling thread (any thread, the GUI thread included:
// a local event loop runs meanwhile) and return the bytes, or empty bytes on
// any failure (empty or unsafe key, transport error, error status). When the
// credentials are missing or expired the manager asks for fresh ones with
// getCosTempSecret(), delivered on the GUI thread.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

class CCosManager : public QObject {
    Q_OBJECT
public:
    static CCosManager* instance();

    // Takes the storage address from the configuration.
    void initPreUrl();
    QString preUrl() const;
    void setPreUrl(const QString& url);
    // Asks for credentials when none are held or they have expired.
    void initCosTempSecretKeyInfo();
    // Stores temporary credentials valid until expiredTime (seconds since the
    // epoch; 0 = no known expiry).
    void setCosTempSecret(const QString& secretId, const QString& secretKey, const QString& sessionToken,
                          qint64 expiredTime = 0);
    bool hasValidSecret() const;
    // The three values one by one (the login manager's reply handling); an
    // earlier expiry stays.
    void setSecretId(const QString& secretId);
    void setSecretKey(const QString& secretKey);
    void setToken(const QString& sessionToken);
    // For checks: whether the held values equal the given ones (the values
    // themselves are never handed out or logged).
    bool holdsSecret(const QString& secretId, const QString& secretKey, const QString& sessionToken) const;
    // Time-out of one download in ms (config "cos/timeoutMs", default 60000).
    void setDownloadTimeout(int ms);

    QByteArray downloadBinaryFileByFileKey(const QString& fileKey);
    QString downloadFileByFileKey(const QString& fileKey);

    // The URL a key is fetched from; empty for an empty or unsafe key.
    QString urlForKey(const QString& fileKey) const;

signals:
    void getCosTempSecret();

private:
    CCosManager();
    void requestSecretLater();

    mutable QMutex m_mutex;
    QString m_preUrl;
    QString m_secretId;
    QString m_secretKey;
    QString m_sessionToken;
    qint64 m_expiredTime = 0;
    int m_timeoutMs = 0;
};
