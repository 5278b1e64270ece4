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
#include <QFontInfo>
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

#include <cmath>
#include <functional>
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

    // What a text is at one step: its box and style, and the bounds of what
    // it cuts.
    struct Style {
        QString text;
        int fontSize;
        double letterSpacing;
        double lineSpacing;
        bool bold;
        int itemFitType;
    };
    struct TextRecord {
        CanvasItem::GeomSnapshot box;
        Style style;
        QRectF cut;
        QString mismatch(const TextRecord& now) const
        {
            QStringList out;
            auto differ = [](double a, double b) { return std::abs(a - b) > 0.01; };
            if (differ(box.x, now.box.x) || differ(box.y, now.box.y) || differ(box.w, now.box.w)
                || differ(box.h, now.box.h))
                out << QStringLiteral("box %1,%2 %3x%4 (was %5,%6 %7x%8)")
                           .arg(now.box.x)
                           .arg(now.box.y)
                           .arg(now.box.w)
                           .arg(now.box.h)
                           .arg(box.x)
                           .arg(box.y)
                           .arg(box.w)
                           .arg(box.h);
            if (style.text != now.style.text)
                out << QStringLiteral("text \"%1\" (was \"%2\")").arg(now.style.text, style.text);
            if (style.fontSize != now.style.fontSize)
                out << QStringLiteral("size %1 (was %2)").arg(now.style.fontSize).arg(style.fontSize);
            if (differ(style.letterSpacing, now.style.letterSpacing))
                out << QStringLiteral("spacing %1 (was %2)").arg(now.style.letterSpacing).arg(style.letterSpacing);
            if (differ(style.lineSpacing, now.style.lineSpacing))
                out << QStringLiteral("line spacing %1 (was %2)").arg(now.style.lineSpacing).arg(style.lineSpacing);
            if (style.bold != now.style.bold)
                out << QStringLiteral("bold %1").arg(now.style.bold);
            if (style.itemFitType != now.style.itemFitType)
                out << QStringLiteral("fit %1 (was %2)").arg(now.style.itemFitType).arg(style.itemFitType);
            if (differ(cut.width(), now.cut.width()) || differ(cut.height(), now.cut.height()))
                out << QStringLiteral("cut %1x%2 (was %3x%4)")
                           .arg(now.cut.width())
                           .arg(now.cut.height())
                           .arg(cut.width())
                           .arg(cut.height());
            return out.join(QStringLiteral(", "));
        }
    };

    static TextRecord recordOf(CanvasText* text)
    {
        const Style style{text->text(),        text->fontSize(), text->letterSpacing(),
                          text->lineSpacing(), text->bold(),     int(text->itemFitType())};
        return {text->snapshot(), style, text->cutGlyphPath().boundingRect()};
    }

    // Empty when the text laid out at its box width fits the box's height.
    static QString overflow(CanvasText* text)
    {
        const double needed = text->contentHeightForFontSizeAndWidth(text->fontSize(), text->width());
        return needed <= text->height() + 1
                   ? QString()
                   : QStringLiteral(" the text needs %1 px, its box is %2 px high").arg(needed).arg(text->height());
    }

    // A mouse drag in the window from the point of the item by the offset.
    void drag(CanvasItem* item, const QPointF& local, const QPoint& by)
    {
        const QPoint start = item->mapToScene(local).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(m_window.get(), start + by * i / 4);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, start + by);
    }

    // One edit as a user makes it: "corner ±dx" and "edge ±dx" drag the
    // bottom-right and right handles, "move" drags the text, "size n",
    // "spacing v", "line v" and "bold" are the panel's style controls,
    // "width ±d" and "height ±d" its layout fields, "edit t" an edit ended
    // in the text's editor.
    bool perform(CanvasText* text, const QString& step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        auto style = [text](const std::function<void()>& change) {
            text->beginStyleGesture();
            change();
            text->endStyleGesture();
        };
        if (verb == QLatin1String("corner") || verb == QLatin1String("edge")) {
            const int handle = verb == QLatin1String("corner") ? CanvasItem::BottomRight : CanvasItem::Right;
            drag(text, text->handleRect(handle).center(), QPoint(arg.toInt(), 0));
        } else if (verb == QLatin1String("move")) {
            drag(text, QPointF(text->width() / 2, text->height() / 2), QPoint(40, 30));
        } else if (verb == QLatin1String("size")) {
            style([&] { text->setFontSize(arg.toInt()); });
        } else if (verb == QLatin1String("spacing")) {
            style([&] { text->setLetterSpacing(arg.toDouble()); });
        } else if (verb == QLatin1String("line")) {
            style([&] { text->setLineSpacing(arg.toDouble()); });
        } else if (verb == QLatin1String("bold")) {
            style([&] { text->setBold(!text->bold()); });
        } else if (verb == QLatin1String("width")) {
            text->applyLayoutGeometry(text->ix(), text->iy(), text->width() + arg.toDouble(), text->height(),
                                      text->irot());
        } else if (verb == QLatin1String("height")) {
            text->applyLayoutGeometry(text->ix(), text->iy(), text->width(), text->height() + arg.toDouble(),
                                      text->irot());
        } else if (verb == QLatin1String("edit")) {
            const QString before = text->text();
            const QString after = QString(arg).replace(QLatin1String("\\n"), QLatin1String("\n"));
            text->beginTextEdit();
            text->setText(after);
            text->endTextEdit();
            emit text->textEditCommitted(text, before, after);
        } else {
            return false;
        }
        return !text->isDragging();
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
        // Each change of the selection's style is one step for all its texts.
        QCOMPARE(m_paper->commandStack()->undoList().size(), steps + 4);
        QCOMPARE(m_paper->commandStack()->undoList().last()->description(), QStringLiteral("Text style"));
        m_paper->undo();
        QVERIFY(!first->bold() && !second->bold());
        m_paper->undo();
        m_paper->undo();
        QCOMPARE(second->hAlign(), int(Qt::AlignLeft));
        QCOMPARE(second->vAlign(), int(Qt::AlignBottom));
        m_paper->undo();
        QCOMPARE(first->fontSize(), 34);
        QCOMPARE(second->fontSize(), 34);
        // A change that changes nothing is no step.
        m_paper->selectMultipleItems({first, second});
        m_paper->applyTextStyleToSelection(QStringLiteral("fontSize"), 34);
        QCOMPARE(m_paper->commandStack()->undoList().size(), steps);
    }

    // A text through edit sequences of the canvas, the panel's fields and its
    // style controls, undone and redone in any order: at every step its box,
    // size, spacing, fit mode and text are those it had at that point, and
    // what it draws and cuts fits its box.
    void undoAndRedoGiveBackWholeTexts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("corner drag") << QStringList{"corner +70"};
        QTest::newRow("corner drag smaller") << QStringList{"size 41", "corner -60"};
        QTest::newRow("spacing, then move") << QStringList{"spacing 0.8", "move"};
        QTest::newRow("move, then spacing") << QStringList{"move", "spacing 1.5"};
        QTest::newRow("spacing, corner, spacing") << QStringList{"spacing 0.5", "corner +50", "spacing -0.3"};
        QTest::newRow("edge drag, spacing, move") << QStringList{"edge -120", "spacing 1", "move"};
        QTest::newRow("height field, width field") << QStringList{"height +40", "width -60", "size 20"};
        QTest::newRow("edit, spacing, edit")
            << QStringList{"edit Guten Tag allerseits", "spacing 0.6", "edit Eingeben", "corner +30"};
        QTest::newRow("bold, line spacing, corner")
            << QStringList{"edit zwei\nZeilen", "bold", "line 1.2", "corner -40", "move"};
    }

    void undoAndRedoGiveBackWholeTexts()
    {
        QFETCH(QStringList, steps);
        m_paper->setTransformOrigin(QQuickItem::TopLeft);
        CanvasText* text = placedText(QStringLiteral("Eingabe Text"), 120, 120);
        m_paper->selectItem(text);
        QVERIFY(!text->isEditing());
        QList<TextRecord> records{recordOf(text)};
        QVERIFY2(overflow(text).isEmpty(), qPrintable(overflow(text)));
        for (const QString& step : steps) {
            const int before = m_paper->commandStack()->undoList().size();
            QVERIFY2(perform(text, step), qPrintable(step));
            QVERIFY2(m_paper->commandStack()->undoList().size() == before + 1, qPrintable(step + ": no one step"));
            records.append(recordOf(text));
            QVERIFY2(overflow(text).isEmpty(), qPrintable(step + ": " + overflow(text)));
        }
        // Everything back, everything again, then back and forth.
        int at = steps.size();
        auto go = [&](bool undo) {
            if (undo) {
                m_paper->undo();
                --at;
            } else {
                m_paper->redo();
                ++at;
            }
            const QString where = QStringLiteral("%1 to step %2: ").arg(undo ? "undo" : "redo").arg(at);
            const QString fault = records.at(at).mismatch(recordOf(text));
            return fault.isEmpty() && overflow(text).isEmpty() ? QString() : where + fault + overflow(text);
        };
        QString fault;
        while (at > 0 && fault.isEmpty())
            fault = go(true);
        while (at < steps.size() && fault.isEmpty())
            fault = go(false);
        for (const bool undo : {true, true, false, true, false, false}) {
            if (fault.isEmpty() && (undo ? at > 0 : at < steps.size()))
                fault = go(undo);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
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
        // The file names the font the text is drawn with and the panel shows.
        QCOMPARE(t.value("fontName").toString(), text->fontDisplayName());
        QCOMPARE(t.value("fontName").toString(), QFontInfo(text->buildRenderFont()).family());

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"controlInfos": [
            {"id": "1", "type": "text", "textInfo": {"text": "a", "fontIntSize": 0, "fontSize": "18",
             "arcDirection": 2, "arcAngle": 40}},
            {"id": "2", "type": "text", "textInfo": {"text": "b"}},
            {"id": "3", "type": "text", "textInfo": {"text": "c", "fontName": "HarmonyOS Sans SC"}}
        ]})");
        file.close();
        QVERIFY(m_paper->loadFromFile(path));
        QCOMPARE(m_paper->items().size(), 3);
        auto* a = qobject_cast<CanvasText*>(m_paper->items()[0]);
        auto* b = qobject_cast<CanvasText*>(m_paper->items()[1]);
        QVERIFY(a && b);
        QCOMPARE(a->fontSize(), 18);
        QCOMPARE(a->curveValue(), -40.0);
        QCOMPARE(b->fontSize(), 24);
        // No font, or the family the default font stands for: the default
        // font, shown and drawn as itself.
        for (CanvasItem* item : m_paper->items()) {
            auto* loaded = qobject_cast<CanvasText*>(item);
            QCOMPARE(loaded->fontFamily(), CanvasText::defaultFontFamily());
            QCOMPARE(loaded->fontDisplayName(), QFontInfo(loaded->buildRenderFont()).family());
        }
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
