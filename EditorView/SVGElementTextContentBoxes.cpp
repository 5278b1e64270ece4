// Edit boxes of a text run: SVG-font word boxes, boxes carried through
// transforms, caret and selection hit tests.

#include "SVGElementTextContent.h"

#include "SVGGlobal.h"

#include <QLineF>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

CSVGRectF fromQRect(const QRectF& r)
{
    return CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                     static_cast<float>(r.height()));
}

}  // namespace

QMap<int, CSVGRectF> CSVGElementTextContent::CalculateTextEditRect(QMap<int, CSVGRectF> rects)
{
    // Runs: consecutive indices with an outline form a word; an index
    // without outline (a line feed or a blank glyph) is a run of its own.
    std::vector<std::vector<int>> runs;
    std::vector<int> current;
    for (auto it = basePaths.constBegin(); it != basePaths.constEnd(); ++it) {
        if (!it.value().isEmpty()) {
            current.push_back(it.key());
            continue;
        }
        if (!current.empty()) {
            runs.push_back(current);
            current.clear();
        }
        runs.push_back({it.key()});
    }
    if (!current.empty())
        runs.push_back(current);

    baseBoundingRects.clear();
    bool havePrevious = false;
    float previousTop = 0.0f;
    float previousHeight = 0.0f;
    for (const std::vector<int>& run : runs) {
        const bool blank = run.size() == 1 && basePaths.value(run.front()).isEmpty();
        if (!blank) {
            qreal top = 0, bottom = 0;
            bool first = true;
            for (int k : run) {
                const QRectF ink = basePaths.value(k).boundingRect();
                if (first || ink.top() < top)
                    top = ink.top();
                if (first || ink.bottom() > bottom)
                    bottom = ink.bottom();
                first = false;
            }
            const float t = static_cast<float>(top);
            const float h = static_cast<float>(bottom - top);
            for (int k : run) {
                const CSVGRectF r = rects.value(k);
                baseBoundingRects.insert(k, CSVGRectF(r.x, t, r.width, h));
            }
            havePrevious = true;
            previousTop = t;
            previousHeight = h;
            continue;
        }
        const int k = run.front();
        const CSVGRectF r = rects.value(k);
        // A blank before any word has no word box to follow: it keeps its
        // own layout box.
        if (havePrevious)
            baseBoundingRects.insert(k, CSVGRectF(r.x, previousTop + 50.0f, r.width, previousHeight));
        else
            baseBoundingRects.insert(k, r);
    }
    return baseBoundingRects;
}

CSVGRectF CSVGElementTextContent::transformTextEditRect(const CSVGRectF& box, const QTransform& t)
{
    const QPointF c(static_cast<double>(box.x) + static_cast<double>(box.width) / 2.0,
                    static_cast<double>(box.y) + static_cast<double>(box.height) / 2.0);
    const QPointF mapped = t.map(c);
    const QPointF o = t.map(QPointF(0, 0));
    const double sx = QLineF(o, t.map(QPointF(1, 0))).length();
    const double sy = QLineF(o, t.map(QPointF(0, 1))).length();
    const double w = static_cast<double>(box.width) * sx;
    const double h = static_cast<double>(box.height) * sy;
    return CSVGRectF(static_cast<float>(mapped.x() - w / 2), static_cast<float>(mapped.y() - h / 2),
                     static_cast<float>(w), static_cast<float>(h));
}

CSVGRectF CSVGElementTextContent::GetTextBox(const std::wstring& text, float x, float y)
{
    QPainterPath path;
    path.addText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)), boxFont(), QString::fromStdWString(text));
    CSVGRectF box = fromQRect(path.boundingRect());
    const std::wstring anchor = getUseStyle(svgtext::attrIndex(L"text-anchor"));
    if (anchor.empty())
        return box;
    const float width = text == m_nodeValue ? box.width : GetTextBox(m_nodeValue, x, y).width;
    if (anchor == L"end")
        box.x -= width;
    else if (anchor == L"middle")
        box.x -= width / 2;
    return box;
}

CSVGRectF CSVGElementTextContent::GetTextBox(int index)
{
    if (!boundingRects.contains(index))
        return CSVGRectF(0, 0, 0, 0);
    CSVGRectF box = boundingRects.value(index);
    if (charValueData.value(index) == QChar(0x0A))
        box.width = 0;
    return box;
}

int CSVGElementTextContent::GetTextBoxIndex(float x, float y)
{
    // A point right of the last character's start (on its line or below)
    // is after it; where characters run from right to left, the last one
    // need not be the rightmost: the boxes tell first.
    const bool leftToRight = m_rightToLeft.isEmpty();
    if (!boundingRects.isEmpty() && leftToRight) {
        const CSVGRectF& last = boundingRects.last();
        if (x > last.x && y > last.y)
            return boundingRects.lastKey();
    }
    const CSVGPointF point(x, y);
    for (auto it = boundingRects.constBegin(); it != boundingRects.constEnd(); ++it) {
        const CSVGRectF& box = it.value();
        if (!box.PtInRect(point))
            continue;
        int k = it.key();
        for (auto same = boundingRects.constBegin(); same != it; ++same)
            if (same.value() == box) {
                k = same.key();
                break;
            }
        // The half at the character's start puts the caret before it: its
        // right half where it is set from right to left.
        const CSVGRectF left(box.x, box.y, box.width / 2, box.height);
        const CSVGRectF right(box.x + box.width / 2, box.y, box.width / 2, box.height);
        const bool rightToLeft = runsRightToLeft(k);
        if (left.PtInRect(point))
            return rightToLeft ? k : k - 1;
        if (right.PtInRect(point))
            return rightToLeft ? k - 1 : k;
        return -1;
    }
    if (!boundingRects.isEmpty() && !leftToRight && y > boundingRects.last().y)
        return boundingRects.lastKey();
    return -1;
}

