#include "CanvasToolBar.h"

CanvasToolBar::CanvasToolBar(QWidget* parent) : QWidget(parent) {}

void CanvasToolBar::initWin()
{
    m_calls << QStringLiteral("initWin");
}

void CanvasToolBar::deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    m_calls << QStringLiteral("deviceChange");
}

void CanvasToolBar::metricChange(bool metric)
{
    m_calls << QStringLiteral("metricChange:%1").arg(metric);
}

void CanvasToolBar::setTextToolBarChange(QMap<int, QString>, bool show)
{
    m_calls << QStringLiteral("setTextToolBarChange:%1").arg(show);
}

void CanvasToolBar::setToolBarChange(QHash<QString, QVariant> info)
{
    m_lastInfo = info;
    m_calls << QStringLiteral("setToolBarChange");
}

void CanvasToolBar::slot_menuShow() {}
