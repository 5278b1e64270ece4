// Drawing tools of the document: the ready-made rectangular path and the
// new text, and the text-toolbar flags.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "Undo/SVGElementLife.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace svgedit;

bool isMultiLineText(CSVGElement* text)
{
    if (!text)
        return false;
    if (CSVGTextServices* services = svgedit::text(text))
        if (services->HasChildTSpan())
            return true;
    const std::wstring value = text->getNodeValue();
    return value.find(L'\r') != std::wstring::npos || value.find(L'\n') != std::wstring::npos;
}

namespace {

// Two elements begin at the same place when the top-left corners of their
// outlines lie within half a placing step of each other.
constexpr qreal kSamePlace = 10.0;
// Room left between a new element and the element it is put beside.
constexpr qreal kBesideGap = 20.0;

bool samePlace(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) <= kSamePlace && std::fabs(a.y() - b.y()) <= kSamePlace;
}

}  // namespace

QPoint CSVGDocument::besideWhatBeginsThere(const QRectF& placed, const CSVGElement* added)
{
    // The design's elements as a person sees them: the top-level ones, by
    // their visible outlines (a hidden one takes no place).
    std::vector<CSVGElementShape*> tops;
    if (m_root)
        for (CSVGElement* e : m_root->childList())
            if (e && e != added && e->IsShape())
                tops.push_back(static_cast<CSVGElementShape*>(e));
    const auto beginsAt = [&](const QPointF& corner) {
        return std::find_if(tops.begin(), tops.end(), [&corner](CSVGElementShape* e) {
            // The corner first (one that shows nothing answers the origin),
            // then whether it shows anything at all.
            return samePlace(e->getShapeCorner(), corner) && !e->getBoundingRect().isNull();
        });
    };
    const auto occupier = beginsAt(placed.topLeft());
    if (occupier == tops.end())
        return QPoint();
    QList<QRectF> others;
    others.reserve(static_cast<int>(tops.size()));
    for (CSVGElementShape* e : tops)
        others << e->getBoundingRect();
    // The part of the canvas the view shows, in document units (none before
    // the view has its size).
    QRectF view;
    if (m_viewWidth > 20 && m_viewHeight > 20) {
        CSVGMatrix inverse = m_screenMatrix;
        inverse.Inverse();
        view = global.SVGMatrixToQTransform(inverse).mapRect(visibleCanvasArea());
    }
    // Beside the element there: below it, right of it, above or left of it,
    // inside the view and on no other element; a side another element takes
    // is tried beside that element in turn.
    QList<int> besides{static_cast<int>(occupier - tops.begin())};
    for (int next = 0; next < besides.size(); ++next) {
        const QRectF o = others.at(besides.at(next));
        const QPointF corners[] = {{o.left(), o.bottom() + kBesideGap},
                                   {o.right() + kBesideGap, o.top()},
                                   {o.left(), o.top() - kBesideGap - placed.height()},
                                   {o.left() - kBesideGap - placed.width(), o.top()}};
        for (const QPointF& corner : corners) {
            const QPoint offset = (corner - placed.topLeft()).toPoint();
            const QRectF box = placed.translated(offset);
            if (!view.isEmpty() && !view.contains(box))
                continue;
            const auto over =
                std::find_if(others.begin(), others.end(), [&box](const QRectF& r) { return r.intersects(box); });
            if (over == others.end())
                return offset;
            const int index = static_cast<int>(over - others.begin());
            if (!besides.contains(index))
                besides << index;
        }
    }
    // No room beside any of them: a step on from each element beginning
    // where it would.
    QPoint offset;
    for (size_t step = 0; step < tops.size() && beginsAt(placed.topLeft() + offset) != tops.end(); ++step)
        offset += QPoint(20, 20);
    return offset;
}

bool hasTextCurvature(CSVGElement* element)
{
    if (!element)
        return false;
    return std::fabs(global.atof_3(element->getAttribute(L"text-curvature"))) > 0.0001f;
}

