#pragma once
// Cut-type codes of the element attribute "ctype" and the element kinds the
// make page tells apart.

#include <QString>

namespace CutType {
inline const QString Base = QStringLiteral("_ct_jc");       // base cut
inline const QString Ripple = QStringLiteral("_ct_bw");     // ripple
inline const QString Hole = QStringLiteral("_ct_ck");       // hole
inline const QString Pen = QStringLiteral("_ct_hb");        // pen drawing
inline const QString Embossing = QStringLiteral("_ct_yw");  // embossing
inline const QString Sunken = QStringLiteral("_ct_ax");     // sunken
inline const QString Sculpture = QStringLiteral("_ct_dk");  // sculpture
inline const QString PrintCut = QStringLiteral("_ct_pc");   // print then cut
inline const QString Guide = QStringLiteral("_ct_yd");      // guide line
inline const QString Foil = QStringLiteral("_ct_bzy");      // foil transfer
inline const QString Scoring = QStringLiteral("_ct_kh");    // scoring
}  // namespace CutType

// Node types of element records (index of the tag in the SVG tag table) and
// the merge types of a merged group.
namespace ElementNode {
constexpr unsigned short Group = 60;
constexpr unsigned short Image = 64;
constexpr unsigned short Merge = 97;
constexpr unsigned short Distort = 98;
constexpr int MergeAttach = 6;
constexpr int MergeFlatten = 7;
}  // namespace ElementNode
