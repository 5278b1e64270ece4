// Outline assembly and placement of a text: the children lay their glyphs
// out, the text merges them (united for system fonts, separate subpaths for
// SVG fonts) and places them by its matrix and rotation.

#include "SVGElementText.h"

#include "SVGDocument/SVGDocument.h"

#include "CSVGParse/ProjectNodes.h"
#include "SVGElement/SVGElementData.h"
#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGGlyphUnion.h"
#include "SVGGlobal.h"
#include "SVGTextFormat.h"
#include "SVGTextProperties.h"

#include <QLineF>

#include <algorithm>
#include <vector>

namespace {

QTransform matrixAttribute(CSVGElement* e, const wchar_t* name)
{
    const std::wstring text = e->getAttribute(name);
    if (text.empty())
        return QTransform();
    CSVGMatrix m;
    m.setText(text);
    return global.SVGMatrixToQTransform(m);
}

// Whether two placements put the text's characters in the same places (to
// a hundredth of a unit over a text of a few hundred).
bool sameTransform(const QTransform& a, const QTransform& b)
{
    constexpr qreal kLinear = 1e-4;
    constexpr qreal kMove = 1e-2;
    return qAbs(a.m11() - b.m11()) < kLinear && qAbs(a.m12() - b.m12()) < kLinear && qAbs(a.m21() - b.m21()) < kLinear
           && qAbs(a.m22() - b.m22()) < kLinear && qAbs(a.dx() - b.dx()) < kMove && qAbs(a.dy() - b.dy()) < kMove;
}

}  // namespace

bool CSVGElementText::hiddenRun(CSVGElementTextContent* run)
{
    // The characters of a hidden tspan take their room but are neither
    // drawn nor cut; a hidden text keeps its glyphs (it is a hidden layer).
    static const int visibility = svgtext::attrIndex(L"visibility");
    const auto hidden = [](const std::wstring& v) { return v == L"hidden" || v == L"collapse"; };
    return hidden(run->getUseStyle(visibility)) && !hidden(getUseStyle(visibility));
}

void CSVGElementText::mergeChildPaths(CSVGElementTextContent* child, bool svgFont, QList<QPainterPath>& glyphs)
{
    if (hiddenRun(child))
        return;
    for (auto it = child->paths.constBegin(); it != child->paths.constEnd(); ++it) {
        if (svgFont)
            m_originalPath.addPath(it.value());
        else
            glyphs.append(it.value());
        textPaths.insert(it.key(), it.value());
    }
}

double CSVGElementText::anchorShare()
{
    // SVG fonts measure their lines in font units: they are placed by the
    // start of the line.
    if (isSvgFont())
        return 0.0;
    const std::wstring a = getUseStyle(svgtext::attrIndex(L"text-anchor"));
    return a == L"middle" ? 0.5 : a == L"end" ? 1.0 : 0.0;
}

template <typename Run, typename Tspan>
void CSVGElementText::flowChildren(const std::vector<float>& shifts, std::vector<float>* widths,
                                   std::vector<ChunkStart>* chunks, Run run, Tspan tspanDone)
{
    // SVG's current text position: runs and tspans follow one another on
    // the baseline; a tspan with a position of its own starts a new chunk.
    size_t chunk = 0;
    // Runs after the glyphs on a path go on from their end; they take no
    // room in the chunk the anchor moves.
    CSVGElement* onPath = afterPathKnown ? textPathChild() : nullptr;
    bool afterPath = false;
    auto shiftOf = [&shifts](size_t i) { return i < shifts.size() ? shifts[i] : 0.0f; };
    QPointF pen(static_cast<qreal>(textX - shiftOf(0)), static_cast<qreal>(textY));
    float start = textX;
    float right = textX;
    if (chunks)
        chunks->push_back({QPointF(static_cast<qreal>(textX), static_cast<qreal>(textY)), pen, true, true});
    auto closeChunk = [&]() {
        if (!widths)
            return;
        widths->resize(chunk + 1, 0.0f);
        (*widths)[chunk] = std::max(0.0f, right - start);
    };
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child == onPath) {
            pen = afterPathPen;
            afterPath = true;
            continue;
        }
        if (child->getNodeType() == SVGNode::Tspan) {
            auto* tspan = static_cast<CSVGElementTspan*>(child);
            if (tspan->startsChunk()) {
                closeChunk();
                ++chunk;
                afterPath = false;
                start = tspan->chunkStart(pen);
                right = start;
                if (chunks) {
                    const bool givesY = !tspan->getYText().empty();
                    const qreal baseline = givesY ? static_cast<qreal>(global.atof_3(tspan->getYText())) : pen.y();
                    chunks->push_back(
                        {QPointF(static_cast<qreal>(start), baseline), pen, !tspan->getXText().empty(), givesY});
                }
            }
            pen = tspan->layoutFrom(pen, shiftOf(chunk));
            if (!afterPath)
                right = std::max(right, tspan->rightExtent() + shiftOf(chunk));
            tspanDone(tspan, chunk);
            continue;
        }
        if (child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        content->resetTextPathAtBaseline(static_cast<float>(pen.x()), static_cast<float>(pen.y()));
        pen = content->endPen();
        if (!afterPath)
            right = std::max(right, content->rightExtent() + shiftOf(chunk));
        run(content, chunk);
    }
    closeChunk();
}

