#include "DevicePushButton.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "imgloader.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

DevicePushButton::DevicePushButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setObjectName(QStringLiteral("DEVICE_SELECT_PB"));
    setCursor(Qt::PointingHandCursor);
    // Four models side by side in the chooser of the smallest window.
    setFixedSize(140, 172);
    initWin();
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        if (m_nameLabel)
            m_nameLabel->setStyleSheet(checked ? QStringLiteral("color: #30CCD8") : QStringLiteral("color: #19191A"));
    });
}

void DevicePushButton::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 34, 10, 0);
    layout->setSpacing(20);
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(112, 74);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_nameLabel->font();
    font.setPixelSize(16);
    m_nameLabel->setFont(font);
    layout->addWidget(m_pictureLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_nameLabel, 0, Qt::AlignCenter);
    layout->addStretch();
}

void DevicePushButton::showPicture(const QPixmap& picture)
{
    if (!m_pictureLabel)
        return;
    if (picture.isNull()) {
        m_pictureLabel->clear();
        return;
    }
    m_pictureLabel->setPixmap(picture.scaled(m_pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DevicePushButton::setDeviceName(const QString& name, const QPixmap& picture)
{
    if (!m_nameLabel)
        return;
    m_name = name;
    m_nameLabel->setText(name);
    showPicture(picture);
}

void DevicePushButton::setDeviceData(const Jxen::_Jx_DEVICE_DATA& device)
{
    m_device = device;
    if (!m_nameLabel)
        return;
    m_name = device.type;
    m_nameLabel->setText(m_name);
    getThumbnailFile(device.imgFileUrl);
}

void DevicePushButton::getThumbnailFile(const QString& url)
{
    auto* client = new JxHttp(this, false);
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(client, &JxHttp::signalReceiveResults, this, [this](QString, QByteArray body) {
        showPicture(QPixmap::fromImage(ImgLoader::decode(body)));
        emit sig_pictureRequestEnded();
    });
    connect(client, &JxHttp::signalHttpError, this, [this](QString) {
        emit sig_pictureRequestEnded();
        const bool lumo = m_device.series == QLatin1String("Velta Lumo");
        showPicture(
            QPixmap(lumo ? QStringLiteral(":/images/common/K9.png") : QStringLiteral(":/images/common/K7.png")));
    });
    client->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), url);
}

Jxen::_Jx_DEVICE_DATA DevicePushButton::getCurSelectionData()
{
    for (const Jxen::_Jx_DEVICE_DATA& known : Common::Instance()->getDevicesData()) {
        if (known.type == m_name) {
            m_device = known;
            break;
        }
    }
    return m_device;
}
