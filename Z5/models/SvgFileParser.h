#pragma once
// SVG documents, from a file or from text, into a flat list of shapes and
// pictures (SvgElement), each outline in document coordinates with the
// transforms of its groups applied. The subset read: path, rect, circle,
// ellipse, line, polyline and polygon; g groups with one transform function
// each (matrix, translate, scale or rotate, the first found; a transform on
// anything but a g is not read); defs; pattern fills of one embedded
// picture; embedded PNG and JPEG pictures in image; use of a picture defined
// in defs (also one defined later). Styles: SvgStyle. Everything else (text,
// gradients, clip paths, masks, symbols, filters, opacity) is ignored.
//
// Numbers in attributes are plain C-locale numbers: "10mm" or "50%" read as
// 0. Lists ("viewBox", "points", transform arguments) split at runs of
// whitespace and commas; separators at the very start or end of a list are
// dropped, so "translate( 10, 20)" reads 10 and 20.
//
// Documents are outside input: the XML reader keeps its entity expansion
// limit, embedded pictures are refused (dropped like undecodable ones) when
// their declared size exceeds ImgLoader's size cap, and number lists are cut
// after kMaxListNumbers numbers.
//
// Nothing fails: a result holds what could be read, `ok` tells whether any
// element was, `error` why a document could not be read (a text that is not
// well-formed keeps the elements before the fault). Traces "[SVG-Parser] ..."
// go to the standard error stream. Static, state in locals: any thread.

#include "SvgElement.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

class SvgFileParser {
public:
    SvgFileParser() = delete;

    static constexpr int kMaxListNumbers = 2000000;

    struct ParseResult {
        QList<SvgElement> elements;
        QRectF viewBox;
        QString svgId;
        QString svgDataName;
        bool ok = false;
        QString error;
    };
    // A picture defined in defs, by id.
    struct DefImage {
        QImage image;
        QRectF rect;
    };

    // Refuses PNG, JPEG and gzip (SVGZ) files by their signature; the text is
    // the file's UTF-8 up to its first zero byte.
    static ParseResult parseFile(const QString& path);
    static ParseResult parseData(const QString& data);
    // The elements' outlines added in order (odd-even fill rule).
    static QPainterPath mergedPath(const QList<SvgElement>& elements);
    // "data:image/png;base64,..." or "data:image/jpeg;base64,...": the
    // picture; anything else a null image.
    static QImage decodeDataUri(const QString& reference);

    // The building blocks, for the tests and the callers that need them.
    static QList<double> numberList(const QString& text);
    static QTransform groupTransform(const QString& transform);
};
