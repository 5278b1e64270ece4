// The canvas manager's project saving: documents of the canvas, the save
// worker's start and completion, the per-account project records, the save
// status report, the save dialogs' flow, the cloud save requests and the
// canvas loading views.
//
// One save runs at a time: a save asked for while one runs (the Save button,
// the save key, the page) is kept and runs once the running one has ended
// well, on the canvas as it is then. The design counts as saved as far as
// the snapshot a save wrote: an edit made while it ran stays unsaved. A row
// is written in a change of its own, or the save fails. At the program's
// end the save still writing is waited for and finished, row included, and
// the one kept after it runs as well when it needs nobody
// (finishSavesAtEnd). Each cloud run has a number; replies of an
// earlier run are dropped, and both file keys are emptied when a run starts
// and on every failure, so keys of two runs never meet.

#include "JxCanvasMgr.h"
#include "WindowTabButton.h"

#include "CProjectSqliteOperator.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "MaskBinder.h"
#include "MaskHelper.h"
#include "MaskWidget.h"
#include "JxPageHost.h"
#include "JxSaveDialog.h"
#include "JxToastEx.h"
#include "JxTrack.h"
#include "JxWindowHost.h"
#include "ThreadCopy.h"
#include "WorkerThreadEnd.h"
#include "cutsavewarnwidget.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMovie>
#include <QPushButton>
#include <QStyle>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
const QString kMaskStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
const int kLoginInvalid = 30007;

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return bytes;
}

QJsonObject jsonObject(const QByteArray& reply, bool* isObject)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    *isObject = doc.isObject();
    return doc.object();
}

}  // namespace

JxSaveDialog* JxCanvasMgr::saveDialog() const
{
    return m_saveDialog;
}
JxSaveTipDialog* JxCanvasMgr::sameNamePrompt() const
{
    return m_sameNamePrompt;
}

// ---- small services --------------------------------------------------------------------

QString JxCanvasMgr::loginAccount()
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    return account->getLoginState() ? account->getAccount() : QString();
}

void JxCanvasMgr::showLoginView()
{
    JxPageHost::call(JxWindowHost::instance()->showLoginViewHook);
}

void JxCanvasMgr::onLoginFromInvalidLogin()
{
    Jxen::JxAccountManager::Instance()->resetAccount();
    showLoginView();
}

void JxCanvasMgr::stopGuideRevertCanvas()
{
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design)
        return;
    const WindowTabButton* tab = window->tabButton(BAR_CANVAS_TAB);
    const bool usersWork = (tab && tab->isDirty()) || !projectUploadInfo.localProjectId.isEmpty()
                           || !projectUploadInfo.cloudProjectId.isEmpty();
    if (!design->getCanvasELementData().isEmpty()) {
        // What was made during the guide, which marks nothing unsaved, is the
        // user's work from now on: the tab's dot when it differs from what
        // was saved, the auto-save.
        window->markCanvasChanged();
    } else if (!usersWork) {
        emit manualCanvasAreaClicked();
        design->newCanvas();
    }
    JxPageHost::call(JxPageHost::instance()->setProjectNameHook, projectUploadInfo.projectName);
    CutSaveWarnWidget::setOptType(CutSaveWarnWidget::OPT_DEFAULT);
}

void JxCanvasMgr::modifyCanvasProjectName()
{
    JxPageHost::call(JxPageHost::instance()->setProjectNameHook, projectUploadInfo.projectName);
}

void JxCanvasMgr::canvasEmbeddingCleanup()
{
    Jxen::JxTrack::refreshMakeSessionId("make_session_id", std::to_string(Jxen::JxTrackUtils::GenerateTrackId()));
}

QString JxCanvasMgr::secondGuideFlagPath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
           + QStringLiteral("secondGuide") + QDir::separator() + QStringLiteral("guide.dat");
}

void JxCanvasMgr::deseralizeGuide()
{
    const QString path = secondGuideFlagPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << true;
}

// ---- documents -------------------------------------------------------------------------

QString JxCanvasMgr::generateProjectJson(bool saveToCloud, const QString& name)
{
    projectUploadInfo.projectName = name;
    m_saveToCloud = saveToCloud;
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design) {
        qCWarning(lcDorvik) << "JSON文档创建失败";
        return QString();
    }
    const QByteArray json = ElementNodeConverter::projectDocument(
        name, design->getCanvasCurPos(), design->getCanvasScale(), design->getCanvasELementData());
    if (json.isEmpty()) {
        qCWarning(lcDorvik) << "JSON文档创建失败";
        return QString();
    }
    qCDebug(lcDorvik) << "转换成功!";
    return QString::fromUtf8(json);
}

QString JxCanvasMgr::generatePhraseJson(bool saveToCloud, const QString& name)
{
    projectUploadInfo.projectName = name;
    m_saveToCloud = saveToCloud;
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    const QList<STRUCT_ELEMENT_DATA> elements = design ? design->getCanvasELementData() : QList<STRUCT_ELEMENT_DATA>();
    return QString::fromUtf8(ElementNodeConverter::phraseDocument(elements));
}

QString JxCanvasMgr::saveProjectJson(const QString& json, bool& ok)
{
    const ProjectSaveResult result =
        ProjectSave::writeProjectFile(ProjectSave::jsonFolder(loginAccount()), json.toUtf8());
    ok = result.success;
    if (!result.filePath.isEmpty())
        projectUploadInfo.jsonFilePath = result.filePath;
    return result.filePath;
}

