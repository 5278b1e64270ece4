#pragma once
// CSVGElementStyleClass: one class rule of a style sheet: the class name and
// the declarations between its braces, as text and as a map from property
// name to value. A plain value class; its owner (a style element, or a copy
// made for the clipboard) creates and deletes it.

#include <QMap>

#include <string>
#include <vector>

class CSVGElementStyleClass {
public:
    CSVGElementStyleClass() = default;

    // A new record, owned by the caller, with copies of the three fields.
    CSVGElementStyleClass* Clone() const;

    void setName(const std::wstring& name) { m_name = name; }
    std::wstring getName() const { return m_name; }
    // The declaration text last given to parseClass.
    std::wstring getText() const { return m_text; }

    // Replaces text and map with the declarations of a zero-terminated
    // buffer ("name: value" separated by ";", tab or line breaks; names and
    // values trimmed; a later declaration of a name replaces the earlier
    // one; a declaration without ":" reuses the previous name with an empty
    // value). A null buffer does nothing.
    void parseClass(const wchar_t* buffer);

    // The value of a property; empty for an empty or unknown name.
    std::wstring getAttr(const std::wstring& name) const;
    // The property map, ordered by property name.
    const QMap<std::wstring, std::wstring>& getAttrs() const { return m_attributes; }
    // The ids the rule's "fill" refers to through "url(" (at most one).
    std::vector<std::wstring> GetUrlIDs() const;

private:
    QMap<std::wstring, std::wstring> m_attributes;
    std::wstring m_name;
    std::wstring m_text;
};
