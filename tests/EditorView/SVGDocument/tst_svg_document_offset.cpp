// Path offset of the document: previews computed on the thread pool, their
// reuse per key, the weld reset, Apply with its undo step (waiting for a
// running task without blocking), and a new request stopping a running task.

#include "TestSupport.h"
#include "ops_fixtures.h"

#include "CNCTool.h"
#include "SVGElementPath.h"
#include "SVGElementText.h"

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <new>

using namespace opsfx;

namespace {

bool near(const QRectF& a, const QRectF& b, qreal tolerance = 0.05)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QRectF outlineRect(CSVGElementPath* p)
{
    return p->GetPainterPath().boundingRect();
}

// A slow offset: the first call of a request at distance 1 waits, while the
// gate is held, until the test lets it go (at most a minute).
std::atomic<int> slowCalls{0};

struct SlowOffsetGate {
    std::mutex lock;
    std::condition_variable released;
    bool held = false;

    void set(bool on)
    {
        {
            const std::lock_guard<std::mutex> guard(lock);
            held = on;
        }
        released.notify_all();
    }
    bool isHeld()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return held;
    }
    void waitWhileHeld()
    {
        std::unique_lock<std::mutex> guard(lock);
        released.wait_for(guard, std::chrono::minutes(1), [this] { return !held; });
    }
};
SlowOffsetGate slowGate;

// The global pool with one thread while it lives. It gives the pool its
// threads back when it goes, also when a failed check ends the test early,
// so that the tests after it do not queue their tasks behind a held one.
class OnePoolThread {
public:
    OnePoolThread() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~OnePoolThread() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }
    OnePoolThread(const OnePoolThread&) = delete;
    OnePoolThread& operator=(const OnePoolThread&) = delete;

private:
    const int m_threads;
};

std::vector<CNCContourList> slowOffset(const std::vector<CNCOutline>& outlines, float distance, bool rounded,
                                       bool outer)
{
    if (distance == 1.0f && slowCalls++ == 0)
        slowGate.waitWhileHeld();
    return CNCTool::outlineOffset(outlines, distance, rounded, outer);
}

// An offset that fails (out of memory) on its first call.
std::atomic<int> failingCalls{0};

std::vector<CNCContourList> failingOffset(const std::vector<CNCOutline>& outlines, float distance, bool rounded,
                                          bool outer)
{
    if (failingCalls++ == 0)
        throw std::bad_alloc();
    return CNCTool::outlineOffset(outlines, distance, rounded, outer);
}

// Three squares side by side, styled as cut shapes.
struct OffsetFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    OFFSET_INFO settings;
    CSVGElementShape* a = square(L"a", 0);
    CSVGElementShape* b = square(L"b", 20);
    CSVGElementShape* c = square(L"c", 40);

    OffsetFixture()
    {
        settings.distance = 2;
        doc.setOffsetSettingsSource([this]() { return settings; });
        doc.ReSetAllElementIndex();
    }
    CSVGElementShape* square(const wchar_t* id, qreal x)
    {
        CSVGElementShape* s = rectPath(doc, x, 0, 10, 10, id, root);
        s->setAttribute(L"ctype", L"_ct_jc", false);
        s->setAttribute(L"stroke", L"#123456", false);
        s->setAttribute(L"fill-opacity", L"0.5", false);
        s->setAttribute(L"stroke-dasharray", L"2 2", false);
        return s;
    }
    // Runs one request and waits for its previews to be placed.
    bool preview()
    {
        QSignalSpy updated(&doc, &CSVGDocument::sig_update);
        doc.layerOffest();
        return testsupport::waitForSignal(updated);
    }
    CSVGElementPath* previewOf(const char* key) const { return doc.offsetPreviews().value(QString::fromLatin1(key)); }
    // A preview of "a" at distance 1 whose offset is held (slowOffset) until
    // the test lets it go; true once the task is held.
    bool startHeldPreview()
    {
        slowCalls = 0;
        slowGate.set(true);
        CSVGDocument::setOffsetFunction(&slowOffset);
        selectOnly(doc, {a});
        settings.distance = 1;
        doc.layerOffest();
        return testsupport::waitUntil([] { return slowCalls.load() == 1; });
    }
};

