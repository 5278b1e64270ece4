#include "TestSupport.h"

#include "../editor_fixtures.h"
#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "SVGDocument/SVGDocument.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QApplication>

#include <functional>

using namespace toolbartest;

using ButtonOf = std::function<QWidget*(CanvasToolBar&)>;
Q_DECLARE_METATYPE(ButtonOf)

// The tool bar inside the design window: the document's reports reach it,
// and its requests change the selected elements.
class TestToolBarDesignWindow : public QObject {
    Q_OBJECT

    BrushServer brushes;

    static QString attrOf(View_MainWindow& window, const wchar_t* id, const wchar_t* name)
    {
        CSVGElement* element = window.document()->getElementById(id);
        return element ? QString::fromStdWString(element->getAttribute(name)) : QStringLiteral("<none>");
    }

    // Selects everything and reports it, as the canvas does after a click.
    static void selectAll(View_MainWindow& window)
    {
        window.document()->SelectAll();
        window.document()->UpdatePropertyInfo(false);
    }

    // What has the keys, for a failure's message.
    static QString keyTaker()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("nothing");
        return QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName();
    }

    // The outline of what is selected on the canvas.
    static QRectF selectionBox(View_MainWindow& window)
    {
        QRectF box;
        for (CSVGElement* element : window.document()->GetSelectElements())
            box |= static_cast<CSVGElementShape*>(element)->getRect();
        return box;
    }

    // The pop-ups a button opened put away, the window active again.
    static bool closePopups(View_MainWindow& window)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window && top->isVisible())
                top->hide();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(brushes.start());
        useMachine(QStringLiteral("M74"));
    }

    // Picking "pen" restyles the selected rectangle; the next report shows
    // the pen on the tool bar.
    void cutTypeChoiceRestylesTheSelection()
    {
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"rect", QRectF(10, 10, 40, 20), L"a");
        selectAll(window);
        ToolBarItem* operate = window.canvasToolBar()->item(BarItem_Operate);
        QVERIFY(operate->copyButton()->isEnabled());
        window.document()->ClearAllSelect();
        window.document()->UpdatePropertyInfo(false);
        QVERIFY(!operate->copyButton()->isEnabled());
        QCOMPARE(operate->cutTypeButton()->property("cType").toString(), QStringLiteral("none"));
        selectAll(window);
        QVERIFY(operate->copyButton()->isEnabled());

        emit rowOfKey(operate->optMenu(), "pen")->clicked(true);
        QCOMPARE(attrOf(window, L"a", L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attrOf(window, L"a", L"fill-opacity"), QStringLiteral("0"));
        QCOMPARE(operate->cutTypeButton()->property("cType").toString(), QStringLiteral("_ct_hb"));
        QCOMPARE(operate->cutTypeButton()->getText(), QStringLiteral("cut_pen"));
        QCOMPARE(operate->colorButton()->property("style").toString(), QStringLiteral("pen"));

        // A fill choice on a base cut writes the fill in upper case.
        emit rowOfKey(operate->optMenu(), "base")->clicked(true);
        QVERIFY(QMetaObject::invokeMethod(operate, "slot_penBrushColor", Q_ARG(QString, QStringLiteral("brush")),
                                          Q_ARG(QString, QStringLiteral("#a0b0c0")), Q_ARG(float, 1.0f),
                                          Q_ARG(bool, true)));
        QCOMPARE(attrOf(window, L"a", L"fill").toUpper(), QStringLiteral("#A0B0C0"));
    }

    // Size and position edits move and scale the selection.
    void sizeAndPositionEdits()
    {
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"path", QRectF(28.35, 28.35, 56.7, 28.35), L"a");
        selectAll(window);
        CanvasToolBar* bar = window.canvasToolBar();
        ToolBarItem* size = bar->item(BarItem_Size);
        ToolBarItem* position = bar->item(BarItem_Position);
        QCOMPARE(size->widthField()->value(), 2.0);
        QCOMPARE(size->heightField()->value(), 1.0);
        // The lock shows as the document reports it; the height follows the
        // width only with the lock on.
        const bool locked = size->lockButton()->property("bLock").toBool();
        typeInto(size->widthField(), QStringLiteral("4"));
        QCOMPARE(size->widthField()->value(), 4.0);
        QCOMPARE(size->heightField()->value(), locked ? 2.0 : 1.0);
        const QRectF scaled = static_cast<CSVGElementShape*>(window.document()->getElementById(L"a"))->getRect();
        QVERIFY2(qAbs(scaled.width() - 113.4) < 0.5, qPrintable(QString::number(scaled.width())));
        QVERIFY2(qAbs(scaled.height() - (locked ? 56.7 : 28.35)) < 0.5, qPrintable(QString::number(scaled.height())));

        const double x = position->lastPosX();
        typeInto(position->posXField(), QString::number(x + 1, 'f', 1));
        QTRY_VERIFY(qAbs(position->lastPosX() - (x + 1)) < 0.06);
    }

    // The arrangement menus drive the editor commands.
    void arrangementReachesTheCanvas()
    {
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"rect", QRectF(10, 10, 40, 20), L"a");
        editorfx::addShape(*window.document(), L"rect", QRectF(80, 10, 40, 20), L"b");
        selectAll(window);
        ToolBarItem* layout = window.canvasToolBar()->item(BarItem_Layout);
        QVERIFY(layout->groupButton()->isEnabled());
        emit rowOfKey(layout->groupMenu(), "group")->clicked(true);
        QCOMPARE(window.document()->GetRootSVGElement()->childList().size(), size_t(1));
        // A group: "ungroup" now applies, "group" does not.
        QVERIFY(rowOfKey(layout->groupMenu(), "ungroup")->isEnabled());
    }

    // A click on a button of the bar leaves the keys with the canvas: the
    // arrow keys then move the selection and Ctrl+Z, a key of the canvas
    // alone, takes the moves back. Tab still reaches the button.
    void buttonsLeaveTheKeysWithTheCanvas_data()
    {
        QTest::addColumn<ButtonOf>("button");
        QTest::addColumn<int>("windowWidth");
        const auto of = [](BarItem_Type group, JxPushButton* (ToolBarItem::*button)() const) {
            return ButtonOf([group, button](CanvasToolBar& bar) -> QWidget* { return (bar.item(group)->*button)(); });
        };
        QTest::newRow("copy") << of(BarItem_Operate, &ToolBarItem::copyButton) << 1900;
        QTest::newRow("select all") << of(BarItem_Layout, &ToolBarItem::selectAllButton) << 1900;
        QTest::newRow("move up") << of(BarItem_Layout, &ToolBarItem::moveUpButton) << 1900;
        QTest::newRow("cut type") << of(BarItem_Operate, &ToolBarItem::cutTypeButton) << 1900;
        QTest::newRow("colour") << ButtonOf([](CanvasToolBar& bar) -> QWidget* {
            return bar.item(BarItem_Operate)->colorButton();
        }) << 1900;
        QTest::newRow("size lock") << of(BarItem_Size, &ToolBarItem::lockButton) << 1900;
        QTest::newRow("rotation's step") << ButtonOf([](CanvasToolBar& bar) -> QWidget* {
            return bar.item(BarItem_Layout)->rotateField()->upButton();
        }) << 1900;
        QTest::newRow("the row's scroll arrow")
            << ButtonOf([](CanvasToolBar& bar) -> QWidget* { return bar.rightScrollButton(); }) << 900;
    }

    void buttonsLeaveTheKeysWithTheCanvas()
    {
        QFETCH(ButtonOf, button);
        QFETCH(int, windowWidth);
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"rect", QRectF(10, 10, 40, 20), L"a");
        editorfx::addShape(*window.document(), L"rect", QRectF(80, 10, 40, 20), L"b");
        window.resize(windowWidth, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.document()->AddToSelect(window.document()->getElementById(L"a"));
        window.document()->UpdatePropertyInfo(false);
        EditorView* canvas = window.editorView();
        canvas->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(canvas->hasFocus());

        QWidget* clicked = button(*window.canvasToolBar());
        QTRY_VERIFY(clicked->isVisible() && clicked->isEnabled());
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->rect().center());
        QVERIFY2(QApplication::focusWidget() == canvas, qPrintable(QStringLiteral("the keys went to ") + keyTaker()));
        QVERIFY(clicked->focusPolicy() & Qt::TabFocus);
        QVERIFY(closePopups(window));

        QVERIFY(!window.document()->GetSelectElements().isEmpty());
        const QRectF before = selectionBox(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const QRectF moved = selectionBox(window);
        QVERIFY2(moved.x() > before.x() && moved.y() > before.y(),
                 qPrintable(QStringLiteral("the keys went to ") + keyTaker()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(selectionBox(window), before);
    }
};

DORVIK_TEST_MAIN(TestToolBarDesignWindow)
#include "tst_toolbar_design_window.moc"
