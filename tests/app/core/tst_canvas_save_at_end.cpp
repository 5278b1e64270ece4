// The auto-save the window's close hands over at the program's end is on
// disk once the end has waited for its workers: the program's frame and
// main window, an edit on the canvas just before the close (its auto-save
// countdown still running), then the steps of the end as main runs them
// (the quit handler, the workers named to the end let go, the wait within
// the end's bound), all of it through AppProcess::runToTheEnd as main
// calls it. The canvas loading worker is idle at the close, or
// busy with a job that runs on until the end has asked its thread to quit
// (DORVIK_CANVAS_WORKER "busy"): then the save is still queued behind that
// job when the thread's loop ends.
#include "TestSupport.h"
#include "widget_editor_end.h"

#include "AppProcess.h"
#include "CSVGParse/ProjectCipher.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxCanvasParseThread.h"
#include "JxMainFrame.h"
#include "WorkerThreadEnd.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTimer>
#include <QTranslator>


#include <memory>

namespace {

// The elements the auto-save file holds, or -1 when it holds no document.
int autoSavedElements()
{
    QFile file(JxCanvasParseThread::autoSavePath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const QByteArray plain = ProjectCipher::decipher(file.readAll(), &ok);
    const QJsonDocument doc = QJsonDocument::fromJson(plain);
    if (!ok || !doc.isObject())
        return -1;
    return doc.object().value(QStringLiteral("contents")).toArray().size();
}

}  // namespace

class TestCanvasSaveAtEnd : public QObject {
    Q_OBJECT

    QTranslator m_translator;

private slots:
    void theCloseSaveIsOnDiskAfterTheEnd()
    {
        const bool busy = qEnvironmentVariable("DORVIK_CANVAS_WORKER") == QLatin1String("busy");
        QString machine;
        QVERIFY(startWidgetEditor(m_translator, machine));
        JxMainFrame* frame = JxMainFrame::install();
        JxMainWindow* window = frame->getMainWindow();
        QVERIFY(window && frame->m_canvasMgr);
        window->createViewEidtor();
        Common::Instance()->setGuide(false);
        QFile::remove(JxCanvasParseThread::autoSavePath());

        // The edit: a design on the canvas, the auto-save counting down.
        window->designWindow()->editorView()->openMarkup(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                           "<rect x=\"10\" y=\"10\" width=\"40\" height=\"30\"/>"
                           "<circle cx=\"120\" cy=\"50\" r=\"20\"/></svg>"),
            {}, QString());
        const int edited = window->designWindow()->getCanvasELementData().size();
        QVERIFY(edited > 0);
        frame->m_canvasMgr->saveCurrCanvasProject();
        QVERIFY(frame->m_canvasMgr->autoSaveTimer()->isActive());

        // Busy: a job of the worker that holds its thread until the end has
        // asked the thread to quit.
        JxCanvasParseThread* worker = window->canvasCommon()->parseThread();
        QVERIFY(worker);
        auto running = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        if (busy) {
            QMetaObject::invokeMethod(
                worker,
                [worker, running, release] {
                    worker->afterPendingJobs([running, release] {
                        running->release();
                        release->acquire();
                    });
                },
                Qt::QueuedConnection);
            QVERIFY(running->tryAcquire(1, 60000));
        }

        // The end as main runs it (AppProcess::runToTheEnd, the quit
        // handler at aboutToQuit: the window's close hands the pending
        // auto-save to the worker). Busy: the job lets the thread go only
        // once the end has asked the thread to quit, with the save still
        // queued behind the job.
        bool autoSaveStopped = false;
        AppProcess::EndSteps steps = endStepsFailingAHardEnd();
        steps.atQuit = [&] {
            AppProcess::handleAboutToQuit(machine);
            autoSaveStopped = !frame->m_canvasMgr->autoSaveTimer()->isActive();
            if (busy) {
                Jxen::releaseWorkerThreadsAtProgramEnd();
                release->release();
            }
        };
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(AppProcess::runToTheEnd(*qApp, steps), 0);
        QVERIFY(autoSaveStopped);
        QCOMPARE(autoSavedElements(), edited);
    }
};

DORVIK_TEST_MAIN(TestCanvasSaveAtEnd)
#include "tst_canvas_save_at_end.moc"
