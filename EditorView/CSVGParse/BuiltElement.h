#pragma once
// A new element the parse worker built for a step that runs later on the GUI
// thread (placing it in the design): freed with the step unless the step took
// it, since the step is dropped unrun when the document goes first.

class CSVGElement;

class BuiltElement {
public:
    explicit BuiltElement(CSVGElement* element) : m_element(element) {}
    ~BuiltElement();
    BuiltElement(const BuiltElement&) = delete;
    BuiltElement& operator=(const BuiltElement&) = delete;

    CSVGElement* get() const { return m_element; }
    // Hands the element over; it is no longer freed here.
    CSVGElement* take()
    {
        CSVGElement* e = m_element;
        m_element = nullptr;
        return e;
    }

private:
    CSVGElement* m_element;
};
