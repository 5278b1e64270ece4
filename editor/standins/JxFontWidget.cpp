#include "JxFontWidget.h"

#include "CallJournal.h"

JxFontWidget::JxFontWidget(QWidget* parent) : QWidget(parent)
{
    resize(360, 520);
}

void JxFontWidget::enableFontWidget(bool enable)
{
    m_enabled = enable;
    const QString state = enable ? QStringLiteral("true") : QStringLiteral("false");
    CallJournal::record(m_calls, QStringLiteral("enableFontWidget:") + state);
}

void JxFontWidget::setSelectedFontId(const QString& fontId)
{
    m_selectedFontId = fontId;
    CallJournal::record(m_calls, QStringLiteral("setSelectedFontId:") + fontId);
}
