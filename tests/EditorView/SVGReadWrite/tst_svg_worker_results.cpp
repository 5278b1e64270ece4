// The document's side of the parse worker: the wiring and registered types,
// the material request, and the result handlers driven by emitting the
// worker's result signals with elements built on the GUI thread.

#include "TestSupport.h"
#include "../detached_shapes.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <limits>
#include <memory>
#include <vector>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

QVector<CSVGElement*> build(CSVGDocument& doc, const QString& text)
{
    return svgfx::detachedShapes(doc, text);
}

const QString kTwoRects = QStringLiteral(
    "<rect x=\"10\" y=\"10\" width=\"5\" height=\"5\"/>"
    "<rect x=\"30\" y=\"10\" width=\"5\" height=\"5\"/>");

CSVGElementShape* shape(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e);
}

}  // namespace

class TestSvgWorkerResults : public QObject {
    Q_OBJECT

private slots:
    void wiring()
    {
        CSVGDocument doc;
        for (const char* name :
             {"std::wstring", "QVector<GoodsInfo>", "MaterialType", "QVector<CSVGElement*>",
              "QList<QSharedPointer<Node_JSON> >", "ProjectJsonInfo", "MERGE_TYPE", "QVector<QString>"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        QVERIFY(doc.svgParse());
        QCOMPARE(doc.svgParse()->thread(), doc.parseThread());
        QVERIFY(doc.parseThread()->isRunning());
        QSignalSpy warn(&doc, &CSVGDocument::sig_showWarnContent);
        emit doc.svgParse()->sig_showWarnContent(QStringLiteral("careful"));
        QCOMPARE(warn.count(), 1);
        QCOMPARE(warn.at(0).at(0).toString(), QStringLiteral("careful"));
    }

    // Clear does not wait for work still in hand on the worker thread, even
    // work that waits for the document: the work goes on once the
    // document's event loop has taken the call it queued.
    void clearDoesNotWaitForTheWorker()
    {
        CSVGDocument doc;
        QSignalSpy warn(&doc, &CSVGDocument::sig_showWarnContent);
        CSVGParse* worker = doc.svgParse();
        auto begun = std::make_shared<QSemaphore>();
        auto goOn = std::make_shared<QSemaphore>();
        CSVGDocument* document = &doc;
        QMetaObject::invokeMethod(worker, [worker, document, begun, goOn]() {
            QMetaObject::invokeMethod(
                document, [goOn] { goOn->release(); }, Qt::QueuedConnection);
            begun->release();
            goOn->acquire();
            emit worker->sig_showWarnContent(QStringLiteral("done"));
        });
        QVERIFY(begun->tryAcquire(1, testsupport::kDefaultWaitMs));
        doc.Clear();
        // Clear neither waited for the work nor ran the document's events
        // (which would have let it go on and answer meanwhile).
        QCOMPARE(warn.count(), 0);
        QTRY_COMPARE(warn.count(), 1);
    }

    void materialRequestLeavesTreeAlone()
    {
        CSVGDocument doc;
        QSignalSpy spy(&doc, &CSVGDocument::sig_parseSvg);
        const unsigned int before = doc.GetRootSVGElement()->getChildCount();
        GoodsInfo goods;
        goods.id = QStringLiteral("g1");
        QVERIFY(doc.LoadSVGBuff(L"<svg><rect width=\"1\" height=\"1\"/></svg>", QStringLiteral("Star"), {goods},
                                {QStringLiteral("t1")}, MaterialType_Shape, 42));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(ws(spy.at(0).at(0).value<std::wstring>()),
                 QStringLiteral("<svg><rect width=\"1\" height=\"1\"/></svg>"));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Star"));
        QCOMPARE(spy.at(0).at(2).value<QVector<GoodsInfo>>().value(0).id, QStringLiteral("g1"));
        QCOMPARE(spy.at(0).at(5).toLongLong(), 42LL);
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), before);
    }

    void projectWithAndWithoutUndo()
    {
        for (bool noUndo : {true, false}) {
            CSVGDocument doc;
            const int steps = doc.undoManager()->count();
            QVector<CSVGElement*> elements = build(doc, kTwoRects);
            elements.append(nullptr);
            QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
            QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
            emit doc.svgParse()->sig_parseProjectResult(elements, ProjectJsonInfo(), true, noUndo);
            CSVGElement* root = doc.GetRootSVGElement();
            QCOMPARE(root->getChildShapeCount(), 2);
            // A project opens with nothing selected.
            QVERIFY(doc.GetSelectElements().isEmpty());
            QCOMPARE(added.count(), 1);
            QCOMPARE(added.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>().size(), 2);
            QCOMPARE(loaded.count(), 1);
            if (noUndo) {
                QCOMPARE(doc.undoManager()->count(), steps);
            } else {
                QCOMPARE(doc.undoManager()->count(), steps + 1);
                doc.undoManager()->undo();
                QCOMPARE(root->getChildShapeCount(), 0);
                // Redoing the opening selects what it brings back, as any add.
                doc.undoManager()->redo();
                QCOMPARE(doc.GetSelectElements().size(), 2);
            }
        }
    }

