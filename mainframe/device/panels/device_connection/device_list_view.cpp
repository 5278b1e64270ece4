#include "device_list_view.h"

#include "ui_device_list_item_view.h"
#include "ui_device_list_view.h"

#include "Common.h"
#include "DeviceResources.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QLinearGradient>
#include <QListWidgetItem>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <cmath>

QString deviceListKey(const Jxen::_Jx_DEVICE_DATA& data)
{
    return data.name + QString::number(data.pid) + QString::number(data.vid) + data.address;
}

// ---- GradientDelegate ---------------------------------------------------------

GradientDelegate::GradientDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void GradientDelegate::setGradientPos(double position)
{
    if (m_gradientPos == position)
        return;
    m_gradientPos = position;
    emit gradientPosChanged();
}

void GradientDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect r = option.rect;
    // An opacity outside 0..255 gives an invalid colour: no highlight then.
    const double alpha = m_gradientPos * 255.0;
    if (std::isfinite(alpha) && alpha > -1.0 && alpha < 256.0) {
        QLinearGradient gradient(r.left(), 0, r.right(), 0);
        gradient.setColorAt(0, QColor(255, 252, 235, int(alpha)));
        gradient.setColorAt(1, QColor(QStringLiteral("transparent")));
        QPainterPath path;
        path.addRoundedRect(QRectF(r.left(), r.top() + 3, r.right() - r.left() - 1, r.bottom() - r.top() - 5), 5, 5,
                            Qt::AbsoluteSize);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(path, gradient);
    }
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

// ---- DeviceListItemView -------------------------------------------------------

DeviceListItemView::DeviceListItemView(QWidget* parent) : QWidget(parent), ui(new Ui::DeviceListItemView)
{
    initDeviceResources();
    ui->setupUi(this);
    setChecked(false, false);
    setConnectionStatus(CONNECTION_NONE);
}

DeviceListItemView::~DeviceListItemView()
{
    delete ui;
}

void DeviceListItemView::setDeviceData(const Jxen::_Jx_DEVICE_DATA& data)
{
    m_data = data;
    ui->labDeviceNumber->setText(data.name);
}

void DeviceListItemView::showIcons(CONNECTION_STATUS status)
{
    ui->labConnectionDoing->setVisible(status == CONNECTION_DOING);
    ui->labConnectionSuccess->setVisible(status == CONNECTION_SUCCESS);
    ui->labConnectionNone->setVisible(status != CONNECTION_DOING && status != CONNECTION_SUCCESS);
}

void DeviceListItemView::setChecked(bool checked, bool connect)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    if (!checked) {
        showIcons(CONNECTION_NONE);
        return;
    }
    showIcons(m_status);
    if (connect) {
        setConnectionStatus(CONNECTION_DOING);
        emit doDeviceConnection(m_data);
    }
}

void DeviceListItemView::setConnectionStatus(const CONNECTION_STATUS& status)
{
    m_status = status;
    if (status == CONNECTION_DOING) {
        if (!m_movie) {
            m_movie = new QMovie(QStringLiteral(":/images/connectpage/loading.gif"), QByteArray(), this);
            m_movie->setScaledSize(QSize(36, 36));
            ui->labConnectionDoing->setMovie(m_movie);
        }
        m_movie->start();
    } else if (m_movie) {
        m_movie->stop();
    }
    showIcons(status);
}

void DeviceListItemView::doConnection()
{
    setConnectionStatus(CONNECTION_DOING);
    emit doDeviceConnection(m_data);
}

// ---- DeviceListView -----------------------------------------------------------

DeviceListView::DeviceListView(QWidget* parent) : QWidget(parent), ui(new Ui::DeviceListView)
{
    initDeviceResources();
    ui->setupUi(this);
    m_delegate = new GradientDelegate(ui->listWidgetMain);
    ui->listWidgetMain->setItemDelegate(m_delegate);
    // The highlight is painted with the value current at each repaint.
    connect(m_delegate, &GradientDelegate::gradientPosChanged, ui->listWidgetMain->viewport(),
            QOverload<>::of(&QWidget::update));
    initUI();
    resetDeviceData();
}

DeviceListView::~DeviceListView()
{
    delete ui;
}

