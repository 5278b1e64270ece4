// Writing SVG text: namespace declarations, the written-and-reloaded form,
// unused paint servers, the file declaration and round trips of texts that
// hold markup characters.

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QXmlStreamReader>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

CSVGElement* findByAttr(CSVGElement* root, const std::wstring& name, const std::wstring& value)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e->getAttribute(name) == value)
            return e;
    return nullptr;
}

CSVGElement* findByTag(CSVGElement* root, const std::wstring& tag)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e->getTagName() == tag)
            return e;
    return nullptr;
}

}  // namespace

class TestSvgWriteText : public QObject {
    Q_OBJECT

private slots:
    void emptyDocument()
    {
        CSVGDocument doc;
        doc.SetModify(false);
        const QString text = ws(doc.Toxml());
        QVERIFY2(text.startsWith("<svg "), qPrintable(text));
        QVERIFY2(text.trimmed().endsWith("/>"), qPrintable(text));
        QCOMPARE(text.count("<svg"), 1);
        QVERIFY(text.contains("xmlns=\"http://www.w3.org/2000/svg\""));
        QVERIFY(text.contains("xmlns:xlink=\"http://www.w3.org/1999/xlink\""));
        QVERIFY(text.contains("version=\"1.1\""));
        // The namespaces were added to the document itself.
        QVERIFY(doc.IsModify());
        QCOMPARE(ws(doc.GetRootSVGElement()->getAttribute(L"version")), QStringLiteral("1.1"));
    }

    void fileDeclaration()
    {
        CSVGDocument doc;
        const QString text = ws(doc.ToFileXml());
        const QString declaration = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
        QCOMPARE(declaration.size(), 54);
        QVERIFY(text.startsWith(declaration + "<svg"));
    }

    void namespacePrefixes()
    {
        CSVGDocument doc;
        CSVGDocument::setFallbackNamespace(L"urn:test:fallback");
        QVERIFY(
            doc.LoadFromBuff(L"<svg><rect width=\"5\" height=\"5\" inkscape:label=\"a\" sodipodi:role=\"b\" "
                             L"xml:space=\"preserve\" foo:bar=\"c\"/></svg>",
                             QString()));
        doc.RepairNameSpace();
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(ws(root->getAttribute(L"xmlns:inkscape")),
                 QStringLiteral("http://www.inkscape.org/namespaces/inkscape"));
        QCOMPARE(ws(root->getAttribute(L"xmlns:sodipodi")),
                 QStringLiteral("http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"));
        QVERIFY(root->getAttribute(L"xmlns:xml").empty());
        QCOMPARE(ws(root->getAttribute(L"xmlns:foo")), QStringLiteral("urn:test:fallback"));
        // A declaration already present is kept.
        root->setAttribute(L"xmlns:inkscape", L"urn:mine", false);
        doc.RepairNameSpace();
        QCOMPARE(ws(root->getAttribute(L"xmlns:inkscape")), QStringLiteral("urn:mine"));
        CSVGDocument::setFallbackNamespace(L"urn:x-dorvik:unknown-prefix");
    }

    void shapesAreGroupedAndMovedToOrigin()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        for (int x : {100, 300}) {
            CSVGElement* rect = doc.createElement(L"rect");
            rect->setAttribute(L"x", std::to_wstring(x), false);
            rect->setAttribute(L"y", L"100", false);
            rect->setAttribute(L"width", L"50", false);
            rect->setAttribute(L"height", L"40", false);
            root->addChild(rect, true, false);
        }
        const std::wstring text = doc.Toxml();
        QVERIFY(ws(text).contains("<g"));
        // Nothing of the document itself moved.
        QCOMPARE(int(root->getChildCount()), 2);

