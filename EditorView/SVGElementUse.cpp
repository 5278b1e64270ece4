#include "SVGElementUse.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"

#include <set>

namespace {

// Uses whose resetPath or calBBox is running on this thread: a chain of uses
// that comes back to one of them stops there instead of recursing.
std::set<const CSVGElementUse*>& activeUses()
{
    thread_local std::set<const CSVGElementUse*> active;
    return active;
}

class ActiveGuard {
public:
    explicit ActiveGuard(const CSVGElementUse* use) : m_use(use), m_entered(activeUses().insert(use).second) {}
    ~ActiveGuard()
    {
        if (m_entered)
            activeUses().erase(m_use);
    }
    ActiveGuard(const ActiveGuard&) = delete;
    ActiveGuard& operator=(const ActiveGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    const CSVGElementUse* m_use;
    bool m_entered;
};

}  // namespace

CSVGElementUse::CSVGElementUse(CSVGDocument* document) : CSVGElementShape(document, L"use", SVGNode::Use) {}

CSVGElementUse::~CSVGElementUse() = default;

CSVGElement* CSVGElementUse::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElementStyleable::cloneNode(deep);
    if (auto* use = dynamic_cast<CSVGElementUse*>(copy)) {
        use->m_href = m_href;
        use->m_x = m_x;
        use->m_y = m_y;
    }
    return copy;
}

void CSVGElementUse::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"x" || name == L"y" || name == L"xlink:href" || name == L"href") {
        if (name == L"x")
            m_x = global.atof_3(value);
        else if (name == L"y")
            m_y = global.atof_3(value);
        else
            m_href = value;
        if (notify)
            pathHasChange();
        CSVGElement::setAttribute(name, value, notify);
        return;
    }
    CSVGElementStyleable::setAttribute(name, value, notify);
}

CSVGElement* CSVGElementUse::getUseElement() const
{
    if (m_href.empty() || !m_ownerDocument)
        return nullptr;
    return m_ownerDocument->getElementById(global.UrlStringGetId(m_href));
}

CSVGElementShape* CSVGElementUse::usableTarget() const
{
    CSVGElement* target = getUseElement();
    if (!target || target == this || !target->IsShape() || target->containsElement(const_cast<CSVGElementUse*>(this)))
        return nullptr;
    return static_cast<CSVGElementShape*>(target);
}

void CSVGElementUse::resetPath()
{
    const ActiveGuard guard(this);
    if (guard.entered()) {
        if (CSVGElementShape* target = usableTarget()) {
            target->resetUseMatrix(this);
            target->ResetStyleUsed(this);
        }
    }
    CSVGElementShape::resetPath();
}

void CSVGElementUse::calBBox()
{
    m_bbox.Empty();
    const ActiveGuard guard(this);
    if (guard.entered()) {
        if (CSVGElementShape* target = usableTarget())
            m_bbox = target->getBBox();
    }
    CSVGMatrix shift;
    shift.Translate(m_x, m_y);
    m_bbox = m_bbox.matrixTransform(shift);
}

bool CSVGElementUse::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    CSVGMatrix back = getUsedMatrix();
    back.Inverse();
    const CSVGPointF p = CSVGPointF(x, static_cast<float>(y)).matrixTransform(back);
    const std::wstring widthText = CSVGElementStyleable::getUseStyle(global.getIndexByAttrName(L"stroke-width"));
    const float width = widthText.empty() ? 0.0f : global.atof_3(widthText);
    if (!m_bbox.Inflate(width, width).PtInRect(p))
        return false;
    second = getAttributeId();
    return true;
}
