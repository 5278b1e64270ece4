// Texts in the scripts people write: Latin and CJK placed character by
// character as before, Arabic joined and Hebrew read from right to left, a
// mixed line with each run in its own order, characters the chosen font
// lacks drawn from a font that has them. Each text's outline is compared
// with what Qt itself draws of the same characters in the same font; saved
// as SVG and as a project, each text reopens with its characters, drawn as
// before.

#include "text_fixtures.h"

#include "../painted_design.h"
#include "../project_reopen.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>


using namespace textfx;

namespace {

constexpr int kPixels = 48;
const QSize kSheet(900, 130);
const QPointF kPen(20, 85);

bool installed(const QString& family)
{
    return QRawFont::fromFont(QFont(family)).familyName() == family;
}

// The fonts of the computer these texts are drawn in are dependencies of
// the build (scripts/install-deps.sh installs them): a missing one fails
// the row, naming its package, instead of leaving the script untested.
QString missingFont(const QString& family)
{
    if (installed(family))
        return QString();
    static const QHash<QString, QString> packages = {
        {QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("fonts-noto-cjk")},
        {QStringLiteral("Nimbus Sans"), QStringLiteral("fonts-urw-base35")}};
    const QString package = packages.value(family);
    if (package.isEmpty())
        return QStringLiteral("the font \"%1\" did not load").arg(family);
    return QStringLiteral("the computer has no font \"%1\": scripts/install-deps.sh installs it (%2)")
        .arg(family, package);
}

// Pixels at least half covered.
QVector<bool> inkOf(const QImage& picture)
{
    QVector<bool> ink(picture.width() * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink[y * picture.width() + x] = qGray(picture.pixel(x, y)) < 128;
    return ink;
}

QImage blankSheet()
{
    QImage picture(kSheet, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// What Qt draws of the characters in the font from the pen, left to right.
QImage drawnByQt(const QString& characters, const QFont& font)
{
    QImage picture = blankSheet();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kPen, characters);
    return picture;
}

QImage filled(const QPainterPath& outline)
{
    QImage picture = blankSheet();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
    return picture;
}

// The share of the ink of `a` with ink of `b` at most a pixel away (edges
// of thin strokes fall on either side of a pixel's half).
double inkNear(const QImage& a, const QImage& b)
{
    const QVector<bool> inkA = inkOf(a), inkB = inkOf(b);
    const int w = a.width(), h = a.height();
    int ink = 0, near = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inkA[y * w + x])
                continue;
            ++ink;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < w && ny < h && inkB[ny * w + nx];
                }
            near += found ? 1 : 0;
        }
    return ink ? double(near) / ink : 0.0;
}

// How far two pictures show the same ink: the smaller share of either's
// ink near the other's.
double agreement(const QImage& a, const QImage& b)
{
    return std::min(inkNear(a, b), inkNear(b, a));
}

// The same elements, each point within 1/32 of a unit (the document's
// glyph outlines round some curve controls of large glyphs by 1/64).
bool sameElements(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i), f = b.elementAt(i);
        if (e.type != f.type || std::fabs(e.x - f.x) > 1.0 / 32 || std::fabs(e.y - f.y) > 1.0 / 32)
            return false;
    }
    return true;
}

QString withoutIds(const std::wstring& text)
{
    return ws(text).remove(QRegularExpression(QStringLiteral(" (id|layer-id)=\"[^\"]*\"")));
}

CSVGElementText* firstText(CSVGDocument& document)
{
    std::vector<CSVGElement*> all;
    document.GetRootSVGElement()->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (auto* text = dynamic_cast<CSVGElementText*>(e))
            return text;
    return nullptr;
}

// The picture of what the document paints, its design spread over the
// picture's width.
QImage pictureOf(CSVGDocument& document)
{
    const QList<painted::Fill> drawn = painted::fills(document);
    return painted::picture(drawn, painted::frameOf(drawn));
}

QStringList projectTexts(const QJsonArray& contents)
{
    QStringList texts;
    for (const QJsonValue& value : contents) {
        const QJsonObject node = value.toObject();
        if (node.value("type").toString() == QLatin1String("Text"))
            texts << node.value("textInfo").toObject().value("text").toString();
        texts += projectTexts(node.value("groupInfo").toObject().value("contents").toArray());
    }
    return texts;
}

}  // namespace

