#include "UploadPageView.h"

#include "ImageProcess.h"
#include "JxOpenFileDialog.h"
#include "JxTrack.h"
#include "DorvikLog.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

const char* const kLink = "<a href='action://blueText' style='color: #23D0D8; text-decoration: underline;'>%1</a>";

}  // namespace

UploadPageView::UploadPageView(QWidget* parent) : QWidget(parent), m_loads(lcDorvik, "file choice page: a picture load")
{
    registerImageDataMetaTypes();
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    m_dialogRunner = [this](const QString& filter, const std::function<void(const QString&)>& chosen) {
        runFileDialog(filter, chosen);
    };
    m_cursorPos = [] { return QCursor::pos(); };
    initWin();
}

UploadPageView::~UploadPageView()
{
    // Before the children go: a load still running must not be destroyed
    // with its thread (the thread is the page's child).
    m_loads.releaseAll();
    // Its choice would go to a page that is no more.
    delete m_fileDialog.data();
}

QFileDialog* UploadPageView::fileDialog() const
{
    return m_fileDialog;
}

void UploadPageView::runFileDialog(const QString& filter, const std::function<void(const QString& path)>& chosen)
{
    if (m_fileDialog) {
        m_fileDialog->raise();
        m_fileDialog->activateWindow();
        return;
    }
    m_fileDialog = Jxen::openFileDialog(this, filter, this, chosen);
}

const QStringList& UploadPageView::acceptedSuffixes()
{
    static const QStringList suffixes{QStringLiteral("svg"),  QStringLiteral("png"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("gif"),
                                      QStringLiteral("heic")};
    return suffixes;
}

QString UploadPageView::nameFilter()
{
    QString list;
    for (const QString& suffix : acceptedSuffixes())
        list += QStringLiteral(" *.") + suffix;
    // The word is the language's; the patterns are the file system's.
    return tr("Images (%1)").arg(list.trimmed());
}

QString UploadPageView::suffixOf(const QString& path)
{
    return path.split(QLatin1Char('.'), Qt::KeepEmptyParts).constLast().toLower();
}

QString UploadPageView::normalHint() const
{
    // The sentence and its link are two texts: a space between them.
    return tr("cut_DragImgTo") + QLatin1Char(' ') + QString::fromLatin1(kLink).arg(tr("cut_HereAdd"));
}

QString UploadPageView::unsupportedHint() const
{
    return tr("cut_SelectUnsupportedType") + QLatin1Char(' ') + QString::fromLatin1(kLink).arg(tr("cut_HereAdd"));
}

void UploadPageView::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("UPLOAD_FILE_FRAME"));
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_frame);
    auto* box = new QVBoxLayout(m_frame);
    box->setSpacing(12);
    box->setAlignment(Qt::AlignCenter);
    m_upload = new QPushButton(tr("cut_UploadImage"), m_frame);
    m_upload->setObjectName(QStringLiteral("FIRST_BTN"));
    // 200 wide at least, wider where the language's words need it.
    m_upload->setFixedHeight(40);
    m_upload->setMinimumWidth(200);
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setStyleSheet(QStringLiteral("background-color: #30CCD8"));
    m_hint = new QLabel(m_frame);
    m_hint->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    QFont hintFont = m_hint->font();
    hintFont.setPixelSize(16);
    hintFont.setWeight(QFont::Bold);
    m_hint->setFont(hintFont);
    m_hint->setTextFormat(Qt::RichText);
    m_hint->setText(normalHint());
    m_types = new QLabel(tr("cut_Types"), m_frame);
    m_types->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_types->setWordWrap(true);
    m_types->setAlignment(Qt::AlignCenter);
    QFont typesFont = m_types->font();
    typesFont.setPixelSize(14);
    m_types->setFont(typesFont);
    m_types->setStyleSheet(QStringLiteral("color:#616161;border:none;"));
    box->addStretch();
    box->addWidget(m_upload, 0, Qt::AlignHCenter);
    box->addWidget(m_hint);
    box->addWidget(m_types);
    box->addStretch();
    connect(m_hint, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == QLatin1String("action://blueText"))
            openFile();
    });
    connect(m_upload, &QPushButton::clicked, this, &UploadPageView::openFile);
}

void UploadPageView::openFile()
{
    if (m_dialogRunner) {
        m_dialogRunner(nameFilter(), [this](const QString& path) {
            if (path.isEmpty())
                m_hint->setText(normalHint());
            else
                handleFile(path);
        });
    } else {
        m_hint->setText(normalHint());
    }
    UploadElementClick();
}