void CSVGElementText::resetPath(bool curved)
{
    const QTransform M = matrixAttribute(this, L"transform");
    ResetStyleUsed(nullptr);
    const QTransform rot = matrixAttribute(this, L"rotate-transform");

    m_originalPath = QPainterPath();
    const QList<QPainterPath> onPath = onPathGlyphs();
    textPaths.clear();
    laidOutPlacement = QTransform();
    QPainterPath accumulated;
    // The glyphs on the path first: the runs after it go on from its end,
    // in the layout's coordinates of the runs placed as they were.
    afterPathKnown = false;
    if (textPathChild()) {
        if (onPathLaidOut) {
            for (int i = 0; i < onPath.size(); ++i)
                textPaths.insert(i + 1 - onPath.size(), onPath.at(i));
        } else {
            layOutOnPath(false, onPath);
        }
        runsToCanvas = layoutToMatrix * M;
        afterPathKnown = onPathEndKnown && layoutToMatrixKnown && runsAfterPath() && runsToCanvas.isInvertible();
        if (afterPathKnown)
            afterPathPen = runsToCanvas.inverted().map(onPathEnd);
    }

    // The bent outlines are rebuilt only when asked for: without `curved`
    // the curved path, its list and the guide stay as they were.
    if (curved && curvature != 0.0f) {
        curvedPathList.clear();
        clearCurveGuideCircle();
        syncCurveParamsFromAttr();
        m_curvedPath = QPainterPath();
    }
    const bool svgFont = isSvgFont();
    for (CSVGElement* child : m_children)
        if (child && (child->getNodeType() == SVGNode::Tspan || child->getNodeType() == SVGNode::TextContent))
            static_cast<CSVGElementShape*>(child)->setTotalQTransform(M);

    // A middle or end anchor moves each chunk by its share of the chunk's
    // width, measured by a first layout.
    // The anchor of a chunk a tspan starts is the tspan's own.
    std::vector<float> shifts;
    const double share = anchorShare();
    std::vector<double> shares{share};
    if (!svgFont) {
        static const int anchor = svgtext::attrIndex(L"text-anchor");
        for (CSVGElement* child : m_children)
            if (child && child->getNodeType() == SVGNode::Tspan
                && static_cast<CSVGElementTspan*>(child)->startsChunk()) {
                const std::wstring a = static_cast<CSVGElementTspan*>(child)->getUseStyle(anchor);
                shares.push_back(a == L"middle" ? 0.5 : a == L"end" ? 1.0 : a == L"start" ? 0.0 : share);
            }
    }
    if (std::any_of(shares.begin(), shares.end(), [](double s) { return s != 0.0; })) {
        std::vector<float> widths;
        flowChildren(
            {}, &widths, nullptr, [](CSVGElementTextContent*, size_t) {}, [](CSVGElementTspan*, size_t) {});
        for (size_t i = 0; i < widths.size(); ++i)
            shifts.push_back(
                static_cast<float>((i < shares.size() ? shares[i] : share) * static_cast<double>(widths[i])));
    }
    // The runs in reading order; those of tspans are not bent.
    std::vector<CSVGElementTextContent*> runs;
    std::vector<bool> ownRun;
    std::vector<size_t> chunkOfRun;
    std::vector<ChunkStart> chunks;
    std::vector<CSVGElementTspan*> tspans;
    flowChildren(
        shifts, nullptr, &chunks,
        [&](CSVGElementTextContent* content, size_t chunk) {
            runs.push_back(content);
            ownRun.push_back(true);
            chunkOfRun.push_back(chunk);
        },
        [&](CSVGElementTspan* tspan, size_t chunk) {
            tspans.push_back(tspan);
            for (CSVGElement* run : tspan->childList()) {
                if (run && run->getNodeType() == SVGNode::TextContent) {
                    runs.push_back(static_cast<CSVGElementTextContent*>(run));
                    ownRun.push_back(false);
                    chunkOfRun.push_back(chunk);
                }
            }
        });
    applyTextLength(runs, share);
    applyVerticalMode(runs, chunkOfRun, chunks);
    for (CSVGElementTspan* tspan : tspans)
        tspan->takeRunOutlines();
    QList<QPainterPath> glyphs;
    for (size_t i = 0; i < runs.size(); ++i) {
        CSVGElementTextContent* content = runs[i];
        const bool bend = ownRun[i] && curved && curvature != 0.0f;
        if (bend)
            applyCurvatureToContent(content, curvature, baseAngle, false);
        mergeChildPaths(content, svgFont, glyphs);
        if (bend) {
            for (const QPainterPath& p : content->curvedPaths) {
                accumulated.addPath(p);
                curvedPathList.append(p);
            }
        }
    }
    if (!svgFont)
        m_originalPath = glyphUnion.united(glyphs);
    for (const QPainterPath& glyph : onPathGlyphs())
        m_originalPath.addPath(glyph);
    if (curved && curvature != 0.0f) {
        m_curvedPath = accumulated;
        if (!rot.isIdentity() && !accumulated.isEmpty())
            updateCurveGuideCircleMat(rot);
    }
    CSVGElementShape::resetPath();
}

