#include "ChoseConverPageView.h"
#include "FileUtil.h"

#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxToast.h"
#include "JxTrack.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QMovie>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

const char kLoading[] = ":/images/calication/calibraing.gif";

QFont pixelFont(const QFont& base, int pixels, int weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

// ------------------------------------------------------------- ConverItem

ConverItem::ConverItem(QWidget* parent, Conver_Type type) : QPushButton(parent), m_type(type)
{
    setObjectName(QStringLiteral("UPLOAD_CONVER_PB"));
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    initWin();
    connect(this, &QPushButton::clicked, this, &ConverItem::trackClick);
}

ConverItem::~ConverItem()
{
    m_data = IMAGE_DATA();
    m_imageDatas.clear();
    m_pixmap = QPixmap();
}

void ConverItem::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(20);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_preview, 1);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(8);
    const bool layers = m_type == CONVER_LAYERS;
    auto* title = new QLabel(layers ? tr("cut_SingleMulti") : tr("cut_Flat_image"), this);
    title->setFont(pixelFont(font(), 20, 75));
    title->setStyleSheet(QStringLiteral("QLabel{color: #191A1A;}"));
    title->setAlignment(Qt::AlignLeft);
    title->setWordWrap(true);
    auto* subtitle = new QLabel(layers ? tr("cut_Separate") : tr("cut_full_color"), this);
    subtitle->setFont(pixelFont(font(), 14, 50));
    subtitle->setStyleSheet(QStringLiteral("QLabel{color: #6C7070;}"));
    subtitle->setAlignment(Qt::AlignLeft);
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 0);
}

bool ConverItem::isLoading() const
{
    return m_movie && m_preview->movie() == m_movie;
}

void ConverItem::setImageData(IMAGE_DATA data)
{
    if (m_preview) {
        if (!m_movie) {
            m_movie = new QMovie(QString::fromLatin1(kLoading), QByteArray(), this);
            m_movie->setSpeed(500);
            m_movie->setScaledSize(QSize(160, 160));
        }
        m_preview->setMovie(m_movie);
        m_movie->start();
    }
    m_data = data;
    querySVGLayer();
}

void ConverItem::querySVGLayer()
{
    if (m_type == CONVER_FLAT_IMAGE)
        setPixmap(QPixmap::fromImage(m_data.curImage));
    else
        emit sig_imageConverToSVG(m_data.curImagePath, 9, true);
}

void ConverItem::setConverData(QList<IMAGE_DATA> layers)
{
    const IMAGE_DATA source = layers.isEmpty() ? m_data : layers.last();
    m_data.svgData = source.svgData;
    m_data.svgPath = source.svgPath;
    m_data.colors = source.colors;
    m_data.curImage = source.curImage;
    setPixmap(QPixmap::fromImage(m_data.curImage));
    emit sig_converSuccess();
}

void ConverItem::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    if (m_movie)
        m_movie->stop();
    m_preview->setMovie(nullptr);
    if (pixmap.isNull()) {
        m_preview->clear();
        return;
    }
    m_preview->setPixmap(pixmap.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

IMAGE_DATA ConverItem::getImageData()
{
    if (m_type == CONVER_FLAT_IMAGE) {
        QFile file(m_data.svgPath);
        if (m_data.svgPath.isEmpty() || !FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCWarning(lcDorvik) << "ConverItem Failed to open file.";
            qCDebug(lcDorvik) << file.errorString() << m_data.svgPath;
        } else if (file.write(m_data.svgData) == m_data.svgData.size()) {
            qCDebug(lcDorvik) << "Data successfully written to the file.";
        }
    }
    return m_data;
}

bool ConverItem::compressJpegToSize(const QImage& image, const QString& path, int)
{
    FileUtil::saveImage(image, path);
    return true;
}

void ConverItem::trackClick()
{
    const bool flat = m_type == CONVER_FLAT_IMAGE;
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", "dorpc00047");
    properties.SetString("page_name", "conversion_page");
    properties.SetString("page_title", "图像转化页");
    properties.SetString("element_type", "button");
    properties.SetString("element_title", flat ? "平面图像" : "单/多个图层");
    properties.SetString("element_name", flat ? "选中平面图形-点击" : "选中单/多个图层-点击");
    Jxen::JxTrack::trackEvent("PCElementClick", properties);
    Jxen::JxTrack::flush();
}

void ConverItem::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
}

