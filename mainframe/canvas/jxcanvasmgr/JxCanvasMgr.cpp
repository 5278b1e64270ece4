#include "JxCanvasMgr.h"

#include "DeleteLater.h"
#include "FileUtil.h"
#include "Common.h"
#include "GuideMaterial.h"
#include "JxBeginner.h"
#include "JxCanvasCommon.h"
#include "JxCanvasParseThread.h"
#include "JxPageHost.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxMakeDesignSource.h"
#include "JxMakeToolTips.h"
#include "JxQuickWidget.h"
#include "JxWarningWidget.h"
#include "calibridge.h"
#include "cutsavewarnwidget.h"
#include "JxTrack.h"
#include "ThreadCopy.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>
#include <QUuid>
#include <QWidget>

namespace {
const QString kMainPage = QStringLiteral("MainPage");
}

JxCanvasMgr::JxCanvasMgr(QObject* parent) : QObject(parent), m_autoSaveTimer(new QTimer(this))
{
    m_autoSaveTimer->setSingleShot(true);
    m_autoSaveTimer->setInterval(500);
    connect(m_autoSaveTimer, &QTimer::timeout, this, &JxCanvasMgr::doSaveCurrCanvasProject);
    connect(this, &JxCanvasMgr::saveProjectInfoReady, this, &JxCanvasMgr::onSaveProjectInfoReady);
    connect(this, &JxCanvasMgr::savePhraseInfoReady, this, &JxCanvasMgr::onSavePhraseInfoReady);
    connect(this, &JxCanvasMgr::uploadProjectInfoReady, this, &JxCanvasMgr::onUploadProjectInfoReady);
}

JxCanvasMgr::~JxCanvasMgr()
{
    // A pending auto-save is written now, while the application (and with
    // it the design window's drawing) still exists; the main window's close
    // has flushed it already on a normal exit.
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        flushSaveCurrCanvasProject();
    disconnect(this, &JxCanvasMgr::saveProjectInfoReady, this, &JxCanvasMgr::onSaveProjectInfoReady);
}

void JxCanvasMgr::setDeviceMgr(JxDeviceMgr* mgr)
{
    m_deviceMgr = mgr;
}
JxMakeToolTips* JxCanvasMgr::makeTip() const
{
    return m_makeTip;
}
JxWarningWidget* JxCanvasMgr::lastWarning() const
{
    return m_lastWarning;
}

// ---- make road -----------------------------------------------------------------------

QList<STRUCT_ELEMENT_DATA> JxCanvasMgr::readMakeElements()
{
    return m_design ? m_design->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
}

void JxCanvasMgr::makeBtnClicked(const ProjectJsonInfo& header)
{
    if (Common::Instance()->isGuide())
        emit sig_makePressedInGuide();
    m_cutProcessId = QUuid::createUuid().toString();
    dismissMakeTip();
    slot_showLoading();
    if (m_design)
        m_design->resetTextFocus();
    const QList<STRUCT_ELEMENT_DATA> elements = readMakeElements();
    checkFunctionUsage();

    bool sawPrintThenCut = false;
    bool makeable = false;
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        sawPrintThenCut = MakeChecks::hasPCType(e) || sawPrintThenCut;
        if (MakeChecks::isMakeable(e)) {
            makeable = true;
            break;
        }
    }

    toMakeTrack(header.materialId.isEmpty());
    const QJsonObject page{{QStringLiteral("page_code"), QStringLiteral("dorpc00006")},
                           {QStringLiteral("page_name"), QStringLiteral("graphic")},
                           {QStringLiteral("page_title"), QStringLiteral("画布")}};
    QJsonObject element{{QStringLiteral("element_type"), QStringLiteral("button")},
                        {QStringLiteral("element_name"), QStringLiteral("make")},
                        {QStringLiteral("element_title"), QStringLiteral("制作")}};
    Common* common = Common::Instance();
    if (sawPrintThenCut && common->currentMachineIsK9())
        emit sig_reportEvent(QStringLiteral("PCElementClick"), page, element);
    if (m_featureUsage.value(QStringLiteral("is_AImake"), false)) {
        QJsonArray list;
        for (const AiStyleInfo& s : aiStyleSet())
            list.append(QJsonObject{{QStringLiteral("resource_id"), s.resourceId},
                                    {QStringLiteral("resource_type"), QStringLiteral("AI创作")},
                                    {QStringLiteral("tag_id"), s.tagId}});
        element.insert(QStringLiteral("tag_resource_list"),
                       QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        emit sig_reportEvent(QStringLiteral("PCElementClick"), page, element);
    }

    if (!makeable) {
        slot_hideLoading();
        if (!elements.isEmpty())
            showMakeError(tr("cut_checkProject"));
        return;
    }

    m_makeElementList = readMakeElements();
    bool printThenCutOnK9 = false;
    if (common->currentMachineIsK9()) {
        for (const STRUCT_ELEMENT_DATA& e : m_makeElementList)
            printThenCutOnK9 = printThenCutOnK9 || MakeChecks::hasPCType(e);
    }
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (config->isDesignToolModel() || common->isGuide())
        make();
    else if (printThenCutOnK9 && config->isPrinterThenCut())
        makeToAlign();
    else
        make();
}

