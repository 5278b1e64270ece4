#include "JxSceneGraph.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "PhotoDistortion.h"
#include "RIVadirerFiles.h"
#include "SettingResources.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QFutureWatcher>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QtConcurrent>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// The logo as the compositing takes it: 8-bit blue, green, red and alpha.
// A logo of another kind (16-bit or floating-point samples, grey, no alpha,
// as JPEG, grey and 16-bit PNG files decode) would fail there and leave
// every product without it.
cv::Mat eightBitBgra(const cv::Mat& decoded)
{
    cv::Mat logo = decoded;
    if (logo.empty())
        return logo;
    if (logo.depth() == CV_16U)
        logo.convertTo(logo, CV_8U, 1.0 / 257.0);
    else if (logo.depth() == CV_32F || logo.depth() == CV_64F)
        logo.convertTo(logo, CV_8U, 255.0);
    else if (logo.depth() != CV_8U)
        logo.convertTo(logo, CV_8U);
    if (logo.channels() == 1) {
        cv::cvtColor(logo, logo, cv::COLOR_GRAY2BGRA);
    } else if (logo.channels() == 2) {
        // Grey and alpha.
        cv::Mat planes[2];
        cv::split(logo, planes);
        const cv::Mat bgra[4] = {planes[0], planes[0], planes[0], planes[1]};
        cv::merge(bgra, 4, logo);
    } else if (logo.channels() == 3) {
        cv::cvtColor(logo, logo, cv::COLOR_BGR2BGRA);
    } else if (logo.channels() != 4) {
        return cv::Mat();
    }
    return logo;
}
}  // namespace

JxSceneGraph* JxSceneGraph::install()
{
    static JxSceneGraph instance;
    return &instance;
}

JxSceneGraph::JxSceneGraph(QObject* parent) : QObject(parent)
{
    ensureSettingResources();
    connect(this, &JxSceneGraph::sigGetPhoto, this, &JxSceneGraph::getPhotoList);
}

JxSceneGraph::~JxSceneGraph()
{
    qCDebug(lcDorvik) << "JxSceneGraph delete";
}

void JxSceneGraph::init()
{
    m_type0.clear();
    m_type1.clear();
    m_type0.insert(38, {3, 0, 1, 4, 7});
    m_type0.insert(39, {6, 2, 1, 4, 7});
    m_type0.insert(40, {6, 2});
    m_type0.insert(41, {7, 0});
    m_type1.insert(38, {3, 0, 1, 4, 7});
    m_type1.insert(39, {6, 2, 1, 4, 7});
    m_type1.insert(40, {7, 0});
    m_type1.insert(41, {6, 2});
}

QList<int> JxSceneGraph::kindsFor(int operateTypeId, int type) const
{
    const QHash<int, QList<int>>* map = type == 0 ? &m_type0 : type == 1 ? &m_type1 : nullptr;
    if (!map)
        return {};
    if (!map->contains(operateTypeId)) {
        qCDebug(lcDorvik) << "OperationType not found for operateTypeId: " << operateTypeId;
        return {};
    }
    return map->value(operateTypeId);
}

bool JxSceneGraph::trustedHost(const QString& url)
{
    const QString host = QUrl(url).host();
    if (host.isEmpty())
        return false;
    auto* config = Jxen::JxConfigManager::instance();
    return host == QUrl(config->host()).host() || host == QUrl(config->fileHost()).host();
}

void JxSceneGraph::getPhotoList(const QString& logo, int operateTypeId, int type)
{
    init();
    const QUrl url(logo);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCDebug(lcDorvik) << "get img error";
        answer(QString());
        return;
    }
    const bool trusted = trustedHost(logo);
    auto* http = new JxHttp(this, trusted);
    if (trusted)
        http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, operateTypeId, type](const QString&, const QByteArray& reply) {
                onGetPhotoList(QString::fromLatin1(reply.toBase64()), operateTypeId, type);
            });
    connect(http, &JxHttp::signalHttpError, this, [this](const QString&) {
        qCDebug(lcDorvik) << "get img error";
        answer(QString());
    });
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_GET"), logo);
}

