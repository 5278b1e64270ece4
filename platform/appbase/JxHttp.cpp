#include "JxHttp.h"

#include "DorvikLog.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "MainThreadObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QThread>
#include <QUrlQuery>

#include <memory>

namespace {

constexpr int kDefaultTimeoutMs = 30000;

struct GlobalState {
    QMutex mutex;
    QString token;
    quint64 tokenGeneration = 0;
    QString i18nName;
    bool visitor = false;
    bool reloginLoaded = false;
    QSet<int> reloginCodes;
    // Hosts whose failure was logged and that have not answered since.
    QSet<QString> unreachableHosts;
};

GlobalState& global()
{
    static GlobalState state;
    return state;
}

QSet<int> loadReloginCodes()
{
    QSet<int> codes;
    const QString text =
        Jxen::JxConfigManager::instance()->value(QStringLiteral("http/reloginCodes"), QStringLiteral("401")).toString();
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        if (ok)
            codes.insert(code);
    }
    return codes;
}

// Reads an envelope "code" given as a number or as a text of digits.
bool envelopeCode(const QByteArray& body, int* code)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return false;
    const QJsonValue value = doc.object().value(QStringLiteral("code"));
    if (value.isDouble()) {
        *code = value.toInt();
        return true;
    }
    if (value.isString()) {
        bool ok = false;
        *code = value.toString().toInt(&ok);
        return ok;
    }
    return false;
}

bool isJsonObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).isObject();
}

// URL without query or credentials, for the log.
QString loggable(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

const char* kCodeProperty = "jxRequestCode";

// Failures of the host itself rather than of one request: the name does
// not resolve, nothing listens, the connection cannot be made or stays silent.
bool isHostFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return true;
    default: return false;
    }
}

// Notes a failure of the host; true when it is the first since the host last
// answered (the one failure that is logged as a warning).
bool noteUnreachable(const QString& host)
{
    GlobalState& state = global();
    QMutexLocker lock(&state.mutex);
    if (state.unreachableHosts.contains(host))
        return false;
    state.unreachableHosts.insert(host);
    return true;
}

void noteAnswered(const QString& host)
{
    GlobalState& state = global();
    QMutexLocker lock(&state.mutex);
    state.unreachableHosts.remove(host);
}

// A service by its host and port.
QString serviceOf(const QUrl& url)
{
    return url.host() + QLatin1Char(':') + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

// One warning per unreachable host until it answers again; every other
// failure is a warning of its own.
void logFailure(const QString& requestCode, const QUrl& url, bool hostFailure, const QString& text)
{
    if (!hostFailure) {
        qCWarning(lcDorvik) << "http: request" << requestCode << "to" << loggable(url) << "failed:" << text;
    } else if (noteUnreachable(serviceOf(url))) {
        qCWarning(lcDorvik).noquote() << "http: host" << serviceOf(url) << "cannot be reached:" << text
                                      << "(until it answers, its further failures are debug messages)";
    } else {
        qCDebug(lcDorvik) << "http: request" << requestCode << "to" << loggable(url) << "failed:" << text;
    }
}

// The reply's error text without the URL's query or user info, which may
// carry tokens: the text goes to callers and into the log.
QString errorTextOf(QNetworkReply* reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    // The forms Qt's messages use; a full URL has no fully decoded form.
    for (const QString& form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        text.replace(form, loggable(url));
    return text;
}

// A name for a multipart header: no quotes or line breaks that could end
// the header early.
QString partToken(QString text)
{
    text.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return text;
}

// Headers that carry credentials: never sent over plain HTTP.
bool isCredentialHeader(const QByteArray& name)
{
    const QByteArray lower = name.trimmed().toLower();
    return lower == "token" || lower == "authorization" || lower == "cookie";
}

// Extra headers with line breaks in name or value are dropped, and so are
// credential headers on an address that secrets may not reach.
void addHeaders(QNetworkRequest& request, const QMap<QString, QString>& headers)
{
    const bool secretsAllowed = JxHttp::secretsMayGoTo(request.url());
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const QByteArray value = it.value().toUtf8();
        if (!secretsAllowed && isCredentialHeader(name)) {
            qCWarning(lcDorvik) << "http: credential header withheld from plain-HTTP address"
                                << loggable(request.url());
            continue;
        }
        if (name.isEmpty() || name.contains('\r') || name.contains('\n') || name.contains(':') || value.contains('\r')
            || value.contains('\n'))
            continue;
        request.setRawHeader(name, value);
    }
}

// A JSON value as form or query text.
QString jsonText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    return QString();
}

}  // namespace

