// The text item's model, style setters, gestures, layout and fitting.

#include "CanvasText.h"

#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "TextLayoutInternal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQmlEngine>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

// The editor's QML and the default font live in this static library's
// resources.
static void initCanvasTextResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(canvastext);
        return true;
    }();
    (void)done;
}

bool CanvasText::s_defaultFontLoaded = false;
QString CanvasText::s_defaultFontFamily;

namespace {

constexpr double kCurveThreshold = 0.01;

int clampFontSize(int size)
{
    const int s = std::min(size, 240);
    return s < 7 ? 6 : s;
}

bool sameRequest(const TextLayoutEngine::LayoutRequest& a, const TextLayoutEngine::LayoutRequest& b)
{
    auto same = [](double x, double y) { return !CanvasItem::differs(x, y); };
    return a.text == b.text && a.font == b.font && same(a.layoutWidth, b.layoutWidth)
           && same(a.layoutHeight, b.layoutHeight) && same(a.lineSpacing, b.lineSpacing)
           && same(a.letterSpacing, b.letterSpacing) && same(a.curveValue, b.curveValue) && a.underline == b.underline
           && a.alignment == b.alignment && a.wrapMode == b.wrapMode && a.alignByInkBounds == b.alignByInkBounds
           && a.resolveOverlaps == b.resolveOverlaps && a.buildPath == b.buildPath && same(a.embolden, b.embolden);
}

bool positive(const QRectF& r)
{
    return r.width() > 0 && r.height() > 0;
}

// The measured height of a result from a fallback height.
double measuredHeight(const TextLayoutEngine::LayoutResult& r, double fallback)
{
    double h = fallback;
    if (r.contentHeight > 0)
        h = r.contentHeight;
    if (positive(r.bounds))
        h = std::max(h, r.bounds.y() + r.bounds.height());
    if (positive(r.outlineBounds))
        h = std::max(h, r.outlineBounds.y() + r.outlineBounds.height());
    return h;
}

}  // namespace

// --- Default font ----------------------------------------------------------

void CanvasText::registerQmlType(const char* uri)
{
    ensureDefaultFontLoaded();
    qRegisterMetaType<CanvasText*>("CanvasText*");
    qmlRegisterType<CanvasText>(uri, 1, 0, "CanvasText");
}

bool CanvasText::ensureDefaultFontLoaded()
{
    if (s_defaultFontLoaded)
        return !s_defaultFontFamily.isEmpty();
    s_defaultFontLoaded = true;
    initCanvasTextResources();
    const QString resource = QStringLiteral(":/font/ZT001.ttf");
    int id = -1;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        id = QFontDatabase::addApplicationFontFromData(bytes);
    }
    if (id < 0)
        id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        s_defaultFontFamily = QStringLiteral("PingFang SC");
        return false;
    }
    s_defaultFontFamily = families.first();
    return true;
}

QString CanvasText::defaultFontFamily()
{
    ensureDefaultFontLoaded();
    return s_defaultFontFamily.isEmpty() ? QStringLiteral("PingFang SC") : s_defaultFontFamily;
}

QString CanvasText::defaultFontDisplayName()
{
    // The name of the font the text is drawn with: "鸿蒙字体" names that
    // family alone, and the font carried may be another one.
    const QString family = defaultFontFamily();
    if (family == QLatin1String("HarmonyOS Sans SC"))
        return QCoreApplication::translate("CanvasText", "鸿蒙字体");
    return family;
}

QString CanvasText::placeholderText()
{
    return QCoreApplication::translate("CanvasTextArea", "双击输入");
}

bool CanvasText::isDefaultCanvasFont(const QString& family)
{
    ensureDefaultFontLoaded();
    if (family.isEmpty())
        return false;
    return (!s_defaultFontFamily.isEmpty() && family == s_defaultFontFamily)
           || family == QLatin1String("HarmonyOS Sans SC");
}

// --- Construction ----------------------------------------------------------

CanvasText::CanvasText(QQuickItem* parent) : CanvasItem(parent)
{
    initCanvasTextResources();
    ensureDefaultFontLoaded();
    m_fontFamily = s_defaultFontFamily.isEmpty() ? QStringLiteral("PingFang SC") : s_defaultFontFamily;
    setFlag(ItemAcceptsInputMethod, false);
    setClip(false);

    for (QTimer* timer : {&m_focusLossTimer, &m_outlineWidthPreviewTimer, &m_stylePreviewRefitTimer, &m_boxReflowTimer,
                          &m_boxScaleSettleTimer})
        timer->setSingleShot(true);
    m_focusLossTimer.setInterval(350);
    m_outlineWidthPreviewTimer.setInterval(16);
    m_stylePreviewRefitTimer.setInterval(16);
    m_boxReflowTimer.setInterval(16);
    m_boxScaleSettleTimer.setInterval(220);
    connect(&m_focusLossTimer, &QTimer::timeout, this, [this] {
        if (m_editing && !m_endingEdit && m_textAreaRoot && !m_styleGestureActive && !editorHasFocus())
            finishEdit();
    });
    connect(&m_outlineWidthPreviewTimer, &QTimer::timeout, this, [this] {
        if (!m_outlineWidthGestureActive)
            return;
        m_outlineWidthPreview = m_outlineWidth;
        m_engine.setOutlineWidth(m_outlineWidth);
        invalidate();
    });
    connect(&m_stylePreviewRefitTimer, &QTimer::timeout, this, [this] {
        if (!m_styleGestureActive)
            return;
        CanvasTextPerf::Scope perf(QStringLiteral("style-preview-refit"));
        refitToContent();
        if (isAtlasBacked())
            m_keepPresent = true;
        m_selectionDirty = true;
        invalidate();
    });
    connect(&m_boxReflowTimer, &QTimer::timeout, this, [this] {
        if (!m_engine.inReflowDrag())
            return;
        CanvasTextPerf::Scope perf(QStringLiteral("box-reflow-layout"));
        m_fitInProgress = true;
        fitHeightToWidth();
        m_fitInProgress = false;
        m_selectionDirty = true;
        invalidate();
    });
    connect(&m_boxScaleSettleTimer, &QTimer::timeout, this, [this] {
        if (!m_boxScaleCommitPending)
            return;
        m_boxScaleCommitPending = false;
        m_keepPresent = true;
        updateTextAreaInteraction();
        invalidate();
    });
}

CanvasText::~CanvasText()
{
    m_engine.clearParent();
    m_glyphRenderer.abandon();
    m_colorRenderer.abandon();
    if (m_textAreaRoot) {
        QQuickItem* root = m_textAreaRoot;
        m_textAreaEditor = nullptr;
        m_textAreaRoot = nullptr;
        root->setParentItem(nullptr);
        delete root;
    }
}

// --- Model -------------------------------------------------------------------

QString CanvasText::fontDisplayName() const
{
    if (!m_loadedFontDisplayName.isEmpty())
        return m_loadedFontDisplayName;
    if (!m_fontFamily.isEmpty() && !s_defaultFontFamily.isEmpty() && m_fontFamily == s_defaultFontFamily)
        return defaultFontDisplayName();
    return m_fontFamily;
}

