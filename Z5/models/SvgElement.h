#pragma once
// One shape or picture imported from an SVG document (SvgFileParser), and
// the pattern pictures shapes may be filled with. Plain values: copies share
// Qt's implicitly shared data.
//
// The canvas clipboard stores a shape under the keys given after each field.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

struct SvgElement {
    // Outline in document coordinates, group transforms applied. "path"
    QPainterPath path;
    // Invalid: no fill. "fill"
    QColor fill;
    // Invalid: no stroke. "stroke"
    QColor stroke;
    // Document units, not transformed. "sw"
    double strokeWidth = 1.0;
    // A Qt pen style: 1 solid, 2 dashed. "ss"
    int strokeStyle = 1;
    // As written ("nonzero", "evenodd"); not used for painting. "fr"
    QString fillRule;
    // "id"
    QString id;
    // "dataName"
    QString dataName;
    // The picture of the pattern the fill names. "imgData"
    QImage patternImage;
    // The pattern's x, y, width, height as written. "imgRect"
    QRectF patternRect;
    // "hasImg"
    bool hasPatternImage = false;
    // A picture element: its picture and placed bounding box (not stored).
    QImage image;
    QRectF imageRect;
    bool isImage = false;
};

// A pattern made of one embedded picture.
struct SvgPatternDef {
    QImage image;
    QRectF rect;
};