// ---- project records -------------------------------------------------------------------

QString JxCanvasMgr::databasePath(const QString& account)
{
    return CProjectSqliteOperator::accountFolder(account) + QDir::separator()
           + CProjectSqliteOperator::databaseFileName();
}

namespace {

// Opens the account's database, making its folder and the table when missing.
void openWithTable(CProjectSqliteOperator& database, const QString& table)
{
    database.openDb();
    if (!database.isTableExist(table))
        database.createTable(table == CProjectSqliteOperator::cloudTable()
                                 ? CProjectSqliteOperator::cloudTableStatement()
                                 : CProjectSqliteOperator::localTableStatement());
}

// A row is written in a change of its own: when none can begin, nothing
// is written and the save fails (written outside one, a failure could not
// be taken back, or another's change would be committed with it).
bool beginChange(QSqlDatabase& db)
{
    if (db.transaction())
        return true;
    qCWarning(lcDorvik) << "the project list cannot begin a change:" << db.lastError().text();
    return false;
}

QString preparedFolder(const QString& account)
{
    const QString folder = CProjectSqliteOperator::accountFolder(account);
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    return folder;
}

}  // namespace

void JxCanvasMgr::saveLocalProject()
{
    QString replaced;
    const bool ok = writeLocalRow(replaced);
    endRowSave(ok, replaced);
}

bool JxCanvasMgr::writeLocalRow(QString& replaced)
{
    const QString account = loginAccount();
    preparedFolder(account);
    CProjectSqliteOperator database(databasePath(account), nullptr);
    openWithTable(database, CProjectSqliteOperator::localTable());
    ProjectUploadInfo& info = projectUploadInfo;
    info.localUpdateTime =
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));

    QSqlDatabase& db = database.database();
    if (!beginChange(db))
        return false;
    bool ok = false;
    bool inserted = false;
    QString name, image, path, time;
    // A project without a row yet, or one saved under a name no row has:
    // a new row, whose id becomes the project's local id.
    if (info.localProjectId.isEmpty()
        || !database.queryTableByProjectName(CProjectSqliteOperator::localTable(), info.projectName, name, image, path,
                                             time)) {
        QSqlQuery insert(db);
        insert.prepare(CProjectSqliteOperator::localInsertStatement());
        insert.bindValue(QStringLiteral(":projectName"), info.projectName);
        insert.bindValue(QStringLiteral(":imageFileData"), info.projectImageBytes);
        insert.bindValue(QStringLiteral(":jsonFilePath"), CProjectSqliteOperator::storedJsonPath(info.jsonFilePath));
        insert.bindValue(QStringLiteral(":updateTime"), info.localUpdateTime);
        insert.bindValue(QStringLiteral(":isEncrypt"), true);
        ok = database.singleInsertData(insert);
        inserted = ok;
        if (ok)
            info.localProjectId = insert.lastInsertId().toString();
    } else {
        // The file the row named until now.
        database.queryTableByProjectId(CProjectSqliteOperator::localTable(), info.localProjectId, name, image, replaced,
                                       time);
        LocalProjectInfo row;
        row.projectName = info.projectName;
        row.imageFileData = QString::fromUtf8(info.projectImageBytes);
        row.jsonFilePath = info.jsonFilePath;
        row.updateTime = info.localUpdateTime;
        ok = database.updateProjectByProjectId(CProjectSqliteOperator::localTable(), info.localProjectId, row, false);
    }
    ok = ok && db.commit();
    if (!ok) {
        db.rollback();
        if (inserted)
            info.localProjectId.clear();
    }
    return ok;
}

void JxCanvasMgr::saveCloudProject()
{
    QString replaced;
    const bool ok = writeCloudRow(replaced);
    endRowSave(ok, replaced);
}

bool JxCanvasMgr::writeCloudRow(QString& replaced)
{
    // A cloud save happens only for a signed-in user: the name is used as it is.
    const QString account = loginAccount();
    preparedFolder(account);
    CProjectSqliteOperator database(databasePath(account), nullptr);
    openWithTable(database, CProjectSqliteOperator::cloudTable());
    const ProjectUploadInfo& info = projectUploadInfo;
    if (info.cloudProjectId.isEmpty())
        return false;
    QString name, image, path, time;
    if (!database.queryTableByProjectId(CProjectSqliteOperator::cloudTable(), info.cloudProjectId, name, image, path,
                                        time))
        return false;
    QSqlDatabase& db = database.database();
    if (!beginChange(db))
        return false;
    bool ok = false;
    if (name.isEmpty()) {
        QSqlQuery insert(db);
        insert.prepare(CProjectSqliteOperator::cloudInsertStatement());
        insert.bindValue(QStringLiteral(":projectId"), info.cloudProjectId);
        insert.bindValue(QStringLiteral(":projectName"), info.projectName);
        insert.bindValue(QStringLiteral(":imageFileData"), info.projectImageBytes);
        insert.bindValue(QStringLiteral(":jsonFilePath"), CProjectSqliteOperator::storedJsonPath(info.jsonFilePath));
        insert.bindValue(QStringLiteral(":updateTime"), info.cloudUpdateTime);
        ok = database.singleInsertData(insert);
    } else {
        replaced = path;
        LocalProjectInfo row;
        row.projectName = info.projectName;
        row.imageFileData = QString::fromUtf8(info.projectImageBytes);
        row.jsonFilePath = info.jsonFilePath;
        row.updateTime = info.cloudUpdateTime;
        ok = database.updateProjectByProjectId(CProjectSqliteOperator::cloudTable(), info.cloudProjectId, row, true);
    }
    ok = ok && db.commit();
    if (!ok)
        db.rollback();
    return ok;
}

