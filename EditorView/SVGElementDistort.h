#pragma once
// CSVGElementDistort: the distortion group "distort". It keeps the kind
// ("distortType", 1 and up) and amount ("distortValue", a whole number) of
// the distortion; the bent outlines are computed by the tool-path library
// and stored on the descendants as their distorted paths (a text gets its
// distorted glyph list), so drawing and hit testing need not know the group.

#include "SVGElementG.h"

#include "ToolPathTypes.h"

#include <QPainterPath>

class CSVGElementDistort : public CSVGElementG {
public:
    explicit CSVGElementDistort(CSVGDocument* document);
    ~CSVGElementDistort() override;
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;

    // Recomputes the distorted outlines of all visible leaves below the
    // group in one call to the tool-path library. Callers clear the old
    // results first (CSVGElement::resetChildDistortPath).
    void resetDistortPath(bool flag);
    static QPainterPath bezierCurvesToPainterPath(const CNCContour& curves);

    int getDistortType() const { return m_type; }
    int getDistortValue() const { return m_value; }
    // The kind and amount the distortion was last computed with (they may
    // differ from the attributes while a preview runs).
    void setDistortState(int type, int value)
    {
        m_type = type;
        m_value = value;
    }
    // Distorts the outlines of `leaves` with one call to the tool-path
    // library (style `type` 1 to 9, strength `value`) and stores the results
    // on them: a text its distorted glyph list, any other shape its distorted
    // outline (turned back by its rotation); both their rectangle and centre.
    // Hidden leaves are left alone. Without any outline the library is
    // called only when `callWhenEmpty` is set.
    static void distortLeaves(const QList<CSVGElement*>& leaves, int value, int type, bool callWhenEmpty);

    // The distortion call; replaceable by tests to observe what is sent.
    using DistortFunction = std::vector<CNCContourList> (*)(std::vector<std::string>, float, int);
    static void setDistortFunction(DistortFunction function);

private:
    int m_type = 1;
    int m_value = 0;
};
