#pragma once
// Helpers for tests of the report client and its callers: a log capture and a
// fake report host answering from its own thread, so that a flush blocking the
// test thread can still be answered.

#include "FakeHttpServer.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QThread>

namespace reporttest {

// Collects every log message while it lives (and passes none on).
class LogCapture {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    LogCapture()
    {
        QMutexLocker locker(&mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QMutexLocker locker(&mutex());
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Line> lines() const
    {
        QMutexLocker locker(&mutex());
        return m_lines;
    }
    QStringList texts(QtMsgType type) const
    {
        QStringList out;
        for (const Line& line : lines()) {
            if (line.type == type)
                out << line.text;
        }
        return out;
    }
    QStringList allTexts() const
    {
        QStringList out;
        for (const Line& line : lines())
            out << line.text;
        return out;
    }
    void clear()
    {
        QMutexLocker locker(&mutex());
        m_lines.clear();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static LogCapture*& current()
    {
        static LogCapture* c = nullptr;
        return c;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker locker(&mutex());
        if (current())
            current()->m_lines.append(Line{type, text});
    }

    QtMessageHandler m_previous = nullptr;
    QList<Line> m_lines;
};

// A fake HTTP server living on a thread of its own. Script routes before start().
class ThreadedFakeServer {
public:
    ThreadedFakeServer() : m_server(new testsupport::FakeHttpServer) {}
    ~ThreadedFakeServer()
    {
        if (m_thread.isRunning()) {
            QMetaObject::invokeMethod(
                m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
            m_thread.quit();
            m_thread.wait();
        } else {
            delete m_server;
        }
    }
    ThreadedFakeServer(const ThreadedFakeServer&) = delete;
    ThreadedFakeServer& operator=(const ThreadedFakeServer&) = delete;

    testsupport::FakeHttpServer* server() { return m_server; }

    bool start()
    {
        m_server->moveToThread(&m_thread);
        m_thread.start();
        bool ok = false;
        QMetaObject::invokeMethod(
            m_server,
            [this, &ok] {
                ok = m_server->listen();
                m_base = m_server->baseUrl();
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const { return m_base; }
    // "http://<key>@127.0.0.1:<port><path>"
    QString dsn(const QString& key, const QString& path) const
    {
        QString base = m_base;
        return base.replace(QStringLiteral("http://"), QStringLiteral("http://") + key + QLatin1Char('@')) + path;
    }
    QList<testsupport::RecordedRequest> requests()
    {
        QList<testsupport::RecordedRequest> out;
        QMetaObject::invokeMethod(
            m_server, [this, &out] { out = m_server->requests(); }, Qt::BlockingQueuedConnection);
        return out;
    }

private:
    QThread m_thread;
    testsupport::FakeHttpServer* m_server;
    QString m_base;
};

}  // namespace reporttest
