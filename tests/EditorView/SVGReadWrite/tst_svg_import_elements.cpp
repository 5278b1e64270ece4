// Element initialisation on import: kinds turned into paths, groups, merges
// and copies, line types, folded transforms, cut-type markers, import styles
// and pen identification; default designs and traced image layers.

#include "TestSupport.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGImportRules.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementPath.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Reads `text` under the document's root and imports its last top-level node.
CSVGElement* importOne(CSVGDocument& doc, const QString& text)
{
    CSVGElement* root = doc.GetRootSVGElement();
    std::wstring w = text.toStdWString();
    std::vector<wchar_t> buffer(w.begin(), w.end());
    buffer.push_back(0);
    doc.ParserBuffer(buffer.data(), root);
    if (!root->getChildCount())
        return nullptr;
    return doc.InitElement(root->getChild(root->getChildCount() - 1), QStringLiteral("Design"));
}

CSVGElementShape* shape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

STRUCT_BRUSH_DATA pen(int id, float thickness, const QList<QPair<QString, int>>& colours)
{
    STRUCT_BRUSH_DATA d;
    d.brushId = id;
    d.thickness = thickness;
    for (const auto& c : colours) {
        STRUCT_BRUSH_COLOR_DATA colour;
        colour.color = c.first;
        colour.colorId = c.second;
        d.colorList.append(colour);
    }
    return d;
}

// How a design of one top-level group stands after a load: the row of
// each of its leaves, in document order ("hidden" or "shown", as the layer
// panel reads the attribute), whether the canvas draws it and whether the
// cut takes it; and the group's own row.
struct LeafStates {
    QStringList rows;
    QStringList drawn;
    QStringList cut;
    QString group;
};

QString rowOf(CSVGElement* e)
{
    const QString v = shape(e)->getElementInfo().attrs.value(QStringLiteral("visibility"));
    return v == QLatin1String("hidden") || v == QLatin1String("none") ? QStringLiteral("hidden")
                                                                      : QStringLiteral("shown");
}

LeafStates leafStates(CSVGDocument& doc)
{
    LeafStates out;
    CSVGElement* group = nullptr;
    for (CSVGElement* top : doc.GetRootSVGElement()->childList())
        if (shape(top))
            group = top;
    if (!group)
        return out;
    out.group = rowOf(group);
    // Drawn with room around it: the load moves what it shows to the origin.
    const QPointF margin(100, 20);
    QImage canvas(400, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        doc.DrawAll(&painter, CSVGMatrix(1, 0, 0, 1, float(margin.x()), float(margin.y())));
    }
    QStringList made;
    for (const ELEMENT_DATA& record : doc.getMakeELementData())
        made.append(record.attrs.value(QStringLiteral("id")));
    for (CSVGElement* leaf : group->GetAllChildElementByGroup()) {
        CSVGElementShape* s = shape(leaf);
        if (!s)
            continue;
        const QString row = rowOf(leaf);
        out.rows.append(row);
        const QPoint centre = (s->getRect().center() + margin).toPoint();
        const bool drawn = canvas.rect().contains(centre) && canvas.pixelColor(centre).alpha() > 0;
        out.drawn.append(drawn ? QStringLiteral("shown") : QStringLiteral("hidden"));
        out.cut.append(made.contains(ws(leaf->getAttribute(L"id"))) ? QStringLiteral("shown")
                                                                    : QStringLiteral("hidden"));
    }
    return out;
}

}  // namespace