    void projectView_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("vx");
        QTest::addColumn<int>("vy");
        QTest::addColumn<QList<double>>("matrix");
        QTest::newRow("scale 1") << 1.0f << 20 << 20 << QList<double>{1, 0, 0, 1, 20, 20};
        QTest::newRow("scale 2") << 2.0f << 10 << 0 << QList<double>{2, 0, 0, 2, 0, 0};
        QTest::newRow("scale 0.5") << 0.5f << 40 << 0 << QList<double>{0.5, 0, 0, 0.5, 60, 0};
        // A header from any source that the canvas cannot show reads as the
        // format's defaults.
        QTest::newRow("scale not a number")
            << std::numeric_limits<float>::infinity() << 20 << 20 << QList<double>{1, 0, 0, 1, 20, 20};
        QTest::newRow("scale beyond the zoom range") << 1e30f << 20 << 0 << QList<double>{1, 0, 0, 1, 20, 0};
        QTest::newRow("view start beyond the canvas")
            << 2.0f << std::numeric_limits<int>::max() << std::numeric_limits<int>::min()
            << QList<double>{2, 0, 0, 2, 0, 0};
    }

    void projectView()
    {
        QFETCH(float, scale);
        QFETCH(int, vx);
        QFETCH(int, vy);
        QFETCH(QList<double>, matrix);
        CSVGDocument doc;
        ProjectJsonInfo info;
        info.canvasScale = scale;
        info.viewStartX = vx;
        info.viewStartY = vy;
        // Start from a scrolled view, as a design window that showed
        // another design has.
        doc.moveCanvas(-300, -200, false);
        QSignalSpy zoom(&doc, &CSVGDocument::sig_ZoomScale);
        // What a listener (the design window fitting its scroll range) sees
        // when the zoom is announced.
        QTransform viewAtZoom;
        connect(&doc, &CSVGDocument::sig_ZoomScale, &doc, [&] { viewAtZoom = doc.getScreenMat(); });
        emit doc.svgParse()->sig_parseProjectResult({}, info, true, true);
        const CSVGMatrix m = doc.getScreenSVGMat();
        QVERIFY2(m == CSVGMatrix(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 %5 %6").arg(m.a).arg(m.b).arg(m.c).arg(m.d).arg(m.e).arg(m.f)));
        QCOMPARE(doc.getScale(), float(m.a));
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(viewAtZoom, doc.getScreenMat());
    }

    void projectMakeFlagAndNotices()
    {
        for (bool noMake : {true, false}) {
            CSVGDocument doc;
            QSignalSpy make(&doc, &CSVGDocument::sig_makeProject);
            QStringList notices;
            connect(&doc, &CSVGDocument::sig_addSelectElement, &doc, [&] { notices << "select"; });
            connect(&doc, &CSVGDocument::sig_clearAllselect, &doc, [&] { notices << "clear"; });
            connect(&doc, &CSVGDocument::sig_addElement, &doc, [&] { notices << "rows"; });
            ProjectJsonInfo info;
            info.projectName = QStringLiteral("Design");
            emit doc.svgParse()->sig_parseProjectResult(build(doc, kTwoRects), info, noMake, true);
            QCOMPARE(make.count(), noMake ? 0 : 1);
            if (!noMake)
                QCOMPARE(make.at(0).at(0).value<ProjectJsonInfo>().projectName, QStringLiteral("Design"));
            // The layer panel gets the rows after the cleared selection, and
            // no row is reported selected.
            QCOMPARE(notices.filter("select").size(), 0);
            QCOMPARE(notices.last(), QStringLiteral("rows"));
            QVERIFY(notices.lastIndexOf("clear") >= 0 && notices.lastIndexOf("clear") < notices.lastIndexOf("rows"));
        }
    }

    void phrases()
    {
        CSVGDocument doc;
        QSignalSpy failed(&doc, &CSVGDocument::sig_loadElementSuccess);
        emit doc.svgParse()->sig_parsePhraseResult(nullptr);
        emit doc.svgParse()->sig_parsePhraseResult(doc.createElement(L"g"));
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(0).at(0).toBool(), false);
        QCOMPARE(failed.at(1).at(0).toBool(), false);

        // One shape: the child stands under the root, no group remains.
        CSVGElement* group = doc.createElement(L"g");
        for (CSVGElement* e : build(doc, "<rect x=\"3\" y=\"3\" width=\"5\" height=\"5\"/>"))
            group->addChild(e, true, false);
        CSVGElement* child = group->getChild(0);
        const int steps = doc.undoManager()->count();
        emit doc.svgParse()->sig_parsePhraseResult(group);
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(int(root->getChildCount()), 1);
        QCOMPARE(root->getChild(0), child);
        QCOMPARE(doc.undoManager()->count(), steps + 1);
        const QPoint place = doc.getPlacePoint();
        QCOMPARE(shape(child)->getRect().topLeft(), QPointF(place));

        // Two shapes: the group stays, named, and lands 20 further on.
        CSVGElement* pair = doc.createElement(L"g");
        for (CSVGElement* e : build(doc, kTwoRects))
            pair->addChild(e, true, false);
        emit doc.svgParse()->sig_parsePhraseResult(pair);
        QCOMPARE(int(root->getChildCount()), 2);
        QCOMPARE(root->getChild(1), pair);
        QCOMPARE(ws(pair->getAttribute(L"name")), QStringLiteral("cut_group"));
        QCOMPARE(doc.getPlacePoint(), place + QPoint(20, 20));
        QCOMPARE(shape(pair)->getRect().topLeft(), QPointF(doc.getPlacePoint()));
    }

    void pastesLandApart()
    {
        CSVGDocument doc;
        QVector<QPointF> corners;
        for (int i = 0; i < 2; ++i) {
            QVector<CSVGElement*> elements = build(doc, "<rect x=\"10\" y=\"10\" width=\"5\" height=\"5\"/>");
            emit doc.svgParse()->sig_pasteResult(elements);
            corners.append(shape(elements[0])->getRect().topLeft());
        }
        QCOMPARE(corners[1] - corners[0], QPointF(20, 20));
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 2);
        emit doc.svgParse()->sig_pasteResult({});
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 2);
    }

    void distortPreviewAndNullResults()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> elements = build(doc, kTwoRects);
        for (CSVGElement* e : elements)
            doc.GetRootSVGElement()->addChild(e, true, false);
        doc.AddToSelect(elements[0]);
        const int steps = doc.undoManager()->count();
        QSignalSpy update(&doc, &CSVGDocument::sig_update);
        emit doc.svgParse()->sig_layerDistortResult(elements[1], nullptr, false, false);
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{elements[0]});
        QCOMPARE(doc.undoManager()->count(), steps);
        QCOMPARE(update.count(), 1);

        emit doc.svgParse()->sig_layerDistortResult(nullptr, nullptr, false, false);
        emit doc.svgParse()->sig_layerMergeResult(nullptr);
        emit doc.svgParse()->sig_layerCurvatureResult(nullptr, nullptr, false);
        QCoreApplication::sendPostedEvents(&doc, QEvent::MetaCall);  // the curvature result comes queued
        QCOMPARE(update.count(), 1);
        QCOMPARE(doc.undoManager()->count(), steps);
    }

    void curvatureResultIsQueued()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> elements = build(doc, kTwoRects);
        for (CSVGElement* e : elements)
            doc.GetRootSVGElement()->addChild(e, true, false);
        QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
        QSignalSpy update(&doc, &CSVGDocument::sig_update);
        emit doc.svgParse()->sig_layerCurvatureResult(elements[0], nullptr, false);
        QCOMPARE(updated.count(), 0);  // explicitly queued, even from this thread
        QVERIFY(testsupport::waitForSignal(updated));
        QCOMPARE(updated.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>().size(), 1);
        QVERIFY(testsupport::waitForSignal(update));
    }

    void mergeResultIsPushed()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> elements = build(doc, kTwoRects);
        auto* composite = new UndoCommandComposite(&doc);
        composite->PushBack(new UndoCommandAdd(&doc, doc.GetRootSVGElement(), elements[0]));
        const int steps = doc.undoManager()->count();
        QSignalSpy lists(&doc, &CSVGDocument::sig_svgRootElement);
        emit doc.svgParse()->sig_layerMergeResult(composite);
        QCOMPARE(doc.undoManager()->count(), steps + 1);
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 1);
        QCOMPARE(lists.count(), 1);
        delete elements[1];
    }
};

DORVIK_TEST_MAIN(TestSvgWorkerResults)
#include "tst_svg_worker_results.moc"