void JxCanvasMgr::openConnectionView(bool hideAfterConnect)
{
    if (m_deviceMgr)
        m_deviceMgr->showDeviceConnectionView(true, false, hideAfterConnect);
}

void JxCanvasMgr::make()
{
    slot_hideLoading();
    const QSizeF size = m_design ? m_design->IsComplianceSize() : QSizeF(0, 0);
    Common* common = Common::Instance();
    if (common->isGuide())
        Jxen::JxBeginner::instance()->skip();
    if (!common->getCurrentDevice().isConnected) {
        openConnectionView(false);
        return;
    }
    // A NaN counts as non-zero.
    if (!(size.width() == 0) && !(size.height() == 0)) {
        qCDebug(lcDorvik) << "图像宽度大于垫板宽度";
        showSizeWarning(size);
        return;
    }
    if (m_design && !m_design->IsComplianceCutType()) {
        qCDebug(lcDorvik) << "存在本机器不支持的操作类型!";
        showUnsupportedTypeWarning();
        return;
    }
    m_makeElementList = readMakeElements();
    JumpProductionPage(m_makeElementList);
}

void JxCanvasMgr::continueToMake()
{
    const MakeCheckEnv env = MakeCheckEnv::current();
    const QList<STRUCT_ELEMENT_DATA> records = readMakeElements();
    QList<STRUCT_ELEMENT_DATA> flat;
    for (const STRUCT_ELEMENT_DATA& record : records)
        flat << MakeChecks::getElementDataByGroup(MakeChecks::AutoCType(env, record));
    m_makeElementList = flat;
    JumpProductionPage(m_makeElementList);
}

void JxCanvasMgr::makeToAlign()
{
    slot_hideLoading();
    if (!Common::Instance()->getCurrentDevice().isConnected) {
        openConnectionView(false);
        return;
    }
    m_makeElementList = readMakeElements();
    JumpProductionPage(m_makeElementList);
}

QString JxCanvasMgr::projectIdentityText() const
{
    return m_saveToCloud ? projectUploadInfo.cloudProjectId : projectUploadInfo.localProjectId;
}

