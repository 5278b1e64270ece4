#include "SVGBlockRoom.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace SVGBlockRoom {

// The number of a block's objects alive, plus one while a thread fills it.
struct Block {
    std::atomic<uint32_t> users{1};
};

namespace {

constexpr size_t roundUp(size_t n, size_t step)
{
    return (n + step - 1) / step * step;
}

Block* newBlock(size_t size)
{
    return new (::operator new(size)) Block;
}

void release(Block* block)
{
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(block);
    }
}

// The object placed at `at` in `block`, its block's address just before
// it; `header` is the room for that address rounded up to the step.
void* place(Block* block, size_t at, size_t header)
{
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
    const size_t header = roundUp(sizeof(Block*), shape.step);
    const size_t first = roundUp(sizeof(Block), shape.step);
    const size_t room = header + roundUp(size, shape.step);
    if (first + room > shape.blockSize) {
        // Larger than a block holds: a block of its own.
        return place(newBlock(first + room), first, header);
    }
    if (!filling.block || filling.used + room > shape.blockSize) {
        if (filling.block)
            release(filling.block);
        filling.block = newBlock(shape.blockSize);
        filling.used = first;
    }
    filling.block->users.fetch_add(1, std::memory_order_relaxed);
    void* object = place(filling.block, filling.used, header);
    filling.used += room;
    return object;
}

void give(void* object)
{
    if (!object)
        return;
    release(*reinterpret_cast<Block**>(static_cast<unsigned char*>(object) - sizeof(Block*)));
}

}  // namespace SVGBlockRoom