// What a user can see and save of the document after an edit: the file it
// writes, the top-level order, the selection, the selection box, the undo
// steps and, for every element, its number and whether its id finds it.
QString transcript(CSVGDocument& doc, const QString& title)
{
    QStringList lines{QStringLiteral("== ") + title};
    lines << QStringLiteral("order: ") + childIds(doc.GetRootSVGElement());
    lines << QStringLiteral("selection: ") + selectionIds(doc);
    if (auto* box = static_cast<CSVGElementShape*>(doc.focusBox())) {
        const QRectF r = box->getRect();
        lines << QStringLiteral("box: %1 %2 %3 %4 %5")
                     .arg(r.x(), 0, 'f', 3)
                     .arg(r.y(), 0, 'f', 3)
                     .arg(r.width(), 0, 'f', 3)
                     .arg(r.height(), 0, 'f', 3)
                     .arg(attr(box, L"visibility"));
    }
    lines << QStringLiteral("undo steps: %1").arg(doc.undoManager()->count());
    std::function<void(CSVGElement*)> walk = [&](CSVGElement* e) {
        for (CSVGElement* c : e->childList()) {
            const std::wstring id = c->getAttribute(L"id");
            lines << QStringLiteral("element %1 index %2 found %3")
                         .arg(qs(id))
                         .arg(c->getIndex())
                         .arg(doc.getElementById(id) == c ? 1 : 0);
            walk(c);
        }
    };
    walk(doc.GetRootSVGElement());
    lines << QString::fromStdWString(doc.ToFileXml());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The transcript of `file` under tests/data/offset; with DORVIK_WRITE_EXPECTED
// set the test writes it instead (to record what a change must keep).
QString expectedTranscript(const QString& file, const QString& actual)
{
    const QString path = testsupport::sourcePath(QStringLiteral("tests/data/offset/") + file);
    if (qEnvironmentVariableIsSet("DORVIK_WRITE_EXPECTED")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(actual.toUtf8());
        return actual;
    }
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// The first line where two transcripts part, for the failure message.
QByteArray firstDifference(const QString& actual, const QString& expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i))
            return QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                .arg(i + 1)
                .arg(a.value(i).left(300), e.value(i).left(300))
                .toUtf8();
    return QByteArray();
}

}  // namespace

class TestSvgDocumentOffset : public QObject {
    Q_OBJECT