void JxCanvasMgr::endRowSave(bool ok, const QString& replaced)
{
    showProjectSaveStatus(ok, ok ? (m_saveToCloud ? tr("cut_ProjectSaveToCloud") : tr("cut_ProjectSaveToLocal"))
                                 : tr("cut_ProjectSaveFailed"));
    // The file the row named before goes once no row names it.
    if (ok && replaced != projectUploadInfo.jsonFilePath)
        CProjectSqliteOperator::removeUnnamedProjectFiles({replaced});
}

void JxCanvasMgr::queryLocalDbLocalProject(QList<LocalProjectInfo>& projects)
{
    const QString folder = CProjectSqliteOperator::accountFolder(loginAccount());
    if (!FileUtil::isDirExist(folder))
        return;
    CProjectSqliteOperator database(databasePath(loginAccount()), nullptr);
    database.openDb();
    if (database.isTableExist(CProjectSqliteOperator::localTable()))
        database.queryTableAllProject(CProjectSqliteOperator::localTable(), projects);
}

QString JxCanvasMgr::getLocalProjectIdByJsonUrl(QString jsonPath)
{
    const QString account = loginAccount();
    preparedFolder(account);
    CProjectSqliteOperator database(databasePath(account), nullptr);
    openWithTable(database, CProjectSqliteOperator::localTable());
    return database.queryLocalProjectId(jsonPath);
}

// ---- save status -----------------------------------------------------------------------

void JxCanvasMgr::placeToast(Jxen::JxToastEx* toast)
{
    if (JxMainWindow* window = mainWindow(); window && toast)
        toast->placeOver(window);
}

void JxCanvasMgr::showProjectSaveStatus(bool ok, const QString& text)
{
    m_saving = false;
    // A save that failed after its file was written leaves no file that no
    // row names.
    const QString written = std::exchange(m_writtenFile, QString());
    if (!ok && !written.isEmpty())
        CProjectSqliteOperator::removeUnnamedProjectFiles({written}, true);
    JxMainWindow* window = mainWindow();
    const QByteArray saved = std::exchange(m_savedContent, QByteArray());
    // A save asked for meanwhile runs after a success; after a failure the
    // user, told so, decides again.
    if (!ok) {
        m_saveAskedMeanwhile = false;
        m_saveAskedByPage = false;
    }
    if (m_endingSaves) {
        // The program ends: nobody is told, what was saved counts.
        if (ok && window)
            window->markSaved(saved);
        if (ok)
            saveCurrCanvasProject();
        return;
    }
    if (m_saveDialog) {
        m_saveDialog->enabledUI(true);
        m_saveDialog->setFocus(Qt::OtherFocusReason);
        if (ok)
            emit m_saveDialog->closeMainWindow();
    }
    auto* toast = new Jxen::JxToastEx(window);
    toast->setContent(text, ok ? Jxen::JxToastEx::Success : Jxen::JxToastEx::Error, false);
    if (ok && window)
        window->markSaved(saved);
    toast->showWithTimeout(3000);
    placeToast(toast);
    m_lastToast = toast;
    emit sig_sendMsg(kMainPage, QStringLiteral("ProjectSaveStatus"), ok ? QStringLiteral("1") : QStringLiteral("0"));
    if (ok) {
        JxPageHost::call(JxPageHost::instance()->setProjectNameHook, projectUploadInfo.projectName);
        // The auto-save names the project the canvas is saved as from now on.
        saveCurrCanvasProject();
    }
    if (m_saveAskedMeanwhile)
        QMetaObject::invokeMethod(this, &JxCanvasMgr::runSaveAskedMeanwhile, Qt::QueuedConnection);
}

void JxCanvasMgr::runSaveAskedMeanwhile()
{
    if (!std::exchange(m_saveAskedMeanwhile, false))
        return;
    showSaveProjectWindow(std::exchange(m_saveAskedByPage, false));
}

// ---- save flow -------------------------------------------------------------------------

void JxCanvasMgr::saveCanvas(bool pageRequest)
{
    showSaveProjectWindow(pageRequest);
}

bool JxCanvasMgr::needLoginUser()
{
    if (Jxen::JxAccountManager::Instance()->getLoginState())
        return false;
    showLoginView();
    return true;
}

void JxCanvasMgr::closeSaveWindow()
{
    if (m_saveDialog)
        m_saveDialog->close();
}

