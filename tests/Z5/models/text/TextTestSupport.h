#pragma once
// Fonts and log capture shared by the text tests: the fonts come from the
// source tree, so results do not depend on the machine's fonts.

#include "TestSupport.h"

#include "TextLayoutEngine.h"

#include <QFont>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QRawFont>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <QStringList>

namespace texttest {

// DejaVu Sans (shipped beside the tests), pixel-sized, no hinting.
inline QFont font(int pixelSize = 40)
{
    const QString family = testsupport::fontFamily(QStringLiteral("tests/Z5/models/text/fonts/DejaVuSans.ttf"));
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferQuality | QFont::PreferAntialias));
    return f;
}

// A plain glyph of the test font at the pixel size.
inline TextLayoutEngine::GlyphInstance glyph(QChar c, int pixelSize = 40)
{
    TextLayoutEngine::GlyphInstance g;
    g.rawFont = QRawFont::fromFont(font(pixelSize));
    const QVector<quint32> indexes = g.rawFont.glyphIndexesForString(QString(c));
    g.glyphIndex = indexes.value(0);
    return g;
}

inline TextLayoutEngine::LayoutRequest request(const QString& text, double width = 1000, int pixelSize = 40)
{
    TextLayoutEngine::LayoutRequest r;
    r.text = text;
    r.font = font(pixelSize);
    r.layoutWidth = width;
    return r;
}

inline QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// Counts the queued "update" calls of glyph-cache prewarm requests.
class UpdateCounter : public QObject {
    Q_OBJECT
public:
    int updates = 0;
public slots:
    void update() { ++updates; }
};

// Holds the global pool's only thread until it goes, so that prewarm jobs
// queue behind it; the pool's thread count comes back afterwards.
class PoolGate {
public:
    PoolGate()
    {
        m_previous = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->waitForDone(30000);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore* started = &m_started;
        QSemaphore* release = &m_release;
        QThreadPool::globalInstance()->start(QRunnable::create([started, release] {
            started->release();
            release->acquire();
        }));
        m_started.acquire();
    }
    ~PoolGate()
    {
        m_release.release();
        QThreadPool::globalInstance()->setMaxThreadCount(m_previous);
    }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;

private:
    QSemaphore m_started;
    QSemaphore m_release;
    int m_previous = 1;
};

inline bool poolDone()
{
    return QThreadPool::globalInstance()->waitForDone(60000);
}

// Collects the messages of the text library's log category while it lives.
class LogCapture {
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&mutex());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return m_lines;
    }
    QStringList linesStartingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found;
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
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
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QMutexLocker lock(&mutex());
        LogCapture* self = current();
        if (self && context.category && QByteArray(context.category) == "dorvik.z5text")
            self->m_lines << text;
        else if (self && self->m_previous)
            self->m_previous(type, context, text);
    }
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

// The value of "name=" in a log line ("" when absent).
inline QString field(const QString& line, const QString& name)
{
    const QString key = QLatin1Char(' ') + name + QLatin1Char('=');
    const int at = line.indexOf(key);
    if (at < 0)
        return QString();
    const int start = at + key.size();
    const int end = line.indexOf(QLatin1Char(' '), start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace texttest
