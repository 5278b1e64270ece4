#include "ImageFilterPageView.h"
#include "NumberText.h"

#include <QLocale>

#include "Common.h"
#include "FileUtil.h"
#include "ImageDetailItem.h"
#include "JxAccountManager.h"
#include "JxFlowLayout.h"
#include "JxHttp.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "UploadDBManager.h"
#include "UploadPageHost.h"
#include "UploadPageView.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtDebug>

namespace {

QScrollArea* makeListArea(QWidget* parent, Jxen::JxFlowLayout** flow)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setMouseTracking(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumHeight(223);
    auto* content = new QFrame(area);
    content->setContentsMargins(0, 0, 0, 0);
    content->setMouseTracking(true);
    *flow = new Jxen::JxFlowLayout(content, 0, 22, 22);
    (*flow)->setSizeConstraint(QLayout::SetMinAndMaxSize);
    area->setWidget(content);
    return area;
}

const QString kLabelStyle = QStringLiteral("QLabel{background: transparent;border: none;color: #171717;}");

}  // namespace

ImageFilterPageView::ImageFilterPageView(QWidget* parent, int listKind) : QWidget(parent), m_listKind(listKind)
{
    UploadPageHost::initResources();
    setMouseTracking(true);
    initWin();
    initImageData();
    auto* host = UploadPageHost::instance();
    connect(host, &UploadPageHost::loginOrSkipLoginOccurs, this, &ImageFilterPageView::onLoginOrSkipLoginOccurs);
    connect(host, &UploadPageHost::exitLoginSuccess, this, &ImageFilterPageView::onExitLoginSuccess);
    connect(host, &UploadPageHost::mainWindowResized, this, [this](QSize) { centrePopup(); });
}

