#pragma once
// CSVGElementMerge: the group "merge" holding the result of a boolean or
// combining layer operation. Its children are the operands; its outline is
// computed from their outlines by its merge kind (getMergeType):
//   1 weld, 2 unify, 8 merge   union of all
//   3 subtract                 first minus each later one in turn
//   4 intersect                first intersected with each later one, closed
//   5 difference               symmetric difference
//   6 attach, 7 flatten        contours appended (resetPath) / union (getMergePath)
//   anything else              empty outline
// resetPath builds the drawn outline from the visible operands, and only
// when the path-changed mark is set and an operand outline changed; getMergePath answers the outline of all
// operands, hidden ones included, without changing the element.

#include "SVGElementG.h"

#include <QList>
#include <QPainterPath>

class CSVGElementMerge : public CSVGElementG {
public:
    explicit CSVGElementMerge(CSVGDocument* document);
    ~CSVGElementMerge() override;

    // With notify the path-changed mark is set. For unify, subtract,
    // intersect and difference merges the paint attributes ("fill",
    // "stroke", "class" ...) are first given to every operand leaf, so the
    // operands look like the result.
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // Through setAttribute, which marks the path changed.
    void storeRectNumbers(const int* indices, const float* values) override;
    void resetPath() override;

    QPainterPath getMergePath();

    // Symmetric difference of paths[lo..hi], computed by halves so the
    // operands of each boolean operation stay balanced. lo and hi must be
    // valid indices with lo <= hi; anything else gives an empty path.
    static QPainterPath batchUnionSubtract(const QList<QPainterPath>& paths, int lo, int hi);

    // The outline of `kind` over the operand outlines, in one pass of the
    // geometry library (the table above).
    static QPainterPath combine(int kind, const QList<QPainterPath>& outlines);

    // Takes an outline already computed from these operand outlines (by the
    // layer command on its worker): resetPath answers it without computing
    // again for as long as the visible operands' outlines stay the same.
    void keepOutline(const QList<QPainterPath>& operands, const QPainterPath& outline);

private:
    QList<QPainterPath> m_keptOperands;
    QPainterPath m_keptOutline;
    bool m_hasKept = false;

    // Operands in order: the drawable leaves for attach and flatten, the
    // attach leaves of each direct child otherwise.
    QList<CSVGElement*> collectOperands();
};