void ConverItem::resizeEvent(QResizeEvent* event)
{
    if (m_preview && !m_pixmap.isNull() && !isLoading())
        m_preview->setPixmap(m_pixmap.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPushButton::resizeEvent(event);
}

// ----------------------------------------------------- ChoseConverPageView

ChoseConverPageView::ChoseConverPageView(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<Conver_Type>("Conver_Type");
    registerImageDataMetaTypes();
    setMouseTracking(true);
    initWin();
}

ChoseConverPageView::~ChoseConverPageView()
{
    qCDebug(lcDorvik) << "conversion-type page destroyed";
}

void ChoseConverPageView::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 80, 0, 0);
    layout->setSpacing(32);
    auto* title = new QLabel(tr("cut_convert"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(pixelFont(font(), 20, 75));
    layout->addWidget(title);

    m_frame = new QFrame(this);
    auto* row = new QHBoxLayout(m_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(32);
    row->setAlignment(Qt::AlignCenter);
    m_layersCard = new ConverItem(m_frame, CONVER_LAYERS);
    m_layersCard->setChecked(true);
    m_flatCard = new ConverItem(m_frame, CONVER_FLAT_IMAGE);
    row->addWidget(m_layersCard);
    row->addWidget(m_flatCard);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_layersCard, 0);
    m_group->addButton(m_flatCard, 1);
    layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_layersCard, &ConverItem::sig_imageConverToSVG, this, &ChoseConverPageView::sig_imageConverToSVG);
    connect(m_layersCard, &ConverItem::sig_converSuccess, this, [this] {
        layersConverted = true;
        emit sig_converSuccess();
    });
    connect(m_layersCard, &QPushButton::clicked, this, [this] { emit sig_converTypeChange(CONVER_LAYERS); });
    connect(m_flatCard, &QPushButton::clicked, this, [this] { emit sig_converTypeChange(CONVER_FLAT_IMAGE); });
}

void ChoseConverPageView::updateSizes()
{
    if (!m_frame)
        return;
    const int frameHeight = height() * 496 / 784;
    const int frameWidth = width() * 1119 / 1279;
    m_frame->setFixedSize(frameWidth, frameHeight);
    const QSize card(std::min((frameWidth - 32) / 2, 544), std::min(frameHeight, 496));
    m_layersCard->setFixedSize(card);
    m_flatCard->setFixedSize(card);
}

void ChoseConverPageView::showEvent(QShowEvent* event)
{
    updateSizes();
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", "dorpc00025");
    properties.SetString("page_name", "select_layer");
    properties.SetString("page_title", "选择图层");
    Jxen::JxTrack::registerCommonProperties(properties);
    QWidget::showEvent(event);
}

void ChoseConverPageView::resizeEvent(QResizeEvent* event)
{
    updateSizes();
    QWidget::resizeEvent(event);
}

void ChoseConverPageView::setImageData(IMAGE_DATA data)
{
    m_data = data;
    layersConverted = false;
    m_layersCard->setChecked(true);
    m_layersCard->setImageData(data);
    m_flatCard->setImageData(data);
}

IMAGE_DATA ChoseConverPageView::getImageData()
{
    ConverItem* card = getConverType() == CONVER_FLAT_IMAGE ? m_flatCard : m_layersCard;
    IMAGE_DATA data = card->getImageData();
    data.baseImage = m_data.baseImage;
    return data;
}

Conver_Type ChoseConverPageView::getConverType() const
{
    return m_flatCard->isChecked() ? CONVER_FLAT_IMAGE : CONVER_LAYERS;
}

QList<IMAGE_DATA> ChoseConverPageView::getImageDatas()
{
    m_imageDatas = m_layersCard->getImageDatas();
    return m_imageDatas;
}

void ChoseConverPageView::clearCache()
{
    m_data = IMAGE_DATA();
    m_imageDatas.clear();
}

void ChoseConverPageView::slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList)
{
    if (!isVisible())
        return;
    m_layersCard->setConverData(imageDataList);
}

void ChoseConverPageView::ConverElementClick(int type)
{
    const bool flat = type != 0;
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", "dorpc00047");
    properties.SetString("page_name", "conversion_page");
    properties.SetString("page_title", "图像转化页");
    properties.SetString("element_type", "button");
    properties.SetString("element_title", flat ? "平面图像" : "单/多个图层");
    properties.SetString("element_name", flat ? "选中平面图形-点击" : "选中单/多个图层-点击");
    Jxen::JxTrack::trackEvent("PCElementClick", properties);
    Jxen::JxTrack::flush();
}

