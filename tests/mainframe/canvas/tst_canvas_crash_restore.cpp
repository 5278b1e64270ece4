// A crash and the restore of the auto-saved canvas at the next start, with
// the canvas manager and the main window of each start made anew: the
// auto-save written by the front's worker, the window and the manager
// dropped without closing, the canvas restored into a new window. A saved
// project comes back as itself (its name on the tab and the pages, Save
// updating its row); a canvas never saved, or an auto-save written before
// files named their project, comes back untitled; a row of another account
// or one no longer there is never updated. A user's SVG text of runs in
// colours, sizes and places of their own is painted after the restore as it
// was before the crash.

#include "TestSupport.h"

#include "../../EditorView/painted_design.h"

#include "CProjectSqliteOperator.h"
#include "CSVGParse/ProjectCipher.h"
#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxCanvasMgr.h"
#include "JxCanvasParseThread.h"
#include "JxConfigManager.h"
#include "JxPageHost.h"
#include "JxSaveDialog.h"
#include "SVGDocument/SVGDocumentHost.h"
#include "JxLineEditInputName.h"
#include "WindowTabButton.h"
#include "fake_design.h"
#include "main_window_fixture.h"
#include "view_mainwindow.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <memory>

namespace {

// One text at `x` across the canvas.
QList<QSharedPointer<Node_JSON>> textNode(const QString& text, double x)
{
    QList<QSharedPointer<Node_JSON>> nodes = canvasfix::oneText(text);
    nodeAs<TextNode_JSON>(nodes.first())->dx = x;
    return nodes;
}

// A user's SVG of one line of runs: colours, a larger run, a raised one,
// and a second line of runs.
QByteArray runsSvg()
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"80\" viewBox=\"0 0 160 80\">"
               "<text style=\"font-family:'%1';font-size:16px;fill:#202020\"><tspan x=\"10\" y=\"30\">E=mc</tspan>"
               "<tspan baseline-shift=\"super\" style=\"font-size:10px;fill:#ff0000\">2</tspan> <tspan "
               "style=\"font-size:24px;fill:#0000ff\">Big</tspan><tspan x=\"10\" y=\"60\" "
               "style=\"fill:#00a000\">Two </tspan><tspan style=\"fill:#800080\">runs</tspan></text></svg>")
        .arg(testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")))
        .toUtf8();
}

// A user's SVG of one text in two runs of their own colours.
QByteArray twoRunsSvg()
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"60\" viewBox=\"0 0 160 60\">"
               "<text x=\"10\" y=\"40\" style=\"font-family:'%1';font-size:20px\"><tspan style=\"fill:#ff0000\">Rot"
               "</tspan> <tspan style=\"fill:#0000ff\">Blau</tspan></text></svg>")
        .arg(testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")))
        .toUtf8();
}

// A user's SVG of one heart-like outline.
QByteArray shapeSvg()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
        "viewBox=\"0 0 100 100\"><path d=\"M50 90 L10 40 C10 0 50 0 50 30 C50 0 90 0 90 40 Z\" "
        "fill=\"#c00000\"/></svg>");
}

// What the layer panel shows of a canvas: each element's kind, name and
// characters, with the elements a group holds.
QString outline(const QList<STRUCT_ELEMENT_DATA>& records)
{
    QStringList parts;
    for (const STRUCT_ELEMENT_DATA& record : records) {
        QString part = QString::number(record.nodeType) + QLatin1Char(' ') + record.attrs.value(QStringLiteral("name"));
        if (record.nodeType == 85)
            part += QStringLiteral(" '%1'").arg(record.text);
        if (!record.children.isEmpty())
            part += QStringLiteral(" [%1]").arg(outline(record.children));
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// The canvas manager's design window: the real one, restores included.
class RestoringDesign : public canvasfix::FakeDesign {
public:
    explicit RestoringDesign(View_MainWindow* design) : m_design(design) {}
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>& restored) override
    {
        m_design->loadDefaultCanvasProject(restored);
    }

private:
    View_MainWindow* m_design;
};

}  // namespace

