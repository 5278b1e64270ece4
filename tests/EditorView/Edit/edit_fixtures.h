#pragma once
// Small trees for the editing-core and undo tests, built through the
// document's factory.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementG.h"
#include "SVGElementPath.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementLife.h"
#include "TestSupport.h"

#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace editfx {

// The family of the font shipped with the tests (empty when it is missing).
inline QString testFontFamily()
{
    return testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
}

inline QString qs(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

inline CSVGElementShape* sh(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e);
}

// Centre, rectangle and outline as the import code leaves them.
inline void settle(CSVGElementShape* s)
{
    const QRectF b = s->GetPainterPath().boundingRect();
    s->setRect(b);
    s->setCenter(b.center());
    s->calBBox();
    s->setPathHasChanged(false);  // as after the first drawing
}

// A rectangular path element.
inline CSVGElementShape* path(CSVGDocument& doc, qreal x, qreal y, qreal w, qreal h, const std::wstring& id)
{
    auto* p = sh(doc.createElement(L"path"));
    QPainterPath outline;
    outline.addRect(QRectF(x, y, w, h));
    p->setAttribute(L"d", global.pathToString(outline), false);
    if (!id.empty())
        p->setAttribute(L"id", id, false);
    settle(p);
    return p;
}

inline CSVGElementShape* line(CSVGDocument& doc, float x1, float y1, float x2, float y2, const std::wstring& id)
{
    auto* l = sh(doc.createElement(L"line"));
    l->setFloatAttribute(L"x1", x1, false);
    l->setFloatAttribute(L"y1", y1, false);
    l->setFloatAttribute(L"x2", x2, false);
    l->setFloatAttribute(L"y2", y2, false);
    l->setAttribute(L"id", id, false);
    settle(l);
    return l;
}

inline CSVGElementShape* group(CSVGDocument& doc, const std::wstring& id)
{
    auto* g = sh(doc.createElement(L"g"));
    g->setAttribute(L"id", id, false);
    return g;
}

