// The writer reads its own text back before it hands it out (Toxml): a text
// of groups of paths with plain paint and pictures is read quickly, and gives, byte for byte,
// what the full reading (a load into a new document and a write of it)
// gives; every other text, and every text the import would change in
// another way, goes to the full reading.

#include "TestSupport.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTransform>

#include <functional>
#include <utility>
#include <vector>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// The first line where two texts differ, both ways, for a failure message.
QString firstDifference(const std::wstring& a, const std::wstring& b)
{
    const QStringList left = ws(a).split(QLatin1Char('\n'));
    const QStringList right = ws(b).split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QString l = i < left.size() ? left.at(i) : QStringLiteral("(none)");
        const QString r = i < right.size() ? right.at(i) : QStringLiteral("(none)");
        if (l != r)
            return QStringLiteral("line %1:\n quick: %2\n full:  %3").arg(i + 1).arg(l, r);
    }
    return QString();
}

// Reads `written` back both ways; `quick` tells whether the quick reading
// took it. Where it did, the two texts are the same.
bool readBothWays(const std::wstring& written, std::wstring& full, QString& difference)
{
    CSVGDocument::readBackFully(written, full);
    std::wstring quick = L"kept ";
    const bool read = CSVGDocument::readBackQuickly(written, quick);
    if (!read) {
        if (quick != L"kept ")
            difference = QStringLiteral("the quick reading gave up but wrote");
        return false;
    }
    const std::wstring expected = L"kept " + full;
    if (quick != expected)
        difference = firstDifference(quick, expected);
    return true;
}

// A written text without the ids a load gives anew.
QString withoutIds(const std::wstring& text)
{
    return ws(text).remove(QRegularExpression(QStringLiteral(" (id|layer-id)=\"[^\"]*\"")));
}

CSVGElement* elementById(CSVGDocument& doc, const std::wstring& layerId)
{
    std::vector<CSVGElement*> all;
    doc.GetRootSVGElement()->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e->getAttribute(L"layer-id") == layerId)
            return e;
    return nullptr;
}

CSVGElement* group(CSVGDocument& doc)
{
    for (CSVGElement* child : doc.GetRootSVGElement()->childList())
        if (child->getTagName() == L"g")
            return child;
    return nullptr;
}

using Edit = std::function<void(CSVGDocument&)>;

// Paths "a", "b" and "c" of the design below, after the load.
CSVGElement* path(CSVGDocument& doc, const wchar_t* name)
{
    return elementById(doc, name);
}

// Moves the paths of the design below named `layerIds` from where they are
// into a new group at the end of `parent`; gives the group.
CSVGElement* nest(CSVGDocument& doc, CSVGElement* parent, std::vector<const wchar_t*> layerIds)
{
    static int made = 0;
    CSVGElement* inner = doc.createElement(L"g");
    inner->setAttribute(L"id", L"inner" + std::to_wstring(++made), true);
    for (const wchar_t* layerId : layerIds) {
        CSVGElement* e = elementById(doc, layerId);
        e->getParentNode()->removeChildOnly(e);
        inner->addChild(e, true, true);
    }
    parent->addChild(inner, true, true);
    return inner;
}

// Gives the machine one pen of `thickness` in the colours `colors`.
void setMachinePen(int brushId, float thickness, const QString& colors, int colorId)
{
    STRUCT_BRUSH_DATA pen;
    pen.brushId = brushId;
    pen.thickness = thickness;
    STRUCT_BRUSH_COLOR_DATA color;
    color.color = colors;
    color.colorId = colorId;
    pen.colorList << color;
    Common::Instance()->setBrushData({pen});
}

// A picture of `size` as a data URL in `format`: a disc on a transparent
// ground, which the load traces to its outline and crops to it, or an
// opaque picture.
QString pictureUrl(const char* format, const QSize& size, bool transparentGround)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(transparentGround ? Qt::transparent : QColor(40, 90, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 60, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(size.width() * 0.2, size.height() * 0.1, size.width() * 0.6, size.height() * 0.7));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return QStringLiteral("data:image/%1;base64,%2")
        .arg(QString::fromLatin1(format).toLower(), QString::fromLatin1(bytes.toBase64()));
}

// A page with the definitions `defs` and a layer, moved off the origin,
// of `content` and a square.
QString layerDesign(const QString& defs, const QString& content)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"400\" "
               "height=\"300\"><defs>%1</defs><g id=\"layer1\" transform=\"translate(13.7,-4.3)\">%2"
               "<path fill=\"#ff0000\" d=\"M120 100 h30 v30 h-30 z\"/></g></svg>")
        .arg(defs, content);
}

