// What a save writes of what the program does not make itself: characters
// XML does not allow (pasted, or read from a project or a file's character
// references), which are left out so that every saved file opens again, and
// elements kept as the file wrote them (another namespace's, metadata),
// whose characters and elements stay in their order and do not grow from
// one save to the next.

#include "TestSupport.h"

#include "../project_reopen.h"

#include "CSVGParse/CSVGParse.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

CSVGElement* firstOfType(CSVGElement* root, unsigned short type)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e && e->getNodeType() == type)
            return e;
    return nullptr;
}

CSVGElement* firstWithAttribute(CSVGElement* root, const std::wstring& name)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e && !e->getAttribute(name).empty())
            return e;
    return nullptr;
}

// The first character (as a code point) XML 1.0 does not allow in `text`,
// or -1.
long disallowedCharacter(const std::wstring& text)
{
    for (const wchar_t c : text) {
        const auto u = static_cast<unsigned long>(static_cast<char32_t>(c));
        const bool allowed = u == 9 || u == 10 || u == 13 || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)
                             || (u >= 0x10000 && u <= 0x10FFFF);
        if (!allowed)
            return static_cast<long>(u);
    }
    return -1;
}

// Why an XML reader refuses `text`, or empty when it reads it to the end.
QString xmlError(const std::wstring& text)
{
    QXmlStreamReader reader(ws(text));
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// The character data of the first element named `localName` in `text`, as
// an XML reader reads it (character data sections included), in order.
QString charactersOf(const std::wstring& text, const QString& localName)
{
    QXmlStreamReader reader(ws(text));
    int depth = 0;
    QString characters;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (depth > 0 || reader.name() == localName))
            ++depth;
        else if (reader.isEndElement() && depth > 0 && --depth == 0)
            return characters;
        else if (reader.isCharacters() && depth > 0)
            characters += reader.text();
    }
    return QString();
}

// A saved text with the ids the load generated (they count on from
// document to document) put aside.
QString withoutGeneratedIds(const std::wstring& text)
{
    static const QRegularExpression generated(QStringLiteral("((?:^|[ \"])(?:layer-)?id=\")[A-Za-z]+_[0-9]+\""));
    return ws(text).replace(generated, QStringLiteral("\\1*\""));
}

// A saved file: written, readable XML, with nothing XML refuses; read by the
// program again into `reopened`.
bool savedAndReopened(CSVGDocument& design, CSVGDocument& reopened, std::wstring& saved)
{
    saved = design.ToFileXml();
    const long bad = disallowedCharacter(saved);
    const QString error = xmlError(saved);
    if (bad >= 0 || !error.isEmpty()) {
        qWarning("character U+%04lX, %s, in %s", static_cast<unsigned long>(bad), qPrintable(error),
                 qPrintable(ws(saved)));
        return false;
    }
    return reopened.LoadFromBuff(saved, QString());
}

// The shapes of a design that draw themselves (groups and svg elements draw
// nothing of their own).
int drawnShapes(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, false);
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](CSVGElement* e) {
        return e && e->IsShape() && !e->IsGroup() && e->getNodeType() != SVGNode::Svg;
    }));
}

// A file of the SVG namespace holding `content` in its root.
std::wstring svgFile(const QString& content)
{
    return (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">") + content + QStringLiteral("</svg>"))
        .toStdWString();
}

}  // namespace

