// The main window's page hosting as the application frame wires it: the
// managers the pages reach (JxPageHost), the canvas manager's connections to
// the design window, the project-loading front and the make page, and the
// design window as the canvas manager's make-road source.

#include "JxMainFrame.h"

#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxDeviceMgr.h"
#include "JxMakeDesignSource.h"
#include "JxPageHost.h"
#include "JxUserInfoViewMgr.h"
#include "jxcalibrationlauncher.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QtMath>

namespace {

// The design window as the canvas manager sees it on the make road; lives
// as long as the design window.
class DesignWindowSource : public QObject, public JxMakeDesignSource {
public:
    explicit DesignWindowSource(View_MainWindow* design) : QObject(design), m_design(design) {}

    QList<STRUCT_ELEMENT_DATA> getMakeELementData() override
    {
        return m_design ? m_design->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
    }
    QSizeF IsComplianceSize() override
    {
        if (!m_design)
            return QSizeF(0, 0);
        const SizeCompliance size = m_design->IsComplianceSize();
        // A design that cannot be measured must not pass as fitting: the
        // manager treats NaN as a size that does not fit.
        if (size.cannotCheck)
            return QSizeF(qQNaN(), qQNaN());
        return QSizeF(size.width, size.height);
    }
    bool IsComplianceCutType() override { return !m_design || m_design->IsComplianceCutType(); }
    void resetTextFocus() override
    {
        if (m_design)
            m_design->resetTextFocus();
    }
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>& restored) override
    {
        if (m_design)
            m_design->loadDefaultCanvasProject(restored);
    }
    void openSampleProject(const std::function<void(bool)>& done) override
    {
        if (m_design)
            m_design->openSampleProject(done);
        else
            done(false);
    }
    QWidget* tipParent() override { return m_design; }
    QImage SaveElementImage(int width, int height) override
    {
        return m_design ? m_design->SaveElementImage(width, height)
                        : JxMakeDesignSource::SaveElementImage(width, height);
    }
    void deviceChange(const Jxen::_Jx_DEVICE_DATA& device) override
    {
        if (m_design)
            m_design->deviceChange(device);
    }
    void updateLayerWarn() override
    {
        if (m_design)
            m_design->updateLayerWarn();
    }
    QList<GoodsInfo> getElementGoodsInfoDatas() override
    {
        return m_design ? m_design->getElementGoodsInfoDatas() : QList<GoodsInfo>();
    }
    QList<ParentInfo> getElementParentInfoDatas() override
    {
        return m_design ? m_design->getElementParentInfoDatas() : QList<ParentInfo>();
    }
    QVector<QString> getElementTopicInfoDatas() override
    {
        return m_design ? m_design->getElementTopicInfoDatas() : QVector<QString>();
    }

private:
    QPointer<View_MainWindow> m_design;
};

// Signal and member signatures, connected when both ends have them.
using Row = const char* const[2];

Row kDesignToCanvas[] = {
    {"clientSizeChangeByDrag(bool)", "clientSizeChangeByDrag(bool)"},
    {"enterCollectBtnClicked()", "on_collect_enter_clicked()"},
    {"loginFromInvalidLogin()", "onLoginFromInvalidLogin()"},
    {"sig_projectDatas(QList<QSharedPointer<Node_JSON>>,ProjectJsonInfo,bool)",
     "slot_projectDatas(QList<QSharedPointer<Node_JSON>>,ProjectJsonInfo,bool)"},
    {"sig_saveProject()", "on_pb_save_clicked()"},
    {"sig_showLoading()", "slot_showLoading()"},
    {"sig_hideLoading()", "slot_hideLoading()"},
    {"phraseNameModified(QString)", "slot_phraseNameModified(QString)"},
    {"sig_changeLayerName(QString,STRUCT_ELEMENT_DATA)", "slot_changeLayerName(QString,STRUCT_ELEMENT_DATA)"},
    {"sig_loadProjectError()", "slot_loadProjectError()"},
    {"loadSvgFilePath(QString)", "onLoadSvgFilePath(QString)"},
};

Row kCommonToCanvas[] = {
    {"sigProjectDatas(QList<QSharedPointer<Node_JSON>>,ProjectJsonInfo,bool)",
     "slot_projectDatas(QList<QSharedPointer<Node_JSON>>,ProjectJsonInfo,bool)"},
    {"projectNameModified(QString,QString)", "slot_projectNameModified(QString,QString)"},
    {"sig_loadSVGFile()", "slot_loadSVGFile()"},
    {"sig_showUploadPhraseWindows()", "slot_showUploadPhraseWindows()"},
    {"sig_showUploadProjectWindows()", "slot_showUploadProjectWindows()"},
    {"sig_showLoading()", "slot_showLoading()"},
    {"sig_hideLoading()", "slot_hideLoading()"},
    {"sig_showPadSetting(QString)", "slot_showPadSetting(QString)"},
};

Row kMakePageToCanvas[] = {
    {"loginFromInvalidLogin()", "onLoginFromInvalidLogin()"},
    {"sig_cutTotalRate(int)", "sig_cutTotalRate(int)"},
    {"sig_cutRate(int)", "sig_cutRate(int)"},
    {"sig_showChecking()", "sig_showChecking()"},
    {"sig_showWarn(QString)", "sig_showWarn(QString)"},
    {"sig_checkingMaterialSuccess()", "sig_checkingMaterialSuccess()"},
    // The job's relays to the web page (selection, progress, tools, pictures,
    // finish, calibration) are typed connections of connectMakePage.
};

