#include "JxDeviceSelection.h"

#include "AppConstants.h"
#include "Common.h"
#include "DeviceModelList.h"
#include "DevicePushButton.h"
#include "JxAccountManager.h"
#include "JxDeviceNotifier.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFont>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace {

constexpr int kFrameWidth = 672;
constexpr int kFrameHeight = 480;
constexpr int kButtonRowHeight = 222;

QString familyPicture(const QString& series)
{
    if (series == QLatin1String("Velta Orna"))
        return QStringLiteral(":/images/common/K7.png");
    if (series == QLatin1String("Velta Pivo"))
        return QStringLiteral(":/images/common/K8.png");
    return QStringLiteral(":/images/common/K9.png");
}

}  // namespace

JxDeviceSelection::JxDeviceSelection(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frame_Overlay"));
    initWin();
    getServerDeviceInfo();
}

void JxDeviceSelection::initWin()
{
    m_contentFrame = new QFrame(this);
    m_contentFrame->setObjectName(QStringLiteral("DEVICE_SELECT_FRAME"));
    m_contentFrame->setFixedSize(kFrameWidth, kFrameHeight);
    auto* body = new QVBoxLayout(m_contentFrame);
    body->setContentsMargins(20, 32, 20, 32);
    body->setSpacing(32);

    auto* header = new QVBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(12);
    auto* logo = new QLabel(m_contentFrame);
    logo->setFixedSize(102, 28);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/common/LOGO.png"))
                        .scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* title = new QLabel(tr("cut_choose_machine"), m_contentFrame);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(75);
    title->setFont(titleFont);
    header->addWidget(logo, 0, Qt::AlignCenter);
    header->addWidget(title, 0, Qt::AlignCenter);
    body->addLayout(header);

    m_scrollArea = new QScrollArea(m_contentFrame);
    m_scrollArea->setObjectName(QStringLiteral("DEVICE_SELECT_SCROLL"));
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#DEVICE_SELECT_SCROLL { background: transparent; border: none; }"
                       "QScrollArea#DEVICE_SELECT_SCROLL > QWidget > QWidget { background: transparent; }"));
    m_scrollArea->setFixedHeight(234);
    m_scrollArea->hide();
    body->addWidget(m_scrollArea);

    auto* ok = new QPushButton(tr("cut_enter_dorvik"), m_contentFrame);
    ok->setObjectName(QStringLiteral("DEVICE_SELECT_OK_BTN"));
    ok->setFixedSize(168, 40);
    ok->setCursor(Qt::PointingHandCursor);
    QFont okFont = ok->font();
    okFont.setPixelSize(14);
    okFont.setWeight(50);
    ok->setFont(okFont);
    body->addWidget(ok, 0, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &JxDeviceSelection::confirm);

    m_buttonFrame = new QFrame;
    m_buttonFrame->setObjectName(QStringLiteral("DEVICE_SELECT_CONTENT_FRAME"));
    m_buttonFrame->setFixedHeight(kButtonRowHeight);
    m_buttonLayout = new QHBoxLayout(m_buttonFrame);
    m_buttonLayout->setContentsMargins(12, 12, 12, 12);
    m_buttonLayout->setSpacing(16);
    m_scrollArea->setWidget(m_buttonFrame);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    centerContentFrame();
}

void JxDeviceSelection::centerContentFrame()
{
    if (!m_contentFrame)
        return;
    m_contentFrame->move((width() - m_contentFrame->width()) / 2, (height() - m_contentFrame->height()) / 2);
}

