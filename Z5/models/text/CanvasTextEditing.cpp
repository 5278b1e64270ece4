// The text item's in-place editing: the QML text area it creates as its
// child, the exchange of text, style and caret with it, input-method
// composition, the 500-unit limit, the edit life cycle and the commit that
// the canvas document records for undo.

#include "CanvasText.h"

#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "TextLayoutInternal.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The text area's share of letter spacing in joining scripts: its document
// carries the spaced font, and the runs of joining letters of every block
// take the spacing back out, as the item's own layout does.
class JoinedRunFormats : public QSyntaxHighlighter {
public:
    explicit JoinedRunFormats(QTextDocument* document) : QSyntaxHighlighter(document) {}
    void setFont(const QFont& font)
    {
        if (font == m_font && font.letterSpacing() == m_font.letterSpacing()
            && font.letterSpacingType() == m_font.letterSpacingType())
            return;
        m_font = font;
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (const QTextLayout::FormatRange& range : TextLayoutInternal::joinedRunFormats(text, m_font))
            setFormat(range.start, range.length, range.format);
    }

private:
    QFont m_font;
};

QString normalised(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(0x000D), QChar(0x000A));
    t.replace(QChar(0x2029), QChar(0x000A));
    t.replace(QChar(0x2028), QChar(0x000A));
    return t;
}

int lineBreaks(const QString& t)
{
    return int(std::count_if(t.begin(), t.end(), TextLayoutInternal::isLineBreak));
}

// Of two texts the fuller: an empty one loses, then more line breaks, then
// the longer; the first on a tie.
QString fuller(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const int la = lineBreaks(a);
    const int lb = lineBreaks(b);
    if (la != lb)
        return la > lb ? a : b;
    return b.size() > a.size() ? b : a;
}

bool moreOrLonger(const QString& candidate, const QString& than)
{
    const int lc = lineBreaks(candidate);
    const int lt = lineBreaks(than);
    return lc > lt || (lc == lt && candidate.size() > than.size());
}

void setAcceptsNothing(QQuickItem* item)
{
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptHoverEvents(false);
    item->unsetCursor();
    for (QQuickItem* child : item->childItems())
        setAcceptsNothing(child);
}

}  // namespace

void CanvasText::postToItem(const std::function<void()>& step)
{
    // The item is the context: a text deleted before the call is never
    // touched.
    QTimer::singleShot(0, this, step);
}

QTextDocument* CanvasText::textDocument() const
{
    if (!m_textAreaRoot)
        return nullptr;
    auto* document = m_textAreaRoot->property("textDocument").value<QQuickTextDocument*>();
    return document ? document->textDocument() : nullptr;
}

CanvasText::EditorCaret CanvasText::editorCaret() const
{
    EditorCaret at;
    at.caret = m_textAreaRoot->property("cursorPosition").toInt();
    at.start = m_textAreaRoot->property("selectionStart").toInt();
    at.end = m_textAreaRoot->property("selectionEnd").toInt();
    return at;
}

CanvasText::EditorCaret CanvasText::heldEditorCaret() const
{
    EditorCaret at = editorCaret();
    if (m_styleGestureActive) {
        if (m_gestureCaret.caret >= 0)
            at.caret = m_gestureCaret.caret;
        if (m_gestureCaret.start >= 0)
            at.start = m_gestureCaret.start;
        if (m_gestureCaret.end >= 0)
            at.end = m_gestureCaret.end;
    }
    return at;
}

void CanvasText::restoreEditorCaret(const EditorCaret& at)
{
    if (at.start >= 0 && at.start < at.end)
        QMetaObject::invokeMethod(m_textAreaRoot, "select", Q_ARG(QVariant, at.start), Q_ARG(QVariant, at.end));
    else if (at.caret >= 0)
        m_textAreaRoot->setProperty("cursorPosition", at.caret);
}

// --- Creating the editor -------------------------------------------------------

