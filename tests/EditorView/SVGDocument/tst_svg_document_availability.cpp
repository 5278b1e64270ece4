// Which operations the toolbar offers for small selections: slice, the
// boolean kinds, attach, flatten and distortion; and the structure queries
// of the property report.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"

#include <QtTest>

#include <algorithm>

using namespace fixtures;

namespace {

using Availability = QHash<QString, QVariant>;

TestRect* box(CSVGDocument& doc, float x, const wchar_t* ctype = L"_ct_jc")
{
    TestRect* r = rect(&doc, x, 0, 40, 40);
    r->setAttribute(L"ctype", ctype, false);
    return r;
}

TestRect* hidden(TestRect* r)
{
    r->setAttribute(L"visibility", L"hidden", false);
    return r;
}

TestRect* straight(TestRect* r)
{
    r->setLineType(LINE_TYPE(2));
    return r;
}

CSVGElement* with(CSVGElement* container, std::initializer_list<CSVGElement*> children)
{
    for (CSVGElement* c : children)
        container->addChild(c, true, false);
    return container;
}

CSVGElement* g(CSVGDocument& doc, std::initializer_list<CSVGElement*> children)
{
    return with(doc.createElement(L"g"), children);
}

// Builds the named selection; the elements are top-level and selected in
// the order given.
void select(CSVGDocument& doc, const QString& scene)
{
    QList<CSVGElement*> picked;
    if (scene == QLatin1String("two rects")) {
        picked = {box(doc, 0), box(doc, 20)};
    } else if (scene == QLatin1String("three rects")) {
        picked = {box(doc, 0), box(doc, 20), box(doc, 40)};
    } else if (scene == QLatin1String("one rect")) {
        picked = {box(doc, 0)};
    } else if (scene == QLatin1String("group of two")) {
        picked = {g(doc, {box(doc, 0), box(doc, 20)})};
    } else if (scene == QLatin1String("group, one hidden")) {
        picked = {g(doc, {box(doc, 0), hidden(box(doc, 20))})};
    } else if (scene == QLatin1String("group, hidden image")) {
        picked = {g(doc, {box(doc, 0), box(doc, 20), hidden(leaf(&doc, L"image", SVGNode::Image))})};
    } else if (scene == QLatin1String("group, hidden straight line")) {
        picked = {g(doc, {box(doc, 0), box(doc, 20), hidden(straight(box(doc, 60)))})};
    } else if (scene == QLatin1String("group, all hidden")) {
        picked = {g(doc, {hidden(box(doc, 0)), hidden(box(doc, 20))})};
    } else if (scene == QLatin1String("group with an image")) {
        picked = {g(doc, {box(doc, 0), leaf(&doc, L"image", SVGNode::Image)})};
    } else if (scene == QLatin1String("rects, straight line last")) {
        picked = {box(doc, 0), box(doc, 20), straight(box(doc, 60))};
    } else if (scene == QLatin1String("polyline and rect")) {
        picked = {leaf(&doc, L"polyline", SVGNode::Polyline), box(doc, 20)};
    } else if (scene == QLatin1String("rect and distort group")) {
        picked = {box(doc, 0), with(doc.createElement(L"distort"), {box(doc, 20)})};
    } else if (scene.startsWith(QLatin1String("rects with "))) {
        picked = {box(doc, 0), box(doc, 20, scene.mid(11).toStdWString().c_str())};
    } else if (scene == QLatin1String("unify group")) {
        picked = {with(merge(&doc, MERGE_UNIFY), {box(doc, 0), box(doc, 20)})};
    } else if (scene == QLatin1String("attach group")) {
        picked = {with(merge(&doc, MERGE_ATTACH), {box(doc, 0), box(doc, 20)})};
    } else if (scene == QLatin1String("flatten group")) {
        picked = {with(merge(&doc, MERGE_FLATTEN), {box(doc, 0), box(doc, 20)})};
    } else if (scene == QLatin1String("distort group")) {
        CSVGElement* d = with(doc.createElement(L"distort"), {box(doc, 0), box(doc, 20)});
        d->setAttribute(L"distortType", L"3", false);
        d->setAttribute(L"distortValue", L"40", false);
        picked = {d};
    } else if (scene == QLatin1String("image")) {
        picked = {leaf(&doc, L"image", SVGNode::Image)};
    } else if (scene == QLatin1String("edited text")) {
        TestText* t = new TestText(&doc);
        t->setEditState(true);
        picked = {t};
    }
    for (CSVGElement* e : picked)
        doc.GetRootSVGElement()->addChild(e, true, false);
    for (CSVGElement* e : picked)
        doc.AddToSelect(e, QColor(Qt::green), false);
}

// "key=value" entries, sorted.
QString text(const Availability& entries)
{
    QStringList parts;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    std::sort(parts.begin(), parts.end());
    return parts.join(QLatin1Char(' '));
}

const char* const kAllKinds =
    "difference=true intersect=true merge=true merge_merge=false merge_undo=false merge_undo_type=-1 sub=true "
    "unified=true weld=true";

}  // namespace