template <size_t N>
void connectRows(QObject* sender, Row (&rows)[N], QObject* receiver)
{
    for (const auto& row : rows)
        JxPageHost::connectIfPresent(sender, row[0], receiver, row[1]);
}

}  // namespace

void JxMainFrame::installPageHost()
{
    JxPageHost* host = JxPageHost::instance();
    host->reportEventHook = [this](const QString& name, const QJsonObject& page, const QJsonObject& element) {
        reportEvent(name, page, element);
    };
    host->savedPressHook = [this](int materialTypeId, int id) { return getSavedPress(materialTypeId, id); };
    host->languageHook = [this] { return getLanguage(); };
    host->setProjectNameHook = [this](const QString& name) { setProjectName(name); };
    host->saveCurrCanvasProjectHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->saveCurrCanvasProject();
    };
    host->uploadGoodsInfoHook = [this](const QList<STRUCT_ELEMENT_DATA>& elements) {
        if (m_canvasMgr)
            m_canvasMgr->uploadGoodsInfo(elements);
    };
    host->getOfflineGuideMaterialHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->getOfflineGuideMaterial();
    };
    host->showCailHook = [this] { JxPageHost::invokeIfPresent(m_canvasMgr, "slot_showCail()"); };
    host->loginFromInvalidLoginHook = [this] { JxPageHost::invokeIfPresent(m_canvasMgr, "onLoginFromInvalidLogin()"); };
    host->isDeviceConnectionVisibleHook = [this] { return m_deviceMgr && m_deviceMgr->isDeviceConnectionVisible(); };
    host->showGoPrintHook = [this] {
        if (m_deviceMgr)
            m_deviceMgr->showGoPrint();
    };
    host->showDeviceConnectionForMakeHook = [this] {
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(true, false, true);
    };
    host->setSelectIndexHook = [](const QVariant& index) { jxSubWinManager::instance()->setSelectIndex(index); };
    host->showPressCalibrationHook = [] {
        jxSubWinManager* manager = jxSubWinManager::instance();
        manager->setMakeIndex(false);
        manager->showPressCalibration();
    };
    host->initCaliHook = [] { jxSubWinManager::instance()->initCali(); };
    host->setMaterialTypeHook = [](const QString& plateType, const QStringList& cutTypes) {
        jxSubWinManager::instance()->setMaterialType(plateType, cutTypes);
    };
    host->showSettingViewHook = [this] {
        if (m_userInfoViewMgr)
            m_userInfoViewMgr->showSettingView();
    };
    // Feedback: the make page's on a cut comes without tags (the dialog's
    // own), the AI chat's with its reasons, each a compact JSON object.
    host->showFeedBackViewHook = [this](int function, const QStringList& tags) {
        if (!m_userInfoViewMgr)
            return;
        QVariantList options;
        for (const QString& tag : tags) {
            const QJsonDocument document = QJsonDocument::fromJson(tag.toUtf8());
            if (document.isObject())
                options << document.object().toVariantMap();
        }
        m_userInfoViewMgr->showFeedBackView(m_userInfoViewMgr->feedbackFunctionFromInt(function), options);
    };
    host->showMachineCalibraViewHook = [this](int type) {
        if (m_userInfoViewMgr)
            m_userInfoViewMgr->showMachineCalibraView(type, true);
    };
}

JxCalibrationLauncher* JxMainFrame::calibrationLauncher()
{
    if (!m_userInfoViewMgr)
        m_userInfoViewMgr = createUserInfoViewMgr();
    if (!m_calibrationLanguageHooked) {
        m_calibrationLanguageHooked = true;
        QPointer<JxMainFrame> self(this);
        JxMachineCalibration::languageValueHook() = [self] {
            return self && self->m_userInfoViewMgr ? int(self->m_userInfoViewMgr->m_currentLanguage)
                                                   : int(LANG_FOLLOW_SYSTEM);
        };
    }
    return m_userInfoViewMgr->calibrationLauncher();
}

void JxMainFrame::connectDesignWindow(View_MainWindow* design)
{
    JxCanvasMgr* canvas = m_canvasMgr;
    if (!design || !canvas)
        return;
    connectRows(design, kDesignToCanvas, canvas);
    JxPageHost::connectIfPresent(canvas, "changeEditViewToCursor(int)", design, "onChangeEditViewToCursor(int)");
    if (JxCanvasCommon* common = m_mainWindow ? m_mainWindow->canvasCommon() : nullptr) {
        connectRows(common, kCommonToCanvas, canvas);
        // Every auto-save snapshot goes on to the front's worker.
        connect(canvas, &JxCanvasMgr::sig_saveCurrCanvasProject, common, &JxCanvasCommon::sig_saveCurrCanvasProject,
                Qt::UniqueConnection);
    }
    auto* source = new DesignWindowSource(design);
    canvas->setDesignSource(source);
    QPointer<JxCanvasMgr> guardedCanvas = canvas;
    connect(source, &QObject::destroyed, canvas, [guardedCanvas] {
        if (guardedCanvas)
            guardedCanvas->setDesignSource(nullptr);
    });
}

void JxMainFrame::connectMakePageToCanvas(MakePageWindow* page)
{
    if (!page || !m_canvasMgr)
        return;
    connectRows(page, kMakePageToCanvas, m_canvasMgr);
}
