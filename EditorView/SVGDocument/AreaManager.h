#pragma once
// AreaManager: one 284 x 284-unit cell of a document's spatial grid. It keeps
// the shapes whose bounds touch the cell, keyed by their "id", and a cached
// image of them. Its shape table is guarded by its own read-write lock:
// filing, removal and destruction write, drawing and hit testing read. No
// code holds two cell locks at once.
//
// A shape whose bounds touch more than kMaxCellsPerShape cells (or lie
// beyond the grid's coordinate range) is not spread over cells: the
// document files it in one extra AreaManager of its own, the list of large
// shapes, which is no cell of the grid and keeps each shape's bounds in
// m_bounds, so the memory of the grid stays proportional to the number of
// shapes whatever their size.

#include "SVGRectF.h"

#include <QImage>
#include <QRectF>
#include <QReadWriteLock>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

class CSVGElementShape;

class AreaManager {
public:
    static constexpr int kCellSize = 284;
    // 64 x 64 cells: more than the whole canvas area, so every shape that
    // fits on the canvas is filed in the grid itself.
    static constexpr int kMaxCellsPerShape = 4096;
    static constexpr int kAlive = 0xFFFF;

    AreaManager(int64_t key, float left, float top)
        : m_dirty(false), m_key(key), m_rect(left, top, kCellSize, kCellSize)
    {}
    ~AreaManager()
    {
        m_lock.lockForWrite();
        m_shapes.clear();
        m_bounds.clear();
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
    // The list of large shapes only: the document bounds of each shape.
    std::map<const CSVGElementShape*, QRectF> m_bounds;
    QImage m_pbitmap;
    int m_marker = kAlive;
};
