// TEMPORARY MINIMAL STAND-IN: placeholder for the parse worker's layer
// operations (boolean operations, attach, flatten, merge, distortion and
// text curvature). Its slots answer nothing and read none of the elements
// or composites they are given.

#include "CSVGParse.h"

void CSVGParse::slot_layerMerge(QVector<CSVGElement*>, UndoCommandComposite*, MERGE_TYPE) {}

void CSVGParse::slot_layerDistort(QVector<CSVGElement*>, UndoCommandComposite*, QVariantMap) {}

void CSVGParse::slot_layerCurvature(QVector<CSVGElement*>, UndoCommandComposite*, int) {}
