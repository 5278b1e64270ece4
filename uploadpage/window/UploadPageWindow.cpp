#include "UploadPageWindow.h"

#include "ButtonFactory.h"
#include "UploadToast.h"  // before the edit page, whose header keeps a QPointer to it
#include "ImageEditPageView.h"
#include "ChoseConverPageView.h"
#include "ImageFilterPageView.h"
#include "ImageProcess.h"
#include "JxAccountManager.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "UploadLayerPageView.h"
#include "UploadPageHost.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

void styleFooterButton(QPushButton* button)
{
    button->setFixedHeight(40);
    button->setMinimumWidth(124);
    QFont font = button->font();
    font.setPixelSize(24);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
}

}  // namespace

UploadPageWindow::UploadPageWindow(QWidget* parent) : QWidget(parent), m_workers(lcDorvik, "upload window: a worker")
{
    qRegisterMetaType<UploadPageWindow::UploadMethod>("UploadPageWindow::UploadMethod");
    m_uploadSetting = Jxen::JxConfigManager::instance()->uploadSetting();
    m_dialogRunner = [](Jxen::JxCommonDialog* dialog) { dialog->open(); };
    initWin();
    createImageProcess();
    auto* host = UploadPageHost::instance();
    connect(host, &UploadPageHost::uploadSettingChanged, this, [this](int setting) { m_uploadSetting = setting; });
}

UploadPageWindow::~UploadPageWindow()
{
    QObject::disconnect(m_loginResume);
    // Before the children go: a running thread must not be destroyed with
    // the window (the threads are its children).
    m_workers.releaseAll();
    // A dialog still open would go on with a road that is no more.
    if (m_settingDialog) {
        delete m_settingDialog.data();
        UploadPageHost::instance()->hideShadowMask();
    }
}

Jxen::JxCommonDialog* UploadPageWindow::uploadSettingDialog() const
{
    return m_settingDialog;
}

void UploadPageWindow::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("UPLOAD_STACK_BG"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setMouseTracking(true);
    layout->addWidget(m_stack);
    createFilterPageView();

    m_foot = new QFrame(this);
    m_foot->setObjectName(QStringLiteral("Foot"));
    m_foot->setFixedHeight(76);
    m_foot->setStyleSheet(QStringLiteral("QFrame{border-top: 1px solid #EDEFF0; }"));
    auto* row = new QHBoxLayout(m_foot);
    row->setContentsMargins(20, 20, 20, 20);
    m_back = new QPushButton(tr("cut_Pre"), m_foot);
    m_back->setObjectName(QStringLiteral("UPLOAD_SECOND_BTN"));
    m_back->hide();
    m_spacer = new QFrame(m_foot);
    m_spacer->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    m_spacer->hide();
    m_cancel = new QPushButton(tr("cut_Cancel"), m_foot);
    m_cancel->setObjectName(QStringLiteral("UPLOAD_SECOND_BTN"));
    m_continue = new QPushButton(tr("cut_Continue"), m_foot);
    m_continue->setObjectName(QStringLiteral("FIRST_BTN"));
    m_continue->setStyleSheet(QStringLiteral("background-color: #30CCD8"));
    m_continue->hide();
    for (QPushButton* button : {m_back, m_cancel, m_continue})
        styleFooterButton(button);
    row->addWidget(m_back);
    row->addWidget(m_spacer, 1);
    row->addWidget(m_cancel);
    row->addStretch();
    row->addWidget(m_continue);
    layout->addWidget(m_foot);
    connect(m_continue, &QPushButton::clicked, this, &UploadPageWindow::pageNext);
    connect(m_back, &QPushButton::clicked, this, &UploadPageWindow::pagePrev);
    connect(m_cancel, &QPushButton::clicked, this, &UploadPageWindow::pageCancel);
    connect(m_stack, &QStackedWidget::currentChanged, this, &UploadPageWindow::updateFooter);
}

void UploadPageWindow::updateFooter(int index)
{
    QWidget* page = m_stack->widget(index);
    if (!page || !m_back)
        return;
    if (!m_continue->isEnabled())
        m_continue->setEnabled(true);
    const bool edit = page == m_editPage;
    m_back->setVisible(!edit);
    m_spacer->setVisible(!edit);
    if (edit) {
        m_continue->show();
        m_back->hide();
        m_spacer->hide();
        m_cancel->show();
        m_cancel->setText(tr("cut_Return"));
        m_continue->setText(tr("cut_Continue"));
    } else if (page == m_filterPage) {
        m_cancel->setText(tr("cut_Cancel"));
        m_spacer->hide();
        m_back->hide();
        m_continue->hide();
    } else {
        m_spacer->show();
        m_back->show();
        m_continue->show();
        m_cancel->setText(tr("cut_Cancel"));
    }
}

