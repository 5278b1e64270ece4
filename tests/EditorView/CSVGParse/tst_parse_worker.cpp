// The parse worker on its own thread: the SVG text reader, paste copies
// made from detached copies of the live elements, project and phrase
// requests through the document, results that never arrive, and the
// closed-outline test.

#include "TestSupport.h"

#include "parse_fixtures.h"
#include "../detached_shapes.h"
#include "../SVGDocument/ops_fixtures.h"

#include "PictureData.h"
#include "imgloader.h"

#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"
#include "SVGElementText.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>

#include <atomic>
#include <thread>

#include <algorithm>
#include <memory>
#include <set>

using namespace parsefx;

Q_DECLARE_METATYPE(CSVGElement*)
Q_DECLARE_METATYPE(QPainterPath)

namespace {

using NodePtr = QSharedPointer<Node_JSON>;

// Tag, attributes (sorted, ids left out), node value and children.
QString describe(CSVGElement* e)
{
    QString out = ws(e->getTagName());
    // An SVG tag read as an element of another namespace.
    if (e->getNodeType() == 0 && e->getOwnerDocument()) {
        const std::unique_ptr<CSVGElement> svg(e->getOwnerDocument()->createElement(e->getTagName()));
        if (svg && svg->getNodeType() != 0)
            out += QLatin1Char('!');
    }
    QStringList attributes;
    for (const auto& entry : e->getMapAttrValue()) {
        const QString name = ws(global.getAttrNameByIndex(entry.first));
        if (name != QLatin1String("id"))
            attributes << name + QLatin1Char('=') + ws(entry.second);
    }
    attributes.sort();
    if (!attributes.isEmpty())
        out += QLatin1Char('(') + attributes.join(QLatin1Char(' ')) + QLatin1Char(')');
    // A text element answers the text of its runs; only the own value of
    // other elements is shown.
    if (e->getNodeType() != SVGNode::Text && !e->getNodeValue().empty())
        out += QLatin1Char('{') + ws(e->getNodeValue()) + QLatin1Char('}');
    QStringList children;
    for (CSVGElement* child : e->childList())
        children << describe(child);
    if (!children.isEmpty())
        out += QLatin1Char('[') + children.join(QLatin1Char(' ')) + QLatin1Char(']');
    return out;
}

// Takes the worker's SVG results for the test instead of the document.
class SvgResults : public QObject {
public:
    explicit SvgResults(CSVGDocument& doc) : m_doc(doc)
    {
        CSVGParse* worker = doc.svgParse();
        QObject::disconnect(worker, &CSVGParse::sig_parseResult, &doc, nullptr);
        connect(worker, &CSVGParse::sig_parseResult, this,
                [this](CSVGElement* root, QString, QVector<GoodsInfo>, QVector<QString>, MaterialType, qlonglong) {
                    m_doc.parseHandover().received(root);
                    m_roots.emplace_back(root);
                });
    }