        CSVGDocument reread;
        QVERIFY(reread.LoadFromBuff(text, QString()));
        CSVGElement* rroot = reread.GetRootSVGElement();
        QCOMPARE(rroot->getChildShapeCount(), 1);
        auto* group = static_cast<CSVGElementShape*>(rroot->getChild(0));
        QCOMPARE(ws(group->getTagName()), QStringLiteral("g"));
        QCOMPARE(int(group->getChildCount()), 2);
        QCOMPARE(group->getRect(), QRectF(0, 0, 250, 40));
    }

    void unusedGradientsAreLeftOut()
    {
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(
            L"<svg><defs><linearGradient id=\"unused\"><stop offset=\"0\" stop-color=\"#000\"/></linearGradient>"
            L"<linearGradient id=\"used\"><stop offset=\"0\" stop-color=\"#fff\"/></linearGradient></defs>"
            L"<rect width=\"5\" height=\"5\" fill=\"url(#used)\"/></svg>",
            QString()));
        const QString text = ws(doc.Toxml());
        QVERIFY2(!text.contains("\"unused\""), qPrintable(text));
        QVERIFY2(text.contains("\"used\""), qPrintable(text));
    }

    void markupCharactersSurviveRoundTrip()
    {
        const std::wstring value = L"1 < 2 & \"three\" > 0";
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* note = doc.createElement(L"desc");
        note->setAttribute(L"id", L"note", false);
        note->setAttribute(L"title", value, false);
        note->setNodeValue(value, false);
        root->addChild(note, true, false);
        CSVGElement* rect = doc.createElement(L"rect");
        rect->setAttribute(L"width", L"5", false);
        rect->setAttribute(L"height", L"5", false);
        rect->setAttribute(L"data-label", value, false);
        root->addChild(rect, true, false);

        const std::wstring text = doc.ToFileXml();
        CSVGDocument reread;
        QVERIFY(reread.LoadFromBuff(text, QString()));
        CSVGElement* desc = findByTag(reread.GetRootSVGElement(), L"desc");
        QVERIFY(desc);
        // The writer indents the end tag of a nested element; the reader keeps
        // trailing blanks of a run.
        QCOMPARE(ws(desc->getNodeValue()).trimmed(), ws(value));
        QCOMPARE(ws(desc->getAttribute(L"title")), ws(value));
        QVERIFY(findByAttr(reread.GetRootSVGElement(), L"data-label", value));

        // A text element's run, written and read back twice.
        CSVGDocument design;
        QVERIFY(
            design.LoadFromBuff(L"<svg><text x=\"1\" y=\"20\" font-size=\"20\">a &lt; b &amp; &quot;c&quot;</text>"
                                L"<rect width=\"5\" height=\"5\"/></svg>",
                                QString()));
        std::wstring saved = design.ToFileXml();
        for (int round = 0; round < 2; ++round) {
            CSVGDocument again;
            QVERIFY(again.LoadFromBuff(saved, QString()));
            CSVGElement* content = findByTag(again.GetRootSVGElement(), L"textcontent");
            QVERIFY(content);
            QCOMPARE(ws(content->getNodeValue()), QStringLiteral("a < b & \"c\""));
            saved = again.ToFileXml();
        }

        // Written a second time, the text is stable.
        QCOMPARE(ws(reread.Toxml()).count("&amp;"), ws(doc.Toxml()).count("&amp;"));
    }

    void styleSheetSurvivesRoundTrip_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("plain text") << "<style>.a{fill:#ff0000}</style>";
        QTest::newRow("character data") << "<style>\n<![CDATA[\n.a{fill:#ff0000}\n]]>\n</style>";
        QTest::newRow("character data right after its marker") << "<style><![CDATA[.a{fill:#ff0000}]]></style>";
        QTest::newRow("in defs") << "<defs><style type=\"text/css\"><![CDATA[.a{fill:#ff0000}]]></style></defs>";
    }

    // A sheet keeps its rule through save, reopen and save: both files hold
    // the same sheet, in one character data section.
    void styleSheetSurvivesRoundTrip()
    {
        QFETCH(QString, sheet);
        const QString file = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\">%1"
                                 "<path class=\"a\" d=\"M0 0 L10 0 L10 10 z\"/></svg>")
                                 .arg(sheet);
        const auto sheetOf = [](const QString& text) {
            const int from = text.indexOf(QStringLiteral("<style"));
            const int to = text.indexOf(QStringLiteral("</style>"));
            return from >= 0 && to > from ? text.mid(from, to - from) : QString();
        };
        CSVGDocument first;
        QVERIFY(first.LoadFromBuff(file.toStdWString(), QString()));
        CSVGElement* path = findByTag(first.GetRootSVGElement(), L"path");
        QVERIFY(path && path->IsShape());
        QCOMPARE(ws(static_cast<CSVGElementShape*>(path)->getUseStyle(L"fill")), QStringLiteral("#ff0000"));
        const QString saved = ws(first.ToFileXml());
        CSVGDocument reopened;
        QVERIFY(reopened.LoadFromBuff(saved.toStdWString(), QString()));
        const QString again = ws(reopened.ToFileXml());
        QVERIFY(sheetOf(saved).contains(QStringLiteral(".a {fill:#ff0000;}")));
        QCOMPARE(sheetOf(again), sheetOf(saved));
        QCOMPARE(sheetOf(saved).count(QStringLiteral("<![CDATA[")), 1);
    }

    // A family is saved as CSS wants it, quoted where it is no sequence of
    // identifiers ("1p" is none), and the list the file gave is kept while
    // the text is drawn in the family taken from it; reopened, the save is
    // saved again as it is. A family chosen later is written alone.
    void familiesAreWrittenAsCssWantsThem_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("quoted, a word that is no identifier, not installed") << "font-family=\"'Mplus 1p'\""
                                                                             << "'Mplus 1p'";
        QTest::newRow("a list of a quoted family and a generic one") << "font-family='\"Noto Sans 2\", serif'"
                                                                     << "'Noto Sans 2', serif";
        QTest::newRow("an installed family in quotes") << "font-family=\"'DejaVu Sans'\""
                                                       << "DejaVu Sans";
        QTest::newRow("an installed family first in a list") << "font-family=\"DejaVu Sans,sans-serif\""
                                                             << "DejaVu Sans, sans-serif";
        QTest::newRow("a generic family") << "font-family=\"monospace\""
                                          << "monospace";
        QTest::newRow("a family named as a generic one") << "font-family=\"'serif'\""
                                                         << "'serif'";
        QTest::newRow("in a style text") << "style=\"font-family:'Mplus 1p', serif\""
                                         << "'Mplus 1p', serif";
    }

    void familiesAreWrittenAsCssWantsThem()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        const QString file = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                                 "<text x=\"10\" y=\"50\" font-size=\"20\" %1>Family <tspan fill=\"red\">run</tspan>"
                                 "</text></svg>")
                                 .arg(given);
        const auto familiesOf = [](const QString& saved) {
            QStringList families;
            QXmlStreamReader xml(saved);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
                    families << xml.attributes().value(QStringLiteral("font-family")).toString();
                    const QString style = xml.attributes().value(QStringLiteral("style")).toString();
                    if (style.contains(QStringLiteral("font-family")))
                        families << style.section(QStringLiteral("font-family:"), 1).section(QLatin1Char(';'), 0, 0);
                }
            return families;
        };
        CSVGDocument first;
        QVERIFY(first.LoadFromBuff(file.toStdWString(), QString()));
        const QString saved = ws(first.ToFileXml());
        const QStringList families = familiesOf(saved);
        QVERIFY2(!families.isEmpty(), qPrintable(saved));
        for (const QString& family : families)
            QCOMPARE(family, written);
        QVERIFY2(!saved.contains(QStringLiteral("file-font-family")), qPrintable(saved));
        CSVGDocument reopened;
        QVERIFY(reopened.LoadFromBuff(saved.toStdWString(), QString()));
        QCOMPARE(familiesOf(ws(reopened.ToFileXml())), families);

        // A family chosen on the canvas replaces the file's list.
        CSVGElement* text = findByTag(reopened.GetRootSVGElement(), L"text");
        QVERIFY(text);
        text->setAttribute(L"font-family", L"Mplus 1p", true);
        text->RemoveAttrByName({L"style"});
        QCOMPARE(familiesOf(ws(reopened.ToFileXml())), QStringList{QStringLiteral("'Mplus 1p'")});
    }
};

DORVIK_TEST_MAIN(TestSvgWriteText)
#include "tst_svg_write_text.moc"
