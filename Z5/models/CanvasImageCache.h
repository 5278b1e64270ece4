#pragma once
// The process-wide store of decoded canvas pictures, by key: content keys
// (the MD5 of a picture file as 32 lower-case hexadecimal digits, read from
// the upload cache's file names by md5KeyFromFileName) or keys the caller
// chooses (the clipboard's "clip_%1", library element keys). Every image
// item showing a picture shares its pixels, and no picture is decoded twice.
//
// Nothing is ever evicted: an entry lives until it is removed or the table is
// cleared, so memory grows with every distinct picture put here. Do not put
// transient pictures (previews, thumbnails) in it.
//
// The empty key is never stored or found. One mutex guards the table; no
// call decodes or calls out while holding it. Any thread.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

class CanvasImageCache {
public:
    static CanvasImageCache& instance();

    // Ignored for an empty key or a null image; replaces an earlier entry.
    void put(const QString& key, const QImage& image);
    // Null when absent.
    QImage get(const QString& key) const;
    bool contains(const QString& key) const;
    void remove(const QString& key);
    void clear();

    // The content key of an upload cache file name ("<32 hex>_<name>.<ext>"
    // or "<32 hex>.<ext>"), lower case; empty for any other name. Only the
    // file name counts, not its folders.
    static QString md5KeyFromFileName(const QString& path);

private:
    CanvasImageCache() = default;

    mutable QMutex m_mutex;
    QHash<QString, QImage> m_images;
};