void ImageFilterPageView::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setMouseTracking(true);
    m_scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_scroll);
    auto* content = new QFrame(m_scroll);
    content->setContentsMargins(0, 0, 0, 0);
    content->setMouseTracking(true);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(38, 28, 38, 0);
    box->setSpacing(30);
    m_scroll->setWidget(content);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(20);
    m_filePage = new UploadPageView(this);
    m_filePage->setFixedHeight(188);
    top->addWidget(m_filePage, 1);
    connect(m_filePage, &UploadPageView::sig_entryEditImg, this, &ImageFilterPageView::slot_entryEditImg);
    connect(m_filePage, &UploadPageView::sig_showLoading, this, &ImageFilterPageView::sig_showLoading);
    connect(m_filePage, &UploadPageView::sig_hideLoading, this, &ImageFilterPageView::sig_hideLoading);

    auto* listFrame = new QFrame(content);
    listFrame->setObjectName(QStringLiteral("pListFrame"));
    listFrame->setMouseTracking(true);
    listFrame->setStyleSheet(QStringLiteral("QFrame#pListFrame{background:transparent;}"));
    auto* listBox = new QVBoxLayout(listFrame);
    listBox->setContentsMargins(0, 0, 0, 0);
    listBox->setSpacing(20);

    auto* toggleRow = new QHBoxLayout;
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->setSpacing(25);
    m_toggle = new QButtonGroup(this);
    m_toggle->setExclusive(true);
    const QString texts[2] = {QStringLiteral(" ") + tr("cut_Local") + QStringLiteral(" "),
                              QStringLiteral(" ") + tr("cut_Cloud") + QStringLiteral(" ")};
    for (int id = 0; id < 2; ++id) {
        auto* button = new QPushButton(texts[id], listFrame);
        button->setObjectName(QStringLiteral("UNDER_BTN"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        m_toggle->addButton(button, id);
        toggleRow->addWidget(button);
    }
    toggleRow->addStretch();
    m_toggle->button(m_listKind != 0 ? 1 : 0)->setChecked(true);
    connect(m_toggle, &QButtonGroup::idClicked, this, [this](int id) {
        m_listKind = id;
        checkoutImageData(id);
    });
    listBox->addLayout(toggleRow);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    // The title with its count is one text, made by the language's pattern
    // (a blank before the bracket) and laid out in the language's direction:
    // in Arabic the count follows the title in reading order, at its left.
    m_count = new QLabel(listFrame);
    m_count->setLayoutDirection(QLocale().textDirection());
    QFont font = m_count->font();
    font.setPixelSize(14);
    m_count->setFont(font);
    m_count->setFixedHeight(45);
    m_count->setStyleSheet(kLabelStyle);
    m_count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setCount(m_shownTotal);
    titleRow->addWidget(m_count);
    titleRow->addStretch();
    listBox->addLayout(titleRow);

    m_stack = new QStackedWidget(listFrame);
    m_localArea = makeListArea(m_stack, &m_localFlow);
    m_cloudArea = makeListArea(m_stack, &m_cloudFlow);
    m_cloudArea->setStyleSheet(QStringLiteral(
        "QScrollArea{background: transparent;border: none;}QScrollArea > QWidget > QWidget{background: transparent;}"));
    connect(m_localArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_localScrollBarValueChanged);
    connect(m_cloudArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_verticalScrollBarValueChanged);
    auto* empty = new QWidget(m_stack);
    auto* emptyBox = new QVBoxLayout(empty);
    emptyBox->setContentsMargins(0, 0, 0, 0);
    emptyBox->setSpacing(0);
    auto* picture = new QLabel(empty);
    picture->setFixedSize(200, 200);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/common/default.png"))
                           .scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    emptyBox->addWidget(picture, 0, Qt::AlignCenter);
    auto* emptyText = new QLabel(tr("cut_DataEmpty"), empty);
    QFont emptyFont = emptyText->font();
    emptyFont.setPixelSize(16);
    emptyText->setFont(emptyFont);
    emptyText->setStyleSheet(kLabelStyle);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyBox->addWidget(emptyText, 0, Qt::AlignCenter);
    emptyBox->addStretch();
    m_stack->addWidget(m_localArea);
    m_stack->addWidget(m_cloudArea);
    m_stack->addWidget(empty);
    listBox->addWidget(m_stack);

    box->addLayout(top, 1);
    box->addWidget(listFrame, 1);
}

void ImageFilterPageView::setShowType(int type)
{
    m_filePage->setShowType(type);
}

bool ImageFilterPageView::isLocalCacheId(const QString& id)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return hex.match(id).hasMatch();
}

