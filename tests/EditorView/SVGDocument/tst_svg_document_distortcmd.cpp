// Distortion and curvature commands: the requests to the worker, taking
// distort groups apart in one step, and the curvature guide of texts.

#include "TestSupport.h"
#include "ops_fixtures.h"

#include "CSVGParse/CSVGParse.h"
#include "SVGElementText.h"

#include <QFontDatabase>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

using namespace opsfx;

namespace {

CSVGElementText* textOf(CSVGDocument& doc, const std::wstring& id, const std::wstring& value)
{
    auto* t = static_cast<CSVGElementText*>(doc.createElement(L"text"));
    doc.GetRootSVGElement()->addChild(t, true, false);
    t->setAttribute(L"font-family",
                    testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")).toStdWString(),
                    false);
    t->setAttribute(L"font-size", L"20", false);
    t->setAttribute(L"id", id, false);
    t->setNodeValue(value, false);
    t->resetPath(true);
    t->resetMatrix(true);
    doc.updateParentElementRect(t, true);
    return t;
}

// Two distort groups of one path each and a free path.
struct DistortFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    CSVGElementShape* d1 = container(doc, L"distort", L"d1", root);
    CSVGElementShape* a = rectPath(doc, 0, 0, 20, 20, L"a", d1);
    CSVGElementShape* d2 = container(doc, L"distort", L"d2", root);
    CSVGElementShape* b = rectPath(doc, 40, 0, 20, 20, L"b", d2);
    CSVGElementShape* free = rectPath(doc, 80, 0, 20, 20, L"free", root);

    DistortFixture()
    {
        for (CSVGElementShape* d : {d1, d2}) {
            d->setAttribute(L"distortType", L"1", false);
            d->setAttribute(L"distortValue", L"0", false);
            doc.updateParentElementRect(d, true);
        }
        doc.ReSetAllElementIndex();
    }
};

}  // namespace

