// The canvas view: zoom control and steps, layout, input routing into the
// document, cursors, drawing tools, editing commands and enable queries.

#include "TestSupport.h"
#include "editor_fixtures.h"
#include "../EditorView/detached_shapes.h"

#include "JxConfigManager.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "CSVGParse/CSVGParse.h"
#include "EditorFileDialogs.h"
#include "EditorViewOwner.h"
#include "Undo/SVGElementLife.h"
#include "editorview.h"
#include "offestoolWidget.h"
#include "view_mainwindow.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

using editorfx::addShape;

namespace {

struct View : editorfx::ShownView {
    QPushButton* button(const char* name) { return view.findChild<QPushButton*>(QLatin1String(name)); }
};

// Counts paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The view painted, and all of the design: no cell is left for another
// frame and nothing is marked for a repaint.
bool paintedWhole(editorfx::ShownView& v, const PaintCounter& counter)
{
    return testsupport::waitUntil(
        [&] { return counter.paints > 0 && !v.doc().needsAnotherFrame() && !v.doc().IsNeedRepaint(); });
}

// Paints at once what was asked to be repainted so far: a widget's repaint
// waits in its window's posted update request.
void paintWhatIsAskedFor()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// A design window that records what its view tells it: the tool-bar hook
// with whether the document's property report had already gone out, and the
// views that read their file again.
class RecordingOwner : public EditorViewOwner {
public:
    QSignalSpy* reports = nullptr;
    QList<int> reportsAtToolBarReset;
    QList<EditorView*> reread;
    void openFiles(QStringList, const std::function<void(const QString&)>&) override {}
    void ShowSaveMessage(QWidget*, const std::function<void(bool)>& then) override { then(true); }
    void saveProject() override {}
    void ResetToolBarEnable() override { reportsAtToolBarReset.append(reports ? reports->count() : -1); }
    void ResetViewFileMark(EditorView* view) override { reread.append(view); }
};

}  // namespace

