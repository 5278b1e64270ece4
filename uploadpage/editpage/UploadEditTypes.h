#pragma once
// Enumerations shared by the image edit page, its canvas and its tool panel.

#include <QMetaType>
#include <QtGlobal>

// The tool of one tool-panel button; values below 4 are the cut-out tools,
// 4 to 9 the crop tools. The canvas takes -1 for "no tool".
enum Manual_Type : qint32 {
    MANUAL_AUTO = 0,
    MANUAL_PICK = 1,
    MANUAL_ERASE = 2,
    MANUAL_RESTORE = 3,
    MANUAL_CROP_FREE = 4,
    MANUAL_CROP_1_1 = 5,
    MANUAL_CROP_2_3 = 6,
    MANUAL_CROP_3_2 = 7,
    MANUAL_CROP_3_4 = 8,
    MANUAL_CROP_4_3 = 9,
};

// The kind of tool panel (only the edit page's).
enum Image_Opt_Type : qint32 { IMAGE_OPT_CUTOUT = 0 };

// The edit page's mode; EDIT_OPT_UPLOAD is the upload wizard's page.
enum Edit_Opt_Type : qint32 { EDIT_OPT_UPLOAD = 0 };

// Pointer shape and drag mode of the edit canvas.
enum MOUSESHAPE : qint32 {
    SHAPE_ARROW = 0,
    SHAPE_LEFT_EDGE = 1,
    SHAPE_RIGHT_EDGE = 2,
    SHAPE_TOP_EDGE = 3,
    SHAPE_BOTTOM_EDGE = 4,
    SHAPE_TOP_LEFT = 5,
    SHAPE_TOP_RIGHT = 6,
    SHAPE_BOTTOM_LEFT = 7,
    SHAPE_BOTTOM_RIGHT = 8,
    SHAPE_PICK = 9,
    SHAPE_ERASE = 10,
    SHAPE_RESTORE = 11,
    SHAPE_MOVE = 12,
};

Q_DECLARE_METATYPE(Manual_Type)
