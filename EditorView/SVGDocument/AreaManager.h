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

#include "SVGAddressHash.h"
#include "SVGElement/SVGPlainLook.h"
#include "SVGRectF.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QReadWriteLock>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSVGElementShape;

// The id a shape is filed under in a cell: the text it had when it was
// filed. Ids of up to kInline characters (nearly all) live in the key
// itself, so filing a shape costs the cell one allocation, not two; longer
// ones are kept apart. Keys order as std::wstring orders their text.
class AreaShapeId {
public:
    static constexpr size_t kInline = 12;

    AreaShapeId(std::wstring_view id) { assign(id); }
    AreaShapeId(const std::wstring& id) : AreaShapeId(std::wstring_view(id)) {}
    AreaShapeId(const wchar_t* id) : AreaShapeId(std::wstring_view(id)) {}
    AreaShapeId(const AreaShapeId& other) : AreaShapeId(other.view()) {}
    AreaShapeId& operator=(const AreaShapeId& other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }

    std::wstring_view view() const { return {m_long ? m_long.get() : m_inline, m_size}; }
    operator std::wstring_view() const { return view(); }
    std::wstring text() const { return std::wstring(view()); }
    bool operator==(std::wstring_view other) const { return view() == other; }

private:
    void assign(std::wstring_view id)
    {
        m_size = id.size();
        if (id.size() <= kInline) {
            m_long.reset();
            if (!id.empty())
                std::memcpy(m_inline, id.data(), id.size() * sizeof(wchar_t));
        } else {
            m_long.reset(new wchar_t[id.size()]);
            std::memcpy(m_long.get(), id.data(), id.size() * sizeof(wchar_t));
        }
    }

    size_t m_size = 0;
    std::unique_ptr<wchar_t[]> m_long;
    wchar_t m_inline[kInline];
};

// Compares ids of cells with each other and with plain texts, so a look-up
// by a shape's id copies nothing.
struct AreaShapeIdLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return a < b; }
};

// Room for the entries of one cell. Entries are filed and taken out by the
// thousand (a load files every shape): they come from blocks the cell
// keeps, which grow with the cell, and go back to the cell's free list, so
// filing a shape seldom allocates and a cell's entries lie together in
// memory. The blocks are released with the cell. One pool serves entries
// of one size (the entries of one table).
class AreaEntryPool {
public:
    AreaEntryPool() = default;
    AreaEntryPool(const AreaEntryPool&) = delete;
    AreaEntryPool& operator=(const AreaEntryPool&) = delete;

    void* take(size_t size)
    {
        if (m_free) {
            Free* entry = m_free;
            m_free = entry->next;
            return entry;
        }
        const size_t room = roomFor(size);
        if (m_blocks.empty() || m_used + room > m_blockSize) {
            m_blockSize = m_blocks.empty() ? room * kFirstBlock : std::min(m_blockSize * 2, room * kLargestBlock);
            m_blocks.emplace_back(new unsigned char[m_blockSize]);
            m_used = 0;
        }
        void* entry = m_blocks.back().get() + m_used;
        m_used += room;
        return entry;
    }
    void give(void* entry)
    {
        Free* f = static_cast<Free*>(entry);
        f->next = m_free;
        m_free = f;
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr size_t kFirstBlock = 4;
    static constexpr size_t kLargestBlock = 256;
    static size_t roomFor(size_t size)
    {
        const size_t align = alignof(std::max_align_t);
        return (std::max(size, sizeof(Free)) + align - 1) / align * align;
    }

    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    size_t m_blockSize = 0;
    size_t m_used = 0;
    Free* m_free = nullptr;
};

// The allocator of a cell's table: single entries from the cell's pool,
// anything else from the heap.
template <typename T>
class AreaEntryAllocator {
public:
    using value_type = T;

    explicit AreaEntryAllocator(AreaEntryPool* pool) : m_pool(pool) {}
    template <typename U>
    AreaEntryAllocator(const AreaEntryAllocator<U>& other) : m_pool(other.pool())
    {}

