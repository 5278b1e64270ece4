#include "ImageEditPageView.h"

#include "imgloader.h"
#include "FileUtil.h"

#include "ClipItem.h"
#include "ImageProcess.h"
#include "JxConfigManager.h"
#include "JxFlowLayout.h"
#include "JxOpenFileDialog.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "UploadCanvasView.h"
#include "UploadToast.h"
#include "UploadZoomSteps.h"
#include "WorkerThreadEnd.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

ImageEditPageView::ImageEditPageView(QWidget* parent, Edit_Opt_Type type) : QWidget(parent), m_type(type)
{
    setMouseTracking(true);
    m_historyLimit =
        qMax(1, Jxen::JxConfigManager::instance()->value(QStringLiteral("upload/editHistoryLimit"), 50).toInt());
    m_fileChooser = [this](const std::function<void(const QString&)>& chosen) {
        if (m_fileDialog) {
            m_fileDialog->raise();
            m_fileDialog->activateWindow();
            return;
        }
        QString filter;
        for (const char* suffix : {"svg", "png", "jpg", "jpeg", "bmp", "gif", "heic"})
            filter += QStringLiteral(" *.") + QLatin1String(suffix);
        // The upload page's filter, in the language's word.
        m_fileDialog = Jxen::openFileDialog(
            this, QCoreApplication::translate("UploadPageView", "Images (%1)").arg(filter.trimmed()), this, chosen);
    };
    initWin();
    createImageProcess();
    UploadWorkDir::ensure();
}

ImageEditPageView::~ImageEditPageView()
{
    qCInfo(lcDorvik) << "edit page destroyed";
    if (m_worker)
        m_worker->disconnect(this);
    // Neither worker is waited for: each ends its step on its own.
    Jxen::releaseWorkerThread(m_workerThread, lcDorvik, "upload edit page: the cut-out worker");
    Jxen::releaseWorkerThread(m_loadThread, lcDorvik, "upload edit page: a picture load");
    // Its choice would go to a page that is no more.
    delete m_fileDialog.data();
}

void ImageEditPageView::setHistoryLimit(int states)
{
    m_historyLimit = qMax(1, states);
}

