#include "HttpSender.h"

#include "DorvikLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <cstdio>

namespace sensors_analytics {

namespace {

// The name of Qt's error code: its text may name the collector's host,
// which is never logged.
const char* errorName(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? name : "UnknownNetworkError";
}

}  // namespace

HttpSender::HttpSender(const std::string& url, const HeaderList& headers, int timeoutMs)
    : m_url(url), m_headers(headers), m_timeoutMs(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs)
{}

bool HttpSender::CompressString(const std::string& data, std::string& out, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        std::fprintf(stderr, "deflateInit2 failed while compressing.\n");
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string chunk(kOutputChunkBytes, '\0');
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(&chunk[0]);
        stream.avail_out = kOutputChunkBytes;
        result = deflate(&stream, Z_FINISH);
        out.append(chunk.data(), kOutputChunkBytes - stream.avail_out);
    } while (result == Z_OK);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        std::fprintf(stderr, "Exception during zlib compression: (%d) %s\n", result, stream.msg ? stream.msg : "");
        return false;
    }
    return true;
}

std::string HttpSender::Base64Encode(const std::string& data)
{
    return QByteArray::fromRawData(data.data(), int(data.size())).toBase64().toStdString();
}

bool HttpSender::EncodeToRequestBody(const std::string& data, std::string& out)
{
    std::string compressed;
    if (!CompressString(data, compressed, 9))
        return false;
    const QByteArray payload = QByteArray::fromStdString(Base64Encode(compressed)).toPercentEncoding();
    out = "data_list=" + payload.toStdString() + "&gzip=1";
    return true;
}

bool HttpSender::Send(const std::string& data, const HeaderList& headers)
{
    std::string body;
    if (!EncodeToRequestBody(data, body))
        return false;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;

    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromUtf8(m_url.data(), int(m_url.size()))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    for (const auto& header : m_headers)
        request.setRawHeader(QByteArray::fromStdString(header.first), QByteArray::fromStdString(header.second));
    for (const auto& header : headers)
        request.setRawHeader(QByteArray::fromStdString(header.first), QByteArray::fromStdString(header.second));
    QNetworkReply* reply = manager.post(request, QByteArray::fromStdString(body));

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(application, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
        loop.quit();
    });
    timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    // Any answer of the collector counts, whatever its status.
    const bool answered = reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    bool received = false;
    if (timedOut)
        qCWarning(lcDorvik) << "send track data failed:" << errorName(QNetworkReply::TimeoutError);
    else if (answered)
        received = true;
    else if (!reply->isFinished())
        qCWarning(lcDorvik) << "send track data failed:"
                            << "interrupted (the application or the worker ends)";
    else
        qCWarning(lcDorvik) << "send track data failed:" << errorName(reply->error());
    delete reply;
    return received;
}

}  // namespace sensors_analytics
