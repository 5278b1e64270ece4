#include "UploadLayerPageView.h"

#include "DorvikLog.h"
#include "ImageProcess.h"
#include "JxFlowLayout.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "LayerButtons.h"
#include "UploadCanvasView.h"
#include "WorkerThreadEnd.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtConcurrent>

namespace {

constexpr int kChoicePanelWidth = 320;
constexpr int kStripHeight = 86;
constexpr int kStripBarHeight = 10;
// Delays of the page: the conversion request after a picture, the canvas
// after a switch to tab 1, the single-layer request after a switch to tab 0,
// and the strip scroll bar after a placement.
constexpr int kRequestDelayMs = 50;
constexpr int kTabOneDelayMs = 50;
constexpr int kTabZeroDelayMs = 100;
constexpr int kScrollBarDelayMs = 100;

QString upToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QScrollArea* makeScrollArea(QWidget* parent, Qt::ScrollBarPolicy vertical)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    area->setVerticalScrollBarPolicy(vertical);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMouseTracking(true);
    return area;
}

}  // namespace

UploadLayerPageView::UploadLayerPageView(QWidget* parent)
    : QWidget(parent), m_workers(lcDorvik, "layer page: a single-layer worker")
{
    registerImageDataMetaTypes();
    m_tabStep.setSingleShot(true);
    connect(&m_tabStep, &QTimer::timeout, this, [this] {
        if (m_tabStepAction)
            m_tabStepAction();
    });
    initWin();
}

UploadLayerPageView::~UploadLayerPageView()
{
    qCDebug(lcDorvik) << "========析构图层页========";
    // A single-layer worker still converting must not be destroyed with the
    // page while its thread runs: it is asked to end and let go, and its
    // thread finishes on its own (its finished signal deletes both).
    m_workers.releaseAll();
}

// ------------------------------------------------------------------ frame

void UploadLayerPageView::initWin()
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* tabFrame = new QFrame(this);
    tabFrame->setObjectName(QStringLiteral("pTabFrame"));
    tabFrame->setStyleSheet(QStringLiteral("QFrame#pTabFrame {background: #FFFFFF;border: 1px solid #EDEFF0;}"));
    auto* tabLayout = new QHBoxLayout(tabFrame);
    tabLayout->setContentsMargins(20, 20, 20, 20);
    m_tabBar = new TabButtons(this, {tr("cut_Single"), tr("cut_Multi")});
    tabLayout->addStretch();
    tabLayout->addWidget(m_tabBar);
    tabLayout->addStretch();
    pageLayout->addWidget(tabFrame, 0);

    auto* body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    pageLayout->addLayout(body, 1);

    m_stacked = new QStackedWidget(this);
    auto* canvasPage = new QFrame(this);
    auto* canvasLayout = new QVBoxLayout(canvasPage);
    canvasLayout->setContentsMargins(80, 20, 80, 120);
    canvasLayout->setSpacing(20);
    m_canvas = new UploadCanvasView(this);
    m_canvas->showScaleView(true);
    canvasLayout->addWidget(m_canvas, 1);
    m_stacked->addWidget(canvasPage);

    m_distributeArea = makeScrollArea(this, Qt::ScrollBarAsNeeded);
    auto* distributeContent = new QFrame(this);
    m_distributeFlow = new Jxen::JxFlowLayout(distributeContent, 0, 20, 20);
    m_distributeFlow->setContentsMargins(80, 40, 80, 120);
    m_distributeArea->setWidget(distributeContent);
    m_stacked->addWidget(m_distributeArea);
    body->addWidget(m_stacked, 1);

    buildStripPanel();
    buildChoicePanel();
    body->addWidget(m_choicePanel, 0);
    m_stacked->setCurrentIndex(0);

    connect(m_tabBar, &TabButtons::clicked, this, &UploadLayerPageView::slot_updateLayer);
    connect(m_distributeBtn, &QPushButton::clicked, this, [this] { m_stacked->setCurrentIndex(1); });
    connect(m_stackBtn, &QPushButton::clicked, this, [this] {
        m_stacked->setCurrentIndex(0);
        showOnCanvas(m_shown);
    });
    QScrollBar* areaBar = m_stripArea->horizontalScrollBar();
    m_stripValueLink = connect(areaBar, &QScrollBar::valueChanged, m_stripBar, &QScrollBar::setValue);
    connect(areaBar, &QScrollBar::rangeChanged, m_stripBar, &QScrollBar::setRange);
    connect(m_stripBar, &QScrollBar::valueChanged, this, [this, areaBar](int value) {
        // The two bars never feed each other.
        QObject::disconnect(m_stripValueLink);
        areaBar->setValue(value);
        m_stripValueLink = connect(areaBar, &QScrollBar::valueChanged, m_stripBar, &QScrollBar::setValue);
    });
}

