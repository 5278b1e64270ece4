#include "SVGPathSeg.h"

#include "SVGBlockRoom.h"
#include "SVGNumbers.h"
#include "SVGTextFormat.h"

#include <algorithm>

namespace {
double w(float v)
{
    return svgFinite(static_cast<double>(v));
}

// Segments hold pointers and floats: they are placed at pointer alignment,
// in blocks of a few kilobytes.
constexpr SVGBlockRoom::Shape kRoom{4096, alignof(void*)};
static_assert(alignof(CSVGPathSegArc) <= alignof(void*) && alignof(CSVGPathSegCurvetoCubic) <= alignof(void*),
              "segments are placed at pointer alignment");
thread_local SVGBlockRoom::Filling t_filling;

}  // namespace

void* CSVGPathSeg::operator new(size_t size)
{
    return SVGBlockRoom::take(t_filling, size, kRoom);
}

void CSVGPathSeg::operator delete(void* segment, size_t size)
{
    SVGBlockRoom::give(segment, size, kRoom);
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
