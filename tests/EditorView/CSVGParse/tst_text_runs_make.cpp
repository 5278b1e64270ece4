// The make list of a text of runs (tspans of sizes and colours of their
// own) before and after a save: a project keeps such a text as a group of
// texts, one a run, and the make cuts those as it cuts the text they were.
// The runs cut from one material are one piece, their places relative to
// each other kept (on their common baseline); a base or ripple cut takes its
// material by colour, so runs of other colours are pieces of their own.
// The pieces are the same, outline for outline, before the save, after it
// and after a second one.

#include "TestSupport.h"

#include "../project_reopen.h"
#include "parse_fixtures.h"

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGDocument/SVGDocument.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>

namespace {

// A user's SVG of one text of runs (`body`, in the font shipped with the
// tests).
std::wstring runsSvg(const QString& body)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\" viewBox=\"0 0 400 200\">"
               "<text style=\"font-family:'%1';font-size:16px;fill:#202020\" x=\"10\" y=\"100\">%2</text>"
               "</svg>")
        .arg(testFontFamily(), body)
        .toStdWString();
}


// A make piece: what it is cut from, its characters and its outline.
struct Piece {
    QString material;
    QString text;
    QPainterPath outline;
};

QList<Piece> piecesOf(CSVGDocument& document)
{
    QList<Piece> pieces;
    for (const STRUCT_ELEMENT_DATA& record : document.getMakeELementData()) {
        QString material = record.attrs.value(QStringLiteral("ctype"));
        if (material == QLatin1String("_ct_jc") || material == QLatin1String("_ct_bw"))
            material += QLatin1Char(' ') + record.attrs.value(QStringLiteral("fill")).toUpper();
        pieces.append({material, QString(record.text).remove(QLatin1Char('\r')), record.path});
    }
    return pieces;
}

// The pixels where one outline and not the other is drawn, out of those
// either draws, in a picture of the frame.
double unshared(const QPainterPath& a, const QPainterPath& b, const QRectF& frame)
{
    QImage picture(frame.size().toSize() + QSize(2, 2), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.translate(-frame.topLeft() + QPointF(1, 1));
    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillPath(a, QColor(255, 0, 0));
    painter.fillPath(b, QColor(0, 255, 0));
    painter.end();
    int either = 0;
    int one = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const bool inA = qRed(p) > 127;
            const bool inB = qGreen(p) > 127;
            either += inA || inB;
            one += inA != inB;
        }
    return either ? double(one) / either : 1.0;
}

QString differ(const QList<Piece>& expected, const QList<Piece>& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 pieces instead of %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Piece& e = expected.at(i);
        const Piece& a = actual.at(i);
        if (e.material != a.material || e.text != a.text)
            return QStringLiteral("piece %1 is \"%2\" of %3 instead of \"%4\" of %5")
                .arg(i + 1)
                .arg(a.text, a.material, e.text, e.material);
        const QRectF frame = e.outline.boundingRect().united(a.outline.boundingRect());
        const double share = unshared(e.outline, a.outline, frame);
        if (share > 0.01)
            return QStringLiteral("piece %1 (\"%2\") lies elsewhere: %3 of its pixels not shared")
                .arg(i + 1)
                .arg(e.text)
                .arg(share);
    }
    return QString();
}

}  // namespace

class TestTextRunsMake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void runsAreCutAsDrawnBeforeAndAfterASave_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("pieces");  // each piece's characters and material, in make order
        const QString sizes =
            "<tspan style=\"font-size:60px\">Big</tspan><tspan style=\"font-size:30px\">small</tspan>"
            "<tspan style=\"font-size:80px\">Huge</tspan>";
        const QString colours =
            "<tspan style=\"font-size:60px\">Big</tspan><tspan "
            "style=\"font-size:30px;fill:#ff0000\">small</tspan><tspan "
            "style=\"font-size:80px;fill:#0000ff\">Huge</tspan>";
        QTest::newRow("sizes of one colour, base cut: one piece")
            << "_ct_jc" << sizes << QStringList{"BigsmallHuge _ct_jc #202020"};
        QTest::newRow("three colours, base cut: a piece a colour")
            << "_ct_jc" << colours << QStringList{"Big _ct_jc #202020", "small _ct_jc #FF0000", "Huge _ct_jc #0000FF"};
        QTest::newRow("three colours, ripple cut: a piece a colour")
            << "_ct_bw" << colours << QStringList{"Big _ct_bw #202020", "small _ct_bw #FF0000", "Huge _ct_bw #0000FF"};
        QTest::newRow("two runs of one colour about another")
            << "_ct_jc"
            << "<tspan style=\"font-size:60px\">Big</tspan><tspan style=\"font-size:30px;fill:#ff0000\">small</tspan>"
               "<tspan style=\"font-size:80px\">Huge</tspan>"
            << QStringList{"BigHuge _ct_jc #202020", "small _ct_jc #FF0000"};
        QTest::newRow("three colours drawn with the pen: one piece")
            << "_ct_hb" << colours << QStringList{"BigsmallHuge _ct_hb"};
    }

    void runsAreCutAsDrawnBeforeAndAfterASave()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, body);
        QFETCH(QStringList, pieces);
        CSVGDocument first;
        first.LoadSVGBuff(runsSvg(body), QStringLiteral("runs"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(projectfx::settled(first));
        for (CSVGElement* leaf : first.GetRootSVGElement()->GetAllChildElementByGroup())
            leaf->setAttribute(L"ctype", ctype.toStdWString(), true);
        const QList<Piece> drawn = piecesOf(first);
        QStringList shown;
        for (const Piece& piece : drawn)
            shown << piece.text + QLatin1Char(' ') + piece.material;
        QCOMPARE(shown, pieces);

        CSVGDocument second;
        QByteArray json;
        QVERIFY(projectfx::reopen(first, second, json));
        // The project holds the text as its runs, a text each, grouped.
        const QJsonArray contents = QJsonDocument::fromJson(json).object().value("contents").toArray();
        QCOMPARE(contents.size(), 1);
        const QJsonObject group = contents.first().toObject().value("groupInfo").toObject();
        QCOMPARE(group.value("contents").toArray().size(), 3);
        QVERIFY(group.value("textRuns").toBool());
        QString why = differ(drawn, piecesOf(second));
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("reopened: ") + why));

        CSVGDocument third;
        QByteArray again;
        QVERIFY(projectfx::reopen(second, third, again));
        why = differ(drawn, piecesOf(third));
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("reopened twice: ") + why));
    }

    // A group of texts the user made is no text of runs: its texts are cut
    // each on its own, before and after a save.
    void aGroupOfTextsStaysTextsOfTheirOwn()
    {
        CSVGDocument first;
        const std::wstring svg =
            QStringLiteral(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\" viewBox=\"0 0 400 200\">"
                "<g><text style=\"font-family:'%1';font-size:40px\" x=\"10\" y=\"60\">One</text>"
                "<text style=\"font-family:'%1';font-size:40px\" x=\"10\" y=\"140\">Two</text></g></svg>")
                .arg(testFontFamily())
                .toStdWString();
        first.LoadSVGBuff(svg, QStringLiteral("texts"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(projectfx::settled(first));
        QCOMPARE(first.getMakeELementData().size(), 2);
        CSVGDocument second;
        QByteArray json;
        QVERIFY(projectfx::reopen(first, second, json));
        QVERIFY(!json.contains("textRuns"));
        QCOMPARE(second.getMakeELementData().size(), 2);
    }
};

DORVIK_TEST_GUI_MAIN(TestTextRunsMake)
#include "tst_text_runs_make.moc"
