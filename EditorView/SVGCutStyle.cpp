#include "SVGCutStyle.h"

#include <algorithm>

namespace SVGCutStyle {

const std::vector<std::wstring>& names()
{
    static const std::vector<std::wstring> list{L"ctype",        L"stroke-dasharray", L"stroke",     L"stroke-width",
                                                L"stroke-opacity", L"fill",            L"fill-opacity", L"color-name",
                                                L"style",        L"opacity",          L"class"};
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

}  // namespace SVGCutStyle