    // The tree the worker reads from `text`; null when it answers nothing.
    CSVGElement* read(const QString& text, const QString& name = QString())
    {
        const size_t before = m_roots.size();
        emit m_doc.sig_parseSvg(text.toStdWString(), name, {}, {}, MaterialType_Shape, 0);
        // Once this runs on the worker, the request before it is done.
        QMetaObject::invokeMethod(
            m_doc.svgParse(), [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return m_roots.size() > before ? m_roots.back().get() : nullptr;
    }

private:
    CSVGDocument& m_doc;
    std::vector<std::unique_ptr<CSVGElement>> m_roots;
};

QVector<CSVGElement*> build(CSVGDocument& doc, const QString& text)
{
    return svgfx::detachedShapes(doc, text);
}

// One live element of the design, built from SVG text.
CSVGElement* addLive(CSVGDocument& doc, const QString& text)
{
    CSVGElement* e = build(doc, text).value(0);
    doc.GetRootSVGElement()->addChild(e, true, true);
    doc.AddElementToArea(shape(e));
    return e;
}

NodePtr shapeNode(const QString& name, const QString& path)
{
    ShapeNode_JSON* s = nullptr;
    NodePtr node = makeNode(&s);
    s->name = name;
    s->cutType = NodeCutType::Base;
    s->path = path;
    return node;
}

QRectF bounds(CSVGElement* e)
{
    return shape(e)->GetPainterPath().boundingRect();
}

int idNumber(CSVGElement* e)
{
    const QString id = attr(e, L"id");
    return id.mid(id.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

// The drawn leaves under `e` (groups and merges opened), in tree order.
void collectLeaves(CSVGElement* e, std::vector<CSVGElementShape*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        const unsigned short t = child->getNodeType();
        if (t == SVGNode::G || t == SVGNode::Merge || t == SVGNode::Distort)
            collectLeaves(child, out);
        else
            out.push_back(shape(child));
    }
}

// Kind and box of every leaf under `e`, the boxes taken from the top left
// of all of them.
QStringList leafOutlines(CSVGElement* e)
{
    std::vector<CSVGElementShape*> leaves;
    collectLeaves(e, leaves);
    QRectF all;
    for (CSVGElementShape* leaf : leaves)
        all |= leaf->GetPainterPath().boundingRect();
    QStringList out;
    for (CSVGElementShape* leaf : leaves) {
        const QRectF r = leaf->GetPainterPath().boundingRect().translated(-all.topLeft());
        out << QStringLiteral("%1 %2,%3 %4x%5")
                   .arg(ws(leaf->getTagName()))
                   .arg(r.x(), 0, 'f', 2)
                   .arg(r.y(), 0, 'f', 2)
                   .arg(r.width(), 0, 'f', 2)
                   .arg(r.height(), 0, 'f', 2);
    }
    return out;
}

}  // namespace

class TestParseWorker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void svgTextReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tree");

        QTest::newRow("elements and attributes") << "<svg width=\"10\" height='20'><rect x=\"1\"/></svg>"
                                                 << "g[svg(height=20 width=10)[rect(x=1)]]";
        QTest::newRow("declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg/>"
                                     << "g[comment{<?xml version=\"1.0\" encoding=\"UTF-8\"?>} svg]";
        QTest::newRow("document type") << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"><svg/>"
                                       << "g[DOCTYPE{<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">} svg]";
        QTest::newRow("comment with markup") << "<g><!-- a <b> --></g>"
                                             << "g[g[comment{<!-- a <b> -->}]]";
        QTest::newRow("character data") << "<g><![CDATA[ a>b ]]></g>"
                                        << "g[g[[CDATA[{<![CDATA[ a>b ]]>}]]";
        QTest::newRow("character data without a blank") << "<g><![CDATA[.a{fill:red}]]></g> <rect/>"
                                                        << "g[g[[CDATA[{<![CDATA[.a{fill:red}]]>}] rect]";
        QTest::newRow("declaration without any blank") << "<!foo>"
                                                       << "g[comment{<!foo>}]";
        QTest::newRow("self-closing leaves the group current") << "<g><rect/><circle r=\"2\"/></g><path/>"
                                                               << "g[g[rect circle(r=2)] path]";
        QTest::newRow("both quotes") << "<rect a='1' b=\"2\" c='say \"hi\"' d=\"it's\"/>"
                                     << "g[rect(a=1 b=2 c=say \"hi\" d=it's)]";
        QTest::newRow("entities decoded") << "<g title=\"a&amp;b\">x &lt; y</g>"
                                          << "g[g(title=a&b){x < y}]";
        QTest::newRow("preserved blanks in the first run")
            << "<text xml:space=\"preserve\"><x>  Hi</x>   <y>  Yo</y></text>"
            << "g[text(font-size=12pt xml:space=preserve)[x{  Hi} y{Yo}]]";
        QTest::newRow("blanks skipped without preserve") << "<text><x>  Hi</x></text>"
                                                         << "g[text(font-size=12pt)[x{Hi}]]";
        QTest::newRow("only the first preserving text")
            << "<text xml:space=\"preserve\"><x>a</x></text><text xml:space=\"preserve\"><y>  b</y></text>"
            << "g[text(font-size=12pt xml:space=preserve)[x{a}] text(font-size=12pt xml:space=preserve)[y{b}]]";
        QTest::newRow("more closing than opening") << "</g></g><rect/>"
                                                   << "g[rect]";
        QTest::newRow("end tags past the root close nothing")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg></svg><g></g><rect/>"
            << "g[svg(xmlns=http://www.w3.org/2000/svg) g rect]";
        QTest::newRow("text after the last tag") << "<g/>tail"
                                                 << "g[g]";
        QTest::newRow("blanks only") << " \t\r\n "
                                     << "g";
        QTest::newRow("unterminated comment") << "<g/><!-- open <rect/>"
                                              << "g[g]";
        QTest::newRow("unterminated start tag") << "<g><rect x=\"1\""
                                                << "g[g[rect(x=1)]]";
        QTest::newRow("unterminated tag name") << "<g><rect"
                                               << "g[g]";
        QTest::newRow("unterminated quote") << "<rect x=\"1 y=2/>"
                                            << "g[rect(x=)]";
        QTest::newRow("attribute without value") << "<rect x/>"
                                                 << "g[rect]";
        QTest::newRow("unterminated character data") << "<g><![CDATA[ x"
                                                     << "g[g[[CDATA[]]";
        QTest::newRow("unterminated declaration") << "<?xml version"
                                                  << "g";
        QTest::newRow("unterminated end tag") << "<g></g"
                                              << "g[g]";
        QTest::newRow("lone angle bracket") << "<g/><"
                                            << "g[g]";
        QTest::newRow("unterminated document type") << "<!DOCTYPE svg"
                                                    << "g[DOCTYPE]";
        // Elements of another namespace and what they hold are no SVG
        // content, unless they give the SVG namespace again.
        QTest::newRow("a group of another namespace")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\"><g xmlns=\"http://example.org/x\"><rect/><g "
               "xmlns=\"http://www.w3.org/2000/svg\"><circle/></g></g><rect/></svg>"
            << "g[svg(xmlns=http://www.w3.org/2000/svg)[g!(xmlns=http://example.org/x)[rect! "
               "g(xmlns=http://www.w3.org/2000/svg)[circle]] rect]]";
        QTest::newRow("characters of a kept element around what it holds")
            << "<metadata><x:n xmlns:x=\"urn:x\">gh<x:m/> ij<!--c-->kl</x:n></metadata>"
            << "g[metadata[x:n(xmlns:x=urn:x){gh}[x:m text_node{ ij} comment{<!--c-->} text_node{kl}]]]";
        QTest::newRow("a link of another namespace inside a text")
            << "<text>Valid<a xmlns = 'http://example.org/x' fill=\"red\">Invalid</a></text>"
            << "g[text(font-size=12pt)[textcontent(font-size=12pt){Valid} a!(fill=red xmlns=http://example.org/x){Invalid}]]";
    }