void CSVGElementText::updateMat(QTransform t, bool curved)
{
    // The glyphs on a path are placed already: they stay as they are.
    m_originalPath = QPainterPath();
    const QList<QPainterPath> onPath = onPathGlyphs();
    textPaths.clear();
    for (int i = 0; i < onPath.size(); ++i)
        textPaths.insert(i + 1 - onPath.size(), onPath.at(i));
    const bool bend = curved && curvature != 0.0f;
    if (bend) {
        curvedPathList.clear();
        m_curvedPath = QPainterPath();
    }
    const bool svgFont = isSvgFont();
    QList<QPainterPath> glyphs;
    QPainterPath accumulated;
    QList<QPainterPath> curvedGlyphs;
    laidOutPlacement *= t;
    for (CSVGElementTextContent* content : GetTextContentArray()) {
        content->updateMat(t);
        syncCurveGuideDataFromContent(content);
        mergeChildPaths(content, svgFont, glyphs);
        if (!bend)
            continue;
        for (const QPainterPath& p : content->curvedPaths) {
            if (svgFont)
                accumulated.addPath(p);
            else
                curvedGlyphs.append(p);
            curvedPathList.append(p);
        }
    }
    if (!svgFont)
        m_originalPath = glyphUnion.united(glyphs, t);
    for (const QPainterPath& glyph : onPath)
        m_originalPath.addPath(glyph);
    if (bend)
        m_curvedPath = svgFont ? accumulated : svgtext::unitedOutlines(curvedGlyphs);
}

template <typename Step>
void CSVGElementText::placeOutlines(QRectF r, Step step)
{
    QTransform M = global.SVGMatrixToQTransform(getMatrix());
    const QPointF m(M.dx(), M.dy());
    const qreal a = static_cast<qreal>(m_rotate);

    const QTransform t1 = QTransform::fromTranslate(-r.x(), -r.y());
    r = t1.mapRect(r);
    step(t1);
    if (a == 0) {
        step(M);
        return;
    }
    M *= turnAbout(m, -a);
    r = M.mapRect(r);
    step(M);
    const QPointF c = r.center();
    const QPointF turned = turnAbout(m, a).map(c);
    const QTransform t3 = QTransform::fromTranslate(turned.x() - c.x(), turned.y() - c.y());
    r = t3.mapRect(r);
    step(t3);
    step(turnAbout(r.center(), a));
}

