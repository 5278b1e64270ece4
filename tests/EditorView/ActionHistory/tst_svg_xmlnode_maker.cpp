// XML maker node: attributes and text forms, XML out and in, JSON out,
// capture from and creation of elements, tree lookups and matrices.

#include "TestSupport.h"

#include "SVGGlobal.h"
#include "edit_fixtures.h"
#include "XMLMakerNode/XMLMakerNode.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace editfx;

namespace {

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

QStringList attrNames(const CXMLMakerNode& node)
{
    std::vector<std::wstring> names, values;
    node.GetAttribute(names, values);
    QStringList out;
    for (const auto& n : names)
        out << qs(n);
    return out;
}

}  // namespace

class TestSvgXmlNodeMaker : public QObject {
    Q_OBJECT

private slots:
    void attributesKeepOrderAndMoveWhenSetAgain()
    {
        CXMLMakerNode node(L"g");
        node.SetAttribute(L"a", L"1");
        node.SetAttribute(L"b", L"2");
        node.SetAttribute(L"a", L"3");
        QCOMPARE(attrNames(node), QStringList({"b", "a"}));
        QCOMPARE(qs(node.GetAttribute(L"a")), QStringLiteral("3"));
        QCOMPARE(qs(node.GetAttribute(L"b")), QStringLiteral("2"));
        QCOMPARE(qs(node.GetAttribute(L"A")), QString());  // case-sensitive
        QCOMPARE(qs(node.GetAttribute(L"missing")), QString());

        std::vector<std::wstring> names{L"keep"}, values{L"keep"};
        CXMLMakerNode().GetAttribute(names, values);
        QVERIFY(names.empty() && values.empty());
    }

