#pragma once
// Rules of the make page's mat layout that need no widget: the content
// rectangle of a mat, the cut-type tests on element reports, the accepted
// size of a group's first card, the counting of elements into cards (card
// slots and rows), the fit tests against the default mat or a rectangle, the
// choice of a group's mat, the colour groups of ripple elements and the
// width of the mat strip.
//
// Lengths of mat and paper records are centimetres; outlines and counters are
// mat units (kMatUnitsPerCm per centimetre). "Rounded" means MatGeometry::roundTo2.
// Kind, type, layout and cut-type texts are compared exactly.

#include "ElementInfo.h"
#include "MatLengthLimit.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace MatLayout {

// Content rectangle of a mat in mat units: "Card"/"General" at the origin
// with borders and content offsets taken off; "None" at the content offset
// with the offsets taken off; any other kind empty.
QRectF contentRect(const STRUCT_BASE_PLATE_DATA& plate);

// Print-then-cut element: a flattened merge, an attach merge with such a
// child (any depth), or any other element whose "ctype" is "_ct_pc".
bool isPrintCutElement(const STRUCT_ELEMENT_DATA& element);
// Base or ripple element: an attach merge with such a child (any depth), or
// any other element (flattened merges included) whose "ctype" is "_ct_jc" or "_ct_bw".
bool isBaseOrRippleElement(const STRUCT_ELEMENT_DATA& element);

// Accepted size of the first card of a General mat: the first entry equal to
// the rounded inner size (mat minus borders); none when no entry matches.
std::optional<STRUCT_ADAPTER_SIZES_DATA> generalWholeSize(const STRUCT_BASE_PLATE_DATA& plate);
// The largest accepted size: an entry replaces the best so far when it is at
// least as large in both directions (the later of two equal ones wins).
STRUCT_ADAPTER_SIZES_DATA largestAdapterSize(const QList<STRUCT_ADAPTER_SIZES_DATA>& sizes);

// Elements a card mat takes: four with the "Four" layout, one otherwise.
int cardCapacity(const QString& cardLayout);

// The 90 degree turn about the centre of `rect` (translate, rotate, translate back).
QTransform quarterTurn(const QRectF& rect);
// Turns the record by the quarter turn about the rectangle: its outline, and
// each part (or the children of a flattened part) with path and transform.
void turnElement(ELEMENT_INFO& info, const QRectF& rect);
// The rounded size of the record's outline; when it is wider than `width`
// and its height is within it, the record is turned first and the turned
// outline's size (not rounded again) is returned.
QSizeF turnToWidth(ELEMENT_INFO& info, double width);
// turnToWidth for a content area of width x height: the record keeps the
// rotation the canvas gave it, unless it fits the area only upright; then it
// is turned back into its upright frame (turnUpright) and laid out so.
QSizeF turnToFit(ELEMENT_INFO& info, double width, double height);

// Counts elements into the rows of one mat whose content is W x H (mat
// units) and says when an element must open a new card.
class RowCounter {
public:
    RowCounter(double width, double height) : m_width(width), m_height(height) {}
    // Counts the element of rounded size w x h at position `position` of the
    // group; true when it still fits the card being filled, false when it
    // opens a new card (the counter then starts the new card with it).
    bool add(int position, double w, double h);
    double usedLength() const { return m_used; }

private:
    double m_width;
    double m_height;
    double m_x = 0;
    double m_used = 0;
    double m_rowHeight = 0;
};

// Bounding rectangle of the element's outline in its upright frame: the
// visible, non-guide children of an attach merge, else its own path, turned
// back by its rotation about its centre.
QRectF uprightRect(const STRUCT_ELEMENT_DATA& element);
// The rounded size of r, turned by 90 degrees first when it is wider than
// high and its rounded width exceeds `availableWidth`.
QSizeF sizeTurnedToFit(const QRectF& r, double availableWidth);

