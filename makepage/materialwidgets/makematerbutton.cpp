#include "makematerbutton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kStoredIcon = ":/images/Make_icon/store.png";
const char* const kStoredUnableIcon = ":/images/Make_icon/store_unable.png";
const char* const kUnstoredIcon = ":/images/Make_icon/unstore.png";
const char* const kOpenIcon = ":/images/Make_icon/rightOpen.png";
const char* const kOpenListIcon = ":/images/Make_icon/rightOpen1_1.png";

QFont pixelFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}
}  // namespace

MakeMaterButton::MakeMaterButton(QWidget* parent, int layoutKind, bool listStyle)
    : QFrame(parent), m_layoutKind(layoutKind), m_listStyle(listStyle)
{
    if (!m_listStyle)
        setObjectName(QStringLiteral("MAKE_MATER_FRAME"));
    setCursor(Qt::PointingHandCursor);
    installEventFilter(this);
    initWin(layoutKind);
    setFixedSize(260, 80);
}

void MakeMaterButton::initWin(int layoutKind)
{
    if (layoutKind != 0) {
        auto* layout = new QHBoxLayout(this);
        if (m_listStyle)
            layout->setContentsMargins(0, 0, 10, 0);
        else
            layout->setContentsMargins(18, 26, 26, 18);
        m_contentLabel = new QLabel(this);
        if (m_listStyle) {
            m_contentLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none; padding-left:5px;"));
        } else {
            m_contentLabel->setStyleSheet(QStringLiteral("background-color: none;"));
            m_contentLabel->setFont(pixelFont(m_contentLabel->font(), 14));
        }
        m_contentLabel->setWordWrap(true);
        m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(m_contentLabel);
        layout->addStretch();

        m_storeButton = new QPushButton(this);
        m_storeButton->setStyleSheet(
            QStringLiteral("QPushButton{background-color:none;border:none;}"
                           "QPushButton:hover{background-color:rgba(0, 0, 0, 20);border:none;border-radius:4px;}"));
        m_storeButton->setFixedSize(32, 32);
        m_storeButton->setIconSize(QSize(32, 32));
        m_storeButton->setIcon(QIcon(QString::fromLatin1(kUnstoredIcon)));
        m_storeButton->setProperty("store", false);
        connect(m_storeButton, &QPushButton::clicked, this, &MakeMaterButton::onStoreClicked);
        layout->addWidget(m_storeButton);
        return;
    }

    auto* layout = new QVBoxLayout(this);
    if (!m_listStyle) {
        layout->setSpacing(11);
        layout->setContentsMargins(20, 14, 20, 13);
    }
    auto* typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(0, 0, 0, 0);
    m_typeLabel = new QLabel(this);
    if (m_listStyle) {
        m_typeLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none; padding-left:5px;"));
    } else {
        m_typeLabel->setStyleSheet(QStringLiteral("background-color: none;padding-left:5px;"));
        m_typeLabel->setFont(pixelFont(m_typeLabel->font(), 16));
    }
    m_typeLabel->setAlignment(Qt::AlignLeft);
    typeRow->addWidget(m_typeLabel);
    typeRow->addStretch();
    layout->addLayout(typeRow);

    auto* contentRow = new QHBoxLayout;
    contentRow->setContentsMargins(0, 0, 0, 0);
    m_contentLabel = new QLabel(this);
    if (m_listStyle) {
        m_contentLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none;"));
    } else {
        m_contentLabel->setStyleSheet(QStringLiteral("background-color: none;"));
        m_contentLabel->setFont(pixelFont(m_contentLabel->font(), 16));
    }
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    contentRow->addWidget(m_contentLabel);
    contentRow->addStretch();
    layout->addLayout(contentRow);
}

void MakeMaterButton::setSelectState(bool selected)
{
    if (m_materType != MATER_TYPE_OPEN_MORE)
        m_selectState = selected;
    update();
}

void MakeMaterButton::showStoreIcon(bool stored)
{
    m_storeButton->setProperty("store", stored);
    const char* icon = !stored ? kUnstoredIcon : (m_materInfo.isCompatible ? kStoredIcon : kStoredUnableIcon);
    m_storeButton->setIcon(QIcon(QString::fromLatin1(icon)));
    m_storeButton->setProperty("iconPath", QString::fromLatin1(icon));
}

