// Text on a path: the characters of a text's "textPath" laid along the path
// it names, as SVG lays them (each glyph centred on the point of the path
// at the middle of its advance, turned to the path's tangent there, from
// "startOffset" and as "text-anchor" says; glyphs whose middle falls off
// the path are not drawn). Their outlines join the text's outline, so the
// canvas draws them, the design's box holds them and the machine cuts them;
// moves carry them like the text's other glyphs. They are kept in the
// text's glyph store under keys below 1 (the runs' characters count from 1).

#include "SVGElementText.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"
#include "SVGTextProperties.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

QTransform matrixOf(CSVGElement* e)
{
    const std::wstring text = e->getAttribute(L"transform");
    if (text.empty())
        return QTransform();
    CSVGMatrix m;
    m.setText(text);
    return global.SVGMatrixToQTransform(m);
}

QTransform linearPart(const QTransform& t)
{
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

// A matrix as a reader takes it from the text it is written as.
QTransform asWritten(const QTransform& t)
{
    CSVGMatrix read;
    read.setText(global.QTransformToSVGMatrix(t).getText());
    return global.SVGMatrixToQTransform(read);
}

QRectF boxOf(const QList<QPainterPath>& glyphs, const QTransform& placed = QTransform())
{
    QRectF box;
    for (const QPainterPath& glyph : glyphs)
        box |= placed.map(glyph).boundingRect();
    return box;
}

}  // namespace

CSVGElement* CSVGElementText::textPathChild() const
{
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextPath)
            return child;
    return nullptr;
}

CSVGElement* CSVGElementText::onPathTarget() const
{
    CSVGElement* textPath = textPathChild();
    if (!textPath || !m_ownerDocument)
        return nullptr;
    std::wstring href = textPath->getAttribute(L"xlink:href");
    if (href.empty())
        href = textPath->getAttribute(L"href");
    CSVGElement* target = m_ownerDocument->getElementById(global.UrlStringGetId(href));
    return target && target->IsShape() && target->getNodeType() != SVGNode::Text ? target : nullptr;
}

void CSVGElementText::keepOwnPath()
{
    CSVGElement* textPath = textPathChild();
    CSVGElement* target = textPath && onPathData().empty() ? onPathTarget() : nullptr;
    const std::wstring d = target ? target->getAttribute(L"d") : std::wstring();
    if (d.empty())
        return;
    const QPainterPath path = matrixOf(target).map(global.SVGFontStringToPath(d));
    if (!path.isEmpty())
        textPath->setAttribute(L"path", global.pathToSvgData(path), false);
}

void CSVGElementText::noteOnPathSpace(const QTransform& page)
{
    CSVGElement* target = onPathTarget();
    QTransform space;
    for (CSVGElement* a = target ? target->getParentNode() : nullptr; a; a = a->getParentNode())
        space = space * matrixOf(a);
    onPathSpace = space * page;
}

std::wstring CSVGElementText::onPathData() const
{
    CSVGElement* textPath = textPathChild();
    return textPath ? textPath->getAttribute(L"path") : std::wstring();
}

bool CSVGElementText::onPathGeometry(QPainterPath& path, bool& drawn)
{
    // A path the textPath gives itself ("path", as SVG 2 has it) lies in
    // the text's coordinates and wins over the one it names.
    const std::wstring own = onPathData();
    if (!own.empty()) {
        drawn = false;
        path = global.SVGFontStringToPath(own);
        return !path.isEmpty();
    }
    CSVGElement* target = onPathTarget();
    if (!target)
        return false;
    // A path among the definitions lies in the text's coordinates (with its
    // own transform); a drawn one is where the canvas shows it.
    drawn = true;
    for (CSVGElement* e = target->getParentNode(); e && drawn; e = e->getParentNode()) {
        const unsigned short type = e->getNodeType();
        drawn = type != SVGNode::Defs && type != SVGNode::Symbol && type != SVGNode::ClipPath
                && type != SVGNode::Pattern && e->getTagName() != L"mask" && e->getTagName() != L"marker";
    }
    // Either way the path is taken in the text's coordinates: a drawn one
    // without the transforms around it (a page in millimetres among them).
    if (drawn) {
        path = onPathSpace.inverted().map(static_cast<CSVGElementShape*>(target)->GetPainterPath());
    } else {
        path = matrixOf(target).map(global.SVGFontStringToPath(target->getAttribute(L"d")));
    }
    return !path.isEmpty();
}

