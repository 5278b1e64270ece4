// The QML editor's SVG readers: whole SVG documents (SvgFileParser), path
// data (SvgPathParser), number lists, group transforms and pictures in data
// addresses.
//
// The first byte chooses the reader (0 documents, 1 path data, 2 number
// lists and transforms, 3 data addresses). A picture from a data address is
// never larger than the program's picture cap.

#include "FuzzSupport.h"

#include "SvgFileParser.h"
#include "SvgPathParser.h"
#include "imgloader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 128 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const int kind = reader.pick(4);
    const QString text = fuzz::utf8(data + 1, size > 0 ? size - 1 : 0);
    switch (kind) {
    case 0: {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(text);
        const QPainterPath merged = SvgFileParser::mergedPath(result.elements);
        (void)merged.boundingRect();
        break;
    }
    case 1: {
        const QPainterPath path = SvgPathParser::parse(text);
        (void)path.boundingRect();
        break;
    }
    case 2: {
        for (const double value : SvgFileParser::numberList(text))
            (void)value;
        (void)SvgFileParser::groupTransform(text).isInvertible();
        break;
    }
    default: {
        const QImage image = SvgFileParser::decodeDataUri(text);
        fuzz::check(image.isNull() || ImgLoader::fitsSizeCap(image.size()), "a data picture above the size cap");
        break;
    }
    }
    fuzz::settle();
    return 0;
}