void CSVGElementTextContent::updateMat(QTransform t)
{
    for (auto it = boundingRects.begin(); it != boundingRects.end(); ++it)
        it.value() = transformTextEditRect(it.value(), t);
    m_originalPath = QPainterPath();
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        it.value() = t.map(it.value());
        m_originalPath.addPath(it.value());
    }
    if (!curvedPaths.isEmpty()) {
        QPainterPath curved;
        for (auto it = curvedPaths.begin(); it != curvedPaths.end(); ++it) {
            it.value() = t.map(it.value());
            curved.addPath(it.value());
        }
        setCurvedPath(curved);
    }
    if (guideValid) {
        const QPointF c = t.map(guideCenter);
        const QPointF edge = t.map(guideCenter + QPointF(guideRadius, 0));
        guideCenter = c;
        guideRadius = QLineF(c, edge).length();
    }
    refreshBox();
}

void CSVGElementTextContent::updateMatForRect(QTransform t)
{
    QPainterPath all;
    for (const QPainterPath& p : basePaths)
        all.addPath(p);
    const QRectF b = all.boundingRect();
    boundingRects.clear();
    for (auto it = baseBoundingRects.constBegin(); it != baseBoundingRects.constEnd(); ++it) {
        CSVGRectF box = transformTextEditRect(it.value(), t);
        box.x -= static_cast<float>(b.x());
        box.y -= static_cast<float>(b.y());
        boundingRects.insert(it.key(), box);
    }
}

QList<int> CSVGElementTextContent::updateSelectIndex(CSVGRectF sel)
{
    QTransform T;
    if (m_parent && m_parent->IsShape()) {
        auto* parent = static_cast<CSVGElementShape*>(m_parent);
        if (parent->getRotate() != 0.0f)
            T = turnAbout(parent->getCenter(), -static_cast<qreal>(parent->getRotate()));
    }
    const QRectF selection(static_cast<qreal>(sel.x), static_cast<qreal>(sel.y), static_cast<qreal>(sel.width),
                           static_cast<qreal>(sel.height));
    QList<int> hits;
    for (auto it = boundingRects.constBegin(); it != boundingRects.constEnd(); ++it) {
        const CSVGRectF& box = it.value();
        const QPointF c = T.map(QPointF(static_cast<qreal>(box.x) + static_cast<qreal>(box.width) / 2,
                                        static_cast<qreal>(box.y) + static_cast<qreal>(box.height) / 2));
        qreal w = static_cast<qreal>(box.width);
        const qreal h = static_cast<qreal>(box.height);
        if (w == 0)
            w = 1;
        const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
        if (r.intersects(selection))
            hits.append(it.key());
    }
    return hits;
}

void CSVGElementTextContent::placeGlyphs(const std::function<QTransform(QChar, const QRectF&)>& placeOf)
{
    m_originalPath = QPainterPath();
    QTransform last;
    bool first = true;
    for (auto it = charValueData.constBegin(); it != charValueData.constEnd(); ++it) {
        const int i = it.key();
        const auto box = baseBoundingRects.constFind(i);
        if (box == baseBoundingRects.constEnd())
            continue;
        const CSVGRectF b = box.value();
        const QRectF r(static_cast<qreal>(b.x), static_cast<qreal>(b.y), static_cast<qreal>(b.width),
                       static_cast<qreal>(b.height));
        const QTransform t = placeOf(it.value(), r);
        // The boxes are the mapped boxes' bounds (a vertical line's boxes
        // stand upright).
        auto mapped = [&t](const CSVGRectF& from) {
            const QRectF m = t.mapRect(QRectF(static_cast<qreal>(from.x), static_cast<qreal>(from.y),
                                              static_cast<qreal>(from.width), static_cast<qreal>(from.height)));
            return CSVGRectF(static_cast<float>(m.x()), static_cast<float>(m.y()), static_cast<float>(m.width()),
                             static_cast<float>(m.height()));
        };
        if (first && baseBoundingRects.contains(0))
            baseBoundingRects[0] = mapped(baseBoundingRects.value(0));
        first = false;
        last = t;
        baseBoundingRects[i] = mapped(b);
        const auto glyph = basePaths.find(i);
        if (glyph != basePaths.end()) {
            glyph.value() = t.map(glyph.value());
            m_originalPath.addPath(glyph.value());
        }
        const auto origin = glyphOrigins.find(i);
        if (origin != glyphOrigins.end())
            origin.value() = t.map(origin.value());
    }
    m_endPen = last.map(m_endPen);
    m_rightExtent = static_cast<float>(last.map(QPointF(static_cast<qreal>(m_rightExtent), m_endPen.y())).x());
    paths = basePaths;
    boundingRects = baseBoundingRects;
    refreshBox();
}