ImageDetailItem* ImageFilterPageView::createImageDetailItem(const SourceImageInfo& info, int kind)
{
    auto* item = new ImageDetailItem(this, kind != 0);
    item->setProperty("type", kind);
    item->setImageDetailInfo(info);
    connect(item, &ImageDetailItem::sig_showImageDetailInfo, this, &ImageFilterPageView::slot_showImageDetailInfo);
    connect(item, &ImageDetailItem::sig_addImageDetailInfo, this, &ImageFilterPageView::slot_addToCanvas);
    connect(item, &ImageDetailItem::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
    return item;
}

void ImageFilterPageView::addLocalRecords(const QList<SourceImageInfo>& rows)
{
    for (const SourceImageInfo& info : rows) {
        if (m_localIds.contains(info.id))
            continue;
        m_localIds.insert(info.id);
        ImageDetailItem* item = createImageDetailItem(info, 0);
        m_localFlow->addWidget(item);
        m_localTiles.insert(info.id, item);
    }
}

void ImageFilterPageView::initImageData()
{
    addLocalRecords(UploadDBManager::instance()->queryImageList(1, kPageSize));
    if (signedInMember())
        sendListRequest(ListRequest::FirstPage, 1, QString());
    if (m_listKind == 0)
        checkoutImageData(0);
}

void ImageFilterPageView::setCount(int total)
{
    m_shownTotal = total;
    m_count->setText(tr("cut_UploadedImagesCount").arg(tr("cut_UploadedImages"), NumberText::number(m_shownTotal, 0)));
}

void ImageFilterPageView::checkoutImageData(int kind)
{
    setCount(kind != 0 ? m_cloudTotal : UploadDBManager::instance()->queryTotalCount());
    if (m_shownTotal != 0)
        updateImageListView();
    else
        m_stack->setCurrentIndex(2);
}

void ImageFilterPageView::updateImageListView()
{
    m_stack->setCurrentIndex(m_listKind != 0 ? 1 : 0);
    QTimer::singleShot(0, this, [this] {
        auto* area = qobject_cast<QScrollArea*>(m_stack->currentWidget());
        if (!area || !area->widget())
            return;
        QWidget* content = area->widget();
        if (QLayout* layout = content->layout()) {
            layout->invalidate();
            layout->activate();
        }
        content->adjustSize();
        content->updateGeometry();
        area->viewport()->update();
    });
}

void ImageFilterPageView::getHistoryImageData(int page, int kind)
{
    if (kind == 1) {
        m_cloudPage = page;
        if (signedInMember())
            sendListRequest(ListRequest::FurtherPage, m_cloudPage, QString());
        return;
    }
    if (kind != 0)
        return;
    const QList<SourceImageInfo> rows = UploadDBManager::instance()->queryImageList(page, kPageSize);
    if (rows.isEmpty()) {
        m_localPage = page - 1;
        return;
    }
    m_localPage = page;
    addLocalRecords(rows);
    checkoutImageData(0);
}

void ImageFilterPageView::slot_verticalScrollBarValueChanged(int value)
{
    if (value != m_cloudArea->verticalScrollBar()->maximum())
        return;
    ++m_cloudPage;
    getHistoryImageData(m_cloudPage, m_listKind);
}

void ImageFilterPageView::slot_localScrollBarValueChanged(int value)
{
    if (value != m_localArea->verticalScrollBar()->maximum())
        return;
    ++m_localPage;
    getHistoryImageData(m_localPage, m_listKind);
}

void ImageFilterPageView::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    struct Candidate {
        QScrollArea* area;
        int* page;
    };
    for (const Candidate& c : {Candidate{m_cloudArea, &m_cloudPage}, Candidate{m_localArea, &m_localPage}}) {
        QWidget* content = c.area->widget();
        if (!content)
            continue;
        if (content->geometry().contains(at) && c.area->verticalScrollBar()->maximum() == 0) {
            ++*c.page;
            getHistoryImageData(*c.page, m_listKind);
        }
    }
    QWidget::wheelEvent(event);
}

void ImageFilterPageView::updateLocalImgData(const SourceImageInfo& info)
{
    m_localIds.insert(info.id);
    ImageDetailItem* item = createImageDetailItem(info, 0);
    const int count = m_localFlow->count();
    m_localFlow->addWidget(item);
    if (count != 0)
        m_localFlow->insertToWidget(m_localFlow->count() - 1, 0);
    m_localTiles.insert(info.id, item);
    if (m_listKind == 0)
        checkoutImageData(0);
}

void ImageFilterPageView::showShadowMask()
{
    UploadPageHost::instance()->showShadowMask(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
}

void ImageFilterPageView::hideShadowMask()
{
    UploadPageHost::instance()->hideShadowMask();
}

void ImageFilterPageView::slot_showImageDetailInfo(SourceImageInfo info)
{
    showShadowMask();
    if (m_detail)
        return;
    QWidget* frame = UploadPageHost::instance()->frameWidget();
    auto* popup = new ImageDetailWidget(frame, m_listKind);
    m_detail = popup;
    popup->setImageDetailInfo(info);
    popup->show();
    centrePopup();
    popup->raise();
    connect(popup, &ImageDetailWidget::sig_addTcanvas, this, &ImageFilterPageView::slot_addToCanvas);
    connect(popup, &ImageDetailWidget::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
    connect(popup, &QObject::destroyed, this, [this] {
        m_detail = nullptr;
        hideShadowMask();
    });
}

void ImageFilterPageView::centrePopup()
{
    if (!m_detail)
        return;
    QWidget* frame = m_detail->parentWidget();
    if (!frame)
        return;
    m_detail->move(frame->width() / 2 - m_detail->width() / 2, frame->height() / 2 - m_detail->height() / 2);
}

void ImageFilterPageView::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcDorvik) << "====ImageFilterPageView::resizeEvent====";
    centrePopup();
    if (m_cloudArea->width() > 0 && m_cloudArea->widget()) {
        m_cloudArea->widget()->setFixedWidth(m_cloudArea->width());
        if (m_detail)
            m_detail->setFixedWidth(m_cloudArea->widget()->width());
    }
    updateImageListView();
    QWidget::resizeEvent(event);
}