void CSVGElementText::resetMatrix(bool curved)
{
    const QTransform M = matrixAttribute(this, L"transform");
    // Once placed, the placement is known in the matrix's terms.
    const auto note = [this, &M]() {
        layoutToMatrixKnown = M.isInvertible();
        if (layoutToMatrixKnown)
            layoutToMatrix = laidOutPlacement * M.inverted();
    };
    // Runs following a path go where the layout put them beside it.
    if (afterPathKnown && laidOutPlacement.isIdentity()) {
        updateMat(runsToCanvas, curved);
        note();
        return;
    }
    // The runs' glyphs are placed from their box (hidden ones included:
    // they take their room); those on a path are placed already.
    const QList<CSVGElementTextContent*> all = GetTextContentArray();
    QRectF runs = m_originalPath.boundingRect();
    if (!onPathGlyphs().isEmpty()
        || std::any_of(all.begin(), all.end(), [this](CSVGElementTextContent* run) { return hiddenRun(run); })) {
        runs = QRectF();
        for (CSVGElementTextContent* content : all)
            for (const QPainterPath& glyph : content->paths)
                runs |= glyph.boundingRect();
    }
    placeOutlines(runs, [&](const QTransform& t) { updateMat(t, curved); });
    note();
}

bool CSVGElementText::svgAnchor(QPointF& anchor, QRectF& box)
{
    QRectF glyphs;
    bool found = false;
    QPointF first;
    for (CSVGElementTextContent* content : GetTextContentArray()) {
        for (const QPainterPath& glyph : content->basePaths)
            glyphs |= glyph.boundingRect();
        if (!found && !content->glyphOrigins.isEmpty()) {
            first = content->glyphOrigins.first();
            found = true;
        }
    }
    if (!found || glyphs.isNull())
        return false;
    // The layout anchors every chunk at its position: the text's own one is
    // where SVG places it. SVG fonts start their first line there.
    anchor = isSvgFont() ? first : QPointF(static_cast<qreal>(textX), static_cast<qreal>(textY));
    box = glyphs;
    return true;
}

QTransform CSVGElementText::runsPlacement(const QRectF& box, bool alongPath)
{
    // The glyphs of the layout go where the canvas shows them by (box to
    // origin) then the text's matrix; a rotation kept apart from the matrix
    // only moves them, which the final shift takes up.
    QTransform placement = QTransform::fromTranslate(-box.x(), -box.y()) * matrixAttribute(this, L"transform");
    QPainterPath laidOut;
    for (CSVGElementTextContent* content : GetTextContentArray())
        if (!hiddenRun(content))
            for (const QPainterPath& glyph : content->basePaths)
                laidOut.addPath(glyph);
    // Where the canvas shows the runs' glyphs (the text's outline holds
    // those on a path too).
    QRectF shown;
    QTransform map;
    if (!alongPath)
        shown = m_originalPath.boundingRect();
    else if (shownRunsMap(GetTextContentArray(), map))
        for (CSVGElementTextContent* content : GetTextContentArray())
            if (!hiddenRun(content))
                for (const QPainterPath& glyph : content->paths)
                    shown |= map.map(glyph).boundingRect();
    const QRectF placed = placement.map(laidOut).boundingRect();
    if (!shown.isNull())
        placement *= QTransform::fromTranslate(shown.x() - placed.x(), shown.y() - placed.y());
    return placement;
}

QTransform CSVGElementText::userSpace()
{
    QPointF anchor;
    QRectF box;
    if (!svgAnchor(anchor, box))
        return matrixAttribute(this, L"transform");
    QTransform onPath, toWritten;
    bool copyNeeded = false;
    return runsPlacement(box, onPathTransform(onPath, toWritten, copyNeeded));
}