bool CanvasText::curveEligible() const
{
    return !TextLayoutInternal::hasLineBreak(m_text);
}

bool CanvasText::isCurvedEditingPreview() const
{
    return m_editing && !TextLayoutInternal::hasLineBreak(m_text) && std::abs(m_curveValue) > kCurveThreshold;
}

bool CanvasText::usesStraightLayoutMetrics() const
{
    return m_editing || TextLayoutInternal::hasLineBreak(m_text);
}

void CanvasText::finalizeLayoutTextRender()
{
    m_engine.markDirty();
    applyStyleToTextArea();
    updateTextAreaGeometry();
    invalidate();
}

void CanvasText::invalidateLayoutCache()
{
    m_layoutCacheValid = false;
    m_pathLayoutCacheValid = false;
    m_keepPresent = false;
    m_engine.invalidateLayoutGeometry();
}

double CanvasText::paperPxPerMm(bool* hasPaper) const
{
    QQuickItem* paper = paperItem();
    if (hasPaper)
        *hasPaper = paper != nullptr;
    if (!paper)
        return 11.81;
    bool ok = false;
    const double v = paper->property("pxPerMm").toDouble(&ok);
    return ok ? v : 11.811023622047244;
}

double CanvasText::wrapWidth() const
{
    return std::max(minSize().width(), 50.0 * paperPxPerMm());
}

bool CanvasText::isAutoWrapWidth() const
{
    if (paperPxPerMm() <= 0)
        return false;
    return std::abs(width() - wrapWidth()) <= 1.0;
}

void CanvasText::setFitTypeAndNotify(ItemFitTextType type)
{
    if (m_itemFitType == type)
        return;
    m_itemFitType = type;
    emit itemFitTypeChanged();
}

int CanvasText::throttleIntervalMs(bool outlineWidthTimer) const
{
    if (isAtlasBacked() || (outlineWidthTimer && m_engine.distanceFieldReady()))
        return 16;
    const int n = m_text.size();
    return n < 80 ? 16 : n < 160 ? 33 : 40;
}

// The restyle pattern of the font setters.
void CanvasText::restyle(void (CanvasText::*signal)())
{
    if (!isAtlasBacked()) {
        m_engine.clearOutlineBake();
        refitToContent();
        applyStyleToTextArea();
        invalidate();
    } else {
        beginGlyphStyleTransition();
        refitToContent();
        scheduleGlyphStylePreview();
        invalidate();
    }
    emit(this->*signal)();
}

void CanvasText::setItemFitType(ItemFitTextType type)
{
    if (type == m_itemFitType)
        return;
    m_itemFitType = type;
    emit itemFitTypeChanged();
}

void CanvasText::setText(const QString& text)
{
    // Text from outside the editor (paste, load, undo) obeys the same limit.
    const QString t = text.left(kMaxTextLength);
    if (t == m_text)
        return;
    m_text = t;
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    syncTextAreaFromModel();
    refitToContent();
    invalidate();
    emit textChanged();
}

void CanvasText::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_engine.markDirty();
    updateTextAreaInteraction();
    syncTextAreaForegroundFromModel();
    invalidate();
    emit colorChanged();
}

void CanvasText::setFontFamily(const QString& family)
{
    if (family == m_fontFamily && m_loadedFontDisplayName.isEmpty())
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("font-family-event"));
    m_fontFamily = family;
    m_loadedFontDisplayName.clear();
    invalidateLayoutCache();
    restyle(&CanvasText::fontFamilyChanged);
}

void CanvasText::applyLoadedFont(const QString& renderFamily, const QString& displayName)
{
    if (renderFamily.isEmpty() || (renderFamily == m_fontFamily && displayName == fontDisplayName()))
        return;
    beginStyleChange();
    m_fontFamily = renderFamily;
    m_loadedFontDisplayName = displayName;
    invalidateLayoutCache();
    restyle(&CanvasText::fontFamilyChanged);
    endStyleChange();
}

void CanvasText::setFontSize(int size)
{
    const int s = clampFontSize(size);
    if (s == m_fontSize)
        return;
    bool checkWrap = false;
    double wrap = 0;
    if (m_itemFitType != ItemAutoFitWidth && paperPxPerMm() > 0) {
        checkWrap = true;
        wrap = wrapWidth();
    }
    m_fontSize = s;
    if (checkWrap && std::abs(width() - wrap) <= 1.0)
        setFitTypeAndNotify(ItemAutoFitWidth);
    invalidateLayoutCache();
    restyle(&CanvasText::fontSizeChanged);
}

void CanvasText::setFontSizeNoRefit(int size)
{
    const int s = clampFontSize(size);
    if (s == m_fontSize && m_itemFitType == ItemFixed)
        return;
    m_fontSize = s;
    m_itemFitType = ItemFixed;
    invalidateLayoutCache();
    if (!isAtlasBacked()) {
        m_engine.clearOutlineBake();
        applyStyleToTextArea();
    } else {
        beginGlyphStyleTransition();
        scheduleGlyphStylePreview();
    }
    invalidate();
    emit fontSizeChanged();
    emit itemFitTypeChanged();
}

void CanvasText::setBold(bool on)
{
    if (on == m_bold)
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("bold-event"));
    m_bold = on;
    invalidateLayoutCache();
    restyle(&CanvasText::boldChanged);
}

void CanvasText::setItalic(bool on)
{
    if (on == m_italic)
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("italic-event"));
    m_italic = on;
    invalidateLayoutCache();
    restyle(&CanvasText::italicChanged);
}

void CanvasText::setUnderline(bool on)
{
    if (on == m_underline)
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("underline-event"));
    m_underline = on;
    invalidateLayoutCache();
    m_engine.markDirty();
    if (isAtlasBacked())
        scheduleGlyphStylePreview();
    else
        applyStyleToTextArea();
    invalidate();
    emit underlineChanged();
}

void CanvasText::setLineSpacing(double spacing)
{
    const double v = std::clamp(spacing, -1.0, 2.0);
    if (!differs(v, m_lineSpacing))
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("line-spacing-event"));
    m_lineSpacing = v;
    invalidateLayoutCache();
    if (!m_styleGestureActive)
        m_engine.clearOutlineBake();
    else if (isAtlasBacked())
        m_keepPresent = true;
    if (m_editing || !isAtlasBacked())
        applyStyleToTextArea();
    if (m_styleGestureActive) {
        if (!m_stylePreviewRefitTimer.isActive())
            m_stylePreviewRefitTimer.start(throttleIntervalMs(false));
        m_selectionDirty = true;
    } else {
        refitToContent();
    }
    invalidate();
    if (m_editing)
        postToItem([this] { refreshCursorPosition(); });
    emit lineSpacingChanged();
}