void ImageFilterPageView::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "====ImageFilterPageView::showEvent====";
    hideShadowMask();
    if (m_detail) {
        m_detail->close();
        m_detail = nullptr;
    }
    updateImageListView();
    QWidget::showEvent(event);
}

void ImageFilterPageView::slot_addToCanvas(SourceImageInfo info)
{
    hideShadowMask();
    emit sig_showLoading();
    m_addingToCanvas = true;
    if (m_listKind != 0) {
        startCloudDownload(info);
        return;
    }
    QByteArray bytes;
    QFile file(info.materialFileKey);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        bytes = file.readAll();
    if (!bytes.isEmpty()) {
        emit sig_addSvgData(bytes, info.name, false);
        return;
    }
    addingFailed();
}

void ImageFilterPageView::addingFailed()
{
    m_addingToCanvas = false;
    showToast(tr("cut_AddError"), 14, false, TOST_FAILURE);
    emit sig_hideLoading();
}

bool ImageFilterPageView::loadSVGSuccess(bool ok)
{
    // Only the answer to this page's own addition: a late answer to an
    // addition made elsewhere must not pull the user off the page.
    if (!m_addingToCanvas)
        return false;
    m_addingToCanvas = false;
    emit sig_hideLoading();
    if (!ok) {
        showToast(tr("cut_AddError"), 14, false, TOST_FAILURE);
        return true;
    }
    // The picture is on the canvas: the canvas is shown, and says so.
    Jxen::JxToast::showToastEx(tr("cut_AddToCanvasSuccess"), Jxen::JxToastEx::ToastType(1),
                               UploadPageHost::instance()->mainWindow(), false, 3000);
    emit sig_showCanvas();
    return true;
}

ToastWidget* ImageFilterPageView::showToast(const QString& text, int pixelSize, bool checkButton, TOST_TYPE kind)
{
    auto* toast = new ToastWidget(text, pixelSize, checkButton, kind, this);
    QRect window = geometry();
    if (parentWidget() && parentWidget()->parentWidget())
        window = parentWidget()->parentWidget()->geometry();
    const int w = toast->width() & ~1;
    toast->move(window.left() + window.width() / 2 - w, window.top() + 62);
    toast->show();
    connect(toast, &ToastWidget::okBtnClicked, this, &ImageFilterPageView::sig_showCanvas);
    QPointer<ToastWidget> guard(toast);
    QTimer::singleShot(m_toastMs, toast, [guard] {
        if (guard)
            guard->close();
    });
    return toast;
}

void ImageFilterPageView::slot_deleteImage(SourceImageInfo info)
{
    QWidget* frame = UploadPageHost::instance()->frameWidget();
    auto* box = new JxWarningWidget(frame);
    if (frame)
        box->setFixedSize(frame->size());
    box->setMessageSize(519, 200);
    box->setTitle(tr("cut_Warm_Hint"));
    box->setWarnContent(tr("cut_DeleteUploadedTip"));
    box->setCancelPbText(tr("cut_Cancel"));
    box->setOkPbText(tr("cut_Delete"));
    box->setGeometry(0, 0, box->width(), box->height());
    box->show();
    connect(box, &JxWarningWidget::sig_ok, this, [this, info] { deleteImage(info); });
}