void JxCanvasMgr::showSaveProjectWindow(bool pageRequest)
{
    ProjectUploadInfo& info = projectUploadInfo;
    if (m_saving) {
        qCInfo(lcDorvik) << "a project save is running; the new save request runs once it has ended";
        m_saveAskedMeanwhile = true;
        m_saveAskedByPage = m_saveAskedByPage || pageRequest;
        return;
    }
    // A save the page asked for ends in a report to the page, also when the
    // sign-in opens instead: the page may wait for it (to close after it).
    const auto signInInstead = [this, pageRequest] {
        if (pageRequest)
            emit sig_sendMsg(kMainPage, QStringLiteral("ProjectSaveStatus"), QStringLiteral("0"));
    };
    if (savesAtOnce()) {
        info.saveName = info.projectName;
        if (!saveOrSignIn())
            signInInstead();
        return;
    }
    emit sig_sendMsg(kMainPage, QStringLiteral("showCanvas"), QString());
    JxMainWindow* window = mainWindow();
    if (window)
        window->titlerbarClick(1);
    if (m_saveDialog)
        delete m_saveDialog.data();
    auto* dialog = new JxSaveDialog(windowFrame());
    m_saveDialog = dialog;
    connect(dialog, &JxSaveDialog::doSaveAction, this, [this, signInInstead](bool toCloud, const QString& name) {
        if (m_saving) {
            qCInfo(lcDorvik) << "a project save is running; the new save request is refused";
            return;
        }
        if (toCloud) {
            if (!Jxen::JxAccountManager::Instance()->getLoginState()) {
                showLoginView();
                closeSaveWindow();
                signInInstead();
                return;
            }
            detectDuplicateName(toCloud, name);
            return;
        }
        QList<LocalProjectInfo> projects;
        queryLocalDbLocalProject(projects);
        for (const LocalProjectInfo& p : projects) {
            if (p.projectName == name) {
                showSameNameWindow(false, name, projects);
                return;
            }
        }
        m_saveToCloud = false;
        projectUploadInfo.saveName = name;
        saveProject();
    });
    const auto release = [this, pageRequest](bool cancelled) {
        if (pageRequest)
            emit sig_sendMsg(kMainPage, QStringLiteral("ProjectSaveStatus"), QStringLiteral("0"));
        closeSaveWindow();
        if (JxMainWindow* w = mainWindow()) {
            w->hideShadowMask();
            w->raise();
            w->activateWindow();
        }
        if (cancelled && m_services.clearLanguageRestart)
            m_services.clearLanguageRestart();
    };
    connect(dialog, &JxSaveDialog::closeWindow, this, [release] { release(true); });
    connect(dialog, &JxSaveDialog::closeMainWindow, this, [release] { release(false); });
    if (window)
        window->showShadowMask(true, kMaskStyle);
    dialog->setProjectName(info.projectName);
    // The place that can succeed: the cloud needs a signed-in account and a
    // server that answers, this computer always works.
    const bool signedIn = Jxen::JxAccountManager::Instance()->getLoginState() && !JxHttp::getVisitor();
    dialog->preselectCloud(signedIn && !JxHttp::isKnownUnreachable(QUrl(Common::Instance()->getHost())));
    dialog->open();
    dialog->centerWidget();
    dialog->raise();
    dialog->setFocus(Qt::OtherFocusReason);
}

JxSaveTipDialog* JxCanvasMgr::newSameNamePrompt()
{
    if (!m_saveDialog) {
        showProjectSaveStatus(false, tr("cut_ProjectSaveFailed"));
        return nullptr;
    }
    JxMainWindow* window = mainWindow();
    if (window)
        window->showShadowMask2(true, kMaskStyle);
    auto* prompt = new JxSaveTipDialog(m_saveDialog);
    prompt->move(m_saveDialog->mapToGlobal(QPoint(0, 0)) + QPoint(50, 50));
    prompt->setTipMode(JxSaveTipDialog::SameName);
    m_sameNamePrompt = prompt;
    connect(prompt, &JxSaveTipDialog::closeWindowWithCancel, this, [this, prompt] {
        if (m_saveDialog) {
            m_saveDialog->enabledUI(true);
            m_saveDialog->setFocus(Qt::OtherFocusReason);
        }
        prompt->deleteLater();
        if (JxMainWindow* w = mainWindow())
            w->hideShadowMask2();
    });
    prompt->show();
    prompt->raise();
    return prompt;
}

void JxCanvasMgr::showSameNameWindow(bool toCloud, const QString& name, const QList<LocalProjectInfo>& projects)
{
    JxSaveTipDialog* prompt = newSameNamePrompt();
    if (!prompt)
        return;
    const auto done = [this, prompt] {
        prompt->deleteLater();
        if (JxMainWindow* w = mainWindow())
            w->hideShadowMask2();
    };
    connect(prompt, &JxSaveTipDialog::closeWindowButtonOne, this, [this, toCloud, name, projects, done] {
        resetProjectId(QString());
        m_saveToCloud = toCloud;
        projectUploadInfo.saveName = copyName(name, projects);
        saveOrSignIn();
        done();
    });
    connect(prompt, &JxSaveTipDialog::closeWindowButtonTwo, this, [this, toCloud, name, projects, done] {
        for (const LocalProjectInfo& p : projects) {
            if (p.projectName == name) {
                projectUploadInfo.localProjectId = getLocalProjectIdByJsonUrl(p.jsonFilePath);
                break;
            }
        }
        // The chosen row is the one the save updates.
        projectUploadInfo.projectName = name;
        m_saveToCloud = toCloud;
        projectUploadInfo.saveName = name;
        saveOrSignIn();
        done();
    });
}