class TestCanvasCrashRestore : public QObject {
    Q_OBJECT

    // One start of the program: its main window with the design window,
    // its canvas manager, and the front's worker writing the auto-save.
    struct Start {
        canvasfix::MainWindowFixture fixture;
        std::unique_ptr<RestoringDesign> source;
        std::unique_ptr<JxCanvasMgr> mgr;
        JxCanvasParseThread worker;
        QStringList messages;
    };
    std::unique_ptr<Start> m_start;
    QStringList m_projectNames;

    JxMainWindow* window() const { return m_start->fixture.window.get(); }
    View_MainWindow* design() const { return window()->designWindow(); }
    JxCanvasMgr* mgr() const { return m_start->mgr.get(); }
    int elements() const { return design()->getCanvasELementData().size(); }
    QString tabText() const { return window()->tabButton(BAR_CANVAS_TAB)->tabText(); }

    bool startProgram()
    {
        // The design window's changes restart the auto-save's countdown,
        // as the program's frame has them do.
        JxPageHost::instance()->saveCurrCanvasProjectHook = [this] {
            if (m_start && m_start->mgr)
                m_start->mgr->saveCurrCanvasProject();
        };
        m_start = std::make_unique<Start>();
        Start& s = *m_start;
        s.fixture.start();
        s.fixture.window->resize(1200, 800);
        s.fixture.window->show();
        s.fixture.window->createViewEidtor();
        if (!design())
            return false;
        s.fixture.window->addTab(PAGE_CANVAS);
        s.source = std::make_unique<RestoringDesign>(design());
        s.mgr = std::make_unique<JxCanvasMgr>();
        s.mgr->setMainWindow(window());
        s.mgr->setDesignSource(s.source.get());
        connect(s.mgr.get(), &JxCanvasMgr::sig_saveCurrCanvasProject, &s.worker,
                &JxCanvasParseThread::slot_saveCurrCanvasProject);
        connect(s.mgr.get(), &JxCanvasMgr::sig_sendMsg, this,
                [&s](const QString&, const QString& name, const QString& value) { s.messages << name + "=" + value; });
        return true;
    }

    // The auto-save of what the canvas holds now is on disk; then the
    // program ends without closing anything (and writes nothing more).
    bool crash()
    {
        mgr()->saveCurrCanvasProject();
        mgr()->flushSaveCurrCanvasProject();
        if (QFileInfo(JxCanvasParseThread::autoSavePath()).size() == 0)
            return false;
        mgr()->autoSaveTimer()->stop();
        m_start->mgr.reset();
        m_start->fixture.stop();
        m_start.reset();
        return true;
    }

    // The program killed once the auto-save's countdown after the last
    // change has run out: what it had asked to write is on disk, nothing
    // else is written for it.
    bool crashAsLeft()
    {
        mgr()->flushSaveCurrCanvasProject();
        bool written = false;
        m_start->worker.afterPendingJobs([&written] { written = true; });
        if (!written)
            return false;
        m_start->mgr.reset();
        m_start->fixture.stop();
        m_start.reset();
        return true;
    }

    // The layer renamed as the layer panel renames it.
    bool rename(const QString& from, const QString& to)
    {
        for (const STRUCT_ELEMENT_DATA& record : design()->getCanvasELementData()) {
            if (record.attrs.value(QStringLiteral("name")) != from)
                continue;
            mgr()->autoSaveTimer()->stop();
            design()->editorView()->updateLayerColor({record.attrs.value(QStringLiteral("id")).toStdWString()}, L"name",
                                                     to.toStdWString(), false);
            // The change is the design's: its auto-save is on the way.
            return mgr()->autoSaveTimer()->isActive();
        }
        qWarning() << "no layer" << from << "in" << outline(design()->getCanvasELementData());
        return false;
    }