class TestSvgTextScripts : public QObject {
    Q_OBJECT

    // A text of the characters in the family, laid out from the pen, in
    // the document.
    static CSVGElementText* laidOut(CSVGDocument& document, const QString& characters, const QString& fontFamily)
    {
        CSVGElementText* t =
            text(&document, characters.toStdWString(), {{L"font-size", L"48px"}, {L"x", L"20"}, {L"y", L"85"}});
        t->setAttribute(L"font-family", fontFamily.toStdWString(), false);
        t->resetPath(false);
        return t;
    }

private slots:
    void initTestCase() { QVERIFY(!family().isEmpty()); }

    void outlineIsWhatQtDraws_data()
    {
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<bool>("oneByOne");
        QTest::newRow("Latin, kerned pairs") << "DejaVu Sans" << QStringLiteral("Dorvik cuts AVA") << true;
        QTest::newRow("CJK") << "Noto Sans CJK SC" << QStringLiteral("设计与切割") << true;
        QTest::newRow("CJK in a font without it") << family() << QStringLiteral("ab设计cd") << false;
        QTest::newRow("Arabic") << "DejaVu Sans" << QStringLiteral("مرحبا بكم") << false;
        QTest::newRow("Arabic ligature and a mark") << "DejaVu Sans" << QStringLiteral("السلامُ عليكم") << false;
        QTest::newRow("Hebrew") << "DejaVu Sans" << QStringLiteral("שלום עולם") << false;
        QTest::newRow("Hebrew in a font without it") << family() << QStringLiteral("שלום") << false;
        QTest::newRow("mixed line") << "DejaVu Sans" << QStringLiteral("Dorvik مرحبا 2026") << false;
        QTest::newRow("Arabic in a font without it") << "Nimbus Sans" << QStringLiteral("نص") << false;
    }
    void outlineIsWhatQtDraws()
    {
        QFETCH(QString, fontFamily);
        QFETCH(QString, characters);
        QFETCH(bool, oneByOne);
        QVERIFY2(installed(fontFamily), qPrintable(missingFont(fontFamily)));
        CSVGDocument document;
        CSVGElementText* t = laidOut(document, characters, fontFamily);
        CSVGElementTextContent* run = t->GetTextContentArray().first();
        QFont font = run->layoutFont();
        const double shared = agreement(filled(t->GetOriginalPath()), drawnByQt(characters, font));
        QVERIFY2(shared > 0.97, qPrintable(QStringLiteral("%1 of the ink shared").arg(shared)));
        // Every character is drawn (no box of a missing glyph).
        QCOMPARE(run->getGlyphOrigins().size(), characters.size());
        if (!oneByOne)
            return;
        // Scripts placed character by character keep each glyph where it
        // was: the font's own outline of the character alone at its pen.
        font.setUnderline(false);
        const QMap<int, QPointF> origins = run->getGlyphOrigins();
        for (int i = 0; i < characters.size(); ++i) {
            QPainterPath alone;
            alone.addText(origins.value(i + 1), font, characters.mid(i, 1));
            QVERIFY2(sameElements(run->getBasePaths().value(i + 1), alone), qPrintable(characters.mid(i, 1)));
        }
    }

