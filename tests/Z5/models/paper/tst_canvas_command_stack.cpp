// The two-list command stack: push records and then applies, discards the redo
// list; undo and redo move one command with the replaying flag set; empty lists
// emit nothing; clear deletes everything; macros run their children last-added
// first both ways.
#include "TestSupport.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasPaperCommands.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

namespace {

// Writes "<name>.redo" / "<name>.undo" into a shared log, and whether the
// stack was replaying at that moment.
class LogCommand : public CanvasCommand {
public:
    LogCommand(const QString& name, QStringList* log, const CanvasCommandStack* stack = nullptr)
        : m_name(name), m_log(log), m_stack(stack)
    {}
    void redo() override { record(QStringLiteral("redo")); }
    void undo() override { record(QStringLiteral("undo")); }

private:
    void record(const QString& what)
    {
        QString line = m_name + QLatin1Char('.') + what;
        if (m_stack && m_stack->isReplaying())
            line += QStringLiteral("*");
        m_log->append(line);
    }
    QString m_name;
    QStringList* m_log;
    const CanvasCommandStack* m_stack;
};

}  // namespace

class TestCanvasCommandStack : public QObject {
    Q_OBJECT

private slots:
    void pushRecordsThenAppliesAndOwns()
    {
        CanvasCommandStack stack;
        QSignalSpy changed(&stack, &CanvasCommandStack::canUndoRedoChanged);
        QStringList log;
        auto* a = new LogCommand(QStringLiteral("a"), &log, &stack);
        stack.push(a);
        QCOMPARE(log, QStringList{QStringLiteral("a.redo")});
        QCOMPARE(a->parent(), &stack);
        QCOMPARE(stack.undoList().size(), 1);
        QVERIFY(stack.canUndo());
        QVERIFY(!stack.canRedo());
        QCOMPARE(changed.count(), 1);
        stack.push(nullptr);
        QCOMPARE(changed.count(), 1);
    }

    void undoRedoMoveOneCommandWhileReplaying()
    {
        CanvasCommandStack stack;
        QStringList log;
        stack.push(new LogCommand(QStringLiteral("a"), &log, &stack));
        stack.push(new LogCommand(QStringLiteral("b"), &log, &stack));
        QSignalSpy changed(&stack, &CanvasCommandStack::canUndoRedoChanged);
        log.clear();
        stack.undo();
        stack.undo();
        stack.redo();
        QCOMPARE(log, (QStringList{QStringLiteral("b.undo*"), QStringLiteral("a.undo*"), QStringLiteral("a.redo*")}));
        QCOMPARE(changed.count(), 3);
        QVERIFY(!stack.isReplaying());
        QCOMPARE(stack.undoList().size(), 1);
        QCOMPARE(stack.redoList().size(), 1);
    }

    void emptyListsDoNothing()
    {
        CanvasCommandStack stack;
        QSignalSpy changed(&stack, &CanvasCommandStack::canUndoRedoChanged);
        stack.undo();
        stack.redo();
        QCOMPARE(changed.count(), 0);
    }

    void pushAfterUndoDiscardsTheRedoList()
    {
        CanvasCommandStack stack;
        QStringList log;
        QPointer<CanvasCommand> a = new LogCommand(QStringLiteral("a"), &log);
        stack.push(a);
        stack.undo();
        QVERIFY(stack.canRedo());
        stack.push(new LogCommand(QStringLiteral("b"), &log));
        QVERIFY(a.isNull());
        QVERIFY(!stack.canRedo());
        QCOMPARE(stack.undoList().size(), 1);
    }

    void clearDeletesEverything()
    {
        CanvasCommandStack stack;
        QStringList log;
        QPointer<CanvasCommand> a = new LogCommand(QStringLiteral("a"), &log);
        QPointer<CanvasCommand> b = new LogCommand(QStringLiteral("b"), &log);
        stack.push(a);
        stack.push(b);
        stack.undo();
        QSignalSpy changed(&stack, &CanvasCommandStack::canUndoRedoChanged);
        stack.clear();
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());
        QVERIFY(!stack.canUndo());
        QVERIFY(!stack.canRedo());
        QCOMPARE(changed.count(), 1);
    }

    void macroRunsLastAddedFirstBothWays()
    {
        QStringList log;
        auto* macro = new MacroCommand(QStringLiteral("Move selection"));
        QPointer<CanvasCommand> child = new LogCommand(QStringLiteral("A"), &log);
        macro->append(child);
        macro->append(new LogCommand(QStringLiteral("B"), &log));
        macro->append(new LogCommand(QStringLiteral("C"), &log));
        macro->append(nullptr);
        QCOMPARE(macro->childCount(), 3);
        QCOMPARE(macro->description(), QStringLiteral("Move selection"));
        {
            CanvasCommandStack stack;
            stack.push(macro);
            stack.undo();
            QCOMPARE(log, (QStringList{QStringLiteral("C.redo"), QStringLiteral("B.redo"), QStringLiteral("A.redo"),
                                       QStringLiteral("C.undo"), QStringLiteral("B.undo"), QStringLiteral("A.undo")}));
        }
        // The macro owned its children and went with the stack.
        QVERIFY(child.isNull());
        MacroCommand empty(QStringLiteral("nothing"));
        empty.redo();
        empty.undo();
        QCOMPARE(empty.childCount(), 0);
    }
};

DORVIK_TEST_CORE_MAIN(TestCanvasCommandStack)
#include "tst_canvas_command_stack.moc"