    bool bringIn(const QByteArray& svg, const QString& name, MaterialType type)
    {
        const int before = elements();
        design()->slot_addSVGShapeData(svg, name, QStringLiteral("m-7"), type);
        return testsupport::waitUntil(
            [this, before] { return elements() == before + 1 && !design()->document()->isBusy(); }, 20000);
    }

    // The saved project opened again for editing on a new start, as its
    // card on the home page opens it: read by the loading worker, named
    // and numbered as its row.
    bool reopen(const LocalProjectInfo& row)
    {
        QFile file(row.jsonFilePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = ProjectCipher::decipher(file.readAll());
        cleanup();
        if (!startProgram())
            return false;
        QList<QSharedPointer<Node_JSON>> nodes;
        ProjectJsonInfo info;
        JxCanvasParseThread reader;
        connect(&reader, &JxCanvasParseThread::sig_projectDatas, this,
                [&](const QList<QSharedPointer<Node_JSON>>& read, const ProjectJsonInfo& header) {
                    nodes = read;
                    info = header;
                });
        if (!reader.parseProjectJson(bytes, row.projectId, ProjectType_Local, row.projectName, QString())
            || nodes.isEmpty())
            return false;
        mgr()->editProject(QString(), row.projectId, row.projectName, ProjectType_Local, true);
        mgr()->slot_projectDatas(nodes, info, true);
        mgr()->slot_projectNameModified(row.projectName, row.projectId);
        return testsupport::waitUntil([this] { return elements() > 0 && !design()->document()->isBusy(); }, 20000);
    }

    // The next start restores the canvas.
    bool restartAndRestore(int expectedElements)
    {
        if (!startProgram())
            return false;
        mgr()->loadDefaultCanvasProject();
        return testsupport::waitUntil(
            [this, expectedElements] { return elements() == expectedElements && !design()->document()->isBusy(); },
            20000);
    }

    bool saved(int count) const
    {
        return testsupport::waitUntil(
            [this, count] { return m_start->messages.filter("ProjectSaveStatus=1").size() >= count; }, 30000);
    }

    bool putOnCanvas(const QString& text, double x)
    {
        const int before = elements();
        if (before == 0)
            mgr()->slot_projectDatas(textNode(text, x), ProjectJsonInfo(), true);
        else
            design()->addProjectDatas(textNode(text, x), ProjectJsonInfo(), true);
        // In and done with: the worker gives the text back before the
        // design takes edits again.
        return testsupport::waitUntil(
            [this, before] { return elements() == before + 1 && !design()->document()->isBusy(); }, 20000);
    }

    // A local save through the save dialog under `name`.
    bool saveAs(const QString& name)
    {
        mgr()->on_pb_save_clicked();
        JxSaveDialog* dialog = mgr()->saveDialog();
        if (!dialog)
            return false;
        dialog->localBox()->click();
        dialog->nameEdit()->setText(name);
        dialog->okButton()->click();
        return saved(1);
    }

    static QList<LocalProjectInfo> rows(const QString& account = QString())
    {
        CProjectSqliteOperator database(JxCanvasMgr::databasePath(account), nullptr);
        QList<LocalProjectInfo> projects;
        if (QFileInfo::exists(JxCanvasMgr::databasePath(account)) && database.openDb()
            && database.isTableExist(CProjectSqliteOperator::localTable()))
            database.queryTableAllProject(CProjectSqliteOperator::localTable(), projects);
        return projects;
    }

    static QJsonArray contentsOf(const QString& projectFile)
    {
        QFile file(projectFile);
        if (!file.open(QIODevice::ReadOnly))
            return QJsonArray();
        return QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object().value("contents").toArray();
    }

    static void signIn(const QString& account)
    {
        Jxen::JxAccountManager* manager = Jxen::JxAccountManager::Instance();
        manager->resetAccount();
        if (account.isEmpty())
            return;
        manager->setAccount(account);
        manager->setAccountToken(QStringLiteral("T0K"));
        manager->setLoginState(true);
    }

private slots:
    void initTestCase()
    {
        JxPageHost::instance()->setProjectNameHook = [this](const QString& name) { m_projectNames << name; };
        // A project in the canvas tells the main window, as the program's
        // frame has it.
        SVGDocumentHost::instance().projectLoaded = [this](bool changedSince) {
            if (m_start && m_start->fixture.window)
                window()->projectLoaded(changedSince);
        };
        Common::Instance()->setGuide(false);
    }

    void cleanupTestCase()
    {
        JxPageHost::instance()->setProjectNameHook = nullptr;
        JxPageHost::instance()->saveCurrCanvasProjectHook = nullptr;
        SVGDocumentHost::instance().projectLoaded = nullptr;
    }

    void init()
    {
        signIn(QString());
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/project");
        QFile::remove(JxCanvasParseThread::autoSavePath());
        m_projectNames.clear();
        QVERIFY(startProgram());
    }

    void cleanup()
    {
        if (!m_start)
            return;
        m_start->mgr.reset();
        m_start->fixture.stop();
        m_start.reset();
    }

    // Saved as "Card", changed, crashed: the next start shows "Card" on the
    // tab and the pages, and Save (no dialog) updates Card's row with the
    // changed design; there is still one project.
    void savedProjectComesBackAsItself()
    {
        QVERIFY(putOnCanvas("Heart", 0));
        QVERIFY(saveAs("Card"));
        QCOMPARE(rows().size(), 1);
        const LocalProjectInfo first = rows().first();
        QVERIFY(putOnCanvas("Hello", 200));
        QVERIFY(crash());

        QVERIFY(restartAndRestore(2));
        QCOMPARE(tabText(), QStringLiteral("Card"));
        QCOMPARE(m_projectNames.last(), QStringLiteral("Card"));

        mgr()->on_pb_save_clicked();
        QVERIFY(!mgr()->saveDialog());
        QVERIFY(saved(1));
        const QList<LocalProjectInfo> after = rows();
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().projectId, first.projectId);
        QCOMPARE(after.first().projectName, QStringLiteral("Card"));
        QCOMPARE(contentsOf(after.first().jsonFilePath).size(), 2);
        QVERIFY(!window()->tabButton(BAR_CANVAS_TAB)->isDirty());
    }