void CanvasText::ensureTextArea()
{
    if (m_textAreaRoot)
        return;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { ensureTextArea(); }, Qt::QueuedConnection);
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    if (!engine && parentItem())
        engine = qmlEngine(parentItem());
    if (!engine)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qml/canvas/CanvasText.qml")));
    if (component.isError()) {
        qCWarning(lcDorvik) << "[CanvasText] CanvasText.qml load errors:" << component.errors();
        return;
    }
    QObject* created = component.create(engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        delete created;
        qCWarning(lcDorvik) << "[CanvasText] CanvasText.qml create failed";
        return;
    }
    root->setParentItem(this);
    root->setParent(this);
    auto* editor = root->findChild<QQuickItem*>(QStringLiteral("canvasTextArea"));
    if (!editor) {
        root->setParentItem(nullptr);
        delete root;
        qCWarning(lcDorvik) << "[CanvasText] CanvasTextArea child not found";
        return;
    }
    m_textAreaRoot = root;
    m_textAreaEditor = editor;
    root->setZ(0);
    connect(root, SIGNAL(escapePressed()), this, SLOT(onTextAreaEscape()));
    connect(root, SIGNAL(textEditedByUser(QString)), this, SLOT(syncModelTextFromArea(QString)));
    connect(root, SIGNAL(compositionLayoutNeeded(QString, QString, int, int, int, bool)), this,
            SLOT(syncCompositionLayout(QString, QString, int, int, int, bool)));
    connect(root, SIGNAL(editorFocusChanged()), this, SLOT(onTextAreaFocusChanged()));
    connect(root, SIGNAL(placeholderTextChanged()), this, SLOT(onPlaceholderTextChanged()));
    connect(this, &CanvasItem::highlightOnlyChanged, this, [this] {
        if (!m_editing)
            updateTextAreaInteraction();
    });
    syncTextAreaFromModel();
    updateTextAreaGeometry();
    updateTextAreaInteraction();
    updateTextAreaFlip();
    postToItem([this] {
        if (m_textAreaRoot && !m_editing)
            updateTextAreaInteraction();
    });
}

// --- Model to editor -------------------------------------------------------------

void CanvasText::syncTextAreaFromModel()
{
    if (!m_textAreaRoot)
        return;
    m_syncingTextArea = true;
    m_textAreaRoot->setProperty("text", m_text);
    m_syncingTextArea = false;
    applyStyleToTextArea();
    updateTextAreaGeometry();
}

void CanvasText::updateTextAreaGeometry()
{
    QTextDocument* doc = textDocument();
    if (!m_textAreaRoot || !doc)
        return;
    if (std::abs(doc->documentMargin()) > 1e-12)
        doc->setDocumentMargin(0);
    const double w = std::max(1.0, width() - 14);
    if (differs(doc->textWidth(), w))
        doc->setTextWidth(w);
}

void CanvasText::updateTextAreaFlip()
{
    if (!m_textAreaRoot)
        return;
    m_textAreaRoot->setProperty("flipH", (flip() & 1) != 0);
    m_textAreaRoot->setProperty("flipV", (flip() & 2) != 0);
}

void CanvasText::updateTextAreaInteraction()
{
    if (!m_textAreaRoot || !m_textAreaEditor)
        return;
    if (!m_editing)
        QMetaObject::invokeMethod(m_textAreaRoot, "clearEditorFocus");
    m_textAreaRoot->setProperty("canvasEditing", m_editing);
    m_textAreaRoot->setAcceptedMouseButtons(Qt::NoButton);
    m_textAreaEditor->setAcceptedMouseButtons(m_editing ? Qt::LeftButton : Qt::NoButton);
    m_textAreaEditor->setAcceptHoverEvents(m_editing);
    if (m_editing || !m_textAreaEditor->hasActiveFocus())
        m_textAreaEditor->setActiveFocusOnTab(m_editing);
    if (!m_editing) {
        m_textAreaEditor->unsetCursor();
        setAcceptsNothing(m_textAreaRoot);
    }
    applyDisplayMode(resolveDisplayMode());
}

bool CanvasText::editorDrawsGlyphs(TextDisplayMode mode) const
{
    if (mode == EditCurvePreview)
        return true;
    if (mode == PlainText || mode == Outline || mode == CurveOutline || mode == EditPlain || mode == EditOutline)
        return !qsgOwnsGlyphsForMode(mode);
    return false;
}

