// The text item's display modes, the route choice of its scene-graph
// content, its visual bounds, painting and cut path.

#include "CanvasText.h"

#include "ColorGlyphCache.h"
#include "DorvikLog.h"
#include "TextLayoutInternal.h"
#include "TextOutlineUnderlay.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRendererInterface>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

bool positive(const QRectF& r)
{
    return r.width() > 0 && r.height() > 0;
}

QString flag(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

bool drawsWithOpenGl(QQuickWindow* window)
{
    if (!window || !window->rendererInterface())
        return false;
    const QSGRendererInterface::GraphicsApi api = window->rendererInterface()->graphicsApi();
    return api == QSGRendererInterface::OpenGL || api == QSGRendererInterface::OpenGLRhi;
}

}  // namespace

bool CanvasText::isAtlasBacked() const
{
    return (m_glyphRenderer.atlasValid() && m_glyphRenderer.pageCount() > 0) || m_colorRenderer.atlasValid();
}

bool CanvasText::isEngineBacked() const
{
    return m_engine.holdsBakedOutline();
}

double CanvasText::effectiveOutlineWidth() const
{
    return m_outlineWidthGestureActive ? m_outlineWidthPreview : m_outlineWidth;
}

bool CanvasText::isCornerOutlineScaleFrozen() const
{
    return m_engine.inScalingDrag() && ((m_outlineWidth > 0 && isEngineBacked()) || isAtlasBacked());
}

CanvasText::TextDisplayMode CanvasText::resolveDisplayMode() const
{
    const double w = m_outlineWidth;
    if (m_engine.inScalingDrag() && ((w > 0 && isEngineBacked()) || isAtlasBacked()))
        return DragScaledOutline;
    const bool emojiLike = TextLayoutEngine::containsEmojiLikeGlyph(m_text);
    const bool drawsOwnGlyphs = m_letterSpacing < 0 || syntheticBoldStrength() > 0;
    if (!m_editing) {
        const bool curved = layoutResult(-1).curved;
        if (curved || w > 0) {
            if (!curved)
                return Outline;
            return w > 0 ? CurveOutline : CurveFill;
        }
        // Negative spacing and synthetic bold are drawn from the glyph
        // outlines, which the text area's own drawing does not know.
        if (drawsOwnGlyphs && !emojiLike)
            return TrackingFill;
        return PlainText;
    }
    if (!TextLayoutInternal::hasLineBreak(m_text) && std::abs(m_curveValue) > 0.01)
        return EditCurvePreview;
    if (w > 0)
        return EditOutline;
    if (drawsOwnGlyphs && !emojiLike)
        return EditTracking;
    return EditPlain;
}

bool CanvasText::qsgOwnsGlyphsForMode(TextDisplayMode mode) const
{
    const bool held = m_keepPresent || m_glyphStyleTransition;
    const bool content = isAtlasBacked() || isEngineBacked();
    switch (mode) {
    case CurveFill: return true;
    case TrackingFill:
    case Outline:
    case CurveOutline:
    case EditTracking:
    case EditOutline: return (!m_outlineAtlasPreparing || held) && content;
    case DragScaledOutline: return content;
    default: return false;
    }
}

void CanvasText::applyDisplayMode(TextDisplayMode mode)
{
    if (!m_textAreaRoot)
        return;
    const bool owns = qsgOwnsGlyphsForMode(mode);
    m_textAreaRoot->setOpacity(owns && !m_editing ? 0.0 : 1.0);
    QColor colour;
    if (mode == EditCurvePreview) {
        colour = m_color;
        colour.setAlpha(std::clamp(qRound(m_color.alphaF() * 255 * 0.32), 48, 110));
    } else if (int(mode) > 9) {
        colour = m_color;
    } else {
        colour = owns ? QColor(Qt::transparent) : m_color;
    }
    m_textAreaRoot->setProperty("color", colour);
    m_textAreaRoot->setProperty("selectedTextColor", colour);
    m_textAreaRoot->setProperty("placeholderTextColor", m_color);
    if (m_textAreaEditor)
        m_textAreaEditor->setProperty("canvasSelectionColor",
                                      owns && !m_editing ? QColor(0, 0, 0, 0) : QColor(48, 204, 216, 77));
    if (mode == EditTracking || mode == EditCurvePreview || mode == EditOutline)
        m_textAreaRoot->setZ(1);
    else
        m_textAreaRoot->setZ(m_editing && owns ? 1 : 0);
}