    // In "Dorvik مرحبا 2026" the Latin word and the number read from left
    // to right, the Arabic word from right to left, the number after it in
    // the right-to-left run; a click on a letter's start puts the caret
    // before it.
    void runsReadInTheirOrder()
    {
        QVERIFY2(installed(QStringLiteral("DejaVu Sans")), qPrintable(missingFont(QStringLiteral("DejaVu Sans"))));
        const QString characters = QStringLiteral("Dorvik مرحبا 2026");
        CSVGDocument document;
        CSVGElementTextContent* run =
            laidOut(document, characters, QStringLiteral("DejaVu Sans"))->GetTextContentArray().first();
        const QMap<int, CSVGRectF> boxes = run->getBaseBoundingRects();
        const auto left = [&](int i) { return boxes.value(i).x; };
        struct Word {
            int first, last;
            bool rightToLeft;
        };
        for (const Word& word : {Word{1, 6, false}, Word{8, 12, true}, Word{14, 17, false}}) {
            for (int i = word.first; i <= word.last; ++i) {
                QVERIFY2(run->runsRightToLeft(i) == word.rightToLeft, qPrintable(QString::number(i)));
                if (i > word.first)
                    QVERIFY2(word.rightToLeft ? left(i) < left(i - 1) : left(i) > left(i - 1),
                             qPrintable(QString::number(i)));
            }
        }
        QVERIFY(left(6) < left(17));   // Dorvik, then the number
        QVERIFY(left(17) < left(12));  // the number left of the Arabic word
        const CSVGRectF alif = boxes.value(8);
        const float middle = alif.y + alif.height / 2;
        QCOMPARE(run->GetTextBoxIndex(alif.x + alif.width * 0.9f, middle), 7);
        QCOMPARE(run->GetTextBoxIndex(alif.x + alif.width * 0.1f, middle), 8);

        // A text that starts from the right has its caret box there.
        CSVGElementTextContent* hebrew =
            laidOut(document, QStringLiteral("שלום"), QStringLiteral("DejaVu Sans"))->GetTextContentArray().first();
        const QMap<int, CSVGRectF> letters = hebrew->getBaseBoundingRects();
        QVERIFY(letters.value(1).x > letters.value(4).x);
        QCOMPARE(letters.value(0).x, letters.value(1).x + letters.value(1).width);
    }

    void savedAndReopenedUnchanged_data()
    {
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Arabic") << "DejaVu Sans" << QStringLiteral("مرحبا بكم") << "start";
        QTest::newRow("Hebrew, anchored at the middle") << "DejaVu Sans" << QStringLiteral("שלום עולם") << "middle";
        QTest::newRow("mixed line, anchored at the end")
            << "DejaVu Sans" << QStringLiteral("Dorvik مرحبا 2026") << "end";
        QTest::newRow("Arabic in a font without it") << "Nimbus Sans" << QStringLiteral("نص") << "start";
        QTest::newRow("Latin") << "DejaVu Sans" << QStringLiteral("Dorvik") << "start";
    }
    void savedAndReopenedUnchanged()
    {
        QFETCH(QString, fontFamily);
        QFETCH(QString, characters);
        QFETCH(QString, anchor);
        QVERIFY2(installed(fontFamily), qPrintable(missingFont(fontFamily)));
        CSVGDocument design;
        design.LoadSVGBuff(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"100\" "
                                          "viewBox=\"0 0 400 100\"><text x=\"200\" y=\"60\" text-anchor=\"%1\" "
                                          "style=\"font-family:'%2';font-size:32px;fill:#202020\">%3</text></svg>")
                               .arg(anchor, fontFamily, characters)
                               .toStdWString(),
                           QStringLiteral("scripts"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(projectfx::settled(design));
        const QImage picture = pictureOf(design);
        QString why;

        // The SVG file: brought in again, the same characters drawn the
        // same, and written again as it was.
        const std::wstring saved = design.ToFileXml();
        QVERIFY(ws(saved).contains(characters));
        CSVGDocument fromFile;
        fromFile.LoadSVGBuff(saved, QStringLiteral("scripts"), {}, {}, MaterialType_UserSvg, 0);
        QVERIFY(projectfx::settled(fromFile));
        QVERIFY(firstText(fromFile));
        QCOMPARE(ws(firstText(fromFile)->GetText()), characters);
        QVERIFY2(painted::samePicture(picture, pictureOf(fromFile), why),
                 qPrintable(QStringLiteral("from the SVG file: ") + why));
        QCOMPARE(withoutIds(fromFile.ToFileXml()), withoutIds(saved));

        // The project: its text node holds the characters; opened, they are
        // drawn the same.
        CSVGDocument fromProject;
        QByteArray json;
        QVERIFY(projectfx::reopen(design, fromProject, json));
        QCOMPARE(projectTexts(QJsonDocument::fromJson(json).object().value("contents").toArray()),
                 QStringList{characters});
        QVERIFY(firstText(fromProject));
        QCOMPARE(ws(firstText(fromProject)->GetText()), characters);
        QVERIFY2(painted::samePicture(picture, pictureOf(fromProject), why),
                 qPrintable(QStringLiteral("from the project: ") + why));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextScripts)
#include "tst_svg_text_scripts.moc"
