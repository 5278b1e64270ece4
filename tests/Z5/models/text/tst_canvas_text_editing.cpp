// In-place editing of the canvas text through its QML text area (offscreen,
// in a shown window with a QML engine): the editor is made once, a new item
// edits its placeholder, typing and committing reach the undo signal once,
// Escape and a lasting focus loss commit, the 500-unit limit of typing and
// pasting, input-method composition, the caret and selection kept through
// restyling and style gestures, and the faded curve preview.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasText.h"
#include "TestCanvasPaper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

void typeKeys(QWindow* window, const QString& keys)
{
    for (QChar c : keys)
        QTest::keyClick(window, c.toLatin1());
}

struct Commit {
    QString before;
    QString after;
};

}  // namespace

class TestCanvasTextEditing : public QObject {
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_root = nullptr;
    CanvasPaper* m_paper = nullptr;
    QQuickItem* m_elsewhere = nullptr;

    CanvasText* newText(const QString& text = QString())
    {
        auto* item = new CanvasText(m_paper);
        item->setFontFamily(texttest::font().family());
        if (!text.isEmpty())
            item->setText(text);
        item->onCreated();
        return item;
    }

    QQuickItem* editorOf(CanvasText* item) { return item->textAreaEditor(); }

    // The editor's selection (start, end) and caret.
    static QVector<int> caretOf(CanvasText* item)
    {
        QQuickItem* root = item->textAreaRoot();
        return {root->property("selectionStart").toInt(), root->property("selectionEnd").toInt(),
                root->property("cursorPosition").toInt()};
    }

    static void placeCaret(CanvasText* item, int start, int end)
    {
        if (start < end)
            QMetaObject::invokeMethod(item->textAreaRoot(), "select", Q_ARG(QVariant, start), Q_ARG(QVariant, end));
        else
            item->textAreaRoot()->setProperty("cursorPosition", end);
    }

    // Runs the deferred steps a restyle queues (the item's own, then the
    // editor's), one link of the chain after the other.
    static bool settle()
    {
        for (int link = 0; link < 3; ++link) {
            if (!testsupport::letTimersFire(10))
                return false;
        }
        return true;
    }