void ImageEditPageView::initWin()
{
    QFont font14 = font();
    font14.setPixelSize(14);
    QFont font20 = font();
    font20.setPixelSize(20);

    m_canvas = new UploadCanvasView(this);
    m_canvas->setAttribute(Qt::WA_TranslucentBackground);
    m_canvas->setShowMosaic(true);
    m_canvas->setAerialViewVisible(true);

    m_clipItem = new ClipItem(this, IMAGE_OPT_CUTOUT);
    m_clipItem->setContentsMargins(0, 0, 0, 0);
    m_clipItem->setMouseTracking(true);

    m_replaceButton = new QPushButton(tr("cut_ReplaceImage"), this);
    m_replaceButton->setObjectName(QStringLiteral("UPLOAD_VIEW_ORIGINAL_BTN"));
    m_replaceButton->setCursor(Qt::PointingHandCursor);
    m_replaceButton->setFixedHeight(36);
    m_replaceButton->setMinimumWidth(108);
    m_replaceButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/replace.svg")));
    m_replaceButton->setIconSize(QSize(20, 20));
    m_replaceButton->setFont(font14);

    auto smallButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(20, 20);
        b->setIconSize(QSize(20, 20));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_undoButton = smallButton("UPLOAD_UNDO_PB");
    m_redoButton = smallButton("UPLOAD_REDO_PB");
    m_undoButton->setEnabled(false);
    m_redoButton->setEnabled(false);
    m_zoomOutButton = smallButton("UPLOAD_OUT_PB");
    m_zoomInButton = smallButton("UPLOAD_IN_PB");

    m_zoomEdit = new QLineEdit(this);
    m_zoomEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_zoomEdit->setAlignment(Qt::AlignCenter);
    m_zoomEdit->setFont(font14);
    m_zoomEdit->setText(QStringLiteral("100%"));
    m_zoomEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{background: transparent;border:none;color: #FFFFFF;}QLineEdit::cursor { color: red; }"));
    m_zoomEdit->setProperty("scale", 100);
    m_zoomEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), m_zoomEdit));

    auto* separator = new QFrame(this);
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("background: #FFFFFF;border:1px solid #FFFFFF;"));

    auto* doFrame = new QFrame(this);
    doFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    doFrame->setFixedSize(88, 36);
    auto* doLayout = new QHBoxLayout(doFrame);
    doLayout->setContentsMargins(0, 8, 0, 8);
    doLayout->setSpacing(12);
    doLayout->addStretch();
    doLayout->addWidget(m_undoButton);
    doLayout->addWidget(separator);
    doLayout->addWidget(m_redoButton);
    doLayout->addStretch();

    auto* zoomFrame = new QFrame(this);
    zoomFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    zoomFrame->setFixedSize(120, 36);
    auto* zoomLayout = new QHBoxLayout(zoomFrame);
    zoomLayout->setContentsMargins(10, 8, 10, 8);
    zoomLayout->setSpacing(8);
    zoomLayout->addWidget(m_zoomOutButton);
    zoomLayout->addWidget(m_zoomEdit, 1);
    zoomLayout->addWidget(m_zoomInButton);

    m_spacerFrame = new QFrame(this);

    m_toolsFrame = new QFrame(this);
    m_toolsFrame->setContentsMargins(0, 0, 0, 0);
    m_toolsFrame->setFixedWidth(255);
    auto* toolsLayout = new QHBoxLayout(m_toolsFrame);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->setSpacing(16);
    toolsLayout->addWidget(doFrame);
    toolsLayout->addWidget(zoomFrame);

    auto* title = new QLabel(tr("cut_Edit"), this);
    title->setFixedHeight(28);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color : #191A1A; }"));
    title->setFont(font20);

    m_leftFrame = new QFrame(this);
    m_leftFrame->setMinimumSize(419, 484);
    m_leftFrame->setContentsMargins(0, 0, 0, 0);
    auto* leftLayout = new QVBoxLayout(m_leftFrame);
    leftLayout->setContentsMargins(60, 60, 60, 60);
    leftLayout->setSpacing(20);
    leftLayout->addWidget(title);
    leftLayout->addWidget(m_canvas, 1);
    auto* flow = new Jxen::JxFlowLayout(-1, -1, -1);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(m_replaceButton);
    flow->addWidget(m_spacerFrame);
    flow->addWidget(m_toolsFrame);
    leftLayout->addLayout(flow);

    auto* toolArea = new QScrollArea(this);
    toolArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    toolArea->setWidgetResizable(true);
    toolArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    toolArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolArea->setFixedWidth(320);
    toolArea->setStyleSheet(QStringLiteral("QScrollArea { border-left: 1px solid #EDEFF0; }"));
    toolArea->setWidget(m_clipItem);
    toolArea->setMouseTracking(true);

    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(m_leftFrame);
    pageLayout->addWidget(toolArea);

    connect(m_replaceButton, &QPushButton::clicked, this, &ImageEditPageView::slot_replaceImage);
    connect(m_undoButton, &QPushButton::clicked, this, &ImageEditPageView::Undo);
    connect(m_redoButton, &QPushButton::clicked, this, &ImageEditPageView::Redo);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &ImageEditPageView::zoomOut);
    connect(m_zoomInButton, &QPushButton::clicked, this, &ImageEditPageView::zoomIn);
    connect(m_zoomEdit, &QLineEdit::editingFinished, this, &ImageEditPageView::slot_scaleEditingFinished);
    connect(m_canvas, &UploadCanvasView::sig_canvasScale, this, &ImageEditPageView::followCanvasZoom);
    connect(m_canvas, &UploadCanvasView::sig_saveAction, this, [this] {
        m_cachedCutOut = QImage();
        pushAndRefresh();
    });
    connect(m_canvas, &UploadCanvasView::sig_eraseMatting, this, [this] {
        m_cachedCutOut = QImage();
        pushAndRefresh();
        m_clipItem->setMaualEnable(true);
    });
    connect(m_canvas, &UploadCanvasView::sig_replaceAction, this, [this] {
        for (IMAGE_DATA& state : m_history)
            state.viewTransform = QTransform();
        updateDoState();
    });
    connect(m_canvas, &UploadCanvasView::sig_showLoading, this, [this](bool on) {
        if (on)
            emit sig_showLoading();
        else
            emit sig_hideLoading();
    });
    connect(m_canvas, &UploadCanvasView::sig_choseMatting, this, &ImageEditPageView::slot_choseMatting);
    connect(this, &ImageEditPageView::sig_btnTextChange, m_clipItem, &ClipItem::slot_btnTextChange);
    connect(m_clipItem, &ClipItem::sig_autoCutOut, this, &ImageEditPageView::slot_autoCutOut);
    connect(m_clipItem, &ClipItem::sig_optType, this, &ImageEditPageView::slot_imageEdit);
    connect(m_clipItem, &ClipItem::sig_valueChange, m_canvas, &UploadCanvasView::setRadius);
    connect(m_clipItem, &ClipItem::sig_acceptCrop, this, [this] {
        if (!m_canvas->applyCropImage())
            return;  // the box does not overlap the picture: keep the tool
        m_clipItem->unCheckedAll();
        m_cachedCutOut = QImage();
        pushAndRefresh();
    });
    connect(m_clipItem, &ClipItem::sig_rejectCrop, this, [this] {
        m_clipItem->unCheckedAll();
        m_canvas->setCropType(-1);
    });
}