    void svgTextReader()
    {
        QFETCH(QString, text);
        QFETCH(QString, tree);
        CSVGDocument doc;
        SvgResults results(doc);
        CSVGElement* root = results.read(text);
        QVERIFY(root);
        QCOMPARE(describe(root), tree);
        QVERIFY(!root->getParentNode());
    }

    void emptyTextAnswersNothingAndNamesTheRoot()
    {
        CSVGDocument doc;
        SvgResults results(doc);
        QVERIFY(!results.read(QString()));
        CSVGElement* named = results.read(QStringLiteral("<g/>"), QStringLiteral("Star"));
        QVERIFY(named);
        QCOMPARE(attr(named, L"name"), QStringLiteral("Star"));
        CSVGElement* unnamed = results.read(QStringLiteral("<g/>"));
        QVERIFY(unnamed);
        QVERIFY(attr(unnamed, L"name").isEmpty());
    }

    void endOfParseStepRunsAtTheClosingTagOnly()
    {
        CSVGDocument doc;
        SvgResults results(doc);
        CSVGElement* closed = results.read(QStringLiteral("<style>.a{fill:red}</style>"));
        CSVGElement* open = results.read(QStringLiteral("<style>.b{fill:red}<x/>"));
        QVERIFY(closed && open);
        auto* closedSheet = static_cast<CSVGElementStyle*>(closed->getChild(0));
        auto* openSheet = static_cast<CSVGElementStyle*>(open->getChild(0));
        QCOMPARE(closedSheet->GetClassNames(), std::vector<std::wstring>{L"a"});
        QVERIFY(openSheet->GetClassNames().empty());
        // Sheets read on the worker wait for the GUI thread to register them.
        const auto& sheets = doc.GetStyleElements();
        QVERIFY(std::find(sheets.begin(), sheets.end(), closedSheet) == sheets.end());
        closedSheet->joinDocument();
        QVERIFY(doc.getClassByName(L"a"));
    }

    void deepNestingEndsTheWalk()
    {
        CSVGDocument doc;
        SvgResults results(doc);
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("<g>");
        CSVGElement* root = results.read(text);
        QVERIFY(root);
        int depth = 0;
        for (CSVGElement* e = root; e->getChildCount(); e = e->getChild(0))
            ++depth;
        QVERIFY(depth > 100);
        QVERIFY(depth <= 513);
    }