void UploadPageView::handleFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString suffix = suffixOf(path);
    bool accepted = false;
    for (const QString& known : acceptedSuffixes())
        accepted = accepted || suffix == known.toLower();
    if (!accepted) {
        m_hint->setText(unsupportedHint());
        return;
    }
    const bool isSvg = suffix == QLatin1String("svg");
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, this, &m_loads);
    if (!thread)
        return;  // the program's end has begun
    emit sig_showLoading();
    m_hint->setText(normalHint());
    if (isSvg)
        connect(this, &UploadPageView::sig_loadLocalImage, worker, &ImageProcess::slot_loadLocalSVG);
    else
        connect(this, &UploadPageView::sig_loadLocalImage, worker, &ImageProcess::slot_loadLocalImage);
    QPointer<QThread> guard(thread);
    connect(worker, &ImageProcess::sig_imageConverResult, this, [this, isSvg, path, guard](IMAGE_DATA loaded) {
        IMAGE_DATA record;
        record.name = loaded.name;
        record.curImagePath = loaded.curImagePath;
        record.baseImage = loaded.baseImage;
        record.svgData = loaded.svgData;
        record.fileType = loaded.fileType;
        record.baseImagePath = isSvg ? path : loaded.baseImagePath;
        record.svgPath = isSvg ? loaded.svgPath : QString();
        record.curImage = isSvg ? loaded.curImage : loaded.baseImage;
        record.isSvg = isSvg;
        if (record.curImage.isNull())
            emit sig_entryEditImg(QString(), record, false, false);
        else
            emit sig_entryEditImg(loaded.name, record, isSvg, true);
        emit sig_hideLoading();
        registerResultPage();
        Jxen::WorkerThreads::finish(guard);
    });
    // A failure carries what the user is told (why a refused picture was
    // refused).
    connect(worker, &ImageProcess::sig_queryError, this, [this, path, guard](QString error) {
        Jxen::WorkerThreads::finish(guard);
        IMAGE_DATA record;
        const QFileInfo info(path);
        record.name = info.completeBaseName();
        record.fileType = info.suffix();
        emit sig_entryEditImg(error, record, false, false);
    });
    thread->start(QThread::InheritPriority);
    emit sig_loadLocalImage(path);
    // Only the worker just made takes this request.
    disconnect(this, &UploadPageView::sig_loadLocalImage, worker, nullptr);
}

void UploadPageView::UploadElementClick()
{
    const bool home = m_showType == 0;
    qCDebug(lcDorvik) << (home ? "homepage" : "canvas");
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", home ? "dorpc00001" : "dorpc00003");
    node.SetString("page_name", home ? "homepage" : "canvas");
    node.SetString("page_title", home ? "主页" : "画布");
    node.SetString("element_type", "button");
    node.SetString("element_title", "上传");
    node.SetString("element_name", "上传文件点击");
    Jxen::JxTrack::trackEvent("PCElementClick", node);
    Jxen::JxTrack::flush();
}

void UploadPageView::registerResultPage()
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "dorpc00023");
    node.SetString("page_name", "upload_result");
    node.SetString("page_title", "图像上传结果页");
    Jxen::JxTrack::registerCommonProperties(node);
}

void UploadPageView::initData()
{
    m_hint->setText(normalHint());
    registerResultPage();
}

bool UploadPageView::cursorInFrame() const
{
    const QRect global(m_frame->mapToGlobal(QPoint(0, 0)), m_frame->size());
    return global.contains(m_cursorPos ? m_cursorPos() : QCursor::pos());
}

void UploadPageView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
    QWidget::dragEnterEvent(event);
}

void UploadPageView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        if (cursorInFrame())
            m_frame->setStyleSheet(
                QStringLiteral("QFrame{background-color: #F5FFFF;border-radius: 12px;border: 2px dashed #61EEF4;}"));
        else
            m_frame->setStyleSheet(
                QStringLiteral("QFrame{background-color: #FDFFFF;border-radius: 12px;border: 2px dashed  #D1D1D1;}"));
        event->acceptProposedAction();
    }
    QWidget::dragMoveEvent(event);
}

void UploadPageView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_frame->setStyleSheet(
        QStringLiteral("QFrame{background-color: #FDFFFF;border-radius: 12px;border: 2px dashed  #D1D1D1;}"));
    QWidget::dragLeaveEvent(event);
}

void UploadPageView::dropEvent(QDropEvent* event)
{
    m_frame->setStyleSheet(
        QStringLiteral("QFrame{background-color: #FDFFFF;border-radius: 12px;border: 2px dashed #D1D1D1;}"));
    if (event->mimeData()->hasUrls()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (!cursorInFrame())
                break;
            handleFile(url.toLocalFile());
        }
    }
    event->acceptProposedAction();
    QWidget::dropEvent(event);
}
