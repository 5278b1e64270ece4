#pragma once
// Helpers of the analytics library's tests: the messages the library logs
// and the analytics configuration (the batch bodies: AnalyticsBatch.h).

#include "AnalyticsBatch.h"
#include "JxTrackUtils.h"

#include <QByteArray>
#include <QMutex>
#include <QSettings>
#include <QString>
#include <QStringList>


namespace tracktest {

// Collects the messages of the category "dorvik.jxtrack" while it lives
// (from every thread); other messages go on to the previous handler.
class MessageCapture {
public:
    MessageCapture()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines(QtMsgType type) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (const auto& entry : m_lines) {
            if (entry.first == type)
                out << entry.second;
        }
        return out;
    }
    int count(QtMsgType type, const QString& start) const
    {
        int n = 0;
        for (const QString& line : lines(type))
            n += line.startsWith(start) ? 1 : 0;
        return n;
    }

private:
    static MessageCapture*& current()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        MessageCapture* capture = current();
        if (capture && context.category && qstrcmp(context.category, "dorvik.jxtrack") == 0) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines.append({type, message});
            return;
        }
        if (capture && capture->m_previous)
            capture->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<QPair<QtMsgType, QString>> m_lines;
};

// Writes analytics configuration values (config.ini of the data folder).
inline void configure(const QString& key, const QVariant& value)
{
    QSettings settings(Jxen::JxTrackUtils::configPath(), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
}

}  // namespace tracktest
