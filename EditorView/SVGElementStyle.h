#pragma once
// CSVGElementStyle: the "style" element, a style sheet of CSS class rules.
// It reads the CSS text of its content into class records (one per class
// name) and writes them back as CSS inside a character data section. It
// registers itself with its document for its whole life, so the document can
// look class names up (a sheet read on the parse worker registers when its
// tree reaches the GUI thread).

#include "SVGElement/SVGElement.h"

#include <vector>

class CSVGElementStyleClass;

class CSVGElementStyle : public CSVGElement {
public:
    explicit CSVGElementStyle(CSVGDocument* document);
    ~CSVGElementStyle() override;

    CSVGElement* cloneNodeWithId(bool deep) override;
    bool Toxml(std::wstring& out, int depth) override;
    // Collects the node value and the character data children and reads them.
    void parseReady() override;

    // Registers a sheet read on the document's worker with the document,
    // reading each rule of a class the document knows into that rule.
    // GUI thread.
    void joinDocument();
    // Reads class rules ".a,.b{...}" from a CSS text (other rules skipped).
    void parserValue(const std::wstring& text);

    // The last record of that name, null when none.
    CSVGElementStyleClass* getClassByName(const std::wstring& name) const;
    std::vector<std::wstring> GetClassNames() const;
    std::vector<CSVGElementStyleClass*> GetClass() const { return m_classes; }
    // Appends and takes the record unless one has the same declaration text
    // (then false, and the caller keeps it).
    bool addClass(CSVGElementStyleClass* rule);
    void Clear();

private:
    std::vector<CSVGElementStyleClass*> m_classes;
};
