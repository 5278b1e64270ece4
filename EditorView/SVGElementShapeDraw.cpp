// Element drawing: CSVGElementShape::Draw and DoClipPath, and the cut-type
// look they use.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGDensePaint.h"
#include "SVGElementDrawStyle.h"
#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"

#include <QPainter>

#include <set>
#include <string_view>

namespace {

const QString kBase = QStringLiteral("_ct_jc");
const QString kPen = QStringLiteral("_ct_hb");
const QString kPrintThenCut = QStringLiteral("_ct_pc");
const QString kRipple = QStringLiteral("_ct_bw");
const QString kHole = QStringLiteral("_ct_ck");
const QString kEmbossing = QStringLiteral("_ct_yw");
const QString kSunken = QStringLiteral("_ct_ax");
const QString kSculpture = QStringLiteral("_ct_dk");
const QString kGuide = QStringLiteral("_ct_yd");
const QString kFoil = QStringLiteral("_ct_bzy");

constexpr int kRotateTransformIndex = 84;

QTransform toQTransform(const CSVGMatrix* m)
{
    return m ? QTransform(m->a, m->b, m->c, m->d, m->e, m->f) : QTransform();
}

// Restores the painter on every way out of Draw.
struct PainterSave {
    explicit PainterSave(QPainter* p) : painter(p) { painter->save(); }
    ~PainterSave() { painter->restore(); }
    QPainter* painter;
};

}  // namespace

namespace svgdraw {

bool fillsPlainColour(const QString& ctype)
{
    return ctype == kBase || ctype == kPrintThenCut || ctype == kRipple;
}

QBrush plainFill(const QBrush& singleBrush, const QString& ctype, const QString& preCtype)
{
    QBrush brush = singleBrush;
    if (ctype == kPrintThenCut && preCtype == kGuide)
        brush.setColor(QColor(QStringLiteral("#494949")));
    return brush;
}

QPen cutTypePen(const QPen& stylePen, const QString& ctype, const QString& preCtype, double scale, bool hasDocument,
                bool svgFontText, const QString& fillName)
{
    QPen pen = stylePen;
    if (pen.style() != Qt::NoPen) {
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
    }
    const double s = scale;
    const QColor black(QStringLiteral("#000000"));
    if (ctype == kPen || ctype == kFoil) {
        if (hasDocument)
            pen.setWidthF(pen.widthF() / s);
    } else if (ctype == kEmbossing) {
        pen.setDashPattern({20 * s, 10 * s});
        pen.setColor(black);
        pen.setWidthF(1.0);
    } else if (ctype == kHole) {
        pen.setDashPattern({10 * s, 5 * s});
        pen.setColor(black);
        pen.setWidthF(1.0);
    } else if (ctype == kGuide) {
        pen = QPen();
        pen.setWidthF(1.0 / s);
        pen.setColor(QColor(26, 153, 162));
    } else if (ctype == kPrintThenCut) {
        if (svgFontText) {
            pen.setWidth(1);
            QColor colour;
            colour.setNamedColor(fillName);
            pen.setColor(colour);
        } else if (preCtype != kPen) {
            pen = QPen(Qt::NoPen);
        }
    } else if (ctype == kSunken) {
        pen.setWidthF(2.0 / s);
        pen.setColor(black);
    } else if (ctype == kSculpture) {
        pen.setColor(black);
        pen.setWidthF(1.0);
    } else if (preCtype == kGuide) {
        pen = QPen(Qt::NoPen);
    } else {
        // The cut line shows also where the file's stroke has no width, as
        // it does where the file gives no stroke.
        if (pen.style() == Qt::NoPen)
            pen = QPen(black);
        pen.setWidthF(1.0 / s);
        pen.setColor(black);
    }
    return pen;
}

}  // namespace svgdraw