class TestEditorView : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        editorfx::setAppModifiers(Qt::NoModifier);
        QGuiApplication::clipboard()->clear();
    }

    // ---- Zoom control --------------------------------------------------------------------

    void scaleButtons_data()
    {
        QTest::addColumn<float>("startPercent");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("docScale");
        QTest::newRow("zoom-out from 45 stops at 30") << 45.0f << "ZOOMOUT_PB"
                                                      << "30%" << 0.3f;
        QTest::newRow("zoom-out from 100") << 100.0f << "ZOOMOUT_PB"
                                           << "70%" << 0.7f;
        QTest::newRow("zoom-in from 590 stops at 600") << 590.0f << "ZOOMIN_PB"
                                                       << "600%" << 6.0f;
        QTest::newRow("zoom-in drops the fraction first") << 137.9f << "ZOOMIN_PB"
                                                          << "167%" << 1.67f;
    }

    void scaleButtons()
    {
        QFETCH(float, startPercent);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(float, docScale);
        View v;
        v.view.scaleButton()->setProperty("scale", startPercent);
        QTest::mouseClick(v.button(button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(v.view.scaleButton()->text(), text);
        QCOMPARE(v.doc().getScale(), docScale);
    }

    void scaleButtonsStopAtTheirLimits()
    {
        View v;
        v.doc().zoomSCale(v.view.zoomCentre(), 0.3f);
        QCOMPARE(v.view.scaleButton()->text(), QStringLiteral("30%"));
        v.view.scaleButton()->setProperty("scale", 30.0f);
        QSignalSpy zooms(&v.doc(), &CSVGDocument::sig_ZoomScale);
        QTest::mouseClick(v.button("ZOOMOUT_PB"), Qt::LeftButton);
        QCOMPARE(zooms.count(), 0);
        QCOMPARE(v.view.scaleButton()->text(), QStringLiteral("30%"));

        v.doc().zoomSCale(v.view.zoomCentre(), 6.0f);
        QTest::mouseClick(v.button("ZOOMIN_PB"), Qt::LeftButton);
        QCOMPARE(v.view.scaleButton()->text(), QStringLiteral("600%"));
        QCOMPARE(v.doc().getScale(), 6.0f);
    }

    void scaleButtonFollowsEveryZoom_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("wheel zoom to 1.37") << 1.37f << "137%";
        QTest::newRow("fraction dropped") << 0.999f << "99%";
    }

    void scaleButtonFollowsEveryZoom()
    {
        QFETCH(float, scale);
        QFETCH(QString, text);
        View v;
        QSignalSpy scaled(&v.view, &EditorView::sig_canvasScale);
        v.doc().zoomSCale(v.view.zoomCentre(), scale);
        QCOMPARE(v.view.scaleButton()->text(), text);
        QCOMPARE(v.view.scaleButton()->property("scale").toFloat(), 100.0f * scale);
        QCOMPARE(scaled.count(), 1);
        QCOMPARE(scaled.first().first().toFloat(), scale);
    }

    void zoomAfterWheelZoomStepsFromTheShownPercent()
    {
        View v;
        v.doc().zoomSCale(v.view.zoomCentre(), 1.37f);
        QTest::mouseClick(v.button("ZOOMIN_PB"), Qt::LeftButton);
        QCOMPARE(v.view.scaleButton()->text(), QStringLiteral("167%"));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<float>("expected");
        QTest::newRow("plus near the top") << 5.95f << true << 6.0f;
        QTest::newRow("plus") << 1.0f << true << 1.1f;
        QTest::newRow("minus near the bottom") << 0.35f << false << 0.3f;
        QTest::newRow("minus") << 2.0f << false << 1.9f;
    }

    void zoomSteps()
    {
        QFETCH(float, start);
        QFETCH(bool, plus);
        QFETCH(float, expected);
        View v;
        v.doc().zoomSCale(v.view.zoomCentre(), start);
        if (plus)
            v.view.zoomPlus();
        else
            v.view.zoomMinus();
        QCOMPARE(v.doc().getScale(), expected);
        QVERIFY(v.view.hasFocus());
    }

    void scaleFrameSitsInTheLowerLeftCorner()
    {
        View v;
        QCOMPARE(v.view.scaleFrame()->objectName(), QStringLiteral("SCALE_WIDGET"));
        QTRY_COMPARE(v.view.scaleFrame()->geometry(), QRect(35, 549, 120, 36));
        QCOMPARE(v.doc().viewWidth(), 800);
        QCOMPARE(v.doc().viewHeight(), 600);
        v.view.resize(500, 400);
        QTRY_COMPARE(v.view.scaleFrame()->pos(), QPoint(35, 349));
        QCOMPARE(v.doc().viewHeight(), 400);
        QVERIFY(v.view.styleSheet().contains(QStringLiteral("QPushButton#SCALE_PB[hover=\"true\"]")));
    }

    void hoverOverTheScaleFrameMarksItsButtons()
    {
        View v;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(v.view.scaleFrame(), &enter);
        for (const char* name : {"ZOOMOUT_PB", "SCALE_PB", "ZOOMIN_PB"})
            QCOMPARE(v.button(name)->property("hover").toBool(), true);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(v.view.scaleFrame(), &leave);
        QCOMPARE(v.button("SCALE_PB")->property("hover").toBool(), false);
    }

    void gridAndRulersToggleAndRepaint()
    {
        View v;
        const bool grid = v.doc().IsShowGrid();
        const bool rule = v.doc().IsShowRule();
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.ShowGrid();
        v.view.ShowRule();
        QCOMPARE(v.doc().IsShowGrid(), !grid);
        QCOMPARE(v.doc().IsShowRule(), !rule);
        QCOMPARE(reports.count(), 2);
        v.view.ShowGrid();
        QCOMPARE(v.doc().IsShowGrid(), grid);
    }

    // A design whose cells take more than one frame's share of shapes is
    // painted over several frames that the canvas asks for itself: it ends
    // up to date without anything else happening.
    void theCanvasAsksForTheFramesALargeDesignTakes()
    {
        View v;
        v.doc().setShapesPerFrame(1);
        for (int i = 0; i < 6; ++i)
            addShape(v.doc(), L"path", QRectF(10 + 290 * (i % 3), 10 + 290 * (i / 3), 40, 40),
                     L"s" + std::to_wstring(i));
        v.doc().ResettoAreaIfChange(v.doc().GetRootSVGElement());
        PaintCounter counter;
        v.view.installEventFilter(&counter);
        v.view.update();
        QTRY_VERIFY(counter.paints > 0 && !v.doc().needsAnotherFrame() && !v.doc().IsNeedRepaint());
        QVERIFY(counter.paints >= 2);
    }

    void takesDropsOnlyInTheDesignToolMode()
    {
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        const bool before = config->isDesignToolModel();
        config->setDesignToolModel(true);
        {
            EditorView view(nullptr);
            QVERIFY(view.acceptDrops());
        }
        config->setDesignToolModel(false);
        {
            EditorView view(nullptr);
            QVERIFY(!view.acceptDrops());
        }
        config->setDesignToolModel(before);
    }

    // The canvas closes while its worker is inside a large paste, holding
    // its lease of the design: the view goes at once, the design goes as
    // soon as the worker has let it go, and nothing the paste made is left.
    void closingTheCanvasDoesNotWaitForABusyWorker()
    {
        const int before = svgElementLife::liveCount();
        auto view = std::make_unique<EditorView>(nullptr);
        CSVGDocument* doc = view->document();
        QVector<CSVGElement*> live;
        for (int i = 0; i < 40; ++i) {
            CSVGElement* e =
                svgfx::detachedShapes(*doc, QStringLiteral("<rect x=\"%1\" width=\"5\" height=\"5\"/>").arg(i * 10))
                    .value(0);
            doc->GetRootSVGElement()->addChild(e, true, true);
            live << e;
        }
        const std::shared_ptr<DocumentLink> link = doc->svgParse()->documentLink();
        std::atomic<int> checks{0};
        QSemaphore halfWay;
        QSemaphore goOn;
        link->setCheckHook([&] {
            if (++checks != 10)
                return;
            halfWay.release();
            goOn.acquire();
        });
        doc->requestPaste(live);
        QVERIFY(halfWay.tryAcquire(1, testsupport::kDefaultWaitMs));
        QPointer<CSVGDocument> design = doc;
        QPointer<QThread> thread = doc->parseThread();
        testsupport::StuckGuiRescue rescue([&] { goOn.release(); });
        view.reset();
        QVERIFY(rescue.back());
        QVERIFY(design);
        QVERIFY(!design->parent());

        goOn.release();
        QTRY_VERIFY_WITH_TIMEOUT(design.isNull(), testsupport::kDefaultWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
        QCOMPARE(svgElementLife::liveCount(), before);
    }

    void documentNoticesAreRelayed()
    {
        View v;
        QSignalSpy loaded(&v.view, &EditorView::sig_loadElementSuccess);
        QSignalSpy moved(&v.view, &EditorView::sig_canvasMove);
        QSignalSpy fonts(&v.view, &EditorView::sig_loadCanvasFont);
        QSignalSpy made(&v.view, &EditorView::sig_makeProject);
        QSignalSpy types(&v.view, &EditorView::sig_autoCTypeSuccess);
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        PaintCounter counter;
        v.view.installEventFilter(&counter);

        emit v.doc().sig_loadSVGSuccess(false);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toBool(), false);
        QCOMPARE(reports.count(), 1);
        QTRY_VERIFY(counter.paints > 0);

        emit v.doc().sig_loadElementSuccess(true);
        emit v.doc().sig_canvasMove(3, -4);
        emit v.doc().sig_loadCanvasFont({QStringLiteral("12")});
        ProjectJsonInfo info;
        emit v.doc().sig_makeProject(info);
        emit v.doc().sig_autoCTypeSuccess();
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(1).toInt(), -4);
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(made.count(), 1);
        QCOMPARE(types.count(), 1);

        emit v.doc().sig_update();
        QCOMPARE(reports.count(), 2);
    }

    void closingTheOffsetPanelDropsThePreview()
    {
        View v;
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        emit offestoolWidget::instance()->sig_closeOffestWidget();
        QCOMPARE(reports.count(), 1);
    }

    void viewQueriesAnswerTheDocument()
    {
        View v;
        v.doc().moveCanvas(-30, -40, false);
        QCOMPARE(v.view.getCanvasCurPos(), v.doc().getCanvasCurPos());
        QCOMPARE(v.view.getCanvasScreenRect(), QRect(0, 0, 800, 600));
        QCOMPARE(v.view.getScreenMat(), v.doc().getScreenMat());
        v.doc().zoomSCale(v.view.zoomCentre(), 2.0f);
        QCOMPARE(v.view.getCanvasScale(), 2.0f);
        v.view.ZoomRestore();
        QCOMPARE(v.view.getScreenMat(), QTransform(1, 0, 0, 1, 20, 20));
        // Widget pixels to centimetres: back through the screen matrix, then
        // 28.35 document units per centimetre (the pixel 20 + 283.5 is 10 cm in).
        const QPointF cm = v.view.getPXTOCMScale().map(QPointF(20 + 283.5, 20 + 56.7));
        QVERIFY(qAbs(cm.x() - 10.0) < 1e-6 && qAbs(cm.y() - 2.0) < 1e-6);
    }

    // ---- Routing ---------------------------------------------------------------------------------

    void leftPressSelectsAndReleaseLeavesTheTextTool()
    {
        View v;
        CSVGElementShape* box = addShape(v.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        const QPoint inside = v.doc().getScreenMat().map(QPoint(150, 125));
        QTest::mousePress(&v.view, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(v.view.lastPressPos(), inside);
        QCOMPARE(v.doc().GetSelectElements(), QVector<CSVGElement*>{box});
        QTest::mouseRelease(&v.view, Qt::LeftButton, Qt::NoModifier, inside);

        v.view.SetDrawTool(11, {}, {}, false, false);
        QCOMPARE(v.doc().GetDrawTool(), 11);
        QTest::mouseRelease(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
        QCOMPARE(v.doc().GetDrawTool(), 0);

        v.view.SetDrawTool(11, {}, {}, false, false);
        QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
        QCOMPARE(v.doc().GetDrawTool(), 0);
    }

    void rightPressSelectsTheTextUnderThePointer()
    {
        View v;
        CSVGElementText* text = editorfx::addText(v.doc(), L"t", L"");
        const QRectF box = text->getMatrixRect();
        const QPoint centre = v.doc().getScreenMat().map(box.center()).toPoint();
        QTest::mousePress(&v.view, Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(v.doc().GetSelectElements(), QVector<CSVGElement*>{text});
        QTest::mouseRelease(&v.view, Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(v.doc().GetSelectElements(), QVector<CSVGElement*>{text});
    }

    void middleDragPansTheCanvas()
    {
        View v;
        const QTransform before = v.doc().getScreenMat();
        QTest::mouseMove(&v.view, QPoint(400, 300));
        QTest::mousePress(&v.view, Qt::MiddleButton, Qt::NoModifier, QPoint(400, 300));
        QMouseEvent move(QEvent::MouseMove, QPointF(350, 260), QPointF(v.view.mapToGlobal(QPoint(350, 260))),
                         Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(&v.view, &move);
        QTest::mouseRelease(&v.view, Qt::MiddleButton, Qt::NoModifier, QPoint(350, 260));
        QCOMPARE(v.doc().getScreenMat(), before * QTransform::fromTranslate(-50, -40));
    }

    void pressWithThePasteToolPastesTheClipboardAtThePress()
    {
        View v;
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></svg>"));
        v.view.SetDrawTool(17, {}, {}, false, false);
        QSignalSpy added(&v.doc(), &CSVGDocument::sig_addElement);
        const QPoint press(300, 200);
        QTest::mousePress(&v.view, Qt::LeftButton, Qt::NoModifier, press);
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(v.doc().GetRootSVGElement()->childList().size(), 1);
        auto* pasted = static_cast<CSVGElementShape*>(v.doc().GetRootSVGElement()->childList().front());
        const CSVGRectF box = pasted->getMatrixBBox();
        const QPointF centre = v.doc().getScreenMat().map(QPointF(box.x + box.width / 2, box.y + box.height / 2));
        QVERIFY2(qAbs(centre.x() - press.x()) < 1.5 && qAbs(centre.y() - press.y()) < 1.5,
                 qPrintable(QStringLiteral("pasted at %1,%2").arg(centre.x()).arg(centre.y())));
    }

    // Markup pasted from the clipboard keeps the size its units give, as an
    // opened file does (the canvas counts 72 units to the inch).
    void pastedMarkupKeepsItsUnits_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("widthMm");
        QTest::newRow("millimetres") << "width=\"100mm\" height=\"50mm\"" << 100.0;
        QTest::newRow("centimetres") << "width=\"4cm\" height=\"2cm\"" << 40.0;
        QTest::newRow("inches") << "width=\"2in\" height=\"1in\"" << 50.8;
    }

    void pastedMarkupKeepsItsUnits()
    {
        QFETCH(QString, size);
        QFETCH(double, widthMm);
        View v;
        QGuiApplication::clipboard()->setText(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1 viewBox=\"0 0 100 50\">"
                           "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\"/></svg>")
                .arg(size));
        QSignalSpy added(&v.doc(), &CSVGDocument::sig_addElement);
        v.view.OnPaste();
        QTRY_COMPARE(added.count(), 1);
        QTRY_VERIFY(!v.doc().isBusy());
        QCOMPARE(v.doc().GetRootSVGElement()->childList().size(), 1);
        auto* pasted = static_cast<CSVGElementShape*>(v.doc().GetRootSVGElement()->childList().front());
        const double width = pasted->getMatrixBBox().width / (72.0 / 25.4);
        QVERIFY2(qAbs(width - widthMm) < 0.5, qPrintable(QStringLiteral("%1 mm wide").arg(width)));
    }

    void wheelZoomsWithCommandAndIsIgnoredWithOption_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<float>("scale");
        QTest::newRow("command zooms in") << int(Qt::ControlModifier) << 1.1f;
        QTest::newRow("option ignores the wheel") << int(Qt::ControlModifier | Qt::AltModifier) << 1.0f;
    }

    void wheelZoomsWithCommandAndIsIgnoredWithOption()
    {
        QFETCH(int, modifiers);
        QFETCH(float, scale);
        View v;
        // The canvas reads the modifiers of the application, not the event's.
        editorfx::setAppModifiers(Qt::KeyboardModifiers(modifiers));
        const QPoint at(400, 300);
        QWheelEvent wheel(QPointF(at), QPointF(v.view.mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v.view, &wheel);
        QCOMPARE(v.doc().getScale(), scale);
    }

    void theDesignWindowIsToldAfterEachEditBeforeTheReport_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("select all") << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("duplicate") << int(Qt::Key_D) << int(Qt::ControlModifier);
        QTest::newRow("group") << int(Qt::Key_G) << int(Qt::ControlModifier);
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    }

    void theDesignWindowIsToldAfterEachEditBeforeTheReport()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RecordingOwner owner;
        EditorView view(nullptr, &owner);
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        CSVGDocument& doc = *view.document();
        addShape(doc, L"path", QRectF(100, 100, 100, 50), L"a");
        addShape(doc, L"path", QRectF(300, 100, 100, 50), L"b");
        doc.SelectAll();
        QSignalSpy reports(&doc, &CSVGDocument::sig_toolBarChange);
        owner.reports = &reports;

        // Told for the key (at once or in the step's last turn), and the
        // property report follows.
        const auto toldThenReported = [&] {
            return !doc.isBusy() && !owner.reportsAtToolBarReset.isEmpty()
                   && reports.count() > owner.reportsAtToolBarReset.last();
        };
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(toldThenReported());

        const int told = owner.reportsAtToolBarReset.size();
        const QPoint onA = doc.getScreenMat().map(QPoint(150, 125));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, onA);
        QTRY_VERIFY(owner.reportsAtToolBarReset.size() > told && toldThenReported());
        QVERIFY(owner.reread.isEmpty());
    }

    void readingTheFileAgainTellsTheDesignWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("design.svg"));
        EditorFileDialogs::saveFile() = [path](QWidget*, const QString&, const QString&, const QString&,
                                               const EditorFileDialogs::FileChosen& chosen) { chosen(path); };
        RecordingOwner owner;
        EditorView view(nullptr, &owner);
        addShape(*view.document(), L"path", QRectF(100, 100, 100, 50), L"box");
        bool saved = false;
        view.Save([&saved](bool ok) { saved = ok; });
        EditorFileDialogs::reset();
        QVERIFY(saved);
        QVERIFY(owner.reread.isEmpty());

        view.ReloadFile();
        QCOMPARE(owner.reread, QList<EditorView*>{&view});
        QCOMPARE(view.document()->GetRootSVGElement()->childList().size(), size_t(1));
    }

    void everyRouteIsSkippedWithoutADocument()
    {
        View v;
        delete v.view.document();
        QVERIFY(!v.view.document());
        QTest::mousePress(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseMove(&v.view, QPoint(20, 20));
        QTest::mouseRelease(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        v.view.OnPaste();
        v.view.zoomPlus();
        QCOMPARE(v.view.getCanvasScale(), 1.0f);
        QCOMPARE(v.view.getScreenMat(), QTransform());
        QVERIFY(!v.view.CanUndo());
        QVERIFY(!v.view.CanGroup());
    }

    // ---- Cursors ----------------------------------------------------------------------------------

    void cursorOfEachShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("image");
        QTest::newRow("select") << 4 << ":/images/ToolBar_icon/select.png";
        QTest::newRow("move") << 6 << ":/images/ToolBar_icon/select.png";
        QTest::newRow("rotate") << 9 << ":/images/ToolBar_icon/rotate_mouse.png";
        QTest::newRow("left-right") << 10 << ":/images/ToolBar_icon/left_right.png";
        QTest::newRow("top-bottom") << 11 << ":/images/ToolBar_icon/top_bottom.png";
        QTest::newRow("right-top") << 12 << ":/images/ToolBar_icon/right_top.png";
        QTest::newRow("right-bottom") << 13 << ":/images/ToolBar_icon/right_bottom.png";
    }

    void cursorOfEachShape()
    {
        QFETCH(int, shape);
        QFETCH(QString, image);
        View v;
        const QImage expected(image);
        QVERIFY(!expected.isNull());
        v.view.ResetCursor(shape);
        QCOMPARE(v.view.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(v.view.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(v.view.cursor().hotSpot(), QPoint(expected.width() / 2, expected.height() / 2));
    }

    void arrowAndUnchangedCursors()
    {
        View v;
        v.view.setCursor(Qt::CrossCursor);
        v.view.ResetCursor(5);
        QCOMPARE(v.view.cursor().shape(), Qt::CrossCursor);
        v.view.ResetCursor(14);
        QCOMPARE(v.view.cursor().shape(), Qt::CrossCursor);
        v.view.ResetCursor(0);
        QCOMPARE(v.view.cursor().shape(), Qt::ArrowCursor);
    }

    void resizeCursorTurnsWithTheElementUnderTheHandle()
    {
        View v;
        CSVGElementShape* box = addShape(v.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        v.doc().AddToSelect(box);
        // Hovering the top-left handle makes the box the element under the handle.
        const QPoint corner = v.doc().getScreenMat().map(QPoint(100, 100));
        QTest::mouseMove(&v.view, corner);
        auto* handle = static_cast<CSVGElementShape*>(v.doc().getFocusPointInfo());
        QVERIFY(handle);
        handle->setRotate(30);

        v.view.ResetCursor(10);
        QTransform turn;
        turn.translate(handle->getCenter().x(), handle->getCenter().y());
        turn.rotate(30, Qt::ZAxis);
        turn.translate(-handle->getCenter().x(), -handle->getCenter().y());
        const QPixmap expected =
            QPixmap::fromImage(QImage(QStringLiteral(":/images/ToolBar_icon/left_right.png"))).transformed(turn);
        const QImage shown = v.view.cursor().pixmap().toImage();
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown.size() != QSize(24, 24));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // ---- Drawing tools ----------------------------------------------------------------------------

    void drawToolSlotsSetTheirTool()
    {
        View v;
        const QList<QPair<void (EditorView::*)(), int>> tools = {
            {&EditorView::OnDrawLine, 1},    {&EditorView::OnDrawRect, 2},     {&EditorView::OnDrawCircle, 3},
            {&EditorView::OnDrawEllipse, 4}, {&EditorView::OnDrawPolyline, 5}, {&EditorView::OnDrawPolygon, 7},
            {&EditorView::OnDrawText, 11},
        };
        for (const auto& tool : tools) {
            (v.view.*tool.first)();
            QCOMPARE(v.doc().GetDrawTool(), tool.second);
        }
    }

    void pathToolPlacesADefaultPath()
    {
        View v;
        v.view.OnDrawPath();
        QCOMPARE(v.doc().GetRootSVGElement()->childList().size(), 1);
        CSVGElement* path = v.doc().GetRootSVGElement()->childList().front();
        QCOMPARE(path->getNodeType(), SVGNode::Path);
        QCOMPARE(v.doc().GetSelectElements(), QVector<CSVGElement*>{path});
        QCOMPARE(v.doc().GetDrawTool(), 0);
    }

    void continueDrawing_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<int>("tool");
        QTest::newRow("polyline") << QStringList{"polyline"} << 6;
        QTest::newRow("polygon") << QStringList{"polygon"} << 8;
        QTest::newRow("path") << QStringList{"path"} << 10;
        QTest::newRow("rectangle") << QStringList{"rect"} << 0;
        QTest::newRow("two polylines") << QStringList{"polyline", "polyline"} << 0;
    }

    void continueDrawing()
    {
        QFETCH(QStringList, tags);
        QFETCH(int, tool);
        View v;
        int n = 0;
        for (const QString& tag : tags) {
            CSVGElementShape* shape = addShape(v.doc(), tag.toStdWString(), QRectF(10 + 50 * n, 10, 40, 40),
                                               QStringLiteral("s%1").arg(n).toStdWString());
            v.doc().AddToSelect(shape);
            ++n;
        }
        QCOMPARE(v.view.CanContinueDraw(), tool != 0);
        v.view.OnDrawContinue();
        QCOMPARE(v.doc().GetDrawTool(), tool);
    }

    void textToolWithCaretStartsTheBlinkWithoutASelectedText()
    {
        View v;
        QCOMPARE(v.view.caretTimerId(), -1);
        QVERIFY(v.doc().GetSelectElements().isEmpty());
        v.view.SetDrawTool(12, {L"font-size"}, {L"20"}, true, false);
        QVERIFY(v.view.caretTimerId() != -1);
        QVERIFY(v.doc().GetShowFlash());
        QVERIFY(v.view.lastInputTime().isValid());
    }

    // ---- Editing commands ----------------------------------------------------------------------------

    void copiedElementsMakePasteAvailableAndPasteAddsThem()
    {
        View v;
        CSVGElementShape* box = addShape(v.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        v.doc().AddToSelect(box);
        QGuiApplication::clipboard()->setText(QStringLiteral("plain words"));
        QVERIFY(!v.view.CanPaste());
        v.view.OnCopy();
        // Element copies stay in the document; the clipboard is left alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("plain words"));
        QVERIFY(v.view.CanPaste());

        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        QGuiApplication::clipboard()->clear();
        v.view.OnPaste();
        QVERIFY(reports.count() >= 1);
        QTRY_COMPARE(v.doc().GetRootSVGElement()->childList().size(), 2);
    }

    void canPasteFromTheClipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("expected");
        QTest::newRow("markup") << "<svg/>" << false << true;
        QTest::newRow("any text with <") << "a < b" << false << true;
        QTest::newRow("plain text") << "hello" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("picture") << "" << true << true;
    }

    void canPasteFromTheClipboard()
    {
        QFETCH(QString, text);
        QFETCH(bool, image);
        QFETCH(bool, expected);
        View v;
        if (image) {
            QImage picture(4, 4, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            QGuiApplication::clipboard()->setImage(picture);
        } else {
            QGuiApplication::clipboard()->setText(text);
        }
        QCOMPARE(v.view.CanPaste(), expected);
    }

    void undoAndRedoRestoreTheCanvas()
    {
        View v;
        addShape(v.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        v.doc().SelectAll();
        v.view.OnCopy();
        v.view.OnPaste();
        QTRY_COMPARE(v.doc().GetRootSVGElement()->childList().size(), 2);
        QTRY_VERIFY(!v.doc().isBusy());
        QVERIFY(v.view.CanUndo());
        v.view.OnUndo();
        QCOMPARE(v.doc().GetRootSVGElement()->childList().size(), 1);
        QVERIFY(v.view.CanRedo());
        v.view.OnRedo();
        QCOMPARE(v.doc().GetRootSVGElement()->childList().size(), 2);
    }

    void enableQueriesCountTheSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("three");
        QTest::newRow("none") << 0 << false << false << false;
        QTest::newRow("one") << 1 << true << false << false;
        QTest::newRow("two") << 2 << true << true << false;
        QTest::newRow("three") << 3 << true << true << true;
    }

    void enableQueriesCountTheSelection()
    {
        QFETCH(int, selected);
        QFETCH(bool, copy);
        QFETCH(bool, group);
        QFETCH(bool, three);
        View v;
        for (int i = 0; i < 3; ++i) {
            CSVGElementShape* shape = addShape(v.doc(), L"path", QRectF(10 + 60 * i, 10, 40, 40),
                                               QStringLiteral("s%1").arg(i).toStdWString());
            if (i < selected)
                v.doc().AddToSelect(shape);
        }
        QCOMPARE(v.view.CanCopy(), copy);
        QCOMPARE(v.view.CanRotate(), copy);
        QCOMPARE(v.view.HasSelectShape(), copy);
        QCOMPARE(v.view.CanGroup(), group);
        QCOMPARE(v.view.HasSelectMoreOneShape(), group);
        QCOMPARE(v.view.hasSelectMoveTwoShape(), three);
        QVERIFY(!v.view.CanUnGroup());
    }

    void ungroupNeedsASelectedGroup()
    {
        View v;
        auto* group = static_cast<CSVGElementShape*>(v.doc().createElement(L"g"));
        group->setAttribute(L"id", L"g", false);
        v.doc().GetRootSVGElement()->addChild(group, true, false);
        CSVGElementShape* box = addShape(v.doc(), L"path", QRectF(10, 10, 40, 40), L"box");
        v.doc().AddToSelect(box);
        QVERIFY(!v.view.CanUnGroup());
        v.doc().AddToSelect(group);
        QVERIFY(v.view.CanUnGroup());
    }

    void canvasBackgrounds_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QColor>("color");
        QTest::newRow("deep blue") << "OnCanvasDeepBlue" << QColor(14, 18, 65);
        QTest::newRow("mid blue") << "OnCanvasMidBlue" << QColor(21, 28, 100);
        QTest::newRow("light blue") << "OnCanvasLightBlue" << QColor(29, 36, 133);
        QTest::newRow("white") << "OnCanvasWhite" << QColor(Qt::white);
        QTest::newRow("deep black") << "OnCanvasDeepBlack" << QColor(16, 32, 52);
    }

    void canvasBackgrounds()
    {
        QFETCH(QString, slot);
        QFETCH(QColor, color);
        View v;
        PaintCounter counter;
        v.view.installEventFilter(&counter);
        QVERIFY(QMetaObject::invokeMethod(&v.view, slot.toLatin1().constData()));
        QVERIFY(v.doc().HasCanvasBack());
        QCOMPARE(v.doc().GetCanvasBackColor(), color);
        QTRY_VERIFY(counter.paints > 0);
    }

    void noBackgroundWaitsForTheNextRepaint()
    {
        View v;
        PaintCounter counter;
        v.view.installEventFilter(&counter);
        v.view.OnCanvasDeepBlue();
        QVERIFY(paintedWhole(v, counter));
        counter.paints = 0;
        v.view.OnCanvasNoBack();
        QVERIFY(!v.doc().HasCanvasBack());
        paintWhatIsAskedFor();
        QCOMPARE(counter.paints, 0);
    }

    void moreColorTakesTheChosenColourOnly()
    {
        View v;
        v.view.setColorChooser([] { return QColor(); });
        v.view.OnCanvasMoreColor();
        QVERIFY(!v.doc().HasCanvasBack());
        v.view.setColorChooser([] { return QColor(1, 2, 3); });
        v.view.OnCanvasMoreColor();
        QVERIFY(v.doc().HasCanvasBack());
        QCOMPARE(v.doc().GetCanvasBackColor(), QColor(1, 2, 3));
    }

    void lockRepaintsAndUnlockOnlyRefreshes()
    {
        View v;
        CSVGElementShape* box = addShape(v.doc(), L"path", QRectF(100, 100, 100, 50), L"box");
        PaintCounter counter;
        v.view.installEventFilter(&counter);
        v.doc().AddToSelect(box);
        v.view.update();
        QVERIFY(paintedWhole(v, counter));
        counter.paints = 0;
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);

        v.view.Lock();
        QVERIFY(v.view.HasLockShape());
        QCOMPARE(reports.count(), 1);
        QVERIFY(paintedWhole(v, counter));

        counter.paints = 0;
        v.view.UnLock();
        QVERIFY(!v.view.HasLockShape());
        QCOMPARE(reports.count(), 2);
        paintWhatIsAskedFor();
        QCOMPARE(counter.paints, 0);
    }

    void layerPanelSelectionIsNotEchoedBack()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument& doc = *window.document();
        addShape(doc, L"path", QRectF(100, 100, 100, 50), L"box");
        CSVGElementShape* other = addShape(doc, L"path", QRectF(300, 100, 100, 50), L"other");
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const auto recordOf = [](const QString& id) {
            STRUCT_ELEMENT_DATA record;
            record.nodeType = 72;
            record.attrs.insert(QStringLiteral("id"), id);
            return record;
        };
        panel->addSvgRootElement({recordOf(QStringLiteral("box")), recordOf(QStringLiteral("other"))}, L"root", {});

        emit panel->sig_selectElement({QStringLiteral("box")});
        QCOMPARE(doc.GetSelectElements().size(), 1);
        QCOMPARE(panel->layerRow(QStringLiteral("box"))->checked(), QStringLiteral("false"));
        QVERIFY(panel->selectedRows().isEmpty());

        // The echo is connected again for selections made elsewhere: the
        // document clears its selection first, which clears the panel's.
        panel->layerRow(QStringLiteral("box"))->setChecked(QStringLiteral("true"));
        doc.AddToSelects({QStringLiteral("other")});
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{other});
        QCOMPARE(panel->layerRow(QStringLiteral("box"))->checked(), QStringLiteral("false"));
    }
};

DORVIK_TEST_MAIN(TestEditorView)
#include "tst_editor_view.moc"