void DeviceListView::initUI()
{
    connect(ui->listWidgetMain, &QListWidget::itemClicked, this, &DeviceListView::onItemClicked);
    if (Common::Instance()->isGuide()) {
        connect(&Jxen::DeviceManager::instance(), &Jxen::JxDeviceManagerBase::sig_connectStateChanged, this,
                [this](const Jxen::_Jx_DEVICE_DATA&, bool connected, bool, bool, bool) {
                    if (connected && m_animation)
                        m_animation->stop();
                });
    }
}

void DeviceListView::updateHighlight()
{
    if (Common::Instance()->isGuide()) {
        if (!m_animation) {
            m_animation = new QPropertyAnimation(m_delegate, "gradientPos", ui->listWidgetMain);
            m_animation->setDuration(2000);
            m_animation->setStartValue(1.0);
            m_animation->setEndValue(0.0);
            m_animation->setLoopCount(-1);
        }
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start(QAbstractAnimation::KeepWhenStopped);
        return;
    }
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    m_delegate->setGradientPos(0.0);
}

void DeviceListView::updateDeviceData(Jxen::_Jx_DEVICE_DATA data)
{
    const QString key = deviceListKey(data);
    if (m_rowWidgets.value(key))
        return;
    if (data.name.isEmpty())
        return;
    if (data.type.isEmpty() && data.isUsb)
        return;
    updateHighlight();
    if (!data.isUsb && !data.isHid && (data.address.isEmpty() || data.address.split(QLatin1Char(':')).size() < 2))
        return;

    auto* item = new QListWidgetItem();
    auto* row = new DeviceListItemView();
    row->setDeviceData(data);
    item->setSizeHint(QSize(row->width() - 10, 40));
    ui->listWidgetMain->insertItem(ui->listWidgetMain->count(), item);
    ui->listWidgetMain->setItemWidget(item, row);
    m_rowWidgets.insert(key, row);
    m_items.insert(key, item);
    connect(row, &DeviceListItemView::doDeviceConnection, this, &DeviceListView::doDeviceConnection);
}

void DeviceListView::setItemConnectionStatus(Jxen::_Jx_DEVICE_DATA data, CONNECTION_STATUS status)
{
    const QString key = deviceListKey(data);
    QListWidget* list = ui->listWidgetMain;
    for (int row = 0; row < list->count(); ++row) {
        if (auto* widget = qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(row))))
            widget->setConnectionStatus(CONNECTION_NONE);
    }
    DeviceListItemView* widget = m_rowWidgets.value(key);
    QListWidgetItem* item = m_items.value(key);
    if (!widget || !item || list->row(item) < 0 || list->itemWidget(item) != widget)
        return;
    widget->setConnectionStatus(status);
    if (status == CONNECTION_SUCCESS) {
        qCDebug(lcDorvik).noquote() << "device has connect=================" << key;
        widget->setChecked(true, false);
        list->setCurrentItem(item);
    }
}

void DeviceListView::clearSelectedState()
{
    QListWidget* list = ui->listWidgetMain;
    if (QListWidgetItem* current = list->currentItem()) {
        if (auto* widget = qobject_cast<DeviceListItemView*>(list->itemWidget(current)))
            widget->setChecked(false, true);
    }
    list->setCurrentItem(nullptr);
}

void DeviceListView::resetDeviceData()
{
    m_rowWidgets.clear();
    m_items.clear();
    ui->listWidgetMain->clear();
}

bool DeviceListView::deviceListIsEmpty() const
{
    return ui->listWidgetMain->count() == 0;
}

void DeviceListView::onItemClicked(QListWidgetItem* clicked)
{
    QListWidget* list = ui->listWidgetMain;
    DeviceListItemView* chosen = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        auto* widget = qobject_cast<DeviceListItemView*>(list->itemWidget(item));
        if (!widget)
            continue;
        if (item == clicked)
            chosen = widget;
        else
            widget->setChecked(false, true);
    }
    if (!chosen)
        return;
    // A row left checked by a connection that ended without the user (the
    // machine was unplugged or let go) asks again: the machine is not
    // connected, so the click is a new attempt.
    const CONNECTION_STATUS status = chosen->connectionStatus();
    if (chosen->isChecked() && status != CONNECTION_DOING && status != CONNECTION_SUCCESS)
        chosen->doConnection();
    else
        chosen->setChecked(true, true);
}