bool CSVGElementShape::plainLook(PlainLook& look)
{
    // Asked for every shape of a canvas cell at every frame that brings the
    // cell up to date: the values are read in place, by their indices.
    static const int visibilityAt = global.getIndexByAttrName(L"visibility");
    static const int displayAt = global.getIndexByAttrName(L"display");
    static const int clipPathAt = global.getIndexByAttrName(L"clip-path");
    static const int fillAt = global.getIndexByAttrName(L"fill");
    static const int ctypeAt = global.getIndexByAttrName(L"ctype");
    static const int preCtypeAt = global.getIndexByAttrName(L"pre-ctype");
    // Compared as views: the lengths first.
    const auto usedValue = [this](int index) { return std::wstring_view(GetUseStyle().valueRef(index)); };
    const auto text = [](const std::wstring& value) {
        return value.empty() ? QString() : QString::fromStdWString(value);
    };
    look = PlainLook();
    setAttrChange(false);
    if (usedValue(kRotateTransformIndex) != L"visible") {
        if (usedValue(visibilityAt) == L"hidden" || usedValue(displayAt) == L"none")
            return true;
    }
    switch (m_nodeType) {
    case SVGNode::A:
    case SVGNode::G:
    case SVGNode::Svg:
    case SVGNode::Symbol:
    case SVGNode::Distort:
    case SVGNode::Use:
    case SVGNode::TextContent:
    case SVGNode::Text:
    case SVGNode::Image: return false;
    case SVGNode::Merge:
        if (m_mergeType == MERGE_ATTACH || m_mergeType == MERGE_FLATTEN)
            return false;
        if (m_mergeType >= MERGE_UNIFY && m_mergeType <= MERGE_DIFFERENCE && m_drawChild)
            return true;
        break;
    default: break;
    }
    if (!usedValue(clipPathAt).empty())
        return false;
    const QString ctype = text(attributeAt(ctypeAt));
    const QString preCtype = text(attributeAt(preCtypeAt));
    const QBrush single = GetSingleBrush();  // also brings the used style up to date
    m_pathChange = false;
    const QPainterPath& path = GetPainterPath();
    if (HasSingleBrush() && svgdraw::fillsPlainColour(ctype)) {
        const QBrush brush = svgdraw::plainFill(single, ctype, preCtype);
        if (brush.style() != Qt::NoBrush && !path.isEmpty())
            look.fill = brush;
    } else if (m_ownerDocument
               && m_ownerDocument->getElementById(global.UrlStringGetId(GetUseStyle().valueRef(fillAt)))) {
        return false;
    }
    // The fill's name serves texts in stroke fonts only.
    look.pen = svgdraw::cutTypePen(GetPen(), ctype, preCtype, getScale(), m_ownerDocument != nullptr, false);
    look.path = path;
    look.drawn = true;
    return true;
}