bool CSVGElementText::Toxml(std::wstring& out, int depth)
{
    if (!m_ownerDocument || !m_ownerDocument->isWritingFile())
        return CSVGElementShape::Toxml(out, depth);
    AttributeOverrides overrides;
    QPointF anchor;
    QRectF box;
    // The transform of the characters on a path, for the path the textPath
    // names as the file holds it (`toWritten` maps the path the layout
    // follows onto that one), or for a copy of it.
    QTransform onPath, toWritten;
    bool copyNeeded = false;
    const bool alongPath = onPathTransform(onPath, toWritten, copyNeeded);
    std::vector<CSVGElementTspan*> shifted;
    PathCopy copiedPath;
    if (svgAnchor(anchor, box)) {
        QTransform placement = runsPlacement(box, alongPath);
        // Runs beside a textPath: one transform places both. Where that of
        // the characters on the path differs from the runs' (the path lies
        // in other coordinates than the text, or moved alone) by a move,
        // the runs' positions move by it within the placement of the
        // characters on the path; by a turn or a scale, those characters
        // follow a copy of their path as the runs' placement sees it.
        QPointF shift;
        const QTransform between = placement * onPath.inverted();
        if (alongPath && !sameTransform(between, QTransform())) {
            if (sameTransform(QTransform(between.m11(), between.m12(), between.m21(), between.m22(), 0, 0),
                              QTransform())) {
                shift = QPointF(between.dx(), between.dy());
                placement = onPath;
                for (CSVGElement* child : m_children)
                    if (child && child->getNodeType() == SVGNode::Tspan)
                        shifted.push_back(static_cast<CSVGElementTspan*>(child));
            } else {
                copiedPath = writePathCopy(out, depth, toWritten * onPath * placement.inverted());
            }
        }
        if (alongPath && copyNeeded && !copiedPath.textPath)
            copiedPath = writePathCopy(out, depth, toWritten * onPath * placement.inverted());
        // A moved position is written as finely as it is read back.
        const auto position = [&shift](qreal v) {
            return shift.isNull() ? global.ftostring(static_cast<float>(v)) : svgNumber(v, 3);
        };
        overrides = {{L"x", position(anchor.x() + shift.x())},
                     {L"y", position(anchor.y() + shift.y())},
                     {L"transform", global.QTransformToSVGMatrix(placement).getText()}};
        for (CSVGElementTspan* tspan : shifted)
            tspan->shiftWrittenPosition(shift);
    } else if (alongPath) {
        // The characters follow their path as the file holds it.
        overrides = {{L"transform", global.QTransformToSVGMatrix(onPath).getText()}};
        if (copyNeeded)
            copiedPath = writePathCopy(out, depth, QTransform());
    }
    // The size the runs lay the glyphs out at, which "12pt" and the like
    // name in the model's own reading.
    float size = 0;
    if (svgtext::parseFontSize(getUseStyle(svgtext::attrIndex(L"font-size")), size))
        overrides.push_back({L"font-size", global.ftostring(size)});
    // The family as CSS names it (the file's list while the text is drawn
    // in the family taken from it).
    const std::wstring family = svgtext::writtenFontFamily(this);
    if (!family.empty())
        overrides.push_back({L"font-family", family});
    overrides.push_back({svgtext::kFileFamilyList, std::wstring()});
    // The face as SVG names it, in the attributes and the style text.
    const auto face = svgtext::svgOfFace(getAttribute(L"font-style"), m_parent);
    for (const auto& entry : face)
        overrides.push_back(entry);
    std::wstring style = CSVGElement::getAttribute(L"style");
    const bool faceInStyle = svgtext::styleWithFace(style, face);
    if ((!family.empty() && svgtext::styleWithDeclaration(style, L"font-family", family)) || faceInStyle)
        overrides.push_back({L"style", style});
    // The runs write their characters in their places among the tspans.
    const std::wstring none;
    writingKeepsBlanks = keepsSomeBlanks();
    const bool written = writeXml(out, depth, overrides, &none, true);
    for (CSVGElementTspan* tspan : shifted)
        tspan->shiftWrittenPosition(QPointF());
    copiedPath.restore();
    return written;
}

CSVGElementText::PathCopy CSVGElementText::writePathCopy(std::wstring& out, int depth, const QTransform& toText)
{
    QPainterPath path;
    bool drawn = false;
    CSVGElement* textPath = textPathChild();
    if (!textPath || !onPathGeometry(path, drawn))
        return {};
    const std::wstring id = m_ownerDocument->GenerateId(L"path");
    out.append(static_cast<size_t>(std::max(depth, 0)), L' ');
    out += L"<defs><path id=\"" + id + L"\" d=\"" + global.pathToSvgData(toText.map(path)) + L"\"/></defs>\n";
    PathCopy was;
    was.textPath = textPath;
    was.name = textPath->getAttribute(L"xlink:href").empty() ? L"href" : L"xlink:href";
    was.href = textPath->getAttribute(was.name);
    textPath->setAttribute(was.name, L"#" + id, false);
    // The path the textPath carries itself is the copy's: the file names
    // the copy, which every reader follows.
    was.data = textPath->getAttribute(L"path");
    if (!was.data.empty())
        textPath->RemoveAttrByName({L"path"});
    return was;
}

void CSVGElementText::PathCopy::restore()
{
    if (!textPath)
        return;
    if (href.empty())
        textPath->RemoveAttrByName({name});
    else
        textPath->setAttribute(name, href, false);
    if (!data.empty())
        textPath->setAttribute(L"path", data, false);
}

