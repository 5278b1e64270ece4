#pragma once
// Room for objects a load makes by the ten thousand (path segments,
// elements): they are placed one after another in blocks that each thread
// fills in turn, where an allocation of its own for each made the load wait
// on the allocator and scattered the objects. Each object follows the
// address of its block; a block is freed when the thread filling it has
// moved on and the last of its objects is given back, on any thread.
//
// A kind of object keeps its own filling per thread:
//
//   thread_local SVGBlockRoom::Filling t_filling;
//   void* Kind::operator new(size_t size) { return SVGBlockRoom::take(t_filling, size, kRoom); }
//   void Kind::operator delete(void* p, size_t size) { SVGBlockRoom::give(p, size, kRoom); }

#include <cstddef>

namespace SVGBlockRoom {

struct Block;

// The size of the blocks of one kind and the multiple its objects are
// placed at: a power of two from the alignment of a pointer to that of
// the allocator's blocks (__STDCPP_DEFAULT_NEW_ALIGNMENT__).
struct Shape {
    size_t blockSize;
    size_t step;
};

// The block a thread fills and how much of it is taken.
struct Filling {
    Block* block = nullptr;
    size_t used = 0;
    Filling() = default;
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
    ~Filling();
};

// Room for an object of `size` bytes at a multiple of `shape.step`: in the
// block `filling` fills, or in a block of its own when it is larger than a
// block holds.
void* take(Filling& filling, size_t size, const Shape& shape);
// Gives back the room of an object `take` answered for `size` bytes of
// `shape` (null is ignored).
void give(void* object, size_t size, const Shape& shape);

// What the blocks of every kind and thread hold: the blocks allocated,
// their bytes, and the bytes of the objects alive in them (with the room
// each object's address takes). A block is allocated whole and freed
// whole, so the difference of the two is room that only the freeing of
// every object of its block gives back.
struct Held {
    size_t blocks = 0;
    size_t bytes = 0;
    size_t liveBytes = 0;
};
Held held();

}  // namespace SVGBlockRoom
