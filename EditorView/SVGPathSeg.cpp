#include "SVGPathSeg.h"

#include "SVGNumbers.h"
#include "SVGTextFormat.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace {
double w(float v)
{
    return svgFinite(static_cast<double>(v));
}

// A block of segments: the number of its segments alive, plus one while a
// thread fills it, then the segments, each after the address of its block.
struct SegmentBlock {
    std::atomic<uint32_t> users{1};
};

constexpr size_t kBlockSize = 4096;
// Segments hold pointers and floats: they are placed at multiples of this.
constexpr size_t kStep = alignof(void*);
static_assert(alignof(CSVGPathSegArc) <= kStep && alignof(CSVGPathSegCurvetoCubic) <= kStep,
              "segments are placed at pointer alignment");
constexpr size_t kHeader = sizeof(SegmentBlock*);
constexpr size_t roundUp(size_t n)
{
    return (n + kStep - 1) / kStep * kStep;
}
constexpr size_t kFirstPlace = roundUp(sizeof(SegmentBlock));

SegmentBlock* newBlock(size_t size)
{
    return new (::operator new(size)) SegmentBlock;
}

void release(SegmentBlock* block)
{
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~SegmentBlock();
        ::operator delete(block);
    }
}

// The block the thread fills and how much of it is taken.
struct FilledBlock {
    SegmentBlock* block = nullptr;
    size_t used = 0;
    ~FilledBlock()
    {
        if (block)
            release(block);
    }
};
thread_local FilledBlock t_filled;

void* place(SegmentBlock* block, size_t at)
{
    unsigned char* header = reinterpret_cast<unsigned char*>(block) + at;
    *reinterpret_cast<SegmentBlock**>(header) = block;
    return header + kHeader;
}

}  // namespace

void* CSVGPathSeg::operator new(size_t size)
{
    const size_t room = kHeader + roundUp(size);
    if (kFirstPlace + room > kBlockSize) {
        // Larger than any segment kind today: a block of its own.
        SegmentBlock* own = newBlock(kFirstPlace + room);
        return place(own, kFirstPlace);
    }
    FilledBlock& filled = t_filled;
    if (!filled.block || filled.used + room > kBlockSize) {
        if (filled.block)
            release(filled.block);
        filled.block = newBlock(kBlockSize);
        filled.used = kFirstPlace;
    }
    filled.block->users.fetch_add(1, std::memory_order_relaxed);
    void* segment = place(filled.block, filled.used);
    filled.used += room;
    return segment;
}

void CSVGPathSeg::operator delete(void* segment)
{
    if (!segment)
        return;
    release(*reinterpret_cast<SegmentBlock**>(static_cast<unsigned char*>(segment) - kHeader));
}

int CSVGPathSeg::Encode(wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const std::wstring text = EncodeText();
    if (text.empty())
        return 0;
    const size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::copy_n(text.data(), count, buffer);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

void deletePathSegList(CSVGPathSegList& list)
{
    for (CSVGPathSeg* seg : list)
        delete seg;
    list.clear();
}

std::wstring CSVGPathSegMoveto::EncodeText()
{
    switch (getParseType()) {
    case 0: return svgFormat(L"M%.2f %.2f", w(x), w(y));
    case 1: return svgFormat(L"M%.0f,%.0f", w(x), w(y));
    default: return std::wstring();
    }
}

std::wstring CSVGPathSegLineto::EncodeText()
{
    switch (getParseType()) {
    case 0: return svgFormat(L"L%.2f %.2f", w(x), w(y));
    case 1: return svgFormat(L"L%.0f,%.0f", w(x), w(y));
    default: return std::wstring();
    }
}

std::wstring CSVGPathSegCurvetoCubic::EncodeText()
{
    if (getParseType() == 0)
        return svgFormat(L"C%.2f %.2f %.2f %.2f %.2f %.2f", w(ctrl1X), w(ctrl1Y), w(ctrl2X), w(ctrl2Y), w(x), w(y));
    setParseType(1);
    return svgFormat(L"C%.2f,%.2f %.2f,%.2f %.2f,%.2f", w(ctrl1X), w(ctrl1Y), w(ctrl2X), w(ctrl2Y), w(x), w(y));
}

std::wstring CSVGPathSegCurvetoQuadratic::EncodeText()
{
    switch (getParseType()) {
    case 0: return svgFormat(L"Q%.2f %.2f %.2f %.2f", w(ctrl1X), w(ctrl1Y), w(x), w(y));
    case 1: return svgFormat(L"Q%.2f,%.2f %.2f,%.2f", w(ctrl1X), w(ctrl1Y), w(x), w(y));
    default: return std::wstring();
    }
}

std::wstring CSVGPathSegArc::EncodeText()
{
    if (getParseType() != 0)
        return std::wstring();
    return svgFormat(L"A%.2f %.2f %.2f %d %d %.2f %.2f", w(r1), w(r2), w(angle), int(largeArcFlag), int(sweepFlag),
                     w(x), w(y));
}

std::wstring CSVGPathSegCurvetoCubicSmooth::EncodeText()
{
    switch (getParseType()) {
    case 0: return svgFormat(L"S%.2f %.2f %.2f %.2f", w(ctrl2X), w(ctrl2Y), w(x), w(y));
    case 1: return svgFormat(L"S%.2f,%.2f %.2f,%.2f", w(ctrl2X), w(ctrl2Y), w(x), w(y));
    default: return std::wstring();
    }
}

std::wstring CSVGPathSegCurvetoQuadraticSmooth::EncodeText()
{
    return std::wstring();
}

std::wstring CSVGPathSegClosePath::EncodeText()
{
    return L"Z";
}
