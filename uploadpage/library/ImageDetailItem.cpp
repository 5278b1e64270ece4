#include "ImageDetailItem.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxToast.h"
#include "imgloader.h"
#include "UploadPageHost.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

namespace uploadlibrary {

void downloadThumbnail(QObject* owner, const QString& url, std::function<void(const QByteArray&)> done,
                       std::function<void(const QString&)> failed)
{
    // The account token only travels to the application's own host.
    const QUrl target(url);
    const QUrl appHost(Common::Instance()->getHost());
    const bool ownHost = target.isValid() && !target.host().isEmpty()
                         && target.host().compare(appHost.host(), Qt::CaseInsensitive) == 0
                         && target.port(-1) == appHost.port(-1);
    auto* http = new JxHttp(owner, ownHost);
    if (ownHost)
        http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    QObject::connect(http, &JxHttp::signalReceiveResults, owner, [http, done](QString, QByteArray reply) {
        http->deleteLater();
        done(reply);
    });
    QObject::connect(http, &JxHttp::signalHttpError, owner, [http, failed](QString error) {
        http->deleteLater();
        failed(error);
    });
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), url);
}

QPixmap scaledThumbnail(const QImage& image, const QSize& size)
{
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace uploadlibrary

namespace {

const char* const kFallbackThumbnail = ":/images/upload_page/default.png";

QPushButton* iconButton(QWidget* parent, const QString& icon, int side, const QString& style)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(side, side);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(side, side));
    button->setStyleSheet(style);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// ---- ImageDetailItem ----

ImageDetailItem::ImageDetailItem(QWidget* parent, bool remote) : QPushButton(parent), m_remote(remote)
{
    UploadPageHost::initResources();
    setObjectName(QStringLiteral("UPLOAD_DETAIL_PB"));
    setFixedSize(227, 292);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 16, 0, 16);
    box->setSpacing(16);
    m_thumb = new QLabel(this);
    m_thumb->setFixedSize(195, 204);
    m_thumb->setAlignment(Qt::AlignCenter);
    box->addWidget(m_thumb, 0, Qt::AlignCenter);
    auto* line = new QFrame(this);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("border: 2px solid #EAEAEA;"));
    box->addWidget(line);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(20);
    m_name = new QLabel(this);
    QFont font = m_name->font();
    font.setPixelSize(14);
    m_name->setFont(font);
    m_name->setAlignment(Qt::AlignCenter);
    // The room the row leaves beside the delete button: names are elided to it.
    m_name->setFixedWidth(227 - 12 - 12 - 20 - 15);
    row->addWidget(m_name);
    row->addStretch();
    const QString plain = QStringLiteral("background:none;border:none;");
    m_delete = iconButton(this, QStringLiteral(":/images/upload_page/delete.png"), 15, plain);
    row->addWidget(m_delete);
    box->addLayout(row);
    m_add = iconButton(this, QStringLiteral(":/images/upload_page/add.png"), 26, plain);
    m_add->move(width() - 26 - 10, 10);
    m_downloadTimer = new QTimer(this);
    m_downloadTimer->setSingleShot(true);
    m_downloadTimer->setInterval(10);
    connect(m_downloadTimer, &QTimer::timeout, this, &ImageDetailItem::startDownload);
    connect(this, &QPushButton::clicked, this, [this] { emit sig_showImageDetailInfo(m_info); });
    connect(m_delete, &QPushButton::clicked, this, [this] { emit sig_deleteImage(m_info); });
    connect(m_add, &QPushButton::clicked, this, [this] { emit sig_addImageDetailInfo(m_info); });
}

void ImageDetailItem::setImageDetailInfo(const SourceImageInfo& info)
{
    m_info = info;
    const QFontMetrics metrics(m_name->font());
    if (metrics.boundingRect(info.name).width() > m_name->width())
        m_name->setText(metrics.elidedText(info.name, Qt::ElideRight, m_name->width()));
    else
        m_name->setText(info.name);
    m_name->setToolTip(info.name);
    getThumbnailFile();
}

void ImageDetailItem::getThumbnailFile()
{
    if (!m_remote) {
        m_thumb->setPixmap(uploadlibrary::scaledThumbnail(QImage(m_info.thumbnailFileUrl), m_thumb->size()));
        m_loaded = true;
        return;
    }
    // One download at a time: shows before the reply start nothing new.
    if (m_inFlight)
        return;
    m_inFlight = true;
    m_downloadTimer->start();
}

void ImageDetailItem::startDownload()
{
    const QString url = m_info.thumbnailFileUrl;
    uploadlibrary::downloadThumbnail(
        this, url,
        [this](const QByteArray& reply) {
            m_inFlight = false;
            m_thumb->setPixmap(uploadlibrary::scaledThumbnail(ImgLoader::decode(reply), m_thumb->size()));
            m_loaded = true;
        },
        [this, url](const QString& error) {
            m_inFlight = false;
            qCDebug(lcDorvik) << "getThumbnailFile:" << error
                              << QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
            m_thumb->setPixmap(
                uploadlibrary::scaledThumbnail(QImage(QString::fromLatin1(kFallbackThumbnail)), m_thumb->size()));
            m_loaded = false;
        });
}

void ImageDetailItem::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "====ImageDetailItem::showEvent====";
    if (!m_loaded)
        getThumbnailFile();
    QPushButton::showEvent(event);
}

// ---- ImageDetailWidget ----

