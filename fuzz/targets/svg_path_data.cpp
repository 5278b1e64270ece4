// Path data and path texts: the input read as SVG path data (both cubic
// orders), as a path text of the cut and project dialects, and every path
// text written from the outlines read. A text written from geometry never
// holds a non-finite number.

#include "FuzzSupport.h"

#include "SVGCommon.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"

#include <QPainterPath>

#include <string>

namespace {

void checkFinite(const QString& text, const char* what)
{
    fuzz::check(!fuzz::holdsNonFiniteNumber(text), what, text);
}

void writeEveryText(const QPainterPath& path)
{
    checkFinite(QString::fromStdWString(global.pathToString(path)), "SVG path text");
    checkFinite(QString::fromStdString(global.pathToString2(path)), "shared path text");
    checkFinite(SVGCommon::Instance()->pathToString(path), "cut path text");
    checkFinite(CSVGDocument::ConvertPathToStringList(path).join(QString()), "path text list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 16 * 1024)
        return 0;
    const QString input = fuzz::utf8(data, size);
    const std::wstring text = input.toStdWString();

    CSVGPathSegList segments = global.parseD(text.c_str());
    checkFinite(QString::fromStdWString(global.pathToString(segments)), "segment texts");
    const QPainterPath path = global.SegListToPath(segments);
    deletePathSegList(segments);
    writeEveryText(path);

    writeEveryText(global.SVGFontStringToPath(text));
    checkFinite(QString::fromStdWString(global.pathToProjectString(text)), "project path text");
    SVGCommon::Instance()->reparseCmdPath(input);

    // The texts written from an outline read back into an outline again.
    const QPainterPath again = global.StringToPath(global.pathToString(global.StringToPath(text)));
    writeEveryText(again);
    return 0;
}
