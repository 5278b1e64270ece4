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

// The shapes a document has filed in its grid, by address: one
// open-addressed table (linear probing, a power-of-two size at most half
// full, no empty slot left behind by a removal), so filing a shape costs
// no allocation of its own and a look-up reads one or two neighbouring
// slots. Only looked up, added to, taken from and walked in no order.
class FiledShapeSet {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    size_t count(const CSVGElementShape* shape) const { return shape && m_size && m_slots[find(shape)] ? 1 : 0; }

    // True when the shape was not in the set.
    bool insert(CSVGElementShape* shape)
    {
        if (!shape)
            return false;
        if ((m_size + 1) * 2 > m_slots.size())
            grow();
        const size_t at = find(shape);
        if (m_slots[at])
            return false;
        m_slots[at] = shape;
        ++m_size;
        return true;
    }

    size_t erase(const CSVGElementShape* shape)
    {
        if (!shape || !m_size)
            return 0;
        size_t hole = find(shape);
        if (!m_slots[hole])
            return 0;
        m_slots[hole] = nullptr;
        --m_size;
        // The shapes after the hole that would no longer be found move
        // into it, one after the other.
        const size_t mask = m_slots.size() - 1;
        for (size_t next = (hole + 1) & mask; m_slots[next]; next = (next + 1) & mask) {
            const size_t fromHome = (next - home(m_slots[next])) & mask;
            const size_t fromHole = (next - hole) & mask;
            if (fromHole <= fromHome) {
                m_slots[hole] = m_slots[next];
                m_slots[next] = nullptr;
                hole = next;
            }
        }
        return 1;
    }

    void clear()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_size = 0;
        m_shift = 64;
    }

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (CSVGElementShape* shape : m_slots)
            if (shape)
                visit(shape);
    }

private:
    size_t home(const CSVGElementShape* shape) const
    {
        // Fibonacci hashing: the high bits of the address times 2^64/phi.
        const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(shape)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> m_shift);
    }
    // The slot holding the shape, or the empty slot where it would go.
    size_t find(const CSVGElementShape* shape) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t at = home(shape);
        while (m_slots[at] && m_slots[at] != shape)
            at = (at + 1) & mask;
        return at;
    }
    void grow()
    {
        std::vector<CSVGElementShape*> old(std::max<size_t>(16, m_slots.size() * 2), nullptr);
        old.swap(m_slots);
        m_shift = 64;
        for (size_t n = m_slots.size(); n > 1; n >>= 1)
            --m_shift;
        for (CSVGElementShape* shape : old)
            if (shape)
                m_slots[find(shape)] = shape;
    }

    std::vector<CSVGElementShape*> m_slots;
    size_t m_size = 0;
    int m_shift = 64;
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
    // The list of large shapes only: the document bounds of each shape.
    std::map<const CSVGElementShape*, QRectF> m_bounds;
    QImage m_pbitmap;
    int m_marker = kAlive;
};