void UploadPageWindow::createImageProcess()
{
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, this, &m_workers);
    if (!thread)
        return;  // the program's end has begun
    m_converWorker = worker;
    // Announced first (directly, on this thread), so that leaving the page
    // before the worker takes the request up stops it as well; the ticket
    // names the conversion whose results are wanted.
    connect(
        this, &UploadPageWindow::sig_imageConverToSVG, worker,
        [this, worker] { m_wantedConversion = worker->announceConversion(); }, Qt::DirectConnection);
    connect(this, &UploadPageWindow::sig_imageConverToSVG, worker, &ImageProcess::slot_imageConverToSVG,
            Qt::QueuedConnection);
    // The results arrive in order behind their conversion's beginning: one
    // of a conversion stopped before (the page left, or a new one asked for)
    // is dropped, also when a later conversion has begun meanwhile.
    connect(worker, &ImageProcess::sig_conversionBegun, this,
            [this](quint64 ticket) { m_arrivingConversion = ticket; });
    connect(worker, &ImageProcess::sig_imageConverResult, this, [this](IMAGE_DATA data) {
        if (conversionWanted())
            emit sig_imageConverResult(data);
    });
    connect(worker, &ImageProcess::sig_imageToSVGResult, this, [this](QList<IMAGE_DATA> layers) {
        if (conversionWanted())
            emit sig_imageToSVGResult(layers);
    });
    thread->start(QThread::InheritPriority);
}

ImageProcess* UploadPageWindow::conversionWorker() const
{
    return m_converWorker.data();
}

bool UploadPageWindow::conversionWanted() const
{
    return m_wantedConversion != 0 && m_arrivingConversion == m_wantedConversion;
}

void UploadPageWindow::stopConversion()
{
    m_wantedConversion = 0;
    if (m_converWorker)
        m_converWorker->stopConverSVG();
}