QPointF CanvasText::textContentOrigin() const
{
    if (!m_textAreaEditor)
        return QPointF(7, 6);
    QPointF p(m_textAreaEditor->x(), m_textAreaEditor->y());
    if (m_textAreaRoot)
        p += QPointF(m_textAreaRoot->x(), m_textAreaRoot->y());
    return p;
}

void CanvasText::setOutlineAtlasPreparing(bool preparing)
{
    if (preparing == m_outlineAtlasPreparing)
        return;
    m_outlineAtlasPreparing = preparing;
    QPointer<CanvasText> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, preparing] {
            if (self && self->m_outlineAtlasPreparing == preparing) {
                self->applyStyleToTextArea();
                self->updateTextAreaInteraction();
            }
        },
        Qt::QueuedConnection);
}

void CanvasText::scheduleGlyphStylePreview()
{
    const quint64 seq = ++m_stylePreviewSeq;
    QPointer<CanvasText> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, seq] {
            if (self && seq == self->m_stylePreviewSeq) {
                self->applyStyleToTextArea();
                self->updateTextAreaGeometry();
                self->updateTextAreaInteraction();
            }
        },
        Qt::QueuedConnection);
}

void CanvasText::beginGlyphStyleTransition()
{
    if (!isAtlasBacked())
        return;
    m_glyphStyleTransition = true;
    m_keepPresent = true;
    m_engine.markDirty();
    m_outlineAtlasPreparing = true;
}

void CanvasText::armKeepPresentIfAtlasReady()
{
    if (isAtlasBacked())
        m_keepPresent = true;
}

void CanvasText::resetTextAreaVisualScale()
{
    if (m_textAreaRoot && differs(m_textAreaRoot->scale(), 1.0))
        m_textAreaRoot->setScale(1.0);
}

// --- Content ---------------------------------------------------------------------

void CanvasText::renderContent()
{
    m_contentImage = QImage();
}

void CanvasText::updateContentNode(QSGNode* node)
{
    // A new node tree: the nodes hung under the old one are gone with it.
    m_engine.clearParent();
    m_glyphRenderer.abandon();
    m_colorRenderer.abandon();
    m_contentNode = node;
}

TextOutlinePainter::LayoutInput CanvasText::outlineInput(bool withCurve) const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(-1);
    if (withCurve)
        request.curveValue = m_curveValue;
    TextOutlinePainter::LayoutInput input = TextLayoutEngine::toOutlineLayoutInput(request);
    input.font.setUnderline(false);
    return input;
}

TextOutlinePainter::PaintOptions CanvasText::outlineOptions() const
{
    TextOutlinePainter::PaintOptions options;
    options.outlineColor = m_outlineColor;
    options.outlineWidth = effectiveOutlineWidth();
    options.fillColor = m_color;
    options.underline = m_underline;
    options.antialias = true;
    options.scale = 1;
    return options;
}

