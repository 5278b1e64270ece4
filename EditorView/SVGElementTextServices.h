#pragma once
// The services of a text that element drawing, the distortion group, the
// editing core and the undo commands call, implemented by the text element.

#include "SVGRectF.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPainterPath>
#include <QTransform>

#include <map>

class CSVGElementShape;
class QPainter;
struct STRUCT_ELEMENT_DATA;

class CSVGTextServices {
public:
    virtual ~CSVGTextServices() = default;

    // True when the text's font is a stroke (SVG) font.
    virtual bool isSvgFont() = 0;
    // 0 for a straight text.
    virtual float getCurvature() const = 0;
    // The editing view: outline with the single brush and the decorations.
    virtual void drawEditText(QPainter* painter) = 0;
    // Rectangle of each character in the text's unrotated frame.
    virtual std::map<int, CSVGRectF> getContentRectData() = 0;
    // Characters selected while editing, in selection order.
    virtual QList<int> getSelectTextIndex() = 0;
    virtual void drawCurveGuideCircle(QPainter* painter, double scale) = 0;

    // Glyph outlines: plain (one per character), bent along the curve
    // (empty when straight), distorted (empty when not distorted).
    virtual QList<QPainterPath> GetPaths() = 0;
    virtual QList<QPainterPath> GetCurvedPaths() = 0;
    virtual QList<QPainterPath> GetDistortPaths() = 0;
    // Replaces the distorted glyph list and rebuilds the distorted path as
    // their union; an empty list leaves the text undistorted.
    virtual void setDistortPathList(const QList<QPainterPath>& paths) = 0;

    // What the document's editing core asks of a text (moves, scales, undo
    // of values and transforms, the text tool). Same signatures as the text
    // element's own members, which override these; the bodies here keep a
    // text that does not implement them unchanged.
    virtual QMap<int, QPainterPath> GetTextPaths() const { return {}; }
    virtual void setTextPaths(const QMap<int, QPainterPath>&) {}
    virtual void setCurvedPathList(const QList<QPainterPath>&) {}
    virtual void updateTextMat(QTransform) {}
    virtual void updateMatForRect(QTransform) {}
    virtual bool HasChildTSpan() const { return false; }
    virtual void updateSelectIndex(const CSVGRectF&) {}
    virtual void setCurvature(float) {}
    virtual void resetPath(bool) {}
    virtual void resetMatrix(bool) {}
    // The glyphs of each run where the canvas shows them, with the run (it
    // carries the paint of its tspan), and those on the text's path with
    // the text; false when the runs cannot be told apart from the text's
    // outline (a single run, a bent or distorted text).
    virtual bool runOutlines(QList<QPair<QPainterPath, CSVGElementShape*>>&) { return false; }
    // The decoration lines of the runs whose decorations other elements
    // name (the text, tspans around them), where the canvas shows them,
    // each in the paint of the element naming it, outer ones first.
    virtual bool decorationOutlines(QList<QPair<QPainterPath, QBrush>>&) { return false; }
    // The runs of a text that one text of the project cannot hold (its
    // tspans), each as a text record of its own made from `text`, the
    // text's whole record (see STRUCT_ELEMENT_DATA::runs), or for a text
    // of characters on a path that record without its characters; false,
    // with `runs` left as it is, for any other text.
    virtual bool runRecords(const STRUCT_ELEMENT_DATA& /*text*/, QList<STRUCT_ELEMENT_DATA>& /*runs*/) { return false; }
};