class TestSvgImportElements : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Common::Instance()->setBrushData({}); }

    // The opacity a file gives, in each form it may take.
    void fileOpacityTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("given");
        QTest::addColumn<float>("value");
        QTest::newRow("one") << "1" << true << 1.0f;
        QTest::newRow("zero") << "0" << true << 0.0f;
        QTest::newRow("half") << "0.5" << true << 0.5f;
        QTest::newRow("many digits") << "0.33333333333333333" << true << 0.33333333f;
        QTest::newRow("more digits than a plain number") << "0.3333333333333333333333333" << true << 0.33333333f;
        QTest::newRow("leading zeros") << "0000.25" << true << 0.25f;
        QTest::newRow("above one") << "7" << true << 1.0f;
        QTest::newRow("no digit before the point") << ".5" << true << 0.5f;
        QTest::newRow("no digit after the point") << "1." << true << 1.0f;
        QTest::newRow("two points") << "0.5.1" << false << 1.0f;
        QTest::newRow("blanks") << " 0.75 " << true << 0.75f;
        QTest::newRow("percentage") << "40%" << true << 0.4f;
        QTest::newRow("negative") << "-0.5" << true << 0.0f;
        QTest::newRow("exponent") << "5e-1" << true << 0.5f;
        QTest::newRow("inherit") << "inherit" << false << 1.0f;
        QTest::newRow("no number") << "half" << false << 1.0f;
        QTest::newRow("point alone") << "." << false << 1.0f;
    }

    void fileOpacityTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, given);
        QFETCH(float, value);
        float read = 1.0f;
        QCOMPARE(importstyle::opacityValue(text.toStdWString(), read), given);
        QCOMPARE(read, value);
    }

    void pathLineTypes_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("lineType");
        QTest::newRow("vertical") << "M10 10 L10 50" << 1;
        QTest::newRow("horizontal") << "M10 10 L50 10" << 2;
        QTest::newRow("open curve") << "M0 0 C10 10 20 0 30 30" << 3;
        QTest::newRow("closed") << "M0 0 L10 0 L10 10 Z" << 0;
    }

    void pathLineTypes()
    {
        QFETCH(QString, d);
        QFETCH(int, lineType);
        CSVGDocument doc;
        CSVGElementShape* p = shape(importOne(doc, QString("<path id=\"p\" d=\"%1\"/>").arg(d)));
        QVERIFY(p);
        QCOMPARE(int(p->getLineType()), lineType);
        QCOMPARE(ws(p->getAttribute(L"name")), QStringLiteral("Design"));
    }

    void linesBecomePaths_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("lineType");
        QTest::newRow("flat") << "x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0.5\"" << 2;
        QTest::newRow("narrow") << "x1=\"0\" y1=\"0\" x2=\"0.5\" y2=\"10\"" << 1;
        QTest::newRow("slanted") << "x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\"" << 0;
    }

    void linesBecomePaths()
    {
        QFETCH(QString, line);
        QFETCH(int, lineType);
        CSVGDocument doc;
        CSVGElementShape* p = shape(importOne(doc, QString("<line id=\"l\" %1 stroke=\"#000000\"/>").arg(line)));
        QVERIFY(p);
        QCOMPARE(ws(p->getTagName()), QStringLiteral("path"));
        QCOMPARE(int(p->getLineType()), lineType);
        QCOMPARE(ws(p->getAttribute(L"layer-id")), QStringLiteral("l"));
        // The line itself left the tree.
        QCOMPARE(int(doc.GetRootSVGElement()->getChildCount()), 1);
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), static_cast<CSVGElement*>(p));
    }

    void transformsAreFolded_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("rect") << "<rect x=\"0\" y=\"0\" width=\"5\" height=\"4\" transform=\"translate(10,20)\"/>"
                              << QRectF(10, 20, 5, 4);
        QTest::newRow("line") << "<line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"4\" transform=\"translate(10,20)\"/>"
                              << QRectF(10, 20, 5, 4);
        QTest::newRow("path") << "<path d=\"M0 0 L5 4\" transform=\"scale(2)\"/>" << QRectF(0, 0, 10, 8);
    }

    void transformsAreFolded()
    {
        QFETCH(QString, element);
        QFETCH(QRectF, rect);
        CSVGDocument doc;
        CSVGElementShape* p = shape(importOne(doc, element));
        QVERIFY(p);
        QCOMPARE(ws(p->getTagName()), QStringLiteral("path"));
        QVERIFY(p->getAttribute(L"transform").empty());
        QCOMPARE(p->getRect(), rect);
        QCOMPARE(p->getFloatAttribute(L"rect-x"), float(rect.x()));
        QCOMPARE(p->getFloatAttribute(L"rect-width"), float(rect.width()));
        // The outline in "d" is the transformed one.
        CSVGDocument reread;
        CSVGElementShape* again = shape(importOne(reread, QString("<path d=\"%1\"/>").arg(ws(p->getAttribute(L"d")))));
        QVERIFY(again);
        QCOMPARE(again->getRect(), rect);
    }

    // Each transform is folded into what it moves: a group's into all its
    // leaves, a leaf's own (read in between) into that leaf alone.
    void nestedTransformsAreFoldedEach()
    {
        CSVGDocument doc;
        CSVGElement* g = importOne(doc,
                                   "<g id=\"g\" transform=\"translate(100,0)\">"
                                   "<path id=\"a\" d=\"M0 0 L5 4\" transform=\"scale(2)\"/>"
                                   "<path id=\"b\" d=\"M0 0 L5 4\"/>"
                                   "<path id=\"c\" d=\"M0 0 L5 4\" transform=\"translate(0,10)\"/></g>");
        QVERIFY(g && g->getChildCount() == 3);
        const QList<QRectF> rects{QRectF(100, 0, 10, 8), QRectF(100, 0, 5, 4), QRectF(100, 10, 5, 4)};
        for (unsigned int i = 0; i < 3; ++i) {
            CSVGElementShape* p = shape(g->getChild(i));
            QVERIFY(p);
            QVERIFY(p->getAttribute(L"transform").empty());
            QCOMPARE(p->getRect(), rects.at(static_cast<int>(i)));
        }
        QVERIFY(g->getAttribute(L"transform").empty());
    }

    void markersAndStyles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("fillOpacity");
        QTest::addColumn<QString>("strokeOpacity");
        QTest::addColumn<QString>("strokeWidth");
        QTest::addColumn<QString>("dash");
        QTest::newRow("no marker") << "p1"
                                   << "_ct_jc"
                                   << "1"
                                   << "1"
                                   << "1"
                                   << "";
        QTest::newRow("earlier rank wins") << "a_ct_bw_ct_jc"
                                           << "_ct_jc"
                                           << "1"
                                           << "1"
                                           << "1"
                                           << "";
        QTest::newRow("ripple") << "a_ct_bw"
                                << "_ct_bw"
                                << "1"
                                << "1"
                                << "1"
                                << "";
        QTest::newRow("kh reads as yw") << "a_ct_kh"
                                        << "_ct_yw"
                                        << "0"
                                        << "1"
                                        << "1"
                                        << "20 10";
        QTest::newRow("print then cut") << "a_ct_pc"
                                        << "_ct_pc"
                                        << "1"
                                        << "0"
                                        << "1"
                                        << "";
        QTest::newRow("pen") << "a_ct_hb"
                             << "_ct_hb"
                             << "0"
                             << "1"
                             << "1"
                             << "";
        QTest::newRow("markers are case-sensitive") << "a_CT_BW"
                                                    << "_ct_jc"
                                                    << "1"
                                                    << "1"
                                                    << "1"
                                                    << "";
    }

    void markersAndStyles()
    {
        QFETCH(QString, id);
        QFETCH(QString, ctype);
        QFETCH(QString, fillOpacity);
        QFETCH(QString, strokeOpacity);
        QFETCH(QString, strokeWidth);
        QFETCH(QString, dash);
        for (const QString& kind : {QStringLiteral("<path id=\"%1\" d=\"M0 0 L5 5 L0 5 Z\" fill=\"none\"/>"),
                                    QStringLiteral("<rect id=\"%1\" width=\"5\" height=\"5\" fill=\"none\"/>")}) {
            CSVGDocument doc;
            CSVGElementShape* p = shape(importOne(doc, kind.arg(id)));
            QVERIFY(p);
            QCOMPARE(ws(p->getAttribute(L"ctype")), ctype);
            QCOMPARE(ws(p->getAttribute(L"fill-opacity")), fillOpacity);
            // Paths always get a stroke opacity; converted shapes only where
            // the cut type sets one.
            const bool converted = kind.startsWith("<rect");
            if (!converted || ctype == "_ct_jc" || ctype == "_ct_bw" || ctype == "_ct_pc")
                QCOMPARE(ws(p->getAttribute(L"stroke-opacity")), strokeOpacity);
            QCOMPARE(ws(p->getAttribute(L"stroke-width")), strokeWidth);
            QCOMPARE(ws(p->getAttribute(L"stroke-dasharray")), dash);
            QCOMPARE(ws(p->getAttribute(L"fill")), QStringLiteral("#FFFFFF"));
            QCOMPARE(ws(p->getAttribute(L"layer-id")), id);
            QVERIFY(p->getAttribute(L"id").rfind(L"path_", 0) == 0 || p->getAttribute(L"id").rfind(L"rect_", 0) == 0);
            QCOMPARE(doc.getElementById(p->getAttribute(L"id")), static_cast<CSVGElement*>(p));
        }
    }

    // The fill a path draws with becomes its own attribute, and a style
    // text that names it is written out again in the program's form.
    void pathsStoreTheFillTheyDraw_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("style");
        const QString d = QStringLiteral(" d=\"M0 0 L5 5 L0 5 Z\"/>");
        QTest::newRow("its attribute") << "<path fill=\"#ff0000\"" + d << "#ff0000"
                                       << "";
        QTest::newRow("attribute and style text")
            << "<path fill=\"#ff0000\" style=\"stroke-width:2;fill:#ff0000\"" + d << "#ff0000"
            << "fill:#ff0000;stroke-width:2;";
        QTest::newRow("style text naming another fill")
            << "<path fill=\"#ff0000\" style=\"fill:#0000ff\"" + d << "#ff0000"
            << "fill:#ff0000;";
        QTest::newRow("style text alone") << "<path style=\"fill:#ff0000\"" + d << "#ff0000"
                                          << "fill:#ff0000;";
        QTest::newRow("none") << "<path fill=\"none\"" + d << "#FFFFFF"
                              << "";
    }

    void pathsStoreTheFillTheyDraw()
    {
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(QString, style);
        CSVGDocument doc;
        CSVGElement* path = importOne(doc, text);
        QVERIFY(path && path->getNodeType() == SVGNode::Path);
        static const int fillIndex = global.getIndexByAttrName(L"fill");
        static const int styleIndex = global.getIndexByAttrName(L"style");
        QCOMPARE(ws(path->storedAttributes().valueRef(fillIndex)), fill);
        QCOMPARE(ws(path->getAttribute(L"fill")), fill);
        QCOMPARE(ws(path->storedAttributes().valueRef(styleIndex)), style);
        QVERIFY(ws(path->getAttrxml()).contains(QStringLiteral("fill=\"%1\"").arg(fill)));
    }

    // Shapes imported one after another each store the stroke they draw
    // with: their own, in either form, or none.
    void shapesStoreTheStrokeTheyDraw()
    {
        CSVGDocument doc;
        QVERIFY(
            doc.LoadFromBuff(L"<svg width=\"100\" height=\"100\">"
                             L"<path id=\"a\" stroke=\"#ff0000\" d=\"M0 0 L5 5\"/>"
                             L"<path id=\"b\" d=\"M0 0 L5 6\"/>"
                             L"<path id=\"c\" style=\"stroke:#0000ff\" d=\"M0 0 L5 7\"/>"
                             L"<path id=\"d\" stroke=\"#00ff00\" d=\"M0 0 L5 8\"/></svg>",
                             QStringLiteral("Design")));
        QStringList strokes;
        std::vector<CSVGElement*> all;
        doc.GetRootSVGElement()->GetAllElementFlat(all, false);
        for (CSVGElement* e : all)
            if (e->getNodeType() == SVGNode::Path)
                strokes.append(ws(e->getAttribute(L"stroke")));
        QCOMPARE(strokes.join(' '), QStringLiteral("#ff0000  #0000ff #00ff00"));
    }

    void penIdentification_data()
    {
        QTest::addColumn<QList<STRUCT_BRUSH_DATA>>("pens");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("colour");
        QTest::newRow("first of the width")
            << QList<STRUCT_BRUSH_DATA>{pen(5, 1.0f, {{"#FF0000", 1}}), pen(7, 0.5f, {{"#00FF00", 2}, {"#FF0000", 3}})}
            << "7"
            << "3";
        QTest::newRow("only the first of the width is consulted")
            << QList<STRUCT_BRUSH_DATA>{pen(7, 0.5f, {{"#00FF00", 2}}), pen(8, 0.5f, {{"#FF0000", 3}})} << ""
            << "";
        QTest::newRow("no pen of the width") << QList<STRUCT_BRUSH_DATA>{pen(7, 1.0f, {{"#FF0000", 3}})} << ""
                                             << "";
        QTest::newRow("empty table") << QList<STRUCT_BRUSH_DATA>{} << ""
                                     << "";
    }

    void penIdentification()
    {
        QFETCH(QList<STRUCT_BRUSH_DATA>, pens);
        QFETCH(QString, group);
        QFETCH(QString, colour);
        Common::Instance()->setBrushData(pens);
        for (const QString& kind :
             {QStringLiteral("<path d=\"M0 0 L5 5\" stroke=\"#FF0000\" stroke-width=\"0.5\"/>"),
              QStringLiteral("<line x2=\"5\" y2=\"5\" stroke=\"#FF0000\" stroke-width=\"0.5\"/>")}) {
            CSVGDocument doc;
            CSVGElementShape* p = shape(importOne(doc, kind));
            QVERIFY(p);
            QCOMPARE(ws(p->getAttribute(L"pen-group-id")), group);
            QCOMPARE(ws(p->getAttribute(L"pen-color-id")), colour);
        }
    }

    void groups()
    {
        CSVGDocument doc;
        CSVGElement* g = importOne(doc,
                                   "<g><rect id=\"a_ct_bw\" width=\"5\" height=\"5\"/><rect x=\"10\" width=\"5\" "
                                   "height=\"5\"/></g>");
        QVERIFY(g);
        QCOMPARE(ws(g->getAttribute(L"name")), QStringLiteral("cut_group"));
        QVERIFY(g->getAttribute(L"id").rfind(L"g_", 0) == 0);
        QCOMPARE(shape(g)->getRect(), QRectF(0, 0, 15, 5));
        QCOMPARE(ws(g->getChild(0)->getAttribute(L"ctype")), QStringLiteral("_ct_bw"));

        CSVGElement* foil = importOne(doc, "<g id=\"x_ct_bzy\"><rect width=\"5\" height=\"5\"/></g>");
        QVERIFY(foil);
        QCOMPARE(ws(foil->getAttribute(L"stroke-width")), QStringLiteral("5"));
        QCOMPARE(ws(foil->getAttribute(L"stroke")), QStringLiteral("#EEDB5F"));
        QVERIFY(foil->getAttribute(L"name").empty());
        // A marker on the group passes to every descendant.
        QCOMPARE(ws(foil->getChild(0)->getAttribute(L"ctype")), QStringLiteral("_ct_bzy"));

        CSVGElement* moved =
            importOne(doc, "<g id=\"m\" transform=\"translate(100,0)\"><rect width=\"5\" height=\"5\"/></g>");
        QVERIFY(moved);
        QVERIFY(moved->getAttribute(L"transform").empty());
        QCOMPARE(shape(moved)->getRect(), QRectF(100, 0, 5, 5));
        QCOMPARE(ws(moved->getAttribute(L"name")), QStringLiteral("Design"));
    }

    void foilAttachGroup()
    {
        CSVGDocument doc;
        CSVGElement* m = importOne(doc,
                                   "<g id=\"f_ct_fs\"><path id=\"h\" visibility=\"hidden\" fill=\"#111111\" "
                                   "d=\"M0 0 L5 0 L5 5 Z\"/><path id=\"v\" fill=\"#222222\" d=\"M0 0 L9 0 L9 "
                                   "9 Z\"/><path id=\"c_ct_pc\" fill=\"#333333\" d=\"M0 0 L2 0 L2 2 Z\"/></g>");
        QVERIFY(m);
        QCOMPARE(int(m->getNodeType()), int(SVGNode::Merge));
        QCOMPARE(m->getMergeType(), int(MERGE_ATTACH));
        QCOMPARE(ws(m->getAttribute(L"name")), QStringLiteral("cut_attach"));
        QCOMPARE(ws(m->getAttribute(L"ctype")), QStringLiteral("_ct_jc"));
        QCOMPARE(ws(m->getAttribute(L"fill-opacity")), QStringLiteral("1"));
        QCOMPARE(ws(m->getAttribute(L"layer-id")), QStringLiteral("f_ct_fs"));
        QCOMPARE(int(m->getChildCount()), 3);
        // The hidden leaf is not the model; the print leaf keeps its fill.
        QCOMPARE(ws(m->getAttribute(L"fill")), QStringLiteral("#222222"));
        QCOMPARE(ws(m->getChild(0)->getAttribute(L"fill")), QStringLiteral("#222222"));
        QCOMPARE(ws(m->getChild(2)->getAttribute(L"fill")), QStringLiteral("#333333"));
        QCOMPARE(m->getParentNode(), doc.GetRootSVGElement());
        QCOMPARE(shape(m)->getRect(), QRectF(0, 0, 9, 9));
    }

    // SVG hands a group's visibility down to the content that gives none of
    // its own. A hidden group's leaves are hidden, on their rows, on the
    // canvas and in the cut, and a save keeps them so; a child visible of
    // its own stays visible and so shows its group's row.
    void hiddenGroupsHideTheirContent_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("group");
        const auto leaf = [](int at, const char* own = "") {
            return QStringLiteral("<rect x=\"%1\" y=\"0\" width=\"10\" height=\"10\" fill=\"#C03030\" %2/>")
                .arg(10 + 20 * at)
                .arg(QLatin1String(own));
        };
        QTest::newRow("hidden group") << "<g id=\"g\" visibility=\"hidden\">" + leaf(0) + leaf(1) + "</g>"
                                      << "hidden hidden"
                                      << "hidden";
        QTest::newRow("a child visible of its own")
            << "<g id=\"g\" visibility=\"hidden\">" + leaf(0) + leaf(1, "visibility=\"visible\"") + "</g>"
            << "hidden shown"
            << "shown";
        QTest::newRow("a child that inherits")
            << "<g id=\"g\" visibility=\"hidden\">" + leaf(0, "visibility=\"inherit\"") + leaf(1) + "</g>"
            << "hidden hidden"
            << "hidden";
        QTest::newRow("nested hidden groups") << "<g id=\"g\" visibility=\"hidden\"><g>" + leaf(0)
                                                     + "</g><g visibility=\"hidden\">" + leaf(1) + "</g></g>"
                                              << "hidden hidden"
                                              << "hidden";
        QTest::newRow("a visible group inside a hidden one")
            << "<g id=\"g\" visibility=\"hidden\"><g>" + leaf(0) + "</g><g visibility=\"visible\">" + leaf(1) + "</g>"
                   + leaf(2) + "</g>"
            << "hidden shown hidden"
            << "shown";
        QTest::newRow("style form") << "<g id=\"g\" style=\"fill:#3030C0;visibility:hidden\">" + leaf(0) + leaf(1)
                                           + "</g>"
                                    << "hidden hidden"
                                    << "hidden";
        QTest::newRow("style form, a child visible by its style")
            << "<g id=\"g\" style=\"visibility: hidden\">" + leaf(0) + leaf(1, "style=\"visibility:visible\"") + "</g>"
            << "hidden shown"
            << "shown";
        QTest::newRow("class") << "<style>.off { visibility: hidden }</style><g id=\"g\" class=\"off\">" + leaf(0)
                                      + leaf(1) + "</g>"
                               << "hidden hidden"
                               << "hidden";
        QTest::newRow("collapse") << "<g id=\"g\" visibility=\"collapse\">" + leaf(0) + leaf(1) + "</g>"
                                  << "hidden hidden"
                                  << "hidden";
        QTest::newRow("a visible group with a hidden child")
            << "<g id=\"g\" visibility=\"visible\">" + leaf(0, "visibility=\"hidden\"") + leaf(1) + "</g>"
            << "hidden shown"
            << "shown";
        QTest::newRow("a leaf hidden by its style text")
            << "<g id=\"g\">" + leaf(0, "style=\"visibility:hidden\"") + leaf(1) + "</g>"
            << "hidden shown"
            << "shown";
        // What the file does not display is not imported at all.
        QTest::newRow("display none") << "<g id=\"g\">" + leaf(0, "display=\"none\"")
                                             + leaf(1, "style=\"display:none\"") + leaf(2) + "</g>"
                                      << "shown"
                                      << "shown";
    }

    void hiddenGroupsHideTheirContent()
    {
        QFETCH(QString, content);
        QFETCH(QString, rows);
        QFETCH(QString, group);
        const QStringList expected = rows.split(QLatin1Char(' '));
        CSVGDocument doc;
        QVERIFY(
            doc.LoadFromBuff(QStringLiteral("<svg width=\"200\" height=\"50\">%1</svg>").arg(content).toStdWString(),
                             QStringLiteral("Design")));
        const LeafStates loaded = leafStates(doc);
        QCOMPARE(loaded.rows, expected);
        QCOMPARE(loaded.group, group);
        QCOMPARE(loaded.drawn, expected);
        QCOMPARE(loaded.cut, expected);

        CSVGDocument again;
        QVERIFY(again.LoadFromBuff(doc.Toxml(), QStringLiteral("Design")));
        const LeafStates reopened = leafStates(again);
        QCOMPARE(reopened.rows, expected);
        QCOMPARE(reopened.group, group);
        QCOMPARE(reopened.drawn, expected);
    }

    void usesBecomeCopies()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        importOne(doc, "<defs><path id=\"src\" d=\"M0 0 L4 0 L4 4 Z\" fill=\"#000000\"/></defs>");
        CSVGElementShape* copy = shape(importOne(doc, "<use xlink:href=\"#src\" x=\"10\" y=\"20\" fill=\"#FF0000\"/>"));
        QVERIFY(copy);
        QCOMPARE(ws(copy->getTagName()), QStringLiteral("path"));
        QCOMPARE(ws(copy->getAttribute(L"fill")), QStringLiteral("#FF0000"));
        QCOMPARE(copy->getRect(), QRectF(10, 20, 4, 4));
        QCOMPARE(int(root->getChildCount()), 2);  // defs and the copy; the use is gone
        // The original stays where it was, under its id.
        CSVGElement* source = doc.getElementById(L"src");
        QVERIFY(source && source != copy);
        QCOMPARE(ws(source->getAttribute(L"fill")), QStringLiteral("#000000"));

        // Inside a group, a use of a group gets a copy too; two uses, two copies.
        CSVGElement* g = importOne(doc,
                                   "<g id=\"outer\"><use xlink:href=\"#src\" x=\"1\"/>"
                                   "<use xlink:href=\"#src\" x=\"2\"/></g>");
        QVERIFY(g);
        QCOMPARE(int(g->getChildCount()), 2);
        QVERIFY(g->getChild(0) != g->getChild(1));
        QVERIFY(g->getChild(0) != source && g->getChild(1) != source);
    }

    void usesThatCannotResolve()
    {
        CSVGDocument doc;
        // Missing target, a use of itself, a use of its own container.
        QVERIFY(!importOne(doc, "<use xlink:href=\"#missing\"/>"));
        QVERIFY(!importOne(doc, "<use id=\"self\" xlink:href=\"#self\"/>"));
        CSVGElement* g =
            importOne(doc, "<g id=\"loop\"><rect width=\"2\" height=\"2\"/><use xlink:href=\"#loop\"/></g>");
        QVERIFY(g);
        QCOMPARE(int(g->getChildCount()), 1);
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 1u);
    }

    // A file read gives every shape a new id: a reference to a shape's id
    // in the file names the shape's new id afterwards, however the
    // reference is spelled (a character reference included).
    void referencesFollowRenamedShapes_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("expected");
        const QString text =
            QStringLiteral("<text font-family=\"DejaVu Sans\" font-size=\"20\"><textPath %1>Along</textPath></text>");
        const QString box = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" %1/>");
        QTest::newRow("xlink:href") << text.arg("xlink:href=\"#guide\"") << "xlink:href"
                                    << "#%1";
        QTest::newRow("href") << text.arg("href=\"#guide\"") << "href"
                              << "#%1";
        QTest::newRow("url()") << box.arg("fill=\"url(#guide)\"") << "fill"
                               << "url(#%1)";
        QTest::newRow("url() by character references") << box.arg("fill=\"&#117;&#114;&#108;&#40;#guide)\"") << "fill"
                                                       << "url(#%1)";
    }
    void referencesFollowRenamedShapes()
    {
        QFETCH(QString, reference);
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        const QString page = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                                 "<path id=\"guide\" d=\"M 20 190 L 180 190\" stroke=\"black\" fill=\"none\"/>")
                             + reference + QStringLiteral("</svg>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(page.toStdWString(), QString()));
        std::wstring guideId;
        CSVGElement* referring = nullptr;
        for (CSVGElement* e : doc.GetAllElements()) {
            if (e->getAttribute(L"layer-id") == L"guide")
                guideId = e->getAttributeId();
            else if (!e->getAttribute(attribute.toStdWString()).empty())
                referring = e;
        }
        QVERIFY(!guideId.empty() && guideId != L"guide");
        QVERIFY(referring);
        QCOMPARE(ws(referring->getAttribute(attribute.toStdWString())), expected.arg(ws(guideId)));
    }

    // A file read moves every shape to the origin after importing it: the
    // rectangle attributes each shape keeps are those of where it ends up,
    // for loose paths, paths in groups and in a moved group, a copy of a
    // use, a line turned into a path and a text.
    void loadedShapesKeepTheRectangleTheyEndUpAt()
    {
        const QString svg = QStringLiteral(
            "<svg width=\"200\" height=\"200\">"
            "<defs><path id=\"src\" d=\"M0 0 L4 0 L4 4 Z\"/></defs>"
            "<path id=\"a\" d=\"M30 40 L50 40 L50 70 Z\"/>"
            "<path id=\"b\" d=\"M100 10 l5 0 l0 5 z\" transform=\"scale(2)\"/>"
            "<g id=\"g\" transform=\"translate(20,30)\"><path id=\"c\" d=\"M60 60 L80 60 L80 90 Z\"/>"
            "<g><path id=\"d\" d=\"M10 100 C20 110 30 110 40 100\"/></g></g>"
            "<use xlink:href=\"#src\" x=\"150\" y=\"150\"/>"
            "<line x1=\"120\" y1=\"20\" x2=\"160\" y2=\"20\" stroke=\"#000000\"/>"
            "<text x=\"60\" y=\"160\">Ab</text></svg>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(svg.toStdWString(), QStringLiteral("Design")));
        std::vector<CSVGElement*> all;
        doc.GetRootSVGElement()->GetAllElementFlat(all, true);
        int paths = 0;
        QRectF placed;
        for (CSVGElement* e : all) {
            CSVGElementShape* s = shape(e);
            if (!s || e == doc.GetRootSVGElement() || e->getTagName() == L"defs")
                continue;
            // Left out: what definitions hold and the text's own parts.
            bool inside = false;
            for (CSVGElement* up = e->getParentNode(); up; up = up->getParentNode())
                inside = inside || up->getTagName() == L"defs" || up->getNodeType() == SVGNode::Text;
            if (inside)
                continue;
            const QRectF r = s->getRect();
            const QString what = ws(e->getTagName()) + QLatin1Char(' ') + ws(e->getAttribute(L"layer-id"));
            QVERIFY2(!e->getAttribute(L"rect-x").empty(), qPrintable(what));
            // The attributes carry a few decimals.
            const auto near = [](float written, qreal value) { return std::abs(written - value) < 0.006; };
            QVERIFY2(near(e->getFloatAttribute(L"rect-x"), r.x()), qPrintable(what));
            QVERIFY2(near(e->getFloatAttribute(L"rect-y"), r.y()), qPrintable(what));
            QVERIFY2(near(e->getFloatAttribute(L"rect-width"), r.width()), qPrintable(what));
            QVERIFY2(near(e->getFloatAttribute(L"rect-height"), r.height()), qPrintable(what));
            if (e->getTagName() == L"path") {
                ++paths;
                placed = placed.isNull() ? r : placed.united(r);
            }
        }
        // Four paths of the file, the copy of the use and the line.
        QCOMPARE(paths, 6);
        // The design was moved to the origin: its paths start there.
        QVERIFY2(std::abs(placed.left()) < 1e-3 && std::abs(placed.top()) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(placed.left()).arg(placed.top())));
    }

    void numbersOutOfRangeAreRefused_data()
    {
        // An element whose numbers (or whose outline once its transform is
        // folded in) leave the single precision range is dropped with a log
        // line; one that stays inside is kept, and no text holds "inf".
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("dropped");
        QTest::newRow("scaled path") << "<path id=\"p\" d=\"M3e38 0L0 1\" transform=\"scale(2)\"/>" << false << 1;
        QTest::newRow("path coordinate") << "<path d=\"M1e39 0 L0 1\"/>" << false << 1;
        QTest::newRow("rect width") << "<rect width=\"1e39\" height=\"1\"/>" << false << 1;
        QTest::newRow("transform") << "<rect width=\"1\" height=\"1\" transform=\"scale(1e39)\"/>" << false << 1;
        QTest::newRow("scaled circle") << "<circle r=\"3e38\" transform=\"scale(2)\"/>" << false << 1;
        QTest::newRow("polygon point") << "<polygon points=\"0,0 1e40,0 0,1\"/>" << false << 1;
        QTest::newRow("text position") << "<text x=\"-1e39\" y=\"5\">a</text>" << false << 1;
        QTest::newRow("group transform") << "<g transform=\"translate(1e39)\"><rect width=\"1\" height=\"1\"/></g>"
                                         << false << 1;
        QTest::newRow("long mantissa with an exponent") << "<path d=\"M0 0 L1234567890123456e30 1\"/>" << false << 1;
        QTest::newRow("scaled path inside the range")
            << "<path d=\"M3e37 0L0 1\" transform=\"scale(2)\"/>" << true << 0;
        QTest::newRow("group holding one far child")
            << "<g><rect width=\"1\" height=\"1\"/><rect width=\"1e39\" height=\"1\"/></g>" << true << 1;
    }

    void numbersOutOfRangeAreRefused()
    {
        QFETCH(QString, element);
        QFETCH(bool, kept);
        QFETCH(int, dropped);
        CSVGDocument doc;
        for (int i = 0; i < dropped; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("dropped, its .* leaves the number range"));
        CSVGElement* e = importOne(doc, element);
        QCOMPARE(e != nullptr, kept);
        QCOMPARE(int(doc.GetRootSVGElement()->getChildCount()), kept ? 1 : 0);
        if (kept && e->getChildCount() > 0)
            QCOMPARE(int(e->getChildCount()), 1);
        const QString written = QString::fromStdWString(doc.Toxml());
        const QRegularExpression nonFinite("\\b(inf|nan)\\b", QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!written.contains(nonFinite), qPrintable(written));
    }

    void refusalNamesTheFirstAttributeOutOfRange_data()
    {
        // The log line names the first failing attribute in the fixed order
        // (numbers, then point lists, then the transform), whatever order
        // the file gives.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("named");
        QTest::newRow("height before x in the file") << "<rect height=\"1e39\" x=\"1e39\" width=\"1\"/>"
                                                     << "x";
        QTest::newRow("number before point list") << "<path d=\"M1e39 0 L0 1\" y=\"1e39\"/>"
                                                  << "y";
        QTest::newRow("point list before transform") << "<path transform=\"scale(1e39)\" d=\"M1e39 0 L0 1\"/>"
                                                     << "d";
        QTest::newRow("stroke width attribute") << "<path stroke-width=\"1e39\" d=\"M0 0 L1 1\"/>"
                                                << "stroke-width";
        QTest::newRow("font size before the transform") << "<text font-size=\"1e39\" transform=\"scale(1e39)\">a</text>"
                                                        << "font-size";
    }

    void refusalNamesTheFirstAttributeOutOfRange()
    {
        QFETCH(QString, element);
        QFETCH(QString, named);
        CSVGDocument doc;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("dropped, its %1 leaves the number range$").arg(named)));
        QVERIFY(!importOne(doc, element));
    }

    void clippedOpenLinesKeepTheirPartInside_data()
    {
        // An open line under a clip keeps the part inside the clip; however
        // far its ends lie, only that part is stepped through.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QRectF>("kept");  // empty: nothing is left
        QTest::newRow("line across the clip") << "M-20 5 L20 5" << QRectF(0, 5, 10, 0);
        QTest::newRow("line reaching far out") << "M-1e9 5 L1e9 5" << QRectF(0, 5, 10, 0);
        QTest::newRow("far line beside the clip") << "M-1e9 50 L1e9 50" << QRectF();
    }

    void clippedOpenLinesKeepTheirPartInside()
    {
        QFETCH(QString, line);
        QFETCH(QRectF, kept);
        const QString svg = QString(
                                "<svg width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                                "<clipPath id=\"c\"><rect width=\"10\" height=\"10\"/></clipPath>"
                                "<path clip-path=\"url(#c)\" fill=\"none\" stroke=\"black\" d=\"%1\"/>"
                                "<rect x=\"90\" y=\"90\" width=\"10\" height=\"10\"/></svg>")
                                .arg(line);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(svg.toStdWString(), QStringLiteral("Design")));
        // The rectangle beside the line gives the scale the import placed
        // the drawing at.
        QList<QRectF> boxes;
        for (CSVGElement* top : doc.GetRootSVGElement()->childList()) {
            if (!top || top->getTagName() == L"defs" || top->getTagName() == L"clipPath")
                continue;
            std::vector<CSVGElement*> all;
            top->GetAllElementFlat(all, true);
            for (CSVGElement* e : all)
                if (CSVGElementShape* s = shape(e); s && e->getTagName() == L"path")
                    boxes.append(s->GetPainterPath().controlPointRect());
        }
        QCOMPARE(boxes.size(), kept.isNull() ? 1 : 2);
        const QRectF frame = boxes.takeLast();
        if (kept.isNull())
            return;
        const double unit = frame.width() / 10;
        const QPointF origin = frame.topLeft() - QPointF(90, 90) * unit;
        const QRectF box = boxes.first();
        QVERIFY2(std::abs(box.left() - (origin.x() + kept.left() * unit)) <= 0.5 * unit,
                 qPrintable(QString::number(box.left())));
        QVERIFY2(std::abs(box.right() - (origin.x() + kept.right() * unit)) <= 0.5 * unit,
                 qPrintable(QString::number(box.right())));
        QVERIFY(std::abs(box.top() - (origin.y() + kept.top() * unit)) <= 0.5 * unit);
    }

    void useCyclesAndChainsAreBounded_data()
    {
        // A cycle of uses through definitions: every copy placed outside
        // them would resolve to the original again, without end.
        QTest::addColumn<QString>("svg");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<bool>("exact");     // else at most that many
        QTest::addColumn<int>("copyLimit");  // 0: the default
        QTest::newRow("group using itself from outside")
            << "<svg><defs><g id=\"a\"><use href=\"#a\"/></g></defs><use href=\"#a\"/></svg>" << 0 << true << 0;
        QTest::newRow("two groups using each other")
            << "<svg><defs><g id=\"a\"><rect width=\"2\" height=\"2\"/><use href=\"#b\"/></g>"
               "<g id=\"b\"><rect x=\"5\" width=\"2\" height=\"2\"/><use xlink:href=\"#a\"/></g></defs>"
               "<use href=\"#a\"/></svg>"
            << 2 << true << 0;
        // The group c, defined after a, shows its rectangle and, through a
        // and b, that rectangle once more; the use back to a is dropped.
        QTest::newRow("three groups in a ring")
            << "<svg><defs><g id=\"a\"><use href=\"#b\"/></g><g id=\"b\"><use href=\"#c\"/></g>"
               "<g id=\"c\"><rect width=\"1\" height=\"1\"/><use href=\"#a\"/></g></defs>"
               "<use href=\"#a\"/><use href=\"#c\"/></svg>"
            << 3 << true << 0;
        QTest::newRow("two uses naming each other")
            << "<svg><defs><use id=\"u\" href=\"#v\"/><use id=\"v\" href=\"#u\"/></defs>"
               "<use href=\"#u\"/></svg>"
            << 0 << true << 0;
        QTest::newRow("a chain without a cycle is kept")
            << "<svg><defs><rect id=\"r\" width=\"1\" height=\"1\"/><g id=\"a\"><use href=\"#r\"/>"
               "<use href=\"#r\" x=\"3\"/></g><g id=\"b\"><use href=\"#a\"/><use href=\"#a\" y=\"3\"/></g></defs>"
               "<use href=\"#b\"/></svg>"
            << 4 << true << 0;
        // Each level uses the one below twice: 2^20 rectangles from a few
        // hundred bytes, unless the copies stop at the limit.
        QString chain = "<svg><defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
        for (int level = 1; level <= 20; ++level)
            chain +=
                QString("<g id=\"l%1\"><use href=\"#l%2\"/><use href=\"#l%2\" x=\"1\"/></g>").arg(level).arg(level - 1);
        chain += "</defs><use href=\"#l20\"/></svg>";
        QTest::newRow("a chain doubling at every level stops at the copy limit") << chain << 100 << false << 100;
    }

    void useCyclesAndChainsAreBounded()
    {
        QFETCH(QString, svg);
        QFETCH(int, leaves);
        QFETCH(bool, exact);
        QFETCH(int, copyLimit);
        const int defaultLimit = CSVGDocument::maxUseCopies();
        if (copyLimit > 0)
            CSVGDocument::setMaxUseCopies(copyLimit);
        CSVGDocument doc;
        const bool loaded = doc.LoadFromBuff(svg.toStdWString(), QStringLiteral("Design"));
        CSVGDocument::setMaxUseCopies(defaultLimit);
        QVERIFY(loaded);
        int uses = 0;
        int drawn = 0;
        for (CSVGElement* top : doc.GetRootSVGElement()->childList()) {
            if (!top || top->getTagName() == L"defs")
                continue;
            std::vector<CSVGElement*> all;
            top->GetAllElementFlat(all, true);
            for (CSVGElement* e : all) {
                uses += e->getTagName() == L"use";
                drawn += e->getTagName() == L"path";
            }
        }
        QCOMPARE(uses, 0);
        if (exact)
            QCOMPARE(drawn, leaves);
        else
            QVERIFY2(drawn <= leaves, qPrintable(QString::number(drawn)));
    }

    void switchSymbolLinkBecomeGroups_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("switch") << "switch";
        QTest::newRow("symbol") << "symbol";
        QTest::newRow("link") << "a";
    }

    void switchSymbolLinkBecomeGroups()
    {
        QFETCH(QString, tag);
        CSVGDocument doc;
        CSVGElement* g = importOne(doc, QString("<%1 id=\"old\"><rect width=\"3\" height=\"3\"/><rect x=\"5\" "
                                                "width=\"3\" height=\"3\"/></%1>")
                                            .arg(tag));
        QVERIFY(g);
        QCOMPARE(ws(g->getTagName()), QStringLiteral("g"));
        // The new group is normalised as a container, which renames it once more.
        QVERIFY(g->getAttribute(L"id").rfind(L"g_", 0) == 0);
        QVERIFY(!doc.getElementById(L"old") || doc.getElementById(L"old") == g);
        QCOMPARE(int(g->getChildCount()), 2);
        QCOMPARE(shape(g)->getRect(), QRectF(0, 0, 8, 3));
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), g);
    }

    // A text in a font of the computer keeps it by its family, the id that
    // a saved design stores and finds the font again by.
    void textInAFontOfTheComputer()
    {
        CSVGDocument doc;
        CSVGElement* t = importOne(doc, "<text font-family=\"'DejaVu Serif', serif\" font-size=\"20\">Hi</text>");
        QVERIFY(t);
        QCOMPARE(ws(t->getAttribute(L"font-family")), QStringLiteral("DejaVu Serif"));
        QCOMPARE(ws(t->getAttribute(L"font-name")), QStringLiteral("DejaVu Serif"));
        QCOMPARE(ws(t->getAttribute(L"json-font-id")), QStringLiteral("system:DejaVu Serif"));
    }

    // A family installed from several foundries, which Qt lists only with
    // the foundry in brackets, is still found by the family a file names.
    void textInAFamilyOfSeveralFoundries()
    {
        const QStringList withFoundry =
            QFontDatabase().families().filter(QRegularExpression(QStringLiteral("^[^\\[]+ \\[[^\\]]+\\]$")));
        QString family;
        for (const QString& named : withFoundry) {
            const QString bare = named.left(named.indexOf(QStringLiteral(" [")));
            if (!QFontDatabase().families().contains(bare)) {
                family = bare;
                break;
            }
        }
        if (family.isEmpty())
            QSKIP("no font of this computer is listed only with its foundry");
        CSVGDocument doc;
        CSVGElement* t = importOne(
            doc, QStringLiteral("<text font-family=\"'%1'\" font-size=\"20\">Hi</text>").arg(family.toLower()));
        QVERIFY(t);
        QCOMPARE(ws(t->getAttribute(L"font-family")), family);
        QCOMPARE(ws(t->getAttribute(L"json-font-id")), QStringLiteral("system:") + family);
        const QFontInfo drawn{QFont(family)};
        QVERIFY2(drawn.family().startsWith(family), qPrintable(drawn.family()));
    }

    void texts()
    {
        CSVGDocument doc;
        CSVGElementShape* t = shape(importOne(doc, "<text id=\"t_ct_bw\" x=\"5\" y=\"7\" font-size=\"20\">Hi</text>"));
        QVERIFY(t);
        QCOMPARE(int(t->getNodeType()), int(SVGNode::Text));
        QCOMPARE(t->getFloatAttribute(L"x"), 0.0f);
        QCOMPARE(t->getFloatAttribute(L"y"), 0.0f);
        QCOMPARE(ws(t->getAttribute(L"ctype")), QStringLiteral("_ct_bw"));
        QCOMPARE(ws(t->getAttribute(L"layer-id")), QStringLiteral("t_ct_bw"));
        QCOMPARE(ws(t->getAttribute(L"font-family")), QStringLiteral("Source Han Sans"));
        QCOMPARE(ws(t->getAttribute(L"font-name")), QStringLiteral("思源黑体"));
        QCOMPARE(ws(t->getAttribute(L"font-id")), QStringLiteral("-1"));
        QCOMPARE(ws(t->getAttribute(L"json-font-id")), QStringLiteral("-1"));
        QCOMPARE(ws(t->getAttribute(L"font-style")), QStringLiteral("Regular"));
        // The position moved into the element's transform, read as SVG
        // reads it: the first line starts at x on its baseline y, so "Hi"
        // (no descender) stands on y.
        auto* text = dynamic_cast<CSVGElementText*>(t);
        QVERIFY(text);
        QPointF anchor;
        QRectF box;
        QVERIFY(text->svgAnchor(anchor, box));
        const QPointF placed = t->getTotalQTransform().map(anchor - box.topLeft());
        QVERIFY2(qAbs(placed.x() - 5) < 0.01 && qAbs(placed.y() - 7) < 0.01,
                 qPrintable(QString("%1,%2").arg(placed.x()).arg(placed.y())));
        const QRectF glyphs = t->GetPainterPath().boundingRect();
        QVERIFY2(qAbs(glyphs.bottom() - 7) < 0.5 && glyphs.top() < 0, qPrintable(QString::number(glyphs.bottom())));
    }

    void physicalPageSizesHold_data()
    {
        // A file that gives its page a physical size is drawn at that size
        // in the document's points (72 per inch, 2.8346 per millimetre); a
        // page sized in plain numbers or px keeps one unit per point.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QSizeF>("size");
        const double mm = 72.0 / 25.4;
        QTest::newRow("millimetres with a viewBox")
            << "width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\""
            << "<rect x=\"10\" y=\"10\" width=\"20\" height=\"10\"/>" << QSizeF(20 * mm, 10 * mm);
        QTest::newRow("one side in centimetres")
            << "width=\"10cm\" viewBox=\"0 0 100 50\""
            << "<rect x=\"10\" y=\"10\" width=\"20\" height=\"10\"/>" << QSizeF(20 * mm, 10 * mm);
        QTest::newRow("points with a viewBox") << "width=\"144pt\" height=\"72pt\" viewBox=\"0 0 72 36\""
                                               << "<path d=\"M0 0 L36 0 L36 18 Z\"/>" << QSizeF(72, 36);
        QTest::newRow("inches without a viewBox: px at 96 per inch")
            << "width=\"4in\" height=\"2in\""
            << "<circle cx=\"50\" cy=\"50\" r=\"48\"/>" << QSizeF(72, 72);
        QTest::newRow("moved and scaled content keeps its own transform")
            << "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\""
            << "<rect transform=\"translate(5 5) scale(2)\" width=\"10\" height=\"5\"/>" << QSizeF(20 * mm, 10 * mm);
        QTest::newRow("plain numbers") << "width=\"200\" height=\"100\" viewBox=\"0 0 100 50\""
                                       << "<rect width=\"20\" height=\"10\"/>" << QSizeF(20, 10);
        QTest::newRow("px") << "width=\"200px\" height=\"100px\""
                            << "<rect width=\"20\" height=\"10\"/>" << QSizeF(20, 10);
    }

    void physicalPageSizesHold()
    {
        QFETCH(QString, page);
        QFETCH(QString, shape);
        QFETCH(QSizeF, size);
        CSVGDocument doc;
        QVERIFY(
            doc.LoadFromBuff(QString("<svg %1>%2</svg>").arg(page, shape).toStdWString(), QStringLiteral("Design")));
        QList<QRectF> boxes;
        for (CSVGElement* top : doc.GetRootSVGElement()->childList())
            if (CSVGElementShape* s = ::shape(top))
                boxes.append(s->GetPainterPath().boundingRect());
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(
            qAbs(boxes.first().width() - size.width()) < 0.05 && qAbs(boxes.first().height() - size.height()) < 0.05,
            qPrintable(QString("%1 x %2").arg(boxes.first().width()).arg(boxes.first().height())));
    }

    void strokeWidthsWithUnitsBecomeUserUnits_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<double>("width");
        QTest::newRow("attribute in mm") << "stroke-width=\"2mm\"" << 2 * 96 / 25.4;
        QTest::newRow("style in mm") << "style=\"stroke-width:2mm\"" << 2 * 96 / 25.4;
        QTest::newRow("style in em of the own font size") << "font-size=\"20\" style=\"stroke-width:0.5em\"" << 10.0;
        QTest::newRow("style in pt beside other properties")
            << "style=\"fill:red;stroke-width:3pt;stroke:blue\"" << 4.0;
        QTest::newRow("style with blanks around name and value")
            << "style=\"stroke-linecap:round; stroke-width : 2mm ;stroke-linejoin:round\"" << 2 * 96 / 25.4;
        QTest::newRow("style length after a name that is no length")
            << "style=\"stroke-linejoin:round;stroke-width:6pt\"" << 8.0;
        QTest::newRow("style without a unit") << "style=\"stroke-width:3;stroke-linecap:round\"" << 3.0;
        QTest::newRow("style after parts without a colon")
            << "style=\"stroke-linecap;;stroke-width:2mm;stroke:blue\"" << 2 * 96 / 25.4;
        QTest::newRow("style after a part that starts with its colon")
            << "style=\":stroke-width:9mm;stroke-width:2mm;stroke:blue\"" << 2 * 96 / 25.4;
        QTest::newRow("style with no-break spaces around name and value")
            << QString("style=\"_stroke-width_:_2mm_;stroke:blue\"").replace('_', QChar(0xA0)) << 2 * 96 / 25.4;
        QTest::newRow("plain number") << "stroke-width=\"3\"" << 3.0;
    }

    void strokeWidthsWithUnitsBecomeUserUnits()
    {
        QFETCH(QString, attributes);
        QFETCH(double, width);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(QString("<svg width=\"100\" height=\"100\"><path %1 d=\"M0 0 L10 0 L10 10 Z\"/></svg>")
                                     .arg(attributes)
                                     .toStdWString(),
                                 QStringLiteral("Design")));
        QList<CSVGElementShape*> paths;
        for (CSVGElement* top : doc.GetRootSVGElement()->childList())
            if (CSVGElementShape* s = ::shape(top))
                paths.append(s);
        QCOMPARE(paths.size(), 1);
        const double stored = global.atof_3(paths.first()->getAttribute(L"stroke-width"));
        QVERIFY2(qAbs(stored - width) < 0.001, qPrintable(QString::number(stored)));
    }

    // A transform declared in a style text becomes the attribute and leaves
    // the text; a text that only mentions the word keeps it.
    void transformsOfStyleTexts_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("transform");
        QTest::addColumn<QString>("kept");
        QTest::newRow("declared") << "transform:translate(5,6);fill:red"
                                  << "translate(5,6)"
                                  << "fill:red;";
        QTest::newRow("declared with blanks") << " transform : translate(5,6) ;fill:red"
                                              << "translate(5,6)"
                                              << "fill:red;";
        QTest::newRow("declared with no-break spaces")
            << QString("_transform_:translate(1,2);fill:red").replace('_', QChar(0xA0)) << "translate(1,2)"
            << "fill:red;";
        QTest::newRow("the last of two") << "transform:translate(1,1);stroke:blue;transform:translate(2,2)"
                                         << "translate(2,2)"
                                         << "stroke:blue;";
        QTest::newRow("none") << "fill:red;transform:none"
                              << ""
                              << "fill:red;";
        QTest::newRow("a longer name") << "x-transform:rotate(3);fill:red"
                                       << ""
                                       << "x-transform:rotate(3);fill:red";
        QTest::newRow("a value") << "stroke-linecap:transform;fill:red"
                                 << ""
                                 << "stroke-linecap:transform;fill:red";
        QTest::newRow("a part without a colon") << "transform;fill:red"
                                                << ""
                                                << "transform;fill:red";
        QTest::newRow("a part that starts with its colon") << ":transform:rotate(3);fill:red"
                                                           << ""
                                                           << ":transform:rotate(3);fill:red";
        QTest::newRow("a part that starts with its colon beside a transform") << ":x:1;transform:rotate(3);fill:red"
                                                                              << "rotate(3)"
                                                                              << "fill:red;";
    }

    void transformsOfStyleTexts()
    {
        QFETCH(QString, style);
        QFETCH(QString, transform);
        QFETCH(QString, kept);
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        QString text = QString("<path id=\"p\" style=\"%1\" d=\"M0 0 L10 10\"/>").arg(style);
        const std::wstring w = text.toStdWString();
        doc.ParserBuffer(w.c_str(), root);
        doc.prepareImport(root);
        QCOMPARE(root->getChildCount(), 1);
        QCOMPARE(ws(root->getChild(0)->getAttribute(L"transform")), transform);
        QCOMPARE(ws(root->getChild(0)->getAttribute(L"style")), kept);
    }

    // SVG draws path data up to its first error: the import keeps the part
    // before it (blanks and ";" after the last segment count as no error).
    void pathDataIsKeptUpToItsFirstError_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("kept");
        QTest::newRow("whole") << "M0 0 L5 0 L5 5 Z"
                               << "M0 0 L5 0 L5 5 Z";
        QTest::newRow("blanks and semicolons around") << " ;M0 0;L5 0\t\n5 5 Z ; "
                                                      << " ;M0 0;L5 0\t\n5 5 Z ; ";
        QTest::newRow("a command without its numbers") << "M0 0 L5 0 L5 5 Z L"
                                                       << "M0 0 L5 0 L5 5 Z";
        QTest::newRow("a number short") << "M 20 20 L 110 160 L 150"
                                        << "M 20 20 L 110 160";
        QTest::newRow("a repeated group short") << "M1,2 3,4 , 5"
                                                << "M1,2 3,4";
        QTest::newRow("a comma after the last number") << "M1 2 L3 4,"
                                                       << "M1 2 L3 4";
        QTest::newRow("an unknown command") << "M0 0 L1 1 X 2"
                                            << "M0 0 L1 1";
        QTest::newRow("numbers after a close") << "M0 0 L1 1 Z 5"
                                               << "M0 0 L1 1 Z";
        QTest::newRow("numbers without blanks") << "M.5.5-1-1L+1e2-2E-1"
                                                << "M.5.5-1-1L+1e2-2E-1";
        QTest::newRow("an exponent without digits") << "M1e2 0 L1e 0"
                                                    << "M1e2 0";
        QTest::newRow("a sign without digits") << "M1 1 L- 2"
                                               << "M1 1";
        QTest::newRow("arc flags of one digit each") << "m0 0 a10 10 0 0110 10"
                                                     << "m0 0 a10 10 0 0110 10";
        QTest::newRow("an arc flag that is no flag") << "M0 0 A10 10 0 2 1 5 5 L1 1"
                                                     << "M0 0";
        QTest::newRow("lower-case commands") << "m1 1 h5 v5 c1 1 2 2 3 3 s1 1 2 2 q1 1 2 2 t1 1 z"
                                             << "m1 1 h5 v5 c1 1 2 2 3 3 s1 1 2 2 q1 1 2 2 t1 1 z";
        QTest::newRow("a form feed before the first move") << "\fM0 0 L1 1"
                                                           << "\fM0 0 L1 1";
        QTest::newRow("a form feed after the last number") << "M0 0 L1 1\f"
                                                           << "M0 0 L1 1";
        QTest::newRow("a comma right after a command") << "M0 0 L,1 1"
                                                       << "M0 0";
        QTest::newRow("a comma before a command") << "M0 0, L1 1"
                                                  << "M0 0";
        QTest::newRow("two commas between numbers") << "M0 0 L1,,1"
                                                    << "M0 0";
        QTest::newRow("a comma after a close") << "M0 0 L1 1 Z, M2 2"
                                               << "M0 0 L1 1 Z";
        QTest::newRow("a blank outside ASCII") << QString("M0 0") + QChar(0xa0) + "L1 1"
                                               << "M0 0";
        QTest::newRow("an arc flag with a point") << "M0 0 A10 10 0 1. 1 5 5"
                                                  << "M0 0";
        QTest::newRow("an arc flag right before a signed number") << "m0 0 a10 10 0 0 1-5 -20"
                                                                  << "m0 0 a10 10 0 0 1-5 -20";
        QTest::newRow("a first command other than a move") << "L0 0 L1 1"
                                                           << "";
        QTest::newRow("a mantissa of many digits") << "M12345678901234567 0 L1 1"
                                                   << "M12345678901234567 0 L1 1";
    }

    void pathDataIsKeptUpToItsFirstError()
    {
        QFETCH(QString, d);
        QFETCH(QString, kept);
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        const std::wstring text = QString("<path id=\"p\" d=\"%1\"/>").arg(d).toStdWString();
        doc.ParserBuffer(text.c_str(), root);
        doc.prepareImport(root);
        QCOMPARE(root->getChildCount(), 1);
        QCOMPARE(ws(root->getChild(0)->getAttribute(L"d")), kept);
        QCOMPARE(importstyle::pathDataReadWhole(d.toStdWString()), kept == d);
        const CSVGGlobal::PathDataExtent extent = CSVGGlobal::pathDataExtent(d.toStdWString());
        QCOMPARE(extent.whole, kept == d);
        if (!extent.whole)
            QCOMPARE(d.left(static_cast<int>(extent.valid)), kept);
    }

    void pathDataIsReadUpToAZero()
    {
        // As the text of a C string: what follows a zero is not read, and
        // the zero is no blank the data may end with.
        const CSVGGlobal::PathDataExtent cut = CSVGGlobal::pathDataExtent(std::wstring(L"M0 0 L5 5\0L1 1", 14));
        QCOMPARE(cut.valid, size_t(9));
        QVERIFY(!cut.whole);
        QVERIFY(!CSVGGlobal::pathDataExtent(std::wstring(L"M0 0 L5 5 \0", 11)).whole);
        const CSVGGlobal::PathDataExtent blanks = CSVGGlobal::pathDataExtent(L"M0 0 L5 5 ; \t");
        QCOMPARE(blanks.valid, size_t(9));
        QVERIFY(blanks.whole);
    }

    // A path notes while it reads "d" what the import checks of it ask
    // (whether the text holds an exponent letter, whether SVG reads it
    // whole): the notes must never claim what the checks of the text
    // itself deny. Path data built of commands with their numbers, blanks
    // and commas, with a character changed now and then.
    void readingNotesAgreeWithTheChecksOfTheText()
    {
        QRandomGenerator random(20261230);
        const QString commands = "MmLlHhVvCcSsQqTtAaZz";
        const QString odd = "eE+-.,;\t\n\f 01x#";
        const auto pick = [&random](const QString& from) { return from.at(random.bounded(from.size())); };
        const auto numberText = [&random]() {
            QString t = random.bounded(4) == 0 ? "-" : "";
            t += QString::number(random.bounded(1000));
            if (random.bounded(3) == 0)
                t += "." + QString::number(random.bounded(100));
            return t;
        };
        const auto separator = [&random]() {
            switch (random.bounded(6)) {
            case 0: return QString(",");
            case 1: return QString(" , ");
            case 2: return QString("");
            default: return QString(" ");
            }
        };
        int knownWhole = 0;
        int comparedWhole = 0;
        int comparedCut = 0;
        for (int round = 0; round < 4000; ++round) {
            QString d = random.bounded(8) == 0 ? " " : "";
            d += "M" + numberText() + " " + numberText();
            for (int c = random.bounded(6); c > 0; --c) {
                const QChar command = pick(commands);
                d += random.bounded(3) == 0 ? " " : "";
                d += command;
                const int arity = QString("MLTHVSQCAZ").indexOf(command.toUpper());
                const int counts[] = {2, 2, 2, 1, 1, 4, 4, 6, 7, 0};
                for (int g = random.bounded(3) + 1; g > 0 && counts[arity] > 0; --g)
                    for (int k = 0; k < counts[arity]; ++k) {
                        if (k > 0 || g < 3)
                            d += k == 0 && d.back() == command ? QString(" ") : separator();
                        const bool flag = command.toUpper() == 'A' && (k == 3 || k == 4);
                        d += flag ? QString::number(random.bounded(2)) : numberText();
                    }
            }
            if (random.bounded(6) == 0)
                d += random.bounded(2) == 0 ? " ;" : "\f";
            for (int changes = random.bounded(3); changes > 0 && round % 2 == 1; --changes)
                d[random.bounded(d.size())] = pick(odd);
            const std::wstring text = d.toStdWString();
            CSVGGlobal::PathDataNotes notes;
            CSVGPathSegList segments = global.parseSVGFontD(text.c_str(), notes);
            CSVGPathSegList plain = global.parseSVGFontD(text.c_str());
            QCOMPARE(segments.size(), plain.size());
            deletePathSegList(segments);
            deletePathSegList(plain);
            QCOMPARE(notes.length, text.size());
            if (notes.noExponentLetter)
                QVERIFY2(!d.contains('e') && !d.contains('E'), qPrintable(d));
            if (notes.wholeData)
                QVERIFY2(importstyle::pathDataReadWhole(text), qPrintable(d));
            knownWhole += notes.wholeData;
            // Where both readings split the text alike (no exponent, no
            // "+", no arc flag that may run into what follows it, no
            // number of more digits than the path reads at once), the
            // notes tell what the check of the text tells.
            static const QRegularExpression splitApart(QStringLiteral("[eE+Aa]|\\d{16}"));
            if (!d.contains(splitApart)) {
                const bool whole = importstyle::pathDataReadWhole(text);
                QVERIFY2(notes.wholeData == whole, qPrintable(d));
                comparedWhole += whole;
                comparedCut += !whole;
            }
        }
        QVERIFY(comparedWhole > 0 && comparedCut > 0);
        // The usual texts are known whole: the checks need not read them again.
        QVERIFY(knownWhole > 0);
        for (const wchar_t* usual :
             {L"M1 2 l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z", L" ;M0 0;L5 0\t\n5 5 Z ; ",
              L"m1 1 h5 v5 c1 1 2 2 3 3 s1 1 2 2 q1 1 2 2 t1 1 z", L"M1,2 3,4 , 5 6"}) {
            CSVGGlobal::PathDataNotes notes;
            CSVGPathSegList segments = global.parseSVGFontD(usual, notes);
            deletePathSegList(segments);
            QVERIFY2(notes.wholeData && notes.noExponentLetter, qPrintable(QString::fromWCharArray(usual)));
        }
    }

    void pathNotesHoldOnlyForTheDataRead()
    {
        // The notes tell of the "d" stored while it is the text read, and of
        // all of it: not past a zero the reading stops at, nor after the
        // attributes change where the path does not see it.
        CSVGDocument doc;
        CSVGElementPath path(&doc);
        path.setAttribute(L"d", L"M0 0 L5 5", false);
        QVERIFY(path.dataHoldsNoExponentLetter());
        QVERIFY(path.dataKnownWhole());
        path.setAttribute(L"stroke", L"#ff0000", false);
        QVERIFY(path.dataKnownWhole());
        path.setAttribute(L"d", std::wstring(L"M0 0 L5 5\0L1e39 1", 18), false);
        QVERIFY(!path.dataHoldsNoExponentLetter());
        QVERIFY(!path.dataKnownWhole());
        path.setAttribute(L"d", L"M0 0 L5 5 X", false);
        QVERIFY(path.dataHoldsNoExponentLetter());
        QVERIFY(!path.dataKnownWhole());
        path.setAttribute(L"d", L"M0 0 L5 5", false);
        path.delAttribute(L"d");
        QVERIFY(!path.dataHoldsNoExponentLetter());
        QVERIFY(!path.dataKnownWhole());
        path.setAttribute(L"d", L"M0 0 L5&#xA; 5", false);
        QVERIFY(!path.dataKnownWhole());
    }

    void textsOnAMillimetrePageKeepTheirSize()
    {
        // The same text on a page in millimetres comes out 2.8346 times as
        // large as on a page in plain numbers.
        auto glyphBox = [](const QString& page) {
            CSVGDocument doc;
            doc.LoadFromBuff(
                QString("<svg %1><text x=\"5\" y=\"20\" font-size=\"10\">Hi</text></svg>").arg(page).toStdWString(),
                QStringLiteral("Design"));
            for (CSVGElement* top : doc.GetRootSVGElement()->childList())
                if (CSVGElementShape* s = ::shape(top))
                    return s->GetPainterPath().boundingRect();
            return QRectF();
        };
        const QRectF plain = glyphBox("width=\"100\" height=\"50\" viewBox=\"0 0 100 50\"");
        const QRectF millimetres = glyphBox("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\"");
        QVERIFY(plain.height() > 5);
        const double ratio = millimetres.height() / plain.height();
        QVERIFY2(qAbs(ratio - 72.0 / 25.4) < 0.05, qPrintable(QString::number(ratio)));
    }

    void notDrawableIsLeftAlone()
    {
        CSVGDocument doc;
        QVERIFY(!doc.InitElement(nullptr, QString()));
        QVERIFY(!importOne(doc, "<linearGradient id=\"lg\"/>"));
        QCOMPARE(ws(doc.GetRootSVGElement()->getChild(0)->getAttribute(L"id")), QStringLiteral("lg"));
    }

    void defaultDocuments_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("tall rectangle") << "<rect x=\"7\" y=\"9\" width=\"10\" height=\"20\"/>"
                                        << QSizeF(141.75, 283.5);
        QTest::newRow("wide group")
            << "<g><rect width=\"100\" height=\"20\"/><rect y=\"30\" width=\"50\" height=\"20\"/></g>"
            << QSizeF(141.75, 70.875);
    }

    void defaultDocuments()
    {
        QFETCH(QString, content);
        QFETCH(QSizeF, size);
        CSVGDocument doc;
        const QList<STRUCT_ELEMENT_DATA> records =
            doc.LoadDefaultBuff(QString("<svg>%1</svg>").arg(content).toStdWString());
        // One record per drawable leaf; together they span the scaled element.
        QVERIFY(!records.isEmpty());
        QRectF all;
        for (const STRUCT_ELEMENT_DATA& d : records)
            all = all.isNull() ? d.rect : all.united(d.rect);
        QCOMPARE(all.topLeft(), QPointF(0, 0));
        QVERIFY2(qAbs(all.width() - size.width()) < 1e-3, qPrintable(QString::number(all.width())));
        QVERIFY2(qAbs(all.height() - size.height()) < 1e-3, qPrintable(QString::number(all.height())));
        // Nothing joined the canvas.
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 0u);
    }

    void defaultDocumentEdges()
    {
        CSVGDocument doc;
        QVERIFY(doc.LoadDefaultFile(QString()).isEmpty());
        QVERIFY(doc.LoadDefaultFile(QStringLiteral("/nonexistent/default.svg")).isEmpty());
        QVERIFY(doc.LoadDefaultBuff(L"<g><rect width=\"2\" height=\"2\"/></g>").isEmpty());
        // Only the last svg is read.
        const auto two = doc.LoadDefaultBuff(
            L"<svg><rect width=\"2\" height=\"2\"/><rect x=\"5\" width=\"2\" height=\"2\"/></svg>"
            L"<svg><rect width=\"4\" height=\"2\"/></svg>");
        QCOMPARE(two.size(), 1);
        QCOMPARE(two[0].rect.height(), 70.875);
        // An element without width is listed unscaled instead of scaled by infinity.
        const auto flat = doc.LoadDefaultBuff(L"<svg><path d=\"M0 0 L0 0\"/></svg>");
        for (const STRUCT_ELEMENT_DATA& d : flat)
            QVERIFY(qIsFinite(d.rect.width()) && qIsFinite(d.rect.height()));

        QTemporaryDir dir;
        QFile f(dir.filePath("default.svg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg><rect width=\"10\" height=\"5\"/></svg>");
        f.close();
        const auto fromFile = doc.LoadDefaultFile(f.fileName());
        QCOMPARE(fromFile.size(), 1);
        QCOMPARE(fromFile[0].rect.width(), 141.75);
    }

    void imageLayers()
    {
        CSVGDocument doc;
        const auto records = doc.LoadImageBuff(
            L"<svg><rect x=\"3\" y=\"4\" width=\"10\" height=\"20\"/>"
            L"<g id=\"a_ct_fs\"><path d=\"M0 0 C1 1 2 0 3 3\"/><path visibility=\"hidden\" d=\"M5 0 L5 9\"/></g></svg>");
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].rect, QRectF(3, 4, 10, 20));
        QCOMPARE(records[1].children.size(), 2);
        QCOMPARE(records[1].lineType, 3);
    }
};

DORVIK_TEST_MAIN(TestSvgImportElements)
#include "tst_svg_import_elements.moc"