void CanvasText::recordRoute(const QString& route, TextDisplayMode mode, int glyphs, bool curved)
{
    m_lastRoute = route;
    static QMutex mutex;
    static QHash<QString, int> counts;
    static QElapsedTimer window;
    QString sample;
    QString summary;
    {
        QMutexLocker lock(&mutex);
        if (!window.isValid())
            window.start();
        const int n = ++counts[route];
        if (n == 1) {
            sample = QStringLiteral("[TextRenderRoutePerf] sample route=") + route + QStringLiteral(" mode=")
                     + QString::number(int(mode)) + QStringLiteral(" outline=")
                     + QString::number(effectiveOutlineWidth()) + QStringLiteral(" glyphs=") + QString::number(glyphs)
                     + QStringLiteral(" curve=") + flag(curved) + QStringLiteral(" underline=") + flag(m_underline)
                     + QStringLiteral(" thread=0x") + QString::number(quintptr(QThread::currentThreadId()), 16);
        }
        if (window.elapsed() >= 1000) {
            summary = QStringLiteral("[TextRenderRoutePerf] summary");
            for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                summary += QStringLiteral(" \"") + it.key() + QStringLiteral("\"=") + QString::number(it.value());
            counts.clear();
            window.restart();
        }
    }
    if (!sample.isEmpty())
        qCInfo(lcDorvik).noquote() << sample;
    if (!summary.isEmpty())
        qCInfo(lcDorvik).noquote() << summary;
}

// The node tree at every scene-graph update, by the backing that draws the
// text: first the scaling gestures that only move or scale what is shown,
// then the curve preview of editing, the glyph atlases (distance-field and
// colour glyphs) for straight texts that have glyphs, and the node engine
// (filled or outlined paths) for everything else, including what the
// atlases could not draw.
void CanvasText::invalidateContentNode()
{
    if (!m_contentNode)
        return;
    if (followScalingGesture())
        return;
    const TextDisplayMode mode = resolveDisplayMode();
    if (mode == EditCurvePreview) {
        showCurvePreview(mode);
        return;
    }
    const TextLayoutEngine::LayoutResult r = layoutResult(-1);
    // The atlases draw with OpenGL materials; Qt Quick's software renderer
    // (no OpenGL, or only a software rasteriser) shows what the node engine
    // paints instead.
    const bool atlasRoute = !r.curved && (!r.glyphs.isEmpty() || !r.colorGlyphs.isEmpty())
                            && (mode == TrackingFill || mode == Outline || mode == EditTracking || mode == EditOutline)
                            && drawsWithOpenGl(window());
    if (atlasRoute) {
        if (showOnAtlas(r, mode))
            return;
    } else {
        setOutlineAtlasPreparing(false);
        m_glyphStyleTransition = false;
        m_glyphRenderer.clear();
        m_colorRenderer.clear();
    }
    showOnEngine(r, mode);
}

bool CanvasText::followScalingGesture()
{
    const double w = effectiveOutlineWidth();
    m_engine.setOutlineColor(m_outlineColor);
    m_engine.setOutlineWidth(w);
    m_engine.setSize(width(), height());
    if (m_engine.takeOutlineCommitQuiet())
        return true;
    if (m_atlasScaleCommitPending) {
        if (m_glyphRenderer.atlasValid() && m_glyphRenderer.pageCount() > 0)
            m_glyphRenderer.commitScale(m_outlineDragScale);
        if (m_colorRenderer.atlasValid())
            m_colorRenderer.commitScale(m_outlineDragScale);
        m_outlineDragScale = 1;
        m_atlasScaleCommitPending = false;
        if (m_boxScaleCommitPending)
            return true;
    } else if (m_boxScaleCommitPending && isAtlasBacked()) {
        return true;
    }
    if (m_engine.inScalingDrag() && isEngineBacked()) {
        m_engine.setOutlineDragScale(m_outlineDragScale);
        if (m_engine.applyOutlineDragScale() && !m_engine.isDirty() && !isAtlasBacked())
            return true;
    }
    if (m_engine.inScalingDrag() && isAtlasBacked()) {
        if (isEngineBacked()) {
            m_engine.setOutlineDragScale(m_outlineDragScale);
            m_engine.applyOutlineDragScale();
        }
        if (m_glyphRenderer.atlasValid() && m_glyphRenderer.pageCount() > 0)
            m_glyphRenderer.applyScale(m_outlineDragScale);
        if (m_colorRenderer.atlasValid())
            m_colorRenderer.applyScale(m_outlineDragScale);
        return true;
    }
    return m_engine.consumeBakedFrame();
}

void CanvasText::engineShowNothing()
{
    TextOutlinePainter::PaintOptions none;
    m_engine.rebuild(window(), m_contentNode, this, TextOutlinePainter::LayoutInput(), none, QPointF());
}

