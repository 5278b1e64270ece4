#include "SVGCutStyle.h"

#include "SVGElement/SVGElement.h"
#include "SVGGlobal.h"

#include <algorithm>

namespace SVGCutStyle {

const std::vector<std::wstring>& names()
{
    static const std::vector<std::wstring> list{
        L"ctype",        L"stroke-dasharray", L"stroke", L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity", L"color-name",       L"style",  L"opacity",      L"class"};
    return list;
}

const std::vector<std::wstring>& attachNames()
{
    static const std::vector<std::wstring> list(names().begin() + 1, names().end());
    return list;
}

bool isAttachName(const std::wstring& name)
{
    const auto& list = attachNames();
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::vector<std::pair<std::wstring, std::wstring>> carried(CSVGElement* element, const std::vector<std::wstring>& names)
{
    std::vector<std::pair<std::wstring, std::wstring>> out;
    if (!element)
        return out;
    for (const auto& entry : element->getMapAttrValue()) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (std::find(names.begin(), names.end(), name) != names.end())
            out.emplace_back(name, entry.second);
    }
    return out;
}

}  // namespace SVGCutStyle
