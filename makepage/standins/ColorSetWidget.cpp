#include "ColorSetWidget.h"

#include <QColorDialog>
#include <QSignalBlocker>
#include <QVBoxLayout>

ColorSetWidget::ColorSetWidget(QWidget* parent) : QWidget(parent) {}

void ColorSetWidget::initWin()
{
    if (m_dialog)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_dialog = new QColorDialog(this);
    m_dialog->setWindowFlags(Qt::Widget);
    m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    layout->addWidget(m_dialog);
    setColor(QColor(QStringLiteral("#000000")), 1.0f);
    connect(m_dialog, &QColorDialog::currentColorChanged, this, [this](const QColor& picked) {
        m_color = picked;
        m_color.setAlpha(255);
        if (m_alphaEditable)
            m_alpha = float(picked.alphaF());
        emit sig_colorChanged(m_color, m_alpha);
    });
}

void ColorSetWidget::setFont(const QFont& font)
{
    if (m_dialog)
        m_dialog->setFont(font);
}

void ColorSetWidget::setAhpEditEnable(bool enable)
{
    if (!m_dialog)
        return;
    m_alphaEditable = enable;
    m_dialog->setOption(QColorDialog::ShowAlphaChannel, enable);
}

void ColorSetWidget::setColor(const QColor& color, float alpha)
{
    m_color = color;
    m_alpha = alpha;
    if (!m_dialog)
        return;
    const QSignalBlocker blocker(m_dialog);
    QColor shown = color;
    shown.setAlphaF(alpha);
    m_dialog->setCurrentColor(shown);
}
