// The canvas keyboard: the shortcuts of the design window, key presses
// routed by the view (layer order, group, save, tool reset, caret and
// selection moves, typing) and key releases.

#include "TestSupport.h"
#include "editor_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElementText.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

using editorfx::addShape;

namespace {

// A shown, active design window.
struct Window {
    View_MainWindow window{nullptr, nullptr};
    Window()
    {
        window.resize(1200, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
        view()->setFocus();
    }
    EditorView* view() { return window.editorView(); }
    CSVGDocument& doc() { return *window.document(); }
    int children() { return int(doc().GetRootSVGElement()->childList().size()); }
    QString order()
    {
        QStringList ids;
        for (CSVGElement* child : doc().GetRootSVGElement()->childList())
            ids << QString::fromStdWString(child->getAttribute(L"id"));
        return ids.join(QLatin1Char(' '));
    }
    CSVGElementText* addText(const std::wstring& curvature) { return editorfx::addText(doc(), L"t", curvature, L"Hi"); }
    // A text in editing; its characters start selected, so the first typed
    // text replaces them.
    CSVGElementText* editedText(const std::wstring& curvature = std::wstring())
    {
        CSVGElementText* text = addText(curvature);
        doc().AddToSelect(text);
        view()->EditText();
        return text;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        editorfx::setAppModifiers(modifiers);
        QTest::keyClick(view(), Qt::Key(key), modifiers);
    }
};

QString textOf(CSVGElement* text)
{
    return QString::fromStdWString(text->getNodeValue());
}

}  // namespace

class TestEditorKeys : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { editorfx::setAppModifiers(Qt::NoModifier); }