void JxCanvasMgr::JumpProductionPage(QList<STRUCT_ELEMENT_DATA> elements)
{
    emit sig_sendMsg(kMainPage, QStringLiteral("onMakeViewType"), QStringLiteral("0"));
    uploadGoodsInfo(elements);

    const MakeCheckEnv env = MakeCheckEnv::current();
    QMap<int, bool> results;
    QMap<int, QString> reasons;
    QList<STRUCT_ELEMENT_DATA> printThenCut, otherTools, baseAndRipple;
    QStringList fillColors;
    MakeChecks::checkedMakeData(env, elements, results, reasons, printThenCut, otherTools, baseAndRipple, fillColors);
    const QString defaultKind = Common::Instance()->getDefultPlateType();
    const int nonEmptyGroups =
        int(!printThenCut.isEmpty()) + int(!otherTools.isEmpty()) + int(!baseAndRipple.isEmpty());
    results.insert(results.size(), fillColors.size() >= 2 || nonEmptyGroups >= 2);

    const bool guide = Common::Instance()->isGuide();
    const bool choose =
        defaultKind == QLatin1String("none") || !MakeChecks::isDefaultPalteEnable(env, elements) || guide;
    if (choose) {
        showMaterialSetView(results, reasons, !printThenCut.isEmpty());
        Jxen::JxTrack::registerCommonProperties(
            QJsonDocument(QJsonObject{{QStringLiteral("page_code"), QStringLiteral("dorpc00016")},
                                      {QStringLiteral("page_name"), QStringLiteral("choose_board")},
                                      {QStringLiteral("$title"), QStringLiteral("选择垫板")}})
                .toJson(QJsonDocument::Compact)
                .toStdString());
        return;
    }
    if (Jxen::JxConfigManager::instance()->isPrinterThenCut() && !printThenCut.isEmpty() && env.k9) {
        showMaterialSetView(results, reasons, true);
        return;
    }
    MakeChecks::MakeGroups groups{printThenCut, otherTools, baseAndRipple};
    emit sig_make(Common::Instance()->getDefaultPlateData(), groups.asMap(), projectIdentityText(), m_projectHeader,
                  m_makeElementList);
}

JxWarningWidget* JxCanvasMgr::newWarning(const QString& title, const QString& text, int width, int height)
{
    QWidget* frame = m_mainWindow ? m_mainWindow->findChild<QWidget*>(QStringLiteral("windowFrame")) : nullptr;
    if (!frame)
        frame = m_mainWindow;
    auto* box = new JxWarningWidget(frame);
    box->setTitle(title);
    box->setWarnContent(text);
    box->setMessageSize(width, height);
    if (frame) {
        box->setFixedSize(frame->size());
        box->setGeometry(0, 0, frame->width(), frame->height());
    }
    m_lastWarning = box;
    return box;
}

void JxCanvasMgr::showMakeError(const QString& text)
{
    JxWarningWidget* box = newWarning(tr("cut_NotDeal"), text, 538, 173);
    box->show();
    box->raise();
}

void JxCanvasMgr::showSizeWarning(const QSizeF& size)
{
    double w = size.width();
    double h = size.height();
    QString unit = tr("cut_cm");
    if (Common::Instance()->getMetric()) {
        w *= 0.39375;
        h *= 0.39375;
        unit = tr("cut_inch");
    }
    const QString sizeText =
        QStringLiteral("%1*%2%3").arg(Common::formatDouble(w, 2), Common::formatDouble(h, 2), unit);
    JxWarningWidget* box = newWarning(tr("cut_SizeLarge"), tr("cut_AdjustMaterial").arg(sizeText), 538, 171);
    box->show();
    box->raise();
}

void JxCanvasMgr::showUnsupportedTypeWarning()
{
    JxWarningWidget* box = newWarning(tr("cut_UnSupTypeTitle"), tr("cut_UnSupTypeTips"), 480, 180);
    box->setOkPbText(tr("cut_ContinueToMake"));
    box->setCancelPbText(tr("cut_UpgradeReconnect"));
    connect(box, &JxWarningWidget::sig_ok, this, &JxCanvasMgr::continueToMake);
    connect(box, &JxWarningWidget::sig_cancel, this, [this] { openConnectionView(true); });
    box->show();
}

