#pragma once
// Small element kinds for the element and document tests. The real shape,
// path, text, merge and distortion classes join the model later; these
// stand-ins carry just the tag, node type and geometry a test needs.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementKindServices.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementG.h"
#include "SVGGlobal.h"

#include <QPainter>

namespace fixtures {

// A rectangle built from "x", "y", "width", "height"; hit inside its path.
class TestRect : public CSVGElementShape {
public:
    explicit TestRect(CSVGDocument* doc, const std::wstring& tag = L"rect", unsigned short type = 77)
        : CSVGElementShape(doc, tag, type)
    {}
    void resetPath() override
    {
        m_originalPath = QPainterPath();
        const float x = getFloatAttribute(L"x"), y = getFloatAttribute(L"y");
        const float w = getFloatAttribute(L"width"), h = getFloatAttribute(L"height");
        m_originalPath.addRect(QRectF(x, y, w, h));
        m_bbox = CSVGRectF(x, y, w, h);
        ++resetCount;
        CSVGElementShape::resetPath();
    }
    bool IsPtInShape(float x, int y, std::wstring&, std::wstring& second) override
    {
        if (!GetPainterPath().contains(QPointF(x, y)))
            return false;
        second = getAttributeId();
        return true;
    }
    void Draw(QPainter* painter, const CSVGMatrix* matrix) override
    {
        ++drawCount;
        drawOrder().push_back(this);
        CSVGElementShape::Draw(painter, matrix);
    }
    static std::vector<CSVGElementShape*>& drawOrder()
    {
        static std::vector<CSVGElementShape*> order;
        return order;
    }
    void setBox(const CSVGRectF& box) { m_bbox = box; }
    int drawCount = 0;
    int resetCount = 0;
};

inline TestRect* rect(CSVGDocument* doc, float x, float y, float w, float h, const std::wstring& id = L"")
{
    auto* r = new TestRect(doc);
    r->setAttribute(L"x", global.ftostring(x), false);
    r->setAttribute(L"y", global.ftostring(y), false);
    r->setAttribute(L"width", global.ftostring(w), false);
    r->setAttribute(L"height", global.ftostring(h), false);
    if (!id.empty())
        r->setAttribute(L"id", id, false);
    r->setRect(QRectF(x, y, w, h));
    r->setCenter(QRectF(x, y, w, h).center());
    return r;
}

// Shape kinds without their own class yet: a leaf shape of a given tag.
inline TestRect* leaf(CSVGDocument* doc, const std::wstring& tag, unsigned short type)
{
    return new TestRect(doc, tag, type);
}

// A container of a group kind (merge, distort, switch ...).
class TestGroup : public CSVGElementG {
public:
    TestGroup(CSVGDocument* doc, const std::wstring& tag, unsigned short type, int mergeType = -1)
        : CSVGElementG(doc, tag, type)
    {
        setMergeType(mergeType);
    }
};

inline TestGroup* merge(CSVGDocument* doc, int kind)
{
    return new TestGroup(doc, L"merge", 97, kind);
}

inline TestGroup* distort(CSVGDocument* doc)
{
    return new TestGroup(doc, L"distort", 98);
}

// A text with the services the drawable base and the grid ask of a text.
class TestText : public TestRect, public CSVGTextShapeServices {
public:
    explicit TestText(CSVGDocument* doc) : TestRect(doc, L"text", 85) {}
    QList<QPainterPath> GetBasePaths() const override { return basePaths; }
    QRectF getEditBoundingRect() override { return editRect; }
    float getCurvature() const override { return curvature; }
    bool hasCurveGuideCircle() const override { return !guide.isEmpty(); }
    QPainterPath getCurveGuideCirclePath() const override { return guide; }
    QList<QPainterPath> basePaths;
    QRectF editRect;
    float curvature = 0;
    QPainterPath guide;
};

inline QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

}  // namespace fixtures
