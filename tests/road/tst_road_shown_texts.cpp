#include "TestSupport.h"

#include "RoadApp.h"

#include "JxToolMenu.h"
#include "editorview.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include "JxConfigManager.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "JxMsgBox.h"
#include "JxUserInfoViewMgr.h"
#include "NumberText.h"
#include "ReadingOrder.h"
#include "UploadPageWindow.h"
#include "WindowControls.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QPushButton>
#include <QRegularExpression>

// What a person reads is text, never a text key: walking the pages and
// menus a new user opens with a K9 (the connection dialog from the title
// bar, searching, listing and with the machine connected, the home page,
// the user menu, every page of Settings, a new material with the machine's
// tools saved as "Thick vinyl", the blade pressure calibration from the
// Machine page through its cut to the leave prompt, the box that says the
// tool calibration is not for this machine, About, the sample project on the canvas with its
// right-click menu, AI Creation and the font panel offline, a picture
// through the upload wizard's pages, Make with its mat chooser and the make
// page's materials with the saved material's card, the file dialog of the
// upload in the program's language, and the questions
// about unsaved work: closing the window and the sample project over a
// changed canvas), no widget, QML item or
// web page shows a word made of a key's parts ("cut_pen",
// "foil_transfer_big", "cut_CustomMater"). Run in each other language
// (tst_road_shown_texts_<language>, some in smaller windows, see the
// folder's CMakeLists.txt), the same walk finds each text in that language
// and no text left in English where the language has its own.
// Every text shows whole where it shows: none is wider than its room, cut
// by what holds it or elided (road::textsCutOff).
// Afterwards the data folder holds nothing that others may read.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

// A word of lower-case letters and digits joined by "_" to more letters and
// digits, standing alone: the form of the program's text keys.
const QRegularExpression& keyWord()
{
    static const QRegularExpression key(
        QStringLiteral("(?<![\\w./@-])[a-z][a-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9](?![\\w./@-])"));
    return key;
}

// The shown texts that hold a key, with where they show.
QStringList keysShown()
{
    QStringList found;
    for (const QString& text : road::shownTexts())
        if (keyWord().match(text.section(QStringLiteral(": "), 1)).hasMatch())
            found << text;
    found.removeDuplicates();
    return found;
}

// The pressure calibration's window while it shows, else null.
QQuickItem* calibrationWindow()
{
    QQuickWidget* widget = jxSubWinManager::instance()->getCaliWidget();
    return widget && widget->isVisible() ? widget->rootObject() : nullptr;
}

// A click at the centre of the calibration window's item of that name.
bool clickInCalibration(const QString& objectName)
{
    QQuickItem* item = nullptr;
    const bool shown = testsupport::waitUntil(
        [&] {
            // The grid's cards are visual children, not object children.
            QList<QQuickItem*> items;
            if (QQuickItem* root = calibrationWindow())
                items << root;
            while (!items.isEmpty()) {
                item = items.takeFirst();
                if (item->objectName() == objectName && item->isVisible() && item->isEnabled())
                    return true;
                items += item->childItems();
            }
            item = nullptr;
            return false;
        },
        60000);
    if (!shown)
        return false;
    QQuickWidget* widget = jxSubWinManager::instance()->getCaliWidget();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return road::clickAt(widget->mapToGlobal(centre.toPoint()));
}

// Waits until the screen holds the text (a page, a card; an English text
// shows in the program's language), then checks that no key shows, nor a
// text left in English where the program's language has its own.
void checkNoKeys(const QString& where, const QString& englishFirst,
                 road::FitParts fitted = road::FitParts(road::FitPart::Widgets) | road::FitPart::Quick
                                         | road::FitPart::Pages)
{
    // As the screen's texts are read: white space, a no-break one too, as
    // one space.
    const QString shownFirst = road::shown(englishFirst).simplified();
    if (!shownFirst.isEmpty()) {
        QVERIFY2(testsupport::waitUntil(
                     [&shownFirst] {
                         for (const QString& text : road::shownTexts())
                             if (text.section(QStringLiteral(": "), 1).contains(shownFirst))
                                 return true;
                         return false;
                     },
                     60000),
                 qPrintable(where + QStringLiteral(": nothing shows ") + shownFirst));
    }
    const QStringList keys = keysShown();
    QVERIFY2(keys.isEmpty(),
             qPrintable(where + QStringLiteral(" shows keys:\n  ") + keys.join(QStringLiteral("\n  "))));
    const QStringList cut = road::textsCutOff(fitted);
    QVERIFY2(cut.isEmpty(),
             qPrintable(where + QStringLiteral(" does not show whole:\n  ") + cut.join(QStringLiteral("\n  "))));
    const QStringList english = road::textsLeftInEnglish(road::shownTexts());
    QVERIFY2(english.isEmpty(),
             qPrintable(where + QStringLiteral(" shows English where ") + road::roadLanguage()
                        + QStringLiteral(" has its own texts:\n  ") + english.join(QStringLiteral("\n  "))));
}


