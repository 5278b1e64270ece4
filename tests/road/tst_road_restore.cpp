// What a crash restore gives back, from an empty home folder in the README's
// test start (a simulated K8), by what shows on screen:
//
// - names given in the layer panel: a new canvas, the Text button, the
//   text's row renamed by a double-click on its name, a heart from the
//   library, its row renamed too; the program is killed (SIGKILL) once the
//   auto-save holds both names. Started again, the main page says the
//   unsaved design is back, the layer panel shows both names; saved on this
//   computer and opened again from its card, the same names. Killed right
//   after that reopening (the auto-save holding the reopened project),
//   started again: the canvas that was open shows again under the project's
//   name, with the same names, and nothing unsaved;
// - a text's size and spacing set back and forth: the text "Lea", its size
//   typed as "36,5" and its spacing as "1,5" in the German interface, then
//   Ctrl+Z again and again down past the text's making and Ctrl+Shift+Z
//   back up: at every step the tool bar's size (width and height) of the
//   text is the one it showed when its size and spacing fields first read
//   what they read then.
//
// The program runs in child processes (this test again, running only
// childStep with DORVIK_ROAD_PHASE naming the step and DORVIK_ROAD_HOME the
// home folder).

#include "TestSupport.h"

#include "RoadApp.h"
#include "road_toolbar.h"

#include "CSVGParse/ProjectCipher.h"
#include "CanvasToolBar.h"
#include "ItemLabel.h"
#include "JxCanvasParseThread.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "JxPushButton.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "LineEdit.h"
#include "SVGDocument/FocusManager.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "ToolBarItem.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace restore_road {

constexpr int kStepMs = 120000;
// A whole run of the program: only a run that hangs takes this long.
constexpr int kRunMs = 5 * 60 * 1000;
const QString kTextName = QStringLiteral("Greeting");
const QString kHeartName = QStringLiteral("Big heart");
const QString kProject = QStringLiteral("Names kept");

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

View_MainWindow* design()
{
    return app().designWindow();
}

QString home()
{
    return road::childStepHome();
}

// What a step tells the test, as a file in the shared home folder.
QString note(const QString& name, const QString& folder = home())
{
    return QDir(folder).filePath(name);
}