    // What the project was saved as, not only what it was opened as: a
    // save right before the crash, with no change after it, is named too.
    void aSaveJustBeforeTheCrashNamesTheRestore()
    {
        QVERIFY(putOnCanvas("Star", 0));
        QVERIFY(saveAs("Label"));
        // The save restarted the auto-save's countdown; the crash comes
        // once it has written.
        QVERIFY(mgr()->autoSaveTimer()->isActive());
        QVERIFY(crash());
        QVERIFY(restartAndRestore(1));
        QCOMPARE(tabText(), QStringLiteral("Label"));
        mgr()->on_pb_save_clicked();
        QVERIFY(!mgr()->saveDialog());
        QVERIFY(saved(1));
        QCOMPARE(rows().size(), 1);
    }

    // A text of runs, saved on this computer and then crashed: the canvas
    // restored paints it as it was, colour by colour; so does the project
    // saved, opened again.
    void aTextOfRunsComesBackAsItWasPainted()
    {
        design()->slot_addSVGShapeData(runsSvg(), QStringLiteral("Runs"), QStringLiteral("m-7"), MaterialType_UserSvg);
        QVERIFY(testsupport::waitUntil([this] { return elements() == 1 && !design()->document()->isBusy(); }));
        const QList<painted::Fill> drawn = painted::fills(*design()->document());
        const QRectF frame = painted::frameOf(drawn);
        const QImage original = painted::picture(drawn, frame);
        QCOMPARE(painted::colours(original).size(), 5);
        QVERIFY(saveAs("Runs"));
        QVERIFY(crash());

        QVERIFY(restartAndRestore(1));
        QVERIFY(testsupport::waitUntil([this] { return !design()->document()->isBusy(); }));
        QString why;
        QVERIFY2(painted::samePicture(original, painted::picture(painted::fills(*design()->document()), frame), why),
                 qPrintable(QStringLiteral("restored: ") + why));

        // The project saved before the crash, opened on a new canvas.
        ProjectJsonInfo info;
        QList<QSharedPointer<Node_JSON>> nodes;
        QFile saved(rows().first().jsonFilePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(ProjectJson::readProject(ProjectCipher::decipher(saved.readAll()), info, nodes));
        cleanup();
        QVERIFY(startProgram());
        mgr()->slot_projectDatas(nodes, info, true);
        QVERIFY(testsupport::waitUntil([this] { return elements() == 1 && !design()->document()->isBusy(); }, 20000));
        QVERIFY2(painted::samePicture(original, painted::picture(painted::fills(*design()->document()), frame), why),
                 qPrintable(QStringLiteral("opened: ") + why));
    }

    // What a crash restore gives back is what a save and reopen of the
    // same moment gives: names, texts and groups. A design made, saved,
    // opened again, crashed once its auto-save was written, restored, then
    // saved and opened again: each time the layers are those the design
    // was saved with.
    void aRestoreGivesBackWhatASaveAndReopenGives_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("layers");
        QTest::newRow("text layer renamed") << "text Hey, rename Hey Caption"
                                            << "85 Caption 'Hey'";
        QTest::newRow("shape renamed") << "shape Heart, rename Heart Liebe"
                                       << "72 Liebe";
        QTest::newRow("text and shape renamed") << "text Hey, shape Heart, rename Hey Caption, rename Heart Liebe"
                                                << "85 Caption 'Hey', 72 Liebe";
        QTest::newRow("text of two runs") << "runs Farben"
                                          << "60 Farben [85 Rot 'Rot', 85 Blau 'Blau']";
        QTest::newRow("texts grouped, the group renamed") << "text Eins, text Zwei, group, rename cut_group Paar"
                                                          << "60 Paar [85 Eins 'Eins', 85 Zwei 'Zwei']";
    }