// The file dialog that shows (null when none shows within the time).
QFileDialog* shownFileDialog()
{
    QFileDialog* dialog = nullptr;
    testsupport::waitUntil(
        [&dialog] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<QFileDialog*>(top); found && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        },
        60000);
    return dialog;
}

// The file dialog speaks the program's language: its labels and buttons are
// Qt's own texts of that language (English only in English), and they show
// whole.
void checkFileDialog()
{
    QFileDialog* dialog = shownFileDialog();
    QVERIFY2(dialog, "no file dialog shows");
    const bool english = road::roadLanguage().startsWith(QLatin1String("en"));
    struct Shown {
        QString text;
        const char* context;
        const char* english;
    };
    QList<Shown> texts;
    for (const auto& [name, source] : {std::pair<const char*, const char*>{"lookInLabel", "Look in:"},
                                       {"fileNameLabel", "File &name:"},
                                       {"fileTypeLabel", "Files of type:"}}) {
        auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label && label->isVisible(), name);
        texts.append({label->text(), "QFileDialog", source});
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    texts.append({buttons->button(QDialogButtonBox::Open)->text(), "QFileDialog", "&Open"});
    texts.append({buttons->button(QDialogButtonBox::Cancel)->text(), "QPlatformTheme", "Cancel"});
    for (const Shown& shown : texts) {
        QCOMPARE(shown.text, QCoreApplication::translate(shown.context, shown.english));
        if (!english)
            QVERIFY2(shown.text != QLatin1String(shown.english),
                     qPrintable(QStringLiteral("the file dialog shows \"%1\" in English").arg(shown.english)));
    }
    // The folder it opens in is a path of the machine, not a text of the
    // program: its box may shorten it.
    QStringList cut = road::textsCutOff(road::FitPart::Widgets);
    cut.erase(std::remove_if(cut.begin(), cut.end(),
                             [](const QString& line) { return line.contains(QLatin1String("lookInCombo")); }),
              cut.end());
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("the file dialog does not show whole:\n  ") + cut.join(QStringLiteral("\n  "))));
}
}  // namespace

