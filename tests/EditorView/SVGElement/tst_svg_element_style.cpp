// Style layer (style text, classes, cascade, brush and pen), class rules and
// the style sheet element.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"

#include <QSet>

#include <functional>
#include <memory>

using namespace fixtures;

namespace {

using NameMap = QMap<QString, QString>;

NameMap byName(const SVGAttributeMap& map)
{
    NameMap out;
    for (const auto& entry : map)
        out.insert(ws(global.getAttrNameByIndex(entry.first)), ws(entry.second));
    return out;
}

NameMap byName(const QMap<std::wstring, std::wstring>& map)
{
    NameMap out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out.insert(ws(it.key()), ws(it.value()));
    return out;
}

QString used(CSVGElementShape* e, const std::wstring& name)
{
    return ws(e->getUseStyle(name));
}

CSVGElementStyle* styleWith(CSVGDocument* doc, const std::wstring& css)
{
    auto* style = static_cast<CSVGElementStyle*>(doc->createElement(L"style"));
    style->parserValue(css);
    doc->GetRootSVGElement()->addChild(style, true, false);
    return style;
}

struct CascadeCase {
    const char* name;
    std::vector<std::pair<std::wstring, std::wstring>> parent;
    std::vector<std::pair<std::wstring, std::wstring>> child;
    NameMap expected;  // used values of the child
};

const std::vector<CascadeCase>& cascadeCases()
{
    static const std::vector<CascadeCase> cases = {
        {"own attribute beats style text",
         {},
         {{L"fill", L"blue"}, {L"style", L"fill:red;stroke:green"}},
         {{"fill", "blue"}, {"stroke", "green"}, {"fill-opacity", "1"}, {"stroke-opacity", "1"}}},
        {"style text beats class",
         {},
         {{L"style", L"fill:yellow"}, {L"class", L"a"}},
         {{"fill", "yellow"}, {"stroke", "blue"}}},
        {"classes in order", {}, {{L"class", L"a b"}}, {{"fill", "red"}, {"stroke", "blue"}, {"opacity", "0.5"}}},
        {"classes split at semicolons", {}, {{L"class", L"b;a"}}, {{"fill", "green"}, {"stroke", "blue"}}},
        {"leaf fill none", {}, {{L"fill", L"none"}}, {{"fill", "none"}, {"fill-opacity", "0"}}},
        {"defaults", {}, {{L"stroke-width", L"1"}}, {{"fill", "#000000"}, {"fill-opacity", "1"}}},
        {"opacity caps",
         {},
         {{L"opacity", L"0.5"}, {L"fill-opacity", L"0.8"}, {L"stroke", L"red"}},
         {{"fill-opacity", "0.5"}, {"stroke-opacity", "0.5"}}},
        {"opacity above", {}, {{L"opacity", L"0.5"}, {L"fill-opacity", L"0.3"}}, {{"fill-opacity", "0.3"}}},
        {"display inherited", {{L"display", L"none"}}, {{L"display", L"inline"}}, {{"display", "none"}}},
        {"display kept", {{L"display", L"inline"}}, {{L"display", L"none"}}, {{"display", "none"}}},
        {"visibility kept", {{L"visibility", L"visible"}}, {{L"visibility", L"hidden"}}, {{"visibility", "hidden"}}},
        {"inheritance fills gaps",
         {{L"stroke", L"#123456"}, {L"stroke-width", L"3"}},
         {{L"fill", L"red"}},
         {{"stroke", "#123456"}, {"stroke-width", "3"}, {"fill", "red"}}},
        {"thin stroke opacity rewritten",
         {},
         {{L"stroke", L"red"}, {L"stroke-width", L"0.5"}, {L"stroke-opacity", L"0.333"}},
         {{"stroke-opacity", "0.33"}}},
        {"no inheritance without own style", {{L"stroke", L"#123456"}}, {{L"x", L"1"}}, {{"stroke", ""}, {"fill", ""}}},
    };
    return cases;
}

// The child rect of a case in a group under the root of `doc`, with the
// class rules the cases name.
TestRect* cascadeChild(CSVGDocument* doc, const CascadeCase& c)
{
    styleWith(doc, L".a{fill:red;stroke:blue} .b{fill:green;opacity:0.5}");
    CSVGElement* g = doc->createElement(L"g");
    TestRect* r = rect(doc, 0, 0, 1, 1);
    for (const auto& kv : c.parent)
        g->setAttribute(kv.first, kv.second, false);
    for (const auto& kv : c.child)
        r->setAttribute(kv.first, kv.second, false);
    g->addChild(r, false, false);
    doc->GetRootSVGElement()->addChild(g, true, false);
    return r;
}

// A design whose shapes take their paint in the ways files give it: from
// groups, style texts and classes, with fills of "none", opacities, thin
// strokes and dashes.
const wchar_t kPaintedDesign[] =
    L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">\n"
    L"<style>.c{fill:#00ff00;stroke:#0000ff;stroke-width:3}</style>\n"
    L"<defs><linearGradient id=\"fade\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
    L"<stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient></defs>\n"
    L"<g id=\"outer\" fill=\"#ff0000\" stroke=\"#333333\" stroke-width=\"2\">\n"
    L"  <path id=\"inherits\" d=\"M0 0 L10 0 L10 10 z\"/>\n"
    L"  <path id=\"none\" fill=\"none\" d=\"M20 0 L30 0 L30 10 z\"/>\n"
    L"  <path id=\"dashed\" style=\"stroke-dasharray:4 2;stroke-dashoffset:1\" d=\"M40 0 L50 0 L50 10 z\"/>\n"
    L"  <g id=\"inner\" stroke-opacity=\"0.3\" opacity=\"0.5\">\n"
    L"    <rect id=\"thin\" x=\"1\" y=\"20\" width=\"5\" height=\"5\" stroke-width=\"0.25\"/>\n"
    L"    <path id=\"capped\" fill-opacity=\"0.8\" d=\"M20 20 L30 20 L30 30 z\"/>\n"
    L"  </g>\n"
    L"</g>\n"
    L"<g id=\"styled\" style=\"fill:#0000ff;stroke:#00ffff;stroke-width:4\">\n"
    L"  <path id=\"fromStyledGroup\" d=\"M40 40 L50 40 L50 50 z\"/>\n"
    L"</g>\n"
    L"<path id=\"classed\" class=\"c\" d=\"M60 0 L70 0 L70 10 z\"/>\n"
    L"<path id=\"ownStyle\" style=\"fill:#123456;fill-opacity:0.4;stroke:#abcdef;stroke-width:0.5;stroke-opacity:0.333\" d=\"M80 0 L90 0 L90 10 z\"/>\n"
    L"<circle id=\"hairline\" cx=\"50\" cy=\"50\" r=\"5\" fill=\"none\" stroke=\"red\" stroke-dasharray=\"5,5\" stroke-width=\"0.005\"/>\n"
    L"<path id=\"graded\" fill=\"url(#fade)\" stroke=\"#111111\" d=\"M100 20 L110 20 L110 30 z\"/>\n"
    L"<path id=\"opacityOnly\" fill-opacity=\"0.7\" d=\"M100 0 L110 0 L110 10 z\"/>\n"
    L"<ellipse id=\"ellipse\" cx=\"120\" cy=\"50\" rx=\"5\" ry=\"3\" stroke=\"#010203\" stroke-opacity=\"0.5\" opacity=\"0.25\"/>\n"
    L"<text id=\"label\" x=\"10\" y=\"150\" font-size=\"12\" fill=\"#222222\">Label<tspan x=\"10\" dy=\"14\" fill=\"#ff00ff\">two</tspan></text>\n"
    L"</svg>";

// The shapes of `doc`, in tree order.
std::vector<CSVGElementShape*> shapesOf(CSVGDocument& doc)
{
    std::vector<CSVGElementShape*> out;
    for (CSVGElement* e : doc.GetAllElements())
        if (e->IsShape())
            out.push_back(static_cast<CSVGElementShape*>(e));
    return out;
}

// The shape of `doc` a file named `id`.
CSVGElementShape* shapeNamed(CSVGDocument& doc, const std::wstring& id)
{
    for (CSVGElementShape* s : shapesOf(doc))
        if (s->getAttribute(L"layer-id") == id)
            return s;
    return nullptr;
}

// Whether two lists of rows paint alike and carry the same attributes,
// their children's included; `where` names the first row that does not.
bool rowsPaintAlike(const QList<STRUCT_ELEMENT_DATA>& a, const QList<STRUCT_ELEMENT_DATA>& b, QString& where)
{
    if (a.size() != b.size()) {
        where = QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        where = a.at(i).attrs.value(QStringLiteral("layer-id"));
        if (a.at(i).pen != b.at(i).pen || a.at(i).brush != b.at(i).brush || a.at(i).attrs != b.at(i).attrs)
            return false;
        if (!rowsPaintAlike(a.at(i).children, b.at(i).children, where))
            return false;
    }
    return true;
}

// The row of the shape a file named `id`, among `rows` and their children;
// a blank row when there is none.
STRUCT_ELEMENT_DATA rowNamed(const QList<STRUCT_ELEMENT_DATA>& rows, const char* id)
{
    for (const STRUCT_ELEMENT_DATA& row : rows) {
        if (row.attrs.value(QStringLiteral("layer-id")) == QLatin1String(id))
            return row;
        const STRUCT_ELEMENT_DATA inner = rowNamed(row.children, id);
        if (!inner.attrs.isEmpty())
            return inner;
    }
    return STRUCT_ELEMENT_DATA();
}

// A document loaded from `text` whose rows are kept in `rows`.
std::unique_ptr<CSVGDocument> listedDocument(const std::wstring& text, QList<STRUCT_ELEMENT_DATA>& rows)
{
    std::unique_ptr<CSVGDocument> doc(new CSVGDocument);
    QObject::connect(doc.get(), &CSVGDocument::sig_svgRootElement,
                     [&rows](const QList<STRUCT_ELEMENT_DATA>& listed) { rows = listed; });
    doc->LoadFromBuff(text, QStringLiteral("painted"));
    return doc;
}

}  // namespace