    void aRestoreGivesBackWhatASaveAndReopenGives()
    {
        QFETCH(QString, edits);
        QFETCH(QString, layers);
        double x = 0;
        for (const QString& edit : edits.split(QStringLiteral(", "))) {
            const QStringList words = edit.split(QLatin1Char(' '));
            const QString& verb = words.first();
            if (verb == QLatin1String("text")) {
                QVERIFY(putOnCanvas(words.at(1), x));
                x += 200;
            } else if (verb == QLatin1String("shape")) {
                QVERIFY(bringIn(shapeSvg(), words.at(1), MaterialType_Shape));
            } else if (verb == QLatin1String("runs")) {
                QVERIFY(bringIn(twoRunsSvg(), words.at(1), MaterialType_UserSvg));
            } else if (verb == QLatin1String("group")) {
                design()->document()->SelectAll();
                design()->editorView()->Group();
                QVERIFY(testsupport::waitUntil([this] { return elements() == 1 && !design()->document()->isBusy(); }));
            } else {
                QVERIFY2(rename(words.at(1), words.at(2)), qPrintable(edit));
            }
        }
        const QString made = outline(design()->getCanvasELementData());
        QVERIFY(saveAs(QStringLiteral("Moment")));
        const int count = elements();

        QVERIFY(reopen(rows().first()));
        const QString reopened = outline(design()->getCanvasELementData());
        QCOMPARE(reopened, layers);
        QVERIFY(crashAsLeft());
        QVERIFY(restartAndRestore(count));
        QCOMPARE(outline(design()->getCanvasELementData()), reopened);

        // Saved again as it came back, and opened again.
        mgr()->on_pb_save_clicked();
        QVERIFY(!mgr()->saveDialog());
        QVERIFY(saved(1));
        QCOMPARE(rows().size(), 1);
        QVERIFY(reopen(rows().first()));
        QCOMPARE(outline(design()->getCanvasELementData()), reopened);
        Q_UNUSED(made);
    }