void CSVGElementShape::Draw(QPainter* painter, const CSVGMatrix* matrix)
{
    if (!painter)
        return;
    PainterSave saved(painter);
    PlainLook look;
    if (plainLook(look)) {
        if (!look.drawn)
            return;
        if (look.fill.style() != Qt::NoBrush)
            svgdraw::fillPath(painter, look.path, look.fill);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(look.pen);
        svgdraw::strokePath(painter, look.path);
        return;
    }
    setAttrChange(false);

    if (CSVGElementStyleable::getUseStyle(kRotateTransformIndex) != L"visible") {
        if (getUseStyle(L"visibility") == L"hidden" || getUseStyle(L"display") == L"none")
            return;
    }

    const unsigned short type = m_nodeType;
    auto drawChildren = [&]() {
        for (CSVGElement* child : m_children)
            if (child && child->IsShape())
                static_cast<CSVGElementShape*>(child)->Draw(painter, matrix);
    };
    switch (type) {
    case SVGNode::A:
    case SVGNode::G:
    case SVGNode::Svg:
    case SVGNode::Symbol:
    case SVGNode::Distort: drawChildren(); return;
    case SVGNode::Merge:
        if (m_mergeType == MERGE_ATTACH || m_mergeType == MERGE_FLATTEN) {
            drawChildren();
            return;
        }
        if (m_mergeType >= MERGE_UNIFY && m_mergeType <= MERGE_DIFFERENCE && m_drawChild)
            return;
        break;
    case SVGNode::Use: {
        std::wstring href = getAttribute(L"xlink:href");
        if (href.empty())
            href = getAttribute(L"href");
        CSVGElement* target = m_ownerDocument ? m_ownerDocument->getElementById(global.UrlStringGetId(href)) : nullptr;
        // A target that holds this use, or a chain of uses that comes back
        // to it, would draw it again without end.
        thread_local std::set<const CSVGElement*> drawingUses;
        if (target && target != this && target->IsShape() && !target->containsElement(this)
            && drawingUses.insert(this).second) {
            static_cast<CSVGElementShape*>(target)->Draw(painter, matrix);
            drawingUses.erase(this);
        }
        return;
    }
    case SVGNode::TextContent: return;
    default: break;
    }

    if (!getUseStyle(L"clip-path").empty())
        DoClipPath(painter, matrix ? *matrix : CSVGMatrix());

    if (type == SVGNode::Image) {
        auto* image = dynamic_cast<CSVGElementImage*>(this);
        const QTransform t = toQTransform(matrix);
        painter->setTransform(transforms().total * t);
        if (image) {
            const QImage picture = image->getImage();
            if (!picture.isNull())
                painter->drawImage(QPointF(0, 0), picture);
        }
        painter->setTransform(t);
        return;
    }

    CSVGTextServices* text = type == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(this) : nullptr;
    fillLook(painter, text, m_editState);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(lookPen(text, getScale()));

    // ---- Stroke -------------------------------------------------------------------
    if (type == SVGNode::Text && text) {
        if (m_editState) {
            if (m_distortPath.isEmpty()) {
                text->drawEditText(painter);
            } else {
                painter->setBrush(GetSingleBrush());
                painter->drawPath(m_originalPath);
            }
            QTransform t;
            if (m_rotate != 0)
                t = turnAbout(m_center, -m_rotate);
            const std::map<int, CSVGRectF> rects = text->getContentRectData();
            for (int index : text->getSelectTextIndex()) {
                const auto it = rects.find(index);
                const CSVGRectF r = it == rects.end() ? CSVGRectF() : it->second;
                if (r.width < 1 || r.height < 1)
                    continue;
                const QPointF c = t.map(QPointF(r.x + r.width / 2.0, r.y + r.height / 2.0));
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(0, 0, 0, 50));
                const QRectF box(c.x() - r.width / 2.0, c.y() - r.height / 2.0, r.width, r.height);
                painter->drawRects(&box, 1);
            }
        } else {
            painter->drawPath(GetPainterPath());
        }
        if (global.strtoi(getAttribute(L"text-curvature-circle")) != 0 && text->getCurvature() != 0.0f)
            text->drawCurveGuideCircle(painter, getScale());
        return;
    }
    m_pathChange = false;
    svgdraw::strokePath(painter, GetPainterPath());
}

void CSVGElementShape::DoClipPath(QPainter* painter, const CSVGMatrix& matrix)
{
    if (!painter)
        return;
    const std::wstring clip = GetSelfStyle().value(global.getIndexByAttrName(L"clip-path"));
    if (!clip.empty()) {
        CSVGMatrix m = matrix;
        m.Add(m_usedMatrix);
        painter->setTransform(toQTransform(&m));
        CSVGElement* found = m_ownerDocument ? m_ownerDocument->getElementById(global.UrlStringGetId(clip)) : nullptr;
        if (found && found->getNodeType() == SVGNode::ClipPath) {
            auto* clipPath = static_cast<CSVGElementShape*>(found);
            clipPath->resetPath();
            painter->setClipPath(clipPath->GetOriginalPath(), Qt::IntersectClip);
        }
    }
    if (m_parent && m_parent->getNodeType() == SVGNode::G)
        static_cast<CSVGElementShape*>(m_parent)->DoClipPath(painter, matrix);
}

