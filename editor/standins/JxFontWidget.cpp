#include "JxFontWidget.h"

#include "CallJournal.h"

JxFontWidget::JxFontWidget(QWidget* parent) : QWidget(parent)
{
    resize(360, 520);
}

void JxFontWidget::enableFontWidget(bool enable)
{
    m_enabled = enable;
    CallJournal::record(m_calls, QStringLiteral("enableFontWidget:%1").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
}

void JxFontWidget::setSelectedFontId(const QString& fontId)
{
    m_selectedFontId = fontId;
    CallJournal::record(m_calls, QStringLiteral("setSelectedFontId:") + fontId);
}
