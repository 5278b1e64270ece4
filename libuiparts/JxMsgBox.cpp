#include "JxMsgBox.h"

#include "JxHBoxLayout.h"
#include "JxHelper.h"
#include "JxStyles.h"
#include "JxVBoxLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace Jxen {

// --- common part ---------------------------------------------------------------

JxMsgBoxBase::JxMsgBoxBase(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The white body is painted (paintEvent). A selector-less white background
    // on top of this text would replace the button looks and fill the
    // translucent rounded corners, so the dialog keeps STYLES_COMMON alone.
    setStyleSheet(STYLES_COMMON);
}

QString JxMsgBoxBase::closeButtonStyle()
{
    return QStringLiteral(
        "QPushButton {border-image: url(:/images/close_normal.png); background: none;}"
        "QPushButton:hover {border-image: url(:/images/close_hover.png);}"
        "QPushButton:pressed {border-image: url(:/images/close_pressed.png);}"
        "QPushButton:disabled {border-image: url(:/images/close_disabled.png);}");
}

// The common texts, looked up under each dialog's own class.
[[maybe_unused]] const char* const kCommonTexts[] = {
    QT_TRANSLATE_NOOP("Jxen::JxMsgBox", "Close"),          QT_TRANSLATE_NOOP("Jxen::JxMsgBox", "cut_Cancel"),
    QT_TRANSLATE_NOOP("Jxen::JxMsgBox", "cut_Completed"),  QT_TRANSLATE_NOOP("Jxen::JxMaskMsgBox", "Close"),
    QT_TRANSLATE_NOOP("Jxen::JxMaskMsgBox", "cut_Cancel"), QT_TRANSLATE_NOOP("Jxen::JxMaskMsgBox", "cut_Completed")};

QString JxMsgBoxBase::translated(const char* key) const
{
    // Looked up under the concrete dialog's class (JxMsgBox or JxMaskMsgBox).
    return QCoreApplication::translate(metaObject()->className(), key);
}

void JxMsgBoxBase::createParts()
{
    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setStyleSheet(closeButtonStyle());
    m_closeButton->setToolTip(translated("Close"));

    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:16px; font-weight:bold; color:#3D3D3D;"));
    m_contentLabel = new QLabel(this);
    m_contentLabel->setStyleSheet(QStringLiteral("font-size:14px;color:#3D3D3D;"));

    m_cancelButton = new QPushButton(translated("cut_Cancel"), this);
    m_okButton = new QPushButton(translated("cut_Completed"), this);

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void JxMsgBoxBase::setTexts(const QString& title, const QString& content)
{
    if (m_titleLabel)
        m_titleLabel->setText(title);
    if (m_contentLabel)
        m_contentLabel->setText(content);
}

void JxMsgBoxBase::setCloseTooltip(const QString& text)
{
    if (m_closeButton)
        m_closeButton->setToolTip(text);
}

bool JxMsgBoxBase::isMovable() const
{
    return m_movable;
}

void JxMsgBoxBase::setMovable(bool movable)
{
    if (m_movable == movable)
        return;
    m_movable = movable;
    emit movableChanged(movable);
}

void JxMsgBoxBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_movable) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void JxMsgBoxBase::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void JxMsgBoxBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

// --- JxMsgBox ----------------------------------------------------------------------

JxMsgBox::JxMsgBox(QWidget* parent) : JxMsgBoxBase(parent)
{
    createParts();
    const int m = m_shadowMargin;

    m_contentLabel->setWordWrap(true);
    m_contentLabel->setContentsMargins(0, 0, 0, 0);
    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_okButton->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_confirmButton = new QPushButton(tr("Confirm"), this);
    m_confirmButton->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));

    // The title starts where the text below it does.
    auto* titleRow = new JxHBoxLayout(nullptr);
    titleRow->addSpacing(m + 20);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->addSpacing(m + 20);

    auto* contentRow = new JxHBoxLayout(nullptr);
    contentRow->addSpacing(m + 20);
    contentRow->addWidget(m_contentLabel);
    contentRow->addSpacing(m + 20);

    auto* buttonRow = new JxHBoxLayout(nullptr);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_confirmButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_okButton);
    buttonRow->addSpacing(30);

    auto* column = new JxVBoxLayout(nullptr);
    column->addSpacing(m + 20);
    column->addLayout(titleRow);
    column->addSpacing(0);
    column->addLayout(contentRow);
    column->addSpacing(10);
    column->addLayout(buttonRow);
    column->addSpacing(m + 30);

    setMinimumWidth(m_width);
    setFixedWidth(538);
    setLayout(column);
    setContentsMargins(0, 0, 0, 0);
}