void UploadLayerPageView::buildStripPanel()
{
    // Floats over the bottom of the stacked view; placed by
    // updateLayerListSize.
    m_stripPanel = new QFrame(this);
    m_stripPanel->setObjectName(QStringLiteral("MFRAME"));
    m_stripPanel->setFixedHeight(kStripHeight);
    m_stripPanel->setStyleSheet(
        QStringLiteral("QFrame#MFRAME {background-color: #FFFFFF; border: 1px solid #DEE0E0; border-radius: 16px;}"));
    auto* row = new QHBoxLayout(m_stripPanel);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    m_distributeBtn = new LayerButton(m_stripPanel);
    m_distributeBtn->setPixmap(QPixmap(QStringLiteral(":/images/upload_page/distribute.png")));
    auto* separator = new QFrame(m_stripPanel);
    separator->setFixedSize(1, 24);
    separator->setStyleSheet(QStringLiteral("background-color: #DEE0E0;"));
    m_stackBtn = new LayerButton(m_stripPanel);
    m_stackBtn->setPixmap(QPixmap(QStringLiteral(":/images/upload_page/stack.png")));
    m_stackBtn->setChecked(true);
    m_stripArea = makeScrollArea(m_stripPanel, Qt::ScrollBarAlwaysOff);
    auto* stripContent = new QFrame(m_stripArea);
    m_stripLayout = new QHBoxLayout(stripContent);
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(20);
    m_stripArea->setWidget(stripContent);
    row->addWidget(m_distributeBtn);
    row->addWidget(separator);
    row->addWidget(m_stackBtn);
    row->addWidget(m_stripArea);

    m_stripBar = new QScrollBar(Qt::Horizontal, m_stripPanel);
    m_stripBar->setObjectName(QStringLiteral("SCROLLBAR_TRANSPARENT"));
    m_stripBar->setFixedHeight(kStripBarHeight);
    m_stripBar->move(m_stripArea->x(), m_stripPanel->height() - m_stripBar->height() - 4);
    m_stripBar->hide();
}

