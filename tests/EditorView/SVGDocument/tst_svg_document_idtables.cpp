// What the id tables answer after a load: for every id of the file, of the
// loaded tree and of the id set, whether the set and the map hold it and
// which element of the tree the map names, plus the id counter. The answers
// for files of tests/data/svg and for designs like the load bench's (ids
// present, missing and repeated, uses and clip paths naming ids) are kept in
// tests/data/svg-ids; the checks below say what they must show.
//
// DORVIK_WRITE_ID_RECORDS=<folder> writes the records instead of comparing
// them (to take them again after a deliberate change of the answers).

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGIdTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace {

QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Paths like the bench's, ids "p<i>", with every fifth id missing, every
// seventh one repeating an earlier one, uses of some paths and a clip path.
QString benchLikeDesign(int count)
{
    QString text = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"1000\" height=\"1000\">\n"
        "<defs><clipPath id=\"cut\"><rect x=\"0\" y=\"0\" width=\"500\" height=\"500\"/></clipPath>"
        "<path id=\"mark\" d=\"M0 0 l5 0 l0 5 z\"/></defs>\n");
    for (int i = 0; i < count; ++i) {
        QString id;
        if (i % 7 == 6)
            id = QStringLiteral(" id=\"p%1\"").arg(i - 3);
        else if (i % 5 != 4)
            id = QStringLiteral(" id=\"p%1\"").arg(i);
        const QString clip = i % 11 == 0 ? QStringLiteral(" clip-path=\"url(#cut)\"") : QString();
        text +=
            QStringLiteral("<path%1%2 fill=\"#%3\" d=\"M%4 %5 l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n")
                .arg(id, clip)
                .arg((i * 40503) % 0x1000000, 6, 16, QLatin1Char('0'))
                .arg(i * 9 % 960)
                .arg(i * 13 % 960);
        if (i % 13 == 12)
            text += QStringLiteral("<use xlink:href=\"#p%1\" x=\"3\" y=\"4\"/>\n").arg(i - 1);
    }
    text += QStringLiteral(
        "<use href=\"#mark\" x=\"10\" y=\"10\"/>\n"
        "<g id=\"p1\" clip-path=\"url(#cut)\"><path id=\"inner\" d=\"M1 1 l9 0 l0 9 z\"/>"
        "<path id=\"path_40\" d=\"M2 2 l9 0 l0 9 z\"/></g>\n"
        "</svg>\n");
    return text;
}

// Where an element stands in the document's tree ("0/3/1"), or "outside"
// when it is in none (never read: it may be gone).
QString place(CSVGElement* root, const CSVGElement* element)
{
    if (!element)
        return QStringLiteral("null");
    std::vector<std::pair<CSVGElement*, QString>> todo{{root, QString()}};
    while (!todo.empty()) {
        auto [e, at] = todo.back();
        todo.pop_back();
        if (e == element)
            return at.isEmpty() ? QStringLiteral("/") : at;
        const auto& children = e->childList();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i])
                todo.emplace_back(children[i], at + QLatin1Char('/') + QString::number(i));
    }
    return QStringLiteral("outside");
}

// Loads `text` and writes down what the tables answer.
QString recordOf(CSVGDocument& doc, const QString& text)
{
    doc.LoadFromBuff(text.toStdWString(), QString());
    std::set<std::wstring> ids = doc.GetIdsSet();
    const QRegularExpression fileId(QStringLiteral("\\bid=\"([^\"]*)\""));
    for (auto it = fileId.globalMatch(text); it.hasNext();)
        ids.insert(it.next().captured(1).toStdWString());
    std::vector<CSVGElement*> tree;
    doc.GetAllElementFlat(tree, false);
    for (CSVGElement* e : tree)
        if (!e->getAttribute(L"id").empty())
            ids.insert(e->getAttribute(L"id"));
    ids.insert(L"idnoused");
    ids.insert(L"not_there");

    QString record = QStringLiteral("counter %1\n").arg(doc.idCounter());
    for (const std::wstring& id : ids) {
        CSVGElement* e = doc.getElementById(id);
        QString named = place(&doc, e);
        if (e && named != QLatin1String("outside"))
            named += QLatin1Char(' ') + ws(e->getTagName()) + QLatin1Char(' ') + ws(e->getAttribute(L"id"));
        record += QStringLiteral("%1 set=%2 map=%3 -> %4\n")
                      .arg(ws(id))
                      .arg(int(doc.idSetContains(id)))
                      .arg(int(doc.idMapContains(id)))
                      .arg(named);
    }
    return record;
}

}  // namespace