    T* allocate(size_t n)
    {
        if (n == 1)
            return static_cast<T*>(m_pool->take(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n)
    {
        if (n == 1)
            m_pool->give(p);
        else
            ::operator delete(p);
    }
    AreaEntryPool* pool() const { return m_pool; }

    template <typename U>
    bool operator==(const AreaEntryAllocator<U>& other) const
    {
        return m_pool == other.pool();
    }
    template <typename U>
    bool operator!=(const AreaEntryAllocator<U>& other) const
    {
        return m_pool != other.pool();
    }

private:
    AreaEntryPool* m_pool;
};

// The shapes a document has filed in its grid, by address (no allocation
// per shape). Only looked up, added to, taken from and walked in no order.
class FiledShapeSet {
public:
    size_t size() const { return m_slots.size(); }
    bool empty() const { return m_slots.size() == 0; }
    size_t count(const CSVGElementShape* shape) const { return m_slots.find(shape) ? 1 : 0; }
    // True when the shape was not in the set.
    bool insert(CSVGElementShape* shape)
    {
        bool added = false;
        if (shape)
            m_slots.insert(shape, added);
        return added;
    }
    size_t erase(const CSVGElementShape* shape) { return m_slots.erase(shape) ? 1 : 0; }
    void clear() { m_slots.clear(); }
    template <typename Visit>
    void forEach(Visit visit) const
    {
        m_slots.forEach([&visit](const Slot& slot) { visit(slot.key); });
    }

private:
    struct Slot {
        CSVGElementShape* key = nullptr;  // null: an empty slot
    };
    AddressSlots<Slot> m_slots{16};
};

class AreaManager {
public:
    using ShapeTable = std::map<AreaShapeId, CSVGElementShape*, AreaShapeIdLess,
                                AreaEntryAllocator<std::pair<const AreaShapeId, CSVGElementShape*>>>;

    static constexpr int kCellSize = 284;
    // 64 x 64 cells: more than the whole canvas area, so every shape that
    // fits on the canvas is filed in the grid itself.
    static constexpr int kMaxCellsPerShape = 4096;
    static constexpr int kAlive = 0xFFFF;

    AreaManager(int64_t key, float left, float top)
        : m_dirty(false),
          m_key(key),
          m_rect(left, top, kCellSize, kCellSize),
          m_shapes(ShapeTable::allocator_type(&m_pool))
    {}
    ~AreaManager()
    {
        m_lock.lockForWrite();
        m_shapes.clear();
        m_bounds.clear();
        m_lock.unlock();
        m_pbitmap = QImage();
        m_previousBitmap = QImage();
        m_marker = 0;
    }
    AreaManager(const AreaManager&) = delete;
    AreaManager& operator=(const AreaManager&) = delete;

    std::atomic<bool> m_dirty;
    int64_t m_key = 0;
    CSVGRectF m_rect;
    QReadWriteLock m_lock;

private:
    // Before the table, which gives its entries back to it.
    AreaEntryPool m_pool;

public:
    ShapeTable m_shapes;
    // The entry filed last (end() when there is none or it was taken out):
    // shapes are filed mostly in the order of their ids, each right after
    // the one before, where it is found without a search.
    ShapeTable::iterator m_lastFiled = m_shapes.end();
    // The entry after the one taken out last (end() when there is none):
    // shapes leave mostly in the order of their ids too (a design cleared
    // or deleted), each found there without a search.
    ShapeTable::iterator m_afterTaken = m_shapes.end();
    // The list of large shapes only: the document bounds of each shape.
    std::map<const CSVGElementShape*, QRectF> m_bounds;
    QImage m_pbitmap;
    int m_marker = kAlive;

    // What a cell's picture shows: the cell's shapes, each of plain paint,
    // in drawing order, drawn by one matrix into a picture of one size.
    struct Look {
        bool known = false;  // false: a shape drawn another way is among them
        QTransform matrix;
        QSize size;
        std::vector<PlainLook> shapes;

        bool operator==(const Look& other) const
        {
            return known && other.known && matrix == other.matrix && size == other.size && shapes == other.shapes;
        }
    };
    // The look m_pbitmap shows, and the picture the cell showed before it
    // with its look: a step taken back (an undo) shows that again without
    // drawing a shape.
    Look m_look;
    QImage m_previousBitmap;
    Look m_previousLook;
};