// A path whose destruction is counted.
class TrackedPath : public CSVGElementPath {
public:
    TrackedPath(CSVGDocument* doc, int* destroyed) : CSVGElementPath(doc), m_destroyed(destroyed) {}
    ~TrackedPath() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

inline TrackedPath* tracked(CSVGDocument& doc, int* destroyed, qreal x, const std::wstring& id)
{
    auto* p = new TrackedPath(&doc, destroyed);
    QPainterPath outline;
    outline.addRect(QRectF(x, 0, 10, 10));
    p->setAttribute(L"d", global.pathToString(outline), false);
    p->setAttribute(L"id", id, false);
    settle(p);
    return p;
}

// A group whose destruction is counted.
class TrackedGroup : public CSVGElementG {
public:
    TrackedGroup(CSVGDocument* doc, int* destroyed, const std::wstring& tag = L"g", unsigned short type = 60)
        : CSVGElementG(doc, tag, type), m_destroyed(destroyed)
    {}
    ~TrackedGroup() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// The ids of a parent's children, in order, joined with spaces.
inline QString childIds(CSVGElement* parent)
{
    QStringList ids;
    for (CSVGElement* c : parent->childList())
        ids << qs(c->getAttribute(L"id"));
    return ids.join(QLatin1Char(' '));
}

inline QString selectionIds(CSVGDocument& doc)
{
    QStringList ids;
    for (CSVGElement* c : doc.GetSelectElements())
        ids << qs(c->getAttribute(L"id"));
    return ids.join(QLatin1Char(' '));
}

inline bool sameRect(const QRectF& a, const QRectF& b, qreal eps = 1e-3)
{
    return qAbs(a.x() - b.x()) < eps && qAbs(a.y() - b.y()) < eps && qAbs(a.width() - b.width()) < eps
           && qAbs(a.height() - b.height()) < eps;
}

// A layer "L" at the root holding a group "g" of `count` paths in a row,
// "p0" to "p<count - 1>", boxed as a file read boxes them; their ids.
inline QStringList layerOfPaths(CSVGDocument& doc, int count)
{
    CSVGElementShape* layer = group(doc, L"L");
    CSVGElementShape* g = group(doc, L"g");
    doc.GetRootSVGElement()->addChild(layer, true, false);
    layer->addChild(g, true, false);
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        g->addChild(path(doc, 100 + 40 * i, 100, 30, 30, L"p" + std::to_wstring(i)), true, false);
        ids << QStringLiteral("p%1").arg(i);
    }
    int counter = 0;
    doc.ReSetChildElementIndex(doc.GetRootSVGElement(), counter);
    doc.updateParentElementRect(g, true);
    return ids;
}

// The ids of the records a sig_updateElement told, in order (its arguments).
inline QStringList toldIds(const QList<QVariant>& arguments)
{
    QStringList ids;
    for (const STRUCT_ELEMENT_DATA& record : arguments.at(0).value<QVector<STRUCT_ELEMENT_DATA>>())
        ids << record.attrs.value(QStringLiteral("id"));
    return ids;
}

// An 800 x 600 document at scale 1 whose helpers add elements and count the
// undo steps.
struct CanvasDoc {
    CSVGDocument doc;
    CanvasDoc()
    {
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
    }
    CSVGElement* root() { return doc.GetRootSVGElement(); }
    CSVGElementShape* add(CSVGElementShape* e, CSVGElement* parent = nullptr)
    {
        (parent ? parent : root())->addChild(e, true, false);
        int counter = 0;
        doc.ReSetChildElementIndex(root(), counter);
        if (parent)
            doc.updateParentElementRect(e, true);
        return e;
    }
    int steps() { return doc.undoManager()->count(); }
    void select(CSVGElement* e)
    {
        doc.ClearAllSelect();
        doc.AddToSelect(e);
    }
    // Adds the elements to the selection in the given order.
    void selectInOrder(std::initializer_list<CSVGElement*> elements)
    {
        for (CSVGElement* e : elements)
            doc.AddToSelect(e);
    }
};

// A merge group of `kind`, in no tree yet.
inline CSVGElementShape* merge(CSVGDocument& doc, int kind, const std::wstring& id)
{
    auto* m = sh(doc.createElement(L"merge"));
    m->setMergeType(kind);
    m->setAttribute(L"id", id, false);
    return m;
}

// A text of size 20 in `parent` (the root when null), laid out and numbered;
// in the test font unless a family is given.
inline CSVGElementText* text(CanvasDoc& d, const std::wstring& value, const std::wstring& id = L"t",
                             CSVGElement* parent = nullptr, const std::wstring& family = std::wstring())
{
    auto* t = static_cast<CSVGElementText*>(d.doc.createElement(L"text"));
    (parent ? parent : d.root())->addChild(t, true, false);
    t->setAttribute(L"font-family", family.empty() ? testFontFamily().toStdWString() : family, false);
    t->setAttribute(L"font-size", L"20", false);
    t->setAttribute(L"id", id, false);
    t->setNodeValue(value, false);
    t->resetPath(true);
    t->resetMatrix(true);
    d.doc.updateParentElementRect(t, true);
    int counter = 0;
    d.doc.ReSetChildElementIndex(d.root(), counter);
    return t;
}

// A text in editing, selected alone, with the caret at its end and no
// character selected.
inline CSVGElementText* editedText(CanvasDoc& d, const std::wstring& value)
{
    CSVGElementText* t = text(d, value);
    d.select(t);
    d.doc.EditText();
    t->updateSelectIndex(CSVGRectF());
    return t;
}

// Selects the characters numbered `first` to `last` (the first is 1) of a
// text by a box over their middles.
inline void selectCharacters(CSVGElementText* t, int first, int last)
{
    const std::map<int, CSVGRectF> boxes = t->getContentRectData();
    QRectF r;
    for (int i = first; i <= last; ++i) {
        const CSVGRectF b = boxes.at(i);
        r = r.united(QRectF(b.x, b.y, b.width, b.height)
                         .adjusted(b.width * 0.3, b.height * 0.3, -b.width * 0.3, -b.height * 0.3));
    }
    t->updateSelectIndex(CSVGRectF(float(r.x()), float(r.y()), float(r.width()), float(r.height())));
}

}  // namespace editfx