    bool typeInto(CanvasText* item, const QString& keys)
    {
        if (!testsupport::waitUntil([&] { return editorOf(item) && editorOf(item)->hasActiveFocus(); }))
            return false;
        typeKeys(m_window, keys);
        return true;
    }

private slots:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_window = new QQuickWindow;
        m_window->resize(1200, 600);
        QQmlComponent rootComponent(m_engine);
        rootComponent.setData("import QtQuick 2.15\nItem { width: 1200; height: 600 }", QUrl());
        m_root = qobject_cast<QQuickItem*>(rootComponent.create());
        QVERIFY(m_root);
        m_root->setParentItem(m_window->contentItem());
        m_paper = new CanvasPaper(m_root);
        m_paper->setSize(QSizeF(1200, 600));
        QQmlEngine::setContextForObject(m_paper, m_engine->rootContext());
        m_elsewhere = new QQuickItem(m_root);
        m_elsewhere->setActiveFocusOnTab(true);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->requestActivate();
        QVERIFY(testsupport::waitUntil([this] { return m_window->isActive(); }));
    }
    void cleanupTestCase()
    {
        delete m_window;
        m_window = nullptr;
    }

    // Registered in the canvas module "Canvas" 1.0, QML creates the item
    // by its name.
    void qmlType()
    {
        CanvasText::registerQmlType("Canvas");
        QQmlComponent component(m_engine);
        component.setData("import Canvas 1.0\nCanvasText { text: \"From QML\"; fontSize: 20 }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* item = qobject_cast<CanvasText*>(object.get());
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("From QML"));
        QCOMPARE(item->fontSize(), 20);
        QCOMPARE(item->property("itemType").toString(), QStringLiteral("CanvasText"));
    }

    // The editor is made when the item enters a window, and only once.
    void oneEditor()
    {
        CanvasText* item = newText(QStringLiteral("Once"));
        QVERIFY(item->textAreaRoot());
        QVERIFY(item->textAreaEditor());
        item->prepareAfterRestore();
        item->beginTextEdit();
        item->finishEdit();
        QCOMPARE(item->findChildren<QQuickItem*>(QStringLiteral("canvasTextArea")).size(), 1);
        QCOMPARE(item->textAreaRoot()->property("text").toString(), QStringLiteral("Once"));
        // The editor's text starts at the item's padding.
        QCOMPARE(item->textContentOrigin(), QPointF(7, 6));
        delete item;
    }

    // The text area draws letter spacing as the item lays it out: the
    // letters of an Arabic word stay joined in their places while the Latin
    // word beside it is spaced, typed or given, editing or not.
    void textAreaKeepsJoinsWhenSpaced()
    {
        const QString arabic = QString::fromUtf8("بالكتابة");
        CanvasText* item = newText(arabic + QStringLiteral(" Eingeben"));
        item->setFontSize(12);
        QVERIFY(item->textDocument());
        QVERIFY(settle());
        // Pen positions of the first block's glyphs of the range, left to
        // right, from the first one, rounded to 1/64 px (a wrapped one is
        // below the others).
        auto positions = [item](int from, int length) {
            QTextLayout* layout = item->textDocument()->firstBlock().layout();
            QVector<QPointF> at;
            for (const QGlyphRun& run : layout->glyphRuns(from, length))
                at += run.positions();
            std::sort(at.begin(), at.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
            QVector<QPoint> out;
            for (const QPointF& p : qAsConst(at))
                out.append(((p - at.first()) * 64).toPoint());
            return out;
        };
        const QVector<QPoint> joined = positions(0, arabic.size());
        const QVector<QPoint> latin = positions(arabic.size() + 1, 8);
        QVERIFY(!joined.isEmpty() && !latin.isEmpty());
        item->setLetterSpacing(1);
        QVERIFY(settle());
        QCOMPARE(positions(0, arabic.size()), joined);
        const QVector<QPoint> spacedLatin = positions(arabic.size() + 1, 8);
        QVERIFY(spacedLatin.last().x() > latin.last().x() * 1.5);
        QVERIFY(std::all_of(spacedLatin.begin(), spacedLatin.end(), [](QPoint p) { return p.y() == 0; }));
        item->beginTextEdit();
        QVERIFY(settle());
        QCOMPARE(positions(0, arabic.size()), joined);
        item->finishEdit();
        delete item;
    }

    // A new item edits its placeholder: the first key replaces it, and the
    // commit carries placeholder → typed text.
    void placeholderReplaced()
    {
        CanvasText* item = newText();
        QCOMPARE(item->text(), CanvasText::placeholderText());
        QList<Commit> commits;
        connect(item, &CanvasText::textEditCommitted, this, [&commits](CanvasText*, QString b, QString a) {
            commits.append(Commit{b, a});
        });
        item->beginTextEdit();
        QVERIFY(item->isEditing());
        QTRY_COMPARE(item->textAreaRoot()->property("selectionEnd").toInt(), CanvasText::placeholderText().size());
        QCOMPARE(item->textAreaRoot()->property("selectionStart").toInt(), 0);
        QVERIFY(typeInto(item, QStringLiteral("a")));
        QTRY_COMPARE(item->text(), QStringLiteral("a"));
        item->finishEdit();
        QVERIFY(!item->isEditing());
        QCOMPARE(commits.size(), 1);
        QCOMPARE(commits.first().before, CanvasText::placeholderText());
        QCOMPARE(commits.first().after, QStringLiteral("a"));
        // The document's "Edit text" command undoes and redoes through
        // setText, and the box follows the text.
        const double typedWidth = item->width();
        item->setText(commits.first().before);
        QCOMPARE(item->text(), CanvasText::placeholderText());
        QVERIFY(item->width() > typedWidth);
        item->setText(commits.first().after);
        QCOMPARE(item->width(), typedWidth);
        QCOMPARE(commits.size(), 1);
        // Emptied text comes back as the placeholder and is committed.
        item->beginTextEdit();
        QVERIFY(typeInto(item, QString()));
        QTest::keyClick(m_window, Qt::Key_Backspace);
        QTRY_COMPARE(item->text(), QString());
        item->finishEdit();
        QCOMPARE(item->text(), CanvasText::placeholderText());
        QCOMPARE(commits.size(), 2);
        QCOMPARE(commits.last().after, CanvasText::placeholderText());
        delete item;
    }

    void escapeCommits()
    {
        CanvasText* item = newText(QStringLiteral("Esc"));
        QSignalSpy commits(item, &CanvasText::textEditCommitted);
        item->beginTextEdit();
        QVERIFY(typeInto(item, QStringLiteral("ape")));
        QTRY_COMPARE(item->text(), QStringLiteral("Escape"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(!item->isEditing());
        QCOMPARE(commits.count(), 1);
        QCOMPARE(item->text(), QStringLiteral("Escape"));
        delete item;
    }

    // A focus loss commits after the item's focus-loss delay; one shorter
    // than that keeps the edit open.
    void focusLoss()
    {
        CanvasText* item = newText(QStringLiteral("Focus"));
        item->beginTextEdit();
        QVERIFY(testsupport::waitUntil([&] { return editorOf(item)->hasActiveFocus(); }));
        m_elsewhere->forceActiveFocus();
        QVERIFY(item->focusLossTimer().isActive());
        QMetaObject::invokeMethod(item->textAreaRoot(), "forceEditorFocus");
        const int delay = item->focusLossTimer().interval();
        QVERIFY(!item->focusLossTimer().isActive());
        QVERIFY(testsupport::letTimersFire(delay));
        QVERIFY(item->isEditing());
        QSignalSpy ended(item, &CanvasItem::editingChanged);
        m_elsewhere->forceActiveFocus();
        QVERIFY(testsupport::waitForSignal(ended));
        QVERIFY(!item->isEditing());
        delete item;
    }

    // The 500-unit limit: a paste keeps the first 500; typing into a full
    // text does nothing; a paste over a selection that grows the text by
    // 1 to 32 units is rejected, by more it is cut.
    void limits()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        CanvasText* item = newText(QString(450, QLatin1Char('x')));
        item->beginTextEdit();
        QVERIFY(typeInto(item, QString()));
        clipboard->setText(QString(100, QLatin1Char('p')));
        QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(item->text().size(), 500);
        QCOMPARE(item->text().left(450), QString(450, QLatin1Char('x')));
        // Full: typing changes nothing. The editor takes no key (its text is
        // the same as the keys are handled), so nothing follows for the item.
        QSignalSpy told(item->textAreaRoot(), SIGNAL(textEditedByUser(QString)));
        const QString full = item->text();
        typeKeys(m_window, QStringLiteral("zz"));
        QCOMPARE(item->textAreaRoot()->property("text").toString(), full);
        QCOMPARE(told.count(), 0);
        QCOMPARE(item->text(), full);
        // 40 over 10 selected: growth 30, rejected.
        clipboard->setText(QString(40, QLatin1Char('q')));
        QMetaObject::invokeMethod(item->textAreaRoot(), "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 10));
        // The editor's limit step puts its text back and tells the item; the
        // passes it and the item queue after that run too.
        QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(testsupport::waitForSignal(told));
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(item->text().size(), 500);
        QVERIFY(!item->text().contains(QLatin1Char('q')));
        // 40 over 5 selected: growth 35, the first 500 are kept.
        QMetaObject::invokeMethod(item->textAreaRoot(), "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5));
        QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(item->text().startsWith(QString(40, QLatin1Char('q'))));
        QCOMPARE(item->text().size(), 500);
        item->finishEdit();
        delete item;
    }

    // A pre-edit is shown and measured (an auto-width box grows) without
    // changing the text; its commit changes the text once.
    void composition()
    {
        CanvasText* item = newText(QStringLiteral("ab"));
        item->beginTextEdit();
        QVERIFY(testsupport::waitUntil([&] { return editorOf(item)->hasActiveFocus(); }));
        const double width = item->width();
        QSignalSpy changes(item, &CanvasText::textChanged);
        QInputMethodEvent preedit(QStringLiteral("WWW"), {});
        QCoreApplication::sendEvent(editorOf(item), &preedit);
        QTRY_VERIFY(item->compositionActive());
        QVERIFY(item->width() > width);
        QCOMPARE(item->text(), QStringLiteral("ab"));
        QCOMPARE(item->layoutDisplayText(), QStringLiteral("abWWW"));
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QStringLiteral("WWW"));
        QCoreApplication::sendEvent(editorOf(item), &commit);
        QTRY_COMPARE(item->text(), QStringLiteral("abWWW"));
        QVERIFY(!item->compositionActive());
        // Nothing more comes of the commit once its deferred steps have run.
        QTRY_VERIFY(!item->compositionCommitPending());
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(changes.count(), 1);
        item->finishEdit();
        delete item;
    }

    // Restyling a text being edited keeps its selection or caret: a style or
    // colour change rewrites the editor's document, an alignment change also
    // refreshes the caret afterwards.
    void caretKeptThroughRestyle_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");  // start == end: a caret only
        for (const char* change : {"line spacing", "colour", "alignment"}) {
            QTest::addRow("%s, selection", change) << QString::fromLatin1(change) << 1 << 4;
            QTest::addRow("%s, caret", change) << QString::fromLatin1(change) << 2 << 2;
        }
    }
    void caretKeptThroughRestyle()
    {
        QFETCH(QString, change);
        QFETCH(int, start);
        QFETCH(int, end);
        CanvasText* item = newText(QStringLiteral("Restyle"));
        item->beginTextEdit();
        QVERIFY(testsupport::waitUntil([&] { return editorOf(item)->hasActiveFocus(); }));
        QVERIFY(settle());
        placeCaret(item, start, end);
        const QVector<int> placed{start, end, end};
        QCOMPARE(caretOf(item), placed);
        if (change == QLatin1String("line spacing"))
            item->setLineSpacing(0.5);
        else if (change == QLatin1String("colour"))
            item->setColor(QColor(200, 20, 20));
        else
            item->setAlignment(Qt::AlignRight);
        QVERIFY(settle());
        QVERIFY(item->isEditing());
        QCOMPARE(caretOf(item), placed);
        item->finishEdit();
        delete item;
    }

    // A style gesture (a slider being dragged) holds the selection it began
    // with: a restyle during the gesture and the gesture's end bring it back
    // though the editor's own selection has moved meanwhile.
    void gestureHoldsSelection()
    {
        CanvasText* item = newText(QStringLiteral("Gesture"));
        item->beginTextEdit();
        QVERIFY(testsupport::waitUntil([&] { return editorOf(item)->hasActiveFocus(); }));
        QVERIFY(settle());
        placeCaret(item, 1, 4);
        const QVector<int> held{1, 4, 4};
        QCOMPARE(caretOf(item), held);
        item->beginStyleGesture();
        QVERIFY(item->styleGestureActive());
        placeCaret(item, 6, 6);
        QCOMPARE(caretOf(item), QVector<int>({6, 6, 6}));
        item->setLineSpacing(0.5);
        QVERIFY(settle());
        QCOMPARE(caretOf(item), held);
        placeCaret(item, 6, 6);
        item->endStyleGesture();
        QVERIFY(!item->styleGestureActive());
        QVERIFY(settle());
        QCOMPARE(caretOf(item), held);
        QVERIFY(item->isEditing());
        item->finishEdit();
        delete item;
    }

    // Bending a text being edited commits the edit first; editing a curved
    // text previews the curve in a faded colour.
    void curveWhileEditing()
    {
        CanvasText* item = newText(QStringLiteral("Arc"));
        QSignalSpy commits(item, &CanvasText::textEditCommitted);
        item->beginTextEdit();
        QVERIFY(typeInto(item, QStringLiteral("h")));
        QTRY_COMPARE(item->text(), QStringLiteral("Arch"));
        item->setCurveValue(150);
        QVERIFY(!item->isEditing());
        QCOMPARE(commits.count(), 1);
        QCOMPARE(item->curveValue(), 100.0);

        item->setCurveValue(20);
        item->beginTextEdit();
        QCOMPARE(item->resolveDisplayMode(), CanvasText::EditCurvePreview);
        QCOMPARE(item->textAreaRoot()->property("color").value<QColor>().alpha(), 82);
        item->setCurveValue(0.005);  // not a preview
        item->beginTextEdit();
        QCOMPARE(item->resolveDisplayMode(), CanvasText::EditPlain);
        item->finishEdit();
        delete item;
    }

    // A text deleted while a deferred step is queued is never touched.
    void deletedBeforeDeferredStep()
    {
        CanvasText* item = newText(QStringLiteral("Gone"));
        item->beginTextEdit();
        item->setAlignment(Qt::AlignRight);  // queues a caret refresh
        delete item;
        QVERIFY(testsupport::letTimersFire(10));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasTextEditing)
#include "tst_canvas_text_editing.moc"