const wchar_t* const kDesign =
    L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
    L"<path id=\"a\" fill=\"#ff0000\" d=\"M10 10 L50 10 L50 50 Z\"/>"
    L"<path id=\"b\" fill=\"#00ff00\" stroke=\"#000000\" stroke-width=\"2\" d=\"M60 60 C70 50 90 50 100 60 Z\"/>"
    L"<path id=\"c\" fill=\"#0000ff\" d=\"M20 80 a15 15 0 1 0 30 0 a15 15 0 1 0 -30 0\"/>"
    L"</svg>";

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestSvgWriteReadBack : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Common::Instance()->setBrushData({}); }

    // A design of a few paths, changed after the load in one way per row:
    // the quick reading takes it and gives what the full reading gives.
    void quickReadingGivesTheFullOne_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("name");
        const auto set = [](const wchar_t* who, const wchar_t* attribute, const wchar_t* value) {
            return Edit([=](CSVGDocument& doc) { path(doc, who)->setAttribute(attribute, value, true); });
        };
        QTest::newRow("as loaded") << Edit([](CSVGDocument&) {}) << QString();
        QTest::newRow("named by the file") << Edit([](CSVGDocument&) {}) << QStringLiteral("Star");
        QTest::newRow("a path moved out of the group's box") << Edit([](CSVGDocument& doc) {
            doc.TranslateG(QTransform::fromTranslate(-33.3, 12.125), path(doc, L"a"), false);
            doc.updateParentElementRect(path(doc, L"a"), true);
        }) << QString();
        QTest::newRow("the group moved") << Edit([](CSVGDocument& doc) {
            doc.TranslateG(QTransform::fromTranslate(5.5, 7.25), group(doc), false);
        }) << QString();
        QTest::newRow("no stroke width") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->delAttribute(L"stroke-width");
        }) << QString();
        QTest::newRow("stroke width 0") << set(L"a", L"stroke-width", L"0") << QString();
        QTest::newRow("thin stroke") << set(L"b", L"stroke-width", L"0.35") << QString();
        QTest::newRow("no fill") << set(L"a", L"fill", L"none") << QString();
        QTest::newRow("stroke none") << set(L"a", L"stroke", L"none") << QString();
        QTest::newRow("fill opacity below 1") << set(L"a", L"fill-opacity", L"0.4") << QString();
        QTest::newRow("stroke opacity in percent") << set(L"b", L"stroke-opacity", L"40%") << QString();
        QTest::newRow("opacity above 1") << set(L"b", L"fill-opacity", L"3") << QString();
        QTest::newRow("opacity inherited") << set(L"b", L"fill-opacity", L"inherit") << QString();
        QTest::newRow("no opacities") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->delAttribute(L"fill-opacity");
            path(doc, L"a")->delAttribute(L"stroke-opacity");
        }) << QString();
        QTest::newRow("odd-even fill") << set(L"c", L"fill-rule", L"evenodd") << QString();
        QTest::newRow("shown") << set(L"a", L"visibility", L"visible") << QString();
        QTest::newRow("ripple cut in the id") << set(L"a", L"id", L"p_ct_bw") << QString();
        QTest::newRow("ids without numbers") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->setAttribute(L"id", L"first", true);
            path(doc, L"b")->setAttribute(L"id", L"second", true);
            path(doc, L"c")->setAttribute(L"id", L"third", true);
            group(doc)->setAttribute(L"id", L"all", true);
        }) << QString();
        // Numbers beyond what the id counter reads exactly, and ids of the
        // form the counter makes that it has not passed.
        QTest::newRow("ids the counter meets again") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->setAttribute(L"id", L"path_123456795", true);
            path(doc, L"b")->setAttribute(L"id", L"path_123456793", true);
            path(doc, L"c")->setAttribute(L"id", L"path_0012", true);
            group(doc)->setAttribute(L"id", L"g_123456794", true);
        }) << QString();
        QTest::newRow("ids beyond the counter") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->setAttribute(L"id", L"x_99999999999", true);
            path(doc, L"b")->setAttribute(L"id", L"path_9999999", true);
        }) << QString();
        QTest::newRow("markup characters in values") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->setAttribute(L"id", L"a&b<\"c\"", true);
            path(doc, L"b")->setAttribute(L"pen-color-id", L"x&amp;y", true);
            group(doc)->setAttribute(L"id", L"g&1", true);
        }) << QString();
        QTest::newRow("path data with an entity")
            << Edit([](CSVGDocument& doc) { path(doc, L"a")->setAttribute(L"d", L"M10 10&#xA;L50 10 L50 50 Z", true); })
            << QString();
        QTest::newRow("a page with an id and a position") << Edit([](CSVGDocument& doc) {
            CSVGElement* page = doc.GetRootSVGElement();
            page->setAttribute(L"id", L"Layer_1", true);
            page->setAttribute(L"x", L"0px", true);
            page->setAttribute(L"y", L"0px", true);
            page->setAttribute(L"xml:space", L"preserve", true);
            page->setAttribute(L"viewBox", L"0 0 200 200", true);
        }) << QString();
        // The page's own attributes as drawing programs write them; an id of
        // the form the load makes, which the counter passes.
        const auto page = [](std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes) {
            return Edit([=](CSVGDocument& doc) {
                for (const auto& [attribute, value] : attributes)
                    doc.GetRootSVGElement()->setAttribute(attribute, value, true);
            });
        };
        QTest::newRow("a page placed off the origin") << page({{L"x", L"15"}, {L"y", L"-7.5"}}) << QString();
        QTest::newRow("a page placed in millimetres") << page({{L"x", L"3mm"}, {L"y", L"1in"}}) << QString();
        QTest::newRow("a page with a generated path id") << page({{L"id", L"path_2"}}) << QString();
        QTest::newRow("a page with a generated group id") << page({{L"id", L"g_9"}}) << QString();
        QTest::newRow("a page with a large id number") << page({{L"id", L"path_123456789"}}) << QString();
        QTest::newRow("a page keeping blanks") << page({{L"xml:space", L"default"}}) << QString();
        QTest::newRow("pens of the machine")
            << Edit([](CSVGDocument&) { setMachinePen(7, 2.0f, QStringLiteral("#000000,#000001"), 12); }) << QString();

        // Paint in the path's style text, alone or beside its attributes,
        // in the forms drawing programs write it.
        const auto styled = [](const wchar_t* who, const wchar_t* style, std::vector<const wchar_t*> dropped) {
            return Edit([=](CSVGDocument& doc) {
                for (const wchar_t* attribute : dropped)
                    path(doc, who)->delAttribute(attribute);
                path(doc, who)->setAttribute(L"style", style, true);
            });
        };
        QTest::newRow("a style as the attributes") << styled(L"a", L"fill:#ff0000", {}) << QString();
        QTest::newRow("a style other than the attributes")
            << styled(L"b", L"fill:#0000ff;stroke:#ff00ff;stroke-width:3;fill-opacity:0.5", {}) << QString();
        QTest::newRow("paint in the style alone")
            << styled(L"b", L"fill:#0000ff;stroke:#ff00ff;stroke-width:0.5",
                      {L"fill", L"stroke", L"stroke-width", L"fill-opacity", L"stroke-opacity"})
            << QString();
        QTest::newRow("no fill in the style") << styled(L"a", L"fill:none", {L"fill"}) << QString();
        QTest::newRow("stroke width 0 in the style")
            << styled(L"b", L"stroke-width:0;stroke:#000000", {L"stroke-width"}) << QString();
        QTest::newRow("opacities in the style")
            << styled(L"b", L"fill-opacity:0.25;stroke-opacity:40%", {L"fill-opacity", L"stroke-opacity"}) << QString();
        QTest::newRow("opacity 1 in the style") << styled(L"a", L"fill-opacity:1", {L"fill-opacity"}) << QString();
        QTest::newRow("stroke ends and joins")
            << styled(L"b", L"stroke-linejoin:round;stroke-linecap:square;stroke-miterlimit:4", {}) << QString();
        QTest::newRow("a style with blanks, empty parts and a property twice")
            << styled(L"b", L" stroke: #00ff00;;fill:#00ff00;fill:#ff0000;stroke-width:  2;", {}) << QString();
        QTest::newRow("a fill rule in the style") << styled(L"c", L"fill-rule:evenodd", {}) << QString();
        QTest::newRow("no fill of its own")
            << Edit([](CSVGDocument& doc) { path(doc, L"a")->delAttribute(L"fill"); }) << QString();
        QTest::newRow("no fill, in a group that says nothing of its style") << Edit([](CSVGDocument& doc) {
            nest(doc, group(doc), {L"a", L"b"});
            path(doc, L"a")->delAttribute(L"fill");
            path(doc, L"b")->delAttribute(L"fill");
            path(doc, L"b")->delAttribute(L"fill-opacity");
        }) << QString();
        QTest::newRow("colours by their names") << Edit([](CSVGDocument& doc) {
            path(doc, L"a")->setAttribute(L"fill", L"red", true);
            path(doc, L"b")->setAttribute(L"style", L"stroke:DarkSlateGray;fill:none", true);
        }) << QString();
        QTest::newRow("a class the page has no rule for")
            << Edit([](CSVGDocument& doc) { path(doc, L"a")->setAttribute(L"class", L"frame", true); }) << QString();
        QTest::newRow("dashes in the style")
            << styled(L"b", L"stroke-dasharray:2, 1.5;stroke-dashoffset:0.5", {}) << QString();
        QTest::newRow("dashes, ends and joins") << Edit([](CSVGDocument& doc) {
            CSVGElement* b = path(doc, L"b");
            b->setAttribute(L"stroke-dasharray", L"4 2,1", true);
            b->setAttribute(L"stroke-dashoffset", L"-1", true);
            b->setAttribute(L"stroke-linecap", L"round", true);
            b->setAttribute(L"stroke-linejoin", L"bevel", true);
            b->setAttribute(L"stroke-miterlimit", L"10", true);
        }) << QString();
        QTest::newRow("pens of the machine, the width in the style") << Edit([](CSVGDocument& doc) {
            setMachinePen(3, 0.5f, QStringLiteral("#1a1a1a"), 4);
            path(doc, L"b")->delAttribute(L"stroke-width");
            path(doc, L"b")->setAttribute(L"style", L"stroke:#1a1a1a;stroke-width:0.5", true);
        }) << QString();

        // Transforms of paths, which the load folds into their outlines;
        // fills of groups, which paths without one take.
        QTest::newRow("a transform") << set(L"a", L"transform", L"translate(5 5)") << QString();
        QTest::newRow("a skew, a stroke") << set(L"b", L"transform", L"matrix(1,0.2,0,1,0,0)") << QString();
        QTest::newRow("a group with a fill") << Edit([](CSVGDocument& doc) {
            group(doc)->setAttribute(L"fill", L"#123456", true);
            path(doc, L"b")->delAttribute(L"fill");
        }) << QString();
        QTest::newRow("a nested group with a fill") << Edit([](CSVGDocument& doc) {
            nest(doc, group(doc), {L"a", L"c"})->setAttribute(L"fill", L"#123456", true);
            path(doc, L"c")->delAttribute(L"fill");
        }) << QString();
        // A text copied in from another design, laid out again as a load
        // lays it out.
        QTest::newRow("a text") << Edit([](CSVGDocument& doc) {
            CSVGDocument text;
            text.LoadFromBuff(
                L"<svg><text x=\"0\" y=\"20\" font-size=\"20\">A</text><rect width=\"5\" height=\"5\"/>"
                L"</svg>",
                QString());
            CSVGElement* copy = group(text)->getChild(0)->cloneNode(true);
            group(doc)->addChild(doc.CopyByNode(copy), true, true);
            delete copy;
        }) << QString();

        // Groups in the group, as layers and groups of a drawing program.
        QTest::newRow("a nested group") << Edit([](CSVGDocument& doc) { nest(doc, group(doc), {L"a"}); }) << QString();
        QTest::newRow("groups three deep") << Edit([](CSVGDocument& doc) {
            CSVGElement* outer = nest(doc, group(doc), {L"a", L"b"});
            nest(doc, nest(doc, outer, {L"b"}), {L"b"});
        }) << QString();
        QTest::newRow("a nested group moved off the origin") << Edit([](CSVGDocument& doc) {
            CSVGElement* inner = nest(doc, group(doc), {L"a", L"c"});
            doc.TranslateG(QTransform::fromTranslate(-12.345, -0.5), inner, false);
            doc.updateParentElementRect(inner, true);
        }) << QString();
        QTest::newRow("nested groups with named ids and styles") << Edit([](CSVGDocument& doc) {
            CSVGElement* inner = nest(doc, group(doc), {L"b", L"c"});
            inner->setAttribute(L"id", L"path_40", true);
            nest(doc, inner, {L"c"})->setAttribute(L"id", L"g_2", true);
            path(doc, L"c")->setAttribute(L"style", L"fill:none;stroke:#ff0000", true);
        }) << QString();
    }

    void quickReadingGivesTheFullOne()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, name);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(kDesign, name));
        QVERIFY(group(doc) && path(doc, L"a") && path(doc, L"b") && path(doc, L"c"));
        edit(doc);
        const std::wstring written = doc.writtenText();
        std::wstring full;
        QString difference;
        QVERIFY2(readBothWays(written, full, difference), qPrintable(ws(written)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(ws(doc.Toxml()), ws(full));
        // What the reading gives is a text of the same form: read again, the
        // same both ways.
        std::wstring again;
        QVERIFY2(readBothWays(full, again, difference), qPrintable(ws(full)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Texts the import changes in other ways (it refuses, cuts, folds,
    // converts or styles what they hold), and texts of another form: the
    // quick reading leaves them to the full one.
    void otherTextsAreReadFully_data()
    {
        QTest::addColumn<Edit>("edit");
        const auto set = [](const wchar_t* who, const wchar_t* attribute, const wchar_t* value) {
            return Edit([=](CSVGDocument& doc) { path(doc, who)->setAttribute(attribute, value, true); });
        };
        const auto setGroup = [](const wchar_t* attribute, const wchar_t* value) {
            return Edit([=](CSVGDocument& doc) { group(doc)->setAttribute(attribute, value, true); });
        };
        QTest::newRow("path data with an error") << Edit([](CSVGDocument& doc) {
            // New data the canvas shows (read while the path is marked
            // changed, and its outline built).
            auto* a = static_cast<CSVGElementShape*>(path(doc, L"a"));
            a->setPathHasChanged(true);
            a->setAttribute(L"d", L"M10 10 L50 10 L50 50 Z L3", true);
            a->GetPainterPath();
        });
        QTest::newRow("a stroke width with a unit") << set(L"a", L"stroke-width", L"2mm");
        QTest::newRow("a stroke width out of range") << set(L"a", L"stroke-width", L"1e39");
        QTest::newRow("a paint server") << set(L"a", L"fill", L"url(#paint)");
        QTest::newRow("a paint server with a fallback") << set(L"a", L"fill", L"url(#paint) #ff0000");
        QTest::newRow("the colour of the text") << set(L"a", L"fill", L"currentColor");
        QTest::newRow("an inherited colour") << set(L"a", L"style", L"stroke:inherit");
        QTest::newRow("the paint of the use") << set(L"a", L"fill", L"context-stroke");
        QTest::newRow("a hidden path") << set(L"a", L"visibility", L"hidden");
        // Style texts the import reads otherwise than as plain values.
        QTest::newRow("a style with a unit") << set(L"a", L"style", L"stroke-width:2mm");
        QTest::newRow("a style that hides") << set(L"a", L"style", L"display:none");
        QTest::newRow("a style with an opacity") << set(L"a", L"style", L"opacity:0.5");
        QTest::newRow("a style with a transform") << set(L"a", L"style", L"transform:scale(2)");
        QTest::newRow("a style with a paint server") << set(L"a", L"style", L"fill:url(#paint)");
        QTest::newRow("a style with blanks in a value") << set(L"a", L"style", L"fill:#ff0000 ;");
        QTest::newRow("a style with blanks after a name") << set(L"a", L"style", L"fill :#ff0000");
        QTest::newRow("a style with dashes in millimetres") << set(L"a", L"style", L"stroke-dasharray:2mm 1mm");
        QTest::newRow("dashes in millimetres") << set(L"a", L"stroke-dasharray", L"2mm,1mm");
        QTest::newRow("a dash offset with a unit") << set(L"a", L"stroke-dashoffset", L"1pt");
        QTest::newRow("a style with a reference") << set(L"a", L"style", L"fill:#ff0000;x:&amp;");
        QTest::newRow("print then cut in the id") << set(L"a", L"id", L"p_ct_pc");
        QTest::newRow("a cut type in the group's id") << setGroup(L"id", L"g_ct_bw");
        QTest::newRow("a foil group") << setGroup(L"id", L"g_ct_fs");
        QTest::newRow("a hidden group") << setGroup(L"visibility", L"hidden");
        QTest::newRow("a group transform") << setGroup(L"transform", L"scale(2)");
        QTest::newRow("a page in millimetres")
            << Edit([](CSVGDocument& doc) { doc.GetRootSVGElement()->setAttribute(L"width", L"100mm", true); });
        // A viewBox that does not describe the page in points: the load maps
        // the drawing once more.
        QTest::newRow("a page in millimetres, its viewBox in pixels") << Edit([](CSVGDocument& doc) {
            doc.GetRootSVGElement()->setAttribute(L"width", L"100mm", true);
            doc.GetRootSVGElement()->setAttribute(L"height", L"100mm", true);
            doc.GetRootSVGElement()->setAttribute(L"viewBox", L"0 0 200 200", true);
        });
        QTest::newRow("a page in millimetres, its viewBox off by a little") << Edit([](CSVGDocument& doc) {
            doc.GetRootSVGElement()->setAttribute(L"width", L"100mm", true);
            doc.GetRootSVGElement()->setAttribute(L"height", L"100mm", true);
            doc.GetRootSVGElement()->setAttribute(L"viewBox", L"0 0 283.4645669291339 283.46456692913387", true);
        });
        QTest::newRow("a title on the page") << Edit([](CSVGDocument& doc) {
            CSVGElement* title = doc.createElement(L"title");
            title->setNodeValue(L"design", true);
            doc.GetRootSVGElement()->insertBefore(title, group(doc), false, true);
        });
        QTest::newRow("an empty nested group") << Edit([](CSVGDocument& doc) {
            CSVGElement* inner = doc.createElement(L"g");
            inner->setAttribute(L"id", L"inner", true);
            group(doc)->addChild(inner, true, true);
        });
        QTest::newRow("a nested group with a cut type in its id") << Edit([](CSVGDocument& doc) {
            nest(doc, group(doc), {L"a", L"b"})->setAttribute(L"id", L"inner_ct_bw", true);
        });
        QTest::newRow("a second group") << Edit([](CSVGDocument& doc) {
            CSVGElement* other = doc.createElement(L"g");
            other->setAttribute(L"id", L"other", true);
            CSVGElement* a = path(doc, L"a");
            group(doc)->removeChildOnly(a);
            other->addChild(a, true, true);
            doc.GetRootSVGElement()->addChild(other, true, true);
        });
    }

    void otherTextsAreReadFully()
    {
        QFETCH(Edit, edit);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(kDesign, QString()));
        edit(doc);
        const std::wstring written = doc.writtenText();
        std::wstring full;
        QString difference;
        QVERIFY2(!readBothWays(written, full, difference), qPrintable(ws(written)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(ws(doc.Toxml()), ws(full));
    }

    // Hand-written texts of the writer's form that no design of this program
    // writes: the two readings agree on them too.
    void writtenTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const QString head = QStringLiteral(
            "<svg width=\"10\" height=\"10\" xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"> <g id=\"g_1\">");
        const QString tail = QStringLiteral(" </g>\n</svg>\n");
        const auto design = [&](const QString& paths) { return head + paths + tail; };
        const QString plain = QStringLiteral("  <path fill=\"#FF0000\" stroke-width=\"1\" d=\"%1\" id=\"path_2\"/>\n");
        QTest::newRow("old path data with semicolons") << design(plain.arg("M0 0;L5 0;L5 5 Z")) << true;
        QTest::newRow("relative path data") << design(plain.arg("m1 1 l5 0 l0 5 z")) << true;
        QTest::newRow("a single move") << design(plain.arg("M3 4")) << true;
        QTest::newRow("blanks around the data") << design(plain.arg(" M3 4 L5 5 ")) << true;
        QTest::newRow("references in values")
            << design(QStringLiteral("  <path fill=\"#FF0000\" d=\"M0 0 L1 1\" id=\"p&#65;&lt;&#x42;\" "
                                     "pen-color-id=\"&quot;&apos;\"/>\n"))
            << true;
        QTest::newRow("empty path data") << design(QStringLiteral("  <path fill=\"#FF0000\" id=\"p\"/>\n")) << false;
        QTest::newRow("path data with an error") << design(plain.arg("M0 0 L5 0 L5 5 Z L3")) << false;
        QTest::newRow("path data without a first move") << design(plain.arg("L0 0 L5 0")) << false;
        QTest::newRow("a number out of range") << design(plain.arg("M0 0 L1e39 0 L5 5 Z")) << false;
        QTest::newRow("a number in range, written with an exponent") << design(plain.arg("M0 0 L1e3 0 L5 5 Z")) << true;
        QTest::newRow("no paths") << design(QString()) << false;
        // A group's bounds are those of all its leaves' outlines put
        // together: curves bulging past their ends, groups in groups, a
        // path without an outline, and paths whose data ends in a move
        // (dropped where another outline follows, kept at the end).
        const QString path = QStringLiteral("%1<path fill=\"#FF0000\" stroke-width=\"1\" d=\"%2\" id=\"p%3\"/>\n");
        const auto nested = [&](const QStringList& data) {
            QString inner = QStringLiteral("  <g id=\"g_2\">   <g id=\"g_3\">");
            for (int k = 0; k < data.size(); ++k)
                inner += path.arg(QString(4, QLatin1Char(' ')), data.at(k)).arg(k);
            inner += QStringLiteral("   </g>\n  </g>\n");
            return design(inner + path.arg(QStringLiteral("  "), QStringLiteral("M20 20 L22 21")).arg(9));
        };
        QTest::newRow("curves in groups in groups")
            << nested({QStringLiteral("M3 3 C-9 0 -9 12 3 9"), QStringLiteral("M5 5 C8 -7 11 -7 14 5 Z")}) << true;
        QTest::newRow("a path without an outline among others")
            << nested({QStringLiteral("M-7 -8"), QStringLiteral("M1.5 2.25 L3 4")}) << true;
        QTest::newRow("a move at the end of a path that others follow")
            << nested({QStringLiteral("M1 1 L2 2 M-30 -40"), QStringLiteral("M1.5 2.25 L3 4")}) << true;
        QTest::newRow("a move at the end of the last path")
            << nested({QStringLiteral("M1.5 2.25 L3 4"), QStringLiteral("M1 1 L2 2 M-30 -40")}) << true;
        // Style texts: as the writer writes them (read in place unless the
        // import changes a value), and near that form.
        const QString styled = QStringLiteral("  <path %1style=\"%2\" d=\"M0 0 L5 0 L5 5 Z\" id=\"path_2\"/>\n");
        const auto style = [&](const QString& text, const QString& before = QString()) {
            return design(styled.arg(before, text));
        };
        QTest::newRow("a style as written") << style(
            "fill:#FF0000;fill-opacity:1;stroke:#1a1a1a;stroke-linecap:round;stroke-linejoin:round;"
            "stroke-width:0.5;") << true;
        QTest::newRow("a style as written, its fill and width changed")
            << style("fill:none;stroke:#000000;stroke-width:0;") << true;
        QTest::newRow("a style as written, its opacities changed")
            << style("fill:#FF0000;fill-opacity:3;stroke:#000000;stroke-opacity:0.25;") << true;
        QTest::newRow("a style as written, beside other attributes")
            << style("fill:#FF0000;stroke:#0000FF;stroke-width:2;", "fill=\"#00FF00\" fill-opacity=\"0.5\" ") << true;
        QTest::newRow("a style as written, beside the same attributes")
            << style("fill:#00FF00;fill-opacity:1;", "fill=\"#00FF00\" fill-opacity=\"1\" ") << true;
        QTest::newRow("a style out of order") << style("stroke:#000000;fill:#FF0000;") << true;
        QTest::newRow("a style without its last semicolon") << style("fill:#FF0000;stroke:#000000") << true;
        QTest::newRow("a style with an empty value") << style("fill:#FF0000;fill-opacity:;stroke:#000000;") << true;
        QTest::newRow("a style with a property twice") << style("fill:#FF0000;fill:#00FF00;") << true;
        QTest::newRow("a style with two semicolons") << style("fill:#FF0000;;stroke:#000000;") << true;
        QTest::newRow("a style with a blank after a colon") << style("fill: #FF0000;stroke:#000000;") << true;
        QTest::newRow("a style with two colons") << style("fill:#FF0000;stroke::#000000;") << true;
        QTest::newRow("a style with a blank before a name") << style("fill:#FF0000; stroke:#000000;") << true;
        QTest::newRow("a style with a name in capitals") << style("Fill:#FF0000;") << false;
        QTest::newRow("a style with a character to escape")
            << style("fill:#FF0000;stroke-opacity:0.5<;", "stroke-opacity=\"0.5<\" ") << false;
        QTest::newRow("attributes out of order")
            << design(QStringLiteral("  <path id=\"path_2\" fill=\"#FF0000\" d=\"M0 0 L1 1\"/>\n")) << false;
        QTest::newRow("an attribute twice")
            << design(QStringLiteral("  <path fill=\"#FF0000\" fill=\"#00FF00\" d=\"M0 0 L1 1\" id=\"p\"/>\n"))
            << false;
        QTest::newRow("a path with content")
            << design(QStringLiteral("  <path fill=\"#FF0000\" d=\"M0 0 L1 1\" id=\"p\"></path>\n")) << false;
        QTest::newRow("text after the root") << design(plain.arg("M0 0 L1 1")) + QStringLiteral("<!-- -->") << false;
        QTest::newRow("single quotes") << design(QStringLiteral("  <path fill='#FF0000' d='M0 0 L1 1' id='p'/>\n"))
                                       << false;
    }

    void writtenTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, quick);
        std::wstring full;
        QString difference;
        QCOMPARE(readBothWays(text.toStdWString(), full, difference), quick);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The designs of the corpus: what the program writes of each, and what
    // it writes of that once more (a text of the quick reading's form when
    // the design holds only paths), read both ways.
    void corpusDesigns_data()
    {
        QTest::addColumn<QString>("file");
        const QDir folder(testsupport::sourcePath(QStringLiteral("tests/data/svg")));
        for (const QString& file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void corpusDesigns()
    {
        QFETCH(QString, file);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromFile(file.toStdWString()));
        std::wstring written = doc.writtenText();
        for (int round = 0; round < 2; ++round) {
            std::wstring full;
            QString difference;
            readBothWays(written, full, difference);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            written = full;
        }
    }

    // Many random paths, moved and restyled at random: the bench's kind of
    // design, read both ways.
    void manyRandomPaths()
    {
        QRandomGenerator random(7);
        std::wstring text = L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">";
        for (int i = 0; i < 400; ++i) {
            const double x = random.bounded(900.0), y = random.bounded(900.0);
            text += QStringLiteral(
                        "<path id=\"p%1\" fill=\"#%2\" d=\"M%3 %4 l20 0 l0 20 c-5 5 -15 5 -20 0 "
                        "a10 10 0 0 1 0 -20 z\"/>")
                        .arg(i)
                        .arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'))
                        .arg(x, 0, 'f', 3)
                        .arg(y, 0, 'f', 3)
                        .toStdWString();
        }
        text += L"</svg>";
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(text, QString()));
        CSVGElement* g = group(doc);
        QVERIFY(g);
        for (CSVGElement* child : g->childList()) {
            if (random.bounded(4) == 0)
                doc.TranslateG(QTransform::fromTranslate(random.bounded(10.0) - 5, random.bounded(10.0) - 5), child,
                               false);
            if (random.bounded(5) == 0)
                child->setAttribute(L"fill-opacity", std::to_wstring(random.bounded(100) / 100.0), true);
        }
        const std::wstring written = doc.writtenText();
        std::wstring full;
        QString difference;
        QVERIFY(readBothWays(written, full, difference));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Designs opened and written: with paint in the classes of a style
    // sheet, alone and beside attributes and style texts, and files as
    // drawing programs export them, on pages in pixels and in physical
    // units. The quick reading takes those whose rules hold only paint it
    // keeps as it stands, and agrees with the full one.
    void loadedDesigns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const auto design = [](const QString& sheet, const QString& paths) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\"><style>%1</style>"
                       "<g id=\"layer1\" transform=\"translate(3,4)\">%2</g></svg>")
                .arg(sheet, paths);
        };
        const QString paths = QStringLiteral(
            "<path class=\"ink\" d=\"M10 10 h8 v6 h-8 z\"/>"
            "<path class=\"line\" d=\"M30 10 c3 -4 6 4 9 0\"/>"
            "<path class=\"light ink\" d=\"M50 10 h8 v6 h-8 z\"/>"
            "<path class=\"light\" style=\"fill:#00ff00\" d=\"M70 10 h8 v6 h-8 z\"/>"
            "<g id=\"inner\" transform=\"rotate(10)\"><path class=\"line\" fill=\"#ff0000\" d=\"M90 10 h8 v6 h-8 z\"/></g>");
        const QString rules = QStringLiteral(
            ".ink{fill:#202830;stroke:none}.line{fill:none;stroke:#a03020;stroke-width:0.4}"
            ".light{fill-opacity:0.5;stroke-linecap:round}");
        QTest::newRow("paint in classes") << design(rules, paths) << true;
        QTest::newRow("rules for several classes at once")
            << design(QStringLiteral(".ink,.line{stroke:#102030}.light{fill:#ffffff;stroke-width:2}"), paths) << true;
        QTest::newRow("classes without rules") << design(QStringLiteral(".other{fill:#ffffff}"), paths) << true;
        QTest::newRow("a class that hides") << design(rules + QStringLiteral(".ink{display:none}"), paths) << false;
        QTest::newRow("a rule with a font") << design(QStringLiteral(".line{font-size:12px}"), paths) << false;
        QTest::newRow("a rule with a unit") << design(QStringLiteral(".line{stroke-width:1mm}"), paths) << false;
        QTest::newRow("a rule with a paint server") << design(QStringLiteral(".ink{fill:url(#none)}"), paths) << false;
        QTest::newRow("a class on a group")
            << design(rules, QStringLiteral("<g class=\"ink\"><path d=\"M0 0 h5 v5 z\"/></g>") + paths) << false;

        // Files as drawing programs export them: groups and paths on a page
        // in pixels.
        const QString exported = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Generator: a drawing program -->\n"
            "<svg version=\"1.1\" id=\"Layer_1\" xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0px\" y=\"0px\"\n\t viewBox=\"0 0 800 600\" "
            "style=\"%1\" xml:space=\"preserve\">\n"
            "<style type=\"text/css\">\n\t.st0{fill:#E30613;}\n\t.st1{fill:none;stroke:#1D1D1B;stroke-width:2;"
            "stroke-miterlimit:10;}\n</style>\n"
            "<g>\n\t<path class=\"st0\" d=\"M100,100h80v60h-80V100z\"/>\n\t<path class=\"st1\" "
            "d=\"M200,100c30-40,60,40,90,0\"/>\n</g>\n<g id=\"Ebene_2\">\n\t<polygon class=\"st0\" "
            "points=\"300,100 380,100 340,160 \"/>\n\t<rect x=\"400\" y=\"100\" class=\"st1\" width=\"80\" "
            "height=\"60\"/>\n\t<circle class=\"st0\" cx=\"550\" cy=\"130\" r=\"30\"/>\n</g>\n</svg>\n");
        QTest::newRow("classes, a page background")
            << exported.arg(QStringLiteral("enable-background:new 0 0 800 600;")) << true;
        QTest::newRow("paint on the page") << exported.arg(QStringLiteral("stroke:#00ff00")) << false;
        QTest::newRow("a page view and program attributes") << QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
            "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" width=\"800\" height=\"600\">"
            "<sodipodi:namedview id=\"namedview7\" pagecolor=\"#ffffff\"/>"
            "<g inkscape:label=\"Layer 1\" inkscape:groupmode=\"layer\" id=\"layer1\">"
            "<path style=\"fill:#ff6600;stroke:#000000;stroke-width:0.26458\" d=\"M10 10 h80 v60 h-80 z\" "
            "id=\"path1\"/><path style=\"fill:none;stroke:#0000ff\" d=\"M100 10 c30 -40 60 40 90 0\" "
            "id=\"path2\"/></g></svg>") << false;

        // Pages sized in physical units: the load maps their drawing into
        // points once, and the page it writes says so in its viewBox, which
        // a load of that text keeps.
        const auto page = [](const QString& size) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" %1><g id=\"layer1\" transform=\"translate(3,4)\">"
                       "<path style=\"fill:#ff0000;stroke:#000000;stroke-width:0.3\" d=\"M10 10 h50 v30 h-50 z\"/>"
                       "<g id=\"g2\" transform=\"rotate(20 50 50)\"><path fill=\"#00ff00\" d=\"M80 80 c10 -10 20 10 30 0 z\"/>"
                       "<circle cx=\"100\" cy=\"150\" r=\"10\" fill=\"none\" stroke=\"#0000ff\"/></g></g></svg>")
                .arg(size);
        };
        QTest::newRow("a page in millimetres")
            << page(QStringLiteral("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\"")) << true;
        QTest::newRow("a page in centimetres and inches without a viewBox")
            << page(QStringLiteral("width=\"10cm\" height=\"4in\"")) << true;
        QTest::newRow("a page with one side in points")
            << page(QStringLiteral("width=\"400pt\" height=\"300\" viewBox=\"0 0 400 300\"")) << true;
        QTest::newRow("a page in picas, its viewBox off the page's shape")
            << page(QStringLiteral("width=\"50pc\" height=\"40pc\" viewBox=\"-20 -10 100 200\"")) << true;
        QTest::newRow("a page in millimetres placed by its aspect ratio")
            << page(QStringLiteral("width=\"297mm\" height=\"210mm\" viewBox=\"0 0 100 50\" "
                                   "preserveAspectRatio=\"xMinYMin meet\""))
            << false;
    }

    void loadedDesigns()
    {
        QFETCH(QString, text);
        QFETCH(bool, quick);
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
        const std::wstring written = doc.writtenText();
        std::wstring full;
        QString difference;
        QVERIFY2(readBothWays(written, full, difference) == quick, qPrintable(ws(written)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (!quick)
            return;
        // Reopened, the saved design is the one saved (its elements named
        // anew): a page in physical units keeps its size and drawing.
        const std::wstring saved = doc.Toxml();
        CSVGDocument reopened;
        QVERIFY(reopened.LoadFromBuff(saved, QString()));
        QCOMPARE(withoutIds(reopened.Toxml()), withoutIds(saved));
    }

    // Designs with definitions: gradients and patterns that paint paths,
    // clip paths the load has clipped the paths with, paths the load has
    // put in place of their uses. The quick reading takes those the load
    // keeps as they stand, written right after the load and after the
    // whole design was moved (which a load moves back to the origin).
    void designsWithDefinitions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const auto design = [](const QString& defs, const QString& content) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                       "width=\"300\" height=\"200\"><defs>%1</defs><g id=\"layer1\" transform=\"translate(30,40)\">%2"
                       "<rect x=\"120\" y=\"100\" width=\"30\" height=\"30\" fill=\"#ff0000\"/></g></svg>")
                .arg(defs, content);
        };
        const QString gradients = QStringLiteral(
            "<linearGradient id=\"sky\"><stop offset=\"0\" stop-color=\"#2080ff\"/>"
            "<stop offset=\"1\" stop-color=\"#ffe040\"/></linearGradient>"
            "<linearGradient id=\"sky-user\" xlink:href=\"#sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
            "x2=\"200\" y2=\"0\"/><radialGradient id=\"sun\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">"
            "<stop offset=\"0\" stop-color=\"#ffd000\"/><stop offset=\"1\" stop-color=\"#ff4000\" "
            "stop-opacity=\"0.5\"/></radialGradient>"
            "<pattern id=\"dots\" width=\"10\" height=\"10\" patternUnits=\"userSpaceOnUse\">"
            "<circle cx=\"5\" cy=\"5\" r=\"3\" fill=\"#40a040\"/></pattern>");
        QTest::newRow("gradients and a pattern")
            << design(gradients,
                      QStringLiteral("<path fill=\"url(#sky)\" d=\"M20 20 h70 v50 h-70 z\"/>"
                                     "<path style=\"fill:url(#sky-user);stroke:#000000\" d=\"M110 20 h70 v50 h-70 z\"/>"
                                     "<circle cx=\"55\" cy=\"130\" r=\"35\" fill=\"url(#sun)\" stroke=\"url(#sky)\"/>"
                                     "<rect x=\"200\" y=\"20\" width=\"40\" height=\"40\" style=\"fill:url(#dots)\"/>"))
            << true;
        QTest::newRow("a gradient with a fallback colour")
            << design(gradients, QStringLiteral("<path fill=\"url(#sky) #ff0000\" d=\"M20 20 h70 v50 h-70 z\"/>"))
            << true;
        QTest::newRow("clip paths") << design(
            QStringLiteral("<clipPath id=\"band\"><rect x=\"0\" y=\"40\" width=\"200\" height=\"30\"/>"
                           "</clipPath><clipPath id=\"disc\"><circle cx=\"150\" cy=\"150\" r=\"30\"/></clipPath>"),
            QStringLiteral("<circle cx=\"50\" cy=\"55\" r=\"35\" fill=\"#ff0000\" clip-path=\"url(#band)\"/>"
                           "<rect x=\"120\" y=\"120\" width=\"60\" height=\"60\" fill=\"#00ff00\" "
                           "clip-path=\"url(#disc)\"/>"))
                                    << true;
        QTest::newRow("uses of a path") << design(
            QStringLiteral("<path id=\"star\" d=\"M10 0 L13 7 L20 7 L14 11 L16 18 L10 14 L4 18 L6 11 L0 7 "
                           "L7 7 Z\"/>"),
            QStringLiteral("<use xlink:href=\"#star\" x=\"20\" y=\"20\" fill=\"#ff0000\"/>"
                           "<use href=\"#star\" transform=\"translate(80 40) scale(2)\" fill=\"#00aa00\"/>"))
                                        << true;
        QTest::newRow("a gradient that another one alone refers to")
            << design(gradients, QStringLiteral("<path fill=\"url(#sky-user)\" d=\"M20 20 h70 v50 h-70 z\"/>"
                                                "<path fill=\"url(#sun)\" d=\"M20 80 h70 v50 h-70 z\"/>"
                                                "<path fill=\"url(#dots)\" d=\"M20 140 h70 v50 h-70 z\"/>"))
            << true;
        // Paint in user space on a design at the page's corner: the load
        // moves neither, and the servers give no transform of their own
        // until the design moves.
        QTest::newRow("paint in user space at the corner")
            << QStringLiteral(
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                   "width=\"300\" height=\"200\"><defs>%1</defs><g id=\"layer1\">"
                   "<path fill=\"url(#sky-user)\" d=\"M0 0 h70 v50 h-70 z\"/>"
                   "<path style=\"fill:url(#dots)\" d=\"M100 0 h40 v40 h-40 z\"/></g></svg>")
                   .arg(gradients)
            << true;
        // The load paints the path white, and writes the gradients that only
        // the ones no path paints with refer to no more.
        QTest::newRow("a paint server that is not defined")
            << design(gradients, QStringLiteral("<path fill=\"url(#none)\" d=\"M20 20 h70 v50 h-70 z\"/>")) << false;
        QTest::newRow("a path as the paint")
            << design(QStringLiteral("<path id=\"star\" d=\"M10 0 L20 7 L0 7 Z\"/>"),
                      QStringLiteral("<path fill=\"url(#star)\" d=\"M20 20 h70 v50 h-70 z\"/>"))
            << false;
        // The paths of a group with a fill and none of their own take the
        // group's, the nearest one's in nested groups.
        QTest::newRow("a gradient on a group")
            << design(gradients, QStringLiteral("<g fill=\"url(#sky)\"><path d=\"M20 20 h70 v50 h-70 z\"/></g>"))
            << true;
        QTest::newRow("fills on nested groups") << design(
            gradients,
            QStringLiteral("<g fill=\"url(#sun)\"><path d=\"M20 20 h70 v50 h-70 z\"/><g fill=\"#30a030\">"
                           "<path d=\"M20 80 h70 v50 h-70 z\"/><path fill=\"url(#dots)\" style=\"stroke:#000000\" "
                           "d=\"M100 80 h50 v50 h-50 z\"/></g><g><path d=\"M20 140 h20 v20 z\"/></g></g>"
                           "<path fill=\"url(#sky-user)\" d=\"M200 20 h20 v20 z\"/>"))
                                                << true;
        QTest::newRow("a group with no fill") << design(
            gradients, QStringLiteral("<g fill=\"none\"><path stroke=\"url(#sky)\" d=\"M20 20 h70 v50 h-70 z\"/></g>"
                                      "<path fill=\"url(#sun)\" d=\"M20 80 h20 v20 z\"/>"
                                      "<path fill=\"url(#dots)\" d=\"M60 80 h20 v20 z\"/>"))
                                              << true;
        // Filters of the page's on paths: the load keeps them as they
        // stand; one that no path uses is not written again.
        const QString filters = QStringLiteral(
            "<filter id=\"blur\"><feGaussianBlur stdDeviation=\"2\"/></filter><filter id=\"shadow\" x=\"-20%\" "
            "y=\"-20%\" width=\"140%\" height=\"140%\"><feOffset in=\"SourceAlpha\" dx=\"2\" dy=\"2\" result=\"o\"/>"
            "<feGaussianBlur in=\"o\" stdDeviation=\"1.5\" result=\"b\"/><feMerge><feMergeNode in=\"b\"/>"
            "<feMergeNode in=\"SourceGraphic\"/></feMerge></filter>");
        QTest::newRow("filters") << design(filters,
                                           QStringLiteral("<path fill=\"#00ff00\" filter=\"url(#blur)\" "
                                                          "d=\"M20 20 h70 v50 h-70 z\"/><circle cx=\"55\" cy=\"130\" "
                                                          "r=\"35\" fill=\"#0000ff\" filter=\"url(#shadow)\"/>"))
                                 << true;
        QTest::newRow("a filter no path uses") << design(
            filters, QStringLiteral("<path fill=\"#00ff00\" filter=\"url(#blur)\" d=\"M20 20 h70 v50 h-70 z\"/>"))
                                               << false;
        QTest::newRow("a filter on a group")
            << design(filters, QStringLiteral("<g filter=\"url(#blur)\"><path fill=\"#00ff00\" filter=\"url(#shadow)\" "
                                              "d=\"M20 20 h70 v50 h-70 z\"/></g>"))
            << false;
        QTest::newRow("a reference in a definition")
            << design(QStringLiteral("<linearGradient id=\"a&amp;b\"><stop offset=\"0\" stop-color=\"#2080ff\"/>"
                                     "</linearGradient>"),
                      QStringLiteral("<path fill=\"url(#a&amp;b)\" d=\"M20 20 h70 v50 h-70 z\"/>"))
            << false;
    }

    // Designs with pictures (PNG and JPEG, with a transparent ground or
    // opaque), placed in boxes, turned, scaled and skewed, in groups and
    // clipped: the quick reading places each picture as the load does, by
    // its transform as written and its size from its header, and takes
    // them, written right after the load and after the design was moved.
    void designsWithPictures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const auto design = [](const QString& content) {
            return layerDesign(
                QStringLiteral("<clipPath id=\"disc\"><circle cx=\"40\" cy=\"40\" r=\"25\"/></clipPath>"), content);
        };
        const auto image = [](const QString& attributes, const QString& url) {
            return QStringLiteral("<image %1 xlink:href=\"%2\"/>").arg(attributes, url);
        };
        const QString disc = pictureUrl("PNG", QSize(24, 20), true);
        const QString opaque = pictureUrl("PNG", QSize(10, 10), false);
        const QString photo = pictureUrl("JPEG", QSize(32, 24), false);
        QTest::newRow("a traced PNG, turned in a group")
            << design(QStringLiteral("<g transform=\"rotate(33 50 50)\">%1</g>")
                          .arg(image(QStringLiteral("x=\"10\" y=\"20\" width=\"60\" height=\"50\""), disc)))
            << true;
        QTest::newRow("an opaque PNG and a JPEG, scaled and skewed") << design(
            image(QStringLiteral("x=\"5\" y=\"5\" width=\"33.3\" height=\"21.7\""), opaque)
            + image(QStringLiteral("width=\"70\" height=\"40\" transform=\"matrix(1.1,0.2,0.35,0.9,200,30)\""), photo))
                                                                     << true;
        QTest::newRow("pictures in groups among paths") << design(
            QStringLiteral("<g id=\"a\" transform=\"scale(1.7)\"><path fill=\"#00ff00\" d=\"M0 0 h10 v10 z\"/>"
                           "%1<g id=\"b\" transform=\"translate(40.33 7.1) rotate(-71)\">%2</g></g>")
                .arg(image(QStringLiteral("x=\"30\" y=\"0\" width=\"24\" height=\"20\""), disc),
                     image(QStringLiteral("width=\"32\" height=\"24\""), photo)))
                                                        << true;
        QTest::newRow("a picture inside a clip path") << design(
            image(QStringLiteral("x=\"0\" y=\"0\" width=\"80\" height=\"80\" clip-path=\"url(#disc)\""), opaque))
                                                      << true;
        QTest::newRow("a picture sliced by its box")
            << design(image(QStringLiteral("x=\"0\" y=\"0\" width=\"80\" height=\"30\" "
                                           "preserveAspectRatio=\"xMidYMid slice\""),
                            photo))
            << true;
        QTest::newRow("a picture over 2,000 pixels")
            << design(image(QStringLiteral("width=\"240\" height=\"3\" transform=\"rotate(12)\""),
                            pictureUrl("PNG", QSize(2400, 30), true)))
            << true;
        QTest::newRow("a hidden picture")
            << design(image(QStringLiteral("width=\"20\" height=\"20\" visibility=\"hidden\""), opaque)) << false;
        QTest::newRow("a picture that does not decode")
            << design(image(QStringLiteral("width=\"20\" height=\"20\""), QStringLiteral("data:image/png;base64,AAAA")))
            << false;
    }

    void designsWithPictures() { designsWithDefinitions(); }

    // Designs with texts: several fonts, sizes and faces, turned, scaled
    // and skewed by their own transforms and their groups', lines of tspans,
    // texts among paths and pictures in groups. The quick reading lays the
    // texts alone out again as the load does and takes the rest itself.
    // Texts the load places otherwise (on a path, hidden, painted by a
    // gradient) go to the full reading.
    void designsWithTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const auto design = [](const QString& content) {
            return layerDesign(QStringLiteral("<linearGradient id=\"sky\"><stop offset=\"0\" stop-color=\"#2080ff\"/>"
                                              "<stop offset=\"1\" stop-color=\"#ffe040\"/></linearGradient>"
                                              "<path id=\"arc\" d=\"M10 80 Q 95 10 180 80\"/>"),
                               content);
        };
        QTest::newRow("fonts, sizes and faces") << design(QStringLiteral(
            "<text x=\"10\" y=\"30\" font-family=\"DejaVu Sans\" font-size=\"18\">Sans</text>"
            "<text x=\"10\" y=\"60\" style=\"font-family:DejaVu Serif;font-size:11.5px;font-style:italic\">"
            "Serif italic</text>"
            "<text x=\"10\" y=\"90\" font-family=\"Nimbus Mono PS\" font-size=\"9pt\" font-weight=\"bold\" "
            "fill=\"#305080\">Mono bold</text>"
            "<text x=\"200\" y=\"30\" font-family=\"No Such Face\" font-size=\"14\" "
            "text-anchor=\"middle\">Fallback</text>"))
                                                << true;
        QTest::newRow("turned, scaled and skewed") << design(
            QStringLiteral("<text x=\"20\" y=\"40\" font-size=\"16\" transform=\"rotate(27 20 40)\">Turned</text>"
                           "<g transform=\"scale(1.6,0.8)\"><text x=\"30\" y=\"120\" font-size=\"12\">Scaled</text></g>"
                           "<text x=\"150\" y=\"200\" font-size=\"13\" transform=\"matrix(1,0.1,0.35,1,-4.25,7.5)\">"
                           "Skewed</text>")) << true;
        QTest::newRow("lines and runs of tspans") << design(
            QStringLiteral("<text x=\"20\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"14\">First line"
                           "<tspan x=\"20\" dy=\"1.2em\">second line</tspan><tspan x=\"20\" dy=\"1.2em\" "
                           "font-weight=\"bold\" fill=\"#a02020\">third</tspan> and more</text>"
                           "<text x=\"200\" y=\"150\" font-size=\"12\">A <tspan font-size=\"20\">big</tspan> word "
                           "<tspan dy=\"-4\">raised</tspan></text>"))
                                                  << true;
        QTest::newRow("texts in groups among paths and pictures")
            << design(QStringLiteral("<g id=\"a\" transform=\"rotate(-12 100 100)\"><path fill=\"#00ff00\" "
                                     "d=\"M0 0 h10 v10 z\"/><text x=\"40\" y=\"50\" font-size=\"15\">In a group</text>"
                                     "<g id=\"b\" transform=\"translate(5,60)\"><image width=\"20\" height=\"20\" "
                                     "xlink:href=\"%1\"/><text x=\"0\" y=\"0\" font-size=\"10\">deeper</text></g></g>"
                                     "<g id=\"c\"><path fill=\"#0000ff\" d=\"M300 10 h10 v10 z\"/></g>")
                          .arg(pictureUrl("PNG", QSize(10, 10), false)))
            << true;
        QTest::newRow("a text on a path")
            << design(QStringLiteral("<text font-size=\"12\"><textPath xlink:href=\"#arc\">Along the arc</textPath>"
                                     "</text>"))
            << false;
        QTest::newRow("a hidden text") << design(
            QStringLiteral("<text x=\"10\" y=\"30\" font-size=\"12\" visibility=\"hidden\">Unseen</text>"))
                                       << false;
        QTest::newRow("a text painted by a gradient")
            << design(QStringLiteral("<text x=\"10\" y=\"30\" font-size=\"22\" fill=\"url(#sky)\">Sky</text>"))
            << false;
    }

    // A reopened text is laid out anew from the numbers its file gives (its
    // bytes differ from the saved ones).
    void designsWithTexts() { readingsAgreeAfterTheLoad(); }

    // Groups skewed or scaled unevenly: the load folds the transform into
    // the paths' outlines and keeps it for the stroke of those with one,
    // which are written under it; read again, the load folds it again (and
    // the outline moves by the rounding of the written numbers).
    void designsUnderSkewedGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quick");
        const auto skewed = [](const QString& transform) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\"><g id=\"layer1\">"
                       "<g id=\"g1\" transform=\"%1\"><path fill=\"none\" stroke=\"#a03020\" stroke-width=\"0.4\" "
                       "d=\"M30 10 c3 -4 6 4 9 0\"/><path style=\"fill:#f10400;stroke:#000000;stroke-width:0.25;"
                       "stroke-dasharray:1,1\" d=\"M50 10 h8 v6 h-8 z\"/><circle cx=\"90\" cy=\"40\" r=\"6\" "
                       "fill=\"#00ff00\"/></g><path fill=\"#0000ff\" d=\"M200 200 h20 v20 z\"/></g></svg>")
                .arg(transform);
        };
        QTest::newRow("paths under a skewed group") << skewed(QStringLiteral("matrix(1,0,0.1,1,7,-3)")) << true;
        QTest::newRow("paths under an uneven scale") << skewed(QStringLiteral("scale(1.7,0.6)")) << true;
        QTest::newRow("paths under a skewed group on a page in millimetres")
            << skewed(QStringLiteral("skewY(-8) translate(4.5,2)"))
                   .replace(QStringLiteral("width=\"400\" height=\"300\""),
                            QStringLiteral("width=\"120mm\" height=\"90mm\" viewBox=\"0 0 120 90\""))
            << true;
    }

    void designsUnderSkewedGroups() { readingsAgreeAfterTheLoad(); }