void JxCanvasMgr::showCloudSameNameWindow(bool toCloud, const QString& name, const QString& nextName,
                                          const QString& canvasId)
{
    JxSaveTipDialog* prompt = newSameNamePrompt();
    if (!prompt)
        return;
    const auto done = [this, prompt] {
        prompt->deleteLater();
        if (JxMainWindow* w = mainWindow())
            w->hideShadowMask2();
    };
    connect(prompt, &JxSaveTipDialog::closeWindowButtonOne, this, [this, toCloud, nextName, done] {
        projectUploadInfo.projectName = nextName;
        m_saveToCloud = toCloud;
        projectUploadInfo.saveName = nextName;
        saveOrSignIn();
        done();
    });
    connect(prompt, &JxSaveTipDialog::closeWindowButtonTwo, this, [this, toCloud, name, canvasId, done] {
        projectUploadInfo.projectName = name;
        projectUploadInfo.cloudProjectId = canvasId;
        m_saveToCloud = toCloud;
        projectUploadInfo.saveName = name;
        saveOrSignIn();
        done();
    });
}

QString JxCanvasMgr::copyName(const QString& name, const QList<LocalProjectInfo>& projects)
{
    QString base = name;
    static const QRegularExpression numbered(QStringLiteral("\\(\\d+\\)$"));
    if (numbered.match(name).hasMatch()) {
        const QStringList pieces = name.split(QLatin1Char('('));
        const QString suffix = QStringLiteral("(") + pieces.last();
        base = name.left(name.size() - suffix.size());
    }
    QSet<QString> taken;
    for (const LocalProjectInfo& p : projects)
        taken.insert(p.projectName);
    // Past 9999 the counting goes on: a copy never gets an empty name.
    for (qint64 n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("(%1)").arg(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

void JxCanvasMgr::onSaveBtnClicked(bool toCloud, const QString& name)
{
    m_saveToCloud = toCloud;
    projectUploadInfo.saveName = name;
    saveOrSignIn();
}

bool JxCanvasMgr::saveOrSignIn()
{
    if (m_saveToCloud && !Jxen::JxAccountManager::Instance()->getLoginState()) {
        showLoginView();
        return false;
    }
    saveProject();
    return true;
}

void JxCanvasMgr::saveProject()
{
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design)
        return;
    if (m_saving || m_contentUploading) {
        qCInfo(lcDorvik) << "a project save is running; the new save request is refused";
        return;
    }
    m_saving = true;
    ProjectSave::Worker worker;
    worker.snapshot.viewStart = design->getCanvasCurPos();
    worker.snapshot.zoom = design->getCanvasScale();
    // The canvas draws the same paths on this thread while the worker writes.
    const QList<STRUCT_ELEMENT_DATA> elements = design->getCanvasELementData();
    m_savedContent = JxMainWindow::contentDigest(elements);
    worker.snapshot.elements = unshared(elements);
    worker.snapshot.thumbnailPng = pngOf(design->SaveElementImage(450, 450));
    worker.snapshot.saveName = projectUploadInfo.saveName;
    worker.snapshot.account = loginAccount();
    worker.interrupt = m_saveWriteInterrupt;
    auto run = std::make_shared<SaveRun>();
    run->toCloud = m_saveToCloud;
    run->saveName = projectUploadInfo.saveName;
    run->png = worker.snapshot.thumbnailPng;
    m_saveRun = run;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        completeSave(run);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [worker, run] {
        run->result = worker();
        run->written.release();
    }));
}

void JxCanvasMgr::completeSave(const std::shared_ptr<SaveRun>& run)
{
    if (run->completed)
        return;
    run->completed = true;
    finishSave(run->result, run->toCloud, run->saveName, run->png);
}

bool JxCanvasMgr::savesAtOnce() const
{
    const ProjectUploadInfo& info = projectUploadInfo;
    return !info.projectName.isEmpty() && (!info.cloudProjectId.isEmpty() || !info.localProjectId.isEmpty());
}

void JxCanvasMgr::finishSavesAtEnd(const QDeadlineTimer& deadline)
{
    const QScopedValueRollback<bool> ending(m_endingSaves, true);
    for (;;) {
        if (m_saveRun && !m_saveRun->completed) {
            const std::shared_ptr<SaveRun> run = m_saveRun;
            const int givenMs = Jxen::remainingMs(deadline);
            if (!run->written.tryAcquire(1, givenMs)) {
                qCWarning(lcDorvik).nospace()
                    << "a project save did not end within the bound of the program's end (" << givenMs
                    << " ms of it left); the design is kept unsaved in the auto-save";
                return;
            }
            completeSave(run);
            qCInfo(lcDorvik) << "the program's end finished a project save that was still writing";
            continue;
        }
        if (!std::exchange(m_saveAskedMeanwhile, false))
            break;
        m_saveAskedByPage = false;
        if (m_saving || m_saveToCloud || !savesAtOnce()) {
            qCInfo(lcDorvik) << "a save asked for during the last one needs the user or the server; the design is "
                                "kept unsaved in the auto-save";
            break;
        }
        projectUploadInfo.saveName = projectUploadInfo.projectName;
        saveProject();
        if (!m_saving)
            break;
    }
    if (m_saving)
        qCInfo(lcDorvik) << "a cloud save was not answered before the program's end; the design is kept unsaved in "
                            "the auto-save";
}

void JxCanvasMgr::finishSave(const ProjectSaveResult& result, bool toCloud, const QString& saveName,
                             const QByteArray& png)
{
    projectUploadInfo.projectName = saveName;
    projectUploadInfo.jsonFilePath = result.filePath;
    projectUploadInfo.projectImageBytes = result.thumbnail;
    m_writtenFile = result.filePath;
    if (!result.success) {
        showProjectSaveStatus(false, tr("cut_ProjectSaveFailed"));
        return;
    }
    if (toCloud) {
        // At the program's end the server can no longer answer: nothing is
        // sent, and the design stays unsaved.
        if (m_endingSaves)
            showProjectSaveStatus(false, tr("cut_ProjectSaveFailed"));
        else
            uploadProjectFiles(result.filePath, png);
        return;
    }
    onSaveProjectInfoReady();
}