// Every element, turned to fit, lies within the rounded size of rect.
bool elementAbleByRect(const QList<STRUCT_ELEMENT_DATA>& elements, const QRectF& rect);
// Every element that counts fits the default mat, by the rules of its kind
// and the cut types of the list.
bool defaultPlateEnable(const QList<STRUCT_ELEMENT_DATA>& elements, const STRUCT_BASE_PLATE_DATA& defaultPlate,
                        const STRUCT_PAPER_DATA& defaultPaper, bool k9Family);

// The mat and mat-need type chosen for one element group.
struct GroupMatChoice {
    std::optional<STRUCT_BASE_PLATE_DATA> plate;  // none: the page keeps its mat
    QString type;
};
struct GroupMatInputs {
    STRUCT_BASE_PLATE_DATA selected;  // the mat of the make request
    QString defaultType;              // the settings' default mat type
    STRUCT_BASE_PLATE_DATA defaultPlate;
    QList<STRUCT_BASE_PLATE_DATA> plates;  // the series' mats in table order
    std::function<bool(const QList<STRUCT_ELEMENT_DATA>&)> defaultEnable;
};
// Group 1 is the print-then-cut group; any other number one of the other groups.
GroupMatChoice chooseGroupMat(int group, const QList<STRUCT_ELEMENT_DATA>& elements, const GroupMatInputs& in);
// Every cut type of the list is a base or a pen cut (an empty code is another).
bool onlyBaseOrPenCuts(const QList<STRUCT_ELEMENT_DATA>& elements);

// Ripple elements by colour key ("fill", else the brush colour; colour words
// resolved; upper case), keys in first-seen order.
QList<QPair<QString, QList<STRUCT_ELEMENT_DATA>>> colourGroups(const QList<STRUCT_ELEMENT_DATA>& elements);

// Width of the mat strip for `count` mats on a page of `pageWidth` whose left
// panel is `panelWidth` wide.
int stripWidth(int pageWidth, int panelWidth, int count);


// Inputs of the row filling of None and General mats.
struct RowFillInput {
    STRUCT_BASE_PLATE_DATA plate;        // the new mat (type, spec, border, content offsets)
    STRUCT_ADAPTER_SIZES_DATA accepted;  // the current card's accepted size
    STRUCT_PAPER_DATA paper;             // the current card's paper
    bool printCut = false;               // the current card is print-then-cut
    bool k9Family = false;
    bool k7OrK8Family = false;
    // A size change: the area is the accepted size minus the mat's content
    // offsets, the General row rules hold on None mats too, and elements
    // keep their rotation (only the 90 degree turn changes them).
    bool sizeChange = false;
};
// Pages of element maps (each numbered from 0 in joining order) and, for a
// None mat, the length in centimetres its elements need.
struct RowFillResult {
    QList<QMap<int, ELEMENT_INFO>> pages;
    double neededLength = 0;
};
// Available width (mat units) and height (centimetres) of the row filling.
QPair<double, double> rowFillArea(const RowFillInput& in);
// Sets the element upright: its rotation is worked into its outline and
// parts and its angle becomes 0.
void setUpright(ELEMENT_INFO& info);
// Lays the groups, one after the other, into rows across the available
// width and opens a new page when the used length no longer fits. Every
// element is set upright and turned by 90 degrees when it is too wide but
// its height fits the width. The row position, row height and used length
// carry over between groups; every group starts a page of its own; an
// element that does not fit an empty page leaves that page empty in front
// of its own. Elements are never refused.
RowFillResult fillRows(const QList<QMap<int, ELEMENT_INFO>>& groups, const RowFillInput& in);

// Accepted size of a Card mat for the elements of a card: the first entry
// whose size minus the mat's content offsets (rounded) holds the largest
// width and the largest height of the elements counted upright (longer side
// vertical). None when no entry holds them.
std::optional<STRUCT_ADAPTER_SIZES_DATA> cardSizeFor(const QMap<int, ELEMENT_INFO>& elements,
                                                     const STRUCT_BASE_PLATE_DATA& plate);