ImageProcess* ImageEditPageView::cutOutWorker() const
{
    return m_worker.data();
}

void ImageEditPageView::createImageProcess()
{
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, this);
    if (!thread)
        return;  // the program's end has begun
    m_worker = worker;
    m_workerThread = thread;
    connect(this, &ImageEditPageView::sig_autoMatting, worker, &ImageProcess::queryAutoCutOutKey);
    connect(worker, &ImageProcess::sig_updateImageData, this, &ImageEditPageView::onAutoCutResult);
    connect(worker, &ImageProcess::sig_queryError, this, &ImageEditPageView::onAutoCutError);
    thread->start();
}

// ------------------------------------------------------------ history

bool ImageEditPageView::CanUndo() const
{
    return m_position > 0 && m_position <= m_history.size();
}

bool ImageEditPageView::CanRedo() const
{
    return m_position >= 0 && m_position + 1 < m_history.size();
}

void ImageEditPageView::updateDoState()
{
    m_undoButton->setEnabled(CanUndo());
    m_redoButton->setEnabled(CanRedo());
}

int ImageEditPageView::saveAction()
{
    const int n = m_history.size();
    if (m_position < 0)
        m_position = n - 1;
    if (m_position > n)
        m_position = n;
    while (m_history.size() - 1 > m_position)
        m_history.removeLast();
    if (m_canvas)
        m_history.append(m_canvas->getImageData());
    while (m_history.size() > m_historyLimit)
        m_history.removeFirst();
    m_position = m_history.size() - 1;
    return m_position;
}

void ImageEditPageView::pushAndRefresh()
{
    saveAction();
    updateDoState();
}

void ImageEditPageView::Undo()
{
    if (m_position <= 0 || m_position >= m_history.size())
        return;
    --m_position;
    m_data = m_history.at(m_position);
    m_canvas->setImageData(m_data);
    updateDoState();
}

void ImageEditPageView::Redo()
{
    if (m_position < 0 || m_position >= m_history.size() - 1)
        return;
    ++m_position;
    m_data = m_history.at(m_position);
    m_canvas->setImageData(m_data);
    updateDoState();
}

bool ImageEditPageView::canExitDirectly() const
{
    if (m_history.isEmpty() || m_position <= 0 || m_position >= m_history.size())
        return true;
    return !m_history.at(m_position).isEdited;
}

// ------------------------------------------------------------- pictures