void setTextToolbarFlags(QMap<int, QString>& map, bool shown, bool enabled, bool curved)
{
    map.insert(-101, shown ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(-102, enabled ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(-103, curved ? QStringLiteral("1") : QStringLiteral("0"));
}

void CSVGDocument::SetDrawTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values, bool edit,
                               bool usePairs)
{
    if (refuseWhileBusy("SetDrawTool"))
        return;
    // The chosen tool becomes current; the path and text tools act at once
    // and go back to the select tool below.
    m_drawTool = tool;
    if (tool == 9) {
        CSVGElement* created = createElement(L"path");
        CSVGElementShape* p = shape(created);
        if (!p) {
            delete created;
            return;
        }
        p->setAttribute(L"stroke", L"#000000", true);
        p->setAttribute(L"stroke-width", L"1", true);
        p->setAttribute(L"stroke-dasharray", L"", true);
        p->setAttribute(L"stroke-opacity", L"1", true);
        p->setAttribute(L"fill", L"#242421", true);
        p->setAttribute(L"fill-opacity", L"1", true);
        p->setAttribute(L"ctype", L"_ct_jc", true);
        const std::wstring id = GenerateId(p->getTagName());
        p->setAttribute(L"id", id, false);
        p->setAttribute(L"name", id, false);
        QPainterPath rect;
        rect.addRect(QRectF(100, 100, 100, 50));
        p->setAttribute(L"d", global.pathToString(rect), true);
        const QRectF b = p->GetPainterPath().boundingRect();
        p->setRect(b);
        writeRectAttributes(p, b);
        p->setCenter(QPointF(b.x() + b.width() * 0.5, b.y() + b.height() * 0.5));
        if (m_undoManager)
            m_undoManager->addCommand(new UndoCommandAdd(this, m_root, p));
        AddElementToArea(p);
        ClearAllSelect();
        AddToSelect(p, QColor(Qt::green), true);
        m_drawTool = 0;
        return;
    }
    if (tool != 12)
        return;

    m_redrawAreas = true;
    CSVGElement* created = createElement(L"text");
    CSVGElementShape* t = shape(created);
    if (!t) {
        // No text element kind in this build.
        delete created;
        return;
    }
    t->setAttribute(L"stroke", L"#000000", true);
    t->setAttribute(L"stroke-width", L"1", true);
    t->setAttribute(L"stroke-opacity", L"1", true);
    t->setAttribute(L"fill-opacity", L"1", true);
    t->setAttribute(L"fill", L"#4D4D4D", true);
    t->setAttribute(L"font-size", L"72pt", true);
    t->setAttribute(L"letter-spacing", L"0", true);
    t->setAttribute(L"leading", L"0", true);
    t->setFloatAttribute(L"x", 0, true);
    t->setFloatAttribute(L"y", 0, true);
    const QString s = tr("cut_Text");
    t->setAttribute(L"textcontent", s.toStdWString(), true);
    t->setNodeValue(s.toStdWString(), true);
    if (usePairs) {
        t->setAttribute(L"ctype", L"_ct_hb", true);
        const size_t n = std::min(names.size(), values.size());
        for (size_t i = 0; i < n; ++i)
            t->setAttribute(names[i], values[i], true);
    } else {
        t->setAttribute(L"ctype", L"_ct_jc", true);
        t->setAttribute(L"font-family", L"Source Han Sans", true);
        t->setAttribute(L"font-name", L"思源黑体", true);
        t->setAttribute(L"font-id", L"-1", true);
        t->setAttribute(L"json-font-id", L"-1", true);
        t->setAttribute(L"font-style", L"Regular", true);
    }
    const std::wstring id = GenerateId(t->getTagName());
    t->setAttribute(L"id", id, false);
    t->setAttribute(L"layer-id", id, true);
    t->setAttribute(L"name", t->getNodeValue(), false);
    t->setAttribute(L"color-name", L"黑色", true);
    t->setAttribute(L"text-anchor", L"middle", true);

    resetTextFocus(false);
    t->resetUseMatrix(nullptr);
    if (CSVGTextServices* services = svgedit::text(t))
        services->resetPath(true);
    const QRectF laidOut = t->GetPainterPath().boundingRect();
    const QPoint at = m_placePoint + besideWhatBeginsThere(laidOut.translated(m_placePoint), t);
    TranslateG(QTransform::fromTranslate(at.x(), at.y()), t, false);
    m_placePoint = at + QPoint(20, 20);

    const QRectF b = t->GetPainterPath().boundingRect();
    const QTransform m = QTransform::fromTranslate(b.x(), b.y());
    t->setTotalQTransform(m);
    t->setAttribute(L"transform", global.QTransformToSVGMatrix(m).getText(), true);
    t->setRect(b);
    writeRectAttributes(t, b);
    t->setCenter(b.center());

    AddElementToArea(t);
    if (m_undoManager)
        m_undoManager->addCommand(new UndoCommandAdd(this, m_root, t));
    ClearAllSelect();
    AddToSelect(t, QColor(Qt::green), true);
    checkedCopyElement(t);
    updateParentElementRect(m_focusPointInfo, true, nullptr);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    int counter = 0;
    ReSetChildElementIndex(m_root, counter);
    ResetSelectElementToAreaIfChange();

    QMap<int, QString> map = global.stdmapToQMap(t->getMapAttrValue());
    const bool multi = isMultiLineText(t);
    setTextToolbarFlags(map, !multi, !multi, hasTextCurvature(t));
    emit sig_textToolbarChange(map, true);

    showElementInCanvas(t);

    if (edit) {
        m_textEditIndex = s.length();
        QTimer::singleShot(0, this, [this]() {
            EditText();
            UpdatePropertyInfo(false);
        });
    } else {
        m_textEditIndex = -1;
    }
    m_drawTool = 0;
    emit sig_addElement(QVector<STRUCT_ELEMENT_DATA>{t->getElementInfo()});
    emit sig_saveDoProject();
    // The element may be gone (undone and freed) when the timer fires.
    const quint64 serial = svgElementLife::serial(t);
    QTimer::singleShot(20, this, [this, t, serial]() {
        if (svgElementLife::isAlive(t, serial))
            emit sig_addSelectElement(t->getElementInfo(), true);
    });
}