void MakeMaterButton::setStoreState(bool stored)
{
    if (m_storeButton)
        showStoreIcon(stored);
}

void MakeMaterButton::setCustomState(bool custom)
{
    m_customState = custom;
    if (custom && m_storeButton)
        m_storeButton->hide();
}

void MakeMaterButton::setTypeName(const QString& typeName)
{
    m_typeName = typeName;
    if (m_typeLabel)
        m_typeLabel->setText(typeName);
}

void MakeMaterButton::setContent(const QString& content)
{
    m_content = content;
    m_contentLabel->setText(content);
}

void MakeMaterButton::setMaterInfo(const MATER_INFO& info)
{
    m_materInfo = info;
    if (m_storeButton) {
        switch (m_materType) {
        case MATER_TYPE_OPEN_MORE: {
            m_storeButton->show();
            const char* icon = m_listStyle ? kOpenListIcon : kOpenIcon;
            m_storeButton->setIcon(QIcon(QString::fromLatin1(icon)));
            m_storeButton->setProperty("iconPath", QString::fromLatin1(icon));
            break;
        }
        case MATER_TYPE_NO_BOOKMARK: m_storeButton->hide(); break;
        case MATER_TYPE_BOOKMARKABLE:
            m_storeButton->show();
            showStoreIcon(info.inBookmark);
            break;
        }
    }
    update();
}

void MakeMaterButton::setType(MATER_TYPE type)
{
    m_materType = type;
}

bool MakeMaterButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        if (m_materInfo.isCompatible) {
            if (m_materType != MATER_TYPE_OPEN_MORE)
                m_selectState = true;
            update();
        }
        emit sig_materChecked(m_content, m_materInfo);
    }
    return QFrame::eventFilter(watched, event);
}

void MakeMaterButton::onStoreClicked()
{
    const bool state = m_storeButton->property("store").toBool();
    if (m_materType == MATER_TYPE_BOOKMARKABLE)
        m_materInfo.inBookmark = state;
    emit sig_materStore(m_materInfo, state);
}

void MakeMaterButton::enterEvent(QEvent* event)
{
    m_hoverState = true;
    update();
    QFrame::enterEvent(event);
}

void MakeMaterButton::leaveEvent(QEvent* event)
{
    m_hoverState = false;
    update();
    QFrame::leaveEvent(event);
}

MakeMaterButton::Look MakeMaterButton::currentLook() const
{
    const bool more = m_materType == MATER_TYPE_OPEN_MORE;
    const int radius = more ? 8 : 4;
    const QColor blue(QStringLiteral("#0078D6"));
    if (m_selectState) {
        if (more)
            return {QColor(QStringLiteral("#DEF1FF")), blue, 8};
        if (m_materInfo.isCompatible)
            return {QColor(QStringLiteral("#DEF1FF")), blue, 4};
        return {QColor(QStringLiteral("#F4F4F4")), QColor(), 4};
    }
    if (!more && !m_materInfo.isCompatible)
        return {QColor(QStringLiteral("#F4F4F4")), QColor(QStringLiteral("#F4F4F4")), radius};
    if (m_hoverState)
        return {QColor(QStringLiteral("#D9D9D9")), blue, radius};
    return {QColor(Qt::white), blue, radius};
}

void MakeMaterButton::paintEvent(QPaintEvent* event)
{
    if (m_listStyle) {
        const QString sheet = m_hoverState ? QStringLiteral("background-color:#400078D6;border:none;border-radius:4px;")
                                           : QStringLiteral("background-color:#FFFFFF;");
        if (styleSheet() != sheet)
            setStyleSheet(sheet);
    } else {
        const Look look = currentLook();
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        if (look.pen.isValid())
            painter.setPen(QPen(look.pen, 2));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(look.fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), look.radius, look.radius);
    }
    QFrame::paintEvent(event);
}

void MakeMaterButton::showEvent(QShowEvent* event)
{
    const QFontMetrics metrics(m_contentLabel->font());
    m_contentLabel->setText(metrics.elidedText(m_content, Qt::ElideRight, m_contentLabel->width()));
    QFrame::showEvent(event);
}