QColor CanvasText::editorForeground(TextDisplayMode mode) const
{
    if (mode == EditCurvePreview) {
        QColor faded = m_color;
        faded.setAlpha(std::clamp(qRound(m_color.alphaF() * 255 * 0.32), 48, 110));
        return faded;
    }
    return editorDrawsGlyphs(mode) ? m_color : QColor(Qt::transparent);
}

void CanvasText::applyStyleToTextArea()
{
    CanvasTextPerf::Scope perf(QStringLiteral("apply-style-textarea"));
    if (!m_textAreaRoot)
        return;
    QFont font = buildRenderFont();
    if (m_outlineWidth > 0 && !m_editing)
        font.setUnderline(false);
    m_textAreaRoot->setProperty("font", font);
    const int a = int(m_alignment);
    m_textAreaRoot->setProperty("verticalTextAlignment", (a & 0x80) ? 2 : (a & 0x40) ? 1 : 0);
    const int h = (a & 0x2) ? Qt::AlignRight : (a & 0x4) ? Qt::AlignHCenter : Qt::AlignLeft;
    (m_textAreaEditor ? m_textAreaEditor : m_textAreaRoot)->setProperty("horizontalAlignment", h);
    updateTextAreaInteraction();
    QTextDocument* doc = textDocument();
    if (!doc)
        return;
    const EditorCaret at = m_editing ? heldEditorCaret() : EditorCaret();
    const TextDisplayMode mode = resolveDisplayMode();
    const QColor foreground = editorForeground(mode);
    const bool drawn = foreground.alpha() > 0;
    m_syncingTextArea = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat chars;
    chars.setFont(font);
    chars.setForeground(QBrush(foreground));
    chars.setUnderlineStyle(drawn && m_underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    cursor.mergeCharFormat(chars);
    QTextBlockFormat block;
    block.setLineHeight(layoutResult(-1).lineHeightPercent, QTextBlockFormat::ProportionalHeight);
    block.setAlignment(Qt::Alignment(h));
    cursor.mergeBlockFormat(block);
    cursor.endEditBlock();
    doc->setDefaultFont(font);
    if (!m_joinedRunFormats || m_joinedRunFormats->document() != doc)
        m_joinedRunFormats = new JoinedRunFormats(doc);
    static_cast<JoinedRunFormats*>(m_joinedRunFormats.data())->setFont(font);
    doc->setTextWidth(layoutResult(-1).layoutWidth);
    m_syncingTextArea = false;
    if (m_editing)
        restoreEditorCaret(at);
}

void CanvasText::syncTextAreaForegroundFromModel()
{
    QTextDocument* doc = textDocument();
    if (!m_textAreaRoot || !doc)
        return;
    const TextDisplayMode mode = resolveDisplayMode();
    if (!editorDrawsGlyphs(mode))
        return;
    const EditorCaret at = m_editing ? editorCaret() : EditorCaret();
    m_syncingTextArea = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat chars;
    chars.setForeground(QBrush(editorForeground(mode)));
    cursor.mergeCharFormat(chars);
    cursor.endEditBlock();
    m_syncingTextArea = false;
    if (m_editing)
        restoreEditorCaret(at);
}

// --- Editor to model -------------------------------------------------------------

QString CanvasText::readTextFromArea() const
{
    if (!m_textAreaRoot)
        return m_text;
    QTextDocument* doc = textDocument();
    const QString documentText = doc ? normalised(doc->toPlainText()) : QString();
    const QString propertyText = normalised(m_textAreaRoot->property("text").toString());
    if (documentText.isEmpty() && propertyText.isEmpty())
        return m_text;
    return fuller(propertyText, documentText);
}

QString CanvasText::withinLengthLimit(const QString& text, bool* cut) const
{
    if (cut)
        *cut = false;
    if (text.size() <= kMaxTextLength)
        return text;
    // Typing or a short paste into a full text is refused; anything else is
    // cut to the limit.
    const int growth = text.size() - m_text.size();
    if (m_text.size() >= kMaxTextLength && growth >= 1 && growth <= 32)
        return m_text;
    if (cut)
        *cut = true;
    return text.left(kMaxTextLength);
}

void CanvasText::commitTextFromArea()
{
    if (!m_textAreaRoot || m_syncingTextArea)
        return;
    QString t = withinLengthLimit(readTextFromArea());
    t = normalised(t);
    if (t == m_text)
        return;
    m_text = t;
    invalidateLayoutCache();
    m_engine.clearOutlineBake();
    emit textChanged();
}

void CanvasText::refitAfterEditorChange(bool wasAtWrap, bool keepAtlas)
{
    m_fitInProgress = true;
    if (m_itemFitType == ItemAutoFitWidth && !wasAtWrap)
        fitAutoWidthOrWrap();
    else
        fitHeightToWidth();
    ensureEditingSizeMatchesLayout();
    m_fitInProgress = false;
    updateTextAreaGeometry();
    if (keepAtlas && isAtlasBacked())
        m_keepPresent = true;
}

void CanvasText::syncModelTextFromArea(QString text)
{
    if (!m_textAreaRoot || m_syncingTextArea || !m_editing || m_compositionActive)
        return;
    if (m_compositionCommitPending) {
        m_deferredAreaSync = true;
        return;
    }
    const QString argument = normalised(text);
    QString t = argument;
    if (QTextDocument* doc = textDocument()) {
        const QString documentText = normalised(doc->toPlainText());
        if (moreOrLonger(documentText, t))
            t = documentText;
    }
    const QString propertyText = normalised(m_textAreaRoot->property("text").toString());
    if (moreOrLonger(propertyText, t))
        t = propertyText;
    bool cut = false;
    t = withinLengthLimit(t, &cut);
    if (cut && t != argument) {
        const int caret = std::min(m_textAreaRoot->property("cursorPosition").toInt(), t.size());
        m_syncingTextArea = true;
        m_textAreaRoot->setProperty("text", t);
        m_textAreaRoot->setProperty("cursorPosition", caret);
        m_syncingTextArea = false;
    }
    const bool wasAtWrap = isAutoWrapWidth();
    const bool changed = t != m_text;
    if (changed) {
        m_text = t;
        invalidateLayoutCache();
        m_engine.clearOutlineBake();
        if (isCurvedEditingPreview())
            m_engine.markDirty();
    }
    refitAfterEditorChange(wasAtWrap);
    if (m_editing)
        postToItem([this] { secondAreaSyncPass(); });
    invalidate();
    if (changed)
        emit textChanged();
}

void CanvasText::secondAreaSyncPass()
{
    if (!m_editing || !m_textAreaRoot)
        return;
    const QString t = fuller(normalised(m_textAreaRoot->property("text").toString()), readTextFromArea());
    if (t != m_text) {
        m_text = t.left(kMaxTextLength);
        invalidateLayoutCache();
        m_engine.clearOutlineBake();
        emit textChanged();
    }
    refitAfterEditorChange(isAutoWrapWidth());
    invalidate();
    if (isSelected()) {
        m_selectionDirty = true;
        update();
    }
}

void CanvasText::syncCompositionLayout(QString committedText, QString preeditText, int cursorPosition,
                                       int selectionStart, int selectionEnd, bool composing)
{
    if (!m_textAreaRoot || m_syncingTextArea || !m_editing)
        return;
    const QString c = normalised(committedText).left(kMaxTextLength);
    if (composing && !preeditText.isEmpty()) {
        const QString before = layoutDisplayText();
        m_compositionCommittedText = c;
        m_compositionPreeditText = preeditText;
        m_compositionCursor = cursorPosition;
        m_compositionSelectionStart = selectionStart;
        m_compositionSelectionEnd = selectionEnd;
        m_compositionActive = true;
        m_compositionCommitPending = false;
        m_deferredAreaSync = false;
        ++m_compositionSeq;
        if (layoutDisplayText() != before) {
            invalidateLayoutCache();
            refitAfterEditorChange(false);
            m_selectionDirty = true;
            invalidate();
        }
        return;
    }
    if (composing)
        return;
    if (!m_compositionActive && !m_compositionCommitPending)
        return;
    m_pendingCommittedText = c;
    if (m_compositionCommitPending)
        return;
    m_compositionCommitPending = true;
    const quint64 seq = ++m_compositionSeq;
    if (isAtlasBacked() || m_outlineWidth > 0)
        applyStyleToTextArea();
    postToItem([this, seq] { runCompositionCommit(seq); });
}

void CanvasText::runCompositionCommit(quint64 seq)
{
    if (!m_editing || !m_textAreaRoot) {
        if (seq == m_compositionSeq)
            m_compositionCommitPending = false;
        return;
    }
    if (seq != m_compositionSeq)
        return;
    const QString a = normalised(m_pendingCommittedText);
    const QString b = normalised(readTextFromArea());
    QString t = (lineBreaks(a) >= lineBreaks(b) && a.size() > b.size()) ? a : b;
    t = t.left(kMaxTextLength);
    const QString displayBefore = layoutDisplayText();
    const bool atlasBefore = isAtlasBacked();
    const bool same = t == m_text;
    m_text = t;
    m_compositionActive = false;
    m_compositionCommittedText.clear();
    m_compositionPreeditText.clear();
    m_pendingCommittedText.clear();
    if (layoutDisplayText() == displayBefore) {
        applyStyleToTextArea();
        if (atlasBefore && isAtlasBacked())
            m_keepPresent = true;
    } else {
        invalidateLayoutCache();
        m_engine.clearOutlineBake();
        refitAfterEditorChange(false, atlasBefore);
        applyStyleToTextArea();
    }
    m_selectionDirty = true;
    invalidate();
    if (!same)
        emit textChanged();
    postToItem([this, seq] {
        postToItem([this, seq] {
            if (seq != m_compositionSeq)
                return;
            m_compositionCommitPending = false;
            if (m_deferredAreaSync && m_editing && m_textAreaRoot) {
                m_deferredAreaSync = false;
                syncModelTextFromArea(m_textAreaRoot->property("text").toString());
            }
        });
    });
}

// --- Edit life cycle ---------------------------------------------------------------

void CanvasText::resetComposition()
{
    m_compositionActive = m_compositionCommitPending = m_deferredAreaSync = false;
    m_compositionCommittedText.clear();
    m_compositionPreeditText.clear();
    m_pendingCommittedText.clear();
    ++m_compositionSeq;
}

void CanvasText::beginTextEdit()
{
    if (m_editing)
        return;
    ensureTextArea();
    resetComposition();
    m_textBeforeEdit = m_text;
    m_editing = true;
    if (std::abs(m_curveValue) > 0.01 || m_outlineWidth > 0) {
        invalidateLayoutCache();
        m_engine.clearOutlineBake();
        m_fitInProgress = true;
        refitToContent();
        m_fitInProgress = false;
        syncTextAreaFromModel();
    } else {
        updateTextAreaGeometry();
    }
    applyStyleToTextArea();
    updateTextAreaInteraction();
    if (m_textAreaRoot) {
        if (m_text == placeholderText())
            QMetaObject::invokeMethod(m_textAreaRoot, "selectAllText");
        else
            m_textAreaRoot->setProperty("cursorPosition", m_text.size());
        QMetaObject::invokeMethod(m_textAreaRoot, "forceEditorFocus");
    }
    m_selectionDirty = true;
    m_engine.clearOutlineBake();
    m_engine.markDirty();
    invalidate();
    emit editingChanged();
}

void CanvasText::endTextEdit()
{
    if (!m_editing)
        return;
    m_focusLossTimer.stop();
    m_endingEdit = true;
    m_styleGestureActive = false;
    m_gestureCaret = EditorCaret();
    resetComposition();
    m_editing = false;
    updateTextAreaInteraction();
    if (m_textAreaRoot) {
        QMetaObject::invokeMethod(m_textAreaRoot, "clearEditorFocus");
        m_textAreaRoot->setProperty("styleGestureActive", false);
        m_textAreaRoot->setProperty("canvasEditing", false);
    }
    applyStyleToTextArea();
    unsetCursor();
    m_selectionDirty = true;
    m_engine.clearOutlineBake();
    if (m_outlineWidth > 0) {
        invalidateLayoutCache();
        if (isAtlasBacked())
            m_keepPresent = true;
    }
    invalidate();
    refitToContent();
    m_endingEdit = false;
    emit editingChanged();
}

void CanvasText::finishEdit()
{
    if (!m_editing)
        return;
    if (m_textAreaRoot)
        QMetaObject::invokeMethod(m_textAreaRoot, "enforceMaxTextLengthAndNotify", Qt::DirectConnection);
    commitTextFromArea();
    if (m_text.isEmpty())
        m_text = placeholderText();
    syncTextAreaFromModel();
    const QString before = m_textBeforeEdit;
    const QString after = m_text;
    endTextEdit();
    if (before != after)
        emit textEditCommitted(this, before, after);
}

void CanvasText::cancelEdit()
{
    if (!m_editing)
        return;
    m_text = m_textBeforeEdit;
    syncTextAreaFromModel();
    endTextEdit();
    emit textChanged();
}

void CanvasText::commitText(const QString& t)
{
    commitText(m_text, t);
}

void CanvasText::commitText(const QString& before, const QString& after)
{
    if (before == after)
        return;
    if (after != m_text) {
        m_text = after.left(kMaxTextLength);
        syncTextAreaFromModel();
        refitToContent();
        invalidate();
        emit textChanged();
    }
    emit textEditCommitted(this, before, after);
}

void CanvasText::onTextAreaEscape()
{
    if (!m_editing)
        return;
    if (QQuickItem* paper = paperItem()) {
        if (paper->metaObject()->indexOfMethod("clearSelection()") >= 0) {
            QMetaObject::invokeMethod(paper, "clearSelection");
            if (!m_editing)
                return;
        }
    }
    finishEdit();
}

void CanvasText::onTextAreaFocusChanged()
{
    if (!m_textAreaRoot || m_endingEdit)
        return;
    if (m_editing && !editorHasFocus())
        m_focusLossTimer.start();
    else
        m_focusLossTimer.stop();
}

bool CanvasText::editorHasFocus() const
{
    // The editor itself: the root's "editorHasActiveFocus" binding may lag
    // behind while the focus signal is delivered.
    if (m_textAreaEditor)
        return m_textAreaEditor->hasActiveFocus();
    return m_textAreaRoot && m_textAreaRoot->property("editorHasActiveFocus").toBool();
}

void CanvasText::onPlaceholderTextChanged()
{
    if (!m_text.isEmpty())
        return;
    invalidateLayoutCache();
    refitToContent();
    invalidate();
}

void CanvasText::refreshCursorPosition()
{
    if (!m_editing || !m_textAreaRoot)
        return;
    const EditorCaret at = heldEditorCaret();
    QMetaObject::invokeMethod(m_textAreaRoot, "refreshCursorPosition", Q_ARG(QVariant, at.caret),
                              Q_ARG(QVariant, at.start), Q_ARG(QVariant, at.end));
}

// --- Creation, restore, mouse and focus --------------------------------------------

void CanvasText::itemChange(ItemChange change, const ItemChangeData& value)
{
    CanvasItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        ensureTextArea();
}

void CanvasText::onCreated()
{
    if (m_text.isEmpty())
        m_text = placeholderText();
    ensureTextArea();
    syncTextAreaFromModel();
    refitToContent();
    invalidate();
    emit iwChanged();
    emit ihChanged();
}

void CanvasText::prepareAfterRestore()
{
    ensureTextArea();
    syncTextAreaFromModel();
    updateTextAreaGeometry();
    updateTextAreaInteraction();
    updateTextAreaFlip();
    invalidate();
}

void CanvasText::onFlipChanged()
{
    updateTextAreaFlip();
}

void CanvasText::focusOutEvent(QFocusEvent*)
{
    // The editor's focus is watched instead (onTextAreaFocusChanged).
}

void CanvasText::mousePressEvent(QMouseEvent* event)
{
    CanvasItem::mousePressEvent(event);
    if (!isDragging() || activeHandle() == None)
        return;
    if (m_editing) {
        finishEdit();
        captureDragStartGeometry();
    } else {
        updateTextAreaInteraction();
    }
    if (activeHandle() != Move && activeHandle() != Rotate)
        prepareTextHandleDrag(false);
}

void CanvasText::mouseMoveEvent(QMouseEvent* event)
{
    CanvasItem::mouseMoveEvent(event);
}

void CanvasText::mouseReleaseEvent(QMouseEvent* event)
{
    if (isDragging() && activeHandle() != None && activeHandle() != Move && activeHandle() != Rotate)
        finishTextHandleDrag();
    CanvasItem::mouseReleaseEvent(event);
}
