// Editing support of a text: caret and selection hit tests over its runs,
// the rectangle of the edited text and its straight drawing while edited.

#include "SVGElementText.h"

#include "SVGElementTextContent.h"

#include <QPainter>

#include <cmath>

int CSVGElementText::GetTextPos(float x, float y)
{
    int last = -1;
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        last = static_cast<CSVGElementTextContent*>(child)->GetTextBoxIndex(x, y);
        if (last >= 0)
            return last;
    }
    qreal angle = 0;
    QRectF rect;
    QPointF centre;
    if (m_editState) {
        rect = getEditBoundingRect();
        centre = rect.center();
    } else {
        angle = static_cast<qreal>(m_rotate);
        rect = m_rect;
        centre = m_center;
    }
    const QRectF turned = turnAbout(centre, angle).mapRect(rect);
    if (turned.contains(QPointF(static_cast<qreal>(x), static_cast<qreal>(y))))
        return 0;
    return last;
}

QRectF CSVGElementText::getEditBoundingRect()
{
    QTransform t;
    if (m_rotate != 0.0f)
        t = turnAbout(m_center, -static_cast<qreal>(m_rotate));
    QPainterPath all;
    for (const auto& entry : getContentRectData()) {
        const CSVGRectF& box = entry.second;
        const qreal w = static_cast<qreal>(box.width);
        const qreal h = static_cast<qreal>(box.height);
        const QPointF c = t.map(QPointF(static_cast<qreal>(box.x) + w / 2, static_cast<qreal>(box.y) + h / 2));
        all.addRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    }
    return all.boundingRect();
}

CSVGRectF CSVGElementText::GetLeftTextBox(int index)
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return static_cast<CSVGElementTextContent*>(m_children.front())->GetTextBox(index);
    return CSVGRectF(0, 0, 0, 0);
}

bool CSVGElementText::caretAtLeftOf(int index)
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return static_cast<CSVGElementTextContent*>(m_children.front())->runsRightToLeft(index);
    return false;
}

int CSVGElementText::GetLeftFontPixelSize()
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return static_cast<CSVGElementTextContent*>(m_children.front())->GetFontPixelSize();
    return 0;
}

void CSVGElementText::updateSelectIndex(const CSVGRectF& rect)
{
    selectIndexes.clear();
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            selectIndexes += static_cast<CSVGElementTextContent*>(child)->updateSelectIndex(rect);
}

QList<int> CSVGElementText::getSelectTextIndex()
{
    QList<int> range;
    if (selectIndexes.isEmpty())
        return range;
    for (int i = selectIndexes.first(); i <= selectIndexes.last(); ++i)
        range.append(i);
    return range;
}

void CSVGElementText::drawEditText(QPainter* painter)
{
    if (!painter)
        return;
    painter->save();
    const QBrush remembered = painter->brush();
    const QBrush fill = GetBrush();
    const QColor colour = fill.color();
    if (std::abs(curvature) > 0.0001f) {
        const QPen pen = painter->pen();
        QBrush transparent = fill;
        QColor clear = colour;
        clear.setAlpha(0);
        transparent.setColor(clear);
        painter->setBrush(transparent);
        painter->setPen(Qt::NoPen);
        for (CSVGElement* child : m_children) {
            if (!child || child->getNodeType() != SVGNode::TextContent)
                continue;
            auto* content = static_cast<CSVGElementTextContent*>(child);
            const QMap<int, QPainterPath>& outlines =
                content->curvedPaths.isEmpty() ? content->paths : content->curvedPaths;
            for (const QPainterPath& p : outlines)
                painter->drawPath(p);
        }
        painter->setPen(pen);
    }
    QBrush straight = fill;
    straight.setColor(colour);
    painter->setBrush(straight);
    QPainterPath path = m_originalPath;
    if (m_rotate != 0.0f)
        path = turnAbout(m_center, -static_cast<qreal>(m_rotate)).map(path);
    painter->drawPath(path);
    painter->setBrush(remembered);
    painter->restore();
}

void CSVGElementText::drawEditSelection(QPainter*) {}
