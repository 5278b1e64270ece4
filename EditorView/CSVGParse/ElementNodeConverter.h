#pragma once
// Canvas element records (STRUCT_ELEMENT_DATA) to project node records, the
// element-to-node half of the project format. One converter for every saver
// of the program (the auto-save of the parse worker, the canvas manager's
// project saving): it keeps no state and touches nothing but the node it is
// given (and, for a group, the children it creates), so it runs on any
// thread.
//
// Each outline is stored turned back by the node's angle about the node's
// centre, with the angle beside it. Numbers in attribute texts are read with
// CSVGGlobal::atof_3; a missing attribute reads as empty text.
//
// The transform and the parent angle describe the enclosing group: a
// top-level element is converted with the identity, parent angle 0 and the
// pre-cut-type flag false; the group conversion hands its own values down.
// The flag is set for every element inside a flatten merge.

#include "ProjectNodes.h"
#include "SVGElement/SVGElementData.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QTransform>

namespace ElementNodeConverter {

// Node type 98 -> Distort; 97 with merge type 1..7 -> the same number; any
// other -> Normal.
NodeMergeType mergeTypeStrToEnum(const STRUCT_ELEMENT_DATA& element);

void generateShapeObject(ShapeNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& element,
                         float parentAngle, bool preCutType);
void generateTextObject(TextNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& element,
                        bool preCutType);
void generateImageObject(ImageNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& element,
                         float parentAngle, bool unused = false);
void generateGroupObject(GroupNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& element,
                         float parentAngle, bool preCutType);

// A new node of the element's kind (60, 97, 98 group; 64 image; 85 text;
// any other a shape), converted.
QSharedPointer<Node_JSON> convert(const STRUCT_ELEMENT_DATA& element, const QTransform& transform = QTransform(),
                                  float parentAngle = 0.0f, bool preCutType = false);

// The documents of a whole canvas, the one builder of every saver (the
// auto-save, the project save worker, the canvas manager's upload
// documents). Each top-level record becomes a node in list order, is written
// in its top-level form (no "parentInfo" on top-level texts and images) and
// released before the next one is made.
QJsonArray contentsArray(const QList<STRUCT_ELEMENT_DATA>& elements);
// {"name", "viewStartX", "viewStartY", "canvasScale", "contents"} as compact
// UTF-8 JSON (Qt writes the keys sorted).
QByteArray projectDocument(const QString& name, QPoint viewStart, float scale,
                           const QList<STRUCT_ELEMENT_DATA>& elements);
// The auto-save's document: the project document of the canvas with the
// identity of the project it belongs to (its name in "name"); an identity
// not known writes the plain project document.
QByteArray autoSaveDocument(const CanvasProjectIdentity& identity, QPoint viewStart, float scale,
                            const QList<STRUCT_ELEMENT_DATA>& elements);
// The bare "contents" array as compact UTF-8 JSON.
QByteArray phraseDocument(const QList<STRUCT_ELEMENT_DATA>& elements);

}  // namespace ElementNodeConverter