void JxDeviceSelection::getServerDeviceInfo()
{
    emit JxDeviceNotifier::instance()->showLoading();
    auto* client = new JxHttp(this, true);
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(client, &JxHttp::signalReceiveResults, this, [this](QString, QByteArray body) {
        QString error;
        const std::optional<QList<Jxen::_Jx_DEVICE_DATA>> list = Jxen::parseServerDeviceList(body, false, &error);
        if (!list)
            qCWarning(lcDorvik).noquote()
                << "get server device info error:" << QString::fromUtf8(body) << ", error is:" << error;
        addDevicePushButton(list.value_or(QList<Jxen::_Jx_DEVICE_DATA>()));
    });
    connect(client, &JxHttp::signalHttpError, this, [this](QString text) {
        qCDebug(lcDorvik) << "getHistoryImageData:" << text;
        addDevicePushButton({});
    });
    client->post(QStringLiteral("HTTP_REQUEST_SERIES_LIST_QUERY"),
                 Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"), QJsonObject());
}

void JxDeviceSelection::addDevicePushButton(const QList<Jxen::_Jx_DEVICE_DATA>& devices)
{
    if (!devices.isEmpty()) {
        m_buttonLayout->addStretch();
        for (int i = 0; i < devices.size(); ++i) {
            auto* button = new DevicePushButton(this);
            connect(button, &DevicePushButton::sig_pictureRequestEnded, JxDeviceNotifier::instance(),
                    &JxDeviceNotifier::hideLoading);
            button->setDeviceData(devices.at(i));
            if (m_buttonGroup->buttons().isEmpty())
                button->setChecked(true);
            m_buttonLayout->addWidget(button);
            if (i + 1 < devices.size())
                m_buttonLayout->addSpacing(16);
            m_buttonGroup->addButton(button);
        }
        m_buttonLayout->addStretch();
    } else {
        const QList<Jxen::_Jx_DEVICE_DATA> known = Common::Instance()->getDevicesData();
        m_buttonLayout->addStretch();
        if (known.isEmpty()) {
            auto* button = new DevicePushButton(this);
            button->setDeviceName(QStringLiteral("M760"), QPixmap(QStringLiteral(":/images/common/K9.png")));
            button->setChecked(true);
            m_buttonLayout->addWidget(button);
            m_buttonGroup->addButton(button);
        } else {
            QSet<QString> types;
            for (const Jxen::_Jx_DEVICE_DATA& model : known) {
                if (!LocalPaperHash.contains(model.series) || model.type.isNull() || types.contains(model.type))
                    continue;
                types.insert(model.type);
                auto* button = new DevicePushButton(this);
                button->setDeviceName(model.type, QPixmap(familyPicture(model.series)));
                if (m_buttonGroup->buttons().isEmpty())
                    button->setChecked(true);
                m_buttonLayout->addWidget(button);
                m_buttonGroup->addButton(button);
            }
        }
        m_buttonLayout->addStretch();
        emit JxDeviceNotifier::instance()->hideLoading();
    }
    m_contentFrame->setFixedSize(kFrameWidth, kFrameHeight);
    centerContentFrame();
    updateDeviceBtnFrameSize();
}

void JxDeviceSelection::setBtnVisable(bool visible)
{
    if (m_scrollArea)
        m_scrollArea->setVisible(visible);
    else if (m_buttonFrame)
        m_buttonFrame->setVisible(visible);
}

void JxDeviceSelection::updateDeviceBtnFrameSize()
{
    if (!m_buttonFrame || !m_scrollArea || !m_buttonLayout)
        return;
    m_buttonFrame->adjustSize();
    const int contentWidth = m_buttonFrame->sizeHint().width();
    int viewportWidth = m_scrollArea->viewport()->width();
    if (viewportWidth <= 0 && m_contentFrame)
        viewportWidth = qMax(0, m_contentFrame->width() - 40);
    m_buttonFrame->setFixedSize(qMax(contentWidth, viewportWidth), kButtonRowHeight);
}

void JxDeviceSelection::confirm()
{
    Jxen::_Jx_DEVICE_DATA chosen;
    for (QAbstractButton* button : m_buttonGroup->buttons()) {
        auto* device = qobject_cast<DevicePushButton*>(button);
        if (device && device->isChecked())
            chosen = device->getCurSelectionData();
    }
    emit sig_selectDevice(chosen);
    hide();
}

void JxDeviceSelection::showEvent(QShowEvent* event)
{
    centerContentFrame();
    updateDeviceBtnFrameSize();
    QFrame::showEvent(event);
}

void JxDeviceSelection::resizeEvent(QResizeEvent* event)
{
    centerContentFrame();
    updateDeviceBtnFrameSize();
    QFrame::resizeEvent(event);
}