QList<QPainterPath> CSVGElementText::glyphsAlong(const QPainterPath& path, QPointF* end)
{
    QList<QPainterPath> glyphs;
    CSVGElement* textPath = textPathChild();
    if (!textPath)
        return glyphs;
    // The font of the text, worked out as a run of it works out its own.
    CSVGElementTextContent probe(m_ownerDocument);
    for (const wchar_t* name :
         {L"font-size", L"font-family", L"font-style", L"letter-spacing", L"text-decoration", L"font-stretch"}) {
        const std::wstring value = getUseStyle(svgtext::attrIndex(name));
        if (!value.empty())
            probe.setAttribute(name, value, false);
    }
    probe.ResetStyleUsed(nullptr);
    probe.ResetTextFont(std::wstring(), 0, 0);
    const QFont font = probe.layoutFont();

    const QString characters = QString::fromStdWString(textPath->getNodeValue()).simplified();
    const QFontMetricsF metrics(font);
    const qreal length = path.length();
    const QString offset = QString::fromStdWString(textPath->getAttribute(L"startOffset")).trimmed();
    qreal pen = offset.endsWith(QLatin1Char('%')) ? offset.chopped(1).toDouble() / 100.0 * length
                                                  : static_cast<qreal>(global.atof_3(offset.toStdWString()));
    pen -= anchorShare() * metrics.horizontalAdvance(characters);
    svgtext::GlyphOutlines* outlines = m_ownerDocument ? m_ownerDocument->glyphOutlines() : nullptr;
    svgtext::GlyphOutlines::Face* face = outlines ? &outlines->face(font) : nullptr;
    // Where the text goes on after the path: the end of the last glyph
    // placed on it (a blank too), along that glyph's baseline.
    qreal lastMiddle = -1, lastAdvance = 0, lastAt = -1;
    for (int i = 0; i < characters.size(); ++i) {
        const QString character = characters.mid(i, 1);
        const qreal advance = metrics.horizontalAdvance(character);
        const qreal middle = pen + advance / 2;
        pen += advance;
        if (middle < 0 || middle > length)
            continue;
        lastMiddle = middle;
        lastAdvance = advance;
        lastAt = -1;
        if (character.at(0).isSpace())
            continue;
        const qreal at = path.percentAtLength(middle);
        lastAt = at;
        const QPointF point = path.pointAtPercent(at);
        QPainterPath glyph;
        if (face)
            glyph = face->outline(character.at(0), QPointF(-advance / 2, 0));
        else
            glyph.addText(-advance / 2, 0, font, character);
        QTransform place;
        place.translate(point.x(), point.y());
        place.rotate(-path.angleAtPercent(at));
        glyphs.append(place.map(glyph));
    }
    if (!end)
        return glyphs;
    if (lastMiddle >= 0) {
        const qreal at = lastAt >= 0 ? lastAt : path.percentAtLength(lastMiddle);
        const QPointF point = path.pointAtPercent(at);
        const qreal turn = qDegreesToRadians(path.angleAtPercent(at));
        *end = point + QPointF(std::cos(turn), -std::sin(turn)) * (lastAdvance / 2);
    } else {
        // No glyph on the path: it goes on from where the pen stopped,
        // held to the path.
        *end = path.pointAtPercent(length > 0 ? path.percentAtLength(std::clamp(pen, qreal(0), length)) : 0);
    }
    return glyphs;
}

QList<QPainterPath> CSVGElementText::onPathGlyphs() const
{
    QList<QPainterPath> glyphs;
    for (auto it = textPaths.constBegin(); it != textPaths.constEnd() && it.key() < 1; ++it)
        glyphs.append(it.value());
    return glyphs;
}

void CSVGElementText::layOutOnPath(bool fresh, const QList<QPainterPath>& shown)
{
    for (auto it = textPaths.begin(); it != textPaths.end() && it.key() < 1;)
        it = textPaths.erase(it);
    onPathEndKnown = false;
    QPainterPath path;
    bool drawn = false;
    if (!onPathGeometry(path, drawn))
        return;
    // Freshly (a file read): the text's transform in the coordinates the
    // path's data is in. Otherwise the glyphs stay where they are shown,
    // turned and scaled as before, on the path as it is now.
    if (fresh || shown.isEmpty())
        onPathPlacement = anchorShift.inverted() * matrixOf(this);
    QPointF end;
    QList<QPainterPath> glyphs = glyphsAlong(path, &end);
    QTransform place = fresh || shown.isEmpty() ? onPathPlacement : linearPart(onPathPlacement);
    if (!fresh && !shown.isEmpty()) {
        const QRectF laid = boxOf(glyphs, place), before = boxOf(shown);
        place *= QTransform::fromTranslate(before.x() - laid.x(), before.y() - laid.y());
    }
    onPathEnd = place.map(end);
    onPathEndKnown = true;
    int key = 1 - glyphs.size();
    for (const QPainterPath& glyph : glyphs)
        textPaths.insert(key++, place.map(glyph));
}