void CanvasText::setLetterSpacing(double spacing)
{
    double v = std::clamp(spacing, -1.0, 2.0);
    if (std::abs(v) < 0.0005)
        v = 0;
    if (!differs(v, m_letterSpacing))
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("letter-spacing-event"));
    auto signClass = [](double x) { return std::abs(x) < 0.0005 ? 0 : (x < 0 ? -1 : 1); };
    const double old = m_letterSpacing;
    m_letterSpacing = v;
    invalidateLayoutCache();
    if (!m_styleGestureActive) {
        m_engine.clearOutlineBake();
        refitToContent();
    } else {
        if (isAtlasBacked())
            m_keepPresent = true;
        if (signClass(old) == signClass(v)) {
            if (!m_stylePreviewRefitTimer.isActive())
                m_stylePreviewRefitTimer.start(throttleIntervalMs(false));
        } else {
            m_stylePreviewRefitTimer.stop();
            refitToContent();
            if (isAtlasBacked())
                m_keepPresent = true;
        }
        m_selectionDirty = true;
    }
    if (m_editing || ((old < 0) != (v < 0)) || !isAtlasBacked())
        applyStyleToTextArea();
    invalidate();
    if (m_editing)
        postToItem([this] { refreshCursorPosition(); });
    emit letterSpacingChanged();
}

void CanvasText::setOutlineColor(const QColor& color)
{
    if (color == m_outlineColor)
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("color-event"));
    m_outlineColor = color;
    m_engine.setOutlineColor(color);
    updateTextAreaInteraction();
    invalidate();
    emit outlineColorChanged();
}

void CanvasText::setOutlineWidth(double width)
{
    const double v = std::max(std::min(width, 100.0), 0.0);
    if (!differs(v, m_outlineWidth))
        return;
    CanvasTextPerf::Scope perf(QStringLiteral("width-event"));
    const double old = m_outlineWidth;
    m_outlineWidth = v;
    const bool turnedOn = old <= 0 && v > 0;
    const bool turnedOff = old > 0 && v <= 0;
    const bool bake = isAtlasBacked() || isEngineBacked();
    if (turnedOn && bake) {
        m_keepPresent = true;
    } else if (turnedOff) {
        m_keepPresent = false;
        if (m_outlineAtlasPreparing)
            setOutlineAtlasPreparing(false);
    }
    if (m_outlineWidthGestureActive) {
        if (turnedOn || turnedOff) {
            if (!(bake && !m_editing && turnedOn))
                applyStyleToTextArea();
            m_outlineWidthPreview = v;
            m_engine.setOutlineWidth(v);
            invalidate();
        }
        m_selectionDirty = true;
        update();
        emit outlineWidthChanged();
        if (!m_outlineWidthPreviewTimer.isActive())
            m_outlineWidthPreviewTimer.start(throttleIntervalMs(true));
        return;
    }
    m_engine.setOutlineWidth(v);
    if (v == 0 && m_outlineAtlasPreparing)
        setOutlineAtlasPreparing(false);
    if (!turnedOn && !turnedOff) {
        updateTextAreaInteraction();
        if (m_editing)
            applyStyleToTextArea();
    } else {
        m_engine.clearOutlineBake();
        m_engine.markDirty();
        updateTextAreaInteraction();
        applyStyleToTextArea();
    }
    m_selectionDirty = true;
    invalidate();
    emit outlineWidthChanged();
}

void CanvasText::setFillInnerContour(bool on)
{
    if (on == m_fillInnerContour)
        return;
    m_fillInnerContour = on;
    m_engine.markDirty();
    updateTextAreaInteraction();
    invalidate();
    emit fillInnerContourChanged();
}

void CanvasText::setCurveValue(double value)
{
    const double v = std::clamp(value, -100.0, 100.0);
    if (!differs(v, m_curveValue))
        return;
    if (m_editing)
        finishEdit();
    m_curveValue = v;
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    m_engine.markDirty();
    applyStyleToTextArea();
    updateTextAreaInteraction();
    refitToContent();
    invalidate();
    emit curveValueChanged();
}

void CanvasText::setCurveValueNoRefit(double value)
{
    const double v = std::clamp(value, -100.0, 100.0);
    if (!differs(v, m_curveValue))
        return;
    m_curveValue = v;
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    emit curveValueChanged();
}

void CanvasText::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    updateTextAreaInteraction();
    applyStyleToTextArea();
    updateTextAreaGeometry();
    invalidate();
    if (m_editing) {
        postToItem([this] {
            if (m_editing && m_textAreaRoot) {
                refreshCursorPosition();
                QMetaObject::invokeMethod(m_textAreaRoot, "forceEditorFocus");
            }
        });
    }
    emit alignmentChanged();
}

void CanvasText::setHAlign(int h)
{
    setAlignment(Qt::Alignment((h & 0x1f) | (int(m_alignment) & 0x1e0)));
}

void CanvasText::setVAlign(int v)
{
    setAlignment(Qt::Alignment((v & 0x1e0) | (int(m_alignment) & 0x1f)));
}

// --- Style state and its undo steps -------------------------------------------

bool CanvasText::StyleState::sameStyle(const StyleState& o) const
{
    return color == o.color && fontFamily == o.fontFamily && loadedFontDisplayName == o.loadedFontDisplayName
           && fontSize == o.fontSize && bold == o.bold && italic == o.italic && underline == o.underline
           && !differs(lineSpacing, o.lineSpacing) && !differs(letterSpacing, o.letterSpacing)
           && outlineColor == o.outlineColor && !differs(outlineWidth, o.outlineWidth)
           && fillInnerContour == o.fillInnerContour && !differs(curveValue, o.curveValue) && alignment == o.alignment
           && itemFitType == o.itemFitType;
}

CanvasText::StyleState CanvasText::styleState() const
{
    StyleState st;
    st.text = m_text;
    st.color = m_color;
    st.fontFamily = m_fontFamily;
    st.loadedFontDisplayName = m_loadedFontDisplayName;
    st.fontSize = m_fontSize;
    st.bold = m_bold;
    st.italic = m_italic;
    st.underline = m_underline;
    st.lineSpacing = m_lineSpacing;
    st.letterSpacing = m_letterSpacing;
    st.outlineColor = m_outlineColor;
    st.outlineWidth = m_outlineWidth;
    st.fillInnerContour = m_fillInnerContour;
    st.curveValue = m_curveValue;
    st.alignment = int(m_alignment);
    st.itemFitType = int(m_itemFitType);
    return st;
}

QVariant CanvasText::contentState() const
{
    return QVariant::fromValue(styleState());
}