class TestSvgDocumentAvailability : public QObject {
    Q_OBJECT

private slots:
    void slice_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("offered");
        QTest::newRow("none") << "" << false;
        QTest::newRow("two rects") << "two rects" << true;
        QTest::newRow("three rects") << "three rects" << false;
        QTest::newRow("group of two") << "group of two" << true;
        QTest::newRow("group, one hidden") << "group, one hidden" << false;
        QTest::newRow("hidden straight line") << "group, hidden straight line" << false;
        QTest::newRow("attach group") << "attach group" << true;
        QTest::newRow("flatten group") << "flatten group" << false;
        QTest::newRow("polyline") << "polyline and rect" << false;
        QTest::newRow("several with a distortion") << "rect and distort group" << false;
        QTest::newRow("one distort group") << "distort group" << true;
    }

    void slice()
    {
        QFETCH(QString, scene);
        QFETCH(bool, offered);
        CSVGDocument doc;
        select(doc, scene);
        QCOMPARE(doc.CanSlice(), offered);
    }

    void booleanKinds_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("entries");
        QTest::newRow("none") << ""
                              << "merge=false";
        QTest::newRow("two rects") << "two rects" << kAllKinds;
        QTest::newRow("one rect") << "one rect"
                                  << "merge=false merge_merge=false merge_undo=false merge_undo_type=-1";
        QTest::newRow("unify group") << "unify group"
                                     << "difference=false intersect=false merge=true merge_merge=true "
                                        "merge_undo=true merge_undo_type=2 sub=false unified=false weld=false";
        QTest::newRow("distort group") << "distort group"
                                       << "merge=false";
        // A disqualifying leaf after qualifying ones turns only "merge" off.
        QTest::newRow("hidden image") << "group, hidden image"
                                      << QString::fromLatin1(kAllKinds).replace("merge=true", "merge=false");
        QTest::newRow("straight line last")
            << "rects, straight line last" << QString::fromLatin1(kAllKinds).replace("merge=true", "merge=false");
        QTest::newRow("polyline first") << "polyline and rect"
                                        << "merge=false";
        QTest::newRow("flatten group") << "flatten group"
                                       << "merge=false merge_merge=false merge_undo=false merge_undo_type=-1";
    }

    void booleanKinds()
    {
        QFETCH(QString, scene);
        QFETCH(QString, entries);
        CSVGDocument doc;
        select(doc, scene);
        QCOMPARE(text(doc.CanMerge()), entries);
    }

    void attach_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("attach");
        QTest::addColumn<bool>("unattach");
        QTest::newRow("none") << "" << false << false;
        QTest::newRow("attach group") << "attach group" << false << true;
        QTest::newRow("distort group") << "distort group" << false << false;
        QTest::newRow("group of two") << "group of two" << true << false;
        QTest::newRow("group, one hidden") << "group, one hidden" << false << false;
        QTest::newRow("one rect") << "one rect" << false << false;
        QTest::newRow("flatten group") << "flatten group" << false << false;
        QTest::newRow("two rects") << "two rects" << true << false;
    }

    void attach()
    {
        QFETCH(QString, scene);
        QFETCH(bool, attach);
        QFETCH(bool, unattach);
        CSVGDocument doc;
        select(doc, scene);
        const Availability a = doc.CanAttach();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.value("attach"), QVariant(attach));
        QCOMPARE(a.value("unattach"), QVariant(unattach));
    }

    void flatten_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("unflat");
        QTest::newRow("none") << "" << false << false;
        QTest::newRow("flatten group") << "flatten group" << false << true;
        QTest::newRow("distort group") << "distort group" << false << false;
        QTest::newRow("two rects") << "two rects" << true << false;
        QTest::newRow("attach group") << "attach group" << true << false;
        QTest::newRow("embossing") << "rects with _ct_yw" << false << false;
        QTest::newRow("scoring") << "rects with _ct_kh" << false << false;
        QTest::newRow("ripple") << "rects with _ct_bw" << true << false;
        QTest::newRow("guide") << "rects with _ct_yd" << true << false;
        QTest::newRow("straight line") << "rects, straight line last" << false << false;
        QTest::newRow("one rect") << "one rect" << false << false;
    }

    void flatten()
    {
        QFETCH(QString, scene);
        QFETCH(bool, flat);
        QFETCH(bool, unflat);
        CSVGDocument doc;
        select(doc, scene);
        const Availability a = doc.CanFlat();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.value("flat"), QVariant(flat));
        QCOMPARE(a.value("unflat"), QVariant(unflat));
    }

    void distort_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("entries");
        const QString refused = QStringLiteral("bDistort=false bUnDistort=false");
        QTest::newRow("none") << "" << refused;
        QTest::newRow("edited text") << "edited text" << refused;
        QTest::newRow("nothing visible") << "group, all hidden" << refused;
        QTest::newRow("distort group") << "distort group"
                                       << "bDistort=true bUnDistort=true distortType=3 distortValue=40 "
                                          "group=false ungroup=false";
        QTest::newRow("image") << "image" << refused;
        QTest::newRow("holding an image") << "group with an image" << refused;
        QTest::newRow("two rects") << "two rects"
                                   << "bDistort=true bUnDistort=true distortType=-1 distortValue=-1";
    }

    void distort()
    {
        QFETCH(QString, scene);
        QFETCH(QString, entries);
        CSVGDocument doc;
        select(doc, scene);
        QCOMPARE(text(doc.CanDistort()), entries);
    }

    void structureQueries()
    {
        CSVGDocument doc;
        TestRect* r = box(doc, 0);
        CSVGElement* attach = with(fixtures::merge(&doc, MERGE_ATTACH), {r});
        CSVGElement* outer = g(doc, {attach});
        doc.GetRootSVGElement()->addChild(outer, true, false);
        // Attach and flatten groups do not count.
        QVERIFY(!doc.IsParentHasMerge(r));
        CSVGElement* unify = fixtures::merge(&doc, MERGE_UNIFY);
        outer->removeChildOnly(attach);
        with(unify, {attach});
        outer->addChild(unify, true, false);
        QVERIFY(doc.IsParentHasMerge(r));
        QVERIFY(!doc.IsParentHasMerge(nullptr));

        QVERIFY(!doc.IsChildHasImageElement(outer));
        attach->addChild(leaf(&doc, L"image", SVGNode::Image), true, false);
        QVERIFY(doc.IsChildHasImageElement(outer));
        QVERIFY(!doc.IsChildHasImageElement(r));
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentAvailability)
#include "tst_svg_document_availability.moc"