void UploadPageWindow::createFilterPageView()
{
    if (m_filterPage)
        return;
    qCDebug(lcDorvik) << "createFilterPageView begin";
    m_filterPage = new ImageFilterPageView(this, m_uploadSetting);
    m_stack->addWidget(m_filterPage);
    connect(m_filterPage, &ImageFilterPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_filterPage, &ImageFilterPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_filterPage, &ImageFilterPageView::sig_addSvgData, this, &UploadPageWindow::sig_addSvgData);
    connect(m_filterPage, &ImageFilterPageView::sig_showCanvas, this, &UploadPageWindow::showCanvas);
    connect(m_filterPage, &ImageFilterPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(m_filterPage, &ImageFilterPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(m_filterPage, &ImageFilterPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    connect(m_filterPage, &ImageFilterPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(m_filterPage, &ImageFilterPageView::sig_entryEditImg, this, &UploadPageWindow::onEntryEditImg);
    qCDebug(lcDorvik) << "createFilterPageView end";
}

void UploadPageWindow::createImageEditPageView()
{
    if (m_editPage)
        return;
    m_editPage = new ImageEditPageView(this, Edit_Opt_Type(0));
    m_stack->addWidget(m_editPage);
    connect(m_editPage, &ImageEditPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_editPage, &ImageEditPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_editPage, &ImageEditPageView::sig_replaceImage, this, &UploadPageWindow::slot_replaceImage);
    connect(m_editPage, &ImageEditPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(m_editPage, &ImageEditPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    connect(m_editPage, &ImageEditPageView::sig_updateFileName, this,
            [this](const QString& name) { m_curImageName = name; });
}

void UploadPageWindow::createConverPageView()
{
    stopConversion();
    if (m_converPage)
        return;
    m_converPage = new ChoseConverPageView(this);
    m_stack->addWidget(m_converPage);
    connect(m_converPage, &ChoseConverPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_converPage, &ChoseConverPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_converPage, &ChoseConverPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(m_converPage, &ChoseConverPageView::sig_uploadLocalSvg, this, &UploadPageWindow::slot_uploadLocalSvg);
    connect(m_converPage, &ChoseConverPageView::sig_converTypeChange, this,
            [this](Conver_Type type) { slot_converTypeChange(int(type)); });
    connect(m_converPage, &ChoseConverPageView::sig_imageConverToSVG, this, &UploadPageWindow::sig_imageConverToSVG);
    connect(this, &UploadPageWindow::sig_imageToSVGResult, m_converPage, &ChoseConverPageView::slot_imageToSVGResult);
    connect(m_converPage, &ChoseConverPageView::sig_converSuccess, this, [this] { m_continue->setEnabled(true); });
    connect(m_converPage, &ChoseConverPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(m_converPage, &ChoseConverPageView::sig_reportEvent, this, &UploadPageWindow::sig_reportEvent);
    // The flat upload that waited for a login runs once after it.
    connect(UploadPageHost::instance(), &UploadPageHost::accountLoggedIn, m_converPage,
            &ChoseConverPageView::slot_loginSucceeded);
}

void UploadPageWindow::createLayerPageView()
{
    stopConversion();
    if (m_layerPage)
        return;
    m_layerPage = new UploadLayerPageView(this);
    m_stack->addWidget(m_layerPage);
    connect(m_layerPage, &UploadLayerPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_layerPage, &UploadLayerPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_layerPage, &UploadLayerPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(m_layerPage, &UploadLayerPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(m_layerPage, &UploadLayerPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    connect(m_layerPage, &UploadLayerPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(m_layerPage, &UploadLayerPageView::sig_uploadLocalSvg, this, &UploadPageWindow::slot_uploadLocalSvg);
    connect(m_layerPage, &UploadLayerPageView::sig_imageConverToSVG, this, &UploadPageWindow::sig_imageConverToSVG);
    connect(this, &UploadPageWindow::sig_imageConverResult, m_layerPage, &UploadLayerPageView::slot_imageConverResult);
    connect(this, &UploadPageWindow::sig_imageToSVGResult, m_layerPage, &UploadLayerPageView::slot_imageToSVGResult);
}

void UploadPageWindow::deleteLayerPage()
{
    if (!m_layerPage)
        return;
    m_stack->removeWidget(m_layerPage);
    delete m_layerPage;
    m_layerPage = nullptr;
}

void UploadPageWindow::deleteConverPage()
{
    if (!m_converPage)
        return;
    m_stack->removeWidget(m_converPage);
    delete m_converPage;
    m_converPage = nullptr;
}

void UploadPageWindow::onEntryEditImg(const QString& /*name*/, IMAGE_DATA data, bool isSvg)
{
    m_curImageName = data.name;
    if (isSvg) {
        m_pendingImage = data;
        if (asksWhereUploadsAreKept()) {
            showUploadSetting(UploadMethod{0});
            return;
        }
        if (m_uploadSetting == 1) {
            toTheCloud(UploadMethod{0});
            return;
        }
        slot_uploadLocalSvg(m_pendingImage);
        return;
    }
    // The signal's text is the picture's name, not a file: the loading worker
    // has already written the record's work pictures, which setImageData
    // shows, and a file of that name in the working folder is not the picture.
    createImageEditPageView();
    m_editPage->initData();
    m_editPage->setImageData(data);
    m_stack->setCurrentWidget(m_editPage);
    emit sig_clearEditCount();
}

bool UploadPageWindow::loggedIn()
{
    return Jxen::JxAccountManager::Instance()->getLoginState();
}

void UploadPageWindow::setShowType(int type)
{
    m_showType = type;
    qCDebug(lcDorvik) << (type != 0 ? "canvas" : "homepage");
    if (m_filterPage)
        m_filterPage->setShowType(type);
}

void UploadPageWindow::setPreIndex(int index)
{
    if (index != -1)
        m_preIndex = index;
}

void UploadPageWindow::loadSVGSuccess(bool ok)
{
    if (m_filterPage && m_filterPage->loadSVGSuccess(ok))
        backToLibrary();
}

void UploadPageWindow::backToLibrary()
{
    if (m_stack && m_filterPage)
        m_stack->setCurrentWidget(m_filterPage);
    deleteEditPage();
    clearConverAndLayerPageCache();
}

void UploadPageWindow::deleteEditPage()
{
    if (!m_editPage)
        return;
    m_stack->removeWidget(m_editPage);
    delete m_editPage;
    m_editPage = nullptr;
}

void UploadPageWindow::clearConverAndLayerPageCache()
{
    stopConversion();
    deleteConverPage();
    clearLayerPageCache();
}

void UploadPageWindow::clearLayerPageCache()
{
    stopConversion();
    deleteLayerPage();
}

void UploadPageWindow::clearCache()
{
    deleteEditPage();
    clearConverAndLayerPageCache();
}

void UploadPageWindow::showEvent(QShowEvent* event)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "dorpc00022");
    node.SetString("page_name", "upload");
    node.SetString("page_title", "上传");
    Jxen::JxTrack::registerCommonProperties(node);
    QWidget::showEvent(event);
}

void UploadPageWindow::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcDorvik) << "====UploadPageWindow::resizeEvent====";
    QWidget::resizeEvent(event);
}

void UploadPageWindow::slot_nextPage(int page)
{
    if (!m_stack)
        return;
    switch (page) {
    case 0:
        createFilterPageView();
        m_stack->setCurrentWidget(m_filterPage);
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(false);
        deleteEditPage();
        clearConverAndLayerPageCache();
        break;
    case 1:
        createImageEditPageView();
        m_stack->setCurrentWidget(m_editPage);
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(false);
        emit sig_clearEditCount();
        break;
    case 2:
        createConverPageView();
        m_stack->setCurrentWidget(m_converPage);
        if (m_editPage && m_converPage) {
            m_converPage->initData();
            m_converPage->setImageData(m_editPage->getImageData());
            m_continue->setText(tr("cut_Continue"));
            m_continue->setEnabled(false);
        }
        break;
    case 3:
        createLayerPageView();
        m_stack->setCurrentWidget(m_layerPage);
        if (m_converPage && m_layerPage)
            m_layerPage->setImageData(m_converPage->getImageData());
        m_back->setText(tr("cut_Pre"));
        break;
    default: break;
    }
}

void UploadPageWindow::slot_prePage(int page)
{
    if (page == 1 && m_editPage) {
        clearConverAndLayerPageCache();
        m_stack->setCurrentWidget(m_editPage);
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(true);
    } else if (page == 2) {
        clearLayerPageCache();
        if (m_converPage) {
            m_stack->setCurrentWidget(m_converPage);
            m_continue->setEnabled(true);
            m_continue->setText(m_converPage->getConverType() == 1 ? tr("cut_upload") : tr("cut_Continue"));
            m_back->setText(tr("cut_Pre"));
        }
    } else if (page == 3 && m_converPage) {
        m_stack->setCurrentWidget(m_converPage);
        m_back->setText(tr("cut_Pre"));
    } else if (page == 4 && m_layerPage) {
        m_stack->setCurrentWidget(m_layerPage);
    }
}

void UploadPageWindow::slot_converTypeChange(int type)
{
    if (!m_continue)
        return;
    if (type != 0) {
        m_continue->setText(tr("cut_upload"));
        m_continue->setEnabled(true);
    } else {
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(m_converPage && m_converPage->layersConverted);
    }
}

void UploadPageWindow::slot_replaceImage() {}

void UploadPageWindow::slot_cancelBtnClick()
{
    UploadPageHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("cancelFromUpload"),
                                        QString::number(m_preIndex));
}

void UploadPageWindow::pageNext()
{
    if (!m_stack || !m_stack->currentWidget())
        return;
    QWidget* current = m_stack->currentWidget();
    if (current == m_editPage) {
        m_editPage->slot_next();
    } else if (current == m_converPage) {
        if (m_converPage->getConverType() == 0)
            m_converPage->slot_next();
        else if (asksWhereUploadsAreKept())
            showUploadSetting(UploadMethod{1});
        else if (Jxen::JxConfigManager::instance()->uploadSetting() == 1)
            toTheCloud(UploadMethod{1});
        else
            m_converPage->slot_next();
        m_continue->setText(tr("cut_upload"));
    } else if (current == m_layerPage) {
        layerPageNext();
    }
}

void UploadPageWindow::layerPageNext()
{
    auto* config = Jxen::JxConfigManager::instance();
    if (asksWhereUploadsAreKept()) {
        showUploadSetting(UploadMethod{2});
    } else if (config->uploadSetting() == 1) {
        toTheCloud(UploadMethod{2});
    } else {
        m_layerPage->slot_uploadLocal();
    }
    m_continue->setText(tr("cut_upload"));
}

void UploadPageWindow::pagePrev()
{
    if (!m_stack || !m_stack->currentWidget())
        return;
    if (m_stack->currentWidget() == m_converPage)
        m_converPage->slot_prev();
    else if (m_stack->currentWidget() == m_layerPage)
        m_layerPage->slot_prev();
}

void UploadPageWindow::pageCancel()
{
    if (!m_stack || !m_stack->currentWidget())
        return;
    QWidget* current = m_stack->currentWidget();
    if (current == m_editPage && m_editPage->canExitDirectly()) {
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(false);
        if (m_filterPage && current != m_filterPage)
            backToLibrary();
        return;
    }
    if (current == m_filterPage) {
        qCDebug(lcDorvik) << "upload: cancel on the library page";
        slot_cancelBtnClick();
        return;
    }
    QWidget* frame = UploadPageHost::instance()->frameWidget();
    auto* box = new JxWarningWidget(frame);
    if (frame)
        box->setFixedSize(frame->size());
    box->move(0, 0);
    box->setMessageSize(480, 152);
    box->setTitle(tr("cut_Warm_Hint"));
    box->setWarnContent(tr("cut_ImageMode"));
    box->setCancelPbText(tr("cut_Cancel"));
    box->setOkPbText(tr("cut_exit"));
    box->show();
    QPointer<QWidget> wasCurrent(current);
    connect(box, &JxWarningWidget::sig_ok, this, [this, wasCurrent] {
        m_continue->setText(tr("cut_Continue"));
        m_continue->setEnabled(false);
        if (m_filterPage && wasCurrent.data() != m_filterPage)
            backToLibrary();
    });
}
