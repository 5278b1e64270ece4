#include "JxUnderlineCheckableButton.h"

#include "JxVBoxLayout.h"

#include <QFontMetrics>
#include <QLabel>

namespace Jxen {

namespace {
const char* const kLabelNormal = "color:#969696; font-size:12px;";
const char* const kLabelChecked = "color:#171717; font-size:12px; font-weight: bold;";
const char* const kBarChecked = "background:#2CD2DB; border:none; border-radius:2px;";
}  // namespace

JxUnderlineCheckableButton::JxUnderlineCheckableButton(QWidget* parent) : JxButton(parent)
{
    setCheckable(true);
    setFixedHeight(22);
    setStyleSheet(QStringLiteral("QPushButton{border:none;}"));

    m_label = new QLabel(this);
    m_label->setFixedHeight(17);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QLatin1String(kLabelNormal));

    m_bar = new QWidget(this);
    m_bar->setFixedHeight(4);
    m_bar->setStyleSheet(styleSheet());

    auto* column = new JxVBoxLayout(nullptr);
    column->addWidget(m_label);
    column->addWidget(m_bar);
    setLayout(column);

    connect(this, &QPushButton::toggled, this, &JxUnderlineCheckableButton::onToggled);
}

void JxUnderlineCheckableButton::setText(const QString& text)
{
    if (m_label) {
        m_label->setText(text);
        m_label->adjustSize();
    }
    fitWidthToText();
}

void JxUnderlineCheckableButton::onToggled(bool checked)
{
    if (!m_label)
        return;
    QFont font = m_label->font();
    font.setWeight(checked ? QFont::Bold : QFont::Normal);
    m_label->setFont(font);
    setFixedWidth(QFontMetrics(font).horizontalAdvance(m_label->text()) + 5);
    m_label->setStyleSheet(QLatin1String(checked ? kLabelChecked : kLabelNormal));
    if (m_bar)
        m_bar->setStyleSheet(checked ? QString::fromLatin1(kBarChecked) : styleSheet());
}

void JxUnderlineCheckableButton::fitWidthToText()
{
    if (!m_label)
        return;
    setFixedWidth(QFontMetrics(m_label->font()).horizontalAdvance(m_label->text()) + 5);
}

}  // namespace Jxen
