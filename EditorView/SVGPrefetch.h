#pragma once
// Asking for memory ahead of its use. Freeing a design touches the first
// bytes of every block its elements hold (each text of ten thousand paths
// lies on its own, mostly out of the cache by then): asked for a few
// elements ahead, the waits for them overlap instead of following one
// another.

#include <QString>

#include <string>
#include <vector>

// Asks for the cache line at `at`. On x86 as an instruction of its own:
// the compiler drops a loop of nothing but prefetch built-ins.
inline void svgPrefetch(const void* at)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

// Asks for the allocator's header of the block a text lies in and its
// first characters (nothing for a text held in the string itself), without
// reading the block: what freeing the text touches.
inline void svgPrefetchBlock(const void* block)
{
    const char* at = static_cast<const char*>(block);
    svgPrefetch(at - 2 * sizeof(void*));
    svgPrefetch(at);
}
inline void svgPrefetchText(const std::wstring& text)
{
    constexpr size_t kHeld = 15 / sizeof(wchar_t);
    if (text.capacity() > kHeld)
        svgPrefetchBlock(text.data());
}
inline void svgPrefetchText(const QString& text)
{
    // The block's address, read from the text without reading the block.
    if (const QString::DataPtr block = const_cast<QString&>(text).data_ptr())
        svgPrefetchBlock(block);
}
// Asks for every cache line of the `bytes` bytes at `at` (an element whose
// fields a pass over thousands of them reads here and there).
inline void svgPrefetchRange(const void* at, size_t bytes)
{
    constexpr size_t kLine = 64;
    const char* from = static_cast<const char*>(at);
    for (size_t offset = 0; offset < bytes; offset += kLine)
        svgPrefetch(from + offset);
}
// Asks for the first `lines` cache lines of a text's characters (nothing for
// a text held in the string itself).
inline void svgPrefetchCharacters(const std::wstring& text, size_t lines)
{
    constexpr size_t kLine = 64;
    constexpr size_t kHeld = 15 / sizeof(wchar_t);
    if (text.capacity() <= kHeld)
        return;
    const char* at = reinterpret_cast<const char*>(text.data());
    const size_t bytes = text.size() * sizeof(wchar_t);
    for (size_t line = 0; line < lines && line * kLine < bytes; ++line)
        svgPrefetch(at + line * kLine);
}
template <typename T, typename Allocator>
inline void svgPrefetchVector(const std::vector<T, Allocator>& values)
{
    if (values.capacity() > 0)
        svgPrefetchBlock(values.data());
}