void CanvasText::applyStyleState(const StyleState& st)
{
    const StyleState now = styleState();
    if (now.sameStyle(st))
        return;
    QList<void (CanvasText::*)()> changedSignals;
    auto take = [&changedSignals](auto& field, const auto& value, bool changed, void (CanvasText::*signal)()) {
        if (!changed)
            return;
        field = value;
        if (!changedSignals.contains(signal))
            changedSignals.append(signal);
    };
    take(m_color, st.color, st.color != now.color, &CanvasText::colorChanged);
    take(m_fontFamily, st.fontFamily, st.fontFamily != now.fontFamily, &CanvasText::fontFamilyChanged);
    take(m_loadedFontDisplayName, st.loadedFontDisplayName, st.loadedFontDisplayName != now.loadedFontDisplayName,
         &CanvasText::fontFamilyChanged);
    take(m_fontSize, clampFontSize(st.fontSize), st.fontSize != now.fontSize, &CanvasText::fontSizeChanged);
    take(m_bold, st.bold, st.bold != now.bold, &CanvasText::boldChanged);
    take(m_italic, st.italic, st.italic != now.italic, &CanvasText::italicChanged);
    take(m_underline, st.underline, st.underline != now.underline, &CanvasText::underlineChanged);
    take(m_lineSpacing, std::clamp(st.lineSpacing, -1.0, 2.0), differs(st.lineSpacing, now.lineSpacing),
         &CanvasText::lineSpacingChanged);
    take(m_letterSpacing, std::clamp(st.letterSpacing, -1.0, 2.0), differs(st.letterSpacing, now.letterSpacing),
         &CanvasText::letterSpacingChanged);
    take(m_outlineColor, st.outlineColor, st.outlineColor != now.outlineColor, &CanvasText::outlineColorChanged);
    take(m_outlineWidth, std::clamp(st.outlineWidth, 0.0, 100.0), differs(st.outlineWidth, now.outlineWidth),
         &CanvasText::outlineWidthChanged);
    take(m_fillInnerContour, st.fillInnerContour, st.fillInnerContour != now.fillInnerContour,
         &CanvasText::fillInnerContourChanged);
    take(m_curveValue, std::clamp(st.curveValue, -100.0, 100.0), differs(st.curveValue, now.curveValue),
         &CanvasText::curveValueChanged);
    take(m_alignment, Qt::Alignment(st.alignment), st.alignment != now.alignment, &CanvasText::alignmentChanged);
    take(m_itemFitType, ItemFitTextType(st.itemFitType), st.itemFitType != now.itemFitType,
         &CanvasText::itemFitTypeChanged);

    m_outlineDragScale = 1;
    m_engine.setOutlineDragScale(1);
    m_engine.setOutlineColor(m_outlineColor);
    m_engine.setOutlineWidth(m_outlineWidth);
    m_outlineWidthPreview = m_outlineWidth;
    if (m_outlineWidth <= 0 && m_outlineAtlasPreparing)
        setOutlineAtlasPreparing(false);
    invalidateLayoutCache();
    if (!isAtlasBacked()) {
        m_engine.clearOutlineBake();
        m_engine.markDirty();
        applyStyleToTextArea();
    } else {
        beginGlyphStyleTransition();
        scheduleGlyphStylePreview();
    }
    updateTextAreaInteraction();
    syncTextAreaForegroundFromModel();
    m_selectionDirty = true;
    invalidate();
    for (auto signal : qAsConst(changedSignals))
        emit(this->*signal)();
}

void CanvasText::restore(const GeomSnapshot& s)
{
    if (!s.content.canConvert<StyleState>()) {
        CanvasItem::restore(s);
        return;
    }
    const StyleState st = s.content.value<StyleState>();
    applyStyleState(st);
    setGeometrySilent(s.x, s.y, s.w, s.h, s.rotation);
    if (st.text != m_text) {
        // The box was fitted to another text (a style changed while the
        // text was being typed): it follows the text the item holds.
        invalidateLayoutCache();
        refitToContent();
    }
    updateTextAreaGeometry();
}

void CanvasText::beginStyleChange()
{
    if (m_styleChangeDepth++ == 0)
        m_styleChangeStart = snapshot();
}

void CanvasText::endStyleChange()
{
    if (m_styleChangeDepth == 0 || --m_styleChangeDepth > 0)
        return;
    const GeomSnapshot after = snapshot();
    const StyleState before = m_styleChangeStart.content.value<StyleState>();
    if (before.sameStyle(after.content.value<StyleState>()))
        return;
    emit styleCommitted(this, m_styleChangeStart, after);
}

// --- Gestures ------------------------------------------------------------------

void CanvasText::beginStyleGesture()
{
    beginStyleChange();
    if (!m_textAreaRoot)
        return;
    m_focusLossTimer.stop();
    m_styleGestureActive = true;
    m_gestureCaret = m_editing ? editorCaret() : EditorCaret();
    m_textAreaRoot->setProperty("styleGestureActive", true);
    if (m_editing && m_gestureCaret.caret >= 0)
        m_textAreaRoot->setProperty("cursorPosition", m_gestureCaret.caret);
}

void CanvasText::endStyleGesture()
{
    endStyleGestureSteps();
    endStyleChange();
}

void CanvasText::endStyleGestureSteps()
{
    if (!m_styleGestureActive)
        return;
    m_stylePreviewRefitTimer.stop();
    m_styleGestureActive = false;
    if (!m_textAreaRoot)
        return;
    m_textAreaRoot->setProperty("styleGestureActive", false);
    if (m_editing)
        QMetaObject::invokeMethod(m_textAreaRoot, "forceEditorFocus");
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    refitToContent();
    if (isAtlasBacked())
        m_keepPresent = true;
    applyStyleToTextArea();
    invalidate();
    if (!m_editing)
        return;
    const EditorCaret held = m_gestureCaret;
    restoreEditorCaret(held);
    postToItem([this, held] {
        if (!m_editing || !m_textAreaRoot)
            return;
        if (held.start >= 0 && held.start < held.end) {
            QMetaObject::invokeMethod(m_textAreaRoot, "refreshCursorPosition",
                                      Q_ARG(QVariant, held.caret >= 0 ? held.caret : held.end),
                                      Q_ARG(QVariant, held.start), Q_ARG(QVariant, held.end));
        } else {
            refreshCursorPosition();
        }
    });
}

void CanvasText::beginOutlineWidthGesture()
{
    if (m_outlineWidthGestureActive)
        return;
    m_outlineWidthGestureActive = true;
    m_outlineWidthPreview = m_outlineWidth;
    m_outlineWidthPreviewTimer.stop();
    if (isAtlasBacked() || isEngineBacked()) {
        m_keepPresent = true;
        m_engine.setOutlineWidthInteractive(true);
        if (m_editing)
            applyStyleToTextArea();
        else
            updateTextAreaInteraction();
    } else {
        m_engine.setOutlineWidthInteractive(true);
        applyStyleToTextArea();
    }
    m_selectionDirty = true;
    update();
}

void CanvasText::endOutlineWidthGesture()
{
    if (!m_outlineWidthGestureActive)
        return;
    m_outlineWidthGestureActive = false;
    m_outlineWidthPreviewTimer.stop();
    m_outlineWidthPreview = m_outlineWidth;
    m_engine.setOutlineWidthInteractive(false);
    m_engine.setOutlineWidth(m_outlineWidth);
    if ((!isAtlasBacked() && !isEngineBacked()) || m_editing || m_outlineWidth == 0)
        applyStyleToTextArea();
    else
        updateTextAreaInteraction();
    m_selectionDirty = true;
    invalidate();
}

// --- Layout ------------------------------------------------------------------

