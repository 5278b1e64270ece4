#pragma once
// What one page of the layer panel is to show, row by row in page order,
// while the panel brings its rows in line with it. A page plan lists every
// row of the finished page: rows already in the page, rows of the page that
// a rebuild gives to their element again, and rows still to be made. The
// panel makes a bounded number of new rows per turn of the event loop; the
// page always shows the planned rows that exist, in plan order, and a row
// is only placed once its parent row is (so every shown row has its
// parent). Plans are the panel's own (GUI thread only).

#include "SVGElement/SVGElementData.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>

class LayerCtrlFrameItem;

struct PlannedRow {
    enum Kind : quint8 {
        Element,    // layer page: an element
        Companion,  // layer page: the companion row of a flattened merge
        Header,     // colour page: a colour group header
        Member,     // colour page: an element of a colour group
    };
    Kind kind = Element;
    QString id;      // the row's id (Header: empty; its name is the colour)
    QString colour;  // Header, Member: the colour group
    STRUCT_ELEMENT_DATA record;
    int level = 0;
    int parent = -1;        // plan index of the parent row (a member's header)
    QVector<int> children;  // layer page: child rows in page order; header: members as they came
    LayerCtrlFrameItem* row = nullptr;
    bool placed = false;
    // Set up as a newly made row when placed; false for rows that stay as
    // they are (the rows around an addition).
    bool renew = true;
    // A row given to the same element again (its picture may stay).
    bool reused = false;
    // Planned by a full rebuild: a collapsed row comes back collapsed and
    // the row gets the rebuild's width.
    bool rebuild = false;
    // Hidden because a row above it is collapsed.
    bool underClosed = false;
};

// The members of a colour group in the order of the group's list (by
// element index; equal indices in the order they came).
struct PlannedGroup {
    int header = -1;
    QList<int> members;
};

struct LayerPagePlan {
    QVector<PlannedRow> rows;            // by plan index
    QList<int> order;                    // plan indices in page order
    QMap<QString, PlannedGroup> groups;  // colour page: by colour
    int maxLevel = 0;
    int unplaced = 0;
    // Of those, the rows still to be made (no row given to them yet).
    int unplacedNew = 0;
    // Where in `order` the first row not placed yet may be (the rows before
    // it are placed); back to 0 whenever `order` changes but at its end.
    int scanFrom = 0;
    // Element ids of rows not placed yet, with how many are to come.
    QHash<QString, int> coming;
    // Plan indices of the placed rows.
    QHash<const LayerCtrlFrameItem*, int> indexOfPlaced;

    bool done() const { return unplaced == 0; }
    bool isComing(const QString& id) const { return coming.contains(id); }

    // Adds a row not placed yet; a child is listed under its parent.
    int add(const PlannedRow& row)
    {
        rows.append(row);
        const int index = rows.size() - 1;
        if (row.parent >= 0)
            rows[row.parent].children.append(index);
        maxLevel = qMax(maxLevel, row.level);
        ++unplaced;
        if (!row.row)
            ++unplacedNew;
        if (row.kind == PlannedRow::Element)
            ++coming[row.id];
        return index;
    }
    // Whether a row and every row below it are placed.
    bool treePlaced(int index) const
    {
        if (!rows.at(index).placed)
            return false;
        for (int child : rows.at(index).children)
            if (!treePlaced(child))
                return false;
        return true;
    }
    // Gives a planned row not placed yet its row (made or given back).
    void giveRow(int index, LayerCtrlFrameItem* row)
    {
        PlannedRow& planned = rows[index];
        if (!planned.placed && !planned.row && row)
            --unplacedNew;
        planned.row = row;
    }
    // A planned row leaves the plan before it was placed.
    void dropUnplaced(int index)
    {
        --unplaced;
        if (!rows.at(index).row)
            --unplacedNew;
    }
    // A row of the plan is placed.
    void placed(int index)
    {
        rows[index].placed = true;
        indexOfPlaced.insert(rows.at(index).row, index);
        --unplaced;
        if (rows.at(index).kind != PlannedRow::Element)
            return;
        auto it = coming.find(rows.at(index).id);
        if (it != coming.end() && --it.value() <= 0)
            coming.erase(it);
    }
};

// Reuse keys: rows of one kind and id (or colour, for headers) are given
// back to the planned rows with the same key, in page order.
using PlanKey = QPair<int, QString>;
inline PlanKey planKey(PlannedRow::Kind kind, const QString& idOrColour)
{
    return PlanKey(int(kind), idOrColour);
}

// What the colour page lists, as a plan made from the layer rows places it
// (see LayerCtrlFrameUpdate.cpp): the leaves in their order with their
// colours, element indices and rows, the groups with their headers, their
// members as they came and in page order, and the order of the groups.
struct ColourPageIndex {
    // The colour page's version the index was made for: any other change of
    // the page leaves it behind.
    int version = -1;
    // Whether the page stands in the index's order (a page built from a
    // full element list stands in document order until its first change).
    bool inOrder = false;
    struct Leaf {
        QString id;
        QString colour;
        int index = 0;
        LayerCtrlFrameItem* row = nullptr;
    };
    // The leaves listed, by their place in the order (their rank).
    QVector<Leaf> leaves;
    QHash<QString, int> rankOf;
    struct Group {
        LayerCtrlFrameItem* header = nullptr;
        QVector<int> ranks;  // as they came
        QVector<int> page;   // in page order
    };
    QHash<QString, Group> groups;
    // The colours by the rank of their first leaf.
    QMap<int, QString> order;

    // A group's members in page order and by element index (ties as they
    // came), from its ranks.
    void place(Group& group, QVector<int>* byIndex) const
    {
        QVector<int> plain;
        QVector<int> lasts;
        int largest = 0;
        for (int rank : qAsConst(group.ranks)) {
            const int index = leaves.at(rank).index;
            if (lasts.isEmpty() || index >= largest) {
                lasts.append(rank);
                largest = index;
            } else {
                plain.append(rank);
            }
        }
        group.page = plain;
        for (int i = lasts.size() - 1; i >= 0; --i)
            group.page.append(lasts.at(i));
        if (byIndex) {
            *byIndex = group.ranks;
            std::stable_sort(byIndex->begin(), byIndex->end(),
                             [this](int a, int b) { return leaves.at(a).index < leaves.at(b).index; });
        }
    }
};