void ImageEditPageView::setImageFilePath(const QString& path)
{
    m_cachedCutOut = QImage();
    QImage picture = PictureReader(path).read();
    const QString curPath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
    if (!picture.isNull() && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (!FileUtil::saveImage(picture, curPath, "PNG"))
        qCWarning(lcDorvik) << "saving the work picture failed";
    m_data.baseImagePath = path;
    m_data.baseImage = picture;
    m_data.curImagePath = curPath;
    m_data.curImage = picture;
    m_canvas->setImageData(m_data);
    m_history.clear();
    m_position = 0;
    saveAction();
}

void ImageEditPageView::initData()
{
    m_history.clear();
    m_position = 0;
    m_undoButton->setEnabled(false);
    m_redoButton->setEnabled(false);
    if (m_type == EDIT_OPT_UPLOAD) {
        m_clipItem->initAutoMatting();
        m_clipItem->initManualMatting();
        m_clipItem->unCheckedAll();
    }
    m_canvas->setImageData(IMAGE_DATA());
}

void ImageEditPageView::setImageData(IMAGE_DATA data)
{
    m_cachedCutOut = QImage();
    m_data = data;
    if (m_canvas) {
        m_canvas->initData();
        m_canvas->setImageData(m_data);
        m_canvas->setBaseImage(m_data.baseImage);
    }
    m_history.clear();
    m_position = 0;
    saveAction();
}

IMAGE_DATA ImageEditPageView::getImageData()
{
    const IMAGE_DATA canvasData = m_canvas->getImageData();
    m_data.curImage = canvasData.curImage;
    if (!m_data.curImagePath.isEmpty() && !FileUtil::saveImage(m_data.curImage, m_data.curImagePath))
        qCWarning(lcDorvik) << "saving the work picture failed";
    m_data.cropType = canvasData.cropType;
    m_data.eraseRemoveBg = canvasData.eraseRemoveBg;
    m_data.selectRemoveBg = canvasData.selectRemoveBg;
    return m_data;
}

void ImageEditPageView::slot_next()
{
    if (m_clipItem->isAutoActive()) {
        m_data.aiRemoveBg = true;
    } else {
        m_data = m_canvas->getImageData();
        m_data.aiRemoveBg = false;
    }
    emit sig_nextPage(2);
}

void ImageEditPageView::slot_choseMatting()
{
    m_cachedCutOut = QImage();
    pushAndRefresh();
    m_clipItem->setMaualEnable(true);
}

void ImageEditPageView::slot_imageEdit(Manual_Type type)
{
    m_canvas->setCropType(type);
}

void ImageEditPageView::slot_xdoggl(QImage picture)
{
    m_data.curImage = picture;
    m_data.isEdited = true;
    m_canvas->setImageData(m_data);
}

// ------------------------------------------------------------- replace

void ImageEditPageView::slot_replaceImage()
{
    if (m_position > 0 && m_position < m_history.size() && m_history.at(m_position).isEdited) {
        QWidget* top = window();
        QWidget* frame = top->findChild<QWidget*>(QStringLiteral("windowFrame"));
        QWidget* host = frame ? frame : top;
        auto* box = new JxWarningWidget(host);
        box->setFixedSize(host->size());
        box->move(0, 0);
        box->setMessageSize(454, 190);
        box->setTitle(tr("cut_Warm_Hint"));
        box->setWarnContent(tr("cut_ReplaceModifiedImage"));
        box->setCancelPbText(tr("cut_Cancel"));
        box->setOkPbText(tr("cut_Replace"));
        connect(box, &JxWarningWidget::sig_ok, this, &ImageEditPageView::openFile);
        m_warning = box;
        box->show();
        return;
    }
    openFile();
}

QFileDialog* ImageEditPageView::fileDialog() const
{
    return m_fileDialog;
}

void ImageEditPageView::openFile()
{
    if (m_fileChooser)
        m_fileChooser([this](const QString& path) { loadFile(path); });
}

void ImageEditPageView::loadFile(const QString& path)
{
    if (path.isEmpty())
        return;
    emit sig_showLoading();
    // A picture still being read is not waited for; its answer, should it
    // come, is dropped by its thread's identity.
    endLoadThread();
    ImageProcess* loader = nullptr;
    QThread* thread = makeImageProcessThread(loader, this);
    if (!thread)
        return;  // the program's end has begun
    m_loadThread = thread;
    connect(loader, &ImageProcess::sig_imageConverResult, this, [this, thread](IMAGE_DATA data) {
        if (thread == m_loadThread)
            onLoadResult(data);
    });
    connect(loader, &ImageProcess::sig_queryError, this, [this, thread](const QString& message) {
        if (thread == m_loadThread)
            onLoadError(message);
    });
    thread->start();
    const auto request =
        connect(this, &ImageEditPageView::sig_loadLocalImage, loader, &ImageProcess::slot_loadLocalImage);
    emit sig_loadLocalImage(path);
    disconnect(request);
}

void ImageEditPageView::showErrorToast(const QString& text)
{
    Jxen::JxToast::showToastEx(text, Jxen::JxToastEx::ToastType(4), window(), false, 3000);
}

void ImageEditPageView::endLoadThread()
{
    QThread* thread = m_loadThread;
    m_loadThread = nullptr;
    Jxen::releaseWorkerThread(thread, lcDorvik, "upload edit page: a picture load");
}

void ImageEditPageView::onLoadResult(IMAGE_DATA data)
{
    if (data.baseImage.isNull())
        showErrorToast(QCoreApplication::translate("ImageProcess", "cut_LoadingImgFailed"));
    m_data.name = data.name;
    m_data.fileType = data.fileType;
    m_data.baseImagePath = data.baseImagePath;
    m_data.curImagePath = data.curImagePath;
    m_data.baseImage = data.baseImage;
    m_data.curImage = data.baseImage;
    m_data.svgPath = QString();
    m_data.isSvg = false;
    m_data.viewTransform = QTransform();
    emit sig_hideLoading();
    emit sig_updateFileName(data.name);
    if (m_type == EDIT_OPT_UPLOAD) {
        m_clipItem->initAutoMatting();
        m_clipItem->initManualMatting();
        m_clipItem->unCheckedAll();
    }
    setImageData(m_data);
    endLoadThread();
}

void ImageEditPageView::onLoadError(const QString& message)
{
    showErrorToast(message);
    endLoadThread();
    emit sig_hideLoading();
}

// ---------------------------------------------------- automatic cut-out

void ImageEditPageView::slot_autoCutOut(bool on)
{
    if (on && !m_cachedCutOut.isNull()) {
        const QString path = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
        if (!FileUtil::saveImage(m_cachedCutOut, path))
            qCWarning(lcDorvik) << "saving the cut-out picture failed";
        m_data.curImagePath = path;
        m_data.curImage = m_cachedCutOut;
        m_data.isEdited = true;
        m_data.viewTransform = QTransform();
        m_canvas->setImageData(m_data);
        m_clipItem->setAutoActive(true);
        m_clipItem->setMaualEnable(true);
        pushAndRefresh();
        return;
    }
    if (on) {
        showToast(tr("cut_EffectGenerating"), true);
        emit sig_btnTextChange(true);
        // The service gets the picture on screen (after an undo the file may
        // still hold a later state).
        if (m_data.curImagePath.isEmpty())
            m_data.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
        const QImage shown = m_canvas->getImageData().curImage;
        if (!shown.isNull() && !FileUtil::saveImage(shown, m_data.curImagePath))
            qCWarning(lcDorvik) << "saving the work picture failed";
        m_worker->announceAutoCut();
        emit sig_autoMatting(m_data.curImagePath);
        return;
    }
    emit sig_btnTextChange(false);
    m_data.curImage = m_data.baseImage;
    m_data.isEdited = false;
    m_canvas->setImageData(m_data);
    m_clipItem->setAutoActive(false);
    m_clipItem->setMaualEnable(false);
    saveAction();
}

void ImageEditPageView::onAutoCutResult(const QImage& picture, const QString& path)
{
    m_cachedCutOut = picture;
    m_data.curImagePath = path;
    m_data.curImage = picture;
    m_data.isEdited = true;
    m_data.viewTransform = QTransform();
    m_canvas->setImageData(m_data);
    m_clipItem->setAutoActive(true);
    hideToast();
    m_clipItem->setMaualEnable(true);
    pushAndRefresh();
}

void ImageEditPageView::onAutoCutError(const QString& message)
{
    m_clipItem->setAutoActive(false);
    hideToast();
    if (!message.isEmpty())
        showErrorToast(message);
}

void ImageEditPageView::cancelAutoCut()
{
    hideToast();
    if (m_worker)
        m_worker->stopRequest();
    m_clipItem->setAutoActive(false);
}

void ImageEditPageView::showToast(const QString& text, bool closable)
{
    hideToast();
    QWidget* top = window();
    auto* toast = new UploadToast(top, text, closable);
    toast->setFixedSize(top->size());
    toast->move(0, 0);
    connect(toast, &UploadToast::sig_close, this, &ImageEditPageView::cancelAutoCut);
    m_toast = toast;
    toast->show();
    toast->raise();
}

UploadToast* ImageEditPageView::loadingToast() const
{
    return m_toast;
}

void ImageEditPageView::hideToast()
{
    if (m_toast)
        m_toast->close();
}

// ---------------------------------------------------------------- zoom

void ImageEditPageView::setZoomText(int percent)
{
    disconnect(m_zoomEdit, &QLineEdit::editingFinished, this, &ImageEditPageView::slot_scaleEditingFinished);
    m_zoomEdit->setText(QStringLiteral("%1%").arg(percent));
    connect(m_zoomEdit, &QLineEdit::editingFinished, this, &ImageEditPageView::slot_scaleEditingFinished);
}

void ImageEditPageView::zoomOut()
{
    const int b = m_zoomEdit->property("scale").toInt();
    const int c = UploadZoomSteps::stepOut(b);
    if (c == b || b <= 0)
        return;
    if (c == UploadZoomSteps::kMin)
        m_zoomOutButton->setEnabled(false);
    m_zoomInButton->setEnabled(true);
    m_zoomEdit->setProperty("scale", c);
    setZoomText(c);
    m_canvas->setScale(float(c) / float(b));
}

void ImageEditPageView::zoomIn()
{
    const int b = m_zoomEdit->property("scale").toInt();
    const int c = UploadZoomSteps::stepIn(b);
    if (c == b || b <= 0)
        return;
    if (c == UploadZoomSteps::kMax)
        m_zoomInButton->setEnabled(false);
    m_zoomOutButton->setEnabled(true);
    m_canvas->setScale(float(c) / float(b));
    setZoomText(c);
    m_zoomEdit->setProperty("scale", c);
}

void ImageEditPageView::slot_scaleEditingFinished()
{
    const int c = UploadZoomSteps::typed(m_zoomEdit->text());
    const int b = m_zoomEdit->property("scale").toInt();
    if (b > 0)
        m_canvas->setScale(float(c) / float(b));
    setZoomText(c);
    m_zoomEdit->setProperty("scale", c);
}

void ImageEditPageView::followCanvasZoom(float s)
{
    const int v = int(s * 100.0f);
    m_zoomEdit->setProperty("scale", v);
    setZoomText(v);
    if (v < 600) {
        m_zoomInButton->setEnabled(true);
        m_zoomOutButton->setEnabled(v > 30);
    } else {
        m_zoomInButton->setEnabled(false);
        m_zoomOutButton->setEnabled(true);
    }
}

// ------------------------------------------------------- show / resize

void ImageEditPageView::updateSpacer()
{
    const int w = m_canvas->width() - m_replaceButton->width() - m_toolsFrame->width() - 45;
    m_spacerFrame->setFixedWidth(w < 1 ? 0 : w);
}

void ImageEditPageView::showEvent(QShowEvent* event)
{
    updateSpacer();
    if (m_type == EDIT_OPT_UPLOAD) {
        sensors_analytics::PropertiesNode properties;
        properties.SetString("page_code", "dorpc00024");
        properties.SetString("page_name", "cutout_result");
        properties.SetString("$title", "抠图结果页");
        Jxen::JxTrack::registerCommonProperties(properties);
    }
    QWidget::showEvent(event);
}

void ImageEditPageView::resizeEvent(QResizeEvent* event)
{
    updateSpacer();
    QWidget::resizeEvent(event);
}

// ------------------------------------------------- unused operations

void ImageEditPageView::clearCache()
{
    m_history.clear();
    m_position = 0;
    m_data = IMAGE_DATA();
    m_imageDatas.clear();
    m_canvas->clearCache();
    if (m_warning)
        m_warning->close();
}

QImage ImageEditPageView::subtractImage(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        qCCritical(lcDorvik) << "subtractImage: pictures of different sizes";
        return QImage();
    }
    return ImageProcess::subtractImage(a, b);
}

cv::Mat ImageEditPageView::QImage2Mat(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return cv::Mat();
    cv::Mat mat(source.height(), source.width(), CV_8UC4);
    for (int y = 0; y < source.height(); ++y)
        memcpy(mat.ptr(y), source.constScanLine(y), size_t(source.width()) * 4);
    cv::cvtColor(mat, mat, cv::COLOR_BGRA2BGR);
    return mat;
}

QImage ImageEditPageView::Mat2QImage(const cv::Mat& mat)
{
    return ImageProcess::Mat2QImage(mat);
}