JxHttp::JxHttp(QObject* parent, bool appServer) : QObject(parent), m_appServer(appServer) {}

JxHttp::~JxHttp() = default;

void JxHttp::setLoginToken(const QString& token)
{
    QMutexLocker lock(&global().mutex);
    m_token = token;
    m_tokenSet = true;
    m_tokenGeneration = global().tokenGeneration;
}

void JxHttp::setHttpRequestTimeOut(int ms)
{
    m_timeoutMs = ms > 0 ? ms : 0;
}

QString JxHttp::effectiveToken() const
{
    QMutexLocker lock(&global().mutex);
    if (m_tokenSet && m_tokenGeneration == global().tokenGeneration)
        return m_token;
    return global().token;
}

void JxHttp::setLoginTokenGlobal(const QString& token)
{
    bool changed = false;
    {
        QMutexLocker lock(&global().mutex);
        changed = global().token != token;
        global().token = token;
        ++global().tokenGeneration;
    }
    if (changed)
        emit notifyCenter()->sig_refreshToken();
}

void JxHttp::setI18nName(const QString& languageTag)
{
    QMutexLocker lock(&global().mutex);
    global().i18nName = languageTag;
}

QString JxHttp::getI18nName()
{
    QMutexLocker lock(&global().mutex);
    return global().i18nName;
}

QByteArray JxHttp::getLang()
{
    return getI18nName().toUtf8();
}

void JxHttp::setVisitor(bool visitor)
{
    QMutexLocker lock(&global().mutex);
    global().visitor = visitor;
}

bool JxHttp::getVisitor()
{
    QMutexLocker lock(&global().mutex);
    return global().visitor;
}

JxHttpNotifyCenter* JxHttp::notifyCenter()
{
    static JxHttpNotifyCenter* center = Jxen::movedToMainThread(new JxHttpNotifyCenter);
    return center;
}

void JxHttp::setReloginCodes(const QSet<int>& codes)
{
    QMutexLocker lock(&global().mutex);
    global().reloginCodes = codes;
    global().reloginLoaded = true;
}

QSet<int> JxHttp::reloginCodes()
{
    {
        QMutexLocker lock(&global().mutex);
        if (global().reloginLoaded)
            return global().reloginCodes;
    }
    const QSet<int> loaded = loadReloginCodes();
    QMutexLocker lock(&global().mutex);
    if (!global().reloginLoaded) {
        global().reloginCodes = loaded;
        global().reloginLoaded = true;
    }
    return global().reloginCodes;
}

QNetworkAccessManager* JxHttp::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

QNetworkRequest JxHttp::buildRequest(const QString& requestCode, const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    int timeout = m_timeoutMs;
    if (timeout <= 0)
        timeout = Jxen::JxConfigManager::instance()->value(QStringLiteral("http/timeoutMs"), kDefaultTimeoutMs).toInt();
    request.setTransferTimeout(timeout > 0 ? timeout : kDefaultTimeoutMs);
    if (m_appServer) {
        const QString token = effectiveToken();
        if (!token.isEmpty()) {
            if (secretsMayGoTo(url))
                request.setRawHeader("token", token.toUtf8());
            else
                qCWarning(lcDorvik) << "http: login token withheld from plain-HTTP address" << loggable(url);
        }
        const QByteArray lang = getLang();
        if (!lang.isEmpty())
            request.setRawHeader("lang", lang);
        request.setRawHeader("REQUEST_CODE", requestCode.toUtf8());
    }
    return request;
}

