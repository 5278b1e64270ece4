#include "SVGBlockRoom.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace SVGBlockRoom {

// The number of a block's objects alive, plus one while a thread fills it,
// and the bytes they take; the blocks allocated are listed (held() sums
// them), which costs a lock when a block is made or freed, not for each
// object.
struct Block {
    std::atomic<uint32_t> users{1};
    std::atomic<size_t> liveBytes{0};
    size_t size;
    Block* previous = nullptr;
    Block* next = nullptr;
    explicit Block(size_t s) : size(s) {}
};

namespace {

std::mutex& listLock()
{
    static std::mutex lock;
    return lock;
}
Block* g_blocks = nullptr;

constexpr size_t roundUp(size_t n, size_t step)
{
    return (n + step - 1) / step * step;
}

Block* newBlock(size_t size)
{
    Block* block = new (::operator new(size)) Block(size);
    std::lock_guard<std::mutex> hold(listLock());
    block->next = g_blocks;
    if (g_blocks)
        g_blocks->previous = block;
    g_blocks = block;
    return block;
}

void release(Block* block)
{
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        {
            std::lock_guard<std::mutex> hold(listLock());
            (block->previous ? block->previous->next : g_blocks) = block->next;
            if (block->next)
                block->next->previous = block->previous;
        }
        block->~Block();
        ::operator delete(block);
    }
}

// The room of the address before an object, rounded up to the step, and
// the room of the object after it.
size_t headerRoom(const Shape& shape)
{
    return roundUp(sizeof(Block*), shape.step);
}
size_t objectRoom(size_t size, const Shape& shape)
{
    return headerRoom(shape) + roundUp(size, shape.step);
}

// The object placed at `at` in `block`, its block's address just before
// it.
void* place(Block* block, size_t at, size_t header, size_t room)
{
    block->liveBytes.fetch_add(room, std::memory_order_relaxed);
    unsigned char* object = reinterpret_cast<unsigned char*>(block) + at + header;
    *reinterpret_cast<Block**>(object - sizeof(Block*)) = block;
    return object;
}

}  // namespace

Filling::~Filling()
{
    if (block)
        release(block);
}

void* take(Filling& filling, size_t size, const Shape& shape)
{
    const size_t header = headerRoom(shape);
    const size_t first = roundUp(sizeof(Block), shape.step);
    const size_t room = objectRoom(size, shape);
    if (first + room > shape.blockSize) {
        // Larger than a block holds: a block of its own.
        return place(newBlock(first + room), first, header, room);
    }
    if (!filling.block || filling.used + room > shape.blockSize) {
        if (filling.block)
            release(filling.block);
        filling.block = newBlock(shape.blockSize);
        filling.used = first;
    }
    filling.block->users.fetch_add(1, std::memory_order_relaxed);
    void* object = place(filling.block, filling.used, header, room);
    filling.used += room;
    return object;
}

void give(void* object, size_t size, const Shape& shape)
{
    if (!object)
        return;
    Block* block = *reinterpret_cast<Block**>(static_cast<unsigned char*>(object) - sizeof(Block*));
    block->liveBytes.fetch_sub(objectRoom(size, shape), std::memory_order_relaxed);
    release(block);
}

Held held()
{
    Held sum;
    std::lock_guard<std::mutex> hold(listLock());
    for (const Block* block = g_blocks; block; block = block->next) {
        ++sum.blocks;
        sum.bytes += block->size;
        sum.liveBytes += block->liveBytes.load(std::memory_order_relaxed);
    }
    return sum;
}

}  // namespace SVGBlockRoom