QFont CanvasText::buildRenderFontForSize(int points) const
{
    QString style = QStringLiteral("Regular");
    if (m_italic) {
        const QStringList styles = QFontDatabase().styles(m_fontFamily);
        if (styles.contains(QStringLiteral("Italic")))
            style = QStringLiteral("Italic");
        else if (styles.contains(QStringLiteral("Oblique")))
            style = QStringLiteral("Oblique");
    }
    QFont font = QFontDatabase().font(m_fontFamily, style, -1);
    if (QFontInfo(font).family() != m_fontFamily)
        font = QFont(m_fontFamily);
    // A family without a bold face is drawn regular and emboldened by the
    // layout (syntheticBoldStrength), the same way at every size.
    const double embolden = syntheticBoldStrength(points);
    font.setWeight(m_bold && embolden <= 0 ? 75 : 50);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    font.setPixelSize(renderPixelSize(points));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferQuality | QFont::PreferAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    // The emboldened glyphs take their extra width as extra advance.
    if (m_letterSpacing != 0) {
        double percent = (m_letterSpacing + 1) * 100;
        if (embolden > 0) {
            const double average = QFontMetricsF(font).averageCharWidth();
            if (average > 0)
                percent += 100 * embolden / average;
        }
        font.setLetterSpacing(QFont::PercentageSpacing, std::max(percent, 0.02));
    } else if (embolden > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, embolden);
    }
    return font;
}

int CanvasText::renderPixelSize(int points)
{
    return std::max(1, int(std::lround(clampFontSize(points) * kPointsToPixels)));
}

bool CanvasText::familyHasBoldFace(const QString& family)
{
    QFontDatabase database;
    const QStringList styles = database.styles(family);
    return std::any_of(styles.cbegin(), styles.cend(),
                       [&](const QString& style) { return database.weight(family, style) >= QFont::DemiBold; });
}

double CanvasText::syntheticBoldStrength(int points) const
{
    if (!m_bold || familyHasBoldFace(m_fontFamily))
        return 0;
    // FreeType's synthetic bold: a 24th of the size.
    return renderPixelSize(points > 0 ? points : m_fontSize) / 24.0;
}

QString CanvasText::layoutDisplayText() const
{
    if (!(m_editing && m_compositionActive && !m_compositionPreeditText.isEmpty()))
        return m_text;
    QString t = m_compositionCommittedText;
    const int len = t.size();
    const int a = std::clamp(m_compositionSelectionStart, 0, len);
    const int b = std::clamp(m_compositionSelectionEnd, 0, len);
    int at = std::clamp(m_compositionCursor, 0, len);
    if (a != b) {
        t.remove(std::min(a, b), std::abs(a - b));
        at = std::min(a, b);
    }
    const int room = kMaxTextLength - t.size();
    if (room > 0)
        t.insert(at, m_compositionPreeditText.left(room));
    return t;
}

QString CanvasText::layoutSampleText() const
{
    const QString t = layoutDisplayText();
    return t.isEmpty() ? placeholderText() : t;
}

TextLayoutEngine::LayoutRequest CanvasText::makeLayoutRequest(int points) const
{
    TextLayoutEngine::LayoutRequest r;
    r.text = layoutDisplayText();
    r.font = buildRenderFontForSize(points > 0 ? points : m_fontSize);
    r.font.setUnderline(false);
    r.layoutWidth = std::max(1.0, width() - 14);
    r.layoutHeight = std::max(0.0, height() - 12);
    r.lineSpacing = m_lineSpacing;
    r.letterSpacing = m_letterSpacing;
    r.underline = m_underline;
    r.alignment = int(m_alignment);
    r.wrapMode = 4;
    r.curveValue = (m_editing || TextLayoutInternal::hasLineBreak(m_text)) ? 0.0 : m_curveValue;
    r.outlineWidth = m_outlineWidth;
    r.alignByInkBounds = m_letterSpacing < 0;
    r.resolveOverlaps = false;
    r.buildPath = true;
    r.embolden = syntheticBoldStrength(points);
    return r;
}

TextLayoutEngine::LayoutResult CanvasText::layoutResult(int points) const
{
    QElapsedTimer timer;
    timer.start();
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(points);
    request.buildPath =
        std::abs(request.curveValue) > kCurveThreshold || (request.outlineWidth <= 0 && request.letterSpacing < 0);
    bool hit = m_layoutCacheValid && sameRequest(request, m_cachedLayoutRequest);
    if (!hit) {
        m_cachedLayoutRequest = request;
        m_cachedLayoutResult = TextLayoutEngine::layout(request);
        m_layoutCacheValid = true;
    }
    TextLayoutEngine::LayoutResult r = m_cachedLayoutResult;
    const double w = request.outlineWidth;
    if (!r.pathBuilt && positive(r.bounds) && w > 0)
        r.outlineBounds = r.bounds.adjusted(-w, -w, w, w);
    else if (!r.path.isEmpty() && w > 0)
        r.outlineBounds = TextOutlinePainter::outlineBounds(r.path, w);
    else
        r.outlineBounds = r.bounds;
    QRectF colour;
    for (const auto& cluster : qAsConst(r.colorGlyphs)) {
        QRectF b = cluster.bounds;
        if (w > 0)
            b.adjust(-w, -w, w, w);
        colour = (colour.width() == 0 && colour.height() == 0) ? b : (colour | b);
    }
    if (positive(colour))
        r.outlineBounds =
            (r.outlineBounds.width() == 0 && r.outlineBounds.height() == 0) ? colour : (r.outlineBounds | colour);
    CanvasTextPerf::record(hit ? QStringLiteral("layout-cache-hit") : QStringLiteral("layout-cache-miss"),
                           timer.nsecsElapsed());
    return r;
}

TextLayoutEngine::LayoutResult CanvasText::pathLayoutResult() const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(-1);
    request.buildPath = true;
    if (!m_pathLayoutCacheValid || !sameRequest(request, m_cachedPathRequest)) {
        m_cachedPathRequest = request;
        m_cachedPathResult = TextLayoutEngine::layout(request);
        m_pathLayoutCacheValid = true;
    }
    return m_cachedPathResult;
}

TextLayoutEngine::LayoutResult CanvasText::displayLayoutResult(int points) const
{
    if (m_editing && !TextLayoutInternal::hasLineBreak(m_text) && std::abs(m_curveValue) > kCurveThreshold) {
        TextLayoutEngine::LayoutRequest request = makeLayoutRequest(points);
        request.curveValue = m_curveValue;
        request.buildPath = true;
        return TextLayoutEngine::layout(request);
    }
    return layoutResult(points);
}

double CanvasText::contentHeightForFontSizeAndWidth(int points, double boxWidth) const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(points);
    request.layoutWidth = std::max(1.0, boxWidth - 14);
    request.layoutHeight = 0;
    const TextLayoutEngine::LayoutResult r = TextLayoutEngine::layout(request);
    const double h = measuredHeight(r, QFontMetricsF(buildRenderFontForSize(points)).height());
    return std::max(24.0, std::ceil(h + 12));
}