void UploadLayerPageView::buildChoicePanel()
{
    m_choicePanel = new QFrame(this);
    m_choicePanel->setObjectName(QStringLiteral("pItemBgFrame"));
    m_choicePanel->setFixedWidth(kChoicePanelWidth);
    m_choicePanel->setStyleSheet(QStringLiteral("QFrame#pItemBgFrame {border-left: 1px solid #EDEFF0;}"));
    auto* column = new QVBoxLayout(m_choicePanel);
    column->setContentsMargins(20, 16, 4, 16);
    column->setSpacing(12);
    auto* title = new QLabel(tr("cut_layer"), m_choicePanel);
    QFont titleFont = title->font();
    titleFont.setPixelSize(12);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignLeft);
    // The title keeps its own height: the list below takes the column's
    // height and starts right under it.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(title);

    auto* area = makeScrollArea(m_choicePanel, Qt::ScrollBarAsNeeded);
    area->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    auto* content = new QFrame(area);
    content->setObjectName(QStringLiteral("LOGIN_WIDGET"));
    content->setContentsMargins(0, 0, 0, 0);
    content->setMouseTracking(true);
    m_choiceFlow = new Jxen::JxFlowLayout(content, 0, 12, 12);
    m_choiceFlow->setContentsMargins(0, 0, 16, 0);
    area->setWidget(content);
    column->addWidget(area, 1);

    m_loading = new QFrame(this);
    m_loading->setFixedSize(280, 28);
    auto* row = new QHBoxLayout(m_loading);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(11);
    auto* spinner = new QLabel(m_loading);
    spinner->setFixedSize(20, 20);
    auto* movie = new QMovie(QStringLiteral(":/images/upload_page/loading.gif"), QByteArray(), spinner);
    movie->setScaledSize(spinner->size());
    spinner->setMovie(movie);
    movie->start();
    auto* text = new QLabel(tr("cut_Loading"), m_loading);
    text->setStyleSheet(QStringLiteral("QLabel{font-size: 14px;color: #878D99;}"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(spinner);
    row->addWidget(text);
    row->addStretch();
    m_choiceFlow->addWidget(m_loading);
    m_loading->hide();
}

QList<LayerButton*> UploadLayerPageView::layerButtons() const
{
    QList<LayerButton*> buttons;
    if (!m_stripGroup)
        return buttons;
    for (QAbstractButton* button : m_stripGroup->buttons())
        if (m_stripGroup->id(button) >= 2)
            if (auto* layer = qobject_cast<LayerButton*>(button))
                buttons << layer;
    return buttons;
}

bool UploadLayerPageView::isSingleLayerRunning() const
{
    return m_singleThread && m_singleThread->isRunning();
}

void UploadLayerPageView::clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void UploadLayerPageView::showOnCanvas(IMAGE_DATA data)
{
    // The layer canvas fits what it shows: a zoom kept from the edit page
    // belongs to a canvas of another size.
    data.viewTransform = QTransform();
    data.viewScale = 1.0f;
    m_canvas->setImageData(data);
}

// ---------------------------------------------------------- the picture

void UploadLayerPageView::setImageData(IMAGE_DATA data)
{
    m_tabBar->setCurrentIndex(1);
    m_shown = data;
    m_base = data;
    m_multi = data;
    ++m_pictureGeneration;
    m_choiceFlow->removeWidget(m_loading);
    clearLayout(m_choiceFlow);
    m_choices.clear();
    if (m_canvas && m_stripLayout) {
        m_canvas->setBaseImage(data.baseImage);
        showOnCanvas(data);
        clearLayout(m_stripLayout);
        m_stacked->setCurrentIndex(0);
        resetStripGroup(true);
        startSplit(data, false);
    }
    querySVGLayer(data);
}

void UploadLayerPageView::resetStripGroup(bool checkStack)
{
    delete m_stripGroup;
    m_stripGroup = new QButtonGroup(this);
    m_stripGroup->addButton(m_stackBtn, 0);
    m_stripGroup->addButton(m_distributeBtn, 1);
    if (checkStack)
        m_stackBtn->setChecked(true);
}

void UploadLayerPageView::startSplit(const IMAGE_DATA& conversion, bool checkStack)
{
    const QStringList colours = conversion.colors.split(QLatin1Char(';'));
    const quint64 generation = ++m_splitGeneration;
    auto* watcher = new QFutureWatcher<QList<IMAGE_DATA>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, checkStack] {
        watcher->deleteLater();
        if (generation != m_splitGeneration) {
            qCDebug(lcDorvik) << "layers of a superseded conversion dropped";
            return;
        }
        fillStrip(watcher->result(), checkStack);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), splitLayers, conversion, colours));
}

void UploadLayerPageView::fillStrip(const QList<IMAGE_DATA>& layers, bool checkStack)
{
    if (!m_stripGroup)
        return;
    for (const IMAGE_DATA& layer : layers) {
        auto* button = new LayerButton(this);
        button->setLayerData(layer);
        m_stripGroup->addButton(button, m_stripGroup->buttons().size());
        m_stripLayout->addWidget(button);
        updateLayerListSize();
    }
    m_stripLayout->addStretch();
    if (m_distributeBtn)
        m_distributeBtn->setLayerDatas(layers);
    if (checkStack)
        m_stackBtn->setChecked(true);
    connect(m_stripGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &UploadLayerPageView::slot_layerBtnClicked, Qt::UniqueConnection);
}