class TestSvgWriteKept : public QObject {
    Q_OBJECT

private slots:
    // Characters a text run or an attribute value holds that XML does not
    // allow are left out of the saved file; the others stay.
    void onlyCharactersXmlAllowsAreSaved_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("runKept");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("noteKept");
        QTest::newRow("controls below the space") << "A&#1;B&#x1F;C&#x1B;D"
                                                  << "ABCD"
                                                  << "a&#2;b&#8;c"
                                                  << "abc";
        QTest::newRow("tab, line feed and carriage return stay in a value") << "AB"
                                                                            << "AB"
                                                                            << "a&#9;b&#10;c&#13;d"
                                                                            << "a\tb\nc\rd";
        QTest::newRow("the two noncharacters of the plane") << "A&#xFFFE;B&#xFFFF;C"
                                                            << "ABC"
                                                            << "x&#xFFFF;y"
                                                            << "xy";
        QTest::newRow("beside markup characters") << "1 &lt; 2&#3;&amp;"
                                                  << "1 < 2&"
                                                  << "&quot;&#4;&lt;"
                                                  << "\"<";
        // Values longer than a short one are looked through four characters
        // at a time: one left out in the middle and one in the last few.
        const QString longer = QStringLiteral("0123456789abcdefghij");
        QTest::newRow("long values") << longer + "&#1;" + longer + longer + "&#x1F;z" << longer + longer + longer + "z"
                                     << longer + "&#2;" + longer + longer + "&#xFFFE;!"
                                     << longer + longer + longer + "!";
        QTest::newRow("beside letters of other planes and scripts")
            << "&#x1F600;&#5;ж&#x10FFFF;" << QString::fromUcs4(U"\U0001F600ж\U0010FFFF") << "д&#6;&#xFFFD;"
            << QString::fromUcs4(U"д\uFFFD");
    }

    void onlyCharactersXmlAllowsAreSaved()
    {
        QFETCH(QString, run);
        QFETCH(QString, runKept);
        QFETCH(QString, note);
        QFETCH(QString, noteKept);
        const QString file = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"20\" "
                                 "font-size=\"20\">%1</text><rect width=\"5\" height=\"5\" data-note=\"%2\"/></svg>")
                                 .arg(run, note);
        CSVGDocument design;
        QVERIFY(design.LoadFromBuff(file.toStdWString(), QString()));
        std::wstring saved;
        CSVGDocument reopened;
        QVERIFY(savedAndReopened(design, reopened, saved));
        CSVGElement* text = firstOfType(reopened.GetRootSVGElement(), SVGNode::Text);
        QVERIFY(text);
        QCOMPARE(ws(text->getNodeValue()), runKept);
        CSVGElement* rect = firstWithAttribute(reopened.GetRootSVGElement(), L"data-note");
        QVERIFY(rect);
        QCOMPARE(ws(rect->getAttribute(L"data-note")), noteKept);
        // Saved again, the file is the same.
        CSVGDocument again;
        std::wstring resaved;
        QVERIFY(savedAndReopened(reopened, again, resaved));
        QCOMPARE(withoutGeneratedIds(resaved), withoutGeneratedIds(saved));
    }

    // Characters no file can spell (a zero, surrogates standing alone), put
    // into a design by an edit, are left out too.
    void charactersNoReferenceGivesAreLeftOut()
    {
        CSVGDocument design;
        QVERIFY(design.LoadFromBuff(L"<svg><rect width=\"5\" height=\"5\" data-note=\"x\"/></svg>", QString()));
        CSVGElement* rect = firstWithAttribute(design.GetRootSVGElement(), L"data-note");
        QVERIFY(rect);
        std::wstring value = L"a";
        value += wchar_t(0);
        value += L'b';
        value += wchar_t(0xD800);
        value += L'c';
        value += wchar_t(0xDFFF);
        value += L'd';
        rect->setAttribute(L"data-note", value, true);
        std::wstring saved;
        CSVGDocument reopened;
        QVERIFY(savedAndReopened(design, reopened, saved));
        CSVGElement* read = firstWithAttribute(reopened.GetRootSVGElement(), L"data-note");
        QVERIFY(read);
        QCOMPARE(ws(read->getAttribute(L"data-note")), QStringLiteral("abcd"));
    }

    // A text read from a project whose characters hold controls is saved as
    // SVG that opens again, with the other characters.
    void projectTextIsSavedAsXml()
    {
        const QString family = testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        QJsonObject info{
            {"text", QString::fromUcs4(U"Cut\u0001 me\u001F\uFFFE!")}, {"fontSize", 24}, {"fontName", family}};
        QJsonObject node{{"type", "Text"}, {"name", "T"}, {"visable", true}, {"cutType", "Base"}, {"textInfo", info}};
        const QByteArray json = QJsonDocument(QJsonObject{{"name", "P"}, {"contents", QJsonArray{node}}}).toJson();
        ProjectJsonInfo header;
        QList<QSharedPointer<Node_JSON>> nodes;
        ProjectJson::ReadOptions options;
        QVERIFY(ProjectJson::readProject(json, header, nodes, options));
        QCOMPARE(nodes.size(), 1);
        CSVGDocument design;
        QSignalSpy loaded(&design, &CSVGDocument::sig_loadSVGSuccess);
        design.addProjectData(nodes, header, false, true);
        QVERIFY(testsupport::waitForSignal(loaded));
        QVERIFY(projectfx::settled(design));

        std::wstring saved;
        CSVGDocument reopened;
        QVERIFY(savedAndReopened(design, reopened, saved));
        CSVGElement* text = firstOfType(reopened.GetRootSVGElement(), SVGNode::Text);
        QVERIFY(text);
        QCOMPARE(ws(text->getNodeValue()), QStringLiteral("Cut me!"));
    }

    // Markup whose names XML does not allow (a damaged tag, an attribute
    // name with a quote, a comment with two hyphens in a row, a document
    // type inside the root) is left out of the save, and what comes after
    // it is saved as drawn: the save reads as XML, reopens with every
    // shape, and saves the same again.
    void markupXmlRefusesIsLeftOut_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("shapes");
        const QString rect = QStringLiteral("<rect width=\"5\" height=\"5\"/>");
        QTest::newRow("a quote and an equals sign in a tag") << "<es=\"x:y\"/>" + rect << 1;
        QTest::newRow("a quote ending a tag's name") << "<ab\"/>" + rect << 1;
        QTest::newRow("a quote after a prefix") << "<a:b\"/>" + rect << 1;
        QTest::newRow("two colons") << "<a:b:c/>" + rect << 1;
        QTest::newRow("an empty prefix") << "<:a/>" + rect << 1;
        QTest::newRow("a digit first") << "<1a>" + rect + "</1a>" << 1;
        QTest::newRow("the prefix of declarations") << "<xmlns:a/>" + rect << 1;
        QTest::newRow("an unnamed element holding shapes")
            << "<x\"y>" + rect + "</x\"y><rect x=\"9\" width=\"5\" height=\"5\"/>" << 2;
        QTest::newRow("an attribute's name with a quote") << "<rect a\"b=\"1\" width=\"5\" height=\"5\"/>" << 1;
        QTest::newRow("a word before an attribute's name") << "<rect bad width=\"5\" height=\"5\"/>" << 1;
        QTest::newRow("an unnamed declaration") << "<!\"x y>" + rect << 1;
        QTest::newRow("a comment with two hyphens") << "<!-- a -- b -->" + rect << 1;
        QTest::newRow("a comment of hyphens") << "<!---><!---->" + rect << 1;
        QTest::newRow("instructions XML refuses") << "<?xml version=\"1.0\"?><?><? x?><?a:b c?>" + rect << 1;
        QTest::newRow("a document type inside the root") << "<!DOCTYPE svg>" + rect << 1;
        QTest::newRow("controls in a comment and in character data")
            << QStringLiteral("<!--a\x01b--><style><![CDATA[.c{}\x02]]></style>") + rect << 1;
    }

    void markupXmlRefusesIsLeftOut()
    {
        QFETCH(QString, content);
        QFETCH(int, shapes);
        CSVGDocument design;
        QVERIFY(design.LoadFromBuff(svgFile(content), QString()));
        QCOMPARE(drawnShapes(design.GetRootSVGElement()), shapes);
        std::wstring first;
        CSVGDocument reopened;
        QVERIFY(savedAndReopened(design, reopened, first));
        QVERIFY2(ws(first).endsWith(QStringLiteral("</svg>\n")), qPrintable(ws(first)));
        QCOMPARE(drawnShapes(reopened.GetRootSVGElement()), shapes);
        std::wstring second;
        CSVGDocument again;
        QVERIFY(savedAndReopened(reopened, again, second));
        QCOMPARE(withoutGeneratedIds(second), withoutGeneratedIds(first));

        // The worker's reader (materials, pastes) reads it alike.
        CSVGDocument pasting;
        CSVGParse* worker = pasting.svgParse();
        QVERIFY(worker);
        CSVGElement* read = nullptr;
        QMetaObject::invokeMethod(
            worker, [&]() { read = worker->readSvgForPaste(svgFile(content)); }, Qt::BlockingQueuedConnection);
        QVERIFY(read);
        pasting.parseHandover().received(read);
        const std::unique_ptr<CSVGElement> pasted(read);
        std::wstring written;
        pasted->Toxml(written, 0);
        QCOMPARE(xmlError(L"<svg xmlns=\"http://www.w3.org/2000/svg\">" + written + L"</svg>"), QString());
        QCOMPARE(drawnShapes(pasted.get()), shapes);
    }

    // Characters inside SVG's own elements (the root, a group, beside an
    // element of another namespace) stay where they stood, and a save does
    // not add to them.
    void charactersOfSvgElementsKeepTheirPlace_data()
    {
        QTest::addColumn<QString>("content");
        // What the save holds in the order of the file (a "*" for a shape).
        QTest::addColumn<QString>("order");
        const QString rect = QStringLiteral("<rect width=\"5\" height=\"5\"/>");
        QTest::newRow("after a shape in the root") << rect + "e"
                                                   << "*e";
        QTest::newRow("before and after a shape in the root") << "d" + rect + "e"
                                                              << "d*e";
        QTest::newRow("inside a group") << "<g>" + rect + "e</g>"
                                        << "*e";
        QTest::newRow("around a group") << "d<g>" + rect + "</g>e"
                                        << "d*e";
        QTest::newRow("beside an element of another namespace") << "<x:n xmlns:x=\"urn:x\"/>e" + rect << "e*";
        QTest::newRow("markup characters") << rect + "1 &lt; 2"
                                           << "*1 < 2";
    }

    void charactersOfSvgElementsKeepTheirPlace()
    {
        QFETCH(QString, content);
        QFETCH(QString, order);
        CSVGDocument design;
        QVERIFY(design.LoadFromBuff(svgFile(content), QString()));
        std::wstring saved = design.ToFileXml();
        for (int save = 0; save < 3; ++save) {
            QCOMPARE(xmlError(saved), QString());
            // What an XML reader reads of the root, in order.
            QXmlStreamReader reader(ws(saved));
            QString read;
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isStartElement() && (reader.name() == QLatin1String("path")))
                    read += QLatin1Char('*');
                else if (reader.isCharacters())
                    read += reader.text().trimmed();
            }
            QCOMPARE(read, order);
            CSVGDocument reopened;
            QVERIFY(reopened.LoadFromBuff(saved, QString()));
            const std::wstring next = reopened.ToFileXml();
            QCOMPARE(withoutGeneratedIds(next), withoutGeneratedIds(saved));
            saved = next;
        }
    }

    // An element kept as the file wrote it keeps its characters and
    // elements in their order, and the second save equals the first.
    void keptContentIsWrittenAsRead_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("localName");
        QTest::addColumn<QString>("characters");
        // What the save writes of `kept` as it stands (empty: its blanks may
        // change, its characters not).
        QTest::addColumn<QString>("written");
        const QString aroundAnElement = QStringLiteral("<x:n xmlns:x=\"urn:x\">gh<x:m/>ij</x:n>");
        QTest::newRow("characters around an element") << aroundAnElement << "n"
                                                      << "ghij" << aroundAnElement;
        QTest::newRow("the same inside metadata") << "<metadata>" + aroundAnElement + "</metadata>"
                                                  << "n"
                                                  << "ghij" << aroundAnElement;
        const QString otherVocabulary = QStringLiteral("<n xmlns=\"urn:y\">one<m>two</m>three<!--c-->four</n>");
        QTest::newRow("a default namespace of another vocabulary") << otherVocabulary << "n"
                                                                   << "onetwothreefour" << otherVocabulary;
        const QString blanks = QStringLiteral("<x:n xmlns:x=\"urn:x\">a <x:m/> b <x:o>c</x:o>\n d </x:n>");
        QTest::newRow("blanks between the runs") << blanks << "n"
                                                 << "a  b c\n d " << blanks;
        const QString data = QStringLiteral("<x:n xmlns:x=\"urn:x\">a<![CDATA[<b>]]>c<x:m/>d</x:n>");
        QTest::newRow("character data among the runs") << data << "n"
                                                       << "a<b>cd" << data;
        const QString markup = QStringLiteral("<x:n xmlns:x=\"urn:x\">1 &lt; 2<x:m/>3 &amp; 4</x:n>");
        QTest::newRow("markup characters") << markup << "n"
                                           << "1 < 23 & 4" << markup;
        const QString tail = QStringLiteral("<x:n xmlns:x=\"urn:x\"><x:m/>tail</x:n>");
        QTest::newRow("a run after an element only") << tail << "n"
                                                     << "tail" << tail;
        QTest::newRow("elements alone") << "<x:n xmlns:x=\"urn:x\"><x:m>v</x:m><x:o/></x:n>"
                                        << "n"
                                        << "v" << QString();
        QTest::newRow("a title") << "<title>Card</title>"
                                 << "title"
                                 << "Card"
                                 << "<title>Card</title>";
    }

    void keptContentIsWrittenAsRead()
    {
        QFETCH(QString, kept);
        QFETCH(QString, localName);
        QFETCH(QString, characters);
        QFETCH(QString, written);
        const QString file =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">%1<rect width=\"5\" height=\"5\"/></svg>")
                .arg(kept);
        CSVGDocument design;
        QVERIFY(design.LoadFromBuff(file.toStdWString(), QString()));
        std::wstring first;
        CSVGDocument reopened;
        QVERIFY(savedAndReopened(design, reopened, first));
        std::wstring second;
        CSVGDocument again;
        QVERIFY(savedAndReopened(reopened, again, second));
        QCOMPARE(withoutGeneratedIds(second), withoutGeneratedIds(first));
        QVERIFY2(ws(first).contains(written), qPrintable(ws(first)));
        const QString read = charactersOf(first, localName);
        QCOMPARE(written.isEmpty() ? read.simplified() : read, characters);
    }
};

DORVIK_TEST_MAIN(TestSvgWriteKept)
#include "tst_svg_write_kept.moc"