private:
    // The readings agree on the text written after the load of the row's
    // design and after a move of it, and the quick one, where it takes the
    // first, takes its own text again.
    void readingsAgreeAfterTheLoad()
    {
        QFETCH(QString, text);
        QFETCH(bool, quick);
        for (const bool moved : {false, true}) {
            CSVGDocument doc;
            QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
            if (moved)
                doc.TranslateG(QTransform::fromTranslate(-8.5, 21.25), group(doc), false);
            const std::wstring written = doc.writtenText();
            std::wstring full;
            QString difference;
            QVERIFY2(readBothWays(written, full, difference) == quick, qPrintable(ws(written)));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QCOMPARE(ws(doc.Toxml()), ws(full));
            if (!quick)
                continue;
            std::wstring again;
            QVERIFY2(readBothWays(full, again, difference), qPrintable(ws(full)));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

private slots:

    void designsWithDefinitions()
    {
        QFETCH(QString, text);
        QFETCH(bool, quick);
        for (const bool moved : {false, true}) {
            CSVGDocument doc;
            QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
            if (moved)
                doc.TranslateG(QTransform::fromTranslate(12.5, 7.25), group(doc), false);
            const std::wstring written = doc.writtenText();
            std::wstring full;
            QString difference;
            QVERIFY2(readBothWays(written, full, difference) == quick, qPrintable(ws(written)));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            const std::wstring saved = doc.Toxml();
            if (QByteArray(QTest::currentDataTag()).startsWith("paint in user"))
                qWarning().noquote() << ws(written) << "\n=====\n" << ws(saved);
            QCOMPARE(ws(saved), ws(full));
            if (!quick)
                continue;
            // Reopened, the saved design is the one saved: its definitions,
            // paint and outlines as they were (its elements named anew).
            CSVGDocument reopened;
            QVERIFY(reopened.LoadFromBuff(saved, QString()));
            QCOMPARE(withoutIds(reopened.Toxml()), withoutIds(saved));
        }
    }

    // Designs as drawing programs write them: layers and groups nested at
    // random, moved, turned and scaled by their transforms, paths with their
    // paint in style texts, in attributes or in both; some groups and paths
    // moved after the load. The quick reading takes them and gives what the
    // full one gives, in the first write and in the next.
    void editorDesigns_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 16; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("design %1").arg(seed))) << seed;
    }

    void editorDesigns()
    {
        QFETCH(int, seed);
        QRandomGenerator random(static_cast<quint32>(seed));
        const auto colour = [&] {
            return QStringLiteral("#%1").arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'));
        };
        const auto number = [&](double from, double to) { return QString::number(from + random.bounded(to - from)); };
        const auto paint = [&] {
            QStringList style;
            QString attributes;
            const auto give = [&](const QString& name, const QString& value) {
                if (random.bounded(3) == 0)
                    attributes += QStringLiteral(" %1=\"%2\"").arg(name, value);
                else
                    style << name + QLatin1Char(':') + value;
            };
            if (random.bounded(8) > 0)
                give(QStringLiteral("fill"), random.bounded(6) == 0   ? QStringLiteral("none")
                                             : random.bounded(6) == 0 ? QStringLiteral("navy")
                                                                      : colour());
            if (random.bounded(3) > 0)
                give(QStringLiteral("stroke"), random.bounded(5) == 0 ? QStringLiteral("none") : colour());
            if (random.bounded(2))
                give(QStringLiteral("stroke-width"), random.bounded(6) == 0 ? QStringLiteral("0") : number(0.1, 3));
            if (random.bounded(3) == 0)
                give(QStringLiteral("fill-opacity"), number(0.2, 1.2));
            if (random.bounded(3) == 0)
                give(QStringLiteral("stroke-opacity"), QString::number(random.bounded(101)) + QLatin1Char('%'));
            if (random.bounded(2))
                style << QStringLiteral("stroke-linecap:round") << QStringLiteral("stroke-linejoin:miter");
            if (random.bounded(4) == 0)
                style << QStringLiteral("fill-rule:evenodd");
            if (random.bounded(4) == 0)
                give(QStringLiteral("stroke-dasharray"), number(0.5, 4) + QLatin1Char(',') + number(0.5, 4));
            if (!style.isEmpty())
                attributes += QStringLiteral(" style=\"%1\"").arg(style.join(QLatin1Char(';')));
            if (random.bounded(3) == 0)
                attributes += random.bounded(2) ? QStringLiteral(" class=\"c%1\"").arg(random.bounded(4))
                                                : QStringLiteral(" class=\"c1 c0\"");
            return attributes;
        };
        const auto transform = [&] {
            switch (random.bounded(4)) {
            case 0: return QStringLiteral(" transform=\"translate(%1,%2)\"").arg(number(-50, 50), number(-50, 50));
            case 1: return QStringLiteral(" transform=\"rotate(%1 300 300)\"").arg(number(-180, 180));
            case 2: return QStringLiteral(" transform=\"scale(%1)\"").arg(number(0.5, 2));
            default: return QString();
            }
        };
        QString text = QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\"><style>"
            ".c0{fill:#102030;stroke:#405060}.c1{stroke-width:0.7;stroke-opacity:0.5;fill-opacity:40%}"
            ".c2{fill:none;stroke-dasharray:1,2;stroke-linejoin:round}</style>");
        int paths = 0;
        int groups = 0;
        std::function<void(int)> content = [&](int depth) {
            const int count = 1 + random.bounded(5);
            for (int i = 0; i < count; ++i) {
                if (depth < 4 && random.bounded(3) == 0) {
                    text += QStringLiteral("<g id=\"g%1\"%2>").arg(++groups).arg(transform());
                    content(depth + 1);
                    text += QStringLiteral("</g>");
                } else {
                    text += QStringLiteral(
                                "<path id=\"p%1\"%2 d=\"M%3 %4 l20 0 l0 20 c-5 5 -15 5 -20 0 "
                                "a10 10 0 0 1 0 -20 z\"/>")
                                .arg(++paths)
                                .arg(paint(), number(0, 500), number(0, 500));
                }
            }
        };
        text += QStringLiteral("<g id=\"layer1\"%1>").arg(transform());
        content(1);
        text += QStringLiteral("</g></svg>");

        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(text.toStdWString(), QString()));
        std::vector<CSVGElement*> all;
        doc.GetRootSVGElement()->GetAllElementFlat(all, true);
        for (CSVGElement* e : all) {
            const bool movable = e->getTagName() == L"path" || (e->getTagName() == L"g" && e != group(doc));
            if (movable && random.bounded(6) == 0) {
                doc.TranslateG(QTransform::fromTranslate(random.bounded(20.0) - 10, random.bounded(20.0) - 10), e,
                               false);
                doc.updateParentElementRect(e, true);
            }
        }
        std::wstring written = doc.writtenText();
        for (int round = 0; round < 2; ++round) {
            std::wstring full;
            QString difference;
            QVERIFY2(readBothWays(written, full, difference), qPrintable(text));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            written = full;
        }
    }

    // The writer keeps the room of its texts on the thread from one write
    // to the next: a write gives the same text whatever was written before
    // it, a larger design, a smaller one or the same one.
    void writesDoNotDependOnTheWritesBefore()
    {
        const auto design = [](int paths) {
            std::wstring text = L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"900\"><g id=\"l\">";
            for (int i = 0; i < paths; ++i)
                text += L"<path id=\"p" + std::to_wstring(i) + L"\" fill=\"#ff0000\" d=\"M" + std::to_wstring(i % 800)
                        + L" 7 l20 0 l0 20 z\"/>";
            return text + L"</g></svg>";
        };
        CSVGDocument small;
        CSVGDocument large;
        QVERIFY(small.LoadFromBuff(design(3), QString()));
        QVERIFY(large.LoadFromBuff(design(3000), QString()));
        const std::wstring smallFirst = small.Toxml();
        const std::wstring smallWritten = small.writtenText();
        const std::wstring largeFirst = large.Toxml();
        QVERIFY(smallFirst.rfind(L"<svg", 0) == 0 && largeFirst.rfind(L"<svg", 0) == 0);
        // The room kept is made anew, then taken as it is, round after round.
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(ws(small.writtenText()), ws(smallWritten));
            QCOMPARE(ws(small.Toxml()), ws(smallFirst));
            QCOMPARE(ws(large.Toxml()), ws(largeFirst));
            QCOMPARE(ws(large.Toxml()), ws(largeFirst));
            QCOMPARE(ws(small.ToFileXml()),
                     "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>" + ws(smallFirst));
        }
    }
};

DORVIK_TEST_MAIN(TestSvgWriteReadBack)
#include "tst_svg_write_readback.moc"