class TestSvgElementStyle : public QObject {
    Q_OBJECT

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void attributeByIndexAnswersAsByName_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // A rect with fill "#FF0000" set as a style property and stroke
        // "#0000FF" read from its style text (the element's own style only),
        // "x" as a plain attribute; a stop with its offset kept apart.
        QTest::newRow("style property") << "rect"
                                        << "fill"
                                        << "#FF0000";
        QTest::newRow("property of the style text") << "rect"
                                                    << "stroke"
                                                    << "#0000FF";
        QTest::newRow("plain attribute") << "rect"
                                         << "x"
                                         << "5";
        QTest::newRow("missing") << "rect"
                                 << "stroke-dasharray"
                                 << "";
        QTest::newRow("stop offset") << "stop"
                                     << "offset"
                                     << "40%";
        QTest::newRow("stop style property") << "stop"
                                             << "stop-color"
                                             << "#00FF00";
        QTest::newRow("non-styleable element") << "g"
                                               << "x"
                                               << "5";
    }

    void attributeByIndexAnswersAsByName()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        e->setAttribute(L"x", L"5", false);
        e->setAttribute(L"fill", L"#FF0000", false);
        e->setAttribute(L"offset", L"40%", false);
        e->setAttribute(L"stop-color", L"#00FF00", false);
        if (e->IsStyleable())
            static_cast<CSVGElementStyleable*>(e.get())->ParseStyle(L"stroke:#0000FF");
        const std::wstring wname = name.toStdWString();
        QCOMPARE(ws(e->getAttribute(wname)), expected);
        QCOMPARE(ws(e->attributeAt(global.getIndexByAttrName(wname))), expected);
        QCOMPARE(e->getFloatAttribute(L"x"), 5.0f);
    }

    // Writing by vocabulary index leaves an element as writing by name does:
    // attributes, own and used style, outline, id registration, name.
    void attributeWriteByIndexAsByName_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("path outline") << "path"
                                      << "d"
                                      << "M0 0 L10 0 L10 5 Z";
        QTest::newRow("path style property") << "path"
                                             << "fill"
                                             << "#00FF00";
        QTest::newRow("path property its style text names") << "path"
                                                            << "stroke"
                                                            << "#00FF00";
        QTest::newRow("path style text") << "path"
                                         << "style"
                                         << "fill:#123456";
        QTest::newRow("path plain attribute") << "path"
                                              << "rect-x"
                                              << "12.5";
        QTest::newRow("path id") << "path"
                                 << "id"
                                 << "by_write";
        QTest::newRow("path name") << "path"
                                   << "name"
                                   << "outline";
        QTest::newRow("path clip") << "path"
                                   << "clip-path"
                                   << "url(#c)";
        QTest::newRow("rect geometry") << "rect"
                                       << "width"
                                       << "30";
        QTest::newRow("rect style property") << "rect"
                                             << "stroke-width"
                                             << "3";
        QTest::newRow("circle geometry") << "circle"
                                         << "r"
                                         << "7";
        QTest::newRow("group id") << "g"
                                  << "id"
                                  << "by_write";
        QTest::newRow("group style property") << "g"
                                              << "fill-opacity"
                                              << "0.5";
    }

    void attributeWriteByIndexAsByName()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const std::wstring wname = name.toStdWString();
        const std::wstring wvalue = value.toStdWString();
        auto made = [&](bool byIndex) {
            auto* e = static_cast<CSVGElementShape*>(doc->createElement(tag.toStdWString()));
            e->setAttribute(L"d", L"M0 0 L1 1", false);
            e->setAttribute(L"width", L"10", false);
            e->setAttribute(L"height", L"10", false);
            e->setAttribute(L"r", L"2", false);
            e->setAttribute(L"style", L"stroke:#0000FF", false);
            doc->GetRootSVGElement()->addChild(e, true, false);
            e->GetPen();
            e->GetPainterPath();
            if (byIndex)
                e->setAttributeAt(global.getIndexByAttrName(wname), wvalue, true);
            else
                e->setAttribute(wname, wvalue, true);
            return e;
        };
        CSVGElementShape* named = made(false);
        const NameMap attrs = byName(named->getMapAttrValue());
        const NameMap self = byName(named->GetSelfStyle());
        const NameMap usedStyle = byName(named->GetUseStyle());
        const QPainterPath outline = named->GetPainterPath();
        const bool registered = doc->getElementById(L"by_write") == named;
        const QString elementName = ws(named->getNameCopy());
        doc->GetRootSVGElement()->deleteChild(named);

        CSVGElementShape* byIndex = made(true);
        QCOMPARE(byName(byIndex->getMapAttrValue()), attrs);
        QCOMPARE(byName(byIndex->GetSelfStyle()), self);
        QCOMPARE(byName(byIndex->GetUseStyle()), usedStyle);
        QCOMPARE(byIndex->GetPainterPath(), outline);
        QCOMPARE(doc->getElementById(L"by_write") == byIndex, registered);
        QCOMPARE(ws(byIndex->getNameCopy()), elementName);
        QCOMPARE(byIndex->IsAttrChange(), true);
    }

    void styleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NameMap>("expected");
        QTest::newRow("first wins") << "fill:red;fill:blue" << NameMap{{"fill", "red"}};
        QTest::newRow("trailing blank") << "fill:red; " << NameMap{{"fill", "red"}};
        QTest::newRow("blank in name") << "fill : red" << NameMap{{"fill ", "red"}};
        QTest::newRow("semicolon in name") << "a;fill:red" << NameMap{{"a;fill", "red"}};
        QTest::newRow("double colon") << "fill::red" << NameMap{{"fill", "red"}};
        QTest::newRow("blank kept in value") << "fill: red ;" << NameMap{{"fill", "red "}};
        QTest::newRow("two properties") << "fill:#FF0000;stroke:none"
                                        << NameMap{{"fill", "#FF0000"}, {"stroke", "none"}};
        QTest::newRow("name without value") << "stroke" << NameMap{{"stroke", ""}};
        QTest::newRow("empty parts") << "fill:red;;;stroke:blue;;" << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("blanks of each kind")
            << "\t fill:\n red;\r\nstroke:\tblue" << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("a semicolon ends a value")
            << "fill:url(#a;stroke:blue" << NameMap{{"stroke", "blue"}, {"fill", "url(#a"}};
    }

    void styleText()
    {
        QFETCH(QString, text);
        QFETCH(NameMap, expected);
        std::unique_ptr<CSVGElementStyleable> e(static_cast<CSVGElementStyleable*>(doc->createElement(L"g")));
        SVGAttributeMap map;
        e->ParseStyle(map, text.toStdWString());
        QCOMPARE(byName(map), expected);
    }

    void styleWriting()
    {
        std::unique_ptr<CSVGElementStyleable> e(static_cast<CSVGElementStyleable*>(doc->createElement(L"g")));
        SVGAttributeMap map;
        map[global.getIndexByAttrName(L"stroke")] = L"none";
        map[global.getIndexByAttrName(L"fill")] = L"#FF0000";
        QCOMPARE(ws(e->MakeStyleString(map)), QStringLiteral("fill:#FF0000;stroke:none;"));
        map[global.getIndexByAttrName(L"opacity")] = L"";
        QCOMPARE(ws(e->MakeStyleString(map)), QStringLiteral("fill:#FF0000;opacity:;stroke:none;"));

        // Editing a property the style text declares rewrites the text.
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"style", L"fill:#FF0000;stroke:none", false);
        r->setAttribute(L"fill", L"#00FF00", false);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#FF0000;stroke:none"));
        r->setAttribute(L"fill", L"#00FF00", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#00FF00;stroke:none;"));
        QVERIFY(ws(r->getAttrxml()).contains(QStringLiteral("style=\"fill:#00FF00;stroke:none;\"")));
        delete r;

        // The four paint names are always listed.
        std::unique_ptr<CSVGElement> plain(doc->createElement(L"g"));
        const std::set<std::wstring> names = plain->getAttrNames();
        for (const wchar_t* n : {L"fill", L"fill-opacity", L"stroke", L"stroke-opacity"})
            QVERIFY(names.count(n));
    }

    // Texts read in turn, and read again, read as they do the first time
    // (also where a name at some place is the start of the one read there
    // before, or the other way round, or as long as it); a text read into
    // the map that holds it reads whole.
    void styleTextsReadInTurn()
    {
        const std::wstring first = L"fill:red;stroke:blue";
        const std::wstring second = L"stroke:green;opacity:0.5";
        const std::wstring third = L"fill-opacity:0.3;stroke-width:2;fill:#010203";
        for (int round = 0; round < 2; ++round) {
            SVGAttributeMap a;
            CSVGElementStyleable::ParseStyle(a, first);
            QCOMPARE(byName(a), (NameMap{{"fill", "red"}, {"stroke", "blue"}}));
            SVGAttributeMap sameLengths;
            CSVGElementStyleable::ParseStyle(sameLengths, L"mask:url(#m);filter:url(#f)");
            QCOMPARE(byName(sameLengths), (NameMap{{"mask", "url(#m)"}, {"filter", "url(#f)"}}));
            SVGAttributeMap b;
            b[global.getIndexByAttrName(L"stroke")] = L"black";
            CSVGElementStyleable::ParseStyle(b, second);
            QCOMPARE(byName(b), (NameMap{{"stroke", "black"}, {"opacity", "0.5"}}));
            SVGAttributeMap c;
            CSVGElementStyleable::ParseStyle(c, third);
            QCOMPARE(byName(c), (NameMap{{"fill-opacity", "0.3"}, {"stroke-width", "2"}, {"fill", "#010203"}}));
            // An empty value is one the text gives; an empty declaration
            // still names its property.
            SVGAttributeMap d;
            d[global.getIndexByAttrName(L"fill")] = L"";
            CSVGElementStyleable::ParseStyle(d, L"fill:#0a0b0c;stroke:");
            QCOMPARE(byName(d), (NameMap{{"fill", "#0a0b0c"}, {"stroke", ""}}));
        }
        SVGAttributeMap own;
        const int style = global.getIndexByAttrName(L"style");
        own[style] = L"stroke:#123456;fill:#654321;opacity:1";
        CSVGElementStyleable::ParseStyle(own, own[style]);
        QCOMPARE(byName(own), (NameMap{{"style", "stroke:#123456;fill:#654321;opacity:1"},
                                       {"stroke", "#123456"},
                                       {"fill", "#654321"},
                                       {"opacity", "1"}}));
    }

    // Writing a property the style text gives: the same value leaves the
    // text and the element's markup as they are, a new one rewrites them,
    // also after another element's text was written in between.
    void styleTextRewrittenOnlyForNewValues()
    {
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        TestRect* other = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"style", L"stroke:none;fill:#FF0000", false);
        other->setAttribute(L"style", L"fill:#0000FF", false);
        r->setAttribute(L"fill", L"#FF0000", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#FF0000;stroke:none;"));
        r->setAttribute(L"fill", L"#FF0000", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#FF0000;stroke:none;"));
        r->setAttribute(L"stroke", L"#00FF00", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#FF0000;stroke:#00FF00;"));
        other->setAttribute(L"fill", L"#0000FF", true);
        QCOMPARE(ws(other->getAttribute(L"style")), QStringLiteral("fill:#0000FF;"));
        r->setAttribute(L"stroke", L"#00FF00", true);
        r->setAttribute(L"fill", L"#FFFFFF", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:#FFFFFF;stroke:#00FF00;"));
        QVERIFY(ws(r->getAttrxml()).contains(QStringLiteral("style=\"fill:#FFFFFF;stroke:#00FF00;\"")));
        QCOMPARE(used(r, L"fill"), QStringLiteral("#FFFFFF"));
        QCOMPARE(used(r, L"stroke"), QStringLiteral("#00FF00"));
        delete r;
        delete other;
    }

    // A run of writes to the properties of two elements' style texts, one
    // element after the other and in turns, rewrites each text as reading
    // it into a map, giving the map the value and writing the map does:
    // values that grow and shrink, names given twice or with an empty
    // value, names the vocabulary lacks, blanks.
    void styleTextRewritesAsItsMapWritten()
    {
        const QStringList texts{
            "fill:#FF0000;stroke:none;stroke-width:0.5",
            "stroke-width: 2;fill:;fill:#010203;opacity:1",
            "  stroke:blue;  fill:red;stroke:green;",
            "zz-unknown:3;fill:#123456;stroke-linecap:round",
        };
        const QList<QPair<const wchar_t*, const wchar_t*>> writes{
            {L"fill", L"#00FF00"},        {L"stroke", L"#1a1a1a"}, {L"fill", L"none"}, {L"stroke-width", L"12.25"},
            {L"fill", L"#00FF00"},        {L"opacity", L"0.5"},    {L"stroke", L""},   {L"fill", L"#ABCDEF"},
            {L"stroke-linecap", L"butt"},
        };
        for (const QString& firstText : texts) {
            for (const QString& secondText : texts) {
                TestRect* a = rect(doc.get(), 0, 0, 1, 1);
                TestRect* b = rect(doc.get(), 0, 0, 1, 1);
                a->setAttribute(L"style", firstText.toStdWString(), false);
                b->setAttribute(L"style", secondText.toStdWString(), false);
                for (int turn = 0; turn < writes.size() * 2; ++turn) {
                    TestRect* e = (turn / 3) % 2 == 0 ? a : b;
                    const auto& w = writes.at(turn % writes.size());
                    const int index = global.getIndexByAttrName(w.first);
                    const std::wstring before = e->getAttribute(L"style");
                    SVGAttributeMap map;
                    CSVGElementStyleable::ParseStyle(map, before);
                    const bool declared = !map.valueRef(index).empty();
                    map.assign(index, w.second);
                    e->setAttribute(w.first, w.second, true);
                    QCOMPARE(ws(e->getAttribute(L"style")),
                             ws(declared ? CSVGElementStyleable::MakeStyleString(map) : before));
                }
                delete a;
                delete b;
            }
        }
    }

    // An element's style text read into its own values, and its values
    // read again after each kind of change to the text or the values: the
    // text is read once, and again where a change can make it add
    // something (a new text, an emptied value, values changed through the
    // own style itself).
    void ownValuesFollowTheStyleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NameMap>("expected");  // own values of fill, stroke, stroke-width, opacity
        QTest::newRow("repeats") << "fill:red;stroke:blue;fill:green;stroke:;stroke:black"
                                 << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("empty first") << "fill:;fill:green" << NameMap{{"fill", "green"}};
        QTest::newRow("important") << "fill:red !important;stroke-width:2!important"
                                   << NameMap{{"fill", "red !important"}, {"stroke-width", "2!important"}};
        QTest::newRow("bad values") << "fill:#GGHHII;stroke-width:wide;opacity:-3"
                                    << NameMap{{"fill", "#GGHHII"}, {"stroke-width", "wide"}, {"opacity", "-3"}};
        QTest::newRow("inherit") << "fill:inherit;stroke:currentColor"
                                 << NameMap{{"fill", "inherit"}, {"stroke", "currentColor"}};
        QTest::newRow("whitespace") << "  fill:\t red ;;\n stroke :blue;stroke-width:  3  "
                                    << NameMap{{"fill", "red "}, {"stroke-width", "3  "}};
    }

    void ownValuesFollowTheStyleText()
    {
        QFETCH(QString, text);
        QFETCH(NameMap, expected);
        const std::vector<std::wstring> names = {L"fill", L"stroke", L"stroke-width", L"opacity"};
        const auto own = [&names](TestRect* r) {
            NameMap out;
            for (const std::wstring& n : names) {
                const std::wstring& v = r->ownStyleValue(global.getIndexByAttrName(n));
                if (!v.empty())
                    out.insert(ws(n), ws(v));
            }
            return out;
        };
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        doc->GetRootSVGElement()->addChild(r, true, false);
        r->setAttribute(L"style", text.toStdWString(), false);
        QCOMPARE(own(r), expected);
        QCOMPARE(own(r), expected);
        QCOMPARE(ws(r->usedStyleValue(0)), expected.value("fill", "#000000"));

        // An emptied value is given again by the text, unless the text is
        // rewritten without it.
        r->setAttribute(L"fill", L"", false);
        QCOMPARE(own(r), expected);
        QCOMPARE(byName(r->GetUseStyle()).value("fill"), expected.value("fill", "#000000"));
        r->setAttribute(L"fill", L"", true);
        NameMap emptied = expected;
        emptied.remove("fill");
        QCOMPARE(own(r), emptied);

        // A value changed through the own style, then a new text.
        r->GetSelfStyle().erase(global.getIndexByAttrName(L"stroke"));
        r->SetStyleChange(true);
        // The rewritten text still gives the stroke.
        NameMap afterErase = emptied;
        if (expected.contains("stroke"))
            afterErase.insert("stroke", expected.value("stroke"));
        QCOMPARE(own(r), afterErase);
        r->setAttribute(L"style", L"opacity:0.5;fill:#010203", false);
        NameMap renewed = afterErase;
        renewed.insert("opacity", renewed.value("opacity", "0.5"));
        renewed.insert("fill", "#010203");
        QCOMPARE(own(r), renewed);
        QCOMPARE(used(r, L"fill"), QStringLiteral("#010203"));
    }

    // A note kept of the style text holds while the text stands, and is
    // gone after every way the text, or the own values it may come from,
    // can change; a copy starts without one.
    void styleTextNoteLastsWhileTheTextStands()
    {
        using Change = std::function<void(TestRect*)>;
        const QList<QPair<QString, Change>> changes{
            {"new style text", [](TestRect* r) { r->setAttribute(L"style", L"fill:#010203", false); }},
            {"property the text names", [](TestRect* r) { r->setAttribute(L"fill", L"#111111", true); }},
            {"other attribute", [](TestRect* r) { r->setAttribute(L"width", L"7", false); }},
            {"own values handed out", [](TestRect* r) { r->GetSelfStyle(); }},
            {"text read into the own values", [](TestRect* r) { r->ParseStyle(L"stroke:#222222"); }},
            {"class read", [](TestRect* r) { r->ParseClass(L"none"); }},
            {"texts made plain values", [](TestRect* r) { r->StyleOrClasstoAttr(); }},
            {"attribute removed", [](TestRect* r) { r->RemoveAttrByName({L"style"}); }},
        };
        for (const auto& change : changes) {
            TestRect* r = rect(doc.get(), 0, 0, 1, 1);
            doc->GetRootSVGElement()->addChild(r, true, false);
            r->setAttribute(L"style", L"fill:#ff0000;visibility:hidden", false);
            quint32 bits = 0;
            QVERIFY(!r->styleTextNote(bits));
            r->noteStyleText(5);
            // Reading leaves it.
            r->usedStyleValue(0);
            r->getAttribute(L"style");
            QVERIFY(r->styleTextNote(bits));
            QCOMPARE(bits, quint32(5));
            std::unique_ptr<CSVGElement> copy(r->cloneNode(true));
            QVERIFY(!static_cast<CSVGElementStyleable*>(copy.get())->styleTextNote(bits));
            change.second(r);
            QVERIFY2(!r->styleTextNote(bits), qPrintable(change.first));
        }
    }

    // A value that holds declarations of its own, written into the style
    // text, gives them when the text is read again.
    void valueWithDeclarationsReadFromTheRewrittenText()
    {
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        doc->GetRootSVGElement()->addChild(r, true, false);
        r->setAttribute(L"style", L"fill:red;stroke:blue", false);
        QCOMPARE(ws(r->ownStyleValue(global.getIndexByAttrName(L"stroke"))), QStringLiteral("blue"));
        r->setAttribute(L"fill", L"green;opacity:0.25", true);
        QCOMPARE(ws(r->getAttribute(L"style")), QStringLiteral("fill:green;opacity:0.25;stroke:blue;"));
        QCOMPARE(ws(r->ownStyleValue(global.getIndexByAttrName(L"opacity"))), QStringLiteral("0.25"));
        QCOMPARE(used(r, L"opacity"), QStringLiteral("0.25"));
    }

    void cascade()
    {
        for (const CascadeCase& c : cascadeCases()) {
            doc.reset(new CSVGDocument);
            TestRect* r = cascadeChild(doc.get(), c);
            for (auto it = c.expected.constBegin(); it != c.expected.constEnd(); ++it)
                QVERIFY2(used(r, it.key().toStdWString()) == it.value(),
                         qPrintable(QStringLiteral("%1: %2 is '%3', expected '%4'")
                                        .arg(QString::fromLatin1(c.name), it.key(), used(r, it.key().toStdWString()),
                                             it.value())));
        }
    }

    // One used value read on its own answers as the whole used style does,
    // and one own value as the own style worked out does; an own style
    // without classes is not worked out for them: the import reads a few
    // values and then changes the style, which is worked out once.
    void oneUsedValueAnswersAsTheUsedStyle()
    {
        const std::vector<std::wstring> names = {L"fill",         L"stroke",         L"display",
                                                 L"visibility",   L"stroke-width",   L"opacity",
                                                 L"fill-opacity", L"stroke-opacity", L"stroke-dasharray"};
        for (const CascadeCase& c : cascadeCases()) {
            for (const std::wstring& name : names) {
                CSVGDocument whole;
                const QString expected = used(cascadeChild(&whole, c), name);
                CSVGDocument alone;
                TestRect* r = cascadeChild(&alone, c);
                const QString context = QStringLiteral("%1: %2").arg(QString::fromLatin1(c.name), ws(name));
                QVERIFY2(ws(r->usedStyleValue(global.getIndexByAttrName(name))) == expected, qPrintable(context));
                CSVGDocument ownWhole;
                TestRect* worked = cascadeChild(&ownWhole, c);
                CSVGDocument ownAlone;
                TestRect* own = cascadeChild(&ownAlone, c);
                QVERIFY2(own->ownStyleValue(global.getIndexByAttrName(name))
                             == worked->GetSelfStyle().value(global.getIndexByAttrName(name)),
                         qPrintable(context));
                QVERIFY2(own->IsStyleChange(), qPrintable(context));
                // An own style without classes (every value of the cases
                // but "x" is a style value) is left to be worked out when
                // it is next needed as a whole.
                bool plain = true;
                bool ownValues = false;
                for (const auto& kv : c.child) {
                    plain = plain && kv.first != L"class";
                    ownValues = ownValues || kv.first != L"x";
                }
                const bool opacity = name == L"fill-opacity" || name == L"stroke-opacity";
                if (plain && ownValues && !opacity)
                    QVERIFY2(r->IsStyleChange(), qPrintable(context));
                else
                    QVERIFY2(!r->IsStyleChange(), qPrintable(context));
            }
        }
    }

    void groupKeepsFillOpacity()
    {
        CSVGElement* g = doc->createElement(L"g");
        g->setAttribute(L"fill", L"none", false);
        g->setAttribute(L"fill-opacity", L"0.7", false);
        g->addChild(rect(doc.get(), 0, 0, 1, 1), false, false);
        doc->GetRootSVGElement()->addChild(g, true, false);
        QCOMPARE(used(static_cast<CSVGElementShape*>(g), L"fill-opacity"), QStringLiteral("0.7"));
    }

    // The whole used style a shape in a group ends with: its own and the
    // group's values and the defaults and caps added, and no other entry
    // (the used style is written with its empty values).
    void usedStyleHoldsTheDefaultsAdded_data()
    {
        QTest::addColumn<QString>("group");  // "name=value;..." of the group
        QTest::addColumn<QString>("shape");  // of the shape in it
        QTest::addColumn<bool>("ofGroup");   // the group's used style is the one checked
        QTest::addColumn<QString>("expected");
        QTest::newRow("a fill") << ""
                                << "fill=red" << false << "fill=red;fill-opacity=1";
        QTest::newRow("a stroke on the black fill")
            << ""
            << "stroke=blue" << false << "fill=#000000;fill-opacity=1;stroke=blue;stroke-opacity=1";
        QTest::newRow("fill and stroke of none")
            << ""
            << "fill=none;stroke=none" << false << "fill=none;fill-opacity=0;stroke=none";
        QTest::newRow("a group's fill of none") << "fill=none"
                                                << "stroke=blue" << true << "fill=none";
        QTest::newRow("opacity caps both, as written")
            << ""
            << "opacity=0.40;fill=red;stroke=blue" << false
            << "opacity=0.40;fill=red;fill-opacity=0.40;stroke=blue;stroke-opacity=0.40";
        QTest::newRow("an opacity below the cap")
            << ""
            << "opacity=0.5;fill=red;fill-opacity=.25" << false << "opacity=0.5;fill=red;fill-opacity=.25";
        QTest::newRow("a thin stroke's opacity rewritten")
            << ""
            << "stroke=blue;stroke-width=0.5;stroke-opacity=.5" << false
            << "fill=#000000;fill-opacity=1;stroke=blue;stroke-width=0.5;stroke-opacity=0.50";
        QTest::newRow("a thin stroke without a stroke")
            << ""
            << "stroke-width=0.5" << false << "fill=#000000;fill-opacity=1;stroke-width=0.5;stroke-opacity=0";
        QTest::newRow("a cap from the group") << "stroke=blue;opacity=0.5"
                                              << "fill=red;fill-opacity=0.8" << false
                                              << "fill=red;fill-opacity=0.5;stroke=blue;opacity=0.5;stroke-opacity=0.5";
    }

    void usedStyleHoldsTheDefaultsAdded()
    {
        QFETCH(QString, group);
        QFETCH(QString, shape);
        QFETCH(bool, ofGroup);
        QFETCH(QString, expected);
        const auto values = [](const QString& text) {
            NameMap out;
            for (const QString& pair : text.split(';', Qt::SkipEmptyParts))
                out.insert(pair.section('=', 0, 0), pair.section('=', 1));
            return out;
        };
        CSVGElement* g = doc->createElement(L"g");
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        const NameMap groupValues = values(group);
        for (auto it = groupValues.constBegin(); it != groupValues.constEnd(); ++it)
            g->setAttribute(it.key().toStdWString(), it.value().toStdWString(), false);
        const NameMap shapeValues = values(shape);
        for (auto it = shapeValues.constBegin(); it != shapeValues.constEnd(); ++it)
            r->setAttribute(it.key().toStdWString(), it.value().toStdWString(), false);
        g->addChild(r, false, false);
        doc->GetRootSVGElement()->addChild(g, true, false);
        auto* checked = ofGroup ? static_cast<CSVGElementStyleable*>(static_cast<CSVGElementShape*>(g)) : r;
        QCOMPARE(byName(checked->GetUseStyle()), values(expected));
    }

    void freezeStyleAndClass()
    {
        styleWith(doc.get(), L".a{fill:green;stroke:blue}");
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"fill", L"blue", false);
        r->setAttribute(L"style", L"fill:red", false);
        r->setAttribute(L"class", L"a", false);
        doc->GetRootSVGElement()->addChild(r, true, false);
        QCOMPARE(used(r, L"fill"), QStringLiteral("blue"));  // own attribute wins in the cascade
        r->StyleOrClasstoAttr();
        QCOMPARE(ws(r->GetSelfStyle().value(0)), QStringLiteral("red"));  // the style text wins here
        QCOMPARE(used(r, L"fill"), QStringLiteral("red"));
        QCOMPARE(used(r, L"stroke"), QStringLiteral("blue"));
        QCOMPARE(ws(r->getAttribute(L"style")), QString());
        QCOMPARE(ws(r->getAttribute(L"class")), QString());

        // "a b" is looked up as one class name.
        TestRect* s = rect(doc.get(), 0, 0, 1, 1);
        s->setAttribute(L"class", L"a b", false);
        doc->GetRootSVGElement()->addChild(s, true, false);
        s->StyleOrClasstoAttr();
        QCOMPARE(ws(s->GetSelfStyle().value(global.getIndexByAttrName(L"stroke"))), QString());
        QCOMPARE(ws(s->getAttribute(L"class")), QString());
    }

    void brushAndPen_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("brushAlpha");   // -1: no brush
        QTest::addColumn<double>("penWidth");  // -1: no pen
        QTest::addColumn<QVector<double>>("dashes");
        QTest::newRow("opaque") << "fill:#FF0000;stroke:#0000FF;stroke-width:2" << 255 << 2.0 << QVector<double>{};
        QTest::newRow("fill-opacity 0.01") << "fill:#FF0000;fill-opacity:0.01" << -1 << 0.0 << QVector<double>{};
        QTest::newRow("fill-opacity 0.02") << "fill:#FF0000;fill-opacity:0.02" << 5 << 0.0 << QVector<double>{};
        QTest::newRow("stroke-width 0") << "fill:red;stroke:red;stroke-width:0" << 255 << -1.0 << QVector<double>{};
        QTest::newRow("dash comma") << "stroke:red;stroke-width:2;stroke-dasharray:5,5" << 255 << 2.0
                                    << QVector<double>{2.5, 2.5};
        QTest::newRow("dash space") << "stroke:red;stroke-width:2;stroke-dasharray:5 5" << 255 << 2.0
                                    << QVector<double>{2.5, 2.5};
        QTest::newRow("dash thin") << "stroke:red;stroke-width:0.005;stroke-dasharray:5,5" << 255 << -1.0
                                   << QVector<double>{};
        QTest::newRow("dash none") << "stroke:red;stroke-width:2;stroke-dasharray:none" << 255 << 2.0
                                   << QVector<double>{};
        QTest::newRow("dash no width") << "stroke:red;stroke-dasharray:4,2" << 255 << 0.0 << QVector<double>{4, 2};
    }

    void brushAndPen()
    {
        QFETCH(QString, style);
        QFETCH(int, brushAlpha);
        QFETCH(double, penWidth);
        QFETCH(QVector<double>, dashes);
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"style", style.toStdWString(), false);
        doc->GetRootSVGElement()->addChild(r, true, false);
        const QBrush brush = r->GetSingleBrush();
        QVERIFY(r->HasSingleBrush());
        if (brushAlpha < 0) {
            QCOMPARE(brush.style(), Qt::NoBrush);
        } else {
            QCOMPARE(brush.style(), Qt::SolidPattern);
            QCOMPARE(brush.color().alpha(), brushAlpha);
        }
        const QPen pen = r->GetPen();
        if (penWidth < 0) {
            QCOMPARE(pen.style(), Qt::NoPen);
        } else {
            QCOMPARE(pen.widthF(), penWidth);
            if (dashes.isEmpty())
                QCOMPARE(pen.style(), Qt::SolidLine);
            else
                QCOMPARE(pen.dashPattern(), dashes);
        }
    }

    void brushAndPenSpecialCases()
    {
        // A paint server leaves the brush as it was.
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"fill", L"#FF0000", true);
        doc->GetRootSVGElement()->addChild(r, true, false);
        QCOMPARE(r->GetSingleBrush().color(), QColor(255, 0, 0));
        r->setAttribute(L"fill", L"url(#g1)", true);
        QCOMPARE(r->GetSingleBrush().color(), QColor(255, 0, 0));
        QVERIFY(!r->HasSingleBrush());

        // Only non-style attributes: empty used style, no brush, a
        // transparent pen of width 0.
        std::unique_ptr<TestRect> bare(new TestRect(doc.get()));
        bare->setAttribute(L"x", L"1", false);
        QVERIFY(bare->GetUseStyle().isEmpty());
        QCOMPARE(bare->GetSingleBrush().style(), Qt::NoBrush);
        QCOMPARE(bare->GetPen().widthF(), 0.0);
        QCOMPARE(bare->GetPen().color().alpha(), 0);

        // The dash offset is taken as given.
        TestRect* d = rect(doc.get(), 0, 0, 1, 1);
        d->setAttribute(L"style", L"stroke:red;stroke-width:2;stroke-dasharray:4;stroke-dashoffset:3", false);
        doc->GetRootSVGElement()->addChild(d, true, false);
        QCOMPARE(d->GetPen().dashOffset(), 3.0);
    }

    // Shapes with the same paint values share one brush and one pen; a
    // change to one shape's paint, through its style or in place, leaves the
    // other's as it was.
    void sameValuesShareThePaint()
    {
        TestRect* shapes[2];
        for (TestRect*& r : shapes) {
            r = rect(doc.get(), 0, 0, 1, 1);
            r->setAttribute(L"fill", L"#FF0000", true);
            r->setAttribute(L"stroke", L"#0000FF", true);
            r->setAttribute(L"stroke-width", L"2", true);
            doc->GetRootSVGElement()->addChild(r, true, false);
        }
        TestRect* a = shapes[0];
        TestRect* b = shapes[1];
        QCOMPARE(a->GetPen().data_ptr(), b->GetPen().data_ptr());
        QCOMPARE(a->GetSingleBrush().data_ptr(), b->GetSingleBrush().data_ptr());

        a->GetPen().setWidthF(9);
        a->GetSingleBrush().setColor(Qt::green);
        QCOMPARE(b->GetPen().widthF(), 2.0);
        QCOMPARE(b->GetSingleBrush().color(), QColor(255, 0, 0));

        a->setAttribute(L"stroke-width", L"5", true);
        a->setAttribute(L"fill", L"#00FF00", true);
        QCOMPARE(a->GetPen().widthF(), 5.0);
        QCOMPARE(a->GetSingleBrush().color(), QColor(0, 255, 0));
        QCOMPARE(b->GetPen().widthF(), 2.0);
        QCOMPARE(b->GetPen().color(), QColor(0, 0, 255));
        QCOMPARE(b->GetSingleBrush().color(), QColor(255, 0, 0));

        // Going back gives the first pen again.
        a->setAttribute(L"stroke-width", L"2", true);
        QCOMPARE(a->GetPen().widthF(), 2.0);
        QCOMPARE(b->GetPen().widthF(), 2.0);
    }

    // The rows a load lists paint as the whole used style of each shape
    // does, and the used style read afterwards is the one worked out before
    // any paint was read.
    void rowsOfALoadedDesignPaintAsTheWholeUsedStyle()
    {
        QList<STRUCT_ELEMENT_DATA> rows;
        const std::unique_ptr<CSVGDocument> listed = listedDocument(kPaintedDesign, rows);
        QList<STRUCT_ELEMENT_DATA> unused;
        const std::unique_ptr<CSVGDocument> whole = listedDocument(kPaintedDesign, unused);
        const std::vector<CSVGElementShape*> fromRows = shapesOf(*listed);
        const std::vector<CSVGElementShape*> worked = shapesOf(*whole);
        QCOMPARE(fromRows.size(), worked.size());
        QVERIFY(fromRows.size() > 15);
        // Each used style worked out as a whole before the paint is read.
        for (CSVGElementShape* s : worked)
            s->SetStyleChange(true);
        for (CSVGElementShape* s : worked)
            s->GetUseStyle();
        QString where;
        QVERIFY2(rowsPaintAlike(rows, whole->getCanvasELementData(), where), qPrintable(where));
        QSet<QString> listedIds;
        const std::function<void(const QList<STRUCT_ELEMENT_DATA>&)> collect =
            [&](const QList<STRUCT_ELEMENT_DATA>& list) {
                for (const STRUCT_ELEMENT_DATA& row : list) {
                    listedIds.insert(row.attrs.value(QStringLiteral("id")));
                    collect(row.children);
                }
            };
        collect(rows);
        for (size_t i = 0; i < worked.size(); ++i) {
            const QString name = ws(worked[i]->getAttribute(L"layer-id"));
            // A shape listed without children has its paint made for its
            // row and reads as one whose used style is up to date.
            if (fromRows[i]->getChildCount() == 0 && listedIds.contains(ws(fromRows[i]->getAttribute(L"id"))))
                QVERIFY2(!fromRows[i]->IsStyleChange(), qPrintable(name));
            QVERIFY2(fromRows[i]->HasSingleBrush() == worked[i]->HasSingleBrush(), qPrintable(name));
            QVERIFY2(byName(fromRows[i]->GetUseStyle()) == byName(worked[i]->GetUseStyle()), qPrintable(name));
            QVERIFY2(fromRows[i]->GetPen() == worked[i]->GetPen(), qPrintable(name));
            QVERIFY2(fromRows[i]->GetSingleBrush() == worked[i]->GetSingleBrush(), qPrintable(name));
        }
        // The design does give the paint it is meant to.
        QCOMPARE(rowNamed(rows, "inherits").pen.color(), QColor(0x33, 0x33, 0x33));
        QCOMPARE(rowNamed(rows, "inherits").brush.color(), QColor(255, 0, 0));
        QCOMPARE(rowNamed(rows, "dashed").pen.dashPattern(), (QVector<qreal>{2, 1}));
        QCOMPARE(rowNamed(rows, "fromStyledGroup").brush.color(), QColor(0, 0, 255));
        QCOMPARE(rowNamed(rows, "classed").pen.widthF(), 3.0);
        QCOMPARE(rowNamed(rows, "ownStyle").pen.widthF(), 0.5);
        QCOMPARE(rowNamed(rows, "ownStyle").pen.color().alpha(), static_cast<int>(0.33f * 255.0f));
        QCOMPARE(rowNamed(rows, "hairline").pen.style(), Qt::NoPen);
        // A fill that names a gradient gives its row the gradient's brush.
        QCOMPARE(rowNamed(rows, "graded").paintFill.style(), Qt::LinearGradientPattern);
        QCOMPARE(rowNamed(rows, "graded").pen.color(), QColor(0x11, 0x11, 0x11));
    }

    // A change after the rows are listed shows in the paint and the used
    // style as it does when the used style was worked out for the rows: a
    // change told to the element, and a group's style and class texts made
    // plain values, which its shapes read.
    void changesAfterTheRowsAsAfterTheWholeUsedStyle_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("plain");  // the shape's style and class texts made plain values after
        QTest::newRow("own fill") << "a"
                                  << "fill"
                                  << "#123456" << false;
        QTest::newRow("fill none") << "a"
                                   << "fill"
                                   << "none" << false;
        QTest::newRow("opacity") << "b"
                                 << "opacity"
                                 << "0.4" << false;
        QTest::newRow("thin stroke") << "b"
                                     << "stroke-width"
                                     << "0.3" << false;
        QTest::newRow("dashes") << "b"
                                << "stroke-dasharray"
                                << "3,1" << false;
        QTest::newRow("group stroke") << "g"
                                      << "stroke"
                                      << "#654321" << false;
        QTest::newRow("group style text made plain") << "g" << QString() << QString() << true;
        QTest::newRow("group told of a change, then made plain") << "g"
                                                                 << "stroke-width"
                                                                 << "5" << true;
        QTest::newRow("shape told of a change, then made plain") << "a"
                                                                 << "fill"
                                                                 << "#00ff00" << true;
    }

    void changesAfterTheRowsAsAfterTheWholeUsedStyle()
    {
        QFETCH(QString, shape);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, plain);
        const std::wstring text =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
            L"<g id=\"g\" fill=\"#0000ff\" stroke=\"#00ff00\" stroke-width=\"2\" style=\"fill:#ff0000;stroke-width:3\">"
            L"<path id=\"a\" d=\"M0 0 L10 0 L10 10 z\"/><path id=\"b\" stroke-opacity=\"0.5\" d=\"M20 0 L30 0 L30 10 z\"/>"
            L"</g></svg>";
        QList<STRUCT_ELEMENT_DATA> rows;
        const std::unique_ptr<CSVGDocument> listed = listedDocument(text, rows);
        QList<STRUCT_ELEMENT_DATA> unused;
        const std::unique_ptr<CSVGDocument> whole = listedDocument(text, unused);
        for (CSVGElementShape* s : shapesOf(*whole))
            s->GetUseStyle();
        for (CSVGDocument* doc : {listed.get(), whole.get()}) {
            CSVGElementShape* changed = shapeNamed(*doc, shape.toStdWString());
            QVERIFY(changed);
            if (!name.isEmpty())
                changed->setAttribute(name.toStdWString(), value.toStdWString(), true);
            if (plain)
                changed->StyleOrClasstoAttr();
        }
        const std::vector<CSVGElementShape*> a = shapesOf(*listed);
        const std::vector<CSVGElementShape*> b = shapesOf(*whole);
        QCOMPARE(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            const QString at = ws(a[i]->getAttribute(L"layer-id"));
            QVERIFY2(a[i]->GetPen() == b[i]->GetPen(), qPrintable(at));
            QVERIFY2(a[i]->GetSingleBrush() == b[i]->GetSingleBrush(), qPrintable(at));
            QVERIFY2(byName(a[i]->GetUseStyle()) == byName(b[i]->GetUseStyle()), qPrintable(at));
        }
        // The change shows.
        if (!name.isEmpty())
            QCOMPARE(ws(shapeNamed(*listed, shape.toStdWString())->getUseStyle(name.toStdWString())), value);
    }

    // Each value the brush or the pen is made from, changed alone after both
    // were read, gives a new brush or pen; going back gives the first again.
    void brushAndPenFollowEachValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("brushColor");
        QTest::addColumn<QColor>("penColor");
        QTest::addColumn<double>("penWidth");
        QTest::addColumn<QVector<double>>("dashes");
        QTest::addColumn<double>("dashOffset");
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        const QVector<double> dashes{2, 1};
        QTest::newRow("fill") << "fill"
                              << "#00FF00" << QColor(0, 255, 0) << blue << 2.0 << dashes << 1.0;
        QTest::newRow("fill-opacity") << "fill-opacity"
                                      << "0.5" << QColor(255, 0, 0, 127) << blue << 2.0 << dashes << 1.0;
        QTest::newRow("stroke") << "stroke"
                                << "#00FF00" << red << QColor(0, 255, 0) << 2.0 << dashes << 1.0;
        QTest::newRow("stroke-opacity") << "stroke-opacity"
                                        << "0.2" << red << QColor(0, 0, 255, 51) << 2.0 << dashes << 1.0;
        QTest::newRow("stroke-width") << "stroke-width"
                                      << "4" << red << blue << 4.0 << QVector<double>{1, 0.5} << 1.0;
        QTest::newRow("stroke-dasharray") << "stroke-dasharray"
                                          << "8 2" << red << blue << 2.0 << QVector<double>{4, 1} << 1.0;
        QTest::newRow("stroke-dashoffset") << "stroke-dashoffset"
                                           << "3" << red << blue << 2.0 << dashes << 3.0;
    }

    void brushAndPenFollowEachValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QColor, brushColor);
        QFETCH(QColor, penColor);
        QFETCH(double, penWidth);
        QFETCH(QVector<double>, dashes);
        QFETCH(double, dashOffset);
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        const std::pair<const wchar_t*, const wchar_t*> first[] = {
            {L"fill", L"#FF0000"},       {L"fill-opacity", L"1"}, {L"stroke", L"#0000FF"},
            {L"stroke-opacity", L"1"},   {L"stroke-width", L"2"}, {L"stroke-dasharray", L"4 2"},
            {L"stroke-dashoffset", L"1"}};
        for (const auto& p : first)
            r->setAttribute(p.first, p.second, true);
        doc->GetRootSVGElement()->addChild(r, true, false);

        auto check = [&](const QColor& brush, const QColor& pen, double width, const QVector<double>& pattern,
                         double offset) {
            QCOMPARE(r->GetSingleBrush().color(), brush);
            QCOMPARE(r->GetPen().color(), pen);
            QCOMPARE(r->GetPen().widthF(), width);
            QCOMPARE(r->GetPen().dashPattern(), pattern);
            QCOMPARE(r->GetPen().dashOffset(), offset);
        };
        check(QColor(255, 0, 0), QColor(0, 0, 255), 2.0, {2, 1}, 1.0);
        if (QTest::currentTestFailed())
            return;
        const std::wstring before = r->getAttribute(name.toStdWString());
        r->setAttribute(name.toStdWString(), value.toStdWString(), true);
        check(brushColor, penColor, penWidth, dashes, dashOffset);
        if (QTest::currentTestFailed())
            return;
        r->setAttribute(name.toStdWString(), before, true);
        check(QColor(255, 0, 0), QColor(0, 0, 255), 2.0, {2, 1}, 1.0);
    }

    void lazyRecomputation()
    {
        CSVGElement* g = doc->createElement(L"g");
        TestRect* r = rect(doc.get(), 0, 0, 1, 1);
        r->setAttribute(L"stroke-width", L"1", false);
        g->addChild(r, false, false);
        g->setAttribute(L"stroke", L"red", false);
        doc->GetRootSVGElement()->addChild(g, true, false);
        QCOMPARE(used(r, L"stroke"), QStringLiteral("red"));
        QVERIFY(!r->IsStyleChange());
        auto* group = static_cast<CSVGElementShape*>(g);
        QVERIFY(!group->IsStyleChange());
        g->setAttribute(L"stroke", L"blue", true);  // marks the shape subtree
        QVERIFY(r->IsStyleChange());
        QCOMPARE(used(r, L"stroke"), QStringLiteral("blue"));  // parent recomputed first
        QVERIFY(!group->IsStyleChange());
        // Without notify nothing is marked.
        g->setAttribute(L"stroke", L"green", false);
        QVERIFY(!r->IsStyleChange());
        QCOMPARE(used(r, L"stroke"), QStringLiteral("blue"));
    }

    void classRule_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<NameMap>("expected");
        QTest::newRow("two") << "fill:#ff0000; stroke : #000" << NameMap{{"fill", "#ff0000"}, {"stroke", "#000"}};
        QTest::newRow("inner space") << "font-family:Arial Black;" << NameMap{{"font-family", "Arial Black"}};
        QTest::newRow("no colon") << "fill:red;stroke" << NameMap{{"fill", ""}};
        QTest::newRow("line end") << "fill:re\nd;stroke:blue" << NameMap{{"fill", "re"}, {"d;stroke", "blue"}};
        QTest::newRow("later wins") << "fill:red;fill:blue" << NameMap{{"fill", "blue"}};
        QTest::newRow("empty") << "" << NameMap{};
    }

    void classRule()
    {
        QFETCH(QString, body);
        QFETCH(NameMap, expected);
        CSVGElementStyleClass rule;
        rule.parseClass(body.toStdWString().c_str());
        QCOMPARE(byName(rule.getAttrs()), expected);
        QCOMPARE(ws(rule.getText()), body);
        rule.parseClass(nullptr);
        QCOMPARE(ws(rule.getText()), body);
        std::unique_ptr<CSVGElementStyleClass> copy(rule.Clone());
        QCOMPARE(byName(copy->getAttrs()), expected);
    }

    void classRuleUrls()
    {
        CSVGElementStyleClass fill;
        fill.parseClass(L"fill:url(#g1)");
        QCOMPARE(fill.GetUrlIDs(), std::vector<std::wstring>{L"g1"});
        CSVGElementStyleClass stroke;
        stroke.parseClass(L"stroke:url(#g1)");
        QVERIFY(stroke.GetUrlIDs().empty());
        QCOMPARE(ws(fill.getAttr(L"")), QString());
    }

    void css_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("firstBody");
        QTest::newRow("redefined") << ".a{fill:red} .a{stroke:blue}" << QStringList{"a"} << "stroke:blue";
        QTest::newRow("list") << ".a,.b{fill:red}" << QStringList{"a", "b"} << "fill:red";
        QTest::newRow("list with blank") << ".a, .b{fill:red}" << QStringList{"a"} << "fill:red";
        QTest::newRow("descendant") << ".a .b {fill:red}" << QStringList{"a"} << "fill:red";
        QTest::newRow("tag rule") << "rect{fill:red}" << QStringList{} << "";
        QTest::newRow("dot in value") << "rect{opacity:0.5}.a{fill:red}" << QStringList{"5}.a"} << "fill:red";
        QTest::newRow("unclosed") << ".a{fill:red} .b{stroke:none" << QStringList{"a"} << "fill:red";
        QTest::newRow("pseudo") << ".a:hover{fill:red}" << QStringList{"a:hover"} << "fill:red";
    }

    void css()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, names);
        QFETCH(QString, firstBody);
        CSVGElementStyle* style = styleWith(doc.get(), css.toStdWString());
        QStringList got;
        for (const std::wstring& n : style->GetClassNames())
            got << ws(n);
        QCOMPARE(got, names);
        if (!names.isEmpty())
            QCOMPARE(ws(style->GetClass().front()->getText()), firstBody);
    }

    void cssWriting()
    {
        CSVGElementStyle* style = styleWith(doc.get(), L".st0{fill:#FF0000} .st1{stroke:none;stroke-width:2} .e{x:}");
        doc->SetModify(false);
        std::wstring out;
        style->Toxml(out, 0);
        QVERIFY(doc->IsModify());  // a data section child was added
        QCOMPARE(style->getChildCount(), 1u);
        QCOMPARE(ws(out), QStringLiteral("<style><![CDATA[\r\n.st0 {fill:#FF0000;}\r\n"
                                         ".st1 {stroke:none;stroke-width:2;}\r\n.e {}\r\n]]>\r\n</style>\n"));
        // A second write reuses the child.
        std::wstring again;
        style->Toxml(again, 0);
        QCOMPARE(again, out);
        QCOMPARE(style->getChildCount(), 1u);
    }

    void styleRecords()
    {
        CSVGElementStyle* style = styleWith(doc.get(), L"");
        auto* a1 = new CSVGElementStyleClass;
        a1->setName(L"a");
        a1->parseClass(L"fill:red");
        auto* a2 = new CSVGElementStyleClass;
        a2->setName(L"a");
        a2->parseClass(L"fill:blue");
        QVERIFY(style->addClass(a1));
        QVERIFY(style->addClass(a2));
        QCOMPARE(style->getClassByName(L"a"), a2);
        CSVGElementStyleClass same;
        same.setName(L"other");
        same.parseClass(L"fill:red");
        QVERIFY(!style->addClass(&same));  // equal declaration text, whatever the name
        QCOMPARE(style->GetClass().size(), size_t(2));
        QCOMPARE(doc->getClassByName(L"a"), a2);
        QCOMPARE(doc->getClassByName(L"zzz"), static_cast<CSVGElementStyleClass*>(nullptr));

        std::unique_ptr<CSVGElement> twin(style->cloneNodeWithId(false));
        auto* twinStyle = static_cast<CSVGElementStyle*>(twin.get());
        QCOMPARE(twinStyle->GetClass().size(), size_t(2));
        QVERIFY(twinStyle->GetClass().front() != a1);
        std::unique_ptr<CSVGElement> bare(style->cloneNode(false));
        QVERIFY(static_cast<CSVGElementStyle*>(bare.get())->GetClass().empty());

        // Style elements register for their whole life.
        const size_t before = doc->GetStyleElements().size();
        twin.reset();
        QCOMPARE(doc->GetStyleElements().size(), before - 1);
    }

    void parseReadyCollectsDataSections()
    {
        auto* style = static_cast<CSVGElementStyle*>(doc->createElement(L"style"));
        style->setNodeValue(L".a{fill:red}", false);
        CSVGElement* data = doc->createElement(L"[CDATA[");
        data->setNodeValue(L"<![CDATA[ .b{stroke:blue} ]]>", false);
        style->addChild(data, false, false);
        style->parseReady();
        QCOMPARE(style->GetClassNames(), (std::vector<std::wstring>{L"a", L"b"}));
        QCOMPARE(ws(style->getClassByName(L"b")->getAttr(L"stroke")), QStringLiteral("blue"));
        delete style;
    }

    void declineMoreClass()
    {
        CSVGElement* root = doc->GetRootSVGElement();
        CSVGElementStyle* first = styleWith(doc.get(), L".a{fill:red}");
        root->DeclineMoreClass();  // one sheet: nothing happens
        QCOMPARE(root->getChildCount(), 1u);

        CSVGElement* g = doc->createElement(L"g");
        root->addChild(g, true, false);
        auto* second = static_cast<CSVGElementStyle*>(doc->createElement(L"style"));
        g->addChild(second, true, false);
        auto* a = new CSVGElementStyleClass;
        a->setName(L"a");
        a->parseClass(L"fill:blue");
        second->addClass(a);
        auto* b = new CSVGElementStyleClass;
        b->setName(L"b");
        b->parseClass(L"stroke:green");
        second->addClass(b);

        root->DeclineMoreClass();
        QCOMPARE(g->getChildCount(), 0u);
        QCOMPARE(doc->GetStyleElements().size(), size_t(1));
        QCOMPARE(ws(first->getClassByName(L"a")->getAttr(L"fill")), QStringLiteral("red"));
        QVERIFY(first->getClassByName(L"b"));
        QCOMPARE(ws(first->getClassByName(L"b")->getAttr(L"stroke")), QStringLiteral("green"));

        // A sheet inside a later sheet (a file may nest them): its rules are
        // merged too, and it goes once, with the sheet that holds it.
        auto* outer = static_cast<CSVGElementStyle*>(doc->createElement(L"style"));
        outer->parserValue(L".c{fill:#00FF00}");
        g->addChild(outer, true, false);
        auto* inner = static_cast<CSVGElementStyle*>(doc->createElement(L"style"));
        inner->parserValue(L".d{stroke:#0000FF}");
        auto* innerA = new CSVGElementStyleClass;
        innerA->setName(L"a");
        innerA->parseClass(L"fill:black");
        inner->addClass(innerA);
        outer->addChild(inner, true, false);
        outer->addChild(doc->createElement(L"title"), true, false);
        QCOMPARE(doc->GetStyleElements().size(), size_t(3));
        root->DeclineMoreClass();
        QCOMPARE(g->getChildCount(), 0u);
        QCOMPARE(doc->GetStyleElements(), (std::vector<CSVGElementStyle*>{first}));
        QCOMPARE(ws(first->getClassByName(L"a")->getAttr(L"fill")), QStringLiteral("red"));
        QCOMPARE(ws(first->getClassByName(L"c")->getAttr(L"fill")), QStringLiteral("#00FF00"));
        QCOMPARE(ws(first->getClassByName(L"d")->getAttr(L"stroke")), QStringLiteral("#0000FF"));
    }

private:
    std::unique_ptr<CSVGDocument> doc;
};

DORVIK_TEST_GUI_MAIN(TestSvgElementStyle)
#include "tst_svg_element_style.moc"