void CanvasText::engineFill(const QPainterPath& path)
{
    m_engine.rebuildFill(window(), m_contentNode, path, m_color, textContentOrigin());
}

void CanvasText::engineOutline(const QPainterPath* path, bool withCurve)
{
    m_engine.rebuild(window(), m_contentNode, this, outlineInput(withCurve), outlineOptions(), textContentOrigin(),
                     path);
}

void CanvasText::showCurvePreview(TextDisplayMode mode)
{
    const TextLayoutEngine::LayoutResult r = displayLayoutResult(-1);
    const QPainterPath P = r.path;
    if (effectiveOutlineWidth() > 0 && !P.isEmpty())
        engineOutline(&P, true);
    else if (P.isEmpty())
        engineShowNothing();
    else
        engineFill(P);
    updateTextAreaInteraction();
    recordRoute(QStringLiteral("curve-edit"), mode, r.glyphs.size(), r.curved);
}

bool CanvasText::showOnAtlas(const TextLayoutEngine::LayoutResult& r, TextDisplayMode mode)
{
    QQuickWindow* win = window();
    const double w = effectiveOutlineWidth();
    const QPointF origin = textContentOrigin();
    const QVector<TextLayoutEngine::GlyphInstance>& G = r.glyphs;
    const QVector<TextLayoutEngine::ColorGlyphInstance>& C = r.colorGlyphs;
    const int count = G.size() + C.size();
    const bool glyphShowing = m_glyphRenderer.atlasValid() && m_glyphRenderer.pageCount() > 0;
    const bool showing = (!C.isEmpty() && (G.isEmpty() || glyphShowing)) ? m_colorRenderer.atlasValid() : glyphShowing;
    if (m_keepPresent && showing) {
        bool ready = true;
        if (!G.isEmpty())
            ready = m_glyphRenderer.prepareResources(win, this, m_contentNode, G, w) && ready;
        if (!C.isEmpty())
            ready = m_colorRenderer.prepareResources(win, this, m_contentNode, C, w, false) && ready;
        if (!ready) {
            m_glyphRenderer.setVisible(true);
            m_colorRenderer.setVisible(true);
            setOutlineAtlasPreparing(false);
            updateTextAreaInteraction();
            recordRoute(QStringLiteral("atlas-prewarm-front-held"), mode, count, r.curved);
            return true;
        }
    }
    const bool okG =
        G.isEmpty()
        || m_glyphRenderer.rebuild(win, this, m_contentNode, G, m_outlineColor, w, m_color, m_fillInnerContour, origin);
    const bool okC =
        C.isEmpty() || m_colorRenderer.rebuild(win, this, m_contentNode, C, m_outlineColor, w, origin, false);
    if (G.isEmpty())
        m_glyphRenderer.clear();
    if (C.isEmpty())
        m_colorRenderer.clear();
    const bool pendingG = !G.isEmpty() && m_glyphRenderer.prewarmPending();
    const bool pendingC = !C.isEmpty() && m_colorRenderer.prewarmPending();
    if (pendingG || pendingC) {
        const bool stale =
            (pendingG && (m_glyphRenderer.prewarmStale() || (pendingC && m_colorRenderer.prewarmStale())))
            || (!pendingG && m_colorRenderer.prewarmStale());
        const bool hold = showing && (m_keepPresent || m_glyphStyleTransition || m_editing);
        const bool hide = stale && !hold;
        m_glyphRenderer.setVisible(!hide);
        m_colorRenderer.setVisible(!hide);
        setOutlineAtlasPreparing(hide);
        m_engine.clear();
        updateTextAreaInteraction();
        recordRoute(hold ? QStringLiteral("atlas-prewarm-front-held") : QStringLiteral("atlas-prewarm-pending"), mode,
                    count, r.curved);
        return true;
    }
    if (!okG || !okC) {
        if (!m_outlineWidthGestureActive || !showing) {
            setOutlineAtlasPreparing(false);
            m_keepPresent = false;
            m_glyphStyleTransition = false;
            m_glyphRenderer.setVisible(false);
            m_colorRenderer.setVisible(false);
            recordRoute(QStringLiteral("atlas-fallback-engine"), mode, count, r.curved);
            // The node engine draws it instead.
            return false;
        }
        m_glyphRenderer.setVisible(true);
        m_colorRenderer.setVisible(true);
        setOutlineAtlasPreparing(false);
        m_keepPresent = true;
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("atlas-failure-front-held"), mode, count, r.curved);
        return true;
    }
    const bool k = m_keepPresent;
    m_glyphRenderer.setVisible(true);
    m_colorRenderer.setVisible(true);
    QVector<QPair<int, QSGNode*>> fills = m_glyphRenderer.fillNodes() + m_colorRenderer.fillNodes();
    std::stable_sort(fills.begin(), fills.end(),
                     [](const QPair<int, QSGNode*>& a, const QPair<int, QSGNode*>& b) { return a.first < b.first; });
    for (const auto& fill : qAsConst(fills)) {
        if (fill.second->parent() == m_contentNode) {
            m_contentNode->removeChildNode(fill.second);
            m_contentNode->appendChildNode(fill.second);
        }
    }
    setOutlineAtlasPreparing(false);
    m_keepPresent = m_outlineWidthGestureActive;
    m_glyphStyleTransition = false;
    if (m_underline && !r.underlinePath.isEmpty())
        engineFill(r.underlinePath);
    else
        m_engine.clear();
    m_engine.clearDirty();
    updateTextAreaInteraction();
    if (k) {
        QPointer<CanvasText> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self && self->m_textAreaRoot) {
                    self->applyStyleToTextArea();
                    self->updateTextAreaGeometry();
                    self->updateTextAreaInteraction();
                }
            },
            Qt::QueuedConnection);
    }
    recordRoute(QStringLiteral("atlas"), mode, count, r.curved);
    return true;
}