class TestSvgDocumentDistortCmd : public QObject {
    Q_OBJECT

private slots:
    void removingTheDistortionDissolvesSelectedGroupsInOneStep()
    {
        DistortFixture fx;
        selectOnly(fx.doc, {fx.d1, fx.free, fx.d2});
        int requests = 0;
        QObject::connect(&fx.doc, &CSVGDocument::sig_layerDistort, [&]() { ++requests; });
        QSignalSpy updated(&fx.doc, &CSVGDocument::sig_update);
        LogCapture log;

        fx.doc.layerDistort({{QStringLiteral("distortType"), -1}});

        QVERIFY(log.contains(QStringLiteral("元素操作： 撤销扭曲")));
        QCOMPARE(requests, 0);
        QCOMPARE(childIds(fx.root), QStringLiteral("a b free"));
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        QCOMPARE(updated.count(), 1);
        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("d1 d2 free"));
        QCOMPARE(childIds(fx.d1), QStringLiteral("a"));
        QCOMPARE(childIds(fx.d2), QStringLiteral("b"));
    }

    void removingWithoutDistortGroupsChangesNothing()
    {
        DistortFixture fx;
        selectOnly(fx.doc, {fx.free});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        fx.doc.layerUndoDistort();
        QVERIFY(fx.doc.undoStatckEmpty());
        QCOMPARE(lists.count(), 0);
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("free"));
    }

    void distortionAndCurvatureGoToTheWorker()
    {
        DistortFixture fx;
        selectOnly(fx.doc, {fx.free});
        QVector<QPair<int, bool>> distortions;  // elements, composite
        QVariantMap received;
        QObject::connect(&fx.doc, &CSVGDocument::sig_layerDistort,
                         [&](QVector<CSVGElement*> elements, UndoCommandComposite* composite, QVariantMap options) {
                             distortions.append({elements.size(), composite != nullptr});
                             received = options;
                         });
        QVector<QPair<int, bool>> curvatures;
        QObject::connect(&fx.doc, &CSVGDocument::sig_layerCurvature,
                         [&](QVector<CSVGElement*>, UndoCommandComposite* composite, int value) {
                             curvatures.append({value, composite != nullptr});
                         });
        const QVariantMap params{{QStringLiteral("distortType"), 3},
                                 {QStringLiteral("distortValue"), 40},
                                 {QStringLiteral("bPreView"), true}};
        fx.doc.layerDistort(params);
        QCOMPARE(distortions, (QVector<QPair<int, bool>>{{1, true}}));
        QCOMPARE(received, params);

        fx.doc.layerCurvature(30, true);
        fx.doc.layerCurvature(30, false);
        QCOMPARE(curvatures, (QVector<QPair<int, bool>>{{30, false}, {30, true}}));
        QTRY_VERIFY(!fx.doc.isBusy());
    }

    void aDocumentClosedWithADistortionOnItsWayIsFreedSafely()
    {
        auto doc = std::make_unique<CSVGDocument>();
        CSVGElementShape* p = rectPath(*doc, 0, 0, 20, 20, L"p", doc->GetRootSVGElement());
        doc->ReSetAllElementIndex();
        selectOnly(*doc, {p});
        // Released on the worker once its result is queued for the document.
        QSemaphore queued;
        QObject::connect(
            doc->svgParse(), &CSVGParse::sig_layerDistortResult, doc->svgParse(), [&queued]() { queued.release(); },
            Qt::DirectConnection);
        doc->layerDistort({{QStringLiteral("distortType"), 1}, {QStringLiteral("distortValue"), 30}});
        QVERIFY(queued.tryAcquire(1, 10000));
        // The queued placement of the new group never runs; the group goes
        // while the document can still take it out of its tables.
        doc.reset();
    }

    void curvaturePreviewThenApplyLeavesOneStep()
    {
        CSVGDocument doc;
        CSVGElementText* t = textOf(doc, L"t", L"abc");
        selectOnly(doc, {t});
        doc.layerCurvature(40, true);
        QTRY_VERIFY(!doc.isBusy());
        QVERIFY(doc.undoStatckEmpty());
        doc.layerCurvature(40, false);
        QTRY_VERIFY(!doc.isBusy());
        QCOMPARE(doc.undoManager()->count(), 1);
        QCOMPARE(attr(t, L"text-curvature"), QStringLiteral("40"));
    }

    void curvatureGuideFollowsThePopUp()
    {
        if (testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")).isEmpty())
            QSKIP("the test font is missing");
        CSVGDocument doc;
        CSVGElementText* tiny = textOf(doc, L"tiny", L"ab");
        tiny->setAttribute(L"text-curvature", L"0.00005", false);
        CSVGElementText* bent = textOf(doc, L"bent", L"abc");
        bent->setAttribute(L"text-curvature", L"40", false);
        CSVGElementShape* other = rectPath(doc, 0, 0, 10, 10, L"p", doc.GetRootSVGElement());
        selectOnly(doc, {tiny, other, bent});
        QSignalSpy updated(&doc, &CSVGDocument::sig_update);

        doc.activeCurvature(true);
        QCOMPARE(attr(tiny, L"text-curvature-circle"), QStringLiteral("1"));
        QCOMPARE(tiny->getCurvature(), 0.0f);
        QCOMPARE(attr(bent, L"text-curvature-circle"), QStringLiteral("1"));
        QCOMPARE(bent->getCurvature(), 40.0f);
        QCOMPARE(attr(other, L"text-curvature-circle"), QString());
        QCOMPARE(updated.count(), 1);

        doc.activeCurvature(false);
        QCOMPARE(attr(bent, L"text-curvature-circle"), QStringLiteral("0"));
        QCOMPARE(bent->getCurvature(), 40.0f);

        // Without a selected text nothing is reported.
        selectOnly(doc, {other});
        doc.activeCurvature(true);
        QCOMPARE(updated.count(), 2);
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentDistortCmd)
#include "tst_svg_document_distortcmd.moc"
