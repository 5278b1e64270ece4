// One class rule of a style sheet: declaration parsing, lookups, the ids its
// fill refers to, and copies.

#include "TestSupport.h"

#include "SVGElementStyleClass.h"

#include <QMap>
#include <QString>

#include <memory>

using NameMap = QMap<QString, QString>;

namespace {

NameMap byName(const QMap<std::wstring, std::wstring>& attrs)
{
    NameMap out;
    for (auto it = attrs.constBegin(); it != attrs.constEnd(); ++it)
        out.insert(QString::fromStdWString(it.key()), QString::fromStdWString(it.value()));
    return out;
}

}  // namespace

class TestSvgStyleClassRule : public QObject {
    Q_OBJECT

private slots:
    void declarations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NameMap>("expected");
        QTest::newRow("blanks around") << "fill:#ff0000; stroke : #000"
                                       << NameMap{{"fill", "#ff0000"}, {"stroke", "#000"}};
        QTest::newRow("leading breaks") << "\n\t  \r\nfill:red" << NameMap{{"fill", "red"}};
        QTest::newRow("inner space kept") << "font-family:Arial Black;" << NameMap{{"font-family", "Arial Black"}};
        QTest::newRow("colon-less reuses name") << "fill:red;stroke" << NameMap{{"fill", ""}};
        QTest::newRow("colon-less first") << "stroke" << NameMap{{"", ""}};
        QTest::newRow("name passes semicolon") << "a;b:c" << NameMap{{"a;b", "c"}};
        QTest::newRow("value ends at tab") << "fill:red\tstroke:blue" << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("value ends at CR") << "fill:red\rstroke:blue" << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("separator runs") << "fill:red ;;\n;stroke:blue;;"
                                        << NameMap{{"fill", "red"}, {"stroke", "blue"}};
        QTest::newRow("empty value") << "fill:;stroke:blue" << NameMap{{"fill", ""}, {"stroke", "blue"}};
        QTest::newRow("colon in value") << "fill:url(#a:b)" << NameMap{{"fill", "url(#a:b)"}};
        QTest::newRow("only blanks") << " \t\n" << NameMap{};
    }
    void declarations()
    {
        QFETCH(QString, text);
        QFETCH(NameMap, expected);
        const std::wstring buffer = text.toStdWString();
        CSVGElementStyleClass rule;
        rule.parseClass(L"old:value");
        rule.parseClass(buffer.c_str());
        QCOMPARE(byName(rule.getAttrs()), expected);
        QCOMPARE(QString::fromStdWString(rule.getText()), text);
        QCOMPARE(buffer, text.toStdWString());  // the buffer is only read
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            if (!it.key().isEmpty())
                QCOMPARE(QString::fromStdWString(rule.getAttr(it.key().toStdWString())), it.value());
        QVERIFY(rule.getAttr(L"old").empty());
    }

    void nullAndEmptyBuffers()
    {
        CSVGElementStyleClass rule;
        QVERIFY(rule.getName().empty() && rule.getText().empty() && rule.getAttrs().isEmpty());
        rule.parseClass(L"fill:red");
        rule.parseClass(nullptr);
        QCOMPARE(QString::fromStdWString(rule.getAttr(L"fill")), QStringLiteral("red"));
        QCOMPARE(QString::fromStdWString(rule.getText()), QStringLiteral("fill:red"));
        rule.parseClass(L"");
        QVERIFY(rule.getAttrs().isEmpty());
        QVERIFY(rule.getText().empty());
        QVERIFY(rule.getAttr(L"").empty());
    }

    void urlIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("fill url") << "fill:url(#g1)" << QStringList{"g1"};
        QTest::newRow("fill url with blanks") << "stroke:#000; fill: url(#grad_2) " << QStringList{"grad_2"};
        QTest::newRow("stroke url") << "stroke:url(#g1)" << QStringList{};
        QTest::newRow("plain fill") << "fill:#123456" << QStringList{};
        QTest::newRow("no fill") << "opacity:0.5" << QStringList{};
    }
    void urlIds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        CSVGElementStyleClass rule;
        rule.parseClass(text.toStdWString().c_str());
        QStringList got;
        for (const std::wstring& id : rule.GetUrlIDs())
            got << QString::fromStdWString(id);
        QCOMPARE(got, ids);
    }

    void cloneIsIndependent()
    {
        CSVGElementStyleClass rule;
        rule.setName(L"st0");
        rule.parseClass(L"fill:red;stroke:blue");
        std::unique_ptr<CSVGElementStyleClass> copy(rule.Clone());
        QCOMPARE(QString::fromStdWString(copy->getName()), QStringLiteral("st0"));
        QCOMPARE(QString::fromStdWString(copy->getText()), QStringLiteral("fill:red;stroke:blue"));
        QCOMPARE(byName(copy->getAttrs()), (NameMap{{"fill", "red"}, {"stroke", "blue"}}));
        rule.setName(L"st1");
        rule.parseClass(L"fill:green");
        QCOMPARE(QString::fromStdWString(copy->getName()), QStringLiteral("st0"));
        QCOMPARE(QString::fromStdWString(copy->getAttr(L"fill")), QStringLiteral("red"));
        QCOMPARE(QString::fromStdWString(copy->getAttr(L"stroke")), QStringLiteral("blue"));
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgStyleClassRule)
#include "tst_svg_styleclass_rule.moc"
