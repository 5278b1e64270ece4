#include "TestSupport.h"

#include "SVGCommon.h"
#include "SVGGlobal.h"
#include "SVGStringHash.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

class TestSvgVocabulary : public QObject {
    Q_OBJECT
private slots:
    // Must run first: no new attribute name has been looked up yet.
    void firstNewAttributeNameGets111()
    {
        QCOMPARE(global.getAttrCount(), 111);
        QVERIFY(global.getAttrNameByIndex(111).empty());
        QCOMPARE(global.getIndexByAttrName(L"ctype"), 111);
        QCOMPARE(global.getIndexByAttrName(L"ctype"), 111);
        QCOMPARE(QString::fromStdWString(global.getAttrNameByIndex(111)), QStringLiteral("ctype"));
        QCOMPARE(global.getIndexByAttrName(L"vqx"), 112);
        QCOMPARE(global.getAttrCount(), 113);
    }

    void tagIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("element_node") << "element_node" << 0;
        QTest::newRow("[CDATA[") << "[CDATA[" << 3;
        QTest::newRow("comment_node") << "comment_node" << 7;
        QTest::newRow("DOCTYPE") << "DOCTYPE" << 9;
        QTest::newRow("clipPath") << "clipPath" << 21;
        QTest::newRow("g") << "g" << 60;
        QTest::newRow("image") << "image" << 64;
        QTest::newRow("linearGradient") << "linearGradient" << 66;
        QTest::newRow("path") << "path" << 72;
        QTest::newRow("radialGradient") << "radialGradient" << 76;
        QTest::newRow("svg") << "svg" << 82;
        QTest::newRow("text") << "text" << 85;
        QTest::newRow("textpath") << "textpath" << 86;
        QTest::newRow("use") << "use" << 90;
        QTest::newRow("textcontent") << "textcontent" << 94;
        QTest::newRow("vqlayout") << "vqlayout" << 96;
        QTest::newRow("merge") << "merge" << 97;
        QTest::newRow("distort") << "distort" << 98;
        QTest::newRow("G (case matters)") << "G" << 65535;
        QTest::newRow("clippath (case matters)") << "clippath" << 65535;
        QTest::newRow("textPath (case matters)") << "textPath" << 65535;
        QTest::newRow("empty") << "" << 65535;
        QTest::newRow("unknown") << "blink" << 65535;
    }

    void tagIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(int(global.getIndexByTagName(name.toStdWString())), index);
    }

    void tagAndAttributeTablesRoundTrip()
    {
        for (int i = 0; i < CSVGGlobal::kTagCount; ++i) {
            const std::wstring name = global.getTagNameByIndex(i);
            QVERIFY2(!name.empty(), qPrintable(QString::number(i)));
            QCOMPARE(int(global.getIndexByTagName(name)), i);
        }
        QCOMPARE(QString::fromStdWString(global.getTagNameByIndex(98)), QStringLiteral("distort"));
        QVERIFY(global.getTagNameByIndex(99).empty());
        QVERIFY(global.getTagNameByIndex(-1).empty());
        const int before = global.getAttrCount();
        for (int i = 0; i < CSVGGlobal::kFixedAttrCount; ++i) {
            const std::wstring name = global.getAttrNameByIndex(i);
            QVERIFY2(!name.empty(), qPrintable(QString::number(i)));
            QCOMPARE(global.getIndexByAttrName(name), i);
        }
        QCOMPARE(global.getAttrCount(), before);  // fixed names never grow the table
        QVERIFY(global.getAttrNameByIndex(-1).empty());
        QVERIFY(global.getAttrNameByIndex(before).empty());
    }

    void attributeIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("fill") << "fill" << 0;
        QTest::newRow("style") << "style" << 23;
        QTest::newRow("stroke") << "stroke" << 24;
        QTest::newRow("writing-mode") << "writing-mode" << 34;
        QTest::newRow("d") << "d" << 54;
        QTest::newRow("xlink:href") << "xlink:href" << 70;
        QTest::newRow("id") << "id" << 72;
        QTest::newRow("transform") << "transform" << 81;
        QTest::newRow("viewBox") << "viewBox" << 88;
        QTest::newRow("json-font-id") << "json-font-id" << 99;
        QTest::newRow("text-curvature") << "text-curvature" << 106;
        QTest::newRow("offset-preview") << "offset-preview" << 110;
    }

    void attributeIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(global.getIndexByAttrName(name.toStdWString()), index);
    }

    void attributeFlags_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("style");
        QTest::newRow("fill") << 0 << true;
        QTest::newRow("stroke") << 24 << true;
        QTest::newRow("display") << 33 << true;
        QTest::newRow("writing-mode") << 34 << false;
        QTest::newRow("class") << 35 << true;
        QTest::newRow("filter") << 36 << false;
        QTest::newRow("clip-path") << 37 << true;
        QTest::newRow("x") << 38 << false;
        QTest::newRow("k") << 62 << true;
        QTest::newRow("vqvisibility") << 89 << true;
        QTest::newRow("offset-preview") << 110 << false;
        QTest::newRow("255") << 255 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("huge") << 100000 << false;
    }

    void attributeFlags()
    {
        QFETCH(int, index);
        QFETCH(bool, style);
        QCOMPARE(global.IsStyleAttr(index), style);
    }

    // The style attributes are exactly the presentation attributes from
    // "fill" through "display", and class, clip-path, k and vqvisibility.
    void styleAttributesAreThePresentationAttributes()
    {
        QStringList style;
        for (int index = 0; index < 256; ++index) {
            if (global.IsStyleAttr(index))
                style << QString::fromStdWString(global.getAttrNameByIndex(index));
        }
        const QStringList expected =
            QStringLiteral(
                "fill fill-opacity fill-rule font-family font-id units-per-em cap-height x-height "
                "accent descent font-size font-size-adjust font-stretch font-style font-variant "
                "font-weight text-decoration text-anchor letter-spacing leading opacity "
                "stop-color stop-opacity style stroke stroke-dasharray stroke-dashoffset "
                "stroke-linecap stroke-linejoin stroke-miterlimit stroke-opacity stroke-width "
                "visibility display class clip-path k vqvisibility")
                .split(QLatin1Char(' '));
        QCOMPARE(style, expected);
    }

    void customAttributes()
    {
        QVERIFY(global.IsCustomAttr(L"text-curvature"));
        QVERIFY(global.IsCustomAttr(L"vqvisibility"));
        QVERIFY(global.IsCustomAttr(L"distortValue"));
        QVERIFY(global.IsCustomAttr(L"font-family"));
        QVERIFY(!global.IsCustomAttr(L"fill"));
        QVERIFY(!global.IsCustomAttr(L"text-curvature-circle"));

        const int before = global.getAttrCount();
        QVERIFY(!global.IsCustomAttr(L"custom-test-name"));
        QCOMPARE(global.getAttrCount(), before + 1);  // the name was added
        QCOMPARE(global.getIndexByAttrName(L"custom-test-name"), before);

        // An empty name is a name like any other.
        const int empty = global.getIndexByAttrName(L"");
        QVERIFY(empty >= 111);
        QCOMPARE(global.getIndexByAttrName(L""), empty);
        QVERIFY(global.getAttrNameByIndex(empty).empty());
    }

    // Writing a name appends it as given, on any thread; an index asked for
    // before its name is given writes nothing then and the name once given
    // (a miss is not remembered), and the empty name writes nothing.
    void attributeNamesAreAppendedOnceGiven()
    {
        std::wstring out = L"<";
        QVERIFY(global.appendAttrNameByIndex(out, global.getIndexByAttrName(L"stroke-width")));
        QVERIFY(global.appendAttrNameByIndex(out, global.getIndexByAttrName(L"fill")));
        QVERIFY(global.appendAttrNameByIndex(out, global.getIndexByAttrName(L"stroke-width")));
        QCOMPARE(QString::fromStdWString(out), QStringLiteral("<stroke-widthfillstroke-width"));
        QVERIFY(!global.appendAttrNameByIndex(out, -1));

        const int next = global.getAttrCount();
        out.clear();
        QVERIFY(!global.appendAttrNameByIndex(out, next));
        std::wstring onWorker;
        bool workerWrote = true;
        std::thread before([&] { workerWrote = global.appendAttrNameByIndex(onWorker, next); });
        before.join();
        QVERIFY(!workerWrote);
        QCOMPARE(global.getIndexByAttrName(L"late-given-name"), next);
        QVERIFY(global.appendAttrNameByIndex(out, next));
        QCOMPARE(QString::fromStdWString(out), QStringLiteral("late-given-name"));
        std::thread after([&] { workerWrote = global.appendAttrNameByIndex(onWorker, next); });
        after.join();
        QVERIFY(workerWrote);
        QCOMPARE(QString::fromStdWString(onWorker), QStringLiteral("late-given-name"));

        out.clear();
        QVERIFY(!global.appendAttrNameByIndex(out, global.getIndexByAttrName(L"")));
        QVERIFY(out.empty());
    }

    // Names that share their length and both ends, names that are parts of
    // others, and enough names to make the table grow: each keeps its own
    // index, found from a run of characters inside a longer text too.
    void nameTableTellsLookAlikesApart()
    {
        CStringHash table;
        std::vector<std::wstring> names = {L"",      L"a",        L"ab",           L"abc",          L"abXcd",
                                           L"abYcd", L"abZcd",    L"stroke-width", L"stroke-widtx", L"xtroke-width",
                                           L"fill",  L"fill-rule"};
        for (int i = 0; i < 200; ++i)
            names.push_back(L"na" + std::to_wstring(i) + L"me");
        for (size_t i = 0; i < names.size(); ++i)
            table.AddHash(names[i], static_cast<int>(i));
        QCOMPARE(table.size(), static_cast<int>(names.size()));
        QCOMPARE(table.GetNextIndex(), static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            QCOMPARE(table.FindIndex(names[i]), static_cast<int>(i));
            const std::wstring text = L"<" + names[i] + L"=";
            QCOMPARE(table.FindIndex(std::wstring_view(text.data() + 1, names[i].size())), static_cast<int>(i));
        }
        for (const wchar_t* absent : {L"abWcd", L"abcd", L"stroke-widt", L"fill-rul", L"na200me", L"b"})
            QCOMPARE(table.FindIndex(absent), -1);
        // A name added again takes the new index; the count stays.
        table.AddHash(L"abYcd", 1000);
        QCOMPARE(table.FindIndex(L"abYcd"), 1000);
        QCOMPARE(table.FindIndex(L"abXcd"), 4);
        QCOMPARE(table.size(), static_cast<int>(names.size()));
        QCOMPARE(table.GetNextIndex(), 1001);
    }

    void whiteSpace()
    {
        for (unsigned int code : {9u, 10u, 13u, 32u})
            QVERIFY2(global.IsWhiteSpaceCode(code), qPrintable(QString::number(code)));
        for (unsigned int code : {0u, 11u, 12u, 160u, 255u, 256u, 0x3000u, 0x10020u})
            QVERIFY2(!global.IsWhiteSpaceCode(code), qPrintable(QString::number(code)));
        QCOMPARE(global.whiteSpaceTable[32], 1);
        QCOMPARE(global.whiteSpaceTable[65], 0);
        QCOMPARE(global.textScaleFactor, 1.0f);
    }

    // The GUI thread and the parse worker add names at the same time: every
    // name must end up with exactly one index, and each index with its name.
    void concurrentAttributeLookups()
    {
        const int before = global.getAttrCount();
        constexpr int perThread = 400;
        auto work = [](const QString& prefix, std::vector<int>* indices) {
            for (int i = 0; i < perThread; ++i) {
                indices->push_back(global.getIndexByAttrName((prefix + QString::number(i)).toStdWString()));
                indices->push_back(
                    global.getIndexByAttrName((QStringLiteral("shared-") + QString::number(i)).toStdWString()));
                global.getAttrNameByIndex(indices->back());
            }
        };
        std::vector<int> first, second;
        std::thread a(work, QStringLiteral("first-"), &first);
        std::thread b(work, QStringLiteral("second-"), &second);
        a.join();
        b.join();

        QCOMPARE(global.getAttrCount(), before + 3 * perThread);
        std::set<int> distinct;
        for (const QString& prefix : {QStringLiteral("first-"), QStringLiteral("second-"), QStringLiteral("shared-")}) {
            for (int i = 0; i < perThread; ++i) {
                const std::wstring name = (prefix + QString::number(i)).toStdWString();
                const int index = global.getIndexByAttrName(name);
                QVERIFY(index >= before);
                QVERIFY(global.getAttrNameByIndex(index) == name);
                distinct.insert(index);
            }
        }
        QCOMPARE(int(distinct.size()), 3 * perThread);
        // Both threads got the same index for each shared name.
        for (int i = 0; i < perThread; ++i)
            QCOMPARE(first[size_t(2 * i + 1)], second[size_t(2 * i + 1)]);
    }

    // ---- Colours ----------------------------------------------------------

    void colorMap()
    {
        const auto& map = global.colorMap();
        QCOMPARE(int(map.size()), 146);
        QVERIFY(global.GetColorByWord(L"grey").empty());
        QCOMPARE(QString::fromStdWString(global.GetColorByWord(L"gray")), QStringLiteral("rgb(128,128,128)"));
        QCOMPARE(QString::fromStdWString(global.GetColorByWord(L"aliceblue")), QStringLiteral("rgb(240,248,255)"));
        QCOMPARE(QString::fromStdWString(global.GetColorByWord(L"yellowgreen")), QStringLiteral("rgb(154,205,50)"));
        QVERIFY(global.GetColorByWord(L"Red").empty());
        // Every entry agrees with Qt's own table of SVG colour keywords.
        const QRegularExpression rgb(QStringLiteral("^rgb\\((\\d+),(\\d+),(\\d+)\\)$"));
        for (const auto& entry : map) {
            const QString name = QString::fromStdWString(entry.first);
            const QRegularExpressionMatch m = rgb.match(QString::fromStdWString(entry.second));
            QVERIFY2(m.hasMatch(), qPrintable(name));
            const QColor reference(name);
            QVERIFY2(reference.isValid(), qPrintable(name));
            QCOMPARE(m.captured(1).toInt(), reference.red());
            QCOMPARE(m.captured(2).toInt(), reference.green());
            QCOMPARE(m.captured(3).toInt(), reference.blue());
        }
        for (const char* name : {"darkgrey", "darkgray", "lightslategrey", "dimgray"})
            QVERIFY2(!global.GetColorByWord(QString(name).toStdWString()).empty(), name);
    }

    void strToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("color");
        QTest::newRow("keyword") << "red" << 0xFF0000FFu;
        QTest::newRow("short hex") << "#f00" << 0xFF0000FFu;
        QTest::newRow("hex lower") << "#ff0000" << 0xFF0000FFu;
        QTest::newRow("hex upper") << "#FF0000" << 0xFF0000FFu;
        QTest::newRow("hex mixed digits") << "#a1B2c3" << 0xFFC3B2A1u;
        QTest::newRow("hex of seven with 0x") << "#0x1234" << 0xFF341200u;
        QTest::newRow("hex of seven cut by a letter") << "#12345g" << 0xFF452301u;
        QTest::newRow("hex of seven with sign") << "#-00001" << 0xFFFFFFFFu;
        QTest::newRow("short hex mixed") << "#f80" << 0xFF0088FFu;
        QTest::newRow("dollar text is no keyword") << "$00ff00" << 0xFF000000u;
        QTest::newRow("rgb") << "rgb(255,0,0)" << 0xFF0000FFu;
        QTest::newRow("RGB") << "RGB(255,0,0)" << 0xFF0000FFu;
        QTest::newRow("rgb channels") << "rgb(0,128,255)" << 0xFFFF8000u;
        QTest::newRow("rgb with spaces") << "rgb(1, 2, 3)" << 0xFF030201u;
        QTest::newRow("rgb low 8 bits") << "rgb(300,0,0)" << 0xFF00002Cu;
        QTest::newRow("rgb percentage") << "rgb(50%,0,0)" << 0xFF000000u;
        QTest::newRow("rgb empty part dropped") << "rgb(1,,2,3)" << 0xFF030201u;
        QTest::newRow("rgb two parts") << "rgb(1,2)" << 0xFF000000u;
        QTest::newRow("rgb without open") << "rgb1,2,3)" << 0xFF030200u;
        QTest::newRow("rgb without close") << "rgb(1,2,3" << 0u;
        QTest::newRow("rgb spaces only") << "rgb(1 2 3)" << 0xFF000000u;
        QTest::newRow("rgba") << "rgba(1,2,3,0.5)" << 0xFF000000u;
        QTest::newRow("none") << "none" << 0u;
        QTest::newRow("empty") << "" << 0xFF000000u;
        QTest::newRow("grey is not a keyword") << "grey" << 0xFF000000u;
        QTest::newRow("gray") << "gray" << 0xFF808080u;
        QTest::newRow("keyword case") << "Red" << 0xFF000000u;
        QTest::newRow("currentColor") << "currentColor" << 0xFF000000u;
        QTest::newRow("paint reference") << "url(#grad)" << 0xFF000000u;
        QTest::newRow("not hex") << "#xyz123" << 0xFF000000u;
        // Wider than 32 bits: the low 24 colour bits of the number are kept.
        QTest::newRow("hex wider than 32 bits") << "#1234567890" << 0xFF907856u;
        QTest::newRow("hex of 64 f") << "#ffffffffffffffffffff" << 0xFFFFFFFFu;
    }

    void strToColor()
    {
        QFETCH(QString, text);
        QFETCH(uint, color);
        QCOMPARE(uint(global.StrToColor(text.toStdWString())), color);
    }

    void colorType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("none") << "none" << 0;
        QTest::newRow("nonex") << "nonex" << 0;
        QTest::newRow("hex") << "#abc" << 1;
        QTest::newRow("rgb") << "rgb(1,2,3)" << 2;
        QTest::newRow("RGB") << "RGB(1,2,3)" << 2;
        QTest::newRow("keyword") << "red" << 3;
        QTest::newRow("short word") << "ab" << 3;
        QTest::newRow("blue") << "blue" << 3;
        QTest::newRow("url") << "url" << 4;
        QTest::newRow("url reference") << "url(#grad)" << 4;
    }

    void colorType()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(global.GetColorType(text.toStdWString()), type);
    }

    void colorText()
    {
        QCOMPARE(QString::fromStdWString(global.ColorToStr(0)), QStringLiteral("#000000"));
        QCOMPARE(QString::fromStdWString(global.ColorToStr(0xFFFFFFFF)), QStringLiteral("#FFFFFF"));
        QCOMPARE(QString::fromStdWString(global.ColorToStr(0x00FF8000)), QStringLiteral("#0080FF"));
        QCOMPARE(QString::fromStdWString(global.ColorToStr(10 | 16 << 8 | 255 << 16)), QStringLiteral("#0A10FF"));
        QCOMPARE(QString::fromStdWString(global.QColorToStr(QColor(16, 32, 48, 128))), QStringLiteral("#102030"));

        QCOMPARE(global.SVGColorToQ(0), QColor(0, 0, 0));
        QCOMPARE(global.SVGColorToQ(0x80FF0000), QColor(0, 0, 255));
        QCOMPARE(global.SVGColorToQ(0x80FF0000).alpha(), 255);
        QCOMPARE(global.StdToQColor(L"orange"), QColor(255, 165, 0));
        QCOMPARE(global.StrToQColor(QStringLiteral("#0a0b0c")), QColor(10, 11, 12));
        // Writing and reading back gives the same colour.
        QCOMPARE(global.StrToColor(global.ColorToStr(0xFF123456)), 0xFF123456u);
    }

    // ---- Numbers and text ---------------------------------------------------

    void modelTextAsQString_data()
    {
        QTest::addColumn<QString>("utf8");
        QTest::addColumn<int>("units");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << QStringLiteral("_ct_jc") << 6;
        QTest::newRow("basic plane") << QString::fromUtf8("\xc3\xa9\xe5\xad\x97") << 2;
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("a\xf0\x9f\x98\x80") << 3;
        // Longer texts are converted in blocks: a character anywhere in a
        // block or after the last one.
        QTest::newRow("long ascii") << QStringLiteral("M824.8 542.0 l20 0 l0 20 c-5 5 -15 5 -20 0 z") << 44;
        QTest::newRow("basic plane in a block") << QString::fromUtf8(
            "abc\xc3\xa9"
            "defghijklmnop\xe5\xad\x97") << 18;
        QTest::newRow("beyond the basic plane in a block") << QString::fromUtf8(
            "abcdef\xf0\x9f\x98\x80"
            "ghijklmnopq") << 19;
        QTest::newRow("beyond the basic plane after the blocks")
            << QString::fromUtf8("abcdefghijklmnopq\xf0\x9f\x98\x80") << 19;
    }

    // Texts of the model become QStrings equal to Qt's own conversion, the
    // null state of the empty text included.
    void modelTextAsQString()
    {
        QFETCH(QString, utf8);
        QFETCH(int, units);
        const std::wstring text = utf8.toStdWString();
        const QString converted = svgToQString(text);
        const QString reference = QString::fromStdWString(text);
        QCOMPARE(converted, reference);
        QCOMPARE(converted, utf8);
        QCOMPARE(converted.size(), units);
        QCOMPARE(converted.isNull(), reference.isNull());
        // Appended to a text, the same characters follow it.
        QString appended = QStringLiteral("x=");
        appendSvgText(appended, text);
        QCOMPARE(appended, QStringLiteral("x=") + reference);
    }

    // A lone surrogate code in a wide text is no character: the conversion
    // answers as Qt's does instead of copying it.
    void modelTextWithLoneSurrogate_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("code");
        QTest::newRow("short text") << 3 << 1 << 0xd800;
        QTest::newRow("low surrogate in a block") << 20 << 5 << 0xdfff;
        QTest::newRow("high surrogate after the blocks") << 20 << 17 << 0xdbff;
        QTest::newRow("last unit of a block") << 16 << 15 << 0xdc00;
    }

    void modelTextWithLoneSurrogate()
    {
        QFETCH(int, length);
        QFETCH(int, at);
        QFETCH(int, code);
        std::wstring text(static_cast<size_t>(length), L'a');
        text[static_cast<size_t>(at)] = static_cast<wchar_t>(code);
        QCOMPARE(svgToQString(text), QString::fromStdWString(text));
        QString appended = QStringLiteral("x=");
        appendSvgText(appended, text);
        QCOMPARE(appended, QStringLiteral("x=") + QString::fromStdWString(text));
    }

    void atof3_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("decimal") << "12.5" << 12.5f;
        QTest::newRow("negative") << "-0.25" << -0.25f;
        QTest::newRow("leading point") << ".5" << 0.5f;
        QTest::newRow("plus ends the number") << "+5" << 0.0f;
        QTest::newRow("trailing point") << "7." << 7.0f;
        QTest::newRow("three decimals only") << "1.23456" << 1.234f;
        QTest::newRow("cm") << "2cm" << 56.0f;
        QTest::newRow("in") << "1in" << 96.0f;
        QTest::newRow("em") << "2em" << 32.0f;
        QTest::newRow("percent") << "50%" << 0.5f;
        QTest::newRow("pt") << "12pt" << 12.0f;
        QTest::newRow("mm") << "5mm" << 5.0f;
        QTest::newRow("px") << "5px" << 5.0f;
        QTest::newRow("c without m") << "5cx" << 5.0f;
        QTest::newRow("exponent negative") << "1e-3" << 0.001f;
        QTest::newRow("exponent capital") << "2E2" << 200.0f;
        QTest::newRow("exponent plus") << "1.5e+2" << 150.0f;
        QTest::newRow("exponent text not a number") << "5e2px" << 5.0f;
        QTest::newRow("empty exponent") << "5e" << 5.0f;
        QTest::newRow("leading white space") << " \t\r\n3" << 3.0f;
        QTest::newRow("two numbers") << "3 5" << 3.0f;
        QTest::newRow("empty") << "" << 0.0f;
        QTest::newRow("zero character ends the text") << QString::fromStdWString(std::wstring(L"5\0cm", 4)) << 5.0f;
        QTest::newRow("zero character ends the exponent")
            << QString::fromStdWString(std::wstring(L"1e2\0 7", 6)) << 100.0f;
        QTest::newRow("letters") << "abc" << 0.0f;
        QTest::newRow("zero with huge exponent") << "0e400" << 0.0f;
        // Beyond the 32-bit range the digits still accumulate correctly.
        QTest::newRow("eleven digits") << "12345678901" << 12345678901.0f;
        QTest::newRow("large with decimals") << "-3000000.125" << -3000000.125f;
        QTest::newRow("digits beyond 64 bits saturate") << "123456789012345678901234567890" << 9223372036854775807.0f;
    }

    void atof3()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        const float actual = global.atof_3(text.toStdWString());
        QVERIFY2(actual == value || std::fabs(actual - value) <= std::fabs(value) * 1e-6f,
                 qPrintable(QString::number(double(actual), 'g', 10)));
        // Read in place from a longer text, the number ends at the length.
        const std::wstring longer = text.toStdWString() + L"9e9cm";
        const float inPlace = global.atof_3(longer.data(), text.toStdWString().size());
        QVERIFY2(inPlace == actual, qPrintable(QString::number(double(inPlace), 'g', 10)));
    }

    void strtoi()
    {
        QCOMPARE(global.strtoi(L""), 0);
        QCOMPARE(global.strtoi(L"12.9"), 12);
        QCOMPARE(global.strtoi(L"-12.9"), -12);
        QCOMPARE(global.strtoi(L"2cm"), 56);
        QCOMPARE(global.strtoi(L"1e20"), INT_MAX);
        QCOMPARE(global.strtoi(L"-99999999999"), INT_MIN);
    }

    void numberText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("four");
        QTest::newRow("near integer") << 2.00005f << "2"
                                      << "2";
        QTest::newRow("half") << 2.5f << "2.50"
                              << "2.5000";
        QTest::newRow("tiny negative") << -0.00001f << "0"
                                       << "0";
        QTest::newRow("just below 3") << 2.99999f << "3.00"
                                      << "3.0000";
        QTest::newRow("four decimals") << 0.12345f << "0.12"
                                       << "0.1235";
        QTest::newRow("negative integer") << -7.0f << "-7"
                                          << "-7";
        QTest::newRow("beyond int range") << 1e10f << "10000000000"
                                          << "10000000000";
        QTest::newRow("a tie rounds to even") << 0.125f << "0.12"
                                              << "0.1250";
        QTest::newRow("a tie rounds up to even") << 0.375f << "0.38"
                                                 << "0.3750";
        QTest::newRow("negative tie") << -2.625f << "-2.62"
                                      << "-2.6250";
        QTest::newRow("below a cent keeps its sign") << -0.004f << "-0.00"
                                                     << "-0.0040";
        QTest::newRow("large with decimals") << 123456.79f << "123456.79"
                                             << "123456.7891";
    }

    // Away from integers the texts are the standard conversion of the
    // float's exact value with two and four decimals, over many magnitudes.
    void numberTextMatchesStandardConversion()
    {
        QRandomGenerator random(81);
        const auto standard = [](float value, int decimals) {
            char buffer[400];
            const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                                         std::chars_format::fixed, decimals);
            return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
        };
        int compared = 0;
        for (int i = 0; i < 200000; ++i) {
            const double magnitude = std::pow(10.0, random.bounded(16.0) - 3.0);
            float value = static_cast<float>(random.bounded(magnitude));
            // Eighths are ties at two decimals.
            if (i % 4 == 0)
                value = static_cast<float>(random.bounded(4000000)) / 8.0f;
            if (i % 2)
                value = -value;
            if (std::fabs(static_cast<double>(value) - std::trunc(static_cast<double>(value))) <= 0.0001)
                continue;
            ++compared;
            const QString two = QString::fromStdWString(global.ftostring(value));
            const QString four = QString::fromStdWString(global.ftostring4(value));
            if (two != standard(value, 2) || four != standard(value, 4))
                QFAIL(
                    qPrintable(QStringLiteral("%1: %2 %3").arg(static_cast<double>(value), 0, 'g', 9).arg(two, four)));
        }
        QVERIFY(compared > 100000);
    }

    void numberText()
    {
        QFETCH(float, value);
        QFETCH(QString, two);
        QFETCH(QString, four);
        QCOMPARE(QString::fromStdWString(global.ftostring(value)), two);
        QCOMPARE(QString::fromStdWString(global.ftostring4(value)), four);
    }

    // Numbers set as attributes are written in place, into the text the
    // attribute held before: the same texts as ftostring, for the table
    // above and for floats of every bit pattern (integers beyond the int
    // range, ties, tiny and huge magnitudes, infinities and NaN among them).
    void numberTextInPlace_data() { numberText_data(); }

    void numberTextInPlace()
    {
        QFETCH(float, value);
        QFETCH(QString, two);
        std::wstring text = L"a longer text held before";
        global.ftostringInto(value, text);
        QCOMPARE(QString::fromStdWString(text), two);
    }

    void numberTextInPlaceMatchesCopy()
    {
        QRandomGenerator random(27);
        std::wstring text;
        std::vector<float> values{0.0f,    -0.0f,    0.005f,    -0.005f,    0.015f,        9.995f,
                                  99.995f, 1e12f,    -1e12f,    1e13f,      2147483648.0f, -2147483648.0f,
                                  3.4e38f, -3.4e38f, INFINITY,  -INFINITY,  NAN,           1e-45f,
                                  -1e-45f, 0.0001f,  -0.00011f, 8388607.5f, 16777215.0f,   999999995904.0f};
        for (int i = 0; i < 300000; ++i) {
            const quint32 bits = random.generate();
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            values.push_back(i % 3 == 0 ? static_cast<float>(static_cast<int>(bits % 8000000) - 4000000) / 32.0f
                                        : value);
        }
        for (float value : values) {
            global.ftostringInto(value, text);
            if (text != global.ftostring(value))
                QFAIL(qPrintable(
                    QStringLiteral("%1: %2 instead of %3")
                        .arg(static_cast<double>(value), 0, 'g', 9)
                        .arg(QString::fromStdWString(text), QString::fromStdWString(global.ftostring(value)))));
        }
    }

    void integerText()
    {
        QCOMPARE(QString::fromStdWString(global.itostring(-42)), QStringLiteral("-42"));
        QCOMPARE(QString::fromStdWString(global.itostring(INT_MIN)), QStringLiteral("-2147483648"));
        QVERIFY(CSVGGlobal::ISSpace(L'\r') && !CSVGGlobal::ISSpace(L'\v'));
        QVERIFY(CSVGGlobal::ISDigit(L'0') && CSVGGlobal::ISDigit(L'9') && !CSVGGlobal::ISDigit(L'a'));
    }

    void tokenize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiters");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("empty runs dropped") << ",a,,b,"
                                            << "," << QStringList{"a", "b"};
        QTest::newRow("several delimiters") << "a b;c"
                                            << " ;" << QStringList{"a", "b", "c"};
        QTest::newRow("empty text") << ""
                                    << "," << QStringList{};
        QTest::newRow("no delimiters") << "a,b"
                                       << "" << QStringList{"a,b"};
        QTest::newRow("only delimiters") << ",,,"
                                         << "," << QStringList{};
    }

    void tokenize()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiters);
        QFETCH(QStringList, tokens);
        QStringList actual;
        for (const std::wstring& t : global.tokenize(text.toStdWString(), delimiters.toStdWString()))
            actual << QString::fromStdWString(t);
        QCOMPARE(actual, tokens);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("growing replacement not matched again") << "aba"
                                                               << "a"
                                                               << "aa"
                                                               << "aabaa";
        QTest::newRow("remove") << "a-b-c"
                                << "-"
                                << ""
                                << "abc";
        QTest::newRow("longer pattern") << "xxabxxab"
                                        << "ab"
                                        << "!"
                                        << "xx!xx!";
        QTest::newRow("not found") << "abc"
                                   << "z"
                                   << "y"
                                   << "abc";
        QTest::newRow("empty search text") << "abc"
                                           << ""
                                           << "x"
                                           << "abc";
    }

    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QCOMPARE(QString::fromStdWString(
                     global.g_replace_all_distinct(text.toStdWString(), from.toStdWString(), to.toStdWString())),
                 result);
    }

    void urlId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        QTest::newRow("url") << "url(#grad1)"
                             << "grad1";
        QTest::newRow("hash") << "#a"
                              << "a";
        QTest::newRow("plain") << "plain"
                               << "plain";
        QTest::newRow("close without hash") << "abc)def"
                                            << "abc";
        QTest::newRow("two hashes") << "url(#a#b)"
                                    << "a#b";
    }

    void urlId()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QCOMPARE(QString::fromStdWString(global.UrlStringGetId(text.toStdWString())), id);
    }

    void idsAndAttributeTexts()
    {
        const QString first = QString::fromStdWString(global.MakeId());
        const QString second = QString::fromStdWString(global.MakeId());
        const QRegularExpression idForm(QStringLiteral("^\\d{10}(\\d+)$"));
        const auto m1 = idForm.match(first);
        const auto m2 = idForm.match(second);
        QVERIFY2(m1.hasMatch() && m2.hasMatch(), qPrintable(first + " " + second));
        QVERIFY(first != second);
        const QString rand = QString::fromStdWString(global.MakeRandStr());
        const auto m3 =
            QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_(\\d+)$")).match(rand);
        QVERIFY2(m3.hasMatch(), qPrintable(rand));
        // One counter for both, counting up by one.
        QCOMPARE(m2.captured(1).toInt(), m1.captured(1).toInt() + 1);
        QCOMPARE(m3.captured(1).toInt(), m2.captured(1).toInt() + 1);

        QCOMPARE(QString::fromStdWString(global.AddAttrTextValue(L"x", 2.5f, L"<rect")),
                 QStringLiteral("<rect x=\"2.50\""));
        QCOMPARE(QString::fromStdWString(global.AddAttrTextValue(L"id", std::wstring(L"a1"), L"<g")),
                 QStringLiteral("<g id=\"a1\""));
        QCOMPARE(QString::fromStdWString(global.AddAttrTextValue(L"id", std::wstring(), L"<g")), QStringLiteral("<g"));
        QCOMPARE(QString::fromStdWString(global.AddAttrTextValue(L"", std::wstring(L"v"), L"<g")),
                 QStringLiteral("<g"));
    }

    void base64_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("outputSize");
        QTest::addColumn<int>("written");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three bytes") << QByteArray("TWFu") << 16 << 3 << QByteArray("Man");
        QTest::newRow("one pad") << QByteArray("TWE=") << 16 << 2 << QByteArray("Ma");
        QTest::newRow("two pads") << QByteArray("TQ==") << 16 << 1 << QByteArray("M");
        QTest::newRow("line breaks and spaces skipped") << QByteArray("TW\r\nF u") << 16 << 3 << QByteArray("Man");
        QTest::newRow("unfinished group dropped") << QByteArray("TWFuTQ") << 16 << 3 << QByteArray("Man");
        QTest::newRow("tab is invalid") << QByteArray("TW\tFu") << 16 << 0 << QByteArray();
        QTest::newRow("high byte is invalid") << QByteArray("TWF\xC3") << 16 << 0 << QByteArray();
        QTest::newRow("output too small") << QByteArray("TWFuTWFu") << 4 << 0 << QByteArray();
    }

    void base64()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, outputSize);
        QFETCH(int, written);
        QFETCH(QByteArray, bytes);
        std::vector<unsigned char> out(size_t(outputSize), 0);
        const int n = global.base64_decode(input.constData(), input.size(), out.data(), outputSize);
        QCOMPARE(n, written);
        if (written > 0)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), n), bytes);
        QCOMPARE(global.base64_decode(nullptr, 4, out.data(), outputSize), 0);
        QCOMPARE(global.base64_decode("TWFu", 4, nullptr, 4), 0);
        QCOMPARE(global.base64_decode("TWFu", -1, out.data(), outputSize), 0);
    }

    void qtBoundary()
    {
        QVERIFY(global.GetCorrectUnicode(QByteArray()).isNull());
        QCOMPARE(global.GetCorrectUnicode(QByteArray("abc\0def", 7)), QStringLiteral("abc"));
        QCOMPARE(global.GetCorrectUnicode(QByteArray("gr\xC3\xBC\xC3\x9F")), QString::fromUtf8("gr\xC3\xBC\xC3\x9F"));

        std::map<int, std::wstring> map{{3, L"drei"}, {1, L"\u00e9t\u00e9"}};
        const QMap<int, QString> q = global.stdmapToQMap(map);
        QCOMPARE(q.size(), 2);
        QCOMPARE(q.value(1), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
        QCOMPARE(q.value(3), QStringLiteral("drei"));
    }

    // ---- Enumeration names ----------------------------------------------------

    void enumNames()
    {
        QCOMPARE(EnumStrings<NodeMergeType>::ToString(NodeMergeType::Diffrence), "Diffrence");
        QCOMPARE(EnumStrings<NodeCutType>::ToString(NodeCutType::Ambossing), "Ambossing");
        QCOMPARE(EnumStrings<NodeCutType>::ToString(NodeCutType::Guide), "Guide");
        QCOMPARE(EnumStrings<NodeCutType>::ToString(NodeCutType::Scoring), "Scoring");
        QCOMPARE(EnumStrings<TextNodeStyle>::ToString(TextNodeStyle::MediumItalic), "MediumItalic");
        QCOMPARE(EnumStrings<NodeType>::ToString(NodeType::Group), "Group");
        QCOMPARE(EnumStrings<NodePathType>::ToString(NodePathType::C), "C");
        QCOMPARE(EnumStrings<TextNodeAligment>::ToString(TextNodeAligment::Center), "Center");

        // A value outside the table has no name (and reads nothing out of range).
        QCOMPARE(EnumStrings<NodeCutType>::ToString(static_cast<NodeCutType>(14)), "");
        QCOMPARE(EnumStrings<NodeType>::ToString(static_cast<NodeType>(-1)), "");
        QCOMPARE(EnumStrings<NodeMergeType>::ToString(static_cast<NodeMergeType>(1000)), "");
    }

    void enumValueByName_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        // The default passed below is 99, so 99 means "not found".
        QTest::newRow("merge Diffrence") << "merge" << QByteArray("Diffrence") << 5;
        QTest::newRow("merge Difference") << "merge" << QByteArray("Difference") << 99;
        QTest::newRow("node Shape") << "node" << QByteArray("Shape") << 1;
        QTest::newRow("node shape (case)") << "node" << QByteArray("shape") << 99;
        QTest::newRow("node Image") << "node" << QByteArray("Image") << 4;
        QTest::newRow("cut FoilTransferMid") << "cut" << QByteArray("FoilTransferMid") << 10;
        QTest::newRow("cut FoilTransferBig") << "cut" << QByteArray("FoilTransferBig") << 99;
        QTest::newRow("cut Ambossing") << "cut" << QByteArray("Ambossing") << 5;
        QTest::newRow("cut prefix of a name") << "cut" << QByteArray("Foil") << 99;
        QTest::newRow("cut empty") << "cut" << QByteArray("") << 99;
        QTest::newRow("path M") << "path" << QByteArray("M") << 1;
        QTest::newRow("path Q") << "path" << QByteArray("Q") << 3;
        QTest::newRow("path Z") << "path" << QByteArray("Z") << 99;
        QTest::newRow("path m") << "path" << QByteArray("m") << 99;
        QTest::newRow("style BlackItalic") << "style" << QByteArray("BlackItalic") << 7;
        QTest::newRow("style Black") << "style" << QByteArray("Black") << 4;
        QTest::newRow("align Right") << "align" << QByteArray("Right") << 2;
        QTest::newRow("align empty") << "align" << QByteArray("") << 99;
    }

    void enumValueByName()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, name);
        QFETCH(int, value);
        int actual = -1;
        if (table == "merge")
            actual = int(EnumStrings<NodeMergeType>::ValueByName(name, NodeMergeType(99)));
        else if (table == "node")
            actual = int(EnumStrings<NodeType>::ValueByName(name.toStdString(), NodeType(99)));
        else if (table == "cut")
            actual = int(EnumStrings<NodeCutType>::ValueByName(name.constData(), NodeCutType(99)));
        else if (table == "path")
            actual = int(EnumStrings<NodePathType>::ValueByName(QString::fromUtf8(name), NodePathType(99)));
        else if (table == "style")
            actual = int(EnumStrings<TextNodeStyle>::ValueByName(name, TextNodeStyle(99)));
        else if (table == "align")
            actual = int(EnumStrings<TextNodeAligment>::ValueByName(name, TextNodeAligment(99)));
        QCOMPARE(actual, value);
    }

    void enumTablesRoundTrip()
    {
        auto check = [](const auto& table, int expectedSize) {
            using Table = std::decay_t<decltype(table)>;
            QCOMPARE(int(table.byValue().size()), expectedSize);
            for (int v = 0; v < expectedSize; ++v) {
                QCOMPARE(table.byValue()[size_t(v)].first, v);  // values 0..n-1, sorted
            }
            for (size_t i = 1; i < table.byName().size(); ++i)
                QVERIFY(table.byName()[i - 1].second < table.byName()[i].second);
            for (const auto& entry : table.byValue()) {
                using T = decltype(Table::ValueByName(std::string(), {}));
                QCOMPARE(int(Table::ValueByName(entry.second, T(-7))), entry.first);
                QCOMPARE(std::string(Table::ToString(T(entry.first))), entry.second);
            }
        };
        check(EnumStrings<NodeType>::gSingleton(), 5);
        check(EnumStrings<NodePathType>::gSingleton(), 5);
        check(EnumStrings<NodeMergeType>::gSingleton(), 9);
        check(EnumStrings<TextNodeAligment>::gSingleton(), 3);
        check(EnumStrings<TextNodeStyle>::gSingleton(), 8);
        check(EnumStrings<NodeCutType>::gSingleton(), 14);
        QCOMPARE(EnumStrings<NodeType>::ToString(NodeType::InvalidNode), "InvalidNode");
        QCOMPARE(EnumStrings<NodeCutType>::ToString(NodeCutType::EmptyCut), "EmptyCut");
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgVocabulary)
#include "tst_svg_vocabulary.moc"
