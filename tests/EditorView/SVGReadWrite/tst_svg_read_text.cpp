// Reading SVG text: the tokenizer's tree shapes, entity decoding, untrusted
// input (random and truncated texts, deep nesting), and loading files and
// strings into the document.

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// tag, "=value" when there is one, children in parentheses, siblings by ",".
QString dump(CSVGElement* e)
{
    QStringList parts;
    for (CSVGElement* child : e->childList()) {
        QString s = ws(child->getTagName());
        if (!child->getNodeValue().empty())
            s += "=" + ws(child->getNodeValue());
        if (child->getChildCount())
            s += "(" + dump(child) + ")";
        parts << s;
    }
    return parts.join(",");
}

std::vector<wchar_t> bufferOf(const QString& text)
{
    const std::wstring w = text.toStdWString();
    std::vector<wchar_t> buffer(w.begin(), w.end());
    buffer.push_back(0);
    return buffer;
}

// Parses `text` under a fresh holder of `doc` and returns the holder.
std::unique_ptr<CSVGElement> parse(CSVGDocument& doc, const QString& text)
{
    std::unique_ptr<CSVGElement> holder(new CSVGElement(&doc, L"holder", 0));
    std::vector<wchar_t> buffer = bufferOf(text);
    doc.ParserBuffer(buffer.data(), holder.get());
    return holder;
}

int depth(CSVGElement* e)
{
    int d = 0;
    while (e->getChildCount()) {
        e = e->getChild(0);
        ++d;
    }
    return d;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}

}  // namespace

