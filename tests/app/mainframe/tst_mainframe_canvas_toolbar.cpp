#include "TestSupport.h"
#include "TrackRecorder.h"

#include "english_frame.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "JxMainFrame.h"
#include "JxPushButton.h"
#include "JxQuickPopup.h"
#include "JxToolMenu.h"
#include "JxTrack.h"
#include "QmlRegistration.h"
#include "offestoolWidget.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>

// The canvas tool bar in the program's real frame: the design window builds
// it above the canvas, its first showing fetches the colour lists from the
// server, a cut type picked in its menu restyles the selected element, the
// warp button opens its QML pop-up and reports the click, and the offset
// button opens the offset panel over the main window.
class TestMainFrameCanvasToolBar : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;
    View_MainWindow* design = nullptr;

    CanvasToolBar* toolBar() const { return design->canvasToolBar(); }

private slots:
    void initTestCase()
    {
        server.route("POST", QStringLiteral("/paintingBrush/queryList"), [](const testsupport::RecordedRequest& r) {
            const bool foil = r.query.hasQueryItem(QStringLiteral("brushType"));
            return testsupport::FakeResponse::json(
                foil
                    ? R"({"ok":true,"data":[{"brushCode":"FN","colorList":[{"color":"#D4AF37","colorLocalName":"Gold"}]}]})"
                    : R"({"ok":true,"data":[{"brushId":3,"thickness":0.5,"brushLocalName":"Fine","colorList":[]}]})");
        });
        // The QML modules the program registers at start (the pop-ups import them).
        Jxen::qmlregisteralltype();
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_mainframe_canvas_toolbar"));
        QVERIFY(frame);
        window = frame->getMainWindow();
        QVERIFY(window);
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showCanvasView();
        design = window->designWindow();
        QVERIFY(design);
        QVERIFY(toolBar());
    }

    // The design window shows the tool bar with its groups, in English.
    void toolBarStandsAboveTheCanvas()
    {
        QTRY_VERIFY(toolBar()->isVisible());
        QCOMPARE(toolBar()->item(BarItem_Operate)->titleLabel()->text(), QStringLiteral("Operation"));
        QCOMPARE(toolBar()->item(BarItem_Layout)->titleLabel()->text(), QStringLiteral("Layout"));
        QCOMPARE(toolBar()->item(BarItem_Position)->titleLabel()->text(), QStringLiteral("Location"));
        QCOMPARE(toolBar()->item(BarItem_Operate)->cutTypeButton()->getText(), QStringLiteral("Basics"));
        QCOMPARE(toolBar()->item(BarItem_Operate)->copyButton()->tipContent(), QStringLiteral("copy (Ctrl+C)"));
        QVERIFY(toolBar()->mapTo(design, QPoint()).y() < design->editorView()->mapTo(design, QPoint()).y());
    }

    // The first showing asked for the pen list of the current machine and
    // for the foil list; both are stored for the rest of the program.
    void firstShowingFetchesTheColourLists()
    {
        QTRY_COMPARE(Common::Instance()->getBrushData().size(), 1);
        QTRY_COMPARE(Common::Instance()->getBZYBrushData().size(), 1);
        const QList<testsupport::RecordedRequest> requests =
            server.requests("POST", QStringLiteral("/paintingBrush/queryList"));
        QCOMPARE(requests.size(), 2);
        QStringList models;
        for (const testsupport::RecordedRequest& request : requests)
            models << QJsonDocument::fromJson(request.body).object().value("deviceType").toString();
        models.sort();
        QStringList expected{Common::Instance()->getCurrentDevice().type, QStringLiteral("M74")};
        expected.sort();
        QCOMPARE(models, expected);
    }

    // A user selects a shape, opens the cut-type menu and picks "Pen": the
    // shape becomes a pen drawing and the tool bar shows it.
    void pickingPenRestylesTheSelectedShape()
    {
        CSVGDocument* doc = design->document();
        auto* shape = static_cast<CSVGElementShape*>(doc->createElement(L"path"));
        QPainterPath outline;
        outline.addRect(QRectF(40, 40, 80, 40));
        shape->setAttribute(L"d", global.pathToString(outline), false);
        shape->setAttribute(L"id", L"toolbar-shape", false);
        const QRectF bounds = shape->GetPainterPath().boundingRect();
        shape->setRect(bounds);
        shape->setCenter(bounds.center());
        shape->calBBox();
        doc->GetRootSVGElement()->addChild(shape, true, false);
        int counter = 0;
        doc->ReSetChildElementIndex(doc->GetRootSVGElement(), counter);
        doc->SelectAll();
        doc->UpdatePropertyInfo(false);

        ToolBarItem* operate = toolBar()->item(BarItem_Operate);
        QTRY_VERIFY(operate->cutTypeButton()->isEnabled());
        QTest::mouseClick(operate->cutTypeButton(), Qt::LeftButton);
        QTRY_VERIFY(operate->optMenu()->isVisible());
        JxPushButton* pen = nullptr;
        for (QWidget* widget : operate->optMenu()->actions()) {
            auto* row = qobject_cast<JxPushButton*>(widget);
            if (row && row->property("key").toString() == QLatin1String("pen"))
                pen = row;
        }
        QVERIFY(pen);
        QCOMPARE(pen->getText(), QStringLiteral("Pen"));
        QTest::mouseClick(pen, Qt::LeftButton);
        QTRY_COMPARE(QString::fromStdWString(shape->getAttribute(L"ctype")), QStringLiteral("_ct_hb"));
        // The first pen choice takes the server's first pen and its width.
        QCOMPARE(QString::fromStdWString(shape->getAttribute(L"pen-group-id")), QStringLiteral("3"));
        QTRY_VERIFY(!operate->optMenu()->isVisible());
        QCOMPARE(operate->cutTypeButton()->getText(), QStringLiteral("Pen"));
        QCOMPARE(operate->cutTypeButton()->property("cType").toString(), QStringLiteral("_ct_hb"));
    }

    // The warp button reports its click through the frame's analytics and
    // opens the distortion pop-up with the program's QML, in English.
    void warpButtonOpensItsPopup()
    {
        ToolBarItem* warp = toolBar()->item(BarItem_Warp);
        QTRY_VERIFY(warp->warpButton()->isEnabled());
        testsupport::TrackRecorder::clear();
        QTest::mouseClick(warp->warpButton(), Qt::LeftButton);
        QTRY_VERIFY(warp->distortPopup() && warp->distortPopup()->isVisible());
        bool reported = false;
        for (const std::string& call : testsupport::TrackRecorder::calls())
            reported = reported || QString::fromStdString(call).startsWith(QLatin1String("trackEvent:PCElementClick"));
        QVERIFY(reported);
        QPointer<JxQuickPopup> popup = warp->distortPopup();
        QCOMPARE(popup->parentWidget(), static_cast<QWidget*>(window));
        QObject* title = nullptr;
        for (QQuickItem* item : popup->rootObject()->findChildren<QQuickItem*>()) {
            if (item->property("text").toString() == QLatin1String("Undo Warp"))
                title = item;
        }
        QVERIFY(title);
        popup->destroyPopup();
        QTRY_VERIFY(popup.isNull());
    }

    // The offset button shows the offset panel on the main window under the
    // button, whole inside the window (the button stands near the window's
    // right edge here); Cancel closes it.
    void offsetButtonShowsThePanel()
    {
        ToolBarItem* offset = toolBar()->item(BarItem_Offset);
        QTRY_VERIFY(offset->offsetButton()->isEnabled());
        QTest::mouseClick(offset->offsetButton(), Qt::LeftButton);
        offestoolWidget* panel = offestoolWidget::instance();
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(window));
        const QPoint below = offset->offsetButton()->mapToGlobal(QPoint(0, offset->offsetButton()->height()));
        QCOMPARE(panel->mapToGlobal(QPoint(0, 0)).y(), below.y());
        const QRect shown = panel->geometry();
        QVERIFY2(window->rect().contains(shown), qPrintable(QStringLiteral("panel %1..%2 in a window %3 wide")
                                                                .arg(shown.left())
                                                                .arg(shown.right())
                                                                .arg(window->width())));
        panel->cancelButton()->click();
        QVERIFY(!panel->isVisible());
    }
};

DORVIK_TEST_MAIN(TestMainFrameCanvasToolBar)
#include "tst_mainframe_canvas_toolbar.moc"
