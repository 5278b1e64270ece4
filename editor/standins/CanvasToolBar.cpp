#include "CanvasToolBar.h"

#include "CallJournal.h"

CanvasToolBar::CanvasToolBar(QWidget* parent) : QWidget(parent) {}

void CanvasToolBar::initWin()
{
    CallJournal::record(m_calls, QStringLiteral("initWin"));
}

void CanvasToolBar::deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    CallJournal::record(m_calls, QStringLiteral("deviceChange"));
}

void CanvasToolBar::metricChange(bool metric)
{
    CallJournal::record(m_calls, QStringLiteral("metricChange:%1").arg(metric));
}

void CanvasToolBar::setTextToolBarChange(QMap<int, QString>, bool show)
{
    CallJournal::record(m_calls, QStringLiteral("setTextToolBarChange:%1").arg(show));
}

void CanvasToolBar::setToolBarChange(QHash<QString, QVariant> info)
{
    m_lastInfo = info;
    CallJournal::record(m_calls, QStringLiteral("setToolBarChange"));
}

void CanvasToolBar::slot_menuShow() {}