class TestRoadShownTexts : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(app().isRunning());
        QVERIFY(app().plugMachine(QStringLiteral("K9")).isValid());
    }

    void cleanupTestCase() { app().unplugMachine(); }

    // The title bar's machine button: the dialog searching, listing the
    // machine, then with the machine connected.
    void connectionDialog()
    {
        QVERIFY(road::clickText(road::shown(QStringLiteral("Connect machine"))));
        QVERIFY(testsupport::waitUntil([] { return app().connectionDialogShown(); }, 60000));
        checkNoKeys(QStringLiteral("the connection dialog"), QStringLiteral("Search for machine"));
        checkNoKeys(QStringLiteral("the connection dialog's list"), QStringLiteral("Simulated K9"));
        QVERIFY(app().connectInDialog());
        QVERIFY(testsupport::waitUntil([] { return !app().connectionDialogShown(); }, 60000));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Simulated K9"))));
        QVERIFY(testsupport::waitUntil([] { return app().connectionDialogShown(); }, 60000));
        checkNoKeys(QStringLiteral("the connection dialog with the machine"), QStringLiteral("Machine Details"));
        DeviceConnectionView* dialog = app().frame()->m_deviceHost->connectionView();
        QVERIFY(road::clickWidget(dialog->findChild<QWidget*>(QStringLiteral("btnClose"))));
        QVERIFY(testsupport::waitUntil([] { return !app().connectionDialogShown(); }, 60000));
    }

    void homePageAndUserMenu()
    {
        checkNoKeys(QStringLiteral("the home page"), QStringLiteral("Sample project"));
        QVERIFY(road::pointAtLoginButton());
        checkNoKeys(QStringLiteral("the user menu"), QStringLiteral("Firmware update"));
    }

    // Every page of Settings, and the material editor with the K9's tools;
    // the new material is kept under its name.
    void settingsPagesAndANewMaterial()
    {
        QVERIFY(road::openSettings());
        for (const QString& page : {QStringLiteral("Account"), QStringLiteral("General"), QStringLiteral("Machine"),
                                    QStringLiteral("Consumables")}) {
            QVERIFY(road::clickQuickText(road::shown(page)));
            checkNoKeys(QStringLiteral("Settings, ") + page, QString());
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("New material"))));
        checkNoKeys(QStringLiteral("the new material's tools"), QStringLiteral("Fine-Point Blade"));
        for (const QString& tool :
             {QStringLiteral("Pen"), QStringLiteral("Foil Transfer Tool – Thick"), QStringLiteral("Embossing die")})
            QVERIFY2(road::visibleQuickItem(road::shown(tool)), qPrintable(road::shown(tool)));
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Material name"))));
        road::typeText(QStringLiteral("Thick vinyl"));
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
        checkNoKeys(QStringLiteral("the consumables with the new material"), QStringLiteral("Thick vinyl"));
        road::pressKey(Qt::Key_Escape);
        QVERIFY(road::settingsClosed());
    }

    // The blade pressure calibration from the Machine page: the materials,
    // the page before the cut, the cut squares after it and the prompt of
    // leaving it; then the tool calibration, which a K9 does not offer.
    void calibration()
    {
        QVERIFY(road::openSettings());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Machine"))));
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Blade pressure calibration"))));
        // Should the window not come, what shows instead says why (the
        // connection dialog of a machine that went away, a prompt).
        QVERIFY2(testsupport::waitUntil([] { return calibrationWindow() != nullptr; }, 60000),
                 qPrintable(
                     QStringLiteral("no calibration window; the connection dialog %1; shown:\n  %2")
                         .arg(app().connectionDialogShown() ? QStringLiteral("shows") : QStringLiteral("does not show"),
                              road::shownTexts().join(QStringLiteral("\n  ")))));
        checkNoKeys(QStringLiteral("the calibration's materials"), QStringLiteral("Vinyl"));
        QVERIFY(clickInCalibration(QStringLiteral("card0")));
        QVERIFY(clickInCalibration(QStringLiteral("rightButton")));
        checkNoKeys(QStringLiteral("the page before the calibration"), QStringLiteral("Before the calibration"));
        QVERIFY(clickInCalibration(QStringLiteral("rightButton")));
        checkNoKeys(QStringLiteral("the cut squares"), QStringLiteral("Check the cut squares"));
        QVERIFY(clickInCalibration(QStringLiteral("closeButton")));
        checkNoKeys(QStringLiteral("the prompt of leaving the calibration"), QStringLiteral("Continue calibration"));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Exit"))));
        QVERIFY(testsupport::waitUntil([] { return calibrationWindow() == nullptr; }, 60000));

        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Blade calibration"))));
        checkNoKeys(QStringLiteral("the tool calibration on a K9"), QStringLiteral("Reconnect"));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Exit"))));
        QVERIFY(testsupport::waitUntil([] { return !road::visibleWidget(road::shown(QStringLiteral("Reconnect"))); },
                                       60000));
        road::pressKey(Qt::Key_Escape);
        QVERIFY(road::settingsClosed());
    }

    // About, from the user menu, without an answer of the server.
    void aboutDialog()
    {
        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("About Dorvik"))));
        checkNoKeys(QStringLiteral("About"), QStringLiteral("Could not check for updates"));
        // Closed by its close mark, as a person closes it.
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("\u00d7"))));
        QVERIFY(testsupport::waitUntil([] { return !JxMainFrame::install()->m_userInfoViewMgr->aboutView(); }, 60000));
    }

    void canvasAndItsMenu()
    {
        QVERIFY(app().clickMainPage(QStringLiteral("#sampleBtn")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 1; }, 60000));
        checkNoKeys(QStringLiteral("the canvas page"), QStringLiteral("Layers"));
        EditorView* canvas = app().designWindow()->editorView();
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
        const QPoint at = canvas->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas, &rightClick);
        Jxen::JxToolMenu* menu = app().designWindow()->toolMenu();
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 20000);
        checkNoKeys(QStringLiteral("the canvas's right-click menu"), QStringLiteral("Copy"));
        menu->hide();
    }

    // With a heart added to the sample, the questions about unsaved work:
    // the window's close button asks before closing (Cancel keeps it), and
    // the sample project asked for again asks before it replaces the canvas
    // (Don't save puts the sample back, nothing unsaved).
    void questionsAboutUnsavedWork()
    {
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Heart"))));
        QVERIFY(testsupport::waitUntil([] { return app().window()->tabButton(BAR_CANVAS_TAB)->isDirty(); }, 60000));
        QVERIFY(road::clickWidget(app().window()->windowControls()->closeButton()));
        QWidget* box = app().window()->msgBoxContainer();
        QVERIFY(testsupport::waitUntil([box] { return box && box->isVisible(); }, 60000));
        checkNoKeys(QStringLiteral("the close question"), QStringLiteral("Close Dorvik?"));
        road::RoadApp::evalIn(app().window()->msgBoxView(),
                              QStringLiteral("document.querySelector('#boxButtons [data-value=cancel]').click()"));
        QVERIFY(testsupport::waitUntil([box] { return !box->isVisible(); }, 60000));
        QVERIFY(app().window()->isVisible());

        QVERIFY(road::clickWidget(app().window()->tabButton(BAR_HOME_TAB)));
        QVERIFY(app().clickMainPage(QStringLiteral("#sampleBtn")));
        Jxen::JxMsgBox* question = nullptr;
        QVERIFY(testsupport::waitUntil(
            [&question] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<Jxen::JxMsgBox*>(top); shown && shown->isVisible())
                        question = shown;
                return question != nullptr;
            },
            60000));
        checkNoKeys(QStringLiteral("the save question"), QStringLiteral("Don't save"));
        QVERIFY(road::clickWidget(question->confirmButton()));
        QVERIFY(testsupport::waitUntil([] { return !app().window()->tabButton(BAR_CANVAS_TAB)->isDirty(); }, 60000));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 1; }, 60000));
    }

    // AI Creation beside the canvas, without the server.
    void aiCreation()
    {
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("AI Creation"))));
        // The panel's own texts (beside it the design window is left a
        // narrow strip of a small window).
        checkNoKeys(QStringLiteral("AI Creation"), QStringLiteral("Close AI Creation"),
                    road::FitParts(road::FitPart::Quick) | road::FitPart::Pages);
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Close AI Creation"))));
    }

    // The font panel, opened from the tool bar on a text, without its
    // catalogue.
    void fontPanel()
    {
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Hello"))));
        QWidget* fontButton = road::waitForWidget(road::shown(QStringLiteral("Source Han Sans")), 60000);
        QVERIFY(fontButton);
        QVERIFY(road::clickWidget(fontButton));
        checkNoKeys(QStringLiteral("the font panel"), QStringLiteral("Loading failed"));
        road::pressKey(Qt::Key_Escape);
    }

    // A picture through the upload wizard: the library, the edit page, the
    // conversion page, the layer page and the box that asks where uploads
    // are kept.
    void uploadWizard()
    {
        QImage picture(240, 160, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(20, 20, 90, 120, QColor(200, 30, 40));
        painter.setBrush(QColor(20, 80, 200));
        painter.drawEllipse(130, 30, 90, 90);
        painter.end();
        const QString path = m_dir.filePath(QStringLiteral("shapes.png"));
        QVERIFY(picture.save(path));
        const int before = app().canvasElementCount();
        const bool first = UploadPageWindow::asksWhereUploadsAreKept();
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Upload"))));
        checkNoKeys(QStringLiteral("the upload library"), QStringLiteral("Upload image(s)"));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Upload image(s)"))));
        checkFileDialog();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(road::chooseFileInDialog(path));
        checkNoKeys(QStringLiteral("the edit page"), QStringLiteral("Continue"));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Continue"))));
        checkNoKeys(QStringLiteral("the conversion page"), QStringLiteral("Choose how to convert the picture"));
        QVERIFY(testsupport::waitUntil(
            [] {
                QWidget* next = road::visibleWidget(road::shown(QStringLiteral("Continue")));
                return next && next->isEnabled();
            },
            60000));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Continue"))));
        checkNoKeys(QStringLiteral("the layer page"), QStringLiteral("Single layer"));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Single layer"))));
        QVERIFY(testsupport::waitUntil(
            [] {
                QWidget* upload = road::visibleWidget(road::shown(QStringLiteral("Upload")));
                return upload && upload->isEnabled();
            },
            60000));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Upload"))));
        if (first) {
            checkNoKeys(QStringLiteral("the upload setting box"), QStringLiteral("Save to This Device (Local)"));
            QVERIFY(app().confirmUploadSetting(first));
        }
        QVERIFY(app().waitForUploadOnCanvas(before, 120000));
    }

    // Make: the mat chooser, then the make page's materials, the saved
    // material's card among them (its name and its kind).
    void makeAndItsMaterials()
    {
        app().clearPageMessages();
        QVERIFY(app().clickMainPage(QStringLiteral("#canvasMakeBtn")));
        QVERIFY(testsupport::waitUntil([] { return app().shownMatChooser() || app().makePage()->isVisible(); }, 60000));
        if (QQuickItem* chooser = app().shownMatChooser()) {
            checkNoKeys(QStringLiteral("the mat chooser"), QStringLiteral("Choose a mat"));
            // Each mat's name with its size in brackets, whole on one line.
            QStringList titles;
            QList<QQuickItem*> items{chooser};
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeFirst();
                items += item->childItems();
                if (item->objectName() != QLatin1String("rowTitle") || !item->isVisible())
                    continue;
                const QString shown = item->property("text").toString();
                // The size reads width first in the language's direction.
                QVERIFY2(testsupport::numbersReadInOrder(shown, Qt::LayoutDirectionAuto,
                                                         QLocale().textDirection() == Qt::RightToLeft),
                         qPrintable(shown));
                const QString title = testsupport::withoutDirectionMarks(shown);
                titles << title;
                QVERIFY2(!title.contains(QLatin1String("( ")), qPrintable(title));
                QVERIFY2(item->property("lineCount").toInt() == 1 && !item->property("truncated").toBool(),
                         qPrintable(title));
            }
            // The usable size as the mat list gives it ("11,43x16,51cm"): the
            // numbers in the language's way, the unit word touching them.
            const QString usable = NumberText::number(11.43, 2) + QLatin1Char('x') + NumberText::number(16.51, 2)
                                   + road::shown(QStringLiteral("cm"));
            QVERIFY2(titles.contains(road::shown(QStringLiteral("On the short mat")) + QStringLiteral("\u00a0(")
                                     + usable + QLatin1Char(')')),
                     qPrintable(titles.join(QStringLiteral(", "))));
            QVERIFY(app().chooseOfferedMat());
        }
        QVERIFY(testsupport::waitUntil([] { return app().makePage() && app().makePage()->isVisible(); }, 60000));
        checkNoKeys(QStringLiteral("the make page's preview"), QStringLiteral("Mat settings"));
        QVERIFY(app().nextToMaterials());
        checkNoKeys(QStringLiteral("the make page's materials"), QStringLiteral("Thick vinyl"));
        QVERIFY(road::pageShowsText(app().mainPage(), road::shown(QStringLiteral("Custom material"))));
    }

    // What the steps above wrote (the custom material, the recent mat and
    // unit, the canvas's auto-save, the analytics records ...) is the user's alone.
    void theDataFolderIsTheUsersAlone()
    {
        int files = 0;
        QStringList seen;
        const QStringList open = road::openToOthers(&files, &seen);
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("open to others: ") + open.join(QLatin1String(", "))));
        // The analytics records the run left there are among them.
        QVERIFY2(seen.contains(road::analyticsStagingFile()), qPrintable(seen.join(QLatin1String(", "))));
        QVERIFY(files > 0);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadShownTexts)
#include "tst_road_shown_texts.moc"