void JxCanvasMgr::showMakeTip(bool show, int delayMs)
{
    if (m_makeTip && m_makeTip->isMouseOn())
        return;
    if (!show) {
        m_tipClosing = true;
        if (m_makeTip)
            m_makeTip->closeDelay(delayMs);
        return;
    }
    m_tipClosing = false;
    if (m_makeTip) {
        if (!m_makeTip->m_bClosing)
            return;
        Jxen::deleteLaterAndForget(m_makeTip);
    }
    if (!m_mainWindow)
        return;
    auto* tip = new JxMakeToolTips(m_design ? m_design->tipParent() : nullptr);
    m_makeTip = tip;
    const QRect g = m_mainWindow->geometry();
    tip->move(g.right() - tip->width() - 34, g.top() + 73);
    QTimer::singleShot(m_tipShowDelayMs, this, [this] {
        if (m_makeTip && !m_tipClosing)
            m_makeTip->show();
    });
}

void JxCanvasMgr::dismissMakeTip()
{
    m_tipClosing = true;
    if (!m_makeTip)
        return;
    m_makeTip->hide();
    Jxen::deleteLaterAndForget(m_makeTip);
}

void JxCanvasMgr::loadDefaultCanvasProject(bool asSaved)
{
    if (!m_design)
        return;
    // What the auto-save holds was never saved, unless it is the project as
    // it was saved: unsaved work stays unsaved on the canvas.
    JxMainWindow* window = mainWindow();
    if (!asSaved && window && QFileInfo(JxCanvasParseThread::autoSavePath()).size() > 0)
        window->keepNextLoadUnsaved();
    QPointer<JxCanvasMgr> self(this);
    m_design->loadDefaultCanvasProject([self](const CanvasProjectIdentity& identity) {
        if (self)
            self->adoptRestoredIdentity(identity);
    });
}

void JxCanvasMgr::openSampleProject()
{
    if (!m_design)
        return;
    QPointer<JxCanvasMgr> self(this);
    m_design->openSampleProject([self](bool opened) {
        if (!opened || !self)
            return;
        // The sample is a new design of its own: no project of the list is
        // open any more (a save names it anew), and nothing of it is unsaved.
        self->resetProjectId(QString());
        self->nameTheDesign(QString());
        if (JxMainWindow* window = self->mainWindow())
            window->clearDirty();
    });
}

void JxCanvasMgr::nameTheDesign(const QString& name)
{
    JxPageHost::call(JxPageHost::instance()->setProjectNameHook, name);
    if (JxMainWindow* window = mainWindow())
        window->updateProjectName(name.isEmpty() ? tr("cut_Untitled") : name);
}

void JxCanvasMgr::getOfflineGuideMaterial()
{
    const QJsonObject material = guidematerial::bundledMaterial(Common::Instance()->currentMachineType());
    if (material.isEmpty())
        return;
    emit sig_sendMsg(kMainPage, QStringLiteral("getOfflineGuideMaterial"),
                     QString::fromUtf8(QJsonDocument(material).toJson(QJsonDocument::Indented)));
}

void JxCanvasMgr::make(int index, STRUCT_BASE_PLATE_DATA plate)
{
    slot_make(index, plate);
    emit sig_sendMsg(kMainPage, QStringLiteral("onMakeViewType"), QStringLiteral("0"));
}

void JxCanvasMgr::slot_make(int index, STRUCT_BASE_PLATE_DATA plate)
{
    const MakeChecks::MakeGroups groups = MakeChecks::groupElements(m_makeElementList);
    const QString text =
        m_projectType == 2 ? QStringLiteral("Local") + projectUploadInfo.localProjectId : m_projectHeader.materialId;
    if (Common::Instance()->currentMachineIsK9() && !groups.printThenCut.isEmpty()
        && Jxen::JxConfigManager::instance()->isPrinterThenCut()) {
        jxSubWinManager::instance()->setPlateData(plate);
        if (m_padSettingWidget) {
            m_makeAfterAlign = AlignedMake{true, index, plate};
            QQuickItem* root = m_padSettingWidget->rootObject();
            m_padSettingWidget->setContextProperty(QStringLiteral("CailBridge"),
                                                   jxSubWinManager::instance()->getCailBridge());
            Common::Instance()->m_isCalibration.store(true);
            if (root)
                QMetaObject::invokeMethod(root, "showCail", Qt::QueuedConnection, Q_ARG(QVariant, QVariant(true)));
            else
                qCWarning(lcDorvik) << "rootObject null";
        }
        return;
    }
    if (m_padSettingWidget) {
        m_padSettingWidget->deleteLater();
        m_padSettingWidget = nullptr;
    }
    emit sig_make(plate, groups.asMap(), text, m_projectHeader, m_makeElementList);
}