void UploadLayerPageView::querySVGLayer(IMAGE_DATA data)
{
    m_loading->show();
    m_choices.clear();
    m_choiceGroup = new QButtonGroup(this);
    QTimer::singleShot(kRequestDelayMs, this, [this, data] { emit sig_imageConverToSVG(data.curImagePath, 9, false); });
}

void UploadLayerPageView::slot_imageConverResult(IMAGE_DATA result)
{
    if (!isVisible())
        return;
    auto* button = new LayerListButton(this);
    button->setImageData(result);
    button->setIndex(m_choices.size() + 1);
    // The loading item always follows the last choice.
    const bool loadingVisible = m_loading->isVisibleTo(this);
    m_choiceFlow->removeWidget(m_loading);
    m_choiceFlow->addWidget(button);
    m_choiceFlow->addWidget(m_loading);
    m_loading->setVisible(loadingVisible);
    m_choiceGroup->addButton(button);
    m_choices << button;
    connect(button, &LayerListButton::sig_colorData, this, &UploadLayerPageView::slot_colorData);
}

void UploadLayerPageView::slot_imageToSVGResult(QList<IMAGE_DATA>)
{
    if (!isVisible())
        return;
    qCDebug(lcDorvik) << "多图层转化完成！";
    m_loading->hide();
    if (m_choices.isEmpty())
        return;
    for (LayerListButton* button : qAsConst(m_choices))
        if (button->isChecked())
            return;
    // The choice of as many colours as the picture holds comes checked and
    // shown; the last, of the most colours, when it holds no plain colours
    // (its conversion is the one shown already).
    const int held = m_choices.last()->getImageData().heldColours;
    for (LayerListButton* button : qAsConst(m_choices)) {
        if (held > 0 && button->getIndex() == held && button != m_choices.last()) {
            button->setChecked(true);
            showConversion(button->getImageData(), button->getIndex());
            return;
        }
    }
    m_choices.last()->setChecked(true);
}

void UploadLayerPageView::slot_colorData(IMAGE_DATA imageData)
{
    auto* choice = qobject_cast<LayerListButton*>(sender());
    showConversion(imageData, choice ? choice->getIndex() : 0);
}

void UploadLayerPageView::showConversion(const IMAGE_DATA& imageData, int number)
{
    m_shown.colors = imageData.colors;
    m_shown.svgData = imageData.svgData;
    m_shown.curImage = imageData.curImage;
    m_shown.baseImage = m_base.baseImage;
    m_shown.name = m_base.name;
    if (number > 0)
        m_shown.layers = number;
    m_multi = m_shown;
    if (!m_stripLayout)
        return;
    clearLayout(m_stripLayout);
    showOnCanvas(m_shown);
    m_stacked->setCurrentIndex(0);
    resetStripGroup(false);
    startSplit(imageData, true);
}

void UploadLayerPageView::slot_updateLayer(int index)
{
    m_tab = index;
    m_tabStep.stop();
    m_stacked->setCurrentIndex(0);
    if (index != 0) {
        m_stripPanel->show();
        m_choicePanel->show();
        if (m_choiceFlow) {
            LayerListButton* checked = nullptr;
            for (LayerListButton* button : qAsConst(m_choices)) {
                if (button->isChecked()) {
                    checked = button;
                    break;
                }
            }
            if (checked) {
                m_shown = checked->getImageData();
                m_shown.baseImage = m_base.baseImage;
                m_shown.name = m_base.name;
                m_shown.layers = checked->getIndex();
            } else {
                m_shown = m_multi;
            }
            const bool showMulti = !checked;
            m_tabStepAction = [this, showMulti] { showOnCanvas(showMulti ? m_multi : m_shown); };
            m_tabStep.start(kTabOneDelayMs);
        }
    } else {
        if (m_single.curImage.isNull()) {
            m_tabStepAction = [this] {
                if (m_single.curImage.isNull())
                    querySingleLayer(m_base);
            };
            m_tabStep.start(kTabZeroDelayMs);
        } else {
            showOnCanvas(m_single);
        }
        m_stripPanel->hide();
        m_choicePanel->hide();
    }
    m_stripBar->setVisible(stripOverflows());
    updateLayerListSize();
}

