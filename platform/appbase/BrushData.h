#pragma once
// Pen and foil-transfer brushes as the canvas tool bar loads them from the
// server and stores them in Common.

#include <QList>
#include <QMetaType>
#include <QString>

struct STRUCT_BRUSH_COLOR_DATA {
    QString color;
    int colorId = 0;
    QString colorLocalName;
};

struct STRUCT_BRUSH_DATA {
    QString brushCode;  // the brush name
    int brushId = 0;
    QString brushLocalName;
    QString createTime;
    float thickness = 0.0f;
    QList<STRUCT_BRUSH_COLOR_DATA> colorList;
};

Q_DECLARE_METATYPE(STRUCT_BRUSH_DATA)