ImageDetailWidget::ImageDetailWidget(QWidget* parent, int remote) : QFrame(parent), m_remote(remote != 0)
{
    UploadPageHost::initResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumHeight(368);
    setFixedWidth(454);
    setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 20, 0, 32);
    outer->setSpacing(16);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(32, 0, 32, 0);
    inner->setSpacing(16);
    m_thumb = new QLabel(this);
    m_thumb->setFixedSize(152, 152);
    m_thumb->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_thumb, 0, Qt::AlignCenter);
    m_name = new QLabel(this);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(16);
    nameFont.setWeight(QFont::Bold);
    m_name->setFont(nameFont);
    m_name->setAlignment(Qt::AlignLeft);
    m_name->setWordWrap(true);
    inner->addWidget(m_name);
    m_idButton = new QPushButton(this);
    m_idButton->setObjectName(QStringLiteral("UPLOAD_ID_COPY_PB"));
    m_idButton->setFixedHeight(30);
    m_idButton->setCursor(Qt::PointingHandCursor);
    m_idButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/copy.png")));
    m_idButton->setText(QStringLiteral("#M123456"));
    m_idButton->hide();
    inner->addWidget(m_idButton, 0, Qt::AlignLeft);
    outer->addLayout(inner);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 20, 20, 0);
    buttons->setSpacing(30);
    m_delete = new QPushButton(tr("cut_DeleteImage"), this);
    m_delete->setObjectName(QStringLiteral("SECOND_BTN_MEDIUM"));
    m_add = new QPushButton(tr("cut_AddCanvas"), this);
    m_add->setObjectName(QStringLiteral("FIRST_BTN_MEDIUM"));
    int widest = 0;
    for (QPushButton* button : {m_delete, m_add}) {
        QFont font = button->font();
        font.setPixelSize(14);
        font.setWeight(QFont::Normal);
        button->setFont(font);
        button->setFixedHeight(38);
        button->setCursor(Qt::PointingHandCursor);
        widest = qMax(widest, button->sizeHint().width());
    }
    m_delete->setFixedWidth(widest);
    m_add->setFixedWidth(widest);
    buttons->addStretch();
    buttons->addWidget(m_delete);
    buttons->addWidget(m_add);
    buttons->addStretch();
    outer->addLayout(buttons);
    m_close = iconButton(this, QStringLiteral(":/images/upload_page/close.png"), 20,
                         QStringLiteral("background: none;border:none;"));
    m_downloadTimer = new QTimer(this);
    m_downloadTimer->setSingleShot(true);
    m_downloadTimer->setInterval(10);
    connect(m_downloadTimer, &QTimer::timeout, this, [this] {
        const QString url = m_info.thumbnailFileUrl;
        uploadlibrary::downloadThumbnail(
            this, url,
            [this](const QByteArray& reply) {
                m_thumb->setPixmap(uploadlibrary::scaledThumbnail(ImgLoader::decode(reply), m_thumb->size()));
            },
            [this, url](const QString& error) {
                qCDebug(lcDorvik) << "getThumbnailFile:" << error
                                  << QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
                m_thumb->setPixmap(
                    uploadlibrary::scaledThumbnail(QImage(QString::fromLatin1(kFallbackThumbnail)), m_thumb->size()));
            });
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        emit sig_deleteImage(m_info);
        close();
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        emit sig_addTcanvas(m_info);
        close();
    });
    connect(m_idButton, &QPushButton::clicked, this, &ImageDetailWidget::copyId);
    placeCloseButton();
}

QString ImageDetailWidget::wrapName(const QString& name, const QFont& font, int maxWidth)
{
    const QFontMetrics metrics(font);
    QString wrapped;
    int running = 0;
    for (const QChar c : name) {
        const int advance = metrics.horizontalAdvance(c);
        running += advance;
        if (running > maxWidth) {
            wrapped += QLatin1Char('\n');
            running = advance;
        }
        wrapped += c;
    }
    return wrapped;
}

void ImageDetailWidget::setImageDetailInfo(const SourceImageInfo& info)
{
    m_info = info;
    if (info.name.isEmpty())
        return;
    const QString wrapped = wrapName(info.name, m_name->font(), width() - 64);
    m_name->setText(wrapped);
    const int lines = wrapped.count(QLatin1Char('\n')) + 1;
    m_name->setFixedHeight(QFontMetrics(m_name->font()).lineSpacing() * (lines + 1));
    if (!info.materialNo.isEmpty()) {
        m_idButton->setText(info.materialNo);
        m_idButton->adjustSize();
        if (m_idButton->width() <= 115)
            m_idButton->setFixedWidth(116);
        m_idButton->show();
    } else {
        m_idButton->hide();
    }
    getThumbnailFile();
}

void ImageDetailWidget::getThumbnailFile()
{
    if (!m_remote) {
        m_thumb->setPixmap(uploadlibrary::scaledThumbnail(QImage(m_info.thumbnailFileUrl), m_thumb->size()));
        return;
    }
    m_downloadTimer->start();
}

void ImageDetailWidget::copyId()
{
    const QString text = m_idButton->text();
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    Jxen::JxToast::showToastEx(tr("cut_CopyId").arg(text), Jxen::JxToastEx::ToastType(1),
                               UploadPageHost::instance()->mainWindow(), false, 3000);
}

void ImageDetailWidget::placeCloseButton()
{
    m_close->move(width() - 20 - 20, 20);
}

void ImageDetailWidget::closeEvent(QCloseEvent* event)
{
    emit sig_close();
    QFrame::closeEvent(event);
}

void ImageDetailWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "====ImageDetailWidget::showEvent====";
    int height = m_thumb->height() + 190 + m_name->height();
    if (m_idButton->isVisibleTo(this))
        height += m_idButton->height();
    setFixedHeight(qMax(368, height));
    placeCloseButton();
    QFrame::showEvent(event);
}

void ImageDetailWidget::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcDorvik) << "====ImageDetailWidget::resizeEvent====";
    placeCloseButton();
    QFrame::resizeEvent(event);
}
