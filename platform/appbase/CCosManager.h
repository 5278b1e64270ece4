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
// read from there, never from the network, by either form of download (on
// any thread); any other "qrc:" key is refused.
//
// Two forms of download, both giving the bytes, or empty bytes on any
// failure (empty or unsafe key, transport error, error status):
// - downloadAsync (the GUI thread's form) starts the request and returns at
//   once; the bytes arrive later on the context's thread;
// - downloadBinaryFileByFileKey blocks the calling thread (a local event loop
//   of that thread runs meanwhile) and is for worker threads only: on the
//   GUI thread it refuses (logged) and gives empty bytes without a request.
// When the credentials are missing or expired the manager asks for fresh ones
// with getCosTempSecret(), delivered on the GUI thread.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkReply;
class QNetworkRequest;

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

    // Any thread with an event loop, the GUI thread included; `context`
    // lives on the calling thread. `done(bytes)` runs there when the
    // download ends (never before this returns); nothing runs when the
    // context has gone first.
    void downloadAsync(const QString& fileKey, QObject* context, std::function<void(const QByteArray&)> done);
    // Worker threads only (see above).
    QByteArray downloadBinaryFileByFileKey(const QString& fileKey);
    QString downloadFileByFileKey(const QString& fileKey);

    // The URL a key is fetched from; empty for an empty or unsafe key.
    QString urlForKey(const QString& fileKey) const;

signals:
    void getCosTempSecret();

private:
    CCosManager();
    void requestSecretLater();
    // The signed request of a key; false (logged) for a refused key.
    bool makeRequest(const QString& fileKey, QNetworkRequest& request);
    // The body of a finished reply, or empty bytes (logged) on failure.
    QByteArray finish(QNetworkReply* reply);

    mutable QMutex m_mutex;
    QString m_preUrl;
    QString m_secretId;
    QString m_secretKey;
    QString m_sessionToken;
    qint64 m_expiredTime = 0;
    int m_timeoutMs = 0;
};
