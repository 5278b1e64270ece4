// Texts on the paper, in a shown window with a QML engine (the text edits in
// a QML text area): creating a text, recording committed edits, double clicks
// that ask for editing, text style on a multiple selection, pasted text, the
// text parts of the clipboard and label documents, and the action
// controller's editing rule.
#include "TestSupport.h"

#include "CanvasActionController.h"
#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasText.h"
#include "PaperFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace paperfixture;

class TestCanvasPaperText : public QObject {
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    CanvasPaper* m_paper = nullptr;

    CanvasText* placedText(const QString& text, double x, double y)
    {
        auto* item = new CanvasText(m_paper);
        item->setText(text);
        m_paper->finishCreateItem(item, x, y, false, true, true);
        return item;
    }

private slots:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1200, 800);
        QQmlComponent rootComponent(m_engine);
        rootComponent.setData("import QtQuick 2.15\nItem { width: 1200; height: 800 }", QUrl());
        m_root = qobject_cast<QQuickItem*>(rootComponent.create());
        QVERIFY(m_root);
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init()
    {
        m_paper = new CanvasPaper(m_root);
        QQmlEngine::setContextForObject(m_paper, m_engine->rootContext());
    }

    void cleanup()
    {
        delete m_paper;
        m_paper = nullptr;
    }

    void createTextOpensForEditing()
    {
        auto* text = qobject_cast<CanvasText*>(m_paper->createText());
        QVERIFY(text);
        QVERIFY(text->isEditing());
        QVERIFY(text->isVisible());
        QCOMPARE(m_paper->selectedItem(), text);
        QCOMPARE(text->ix(), (m_paper->paperW() - text->width()) / 2);
        QCOMPARE(m_paper->lastCreatedItem(), text);
        auto* placed = qobject_cast<CanvasText*>(m_paper->createText(50, 60));
        QCOMPARE(placed->ix(), 50.0);
        QCOMPARE(placed->iy(), 60.0);
        // Selecting something else ends the first text's editing.
        QVERIFY(!text->isEditing());
        // A shape after a text is centred: the kinds differ.
        CanvasItem* shape = m_paper->createShape(0);
        QCOMPARE(shape->ix(), (m_paper->paperW() - shape->width()) / 2);
    }

    // The editing actions follow a text's editing alone: a text that ends
    // its editing unchanged, with nothing else changing, lets the controller
    // tell its users (the tool bar's buttons, the shortcuts) again; while it
    // is being typed only the selection's own buttons take its steps.
    void editingATextRevisesTheActions()
    {
        CanvasActionController controller;
        controller.setCanvas(m_paper);
        QSignalSpy changed(&controller, &CanvasActionController::actionStateChanged);
        QVERIFY(changed.wait(10000));
        auto* text = qobject_cast<CanvasText*>(m_paper->createText());
        QVERIFY(text && text->isEditing());
        QVERIFY(changed.wait(10000));
        QVERIFY(!controller.canExecute(CanvasActionController::Undo));
        QVERIFY(controller.canExecuteFromSelectionUi(CanvasActionController::Undo));
        changed.clear();
        text->finishEdit();
        QVERIFY(!text->isEditing());
        QCOMPARE(m_paper->selectedItem(), text);
        QVERIFY(changed.wait(10000));
        QVERIFY(controller.canExecute(CanvasActionController::Undo));
        changed.clear();
        text->beginTextEdit();
        QVERIFY(changed.wait(10000));
        QVERIFY(!controller.canExecute(CanvasActionController::Undo));
        // The selection's button ends the typing first, then takes the step back.
        QVERIFY(controller.executeFromSelectionUi(CanvasActionController::Undo));
        QCOMPARE(m_paper->itemCount(), 0);
    }

    void committedEditsAreOneStep()
    {
        CanvasText* text = placedText(QStringLiteral("a"), 10, 10);
        const int steps = m_paper->commandStack()->undoList().size();
        text->setText(QStringLiteral("ab"));
        emit text->textEditCommitted(text, QStringLiteral("a"), QStringLiteral("ab"));
        QCOMPARE(m_paper->commandStack()->undoList().size(), steps + 1);
        QCOMPARE(m_paper->commandStack()->undoList().last()->description(), QStringLiteral("Edit text"));
        m_paper->undo();
        QCOMPARE(text->text(), QStringLiteral("a"));
        m_paper->redo();
        QCOMPARE(text->text(), QStringLiteral("ab"));
    }

    void doubleClicksAskForEditing()
    {
        CanvasText* text = placedText(QStringLiteral("edit me"), 10, 10);
        CanvasShape* shape = addShape(*m_paper, QStringLiteral("S"), 400, 400);
        QSignalSpy edit(m_paper, &CanvasPaper::textEditRequested);
        QSignalSpy item(m_paper, &CanvasPaper::selectedItemChanged);
        m_paper->selectItem(text);
        item.clear();
        emit text->doubleClicked(text);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(item.count(), 0);
        m_paper->selectMultipleItems({text, shape});
        emit text->doubleClicked(text);
        QCOMPARE(edit.count(), 2);
        QCOMPARE(m_paper->selectionList(), QList<CanvasItem*>{text});
    }

    void textStyleOnTheSelection()
    {
        CanvasShape* shape = addShape(*m_paper, QStringLiteral("S"), 400, 400);
        CanvasText* first = placedText(QStringLiteral("one"), 10, 10);
        CanvasText* second = placedText(QStringLiteral("two"), 10, 200);
        second->setVAlign(Qt::AlignBottom);
        m_paper->selectMultipleItems({first, second});
        QVERIFY(m_paper->isPureTextMultiSelection());
        const int steps = m_paper->commandStack()->undoList().size();
        m_paper->applyTextStyleToSelection(QStringLiteral("fontSize"), 500);
        QCOMPARE(first->fontSize(), 240);
        QCOMPARE(second->fontSize(), 240);
        m_paper->applyTextStyleToSelection(QStringLiteral("hAlign"), int(Qt::AlignRight));
        QCOMPARE(second->hAlign(), int(Qt::AlignRight));
        QCOMPARE(second->vAlign(), int(Qt::AlignBottom));
        m_paper->applyTextStyleToSelection(QStringLiteral("color"), QStringLiteral("#123456"));
        QCOMPARE(first->color(), QColor(0x12, 0x34, 0x56));
        m_paper->applyTextStyleToSelection(QStringLiteral("bold"), true);
        QVERIFY(first->bold() && second->bold());
        m_paper->selectMultipleItems({shape, first, second});
        QVERIFY(!m_paper->isPureTextMultiSelection());
        QCOMPARE(m_paper->firstSelectedText(), first);
        m_paper->selectItem(first);
        QVERIFY(!m_paper->isPureTextMultiSelection());
        // Style changes are not undo steps of the paper.
        QCOMPARE(m_paper->commandStack()->undoList().size(), steps);
    }

    void pastedTextIsCutToTheEditorsLimit()
    {
        QGuiApplication::clipboard()->setText(QString(2000, QLatin1Char('x')));
        QTRY_VERIFY_WITH_TIMEOUT(m_paper->hasClipboardData(), 10000);
        m_paper->pasteItems(QPointF(300, 300));
        auto* text = qobject_cast<CanvasText*>(m_paper->selectedItem());
        QVERIFY(text);
        QCOMPARE(text->text().size(), 500);
        QVERIFY(qAbs(text->ix() + text->width() / 2 - 300) < 1e-6);
        QVERIFY(qAbs(text->iy() + text->height() / 2 - 300) < 1e-6);
    }

    void clipboardDocumentOfTexts()
    {
        CanvasText* text = placedText(QStringLiteral("centred"), 10, 10);
        text->setAlignment(Qt::AlignCenter);
        text->setCurveValue(30);
        const QByteArray bytes = m_paper->serializeItems({text});
        const QJsonObject o = QJsonDocument::fromJson(bytes).object().value("items").toArray()[0].toObject();
        QCOMPARE(o.value("hAlign").toInt(), 4);
        QCOMPARE(o.value("vAlign").toInt(), 128);
        QCOMPARE(o.value("type").toString(), QStringLiteral("CanvasText"));
        const QList<CanvasItem*> back = m_paper->deserializeItems(bytes);
        QCOMPARE(back.size(), 1);
        auto* copy = qobject_cast<CanvasText*>(back.first());
        QVERIFY(copy);
        QCOMPARE(copy->text(), QStringLiteral("centred"));
        QCOMPARE(copy->hAlign(), int(Qt::AlignHCenter));
        QCOMPARE(copy->curveValue(), 30.0);
        delete copy;
    }

    void labelDocumentOfTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("texts.json"));
        CanvasText* text = placedText(QStringLiteral("arc"), 10, 10);
        text->setCurveValue(-40);
        QVERIFY(m_paper->saveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject t = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value("controlInfos")
                                  .toArray()[0]
                                  .toObject()
                                  .value("textInfo")
                                  .toObject();
        file.close();
        QCOMPARE(t.value("arcDirection").toInt(), 2);
        QCOMPARE(t.value("arcAngle").toDouble(), 40.0);
        QCOMPARE(t.value("cdCurveValue").toDouble(), -40.0);
        QCOMPARE(t.value("text").toString(), QStringLiteral("arc"));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"controlInfos": [
            {"id": "1", "type": "text", "textInfo": {"text": "a", "fontIntSize": 0, "fontSize": "18",
             "arcDirection": 2, "arcAngle": 40}},
            {"id": "2", "type": "text", "textInfo": {"text": "b"}}
        ]})");
        file.close();
        QVERIFY(m_paper->loadFromFile(path));
        QCOMPARE(m_paper->items().size(), 2);
        auto* a = qobject_cast<CanvasText*>(m_paper->items()[0]);
        auto* b = qobject_cast<CanvasText*>(m_paper->items()[1]);
        QVERIFY(a && b);
        QCOMPARE(a->fontSize(), 18);
        QCOMPARE(a->curveValue(), -40.0);
        QCOMPARE(b->fontSize(), 24);
    }

    // What the user types goes into the text and its document, never into
    // the log: not key by key, not on commit, copy, save or load; debug
    // output of every area of the program is on throughout.
    void typedTextIsNeverLogged()
    {
        static QStringList logged;
        logged.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
        m_window->requestActivate();
        QVERIFY(testsupport::waitUntil([this] { return m_window->isActive(); }));
        auto* text = qobject_cast<CanvasText*>(m_paper->createText());
        QVERIFY(text);
        QVERIFY(
            testsupport::waitUntil([&] { return text->textAreaEditor() && text->textAreaEditor()->hasActiveFocus(); }));
        for (const char key : QByteArrayLiteral("wombat"))
            if (key)
                QTest::keyClick(m_window.get(), key);
        QTRY_COMPARE(text->text(), QStringLiteral("wombat"));
        m_paper->clearSelection();
        m_paper->selectItem(text);
        m_paper->copySelectedItems();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typed.json"));
        QVERIFY(m_paper->saveToFile(path));
        QVERIFY(m_paper->loadFromFile(path));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(m_paper->items().size(), 1);
        QCOMPARE(qobject_cast<CanvasText*>(m_paper->items().first())->text(), QStringLiteral("wombat"));
        QVERIFY(!logged.isEmpty());  // the save and load were logged
        for (const QString& message : qAsConst(logged))
            QVERIFY2(!message.contains(QLatin1String("wombat")) && !message.contains(QLatin1String("\"w\"")),
                     qPrintable(message));
    }

    void editingRuleOfTheActions()
    {
        CanvasText* text = placedText(QStringLiteral("keys"), 10, 10);
        m_paper->selectItem(text);
        text->beginTextEdit();
        QVERIFY(text->isEditing());
        CanvasActionController controller;
        controller.setCanvas(m_paper);
        QVERIFY(!controller.canExecute(CanvasActionController::Copy));
        QVERIFY(controller.canExecuteFromSelectionUi(CanvasActionController::Copy));
        QVERIFY(controller.canExecute(CanvasActionController::ClearSelection));
        QVERIFY(controller.executeFromSelectionUi(CanvasActionController::Copy));
        QVERIFY(!text->isEditing());
        QVERIFY(!m_paper->clipboardBuffer().isEmpty());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperText)
#include "tst_canvas_paper_text.moc"