void JxCanvasMgr::slot_autoCTypeSuccess()
{
    make();
}

// ---- checks ----------------------------------------------------------------------------

void JxCanvasMgr::checkedMakeData(QList<STRUCT_ELEMENT_DATA> list, QMap<int, bool>& results,
                                  QMap<int, QString>& reasons, QList<STRUCT_ELEMENT_DATA>& printThenCut,
                                  QList<STRUCT_ELEMENT_DATA>& otherTools, QList<STRUCT_ELEMENT_DATA>& baseAndRipple,
                                  QStringList& fillColors) const
{
    MakeChecks::checkedMakeData(MakeCheckEnv::current(), list, results, reasons, printThenCut, otherTools,
                                baseAndRipple, fillColors);
}

bool JxCanvasMgr::hasJCorBWCType(STRUCT_ELEMENT_DATA element) const
{
    return MakeChecks::hasJCorBWCType(element);
}
bool JxCanvasMgr::hasPCType(STRUCT_ELEMENT_DATA element) const
{
    return MakeChecks::hasPCType(element);
}

QStringList JxCanvasMgr::getCTypeByElementDatas(QList<STRUCT_ELEMENT_DATA> list) const
{
    return MakeChecks::getCTypeByElementDatas(list);
}

STRUCT_ADAPTER_SIZES_DATA JxCanvasMgr::getK9AdapaterData(QString tag, STRUCT_PAPER_DATA paper) const
{
    return MakeChecks::getK9AdapaterData(tag, paper);
}

bool JxCanvasMgr::isDefaultPalteEnable(QList<STRUCT_ELEMENT_DATA> list) const
{
    return MakeChecks::isDefaultPalteEnable(MakeCheckEnv::current(), list);
}

STRUCT_ELEMENT_DATA JxCanvasMgr::AutoCType(STRUCT_ELEMENT_DATA record) const
{
    return MakeChecks::AutoCType(MakeCheckEnv::current(), record);
}

QList<STRUCT_ELEMENT_DATA> JxCanvasMgr::getElementDataByGroup(STRUCT_ELEMENT_DATA record) const
{
    return MakeChecks::getElementDataByGroup(record);
}

QList<STRUCT_ELEMENT_DATA> JxCanvasMgr::getAllElementData(STRUCT_ELEMENT_DATA record) const
{
    return MakeChecks::getAllElementData(record);
}

QStringList JxCanvasMgr::getCTypeByElementData(STRUCT_ELEMENT_DATA record) const
{
    return MakeChecks::getCTypeByElementData(record);
}

// ---- opening projects ------------------------------------------------------------------

void JxCanvasMgr::editProject(const QString& fileKey, QString id, const QString& name, int type, bool isEncrypt)
{
    m_projectType = type;
    m_isCloudProject = type == ProjectType_Cloud;
    if (!m_canvasCommon)
        return;
    m_canvasCommon->isEncrypt = isEncrypt;
    m_canvasCommon->editProject(fileKey, id, name, static_cast<ProjectType>(type));
}

void JxCanvasMgr::makeProject(const QString& fileKey, QString id, const QString& name, int type,
                              const QString& reportInfo, bool isEncrypt)
{
    m_projectType = type;
    m_isCloudProject = type == ProjectType_Cloud;
    if (!m_canvasCommon)
        return;
    m_canvasCommon->isEncrypt = isEncrypt;
    m_canvasCommon->makeProject(fileKey, id, name, static_cast<ProjectType>(type), reportInfo);
}