bool writeNote(const QString& name)
{
    QFile file(note(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// The auto-save file as the program reads it back.
QJsonObject autoSaved()
{
    QFile file(JxCanvasParseThread::autoSavePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object();
}

// The layer names the auto-save holds, sorted.
QStringList autoSavedNames()
{
    QStringList names;
    for (const QJsonValue& node : autoSaved().value(QStringLiteral("contents")).toArray())
        names << node[QLatin1String("name")].toString();
    names.sort();
    return names;
}

const QStringList kNames{kHeartName, kTextName};

// The rows the layer panel shows on its layers page.
QList<LayerCtrlFrameItem*> shownRows()
{
    QList<LayerCtrlFrameItem*> rows;
    if (!design())
        return rows;
    for (LayerCtrlFrameItem* row : design()->layerCtrlFrame()->pageRows(0))
        if (row->isVisible())
            rows << row;
    return rows;
}

// The names the layer panel shows, sorted.
QStringList shownNames()
{
    QStringList names;
    for (LayerCtrlFrameItem* row : shownRows())
        names << row->nameLabel()->displayText();
    names.sort();
    return names;
}

// The layer panel lists the design's top-level elements under their names:
// it follows a step of the canvas in a turn of its own.
bool panelFollowsDesign()
{
    QStringList names;
    for (CSVGElement* element : design()->document()->GetRootSVGElement()->childList())
        names << QString::fromStdWString(element->getAttribute(L"name"));
    names.sort();
    return !design()->layerCtrlFrame()->isBuilding() && shownNames() == names;
}

bool layerPanelShows(const QStringList& names)
{
    return testsupport::waitUntil([&] { return !design()->layerCtrlFrame()->isBuilding() && shownNames() == names; },
                                  kStepMs);
}

// The id of the one element the canvas has selected (empty otherwise).
QString selectedId()
{
    const QVector<CSVGElement*> selected = design()->document()->GetSelectElements();
    return selected.size() == 1 ? QString::fromStdWString(selected.first()->getAttribute(L"id")) : QString();
}

// The row the layer panel shows for the element, once the panel is built.
LayerCtrlFrameItem* shownRow(const QString& id)
{
    if (design()->layerCtrlFrame()->isBuilding())
        return nullptr;
    for (LayerCtrlFrameItem* row : shownRows())
        if (row->getItemID() == id)
            return row;
    return nullptr;
}

// Whether the row of the element shows the name.
bool layerPanelShowsName(const QString& id, const QString& name)
{
    LayerCtrlFrameItem* row = shownRow(id);
    return row && !row->nameLabel()->isRenaming() && row->nameLabel()->displayText() == name;
}

// The name label of the element's row when it is what lies under its own
// centre on screen (no box or veil over it), else null.
ItemLabel* reachableName(const QString& id)
{
    LayerCtrlFrameItem* row = shownRow(id);
    ItemLabel* label = row ? row->nameLabel() : nullptr;
    if (!label || label->isRenaming())
        return nullptr;
    QWidget* under = QApplication::widgetAt(label->mapToGlobal(label->rect().center()));
    return under && (under == label || label->isAncestorOf(under)) ? label : nullptr;
}

// A double-click on the row's name, the name typed over it and Return:
// true once the row shows the new name. The panel may make its rows anew
// as the canvas reports a change (the end of a text's editing, a
// selection): a double-click that met a row on its way out is made again on
// the row that shows then.
bool renameRow(const QString& id, const QString& name)
{
    const auto renaming = [&id] {
        LayerCtrlFrameItem* row = shownRow(id);
        return row && row->nameLabel()->isRenaming() && row->nameLabel()->nameEdit()->hasFocus();
    };
    for (int attempt = 0; attempt < 5 && !renaming(); ++attempt) {
        QPointer<ItemLabel> label;
        testsupport::waitUntil([&] { return (label = reachableName(id)) != nullptr || renaming(); }, kStepMs);
        if (renaming())
            break;
        if (!label) {
            qWarning() << "road: the layer panel shows no name of" << id << "within reach";
            return false;
        }
        QWidget* button = label->nameButton();
        if (!road::clickAt(button->mapToGlobal(button->rect().center()), Qt::LeftButton, true))
            return false;
        // Renaming, or the name gone for another.
        testsupport::waitUntil(
            [&] {
                const LayerCtrlFrameItem* row = shownRow(id);
                return renaming() || !label || !row || row->nameLabel() != label;
            },
            kStepMs);
    }
    if (!renaming()) {
        qWarning() << "road: the row's name does not turn into a field";
        return false;
    }
    road::pressKey(Qt::Key_A, Qt::ControlModifier);
    road::typeText(name);
    road::pressKey(Qt::Key_Return);
    return testsupport::waitUntil([&] { return layerPanelShowsName(id, name); }, kStepMs);
}

// The connection dialog leaving the guide without a machine opens.
void closeTheConnectionDialog()
{
    if (JxMainFrameDeviceHost* devices = app().frame()->m_deviceHost)
        if (DeviceConnectionView* dialog = devices->connectionView())
            if (dialog->isVisible())
                QVERIFY(road::clickWidget(dialog->findChild<QWidget*>(QStringLiteral("btnClose"))));
}

bool canvasShows()
{
    return app().evalMainPage(QStringLiteral("String(!document.getElementById('canvasView').hidden)")).toString()
           == QLatin1String("true");
}

WindowTabButton* canvasTab()
{
    return app().window()->tabButton(BAR_CANVAS_TAB);
}

// A step done by a helper: the step ends with the helper's failure.
#define ROAD_RESTORE_STEP(call)         \
    do {                                \
        call;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

// The test kills the program once it sees the note: a healthy step's time
// at most, and no longer than the test itself is there.
void waitToBeKilled(const QString& noteName)
{
    const pid_t test = ::getppid();
    QVERIFY(writeNote(noteName));
    testsupport::waitUntil([test] { return ::getppid() != test; }, kStepMs);
    QFAIL("the program was not killed");
}

// ---- the tool bar's fields of a text

ToolBarItem* group(BarItem_Type type)
{
    return design()->canvasToolBar()->item(type);
}

// The number typed into a field of the tool bar, as a person does.
bool typeIntoField(JxPushButton* field, const QString& number)
{
    return road::typeIntoToolBarField(design()->canvasToolBar(), field, number);
}

// What shows of the selected text: the size and spacing fields of the tool
// bar, the name its layer row shows, and the size label over its selection
// on the canvas ("2,00 × 0,97 cm").
struct TextShown {
    QString size;
    QString spacing;
    QString name;
    QString label;
    bool sameFields(const TextShown& o) const { return size == o.size && spacing == o.spacing && name == o.name; }
    QString text() const { return QStringLiteral("\"%1\" size %2 spacing %3: %4").arg(name, size, spacing, label); }
};

// The size label the canvas draws over the selection (at its measurement
// handle), empty when none shows.
QString sizeLabel()
{
    CSVGDocument* document = design()->document();
    for (CFocusForElement* set : document->focusManager().GetFocusElement())
        for (const FOCUS_POINT_INFO& point : set ? set->GetFocusPoints() : QVector<FOCUS_POINT_INFO>())
            if (point.handleKind == 10012 && point.element && point.element->IsShape())
                return document->measurementText(static_cast<CSVGElementShape*>(point.element));
    return QString();
}

TextShown shownText()
{
    ToolBarItem* text = group(BarItem_Text);
    const QList<LayerCtrlFrameItem*> rows = shownRows();
    return {text->fontSizeField()->lineEdit()->text(), text->letterSpacingField()->lineEdit()->text(),
            rows.size() == 1 ? rows.first()->nameLabel()->displayText() : QString(), sizeLabel()};
}

// The canvas's own place on screen of a point of the design.
QPoint onScreen(const QPointF& designPoint)
{
    QWidget* view = design()->editorView();
    return view->mapToGlobal(design()->document()->getScreenMat().map(designPoint).toPoint());
}

// The middle of the canvas's one text on screen.
QPoint textOnScreen()
{
    CSVGElement* root = design()->document()->GetRootSVGElement();
    CSVGElement* text = root->getChildCount() == 1 ? root->getChild(0) : nullptr;
    if (!text || !text->IsShape())
        return QPoint();
    return onScreen(static_cast<CSVGElementShape*>(text)->GetPainterPath().boundingRect().center());
}

}  // namespace restore_road

class TestRoadRestore : public QObject {
    Q_OBJECT

    static road::RoadApp& app() { return restore_road::app(); }

    // ---- the child's steps

    // A new user's first screens passed, "New canvas", then the Text
    // button: the new text takes what is typed.
    static void newCanvasWithAText()
    {
        using namespace restore_road;
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        ROAD_RESTORE_STEP(closeTheConnectionDialog());
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("New canvas"))));
        QTRY_VERIFY_WITH_TIMEOUT(design() && design()->isVisible(), kStepMs);
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Text"))));
        QTRY_VERIFY_WITH_TIMEOUT(design()->editorView()->hasFocus() && app().canvasElementCount() == 1, kStepMs);
    }

    // A new canvas, a text and a heart, each row renamed; killed once the
    // auto-save holds both names.
    static void nameAndWait()
    {
        using namespace restore_road;
        ROAD_RESTORE_STEP(newCanvasWithAText());
        road::pressKey(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!selectedId().isEmpty(), kStepMs);
        const QString text = selectedId();
        QVERIFY(renameRow(text, kTextName));
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Heart"))));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 2, kStepMs);
        QTRY_VERIFY_WITH_TIMEOUT(!selectedId().isEmpty() && selectedId() != text, kStepMs);
        QVERIFY(renameRow(selectedId(), kHeartName));
        QVERIFY(layerPanelShows(kNames));
        QTRY_COMPARE_WITH_TIMEOUT(autoSavedNames(), kNames, kStepMs);
        ROAD_RESTORE_STEP(waitToBeKilled(QStringLiteral("named")));
    }

    // Started again: the notice, both names; saved and opened again from
    // its card: the same names; killed once the auto-save holds the
    // reopened project.
    static void restoredSavedAndReopened()
    {
        using namespace restore_road;
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        ROAD_RESTORE_STEP(closeTheConnectionDialog());
        QVERIFY(road::pageShowsText(
            app().mainPage(), road::shown(QStringLiteral("Your design that was not saved is back on the canvas.")),
            kStepMs));
        QTRY_VERIFY_WITH_TIMEOUT(design() && design()->isVisible() && canvasShows(), kStepMs);
        QVERIFY(layerPanelShows(kNames));
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), kStepMs);

        QVERIFY(app().saveOnThisComputer(kProject));
        QTRY_COMPARE_WITH_TIMEOUT(autoSaved().value(QStringLiteral("name")).toString(), kProject, kStepMs);
        const QDateTime savedAt = QFileInfo(JxCanvasParseThread::autoSavePath()).lastModified();
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Home"))));
        QVERIFY(road::pageShowsText(app().mainPage(), kProject));
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Open"))));
        JxMainWindow* window = app().window();
        const auto boxShows = [window] { return window->msgBoxContainer() && window->msgBoxContainer()->isVisible(); };
        const auto opened = [&] {
            return design()->isVisible() && canvasShows() && canvasTab()->tabText() == kProject
                   && !canvasTab()->isDirty() && app().canvasElementCount() == 2;
        };
        QVERIFY(testsupport::waitUntil([&] { return boxShows() || opened(); }, kStepMs));
        if (boxShows())
            QVERIFY(road::clickPageText(window->msgBoxContainer(), road::shown(QStringLiteral("Replace"))));
        QVERIFY(testsupport::waitUntil(opened, kStepMs));
        QVERIFY(layerPanelShows(kNames));
        // The auto-save holds the project as it was opened.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(JxCanvasParseThread::autoSavePath()).lastModified() != savedAt
                                     && autoSavedNames() == kNames
                                     && autoSaved().value(QStringLiteral("name")).toString() == kProject,
                                 kStepMs);
        ROAD_RESTORE_STEP(waitToBeKilled(QStringLiteral("reopened")));
    }

    // Started again after the kill: the canvas that was open, under the
    // project's name, nothing unsaved and nothing said about unsaved work.
    static void reopenedProjectIsBack()
    {
        using namespace restore_road;
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        ROAD_RESTORE_STEP(closeTheConnectionDialog());
        QTRY_VERIFY_WITH_TIMEOUT(design() && design()->isVisible() && canvasShows() && app().canvasElementCount() == 2,
                                 kStepMs);
        QVERIFY(layerPanelShows(kNames));
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), kProject, kStepMs);
        QVERIFY(app().waitForStartRestore());
        QVERIFY(app().pageMessages().contains(QStringLiteral("canvasRestored:1")));
        QVERIFY(!canvasTab()->isDirty());
        QVERIFY(!road::pageShowsText(
            app().mainPage(), road::shown(QStringLiteral("Your design that was not saved is back on the canvas.")), 0));
        // Nothing unsaved: the close asks nothing.
        QVERIFY(app().quitByCloseButton());
    }

    // "Lea", its size and spacing typed; every step undone and redone.
    static void sizeAndSpacingUndoneAndRedone()
    {
        using namespace restore_road;
        ROAD_RESTORE_STEP(newCanvasWithAText());
        road::typeText(QStringLiteral("Lea"));
        // The typing ends with a click beside the text on the canvas; a
        // click on the text selects it.
        QWidget* view = design()->editorView();
        QVERIFY(road::clickAt(view->mapToGlobal(QPoint(view->width() - 40, view->height() - 40))));
        QTRY_VERIFY_WITH_TIMEOUT(design()->document()->GetSelectElements().isEmpty(), kStepMs);
        QVERIFY(road::clickAt(textOnScreen()));
        QTRY_VERIFY_WITH_TIMEOUT(!selectedId().isEmpty() && !sizeLabel().isEmpty(), kStepMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownText().name, QStringLiteral("Lea"), kStepMs);

        // What shows at each step, when the step is made.
        QList<TextShown> made{shownText()};
        QVERIFY(typeIntoField(group(BarItem_Text)->fontSizeField(), QStringLiteral("36,5")));
        QTRY_COMPARE_WITH_TIMEOUT(group(BarItem_Text)->fontSizeField()->value(), 36.5, kStepMs);
        QTRY_VERIFY_WITH_TIMEOUT(sizeLabel() != made.last().label, kStepMs);
        made << shownText();
        QVERIFY(typeIntoField(group(BarItem_Text)->letterSpacingField(), QStringLiteral("1,5")));
        QTRY_COMPARE_WITH_TIMEOUT(group(BarItem_Text)->letterSpacingField()->value(), 1.5, kStepMs);
        QTRY_VERIFY_WITH_TIMEOUT(sizeLabel() != made.last().label, kStepMs);
        made << shownText();

        // Whatever shows of "Lea" is what showed when its fields first read
        // so.
        int compared = 0;
        const auto agrees = [&](const QString& when) {
            const TextShown now = shownText();
            if (now.name != QLatin1String("Lea") || selectedId().isEmpty())
                return true;
            ++compared;
            for (const TextShown& step : made)
                if (step.sameFields(now))
                    return step.label == now.label
                           || (qWarning() << "road:" << when << "shows" << now.text() << "made as" << step.text(),
                               false);
            return (qWarning() << "road:" << when << "shows fields never set:" << now.text(), false);
        };
        // The keys go to the canvas: the text clicked there first.
        QVERIFY(road::clickAt(textOnScreen()));
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kStepMs);
        // A key, then what the canvas reports of the selection after it: the
        // tool bar and the layer panel follow the canvas in turns of their
        // own.
        QSignalSpy reports(design()->document(), &CSVGDocument::sig_toolBarChange);
        const auto press = [&](Qt::KeyboardModifiers modifiers) {
            reports.clear();
            road::pressKey(Qt::Key_Z, modifiers);
            return testsupport::waitUntil(
                [&] { return !reports.isEmpty() && !design()->document()->isBusy() && panelFollowsDesign(); }, kStepMs);
        };
        // Down past the text's making, then back up.
        int undone = 0;
        for (; undone < 12 && app().canvasElementCount() > 0; ++undone) {
            QVERIFY(press(Qt::ControlModifier));
            QVERIFY(agrees(QStringLiteral("undo %1").arg(undone + 1)));
        }
        QCOMPARE(app().canvasElementCount(), 0);
        for (int redone = 0; redone < undone; ++redone) {
            QVERIFY(press(Qt::ControlModifier | Qt::ShiftModifier));
            QVERIFY(agrees(QStringLiteral("redo %1").arg(redone + 1)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(shownText().sameFields(made.last()), kStepMs);
        QCOMPARE(shownText().label, made.last().label);
        QVERIFY(made.at(0).label != made.at(1).label && made.at(1).label != made.at(2).label);
        // "Lea" showed as its two undone steps left it on the way down, and
        // in all three states on the way up.
        QVERIFY2(compared >= 5, qPrintable(QString::number(compared)));
    }

    static void runChildStep(const QString& step)
    {
        if (step == QLatin1String("nameAndWait"))
            nameAndWait();
        else if (step == QLatin1String("restoredSavedAndReopened"))
            restoredSavedAndReopened();
        else if (step == QLatin1String("reopenedProjectIsBack"))
            reopenedProjectIsBack();
        else if (step == QLatin1String("sizeAndSpacingUndoneAndRedone"))
            sizeAndSpacingUndoneAndRedone();
        else
            QFAIL(qPrintable(QStringLiteral("no step ") + step));
    }

    // Runs the step until it writes its note, then kills it (SIGKILL).
    static void killAtNote(const QString& step, const QString& noteName, const QString& shared)
    {
        const QString seen = restore_road::note(noteName, shared);
        QFile::remove(seen);
        std::unique_ptr<QProcess> child = road::startChildStep(step, shared);
        QVERIFY(child->waitForStarted(restore_road::kStepMs));
        QVERIFY(testsupport::waitUntil([&] { return QFile::exists(seen) || child->state() == QProcess::NotRunning; },
                                       restore_road::kRunMs));
        QVERIFY2(QFile::exists(seen), qPrintable(step + QStringLiteral(" ended before it was to be killed")));
        ::kill(pid_t(child->processId()), SIGKILL);
        QVERIFY(testsupport::waitUntil([&] { return child->state() == QProcess::NotRunning; }, restore_road::kStepMs));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    }

private slots:
    void namesSurviveKillsSavesAndReopening()
    {
        if (!restore_road::home().isEmpty())
            QSKIP("the scenario runs in the test's own process");
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        ROAD_RESTORE_STEP(killAtNote(QStringLiteral("nameAndWait"), QStringLiteral("named"), shared.path()));
        ROAD_RESTORE_STEP(
            killAtNote(QStringLiteral("restoredSavedAndReopened"), QStringLiteral("reopened"), shared.path()));
        QVERIFY(road::runChildStep(QStringLiteral("reopenedProjectIsBack"), shared.path(), restore_road::kRunMs));
    }

    void textFieldsAgreeThroughUndoAndRedo()
    {
        if (!restore_road::home().isEmpty())
            QSKIP("the scenario runs in the test's own process");
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        QVERIFY(
            road::runChildStep(QStringLiteral("sizeAndSpacingUndoneAndRedone"), shared.path(), restore_road::kRunMs));
    }

    void childStep() { ROAD_CHILD_STEP(runChildStep); }
};

DORVIK_TEST_WEB_MAIN(TestRoadRestore)
#undef ROAD_RESTORE_STEP
#include "tst_road_restore.moc"