void JxCanvasMgr::onSaveProjectInfoReady()
{
    ProjectUploadInfo& info = projectUploadInfo;
    if (!m_saveToCloud) {
        saveLocalProject();
        info.projectFile.fileKey.clear();
        info.canvasImageFile.fileKey.clear();
        return;
    }
    QJsonObject body{{QStringLiteral("canvasImageFileKey"), info.canvasImageFile.fileKey},
                     {QStringLiteral("id"), info.cloudProjectId},
                     {QStringLiteral("name"), info.projectName.isEmpty() ? QStringLiteral("Dorvik") : info.projectName},
                     {QStringLiteral("projectFileKey"), info.projectFile.fileKey},
                     {QStringLiteral("projectType"), 1},
                     {QStringLiteral("isEncrypt"), true}};
    JxHttp* http = newRequest(
        [this](QByteArray reply) {
            onCanvasSave(reply);
            slot_hideLoading();
        },
        [this](QString error) {
            qCWarning(lcDorvik).noquote() << "/canvas/save:" << error;
            slot_hideLoading();
            showProjectSaveStatus(false, tr("cut_NetworkAbnormality"));
        });
    http->post(QStringLiteral("HTTP_REQUEST_CANVAS_SAVE"),
               Common::Instance()->getHost() + QStringLiteral("/canvas/save"), body);
}

// ---- cloud save requests ---------------------------------------------------------------

