#include "JxCommonDialog.h"

#include "JxCardPaint.h"
#include "JxMsgBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Jxen {

namespace {

// The dialog's box: a card of the dialog's colours and corners, its border
// in whole device pixels (JxCardPaint), so that on a screen that does not
// composite its frame shows whole also at a scale that is no whole number.
class Box : public QWidget {
public:
    explicit Box(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("box")); }

    QColor fill;
    QColor border;
    int radius = 0;

protected:
    // The style sheet's box is not drawn by the style: its border would fall
    // between device pixels at a scale that is no whole number.
    bool event(QEvent* event) override
    {
        const bool done = QWidget::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            setAttribute(Qt::WA_StyledBackground, false);
        return done;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        JxCardPaint::paint(painter, size(), 0, radius, fill, border);
    }
};

}  // namespace

void JxCommonDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    adjustSize();
    // Neither the caller's minimum width nor adjustSize, which keeps a
    // window to part of the screen, makes room for a long button row: the
    // dialog is widened to hold each button at its full width, at the
    // height its wrapped content then needs.
    const QMargins box = m_boxLayout->contentsMargins();
    const int needed = m_buttonLayout->parentWidget()->sizeHint().width() + box.left() + box.right();
    if (width() < needed)
        resize(needed, qMax(m_mainLayout->totalHeightForWidth(needed), m_mainLayout->totalMinimumSize().height()));
    move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

JxCommonDialog::JxCommonDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    auto* box = new Box(this);
    m_box = box;
    m_boxLayout = new QVBoxLayout(box);
    m_boxLayout->setContentsMargins(24, 20, 24, 20);

    auto* header = new QHBoxLayout;
    m_titleLabel = new QLabel(QStringLiteral("title"), box);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    font.setWeight(75);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("line-height: 24px;"));
    header->addWidget(m_titleLabel);

    m_closeButton = new QPushButton(box);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFixedSize(20, 20);
    // The × of the program's other dialogs (the message boxes', the
    // connection dialog's).
    m_closeButton->setStyleSheet(JxMsgBoxBase::closeButtonStyle());
    header->addWidget(m_closeButton);
    m_boxLayout->addLayout(header);

    auto* buttonRow = new QWidget(this);
    m_buttonLayout = new QHBoxLayout(buttonRow);
    m_buttonLayout->setContentsMargins(0, 20, 0, 0);
    m_buttonLayout->setSpacing(12);
    m_buttonLayout->addStretch();
    m_boxLayout->addWidget(buttonRow);

    m_mainLayout->addWidget(box);

    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        emit sig_close();
        reject();
    });
    updateStyleSheet();
}

void JxCommonDialog::setTitle(const QString& text)
{
    m_titleLabel->setText(text);
}

QString JxCommonDialog::title() const
{
    return m_titleLabel->text();
}

void JxCommonDialog::setContentWidget(QWidget* widget)
{
    if (widget == m_content)
        return;
    if (m_content)
        m_content->deleteLater();
    m_content = widget;
    if (widget)
        m_boxLayout->insertWidget(1, widget);
}

void JxCommonDialog::setButtons(const QList<QPushButton*>& buttons)
{
    // The old buttons may be replaced from one of their own clicks, so they
    // leave the row at once and are deleted later. A button given again stays.
    while (QLayoutItem* item = m_buttonLayout->takeAt(0)) {
        QWidget* widget = item->widget();
        const bool kept = std::any_of(buttons.begin(), buttons.end(),
                                      [widget](QPushButton* b) { return static_cast<QWidget*>(b) == widget; });
        if (widget && !kept) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_buttonLayout->addStretch();
    for (QPushButton* button : buttons) {
        if (button)
            m_buttonLayout->addWidget(button);
    }
}

void JxCommonDialog::setDialogSize(int width)
{
    setMinimumWidth(width);
}

void JxCommonDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    updateStyleSheet();
}

void JxCommonDialog::setBackgroundColor(const QString& colour)
{
    m_backgroundColor = colour;
    updateStyleSheet();
}

void JxCommonDialog::setBorderColor(const QString& colour)
{
    m_borderColor = colour;
    updateStyleSheet();
}

void JxCommonDialog::updateStyleSheet()
{
    // The sheet names the box's colours and corners as the other widgets'
    // sheets do; the box paints them itself, in whole device pixels.
    setStyleSheet(QStringLiteral("QWidget#box {   background: %1;   border-radius: %2px;   border: 1px solid %3; }")
                      .arg(m_backgroundColor, QString::number(m_borderRadius), m_borderColor));
    auto* box = static_cast<Box*>(m_box);
    box->fill = QColor(m_backgroundColor);
    box->border = QColor(m_borderColor);
    box->radius = m_borderRadius;
    box->update();
}

}  // namespace Jxen
