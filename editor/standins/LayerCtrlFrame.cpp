#include "LayerCtrlFrame.h"

LayerCtrlFrame::LayerCtrlFrame(QWidget* parent) : QWidget(parent) {}

void LayerCtrlFrame::addElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    m_calls << QStringLiteral("addElement:%1").arg(elements.size());
}

void LayerCtrlFrame::addSelectItem(STRUCT_ELEMENT_DATA, const QString& checked)
{
    m_calls << QStringLiteral("addSelectItem:") + checked;
}

void LayerCtrlFrame::addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring,
                                       QList<STRUCT_ELEMENT_DATA>)
{
    m_calls << QStringLiteral("addSvgRootElement:%1").arg(elements.size());
}

void LayerCtrlFrame::clearAllSelect()
{
    m_calls << QStringLiteral("clearAllSelect");
}

void LayerCtrlFrame::deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    m_calls << QStringLiteral("deviceChange");
}

void LayerCtrlFrame::removeChildElement(STRUCT_ELEMENT_DATA element)
{
    m_calls << QStringLiteral("removeChildElement:%1").arg(element.index);
}

void LayerCtrlFrame::restName()
{
    m_calls << QStringLiteral("restName");
}

void LayerCtrlFrame::updateElementData(QVector<STRUCT_ELEMENT_DATA> elements)
{
    m_calls << QStringLiteral("updateElementData:%1").arg(elements.size());
}

void LayerCtrlFrame::updateTool(QHash<QString, QVariant>)
{
    m_calls << QStringLiteral("updateTool");
}

void LayerCtrlFrame::updateWarn()
{
    m_calls << QStringLiteral("updateWarn");
}

void LayerCtrlFrame::slot_menuShow() {}

void LayerCtrlFrame::slot_moveOver(int state)
{
    m_calls << QStringLiteral("slot_moveOver:%1").arg(state);
}