    void floatAttributes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("plain") << "12.5" << 12.5f;
        QTest::newRow("empty") << "" << 0.0f;
        QTest::newRow("junk") << "abc" << 0.0f;
        QTest::newRow("unit cm") << "1cm" << 28.0f;
        QTest::newRow("negative") << "-3" << -3.0f;
    }

    void floatAttributes()
    {
        QFETCH(QString, value);
        QFETCH(float, expected);
        CXMLMakerNode node(L"rect");
        node.SetAttribute(L"x", w(value));
        QCOMPARE(node.getFloatAttribute(L"x"), expected);
    }

    void cdataWrapping_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "abc"
                               << "<![CDATA[abc]]>";
        QTest::newRow("whole block") << "x<![CDATA[in]]>y"
                                     << "<![CDATA[xRANODATABEGINinRANODATAENDy]]>";
        QTest::newRow("two blocks") << "<![CDATA[1]]><![CDATA[2]]>"
                                    << "<![CDATA[RANODATABEGIN1RANODATAENDRANODATABEGIN2RANODATAEND]]>";
        QTest::newRow("close only") << "a]]>b"
                                    << "<![CDATA[a]]>b]]>";
        QTest::newRow("empty") << ""
                               << "<![CDATA[]]>";
    }

    void cdataWrapping()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        CXMLMakerNode node(L"style");
        node.SetNodeValueAsCDATA(w(value));
        QCOMPARE(qs(node.storedNodeValue()), stored);
        if (!value.contains("]]>") || value.contains("<![CDATA["))
            QCOMPARE(qs(node.GetNodeValue()), value);
        // The written XML never nests CDATA sections and reads back (a
        // stray "]]>" makes the value plain escaped text).
        const QString xml = qs(node.GetXML());
        QVERIFY(xml.count("<![CDATA[") <= 1);
        QDomDocument dom;
        QVERIFY(dom.setContent(xml));
        CXMLMakerNode back;
        back.LoadFromXml(node.GetXML());
        QCOMPARE(qs(back.GetTagName()), QStringLiteral("style"));
        QCOMPARE(qs(back.GetNodeValue()), qs(node.GetNodeValue()));
    }

    void plainValuesAreNotUnwrapped()
    {
        CXMLMakerNode node(L"text");
        node.SetNodeValue(L"hello RANODATAEND");
        QCOMPARE(qs(node.GetNodeValue()), QStringLiteral("hello ]]>"));
        QCOMPARE(qs(node.storedNodeValue()), QStringLiteral("hello RANODATAEND"));
    }

    void xmlOutputForms()
    {
        CXMLMakerNode g(L"g");
        g.SetAttribute(L"id", L"a");
        QCOMPARE(qs(g.GetXML()), QStringLiteral("<g id=\"a\">\n</g>\n"));

        CXMLMakerNode t(L"text");
        t.SetAttribute(L"id", L"t");
        t.SetNodeValue(L"hi");
        QCOMPARE(qs(t.GetXML()), QStringLiteral("<text id=\"t\">hi</text>\n"));

        g.AddChild(t);
        g.AddChild(CXMLMakerNode(L"rect"));
        QCOMPARE(qs(g.GetXML()), QStringLiteral("<g id=\"a\">\n<text id=\"t\">hi</text>\n<rect>\n</rect>\n</g>\n"));
        // AddChild took a copy.
        t.SetNodeValue(L"changed");
        QCOMPARE(qs(g.children().at(0).GetNodeValue()), QStringLiteral("hi"));
    }

    void boxAttributesStayInMemory()
    {
        CXMLMakerNode node(L"path");
        node.SetAttribute(L"boxx", L"1");
        node.SetAttribute(L"id", L"p");
        node.SetAttribute(L"boxy", L"2");
        node.SetAttribute(L"boxwidth", L"3");
        node.SetAttribute(L"boxheight", L"4");
        node.SetAttribute(L"boxxy", L"5");
        QCOMPARE(qs(node.GetXML()), QStringLiteral("<path id=\"p\" boxxy=\"5\">\n</path>\n"));
        QCOMPARE(qs(node.GetAttribute(L"boxx")), QStringLiteral("1"));
        QCOMPARE(qs(node.GetAttribute(L"boxheight")), QStringLiteral("4"));
    }

    // Markup in values is escaped on the way out, so reading the text back
    // gives what was stored (it used to be written raw and the parse failed).
    void markupInValuesRoundTrips_data()
    {
        QTest::addColumn<QString>("attr");
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << "a & b"
                                   << "x & y";
        QTest::newRow("angle") << "1<2>0"
                               << "<b>bold</b>";
        QTest::newRow("quotes") << "say \"hi\" 'x'"
                                << "\"q\"";
        QTest::newRow("entity text") << "&amp;"
                                     << "&lt;";
        QTest::newRow("line break") << "a\nb\tc"
                                    << "l1\nl2";
    }

    void markupInValuesRoundTrips()
    {
        QFETCH(QString, attr);
        QFETCH(QString, value);
        CXMLMakerNode node(L"text");
        node.SetAttribute(L"name", w(attr));
        node.SetNodeValue(w(value));
        QDomDocument dom;
        QVERIFY(dom.setContent(qs(node.GetXML())));
        CXMLMakerNode back;
        back.LoadFromXml(node.GetXML());
        QCOMPARE(qs(back.GetTagName()), QStringLiteral("text"));
        QCOMPARE(qs(back.GetAttribute(L"name")), attr);
        QCOMPARE(qs(back.GetNodeValue()), value);
    }

    void parsingReadsTreeAndValues()
    {
        CXMLMakerNode node;
        node.LoadFromXml(
            L"<svg:g xmlns:svg=\"http://www.w3.org/2000/svg\" id=\"root\" transform=\"translate(1,2)\">"
            L"text<!--c--><rect id=\"r\"/>tail<?pi x?><text id=\"t\">in<tspan>sub</tspan></text>"
            L"</svg:g>");
        QCOMPARE(qs(node.GetTagName()), QStringLiteral("svg:g"));
        QCOMPARE(qs(node.GetAttribute(L"id")), QStringLiteral("root"));
        QCOMPARE(qs(node.GetAttribute(L"xmlns:svg")), QStringLiteral("http://www.w3.org/2000/svg"));
        // The first child is text: the value is the element's own text.
        QCOMPARE(qs(node.GetNodeValue()), QStringLiteral("texttail"));
        QCOMPARE(node.children().size(), 2);
        QCOMPARE(qs(node.children().at(0).GetTagName()), QStringLiteral("rect"));
        QCOMPARE(qs(node.children().at(0).GetNodeValue()), QString());
        const CXMLMakerNode& text = node.children().at(1);
        QCOMPARE(qs(text.GetNodeValue()), QStringLiteral("in"));
        QCOMPARE(text.children().size(), 1);
        QCOMPARE(qs(text.children().at(0).GetNodeValue()), QStringLiteral("sub"));
    }

    void firstChildDecidesTheValue_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("stored");
        QTest::newRow("cdata first") << "<style><![CDATA[.a{fill:red}]]></style>"
                                     << "<![CDATA[.a{fill:red}]]>";
        QTest::newRow("cdata then text") << "<style><![CDATA[x]]>more</style>"
                                         << "<![CDATA[x]]>";
        QTest::newRow("comment first") << "<text><!--c-->after</text>"
                                       << "";
        QTest::newRow("element first") << "<g><rect/>after</g>"
                                       << "";
        QTest::newRow("empty") << "<g/>"
                               << "";
    }

    void firstChildDecidesTheValue()
    {
        QFETCH(QString, xml);
        QFETCH(QString, stored);
        CXMLMakerNode node;
        node.LoadFromXml(w(xml));
        QCOMPARE(qs(node.storedNodeValue()), stored);
    }

    void writtenTreeReadsBackUnchanged_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("depth");
        QTest::newRow("text then a child") << "<a>x<b>y</b></a>"
                                           << "x" << 2;
        QTest::newRow("text around nested children") << "<a>x<b>y<c>z</c></b>w</a>"
                                                     << "xw" << 3;
        QTest::newRow("cdata then a child") << "<a><![CDATA[<x>]]><b>y</b></a>"
                                            << "<x>" << 2;
        QString deep;
        for (int i = 0; i < 20000; ++i)
            deep += "<g>";
        deep += "t";
        for (int i = 0; i < 20000; ++i)
            deep += "</g>";
        QTest::newRow("20000 levels") << deep << "" << CXMLMakerNode::kMaxDepth;
    }

    void writtenTreeReadsBackUnchanged()
    {
        QFETCH(QString, xml);
        QFETCH(QString, value);
        QFETCH(int, depth);
        if (depth == CXMLMakerNode::kMaxDepth)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nested deeper than 512"));
        CXMLMakerNode node;
        node.LoadFromXml(w(xml));
        QCOMPARE(qs(node.GetNodeValue()), value);
        int levels = 0;
        for (const CXMLMakerNode* n = &node; n; n = n->children().isEmpty() ? nullptr : &n->children().first())
            ++levels;
        QCOMPARE(levels, depth);
        // Each written text reads back into the tree it was written from.
        std::wstring written = node.GetXML();
        for (int round = 0; round < 3; ++round) {
            CXMLMakerNode back;
            back.LoadFromXml(written);
            QCOMPARE(qs(back.GetXML()), qs(written));
            written = back.GetXML();
        }
    }

    void unparsableTextLeavesNodeUnchanged()
    {
        CXMLMakerNode node(L"keep");
        node.SetAttribute(L"id", L"k");
        node.LoadFromXml(L"<g><unclosed></g>");
        node.LoadFromXml(L"");
        node.LoadFromJSON(L"{\"@id\":\"other\"}");
        QCOMPARE(qs(node.GetXML()), QStringLiteral("<keep id=\"k\">\n</keep>\n"));
    }

    void jsonIsValidAndEscaped()
    {
        CXMLMakerNode root(L"svg");
        root.SetAttribute(L"id", L"r\"1");
        root.SetAttribute(L"note", L"back\\slash\nline");
        CXMLMakerNode text(L"text");
        text.SetNodeValue(L"say \"hi\"");
        root.AddChild(text);
        CXMLMakerNode rect(L"rect");
        rect.SetAttribute(L"x", L"1");
        root.AddChild(rect);

        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(qs(root.GetJSON(true)).toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject o = doc.object();
        QCOMPARE(o.value("@id").toString(), QStringLiteral("r\"1"));
        QCOMPARE(o.value("@note").toString(), QStringLiteral("back\\slash\nline"));
        QCOMPARE(o.value("text").toObject().value("#text").toString(), QStringLiteral("say \"hi\""));
        QCOMPARE(o.value("rect").toObject().value("@x").toString(), QStringLiteral("1"));

        // The member form wraps into an object as one member.
        const QString member = "{" + qs(rect.GetJSON(false)) + "}";
        QVERIFY(QJsonDocument::fromJson(member.toUtf8(), &error).isObject());
        QVERIFY(qs(rect.GetJSON(false)).startsWith("\"rect\":{\n"));
        QVERIFY(QJsonDocument::fromJson(qs(CXMLMakerNode(L"g").GetJSON(true)).toUtf8()).isObject());
    }

    void lookupsByIdAndPath()
    {
        CXMLMakerNode root(L"svg");
        root.SetAttribute(L"transform", L"translate(10,0)");
        CXMLMakerNode g(L"g");
        g.SetAttribute(L"id", L"");
        g.SetAttribute(L"transform", L"scale(2)");
        CXMLMakerNode a(L"rect");
        a.SetAttribute(L"id", L"a");
        a.SetAttribute(L"transform", L"translate(1,1)");
        CXMLMakerNode plain(L"rect");
        g.AddChild(plain);
        g.AddChild(a);
        root.AddChild(g);
        root.AddChild(CXMLMakerNode(L"title"));

        // The empty id finds the node with a present, empty id only.
        CXMLMakerNode* empty = root.GetElemnetById(L"");
        QVERIFY(empty);
        QCOMPARE(qs(empty->GetTagName()), QStringLiteral("g"));
        CXMLMakerNode* found = root.GetElemnetById(L"a");
        QVERIFY(found);
        QCOMPARE(qs(found->GetAttribute(L"transform")), QStringLiteral("translate(1,1)"));
        QVERIFY(!root.GetElemnetById(L"none"));
        QVERIFY(!CXMLMakerNode(L"x").GetElemnetById(L""));

        bool ok = false;
        QVector<CXMLMakerNode> path;
        root.FindParent(found, ok, path);
        QVERIFY(ok);
        QCOMPARE(path.size(), 3);
        QCOMPARE(qs(path[0].GetTagName()), QStringLiteral("svg"));
        QCOMPARE(qs(path[1].GetTagName()), QStringLiteral("g"));
        QCOMPARE(qs(path[2].GetAttribute(L"id")), QStringLiteral("a"));

        // translate(10,0) scale(2) translate(1,1) = matrix(2,0,0,2,12,2).
        CSVGMatrix expected(2, 0, 0, 2, 12, 2);
        QCOMPARE(qs(root.GetChildMatrix(found)), qs(expected.getText()));
        CSVGMatrix own;
        own.setText(L"translate(10,0)");
        QCOMPARE(qs(root.GetChildMatrix(&root)), qs(own.getText()));

        // A target outside the tree: nothing found, the identity.
        CXMLMakerNode stranger(L"rect");
        ok = false;
        path.clear();
        root.FindParent(&stranger, ok, path);
        QVERIFY(!ok);
        QVERIFY(path.isEmpty());
        QCOMPARE(qs(root.GetChildMatrix(&stranger)), qs(CSVGMatrix().getText()));
    }

    void handleRectangle_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("ex");
        QTest::addColumn<QString>("ey");
        QTest::addColumn<QString>("side");
        QTest::newRow("small") << true << "10"
                               << "20"
                               << "7"
                               << "17"
                               << "6";
        QTest::newRow("large") << false << "10"
                               << "20"
                               << "5"
                               << "15"
                               << "10";
        QTest::newRow("fraction truncated") << true << "10.9"
                                            << "-2.5"
                                            << "7"
                                            << "-5"
                                            << "6";
    }

    void handleRectangle()
    {
        QFETCH(bool, small);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, ex);
        QFETCH(QString, ey);
        QFETCH(QString, side);
        CXMLMakerNode node(L"rect");
        node.CreateRectFocus(small, w(x), w(y), L"#ff0000", L"owner", L"h1", L"3");
        QCOMPARE(attrNames(node),
                 QStringList({"x", "y", "width", "height", "stroke", "fill", "stroke-opacity", "stroke-width",
                              "fill-opacity", "id", "ownerid", "index", "isfocus", "nocheckmodify"}));
        QCOMPARE(qs(node.GetAttribute(L"x")), ex);
        QCOMPARE(qs(node.GetAttribute(L"y")), ey);
        QCOMPARE(qs(node.GetAttribute(L"width")), side);
        QCOMPARE(qs(node.GetAttribute(L"height")), side);
        QCOMPARE(qs(node.GetAttribute(L"fill")), QStringLiteral("#ff0000"));
        QCOMPARE(qs(node.GetAttribute(L"ownerid")), QStringLiteral("owner"));
        QCOMPARE(qs(node.GetAttribute(L"id")), QStringLiteral("h1"));
        QCOMPARE(qs(node.GetAttribute(L"index")), QStringLiteral("3"));
        QCOMPARE(qs(node.GetAttribute(L"isfocus")), QStringLiteral("true"));
    }

    void captureAndCreateElements()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g1");
        g->setAttribute(L"name", L"Group", false);
        g->addChild(path(doc, 0, 0, 10, 20, L"p1"), true, false);
        CSVGElementShape* p2 = path(doc, 30, 40, 5, 5, L"p2");
        g->addChild(p2, true, false);
        doc.GetRootSVGElement()->addChild(g, true, false);

        CXMLMakerNode node;
        node.FromSVGElement(g);
        QCOMPARE(qs(node.GetTagName()), QStringLiteral("g"));
        QCOMPARE(qs(node.GetAttribute(L"id")), QStringLiteral("g1"));
        QCOMPARE(node.children().size(), 2);
        QCOMPARE(qs(node.children().at(1).GetAttribute(L"id")), QStringLiteral("p2"));
        // The element writes its outline as standard path data.
        QCOMPARE(qs(node.children().at(1).GetAttribute(L"d")),
                 qs(CSVGGlobal::standardPathData(p2->getAttribute(L"d"))));

        CXMLMakerNode unchanged(L"x");
        unchanged.FromSVGElement(nullptr);
        unchanged.FromSVGElementWithBBox(nullptr);
        QCOMPARE(qs(unchanged.GetXML()), QStringLiteral("<x>\n</x>\n"));

        CXMLMakerNode boxed;
        boxed.FromSVGElementWithBBox(p2);
        const CSVGRectF box = p2->getBBox();
        QCOMPARE(qs(boxed.GetAttribute(L"boxx")), qs(global.ftostring(box.x)));
        QCOMPARE(qs(boxed.GetAttribute(L"boxwidth")), qs(global.ftostring(box.width)));
        QCOMPARE(qs(boxed.GetAttribute(L"boxheight")), qs(global.ftostring(box.height)));
        QVERIFY(!qs(boxed.GetXML()).contains("boxx"));

        // Creation builds a detached copy with the document's classes.
        CSVGElement* made = node.CreateElement(&doc);
        QVERIFY(made);
        QVERIFY(!made->getParentNode());
        QVERIFY(made->IsShape());
        QCOMPARE(made->getNodeType(), static_cast<unsigned short>(SVGNode::G));
        QCOMPARE(made->getChildCount(), 2u);
        QCOMPARE(made->getChild(1)->getNodeType(), static_cast<unsigned short>(SVGNode::Path));
        QCOMPARE(qs(made->getChild(1)->getAttribute(L"d")), qs(CSVGGlobal::standardPathData(p2->getAttribute(L"d"))));
        QCOMPARE(qs(made->getAttribute(L"name")), QStringLiteral("Group"));
        delete made;

        QVERIFY(!node.CreateElement(nullptr));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgXmlNodeMaker)
#include "tst_svg_xmlnode_maker.moc"