QSizeF CanvasText::minSizeForFontSize(int points) const
{
    const QFontMetricsF metrics(buildRenderFontForSize(points));
    double widest = 0;
    const QString sample = layoutSampleText();
    for (int i = 0; i < sample.size();) {
        const QChar c = sample.at(i);
        int units = 1;
        if (c.isHighSurrogate() && i + 1 < sample.size() && sample.at(i + 1).isLowSurrogate())
            units = 2;
        const QString piece = sample.mid(i, units);
        if (piece != QLatin1String("\n") && piece != QLatin1String("\r"))
            widest = std::max(widest, metrics.horizontalAdvance(piece));
        i += units;
    }
    if (widest <= 0)
        widest = metrics.horizontalAdvance(QLatin1Char('M'));
    // Lines break between words only: no box is narrower than its widest
    // word.
    widest = std::max(widest, widestWordWidth(points));
    const double w = widest + 14;
    return QSizeF(w, contentHeightForFontSizeAndWidth(points, w));
}

double CanvasText::widestWordWidth(int points) const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(points);
    request.text = layoutSampleText();
    const QString key = request.text + QChar(0x1f) + request.font.toString() + QChar(0x1f)
                        + QString::number(request.font.letterSpacing()) + QChar(0x1f)
                        + QString::number(int(request.font.letterSpacingType()));
    if (key != m_widestWordKey) {
        m_widestWordKey = key;
        m_widestWord = TextLayoutEngine::widestWordWidth(request);
    }
    return m_widestWord;
}

QSizeF CanvasText::minSize() const
{
    const int size = clampFontSize(m_fontSize);
    const double w = minSizeForFontSize(size).width();
    return QSizeF(w, contentHeightForFontSizeAndWidth(size, std::max(w, width())));
}

QSizeF CanvasText::minimumTransformSize() const
{
    const double f = std::max(1, m_fontSize);
    if (f > 6)
        return QSizeF(std::max(1.0, width() * 6 / f), std::max(1.0, height() * 6 / f));
    return QSizeF(std::max(1.0, width()), std::max(1.0, height()));
}

QList<int> CanvasText::supportedHandles() const
{
    QList<int> handles{TopLeft, TopRight, Left, Right, BottomLeft, BottomRight};
    if (!m_editing)
        handles << Rotate;
    return handles;
}

void CanvasText::refitToContent()
{
    CanvasTextPerf::Scope perf(QStringLiteral("refit-content"));
    if (m_text.isEmpty() && m_itemFitType == ItemFixed)
        return;
    if (m_itemFitType != ItemFixed) {
        ensureTextArea();
        if (m_editing || !isAtlasBacked())
            applyStyleToTextArea();
        m_fitInProgress = true;
        if (m_itemFitType == ItemAutoFitWidth)
            fitAutoWidthOrWrap();
        else if (paperPxPerMm() <= 0)
            fitHeightToWidth();
        else if (isAutoWrapWidth())
            fitAutoWidthOrWrap();
        else
            fitHeightToWidth();
    } else {
        m_fitInProgress = true;
        fitHeightToWidth();
    }
    m_fitInProgress = false;
}

void CanvasText::fitAutoWidthOrWrap()
{
    invalidateLayoutCache();
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(-1);
    if (request.text.isEmpty())
        request.text = placeholderText();
    const QSizeF natural = TextLayoutEngine::naturalSize(request);
    const double c = natural.width() + 14;
    const double pxPerMm = paperPxPerMm();
    double boxWidth = std::max(60.0, std::ceil(c + 1));
    if (pxPerMm > 0) {
        const double W = std::max(minSize().width(), 50.0 * pxPerMm);
        if (c > W + 1)
            boxWidth = W;
    }
    request.layoutWidth = std::max(1.0, boxWidth - 14);
    // A wrapped line never ends inside a word: the box takes the width its
    // widest word needs (the placeholder "Zum Eingeben doppelklicken" at
    // 34 points is wider than 50 mm, a spaced word can be wider than the
    // paper), at most the width of the whole text on one line.
    if (boxWidth < c) {
        request.layoutWidth = TextLayoutEngine::wholeWordsWidth(request, std::max(boxWidth, c) - 14);
        boxWidth = request.layoutWidth + 14;
    }
    request.layoutHeight = 0;
    const TextLayoutEngine::LayoutResult r = TextLayoutEngine::layout(request);
    const double fallback = natural.height() > 0 ? natural.height() : QFontMetricsF(request.font).height();
    const double h = measuredHeight(r, fallback);
    setFitTypeAndNotify(ItemAutoFitWidth);
    applyContentSize(boxWidth, std::max(24.0, std::ceil(h + 12)));
    if (QTextDocument* doc = textDocument())
        doc->setTextWidth(std::max(1.0, boxWidth - 14));
    updateTextAreaGeometry();
}

void CanvasText::fitHeightToWidth()
{
    if (layoutDisplayText().isEmpty() || width() <= 0)
        return;
    ensureTextArea();
    if (!m_editing && !isAtlasBacked())
        applyStyleToTextArea();
    const double w = std::max(minSize().width(), width());
    invalidateLayoutCache();
    if (differs(w, width())) {
        applyContentSize(w, height());
        invalidateLayoutCache();
    }
    const double h = measuredHeight(layoutResult(-1), QFontMetricsF(buildRenderFont()).height());
    applyContentSize(width(), std::max(24.0, std::ceil(h + 12)));
    updateTextAreaGeometry();
}

void CanvasText::ensureEditingSizeMatchesLayout()
{
    if (!m_editing)
        return;
    invalidateLayoutCache();
    const double metricsHeight = QFontMetricsF(buildRenderFont()).height();
    double h = measuredHeight(layoutResult(-1), metricsHeight);
    if (QTextDocument* doc = textDocument()) {
        const int blocks = std::max(1, doc->blockCount());
        const int lines = m_text.count(QLatin1Char('\n')) + 1;
        if (lines < blocks)
            h = std::max(h, metricsHeight * ((m_lineSpacing + 1) * (blocks - 1) + 1));
    }
    const double c = std::max(24.0, std::ceil(h) + 12);
    if (c > height() + 0.5)
        applyContentSize(width(), c);
    updateTextAreaGeometry();
}

void CanvasText::fitToText()
{
    const QSizeF natural = TextLayoutEngine::naturalSize(makeLayoutRequest(-1));
    applyContentSize(std::max(60.0, natural.width() + 14), std::max(24.0, natural.height() + 12));
}

QSizeF CanvasText::sizeAvoidingSoftWrap(QSizeF size, int points) const
{
    TextLayoutEngine::LayoutRequest request = makeLayoutRequest(points);
    request.layoutWidth = std::max(1.0, size.width() - 14);
    request.layoutHeight = 0;
    const TextLayoutEngine::LayoutResult r = TextLayoutEngine::layout(request);
    if (size.height() + 0.75 >= r.contentHeight + 12)
        return size;
    const QSizeF natural = TextLayoutEngine::naturalSize(request);
    return QSizeF(std::max(size.width(), natural.width() + 14), std::max(size.height(), natural.height() + 12));
}