// -------------------------------------------------- single-layer worker

void UploadLayerPageView::querySingleLayer(IMAGE_DATA data)
{
    if (isSingleLayerRunning()) {
        if (m_singleGeneration == m_pictureGeneration) {
            qCDebug(lcDorvik) << "single-layer conversion already running";
            return;
        }
        // Made for an earlier picture: its answer is no longer wanted (the
        // handlers drop it) and its thread ends after the conversion.
        m_singleThread->quit();
    }
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, this, &m_workers);
    if (!thread)
        return;  // the program's end has begun
    m_singleThread = thread;
    m_singleGeneration = m_pictureGeneration;
    const QPointer<QThread> guard(thread);
    connect(worker, &ImageProcess::sig_imageConverResult, this,
            [this, guard](IMAGE_DATA result) { onSingleLayerResult(result, guard); });
    connect(worker, &ImageProcess::sig_queryError, this, [this, guard] {
        if (guard && guard == m_singleThread) {
            m_uploadWhenReady = PendingUpload::None;
            emit sig_hideLoading();
        }
        endSingleLayer(guard);
    });
    const QMetaObject::Connection request = connect(this, &UploadLayerPageView::sig_imageConverSingleToSVG, worker,
                                                    &ImageProcess::slot_imageConverToSVG, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    emit sig_imageConverSingleToSVG(data.curImagePath, 0, false);
    // Later requests go to workers of their own.
    QObject::disconnect(request);
}

void UploadLayerPageView::onSingleLayerResult(const IMAGE_DATA& result, QThread* thread)
{
    if (!thread || thread != m_singleThread) {
        endSingleLayer(thread);
        return;
    }
    m_shown.svgData = result.svgData;
    m_shown.svgPath = result.svgPath;
    m_shown.colors = result.colors;
    m_shown.curImage = result.curImage;
    m_shown.baseImage = m_base.baseImage;
    m_shown.name = m_base.name;
    m_single = m_shown;
    showOnCanvas(m_single);
    qCDebug(lcDorvik) << "单图层转化完成！";
    endSingleLayer(thread);
    const PendingUpload pending = m_uploadWhenReady;
    m_uploadWhenReady = PendingUpload::None;
    if (pending == PendingUpload::Local)
        slot_uploadLocal();
    else if (pending == PendingUpload::Cloud)
        slot_next();
}

void UploadLayerPageView::endSingleLayer(QThread* thread)
{
    // The worker has answered: its thread is asked to quit, never waited
    // for; its finished signal then deletes the worker and the thread.
    Jxen::WorkerThreads::finish(thread);
    if (thread && thread == m_singleThread)
        m_singleThread = nullptr;
}

// ------------------------------------------------------ strip and views

void UploadLayerPageView::slot_layerBtnClicked(QAbstractButton* btn)
{
    const int id = m_stripGroup ? m_stripGroup->id(btn) : -1;
    if (id == 1) {
        m_stacked->setCurrentIndex(1);
        auto* distribute = qobject_cast<LayerButton*>(btn);
        if (!distribute)
            return;
        clearLayout(m_distributeFlow);
        int n = 1;
        for (const IMAGE_DATA& layer : distribute->getLayerDatas()) {
            auto* item = new LayerItem(this);
            item->setIndex(n++);
            item->setImageData(layer);
            m_distributeFlow->addWidget(item);
            connect(item, &LayerItem::sig_colorData, this, &UploadLayerPageView::onItemClicked);
        }
    } else if (id == 0) {
        m_stacked->setCurrentIndex(0);
        m_shown.baseImage = m_base.baseImage;
        showOnCanvas(m_shown);
    } else {
        m_stacked->setCurrentIndex(0);
        if (auto* layer = qobject_cast<LayerButton*>(btn)) {
            IMAGE_DATA copy = layer->getImageData();
            copy.name = m_base.name;
            copy.baseImage = m_base.baseImage;
            showOnCanvas(copy);
        }
    }
}