    // A project opened from its card and left as it was: the settings say a
    // canvas is open until the window closes as it should. Killed then, the
    // next start brings it back as it was saved (the main page asks for
    // that when no unsaved work waits): named, nothing unsaved, Save writing
    // its row; brought back as unsaved work it would count as changed.
    void aReopenedProjectComesBackAsSaved_data()
    {
        QTest::addColumn<bool>("asSaved");
        QTest::newRow("as saved") << true;
        QTest::newRow("as unsaved work") << false;
    }

    void aReopenedProjectComesBackAsSaved()
    {
        QFETCH(bool, asSaved);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        QVERIFY(putOnCanvas("Star", 0));
        QVERIFY(saveAs("Kept"));
        QVERIFY(reopen(rows().first()));
        // The window hears of the project a moment after it is in.
        QTRY_VERIFY(config->isCanvasOpen());
        QVERIFY(!config->isExistenceProject());
        QVERIFY(!window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        QVERIFY(crashAsLeft());
        QVERIFY(config->isCanvasOpen());

        QVERIFY(startProgram());
        mgr()->loadDefaultCanvasProject(asSaved);
        QVERIFY(testsupport::waitUntil([this] { return elements() == 1; }, 20000));
        QCOMPARE(tabText(), QStringLiteral("Kept"));
        QTRY_COMPARE(window()->tabButton(BAR_CANVAS_TAB)->isDirty(), !asSaved);
        QCOMPARE(config->isExistenceProject(), !asSaved);
        QTRY_VERIFY(config->isCanvasOpen());
        mgr()->on_pb_save_clicked();
        QVERIFY(!mgr()->saveDialog());
        QVERIFY(saved(1));
        QCOMPARE(rows().size(), 1);

        // Closed as it should, the next start opens no canvas of itself; a
        // closed tab says the same.
        window()->closeWindow();
        QVERIFY(!config->isCanvasOpen());
        QVERIFY(reopen(rows().first()));
        QTRY_VERIFY(config->isCanvasOpen());
        window()->closeCanvasTab();
        QVERIFY(!config->isCanvasOpen());
    }

    // The window hears that a project load is over, a moment after it is
    // in: the design is the saved one, unless it was changed since, when it
    // stays unsaved.
    void aChangeBeforeTheLoadNoticeStaysUnsaved()
    {
        QVERIFY(putOnCanvas("Star", 0));
        QVERIFY(saveAs("Kept"));
        QVERIFY(reopen(rows().first()));
        WindowTabButton* tab = window()->tabButton(BAR_CANVAS_TAB);
        QTRY_VERIFY(Jxen::JxConfigManager::instance()->isCanvasOpen());
        QVERIFY(!tab->isDirty());
        QVERIFY(rename(QStringLiteral("Star"), QStringLiteral("Stern")));
        QTRY_VERIFY(tab->isDirty());
        window()->projectLoaded(true);
        QVERIFY(tab->isDirty());
        window()->projectLoaded(false);
        QVERIFY(!tab->isDirty());
    }

    // A rename reaches the auto-save by itself: killed once the
    // countdown after it has run out, the program restores the new names.
    void aRenameIsAutoSaved()
    {
        QVERIFY(putOnCanvas("Hey", 0));
        QVERIFY(bringIn(shapeSvg(), QStringLiteral("Heart"), MaterialType_Shape));
        QVERIFY(crashAsLeft());
        QVERIFY(restartAndRestore(2));
        QVERIFY(rename(QStringLiteral("Hey"), QStringLiteral("Caption")));
        QVERIFY(rename(QStringLiteral("Heart"), QStringLiteral("Liebe")));
        QVERIFY(crashAsLeft());
        QVERIFY(restartAndRestore(2));
        QCOMPARE(outline(design()->getCanvasELementData()), QStringLiteral("85 Caption 'Hey', 72 Liebe"));
    }

    // Canvases that belong to no saved project come back untitled, and
    // Save asks for a name: one never saved, and an auto-save written
    // before files named their project.
    void unnamedCanvasesComeBackUntitled_data()
    {
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("never saved") << false;
        QTest::newRow("older auto-save") << true;
    }

    void unnamedCanvasesComeBackUntitled()
    {
        QFETCH(bool, olderFile);
        QVERIFY(putOnCanvas("Heart", 0));
        QVERIFY(crash());
        if (olderFile) {
            // The same canvas as the auto-save of older versions wrote it:
            // an empty "name" and nothing more about the project.
            QFile file(JxCanvasParseThread::autoSavePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonObject project = QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object();
            file.close();
            QVERIFY(project.contains("localProjectId"));
            for (const char* key : {"localProjectId", "cloudProjectId", "projectType", "saveToCloud", "account"})
                project.remove(key);
            QVERIFY(FileUtil::writeToFile(JxCanvasParseThread::autoSavePath(),
                                          ProjectCipher::encipher(QJsonDocument(project).toJson())));
        }

        QVERIFY(restartAndRestore(1));
        QCOMPARE(tabText(), QStringLiteral("cut_Untitled"));
        mgr()->on_pb_save_clicked();
        JxSaveDialog* dialog = mgr()->saveDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("cut_Untitled"));
        dialog->localBox()->click();
        dialog->nameEdit()->setText(QStringLiteral("Fresh"));
        dialog->okButton()->click();
        QVERIFY(saved(1));
        QCOMPARE(rows().size(), 1);
        QCOMPARE(m_projectNames.last(), QStringLiteral("Fresh"));
    }

    // The row the auto-save names is updated only while it is the
    // project's: under another account (whose rows have numbers of their
    // own) or once the row is gone, the name comes back and Save asks.
    void aRowThatIsNotTheProjectsIsLeftAlone_data()
    {
        QTest::addColumn<QString>("accountAtRestart");
        QTest::addColumn<bool>("rowDeleted");
        QTest::newRow("another account") << QStringLiteral("someone@example.com") << false;
        QTest::newRow("row deleted") << QString() << true;
    }

    void aRowThatIsNotTheProjectsIsLeftAlone()
    {
        QFETCH(QString, accountAtRestart);
        QFETCH(bool, rowDeleted);
        QVERIFY(putOnCanvas("Heart", 0));
        QVERIFY(saveAs("Card"));
        const QString id = rows().first().projectId;
        QVERIFY(putOnCanvas("Hello", 200));
        QVERIFY(crash());
        if (rowDeleted) {
            CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
            QVERIFY(database.openDb());
            QVERIFY(database.deleteProjectById(CProjectSqliteOperator::localTable(), id));
        }
        signIn(accountAtRestart);

        QVERIFY(restartAndRestore(2));
        QCOMPARE(tabText(), QStringLiteral("Card"));
        QVERIFY(mgr()->projectUploadInfo.localProjectId.isEmpty());
        mgr()->on_pb_save_clicked();
        JxSaveDialog* dialog = mgr()->saveDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Card"));
        dialog->close();
        QCOMPARE(rows().size(), rowDeleted ? 0 : 1);
        if (!rowDeleted)
            QCOMPARE(contentsOf(rows().first().jsonFilePath).size(), 1);
    }
};

DORVIK_TEST_MAIN(TestCanvasCrashRestore)
#include "tst_canvas_crash_restore.moc"