void CanvasText::showOnEngine(TextLayoutEngine::LayoutResult r, TextDisplayMode mode)
{
    const double w = effectiveOutlineWidth();
    if (!r.pathBuilt && r.colorGlyphs.isEmpty())
        r = pathLayoutResult();
    const QPainterPath P = r.path;
    const QPainterPath U = r.underlinePath;
    QPainterPath Q = P;
    Q.addPath(U);
    const bool dirty = m_engine.isDirty();
    switch (mode) {
    case PlainText:
    case EditPlain:
        m_glyphRenderer.clear();
        m_colorRenderer.clear();
        engineShowNothing();
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("textarea"), mode, r.glyphs.size(), r.curved);
        return;
    case TrackingFill:
        if (dirty || !isEngineBacked())
            engineFill(Q);
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("tracking-fill"), mode, r.glyphs.size(), r.curved);
        return;
    case CurveFill:
        if (dirty || !isEngineBacked())
            engineFill(P);
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("curve-fill"), mode, r.glyphs.size(), r.curved);
        return;
    case EditTracking:
        if (!dirty && isEngineBacked()) {
            updateTextAreaInteraction();
            return;
        }
        if (w > 0 && !P.isEmpty())
            engineOutline(&P, false);
        else if (Q.isEmpty())
            engineShowNothing();
        else
            engineFill(Q);
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("tracking-edit"), mode, r.glyphs.size(), r.curved);
        return;
    case EditOutline:
        if (!dirty && isEngineBacked()) {
            updateTextAreaInteraction();
            return;
        }
        if (w > 0 && !P.isEmpty())
            engineOutline(&P, false);
        else
            engineShowNothing();
        updateTextAreaInteraction();
        recordRoute(QStringLiteral("outline-edit-fallback"), mode, r.glyphs.size(), r.curved);
        return;
    default: break;
    }
    if (!dirty) {
        if (w <= 0 || isEngineBacked()) {
            updateTextAreaInteraction();
            return;
        }
        m_engine.markDirty();
    }
    if (w <= 0) {
        engineShowNothing();
        updateTextAreaInteraction();
        return;
    }
    engineOutline(P.isEmpty() ? nullptr : &P, false);
    recordRoute(QStringLiteral("fallback-outline"), mode, r.glyphs.size(), r.curved);
    updateTextAreaInteraction();
}

