#include "JxEventLineEdit.h"
#include "JxLineEditInputName.h"
#include "JxLineEditSearch.h"

#include "JxButton.h"
#include "JxHBoxLayout.h"
#include "JxToolTip.h"
#include "JxVBoxLayout.h"

#include <QIcon>

namespace Jxen {

namespace {

// A row of a stretch and the buttons, centred vertically between two
// stretches, as the field's layout: the buttons sit at its right end.
void layOutButtons(QLineEdit* field, const QList<QWidget*>& buttons)
{
    auto* column = new JxVBoxLayout(field);
    auto* row = new JxHBoxLayout(nullptr);
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
}

}  // namespace

// --- JxEventLineEdit ---------------------------------------------------------

JxEventLineEdit::JxEventLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void JxEventLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QLineEdit::mouseDoubleClickEvent(event);
}

void JxEventLineEdit::focusInEvent(QFocusEvent* event)
{
    emit focusIn();
    QLineEdit::focusInEvent(event);
}

void JxEventLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

// --- JxLineEditSearch --------------------------------------------------------

JxLineEditSearch::JxLineEditSearch(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFixedHeight(34);
    setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid #EAEAEA; background:#FFFFFF; border-radius:17px; padding-left:20px; "
                       "padding-right:60px; font-size:14px; color:#171717;}"
                       "QLineEdit::disabled{border:1px solid #F7F7F7; color:#D8D8D8;}"));

    m_clearButton = new JxButton(this);
    m_clearButton->setToolTip(tr("cut_CommClear"));
    m_clearButton->setIcon(QIcon(QStringLiteral(":/images/clear_normal.png")));
    m_clearButton->setIconSize(QSize(14, 14));
    m_clearButton->setFixedSize(30, 34);
    m_clearButton->setStyleSheet(QStringLiteral(
        "QPushButton{margin-left:10px; margin-right:6px;margin-top:10px; margin-bottom:10px; border-radius:14px;}"));
    m_clearButton->setEnabled(true);
    m_clearButton->hide();

    m_searchButton = new JxButton(this);
    m_searchButton->setToolTip(tr("cut_CSearch"));
    m_searchButton->setFixedSize(34, 34);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/images/search.png")));
    m_searchButton->setIconSize(QSize(16, 15));
    m_searchButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color:#23D0D8; border:none; border-radius:13px; margin:4px;}"));
    m_searchButton->setEnabled(false);

    layOutButtons(this, {m_clearButton.data(), m_searchButton.data()});

    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_clearButton)
            m_clearButton->setVisible(!text.isEmpty());
    });
    connect(m_clearButton, &QPushButton::clicked, this, &QLineEdit::clear);
    connect(m_searchButton, &QPushButton::clicked, this, [this] {
        if (m_searchButton)
            m_searchButton->setEnabled(false);
        emit startSearch(text());
    });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (m_searchButton)
            m_searchButton->click();  // does nothing while the button is disabled
    });
}

void JxLineEditSearch::setSearchEnd()
{
    if (m_searchButton)
        m_searchButton->setEnabled(true);
}

void JxLineEditSearch::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
    if (m_searchButton)
        m_searchButton->setEnabled(enabled);
}

JxButton* JxLineEditSearch::searchButton() const
{
    return m_searchButton;
}

JxButton* JxLineEditSearch::clearButton() const
{
    return m_clearButton;
}

// --- JxLineEditInputName -----------------------------------------------------

JxLineEditInputName::JxLineEditInputName(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFixedHeight(28);
    setStyleSheet(
        QStringLiteral("QLineEdit{font-size:14px;color:#3D3D3D;border:none;background: #F1F1F1;border-radius: 4px;"
                       "padding-left:10px;padding-right:28px;}"));

    m_clearButton = new JxButton(this);
    m_clearButton->setToolTip(tr("cut_CommClear"));
    m_clearButton->setFixedSize(28, 28);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/common/clear_normal.png); margin:7px;}"
                       "QPushButton:hover{border-image: url(:/images/common/clear_hover.png);}"
                       "QPushButton:pressed{border-image: url(:/images/common/clear_pressed.png);}"
                       "QPushButton:disabled{border-image: url(:/images/common/clear_disabled.png);}"));
    m_clearButton->setEnabled(true);
    m_clearButton->hide();

    layOutButtons(this, {m_clearButton.data()});

    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_clearButton)
            m_clearButton->setVisible(!text.isEmpty());
    });
    connect(m_clearButton, &QPushButton::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::inputRejected, this, &JxLineEditInputName::onInputRejected);
}

void JxLineEditInputName::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
}

JxButton* JxLineEditInputName::clearButton() const
{
    return m_clearButton;
}

void JxLineEditInputName::onInputRejected()
{
    JxToolTip::Instance(nullptr)->showToolTip(QString(), tr("cut_CProjectNameLimit").arg(maxLength()), QString(), this,
                                              JxToolTip::BelowAnchor, 3000, true);
}

}  // namespace Jxen
