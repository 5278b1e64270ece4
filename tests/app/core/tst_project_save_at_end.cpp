// A project save still writing its file when the program ends is finished
// by the end: the program's frame and main window, a design saved on this
// computer under a name through the save dialog, its write held by the save
// worker until the end has begun, then the steps of the end as main runs
// them (the quit handler at aboutToQuit, the workers within the end's
// bound), all of it through AppProcess::runToTheEnd. Afterwards the
// project's row names the file the save wrote, that file holds the design as
// it was saved, no other project file is left, the start's sweep keeps it,
// and the design counts as saved (the next start opens the home page with
// the project, not a restore). The single-instance guard is held until the
// end has finished. With DORVIK_PROJECT_SAVE_AT_END "queued" the project was
// saved before, the design is moved while the held save writes and Save is
// pressed again: the second save, kept to run after the first, runs within
// the end too, and the row names the file of the design as it was left.
#include "TestSupport.h"
#include "widget_editor_end.h"

#include "AppProcess.h"
#include "CProjectSqliteOperator.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxLineEditInputName.h"
#include "JxMainFrame.h"
#include "JxSaveDialog.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace {

const QString kProject = QStringLiteral("Kept");

QStringList projectFiles()
{
    return QDir(CProjectSqliteOperator::jsonFolder(QString()))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QList<LocalProjectInfo> localRows()
{
    QList<LocalProjectInfo> rows;
    CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
    if (database.openDb() && database.isTableExist(CProjectSqliteOperator::localTable()))
        database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows);
    return rows;
}

QByteArray deciphered(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return ProjectCipher::decipher(file.readAll());
}

}  // namespace

class TestProjectSaveAtEnd : public QObject {
    Q_OBJECT

    QTranslator m_translator;

private slots:
    void theSaveAcceptedIsOnDiskAndNamedByItsRowAfterTheEnd()
    {
        const bool queued = qEnvironmentVariable("DORVIK_PROJECT_SAVE_AT_END") == QLatin1String("queued");
        FileUtil::deleteDir(FileUtil::getAppdataDir() + QStringLiteral("/project"));
        QVERIFY(!AppProcess::anotherInstanceRuns());
        QString machine;
        QVERIFY(startWidgetEditor(m_translator, machine));
        JxMainFrame* frame = JxMainFrame::install();
        JxMainWindow* window = frame->getMainWindow();
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        QVERIFY(window && canvas);
        window->createViewEidtor();
        Common::Instance()->setGuide(false);
        View_MainWindow* design = window->designWindow();
        design->editorView()->openMarkup(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                           "<rect x=\"10\" y=\"10\" width=\"40\" height=\"30\"/>"
                           "<circle cx=\"120\" cy=\"50\" r=\"20\"/></svg>"),
            {}, QString());
        QVERIFY(!design->getCanvasELementData().isEmpty());
        const auto moveDesign = [design] {
            CSVGDocument* doc = design->document();
            doc->SelectAll();
            doc->MoveSelect(40, 0);
            doc->MoveOver();
        };

        // Queued: the project was saved before, and its design moved since.
        if (queued) {
            canvas->onSaveBtnClicked(false, kProject);
            QVERIFY(testsupport::waitUntil([&] { return !canvas->isSaving(); }, 60000));
            QCOMPARE(localRows().size(), 1);
            moveDesign();
        }

        // The save's write held until the end has begun (only the first
        // write: a save run after it writes at once).
        auto writing = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        auto heldOnce = std::make_shared<std::atomic<bool>>(false);
        canvas->setSaveWriteInterrupt([writing, release, heldOnce] {
            if (heldOnce->exchange(true))
                return;
            writing->release();
            release->acquire();
        });
        if (queued) {
            canvas->on_pb_save_clicked();
        } else {
            canvas->showSaveProjectWindow(false);
            JxSaveDialog* dialog = canvas->saveDialog();
            QVERIFY(dialog);
            dialog->localBox()->click();
            dialog->nameEdit()->setText(kProject);
            dialog->okButton()->click();
        }
        QVERIFY(writing->tryAcquire(1, 60000));
        QVERIFY(canvas->isSaving());
        if (queued) {
            // Moved again and saved again while the first save writes.
            moveDesign();
            canvas->on_pb_save_clicked();
        }

        // The end as main runs it: the write goes on once the end has begun.
        bool guardHeldAfterTheQuitHandler = false;
        AppProcess::EndSteps steps = endStepsFailingAHardEnd();
        steps.atQuit = [&] {
            release->release();
            AppProcess::handleAboutToQuit(machine);
            guardHeldAfterTheQuitHandler = AppProcess::holdsSingleInstance();
        };
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(AppProcess::runToTheEnd(*qApp, steps), 0);
        QVERIFY(guardHeldAfterTheQuitHandler);
        QVERIFY(!AppProcess::holdsSingleInstance());

        // The row names the file the save wrote, holding the design as it is.
        const QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().projectName, kProject);
        QCOMPARE(projectFiles(), QStringList{QFileInfo(rows.first().jsonFilePath).fileName()});
        const QByteArray expected = ElementNodeConverter::projectDocument(
            kProject, design->getCanvasCurPos(), design->getCanvasScale(), design->getCanvasELementData());
        QCOMPARE(QJsonDocument::fromJson(deciphered(rows.first().jsonFilePath)), QJsonDocument::fromJson(expected));
        QCOMPARE(canvas->projectUploadInfo.localProjectId, rows.first().projectId);
        // Saved: the next start does not restore the design as unsaved work.
        QVERIFY(!Jxen::JxConfigManager::instance()->isExistenceProject());
        // The next start's sweep keeps it.
        QCOMPARE(CProjectSqliteOperator::removeAllUnnamedProjectFiles(), 0);
        QVERIFY(QFileInfo::exists(rows.first().jsonFilePath));
    }
};

DORVIK_TEST_MAIN(TestProjectSaveAtEnd)
#include "tst_project_save_at_end.moc"