class TestSvgDocumentIdTables : public QObject {
    Q_OBJECT

private:
    QString load(const QString& name)
    {
        if (name.startsWith(QLatin1String("bench-like-")))
            return benchLikeDesign(name.mid(11).toInt());
        QFile file(testsupport::sourcePath(QStringLiteral("tests/data/svg/") + name + QStringLiteral(".svg")));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void answersAfterLoad_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"use-references", "clip-path", "clip-text", "symbol-viewbox", "switch", "text-tspans",
                                 "group-transforms", "nested-svg", "bench-like-40", "bench-like-300"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The same answers as recorded, for every id, and the same for the
    // ids of the file when a document that held another design reads it.
    void answersAfterLoad()
    {
        QFETCH(QString, name);
        const QString text = load(name);
        QVERIFY(!text.isEmpty());
        CSVGDocument doc;
        const QString record = recordOf(doc, text);

        const QString folder = qEnvironmentVariable("DORVIK_WRITE_ID_RECORDS");
        if (!folder.isEmpty()) {
            QFile out(QDir(folder).filePath(name + QStringLiteral(".txt")));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(record.toUtf8());
            QSKIP("record written");
        }
        QFile expected(testsupport::sourcePath(QStringLiteral("tests/data/svg-ids/") + name + QStringLiteral(".txt")));
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
        const QStringList got = record.split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(want.size(), got.size()); ++i)
            QCOMPARE(got.at(i), want.at(i));
        QCOMPARE(got.size(), want.size());

        // The design read into a document that held another, whose undo
        // history still holds paths deleted from it, answers as a fresh
        // document does: the ids of the design that went are gone with it,
        // and the paths the history frees after it take nothing of the new
        // design's ids away.
        CSVGDocument used;
        recordOf(used, benchLikeDesign(300));
        // Paths read with ids the new design names too ("p3", "path_40")
        // and another, selected by the ids the import gave them.
        QStringList selected;
        for (const wchar_t* id : {L"p3", L"p10", L"path_40"})
            if (CSVGElement* e = used.getElementById(id))
                selected << ws(e->getAttribute(L"id"));
        QCOMPARE(selected.size(), 3);
        used.AddToSelects(selected);
        QVERIFY(!used.GetSelectElements().empty());
        used.Delete();
        QCoreApplication::processEvents();
        QVERIFY(used.CanUndo());
        const QString again = recordOf(used, text);
        // No id names an element outside the tree, and the ids made before
        // (the deleted paths' among them) name nothing of the new design
        // but what it gave them again.
        QVERIFY2(!again.contains(QLatin1String("-> outside")), qPrintable(again));
        for (const QString& id : selected) {
            CSVGElement* e = used.getElementById(id.toStdWString());
            QVERIFY(!e || ws(e->getAttribute(L"id")) == id);
        }
        // The ids the file gives answer as in the fresh document. The ids
        // the import makes go on from the counter, which a document keeps
        // from design to design: they and the counter are left out.
        const auto fileIds = [](const QString& record) {
            const QRegularExpression made(QStringLiteral("^[A-Za-z]+_\\d+ "));
            const QRegularExpression madeAfter(QStringLiteral(" [A-Za-z]+_\\d+$"));
            QStringList kept;
            for (QString line : record.split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1String("counter ")) || made.match(line).hasMatch())
                    continue;
                kept << line.remove(madeAfter);
            }
            return kept;
        };
        const QStringList wanted = fileIds(record);
        const QStringList lines = fileIds(again);
        QVERIFY(!wanted.isEmpty());
        for (int i = 0; i < std::min(wanted.size(), lines.size()); ++i)
            QCOMPARE(lines.at(i), wanted.at(i));
        QCOMPARE(lines.size(), wanted.size());
    }

    // What the records show for a bench-like design: the file's ids stay
    // with the elements imported from them, a repeated id names the first
    // element read with it (as SVG reads it), uses and clip paths find their targets, and the
    // ids made for the imported elements are unique, in the set and below
    // the counter.
    void benchLikeDesignIds()
    {
        CSVGDocument doc;
        recordOf(doc, benchLikeDesign(40));

        std::vector<CSVGElement*> tree;
        doc.GetAllElementFlat(tree, false);
        std::map<std::wstring, int> made;
        const QRegularExpression generated(QStringLiteral("^[A-Za-z]+_(\\d+)$"));
        int paths = 0;
        for (CSVGElement* e : tree) {
            const std::wstring id = e->getAttribute(L"id");
            const auto m = generated.match(ws(id));
            if (!m.hasMatch())
                continue;
            QVERIFY2(++made[id] == 1, qPrintable(ws(id)));
            QVERIFY(doc.idSetContains(id));
            QCOMPARE(doc.getElementById(id), e);
            QVERIFY(m.captured(1).toInt() < doc.idCounter());
            paths += e->getTagName() == L"path" ? 1 : 0;
        }
        // 40 paths, 3 uses of paths, the use of the mark and two in the group.
        QCOMPARE(paths, 46);

        // "p0" names the path imported from it; "p3" was repeated by the
        // seventh path; "p4" was never written; "p1" is also the group's id
        // (read last), and names the path read first with it.
        CSVGElement* p0 = doc.getElementById(L"p0");
        QVERIFY(p0 && std::find(tree.begin(), tree.end(), p0) != tree.end());
        QCOMPARE(ws(p0->getAttribute(L"layer-id")), QStringLiteral("p0"));
        QCOMPARE(ws(doc.getElementById(L"p3")->getAttribute(L"layer-id")), QStringLiteral("p3"));
        QVERIFY(doc.getElementById(L"p3") != doc.getElementById(L"p6"));
        QVERIFY(!doc.idSetContains(L"p4") && !doc.idMapContains(L"p4"));
        QCOMPARE(ws(doc.getElementById(L"p1")->getTagName()), QStringLiteral("path"));
        QCOMPARE(ws(doc.getElementById(L"p1")->getAttribute(L"layer-id")), QStringLiteral("p1"));
        // A file id of the form the generator makes raises the counter past it.
        QVERIFY(doc.idCounter() > 40);
        QCOMPARE(ws(doc.getElementById(L"path_40")->getAttribute(L"layer-id")), QStringLiteral("path_40"));
        // The clip path is still found by its id.
        CSVGElement* cut = doc.getElementById(L"cut");
        QVERIFY(cut);
        QCOMPARE(ws(cut->getTagName()), QStringLiteral("clipPath"));
    }

    // Shapes the import replaces or drops (clipped away, clipped in part,
    // nested viewports and uses turned into groups) never leave their id
    // naming an element that is gone: the id names the element that took
    // its place, another element read with the same id, or nothing.
    void replacedElementsLeaveNoIdBehind_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("names");  // the tag the id then names, empty for none

        const QString clip = QStringLiteral(
            "<defs><clipPath id=\"cut\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/></clipPath></defs>");
        const auto svg = [](const QString& body) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\">")
                   + body + QStringLiteral("</svg>");
        };
        QTest::newRow("shape clipped away") << svg(clip
                                                   + QStringLiteral("<rect id=\"gone\" x=\"60\" y=\"60\" width=\"10\" "
                                                                    "height=\"10\" clip-path=\"url(#cut)\"/>"))
                                            << QStringLiteral("gone") << QString();
        QTest::newRow("repeated id clipped away")
            << svg(clip
                   + QStringLiteral("<rect id=\"twice\" x=\"1\" y=\"1\" width=\"10\" height=\"10\"/>"
                                    "<rect id=\"twice\" x=\"60\" y=\"60\" width=\"10\" height=\"10\" "
                                    "clip-path=\"url(#cut)\"/>"))
            << QStringLiteral("twice") << QStringLiteral("path");
        const QString nothing = QStringLiteral(
            "<defs><clipPath id=\"nothing\"><rect x=\"0\" y=\"0\" width=\"0\" height=\"0\"/></clipPath></defs>");
        QTest::newRow("picture clipped away")
            << svg(nothing
                   + QStringLiteral("<image id=\"pic\" x=\"60\" y=\"60\" width=\"10\" height=\"10\" "
                                    "clip-path=\"url(#nothing)\" href=\"data:image/png;base64,AAAA\"/>"))
            << QStringLiteral("pic") << QString();
        QTest::newRow("text clipped away")
            << svg(nothing
                   + QStringLiteral("<text id=\"words\" x=\"10\" y=\"20\" clip-path=\"url(#nothing)\">"
                                    "Hi<tspan id=\"part\">!</tspan></text>"))
            << QStringLiteral("words") << QString();
        QTest::newRow("shape clipped in part")
            << svg(clip
                   + QStringLiteral("<rect id=\"half\" x=\"40\" y=\"40\" width=\"20\" height=\"20\" "
                                    "clip-path=\"url(#cut)\"/>"))
            << QStringLiteral("half") << QStringLiteral("path");
        QTest::newRow("nested viewport") << svg(
            QStringLiteral("<svg id=\"inner\" x=\"10\" y=\"10\" width=\"20\" height=\"20\" "
                           "viewBox=\"0 0 10 10\"><rect id=\"r\" width=\"5\" height=\"5\"/></svg>"))
                                         << QStringLiteral("inner") << QStringLiteral("g");
        QTest::newRow("use of a symbol") << svg(
            QStringLiteral("<defs><symbol id=\"sym\" viewBox=\"0 0 10 10\"><rect width=\"5\" "
                           "height=\"5\"/></symbol></defs><use id=\"placed\" xlink:href=\"#sym\" "
                           "x=\"5\" y=\"5\" width=\"20\" height=\"20\"/>"))
                                         << QStringLiteral("placed") << QStringLiteral("g");
    }

    void replacedElementsLeaveNoIdBehind()
    {
        QFETCH(QString, design);
        QFETCH(QString, id);
        QFETCH(QString, names);
        CSVGDocument doc;
        const QString record = recordOf(doc, design);
        // Every id the map holds names an element of the tree.
        QVERIFY2(!record.contains(QLatin1String("-> outside")), qPrintable(record));
        CSVGElement* named = doc.getElementById(id.toStdWString());
        if (names.isEmpty()) {
            QVERIFY2(!named, qPrintable(record));
        } else {
            QVERIFY2(named, qPrintable(record));
            QCOMPARE(ws(named->getTagName()), names);
        }
    }

    // The table answers as a plain map of the same entries through many
    // inserts, look-ups and erasures (which move entries within runs of
    // slots), growth, clearing and reuse of erased entries; ids of many
    // lengths make erased entries' rooms too small for the next id, leave
    // rooms behind and have the texts packed anew, and long ones take
    // blocks of their own.
    void tableAgainstModel_data()
    {
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("distinct");
        QTest::newRow("generated ids") << 0 << 600;
        QTest::newRow("ids of many lengths") << 60 << 900;
        QTest::newRow("with long ids") << 3000 << 300;
    }

    void tableAgainstModel()
    {
        QFETCH(int, longest);
        QFETCH(int, distinct);
        CSVGIdTable table;
        std::unordered_map<std::wstring, int> model;
        QRandomGenerator random(7);
        const auto key = [&random, longest, distinct] {
            // Few distinct keys: the same ids come back after erasure.
            const int n = random.bounded(distinct);
            std::wstring id = QStringLiteral("path_%1").arg(n).toStdWString();
            if (longest > 0) {
                // The length is a function of the key, so that the same id
                // comes back with the same text.
                const int length = (n * 7919) % longest;
                id.append(static_cast<size_t>(length), static_cast<wchar_t>(L'a' + n % 26));
            }
            return id;
        };
        const auto sameEntries = [&table, &model] {
            size_t seen = 0;
            bool same = true;
            table.forEach([&](const CSVGIdTable::Entry& entry) {
                ++seen;
                same = same && model.count(std::wstring(entry.id()));
            });
            for (const auto& kv : model) {
                const CSVGIdTable::Entry* entry = static_cast<const CSVGIdTable&>(table).find(kv.first);
                same = same && entry && entry->id() == kv.first;
            }
            return same && seen == model.size();
        };
        for (int round = 0; round < 3; ++round) {
            if (round == 1)
                table.reserve(5000);
            for (int step = 0; step < 20000; ++step) {
                const std::wstring id = key();
                const int what = random.bounded(3);
                if (what == 0) {
                    CSVGIdTable::Entry& entry = table.get(id);
                    QVERIFY(entry.id() == id);
                    QCOMPARE(entry.mapped, model.count(id) != 0);
                    entry.mapped = true;
                    entry.held = step % 2 == 0;
                    model[id] = step % 2;
                } else if (what == 1) {
                    if (CSVGIdTable::Entry* entry = table.find(id)) {
                        QVERIFY(model.count(id));
                        table.erase(*entry);
                        model.erase(id);
                    } else {
                        QVERIFY(!model.count(id));
                    }
                } else {
                    const CSVGIdTable::Entry* entry = static_cast<const CSVGIdTable&>(table).find(id);
                    QCOMPARE(entry != nullptr, model.count(id) != 0);
                    if (entry)
                        QCOMPARE(int(entry->held), 1 - model[id]);
                }
                QCOMPARE(table.size(), model.size());
                if (step % 1000 == 0)
                    QVERIFY(sameEntries());
            }
            QVERIFY(sameEntries());
            if (round == 2) {
                table.clear();
                model.clear();
                QCOMPARE(table.size(), size_t(0));
                QVERIFY(!table.find(L"path_1"));
                QVERIFY(table.get(L"path_1").id() == L"path_1");
                QCOMPARE(table.size(), size_t(1));
            }
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDocumentIdTables)
#include "tst_svg_document_idtables.moc"