    void windowShortcutsWithUndoOnTheViewOnly()
    {
        Window w;
        const QList<QShortcut*> shortcuts = w.view()->shortcuts();
        const QList<QKeySequence> keys = {
            QKeySequence(Qt::CTRL + Qt::Key_Plus),
            QKeySequence(Qt::CTRL + Qt::Key_Minus),
            QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight),
            QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft),
            QKeySequence(QKeySequence::Redo),
            QKeySequence(QKeySequence::Undo),
            QKeySequence(Qt::CTRL + Qt::Key_G),
            QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G),
            QKeySequence(Qt::CTRL + Qt::Key_0),
            QKeySequence(QKeySequence::Copy),
            QKeySequence(QKeySequence::Paste),
            QKeySequence(QKeySequence::Cut),
            QKeySequence(Qt::Key_Backspace),
            QKeySequence(QKeySequence::Delete),
            QKeySequence(Qt::CTRL + Qt::Key_D),
        };
        QCOMPARE(shortcuts.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(shortcuts.at(i)->key(), keys.at(i));
            QCOMPARE(shortcuts.at(i)->context(), i == 5 ? Qt::WidgetShortcut : Qt::WindowShortcut);
            QCOMPARE(shortcuts.at(i)->parent(), w.view());
        }
    }

    void undoNeedsTheViewFocusAndRedoWorksAnywhere()
    {
        Window w;
        addShape(w.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        w.doc().SelectAll();
        w.key(Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(w.children(), 2);
        QTRY_VERIFY(!w.doc().isBusy());

        auto* other = new QPushButton(w.window.canvasArea());
        other->setFocusPolicy(Qt::StrongFocus);
        other->show();
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QTest::keySequence(other, QKeySequence::Undo);
        QCOMPARE(w.children(), 2);

        w.view()->setFocus();
        QTest::keySequence(w.view(), QKeySequence::Undo);
        QCOMPARE(w.children(), 1);

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QTest::keySequence(other, QKeySequence::Redo);
        QCOMPARE(w.children(), 2);
    }

    void duplicateLeavesTheClipboardAlone()
    {
        Window w;
        QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
        addShape(w.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        w.doc().SelectAll();
        w.key(Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(w.children(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
    }

    void layerOrderKeys_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("order");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("to the top") << ctrlShift << int(Qt::Key_BracketRight) << "a c b";
        QTest::newRow("one up") << ctrl << int(Qt::Key_BracketRight) << "a c b";
        QTest::newRow("to the bottom") << ctrlShift << int(Qt::Key_BracketLeft) << "b a c";
        QTest::newRow("one down") << ctrl << int(Qt::Key_BracketLeft) << "b a c";
    }

    void layerOrderKeys()
    {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        QFETCH(QString, order);
        Window w;
        addShape(w.doc(), L"path", QRectF(10, 10, 40, 40), L"a");
        CSVGElementShape* b = addShape(w.doc(), L"path", QRectF(60, 10, 40, 40), L"b");
        addShape(w.doc(), L"path", QRectF(110, 10, 40, 40), L"c");
        w.doc().AddToSelect(b);
        w.key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.order(), order);
    }

    void oneStepLayerKeysMoveOnlyOneStep()
    {
        Window w;
        CSVGElementShape* a = addShape(w.doc(), L"path", QRectF(10, 10, 40, 40), L"a");
        addShape(w.doc(), L"path", QRectF(60, 10, 40, 40), L"b");
        addShape(w.doc(), L"path", QRectF(110, 10, 40, 40), L"c");
        w.doc().AddToSelect(a);
        w.key(Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(w.order(), QStringLiteral("b a c"));
        w.key(Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.order(), QStringLiteral("b c a"));
    }

    void groupSaveAndToolKeys()
    {
        Window w;
        addShape(w.doc(), L"path", QRectF(10, 10, 40, 40), L"a");
        addShape(w.doc(), L"path", QRectF(60, 10, 40, 40), L"b");
        w.doc().SelectAll();
        w.key(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(w.children(), 1);
        QCOMPARE(w.doc().GetRootSVGElement()->childList().front()->getNodeType(), SVGNode::G);
        w.key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.children(), 2);

        QSignalSpy saves(&w.window, &View_MainWindow::sig_saveProject);
        w.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 1);

        w.view()->OnDrawLine();
        w.key(Qt::Key_Escape);
        QCOMPARE(w.doc().GetDrawTool(), 0);

        w.doc().zoomSCale(w.view()->zoomCentre(), 2.0f);
        w.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.doc().getScale(), 1.0f);
        w.key(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.doc().getScale(), 1.1f);
        w.key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.doc().getScale(), 1.0f);
    }

    void spaceIsHeldUntilReleased()
    {
        Window w;
        QTest::keyPress(w.view(), Qt::Key_Space);
        QVERIFY(w.view()->isSpaceHeld());
        QTest::keyRelease(w.view(), Qt::Key_Space);
        QVERIFY(!w.view()->isSpaceHeld());
    }

    void pasteReleaseClosesTheOperation()
    {
        Window w;
        QSignalSpy closed(&w.doc(), &CSVGDocument::sig_saveDoProject);
        editorfx::setAppModifiers(Qt::ControlModifier);
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), true);
        QApplication::sendEvent(w.view(), &repeat);
        QCOMPARE(closed.count(), 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), false);
        QApplication::sendEvent(w.view(), &release);
        QCOMPARE(closed.count(), 1);
    }

    // Three nudges of four selected shapes, three undos, three redos: the
    // shapes (and the frame attributes a save writes of them) go back and
    // forth and stay selected all along, and the tool
    // bar's report after each step describes them (its position fields stay
    // offered), whether the four lie on the canvas itself or inside a group
    // (rows of the layer panel, also all of a group's but one).
    void undoAndRedoOfNudgesKeepTheNudgedSelected_data()
    {
        QTest::addColumn<bool>("inGroup");
        QTest::newRow("on the canvas") << false;
        QTest::newRow("inside a group") << true;
    }

    void undoAndRedoOfNudgesKeepTheNudgedSelected()
    {
        QFETCH(bool, inGroup);
        Window w;
        QList<CSVGElement*> four;
        for (int i = 0; i < 4; ++i)
            four << addShape(w.doc(), L"path", QRectF(100 + 120 * i, 100, 100, 50),
                             QStringLiteral("s%1").arg(i).toStdWString());
        if (inGroup) {
            // A fifth member of the group stays unselected.
            w.doc().AddToSelect(addShape(w.doc(), L"path", QRectF(100, 300, 100, 50), L"s4"));
            for (CSVGElement* shape : four)
                w.doc().AddToSelect(shape);
            w.doc().Group();
            QTRY_VERIFY(!w.doc().isBusy());
            QCOMPARE(w.children(), 1);
            w.doc().ClearAllSelect();
        }
        for (CSVGElement* shape : four)
            w.doc().AddToSelect(shape);
        QTRY_VERIFY(!w.doc().isBusy());
        const auto selected = [&w] {
            QList<CSVGElement*> ids;
            for (CSVGElement* e : w.doc().GetSelectElements())
                ids << e;
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QList<CSVGElement*> sortedFour = four;
        std::sort(sortedFour.begin(), sortedFour.end());
        QCOMPARE(selected(), sortedFour);
        const auto xs = [&four] {
            QList<qreal> out;
            for (CSVGElement* e : four)
                out << static_cast<CSVGElementShape*>(e)->GetPainterPath().boundingRect().x();
            return out;
        };
        // The frame attributes a saved project and the unsaved mark read.
        const auto frames = [&four] {
            QStringList out;
            for (CSVGElement* e : four)
                for (const wchar_t* name : {L"rect-x", L"rect-y", L"rect-width", L"rect-height"})
                    out << QString::fromStdWString(e->getAttribute(name));
            return out;
        };
        QList<QList<qreal>> positions{xs()};
        QList<QStringList> frameTexts{frames()};
        for (int i = 0; i < 3; ++i) {
            w.key(Qt::Key_Right);
            QTRY_VERIFY(!w.doc().isBusy());
            positions << xs();
            frameTexts << frames();
            QVERIFY(positions.last().first() > positions.at(i).first());
        }
        QSignalSpy reports(&w.doc(), &CSVGDocument::sig_toolBarChange);
        const auto reportsSelection = [&reports] {
            const auto report = qvariant_cast<QHash<QString, QVariant>>(reports.last().at(0));
            return report.value(QStringLiteral("pos")).toBool();
        };
        // An undo (the key) or a redo, which brings the design to the state
        // after nudge `i`.
        const auto step = [&](bool undo, int i) {
            reports.clear();
            if (undo)
                w.key(Qt::Key_Z, Qt::ControlModifier);
            else
                w.view()->OnRedo();
            QTRY_VERIFY(!w.doc().isBusy());
            QCOMPARE(xs(), positions.at(i));
            QCOMPARE(frames(), frameTexts.at(i));
            QCOMPARE(selected(), sortedFour);
            QTRY_VERIFY(!reports.isEmpty());
            QVERIFY(reportsSelection());
        };
        for (int i = 2; i >= 0 && !QTest::currentTestFailed(); --i)
            step(true, i);
        for (int i = 1; i <= 3 && !QTest::currentTestFailed(); ++i)
            step(false, i);
    }

    // The released key ends the move and tells the design changed (so it is
    // marked unsaved and auto-saved), once; a key that moved nothing does not.
    void heldArrowMovesOnceAndLeavesOneUndoStep()
    {
        Window w;
        CSVGElementShape* box = addShape(w.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        QSignalSpy changed(&w.doc(), &CSVGDocument::sig_saveDoProject);
        QKeyEvent idlePress(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(w.view(), &idlePress);
        QKeyEvent idleRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(w.view(), &idleRelease);
        QCOMPARE(changed.count(), 0);
        w.doc().AddToSelect(box);
        const QRectF start = box->GetPainterPath().boundingRect();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(w.view(), &press);
            if (i < 2) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(w.view(), &release);
            }
        }
        QCOMPARE(changed.count(), 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), false);
        QApplication::sendEvent(w.view(), &release);
        QCOMPARE(changed.count(), 1);
        QApplication::sendEvent(w.view(), &release);
        QCOMPARE(changed.count(), 1);
        const QRectF moved = box->GetPainterPath().boundingRect();
        QVERIFY(moved.x() > start.x());
        QVERIFY(w.doc().CanUndo());
        w.view()->OnUndo();
        QCOMPARE(box->GetPainterPath().boundingRect(), start);
        QVERIFY(!w.doc().CanUndo());
    }

    // A move by the keys closed by their release is one undo step that
    // takes a group and a shape back to where they were and a redo brings
    // them to where the keys left them, as often as asked.
    void keyMoveUndoneAndRedone()
    {
        Window w;
        CSVGElementShape* a = addShape(w.doc(), L"path", QRectF(100, 100, 60, 40), L"a");
        CSVGElementShape* b = addShape(w.doc(), L"path", QRectF(200, 120, 30, 30), L"b");
        CSVGElementShape* lone = addShape(w.doc(), L"path", QRectF(100, 300, 50, 50), L"lone");
        w.doc().AddToSelect(QVector<CSVGElement*>{a, b});
        w.doc().Group();
        QCOMPARE(w.doc().GetSelectElements().size(), 1);
        CSVGElement* group = w.doc().GetSelectElements().first();
        QCOMPARE(group->getNodeType(), SVGNode::G);
        w.doc().AddToSelect(QVector<CSVGElement*>{group, lone});
        QCOMPARE(w.doc().GetSelectElements().size(), 2);
        const auto boxes = [&] {
            return QList<QRectF>{a->GetPainterPath().boundingRect(), b->GetPainterPath().boundingRect(),
                                 lone->GetPainterPath().boundingRect()};
        };
        const QList<QRectF> start = boxes();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(w.view(), &press);
        }
        const QList<QRectF> held = boxes();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w.view(), &release);
        const QList<QRectF> moved = boxes();
        QCOMPARE(moved, held);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(moved.at(i), start.at(i).translated(0, 3));
        for (int round = 0; round < 2; ++round) {
            w.view()->OnUndo();
            QCOMPARE(boxes(), start);
            w.view()->OnRedo();
            QCOMPARE(boxes(), moved);
        }
    }

    // The arrow key moves the selection in its handler; the tool bar's
    // report of the moved shape (which reads every selected leaf) follows
    // in a turn of its own, after the handler has returned.
    void arrowMovesAtOnceAndReportsTheMoveInALaterTurn()
    {
        Window w;
        CSVGElementShape* box = addShape(w.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        w.doc().AddToSelect(box);
        QTRY_VERIFY(!w.doc().isBusy());
        QCoreApplication::processEvents();
        const QRectF start = box->GetPainterPath().boundingRect();
        QSignalSpy reports(&w.doc(), &CSVGDocument::sig_toolBarChange);
        const auto reportedX = [&reports] {
            return qvariant_cast<QHash<QString, QVariant>>(reports.last().at(0)).value(QStringLiteral("pos_x"));
        };
        w.doc().UpdatePropertyInfo(false);
        QCOMPARE(reports.count(), 1);
        const double before = reportedX().toDouble();
        reports.clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(w.view(), &press);
        QVERIFY(box->GetPainterPath().boundingRect().x() > start.x());
        QCOMPARE(reports.count(), 0);
        QTRY_COMPARE(reports.count(), 1);
        QVERIFY(reportedX().toDouble() > before);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(w.view(), &release);
        QVERIFY(w.doc().CanUndo());
    }

    // ---- Typing ---------------------------------------------------------------------------

    void keysTypeIntoTheEditedText()
    {
        Window w;
        CSVGElementText* text = w.editedText();
        QTest::keyClick(w.view(), Qt::Key_7);
        QTest::keyClick(w.view(), Qt::Key_Q);
        QTest::keyClick(w.view(), Qt::Key_Exclam, Qt::NoModifier);
        QCOMPARE(textOf(text), QStringLiteral("7q!"));
        // A key with a composed two-character text types nothing.
        QKeyEvent composed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ab"));
        QApplication::sendEvent(w.view(), &composed);
        QCOMPARE(textOf(text), QStringLiteral("7q!"));
    }

    void returnIsDroppedInCurvedTextOnly_data()
    {
        QTest::addColumn<QString>("curvature");
        QTest::addColumn<bool>("typed");
        QTest::newRow("curved") << "30" << false;
        QTest::newRow("straight") << "0.00005" << true;
    }

    void returnIsDroppedInCurvedTextOnly()
    {
        QFETCH(QString, curvature);
        QFETCH(bool, typed);
        Window w;
        CSVGElementText* text = w.editedText(curvature.toStdWString());
        QTest::keyClick(w.view(), Qt::Key_Return);
        QCOMPARE(textOf(text).contains(QLatin1Char('\n')), typed);
        if (!typed)
            QCOMPARE(textOf(text), QStringLiteral("Hi"));
    }

    void inputMethodCommitsOnlyFinishedText()
    {
        Window w;
        CSVGElementText* text = w.editedText(L"30");
        QInputMethodEvent composing(QStringLiteral("n"), {});
        composing.setCommitString(QStringLiteral("x"));
        QApplication::sendEvent(w.view(), &composing);
        QCOMPARE(textOf(text), QStringLiteral("Hi"));

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("a\nb"));
        QApplication::sendEvent(w.view(), &commit);
        QCOMPARE(textOf(text), QStringLiteral("ab"));
    }

    // What the user types goes into the text, never into the log: not as the
    // whole text, not key by key, not from the input method; debug output
    // of every area is on while typing.
    void typedTextIsNeverLogged()
    {
        Window w;
        CSVGElementText* text = w.editedText();
        static QStringList logged;
        logged.clear();
        // Every area of the program on; Qt's own debug areas (its shortcut
        // map prints each key event it matches) are not the program's log.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
        QTest::keyClicks(w.view(), QStringLiteral("Wombat"));
        QKeyEvent rare(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x1E9E)));
        QApplication::sendEvent(w.view(), &rare);
        QInputMethodEvent commit;
        commit.setCommitString(QString(QChar(0x0416)));
        QApplication::sendEvent(w.view(), &commit);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(textOf(text), QStringLiteral("Wombat") + QChar(0x1E9E) + QChar(0x0416));
        for (const QString& message : qAsConst(logged)) {
            QVERIFY2(!message.contains(QLatin1String("Wombat")) && !message.contains(QChar(0x1E9E))
                         && !message.contains(QChar(0x0416)) && !message.contains(QLatin1String("\"W\"")),
                     qPrintable(message));
        }
    }

    void backspaceDeletesACharacterOrTheSelection()
    {
        Window w;
        CSVGElementText* text = w.editedText();
        QTest::keyClicks(w.view(), QStringLiteral("ab"));
        QTest::keyClick(w.view(), Qt::Key_Backspace);
        QCOMPARE(textOf(text), QStringLiteral("a"));

        w.view()->resetTextFocus();
        CSVGElementShape* box = addShape(w.doc(), L"path", QRectF(300, 100, 100, 50), L"box");
        w.doc().ClearAllSelect();
        w.doc().AddToSelect(box);
        const int before = w.children();
        QTest::keyClick(w.view(), Qt::Key_Backspace);
        QCOMPARE(w.children(), before - 1);
    }

    void arrowsMoveTheCaretWhileEditing()
    {
        Window w;
        CSVGElementText* text = w.editedText();
        QTest::keyClicks(w.view(), QStringLiteral("ab"));
        QTest::keyClick(w.view(), Qt::Key_Left);
        QTest::keyClick(w.view(), Qt::Key_X);
        QCOMPARE(textOf(text), QStringLiteral("axb"));
    }
};

DORVIK_TEST_MAIN(TestEditorKeys)
#include "tst_editor_keys.moc"