void CSVGElementText::updateTextMat(QTransform t)
{
    for (auto it = textPaths.begin(); it != textPaths.end(); ++it)
        it.value() = t.map(it.value());
    for (QPainterPath& p : distortPathList)
        p = t.map(p);
    for (QPainterPath& p : curvedPathList)
        p = t.map(p);
    if (!m_curvedPath.isEmpty())
        m_curvedPath = t.map(m_curvedPath);
    if (guideValid || (guideCircleShown && !guideCirclePath.isEmpty()))
        updateCurveGuideCircleMat(t);
}

namespace {

// The affine map that takes the points of `from` onto those of `to` (the
// same outline, moved), found on three of them that span an area and
// checked on all; false when the two are not one outline moved.
bool movedOutline(const QPainterPath& from, const QPainterPath& to, QTransform& map)
{
    const int n = from.elementCount();
    if (n < 3 || to.elementCount() != n)
        return false;
    auto at = [](const QPainterPath& p, int i) { return QPointF(p.elementAt(i).x, p.elementAt(i).y); };
    int b = 0, c = 0;
    qreal far = 0, area = 0;
    for (int i = 1; i < n; ++i) {
        const qreal d = QLineF(at(from, 0), at(from, i)).length();
        if (d > far) {
            far = d;
            b = i;
        }
    }
    const QPointF p0 = at(from, 0), p1 = at(from, b);
    for (int i = 1; i < n; ++i) {
        const QPointF p2 = at(from, i);
        const qreal a = qAbs((p1.x() - p0.x()) * (p2.y() - p0.y()) - (p1.y() - p0.y()) * (p2.x() - p0.x()));
        if (a > area) {
            area = a;
            c = i;
        }
    }
    if (area < 1e-6)
        return false;
    // Columns of the map: the images of the two edges from p0.
    const QPointF u = p1 - p0, v = at(from, c) - p0;
    const QPointF U = at(to, b) - at(to, 0), V = at(to, c) - at(to, 0);
    const qreal det = u.x() * v.y() - u.y() * v.x();
    const QTransform toEdges(u.x(), u.y(), v.x(), v.y(), 0, 0);
    const QTransform edgesTo(U.x(), U.y(), V.x(), V.y(), 0, 0);
    if (qAbs(det) < 1e-9)
        return false;
    const QTransform linear = toEdges.inverted() * edgesTo;
    const QPointF shift = at(to, 0) - linear.map(p0);
    map = linear * QTransform::fromTranslate(shift.x(), shift.y());
    for (int i = 0; i < n; ++i)
        if (QLineF(map.map(at(from, i)), at(to, i)).length() > 1e-3 * std::max<qreal>(1.0, far))
            return false;
    return true;
}

}  // namespace

bool CSVGElementText::shownRunsMap(const QList<CSVGElementTextContent*>& runs, QTransform& map) const
{
    // The runs keep their glyphs where the last layout put them; the text's
    // own glyph outlines have followed every move, scale and turn since.
    // The map between the two is found on a glyph that spans an area (that
    // of the last run holding its index, as the outlines are gathered): a
    // blank, or a dot, tells none.
    for (auto glyph = textPaths.lowerBound(1); glyph != textPaths.constEnd(); ++glyph) {
        CSVGElementTextContent* holder = nullptr;
        for (CSVGElementTextContent* run : runs)
            if (run->paths.contains(glyph.key()))
                holder = run;
        if (holder && movedOutline(holder->paths.value(glyph.key()), glyph.value(), map))
            return true;
    }
    return false;
}

bool CSVGElementText::separateRuns(QList<CSVGElementTextContent*>& runs, QTransform& map)
{
    // The map found on one glyph is carried to all.
    const QList<CSVGElementTextContent*> all = GetTextContentArray();
    if (all.size() < 2 || curvature != 0.0f || !m_distortPath.isEmpty() || !shownRunsMap(all, map))
        return false;
    runs.clear();
    for (CSVGElementTextContent* run : all)
        if (!hiddenRun(run))
            runs.append(run);
    return true;
}

bool CSVGElementText::runOutlines(QList<QPair<QPainterPath, CSVGElementShape*>>& out)
{
    QList<CSVGElementTextContent*> runs;
    QTransform map;
    if (!separateRuns(runs, map))
        return false;
    out.clear();
    for (CSVGElementTextContent* run : runs) {
        QPainterPath glyphs;
        glyphs.setFillRule(Qt::WindingFill);
        for (const QPainterPath& glyph : run->paths)
            glyphs.addPath(glyph);
        if (!glyphs.isEmpty())
            out.append({map.map(glyphs), run});
    }
    // The glyphs on a path, where the canvas shows them, in the text's
    // paint.
    QPainterPath along;
    along.setFillRule(Qt::WindingFill);
    for (const QPainterPath& glyph : onPathGlyphs())
        along.addPath(glyph);
    if (!along.isEmpty())
        out.append({along, this});
    return !out.isEmpty();
}

