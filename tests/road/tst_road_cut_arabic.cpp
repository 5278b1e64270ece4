// An Arabic text cut as it is drawn, by a person of the Arabic interface:
// the canvas's Text button gives its text ("نص", in the default font, which
// has no Arabic letters), the person types "مرحبا بكم" over it, and Make,
// a material and Start cut it on a K8. The text's outline on the canvas, on
// the mat card and in what the machine received is the one Qt's own text
// layout gives those characters in that font: letters joined, read from
// right to left, none drawn as the box of a missing glyph.

#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "editorview.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "view_mainwindow.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

// Helpers of this test's own (the road tests share compile units).
namespace arabiccut {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

CSVGElementText* canvasText()
{
    CSVGDocument* document = app().designWindow() ? app().designWindow()->document() : nullptr;
    if (!document)
        return nullptr;
    std::vector<CSVGElement*> all;
    document->GetRootSVGElement()->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (auto* text = dynamic_cast<CSVGElementText*>(e))
            return text;
    return nullptr;
}

// The outline Qt's text layout gives the text's characters in the font of
// its run (its glyph runs in a left-to-right paragraph, joined into one
// area as the canvas joins glyphs), moved onto the text's outline on the
// canvas, as outlines in millimetres.
QList<road::Outline> shapedOutline(CSVGElementText* text)
{
    const QList<CSVGElementTextContent*> runs = text->GetTextContentArray();
    if (runs.isEmpty())
        return {};
    QTextLayout layout(QString::fromStdWString(text->GetText()), runs.first()->layoutFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QPainterPath laidOut;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        for (int i = 0; i < glyphs.size(); ++i)
            laidOut.addPath(run.rawFont().pathForGlyph(glyphs.at(i)).translated(run.positions().at(i)));
    }
    // The union flattens curves to a fraction of a unit: made large, its
    // edges stay on the glyphs' curves (the outlines compared are lines).
    const QTransform large = QTransform::fromScale(64, 64);
    laidOut = large.inverted().map(large.map(laidOut).simplified());
    const QPointF shown = text->GetPainterPath().boundingRect().topLeft();
    const QPointF at = laidOut.boundingRect().topLeft();
    const double toMm = 1.0 / road::kCanvasUnitsPerMm;
    const QTransform onCanvas =
        QTransform::fromTranslate(shown.x() - at.x(), shown.y() - at.y()) * QTransform::fromScale(toMm, toMm);
    return road::outlinesOf(onCanvas.map(laidOut), QStringLiteral("shaped"));
}

// The share of the shaped text's area the outlines cover (1 when they are
// the same shape; the same letters apart, from left to right, cover less
// than a fifth). Area,
// not contour by contour: letters that join only touch, and a union may
// leave them two contours or make them one.
constexpr double kSameShape = 0.97;

double coverOfShaped(const QList<road::Outline>& outlines, double toleranceMm = 0)
{
    return road::overlapShare(outlines, shapedOutline(canvasText()), toleranceMm, true);
}

// The canvas draws the text as Qt lays it out.
void canvasShowsTheShapedText()
{
    QVERIFY(canvasText());
    const double cover = coverOfShaped(road::canvasOutlines(app().designWindow()->getMakeELementData()));
    QVERIFY2(cover > kSameShape, qPrintable(QString::number(cover)));
}

}  // namespace arabiccut

class TestRoadCutArabic : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(arabiccut::app().isRunning()); }
    void cleanup() { arabiccut::app().unplugMachine(); }

    void typedArabicTextIsCutAsDrawn()
    {
        arabiccut::app().clearScriptProblems();
        testsupport::SimulatedFamilyMachine& machine = arabiccut::app().plugMachine(QStringLiteral("K8"));
        QVERIFY(machine.isValid());
        QVERIFY(arabiccut::app().connectMachine());
        QVERIFY(arabiccut::app().openCanvas());

        // The Text button's text, in the default font: its letters come from
        // a font that has them.
        QVERIFY(arabiccut::app().clickMainPage(QStringLiteral("#addTextBtn")));
        QTRY_COMPARE_WITH_TIMEOUT(arabiccut::app().canvasElementCount(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(arabiccut::canvasText(), 60000);
        QCOMPARE(QString::fromStdWString(arabiccut::canvasText()->GetText()), road::shown(QStringLiteral("Text")));
        arabiccut::canvasShowsTheShapedText();
        if (QTest::currentTestFailed())
            return;

        // Typed over it.
        const QString typed = QStringLiteral("مرحبا بكم");
        QTRY_VERIFY_WITH_TIMEOUT(arabiccut::app().designWindow()->editorView()->hasFocus(), 60000);
        road::typeText(typed);
        road::pressKey(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdWString(arabiccut::canvasText()->GetText()), typed, 60000);
        arabiccut::canvasShowsTheShapedText();
        if (QTest::currentTestFailed())
            return;
        const QList<STRUCT_ELEMENT_DATA> design = arabiccut::app().designWindow()->getMakeELementData();

        // The mat card shows the same outline.
        QVERIFY(arabiccut::app().make());
        const QList<MaterSetWidget*> mats = arabiccut::app().makePage()->findChildren<MaterSetWidget*>();
        QCOMPARE(mats.size(), 1);
        const double onMat = arabiccut::coverOfShaped(road::matOutlines(mats.first()->getElementInfos()));
        QVERIFY2(onMat > arabiccut::kSameShape, qPrintable(QString::number(onMat)));

        // Cut: one pass of the blade along every contour the canvas shows,
        // within the blade's compensation (see tst_road_cut), the shape of
        // the shaped text.
        QVERIFY(arabiccut::app().nextToMaterials());
        QVERIFY(arabiccut::app().chooseMaterialAndStart(QStringLiteral("materPbClickedCheckSuccess")));
        QTRY_VERIFY_WITH_TIMEOUT(arabiccut::app().isShown("makeDone"), 30000);
        QVERIFY2(arabiccut::app().scriptProblems().isEmpty(), qPrintable(arabiccut::app().scriptProblems().join('\n')));
        const QList<QByteArray> texts = arabiccut::app().receivedToolTexts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(machine.tagged->badPackets(), 0);
        const double bladeMm = 1.1;
        const QList<road::Outline> cut = road::decodePlt(texts.first(), (0.5 + 0.6) * road::kUnitsPerMm);
        const road::GeometryReport report = road::compareOutlines(
            cut, road::canvasOutlines(design), road::Placement::PerGroupOrQuarterTurn, 0.5 + bladeMm);
        QVERIFY2(report.ok(), qPrintable(report.text()));
        const double cutCover = arabiccut::coverOfShaped(cut, bladeMm);
        // Outside the band of the blade's compensation the cut covers the
        // shaped text as it covers the canvas's outline (0.93 of it).
        QVERIFY2(cutCover > 0.9, qPrintable(QString::number(cutCover)));
        QVERIFY(arabiccut::app().finishJob());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadCutArabic)
#include "tst_road_cut_arabic.moc"