void CanvasText::applyContentSize(double w, double h)
{
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    if (!differs(w, width()) && !differs(h, height()))
        return;
    double y = iy();
    if (std::abs(irot()) > 1e-12 && paperItem())
        y += (height() - h) / 2;
    setGeometrySilent(ix(), y, w, h, irot());
}

// --- Property-panel geometry and handle drags ----------------------------------

void CanvasText::applyLayoutGeometry(double x, double y, double w, double h, double rot)
{
    const GeomSnapshot before = snapshot();
    const bool wChanged = differs(w, width());
    const bool hChanged = differs(h, height());
    if (wChanged && hChanged)
        applyLayoutCornerScale(x, y, w, h, rot);
    else if (wChanged)
        applyLayoutEdgeWidthResize(x, y, w, h, rot);
    else if (hChanged)
        applyLayoutCornerScale(x, y, width() * h / std::max(1.0, height()), h, rot);
    else
        setGeometrySilent(x, y, w, h, rot);
    const GeomSnapshot after = snapshot();
    if (differs(before.x, after.x) || differs(before.y, after.y) || differs(before.w, after.w)
        || differs(before.h, after.h) || differs(before.rotation, after.rotation))
        emit geometryCommitted(this, before, after);
}

void CanvasText::setOutlineWidthScaled(double width, bool toEngineValue)
{
    const double v = std::max(std::min(width, 100.0), 0.0);
    if (!differs(v, m_outlineWidth))
        return;
    m_outlineWidth = v;
    if (toEngineValue)
        m_engine.setOutlineWidthValue(v);
    else
        m_engine.setOutlineWidth(v);
    emit outlineWidthChanged();
}

void CanvasText::applyLayoutCornerScale(double x, double y, double w, double, double rot)
{
    setFitTypeAndNotify(ItemFixed);
    const double W = std::max(1.0, width());
    const double f = std::max(1, m_fontSize);
    const double W6 = f < 7 ? W : (W - 14) * 6 / f + 14;
    const double m = std::max(15.0, W6);
    const int s = clampFontSize(int(std::lround(std::max(w, m) / W * f)));
    double t = s / f;
    if (!std::isfinite(t) || t <= 0)
        t = 1;
    if (s != m_fontSize) {
        m_fontSize = s;
        emit fontSizeChanged();
    }
    if (m_outlineWidth > 0)
        setOutlineWidthScaled(t * m_outlineWidth, true);
    m_outlineDragScale = 1;
    m_engine.setOutlineDragScale(1);
    setGeometrySilent(x, y, std::max(m, (W - 14) * t + 14), std::max(24.0, std::max(1.0, height()) * t), rot);
    m_engine.clearOutlineBake();
    m_engine.markDirty();
    applyStyleToTextArea();
    updateTextAreaGeometry();
    invalidate();
}

void CanvasText::applyLayoutEdgeWidthResize(double x, double y, double w, double h, double rot)
{
    setFitTypeAndNotify(ItemAutoFitHeight);
    setGeometrySilent(x, y, w, h, rot);
    m_fitInProgress = true;
    fitHeightToWidth();
    m_fitInProgress = false;
    m_engine.markDirty();
    applyStyleToTextArea();
    updateTextAreaGeometry();
    invalidate();
}

void CanvasText::prepareTextHandleDrag(bool forceScale)
{
    m_dragStartFontSize = std::max(1, m_fontSize);
    m_dragStartWidth = std::max(1, int(std::lround(width())));
    m_dragStartHeight = std::max(1, int(std::lround(height())));
    m_dragStartOutlineWidth = m_outlineWidth;
    m_dragMinWidth = 0;
    m_outlineDragScale = 1;
    resetTextAreaVisualScale();
    const int handle = activeHandle();
    const bool corner = handle == TopLeft || handle == TopRight || handle == BottomLeft || handle == BottomRight;
    const bool scaleDrag = corner || forceScale;
    const bool reflowDrag = !forceScale && (handle == Left || handle == Right);
    if (scaleDrag) {
        m_boxScaleSettleTimer.stop();
        m_boxScaleCommitPending = false;
        m_keepPresent = false;
        const double W = std::max(1.0, width());
        const double H = std::max(1.0, height());
        const double f = m_dragStartFontSize;
        const double g = std::max(15.0, minSizeForFontSize(6).width());
        const double l = f < 7 ? W : (W - 14) * 6 / f + 14;
        double o = std::max(g, l);
        if (H / W > 0) {
            const double a = H / W;
            const double hmin = contentHeightForFontSizeAndWidth(6, o);
            if (hmin > a * o && hmin / a > o)
                o = hmin / a;
        }
        m_dragMinWidth = o;
    }
    if (reflowDrag && m_textAreaRoot)
        m_textAreaRoot->setProperty("boxReflowActive", true);
    if (scaleDrag && m_dragStartOutlineWidth > 0) {
        if (!isAtlasBacked() && !isEngineBacked()) {
            m_engine.clearOutlineBake();
            invalidate();
        } else if (m_engine.isDirty() && !isAtlasBacked()) {
            invalidate();
        }
    }
    const bool frozen = scaleDrag && (isAtlasBacked() || m_dragStartOutlineWidth > 0);
    m_engine.setDragMode(true, frozen, reflowDrag);
    updateTextAreaInteraction();
}