bool CSVGElementText::decorationOutlines(QList<QPair<QPainterPath, QBrush>>& out)
{
    // Lines along the runs only: not bent, turned or standing in columns.
    if (textPathChild() || svgtext::isVerticalMode(getAttribute(L"writing-mode")))
        return false;
    std::vector<CSVGElement*> all;
    GetAllElementFlat(all, true);
    if (std::any_of(all.begin(), all.end(), [](CSVGElement* e) { return e && !e->getAttribute(L"rotate").empty(); }))
        return false;
    QList<CSVGElementTextContent*> runs;
    QTransform map;
    if (!separateRuns(runs, map))
        return false;
    out.clear();
    for (CSVGElementTextContent* run : runs) {
        // Each decoration in the paint of the element naming it, the
        // outer ones first; the lines a run names alone are drawn with its
        // glyphs.
        const std::vector<svgtext::DecorationLayer> layers = svgtext::decorationLayers(run);
        if (layers.empty() || (layers.size() == 1 && layers.front().naming == run->getParentNode()))
            continue;
        // The lines lie where the layout put the glyphs; the run's glyphs
        // have followed the text's transforms since.
        QTransform laidOutToRun;
        const auto glyph = std::find_if(run->basePaths.constBegin(), run->basePaths.constEnd(),
                                        [run](const QPainterPath& p) { return !p.isEmpty(); });
        if (glyph == run->basePaths.constEnd()
            || !movedOutline(glyph.value(), run->paths.value(glyph.key()), laidOutToRun))
            continue;
        for (const svgtext::DecorationLayer& layer : layers) {
            const QPainterPath lines = run->decorationOutline(layer.lines);
            if (lines.isEmpty())
                continue;
            QBrush paint;
            if (layer.naming)
                paint = layer.naming->HasSingleBrush() ? layer.naming->GetSingleBrush() : GetSingleBrush();
            else
                paint = svgtext::decorationPaint(layer.paint);
            out.append({(laidOutToRun * map).map(lines), paint});
        }
    }
    return !out.isEmpty();
}

bool CSVGElementText::layoutToCanvas(QTransform& map)
{
    // As in runOutlines, a glyph of an index is that of the last run
    // drawing it; any glyph that spans an area tells the map.
    const QList<CSVGElementTextContent*> runs = GetTextContentArray();
    for (auto shown = textPaths.constBegin(); shown != textPaths.constEnd(); ++shown) {
        if (shown.key() < 1)
            continue;
        CSVGElementTextContent* holder = nullptr;
        for (CSVGElementTextContent* run : runs)
            if (!hiddenRun(run) && run->basePaths.contains(shown.key()))
                holder = run;
        if (holder && movedOutline(holder->basePaths.value(shown.key()), shown.value(), map))
            return true;
    }
    return false;
}

