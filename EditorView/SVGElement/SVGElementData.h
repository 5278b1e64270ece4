#pragma once
// Plain records that travel with elements: catalogue and parent-material
// references, and the element report record handed to the layer panel, the
// toolbars and the make page. The record is filled by the element report
// code; here it is only declared.

#include <QBrush>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include "SVGRecordAttributes.h"

// One catalogue item an element was made from.
struct GoodsInfo {
    QString id;
    int type = 0;
    bool operator==(const GoodsInfo& o) const { return id == o.id && type == o.type; }
};

// The parent material an element belongs to.
struct ParentInfo {
    QString id;
    int type = 0;
    bool operator==(const ParentInfo& o) const { return id == o.id && type == o.type; }
};

// The attribute ("1") of a group that holds the runs of one text, a text a
// run, as a project keeps a text whose runs one text cannot hold: the make
// cuts the runs together, as it cuts the text they were.
constexpr const wchar_t kTextRunsAttribute[] = L"text-runs";

// The attribute a shape read from a project carries, between the parse
// worker and the design, with the paint markup it was saved with
// (STRUCT_ELEMENT_DATA::paint): the design takes the paint servers into its
// definitions and drops the attribute.
constexpr const wchar_t kProjectPaintAttribute[] = L"project-paint";

// Snapshot of one canvas element and its shape descendants.
struct STRUCT_ELEMENT_DATA {
    int index = 0;
    QPen pen;
    QBrush brush;
    QPainterPath path;
    QPainterPath originalPath;
    QPointF center;
    float rotate = 0.0f;
    QRectF rect;
    float scale = 1.0f;
    unsigned short nodeType = 0;
    int mergeType = 0;
    QString text;
    int lineType = 0;
    QImage extraImage;
    QImage image;
    QString imageData;
    QString sizeCompliance;
    bool cutTypeCompliant = true;
    bool editNameEnable = true;
    bool svgFont = false;
    RecordAttributes attrs;
    QList<STRUCT_ELEMENT_DATA> children;
    // A text whose runs differ in what one text holds (a tspan with a
    // paint, a font or a place of its own): one text record per run that
    // draws, in reading order, each with the run's characters, paint and
    // font and the "transform" that shows a text of them alone where the
    // run is. A text of characters on a path: one record, the text's own
    // without characters (kept as the outline of its glyphs). Empty for
    // every other element.
    QList<STRUCT_ELEMENT_DATA> runs;
    QVector<GoodsInfo> goodsInfo;
    QVector<ParentInfo> parentInfo;
    QVector<QString> topicInfo;
    QString aiStyleInfo = QStringLiteral("");
    // The paint servers a shape (not a group, not a text) fills and strokes
    // with, as SVG: an "svg" whose "defs" hold the gradients and patterns
    // named, with those they name through "href", and one "path" whose
    // "fill" and "stroke" name them as the shape does. Empty when the shape
    // paints with colours alone.
    QString paint;
    // The brush of the gradient or pattern a shape (a text included) fills
    // with, as the canvas paints it, in the coordinates of `path`; no brush
    // when it fills with a colour (`brush`) or nothing.
    QBrush paintFill;
};
typedef STRUCT_ELEMENT_DATA ELEMENT_DATA;

// A copy of `record` whose paths, its children's included, share no data
// with the original's: what a worker thread is handed while this thread goes
// on drawing the element (the `unshared` of platform/appbase/ThreadCopy.h,
// which also takes lists of records).
STRUCT_ELEMENT_DATA unshared(const STRUCT_ELEMENT_DATA& record);

// Registers "QVector<GoodsInfo>" and the record under "ELEMENT_DATA" (and
// its own name) with the meta-type system, for queued signals between the
// document and its parse worker. Runs once at start-up; safe to call again.
void registerElementRecordMetaTypes();

Q_DECLARE_METATYPE(GoodsInfo)
Q_DECLARE_METATYPE(ParentInfo)
Q_DECLARE_METATYPE(STRUCT_ELEMENT_DATA)