void CSVGElementShape::fillLook(QPainter* painter, CSVGTextServices* text, bool editing)
{
    const QString ctype = QString::fromStdWString(getAttribute(L"ctype"));
    const QString preCtype = QString::fromStdWString(getAttribute(L"pre-ctype"));
    const QBrush single = GetSingleBrush();  // also brings the used style up to date
    if (HasSingleBrush() && svgdraw::fillsPlainColour(ctype)) {
        m_pathChange = false;
        const QPainterPath& path = GetPainterPath();
        QBrush brush = svgdraw::plainFill(single, ctype, preCtype);
        if (text) {
            if (text->isSvgFont()) {
                brush = QBrush();
            } else if (editing) {
                QColor c = brush.color();
                c.setAlphaF(text->getCurvature() == 0.0f ? 0.5 : 0.3);
                brush.setColor(c);
            }
        }
        // The runs of a text are filled each with its own paint (a tspan's
        // colour), where they can be told apart.
        QList<QPair<QPainterPath, CSVGElementShape*>> runs;
        if (text && !editing && brush.style() != Qt::NoBrush && text->runOutlines(runs)) {
            for (const auto& run : runs) {
                const QBrush own = run.second->HasSingleBrush() ? run.second->GetSingleBrush() : single;
                painter->fillPath(run.first, svgdraw::plainFill(own, ctype, preCtype));
            }
            // A decoration is drawn in the paint of the element naming it,
            // over the runs of other paints it spans.
            QList<QPair<QPainterPath, QBrush>> lines;
            if (text->decorationOutlines(lines))
                for (const auto& line : lines)
                    painter->fillPath(line.first, svgdraw::plainFill(line.second, ctype, preCtype));
        } else if (brush.style() != Qt::NoBrush && !path.isEmpty()) {
            // Glyph outlines keep Qt's exact coverage.
            if (text)
                painter->fillPath(path, brush);
            else
                svgdraw::fillPath(painter, path, brush);
        }
        return;
    }
    const QBrush brush = paintServerFill();
    if (brush.style() == Qt::NoBrush)
        return;
    painter->setBrush(Qt::NoBrush);
    const QPainterPath& path = GetPainterPath();
    if (path.isEmpty())
        return;
    // Glyph outlines keep Qt's exact coverage.
    if (text)
        painter->fillPath(path, brush);
    else
        svgdraw::fillPath(painter, path, brush);
}

QBrush CSVGElementShape::paintServerFill()
{
    CSVGElement* server =
        m_ownerDocument ? m_ownerDocument->getElementById(global.UrlStringGetId(getUseStyle(L"fill"))) : nullptr;
    if (!server)
        return QBrush();
    m_pathChange = false;
    const float opacity = global.atof_3(getUseStyle(L"fill-opacity"));
    // A paint server sized by the object's box spans the outline as it is
    // drawn (moves and transforms included). A text's glyphs are placed by
    // its transform: the paint lies in the text's own space, that of the
    // saved file.
    const QPainterPath& path = GetPainterPath();
    QTransform space;
    if (auto* own = m_nodeType == SVGNode::Text ? dynamic_cast<CSVGElementText*>(this) : nullptr) {
        space = own->userSpace();
        if (!space.isInvertible())
            space = QTransform();
    }
    const QRectF drawn = space.inverted().map(path).boundingRect();
    const CSVGRectF box(static_cast<float>(drawn.x()), static_cast<float>(drawn.y()), static_cast<float>(drawn.width()),
                        static_cast<float>(drawn.height()));
    QBrush brush = paintServerBrush(server, box, opacity);
    if (!space.isIdentity())
        brush.setTransform(brush.transform() * space);
    return brush;
}

QBrush CSVGElementShape::canvasFill()
{
    const QBrush single = GetSingleBrush();
    return HasSingleBrush() ? single : paintServerFill();
}

QPen CSVGElementShape::lookPen(CSVGTextServices* text, double scale)
{
    return svgdraw::cutTypePen(GetPen(), QString::fromStdWString(getAttribute(L"ctype")),
                               QString::fromStdWString(getAttribute(L"pre-ctype")), scale, m_ownerDocument != nullptr,
                               text && text->isSvgFont(), QString::fromStdWString(getAttribute(L"fill")));
}

void CSVGElementShape::DrawTextLook(QPainter* painter, double scale)
{
    CSVGTextServices* text = m_nodeType == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(this) : nullptr;
    if (!painter || !text || !(scale > 0))
        return;
    PainterSave saved(painter);
    fillLook(painter, text, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(lookPen(text, scale));
    painter->drawPath(GetPainterPath());
}