// Colour group of an element in a mat change: "#FFFFFF" for print-then-cut,
// the new mat's material colour for base and ripple cuts, "none-hb" else.
QString matChangeGroupKey(const STRUCT_ELEMENT_DATA& element, const QString& materColor);
// The elements by colour group, groups in text order of their keys, each
// numbered from 0.
QList<QMap<int, ELEMENT_INFO>> matChangeGroups(const QMap<int, ELEMENT_INFO>& elements, const QString& materColor);
// Card pages: runs of four elements with the "Four" layout, one element a
// page otherwise; each page numbered from 0.
QList<QMap<int, ELEMENT_INFO>> cardPages(const QMap<int, ELEMENT_INFO>& elements, const QString& cardLayout);
// The pages a mat change deals the elements into. "Card" pages by the card
// layout; "None" and "General" colour group by colour group (keys in text
// order) by the row filling, where a None mat's accepted height grows to the
// needed length; any other kind gives no pages. `acceptedHeight` is the
// accepted height after the change.
struct MatChangePages {
    QList<QMap<int, ELEMENT_INFO>> pages;
    double acceptedHeight = 0;
};
MatChangePages matChangePages(const QMap<int, ELEMENT_INFO>& elements, const RowFillInput& in);

// Usable area of a print-then-cut sheet (width, height; mat units). K9: the
// paper's content size tagged with the mat's spec, else the whole paper, not
// rounded. Other families: the paper minus its borders and content offsets,
// rounded.
QSizeF paperSheetArea(const STRUCT_PAPER_DATA& paper, const QString& matSpec, bool k9Family);
// Fills sheets of `area` with the elements in order, by the General row
// rules and the 90 degree turn; a new sheet starts at the element's own
// width and height. Sheets are numbered from 0.
QList<QMap<int, ELEMENT_INFO>> fillPaperSheets(const QMap<int, ELEMENT_INFO>& elements, const QSizeF& area);

}  // namespace MatLayout

namespace MatLayout {

// ---- Copies of the design over mats ----

// The copies of a layout in plate groups: print-then-cut copies, then the
// other copies, then the base and ripple copies one group per material
// colour of their mat (colours in order of first occurrence). Each element
// is copied `count` times in a row, unselected; copies after the first have
// `followPlate` false. Empty groups are left out.
QList<QList<ELEMENT_INFO>> copyPlateGroups(const QList<ELEMENT_INFO>& elements, int count,
                                           const std::function<bool(const STRUCT_ELEMENT_DATA&)>& isPrintCut,
                                           const std::function<bool(const STRUCT_ELEMENT_DATA&)>& isBaseOrRipple);

// The distribution state of one copy layout. Mat numbers start at 1 and run
// on across plate groups; every mat is listed in a page under its number
// with the representative copy (the first of its group) whose mat, size,
// paper and type it takes. Pages hold ten mats; `openPage` holds the mats
// not yet handed to `pages`.
struct CopyDistribution {
    int plateCount = 0;
    QMap<int, QMap<int, ELEMENT_INFO>> plateElementInfos;
    QList<QMap<int, ELEMENT_INFO>> pages;
    QMap<int, ELEMENT_INFO> openPage;
};
struct CopyAreaInput {
    bool k9Family = false;
    bool k7OrK8Family = false;
};
// Usable width and height (mat units, rounded) of a General-like mat for the
// copies of a group whose representative is `r`.
QSizeF copyArea(const ELEMENT_INFO& r, bool printCut, bool k9Family);
// Distributes one plate group (not empty) over new mats: Card mats take one
// copy each ("Four": four each), None mats are filled in rows up to the
// no-mat length limit, other kinds in rows of their usable area. Copies are
// only counted, never moved; each keeps its place on its mat as `index`.
void distributeCopies(CopyDistribution& d, QList<ELEMENT_INFO> elements, const CopyAreaInput& in);
// Hands the open page over when it holds fewer than ten mats (also when it is empty).
void closeCopyPages(CopyDistribution& d);

}  // namespace MatLayout
