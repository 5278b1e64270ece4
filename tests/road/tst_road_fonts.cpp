// A person's fonts stay with their texts, from an empty home folder and by
// what shows on the screen only: a phrase set to a font of this computer
// from the font panel, another set to a script font and a text of an SVG
// file in a third one, saved on this computer, the canvas replaced by a new
// one, the project opened again from its card and once more over itself:
// each time the glyphs are those that were drawn before the save, outline
// for outline.

#include "TestSupport.h"

#include "RoadApp.h"
#include "road_design_file.h"

#include "jxfont_view.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QTemporaryDir>
#include <QWebEngineView>

namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

// The glyph outlines of the canvas, as the make road takes them.
QList<road::Outline> canvasGlyphs()
{
    return road::canvasOutlines(app().designWindow()->getMakeELementData());
}

// The button of the main page's box (the box is a page of its own).
bool answerBox(const QString& button)
{
    QWidget* box = app().window()->msgBoxContainer();
    if (!testsupport::waitUntil([box] { return box && box->isVisible(); }))
        return false;
    return road::clickPageText(app().window()->msgBoxView(), button)
           && testsupport::waitUntil([box] { return !box->isVisible(); });
}

// Home, then the project's card's Open (with Replace when the box asks):
// true once the canvas holds `elements` elements again.
bool openFromItsCard(int elements, bool replace)
{
    if (!road::clickText(QStringLiteral("Home")))
        return false;
    app().clearPageMessages();
    if (!road::clickPageText(app().mainPage(), QStringLiteral("Open")))
        return false;
    if (replace && !answerBox(QStringLiteral("Replace")))
        return false;
    return app().waitForPageMessage(QStringLiteral("ProjectLoadingCompleted"))
           && testsupport::waitUntil([elements] { return app().canvasElementCount() == elements; });
}

}  // namespace

class TestRoadFonts : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QList<road::Outline> m_drawn;

    // The glyphs on the canvas are those drawn before the save.
    static void compareWithDrawn(const QList<road::Outline>& drawn)
    {
        const road::GeometryReport report =
            road::compareOutlines(canvasGlyphs(), drawn, road::Placement::AsGiven, 0.05);
        QVERIFY2(report.ok(), qPrintable(report.text()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        road::RoadApp::startAsNewUser();
        QVERIFY(app().isRunning());
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        // No machine is at hand, and leaving the guide asks for none.
        QVERIFY(!app().connectionDialogShown());
    }

    // The phrase "Hello" in DejaVu Sans and once more in the script font
    // Z003 from the font panel, a text of a file in DejaVu Serif; saved on
    // this computer.
    void saveTextsInFontsOfTheComputer()
    {
        QVERIFY(app().openCanvas());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Hello")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 1, 60000);
        const QList<road::Outline> inTheDefaultFont = canvasGlyphs();
        QVERIFY(app().chooseComputerFont(QStringLiteral("Source Han Sans"), QStringLiteral("DejaVu Sans")));
        // The font panel stays open for another choice; its close mark.
        auto* panel = qobject_cast<JxFontWidget*>(road::visibleWidget(QStringLiteral("Loading failed"))->window());
        QVERIFY(panel);
        QVERIFY(road::clickWidget(panel->closeButton()));
        QTRY_VERIFY(!panel->isVisible());
        // The glyphs changed: a comparison with the drawn ones tells the
        // fonts apart.
        QVERIFY(!road::compareOutlines(canvasGlyphs(), inTheDefaultFont, road::Placement::AsGiven, 0.05).ok());

        // A second "Hello", in the script font of this computer.
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Hello")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 2, 60000);
        const QList<road::Outline> secondInTheDefaultFont = canvasGlyphs();
        // The computer has the font from two foundries: the list names it
        // once, by its family.
        QVERIFY(app().chooseComputerFont(QStringLiteral("Source Han Sans"), QStringLiteral("Z003")));
        QVERIFY(road::clickWidget(panel->closeButton()));
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(!road::compareOutlines(canvasGlyphs(), secondInTheDefaultFont, road::Placement::AsGiven, 0.05).ok());

        const QString svg = road::writeDesignFile(
            m_files.path(), QStringLiteral("serif.svg"), 100, 30,
            QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Serif\" font-size=\"%3\" fill=\"#000000\""
                           " ctype=\"_ct_jc\">Serif</text>\n")
                .arg(road::canvasUnits(5), road::canvasUnits(20), road::canvasUnits(12)));
        QVERIFY(!svg.isEmpty());
        QVERIFY(app().uploadDesign(svg));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 3, 60000);
        m_drawn = canvasGlyphs();
        QVERIFY(app().saveOnThisComputer(QStringLiteral("Fonts")));
    }

    // A new canvas, then the project's card: the glyphs come back.
    void openedAgainFromItsCard()
    {
        QVERIFY(!m_drawn.isEmpty());
        QVERIFY(app().newCanvas());
        QVERIFY(openFromItsCard(3, false));
        compareWithDrawn(m_drawn);
    }

    // The card opened over the project itself: Replace, the same glyphs.
    void replacedByItself()
    {
        QVERIFY(!m_drawn.isEmpty());
        QVERIFY(openFromItsCard(3, true));
        compareWithDrawn(m_drawn);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadFonts)
#include "tst_road_fonts.moc"