void ChoseConverPageView::slot_loginSucceeded()
{
    if (!m_retryAfterLogin)
        return;
    m_retryAfterLogin = false;
    slot_next();
}

void ChoseConverPageView::reportNext(bool flat)
{
    emit sig_reportEvent(
        QStringLiteral("PCElementClick"),
        QJsonObject{{"page_code", "dorpc00052"},
                    {"page_name", "conversion_page"},
                    {"page_title", QStringLiteral("图像转化页")}},
        QJsonObject{{"element_type", "button"},
                    {"element_name", flat ? "flat_graphic" : "single_multiple_layers"},
                    {"element_title", flat ? QStringLiteral("平面图像") : QStringLiteral("单/多个图层")}});
}

// The report goes out before the signal that moves the wizard on: a window
// may delete this page in its handler.
void ChoseConverPageView::slot_next()
{
    goOn(false);
}

void ChoseConverPageView::keepFlatImageHere()
{
    goOn(true);
}

void ChoseConverPageView::goOn(bool keepHere)
{
    const bool flat = getConverType() == CONVER_FLAT_IMAGE;
    if (flat) {
        qCInfo(lcDorvik) << "flat-image upload pressed";
        const bool cloud = !keepHere && Jxen::JxConfigManager::instance()->uploadSetting() == 1;
        if (cloud && !Jxen::JxAccountManager::Instance()->getLoginState()) {
            qCInfo(lcDorvik) << "not logged in: the login comes first";
            emit loginFromInvalidLogin();
            m_retryAfterLogin = true;  // one retry however often Next was pressed
            return;
        }
        const QImage base = m_data.baseImage;
        m_data = m_flatCard->getImageData();
        m_data.baseImage = base;
        m_data.convertType = QStringLiteral("printThenCut");
        m_data.layers = 1;
        m_data.svgPath = UploadWorkDir::ensure() + QStringLiteral("/curSvg.svg");
        QByteArray svg;
        {
            QBuffer buffer(&svg);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            // The generator writes the size in millimetres; at 90 dpi (the SVG
            // renderer's unit) it reads back as the picture's pixel size.
            generator.setResolution(90);
            generator.setSize(m_data.curImage.size());
            generator.setViewBox(QRect(QPoint(0, 0), m_data.curImage.size()));
            QPainter painter(&generator);
            painter.drawImage(QPoint(0, 0), m_data.curImage);
            painter.end();
        }
        // Nothing stale or empty goes out: a file that cannot be written
        // stops the upload, and the user is told.
        if (!UploadWorkDir::writeFile(m_data.svgPath, svg)) {
            showWriteFailure();
            return;
        }
        reportNext(true);
        if (cloud) {
            qCInfo(lcDorvik) << "flat image to the cloud";
            emit sig_uploadSvg(m_data.name, m_data.svgPath, m_data);
        } else {
            qCInfo(lcDorvik) << "flat image to this computer";
            emit sig_uploadLocalSvg(m_data);
        }
    } else {
        reportNext(false);
        emit sig_nextPage(3);
    }
}

void ChoseConverPageView::showWriteFailure()
{
    Jxen::JxToast::showToastEx(tr("cut_UploadFileNotWritten"), Jxen::JxToastEx::ToastType(4), window(), false, 3000);
}

void ChoseConverPageView::slot_prev()
{
    if (!m_data.isSvg)
        emit sig_prePage(1);
}

bool ChoseConverPageView::saveSvgFile(const QString& path, int width, int height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    file.close();
    lines.prepend(
        QStringLiteral("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">")
            .arg(width)
            .arg(height));
    lines.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    lines << QStringLiteral("</svg>");
    return UploadWorkDir::writeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

bool ChoseConverPageView::saveSvgFile(const QString& path, QList<IMAGE_DATA> layers, int width, int height)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += QStringLiteral("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n")
                .arg(width)
                .arg(height)
                .toUtf8();
    for (const IMAGE_DATA& layer : layers) {
        const int nul = layer.svgData.indexOf('\0');
        text += (nul < 0 ? layer.svgData : layer.svgData.left(nul)) + "\n";
    }
    text += "</svg>\n";
    return UploadWorkDir::writeFile(path, text);
}
