#include "ItemLabel.h"

#include "JxPushButton.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int kMaxNameLength = 250;
constexpr int kEditHeight = 20;
constexpr int kNamePixelSize = 14;

}  // namespace

ItemLabel::ItemLabel(const QString& text, int kind, QWidget* parent)
    : QFrame(parent), m_fullName(text), m_labelKind(kind)
{
    setAttribute(Qt::WA_MouseTracking);
    setObjectName(QStringLiteral("ItemLabel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_nameButton = new JxPushButton(this, BTN_TEXT);
    m_nameButton->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    m_nameButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameButton->setFontSize(kNamePixelSize);
    m_nameButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameButton->setProperty("adjustSize", false);
    m_nameButton->setText(text);

    layout->addWidget(m_nameButton);
    layout->addStretch();
    m_layout = layout;

    m_nameButton->installEventFilter(this);
    connect(m_nameButton, &JxPushButton::hover, this, &ItemLabel::sig_nameHover);
    connect(m_nameButton, &JxPushButton::leave, this, &ItemLabel::sig_nameleave);
}

QLineEdit* ItemLabel::nameEdit()
{
    if (m_nameEdit)
        return m_nameEdit;
    // Made hidden, holding the name, between the name and the stretch.
    m_nameEdit = new QLineEdit(m_fullName, this);
    m_nameEdit->setMaxLength(kMaxNameLength);
    m_nameEdit->setStyleSheet(
        QStringLiteral("QLineEdit{background: #FFFFFF;border:none;border-radius: 2px;font-size: 14px;}"));
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_nameEdit->setAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter));
    m_nameEdit->setClearButtonEnabled(true);
    m_nameEdit->setFixedHeight(kEditHeight);
    m_nameEdit->hide();
    static_cast<QHBoxLayout*>(m_layout)->insertWidget(1, m_nameEdit);
    m_nameEdit->installEventFilter(this);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &ItemLabel::slot_editingFinished);
    return m_nameEdit;
}

void ItemLabel::setText(const QString& name)
{
    // The shown text follows the width on its own (resizeEvent).
    if (name == m_fullName && (!m_nameEdit || m_nameEdit->text() == name) && m_shown)
        return;
    m_shown = true;
    m_fullName = name;
    if (m_nameEdit && m_nameEdit->text() != name)
        m_nameEdit->setText(name);
    refreshDisplay();
}

bool ItemLabel::isRenaming() const
{
    return m_nameEdit && !m_nameEdit->isHidden();
}

QString ItemLabel::displayText() const
{
    const QLabel* label = m_nameButton->textLabel();
    const QFontMetrics metrics(label ? label->font() : m_nameButton->font());
    QString shown = metrics.elidedText(m_fullName, Qt::ElideRight, m_nameButton->width());
    return shown.replace(QLatin1String("\n"), QLatin1String(" "));
}

void ItemLabel::refreshDisplay()
{
    const QString shown = displayText();
    m_nameButton->setText(shown);
    if (shown == m_fullName)
        m_nameButton->setToolTip(QString(), QString(), QString());
    else
        m_nameButton->setToolTip(m_fullName, QString(), QString());
}

void ItemLabel::beginRename()
{
    nameEdit()->show();
    m_nameButton->hide();
    m_nameEdit->setReadOnly(false);
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void ItemLabel::restName()
{
    if (!m_editEnabled || m_labelKind != 0)
        return;
    setEnabled(true);
    beginRename();
}

void ItemLabel::emitSelect()
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    emit sig_selectItem(modifiers == Qt::ControlModifier, modifiers == Qt::ShiftModifier);
}

void ItemLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_nameButton->geometry().contains(event->pos())) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    if (!m_editEnabled)
        return;
    if (m_labelKind == 0) {
        m_nameButton->hideTips();
        nameEdit()->setText(m_fullName);
        beginRename();
        if (!m_visibleState)
            setEnabled(false);
        emitSelect();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ItemLabel::slot_editingFinished()
{
    if (m_labelKind != 0 || !m_nameEdit)
        return;
    m_nameEdit->hide();
    m_nameButton->show();
    if (m_nameEdit->text() == m_fullName) {
        emit sig_nameChange(QString());
        return;
    }
    m_fullName = m_nameEdit->text();
    refreshDisplay();
    if (!m_visibleState)
        setEnabled(false);
    emit sig_nameChange(m_fullName);
}

void ItemLabel::resizeEvent(QResizeEvent* event)
{
    if (m_nameButton) {
        m_nameButton->setFixedWidth(width());
        refreshDisplay();
    }
    QFrame::resizeEvent(event);
}

bool ItemLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameButton && event->type() == QEvent::MouseButtonPress)
        emitSelect();
    return QFrame::eventFilter(watched, event);
}

void ItemLabel::enterEvent(QEvent* event)
{
    if (m_nameButton && m_nameButton->isVisible())
        m_nameButton->showTips();
    QFrame::enterEvent(event);
}

void ItemLabel::leaveEvent(QEvent* event)
{
    const QPoint inside = m_nameButton->mapFromGlobal(QCursor::pos());
    if (!m_nameButton->rect().contains(inside) && m_nameButton->isVisible())
        m_nameButton->hideTips();
    QFrame::leaveEvent(event);
}
