#pragma once
// AreaManager: one 284 x 284-unit cell of a document's spatial grid. It keeps
// the shapes whose bounds touch the cell, keyed by their "id", and a cached
// image of them. Its shape table is guarded by its own read-write lock:
// filing, removal and destruction write, drawing and hit testing read. No
// code holds two cell locks at once.

#include "SVGRectF.h"

#include <QImage>
#include <QReadWriteLock>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

class CSVGElementShape;

class AreaManager
{
public:
    static constexpr int kCellSize = 284;
    static constexpr int kAlive = 0xFFFF;

    AreaManager(int64_t key, float left, float top)
        : m_dirty(false), m_key(key), m_rect(left, top, kCellSize, kCellSize)
    {
    }
    ~AreaManager()
    {
        m_lock.lockForWrite();
        m_shapes.clear();
        m_lock.unlock();
        m_pbitmap = QImage();
        m_marker = 0;
    }
    AreaManager(const AreaManager&) = delete;
    AreaManager& operator=(const AreaManager&) = delete;

    std::atomic<bool> m_dirty;
    int64_t m_key = 0;
    CSVGRectF m_rect;
    QReadWriteLock m_lock;
    std::map<std::wstring, CSVGElementShape*> m_shapes;
    QImage m_pbitmap;
    int m_marker = kAlive;
};
