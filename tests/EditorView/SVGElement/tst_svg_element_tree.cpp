// Element node base: tree edits and their bookkeeping, attributes, XML text,
// cloning and destruction, collectors and subtree queries.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementEscape.h"
#include "SVGElementClipPath.h"
#include "SVGElementComment.h"
#include "SVGElementStyle.h"

#include <QRandomGenerator>

#include <map>
#include <memory>

using namespace fixtures;

namespace {

QStringList tags(const QList<CSVGElement*>& list)
{
    QStringList out;
    for (CSVGElement* e : list)
        out << ws(e->getAttribute(L"id").empty() ? e->getTagName() : e->getAttribute(L"id"));
    return out;
}

// Counts releases, to see that a parent releases its children.
class CountedElement : public CSVGElement {
public:
    CountedElement(CSVGDocument* doc, int* counter) : CSVGElement(doc, L"counted", 0), m_counter(counter) {}
    ~CountedElement() override { ++*m_counter; }

private:
    int* m_counter;
};

}  // namespace

class TestSvgElementTree : public QObject {
    Q_OBJECT

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void setAttributeRules()
    {
        CSVGElement* e = doc->createElement(L"title");
        doc->SetModify(false);
        e->setAttrChange(false);

        e->setAttribute(L"clip-path", L"url(#c)", true);
        QCOMPARE(ws(e->getAttribute(L"clip-path")), QString());
        QVERIFY(!doc->IsModify());
        QVERIFY(!e->IsAttrChange());
        QVERIFY(!e->getAttrNames().count(L"clip-path"));

        e->setAttribute(L"name", L"Star", false);
        QCOMPARE(ws(e->getNameCopy()), QStringLiteral("Star"));
        QCOMPARE(ws(e->getAttribute(L"name")), QStringLiteral("Star"));
        QVERIFY(!e->IsAttrChange());
        QVERIFY(!doc->IsModify());

        e->setAttribute(L"id", L"", false);
        QVERIFY(doc->GetIdsSet().count(L""));
        QCOMPARE(doc->getElementById(L""), static_cast<CSVGElement*>(nullptr));  // empty ids never resolve

        e->setAttribute(L"fill", L"", false);
        QVERIFY(e->getAttrNames().count(L"fill"));
        QVERIFY(!ws(e->getAttrxml()).contains(QStringLiteral("fill")));

        // notify marks the document and the subtree.
        CSVGElement* child = doc->createElement(L"desc");
        e->addChild(child, false, false);
        e->setAttrChange(false);
        child->setAttrChange(false);
        doc->SetModify(false);
        e->setAttribute(L"x", L"1", true);
        QVERIFY(doc->IsModify());
        QVERIFY(e->IsAttrChange());
        QVERIFY(child->IsAttrChange());

        // The start tag is rebuilt after every change.
        // (attributes in ascending attribute index: "x" comes before "name")
        QCOMPARE(ws(e->getAttrxml()), QStringLiteral("<title x=\"1\" name=\"Star\""));
        e->setAttribute(L"x", L"2", false);
        QCOMPARE(ws(e->getAttrxml()), QStringLiteral("<title x=\"2\" name=\"Star\""));
        e->delAttribute(L"x");
        QCOMPARE(ws(e->getAttrxml()), QStringLiteral("<title name=\"Star\""));
        QCOMPARE(e->getFloatAttribute(L"x"), 0.0f);
        QCOMPARE(e->getIntAttribute(L"x"), -1);
        e->setFloatAttribute(L"x", 2.5f, false);
        QCOMPARE(ws(e->getAttribute(L"x")), QStringLiteral("2.50"));
        QCOMPARE(e->getIntAttribute(L"x"), 2);
        delete e;
    }

    // An attribute may be given a value the element holds itself (read in
    // place with attributeAt) while the new entry makes room among the
    // others: the value arrives whole, and an id given that way is the one
    // registered.
    void attributesSetFromTheirOwnValues()
    {
        // Entries before the one read (they move it along) and after it
        // (the store grows).
        std::unique_ptr<CSVGElement> plain(doc->createElement(L"title"));
        plain->setAttribute(L"name", L"a value longer than any short text", false);
        for (const wchar_t* other : {L"x", L"y", L"width", L"height", L"d"})
            plain->setAttribute(other, std::wstring(L"another value, of ") + other, false);
        const int name = global.getIndexByAttrName(L"name");
        for (const wchar_t* before : {L"fill", L"stroke", L"opacity", L"rx", L"ry", L"cx", L"cy", L"points"}) {
            plain->setAttribute(before, plain->attributeAt(name), false);
            QCOMPARE(ws(plain->getAttribute(before)), QStringLiteral("a value longer than any short text"));
        }
        for (int i = 0; i < 40; ++i) {
            const std::wstring after = L"copy-" + std::to_wstring(i);
            plain->setAttribute(after, plain->attributeAt(name), false);
            QCOMPARE(ws(plain->getAttribute(after)), QStringLiteral("a value longer than any short text"));
        }
        QCOMPARE(ws(plain->getAttribute(L"name")), QStringLiteral("a value longer than any short text"));
        plain->setAttribute(L"id", plain->attributeAt(global.getIndexByAttrName(L"copy-39")), false);
        QCOMPARE(doc->getElementById(L"a value longer than any short text"), plain.get());

        // A style property taken from another property of the same shape.
        std::unique_ptr<TestRect> shape(rect(doc.get(), 0, 0, 10, 10));
        shape->setAttribute(L"stroke", L"#123456 as long as it gets", false);
        const int stroke = global.getIndexByAttrName(L"stroke");
        for (const wchar_t* name : {L"fill", L"stop-color", L"font-family", L"visibility", L"display"})
            shape->setAttribute(name, shape->attributeAt(stroke), true);
        for (const wchar_t* name : {L"fill", L"stop-color", L"font-family", L"visibility", L"display"}) {
            QCOMPARE(ws(shape->getAttribute(name)), QStringLiteral("#123456 as long as it gets"));
            QCOMPARE(ws(shape->storedAttributes().value(global.getIndexByAttrName(name))),
                     QStringLiteral("#123456 as long as it gets"));
        }
    }