class TestSvgReadText : public QObject {
    Q_OBJECT

private slots:
    void tokenizerTree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tree");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << " \t\r\n  "
                               << "";
        QTest::newRow("end tag closes the innermost; outer stays open") << "<a><b></a>tail<c/>"
                                                                        << "a(b,text_node=tail,c)";
        QTest::newRow("declaration then svg") << "<?xml version=\"1.0\"?><svg>"
                                              << "comment=<?xml version=\"1.0\"?>,svg";
        QTest::newRow("doctype keeps its whole text")
            << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\"><svg/>"
            << "DOCTYPE=<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\">,svg";
        QTest::newRow("cdata runs to its end marker") << "<style><![CDATA[ a > b {} ]]></style>"
                                                      << "style([CDATA[=<![CDATA[ a > b {} ]]>)";
        QTest::newRow("cdata right after its marker") << "<style><![CDATA[.a{fill:red}]]></style><path/>"
                                                      << "style([CDATA[=<![CDATA[.a{fill:red}]]>),path";
        QTest::newRow("empty cdata") << "<style><![CDATA[]]></style>"
                                     << "style([CDATA[=<![CDATA[]]>)";
        QTest::newRow("comment") << "<a/><!-- x <b/> --><c/>"
                                 << "a,comment=<!-- x <b/> -->,c";
        QTest::newRow("shortest comment and instruction") << "<!--><?><a/>"
                                                          << "comment=<!-->,comment=<?>,a";
        QTest::newRow("unterminated comment keeps what came before") << "<a/><b/><!-- never ends <c/>"
                                                                     << "a,b";
        QTest::newRow("unterminated instruction") << "<a/><? x"
                                                  << "a";
        QTest::newRow("preserve keeps both blank runs") << "<text xml:space=\"preserve\">  A  </text>"
                                                        << "text=  A  (textcontent=  A  )";
        QTest::newRow("without preserve leading blanks go") << "<text>  A  </text>"
                                                            << "text=A  (textcontent=A  )";
        QTest::newRow("runs keep their places") << "<g>one<a/>two</g>"
                                                << "g=one(a,text_node=two)";
        QTest::newRow("run without a following tag is dropped") << "<g/>trailing"
                                                                << "g";
        QTest::newRow("slash with a blank is not self-closing") << "<rect x=\"1\" / ><circle r=\"2\"/>"
                                                                << "rect(circle)";
        QTest::newRow("self-closing") << "<rect x=\"1\" /><circle r=\"2\"/>"
                                      << "rect,circle";
        QTest::newRow("stray end tags") << "</x></y><a/>"
                                        << "a";
        QTest::newRow("end tags past the parent close nothing")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg></svg><g></g><rect width=\"5\" height=\"5\"/>"
            << "svg,g,rect";
        QTest::newRow("tag name to the end") << "<a/><abc"
                                             << "a";
        QTest::newRow("empty tag name") << "<><a/>"
                                        << "a";
        QTest::newRow("entities in runs are decoded") << "<t>1 &lt; 2 &amp;&amp; &quot;q&quot; &#65;&#x42;</t>"
                                                      << "t=1 < 2 && \"q\" AB";
        QTest::newRow("raw markup stays raw") << "<!-- &amp; -->"
                                              << "comment=<!-- &amp; -->";
    }

    void tokenizerTree()
    {
        QFETCH(QString, text);
        QFETCH(QString, tree);
        CSVGDocument doc;
        std::vector<wchar_t> buffer = bufferOf(text);
        const std::vector<wchar_t> before = buffer;
        std::unique_ptr<CSVGElement> holder(new CSVGElement(&doc, L"holder", 0));
        doc.ParserBuffer(buffer.data(), holder.get());
        QCOMPARE(dump(holder.get()), tree);
        QVERIFY(buffer == before);
        QVERIFY(!doc.isLoading());
    }

    void attributes()
    {
        CSVGDocument doc;
        auto holder = parse(doc, "<rect width=10 height=\"5\" a = 'single' b=\"x &amp; &lt;y&gt; &#65;\"/>");
        QCOMPARE(int(holder->getChildCount()), 1);
        CSVGElement* rect = holder->getChild(0);
        // Unquoted values are not recognised: "width" swallows the next value.
        QCOMPARE(ws(rect->getAttribute(L"width")), QStringLiteral("5"));
        QVERIFY(rect->getAttribute(L"height").empty());
        // Blanks around "=" are no part of the name.
        QCOMPARE(ws(rect->getAttribute(L"a")), QStringLiteral("single"));
        QCOMPARE(ws(rect->getAttribute(L"b")), QStringLiteral("x & <y> A"));

        auto open = parse(doc, "<rect id=\"abc");
        QCOMPARE(int(open->getChildCount()), 1);
        QVERIFY(open->getChild(0)->getAttribute(L"id").empty());
    }

    // Names read in turn on element after element each keep their own
    // value: names of one length and the same first and last letters
    // ("data-ab", "data-cb"), and names that come and go between elements.
    void attributeNamesReadInTurn()
    {
        using Attributes = QList<QPair<QString, QString>>;
        const QList<QPair<QString, Attributes>> elements = {
            {"rect", {{"x", "1"}, {"d", "2"}, {"y", "3"}, {"ry", "4"}, {"opacity", "5"}}},
            {"line", {{"x1", "6"}, {"cx", "7"}, {"x2", "8"}, {"cy", "9"}, {"stroke", "10"}}},
            {"g", {{"y1", "11"}, {"dx", "12"}, {"transform", "13"}, {"id", "14"}, {"points", "15"}}},
            {"rect", {{"d", "16"}, {"x", "17"}, {"ry", "18"}, {"y", "19"}}},
            {"rect", {{"data-ab", "20"}, {"data-cb", "21"}, {"data-ab-", "22"}}},
            {"rect", {{"data-cb", "23"}, {"data-ab", "24"}, {"x", "25"}}},
        };
        QString text;
        for (const auto& element : elements) {
            text += "<" + element.first;
            for (const auto& attribute : element.second)
                text += " " + attribute.first + "=\"" + attribute.second + "\"";
            text += "/>";
        }
        CSVGDocument doc;
        auto holder = parse(doc, text);
        QCOMPARE(int(holder->getChildCount()), elements.size());
        for (int i = 0; i < elements.size(); ++i) {
            CSVGElement* e = holder->getChild(i);
            for (const auto& attribute : elements[i].second)
                QCOMPARE(ws(e->getAttribute(attribute.first.toStdWString())), attribute.second);
        }
    }

    void nullInputsDoNothing()
    {
        CSVGDocument doc;
        CSVGElement holder(&doc, L"holder", 0);
        doc.ParserBuffer(nullptr, &holder);
        wchar_t text[] = L"<a/>";
        doc.ParserBuffer(text, nullptr);
        QCOMPARE(int(holder.getChildCount()), 0);
    }

    // Outside files are untrusted: nothing crashes, hangs or nests without bound.
    void randomAndTruncatedTexts()
    {
        const QString sample = QStringLiteral(
            "<?xml version=\"1.0\"?><!DOCTYPE svg><svg xmlns=\"http://www.w3.org/2000/svg\">"
            "<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs>"
            "<style><![CDATA[ .a{fill:red} ]]></style><!-- c -->"
            "<g id=\"x_ct_fs\"><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" class=\"a\"/>"
            "<path d=\"M0 0 L10 10\"/></g><use xlink:href=\"#x_ct_fs\" x=\"5\"/>"
            "<text x=\"1\" xml:space=\"preserve\"> a &amp; b </text><line x1=\"0\" x2=\"9\"/></svg>");
        CSVGDocument doc;
        for (int n = 0; n <= sample.size(); ++n) {
            QVERIFY(doc.LoadFromBuff(sample.left(n).toStdWString(), QStringLiteral("cut")));
            QVERIFY(doc.GetRootSVGElement());
        }
        QRandomGenerator rng(1234);
        const QString alphabet = QStringLiteral("<>/!?-=\"' \tgsvarectpath[]CDATA&#;x:");
        for (int i = 0; i < 300; ++i) {
            QString text;
            const int len = int(rng.bounded(200));
            for (int k = 0; k < len; ++k)
                text += alphabet.at(int(rng.bounded(alphabet.size())));
            auto holder = parse(doc, text);
            QVERIFY(holder->getChildCount() <= unsigned(len));
            QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
        }
        // Random mutations of the sample.
        for (int i = 0; i < 200; ++i) {
            QString text = sample;
            for (int k = 0; k < 5; ++k)
                text[int(rng.bounded(text.size()))] = alphabet.at(int(rng.bounded(alphabet.size())));
            QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
        }
    }

    void deepNestingIsBounded()
    {
        CSVGDocument doc;
        const QString text = QString("<g>").repeated(100000);
        auto holder = parse(doc, text);
        QVERIFY(depth(holder.get()) > 100);
        QVERIFY(depth(holder.get()) <= 600);
    }

    void loadMovesSingleShapeToOrigin()
    {
        CSVGDocument doc;
        QSignalSpy spy(&doc, &CSVGDocument::sig_svgRootElement);
        QVERIFY(doc.LoadFromBuff(L"<svg id=\"s\"><rect id=\"r\" x=\"100\" y=\"50\" width=\"30\" height=\"20\"/></svg>",
                                 QStringLiteral("Star")));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(ws(root->getAttribute(L"id")), QStringLiteral("s"));
        QCOMPARE(root->getChildShapeCount(), 1);
        auto* shape = static_cast<CSVGElementShape*>(root->getChild(0));
        QCOMPARE(ws(shape->getTagName()), QStringLiteral("path"));
        QCOMPARE(shape->getRect().topLeft(), QPointF(0, 0));
        QCOMPARE(shape->getRect().size(), QSizeF(30, 20));
        QCOMPARE(ws(shape->getAttribute(L"layer-id")), QStringLiteral("r"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(ws(spy.at(0).at(1).value<std::wstring>()), QStringLiteral("s"));
        // The rows, and no selected row: a loaded design opens unselected.
        QCOMPARE(spy.at(0).at(0).value<QList<STRUCT_ELEMENT_DATA>>().size(), 1);
        QVERIFY(spy.at(0).at(2).value<QList<STRUCT_ELEMENT_DATA>>().isEmpty());
        QVERIFY(doc.GetSelectElements().isEmpty());
    }

    void loadEndsAtTheFirstZero()
    {
        // A string holding a zero is read up to it, as a file is.
        std::wstring text = L"<svg id=\"s\"><rect id=\"r\" x=\"4\" y=\"2\" width=\"30\" height=\"20\"/>";
        text += L'\0';
        text += L"<rect id=\"after\" x=\"9\" y=\"9\" width=\"5\" height=\"5\"/></svg>";
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(text, QString()));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(ws(root->getAttribute(L"id")), QStringLiteral("s"));
        QCOMPARE(root->getChildShapeCount(), 1);
        QCOMPARE(ws(root->getChild(0)->getAttribute(L"layer-id")), QStringLiteral("r"));
        QCOMPARE(static_cast<CSVGElementShape*>(root->getChild(0))->getRect().size(), QSizeF(30, 20));
    }

    void loadGroupsTopLevelShapes()
    {
        CSVGDocument doc;
        QVERIFY(
            doc.LoadFromBuff(L"<svg><defs/><rect id=\"r1\" x=\"100\" y=\"100\" width=\"10\" height=\"10\"/>"
                             L"<rect id=\"r2\" x=\"300\" y=\"120\" width=\"10\" height=\"10\"/></svg>",
                             QStringLiteral("Star")));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(int(root->getChildCount()), 2);
        QCOMPARE(ws(root->getChild(0)->getTagName()), QStringLiteral("defs"));
        auto* group = static_cast<CSVGElementShape*>(root->getChild(1));
        QCOMPARE(ws(group->getTagName()), QStringLiteral("g"));
        QCOMPARE(ws(group->getAttribute(L"name")), QStringLiteral("Star"));
        QVERIFY(group->getAttribute(L"id").rfind(L"g_", 0) == 0);
        QCOMPARE(int(group->getChildCount()), 2);
        QCOMPARE(ws(group->getChild(0)->getAttribute(L"layer-id")), QStringLiteral("r1"));
        QCOMPARE(ws(group->getChild(1)->getAttribute(L"layer-id")), QStringLiteral("r2"));
        QCOMPARE(group->getRect(), QRectF(0, 0, 210, 30));
        // The shapes kept their distance.
        auto* second = static_cast<CSVGElementShape*>(group->getChild(1));
        QCOMPARE(second->getRect().topLeft(), QPointF(200, 20));
    }

    void largeDesignRegistersEveryElementOnce()
    {
        // Thousands of top-level shapes: gathered into the design group in
        // file order, each registered under its generated id (numbered in
        // file order) and reported once, in that order.
        const int count = 2000;
        std::wstring text = L"<svg>";
        for (int i = 0; i < count; ++i)
            text += L"<path id=\"p" + std::to_wstring(i) + L"\" d=\"M" + std::to_wstring(i % 50 * 10) + L" "
                    + std::to_wstring(i / 50 * 10) + L" l5 0 l0 5 z\"/>";
        text += L"</svg>";
        CSVGDocument doc;
        QSignalSpy spy(&doc, &CSVGDocument::sig_svgRootElement);
        QVERIFY(doc.LoadFromBuff(text, QStringLiteral("Many")));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 1);
        CSVGElement* group = root->getChild(0);
        QCOMPARE(int(group->getChildCount()), count);
        int previous = 0;
        for (int i = 0; i < count; ++i) {
            CSVGElement* child = group->getChild(unsigned(i));
            QCOMPARE(ws(child->getAttribute(L"layer-id")), QStringLiteral("p%1").arg(i));
            const std::wstring id = child->getAttribute(L"id");
            QCOMPARE(doc.getElementById(id), child);
            QVERIFY(doc.idSetContains(id));
            const int number = ws(id).section(QLatin1Char('_'), 1).toInt();
            QVERIFY2(number > previous, qPrintable(ws(id)));
            previous = number;
        }
        QCOMPARE(doc.getElementById(group->getAttribute(L"id")), group);
        QCOMPARE(spy.count(), 1);
        const auto rows = spy.at(0).at(0).value<QList<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().children.size(), count);
        QVERIFY(spy.at(0).at(2).value<QList<STRUCT_ELEMENT_DATA>>().isEmpty());
    }

    void textWithoutSvgKeepsPlaceholder()
    {
        CSVGDocument doc;
        QSignalSpy spy(&doc, &CSVGDocument::sig_svgRootElement);
        QVERIFY(doc.LoadFromBuff(L"just words <b>and</b>", QString()));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(ws(root->getAttribute(L"id")), QStringLiteral("svg_root1"));
        QCOMPARE(int(root->getChildCount()), 0);
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(2).value<QList<STRUCT_ELEMENT_DATA>>().isEmpty());
    }

    void loadFromFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeFile(dir, QStringLiteral("【Set】Star-01.svg"),
                                       "<svg><rect x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>"
                                       "<rect x=\"5\" y=\"1\" width=\"2\" height=\"2\"/></svg>\0<rect/>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromFile(path.toStdWString()));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(int(root->getChildCount()), 1);
        QCOMPARE(ws(root->getChild(0)->getAttribute(L"name")), QStringLiteral("Star"));
        QCOMPARE(doc.GetFilePath(), dir.path());
        // Content after a zero byte is ignored.
        QCOMPARE(int(root->getChild(0)->getChildCount()), 2);
    }

    void loadFromFileUtf8()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "plain.svg", QStringLiteral("<svg><t>思源 &amp; ü</t></svg>").toUtf8());
        CSVGDocument doc;
        QVERIFY(doc.LoadFromFile(path.toStdWString()));
        QCOMPARE(ws(doc.GetRootSVGElement()->getChild(0)->getNodeValue()), QStringLiteral("思源 & ü"));
    }

    void unreadableFilesKeepTheTree()
    {
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(L"<svg id=\"keep\"><rect width=\"2\" height=\"2\"/></svg>", QString()));
        CSVGElement* root = doc.GetRootSVGElement();
        QVERIFY(!doc.LoadFromFile(L""));
        QVERIFY(!doc.LoadFromFile(L"/nonexistent/folder/x.svg"));
        QCOMPARE(doc.GetRootSVGElement(), root);
        QCOMPARE(doc.GetFilePath(), QStringLiteral("/nonexistent/folder"));

        QTemporaryDir dir;
        const QString path = writeFile(dir, "big.svg", QByteArray("<svg>") + QByteArray(4000, ' ') + "</svg>");
        const qint64 old = CSVGDocument::maxFileSize();
        CSVGDocument::setMaxFileSize(1000);
        const bool loaded = doc.LoadFromFile(path.toStdWString());
        CSVGDocument::setMaxFileSize(old);
        QVERIFY(!loaded);
        QCOMPARE(doc.GetRootSVGElement(), root);
    }

    // The design is named after the file alone: its name, without the
    // suffix, after a "】" and before a "-". Where the file lies goes into
    // no name and so into no saved file; a text keeps its characters as
    // its name and its runs get none.
    void displayName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("bracket and dash") << "【Set】Star-01.svg"
                                          << "Star";
        QTest::newRow("dash only") << "my-design.svg"
                                   << "my";
        QTest::newRow("neither") << "plain.svg"
                                 << "plain";
        QTest::newRow("no suffix") << "drawing"
                                   << "drawing";
    }

    void displayName()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/svgnameXXXXXX"));
        const QString path = writeFile(dir, file,
                                       "<svg><rect width=\"2\" height=\"2\"/><rect x=\"4\" width=\"2\" height=\"2\"/>"
                                       "<text x=\"1\" y=\"9\">One <tspan>two</tspan></text></svg>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromFile(path.toStdWString()));
        CSVGElement* group = doc.GetRootSVGElement()->getChild(0);
        QCOMPARE(ws(group->getAttribute(L"name")), name);
        QCOMPARE(ws(group->getChild(0)->getAttribute(L"name")), name + QStringLiteral("1"));
        CSVGElement* text = group->getChild(2);
        QCOMPARE(int(text->getNodeType()), int(SVGNode::Text));
        QCOMPARE(ws(text->getAttribute(L"name")), ws(text->getNodeValue()));
        QVERIFY(ws(text->getNodeValue()).startsWith(QStringLiteral("One ")));
        const QString saved = ws(doc.ToFileXml());
        QVERIFY2(!saved.contains(dir.path()) && !saved.contains(QStringLiteral("svgname")), qPrintable(saved));
        QVERIFY2(!saved.contains(QRegularExpression(QStringLiteral("<tspan[^>]* name="))), qPrintable(saved));
    }
};

DORVIK_TEST_MAIN(TestSvgReadText)
#include "tst_svg_read_text.moc"
