#pragma once
// The home slot of an address in an open-addressed table of a power-of-two
// size: Fibonacci hashing of the address without its alignment bits. Shared
// by the tables keyed by element address (the record of live elements, the
// size verdicts of a report).

#include <cstddef>
#include <cstdint>

inline size_t addressSlot(const void* address, size_t mask)
{
    const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address)) >> 4;
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}