void UploadLayerPageView::onItemClicked(IMAGE_DATA layer)
{
    layer.baseImage = m_base.baseImage;
    showOnCanvas(layer);
    m_stacked->setCurrentIndex(0);
    // Only layer buttons: the stack and distribute buttons carry the default
    // white colour and would catch a white layer.
    for (LayerButton* button : layerButtons()) {
        if (button->getImageData().colors == layer.colors) {
            button->setChecked(true);
            break;
        }
    }
}

bool UploadLayerPageView::stripOverflows() const
{
    QWidget* content = m_stripArea ? m_stripArea->widget() : nullptr;
    return content && content->width() > m_stripArea->viewport()->width();
}

void UploadLayerPageView::updateLayerListSize()
{
    if (m_stripGroup) {
        const int n = m_stripGroup->buttons().size();
        m_stripPanel->setFixedWidth(std::max(0, std::min(51 * n + 12 * n + 123, m_stacked->width() - 160)));
    }
    const int x = (width() - kChoicePanelWidth - m_stripPanel->width()) / 2;
    const int y = height() - m_stripPanel->height() - 16;
    m_stripPanel->setGeometry(x, y, m_stripPanel->width(), m_stripPanel->height());
    QTimer::singleShot(kScrollBarDelayMs, this, [this] { updateStripScrollBar(); });
}

void UploadLayerPageView::updateStripScrollBar()
{
    if (!m_stripPanel || !m_stripBar)
        return;
    const QScrollBar* areaBar = m_stripArea->horizontalScrollBar();
    m_stripBar->setRange(areaBar->minimum(), areaBar->maximum());
    m_stripBar->setValue(areaBar->value());
    m_stripBar->setFixedSize(std::max(0, m_stripPanel->width() - 171), kStripBarHeight);
    m_stripBar->move(m_stripArea->x(), m_stripPanel->height() - m_stripBar->height() - 4);
    m_stripBar->setVisible(stripOverflows());
}

void UploadLayerPageView::showScrollBar()
{
    if (m_stripArea)
        m_stripBar->setVisible(stripOverflows());
}

void UploadLayerPageView::resizeEvent(QResizeEvent* event)
{
    showScrollBar();
    updateLayerListSize();
    QWidget::resizeEvent(event);
}

void UploadLayerPageView::showEvent(QShowEvent* event)
{
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", "dorpc00027");
    properties.SetString("page_name", "convert_layer");
    properties.SetString("page_title", "图层转化");
    Jxen::JxTrack::registerCommonProperties(properties);
    showScrollBar();
    updateLayerListSize();
    QWidget::showEvent(event);
}

// -------------------------------------------------------------- output

bool UploadLayerPageView::writeOutput()
{
    QByteArray bytes;
    if (m_tab == 0) {
        // Nothing converted yet: an empty file must not be uploaded.
        if (m_single.curImage.isNull() || m_single.svgData.isEmpty()) {
            qCWarning(lcDorvik) << "single-layer conversion not ready; nothing is uploaded";
            emit sig_hideLoading();
            return false;
        }
        bytes = m_single.svgData;
    } else {
        qCDebug(lcDorvik) << m_shown.svgPath;
        bytes = m_shown.svgData;
    }
    // Nothing stale or empty goes out: a file that cannot be written stops
    // the upload, and the user is told.
    if (!UploadWorkDir::writeFile(m_shown.svgPath, bytes)) {
        emit sig_hideLoading();
        Jxen::JxToast::showToastEx(tr("cut_UploadFileNotWritten"), Jxen::JxToastEx::ToastType(4), window(), false,
                                   3000);
        return false;
    }
    if (m_tab == 0) {
        m_shown.convertType = QStringLiteral("singleLayer");
        m_shown.layers = 1;
    } else {
        m_shown.convertType = QStringLiteral("multipleLayer");
    }
    return true;
}

bool UploadLayerPageView::waitForSingleLayer(PendingUpload upload)
{
    if (m_tab != 0 || (!m_single.curImage.isNull() && !m_single.svgData.isEmpty()) || m_base.curImagePath.isEmpty())
        return false;
    // Asked before the conversion answered: the upload follows its answer
    // (the loading view stays meanwhile), instead of a click that does
    // nothing.
    m_uploadWhenReady = upload;
    return true;
}

