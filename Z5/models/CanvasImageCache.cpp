#include "CanvasImageCache.h"

#include <QFileInfo>
#include <QMutexLocker>

CanvasImageCache& CanvasImageCache::instance()
{
    static CanvasImageCache cache;
    return cache;
}

void CanvasImageCache::put(const QString& key, const QImage& image)
{
    if (key.isEmpty() || image.isNull())
        return;
    QMutexLocker lock(&m_mutex);
    m_images.insert(key, image);
}

QImage CanvasImageCache::get(const QString& key) const
{
    if (key.isEmpty())
        return QImage();
    QMutexLocker lock(&m_mutex);
    return m_images.value(key);
}

bool CanvasImageCache::contains(const QString& key) const
{
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    return m_images.contains(key);
}

void CanvasImageCache::remove(const QString& key)
{
    if (key.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_images.remove(key);
}

void CanvasImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_images.clear();
}

QString CanvasImageCache::md5KeyFromFileName(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString name = QFileInfo(path).fileName();
    QString candidate;
    if (name.indexOf(QLatin1Char('_')) == 32) {
        candidate = name.left(32);
    } else {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        candidate = dot < 0 ? name : name.left(dot);
    }
    if (candidate.size() != 32)
        return QString();
    for (const QChar c : candidate) {
        const ushort u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return QString();
    }
    return candidate.toLower();
}
