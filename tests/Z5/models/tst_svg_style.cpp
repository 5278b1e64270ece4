// The look of imported SVG shapes: colours, opacities, widths, dashes, the
// cascade of style blocks, "style", "class", presentation attributes and
// group inheritance.
#include "TestSupport.h"

#include "SvgFileParser.h"
#include "SvgStyle.h"

namespace {

// The first element of a document made of `body`, with optional style rules.
SvgElement firstElement(const QString& body, const QString& css = QString())
{
    const QString style = css.isEmpty() ? QString() : QStringLiteral("<style>%1</style>").arg(css);
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">%1%2</svg>").arg(style, body));
    return result.elements.value(0);
}

}  // namespace

class TestSvgStyle : public QObject {
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("name") << "red" << 1.0 << QColor(255, 0, 0);
        QTest::newRow("short hex") << "#0f0" << 1.0 << QColor(0, 255, 0);
        QTest::newRow("eight digits are alpha, red, green, blue") << "#ff000080" << 1.0 << QColor(0, 0, 128, 255);
        QTest::newRow("opacity replaces the alpha") << "#00ff00" << 0.5 << QColor(0, 255, 0, 128);
        QTest::newRow("opacity of 1.5 keeps full alpha") << "#00ff00" << 1.5 << QColor(0, 255, 0);
        QTest::newRow("negative opacity keeps full alpha") << "blue" << -0.5 << QColor(0, 0, 255);
        QTest::newRow("opacity 0 is transparent") << "blue" << 0.0 << QColor(0, 0, 255, 0);
        QTest::newRow("rgb") << "rgb(10, 20,30)" << 1.0 << QColor(10, 20, 30);
        QTest::newRow("rgba") << "rgba(255,0,0,0.25)" << 1.0 << QColor(255, 0, 0, 64);
        QTest::newRow("rgb out of range") << "rgb(300,0,0)" << 1.0 << QColor();
        QTest::newRow("rgb percentages") << "rgb(10%,0%,0%)" << 1.0 << QColor();
        QTest::newRow("none") << "none" << 1.0 << QColor();
        QTest::newRow("transparent") << "transparent" << 1.0 << QColor();
        QTest::newRow("empty") << "" << 1.0 << QColor();
        QTest::newRow("inherit") << "inherit" << 1.0 << QColor();
        QTest::newRow("currentColor") << "currentColor" << 1.0 << QColor();
        QTest::newRow("a reference") << "url(#g)" << 1.0 << QColor();
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(double, opacity);
        QFETCH(QColor, colour);
        const QColor got = SvgStyle::parseColor(text, opacity);
        QCOMPARE(got.isValid(), colour.isValid());
        if (colour.isValid()) {
            QCOMPARE(got.rgb(), colour.rgb());
            QVERIFY2(qAbs(got.alpha() - colour.alpha()) <= 1, qPrintable(QString::number(got.alpha())));
        }
    }

    void strokeWidths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("plain") << "2.5" << 2.5;
        QTest::newRow("millimetres dropped") << "0.5mm" << 0.5;
        QTest::newRow("pixels") << " 3px " << 3.0;
        QTest::newRow("percent") << "2%" << 2.0;
        QTest::newRow("keyword") << "thick" << 1.0;
        QTest::newRow("empty") << "" << 1.0;
    }
    void strokeWidths()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QCOMPARE(SvgStyle::parseStrokeWidth(text), width);
    }

    void noStyleAnywhere()
    {
        const SvgElement e = firstElement("<path d=\"M0 0 L5 5\"/>");
        QCOMPARE(e.fill, QColor(Qt::black));
        QVERIFY(!e.stroke.isValid());
        QCOMPARE(e.strokeWidth, 1.0);
        QCOMPARE(e.strokeStyle, 1);
        QVERIFY(e.fillRule.isEmpty());
    }

    void cascade_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("class rule over style") << "<rect class=\"a\" style=\"fill:red\"/>"
                                               << ".a{fill:blue}" << QColor(Qt::blue);
        QTest::newRow("attribute over class") << "<rect class=\"a\" style=\"fill:red\" fill=\"green\"/>"
                                              << ".a{fill:blue}" << QColor(0, 128, 0);
        QTest::newRow("later rule wins") << "<rect class=\"b a\"/>"
                                         << ".a{fill:red} .b{fill:blue}" << QColor(Qt::blue);
        QTest::newRow("only the name before the brace") << "<rect class=\"a\"/>"
                                                        << ".a, .b {fill:red}" << QColor(Qt::black);
        QTest::newRow("the name before the brace applies") << "<rect class=\"b\"/>"
                                                           << ".a, .b {fill:red}" << QColor(Qt::red);
        QTest::newRow("ids never match by id") << "<rect id=\"logo\"/>"
                                               << "#logo{fill:red}" << QColor(Qt::black);
        QTest::newRow("bare names match classes") << "<rect class=\"path\"/>"
                                                  << "path{fill:red}" << QColor(Qt::red);
        QTest::newRow("group fill inherits") << "<g fill=\"red\"><rect/></g>"
                                             << "" << QColor(Qt::red);
        QTest::newRow("group opacity does not") << "<g fill=\"red\" fill-opacity=\"0.5\"><rect/></g>"
                                                << "" << QColor(255, 0, 0, 255);
        QTest::newRow("own none beats the group") << "<g fill=\"red\"><rect fill=\"none\"/></g>"
                                                  << "" << QColor();
        QTest::newRow("group style through its class") << "<g class=\"k\"><rect/></g>"
                                                       << ".k{fill:#0000ff}" << QColor(Qt::blue);
        QTest::newRow("root inherits") << "<svg fill=\"red\"><rect/></svg>"
                                       << "" << QColor(Qt::red);
        QTest::newRow("nested groups: the inner wins") << "<g fill=\"red\"><g style=\"fill:blue\"><rect/></g></g>"
                                                       << "" << QColor(Qt::blue);
        QTest::newRow("after the group ends") << "<g fill=\"red\"></g><rect/>"
                                              << "" << QColor(Qt::black);
        QTest::newRow("own opacity") << "<rect fill=\"#00ff00\" fill-opacity=\"0.5\"/>"
                                     << "" << QColor(0, 255, 0, 128);
        QTest::newRow("percent opacity is unreadable") << "<rect fill=\"red\" fill-opacity=\"50%\"/>"
                                                       << "" << QColor(255, 0, 0, 0);
        QTest::newRow("style block in CDATA") << "<rect class=\"c\"/>"
                                              << "<![CDATA[ .c { fill : red ; } ]]>" << QColor(Qt::red);
    }
    void cascade()
    {
        QFETCH(QString, body);
        QFETCH(QString, css);
        QFETCH(QColor, fill);
        const SvgElement e = firstElement(body, css);
        QCOMPARE(e.fill.isValid(), fill.isValid());
        if (fill.isValid()) {
            QCOMPARE(e.fill.rgb(), fill.rgb());
            QVERIFY2(qAbs(e.fill.alpha() - fill.alpha()) <= 1, qPrintable(QString::number(e.fill.alpha())));
        }
    }

    void strokes()
    {
        SvgElement e = firstElement("<g stroke=\"#102030\" stroke-width=\"0.5mm\"><path d=\"M0 0 L1 1\"/></g>");
        QCOMPARE(e.stroke, QColor(0x10, 0x20, 0x30));
        QCOMPARE(e.strokeWidth, 0.5);
        e = firstElement("<path d=\"M0 0\" stroke=\"red\" stroke-opacity=\"0.25\" stroke-width=\"thick\"/>");
        QCOMPARE(e.stroke.alpha(), 64);
        QCOMPARE(e.strokeWidth, 1.0);
        e = firstElement("<path d=\"M0 0\" stroke=\"red\" stroke-dasharray=\"4 2\"/>");
        QCOMPARE(e.strokeStyle, 2);
        e = firstElement("<g stroke-dasharray=\"4\"><path d=\"M0 0\" stroke-dasharray=\"none\"/></g>");
        QCOMPARE(e.strokeStyle, 1);
        e = firstElement("<g stroke-dasharray=\"4\"><path d=\"M0 0\"/></g>");
        QCOMPARE(e.strokeStyle, 2);
        e = firstElement("<path d=\"M0 0\" class=\"s\"/>", ".s{stroke:blue;stroke-width:3}");
        QCOMPARE(e.stroke, QColor(Qt::blue));
        QCOMPARE(e.strokeWidth, 3.0);
    }

    void fillRuleIsKeptAsText()
    {
        QCOMPARE(firstElement("<path d=\"M0 0\" fill-rule=\"evenodd\"/>").fillRule, QStringLiteral("evenodd"));
        QCOMPARE(firstElement("<path d=\"M0 0\" style=\"fill-rule: nonzero\"/>").fillRule, QStringLiteral("nonzero"));
        QVERIFY(firstElement("<g fill-rule=\"evenodd\"><path d=\"M0 0\"/></g>").fillRule.isEmpty());
    }

    void styleRulesParsing()
    {
        const QList<SvgStyle::CssRule> rules = SvgStyle::parseStyleRules(
            "<STYLE type=\"text/css\">.a{fill:red;stroke:blue;opacity:0.5} #b { STROKE-WIDTH : 2 } c{}</STYLE>"
            "<style>.d{fill:red;fill:green}</style>");
        QCOMPARE(rules.size(), 4);
        QCOMPARE(rules[0].selector, QStringLiteral(".a"));
        QCOMPARE(rules[0].fill, QStringLiteral("red"));
        QCOMPARE(rules[0].stroke, QStringLiteral("blue"));
        QCOMPARE(rules[1].selector, QStringLiteral("#b"));
        QCOMPARE(rules[1].strokeWidth, QStringLiteral("2"));
        QCOMPARE(rules[2].selector, QStringLiteral("c"));
        QCOMPARE(rules[3].fill, QStringLiteral("green"));
        const SvgStyle::Declarations d = SvgStyle::parseStyleAttribute(" Fill : red ; opacity:0.5;");
        QCOMPARE(d.value("fill"), QStringLiteral("red"));
        QCOMPARE(d.value("opacity"), QStringLiteral("0.5"));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgStyle)
#include "tst_svg_style.moc"