namespace {

// Whether a transform keeps lengths and angles (turns, mirrors and moves):
// glyphs laid along a path so mapped are those laid along the path, mapped.
bool rigid(const QTransform& t)
{
    constexpr qreal kClose = 1e-6;
    return qAbs(t.m11() * t.m11() + t.m12() * t.m12() - 1) < kClose
           && qAbs(t.m21() * t.m21() + t.m22() * t.m22() - 1) < kClose
           && qAbs(t.m11() * t.m21() + t.m12() * t.m22()) < kClose;
}

}  // namespace

bool CSVGElementText::onPathTransform(QTransform& transform, QTransform& toWritten, bool& copyNeeded)
{
    QPainterPath path;
    bool drawn = false;
    const QList<QPainterPath> shown = onPathGlyphs();
    if (shown.isEmpty() || !onPathGeometry(path, drawn))
        return false;
    // The glyphs laid along the path in the text's coordinates, turned and
    // scaled as the text is, then moved to where the canvas shows them.
    const QList<QPainterPath> glyphs = glyphsAlong(path);
    transform = linearPart(onPathPlacement);
    const QRectF laid = boxOf(glyphs, transform), at = boxOf(shown);
    transform *= QTransform::fromTranslate(at.x() - laid.x(), at.y() - laid.y());
    // A drawn path is written where the canvas shows it: the glyphs a
    // reader lays along it are those laid in the text's coordinates, mapped
    // by the transforms around the path, as long as these keep lengths.
    // Otherwise (a page in millimetres, a scaled group) the text follows a
    // copy of its path in its own coordinates.
    // A path the textPath carries itself is written as a copy too.
    toWritten = QTransform();
    copyNeeded = !drawn && !onPathData().empty();
    if (drawn && rigid(onPathSpace)) {
        toWritten = onPathSpace;
        transform = onPathSpace.inverted() * transform;
    } else if (drawn) {
        copyNeeded = true;
    }
    // A reader lays the glyphs under the matrix as the file holds it, its
    // turn and scale written to a few decimals: the move is the one for
    // that matrix, so that they land where the canvas shows them (else a
    // design whose box they make moves a little on every load).
    const QTransform linear = linearPart(asWritten(transform));
    const QRectF read = boxOf(glyphs, toWritten * linear);
    transform = linear * QTransform::fromTranslate(at.x() - read.x(), at.y() - read.y());
    return true;
}

void CSVGElementText::noteFilePlacement(const QTransform& file)
{
    anchorShift = file.isInvertible() ? matrixOf(this) * file.inverted() : QTransform();
}

void CSVGElementText::placeOnPathAsRead()
{
    if (!textPathChild())
        return;
    layOutOnPath(true);
    // Runs after the path go on from its end, which only now is known: they
    // are laid out again beside those glyphs.
    if (runsAfterPath()) {
        onPathLaidOut = true;
        resetPath(true);
        resetMatrix(true);
        onPathLaidOut = false;
        return;
    }
    // The runs before it stay: the text's outline is their glyphs, moved
    // as the text was since they were placed, and those on the path.
    const QList<CSVGElementTextContent*> runs = GetTextContentArray();
    const bool svgFont = isSvgFont();
    QTransform moved;
    QList<QPainterPath> glyphs;
    m_originalPath = QPainterPath();
    if (shownRunsMap(runs, moved))
        for (CSVGElementTextContent* run : runs)
            if (!hiddenRun(run))
                for (const QPainterPath& glyph : run->paths) {
                    if (svgFont)
                        m_originalPath.addPath(moved.map(glyph));
                    else
                        glyphs.append(moved.map(glyph));
                }
    if (!svgFont)
        m_originalPath = glyphUnion.united(glyphs, moved);
    for (const QPainterPath& glyph : onPathGlyphs())
        m_originalPath.addPath(glyph);
}

bool CSVGElementText::runsAfterPath() const
{
    CSVGElement* textPath = textPathChild();
    const auto at = std::find(m_children.begin(), m_children.end(), textPath);
    return textPath && std::any_of(at, m_children.end(), [](CSVGElement* child) {
               return child && (child->getNodeType() == SVGNode::TextContent || child->getNodeType() == SVGNode::Tspan);
           });
}