void JxCanvasMgr::addImageToCanvas(const QString& materialId, MaterialType type, const QString& url,
                                   const QString& name, const QString& extra)
{
    if (m_canvasCommon)
        m_canvasCommon->addImageToCanvas(materialId, type, url, name, extra);
}

namespace {

// A new make session: the decimal text of a new track id.
std::string newSessionId()
{
    return std::to_string(Jxen::JxTrackUtils::GenerateTrackId());
}

}  // namespace

void JxCanvasMgr::replaceCanvas(bool fresh, bool toMake)
{
    nameTheDesign(QString());
    JxMainWindow* window = mainWindow();
    if (!window)
        return;
    View_MainWindow* design = window->designWindow();
    if (!design)
        return;
    emit manualCanvasAreaClicked();
    design->newCanvas();
    if (!fresh) {
        JxPageHost::call(JxPageHost::instance()->setProjectNameHook, projectUploadInfo.projectName);
        if (m_canvasCommon)
            m_canvasCommon->loadProject(toMake, static_cast<ProjectType>(m_projectType));
        CutSaveWarnWidget::setOptType(CutSaveWarnWidget::OPT_DEFAULT);
        return;
    }
    window->showCanvasView();
    Jxen::JxTrack::refreshMakeSessionId("make_session_id", newSessionId());
    window->addTab(PAGE_CANVAS);
    window->clearDirty();
    canvasEmbeddingCleanup();
    emit sig_showCanvasGuide();
    // The auto-save of the canvas that went goes too (never left as an empty
    // file, which a restore would read as a broken design).
    if (!FileUtil::deleteFile(JxCanvasParseThread::autoSavePath()))
        qCWarning(lcDorvik) << "the auto-save of the canvas cannot be removed";
    if (!Common::Instance()->isGuide()) {
        resetProjectId(QString());
        emit sig_sendMsg(kMainPage, QStringLiteral("ProjectLoadingCompleted"), QStringLiteral("0"));
    }
    CutSaveWarnWidget::setOptType(CutSaveWarnWidget::OPT_DEFAULT);
}

void JxCanvasMgr::slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo info, bool editProject)
{
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design) {
        emit sig_sendMsg(kMainPage, QStringLiteral("NewCanvas"), QString());
        return;
    }
    if (!design->getCanvasELementData().isEmpty()) {
        emit sig_sendMsg(kMainPage, QStringLiteral("ReplaceCanvas"), QString());
        return;
    }
    m_projectHeader = info;
    JxPageHost::call(JxPageHost::instance()->setProjectNameHook, info.projectName);
    design->showCanvas();
    emit manualCanvasAreaClicked();
    design->newCanvas();
    design->addProjectDatas(datas, info, editProject);
    emit sig_canvasContentReplaced();
    resetProjectId(QString());
    emit sig_sendMsg(kMainPage, QStringLiteral("ProjectLoadingCompleted"), QString::number(m_projectType));
}

void JxCanvasMgr::slot_projectNameModified(const QString& name, const QString& id)
{
    // The pages' headings name the project as its tab does.
    nameTheDesign(name);
    projectUploadInfo.projectName = name;
    m_saveToCloud = m_isCloudProject;
    // The auto-save names the project it now holds.
    saveCurrCanvasProject();
    if (m_projectType == ProjectType_Content)
        return;
    if (m_isCloudProject)
        projectUploadInfo.cloudProjectId = id;
    else
        projectUploadInfo.localProjectId = id;
}

CanvasProjectIdentity JxCanvasMgr::projectIdentity() const
{
    CanvasProjectIdentity identity;
    identity.known = true;
    identity.projectName = projectUploadInfo.projectName;
    identity.localProjectId = projectUploadInfo.localProjectId;
    identity.cloudProjectId = projectUploadInfo.cloudProjectId;
    identity.projectType = m_projectType;
    identity.saveToCloud = m_saveToCloud;
    identity.account = loginAccount();
    return identity;
}