void JxSceneGraph::onGetPhotoList(QString logoBase64, int operateTypeId, int type)
{
    m_logo = QByteArray::fromBase64(logoBase64.toUtf8());
    const QList<int> kinds = kindsFor(operateTypeId, type);
    qCDebug(lcDorvik) << kinds.size() << kinds;
    const QByteArray logo = m_logo;
    auto* watcher = new QFutureWatcher<QList<QString>>(this);
    connect(watcher, &QFutureWatcher<QList<QString>>::finished, this, [this, watcher] {
        QJsonArray array;
        for (const QString& picture : watcher->result())
            array.append(picture);
        watcher->deleteLater();
        answer(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
    });
    watcher->setFuture(QtConcurrent::run([logo, kinds] { return composite(logo, kinds); }));
}

QList<QString> JxSceneGraph::composite(const QByteArray& logoBytes, const QList<int>& kinds)
{
    cv::Mat logo;
    bool acceptable = !logoBytes.isEmpty() && logoBytes.size() <= kMaxLogoBytes;
    if (acceptable) {
        // The size its decoder allocates, from its headers, before anything
        // is decoded: a picture the loader refuses is none.
        const QSize size = PictureReader(logoBytes).size();
        if (!size.isValid() || qint64(size.width()) * size.height() > kMaxLogoPixels)
            acceptable = false;
    }
    if (acceptable) {
        try {
            logo = eightBitBgra(RIVadirer::Files::decode(logoBytes));
        } catch (const cv::Exception& e) {
            qCDebug(lcDorvik) << "Failed to decode image!" << e.what();
            logo = cv::Mat();
        }
        if (!logo.empty() && qint64(logo.cols) * logo.rows > kMaxLogoPixels)
            logo = cv::Mat();
    }
    if (logo.empty())
        qCDebug(lcDorvik) << "Failed to decode image!";

    QList<QString> pictures;
    for (int kind : kinds) {
        cv::Mat picture;
        if (kind >= 0 && kind <= 7) {
            const QImage photo(QStringLiteral(":/mockups/%1.png").arg(kind));
            if (!photo.isNull())
                picture = imageToMat(photo.convertToFormat(QImage::Format_RGB32));
        }
        qCDebug(lcDorvik) << "Channels: " << picture.channels() << picture.empty();
        if (picture.empty() || logo.empty()) {
            qCWarning(lcDorvik) << "Skipping: image or m_logo is empty";
            continue;
        }
        try {
            Distortion::PhotoDistortion::stick(picture, logo, static_cast<Distortion::stickType>(kind));
        } catch (const cv::Exception& e) {
            qCWarning(lcDorvik) << "PhotoDistortion::stick: OpenCV exception -" << e.what();
        } catch (const std::exception& e) {
            qCWarning(lcDorvik) << "PhotoDistortion::stick: std::exception -" << e.what();
        } catch (...) {
            qCWarning(lcDorvik) << "PhotoDistortion::stick: Unknown exception occurred.";
        }
        const QString encoded = matToBase64(picture);
        if (!encoded.isEmpty())
            pictures << encoded;
    }
    return pictures;
}

cv::Mat JxSceneGraph::imageToMat(const QImage& image)
{
    cv::Mat mat;
    mat.create(image.height(), image.width(), CV_8UC4);
    const int bytes = qMin<int>(image.bytesPerLine(), static_cast<int>(mat.step[0]));
    for (int y = 0; y < image.height(); ++y)
        memcpy(mat.ptr(y), image.constScanLine(y), static_cast<size_t>(bytes));
    if (mat.channels() == 3)
        cv::cvtColor(mat, mat, cv::COLOR_BGR2BGRA);
    return mat;
}

QString JxSceneGraph::matToBase64(const cv::Mat& mat)
{
    if (mat.empty()) {
        qCWarning(lcDorvik) << "matToBase64: Input mat is empty.";
        return QString();
    }
    try {
        std::vector<uchar> buffer;
        if (!RIVadirer::Files::encode(".png", mat, buffer)) {
            qCWarning(lcDorvik) << "matToBase64: the picture could not be encoded.";
            return QString();
        }
        const QByteArray png(reinterpret_cast<const char*>(buffer.data()), static_cast<int>(buffer.size()));
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    } catch (const cv::Exception& e) {
        qCWarning(lcDorvik) << "matToBase64: OpenCV exception -" << e.what();
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "matToBase64: std::exception -" << e.what();
    } catch (...) {
        qCWarning(lcDorvik) << "matToBase64: Unknown exception occurred.";
    }
    return QString();
}

void JxSceneGraph::imageDownloader(const QString& url)
{
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &JxSceneGraph::onDownloadFinished);
    manager->get(QNetworkRequest(QUrl(url)));
}

void JxSceneGraph::onDownloadFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcDorvik) << "Download error:" << reply->errorString();
    } else {
        const QByteArray bytes = reply->readAll();
        if (ImgLoader::decode(bytes, "PNG").isNull())
            qCDebug(lcDorvik) << "Failed to convert data to QImage.";
        else
            m_logo = bytes;
    }
    reply->deleteLater();
}

void JxSceneGraph::answer(const QString& payload)
{
    emit sig_sendMsg(QStringLiteral("MainPage"), QStringLiteral("getPhotoList"), payload);
    emit photoListAnswered(payload);
}