// --- Geometry, bounds, painting ----------------------------------------------------

void CanvasText::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    CanvasItem::geometryChanged(newGeometry, oldGeometry);
    const bool sizeChanged =
        differs(newGeometry.width(), oldGeometry.width()) || differs(newGeometry.height(), oldGeometry.height());
    if (sizeChanged) {
        enum { Full, Light, Minimal } path = Full;
        if (m_engine.inScalingDrag() || m_engine.inReflowDrag()) {
            if (m_engine.inReflowDrag())
                path = Light;
            else if (isCornerOutlineScaleFrozen())
                path = Minimal;
            else if (m_groupScalePreviewActive)
                path = Light;
        } else if (m_groupScalePreviewActive) {
            path = Light;
        }
        if (path == Full) {
            m_layoutCacheValid = false;
            m_pathLayoutCacheValid = false;
            m_keepPresent = false;
            m_engine.invalidateLayoutGeometry();
            updateTextAreaGeometry();
            if (QTextDocument* doc = textDocument())
                doc->setTextWidth(std::max(1.0, newGeometry.width() - 14));
            if (!m_editing && !m_fitInProgress)
                applyStyleToTextArea();
            if (!m_fitInProgress) {
                if (isDragging())
                    update();
                else
                    invalidate();
            }
        } else if (path == Light) {
            updateTextAreaGeometry();
            m_selectionDirty = true;
            invalidate();
        } else {
            m_selectionDirty = true;
            update();
        }
        // A move alone repaints neither the text nor its selection frame.
        if (isSelected()) {
            m_selectionDirty = true;
            update();
        }
    }
}

QRectF CanvasText::visualBounds() const
{
    const QRectF base(0, 0, width(), height());
    if (m_outlineWidth <= 0 || layoutDisplayText().isEmpty())
        return base;
    const double w = m_outlineWidth;
    if (m_engine.inReflowDrag())
        return base.adjusted(-w, -w, w, w);
    if (m_engine.inScalingDrag() && (isEngineBacked() || isAtlasBacked())) {
        QRectF r = base;
        if (m_glyphRenderer.atlasValid() && m_glyphRenderer.pageCount() > 0
            && positive(m_glyphRenderer.visibleBounds()))
            r = r | m_glyphRenderer.visibleBounds();
        if (m_colorRenderer.atlasValid() && positive(m_colorRenderer.visibleBounds()))
            r = r | m_colorRenderer.visibleBounds();
        if (isAtlasBacked())
            return r;
        if (isEngineBacked() && positive(m_engine.cachedOutlineBounds()))
            return base | m_engine.cachedOutlineBounds();
    }
    TextLayoutEngine::LayoutResult r;
    if (m_editing)
        r = TextLayoutInternal::hasLineBreak(m_text) ? layoutResult(-1)
            : std::abs(m_curveValue) > 0.01          ? displayLayoutResult(-1)
                                                     : layoutResult(-1);
    else
        r = layoutResult(-1);
    const QRectF bounds = r.outlineBounds.translated(textContentOrigin());
    return positive(bounds) ? (base | bounds) : base;
}