void JxCanvasMgr::adoptRestoredIdentity(const CanvasProjectIdentity& identity)
{
    if (!identity.known)
        return;
    QString localId;
    if (!identity.localProjectId.isEmpty() && identity.account == loginAccount()) {
        // Another account's rows share the numbers: only this account's row
        // of the same name is the project.
        CProjectSqliteOperator database(databasePath(identity.account), nullptr);
        QString name, image, path, time;
        if (QFileInfo::exists(databasePath(identity.account)) && database.openDb()
            && database.isTableExist(CProjectSqliteOperator::localTable())
            && database.queryTableByProjectId(CProjectSqliteOperator::localTable(), identity.localProjectId, name,
                                              image, path, time)
            && !name.isEmpty() && name == identity.projectName)
            localId = identity.localProjectId;
    }
    projectUploadInfo.projectName = identity.projectName;
    projectUploadInfo.localProjectId = localId;
    projectUploadInfo.cloudProjectId = identity.cloudProjectId;
    m_projectType = identity.projectType;
    if (m_projectType != 0)
        m_isCloudProject = m_projectType == ProjectType_Cloud;
    m_saveToCloud = identity.saveToCloud;
    nameTheDesign(identity.projectName);
}

void JxCanvasMgr::resetProjectId(const QString& id)
{
    if (!id.isEmpty() && id != projectUploadInfo.cloudProjectId)
        return;
    projectUploadInfo.projectName.clear();
    projectUploadInfo.cloudProjectId.clear();
    projectUploadInfo.localProjectId.clear();
}

void JxCanvasMgr::slot_loadProjectError()
{
    nameTheDesign(QString());
    resetProjectId(QString());
    emit sig_sendMsg(kMainPage, QStringLiteral("ProjectLoadingCompleted"), QString::number(m_projectType));
}

// ---- auto-save -------------------------------------------------------------------------

void JxCanvasMgr::saveCurrCanvasProject()
{
    // Also while a guide runs: what the user makes in it is theirs.
    m_autoSaveTimer->start();
}

void JxCanvasMgr::flushSaveCurrCanvasProject()
{
    if (!m_autoSaveTimer->isActive())
        return;
    m_autoSaveTimer->stop();
    doSaveCurrCanvasProject();
}

void JxCanvasMgr::doSaveCurrCanvasProject()
{
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design)
        return;
    const QPoint viewStart = design->getCanvasCurPos();
    const float zoom = design->getCanvasScale();
    // Written by the front's worker while the canvas draws the same paths.
    const QList<STRUCT_ELEMENT_DATA> elements = unshared(design->getCanvasELementData());
    emit sig_saveCurrCanvasProject(viewStart, zoom, elements, projectIdentity());
}

void JxCanvasMgr::newCanvas(const QString& target)
{
    auto* window = qobject_cast<JxMainWindow*>(m_mainWindow.data());
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design)
        return;
    if (design->getCanvasELementData().isEmpty() && design->undoStatckEmpty()) {
        window->clearDirty();
        emit sig_sendMsg(QStringLiteral("MainPage"), QStringLiteral("JumpPage"),
                         QStringLiteral("MainPage/Canvas/Image"));
        return;
    }
    emit sig_sendMsg(QStringLiteral("MainPage"), QStringLiteral("NewCanvas"), target);
}

void JxCanvasMgr::drawText(bool flag)
{
    auto* window = qobject_cast<JxMainWindow*>(m_mainWindow.data());
    if (View_MainWindow* design = window ? window->designWindow() : nullptr)
        design->drawtextAAA(flag);
}

void JxCanvasMgr::slot_loadSVGFile()
{
    auto* window = qobject_cast<JxMainWindow*>(m_mainWindow.data());
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (!design)
        return;
    design->showCanvas();
    design->fileOpen();
}
