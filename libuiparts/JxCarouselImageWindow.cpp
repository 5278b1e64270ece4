#include "JxCarouselImageWindow.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Jxen {

namespace {

const char kOpacityProperty[] = "ImageOpacity";

const char kIndicatorStyle[] =
    "QPushButton{border-image:url(:/images/mainpage/unselect.png);background:transparent;}"
    "                                "
    "QPushButton:checked{border-image:url(:/images/mainpage/select.png);}";

}  // namespace

JxCarouselImageWindow::JxCarouselImageWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(240);
    setProperty(kOpacityProperty, 1.0);

    m_fade = new QPropertyAnimation(this, kOpacityProperty, this);
    m_fade->setLoopCount(1);
    m_fade->setDuration(1000);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::valueChanged, this, [this] { update(); });

    connect(&m_changeTimer, &QTimer::timeout, this, &JxCarouselImageWindow::onImageChangeTimeout);
    initUI();
}

JxCarouselImageWindow::~JxCarouselImageWindow()
{
    m_changeTimer.stop();
    m_fade->stop();
}

void JxCarouselImageWindow::initUI()
{
    m_indicatorGroup = new QButtonGroup(this);
    m_indicatorRow = new QHBoxLayout;
    m_indicatorRow->setSpacing(10);
    m_indicatorRow->setContentsMargins(0, 0, 0, 0);
    connect(m_indicatorGroup, &QButtonGroup::idClicked, this, &JxCarouselImageWindow::onImageSwitchButtonClicked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 14);

    auto* arrows = new QHBoxLayout;
    arrows->setSpacing(0);
    arrows->setContentsMargins(46, 85, 46, 0);
    m_leftArrow = new QPushButton(this);
    m_rightArrow = new QPushButton(this);
    for (QPushButton* arrow : {m_leftArrow, m_rightArrow}) {
        arrow->setFixedSize(66, 66);
        arrow->setCursor(Qt::PointingHandCursor);
    }
    m_leftArrow->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainpage/turn_left.png);background:transparent;}"));
    m_rightArrow->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainpage/turn_right.png);background:transparent;}"));
    arrows->addWidget(m_leftArrow);
    arrows->addStretch();
    arrows->addWidget(m_rightArrow);

    auto* arrowGroup = new QButtonGroup(this);
    arrowGroup->addButton(m_leftArrow, 0);
    arrowGroup->addButton(m_rightArrow, 1);
    connect(arrowGroup, &QButtonGroup::idClicked, this, &JxCarouselImageWindow::onImageTurnDirectionButtonClicked);

    column->addLayout(arrows);
    column->addStretch();
    column->addLayout(m_indicatorRow);
}

void JxCarouselImageWindow::clearLayout(QLayout* layout, bool deleteItems)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (deleteItems) {
                widget->hide();
                widget->deleteLater();
            }
        }
        if (QLayout* child = item->layout())
            clearLayout(child, deleteItems);
        if (deleteItems)
            delete item;
    }
}

void JxCarouselImageWindow::initChangeImageButton()
{
    // Buttons waiting for deletion must not answer clicks meanwhile.
    for (QPushButton* button : qAsConst(m_indicatorButtons))
        m_indicatorGroup->removeButton(button);
    clearLayout(m_indicatorRow, true);
    m_indicatorButtons.clear();

    m_indicatorRow->addStretch();
    const int n = imageCount();
    for (int i = 0; i < n; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(m_indicatorSize);
        button->setCheckable(true);
        button->setStyleSheet(QLatin1String(kIndicatorStyle));
        m_indicatorGroup->addButton(button, i);
        m_indicatorButtons.append(button);
        m_indicatorRow->addWidget(button);
    }
    m_indicatorRow->addStretch();
}

void JxCarouselImageWindow::resetBannerInfo()
{
    m_changeTimer.stop();
    m_paths.clear();
    m_pixmaps.clear();
    m_links.clear();
    m_indicatorButtons.clear();
    const QList<QAbstractButton*> buttons = m_indicatorGroup->buttons();
    for (int i = buttons.size() - 1; i >= 0; --i)
        m_indicatorGroup->removeButton(buttons.at(i));
    m_currentIndex = 0;
    update();
}

void JxCarouselImageWindow::setImageList(const QStringList& paths)
{
    m_paths = paths;
}

void JxCarouselImageWindow::addImage(const QString& path)
{
    m_paths.append(path);
}

void JxCarouselImageWindow::addPixmap(const QPixmap& pixmap)
{
    m_pixmaps.append(pixmap.copy());
}

void JxCarouselImageWindow::addImageLinkUrl(const QString& url)
{
    m_links.append(url);
}

void JxCarouselImageWindow::setTagBtnSize(const QSize& size)
{
    m_indicatorSize = size;
}