void JxHttp::fail(const QString& requestCode, const QString& text)
{
    emit signalRequestError(requestCode, text);
    emit signalHttpError(text);
}

void JxHttp::failLater(const QString& requestCode, const QString& text)
{
    QMetaObject::invokeMethod(
        this, [this, requestCode, text] { fail(requestCode, text); }, Qt::QueuedConnection);
}

bool JxHttp::secretsMayGoTo(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString testHost = Jxen::JxConfigManager::instance()->plainHttpTestHost();
    return !testHost.isEmpty() && url.host().toLower() == testHost;
}

bool JxHttp::checkUrl(const QString& requestCode, const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        qCWarning(lcDorvik) << "http: invalid url" << loggable(url);
        failLater(requestCode, QStringLiteral("Invalid URL"));
        return false;
    }
    if (m_carriesSecrets && !secretsMayGoTo(url)) {
        qCWarning(lcDorvik) << "http: refused to send a request that carries secrets to" << loggable(url)
                            << "(HTTPS only)";
        failLater(requestCode, QStringLiteral("Refused: this request goes over HTTPS only"));
        return false;
    }
    return true;
}

bool JxHttp::isKnownUnreachable(const QUrl& url)
{
    GlobalState& state = global();
    QMutexLocker lock(&state.mutex);
    return state.unreachableHosts.contains(serviceOf(url));
}

void JxHttp::track(QNetworkReply* reply, const QString& requestCode)
{
    reply->setProperty(kCodeProperty, requestCode);
    connect(reply, &QNetworkReply::finished, this, [this, reply, requestCode] { onFinished(reply, requestCode); });
}

void JxHttp::onFinished(QNetworkReply* reply, const QString& requestCode)
{
    reply->deleteLater();
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QNetworkReply::NetworkError error = reply->error();

    if (m_appServer) {
        int code = 0;
        if (status == 401 || (envelopeCode(body, &code) && reloginCodes().contains(code))) {
            qCInfo(lcDorvik) << "http: login token refused for" << requestCode;
            emit notifyCenter()->requireRelogin();
        }
    }

    const bool answered = status > 0;
    if (answered)
        noteAnswered(serviceOf(reply->url()));
    if (error == QNetworkReply::NoError || status == 401 || (answered && isJsonObject(body))) {
        emit signalReceiveResults(requestCode, body);
        return;
    }
    QString text = errorTextOf(reply);
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        text = QStringLiteral("Request timed out: %1").arg(text);
    logFailure(requestCode, reply->url(), !answered && isHostFailure(error), text);
    fail(requestCode, text);
}

void JxHttp::get(const QString& requestCode, const QString& url)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    track(manager()->get(buildRequest(requestCode, target)), requestCode);
}

void JxHttp::get(const QString& requestCode, const QString& url, const QJsonObject& params)
{
    QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    QUrlQuery query(target);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.addQueryItem(it.key(), jsonText(it.value()));
    target.setQuery(query);
    track(manager()->get(buildRequest(requestCode, target)), requestCode);
}

void JxHttp::post(const QString& requestCode, const QString& url, const QJsonObject& json)
{
    post(requestCode, url, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void JxHttp::post(const QString& requestCode, const QString& url, const QByteArray& json)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    QNetworkRequest request = buildRequest(requestCode, target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    track(manager()->post(request, json), requestCode);
}

void JxHttp::uploadFile(const QString& requestCode, const QString& url, const QString& path)
{
    uploadMultiFiles(requestCode, url, QStringList{path});
}

void JxHttp::uploadMultiFiles(const QString& requestCode, const QString& url, const QStringList& paths)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const QString& path : paths) {
        auto* file = new QFile(path, multi);
        if (!file->open(QIODevice::ReadOnly)) {
            delete multi;
            failLater(requestCode, QStringLiteral("Cannot read the file to upload"));
            return;
        }
        QHttpPart part;
        const QString fileName = partToken(QFileInfo(path).fileName());
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setBodyDevice(file);
        multi->append(part);
    }
    QNetworkReply* reply = manager()->post(buildRequest(requestCode, target), multi);
    multi->setParent(reply);
    track(reply, requestCode);
}