    // The attribute map answers as an ordered map does, whatever mix of
    // indices it holds: negative ones, those it finds by its marks (from 0,
    // across the words of marks) and those past them, which it searches;
    // few entries (kept where they were added) or many (kept in order),
    // and a map that grows from the first to the second.
    void attributeMapAnswersAsAnOrderedMap()
    {
        struct Range {
            const char* name;
            int low;
            int high;  // exclusive
        };
        const std::vector<Range> ranges = {
            {"marked", 0, 256},
            {"first word", 0, 64},
            {"word edges", 62, 130},
            {"past the marks", 250, 400},
            {"with negative indices", -5, 300},
            {"long tail", 256, 2000},
            {"few entries", 0, 20},
            {"few entries, negative and marked", -3, 17},
            {"few entries, marked and past the marks", 246, 266},
            {"about as many entries as kept where added", 20, 56},
        };
        for (const Range& range : ranges) {
            QRandomGenerator random(static_cast<quint32>(range.high - range.low));
            SVGAttributeMap map;
            std::map<int, std::wstring> reference;
            const auto context = [&range](int step) {
                return QStringLiteral("%1, step %2").arg(QLatin1String(range.name)).arg(step).toUtf8();
            };
            for (int step = 0; step < 3000; ++step) {
                const int key = random.bounded(range.low, range.high);
                const std::wstring value = L"value " + std::to_wstring(random.bounded(1000));
                switch (random.bounded(6)) {
                case 0:
                case 1:
                    map.assign(key, value);
                    reference[key] = value;
                    break;
                case 2: {
                    // A value of the map itself, as elements pass them on.
                    const std::wstring& own = map.empty() ? value : map.begin()->second;
                    const std::wstring expected = own;
                    QCOMPARE(map.assign(key, own), expected);
                    reference[key] = expected;
                    break;
                }
                case 3:
                    map[key] += L"+";
                    reference[key] += L"+";
                    break;
                case 4: QCOMPARE(map.erase(key), reference.erase(key)); break;
                default:
                    if (!map.empty() && random.bounded(2)) {
                        const auto at = map.begin() + random.bounded(static_cast<int>(map.size()));
                        reference.erase(at->first);
                        map.erase(at);
                    }
                    break;
                }
                QCOMPARE(map.size(), reference.size());
                const int probe = random.bounded(range.low, range.high);
                QVERIFY2(map.contains(probe) == (reference.count(probe) == 1), context(step).constData());
                QVERIFY2(map.valueRef(probe) == (reference.count(probe) ? reference[probe] : std::wstring()),
                         context(step).constData());
                QVERIFY2(map.find(probe) == map.end() || map.find(probe)->first == probe, context(step).constData());
            }
            const std::vector<std::pair<int, std::wstring>> entries(map.begin(), map.end());
            const std::vector<std::pair<int, std::wstring>> expected(reference.begin(), reference.end());
            QVERIFY2(entries == expected, range.name);
            for (const auto& entry : reference)
                QVERIFY2(map.value(entry.first) == entry.second, range.name);
            // The same entries added in another order make an equal map.
            SVGAttributeMap reversed;
            for (auto it = reference.rbegin(); it != reference.rend(); ++it)
                reversed.assign(it->first, it->second);
            QVERIFY2(reversed == map, range.name);
            if (!reference.empty()) {
                reversed.erase(reference.begin()->first);
                QVERIFY2(reversed != map, range.name);
            }

            // Copies answer alike; a cleared map holds nothing.
            SVGAttributeMap copy;
            copy = map;
            QVERIFY(copy == map);
            for (const auto& entry : reference)
                QVERIFY2(copy.valueRef(entry.first) == entry.second, range.name);
            copy.clear();
            for (const auto& entry : reference)
                QVERIFY2(!copy.contains(entry.first), range.name);
            copy.assign(range.low, L"again");
            QCOMPARE(copy.size(), size_t(1));
            QVERIFY(copy.begin()->first == range.low && copy.valueRef(range.low) == L"again");
        }
    }

