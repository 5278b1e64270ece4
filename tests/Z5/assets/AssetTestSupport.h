#pragma once
// Helpers of the asset library's tests: the fake application server and
// object storage, the library's log lines, small payloads.

#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "CCosManager.h"
#include "JxConfigManager.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>

namespace assettest {

// Points the application server (catalogues, support API) and object
// storage ("/cos/<file key>") of the program at the fake server.
inline void useServer(const testsupport::FakeHttpServer& server)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    CCosManager::instance()->setPreUrl(server.baseUrl() + QStringLiteral("/cos"));
}

// The lines the asset library logs ("dorvik.z5assets"), from every thread.
class LogLines {
public:
    LogLines()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    QStringList containing(const QString& part) const { return lines().filter(part); }

private:
    static LogLines*& current()
    {
        static LogLines* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LogLines* capture = current();
        if (capture && context.category && qstrcmp(context.category, "dorvik.z5assets") == 0) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines << message;
            return;
        }
        if (capture && capture->m_previous)
            capture->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

inline QByteArray pngBytes(int side = 4)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray svgBytes()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
        "height=\"10\"/></svg>");
}

// The load and network texts of the asset library (source texts: no
// translator is installed in these tests).
inline QString loadText()
{
    return QStringLiteral("加载失败，请稍后重试");
}
inline QString networkText()
{
    return QStringLiteral("网络异常，请检查网络设置");
}

}  // namespace assettest
