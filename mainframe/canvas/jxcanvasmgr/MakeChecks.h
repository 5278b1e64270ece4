#pragma once
// The checks the canvas manager runs on the design before making, and its
// cut-type conversion walks. Every function works on copies of element
// records and on the mat and paper tables it is given (MakeCheckEnv), so the
// canvas is never changed and the functions have no side effect; the
// canvas manager passes MakeCheckEnv::current(), the tables of the current
// machine series.
//
// Rules shared by the functions:
// - A candidate element has a "visibility" other than "hidden" and "none"
//   (exact comparison) and a "ctype" other than the guide line "_ct_yd".
// - A makeable element (Make button) has "visibility" "visible" or empty and
//   is not a guide line; an attach merge is makeable when a direct child is.
// - Sizes are compared after rounding to two decimals through their text
//   ('f', 2); element outlines are in canvas units of 28.35 to the cm.
// - Where an element is measured against a content area, the "turn it when
//   landscape" test compares its width in centimetres with the content width
//   in centimetres, so an element that fits unturned is not refused.
// - A Card mat's usable card height is the card height less the top and
//   bottom content offsets.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "PlateData.h"
#include "SVGElement/SVGElementData.h"

// Node and merge kinds of element records used by the checks.
namespace MakeNode {
constexpr int Group = 60;
constexpr int Picture = 64;
constexpr int Merge = 97;
constexpr int Distort = 98;
constexpr int MergeAttach = 6;
constexpr int MergeFlatten = 7;
constexpr double CanvasUnitsPerCm = 28.35;
}  // namespace MakeNode

// Machine family and mat / paper tables the checks read.
struct MakeCheckEnv {
    bool k7 = false;
    bool k8 = false;
    bool k9 = false;
    bool inch = false;                     // lengths shown in inches
    QList<STRUCT_BASE_PLATE_DATA> plates;  // the series mat table, index 0 = None
    STRUCT_BASE_PLATE_DATA defaultPlate;
    STRUCT_PAPER_DATA defaultPaper;

    // The current machine's family and series tables, from Common.
    static MakeCheckEnv current();
};

namespace MakeChecks {

double round2(double value);

bool isHiddenRecord(const STRUCT_ELEMENT_DATA& e);  // "hidden" or "none"
bool isCandidate(const STRUCT_ELEMENT_DATA& e);
bool isMakeable(const STRUCT_ELEMENT_DATA& e);
bool isAttachMerge(const STRUCT_ELEMENT_DATA& e);
bool isContainer(const STRUCT_ELEMENT_DATA& e);  // group, distort, attach or flatten merge

// Print-then-cut record: a flatten merge always, an attach merge holding one,
// any other record with "ctype" "_ct_pc" (groups are not looked into).
bool hasPCType(const STRUCT_ELEMENT_DATA& e);
// Base cut or ripple, or an attach merge holding one.
bool hasJCorBWCType(const STRUCT_ELEMENT_DATA& e);
// Distinct cut types of the records, through groups and merges, first seen first.
QStringList getCTypeByElementDatas(const QList<STRUCT_ELEMENT_DATA>& list);
// The paper's first adapter size tagged exactly so, else 0 x 0 with no tag.
STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag, const STRUCT_PAPER_DATA& paper);

// The three make groups (print then cut, other tools, base and ripple) of
// the candidate elements, in input order.
struct MakeGroups {
    QList<STRUCT_ELEMENT_DATA> printThenCut;
    QList<STRUCT_ELEMENT_DATA> otherTools;
    QList<STRUCT_ELEMENT_DATA> baseAndRipple;
    // {1: print then cut, 2: other tools, 3: base and ripple}
    QMap<int, QList<STRUCT_ELEMENT_DATA>> asMap() const;
};
MakeGroups groupElements(const QList<STRUCT_ELEMENT_DATA>& list);

// Per-mat results and reasons, the groups and the fill colours (see the
// canvas manager's checkedMakeData); outputs are filled in place.
void checkedMakeData(const MakeCheckEnv& env, QList<STRUCT_ELEMENT_DATA> list, QMap<int, bool>& results,
                     QMap<int, QString>& reasons, QList<STRUCT_ELEMENT_DATA>& printThenCut,
                     QList<STRUCT_ELEMENT_DATA>& otherTools, QList<STRUCT_ELEMENT_DATA>& baseAndRipple,
                     QStringList& fillColors);

// True when the whole design can be made on the series' default mat.
bool isDefaultPalteEnable(const MakeCheckEnv& env, const QList<STRUCT_ELEMENT_DATA>& list);

// Cut-type conversion for the family of env.
bool isCTypeSupported(const MakeCheckEnv& env, const QString& ctype);
STRUCT_ELEMENT_DATA AutoCType(const MakeCheckEnv& env, STRUCT_ELEMENT_DATA record);
QList<STRUCT_ELEMENT_DATA> getElementDataByGroup(const STRUCT_ELEMENT_DATA& record);
QList<STRUCT_ELEMENT_DATA> getAllElementData(const STRUCT_ELEMENT_DATA& record);
QStringList getCTypeByElementData(const STRUCT_ELEMENT_DATA& record);

}  // namespace MakeChecks