void CanvasText::applyHandleDrag(double dx, double dy)
{
    const int handle = activeHandle();
    const bool corner = handle == TopLeft || handle == TopRight || handle == BottomLeft || handle == BottomRight;
    if (corner) {
        CanvasTextPerf::Scope perf(QStringLiteral("box-scale-event"));
        const double c = handleDragDeltaInLocalAxes(dx, dy).x();
        setFitTypeAndNotify(ItemFixed);
        const double f = std::max(1, m_dragStartFontSize >= 1 ? m_dragStartFontSize : m_fontSize);
        const double g = std::max(1.0, m_dragStartLocal.w);
        const double e = m_dragStartLocal.h;
        const double candidate = (handle == TopLeft || handle == BottomLeft) ? g - c : g + c;
        const double floor = m_dragMinWidth > 0 ? m_dragMinWidth : std::max(g, 15.0);
        const int s = clampFontSize(int(std::lround(std::max(candidate, floor) / g * f)));
        double t = double(std::max(1L, std::lround(s * kPointsToPixels)))
                   / double(std::max(1L, std::lround(f * kPointsToPixels)));
        if (!std::isfinite(t) || t <= 0)
            t = 1;
        const double newWidth = std::max(floor, (g - 14) * t + 14);
        const bool frozen =
            m_engine.inScalingDrag() && ((m_dragStartOutlineWidth > 0 && isEngineBacked()) || isAtlasBacked());
        const double newHeight = frozen ? std::max(1.0, e) * t
                                        : std::max(contentHeightForFontSizeAndWidth(s, newWidth), std::max(1.0, e) * t);
        const QPointF topLeft = handleResizeParentTopLeft(newWidth, newHeight);
        if (s != m_fontSize) {
            m_fontSize = s;
            emit fontSizeChanged();
        }
        if (m_dragStartOutlineWidth > 0) {
            const double v = std::max(std::min(m_dragStartOutlineWidth * t, 100.0), 0.0);
            if (differs(v, m_outlineWidth)) {
                m_outlineWidth = v;
                m_engine.setOutlineWidth(v);
                emit outlineWidthChanged();
            }
        }
        m_outlineDragScale = t;
        m_engine.setOutlineDragScale(t);
        setLocalGeometrySilent(topLeft.x(), topLeft.y(), newWidth, newHeight, m_dragStartLocal.rotation);
        if (frozen) {
            m_selectionDirty = true;
            update();
        } else {
            invalidateLayoutCache();
            applyStyleToTextArea();
            updateTextAreaGeometry();
            m_engine.markDirty();
            invalidate();
        }
        return;
    }
    if (handle == Left || handle == Right) {
        CanvasTextPerf::Scope perf(QStringLiteral("box-reflow-event"));
        const double D = handleDragDeltaInLocalAxes(dx, dy).x();
        setFitTypeAndNotify(ItemAutoFitHeight);
        invalidateLayoutCache();
        const double newWidth =
            std::max(handle == Left ? m_dragStartLocal.w - D : m_dragStartLocal.w + D, minSize().width());
        const QPointF topLeft = handleResizeParentTopLeft(newWidth, height());
        if (differs(newWidth, width()) || differs(topLeft.x(), x()) || differs(topLeft.y(), y()))
            setLocalGeometrySilent(topLeft.x(), topLeft.y(), newWidth, height(), rotation());
        updateTextAreaGeometry();
        invalidate();
        if (!m_boxReflowTimer.isActive()) {
            const int n = m_text.size();
            m_boxReflowTimer.start(n < 80 ? 16 : n < 160 ? 33 : 40);
        }
        m_selectionDirty = true;
        return;
    }
    CanvasItem::applyHandleDrag(dx, dy);
}

void CanvasText::finishTextHandleDrag()
{
    CanvasTextPerf::Scope perf(QStringLiteral("box-scale-commit"));
    const bool frozen = m_engine.inScalingDrag();
    const bool reflow = m_engine.inReflowDrag();
    double s = m_outlineDragScale;
    if (!std::isfinite(s))
        s = 1;
    s = std::max(s, 0.01);
    if (reflow) {
        m_boxReflowTimer.stop();
        invalidateLayoutCache();
        updateTextAreaGeometry();
        m_fitInProgress = true;
        fitHeightToWidth();
        m_fitInProgress = false;
    }
    if (m_textAreaRoot)
        m_textAreaRoot->setProperty("boxReflowActive", false);
    m_engine.setDragMode(false, false, false);
    resetTextAreaVisualScale();
    if (frozen) {
        if (!isAtlasBacked() && m_dragStartOutlineWidth <= 0) {
            m_outlineDragScale = 1;
            m_engine.setOutlineWidth(m_outlineWidth);
            updateTextAreaInteraction();
            applyStyleToTextArea();
            return;
        }
        if (!isAtlasBacked() && !isEngineBacked()) {
            m_outlineDragScale = 1;
            m_engine.setOutlineWidth(m_outlineWidth);
            m_engine.clearOutlineBake();
            applyStyleToTextArea();
            return;
        }
        if (isAtlasBacked()) {
            m_atlasScaleCommitPending = true;
            m_outlineDragScale = s;
        } else {
            m_outlineDragScale = 1;
        }
        m_engine.setOutlineWidthValue(m_outlineWidth);
        invalidateLayoutCache();
        m_boxScaleCommitPending = true;
        m_boxScaleSettleTimer.start();
        m_selectionDirty = true;
        update();
        return;
    }
    m_outlineDragScale = 1;
    m_engine.setOutlineWidth(m_outlineWidth);
    if (m_dragStartOutlineWidth > 0)
        m_engine.clearOutlineBake();
    else
        updateTextAreaInteraction();
    applyStyleToTextArea();
}

void CanvasText::beginHandleDrag(int handleId)
{
    finishEdit();
    CanvasItem::beginHandleDrag(handleId);
    if (activeHandle() != None)
        prepareTextHandleDrag(false);
}

void CanvasText::endHandleDrag()
{
    finishTextHandleDrag();
    CanvasItem::endHandleDrag();
    invalidate();
}

void CanvasText::beginGroupScalePreview()
{
    if (m_groupScalePreviewActive)
        return;
    m_groupScalePreviewActive = true;
    setFitTypeAndNotify(ItemFixed);
    prepareTextHandleDrag(true);
}

void CanvasText::updateGroupScalePreview(double sx, double)
{
    if (!m_groupScalePreviewActive)
        return;
    const double k = (sx > 0 && std::isfinite(sx)) ? sx : 1.0;
    const int s = clampFontSize(int(std::lround(std::max(1, m_dragStartFontSize) * std::max(k, 0.01))));
    const bool sizeChanged = s != m_fontSize;
    if (sizeChanged) {
        m_fontSize = s;
        emit fontSizeChanged();
    }
    const double t = double(std::max(1L, std::lround(s * kPointsToPixels)))
                     / double(std::max(1L, std::lround(m_dragStartFontSize * kPointsToPixels)));
    if (m_dragStartOutlineWidth > 0)
        setOutlineWidthScaled(m_dragStartOutlineWidth * t, true);
    m_outlineDragScale = t;
    m_engine.setOutlineDragScale(t);
    const bool frozen = m_engine.inScalingDrag() && ((m_outlineWidth > 0 && isEngineBacked()) || isAtlasBacked());
    if (frozen || !sizeChanged) {
        m_selectionDirty = true;
        update();
        return;
    }
    invalidateLayoutCache();
    applyStyleToTextArea();
    m_engine.markDirty();
    invalidate();
}

void CanvasText::endGroupScalePreview()
{
    if (!m_groupScalePreviewActive)
        return;
    m_groupScalePreviewActive = false;
    finishTextHandleDrag();
}

void CanvasText::applyUniformGroupScaleCentered(double scale, QPointF centre, double rotation)
{
    double k = (scale > 0 && std::isfinite(scale)) ? scale : 1.0;
    const double f = std::max(1, m_fontSize);
    k = std::clamp(k, 6 / f, 240 / f);
    setFitTypeAndNotify(ItemFixed);
    const int s = clampFontSize(int(std::lround(k * f)));
    const double r = s / f;
    QSizeF size(std::max(15.0, r * (width() - 14) + 14), std::max(13.0, r * (height() - 12) + 12));
    size = sizeAvoidingSoftWrap(size, s);
    if (s != m_fontSize) {
        m_fontSize = s;
        emit fontSizeChanged();
    }
    if (m_outlineWidth > 0)
        setOutlineWidthScaled(m_outlineWidth * r, true);
    m_outlineDragScale = 1;
    m_engine.setOutlineDragScale(1);
    invalidateLayoutCache();
    setGeometrySilent(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height(),
                      rotation);
    m_engine.clearOutlineBake();
    m_engine.markDirty();
    applyStyleToTextArea();
    updateTextAreaGeometry();
    invalidate();
}