void JxCarouselImageWindow::setImageLoadType(ImageLoadType type)
{
    m_loadType = type;
}

void JxCarouselImageWindow::setChangeInterval(int ms)
{
    m_changeInterval = qMax(1, ms);
}

int JxCarouselImageWindow::imageCount() const
{
    return m_loadType == LoadFromPath ? m_paths.size() : m_pixmaps.size();
}

QPixmap JxCarouselImageWindow::imageAt(int index) const
{
    if (index < 0 || index >= imageCount())
        return QPixmap();
    if (m_loadType == LoadFromPath)
        return QPixmap(m_paths.at(index));
    return m_pixmaps.at(index);
}

void JxCarouselImageWindow::checkIndicator(int index)
{
    if (index >= 0 && index < m_indicatorButtons.size())
        m_indicatorButtons.at(index)->setChecked(true);
}

void JxCarouselImageWindow::startPlay()
{
    initChangeImageButton();
    const int n = imageCount();
    if (n == 0)
        return;
    if (m_currentIndex >= n)
        m_currentIndex = 0;
    checkIndicator(m_currentIndex);
    if (n == 1)
        return;
    // A refill shows its current image at once instead of the picture the
    // last fade of the previous list ended on.
    m_fade->stop();
    m_outgoing = imageAt(m_currentIndex);
    m_incoming = m_outgoing;
    setProperty(kOpacityProperty, 1.0);
    m_changeTimer.start(m_changeInterval);
    update();
}

void JxCarouselImageWindow::setTurnDirectionBtnState()
{
    if (!m_hovered) {
        m_leftArrow->hide();
        m_rightArrow->hide();
        return;
    }
    const int n = imageCount();
    m_rightArrow->setVisible(m_currentIndex < n - 1);
    m_leftArrow->setVisible(m_currentIndex > 0);
}

void JxCarouselImageWindow::onImageChangeTimeout()
{
    const int n = imageCount();
    if (n == 0)
        return;
    m_outgoing = imageAt(m_currentIndex);
    ++m_currentIndex;
    if (m_currentIndex >= n)
        m_currentIndex = 0;
    m_incoming = imageAt(m_currentIndex);
    checkIndicator(m_currentIndex);
    setTurnDirectionBtnState();
    m_fade->start();
}

void JxCarouselImageWindow::onImageSwitchButtonClicked(int buttonId)
{
    const int n = imageCount();
    if (n == 0)
        return;
    m_currentIndex = buttonId == 0 ? n - 1 : buttonId - 1;
    onImageChangeTimeout();
    m_changeTimer.start(m_changeInterval);
    update();
}

void JxCarouselImageWindow::onImageTurnDirectionButtonClicked(int id)
{
    m_fade->stop();
    const int n = imageCount();
    m_outgoing = imageAt(m_currentIndex);
    if (id == 0 && m_currentIndex > 0)
        --m_currentIndex;
    else if (id == 1 && m_currentIndex < n - 1)
        ++m_currentIndex;
    m_incoming = imageAt(m_currentIndex);
    checkIndicator(m_currentIndex);
    setTurnDirectionBtnState();
    m_fade->start();
    m_changeTimer.start(m_changeInterval);
    update();
}

bool JxCarouselImageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter) {
        m_hovered = true;
        setTurnDirectionBtnState();
    } else if (event->type() == QEvent::HoverLeave) {
        m_hovered = false;
        m_leftArrow->hide();
        m_rightArrow->hide();
    }
    return QWidget::event(event);
}

void JxCarouselImageWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_loadType == LoadFromPixmap && m_currentIndex >= 0 && m_currentIndex < m_links.size()) {
        const QString link = m_links.at(m_currentIndex);
        if (!link.isEmpty()) {
            // Links come from server data: only web addresses are opened,
            // never local files or other handlers.
            const QUrl url(link, QUrl::TolerantMode);
            const QString scheme = url.scheme().toLower();
            if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                QDesktopServices::openUrl(url);
        }
    }
    QWidget::mousePressEvent(event);
}

void JxCarouselImageWindow::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    const QRect target(0, 0, w, h);
    const int n = imageCount();
    QPainter painter(this);
    if (n == 0) {
        const QPixmap back(QStringLiteral(":/images/mainpage/CarouselImageBack.png"));
        if (!back.isNull())
            painter.drawPixmap(target, back.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else if (n == 1) {
        const QPixmap only = imageAt(0);
        if (!only.isNull())
            painter.drawPixmap(target, only.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        if (!m_incoming.isNull()) {
            painter.setOpacity(1.0);
            painter.drawPixmap(target, m_incoming.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        if (!m_outgoing.isNull()) {
            painter.setOpacity(property(kOpacityProperty).toFloat());
            painter.drawPixmap(target, m_outgoing.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace Jxen