void ImageFilterPageView::deleteImage(const SourceImageInfo& info)
{
    hideShadowMask();
    if (m_listKind != 0) {
        sendDeleteRequest(info);
        return;
    }
    QWidget* mainWindow = UploadPageHost::instance()->mainWindow();
    if (!UploadDBManager::instance()->deleteImage(info.id)) {
        Jxen::JxToast::showToastEx(tr("cut_DeleteFailed"), Jxen::JxToastEx::ToastType(4), mainWindow, false, 3000);
        return;
    }
    Jxen::JxToast::showToastEx(tr("cut_DeleSuccess"), Jxen::JxToastEx::ToastType(1), mainWindow, false, 3000);
    m_localIds.remove(info.id);
    setCount(qMax(0, m_shownTotal - 1));
    if (ImageDetailItem* item = m_localTiles.value(info.id)) {
        m_localFlow->removeWidget(item);
        m_localTiles.remove(info.id);
        delete item;
    } else {
        m_localTiles.remove(info.id);
    }
    // The cache files are named after the id: only an id the local save
    // made may name them, so a changed row cannot reach other files.
    if (isLocalCacheId(info.id)) {
        const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload")
                               + QDir::separator() + QStringLiteral("svg_cache") + QDir::separator();
        QFile::remove(folder + info.id + QStringLiteral(".svg"));
        QFile::remove(folder + info.id + QStringLiteral("_thumb.png"));
    }
    updateImageListView();
}

void ImageFilterPageView::slot_entryEditImg(const QString& text, IMAGE_DATA data, bool isSvg, bool ok)
{
    if (ok && isSvg) {
        qCDebug(lcDorvik) << "===========slot_entryEditImg===========";
        emit sig_entryEditImg(data.name, data, true);
        return;
    }
    if (ok) {
        emit sig_entryEditImg(text, data, false);
        return;
    }
    emit sig_hideLoading();
    QWidget* frame = UploadPageHost::instance()->frameWidget();
    auto* warning = new UploadWarningWidget(frame);
    if (frame)
        warning->setFixedSize(frame->size());
    // The reason the load gave (a picture refused: no picture, too large,
    // damaged), else the general words.
    warning->setTitle(tr("cut_Upload_failed"));
    warning->setWarnContent(text.isEmpty() ? tr("cut_filei_ssues") : text);
    warning->setOkPbText(tr("cut_I_know"));
    warning->setGeometry(0, 0, warning->width(), warning->height());
    warning->show();
    sensors_analytics::PropertiesNode node;
    node.SetString("entry_type", "本地解析文件失败");
    node.SetString("fail_reason", "本地解析失败");
    node.SetString("fail_detail", tr("cut_filei_ssues").toUtf8().toStdString());
    node.SetBool("is_success", false);
    node.SetString("file_type", data.fileType.toStdString());
    Jxen::JxTrack::trackEvent("PCUploadFail", node);
    Jxen::JxTrack::flush();
}

bool ImageFilterPageView::signedInMember()
{
    return Jxen::JxAccountManager::Instance()->getLoginState() && !Common::Instance()->m_isVisitor.load();
}

ImageFilterPageView::Account ImageFilterPageView::currentAccount()
{
    auto* account = Jxen::JxAccountManager::Instance();
    return Account{account->getAccountId(), account->getAccountToken()};
}

void ImageFilterPageView::onLoginOrSkipLoginOccurs()
{
    if (signedInMember())
        sendListRequest(ListRequest::AfterLogin, 1, QString());
}

void ImageFilterPageView::onExitLoginSuccess()
{
    // Replies to requests of the previous account must not fill the list.
    for (const QPointer<JxHttp>& client : qAsConst(m_listClients))
        delete client.data();
    m_listClients.clear();
    m_cloudIds.clear();
    m_cloudPage = 1;
    clearLayout(m_cloudFlow, true);
    m_cloudTotal = 0;
    checkoutImageData(m_listKind);
}

void ImageFilterPageView::clearLayout(QLayout* layout, bool deleteWidgets)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (deleteWidgets) {
            if (QWidget* widget = item->widget())
                widget->deleteLater();
            delete item;
        }
    }
    m_cloudTiles.clear();
}