void UploadLayerPageView::slot_next()
{
    qCInfo(lcDorvik) << "=====图层页点击上传======";
    emit sig_showLoading();
    if (waitForSingleLayer(PendingUpload::Cloud))
        return;
    if (!writeOutput())
        return;
    emit sig_uploadSvg(m_shown.name, m_shown.svgPath, m_shown);
}

void UploadLayerPageView::slot_uploadLocal()
{
    emit sig_showLoading();
    qCDebug(lcDorvik) << "单/多图层本地上传============" << m_shown.name << m_shown.svgPath;
    if (waitForSingleLayer(PendingUpload::Local))
        return;
    if (!writeOutput())
        return;
    emit sig_uploadLocalSvg(m_shown);
}

void UploadLayerPageView::slot_prev()
{
    m_uploadWhenReady = PendingUpload::None;
    m_shown = IMAGE_DATA();
    emit sig_prePage(2);
}

// ------------------------------------------- not used by the upload flow

bool UploadLayerPageView::parseSVGData(QByteArray)
{
    QFile file(m_shown.svgPath);
    if (m_shown.svgPath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcDorvik) << "parseSVGData: the SVG file cannot be opened" << QFileInfo(m_shown.svgPath).fileName();
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // The kind and the name of each token; what the document says is
        // its own and stays out of the log.
        qCDebug(lcDorvik).noquote() << "parseSVGData:" << xml.tokenString() << xml.name().toString();
    }
    if (xml.hasError()) {
        // Where, not what: the reader's message can quote the document.
        qCWarning(lcDorvik) << "parseSVGData: the SVG file is not well-formed at line" << xml.lineNumber() << "column"
                            << xml.columnNumber();
        return false;
    }
    return true;
}

void UploadLayerPageView::setImageDatas(QList<IMAGE_DATA> list)
{
    if (m_choiceFlow) {
        m_choiceFlow->removeWidget(m_loading);
        clearLayout(m_choiceFlow);
        m_choices.clear();
        m_choiceGroup = new QButtonGroup(this);
        for (int i = 0; i < list.size(); ++i) {
            auto* button = new LayerListButton(this);
            button->setImageData(list.at(i));
            button->setIndex(i + 1);
            m_choiceFlow->addWidget(button);
            button->setChecked(true);
            m_choiceGroup->addButton(button);
            m_choices << button;
            connect(button, &LayerListButton::sig_colorData, this, &UploadLayerPageView::slot_colorData);
            m_shown = list.at(i);
            m_shown.baseImage = m_base.baseImage;
        }
    }
    if (m_stripLayout && !list.isEmpty()) {
        clearLayout(m_stripLayout);
        m_stacked->setCurrentIndex(0);
        resetStripGroup(false);
        showOnCanvas(m_shown);
        startSplit(list.last(), true);
    }
}

QString UploadLayerPageView::saveSvgFile(QList<IMAGE_DATA> layers)
{
    if (layers.isEmpty())
        return QString();
    const QString path = UploadWorkDir::ensure() + QLatin1Char('/') + QLatin1String(UploadWorkDir::LayerSvg);
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n")
                .arg(layers.first().curImage.width())
                .arg(layers.first().curImage.height());
    for (const IMAGE_DATA& layer : layers)
        text += upToNul(layer.svgData) + QLatin1Char('\n');
    text += QStringLiteral("</svg>\n");
    return UploadWorkDir::writeFile(path, text.toUtf8()) ? path : QString();
}

IMAGE_DATA UploadLayerPageView::getImageData()
{
    m_shown.isLayered = true;
    return m_shown;
}

void UploadLayerPageView::clearCache()
{
    m_base = IMAGE_DATA();
    m_shown = IMAGE_DATA();
    m_single = IMAGE_DATA();
    m_multi = IMAGE_DATA();
    clearLayout(m_distributeFlow);
    clearLayout(m_stripLayout);
    m_choiceFlow->removeWidget(m_loading);
    m_loading->hide();
    clearLayout(m_choiceFlow);
    m_choices.clear();
    m_canvas->clearCache();
    delete m_stripGroup;
    m_stripGroup = nullptr;
}
