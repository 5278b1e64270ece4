#pragma once
// Helpers of the element check tests: elements made through the document's
// factory or, for kinds whose classes are not part of the model yet (text,
// merge), as plain drawable or group elements of that node type; machine
// families set through Common; fixture mats and papers.

#include "Common.h"
#include "PlateData.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGComplianceSource.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementG.h"

#include <QPainterPath>

#include <initializer_list>
#include <utility>

namespace checks {

using Attr = std::pair<const wchar_t*, const wchar_t*>;

constexpr double kUnitsPerCm = 28.35;

inline void setAttrs(CSVGElement* e, std::initializer_list<Attr> attrs)
{
    for (const Attr& a : attrs)
        e->setAttribute(a.first, a.second, false);
}

template <typename T = CSVGElementShape>
T* make(CSVGDocument& doc, const wchar_t* tag, std::initializer_list<Attr> attrs = {})
{
    T* e = dynamic_cast<T*>(doc.createElement(tag));
    if (e)
        setAttrs(e, attrs);
    return e;
}

// A rectangle of the given size in centimetres at the origin.
inline CSVGElementShape* rectCm(CSVGDocument& doc, double wCm, double hCm, std::initializer_list<Attr> attrs = {})
{
    CSVGElementShape* r = make(doc, L"rect", attrs);
    r->setFloatAttribute(L"width", static_cast<float>(wCm * kUnitsPerCm), false);
    r->setFloatAttribute(L"height", static_cast<float>(hCm * kUnitsPerCm), false);
    return r;
}

// A text node (node type 85) whose outline is the given path.
inline CSVGElementShape* textWithOutline(CSVGDocument& doc, const QPainterPath& outline,
                                         std::initializer_list<Attr> attrs = {})
{
    auto* t = new CSVGElementShape(&doc, L"text", SVGNode::Text);
    setAttrs(t, attrs);
    t->setPath(outline);
    return t;
}

// A merge (node type 97) of the given merge type holding the children.
inline CSVGElementShape* merge(CSVGDocument& doc, int mergeType, std::initializer_list<CSVGElement*> children,
                               std::initializer_list<Attr> attrs = {})
{
    auto* m = new CSVGElementG(&doc, L"merge", SVGNode::Merge);
    m->setMergeType(mergeType);
    setAttrs(m, attrs);
    for (CSVGElement* c : children)
        m->addChild(c, false, false);
    return m;
}

inline CSVGElementShape* group(CSVGDocument& doc, std::initializer_list<CSVGElement*> children)
{
    auto* g = make(doc, L"g");
    for (CSVGElement* c : children)
        g->addChild(c, false, false);
    return g;
}

// The machine family through Common's model table: "K7", "K8", "K9" or "".
inline void setFamily(const QString& family)
{
    Common::resetModelFamilyTable();
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.type = family == QLatin1String("K7")   ? QStringLiteral("M72")
                  : family == QLatin1String("K8") ? QStringLiteral("M74")
                  : family == QLatin1String("K9") ? QStringLiteral("M76")
                                                  : QStringLiteral("Z500");
    Common::Instance()->setCurrentDeviceData(device);
}

inline STRUCT_BASE_PLATE_DATA mat(const QString& type, double w, double h, const QString& spec = QString(),
                                  double offset = 0.5, double border = 0)
{
    STRUCT_BASE_PLATE_DATA m;
    m.type = type;
    m.width = w;
    m.height = h;
    m.spec = spec;
    m.contentOffset = {offset, offset, offset, offset};
    m.border = {border, border, border, border};
    return m;
}

// Fixture mats and paper; the family stays Common's.
struct FixtureSource : CSVGComplianceSource {
    QList<STRUCT_BASE_PLATE_DATA> mats;
    STRUCT_BASE_PLATE_DATA defaultMat;
    STRUCT_PAPER_DATA paper;

    QList<STRUCT_BASE_PLATE_DATA> getBasePlateData() const override { return mats; }
    STRUCT_BASE_PLATE_DATA getDefaultPlateData() const override { return defaultMat; }
    STRUCT_PAPER_DATA getDefaultPaperData() const override { return paper; }
};

// Installs a fixture source for the lifetime of the guard.
struct SourceGuard {
    explicit SourceGuard(const CSVGComplianceSource* s) { CSVGComplianceSource::install(s); }
    ~SourceGuard() { CSVGComplianceSource::install(nullptr); }
};

}  // namespace checks