void JxMsgBox::setButtonText(const QString& cancel, const QString& ok, const QString& confirm)
{
    if (m_cancelButton)
        m_cancelButton->setText(cancel);
    if (m_okButton)
        m_okButton->setText(ok);
    if (m_confirmButton)
        m_confirmButton->setText(confirm);
}

void JxMsgBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int m = m_shadowMargin;
    painter.setBrush(QColor(0, 0, 0, 25));
    // Where the screen does not composite, the window is cut to its card
    // (JxPopupSurface) and a shadow would only darken the card's edge.
    const int shadow = JxHelper::screenComposites() ? m : 0;
    for (int i = 0; i < shadow; ++i) {
        painter.setOpacity((m - i) * m * 0.01);
        painter.drawRoundedRect(QRect(m - i, m - i, width() - 2 * (m - i), height() - 2 * (m - i)), 26 + i, 26 + i,
                                Qt::AbsoluteSize);
    }
    painter.setOpacity(1);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(m, m, width() - 2 * m, height() - 2 * m), 26, 26, Qt::AbsoluteSize);
}

// --- JxMaskMsgBox ------------------------------------------------------------------

JxMaskMsgBox::JxMaskMsgBox(QWidget* parent) : JxMsgBoxBase(parent)
{
    createParts();
    const int m = m_shadowMargin;

    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_cancelButton->setFixedSize(160, 40);
    m_okButton->setObjectName(QStringLiteral("FIRST_BTN"));
    m_okButton->setFixedSize(160, 40);

    auto* titleRow = new JxHBoxLayout(nullptr);
    titleRow->addStretch();
    titleRow->addSpacing(m_closeButton->width() + m);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->addSpacing(m + 20);

    auto* contentRow = new JxHBoxLayout(nullptr);
    contentRow->addSpacing(m + 59);
    contentRow->addWidget(m_contentLabel);
    contentRow->addSpacing(m + 59);

    auto* buttonRow = new JxHBoxLayout(nullptr);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addSpacing(30);
    buttonRow->addWidget(m_okButton);
    buttonRow->addStretch();

    auto* column = new JxVBoxLayout(nullptr);
    column->addSpacing(m + 20);
    column->addLayout(titleRow);
    column->addSpacing(10);
    column->addLayout(contentRow);
    column->addSpacing(30);
    column->addLayout(buttonRow);
    column->addSpacing(m + 30);

    setFixedWidth(m_width);
    setLayout(column);
    setContentsMargins(0, 0, 0, 0);
}

void JxMaskMsgBox::setButtonText(const QString& cancel, const QString& ok)
{
    if (m_cancelButton)
        m_cancelButton->setText(cancel);
    if (m_okButton)
        m_okButton->setText(ok);
}

bool JxMaskMsgBox::isShowMask() const
{
    return m_showMask;
}

void JxMaskMsgBox::setShowMask(bool show)
{
    if (m_showMask == show)
        return;
    m_showMask = show;
    emit showMaskChanged(show);
}

bool JxMaskMsgBox::isMaskClosable() const
{
    return m_maskClosable;
}

void JxMaskMsgBox::setMaskClosable(bool closable)
{
    if (m_maskClosable == closable)
        return;
    m_maskClosable = closable;
    emit maskClosableChanged(closable);
}

void JxMaskMsgBox::updateMaskSize(QResizeEvent*)
{
    QWidget* parent = parentWidget();
    if (m_mask && parent)
        m_mask->setGeometry(0, 0, parent->width(), parent->height());
}

void JxMaskMsgBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int m = m_shadowMargin;
    painter.setOpacity(1);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(m, m, width() - 2 * m, height() - 2 * m), 26, 26, Qt::AbsoluteSize);
}

void JxMaskMsgBox::showEvent(QShowEvent* event)
{
    QWidget* parent = parentWidget();
    if (m_showMask && parent) {
        delete m_mask.data();  // a mask left from an earlier show never stays
        m_mask = new QWidget(parent);
        m_mask->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150);"));
        m_mask->setGeometry(0, 0, parent->width(), parent->height());
        m_mask->show();
        parent->installEventFilter(this);
    }
    JxMsgBoxBase::showEvent(event);
}

void JxMaskMsgBox::hideEvent(QHideEvent* event)
{
    if (m_mask) {
        m_mask->hide();
        delete m_mask.data();
    }
    if (QWidget* parent = parentWidget())
        parent->removeEventFilter(this);
    JxMsgBoxBase::hideEvent(event);
}

bool JxMaskMsgBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        updateMaskSize(static_cast<QResizeEvent*>(event));
    return JxMsgBoxBase::eventFilter(watched, event);
}

}  // namespace Jxen
