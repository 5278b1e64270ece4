// The view's document commands: delete, grouping, layer order, turns,
// alignment, attributes, pictures, and the shape operations with the offset
// panel and the merge-undo keys.

#include "TestSupport.h"
#include "editor_fixtures.h"

#include "CNCTool.h"
#include "EditorHost.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "editorview.h"
#include "imgloader.h"
#include "offestoolWidget.h"
#include "PictureData.h"

#include <QLineEdit>

#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using editorfx::addShape;

namespace {

struct View : editorfx::ShownView {
    // Two overlapping squares, both selected.
    void twoSelected()
    {
        addShape(doc(), L"path", QRectF(100, 100, 100, 100), L"a");
        addShape(doc(), L"path", QRectF(150, 150, 100, 100), L"b");
        doc().SelectAll();
    }
    // One square, selected, and an offset of 0.2 cm typed into the offset
    // panel (a preview); answers the panel's settings.
    OFFSET_INFO oneSelectedForOffset()
    {
        addShape(doc(), L"path", QRectF(100, 100, 50, 50), L"a");
        doc().SelectAll();
        QLineEdit* distance = offestoolWidget::instance()->distanceField();
        distance->setText(QStringLiteral("0.2"));
        emit distance->editingFinished();
        return offestoolWidget::instance()->getInfo();
    }
};

QRectF bounds(CSVGElement* element)
{
    const CSVGRectF box = static_cast<CSVGElementShape*>(element)->getMatrixBBox();
    return QRectF(box.x, box.y, box.width, box.height);
}

}  // namespace

class TestEditorCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { EditorHost::instance()->clearHooks(); }

    void deleteGroupAndUngroupTheSelection()
    {
        View v;
        v.twoSelected();
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.OnGroup();
        QCOMPARE(v.children(), 1);
        QCOMPARE(v.child(0)->getNodeType(), SVGNode::G);
        QVERIFY(v.view.CanUnGroup());
        // The view's grouping reports once, OnGroup once more.
        QCOMPARE(reports.count(), 2);
        v.view.OnUnGroup();
        QCOMPARE(v.children(), 2);

        v.doc().SelectAll();
        v.view.OnDel();
        QCOMPARE(v.children(), 0);
        v.view.OnUndo();
        QCOMPARE(v.children(), 2);
    }

    // Undo and redo tell the tool bar what the selection allows once the
    // canvas is drawn: the report comes after each step and tells the state
    // the step left.
    void undoAndRedoReportTheToolBar()
    {
        View v;
        v.twoSelected();
        v.view.OnGroup();
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        const auto report = [&reports](const char* key) {
            return reports.last().at(0).value<QHash<QString, QVariant>>().value(QLatin1String(key)).toBool();
        };
        v.view.OnUndo();
        QCOMPARE(v.children(), 2);
        QVERIFY(reports.count() > 0 || reports.wait());
        QVERIFY(report("group"));
        QVERIFY(!report("ungroup"));
        QVERIFY(report("redo"));

        reports.clear();
        v.view.OnRedo();
        QCOMPARE(v.children(), 1);
        QVERIFY(reports.count() > 0 || reports.wait());
        QVERIFY(!report("group"));
        QVERIFY(report("ungroup"));
        QVERIFY(!report("redo"));
        QVERIFY(report("undo"));
    }

    void layerOrderAndTurns()
    {
        View v;
        addShape(v.doc(), L"path", QRectF(10, 10, 40, 40), L"a");
        CSVGElementShape* b = addShape(v.doc(), L"path", QRectF(60, 10, 40, 20), L"b");
        v.doc().AddToSelect(b);
        v.view.LayerTop();
        QCOMPARE(v.child(1), static_cast<CSVGElement*>(b));
        v.view.LayerBottom();
        QCOMPARE(v.child(0), static_cast<CSVGElement*>(b));
        v.view.LayerUp();
        QCOMPARE(v.child(1), static_cast<CSVGElement*>(b));
        v.view.LayerDown();
        QCOMPARE(v.child(0), static_cast<CSVGElement*>(b));

        const std::wstring before = b->getAttribute(L"transform");
        v.view.TurnRight();
        QVERIFY(b->getAttribute(L"transform") != before);
        v.view.TurnLeft();
        QVERIFY(qAbs(b->getMatrixRect().width() - 40) < 0.01);
    }

    void alignmentLinesUpTheSelection()
    {
        View v;
        CSVGElementShape* a = addShape(v.doc(), L"path", QRectF(100, 100, 50, 50), L"a");
        CSVGElementShape* b = addShape(v.doc(), L"path", QRectF(300, 200, 80, 40), L"b");
        v.doc().SelectAll();
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.LeftAlign();
        QCOMPARE(bounds(a).left(), bounds(b).left());
        QCOMPARE(reports.count(), 1);
        v.view.TopAlign();
        QCOMPARE(bounds(a).top(), bounds(b).top());
    }

    void oneAttributeByNameIsSetLikeAList()
    {
        View v;
        CSVGElementShape* a = addShape(v.doc(), L"path", QRectF(100, 100, 50, 50), L"a");
        v.doc().AddToSelect(a);
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.OntextChanged(QStringLiteral("fill"), QStringLiteral("#FF0000"));
        QCOMPARE(QString::fromStdWString(a->getAttribute(L"fill")), QStringLiteral("#FF0000"));
        QVERIFY(reports.count() >= 1);
        v.view.SetAttributes({L"fill"}, {L"#00FF00"}, false);
        QCOMPARE(QString::fromStdWString(a->getAttribute(L"fill")), QStringLiteral("#00FF00"));
    }

    void textAttributesReachTheTexts()
    {
        View v;
        CSVGElementText* text = editorfx::addText(v.doc(), L"t", L"");
        text->setAttribute(L"json-font-id", L"7", false);
        v.doc().AddToSelect(text);
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.SetTextAttribute({L"font-style"}, {L"Bold"}, true, false);
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), QStringLiteral("Bold"));
        QVERIFY(reports.count() >= 1);
        QVERIFY(v.view.CanUndo());

        v.doc().ClearAllSelect();
        QMap<QString, QStringList> fonts;
        fonts.insert(QStringLiteral("json-font-id"), {QStringLiteral("7")});
        fonts.insert(QStringLiteral("font-style"), {QStringLiteral("Italic")});
        v.view.SetProjectTextAttribute(fonts, false);
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), QStringLiteral("Italic"));
    }

    void pictureToolInsertsTheChosenFile()
    {
        View v;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("dot.png"));
        QImage picture(8, 6, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(path));

        QString askedFilter;
        v.view.setFileChooser([&](QWidget* parent, const QString&, const QString& folder, const QString& filter) {
            askedFilter = filter;
            return parent == &v.view && folder == QLatin1String(".") ? QString() : path;
        });
        v.view.OnDrawImage();
        QCOMPARE(askedFilter, QStringLiteral("image (*.png *.jpg *.bmp);;All(*.*)"));
        QCOMPARE(v.children(), 0);

        v.view.setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        v.view.OnDrawImage();
        QCOMPARE(v.children(), 1);
        QCOMPARE(v.child(0)->getNodeType(), SVGNode::Image);

        v.view.InsertImage(dir.filePath(QStringLiteral("missing.png")).toStdWString());
        QCOMPARE(v.children(), 1);
    }

    // A file the picture loader refuses is not inserted; the user is told
    // why (the document's warning, which the window shows).
    void refusedPictureIsToldAndNotInserted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("why");
        QTest::newRow("past the size cap")
            << "huge.png" << testsupport::pngHeaderOf(16000, 16000) << int(ImgLoader::Refusal::TooLarge);
        QTest::newRow("drawing named .png")
            << "drawing.png" << testsupport::drawingSvgz() << int(ImgLoader::Refusal::NotAPicture);
        QTest::newRow("cut short") << "cut.png" << testsupport::truncatedPng() << int(ImgLoader::Refusal::Unreadable);
    }

    void refusedPictureIsToldAndNotInserted()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, why);
        View v;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        QSignalSpy warned(&v.doc(), &CSVGDocument::sig_showWarnContent);
        v.view.InsertImage(path.toStdWString());
        QCOMPARE(warned.count(), 1);
        QCOMPARE(warned.at(0).at(0).toString(), ImgLoader::refusalText(ImgLoader::Refusal(why)));
        QVERIFY(!warned.at(0).at(0).toString().isEmpty());
        // A picture whose header passes but whose pixels do not decode is
        // placed empty as the document places any undecodable picture.
        QCOMPARE(v.children(), why == int(ImgLoader::Refusal::Unreadable) ? 1 : 0);
    }

    void sizeTextsOfTheSelection()
    {
        View v;
        QCOMPARE(v.view.GetSelectWidth(), std::wstring());
        CSVGElementShape* a = addShape(v.doc(), L"path", QRectF(100, 100, 20, 12.5), L"a");
        v.doc().AddToSelect(a);
        QCOMPARE(QString::fromStdWString(v.view.GetSelectWidth()), QStringLiteral("20"));
        QCOMPARE(QString::fromStdWString(v.view.GetSelectHeight()), QStringLiteral("12.50"));
    }

    // ---- Shape operations ------------------------------------------------------------------------

    void unifyReturnsAtOnceAndTheResultArrivesLater()
    {
        View v;
        v.twoSelected();
        v.view.layerUnified();
        QCOMPARE(v.children(), 2);
        QTRY_COMPARE(v.children(), 1);
        QTRY_VERIFY(!v.doc().isBusy());
        v.doc().SelectAll();
        v.view.layerUndoMerge(QStringLiteral("merge_undo_unified"));
        QCOMPARE(v.children(), 2);
    }

    void otherMergeUndoKeysOnlyRefresh()
    {
        View v;
        v.twoSelected();
        v.view.layerUnified();
        QTRY_COMPARE(v.children(), 1);
        QTRY_VERIFY(!v.doc().isBusy());
        v.doc().SelectAll();
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.layerUndoMerge(QStringLiteral("merge_undo_other"));
        v.view.layerUndoMerge(QStringLiteral("merge_undo_sub"));
        QCOMPARE(v.children(), 1);
        QCOMPARE(reports.count(), 2);
    }

    // The panel hangs on the main window above the window's content (made
    // before it, or after: the window's frame), and under the window's
    // message box only while that shows.
    void offsetPlacesThePanelOverTheMainWindowEachTime()
    {
        QWidget main;
        QWidget anchor(&main);
        QWidget frame(&main);
        main.show();
        anchor.hide();
        EditorHost::instance()->mainWindowHook = [&] { return &main; };
        EditorHost::instance()->offsetPanelAnchorHook = [&] { return &anchor; };
        View v;
        QVERIFY(v.oneSelectedForOffset().isPreview);
        offestoolWidget* panel = offestoolWidget::instance();
        v.view.layerOffest();
        QCOMPARE(panel->parentWidget(), &main);
        QCOMPARE(main.children().last(), panel);
        frame.raise();
        anchor.show();
        anchor.raise();
        v.view.layerOffest();
        QCOMPARE(panel->parentWidget(), &main);
        const QObjectList stack = main.children();
        QCOMPARE(stack.indexOf(panel), stack.indexOf(&anchor) - 1);
        QVERIFY(stack.indexOf(&frame) < stack.indexOf(panel));
        QTRY_VERIFY(!v.doc().offsetPreviews().isEmpty());

        // Closing the panel drops the previews; releasing its slider makes them again.
        emit panel->sig_closeOffestWidget();
        QTRY_VERIFY(v.doc().offsetPreviews().isEmpty());
        emit panel->sig_sliderReleased();
        QTRY_VERIFY(!v.doc().offsetPreviews().isEmpty());
        emit panel->sig_closeOffestWidget();
        QTRY_VERIFY(v.doc().offsetPreviews().isEmpty());
        panel->setParent(nullptr);
    }

    // Apply while the preview's offset still runs on the pool never blocks
    // the window: the loading view covers the wait, and the outlines are
    // applied when the task is done.
    void offsetApplyWaitsUnderTheLoadingView()
    {
        // The pool's offsets wait until the gate opens (one token lets every
        // outline through, each hands it on). The guard opens it, lets the
        // pool finish and gives the offset function back on every way out
        // of this test, so a failing check neither hangs the run nor leaves
        // the function replaced.
        const auto gate = std::make_shared<QSemaphore>(0);
        CSVGDocument::setOffsetFunction(
            [gate](const std::vector<CNCOutline>& outlines, float distance, bool rounded, bool outer) {
                if (gate->tryAcquire(1, testsupport::kDefaultWaitMs))
                    gate->release();
                return CNCTool::outlineOffset(outlines, distance, rounded, outer);
            });
        struct Opened {
            std::shared_ptr<QSemaphore> gate;
            ~Opened()
            {
                gate->release();
                QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs);
                CSVGDocument::setOffsetFunction(nullptr);
            }
        };
        View v;
        const Opened opened{gate};
        QSignalSpy shown(&v.view, &EditorView::sig_showLoading);
        QSignalSpy hidden(&v.view, &EditorView::sig_hideLoading);
        // The typed distance starts the preview.
        QVERIFY(v.oneSelectedForOffset().isPreview);
        QVERIFY(v.doc().offsetTaskRunning());
        // Apply, the panel kept open meanwhile.
        offestoolWidget* panel = offestoolWidget::instance();
        const auto closeLater = panel->delayHook;
        panel->delayHook = [](int, std::function<void()>) {};
        panel->applyButton()->click();
        panel->delayHook = closeLater;
        QCOMPARE(shown.count(), 1);
        QCOMPARE(hidden.count(), 0);
        QVERIFY(v.doc().undoStatckEmpty());
        gate->release();
        QVERIFY(testsupport::waitForSignal(hidden));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(v.doc().undoManager()->count(), 1);
        QCOMPARE(v.children(), 2);
        offestoolWidget::instance()->setParent(nullptr);
    }

    void commandsWithoutADocumentDoNothing()
    {
        View v;
        delete v.view.document();
        v.view.layerWeld();
        v.view.layerUnified();
        v.view.layerSection();
        v.view.layerUndoMerge(QStringLiteral("merge_undo_unified"));
        v.view.layerDistort({});
        v.view.OnDel();
        v.view.LeftAlign();
        QCOMPARE(v.view.GetSelectHeight(), std::wstring());
    }
};

DORVIK_TEST_MAIN(TestEditorCommands)
#include "tst_editor_commands.moc"