    int m_poolThreads = 0;

private slots:
    void initTestCase() { m_poolThreads = QThreadPool::globalInstance()->maxThreadCount(); }
    // Each test starts with the pool's threads and no offset held.
    void init()
    {
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), m_poolThreads);
        QVERIFY(!slowGate.isHeld());
    }
    // A test that failed while it held an offset lets it go.
    void cleanup()
    {
        slowGate.set(false);
        CSVGDocument::setOffsetFunction(nullptr);
    }

    void previewsShowTheOffsetOutlinesOutsideTheTree()
    {
        OffsetFixture fx;
        fx.a->setAttribute(L"visibility", L"visible", false);
        selectOnly(fx.doc, {fx.a, fx.b});
        QVERIFY(fx.preview());

        QCOMPARE(fx.doc.offsetPreviews().size(), 2);
        CSVGElementPath* p = fx.previewOf("a");
        QVERIFY(p);
        QVERIFY(!p->getParentNode());
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c"));
        QVERIFY(near(outlineRect(p), QRectF(-2, -2, 14, 14)));
        QCOMPARE(attr(p, L"fill"), QStringLiteral("#464747"));
        QCOMPARE(attr(p, L"fill-opacity"), QStringLiteral("1"));
        QCOMPARE(attr(p, L"ctype"), QStringLiteral("_ct_yd"));
        QCOMPARE(attr(p, L"stroke"), QStringLiteral("#30CCD8"));
        QCOMPARE(attr(p, L"stroke-width"), QStringLiteral("1"));
        QCOMPARE(attr(p, L"stroke-dasharray"), QStringLiteral("2 2"));
        QCOMPARE(attr(p, L"offset-preview"), QStringLiteral("1"));
        QCOMPARE(attr(p, L"visibility"), QStringLiteral("visible"));
        QCOMPARE(attr(p, L"name"), QStringLiteral("cut_offset2"));
        QCOMPARE(p->getCopyElement(), fx.a);
        QVERIFY(!p->areaList().empty());
        QVERIFY(p->getIndex() != 9999);

        // Another distance reshapes the same elements.
        fx.settings.distance = 4;
        QVERIFY(fx.preview());
        QCOMPARE(fx.doc.offsetPreviews().size(), 2);
        QCOMPARE(fx.previewOf("a"), p);
        QVERIFY(near(outlineRect(p), QRectF(-4, -4, 18, 18)));
        QVERIFY(fx.doc.undoStatckEmpty());
    }

    void inwardPreviewLiesOnTop()
    {
        OffsetFixture fx;
        fx.settings.distance = -2;
        selectOnly(fx.doc, {fx.a});
        QVERIFY(fx.preview());
        CSVGElementPath* p = fx.previewOf("a");
        QVERIFY(p);
        QVERIFY(near(outlineRect(p), QRectF(2, 2, 6, 6)));
        QCOMPARE(p->getIndex(), 9999);
    }

    void weldingReplacesSeparatePreviewsByOne()
    {
        OffsetFixture fx;
        fx.b->setAttribute(L"visibility", L"hidden", false);
        selectOnly(fx.doc, {fx.a, fx.b, fx.c});
        QVERIFY(fx.preview());
        // Hidden leaves are offset one by one.
        QCOMPARE(fx.doc.offsetPreviews().size(), 3);

        fx.settings.weld = true;
        QVERIFY(fx.preview());
        QCOMPARE(fx.doc.offsetPreviews().keys(), QStringList{"a"});
        // One outline around the visible squares only.
        CSVGElementPath* welded = fx.previewOf("a");
        QVERIFY(near(outlineRect(welded), QRectF(-2, -2, 54, 14)));
        QCOMPARE(welded->GetPainterPath().toSubpathPolygons().size(), 2);
    }

    // The task offsets outlines of its own: while it welds and offsets the
    // selected shapes this thread draws them again and again (filling the
    // drawing caches of their paths), and the preview is the one the task
    // makes alone.
    void theTaskOffsetsOutlinesOfItsOwnWhileTheCanvasDraws()
    {
        const auto welded = [](bool drawMeanwhile) {
            OffsetFixture fx;
            QVector<CSVGElementShape*> shapes{fx.a, fx.b, fx.c};
            for (int i = 0; i < 40; ++i) {
                QPainterPath ring;
                ring.addEllipse(QPointF(i * 7, (i % 5) * 6), 9, 6);
                shapes << pathOf(fx.doc, ring, L"e" + std::to_wstring(i), fx.root);
            }
            fx.doc.ReSetAllElementIndex();
            fx.doc.ClearAllSelect();
            for (CSVGElementShape* e : shapes)
                fx.doc.AddToSelect(e, QColor(Qt::green), false);
            fx.settings.weld = true;
            QSignalSpy updated(&fx.doc, &CSVGDocument::sig_update);
            fx.doc.layerOffest();
            QImage canvas(400, 100, QImage::Format_RGB32);
            QPainter painter(&canvas);
            // Bounded only so that a broken build fails instead of hanging.
            const QDeadlineTimer bound(60000);
            while (updated.isEmpty() && !bound.hasExpired()) {
                if (drawMeanwhile)
                    for (CSVGElementShape* e : shapes)
                        painter.drawPath(e->GetPainterPath());
                QCoreApplication::processEvents();
            }
            CSVGElementPath* preview = fx.previewOf("a");
            return preview ? preview->GetPainterPath() : QPainterPath();
        };
        const QPainterPath alone = welded(false);
        QVERIFY(!alone.isEmpty());
        for (int round = 0; round < 5; ++round)
            QCOMPARE(welded(true), alone);
    }

    void weldingReusesASinglePreview()
    {
        OffsetFixture fx;
        selectOnly(fx.doc, {fx.a});
        QVERIFY(fx.preview());
        CSVGElementPath* single = fx.previewOf("a");
        QVERIFY(single);
        CSVGElementShape* overlap = rectPath(fx.doc, 5, 0, 10, 10, L"o", fx.root);
        fx.doc.ReSetAllElementIndex();
        fx.settings.weld = true;
        selectOnly(fx.doc, {fx.a, overlap});
        QVERIFY(fx.preview());
        QCOMPARE(fx.doc.offsetPreviews().size(), 1);
        QCOMPARE(fx.previewOf("a"), single);
        QVERIFY(near(outlineRect(single), QRectF(-2, -2, 19, 14)));
    }

    void textsAreOffsetGlyphByGlyph()
    {
        const QString family = testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        if (family.isEmpty())
            QSKIP("the test font is missing");
        OffsetFixture fx;
        auto* t = static_cast<CSVGElementText*>(fx.doc.createElement(L"text"));
        fx.root->addChild(t, true, false);
        t->setAttribute(L"font-family", family.toStdWString(), false);
        t->setAttribute(L"font-size", L"20", false);
        t->setAttribute(L"id", L"t5", false);
        t->setNodeValue(L"abcd", false);
        t->resetPath(true);
        t->resetMatrix(true);
        fx.doc.updateParentElementRect(t, true);
        QCOMPARE(t->GetPaths().size(), 4);
        selectOnly(fx.doc, {t});
        QVERIFY(fx.preview());
        QStringList keys = fx.doc.offsetPreviews().keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"t5_1", "t5_2", "t5_3", "t5_4"}));
        CSVGElementPath* first = fx.previewOf("t5_1");
        QCOMPARE(attr(first, L"id"), QStringLiteral("t5_1"));
        // Two units around the first glyph.
        const QRectF glyph = t->GetPaths().first().boundingRect();
        QVERIFY(near(outlineRect(first), glyph.adjusted(-2, -2, 2, 2), 0.3));
    }

    void applyTurnsPreviewsIntoPathsWithOneStep()
    {
        OffsetFixture fx;
        CSVGElementShape* g = container(fx.doc, L"g", L"g", fx.root);
        CSVGElementShape* inner = rectPath(fx.doc, 60, 0, 10, 10, L"inner", g);
        inner->setAttribute(L"ctype", L"_ct_hb", false);
        fx.doc.ReSetAllElementIndex();
        selectOnly(fx.doc, {g, fx.a});
        QVERIFY(fx.preview());
        QCOMPARE(fx.doc.offsetPreviews().size(), 2);
        CSVGElementPath* fromA = fx.previewOf("a");
        CSVGElementPath* fromInner = fx.previewOf("inner");
        const QString previewId = attr(fromA, L"id");

        fx.settings.isPreview = false;
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        fx.doc.layerOffest();

        QVERIFY(fx.doc.offsetPreviews().isEmpty());
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        QCOMPARE(lists.count(), 1);
        // The selection is sorted by document index before the anchor is
        // taken: the outlines go before the top-level ancestor of "a".
        QCOMPARE(fromA->getParentNode(), fx.root);
        QCOMPARE(fromInner->getParentNode(), fx.root);
        QCOMPARE(fx.root->getChild(2), fx.a);
        QCOMPARE(attr(fromA, L"stroke"), QStringLiteral("#123456"));
        QCOMPARE(attr(fromA, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(fromA, L"fill-opacity"), QStringLiteral("0.5"));
        QCOMPARE(attr(fromA, L"fill"), QStringLiteral("#464747"));
        QCOMPARE(attr(fromA, L"offset-preview"), QStringLiteral("0"));
        QCOMPARE(attr(fromInner, L"ctype"), QStringLiteral("_ct_hb"));
        QVERIFY(attr(fromA, L"id") != previewId);
        QCOMPARE(fx.doc.getElementById(fromA->getAttribute(L"id")), fromA);

        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c g"));
        fx.doc.Redo();
        QCOMPARE(fromA->getParentNode(), fx.root);
        QCOMPARE(fx.root->getChild(2), fx.a);
    }

    void applyWithoutPreviewsOnlyReports()
    {
        OffsetFixture fx;
        fx.settings.isPreview = false;
        selectOnly(fx.doc, {fx.a});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        fx.doc.layerOffest();
        QCOMPARE(lists.count(), 1);
        QVERIFY(fx.doc.undoStatckEmpty());
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c"));
    }

    // The full report an apply sends: its rows are the records of the
    // shapes at the top, and its selection records those the selected
    // elements make of themselves, whether they are among the rows (and
    // reused from them) or inside a group, in the selection's order.
    void reportedSelectionRecordsAreTheElementsOwn()
    {
        OffsetFixture fx;
        CSVGElementShape* g = container(fx.doc, L"g", L"g", fx.root);
        CSVGElementShape* inner = rectPath(fx.doc, 60, 0, 10, 10, L"inner", g);
        CSVGElementShape* wide = rectPath(fx.doc, 0, 40, 2000, 10, L"wide", fx.root);
        fx.doc.ReSetAllElementIndex();
        fx.settings.isPreview = false;
        selectOnly(fx.doc, {fx.c, inner, wide, fx.a});
        QCOMPARE(fx.doc.GetSelectElements().size(), 4);
        QList<STRUCT_ELEMENT_DATA> rows;
        QList<STRUCT_ELEMENT_DATA> selected;
        int reports = 0;
        connect(&fx.doc, &CSVGDocument::sig_svgRootElement, this,
                [&](QList<STRUCT_ELEMENT_DATA> r, std::wstring, QList<STRUCT_ELEMENT_DATA> s) {
                    rows = r;
                    selected = s;
                    ++reports;
                });
        fx.doc.layerOffest();
        QCOMPARE(reports, 1);

        const auto describe = [](const QList<STRUCT_ELEMENT_DATA>& records) {
            QStringList lines;
            for (const STRUCT_ELEMENT_DATA& r : records) {
                const QRectF box = r.path.boundingRect();
                QStringList attrs;
                for (auto a = r.attrs.begin(); a != r.attrs.end(); ++a)
                    attrs << a.key() + QLatin1Char('=') + a.value();
                lines << QStringLiteral("%1 %2 %3,%4 %5x%6 [%7] %8 children %9 %10")
                             .arg(r.index)
                             .arg(r.nodeType)
                             .arg(box.x())
                             .arg(box.y())
                             .arg(box.width())
                             .arg(box.height())
                             .arg(r.sizeCompliance)
                             .arg(r.cutTypeCompliant)
                             .arg(r.children.size())
                             .arg(attrs.join(QLatin1Char(' ')));
            }
            return lines;
        };
        QList<STRUCT_ELEMENT_DATA> own;
        for (CSVGElement* e : fx.doc.GetSelectElements())
            own << static_cast<CSVGElementShape*>(e)->getElementInfo();
        QCOMPARE(describe(selected), describe(own));
        QCOMPARE(describe(rows), describe(fx.doc.getCanvasELementData()));
        QCOMPARE(rows.size(), 5);
        QCOMPARE(selected.size(), 4);
    }

    void emptySelectionDoesNothing()
    {
        OffsetFixture fx;
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        LogCapture log;
        fx.doc.layerOffest();
        QVERIFY(!fx.doc.offsetTaskRunning());
        QCOMPARE(lists.count(), 0);
        QVERIFY(log.lines().isEmpty());
    }

    // A new request asks the running task to stop and does not wait for
    // it: its previews come while the old task is still held, and the old
    // task, let go, stops after its outline and places nothing.
    void newRequestDoesNotWaitForTheRunningTask()
    {
        OffsetFixture fx;
        slowCalls = 0;
        slowGate.set(true);
        CSVGDocument::setOffsetFunction(&slowOffset);
        QList<CSVGElement*> many;
        for (int i = 0; i < 200; ++i)
            many << rectPath(fx.doc, i * 12.0, 40, 10, 10, L"m" + std::to_wstring(i), fx.root);
        fx.doc.ClearAllSelect();
        for (CSVGElement* e : many)
            fx.doc.AddToSelect(e, QColor(Qt::green), false);
        fx.settings.distance = 1;
        fx.doc.layerOffest();
        QTRY_VERIFY_WITH_TIMEOUT(slowCalls.load() >= 1, testsupport::kDefaultWaitMs);

        fx.settings.distance = 2;
        QVERIFY(fx.preview());
        QVERIFY(slowGate.isHeld());
        QCOMPARE(fx.doc.offsetPreviews().size(), 200);
        QVERIFY(near(outlineRect(fx.previewOf("m0")), QRectF(-2, 38, 14, 14)));

        // The stopped request's late outline is never placed.
        slowGate.set(false);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs));
        QVERIFY(testsupport::settlePosted());  // the ended tasks' answers delivered
        QVERIFY(near(outlineRect(fx.previewOf("m0")), QRectF(-2, 38, 14, 14)));
    }

    // A request stopped by a new one offsets none of its outlines that had
    // not started (the pool has one thread here, so the held first outline
    // is the only one that started).
    void aStoppedRequestOffsetsNoMoreOutlines()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        QVERIFY(pool->waitForDone(testsupport::kDefaultWaitMs));
        const OnePoolThread onePoolThread;
        {
            OffsetFixture fx;
            slowCalls = 0;
            slowGate.set(true);
            CSVGDocument::setOffsetFunction(&slowOffset);
            QList<CSVGElement*> many;
            for (int i = 0; i < 50; ++i)
                many << rectPath(fx.doc, i * 12.0, 40, 10, 10, L"m" + std::to_wstring(i), fx.root);
            fx.doc.ClearAllSelect();
            for (CSVGElement* e : many)
                fx.doc.AddToSelect(e, QColor(Qt::green), false);
            fx.settings.distance = 1;
            fx.doc.layerOffest();
            QTRY_COMPARE_WITH_TIMEOUT(slowCalls.load(), 1, testsupport::kDefaultWaitMs);
            fx.settings.distance = 2;
            fx.doc.layerOffest();
            slowGate.set(false);
            QTRY_VERIFY_WITH_TIMEOUT(fx.doc.offsetPreviews().size() == 50 && !fx.doc.offsetTaskRunning(),
                                     testsupport::kDefaultWaitMs);
            QVERIFY(pool->waitForDone(testsupport::kDefaultWaitMs));
            QCOMPARE(slowCalls.load(), 1);
            QVERIFY(near(outlineRect(fx.previewOf("m49")), QRectF(586, 38, 14, 14)));
        }
    }

    // Apply while the preview task runs never blocks: it waits (framed by
    // sig_offsetWaiting) and is done with the task's previews when they are
    // in.
    void applyDuringARunningTaskWaitsWithoutBlocking()
    {
        OffsetFixture fx;
        QVERIFY(fx.startHeldPreview());

        QSignalSpy waiting(&fx.doc, &CSVGDocument::sig_offsetWaiting);
        fx.settings.isPreview = false;
        fx.doc.layerOffest();
        fx.doc.layerOffest();  // a second click changes nothing
        QVERIFY(slowGate.isHeld());
        QCOMPARE(waiting.count(), 1);
        QCOMPARE(waiting.at(0).at(0).toBool(), true);
        QVERIFY(fx.doc.offsetApplyPending());
        QVERIFY(fx.doc.undoStatckEmpty());
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c"));

        slowGate.set(false);
        QVERIFY(testsupport::waitForSignal(waiting, 2));
        QCOMPARE(waiting.at(1).at(0).toBool(), false);
        QVERIFY(!fx.doc.offsetApplyPending());
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        QVERIFY(fx.doc.offsetPreviews().isEmpty());
        QCOMPARE(fx.root->getChildCount(), 4u);
        CSVGElement* placed = fx.root->getChild(0);
        QCOMPARE(attr(placed, L"offset-preview"), QStringLiteral("0"));
        QVERIFY(near(static_cast<CSVGElementShape*>(placed)->GetPainterPath().boundingRect(), QRectF(-1, -1, 12, 12)));
    }

    // Closing the panel while an Apply waits drops both the wait and the
    // task's previews.
    void clearingWhileAnApplyWaitsDropsIt()
    {
        OffsetFixture fx;
        QVERIFY(fx.startHeldPreview());
        QSignalSpy waiting(&fx.doc, &CSVGDocument::sig_offsetWaiting);
        fx.settings.isPreview = false;
        fx.doc.layerOffest();
        fx.doc.layerOffestClear();
        QCOMPARE(waiting.count(), 2);
        QCOMPARE(waiting.at(1).at(0).toBool(), false);
        slowGate.set(false);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs));
        QVERIFY(testsupport::settlePosted());  // the ended tasks' answers delivered
        QVERIFY(fx.doc.offsetPreviews().isEmpty());
        QVERIFY(fx.doc.undoStatckEmpty());
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c"));
    }

    void clearingDiscardsPreviews()
    {
        OffsetFixture fx;
        selectOnly(fx.doc, {fx.a, fx.b});
        QVERIFY(fx.preview());
        fx.doc.layerOffestClear();
        QVERIFY(fx.doc.offsetPreviews().isEmpty());
        QCOMPARE(childIds(fx.root), QStringLiteral("a b c"));
    }

    void clearingDropsAPreviewStillToBePlaced()
    {
        OffsetFixture fx;
        selectOnly(fx.doc, {fx.a, fx.b});
        fx.doc.layerOffest();
        // The task ends while this thread handles no events, so its result
        // waits to be placed when the previews are discarded.
        QDeadlineTimer deadline(testsupport::kDefaultWaitMs);
        while (fx.doc.offsetTaskRunning() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(!fx.doc.offsetTaskRunning());
        fx.doc.layerOffestClear();
        // The task's watcher goes once its result has been handled: nothing
        // of the task is on its way after that.
        QVERIFY(testsupport::waitUntil([&] { return fx.doc.findChildren<QFutureWatcherBase*>().isEmpty(); }));
        QVERIFY(fx.doc.offsetPreviews().isEmpty());
    }

    // Preview, Apply, Undo and Redo of many shapes, some in a group, with
    // and without weld, then select-all: what the document holds, shows and
    // writes after each step stays what it was (the recorded transcripts).
    void applyUndoRedoKeepTheirResults_data()
    {
        QTest::addColumn<bool>("weld");
        QTest::addColumn<QString>("file");
        QTest::newRow("one by one") << false << QStringLiteral("apply_undo_redo.txt");
        QTest::newRow("welded") << true << QStringLiteral("apply_undo_redo_weld.txt");
    }

    void applyUndoRedoKeepTheirResults()
    {
        QFETCH(bool, weld);
        QFETCH(QString, file);
        // The previews are applied in the order of their table: one seed
        // for every run.
        qSetGlobalQHashSeed(0);
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        QVector<CSVGElement*> chosen;
        for (int i = 0; i < 30; ++i) {
            QPainterPath outline;
            if (i % 3 == 0)
                outline.addEllipse(QRectF(i * 15.0, (i % 4) * 12.0, 11, 9));
            else
                outline.addRect(QRectF(i * 15.0, (i % 5) * 10.0, 10 + i % 4, 8));
            CSVGElementShape* s = pathOf(doc, outline, L"s" + std::to_wstring(i), root);
            s->setAttribute(L"ctype", i % 2 ? L"_ct_jc" : L"_ct_hb", false);
            s->setAttribute(L"stroke", L"#123456", false);
            if (i % 4 != 1)
                chosen << s;
        }
        CSVGElementShape* g = container(doc, L"g", L"g1", root);
        for (int i = 0; i < 6; ++i)
            rectPath(doc, 40.0 + i * 12, 80, 9, 9, L"g1_" + std::to_wstring(i), g);
        chosen << g;
        doc.ReSetAllElementIndex();
        OFFSET_INFO settings;
        settings.distance = 2.5f;
        settings.weld = weld;
        doc.setOffsetSettingsSource([&settings] { return settings; });
        doc.ClearAllSelect();
        doc.AddToSelect(chosen, QColor(Qt::green), false);

        QSignalSpy updated(&doc, &CSVGDocument::sig_update);
        doc.layerOffest();
        QVERIFY(testsupport::waitForSignal(updated));
        QString actual = transcript(doc, QStringLiteral("preview"));
        settings.isPreview = false;
        doc.layerOffest();
        actual += transcript(doc, QStringLiteral("apply"));
        doc.Undo();
        actual += transcript(doc, QStringLiteral("undo"));
        doc.Redo();
        actual += transcript(doc, QStringLiteral("redo"));
        doc.Undo();
        actual += transcript(doc, QStringLiteral("undo again"));
        doc.SelectAll();
        actual += transcript(doc, QStringLiteral("select all"));

        const QString expected = expectedTranscript(file, actual);
        qSetGlobalQHashSeed(-1);
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
    }

    void anOutlineThatCannotBeOffsetGetsNoPreview()
    {
        OffsetFixture fx;
        failingCalls = 0;
        CSVGDocument::setOffsetFunction(&failingOffset);
        selectOnly(fx.doc, {fx.a, fx.b, fx.c});
        QSignalSpy warned(&fx.doc, &CSVGDocument::sig_showWarnContent);
        QTest::ignoreMessage(QtWarningMsg, "offset: an outline could not be offset; it is left out");
        QVERIFY(fx.preview());
        QCOMPARE(failingCalls.load(), 3);
        QCOMPARE(fx.doc.offsetPreviews().size(), 2);
        // The user, who asked for the offset, is told.
        QCOMPARE(warned.count(), 1);
        QCOMPARE(warned.first().first().toString(), QStringLiteral("cut_offset_outline_left_out"));
        QVERIFY(!fx.doc.offsetTaskRunning());
        fx.settings.isPreview = false;
        fx.doc.layerOffest();
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        QCOMPARE(fx.root->getChildCount(), 5u);
    }

    void previewOutlinesAreThoseTheirPathDataGives()
    {
        // A star, a circle of curves and a ring with a hole, out and in: the
        // outline each preview shows (made with its path data on the pool)
        // and its rectangle are those a path reading its "d" builds, and
        // Apply keeps both.
        OffsetFixture fx;
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 9 : 20, a = M_PI * i / 5 + 0.3;
            const QPointF p(100 + r * std::cos(a), 50 + r * std::sin(a));
            i ? star.lineTo(p) : star.moveTo(p);
        }
        star.closeSubpath();
        QPainterPath circle, ring;
        circle.addEllipse(QPointF(160, 50), 18, 14);
        ring.addEllipse(QPointF(220, 50), 20, 20);
        ring.addEllipse(QPointF(220, 50), 8, 8);
        CSVGElementShape* shapes[] = {pathOf(fx.doc, star, L"star", fx.root),
                                      pathOf(fx.doc, circle, L"circle", fx.root),
                                      pathOf(fx.doc, ring, L"ring", fx.root)};
        fx.doc.ReSetAllElementIndex();
        const auto elementsOf = [](const QPainterPath& path) {
            QByteArray bytes;
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                const double v[3] = {e.x, e.y, double(e.type)};
                bytes.append(reinterpret_cast<const char*>(v), sizeof v);
            }
            return bytes;
        };
        const auto asRead = [&fx](CSVGElementPath* p) {
            std::unique_ptr<CSVGElement> copy(fx.doc.createElement(L"path"));
            auto* read = static_cast<CSVGElementPath*>(copy.get());
            read->setPathHasChanged(true);
            read->setAttribute(L"d", p->getAttribute(L"d"), false);
            return std::make_pair(std::move(copy), read->GetPainterPath());
        };
        for (const float distance : {3.5f, -2.0f}) {
            for (const bool rounded : {false, true}) {
                fx.settings.distance = distance;
                fx.settings.rounded = rounded;
                fx.settings.isPreview = true;
                selectOnly(fx.doc, {shapes[0], shapes[1], shapes[2]});
                QVERIFY(fx.preview());
                QCOMPARE(fx.doc.offsetPreviews().size(), 3);
                for (const char* key : {"star", "circle", "ring"}) {
                    CSVGElementPath* p = fx.previewOf(key);
                    QVERIFY(p);
                    QVERIFY(!p->getAttribute(L"d").empty());
                    const auto read = asRead(p);
                    QCOMPARE(elementsOf(p->GetPainterPath()), elementsOf(read.second));
                    const QRectF r = read.second.boundingRect();
                    QCOMPARE(p->getRect(), r);
                    QCOMPARE(attr(p, L"rect-width"), qs(global.ftostring(float(r.width()))));
                }
            }
        }
        fx.settings.isPreview = false;
        const QHash<QString, CSVGElementPath*> previews = fx.doc.offsetPreviews();
        QHash<CSVGElementPath*, std::wstring> data;
        for (CSVGElementPath* p : previews)
            data.insert(p, p->getAttribute(L"d"));
        fx.doc.layerOffest();
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        for (CSVGElementPath* p : previews) {
            QCOMPARE(p->getParentNode(), fx.root);
            QCOMPARE(qs(p->getAttribute(L"d")), qs(data.value(p)));
            QCOMPARE(elementsOf(p->GetPainterPath()), elementsOf(asRead(p).second));
        }
    }

    void outlinesOfElements()
    {
        OffsetFixture fx;
        CSVGElementShape* g = container(fx.doc, L"g", L"g", fx.root);
        CSVGElementShape* inner = rectPath(fx.doc, 60, 0, 10, 10, L"inner", g);
        CSVGElementShape* m = container(fx.doc, L"merge", L"m", g, MERGE_UNIFY);
        CSVGElementShape* deep = rectPath(fx.doc, 80, 0, 10, 10, L"deep", m);
        selectOnly(fx.doc, {fx.a, g});
        const auto all = fx.doc.getAllBezierPaths();
        QCOMPARE(int(all.size()), 3);
        QCOMPARE(all[0].first, fx.a);
        QCOMPARE(all[1].first, inner);
        QCOMPARE(all[2].first, deep);
        QVERIFY(near(all[2].second.boundingRect(), QRectF(80, 0, 10, 10)));
        QVERIFY(CSVGDocument::bezierCurvesToPainterPath({}).isEmpty());
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentOffset)
#include "tst_svg_document_offset.moc"
