// Adding content built elsewhere to the document: material trees from the
// parse worker (placing, scaling, naming, stamping, freeing what is left),
// phrase and project requests, the busy state while the worker holds
// elements, the foil pen styles, and the small queries around them. Worker
// results are emitted directly with trees built on the GUI thread.

#include "TestSupport.h"
#include "../detached_shapes.h"
#include "tst_svg_element_fixtures.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGDocumentHost.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementLife.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace fixtures;

namespace {

// The tree the worker builds from material SVG text: a root "g" holding
// what the text held (its svg elements).
CSVGElement* parsedTree(CSVGDocument& doc, const QString& text)
{
    CSVGElement* root = doc.createElement(L"g");
    std::wstring w = text.toStdWString();
    std::vector<wchar_t> buffer(w.begin(), w.end());
    buffer.push_back(0);
    doc.ParserBuffer(buffer.data(), root);
    return root;
}

QString svg(const QString& body)
{
    return QStringLiteral("<svg>") + body + QStringLiteral("</svg>");
}

CSVGElementShape* lastAdded(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetRootSVGElement();
    return root->getChildCount() ? static_cast<CSVGElementShape*>(root->getChild(root->getChildCount() - 1)) : nullptr;
}

// Hands a material tree over through the worker's result signal, as the
// worker would, and waits until the document has taken it in (in turns).
void handOver(CSVGDocument& doc, CSVGElement* tree, const QString& name = QString(),
              MaterialType type = MaterialType_Shape, qlonglong styleId = 0, QVector<GoodsInfo> goods = {},
              QVector<QString> topics = {})
{
    emit doc.svgParse()->sig_parseResult(tree, name, goods, topics, type, styleId);
    QVERIFY(testsupport::waitUntil([&doc] { return !doc.isBusy(); }));
}

// Adds a material read from its text.
void deliverMaterial(CSVGDocument& doc, const QString& text, const QString& name = QString(),
                     MaterialType type = MaterialType_Shape, qlonglong styleId = 0, QVector<GoodsInfo> goods = {},
                     QVector<QString> topics = {})
{
    handOver(doc, parsedTree(doc, text), name, type, styleId, goods, topics);
}

bool fuzzy(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

// Restores the process-wide hooks after a test changed them.
struct HostGuard {
    SVGDocumentHost saved = SVGDocumentHost::instance();
    ~HostGuard() { SVGDocumentHost::instance() = saved; }
};

}  // namespace

class TestSvgDocumentAddContent : public QObject {
    Q_OBJECT

private slots:
    void singleGroupIsUnwrappedAndPlaced()
    {
        CSVGDocument doc;
        const QPoint before = doc.getPlacePoint();
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        deliverMaterial(doc, svg("<g><path d=\"M10 10 L50 10 L50 40 Z\"/></g>"), QStringLiteral("Star"));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 1);
        CSVGElementShape* path = lastAdded(doc);
        QCOMPARE(int(path->getNodeType()), int(SVGNode::Path));
        QCOMPARE(ws(path->getAttribute(L"name")), QStringLiteral("Star"));
        QCOMPARE(doc.getPlacePoint(), before + QPoint(20, 20));
        QCOMPARE(path->getRect().topLeft(), QPointF(doc.getPlacePoint()));
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{path});
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>().size(), 1);
        QVERIFY(!doc.isLoading());

        // One undo step takes it away again.
        doc.Undo();
        QCOMPARE(root->getChildShapeCount(), 0);
    }

    void severalShapesAreWrappedInOrder()
    {
        CSVGDocument doc;
        deliverMaterial(doc, svg("<rect width=\"10\" height=\"5\"/><rect width=\"20\" height=\"5\"/>"
                                 "<rect width=\"30\" height=\"5\"/>"));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 1);
        CSVGElementShape* group = lastAdded(doc);
        QCOMPARE(ws(group->getTagName()), QStringLiteral("g"));
        QCOMPARE(ws(group->getAttribute(L"name")), QStringLiteral("cut_group"));
        QCOMPARE(int(group->getChildCount()), 3);
        QList<double> widths;
        for (CSVGElement* c : group->childList())
            widths << static_cast<CSVGElementShape*>(c)->getRect().width();
        QCOMPARE(widths, (QList<double>{10, 20, 30}));
        QCOMPARE(group->getRect().topLeft(), QPointF(doc.getPlacePoint()));
    }

    void sizeLimits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("factor");
        QTest::newRow("library, wide") << int(MaterialType_Shape) << 600.0 << 150.0 << 0.5;
        QTest::newRow("library, tall") << 3 << 150.0 << 600.0 << 0.5;
        QTest::newRow("library, small") << 3 << 120.0 << 80.0 << 1.0;
        QTest::newRow("user svg") << int(MaterialType_UserSvg) << 600.0 << 150.0 << 1.0;
        QTest::newRow("ai, tall") << int(MaterialType_AiPicture) << 100.0 << 400.0 << 1.0;
        QTest::newRow("ai, wide") << int(MaterialType_AiPicture) << 418.0 << 100.0
                                  << double(CSVGDocument::kAiPictureWidthLimit) / 418.0;
    }

    void sizeLimits()
    {
        QFETCH(int, type);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, factor);
        CSVGDocument doc;
        deliverMaterial(
            doc, svg(QStringLiteral("<rect x=\"40\" y=\"30\" width=\"%1\" height=\"%2\"/>").arg(width).arg(height)),
            QStringLiteral("Box"), MaterialType(type));
        const QRectF r = lastAdded(doc)->getRect();
        QVERIFY2(fuzzy(r.width(), width * factor) && fuzzy(r.height(), height * factor),
                 qPrintable(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height())));
        QCOMPARE(r.topLeft(), QPointF(doc.getPlacePoint()));
    }

    void materialsLandTwentyApart()
    {
        CSVGDocument doc;
        QVector<QPointF> corners;
        for (int i = 0; i < 2; ++i) {
            deliverMaterial(doc, svg("<rect x=\"100\" y=\"100\" width=\"10\" height=\"10\"/>"));
            corners << lastAdded(doc)->getRect().topLeft();
        }
        QCOMPARE(corners[1] - corners[0], QPointF(20, 20));
        // Only the last one stays selected.
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{lastAdded(doc)});
    }

    // New elements land at the place point, 20 units on from one to the
    // next; where an element begins there already (the place point set back
    // by a move of the view, say) a new one lands beside what is there,
    // whatever the kinds (a library shape, a phrase, a text), inside the
    // view and on nothing else.
    void newElementsLandBesideWhatBeginsThere_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("between");
        // Where "place again" puts the first element (then each later one
        // where the first begins).
        QTest::addColumn<QPoint>("place");
        const QStringList circles{"shape", "shape", "shape"};
        QTest::newRow("shapes one after the other") << circles << "" << QPoint();
        QTest::newRow("shapes, the view scrolled away and back between them") << circles << "scroll" << QPoint();
        QTest::newRow("shapes at one place at the view's edge") << circles << "place again" << QPoint(420, 510);
        QTest::newRow("a phrase where a shape begins")
            << QStringList{"shape", "phrase", "shape"} << "scroll" << QPoint();
        QTest::newRow("shapes where a text begins")
            << QStringList{"text", "shape", "shape"} << "place again" << QPoint(300, 200);
    }

    void newElementsLandBesideWhatBeginsThere()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QString, between);
        QFETCH(QPoint, place);
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
        // Where the view as it is puts the place point.
        doc.setPlacePoint(doc.viewPlacePoint());
        const QRectF view(20, 20, 780, 580);
        CSVGElement* root = doc.GetRootSVGElement();
        QList<QRectF> boxes;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString& kind = kinds.at(i);
            if (i > 0 && between == QLatin1String("scroll")) {
                doc.OnMouseWheel(QPoint(400, 300), false, false, -120, 0);
                doc.OnMouseWheel(QPoint(400, 300), false, false, 120, 0);
            } else if (between == QLatin1String("place again")) {
                // The first at the place, each later one asked to begin
                // where the first began (content lands 20 units on from
                // the place point, a text's outline begins where its
                // laying out puts it).
                const QPoint begin = i == 0 ? place : boxes.first().topLeft().toPoint();
                doc.setPlacePoint(kind == QLatin1String("text") ? place : begin - QPoint(20, 20));
            }
            if (kind == QLatin1String("text")) {
                doc.SetDrawTool(12, {}, {}, false, false);
            } else if (kind == QLatin1String("phrase")) {
                CSVGElement* phrase = doc.createElement(L"g");
                for (CSVGElement* e : svgfx::detachedShapes(doc,
                                                            "<rect x=\"10\" y=\"10\" width=\"40\" height=\"30\"/>"
                                                            "<rect x=\"60\" y=\"10\" width=\"40\" height=\"30\"/>"))
                    phrase->addChild(e, true, false);
                emit doc.svgParse()->sig_parsePhraseResult(phrase);
            } else {
                deliverMaterial(doc, svg("<circle cx=\"50\" cy=\"50\" r=\"40\"/>"), QStringLiteral("Circle"));
            }
            QCOMPARE(int(root->getChildCount()), i + 1);
            CSVGElementShape* added = lastAdded(doc);
            boxes << added->getBoundingRect();
            // A shape's series goes on from where it went.
            if (kind == QLatin1String("shape"))
                QCOMPARE(added->getRect().topLeft(), QPointF(doc.getPlacePoint()));
        }
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY2(view.contains(boxes.at(i)), qPrintable(QStringLiteral("element %1 is out of the view").arg(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY2(between.isEmpty() ? boxes.at(i).topLeft() - boxes.at(j).topLeft() == QPointF(20, 20) * (i - j)
                                           : !boxes.at(i).intersects(boxes.at(j)),
                         qPrintable(QStringLiteral("element %1 on element %2").arg(i).arg(j)));
        }
    }

    // Library content comes in selected; an upload of the user's own opens
    // as a project does, with nothing selected.
    void whatComesInSelected_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("selected");
        QTest::newRow("library shape") << int(MaterialType_Shape) << true;
        QTest::newRow("library picture") << int(MaterialType_Image) << true;
        QTest::newRow("upload") << int(MaterialType_UserSvg) << false;
    }

    void whatComesInSelected()
    {
        QFETCH(int, type);
        QFETCH(bool, selected);
        CSVGDocument doc;
        QSignalSpy rows(&doc, &CSVGDocument::sig_addSelectElement);
        deliverMaterial(doc, svg("<rect x=\"10\" y=\"10\" width=\"40\" height=\"20\"/>"), QStringLiteral("Box"),
                        MaterialType(type));
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 1);
        QCOMPARE(doc.GetSelectElements().size(), selected ? 1 : 0);
        QCOMPARE(rows.count(), selected ? 1 : 0);
    }

    void textsAreFlattened_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("value");
        QTest::newRow("tspans") << "<text><tspan>AB</tspan><tspan>CD</tspan></text>"
                                << "AB\nCD\n";
        QTest::newRow("tref") << "<defs><text id=\"src\">XY</text></defs>"
                                 "<text><tref xlink:href=\"#src\"/><tspan>Z</tspan></text>"
                              << "XYZ\n";
        QTest::newRow("tref to nothing") << "<text><tref xlink:href=\"#missing\"/><tspan>Z</tspan></text>"
                                         << "Z\n";
    }

    void textsAreFlattened()
    {
        QFETCH(QString, body);
        QFETCH(QString, value);
        CSVGDocument doc;
        deliverMaterial(doc, svg(body), QStringLiteral("Words"));
        CSVGElementShape* text = lastAdded(doc);
        QVERIFY(text);
        QCOMPARE(int(text->getNodeType()), int(SVGNode::Text));
        QCOMPARE(ws(text->getNodeValue()), value);
        for (CSVGElement* part : text->childList())
            QVERIFY(part->getNodeType() != SVGNode::Tspan && part->getNodeType() != SVGNode::Tref);
    }

    void singleUseIsReplacedByItsContent()
    {
        CSVGDocument doc;
        deliverMaterial(doc,
                        svg("<defs><rect id=\"r\" width=\"10\" height=\"8\"/></defs>"
                            "<use xlink:href=\"#r\" x=\"5\" y=\"5\"/>"),
                        QStringLiteral("Used"));
        CSVGElementShape* placed = lastAdded(doc);
        QVERIFY(placed);
        QVERIFY(placed->getNodeType() != SVGNode::Use);
        QCOMPARE(ws(placed->getAttribute(L"name")), QStringLiteral("Used"));
        QCOMPARE(placed->getRect().size(), QSizeF(10, 8));
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{placed});
    }

    void nothingDrawable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("defs only") << svg("<defs><linearGradient id=\"lg\"/></defs>");
        QTest::newRow("no svg element") << QStringLiteral("<rect id=\"lg\" width=\"5\" height=\"5\"/>");
        QTest::newRow("nested svg only") << svg("<svg id=\"lg\"><rect width=\"5\" height=\"5\"/></svg>");
    }

    void nothingDrawable()
    {
        QFETCH(QString, text);
        CSVGDocument doc;
        CSVGElement* tree = parsedTree(doc, text);
        const quint64 serial = svgElementLife::serial(tree);
        QVERIFY(doc.getElementById(L"lg"));
        QSignalSpy element(&doc, &CSVGDocument::sig_loadElementSuccess);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        handOver(doc, tree);
        QCOMPARE(element.count(), 1);
        QCOMPARE(element.at(0).at(0).toBool(), true);
        QCOMPARE(added.count(), 0);
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 0u);
        // The container and all it held are freed, and no id points at them.
        QVERIFY(!svgElementLife::isAlive(tree, serial));
        QCOMPARE(doc.getElementById(L"lg"), static_cast<CSVGElement*>(nullptr));
    }

    // A material of many shapes comes in over several turns: the design
    // holds it only once the layer panel is told of it and the document is
    // idle again, so a click in between never meets a shape without a row.
    void aMaterialJoinsTheDesignAsItIsTold()
    {
        CSVGDocument doc;
        QString shapes;
        for (int i = 0; i < 400; ++i)
            shapes +=
                QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"4\" height=\"4\"/>").arg(i % 20 * 6).arg(i / 20 * 6);
        CSVGElement* tree = parsedTree(doc, svg(shapes));
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        QStringList seen;
        int busyTurns = 0;
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, &doc, [&] {
            if (doc.isBusy())
                ++busyTurns;
            if (doc.GetRootSVGElement()->getChildShapeCount() > 0 && (doc.isBusy() || added.count() != 1))
                seen << QStringLiteral("in the design, busy %1, told %2").arg(doc.isBusy()).arg(added.count());
        });
        look.start();
        handOver(doc, tree, QStringLiteral("Squares"));
        look.stop();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        QVERIFY(busyTurns > 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 1);
    }

    void resultHandlerFreesWhatIsLeftOnly()
    {
        CSVGDocument doc;
        CSVGElement* tree = parsedTree(doc, svg("<defs><linearGradient id=\"lg\"/></defs>"
                                                "<g id=\"wrap\"><rect id=\"r\" width=\"5\" height=\"5\" "
                                                "fill=\"url(#lg)\"/></g>"));
        const quint64 serial = svgElementLife::serial(tree);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        QSignalSpy saved(&doc, &CSVGDocument::sig_saveDoProject);
        QSignalSpy select(&doc, &CSVGDocument::sig_addSelectElement);
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        const testsupport::EarlierTimer earlier(CSVGDocument::kMaterialLoadedReportDelayMs,
                                                [&loaded] { return loaded.count(); });
        handOver(doc, tree, QStringLiteral("Leaf"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(1).toBool(), true);
        QCOMPARE(loaded.count(), 0);  // follows on a timer
        QVERIFY(testsupport::waitForSignal(loaded));
        QCOMPARE(earlier.seen(), 0);  // not before its delay
        QCOMPARE(loaded.at(0).at(0).toBool(), true);

        // The unwrapped rectangle lives on in the design with its own id,
        // and the gradient it paints with among the design's definitions
        // under an id of the design's; the container and the wrapper group
        // are gone.
        QVERIFY(!svgElementLife::isAlive(tree, serial));
        CSVGElementShape* leaf = lastAdded(doc);
        QVERIFY(leaf);
        QCOMPARE(doc.getElementById(leaf->getAttributeId()), static_cast<CSVGElement*>(leaf));
        QCOMPARE(doc.getElementById(L"lg"), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(doc.getElementById(L"wrap"), static_cast<CSVGElement*>(nullptr));
        CSVGElement* gradient = doc.getElementById(global.UrlStringGetId(leaf->getAttribute(L"fill")));
        QVERIFY(gradient);
        QCOMPARE(int(gradient->getNodeType()), int(SVGNode::LinearGradient));
        QCOMPARE(gradient->getParentNode(), doc.definitions());
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 2u);
        // Undo and redo still work on it, and nothing is freed twice.
        doc.Undo();
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 0);
        doc.Redo();
        QCOMPARE(lastAdded(doc), leaf);
    }

    void sharedIdsGoBackToTheDesign()
    {
        CSVGDocument doc;
        TestRect* mine = rect(&doc, 0, 0, 5, 5, L"shared_1");
        doc.GetRootSVGElement()->addChild(mine, true, false);
        // Reading the material takes the id over for its own definition.
        CSVGElement* tree = parsedTree(doc, svg("<defs><linearGradient id=\"shared_1\"/></defs>"
                                                "<rect width=\"5\" height=\"5\"/>"));
        QVERIFY(doc.getElementById(L"shared_1") != mine);
        handOver(doc, tree);
        QCOMPARE(doc.getElementById(L"shared_1"), static_cast<CSVGElement*>(mine));
        QVERIFY(doc.GetIdsSet().count(L"shared_1"));
    }

    void aiPicturesAreStamped()
    {
        HostGuard guard;
        // A style id beyond 32 bits reaches the lookup whole; narrowed it
        // would ask for 42, which names no style here.
        constexpr qlonglong kWideId = (1LL << 32) + 42;
        SVGDocumentHost::instance().styleItemForId = [](qint64 id) {
            AIChatStyleItem item;
            if (id == kWideId) {
                item.id = 4200000000LL;
                item.type = 2;
            }
            return item;
        };
        const QVector<GoodsInfo> goods{GoodsInfo{QStringLiteral("g1"), 3}};
        const QVector<QString> topics{QStringLiteral("t1")};
        for (qlonglong styleId : {kWideId, 42LL}) {
            CSVGDocument doc;
            deliverMaterial(doc, svg("<rect width=\"10\" height=\"10\"/>"), QStringLiteral("Cat"),
                            MaterialType_AiPicture, styleId, goods, topics);
            CSVGElementShape* single = lastAdded(doc);
            const QJsonArray info = QJsonDocument::fromJson(ws(single->getAttribute(L"aiStyleInfo")).toUtf8()).array();
            QCOMPARE(info.size(), 1);
            const QJsonObject o = info.at(0).toObject();
            QCOMPARE(o.value("resource_id").toDouble(), styleId == kWideId ? 4200000000.0 : 0.0);
            QCOMPARE(o.value("tag_id").toDouble(), styleId == kWideId ? 2.0 : 0.0);
            QCOMPARE(o.value("resource_type").toString(), QStringLiteral("AI创作"));
            QCOMPARE(single->goodsInfo(), goods);
            QCOMPARE(single->topicIds(), topics);
            QVERIFY(single->getAttribute(L"ai-make").empty());
        }

        CSVGDocument doc;
        deliverMaterial(doc, svg("<rect width=\"10\" height=\"10\"/><rect x=\"20\" width=\"10\" height=\"10\"/>"),
                        QStringLiteral("Cats"), MaterialType_AiPicture, kWideId, goods, topics);
        CSVGElementShape* group = lastAdded(doc);
        QCOMPARE(ws(group->getAttribute(L"ai-make")), QStringLiteral("1"));
        QCOMPARE(ws(group->getAttribute(L"ai-style-id")), QStringLiteral("4294967338"));
        QVERIFY(group->getAttribute(L"aiStyleInfo").empty());
        QCOMPARE(group->getGoodsInfo(), goods);
        QVERIFY(group->getTopicInfo().isEmpty());
    }

    void projectAndPhraseRequests()
    {
        CSVGDocument doc;
        QSignalSpy project(&doc, &CSVGDocument::sig_parseProject);
        QSignalSpy phrase(&doc, &CSVGDocument::sig_parsePhrase);
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        ProjectJsonInfo info;
        info.projectName = QStringLiteral("Card");
        doc.addProjectData({}, info, false, false);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toBool(), true);
        QCOMPARE(project.count(), 0);
        QVERIFY(!doc.isBusy());

        doc.addPhraseData({});
        QCOMPARE(phrase.count(), 1);  // sent even when empty

        const QList<QSharedPointer<Node_JSON>> nodes{QSharedPointer<Node_JSON>(new Node_JSON)};
        doc.addProjectData(nodes, info, true, false);
        QCOMPARE(project.count(), 1);
        QCOMPARE(project.at(0).at(0).value<QList<QSharedPointer<Node_JSON>>>().size(), 1);
        QCOMPARE(project.at(0).at(1).value<ProjectJsonInfo>().projectName, QStringLiteral("Card"));
        QCOMPARE(project.at(0).at(2).toBool(), true);
        QCOMPARE(loaded.count(), 1);
    }

    // The window hears a moment after a project load is in, with whether
    // the design was changed meanwhile: a change made right after the
    // opening stays unsaved.
    void projectLoadTellsTheWindow_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("changed right after") << true;
    }

    void projectLoadTellsTheWindow()
    {
        QFETCH(bool, change);
        HostGuard guard;
        QList<bool> told;
        SVGDocumentHost::instance().projectLoaded = [&told](bool changedSince) { told << changedSince; };
        CSVGDocument doc;
        const testsupport::EarlierTimer earlier(CSVGDocument::kProjectClearDirtyDelayMs,
                                                [&told] { return int(told.size()); });
        emit doc.svgParse()->sig_parseProjectResult({}, ProjectJsonInfo(), true, true);
        if (change)
            doc.undoManager()->addCommand(new UndoCommandAttr(&doc, doc.GetRootSVGElement(), L"name", L"n", true));
        QVERIFY(told.isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return told.size() == 1; }));
        QCOMPARE(earlier.seen(), 0);  // not before its delay
        QCOMPARE(told.first(), change);
        // The next opening is told for itself.
        emit doc.svgParse()->sig_parseProjectResult({}, ProjectJsonInfo(), true, true);
        QVERIFY(testsupport::waitUntil([&] { return told.size() == 2; }));
        QCOMPARE(told.last(), false);
        // Without hooks nothing happens and nothing fails.
        SVGDocumentHost::instance().projectLoaded = nullptr;
        SVGDocumentHost::callProjectLoaded(false);
        QCOMPARE(told.size(), 2);
    }

    void busyFromRequestToDone_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("material") << "material";
        QTest::newRow("paste") << "paste";
        QTest::newRow("merge") << "merge";
        QTest::newRow("distort") << "distort";
        QTest::newRow("curvature") << "curvature";
        QTest::newRow("phrase") << "phrase";
        QTest::newRow("project") << "project";
    }

    void busyFromRequestToDone()
    {
        QFETCH(QString, request);
        CSVGDocument doc;
        QSignalSpy busy(&doc, &CSVGDocument::sig_busyChanged);
        const QMap<QString, std::function<void()>> send{
            {"material", [&] { doc.LoadSVGBuff(L"<svg/>", QString(), {}, {}, MaterialType_Shape, 0); }},
            {"paste", [&] { doc.requestPaste({}); }},
            {"merge", [&] { doc.requestLayerMerge({}, nullptr, MERGE_UNIFY); }},
            {"distort", [&] { doc.requestLayerDistort({}, nullptr, {}); }},
            {"curvature", [&] { doc.requestLayerCurvature({}, nullptr, 30); }},
            {"phrase", [&] { doc.addPhraseData({}); }},
            {"project",
             [&] { doc.addProjectData({QSharedPointer<Node_JSON>(new Node_JSON)}, ProjectJsonInfo(), false, false); }},
        };
        send.value(request)();
        QVERIFY(doc.isBusy());
        send.value(request)();
        QCOMPARE(doc.pendingRequests(), 2);
        QCOMPARE(busy.count(), 1);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        // Whatever the worker answers (some requests answer nothing), the
        // busy state ends once it is through with both requests.
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
    }

    void busyEndsAfterTheResultsAreIn()
    {
        CSVGDocument doc;
        CSVGParse* worker = doc.svgParse();
        // The worker reads the text on its own thread and answers later.
        unsigned int childrenWhenDone = 0;
        connect(&doc, &CSVGDocument::sig_busyChanged, this, [&](bool on) {
            if (!on)
                childrenWhenDone = doc.GetRootSVGElement()->getChildCount();
        });
        doc.LoadSVGBuff(L"<svg><rect width=\"10\" height=\"10\"/></svg>", QStringLiteral("R"), {}, {},
                        MaterialType_Shape, 0);
        QVERIFY(doc.isBusy());
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 1u);
        QCOMPARE(childrenWhenDone, 1u);  // the handler ran inside the busy state

        // A failed merge reports a warning only; that still ends the state.
        connect(&doc, &CSVGDocument::sig_layerMerge, worker,
                [worker]() { emit worker->sig_showWarnContent(QStringLiteral("nothing to merge")); });
        QSignalSpy warn(&doc, &CSVGDocument::sig_showWarnContent);
        doc.requestLayerMerge({}, nullptr, MERGE_WELD);
        QVERIFY(doc.isBusy());
        QTRY_VERIFY(!doc.isBusy());
        QCOMPARE(warn.count(), 1);
    }

    void editsAreRefusedWhileBusy()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* a = rect(&doc, 0, 0, 10, 10, L"a");
        TestRect* b = rect(&doc, 20, 0, 10, 10, L"b");
        root->addChild(a, true, false);
        doc.undoManager()->addCommand(new UndoCommandAdd(&doc, root, b));
        QCOMPARE(root->getChildCount(), 2u);
        const int tool = doc.GetDrawTool();

        doc.requestLayerDistort({a}, nullptr, {});
        QVERIFY(doc.isBusy());
        struct Edit {
            const char* name;
            std::function<void()> run;
            std::function<bool()> unchanged;
        };
        const std::vector<Edit> edits{
            {"MakeGroup", [&] { doc.MakeGroup(); }, [&] { return root->getChild(0) == a; }},
            {"Undo", [&] { doc.Undo(); }, [&] { return root->getChildCount() == 2; }},
            {"Redo", [&] { doc.Redo(); }, [&] { return root->getChildCount() == 2; }},
            {"SetDrawTool", [&] { doc.SetDrawTool(9, {}, {}, false, false); },
             [&] { return doc.GetDrawTool() == tool; }},
            {"addShapeElement", [&] { doc.addShapeElement(rect(&doc, 0, 0, 5, 5, L"c")); },
             [&] { return root->getChildCount() == 2; }},
            {"FillUrl", [&] { doc.FillUrl(L"<linearGradient id=\"lg\"/>"); },
             [&] { return root->getChildCount() == 2; }},
        };
        std::vector<CSVGElement*> refusedShapes;
        for (const Edit& edit : edits) {
            edit.run();
            QVERIFY2(edit.unchanged(), edit.name);
        }
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        // Once the worker is done the same edits go through.
        doc.Undo();
        QCOMPARE(root->getChildCount(), 1u);
        doc.Redo();
        QCOMPARE(root->getChildCount(), 2u);
    }

    void foilPenStyle_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("colour");
        QTest::newRow("two decimals match") << "0.5"
                                            << "#ff0000" << true << "FT-GOLD"
                                            << "Red gold";
        QTest::newRow("colour not listed") << "0.5"
                                           << "#00ff00" << true << "FT-GOLD"
                                           << "keep";
        QTest::newRow("second colour") << "0.5"
                                       << "#AbCdEf" << true << "FT-GOLD"
                                       << "Pale";
        QTest::newRow("other width") << "0.49"
                                     << "#ff0000" << true << "FM"
                                     << "keep";
        QTest::newRow("empty table") << "0.5"
                                     << "#ff0000" << false << "FM"
                                     << "keep";
    }

    void foilPenStyle()
    {
        QFETCH(QString, width);
        QFETCH(QString, stroke);
        QFETCH(bool, table);
        QFETCH(QString, style);
        QFETCH(QString, colour);
        STRUCT_BRUSH_DATA gold;
        gold.brushCode = QStringLiteral("FT-GOLD");
        gold.thickness = 0.499f;
        gold.colorList = {{QStringLiteral("#FF0000"), 1, QStringLiteral("Red gold")},
                          {QStringLiteral("#abcdef"), 2, QStringLiteral("Pale")}};
        STRUCT_BRUSH_DATA wide;
        wide.brushCode = QStringLiteral("FT-WIDE");
        wide.thickness = 2.0f;
        Common::Instance()->setBZYBrushData(table ? QHash<QString, STRUCT_BRUSH_DATA>{{"gold", gold}, {"wide", wide}}
                                                  : QHash<QString, STRUCT_BRUSH_DATA>{});
        CSVGDocument doc;
        std::unique_ptr<CSVGElement> e(doc.createElement(L"path"));
        e->setAttribute(L"stroke-width", width.toStdWString(), false);
        e->setAttribute(L"stroke", stroke.toStdWString(), false);
        e->setAttribute(L"color-name", L"keep", false);
        doc.initBZYElement(e.get());
        QCOMPARE(ws(e->getAttribute(L"ft-style")), style);
        QCOMPARE(ws(e->getAttribute(L"color-name")), colour);

        // Imported foil elements are styled the same way.
        std::unique_ptr<CSVGElement> holder(
            parsedTree(doc, QStringLiteral("<path id=\"p_ct_bzy\" d=\"M0 0 L5 5\" stroke=\"%1\" stroke-width=\"%2\"/>")
                                .arg(stroke, width)));
        CSVGElement* imported = doc.InitElement(holder->getChild(0), QString());
        QVERIFY(imported);
        QCOMPARE(ws(imported->getAttribute(L"ctype")), QStringLiteral("_ct_bzy"));
        QCOMPARE(ws(imported->getAttribute(L"ft-style")), style);
        Common::Instance()->setBZYBrushData({});
    }

    void hasDistortElement_data()
    {
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<bool>("withDistort");
        QTest::addColumn<bool>("expected");
        QTest::newRow("visible") << "" << true << true;
        QTest::newRow("hidden") << "hidden" << true << false;
        QTest::newRow("none") << "none" << true << true;
        QTest::newRow("no distortion") << "" << false << false;
    }

    void hasDistortElement()
    {
        QFETCH(QString, visibility);
        QFETCH(bool, withDistort);
        QFETCH(bool, expected);
        CSVGDocument doc;
        CSVGElement* group = doc.createElement(L"g");
        if (!visibility.isEmpty())
            group->setAttribute(L"visibility", visibility.toStdWString(), false);
        group->addChild(withDistort ? doc.createElement(L"distort") : rect(&doc, 0, 0, 5, 5), true, false);
        doc.GetRootSVGElement()->addChild(rect(&doc, 0, 0, 5, 5), true, false);
        doc.GetRootSVGElement()->addChild(group, true, false);
        QCOMPARE(doc.hasDistortElement(), expected);
    }

    void svgFontInSelection()
    {
        Common::Instance()->setSVGFontFamilyData({{QStringLiteral("svgfont-1"), SVGFontElements()}});
        CSVGDocument doc;
        CSVGElement* group = doc.createElement(L"g");
        auto* text = static_cast<CSVGElementShape*>(doc.createElement(L"text"));
        group->addChild(rect(&doc, 0, 0, 5, 5), true, false);
        group->addChild(text, true, false);
        doc.GetRootSVGElement()->addChild(group, true, false);
        doc.AddToSelect(group);
        QVERIFY(!doc.IsContainsSVGFontForSelect());
        text->setAttribute(L"json-font-id", L"svgfont-1", false);
        QVERIFY(doc.IsContainsSVGFontForSelect());
        doc.ClearAllSelect();
        QVERIFY(!doc.IsContainsSVGFontForSelect());
        Common::Instance()->setSVGFontFamilyData({});
    }

    void subtreeQueries()
    {
        CSVGDocument doc;
        std::unique_ptr<CSVGElement> outer(doc.createElement(L"g"));
        CSVGElement* inner = doc.createElement(L"g");
        TestRect* a = rect(&doc, 0, 0, 5, 5, L"a");
        TestRect* b = rect(&doc, 10, 0, 5, 5, L"b");
        TestRect* c = rect(&doc, 20, 0, 7, 5, L"c");
        outer->addChild(a, true, false);
        inner->addChild(b, true, false);
        outer->addChild(inner, true, false);
        outer->addChild(c, true, false);

        std::vector<CSVGElement*> flat;
        doc.GetChildElement(outer.get(), flat);
        QCOMPARE(flat, (std::vector<CSVGElement*>{outer.get(), a, inner, b, c}));
        doc.GetChildElement(nullptr, flat);
        QCOMPARE(flat.size(), size_t(5));

        QList<double> lefts;
        for (const QPainterPath& p : doc.getGroupPathData(outer.get()))
            lefts << p.boundingRect().left();
        QCOMPARE(lefts, (QList<double>{0, 10, 20}));
        QCOMPARE(doc.getGroupPathData(c).size(), 1);
        QCOMPARE(doc.getGroupPathData(c).first().boundingRect(), c->GetPainterPath().boundingRect());
    }

    void pathTexts()
    {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(10.5, 0);
        path.cubicTo(1, 2, 3, 4, 5, 6);
        path.moveTo(7, 8);
        path.lineTo(9, 9);
        const QStringList texts = CSVGDocument::ConvertPathToStringList(path);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("M0,0;L10.5,0;C1,2 3,4 5,6;"));
        QCOMPARE(texts[1], QStringLiteral("M7,8;L9,9;"));
        QVERIFY(CSVGDocument::ConvertPathToStringList(QPainterPath()).isEmpty());
    }

    void drawnShapesJoinTheRoot()
    {
        CSVGDocument doc;
        QSignalSpy select(&doc, &CSVGDocument::sig_addSelectElement);
        TestRect* lone = rect(&doc, 3, 4, 10, 20, L"drawn_1");
        doc.addShapeElement(lone);
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(lone->getParentNode(), root);
        QCOMPARE(ws(lone->getAttribute(L"name")), QStringLiteral("drawn_1"));
        QCOMPARE(ws(lone->getAttribute(L"layer-id")), QStringLiteral("drawn_1"));
        QCOMPARE(ws(lone->getAttribute(L"ctype")), QStringLiteral("_ct_jc"));
        QVERIFY(lone->getAttributeId() != L"drawn_1");
        QCOMPARE(lone->getRect(), QRectF(3, 4, 10, 20));
        QCOMPARE(lone->getFloatAttribute(L"rect-height"), 20.0f);
        QVERIFY(!lone->areaList().empty());
        QCOMPARE(select.count(), 1);

        // A group hands each member to the root; the last one ends selected alone.
        std::unique_ptr<CSVGElement> group(doc.createElement(L"g"));
        TestRect* m1 = rect(&doc, 0, 0, 5, 5, L"m1");
        TestRect* m2 = rect(&doc, 9, 0, 5, 5, L"m2");
        group->addChild(m1, true, false);
        group->addChild(m2, true, false);
        doc.addShapeElement(group.get());
        QCOMPARE(root->getChildCount(), 3u);
        QCOMPARE(m2->getParentNode(), root);
        QCOMPARE(group->getChildCount(), 0u);
        QCOMPARE(doc.GetSelectElements(), QVector<CSVGElement*>{m2});
        QCOMPARE(select.count(), 3);
    }

    void fillWithPaintServer()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* r = rect(&doc, 0, 0, 5, 5, L"r");
        root->addChild(r, true, false);
        doc.AddToSelect(r);
        const size_t actions = doc.actionHistory().size();
        doc.FillUrl(L"<linearGradient id=\"lg\"><stop offset=\"0\"/></linearGradient>");
        QCOMPARE(root->getChildCount(), 2u);
        CSVGElement* gradient = root->getChild(1);
        QCOMPARE(int(gradient->getNodeType()), int(SVGNode::LinearGradient));
        QCOMPARE(gradient->getChild(0)->getOwnerDocument(), &doc);
        const std::wstring id = gradient->getAttributeId();
        QVERIFY(id != L"lg");
        QCOMPARE(ws(r->getAttribute(L"fill")), QStringLiteral("url(#%1)").arg(ws(id)));
        QCOMPARE(ws(r->getAttribute(L"fill-opacity")), QStringLiteral("1"));
        QCOMPARE(doc.getElementById(id), gradient);
        QCOMPARE(doc.actionHistory().size(), actions + 1);

        // Two definitions at once: added, but no fill is set.
        doc.FillUrl(L"<linearGradient id=\"x\"/><radialGradient id=\"y\"/>");
        QCOMPARE(root->getChildCount(), 4u);
        QCOMPARE(ws(r->getAttribute(L"fill")), QStringLiteral("url(#%1)").arg(ws(id)));
    }

    void coloursOfTspansAreKept_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("lines");
        // As a drawing program writes coloured lines: each tspan a line with
        // its own fill in its style text, the text in a layer group or not.
        const QString text = QStringLiteral(
            "<text xml:space=\"preserve\" style=\"font-size:16px;line-height:1.25;font-family:sans-serif\" x=\"10\" "
            "y=\"25\" id=\"text1\"><tspan sodipodi:role=\"line\" id=\"t1\" x=\"10\" y=\"25\" "
            "style=\"fill:#0000ff\">Blue</tspan><tspan sodipodi:role=\"line\" x=\"10\" y=\"45\" "
            "style=\"fill:#ff0000\" id=\"t2\">Red</tspan></text>");
        QTest::newRow("lines in a layer group")
            << QStringLiteral("<g id=\"layer1\">") + text + QStringLiteral("</g>") << true;
        QTest::newRow("lines at the top") << text << true;
        // Runs of one line, the second coloured, placed after the first.
        QTest::newRow("runs of a line") << QStringLiteral(
            "<text x=\"10\" y=\"25\" style=\"font-size:16px;font-family:sans-serif;fill:#0000ff\">"
            "Blue <tspan style=\"fill:#ff0000\">Red</tspan></text>")
                                        << false;
    }

    // A text of lines of their own colour comes in as one text a line, each
    // in its colour, where the file placed it (a text keeps one paint, in
    // the design and in the project it is saved as); coloured runs within a
    // line are kept as runs of one text. Either way the colours are drawn.
    void coloursOfTspansAreKept()
    {
        QFETCH(QString, body);
        QFETCH(bool, lines);
        CSVGDocument doc;
        // A design that had something added before (its reading over), as
        // the upload hands the file to the canvas: read by the worker.
        deliverMaterial(doc, svg(QStringLiteral("<rect width=\"5\" height=\"5\"/>")));
        const QString file = QStringLiteral(
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                                 "xmlns=\"http://www.w3.org/2000/svg\" "
                                 "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" "
                                 "width=\"120mm\" height=\"60mm\" viewBox=\"0 0 120 60\" version=\"1.1\">")
                             + body + QStringLiteral("</svg>");
        doc.LoadSVGBuff(file.toStdWString(), QStringLiteral("tspans"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        CSVGElementShape* added = lastAdded(doc);
        QVERIFY(added);
        QStringList texts;
        if (lines) {
            QCOMPARE(int(added->getNodeType()), int(SVGNode::G));
            QCOMPARE(added->getChildCount(), 2u);
            auto* blue = dynamic_cast<CSVGElementText*>(added->getChild(0));
            auto* red = dynamic_cast<CSVGElementText*>(added->getChild(1));
            QVERIFY(blue && red);
            for (CSVGElementText* t : {blue, red}) {
                QVERIFY(!t->HasChildTSpan());
                texts << ws(t->getNodeValue()) + QLatin1Char(' ') + t->GetSingleBrush().color().name();
            }
            // One line under the other, as the file has them (20 apart, in
            // the design's units once the page's millimetres are taken).
            QVERIFY(red->getRect().top() > blue->getRect().bottom());
            QVERIFY(qAbs(red->getRect().left() - blue->getRect().left()) < 1.0);
            // What a project keeps of each: its characters and its colour.
            const ELEMENT_DATA record = red->getElementInfo();
            QCOMPARE(record.text, QStringLiteral("Red"));
            QCOMPARE(record.brush.color().name(), QStringLiteral("#ff0000"));
        } else {
            auto* text = dynamic_cast<CSVGElementText*>(added);
            QVERIFY(text);
            for (CSVGElementTextContent* run : text->GetTextContentArray())
                texts << ws(run->getNodeValue()).trimmed() + QLatin1Char(' ') + run->GetSingleBrush().color().name();
        }
        QCOMPARE(texts, QStringList({"Blue #0000ff", "Red #ff0000"}));

        // Drawn so (each part's glyphs filled with its colour inside the
        // black cut line): blue in one part of the picture, red in the other.
        const QRectF box = added->getRect();
        QImage image((box.size() * 10).toSize() + QSize(4, 4), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(2, 2);
            painter.scale(10, 10);
            painter.translate(-box.x(), -box.y());
            added->Draw(&painter, nullptr);
        }
        QRect blue, red;
        int bluePixels = 0, redPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                    blue |= QRect(x, y, 1, 1);
                    ++bluePixels;
                }
                if (c.red() > 200 && c.blue() < 60 && c.green() < 60) {
                    red |= QRect(x, y, 1, 1);
                    ++redPixels;
                }
            }
        QVERIFY2(bluePixels > 200 && redPixels > 200,
                 qPrintable(QStringLiteral("%1 %2").arg(bluePixels).arg(redPixels)));
        if (lines)
            QVERIFY(blue.bottom() < red.top());
        else
            QVERIFY(blue.right() < red.left());
    }

    // An uploaded text on a path comes in laid along its path as opening the
    // file lays it, whether the path is a definition drawn by a use or drawn
    // itself, on a page in millimetres or in px; the file the design is
    // saved to lays it there again.
    void textsOnPathsComeAlongTheirPaths_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("body");
        const QString mm = QStringLiteral("width=\"150mm\" height=\"100mm\" viewBox=\"0 0 150 100\"");
        const QString px = QStringLiteral("width=\"150\" height=\"100\"");
        const QString text = QStringLiteral(
            "<text style=\"font-size:10.58px;font-family:'DejaVu Sans'\"><textPath xlink:href=\"#arc\">Text auf "
            "dem Pfad</textPath></text>");
        const QString inDefs = QStringLiteral(
                                   "<defs><path id=\"arc\" d=\"M 20,70 A 55,55 0 0 1 130,70\" "
                                   "style=\"fill:none;stroke:#808080\"/></defs><g id=\"layer1\"><use "
                                   "xlink:href=\"#arc\"/>")
                               + text + QStringLiteral("</g>");
        const QString drawn = QStringLiteral(
                                  "<g id=\"layer1\"><path id=\"arc\" d=\"M 20,70 A 55,55 0 0 1 130,70\" "
                                  "style=\"fill:none;stroke:#808080\"/>")
                              + text + QStringLiteral("</g>");
        QTest::newRow("a definition drawn by a use, millimetres") << mm << inDefs;
        QTest::newRow("a drawn path, millimetres") << mm << drawn;
        QTest::newRow("a definition drawn by a use, px") << px << inDefs;
    }
    void textsOnPathsComeAlongTheirPaths()
    {
        QFETCH(QString, page);
        QFETCH(QString, body);
        const QString file = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                 "xmlns:xlink=\"http://www.w3.org/1999/xlink\" ")
                             + page + QStringLiteral(">") + body + QStringLiteral("</svg>");
        // The glyphs on the path, from the corner of the drawn path's box.
        const auto alongThePath = [](CSVGElement* top) {
            std::vector<CSVGElement*> all;
            top->GetAllElementFlat(all, true);
            QRectF glyphs, path;
            for (CSVGElement* e : all) {
                if (auto* t = dynamic_cast<CSVGElementText*>(e))
                    for (const QPainterPath& glyph : t->onPathGlyphs())
                        glyphs |= glyph.boundingRect();
                bool defined = false;
                for (CSVGElement* a = e; a; a = a->getParentNode())
                    defined = defined || a->getNodeType() == SVGNode::Defs;
                if (e->getNodeType() == SVGNode::Path && !defined)
                    path = static_cast<CSVGElementShape*>(e)->GetPainterPath().boundingRect();
            }
            return glyphs.translated(-path.topLeft());
        };
        const auto describe = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const auto near = [](const QRectF& a, const QRectF& b) {
            return qAbs(a.x() - b.x()) < 0.5 && qAbs(a.y() - b.y()) < 0.5 && qAbs(a.width() - b.width()) < 0.5
                   && qAbs(a.height() - b.height()) < 0.5;
        };
        CSVGDocument opened;
        opened.LoadFromBuff(file.toStdWString(), QString());
        const QRectF expected = alongThePath(opened.GetRootSVGElement());
        QVERIFY(expected.width() > 50 && expected.height() > 30);

        CSVGDocument doc;
        doc.LoadSVGBuff(file.toStdWString(), QStringLiteral("arc"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        CSVGElementShape* added = lastAdded(doc);
        QVERIFY(added);
        const QRectF uploaded = alongThePath(added);
        QVERIFY2(near(uploaded, expected),
                 qPrintable(describe(uploaded) + QStringLiteral(" for ") + describe(expected)));
        // Its layer row is named by the characters on the path.
        std::vector<CSVGElement*> all;
        added->GetAllElementFlat(all, true);
        QStringList names;
        for (CSVGElement* e : all)
            if (e->getNodeType() == SVGNode::Text)
                names << ws(e->getAttribute(L"name"));
        QCOMPARE(names, QStringList{QStringLiteral("Text auf dem Pfad")});

        CSVGDocument reopened;
        reopened.LoadFromBuff(doc.ToFileXml(), QString());
        const QRectF again = alongThePath(reopened.GetRootSVGElement());
        QVERIFY2(near(again, expected), qPrintable(describe(again) + QStringLiteral(" for ") + describe(expected)));
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentAddContent)
#include "tst_svg_document_addcontent.moc"