void CanvasText::paint(QPainter* painter)
{
    if (!painter)
        return;
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(-1);
    request.text = m_text;
    request.buildPath = true;
    const TextLayoutEngine::LayoutResult R = TextLayoutEngine::layout(request);
    const QPainterPath P = R.path;
    if (P.isEmpty() && R.colorGlyphs.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->translate(textContentOrigin());
    const double ow = m_outlineWidth;
    auto stroke = [&] {
        painter->setPen(QPen(QBrush(m_outlineColor), 2 * ow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(P);
    };
    if (ow > 0 && !P.isEmpty()) {
        if (!m_fillInnerContour || R.curved) {
            stroke();
        } else {
            const TextOutlineUnderlay::UnderlayMask mask = TextOutlineUnderlay::buildMask(P, ow, 2);
            if (!mask.mask.isNull() && positive(mask.rect))
                painter->drawImage(mask.rect, TextOutlineUnderlay::colorizeMask(mask.mask, m_outlineColor));
            else
                stroke();
        }
    }
    struct ColourDraw {
        const TextLayoutEngine::ColorGlyphInstance* instance;
        QSharedPointer<ColorGlyphCache::Entry> entry;
        QRectF target;
    };
    QVector<ColourDraw> colours;
    const int spread = std::max(2, std::min(254, int(std::ceil(4 * ow)) + 4));
    if (!R.colorGlyphs.isEmpty() && !R.curved) {
        for (const auto& instance : R.colorGlyphs) {
            QSharedPointer<ColorGlyphCache::Entry> entry = ColorGlyphCache::Cache::instance().get(instance, 4, spread);
            if (!entry)
                continue;
            const QPointF origin = ColorGlyphCache::Cache::origin(instance);
            colours.append(ColourDraw{&instance, entry, QRectF(origin + entry->offset, entry->size)});
        }
    }
    if (ow > 0) {
        for (const ColourDraw& d : qAsConst(colours)) {
            const QImage& field = d.entry->distanceField;
            QImage band(field.size(), QImage::Format_ARGB32_Premultiplied);
            band.fill(Qt::transparent);
            const double t = ow * d.entry->scale + 0.75;
            const double ar = m_outlineColor.redF(), ag = m_outlineColor.greenF(), ab = m_outlineColor.blueF(),
                         aa = m_outlineColor.alphaF();
            for (int y = 0; y < field.height(); ++y) {
                const uchar* src = field.constScanLine(y);
                QRgb* dst = reinterpret_cast<QRgb*>(band.scanLine(y));
                for (int x = 0; x < field.width(); ++x) {
                    const double dist = src[4 * x];
                    const double c = src[4 * x + 2] / 255.0;
                    const double e = std::clamp((t - dist) / 1.5, 0.0, 1.0);
                    const double a = (1 - c) * (3 - 2 * e) * e * e * aa;
                    dst[x] = qRgba(qRound(ar * a * 255), qRound(ag * a * 255), qRound(ab * a * 255), qRound(a * 255));
                }
            }
            painter->drawImage(d.target, band);
        }
    }
    if (R.curved) {
        painter->fillPath(P, QBrush(m_color));
        if (!R.underlinePath.isEmpty())
            painter->fillPath(R.underlinePath, QBrush(m_color));
        painter->restore();
        return;
    }
    struct Draw {
        int key;
        int seq;
        const TextLayoutEngine::GlyphInstance* glyph;
        const ColourDraw* colour;
    };
    QVector<Draw> draws;
    int seq = 0;
    for (const auto& g : R.glyphs)
        draws.append(Draw{g.textStart, seq++, &g, nullptr});
    for (const ColourDraw& d : qAsConst(colours))
        draws.append(Draw{d.instance->textStart, seq++, nullptr, &d});
    std::sort(draws.begin(), draws.end(),
              [](const Draw& a, const Draw& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; });
    painter->setPen(Qt::NoPen);
    for (const Draw& d : qAsConst(draws)) {
        if (d.glyph)
            painter->fillPath(TextLayoutInternal::glyphOutline(d.glyph->rawFont, d.glyph->glyphIndex, d.glyph->embolden)
                                  .translated(d.glyph->position),
                              QBrush(m_color));
        else
            painter->drawImage(d.colour->target, d.colour->entry->colorImage);
    }
    if (!R.underlinePath.isEmpty())
        painter->fillPath(R.underlinePath, QBrush(m_color));
    painter->restore();
}

QPainterPath CanvasText::cutGlyphPath() const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(-1);
    request.text = m_text;
    request.resolveOverlaps = true;
    request.buildPath = true;
    return TextLayoutEngine::layout(request).path;
}
