#pragma once
// CSVGDocument::InitElement in pieces: the element, and for a group its
// content, imported element by element, each call of proceed() until its
// deadline has passed. Between two calls the caller lets the event loop run
// (the design window stays answering while a large file comes in); the
// elements being imported lie outside the design meanwhile.

#include <QDeadlineTimer>
#include <QString>

#include <memory>

class CSVGDocument;
class CSVGElement;

class SVGImportSteps {
public:
    SVGImportSteps(CSVGDocument* document, CSVGElement* element, const QString& name);
    ~SVGImportSteps();
    SVGImportSteps(const SVGImportSteps&) = delete;
    SVGImportSteps& operator=(const SVGImportSteps&) = delete;

    // Imports until `deadline` has passed (one element at least); true once
    // the whole element is imported.
    bool proceed(const QDeadlineTimer& deadline);
    // What the element became, as InitElement answers it (once done).
    CSVGElement* result() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