    void materialReadOnTheWorkerReachesTheDesign()
    {
        CSVGDocument doc;
        CSVGElement* existing = addLive(doc, QStringLiteral("<rect id=\"shared\" width=\"4\" height=\"4\"/>"));
        // Looked up on the worker thread as it hands the tree over.
        std::atomic<CSVGElement*> entryWhileRead{nullptr};
        connect(
            doc.svgParse(), &CSVGParse::sig_parseResult, doc.svgParse(),
            [&](CSVGElement*, QString, QVector<GoodsInfo>, QVector<QString>, MaterialType, qlonglong) {
                entryWhileRead = doc.getElementById(L"shared");
            },
            Qt::DirectConnection);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.LoadSVGBuff(
            L"<svg><style>.c{fill:#00FF00}</style><rect id=\"shared\" class=\"c\" width=\"10\" "
            L"height=\"10\"/></svg>",
            QStringLiteral("Leaf"), {}, {}, MaterialType_Shape, 0);
        QVERIFY(testsupport::waitForSignal(added));
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 2);
        // The worker never took over the design's id entry.
        QCOMPARE(entryWhileRead.load(), existing);
        QCOMPARE(doc.parseHandover().inFlightCount(), 0);
    }

    void materialStructureIsResolvedAsOnImport()
    {
        // Lengths in units, a symbol with its viewBox shown by a use and by
        // a use of that use, an unreferenced symbol, a nested svg viewport
        // and a clip given by a class of the material's own style sheet.
        const std::wstring material =
            L"<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='200' height='200'>"
            L"<style>.cut { clip-path: url(#half); }</style>"
            L"<defs>"
            L"<symbol id='star' viewBox='0 0 10 10'><path d='M5 0 L10 10 L0 10 Z'/></symbol>"
            L"<clipPath id='half'><rect x='0' y='0' width='200' height='110'/></clipPath>"
            L"</defs>"
            L"<rect x='0' y='0' width='10mm' height='0.5in'/>"
            L"<use id='one' xlink:href='#star' x='50' y='0' width='20' height='20'/>"
            L"<use xlink:href='#one' transform='translate(0 30) rotate(90 60 10)'/>"
            L"<symbol id='unused'><rect width='150' height='150'/></symbol>"
            L"<svg x='100' y='60' width='40' height='20' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5'/></svg>"
            L"<circle class='cut' cx='30' cy='110' r='20'/>"
            L"</svg>";
        CSVGDocument imported;
        imported.LoadFromBuff(material, QString());
        const QStringList expected = leafOutlines(imported.GetRootSVGElement());
        // 10mm x 0.5in; the symbol's 10 x 10 box shown 20 x 20; turned
        // about its middle; the viewport's 10 x 10 box centred in 40 x 20;
        // the circle's top half.
        QCOMPARE(expected, QStringList({"path 0.00,0.00 37.79x48.00", "path 50.00,0.00 20.00x20.00",
                                        "path 50.00,30.00 20.00x20.00", "path 110.00,60.00 20.00x20.00",
                                        "path 10.00,90.00 40.00x20.00"}));

        // The design holds an element with the symbol's id: the worker's
        // uses show the material's symbol, and the design keeps its entry.
        CSVGDocument doc;
        CSVGElement* existing = addLive(doc, QStringLiteral("<rect id=\"star\" width=\"4\" height=\"4\"/>"));
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.LoadSVGBuff(material, QStringLiteral("Stars"), {}, {}, MaterialType_Shape, 0);
        QVERIFY(testsupport::waitForSignal(added));
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        const std::vector<CSVGElement*>& top = doc.GetRootSVGElement()->childList();
        auto added_ = std::find_if(top.rbegin(), top.rend(),
                                   [existing](CSVGElement* e) { return e && e->IsShape() && e != existing; });
        QVERIFY(added_ != top.rend());
        QCOMPARE(leafOutlines(*added_), expected);
        QCOMPARE(doc.getElementById(L"star"), existing);
    }

    void pasteCopiesDetachedCopiesOfTheSelection()
    {
        CSVGDocument doc;
        CSVGElement* live = addLive(doc, QStringLiteral("<path d=\"M10 10 L60 10 L60 40 Z\" fill=\"#FF0000\"/>"));
        const QString liveId = attr(live, L"id");
        const QString liveD = attr(live, L"d");
        CSVGElement* root = doc.GetRootSVGElement();

        // What reaches the worker: copies outside the tree, never the live one.
        QVector<CSVGElement*> handed;
        quint64 handedSerial = 0;
        connect(
            &doc, &CSVGDocument::sig_pasteElement, this,
            [&](QVector<CSVGElement*> elements) {
                handed = elements;
                handedSerial = svgElementLife::serial(elements.value(0));
            },
            Qt::DirectConnection);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        // The worker waits while the copy it is lent is looked at here (it
        // frees the copy once done with it).
        QSemaphore parked;
        QSemaphore goOn;
        QMetaObject::invokeMethod(
            doc.svgParse(),
            [&]() {
                parked.release();
                goOn.acquire();
            },
            Qt::QueuedConnection);
        QVERIFY(parked.tryAcquire(1, testsupport::kDefaultWaitMs));
        doc.requestPaste({live});
        CSVGElement* lent = handed.size() == 1 ? handed.at(0) : nullptr;
        const bool detached = lent && !lent->getParentNode() && !root->hasChildElement(lent);
        const QString handedId = lent ? attr(lent, L"id") : QString();
        goOn.release();
        QCOMPARE(handed.size(), 1);
        QVERIFY(lent != live);
        QVERIFY(detached);
        QVERIFY(handedId.isEmpty());

        QVERIFY(testsupport::waitForSignal(added));
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        // The worker freed the copy it was lent.
        QVERIFY(!svgElementLife::isAlive(handed.at(0), handedSerial));
        QCOMPARE(doc.parseHandover().lentCount(), 0);
        QCOMPARE(doc.parseHandover().inFlightCount(), 0);

        QCOMPARE(root->getChildShapeCount(), 2);
        CSVGElement* copy = root->getChild(root->getChildCount() - 1);
        QVERIFY(copy != live);
        QVERIFY(attr(copy, L"id").startsWith(QStringLiteral("path_")));
        QVERIFY(attr(copy, L"id") != liveId);
        QCOMPARE(attr(copy, L"d"), ws(global.pathToString(shape(live)->GetOriginalPath())));
        QCOMPARE(attr(copy, L"fill"), QStringLiteral("#FF0000"));
        const QRectF r = shape(live)->getRect();
        QCOMPARE(attr(copy, L"rect-x"), ws(global.ftostring(static_cast<float>(r.x()))));
        QCOMPARE(attr(copy, L"rect-width"), ws(global.ftostring(static_cast<float>(r.width()))));
        QCOMPARE(shape(copy)->getRect(), r);
        QCOMPARE(bounds(copy), bounds(live));
        // The source is as it was.
        QCOMPARE(attr(live, L"id"), liveId);
        QCOMPARE(attr(live, L"d"), liveD);
        QCOMPARE(doc.getElementById(liveId.toStdWString()), live);
    }

    void pasteOfGroupsAndTexts()
    {
        CSVGDocument doc;
        CSVGElement* group = addLive(doc, QStringLiteral("<g><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                                                         "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\"/></g>"));
        // Texts sit on their baseline: y 40 keeps the whole paste on the canvas, so nothing is pulled back.
        CSVGElement* text = addLive(
            doc, QStringLiteral("<text y=\"40\" font-family=\"%1\" font-size=\"20\">Hi</text>").arg(testFontFamily()));
        QVERIFY(group && text);
        QCOMPARE(group->getChildCount(), 2u);
        QVERIFY(!static_cast<CSVGElementText*>(text)->GetTextPaths().isEmpty());
        CSVGElement* root = doc.GetRootSVGElement();
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.requestPaste({group, text});
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(root->getChildShapeCount(), 4);

        CSVGElement* groupCopy = root->getChild(root->getChildCount() - 2);
        CSVGElement* textCopy = root->getChild(root->getChildCount() - 1);
        QCOMPARE(ws(groupCopy->getTagName()), QStringLiteral("g"));
        QCOMPARE(groupCopy->getChildCount(), 2u);
        std::set<QString> ids{attr(group, L"id"), attr(group->getChild(0), L"id"), attr(group->getChild(1), L"id")};
        for (CSVGElement* e : {groupCopy, groupCopy->getChild(0), groupCopy->getChild(1)})
            QVERIFY(ids.insert(attr(e, L"id")).second);
        // The children are copied before the group takes its new id.
        QVERIFY(idNumber(groupCopy->getChild(1)) < idNumber(groupCopy));
        QCOMPARE(bounds(groupCopy->getChild(1)), bounds(group->getChild(1)));

        QCOMPARE(ws(textCopy->getTagName()), QStringLiteral("text"));
        QCOMPARE(ws(textCopy->getNodeValue()), QStringLiteral("Hi"));
        QCOMPARE(static_cast<CSVGElementText*>(textCopy)->GetTextPaths().size(),
                 static_cast<CSVGElementText*>(text)->GetTextPaths().size());
        QCOMPARE(bounds(textCopy), bounds(text));
    }

    void liveElementsHandedToTheWorkerAreRefusedUnread()
    {
        CSVGDocument doc;
        CSVGElement* live = addLive(doc, QStringLiteral("<rect width=\"5\" height=\"5\"/>"));
        const quint64 serial = svgElementLife::serial(live);
        QSignalSpy results(doc.svgParse(), &CSVGParse::sig_pasteResult);
        QTest::ignoreMessage(QtWarningMsg, "CSVGParse: paste refused an element the document did not lend");
        emit doc.sig_pasteElement({live});
        QMetaObject::invokeMethod(
            doc.svgParse(), [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(results.count(), 1);
        QVERIFY(results.at(0).at(0).value<QVector<CSVGElement*>>().isEmpty());
        QVERIFY(svgElementLife::isAlive(live, serial));
        QCOMPARE(doc.GetRootSVGElement()->getChildShapeCount(), 1);
    }

    void projectNodesBecomeOneEntryEach()
    {
        CSVGDocument doc;
        QVector<int> entries;
        connect(doc.svgParse(), &CSVGParse::sig_parseProjectResult, this,
                [&](QVector<CSVGElement*> elements, const ProjectJsonInfo&, bool, bool) {
                    for (CSVGElement* e : elements)
                        entries.append(e ? 1 : 0);
                });
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        QSignalSpy make(&doc, &CSVGDocument::sig_makeProject);
        ProjectJsonInfo info;
        info.projectName = QStringLiteral("Card");
        info.canvasScale = 2.0f;
        doc.addProjectData({shapeNode("A", "M0,0;L10,0;L10,10;Z;"), makeNode<Node_JSON>(), makeNode<GroupNode_JSON>(),
                            shapeNode("B", "M20,20;L30,20;L30,30;Z;")},
                           info, false, true);
        QVERIFY(testsupport::waitForSignal(loaded));
        QCOMPARE(entries, (QVector<int>{1, 0, 0, 1}));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 2);
        QCOMPARE(attr(root->getChild(0), L"name"), QStringLiteral("A"));
        QCOMPARE(attr(root->getChild(1), L"name"), QStringLiteral("B"));
        QCOMPARE(doc.getScale(), 2.0f);
        QCOMPARE(make.count(), 1);
        QCOMPARE(make.at(0).at(0).value<ProjectJsonInfo>().projectName, QStringLiteral("Card"));
    }

    // Pictures inside a material or a project that the loader refuses (a
    // drawing under a picture's label, a picture past the size cap) are
    // told once, beside the content that did arrive; good pictures alone
    // tell nothing.
    void refusedPicturesAreToldOnce_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<QByteArrayList>("pictures");
        QTest::addColumn<bool>("told");
        const QByteArray fine = testsupport::pngBytes(QImage(QSize(6, 4), QImage::Format_RGB32));
        const QByteArray drawing = testsupport::drawingSvgz();
        const QByteArray huge = testsupport::pngHeaderOf(16000, 16000);
        for (const bool project : {false, true}) {
            const char* road = project ? "project" : "material";
            QTest::addRow("%s, fine", road) << project << QByteArrayList{fine} << false;
            QTest::addRow("%s, a drawing", road) << project << QByteArrayList{fine, drawing} << true;
            QTest::addRow("%s, two past the cap", road) << project << QByteArrayList{huge, huge, fine} << true;
        }
    }
    void refusedPicturesAreToldOnce()
    {
        QFETCH(bool, project);
        QFETCH(QByteArrayList, pictures);
        QFETCH(bool, told);
        CSVGDocument doc;
        QSignalSpy warned(&doc, &CSVGDocument::sig_showWarnContent);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        if (project) {
            QList<NodePtr> nodes{shapeNode("A", "M0,0;L10,0;L10,10;Z;")};
            for (const QByteArray& bytes : pictures) {
                ImageNode_JSON* image = nullptr;
                nodes.append(makeNode(&image));
                image->name = QStringLiteral("picture");
                image->srcImage = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
                image->srcWidth = 6;
                image->srcHeight = 4;
                image->path = QStringLiteral("M0,0;L6,0;L6,4;L0,4;Z;");
            }
            doc.addProjectData(nodes, ProjectJsonInfo(), false, true);
            QVERIFY(testsupport::waitForSignal(loaded));
        } else {
            QString text = QStringLiteral("<svg><rect width=\"10\" height=\"10\"/>");
            for (const QByteArray& bytes : pictures)
                text += QStringLiteral("<image width=\"6\" height=\"4\" xlink:href=\"data:image/png;base64,%1\"/>")
                            .arg(QString::fromLatin1(bytes.toBase64()));
            doc.LoadSVGBuff((text + QStringLiteral("</svg>")).toStdWString(), QStringLiteral("M"), {}, {},
                            MaterialType_Shape, 0);
            QVERIFY(testsupport::waitForSignal(added));
        }
        QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        QVERIFY(doc.GetRootSVGElement()->getChildShapeCount() >= 1);
        QCOMPARE(warned.count(), told ? 1 : 0);
        if (told)
            QCOMPARE(warned.at(0).at(0).toString(), ImgLoader::refusedInFileText());
    }

    void phraseBecomesOneGroupInNodeOrder()
    {
        CSVGDocument doc;
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.addPhraseData(
            {shapeNode("A", "M0,0;L10,0;L10,10;Z;"), makeNode<Node_JSON>(), shapeNode("B", "M20,0;L30,0;L30,10;Z;")});
        QVERIFY(testsupport::waitForSignal(added));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 1);
        CSVGElement* group = root->getChild(0);
        QCOMPARE(ws(group->getTagName()), QStringLiteral("g"));
        QCOMPARE(group->getChildCount(), 2u);
        QCOMPARE(ws(group->getChild(0)->getTagName()), QStringLiteral("path"));
        QCOMPARE(attr(group->getChild(0), L"name"), QStringLiteral("A"));
        QCOMPARE(attr(group->getChild(1), L"name"), QStringLiteral("B"));
    }

    void resultsThatNeverArriveAreFreed()
    {
        auto* doc = new CSVGDocument;
        ResultRecorder recorder;
        QSemaphore emitted;
        connect(
            doc->svgParse(), &CSVGParse::sig_parseProjectResult, doc->svgParse(),
            [&](QVector<CSVGElement*> elements, const ProjectJsonInfo&, bool, bool) {
                for (CSVGElement* e : elements)
                    recorder.record(e);
                emitted.release();
            },
            Qt::DirectConnection);
        doc->addProjectData({shapeNode("A", "M0,0;L10,0;L10,10;Z;"), shapeNode("B", "M0,0;L5,5;")}, ProjectJsonInfo(),
                            true, true);
        // A copy lent to the worker that it never gets to read.
        CSVGElement* live = addLive(*doc, QStringLiteral("<rect width=\"5\" height=\"5\"/>"));
        CSVGElement* lent = doc->lendToWorker({live}).value(0);
        recorder.record(lent);
        // The result is on its way to the GUI thread, which never takes it.
        QVERIFY(emitted.tryAcquire(1, 5000));
        QCOMPARE(recorder.count(), 3);
        QCOMPARE(recorder.alive(), 3);
        delete doc;
        QCOMPARE(recorder.alive(), 0);
    }

    void idsStayUniqueWhileBothThreadsMakeElements()
    {
        CSVGDocument doc;
        QList<NodePtr> nodes;
        for (int i = 0; i < 150; ++i)
            nodes.append(shapeNode(QString::number(i), "M0,0;L10,0;L10,10;Z;"));
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        doc.addProjectData(nodes, ProjectJsonInfo(), true, true);
        std::set<std::wstring> guiIds;
        while (doc.isBusy() && guiIds.size() < 20000) {
            CSVGElement* e = doc.createElement(L"path");
            e->setAttribute(L"id", doc.GenerateId(L"path"), true);
            QVERIFY(guiIds.insert(e->getAttribute(L"id")).second);
            delete e;
            if (guiIds.size() % 100 == 0)
                QCoreApplication::processEvents();
        }
        QVERIFY(testsupport::waitForSignal(loaded));
        std::set<std::wstring> built;
        for (CSVGElement* e : doc.GetRootSVGElement()->childList()) {
            const std::wstring id = e->getAttribute(L"id");
            QVERIFY(built.insert(id).second);
            QVERIFY(!guiIds.count(id));
            QCOMPARE(doc.getElementById(id), e);
        }
        QCOMPARE(built.size(), size_t(150));
    }

    // The document goes while its worker is half-way through a paste: the
    // work stops at the worker's next check, what it built is freed before
    // the destructor returns, and nothing is built for the document after.
    void documentGoingStopsAPasteHalfWay()
    {
        const int before = svgElementLife::liveCount();
        auto doc = std::make_unique<CSVGDocument>();
        QVector<CSVGElement*> live;
        for (int i = 0; i < 120; ++i)
            live << addLive(*doc, QStringLiteral("<rect x=\"%1\" width=\"5\" height=\"5\"/>").arg(i * 10));
        const std::shared_ptr<DocumentLink> link = doc->svgParse()->documentLink();
        // At its 60th check the worker holds its lease and 59 new copies; it
        // waits there until the document asks it to stop. A document that
        // never asks leaves it waiting no longer than a healthy step gets;
        // what the worker touches then outlives this test.
        struct Pause {
            std::atomic<int> checks{0};
            std::atomic<bool> askedToStop{false};
            std::atomic<bool> over{false};
            QSemaphore halfWay;
            QSemaphore stopAsked;
        };
        const auto pause = std::make_shared<Pause>();
        DocumentLink* const worksFor = link.get();  // holds the hooks
        link->setCancelHook([pause] { pause->stopAsked.release(); });
        link->setCheckHook([pause, worksFor] {
            if (++pause->checks != 60)
                return;
            pause->halfWay.release();
            pause->askedToStop = pause->stopAsked.tryAcquire(1, testsupport::kDefaultWaitMs) && worksFor->cancelled();
            pause->over = true;
        });
        QSignalSpy added(doc.get(), &CSVGDocument::sig_addElement);
        doc->requestPaste(live);
        QVERIFY(pause->halfWay.tryAcquire(1, 60000));
        QPointer<QThread> thread = doc->parseThread();
        doc.reset();
        QCOMPARE(added.count(), 0);
        QCOMPARE(svgElementLife::liveCount(), before);
        QTRY_VERIFY(pause->over);
        QVERIFY(pause->askedToStop);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QCOMPARE(pause->checks.load(), 60);
        QCOMPARE(svgElementLife::liveCount(), before);
    }

    // The document goes while its worker computes a boolean: the outline
    // arithmetic runs without the lease, so the destructor waits neither for
    // it nor for the thread, and the worker, once it goes on, touches
    // nothing of the document.
    void documentGoingDuringABooleanDoesNotWaitForIt()
    {
        const int before = svgElementLife::liveCount();
        auto doc = std::make_unique<CSVGDocument>();
        QVector<CSVGElement*> selection;
        for (int i = 0; i < 4; ++i)
            selection << addLive(*doc, QStringLiteral("<rect x=\"%1\" width=\"20\" height=\"20\"/>").arg(i * 10));
        const std::shared_ptr<DocumentLink> link = doc->svgParse()->documentLink();
        QSemaphore computing;
        QSemaphore goOn;
        std::atomic<bool> paused{false};
        link->setCheckHook([&] {
            if (link->heldByCurrentThread() || paused.exchange(true))
                return;
            computing.release();
            goOn.acquire();
        });
        doc->requestLayerMerge(selection, new UndoCommandComposite(doc.get()), MERGE_DIFFERENCE);
        QVERIFY(computing.tryAcquire(1, 60000));
        QPointer<QThread> thread = doc->parseThread();
        // A destructor that waited would come back only once rescued.
        testsupport::StuckGuiRescue rescue([&] { goOn.release(); });
        doc.reset();
        QVERIFY(rescue.back());
        // The lent copies and the composite went with the document.
        QCOMPARE(svgElementLife::liveCount(), before);
        QVERIFY(thread && thread->isRunning());
        goOn.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 60000);
        QCOMPARE(svgElementLife::liveCount(), before);
    }

    // Letting a document go never waits for its worker: with no lease in
    // hand the link is cut at once; with one in hand the work is cancelled,
    // the caller is told once the holder has let the lease go (a nested
    // lease's end is not that), and no lease reaches the document after the
    // cut that follows.
    void cuttingALinkDoesNotWaitForTheLeaseInHand()
    {
        CSVGDocument doc;
        {
            DocumentLink idle(&doc);
            int told = 0;
            QVERIFY(idle.cutOrNotify([&] { ++told; }));
            QVERIFY(idle.isCut());
            QCOMPARE(told, 0);
        }
        DocumentLink link(&doc);
        QSemaphore holding;
        QSemaphore goOn;
        std::atomic<int> told{0};
        std::atomic<bool> toldInsideTheOuterLease{false};
        std::atomic<bool> reachedAfterTheCut{false};
        std::thread worker([&] {
            {
                DocumentLink::Lease outer(&link);
                holding.release();
                goOn.acquire();
                {
                    DocumentLink::Lease inner(&link);
                }
                toldInsideTheOuterLease = told.load() > 0;
            }
            // Told by now; the caller cuts, then a new lease finds nothing.
            goOn.acquire();
            DocumentLink::Lease later(&link);
            reachedAfterTheCut = bool(later);
        });
        // A failed check below still lets the worker end.
        const auto joined = qScopeGuard([&] {
            if (worker.joinable()) {
                goOn.release(2);
                worker.join();
            }
        });
        QVERIFY(holding.tryAcquire(1, testsupport::kDefaultWaitMs));
        QVERIFY(!link.cutOrNotify([&] { ++told; }));
        QVERIFY(link.cancelled());
        goOn.release();
        QVERIFY(testsupport::waitUntil([&] { return told.load() == 1; }));
        QVERIFY(link.cutOrNotify([&] { ++told; }));
        goOn.release();
        worker.join();
        QVERIFY(!toldInsideTheOuterLease);
        QVERIFY(!reachedAfterTheCut);
        QCOMPARE(told.load(), 1);
        QVERIFY(link.isCut());
    }

    // A thread other than the document's that makes elements or ids of it
    // without a lease is reported, once per document; one holding a lease
    // is not.
    void threadsReachingTheDocumentWithoutALeaseAreReported()
    {
        CSVGDocument doc;
        const std::shared_ptr<DocumentLink> link = doc.svgParse()->documentLink();
        opsfx::LogCapture log;
        const auto reports = [&log] {
            return log.lines().filter(QStringLiteral("called from another thread without a lease"));
        };
        std::thread leased([&] {
            DocumentLink::Lease lease(link);
            delete lease->createElement(L"path");
            lease->GenerateId(L"path");
        });
        leased.join();
        QCOMPARE(reports(), QStringList());
        std::thread bare([&] {
            delete doc.createElement(L"path");
            doc.GenerateId(L"path");
            delete doc.createElement(L"rect");
        });
        bare.join();
        const QStringList once = reports();
        QCOMPARE(once.size(), 1);
        QVERIFY2(once.first().contains(QLatin1String("createElement called")), qPrintable(once.first()));
    }

    void closedOutlines_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<bool>("closed");
        QPainterPath square;
        square.addRect(0, 0, 10, 10);
        QPainterPath open;
        open.moveTo(0, 0);
        open.lineTo(10, 0);
        QPainterPath both = square;
        both.moveTo(20, 0);
        both.lineTo(30, 0);
        QPainterPath almost;
        almost.moveTo(0, 0);
        almost.lineTo(10, 0);
        almost.lineTo(1e-13, 0);
        QPainterPath notQuite;
        notQuite.moveTo(0, 0);
        notQuite.lineTo(10, 0);
        notQuite.lineTo(1e-6, 0);
        QPainterPath roundCurve;
        roundCurve.moveTo(0, 0);
        roundCurve.cubicTo(10, -10, 20, 10, 30, 0);
        roundCurve.cubicTo(20, 20, 10, 20, 0, 0);
        QPainterPath openCurve;
        openCurve.moveTo(0, 0);
        openCurve.cubicTo(10, -10, 20, 10, 30, 0);
        QPainterPath curveThenOpen = roundCurve;
        curveThenOpen.moveTo(40, 0);
        curveThenOpen.cubicTo(40, 10, 50, 10, 50, 0);
        QPainterPath loneMoves = square;
        loneMoves.moveTo(50, 50);
        QPainterPath loneMoveBetween;
        loneMoveBetween.moveTo(5, 5);
        loneMoveBetween.addRect(0, 0, 10, 10);
        QTest::newRow("empty") << QPainterPath() << true;
        QTest::newRow("square") << square << true;
        QTest::newRow("curves back to the start") << roundCurve << true;
        QTest::newRow("open curve") << openCurve << false;
        QTest::newRow("closed curves, then an open one") << curveThenOpen << false;
        QTest::newRow("square and a lone move at the end") << loneMoves << true;
        QTest::newRow("a lone move, then a square") << loneMoveBetween << true;
        QTest::newRow("open line") << open << false;
        QTest::newRow("closed and open") << both << false;
        QTest::newRow("end 1e-13 from a zero start") << almost << true;
        QTest::newRow("end 1e-6 away") << notQuite << false;
    }

    void closedOutlines()
    {
        QFETCH(QPainterPath, path);
        QFETCH(bool, closed);
        QCOMPARE(CSVGParse::isCloseedPath(path), closed);
    }
};

DORVIK_TEST_GUI_MAIN(TestParseWorker)
#include "tst_parse_worker.moc"
