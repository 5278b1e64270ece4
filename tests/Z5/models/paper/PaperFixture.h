#pragma once
// A paper with items placed where a test wants them, and helpers to read the
// paper's item list by name.

#include "CanvasPaper.h"
#include "CanvasShape.h"

#include <QStringList>

#include <memory>

namespace paperfixture {

// A shape of the given size placed at (x, y) through the paper's creation
// path, without becoming the last created item and without being selected.
inline CanvasShape* addShape(CanvasPaper& paper, const QString& name, double x, double y, double w = 100,
                             double h = 100)
{
    auto* shape = new CanvasShape(&paper);
    shape->setObjectName(name);
    shape->setSize(QSizeF(w, h));
    paper.finishCreateItem(shape, x, y, false, true, true);
    return shape;
}

// The object names of the paper's items, bottom first.
inline QStringList names(const QList<CanvasItem*>& items)
{
    QStringList out;
    for (CanvasItem* item : items)
        out.append(item ? item->objectName() : QStringLiteral("null"));
    return out;
}

inline QList<double> zValues(const CanvasPaper& paper)
{
    QList<double> out;
    for (CanvasItem* item : paper.items())
        out.append(item->z());
    return out;
}

// A paper with three shapes A, B, C (bottom to top) in a row.
struct ThreeShapes {
    ThreeShapes()
    {
        a = addShape(paper, QStringLiteral("A"), 100, 100);
        b = addShape(paper, QStringLiteral("B"), 300, 100);
        c = addShape(paper, QStringLiteral("C"), 500, 100);
    }
    CanvasPaper paper;
    CanvasShape* a = nullptr;
    CanvasShape* b = nullptr;
    CanvasShape* c = nullptr;
};

}  // namespace paperfixture
