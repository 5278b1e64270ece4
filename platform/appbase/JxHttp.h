#pragma once
// Asynchronous HTTP client, one per request (any parent). Every request is
// answered by exactly one signal, always delivered later through the client's
// event loop (never inside the call that sent it):
//   - signalReceiveResults(requestCode, body) when the server answered with a
//     success status, with 401, or with any status and a JSON object body
//     (the envelope "ok", "code", "msg", "data", "encrypt" is handed over
//     unchanged for the caller to read);
//   - signalHttpError(text) for transport errors, time-outs and error
//     statuses whose body is not a JSON object, just after
//     signalRequestError(requestCode, text) with the same text, for callers
//     that share one client between several requests;
//   - for downloadFile: signalDownloadFinish() once the whole file is in
//     place, or signalHttpError(text); a failed download leaves no file.
//
// With appServer true every request carries the login token (header
// "token"), the language tag of setI18nName (header "lang") and
// the request code (raw header "REQUEST_CODE"). With appServer false the
// request carries none of them.
//
// Token rule: a client uses the token given to its setLoginToken unless
// setLoginTokenGlobal was called after that; otherwise it uses the global
// token. So setLoginTokenGlobal("") removes the token from every later
// request, and a caller that sets a token on a new client afterwards is
// obeyed.
//
// Re-login: for appServer clients, a reply with HTTP status 401 or an envelope
// whose "code" is in the re-login set (config.ini "http/reloginCodes",
// default 401) makes notifyCenter() emit requireRelogin() once for that reply
// (before the body is delivered). Plain clients never trigger it: they carry
// no token that could have been refused.
//
// A host that cannot be reached (no name resolution, connection refused or
// timed out, no network) is logged once, as a warning, until a request to
// it is answered again (host and port count as one service); its further
// failures are debug messages, so a program without a network writes one
// line per host, not one per request.
//
// Secrets travel only over TLS: a request to a plain "http" address carries
// no token (nor the extra headers "token", "authorization" and "cookie"),
// and a client marked with setCarriesSecrets (its requests send or fetch
// passwords, keys or credentials) refuses plain "http" addresses with
// signalHttpError, sending nothing. The one exception is the local test
// server that config.ini "http/plainHttpTestHost" names.
//
// Tokens are never written to the log.

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The process-wide object that announces a refused login token.
class JxHttpNotifyCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void requireRelogin();
    // The global login token changed (setLoginTokenGlobal with a new value).
    void sig_refreshToken();
};

class JxHttp : public QObject {
    Q_OBJECT
public:
    explicit JxHttp(QObject* parent = nullptr, bool appServer = true);
    ~JxHttp() override;

    bool isAppServer() const { return m_appServer; }
    void setLoginToken(const QString& token);
    // The requests of this client send or fetch secrets (see above).
    void setCarriesSecrets(bool carries) { m_carriesSecrets = carries; }
    // Whether a token or credentials may go to the address: HTTPS, or plain
    // HTTP to the host that config.ini "http/plainHttpTestHost" names.
    static bool secretsMayGoTo(const QUrl& url);
    // Inactivity time-out of this client's requests in ms (config.ini
    // "http/timeoutMs", default 30000). Values <= 0 restore the default.
    void setHttpRequestTimeOut(int ms);

    void get(const QString& requestCode, const QString& url);
    // GET with the members of params as query items.
    void get(const QString& requestCode, const QString& url, const QJsonObject& params);
    void post(const QString& requestCode, const QString& url, const QJsonObject& json);
    void post(const QString& requestCode, const QString& url, const QByteArray& json);
    // Multipart form upload of one file in the part "file".
    void uploadFile(const QString& requestCode, const QString& url, const QString& path);
    // The same with one part "file" per file, in order.
    void uploadMultiFiles(const QString& requestCode, const QString& url, const QStringList& paths);
    // Downloads into path through a temporary file of the same folder that is
    // renamed into place at the end. Refuses a path whose file name is empty,
    // "." or "..".
    void downloadFile(const QString& url, const QString& path);

    // A GET whose answer is JSON (same as get).
    void getImage(const QString& requestCode, const QString& url);
    // Multipart POST: the member "image_file" names a local picture that is
    // sent as a file part; every other member is sent as a text part.
    void postImage(const QString& requestCode, const QString& url, const QJsonObject& fields);
    // Requests with extra headers; postFromThree sends the fields as a JSON
    // object of texts.
    void getFromThree(const QString& requestCode, const QString& url, const QMap<QString, QString>& headers);
    void postFromThree(const QString& requestCode, const QString& url, const QMap<QString, QString>& fields,
                       const QMap<QString, QString>& headers);

    static void setLoginTokenGlobal(const QString& token);
    static void setI18nName(const QString& languageTag);
    static QString getI18nName();
    // The language tag as UTF-8 bytes.
    static QByteArray getLang();
    // Visitor state of the HTTP layer (informational; requests are the same).
    static void setVisitor(bool visitor);
    static bool getVisitor();
    static JxHttpNotifyCenter* notifyCenter();
    // Replaces the re-login code set (default: config.ini or {401}).
    static void setReloginCodes(const QSet<int>& codes);
    static QSet<int> reloginCodes();
    // Whether a failure of the URL's host (and port) was logged and no
    // request to it has been answered since.
    static bool isKnownUnreachable(const QUrl& url);

signals:
    void signalReceiveResults(QString requestCode, QByteArray body);
    void signalHttpError(QString text);
    void signalRequestError(QString requestCode, QString text);
    void signalDownloadFinish();
    void signalDownloadProgress(qint64 received, qint64 total);

private:
    QNetworkAccessManager* manager();
    QNetworkRequest buildRequest(const QString& requestCode, const QUrl& url) const;
    QString effectiveToken() const;
    void track(QNetworkReply* reply, const QString& requestCode);
    void onFinished(QNetworkReply* reply, const QString& requestCode);
    void failLater(const QString& requestCode, const QString& text);
    bool checkUrl(const QString& requestCode, const QUrl& url);
    void fail(const QString& requestCode, const QString& text);

    bool m_appServer = true;
    bool m_carriesSecrets = false;
    QString m_token;
    bool m_tokenSet = false;
    quint64 m_tokenGeneration = 0;
    int m_timeoutMs = 0;
    QNetworkAccessManager* m_manager = nullptr;
};