void JxHttp::postImage(const QString& requestCode, const QString& url, const QJsonObject& fields)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QString name = partToken(it.key());
        QHttpPart part;
        if (it.key() == QLatin1String("image_file")) {
            const QString path = it.value().toString();
            auto* file = new QFile(path, multi);
            if (!file->open(QIODevice::ReadOnly)) {
                delete multi;
                failLater(requestCode, QStringLiteral("Cannot read the picture to upload"));
                return;
            }
            const QString fileName = partToken(QFileInfo(path).fileName());
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, fileName));
            part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
            part.setBodyDevice(file);
        } else {
            const QString text = jsonText(it.value());
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(text.toUtf8());
        }
        multi->append(part);
    }
    QNetworkReply* reply = manager()->post(buildRequest(requestCode, target), multi);
    multi->setParent(reply);
    track(reply, requestCode);
}

void JxHttp::getImage(const QString& requestCode, const QString& url)
{
    get(requestCode, url);
}

void JxHttp::getFromThree(const QString& requestCode, const QString& url, const QMap<QString, QString>& headers)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    QNetworkRequest request = buildRequest(requestCode, target);
    addHeaders(request, headers);
    track(manager()->get(request), requestCode);
}

void JxHttp::postFromThree(const QString& requestCode, const QString& url, const QMap<QString, QString>& fields,
                           const QMap<QString, QString>& headers)
{
    const QUrl target(url);
    if (!checkUrl(requestCode, target))
        return;
    QNetworkRequest request = buildRequest(requestCode, target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    addHeaders(request, headers);
    QJsonObject body;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        body.insert(it.key(), it.value());
    track(manager()->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)), requestCode);
}

void JxHttp::downloadFile(const QString& url, const QString& path)
{
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    if (path.isEmpty() || fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        failLater(QString(), QStringLiteral("Invalid download target"));
        return;
    }
    const QUrl target(url);
    if (!checkUrl(QString(), target))
        return;
    // The file goes exactly into the folder of the given path.
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        failLater(QString(), QStringLiteral("Cannot create the download folder"));
        return;
    }
    auto* file = new QSaveFile(QDir(folder).filePath(fileName));
    if (!FileUtil::openPrivate(*file, QIODevice::WriteOnly)) {
        delete file;
        failLater(QString(), QStringLiteral("Cannot write the download target"));
        return;
    }
    QNetworkReply* reply = manager()->get(buildRequest(QString(), target));
    file->setParent(reply);
    auto writeFailed = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, writeFailed] {
        const QByteArray chunk = reply->readAll();
        if (!*writeFailed && file->write(chunk) != chunk.size())
            *writeFailed = true;
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &JxHttp::signalDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, writeFailed] {
        reply->deleteLater();
        const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
        if (!*writeFailed && file->write(rest) != rest.size())
            *writeFailed = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status > 0)
            noteAnswered(serviceOf(reply->url()));
        QString error;
        if (reply->error() != QNetworkReply::NoError)
            error = errorTextOf(reply);
        else if (status >= 400)
            error = QStringLiteral("HTTP status %1").arg(status);
        else if (*writeFailed)
            error = QStringLiteral("Cannot write the downloaded file");
        if (error.isEmpty() && !FileUtil::commitSaveFile(*file))
            error = QStringLiteral("Cannot move the downloaded file into place");
        if (!error.isEmpty()) {
            file->cancelWriting();
            if (status <= 0 && isHostFailure(reply->error()))
                logFailure(QStringLiteral("download"), reply->url(), true, error);
            else
                qCWarning(lcDorvik) << "http: download from" << loggable(reply->url()) << "failed:" << error;
            fail(QString(), error);
            return;
        }
        emit signalDownloadFinish();
    });
}