JxHttp* JxCanvasMgr::newRequest(std::function<void(QByteArray)> onReply, std::function<void(QString)> onError)
{
    auto* http = new JxHttp(this, true);
    QPointer<JxHttp> guard(http);
    const int run = m_cloudRun;
    connect(http, &JxHttp::signalReceiveResults, this, [this, guard, run, onReply](QString, QByteArray reply) {
        if (run == m_cloudRun)
            onReply(reply);
        if (guard)
            guard->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, guard, run, onError](QString error) {
        if (run == m_cloudRun)
            onError(error);
        if (guard)
            guard->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    return http;
}

void JxCanvasMgr::duplicateCheckFailed(const QString& textWithoutDialog)
{
    if (!m_saveDialog) {
        showProjectSaveStatus(false, textWithoutDialog);
        return;
    }
    auto* toast = new Jxen::JxToastEx(m_saveDialog);
    toast->setContent(tr("cut_NetworkAbnormality"), Jxen::JxToastEx::Error, false);
    toast->showWithTimeout(3000);
    placeToast(toast);
    m_lastToast = toast;
    m_saveDialog->enabledUI(true);
    m_saveDialog->setFocus(Qt::OtherFocusReason);
}

void JxCanvasMgr::detectDuplicateName(bool toCloud, const QString& name)
{
    JxHttp* http = newRequest(
        [this, toCloud, name](QByteArray bytes) {
            bool isObject = false;
            const QJsonObject reply = jsonObject(bytes, &isObject);
            if (isObject && reply.value(QStringLiteral("ok")).toBool()) {
                const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
                const QString next = data.value(QStringLiteral("nextAvailableName")).toString();
                // The name is the user's: only whether one was offered is logged.
                qCDebug(lcDorvik) << "the next available name:" << (next.isEmpty() ? "none" : "offered");
                if (data.value(QStringLiteral("duplicateFlag")).toBool()) {
                    showCloudSameNameWindow(toCloud, name, next,
                                            data.value(QStringLiteral("duplicateNameCanvasId")).toString());
                    return;
                }
                projectUploadInfo.cloudProjectId.clear();
                onSaveBtnClicked(toCloud, name);
                return;
            }
            if (isObject)
                qCDebug(lcDorvik) << "/canvas/detectDuplicateName,data error code:"
                                  << reply.value(QStringLiteral("code")).toInt();
            duplicateCheckFailed(tr("cut_ProjectSaveFailed"));
        },
        [this](QString error) {
            qCWarning(lcDorvik).noquote() << "/canvas/detectDuplicateName:" << error;
            duplicateCheckFailed(tr("cut_NetworkAbnormality"));
        });
    http->post(QStringLiteral("HTTP_REQUEST_CANVAS_DETECT_DUPLICATE_NAME"),
               Common::Instance()->getHost() + QStringLiteral("/canvas/detectDuplicateName"),
               QJsonObject{{QStringLiteral("name"), name}});
}

namespace {

QString uploadUrl(int type)
{
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/canvas/file/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QString::number(type));
    url.setQuery(query);
    return url.url();
}

}  // namespace

QString JxCanvasMgr::writeCanvasPicture(const QString& fileName, const QByteArray& png)
{
    const QString path = FileUtil::getTempDirLocation() + QDir::separator() + QStringLiteral("canvas_image")
                         + QDir::separator() + fileName;
    if (FileUtil::writeToFile(path, png))
        return path;
    qCWarning(lcDorvik) << "the canvas picture could not be written; nothing is uploaded";
    return QString();
}

void JxCanvasMgr::uploadProjectFiles(const QString& projectFilePath, const QByteArray& png)
{
    const QString picture =
        writeCanvasPicture(QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh-mm-ss"))
                               + QStringLiteral(".png"),
                           png);
    if (picture.isEmpty()) {
        showProjectSaveStatus(false, tr("cut_CanvasPictureNotSaved"));
        return;
    }
    // A new run: replies of earlier runs no longer count, and no key of
    // theirs is left to meet a key of this one.
    ++m_cloudRun;
    projectUploadInfo.projectFile = UploadedFileInfo();
    projectUploadInfo.canvasImageFile = UploadedFileInfo();
    const auto onError = [this](QString error) {
        qCWarning(lcDorvik).noquote() << "/canvas/file/upload:" << error;
        projectUploadInfo.projectFile.fileKey.clear();
        projectUploadInfo.canvasImageFile.fileKey.clear();
        ++m_cloudRun;  // the other upload of this run no longer counts
        showProjectSaveStatus(false, tr("cut_NetworkAbnormality"));
    };
    newRequest([this](QByteArray reply) { onUploadReply(reply, false); }, onError)
        ->uploadFile(QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD"), uploadUrl(1), projectFilePath);
    newRequest([this](QByteArray reply) { onUploadReply(reply, true); }, onError)
        ->uploadFile(QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD"), uploadUrl(2), picture);
}

void JxCanvasMgr::uploadFailed(const QJsonObject& reply, bool image)
{
    projectUploadInfo.projectFile.fileKey.clear();
    projectUploadInfo.canvasImageFile.fileKey.clear();
    ++m_cloudRun;  // the other upload of this run no longer counts
    if (reply.value(QStringLiteral("code")).toInt() == kLoginInvalid) {
        Jxen::JxAccountManager::Instance()->resetAccount();
        showLoginView();
    }
    showProjectSaveStatus(false, tr("cut_ProjectSaveFailed"));
    if (image && Jxen::JxConfigManager::instance()->isDesignToolModel())
        closeSaveWindow();
}

namespace {

UploadedFileInfo fileInfo(const QJsonObject& data)
{
    UploadedFileInfo f;
    f.fileId = data.value(QStringLiteral("fileId")).toInt();
    f.fileKey = data.value(QStringLiteral("fileKey")).toString();
    f.fileName = data.value(QStringLiteral("fileName")).toString();
    f.fileSize = data.value(QStringLiteral("fileSize")).toInt();
    f.fileUrl = data.value(QStringLiteral("fileUrl")).toString();
    return f;
}

}  // namespace

// Keeps the record of the file (the canvas picture or the project file) that
// the reply says was uploaded; once both are, the project is saved.
void JxCanvasMgr::onUploadReply(const QByteArray& bytes, bool image)
{
    bool isObject = false;
    const QJsonObject reply = jsonObject(bytes, &isObject);
    if (reply.contains(QStringLiteral("msg")))
        qCDebug(lcDorvik) << "msg:" << reply.value(QStringLiteral("msg")).toString();
    if (reply.contains(QStringLiteral("code")))
        qCDebug(lcDorvik) << "code:" << reply.value(QStringLiteral("code")).toString();
    if (!isObject || !reply.value(QStringLiteral("ok")).toBool()) {
        uploadFailed(reply, image);
        return;
    }
    UploadedFileInfo& file = image ? projectUploadInfo.canvasImageFile : projectUploadInfo.projectFile;
    file = fileInfo(reply.value(QStringLiteral("data")).toObject());
    if (!projectUploadInfo.projectFile.fileKey.isEmpty() && !projectUploadInfo.canvasImageFile.fileKey.isEmpty())
        emit saveProjectInfoReady();
}

void JxCanvasMgr::onCanvasSave(QByteArray bytes)
{
    bool isObject = false;
    const QJsonObject reply = jsonObject(bytes, &isObject);
    ProjectUploadInfo& info = projectUploadInfo;
    if (isObject && reply.value(QStringLiteral("ok")).toBool()) {
        const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        info.cloudUpdateTime = data.value(QStringLiteral("updateTime")).toString();
        info.cloudProjectId = data.value(QStringLiteral("id")).toString();
        saveCloudProject();
        info.projectFile.fileKey.clear();
        info.canvasImageFile.fileKey.clear();
        return;
    }
    const int code = reply.value(QStringLiteral("code")).toInt();
    qCWarning(lcDorvik) << "save failed, code:" << code << ", msg:" << reply.value(QStringLiteral("msg")).toString();
    showProjectSaveStatus(false, tr("cut_ProjectSaveFailed"));
    info.projectFile.fileKey.clear();
    info.canvasImageFile.fileKey.clear();
    if (code == kLoginInvalid) {
        Jxen::JxAccountManager::Instance()->resetAccount();
        showLoginView();
    }
}

// ---- loading views ---------------------------------------------------------------------

void JxCanvasMgr::createLoadingWidget()
{
    if (m_loadingView)
        return;
    auto* view = new QWidget(windowFrame());
    view->setStyleSheet(QStringLiteral("QWidget{background-color: none;border:none;}"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    view->setFixedSize(116, 120);
    auto* box = new QFrame(view);
    box->setStyleSheet(QStringLiteral("QFrame{background-color: rgba(0, 0, 0, 0.8);border:none;border-radius:16px;}"));
    box->setFixedSize(116, 120);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    auto* animation = new QLabel(box);
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    animation->setFixedSize(60, 60);
    animation->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;border-radius:16px;}"));
    auto* movie = new QMovie(QStringLiteral(":/images/calication/calibraing.gif"), QByteArray(), animation);
    movie->setScaledSize(QSize(60, 60));
    movie->setSpeed(500);
    animation->setMovie(movie);
    movie->start();
    auto* text = new QLabel(tr("cut_Loading"), box);
    text->setObjectName(QStringLiteral("loadingText"));
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(14);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;color:#FFFFFF;}"));
    text->setAlignment(Qt::AlignCenter);
    boxLayout->addStretch();
    boxLayout->addWidget(animation, 0, Qt::AlignCenter);
    boxLayout->addWidget(text);
    boxLayout->addStretch();
    layout->addWidget(box);
    view->hide();
    m_loadingView = view;
}

void JxCanvasMgr::slot_showLoading()
{
    emit sig_loadingVisible(true);
    QWidget* frame = windowFrame();
    if (!frame)
        return;
    if (!m_loadingView)
        createLoadingWidget();
    m_loadingView->setProperty("subViewType", QStringLiteral("canvas"));
    if (m_loadingMask) {
        m_loadingMask->show();
        m_loadingMask->raise();
        m_loadingView->raise();
    } else {
        // The main window counts its masks; any other window gets the veil alone.
        if (JxMainWindow* window = mainWindow()) {
            window->showWithMask(m_loadingView, true);
        } else if (QWidget* mask = Jxen::MaskHelper::showWithMaskLayout(frame, m_loadingView)) {
            mask->setGeometry(0, 0, frame->width(), frame->height());
        }
        if (m_loadingView->parentWidget() != frame)
            m_loadingMask = m_loadingView->parentWidget();
    }
    m_loadingView->show();
}

void JxCanvasMgr::slot_hideLoading()
{
    emit sig_loadingVisible(false);
    if (m_loadingView) {
        qCDebug(lcDorvik) << "====hideloadding====" << (m_loadingView->isVisible() ? "true" : "false")
                          << m_loadingView->size();
        if (JxMainWindow* window = mainWindow())
            window->hideWithMask(m_loadingView);
        else if (Jxen::MaskBinder* binder = Jxen::MaskBinder::from(m_loadingView))
            binder->requestHide();
        else
            m_loadingView->hide();
        // The view goes with its mask; the next showing builds both again.
        m_loadingMask = nullptr;
        m_loadingView = nullptr;
    }
    if (m_langUpdatePanel) {
        qCDebug(lcDorvik) << "====hideloadding2====" << (m_langUpdatePanel->isVisible() ? "true" : "false")
                          << m_langUpdatePanel->size();
        m_langUpdatePanel->hide();
    }
}

void JxCanvasMgr::slot_hideSettingLoading()
{
    emit sig_loadingVisible(false);
    if (m_loadingView)
        m_loadingView->hide();
    // The dimming mask goes too (kept for the next showing), so the window
    // is never left blocked behind an empty mask.
    if (m_loadingMask)
        m_loadingMask->hide();
    if (m_langUpdatePanel)
        m_langUpdatePanel->hide();
}

void JxCanvasMgr::showLoading()
{
    JxMainWindow* window = mainWindow();
    if (!m_langUpdatePanel) {
        auto* panel = new QWidget(windowFrame());
        panel->setStyleSheet(QStringLiteral("QWidget{background-color: none;border:none;}"));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        panel->setMinimumSize(156, 160);
        auto* box = new QFrame(panel);
        box->setStyleSheet(
            QStringLiteral("QFrame{background-color: rgba(0, 0, 0, 0.8);border:none;border-radius:16px;}"));
        box->setMinimumSize(156, 160);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(10, 0, 10, 0);
        boxLayout->setSpacing(0);
        auto* close = new QPushButton(box);
        close->setObjectName(QStringLiteral("langUpdateClose"));
        close->setCursor(Qt::PointingHandCursor);
        close->setFixedSize(28, 28);
        close->setIcon(close->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        close->setIconSize(QSize(28, 28));
        close->setFlat(true);
        auto* animation = new QLabel(box);
        animation->setFixedSize(100, 100);
        animation->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;border-radius:16px;}"));
        auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), animation);
        movie->setScaledSize(QSize(100, 100));
        movie->setSpeed(500);
        animation->setMovie(movie);
        movie->start();
        auto* text = new QLabel(tr("语言更新中..."), box);
        text->setWordWrap(true);
        QFont font = text->font();
        font.setPixelSize(14);
        text->setFont(font);
        text->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;color:#FFFFFF;}"));
        text->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
        boxLayout->addWidget(animation, 0, Qt::AlignCenter);
        boxLayout->addWidget(text);
        boxLayout->addStretch();
        layout->addWidget(box, 0, Qt::AlignCenter);
        panel->hide();
        connect(close, &QPushButton::clicked, this, [this] {
            m_langUpdatePanel->hide();
            emit sig_closeLangUpdate();
        });
        m_langUpdatePanel = panel;
    }
    if (window)
        m_langUpdatePanel->setGeometry(0, 0, window->width(), window->height());
    m_langUpdatePanel->setProperty("subViewType", QStringLiteral("canvas"));
    m_langUpdatePanel->raise();
    m_langUpdatePanel->show();
}

void JxCanvasMgr::slot_hideCanvasView()
{
    if (JxMainWindow* window = mainWindow())
        window->titlerbarClick(0);
}