    void nodeTypeOfTagsWithoutClass()
    {
        std::unique_ptr<CSVGElement> tref(doc->createElement(L"tref"));
        std::unique_ptr<CSVGElement> textPath(doc->createElement(L"textPath"));
        std::unique_ptr<CSVGElement> alt(doc->createElement(L"altGlyph"));
        std::unique_ptr<CSVGElement> other(doc->createElement(L"TextPath"));
        QCOMPARE(int(tref->getNodeType()), 88);
        QCOMPARE(int(textPath->getNodeType()), 86);
        QCOMPARE(int(alt->getNodeType()), 13);
        QCOMPARE(int(other->getNodeType()), 0);
    }

    void xmlText_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("depth 0") << 0 << QStringLiteral("<g id=\"g1\"> <rect width=\"5\" id=\"r\"/>\n</g>\n");
        QTest::newRow("depth 1") << 1 << QStringLiteral(" <g id=\"g1\">  <rect width=\"5\" id=\"r\"/>\n </g>\n");
        QTest::newRow("depth 7") << 7
                                 << QStringLiteral(
                                        "       <g id=\"g1\">        <rect width=\"5\" id=\"r\"/>\n"
                                        "       </g>\n");
    }

    void xmlText()
    {
        QFETCH(int, depth);
        QFETCH(QString, expected);
        CSVGElement* g = doc->createElement(L"g");
        g->setAttribute(L"id", L"g1", false);
        CSVGElement* r = doc->createElement(L"rect");
        r->setAttribute(L"id", L"r", false);
        r->setAttribute(L"width", L"5", false);  // written before the id whatever the order set
        g->addChild(r, true, false);
        doc->GetRootSVGElement()->addChild(g, true, false);
        std::wstring out;
        QVERIFY(g->Toxml(out, depth));
        QCOMPARE(ws(out), expected);
    }

    void xmlTextSpecialNodes()
    {
        // Text runs: no indentation before tspan/textcontent start tags, none
        // before text/tspan end tags, and no line break after a run: a break
        // inside a text would read back as a blank of the text.
        std::unique_ptr<CSVGElement> text(new CSVGElement(doc.get(), L"text", 85));
        auto* span = new CSVGElement(doc.get(), L"tspan", 89);
        span->setNodeValue(L"Hi", false);
        text->addChild(span, false, false);
        std::wstring out;
        text->Toxml(out, 2);
        QCOMPARE(ws(out), QStringLiteral("  <text><tspan>Hi</tspan></text>\n"));

        std::unique_ptr<CSVGElement> title(doc->createElement(L"title"));
        title->setNodeValue(L"Name", false);
        out.clear();
        title->Toxml(out, 2);
        // No indent before the end tag after characters alone: it would
        // read back as part of them and grow with every save.
        QCOMPARE(ws(out), QStringLiteral("  <title>Name</title>\n"));

        // Raw markup nodes write their value alone; the next element's
        // indentation follows on the same line.
        std::unique_ptr<CSVGElement> g(doc->createElement(L"g"));
        CSVGElement* comment = doc->createElement(L"comment_node");
        QCOMPARE(ws(comment->getTagName()), QStringLiteral("comment"));
        QCOMPARE(int(comment->getNodeType()), 7);
        comment->setNodeValue(L"<!-- a < b & c -->", false);
        g->addChild(comment, false, false);
        g->addChild(doc->createElement(L"rect"), false, false);
        out.clear();
        g->Toxml(out, 0);
        QCOMPARE(ws(out), QStringLiteral("<g><!-- a < b & c --> <rect/>\n</g>\n"));
    }

    void escapingRoundTrip()
    {
        std::unique_ptr<CSVGElement> t(doc->createElement(L"title"));
        const std::wstring name = L"Tom & \"Jerry\" <3";
        const std::wstring value = L"a<b && c>d";
        t->setAttribute(L"name", name, false);
        t->setNodeValue(value, false);
        std::wstring out;
        t->Toxml(out, 0);
        QCOMPARE(ws(out), QStringLiteral("<title name=\"Tom &amp; &quot;Jerry&quot; &lt;3\">"
                                         "a&lt;b &amp;&amp; c&gt;d</title>\n"));
        // What the reader decodes gives the original texts back.
        QCOMPARE(ws(SVGEscape::decode(SVGEscape::attribute(name))), ws(name));
        QCOMPARE(ws(SVGEscape::decode(SVGEscape::text(value))), ws(value));
        QCOMPARE(ws(SVGEscape::decode(L"&#65;&#x42;&apos;&unknown;&#xZZ;& x")),
                 QStringLiteral("AB'&unknown;&#xZZ;& x"));
        // A reference to a character XML does not allow reads as nothing,
        // as the writer leaves such a character out.
        QCOMPARE(ws(SVGEscape::decode(L"A&#1;B&#xFFFE;C&#x1F;D&#9;E")), QStringLiteral("ABCD\tE"));
    }

    // Each character an attribute escapes alone, repeated while the others
    // are absent, at either end, side by side, and after text already
    // written: the runs between them are copied in pieces.
    void attributeEscaping_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("nothing to escape") << "M0 0 L1.5 2 Z"
                                           << "M0 0 L1.5 2 Z";
        QTest::newRow("greater than stays") << "a>b"
                                            << "a>b";
        // 64 and 128 on from "&", "<" and '"'.
        QTest::newRow("characters a multiple of 64 on") << "f|b\u00a6\u00bc\u00a2"
                                                        << "f|b\u00a6\u00bc\u00a2";
        QTest::newRow("each alone") << "&"
                                    << "&amp;";
        QTest::newRow("quote alone") << "\""
                                     << "&quot;";
        QTest::newRow("less alone") << "<"
                                    << "&lt;";
        QTest::newRow("one kind repeated") << "a&&b&"
                                           << "a&amp;&amp;b&amp;";
        QTest::newRow("at both ends") << "\"mid<"
                                      << "&quot;mid&lt;";
        QTest::newRow("side by side") << "<&\"<&\""
                                      << "&lt;&amp;&quot;&lt;&amp;&quot;";
        QTest::newRow("written entity") << "&amp;"
                                        << "&amp;amp;";
        QTest::newRow("interleaved") << "x<y & \"z\" < w"
                                     << "x&lt;y &amp; &quot;z&quot; &lt; w";
        // Short values are looked through in one pass, long ones by a
        // search per character: either side of the length between them,
        // the character to escape last.
        const QString run(31, QLatin1Char('7'));
        QTest::newRow("short, quote last") << run + "\"" << run + "&quot;";
        QTest::newRow("long, quote last") << run + "7\"" << run + "7&quot;";
        QTest::newRow("short, less first") << "<" + run << "&lt;" + run;
        QTest::newRow("long, plain") << run + run << run + run;
        QTest::newRow("long, ampersand inside") << run + "&" + run << run + "&amp;" + run;
    }

    void attributeEscaping()
    {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        const std::wstring text = value.toStdWString();
        QCOMPARE(ws(SVGEscape::attribute(text)), escaped);
        std::wstring out = L"name=\"";
        SVGEscape::appendAttribute(out, text);
        QCOMPARE(ws(out), "name=\"" + escaped);
        QCOMPARE(ws(SVGEscape::decode(SVGEscape::attribute(text))), value);
        QCOMPARE(SVGEscape::plainAttribute(text.data(), text.size()), escaped == value);
    }

    // An attribute is written by its index with the name the vocabulary
    // gives it: names of several indices in turn, the value escaped, and
    // an index written before it has a name (nothing), then once it has one.
    void attributeTextByIndex()
    {
        const int fill = global.getIndexByAttrName(L"fill");
        const int stroke = global.getIndexByAttrName(L"stroke");
        std::wstring out;
        CSVGElement::appendAttributeText(out, fill, L"#ff0000");
        CSVGElement::appendAttributeText(out, stroke, L"a\"b");
        CSVGElement::appendAttributeText(out, fill, L"none");
        CSVGElement::appendAttributeText(out, stroke, std::wstring());
        QCOMPARE(ws(out), QStringLiteral(" fill=\"#ff0000\" stroke=\"a&quot;b\" fill=\"none\""));

        const int unnamed = global.getAttrCount();
        out.clear();
        CSVGElement::appendAttributeText(out, unnamed, L"1");
        CSVGElement::appendAttributeText(out, -1, L"1");
        QCOMPARE(ws(out), QString());
        QCOMPARE(global.getIndexByAttrName(L"data-named-after-a-write"), unnamed);
        CSVGElement::appendAttributeText(out, unnamed, L"1");
        CSVGElement::appendAttributeText(out, fill, L"2");
        QCOMPARE(ws(out), QStringLiteral(" data-named-after-a-write=\"1\" fill=\"2\""));
    }

    void treeEdits()
    {
        CSVGElement* root = doc->GetRootSVGElement();
        QVERIFY(!root->addChild(nullptr, true, true));
        QVERIFY(!root->pushfront(nullptr, true, true));
        QVERIFY(!root->insertBefore(nullptr, nullptr, true, true));
        QVERIFY(!root->insertAfter(nullptr, nullptr, true));
        QVERIFY(!root->deleteChild(nullptr));
        QVERIFY(!root->appendChild(root, true));

        CSVGElement* a = doc->createElement(L"g");
        CSVGElement* b = doc->createElement(L"g");
        CSVGElement* c = doc->createElement(L"g");
        a->setAttribute(L"id", L"a", false);
        b->setAttribute(L"id", L"b", false);
        c->setAttribute(L"id", L"c", false);
        root->addChild(a, true, false);
        root->addChild(b, true, false);
        root->pushfront(c, true, false);
        QCOMPARE(tags({root->getChild(0), root->getChild(1), root->getChild(2)}), QStringList({"c", "a", "b"}));
        QCOMPARE(root->getChild(3), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(a->getPreviousSibling(), c);
        QCOMPARE(a->getNextSibling(), b);
        QCOMPARE(ws(a->getNextSiblingId()), QStringLiteral("b"));
        QCOMPARE(ws(c->getPreviousSiblingId()), QString());
        QCOMPARE(ws(a->getParentId()), QStringLiteral("svg_root2"));

        // Moving within one parent lands the node right before the reference.
        QVERIFY(root->insertBefore(b, c, true, true));
        QCOMPARE(tags({root->getChild(0), root->getChild(1), root->getChild(2)}), QStringList({"b", "c", "a"}));
        QVERIFY(root->insertAfter(b, c, true));
        QCOMPARE(tags({root->getChild(0), root->getChild(1), root->getChild(2)}), QStringList({"c", "b", "a"}));
        QVERIFY(root->insertAfter(c, a, true));  // after the last child: appended
        QCOMPARE(tags({root->getChild(0), root->getChild(1), root->getChild(2)}), QStringList({"b", "a", "c"}));

        // insertBefore with a reference that is not a child leaves the node.
        std::unique_ptr<CSVGElement> stranger(doc->createElement(L"g"));
        QVERIFY(root->insertBefore(a, stranger.get(), true, true));
        QCOMPARE(a->getParentNode(), root);
        QCOMPARE(root->getChild(1), a);

        // insertAfter with a reference that is not a child appends the node
        // instead of losing it.
        CSVGElement* other = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(other, true, false);
        QVERIFY(other->insertAfter(a, stranger.get(), true));
        QCOMPARE(a->getParentNode(), other);
        QCOMPARE(other->getChild(0), a);
        QCOMPARE(root->getChildCount(), 3u);

        // appendChild moves a node between parents.
        QVERIFY(root->appendChild(a, true));
        QCOMPARE(a->getParentNode(), root);
        QCOMPARE(other->getChildCount(), 0u);
    }

    void showFlagOfAddedChildren()
    {
        CSVGElement* hidden = doc->createElement(L"g");
        hidden->SetShow(false);
        CSVGElement* added = doc->createElement(L"g");
        CSVGElement* front = doc->createElement(L"g");
        CSVGElement* inserted = doc->createElement(L"g");
        hidden->addChild(added, false, false);
        hidden->pushfront(front, false, false);
        hidden->insertBefore(inserted, front, false, false);
        QVERIFY(!added->IsShow());
        QVERIFY(!front->IsShow());
        QVERIFY(inserted->IsShow());
        delete hidden;
    }

    void removeAndDeleteBookkeeping()
    {
        CSVGElement* root = doc->GetRootSVGElement();
        TestRect* r = rect(doc.get(), 0, 0, 10, 10, L"r1");
        TestRect* keep = rect(doc.get(), 20, 0, 10, 10, L"r2");
        root->addChild(r, true, false);
        root->addChild(keep, true, false);
        doc->AddElementToArea(r);
        QCOMPARE(doc->getElementById(L"r1"), static_cast<CSVGElement*>(r));
        QVERIFY(!r->areaList().empty());

        std::unique_ptr<CSVGElement> stranger(doc->createElement(L"g"));
        QVERIFY(!root->removeChild(stranger.get(), true));
        QVERIFY(!root->removeChildOnly(stranger.get()));

        doc->SetModify(false);
        QVERIFY(root->removeChild(r, true));
        QVERIFY(doc->IsModify());
        QCOMPARE(r->getParentNode(), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(doc->getElementById(L"r1"), static_cast<CSVGElement*>(nullptr));
        QVERIFY(doc->GetIdsSet().count(L"r1"));  // still in use until destroyed
        QVERIFY(r->areaList().empty());
        QCOMPARE(doc->areaByKey(CSVGDocument::MakeWord(0, 0))->m_shapes.count(L"r1"), size_t(0));
        QCOMPARE(root->getChild(0), static_cast<CSVGElement*>(keep));
        delete r;
        QVERIFY(!doc->GetIdsSet().count(L"r1"));

        // removeChildOnly leaves the id table alone.
        QVERIFY(root->removeChildOnly(keep));
        QCOMPARE(doc->getElementById(L"r2"), static_cast<CSVGElement*>(keep));
        QVERIFY(root->insertBefore(keep, nullptr, true, false));

        // deleteAllChild changes no flag and no modified mark.
        CSVGElement* g = doc->createElement(L"g");
        g->addChild(rect(doc.get(), 0, 0, 1, 1, L"x1"), true, false);
        g->setAttrChange(false);
        doc->SetModify(false);
        g->deleteAllChild();
        QCOMPARE(g->getChildCount(), 0u);
        QVERIFY(!g->IsAttrChange());
        QVERIFY(!doc->IsModify());
        QCOMPARE(doc->getElementById(L"x1"), static_cast<CSVGElement*>(nullptr));
        delete g;

        QVERIFY(!stranger->remove(true));
        QVERIFY(keep->remove(true));
        QVERIFY(root->deleteChild(keep));  // not a child any more, still released
    }

    void destructionReleasesSubtree()
    {
        int released = 0;
        // Neither the parent nor the children carry an id or a name.
        auto* parent = new CountedElement(doc.get(), &released);
        parent->addChild(new CountedElement(doc.get(), &released), false, false);
        auto* middle = new CountedElement(doc.get(), &released);
        middle->addChild(new CountedElement(doc.get(), &released), false, false);
        parent->addChild(middle, false, false);
        delete parent;
        QCOMPARE(released, 4);

        // A selected element leaves the selection when destroyed.
        TestRect* r = rect(doc.get(), 0, 0, 5, 5, L"sel");
        doc->GetRootSVGElement()->addChild(r, true, false);
        doc->AddToSelect(r);
        QCOMPARE(doc->GetSelectElements().size(), 1);
        QVERIFY(doc->GetRootSVGElement()->deleteChild(r));
        QCOMPARE(doc->GetSelectElements().size(), 0);
        // Only the selection box keeps handles.
        for (CFocusForElement* set : doc->focusManager().GetFocusElement())
            QCOMPARE(set->GetElement(), doc->getFocusPointInfo());
    }

    void cloning()
    {
        CSVGElement* g = doc->createElement(L"g");
        g->setAttribute(L"id", L"g1", false);
        g->setAttribute(L"name", L"Group", false);
        for (const wchar_t* id : {L"p1", L"p2"}) {
            CSVGElement* p = doc->createElement(L"path");
            p->setAttribute(L"id", id, false);
            p->setAttribute(L"d", L"M0 0L1 1", false);
            g->addChild(p, false, false);
        }
        g->setNodeValue(L"v", false);
        g->goodsInfo().append(GoodsInfo{QStringLiteral("item"), 2});
        doc->GetRootSVGElement()->addChild(g, true, false);

        doc->SetModify(false);
        std::unique_ptr<CSVGElement> copy(g->cloneNode(true));
        QVERIFY(doc->IsModify());
        QCOMPARE(ws(copy->getTagName()), QStringLiteral("g"));
        QCOMPARE(copy->getChildCount(), 2u);
        for (CSVGElement* e : {copy.get(), copy->getChild(0), copy->getChild(1)})
            QCOMPARE(ws(e->getAttribute(L"id")), QString());
        QCOMPARE(ws(copy->getChild(1)->getAttribute(L"d")), QStringLiteral("M0 0L1 1"));
        QCOMPARE(ws(copy->getNameCopy()), QString());  // the map is copied as is
        QCOMPARE(ws(copy->getNodeValue()), QStringLiteral("v"));
        QVERIFY(copy->goodsInfo().isEmpty());
        QCOMPARE(doc->getElementById(L"p1"), g->getChild(0));

        doc->SetModify(false);
        std::unique_ptr<CSVGElement> twin(g->cloneNodeWithId(true));
        QVERIFY(!doc->IsModify());
        QCOMPARE(ws(twin->getAttribute(L"id")), QStringLiteral("g1"));
        QCOMPARE(ws(twin->getNameCopy()), QStringLiteral("Group"));
        QCOMPARE(doc->getElementById(L"g1"), twin.get());
        QCOMPARE(doc->getElementById(L"p2"), twin->getChild(1));
        QVERIFY(twin->goodsInfo().isEmpty());
    }

    void navigation()
    {
        CSVGElement* root = doc->GetRootSVGElement();
        CSVGElement* g = doc->createElement(L"g");
        CSVGElement* inner = doc->createElement(L"g");
        TestRect* r1 = rect(doc.get(), 0, 0, 1, 1, L"r1");
        TestRect* r2 = rect(doc.get(), 0, 0, 1, 1, L"r2");
        TestRect* r3 = rect(doc.get(), 0, 0, 1, 1, L"r3");
        inner->addChild(r2, false, false);
        g->addChild(r1, false, false);
        g->addChild(inner, false, false);
        root->addChild(g, true, false);
        root->addChild(r3, true, false);

        QCOMPARE(r3->getprenode(), static_cast<CSVGElement*>(r2));  // last leaf of the previous group
        QCOMPARE(r1->getprenode(), g);
        QCOMPARE(r2->getnextnode(), static_cast<CSVGElement*>(r3));
        QCOMPARE(g->getnextnode(), static_cast<CSVGElement*>(r1));
        QCOMPARE(r3->getnextnode(), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(r2->getTopParentShapeNode(), g);
        QCOMPARE(r2->getRootSVGElement(), root);
        QCOMPARE(r2->GetTopGroupElement(), g);
        QCOMPARE(r3->GetTopGroupElement(), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(root->getChildShapeCount(), 2);

        // Two calls create two style sheets, the newer in front.
        CSVGElement* s1 = r2->GetOrNewStyle();
        CSVGElement* s2 = r2->GetOrNewStyle();
        QVERIFY(s1 && s2 && s1 != s2);
        QCOMPARE(root->getChild(0), s2);
        QCOMPARE(root->getChild(1), s1);
        QCOMPARE(doc->GetStyleElements().size(), size_t(2));
        std::unique_ptr<CSVGElement> detached(doc->createElement(L"g"));
        QCOMPARE(detached->GetOrNewStyle(), static_cast<CSVGElement*>(nullptr));
    }

    void collectors()
    {
        CSVGDocument* d = doc.get();
        struct Case {
            const char* name;
            std::function<CSVGElement*()> build;
            std::function<QList<CSVGElement*>(CSVGElement*)> collect;
            QStringList expected;
        };
        auto withKids = [](CSVGElement* parent, std::initializer_list<CSVGElement*> kids) {
            for (CSVGElement* k : kids)
                parent->addChild(k, false, false);
            return parent;
        };
        auto id = [](CSVGElement* e, const wchar_t* name) {
            e->setAttribute(L"id", name, false);
            return e;
        };
        auto all = [](CSVGElement* e) { return e->GetAllChildElement(); };
        const std::vector<Case> cases = {
            {"path alone",
             [&] { return withKids(id(leaf(d, L"path", 72), L"p"), {rect(d, 0, 0, 1, 1, L"x")}); },
             all,
             {"p"}},
            {"merge 3 whole", [&] { return withKids(id(merge(d, 3), L"m"), {rect(d, 0, 0, 1, 1, L"a")}); }, all, {"m"}},
            {"weld merge opened at top",
             [&] {
                 return withKids(merge(d, 1), {rect(d, 0, 0, 1, 1, L"a"), rect(d, 0, 0, 1, 1, L"b")});
             },
             all,
             {"a", "b"}},
            {"weld merge in g taken",
             [&] {
                 return withKids(d->createElement(L"g"),
                                 {withKids(id(merge(d, 1), L"m"), {rect(d, 0, 0, 1, 1, L"a")})});
             },
             all,
             {"m"}},
            {"clip path skipped",
             [&] {
                 return withKids(
                     d->createElement(L"g"),
                     {withKids(d->createElement(L"clipPath"), {rect(d, 0, 0, 1, 1, L"c")}), rect(d, 0, 0, 1, 1, L"r")});
             },
             all,
             {"r"}},
            {"child elements",
             [&] {
                 return withKids(d->createElement(L"g"), {withKids(id(d->createElement(L"g"), L"inner"),
                                                                   {leaf(d, L"path", 72), leaf(d, L"path", 72)})});
             },
             [](CSVGElement* e) { return e->GetChildElements(); },
             {"inner", "path", "path"}},
            {"ex",
             [&] {
                 return withKids(id(d->createElement(L"g"), L"outer"),
                                 {withKids(id(d->createElement(L"g"), L"inner"), {id(leaf(d, L"path", 72), L"p")})});
             },
             [](CSVGElement* e) { return e->GetAllChildElementEx(); },
             {"outer", "inner", "p"}},
            {"ex leaf",
             [&] { return id(leaf(d, L"path", 72), L"p"); },
             [](CSVGElement* e) { return e->GetAllChildElementEx(); },
             {"p"}},
            {"by merge symbol",
             [&] {
                 return withKids(
                     d->createElement(L"symbol"),
                     {id(leaf(d, L"path", 72), L"p"),
                      withKids(d->createElement(L"g"), {rect(d, 0, 0, 1, 1, L"r1"), rect(d, 0, 0, 1, 1, L"r2")})});
             },
             [](CSVGElement* e) { return e->GetAllChildElementByMerge(); },
             {"p", "r1", "r2"}},
            {"by group takes merges",
             [&] {
                 return withKids(d->createElement(L"g"),
                                 {withKids(id(merge(d, 6), L"m"), {rect(d, 0, 0, 1, 1, L"a")})});
             },
             [](CSVGElement* e) { return e->GetAllChildElementByGroup(); },
             {"m"}},
            {"by attach opens attach merge",
             [&] {
                 return withKids(d->createElement(L"g"),
                                 {withKids(merge(d, 6), {rect(d, 0, 0, 1, 1, L"a")}),
                                  withKids(id(merge(d, 7), L"flat"), {rect(d, 0, 0, 1, 1, L"b")})});
             },
             [](CSVGElement* e) { return e->GetAllChildElementByAttach(); },
             {"a", "flat"}},
            {"defs attach",
             [&] { return id(d->createElement(L"defs"), L"defs"); },
             [](CSVGElement* e) { return e->GetAllChildElementByAttach(); },
             {}},
            {"defs merge",
             [&] { return id(d->createElement(L"defs"), L"defs"); },
             [](CSVGElement* e) { return e->GetAllChildElementByMerge(); },
             {}},
            {"defs group",
             [&] { return id(d->createElement(L"defs"), L"defs"); },
             [](CSVGElement* e) { return e->GetAllChildElementByGroup(); },
             {}},
            {"defs attach and flat",
             [&] { return id(d->createElement(L"defs"), L"defs"); },
             [](CSVGElement* e) { return e->GetAllChildElementByAttachAndFlat(); },
             {"defs"}},
            {"distorts",
             [&] {
                 return withKids(d->createElement(L"g"),
                                 {withKids(id(distort(d), L"d1"), {id(distort(d), L"d2"), rect(d, 0, 0, 1, 1, L"r")})});
             },
             [](CSVGElement* e) { return e->GetAllDistortElement(); },
             {"d1", "d2"}},
            {"before filter skips text content",
             [&] {
                 return withKids(d->createElement(L"g"),
                                 {withKids(id(d->createElement(L"g"), L"g2"), {rect(d, 0, 0, 1, 1, L"r")}),
                                  withKids(id(leaf(d, L"text", 85), L"t"), {rect(d, 0, 0, 1, 1, L"glyph")})});
             },
             [](CSVGElement* e) { return e->UpdateAllChildElementBeforeFilter(); },
             {"g2", "r", "t"}},
        };
        for (const Case& c : cases) {
            std::unique_ptr<CSVGElement> tree(c.build());
            QCOMPARE(tags(c.collect(tree.get())), c.expected);
        }
    }

    void subtreeTests()
    {
        std::unique_ptr<CSVGElement> g(doc->createElement(L"g"));
        QVERIFY(g->isAllVisible());
        QVERIFY(g->isAllHidden());
        QCOMPARE(g->getElementById(L""), g.get());  // its own id is empty

        TestRect* a = rect(doc.get(), 0, 0, 1, 1, L"a");
        g->addChild(a, false, false);
        g->addChild(distort(doc.get()), false, false);
        QVERIFY(!g->containsDistortElement());
        QVERIFY(g->hasDistortElement());
        QVERIFY(g->containsElement(a));
        QVERIFY(g->hasChildElement(a));
        QVERIFY(!g->hasChildElement(nullptr));

        a->setAttribute(L"visibility", L"hidden", false);
        QVERIFY(!g->isAllVisible());
        QVERIFY(!g->isAllHidden());
        g->getChild(1)->setAttribute(L"visibility", L"none", false);
        QVERIFY(g->isAllHidden());

        // The used matrix without parent is the element's own transform.
        a->setAttribute(L"transform", L"translate(5,6)", false);
        a->resetUseMatrix(nullptr);
        QCOMPARE(a->getUsedMatrix().e, 5.0f);
        g->setAttribute(L"transform", L"scale(2)", false);
        g->resetUseMatrix(nullptr);
        QCOMPARE(g->getUsedMatrix().a, 2.0f);
        QCOMPARE(a->getUsedMatrix().e, 10.0f);
        QCOMPARE(a->getUsedMatrix().a, 2.0f);
        std::unique_ptr<CSVGElement> lone(doc->createElement(L"g"));
        lone->setAttribute(L"transform", L"translate(5,6)", false);
        lone->resetUseMatrix(nullptr);
        QCOMPARE(lone->getUsedMatrix().e, 5.0f);
        QCOMPARE(lone->getUsedMatrix().f, 6.0f);
    }

    void replaceAndCleanUp()
    {
        CSVGElement* root = doc->GetRootSVGElement();
        CSVGElement* g = doc->createElement(L"g");
        TestRect* old = rect(doc.get(), 0, 0, 1, 1, L"use1");
        g->addChild(old, false, false);
        root->addChild(g, true, false);
        g->SetShow(false);
        TestRect* copy = rect(doc.get(), 0, 0, 1, 1, L"copy1");
        root->replaceElement(old, copy);
        QCOMPARE(g->getChild(0), static_cast<CSVGElement*>(copy));
        QCOMPARE(copy->getParentNode(), g);
        QVERIFY(!copy->IsShow());
        QCOMPARE(old->getParentNode(), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(doc->getElementById(L"use1"), static_cast<CSVGElement*>(nullptr));
        delete old;

        // Attributes cleared by key and by name, tags removed.
        copy->setAttribute(L"fill", L"red", false);
        copy->setAttribute(L"data-x", L"1", false);
        g->setAttribute(L"data-y", L"2", false);
        g->RemoveAttrByKeyName({L"data-"});
        QCOMPARE(ws(copy->getAttribute(L"data-x")), QString());
        QCOMPARE(ws(g->getAttribute(L"data-y")), QString());
        QCOMPARE(ws(copy->getAttribute(L"fill")), QStringLiteral("red"));
        g->RemoveAttrByKeyName({L""});
        QCOMPARE(ws(copy->getAttribute(L"fill")), QString());
        QCOMPARE(ws(copy->getAttribute(L"id")), QString());

        g->addChild(doc->createElement(L"title"), false, false);
        g->addChild(doc->createElement(L"desc"), false, false);
        g->RemoveChildByTagNames({L"title", L"desc", L"title"});
        QCOMPARE(g->getChildCount(), 1u);

        std::set<std::wstring> names;
        root->AddToLabelName(names);
        QVERIFY(names.count(L"svg") && names.count(L"g") && names.count(L"viewBox") && names.count(L"rect"));

        g->setAttribute(L"transform", L"translate(1.234,2)", false);
        g->SetTwoPrecision();
        CSVGMatrix expected;
        expected.setText(L"translate(1.234,2)");
        QCOMPARE(ws(g->getAttribute(L"transform")), ws(expected.getText()));
    }

    void childAttributesWithUndo()
    {
        CSVGElement* g = doc->createElement(L"g");
        CSVGElement* text = new CSVGElement(doc.get(), L"text", 85);
        CSVGElement* span = new CSVGElement(doc.get(), L"tspan", 89);
        CSVGElement* inner = doc->createElement(L"g");
        CSVGElement* leafInInner = doc->createElement(L"title");
        text->addChild(span, false, false);
        inner->addChild(leafInInner, false, false);
        g->addChild(text, false, false);
        g->addChild(inner, false, false);
        leafInInner->setAttribute(L"data-k", L"old", false);

        UndoCommandComposite composite(doc.get());
        g->setChildAttribute(L"data-k", L"new", &composite, false);
        QCOMPARE(composite.count(), 3);  // text, inner, and the leaf in inner
        QCOMPARE(ws(text->getAttribute(L"data-k")), QStringLiteral("new"));
        QCOMPARE(ws(span->getAttribute(L"data-k")), QString());  // not below a text
        QCOMPARE(ws(leafInInner->getAttribute(L"data-k")), QStringLiteral("new"));
        QCOMPARE(ws(g->getAttribute(L"data-k")), QString());
        composite.undo();
        QCOMPARE(ws(leafInInner->getAttribute(L"data-k")), QStringLiteral("old"));
        delete g;
    }

private:
    std::unique_ptr<CSVGDocument> doc;
};

DORVIK_TEST_GUI_MAIN(TestSvgElementTree)
#include "tst_svg_element_tree.moc"
