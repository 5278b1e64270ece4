#include "CCosManager.h"

#include "JxConfigManager.h"
#include "MainThreadObject.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kDefaultTimeoutMs = 60000;

bool safeKey(const QString& key)
{
    if (key.trimmed().isEmpty())
        return false;
    for (const QString& segment : key.split(QLatin1Char('/')))
        if (segment == QLatin1String(".."))
            return false;
    return true;
}
}  // namespace

CCosManager* CCosManager::instance()
{
    static CCosManager* manager = Jxen::movedToMainThread(new CCosManager);
    return manager;
}

CCosManager::CCosManager()
{
    m_preUrl = Jxen::JxConfigManager::instance()->cosPreUrl();
}

void CCosManager::initPreUrl()
{
    setPreUrl(Jxen::JxConfigManager::instance()->cosPreUrl());
}

QString CCosManager::preUrl() const
{
    QMutexLocker lock(&m_mutex);
    return m_preUrl;
}

void CCosManager::setPreUrl(const QString& url)
{
    QString clean = url;
    while (clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    QMutexLocker lock(&m_mutex);
    m_preUrl = clean;
}

void CCosManager::setCosTempSecret(const QString& secretId, const QString& secretKey, const QString& sessionToken,
                                   qint64 expiredTime)
{
    QMutexLocker lock(&m_mutex);
    m_secretId = secretId;
    m_secretKey = secretKey;
    m_sessionToken = sessionToken;
    m_expiredTime = expiredTime;
}

void CCosManager::setSecretId(const QString& secretId)
{
    QMutexLocker lock(&m_mutex);
    m_secretId = secretId;
}

void CCosManager::setSecretKey(const QString& secretKey)
{
    QMutexLocker lock(&m_mutex);
    m_secretKey = secretKey;
}

void CCosManager::setToken(const QString& sessionToken)
{
    QMutexLocker lock(&m_mutex);
    m_sessionToken = sessionToken;
}

bool CCosManager::holdsSecret(const QString& secretId, const QString& secretKey, const QString& sessionToken) const
{
    QMutexLocker lock(&m_mutex);
    return m_secretId == secretId && m_secretKey == secretKey && m_sessionToken == sessionToken;
}

bool CCosManager::hasValidSecret() const
{
    QMutexLocker lock(&m_mutex);
    if (m_secretId.isEmpty() || m_secretKey.isEmpty())
        return false;
    return m_expiredTime <= 0 || QDateTime::currentSecsSinceEpoch() < m_expiredTime;
}

void CCosManager::requestSecretLater()
{
    QMetaObject::invokeMethod(
        this, [this] { emit getCosTempSecret(); }, Qt::QueuedConnection);
}

void CCosManager::initCosTempSecretKeyInfo()
{
    if (!hasValidSecret())
        requestSecretLater();
}

void CCosManager::setDownloadTimeout(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_timeoutMs = ms > 0 ? ms : 0;
}

QString CCosManager::urlForKey(const QString& fileKey) const
{
    if (!safeKey(fileKey))
        return QString();
    if (fileKey.startsWith(QLatin1String("http://")) || fileKey.startsWith(QLatin1String("https://")))
        return fileKey;
    QString key = fileKey;
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    // The key is a path: characters such as "?" or "#" stay part of it.
    QUrl url(preUrl());
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + key, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

namespace {

const QString kBundledPrefix = QStringLiteral("qrc:/library/");

// The bundled item a "qrc:" key names; empty (logged) for anything outside
// the library folder.
QByteArray bundledFile(const QString& fileKey)
{
    const QString relative = fileKey.mid(kBundledPrefix.size());
    if (!fileKey.startsWith(kBundledPrefix) || relative.isEmpty() || !safeKey(relative)) {
        qCWarning(lcDorvik) << "cos: refused file key";
        return QByteArray();
    }
    QFile file(QStringLiteral(":/library/") + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "cos: no bundled file" << relative;
        return QByteArray();
    }
    return file.readAll();
}

}  // namespace

bool CCosManager::makeRequest(const QString& fileKey, QNetworkRequest& request)
{
    const QUrl url(urlForKey(fileKey));
    if (!url.isValid() || url.host().isEmpty()) {
        qCWarning(lcDorvik) << "cos: refused file key";
        return false;
    }
    if (!hasValidSecret())
        requestSecretLater();

    QString secretId, secretKey, token;
    int timeout = 0;
    {
        QMutexLocker lock(&m_mutex);
        secretId = m_secretId;
        secretKey = m_secretKey;
        token = m_sessionToken;
        timeout = m_timeoutMs;
    }
    if (timeout <= 0)
        timeout = Jxen::JxConfigManager::instance()->value(QStringLiteral("cos/timeoutMs"), kDefaultTimeoutMs).toInt();

    request = QNetworkRequest(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeout > 0 ? timeout : kDefaultTimeoutMs);
    if (!secretId.isEmpty()) {
        const QString timestamp = QString::number(QDateTime::currentSecsSinceEpoch());
        const QByteArray message = ("GET\n" + url.path(QUrl::FullyEncoded) + QLatin1Char('\n') + timestamp).toUtf8();
        request.setRawHeader("x-cos-secret-id", secretId.toUtf8());
        request.setRawHeader("x-cos-security-token", token.toUtf8());
        request.setRawHeader("x-cos-timestamp", timestamp.toUtf8());
        request.setRawHeader(
            "x-cos-signature",
            QMessageAuthenticationCode::hash(message, secretKey.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    return true;
}

QByteArray CCosManager::finish(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body;
    if (reply->error() == QNetworkReply::NoError && status < 400)
        body = reply->readAll();
    else
        qCWarning(lcDorvik) << "cos: download of" << reply->url().path() << "failed, status" << status << "error"
                            << reply->error();
    if (status == 401 || status == 403)
        requestSecretLater();
    return body;
}

void CCosManager::downloadAsync(const QString& fileKey, QObject* context, std::function<void(const QByteArray&)> done)
{
    if (fileKey.startsWith(QLatin1String("qrc:"))) {
        // Bundled content is read at once, and answered later as every
        // download is.
        const QByteArray bytes = bundledFile(fileKey);
        QMetaObject::invokeMethod(
            context, [done, bytes]() { done(bytes); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request;
    if (!makeRequest(fileKey, request)) {
        // Still answered later, as every download is.
        QMetaObject::invokeMethod(
            context, [done]() { done(QByteArray()); }, Qt::QueuedConnection);
        return;
    }
    // One manager per download, living on the calling thread and going
    // with its reply.
    auto* manager = new QNetworkAccessManager;
    QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [this, reply, done]() { done(finish(reply)); });
}

QByteArray CCosManager::downloadBinaryFileByFileKey(const QString& fileKey)
{
    if (fileKey.startsWith(QLatin1String("qrc:")))
        return bundledFile(fileKey);
    if (QThread::currentThread() == thread()) {
        qCWarning(lcDorvik) << "cos: blocking download refused on the GUI thread; use downloadAsync";
        return QByteArray();
    }
    QNetworkRequest request;
    if (!makeRequest(fileKey, request))
        return QByteArray();
    // A manager and event loop of the calling thread.
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reply->isFinished()) {
        // The thread is ending (its loops were told to quit): no partial file.
        reply->abort();
        delete reply;
        return QByteArray();
    }
    const QByteArray body = finish(reply);
    delete reply;
    return body;
}

QString CCosManager::downloadFileByFileKey(const QString& fileKey)
{
    return QString::fromUtf8(downloadBinaryFileByFileKey(fileKey));
}