bool CSVGElementText::runRecords(const STRUCT_ELEMENT_DATA& text, QList<STRUCT_ELEMENT_DATA>& out)
{
    // A text on a path is kept as the outline of all its glyphs, those of
    // its runs with those on the path: a text of characters holds runs
    // only (one without characters is kept so already).
    if (textPathChild()) {
        if (onPathGlyphs().isEmpty() || text.text.trimmed().isEmpty())
            return false;
        STRUCT_ELEMENT_DATA outline = text;
        outline.children.clear();
        outline.runs.clear();
        outline.text.clear();
        out = {outline};
        return true;
    }
    if (!HasChildTSpan() || curvature != 0.0f || !m_distortPath.isEmpty()
        || svgtext::isVerticalMode(getAttribute(L"writing-mode")))
        return false;
    QTransform toCanvas;
    if (!layoutToCanvas(toCanvas))
        return false;
    static const int familyIndex = svgtext::attrIndex(L"font-family");
    const std::wstring textFamily = getUseStyle(familyIndex);
    const bool svgFont = isSvgFont();
    QList<STRUCT_ELEMENT_DATA> records;
    for (CSVGElementTextContent* run : GetTextContentArray()) {
        const QString characters = QString::fromStdWString(run->getNodeValue());
        if (hiddenRun(run) || characters.trimmed().isEmpty() || run->basePaths.isEmpty())
            continue;
        // The outline a text of these characters alone is placed by: its
        // glyphs joined as resetPath joins them.
        QPainterPath laidOut;
        if (svgFont) {
            for (const QPainterPath& glyph : run->basePaths)
                laidOut.addPath(glyph);
        } else {
            laidOut = svgtext::unitedOutlines(run->basePaths.values());
        }
        if (laidOut.isEmpty())
            continue;
        const QRectF box = laidOut.boundingRect();
        const QTransform placement = QTransform::fromTranslate(box.x(), box.y()) * toCanvas;

        STRUCT_ELEMENT_DATA record = text;
        record.children.clear();
        record.runs.clear();
        record.text = characters;
        record.editNameEnable = true;
        record.brush = run->GetSingleBrush();
        record.path = toCanvas.map(laidOut);
        record.originalPath = record.path;
        record.center = record.path.boundingRect().center();
        RecordAttributes& attrs = record.attrs;
        auto used = [run](const wchar_t* name) {
            return QString::fromStdWString(run->getUseStyle(svgtext::attrIndex(name)));
        };
        attrs[QStringLiteral("fill")] = record.brush.color().name();
        const QString opacity = used(L"fill-opacity");
        attrs[QStringLiteral("fill-opacity")] = record.brush.style() == Qt::NoBrush ? QStringLiteral("0")
                                                : opacity.isEmpty()                 ? QStringLiteral("1")
                                                                                    : opacity;
        attrs[QStringLiteral("font-size")] = QString::number(static_cast<double>(run->getFontPixelSizeF()));
        attrs[QStringLiteral("font-style")] = used(L"font-style");
        attrs[QStringLiteral("letter-spacing")] = QString::number(static_cast<double>(run->getLetterSpacing()));
        attrs[QStringLiteral("leading")] = QString::number(static_cast<double>(run->getLeading()));
        attrs[QStringLiteral("text-anchor")] = used(L"text-anchor");
        attrs.remove(QStringLiteral("text-curvature"));
        // A tspan in a family of its own is kept in that family, by the
        // name the import gives a family of the computer.
        const std::wstring family = run->getFontFamily();
        QString fontName = QString::fromStdWString(run->getAttribute(L"font-name"));
        QString fontId = QString::fromStdWString(run->getAttribute(L"json-font-id"));
        if (family != textFamily) {
            fontName = QString::fromStdWString(family);
            fontId = family == L"Source Han Sans" ? QStringLiteral("-1") : ProjectJson::systemFontId(fontName);
        }
        attrs[QStringLiteral("font-name")] = fontName;
        attrs[QStringLiteral("json-font-id")] = fontId;
        attrs[QStringLiteral("transform")] = QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
                                                 .arg(placement.m11(), 0, 'g', 9)
                                                 .arg(placement.m12(), 0, 'g', 9)
                                                 .arg(placement.m21(), 0, 'g', 9)
                                                 .arg(placement.m22(), 0, 'g', 9)
                                                 .arg(placement.dx(), 0, 'g', 9)
                                                 .arg(placement.dy(), 0, 'g', 9);
        records.append(record);
    }
    if (records.isEmpty())
        return false;
    out = records;
    return true;
}

void CSVGElementText::updateMatForRect(QTransform t)
{
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            static_cast<CSVGElementTextContent*>(child)->updateMatForRect(t);
}

void CSVGElementText::resetMatrixToCurve()
{
    QPainterPath base;
    QPainterPath accumulated;
    curvedPathList.clear();
    m_curvedPath = QPainterPath();
    const bool svgFont = isSvgFont();
    QList<QPainterPath> glyphs;
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        for (const QPainterPath& p : content->basePaths)
            base.addPath(p);
        syncCurveGuideDataFromContent(content);
        for (const QPainterPath& p : content->curvedPaths) {
            if (svgFont)
                accumulated.addPath(p);
            else
                accumulated += p;
            curvedPathList.append(p);
        }
    }
    m_curvedPath = accumulated;
    const QRectF r = base.isEmpty() ? m_originalPath.boundingRect() : base.boundingRect();
    placeOutlines(r, [&](const QTransform& t) { updateMatToCurve(t); });
}

void CSVGElementText::updateMatToCurve(QTransform t)
{
    for (QPainterPath& p : curvedPathList)
        p = t.map(p);
    if (!m_curvedPath.isEmpty())
        m_curvedPath = t.map(m_curvedPath);
    if (guideValid || (guideCircleShown && !guideCirclePath.isEmpty()))
        updateCurveGuideCircleMat(t);
}
