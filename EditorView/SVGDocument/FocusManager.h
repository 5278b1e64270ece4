#pragma once
// Selection handles of the design canvas.
//
// CFocusForElement holds the interaction geometry drawn around one element:
// handle points (resize handles, rotation zones, the rotate knob, the ends
// of a line, the vertices of a polyline), frame lines (the box and a small
// cross at the centre) and, for a text being edited, the caret. Everything
// is in document coordinates; sizes meant in widget pixels are converted
// with the document's screen scale in force when the handles are built.
//
// CFocusManager is the document's list of focus objects (at most one per
// element) and answers which handle lies under a widget point.
//
// GUI thread only; nothing is locked.

#include "SVGLineF.h"
#include "SVGPointF.h"

#include <QColor>
#include <QVector>

class CSVGElement;

// Handle codes of FOCUS_POINT_INFO::handleKind.
namespace FocusHandle {
constexpr int None = -1;
constexpr int ResizeTopLeft = 10000;
constexpr int ResizeTop = 10001;
constexpr int ResizeTopRight = 10002;
constexpr int ResizeRight = 10003;
constexpr int ResizeBottomRight = 10004;
constexpr int ResizeBottom = 10005;
constexpr int ResizeBottomLeft = 10006;
constexpr int ResizeLeft = 10007;
constexpr int RotateTopLeft = 10008;
constexpr int RotateTopRight = 10009;
constexpr int RotateBottomRight = 10010;
constexpr int RotateBottomLeft = 10011;
constexpr int RotateKnob = 10012;
constexpr int ThinTop = 20001;
constexpr int ThinRight = 20002;
constexpr int ThinBottom = 20003;
constexpr int ThinLeft = 20004;
constexpr int ThinRotateTop = 20005;
constexpr int ThinRotateRight = 20006;
constexpr int ThinRotateBottom = 20007;
constexpr int ThinRotateLeft = 20008;

// Rotation zones (never drawn as boxes).
inline bool isRotationZone(int kind)
{
    return (kind >= RotateTopLeft && kind <= RotateBottomLeft) || (kind >= ThinRotateTop && kind <= ThinRotateLeft);
}
}  // namespace FocusHandle

// One handle point.
struct FOCUS_POINT_INFO {
    CSVGPointF point;
    QColor color = QColor(Qt::green);
    int handleKind = FocusHandle::None;
    int subIndex = -1;
    CSVGElement* element = nullptr;
};

// One frame line.
struct FOCUS_LINE_INFO {
    CSVGLineF line;
    int width = 2;
    QColor color;
    int penStyle = 1;
};

// The caret of a text being edited.
struct FLASH_FOCUS_INFO {
    CSVGLineF line;
    int width = 4;
    QColor color = QColor(0, 0, 0);
    CSVGLineF line2;
    int width2 = 1;
    QColor color2 = QColor(Qt::transparent);
};

class CFocusForElement {
public:
    // The colour has no effect: every handle record carries white.
    CFocusForElement(CSVGElement* element, const QColor& color);
    ~CFocusForElement();
    CFocusForElement(const CFocusForElement&) = delete;
    CFocusForElement& operator=(const CFocusForElement&) = delete;

    CSVGElement* GetElement() const { return element; }
    // Throws the old geometry away and builds it from the element's current
    // state. `caret` (0 or more) places the caret of a text being edited;
    // -1 means no caret; other kinds ignore it.
    void ResetFocus(int caret);
    QVector<FOCUS_POINT_INFO> GetFocusPoints() const { return focusPoints; }
    QVector<FOCUS_LINE_INFO> GetFocusLines() const { return focusLines; }
    // Owned by this object; invalid after the next ResetFocus.
    FLASH_FOCUS_INFO* GetFlashFocus() const { return flashFocus; }

private:
    void addPoint(const CSVGPointF& p, int kind);
    void addLine(const CSVGPointF& a, const CSVGPointF& b, const QColor& lineColor);
    void addBox(const CSVGPointF& nw, const CSVGPointF& ne, const CSVGPointF& se, const CSVGPointF& sw,
                const QColor& lineColor);
    void buildLine(int caret);
    void buildFramed(unsigned short type);
    void buildPolygon();
    void buildPolyline();
    void buildRotatedFrame(bool group);
    void buildEditedText(int caret);

    CSVGElement* element;
    QColor color;
    QVector<FOCUS_POINT_INFO> focusPoints;
    QVector<FOCUS_LINE_INFO> focusLines;
    FLASH_FOCUS_INFO* flashFocus = nullptr;
};

class CFocusManager {
public:
    CFocusManager() = default;
    ~CFocusManager();
    CFocusManager(const CFocusManager&) = delete;
    CFocusManager& operator=(const CFocusManager&) = delete;

    void ClearAll();
    CFocusForElement* AddElement(CSVGElement* element, const QColor& color);
    CFocusForElement* ResetFocus(CSVGElement* element, int caret);
    void ResetAllFocus();
    void RemoveElement(CSVGElement* element);
    QVector<CFocusForElement*> GetFocusElement() const { return focusList; }
    FLASH_FOCUS_INFO* GetFlashFocus() const;
    // The first handle of the element's focus object whose hit area (in
    // widget pixels) contains `point`, else the no-handle record.
    FOCUS_POINT_INFO GetElementFocusPointInfo(CSVGElement* element, const CSVGPointF& point) const;

private:
    CFocusForElement* find(CSVGElement* element) const;

    QVector<CFocusForElement*> focusList;
};
