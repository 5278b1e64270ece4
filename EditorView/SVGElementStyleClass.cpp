#include "SVGElementStyleClass.h"

#include "SVGGlobal.h"
#include "SVGTextProperties.h"

#include <QString>

namespace {

bool isBreak(wchar_t c)
{
    return c == L'\t' || c == L'\n' || c == L'\r';
}

std::wstring trimmed(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed().toStdWString();
}

}  // namespace

CSVGElementStyleClass* CSVGElementStyleClass::Clone() const
{
    auto* copy = new CSVGElementStyleClass;
    copy->m_attributes = m_attributes;
    copy->m_name = m_name;
    copy->m_text = m_text;
    return copy;
}

void CSVGElementStyleClass::parseClass(const wchar_t* buffer)
{
    if (!buffer)
        return;
    m_text = buffer;
    m_attributes.clear();
    // A "font" shorthand stands for the font longhands it sets.
    std::wstring text = m_text;
    svgtext::expandFontShorthand(text);

    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (isBreak(text[i]) || text[i] == L' '))
        ++i;
    std::wstring lastName;
    while (i < n) {
        const size_t colon = text.find(L':', i);
        std::wstring name;
        std::wstring value;
        if (colon == std::wstring::npos) {
            name = lastName;
            i = n;
        } else {
            name = trimmed(text.substr(i, colon - i));
            size_t end = colon + 1;
            while (end < n && !isBreak(text[end]) && text[end] != L';')
                ++end;
            value = trimmed(text.substr(colon + 1, end - colon - 1));
            i = end;
        }
        m_attributes[name] = value;
        lastName = name;
        while (i < n && (isBreak(text[i]) || text[i] == L' ' || text[i] == L';'))
            ++i;
    }
}

std::wstring CSVGElementStyleClass::getAttr(const std::wstring& name) const
{
    if (name.empty())
        return std::wstring();
    return m_attributes.value(name);
}

std::vector<std::wstring> CSVGElementStyleClass::GetUrlIDs() const
{
    const std::wstring fill = getAttr(L"fill");
    if (fill.find(L"url(") == std::wstring::npos)
        return {};
    return {global.UrlStringGetId(fill)};
}
