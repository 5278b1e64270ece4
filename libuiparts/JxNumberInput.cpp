#include "JxNumberInput.h"

#include "JxHBoxLayout.h"
#include "NumberText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace Jxen {

namespace {

QString stepperStyle(const QString& name)
{
    return QStringLiteral(
               "QPushButton{border-image: url(:/images/input/number_%1.png);}"
               "QPushButton:hover{border-image: url(:/images/input/number_%1_hover.png);}"
               "QPushButton:pressed{border-image: url(:/images/input/number_%1_pressed.png);}"
               "QPushButton:disabled{border-image: url(:/images/input/number_%1_disabled.png);}"
               "QPushButton:focus{outline: none;}")
        .arg(name);
}

// The count a text of digits stands for, each digit Latin or of the
// language's script (the validator lets no other character in); 0 for none.
int countOf(const QString& text)
{
    int value = 0;
    for (const QChar ch : text) {
        const int digit = ch.digitValue();
        if (digit < 0)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

JxNumberInput::JxNumberInput(QWidget* parent) : QWidget(parent)
{
    auto* row = new JxHBoxLayout(this);

    m_minus = new QPushButton(this);
    m_minus->setObjectName(QStringLiteral("minusButton"));
    m_minus->setFixedSize(24, 24);
    m_minus->setCursor(Qt::PointingHandCursor);
    m_minus->setStyleSheet(stepperStyle(QStringLiteral("reduce")));
    m_minus->setEnabled(false);

    m_edit = new QLineEdit(this);
    m_edit->setStyleSheet(QStringLiteral("border: none;color:#232530;"));
    m_edit->setFixedWidth(52);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->setMaxLength(2);
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1]+").arg(NumberText::digitClass())), m_edit));
    showValue();

    m_plus = new QPushButton(this);
    m_plus->setObjectName(QStringLiteral("plusButton"));
    m_plus->setFixedSize(24, 24);
    m_plus->setCursor(Qt::PointingHandCursor);
    m_plus->setStyleSheet(stepperStyle(QStringLiteral("increase")));

    row->addWidget(m_minus);
    row->addWidget(m_edit);
    row->addWidget(m_plus);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumWidth(93);
    setFixedHeight(22);
    setFixedWidth(100);

    // Connected after the initial text so that construction emits nothing.
    connect(m_edit, &QLineEdit::textChanged, this, &JxNumberInput::onTextChanged);
    connect(m_edit, &QLineEdit::editingFinished, this, &JxNumberInput::showValue);
    connect(m_minus, &QPushButton::clicked, this, [this] {
        if (m_value > 0) {
            --m_value;
            showValue();
        }
    });
    connect(m_plus, &QPushButton::clicked, this, [this] {
        if (m_value < 100) {
            ++m_value;
            showValue();
        }
    });
    connect(this, &JxNumberInput::sig_enableUI, this, &JxNumberInput::onEnableUI);
}

void JxNumberInput::setEnabled(bool enabled)
{
    emit sig_enableUI(enabled);
}

// The value in the language's digits. A text that says the same value in
// other digits only changes its form: nothing is reported again.
void JxNumberInput::showValue()
{
    const QString text = NumberText::number(m_value, 0);
    if (m_edit->text() == text)
        return;
    const bool sameValue = countOf(m_edit->text()) == m_value;
    const QSignalBlocker blocker(sameValue ? m_edit : nullptr);
    m_edit->setText(text);
}

void JxNumberInput::onTextChanged(const QString& text)
{
    m_value = countOf(text);
    if (m_value < 1) {
        // Showing 1 runs this rule again, which reports the value.
        m_value = 1;
        showValue();
        return;
    }
    if (m_value <= 99) {
        m_minus->setEnabled(m_value > 1);
        m_plus->setEnabled(m_value < 99);
        emit sig_numberChanged(m_value);
    }
}

void JxNumberInput::onEnableUI(bool enabled)
{
    m_edit->setEnabled(enabled);
    m_minus->setEnabled(enabled && m_value > 1);
    m_plus->setEnabled(enabled && m_value < 99);
}

}  // namespace Jxen
