// The writer reads its own text back before it hands it out (Toxml): a text
// of one group of plain paths is read quickly, and gives, byte for byte,
// what the full reading (a load into a new document and a write of it)
// gives; every other text, and every text the import would change in
// another way, goes to the full reading.

#include "TestSupport.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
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
        QTest::newRow("pens of the machine") << Edit([](CSVGDocument&) {
            STRUCT_BRUSH_DATA pen;
            pen.brushId = 7;
            pen.thickness = 2.0f;
            STRUCT_BRUSH_COLOR_DATA black;
            black.color = QStringLiteral("#000000,#000001");
            black.colorId = 12;
            pen.colorList << black;
            Common::Instance()->setBrushData({pen});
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
        QTest::newRow("a transform") << set(L"a", L"transform", L"translate(5 5)");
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
        QTest::newRow("a named colour") << set(L"a", L"fill", L"red");
        QTest::newRow("a hidden path") << set(L"a", L"visibility", L"hidden");
        QTest::newRow("a class") << set(L"a", L"class", L"frame");
        QTest::newRow("a style text") << set(L"a", L"style", L"fill:#ff0000");
        QTest::newRow("print then cut in the id") << set(L"a", L"id", L"p_ct_pc");
        QTest::newRow("a cut type in the group's id") << setGroup(L"id", L"g_ct_bw");
        QTest::newRow("a foil group") << setGroup(L"id", L"g_ct_fs");
        QTest::newRow("a hidden group") << setGroup(L"visibility", L"hidden");
        QTest::newRow("a group with a fill") << setGroup(L"fill", L"#123456");
        QTest::newRow("a group transform") << setGroup(L"transform", L"scale(2)");
        QTest::newRow("a page in millimetres")
            << Edit([](CSVGDocument& doc) { doc.GetRootSVGElement()->setAttribute(L"width", L"100mm", true); });
        QTest::newRow("a title on the page") << Edit([](CSVGDocument& doc) {
            CSVGElement* title = doc.createElement(L"title");
            title->setNodeValue(L"design", true);
            doc.GetRootSVGElement()->insertBefore(title, group(doc), false, true);
        });
        QTest::newRow("a nested group") << Edit([](CSVGDocument& doc) {
            CSVGElement* inner = doc.createElement(L"g");
            inner->setAttribute(L"id", L"inner", true);
            CSVGElement* a = path(doc, L"a");
            group(doc)->removeChildOnly(a);
            inner->addChild(a, true, true);
            group(doc)->addChild(inner, true, true);
        });
        QTest::newRow("a second group") << Edit([](CSVGDocument& doc) {
            CSVGElement* other = doc.createElement(L"g");
            other->setAttribute(L"id", L"other", true);
            CSVGElement* a = path(doc, L"a");
            group(doc)->removeChildOnly(a);
            other->addChild(a, true, true);
            doc.GetRootSVGElement()->addChild(other, true, true);
        });
        QTest::newRow("a text") << Edit([](CSVGDocument& doc) {
            CSVGDocument text;
            text.LoadFromBuff(
                L"<svg><text x=\"0\" y=\"20\" font-size=\"20\">A</text><rect width=\"5\" height=\"5\"/>"
                L"</svg>",
                QString());
            CSVGElement* copy = group(text)->getChild(0)->cloneNode(true);
            group(doc)->addChild(doc.CopyByNode(copy), true, true);
            delete copy;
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
};

DORVIK_TEST_MAIN(TestSvgWriteReadBack)
#include "tst_svg_write_readback.moc"
