#pragma once
// One drawable (and cuttable) part of an element placed on a mat. Lengths are
// mat units: 28.35 per centimetre, origin at the mat's top-left corner.

#include "SVGElement/SVGElementData.h"

#include <QBrush>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>

struct PATH_INFO {
    QPen pen;                         // the part's stroke as the previews draw it
    QBrush brush;                     // the part's fill as the previews draw it
    QPainterPath path;                // outline in mat units
    QString ctype;                    // cut-type code ("_ct_jc" ...)
    QString preCtype;                 // code the part had before it joined a print-then-cut group
    bool visible = true;              // false: neither drawn nor cut
    QImage image;                     // picture of an image part, drawn with transform
    QTransform transform;             // the element's "transform" attribute (and later moves)
    STRUCT_ELEMENT_DATA elementData;  // the part's source record
    QList<PATH_INFO> children;        // parts of a flattened group (node type 97, merge type 7)
};

Q_DECLARE_METATYPE(PATH_INFO)

// A copy of `record` with paths of its own (its source record's and its
// children's included), for a worker thread while this thread goes on
// drawing the original (see platform/appbase/ThreadCopy.h).
PATH_INFO unshared(const PATH_INFO& record);
