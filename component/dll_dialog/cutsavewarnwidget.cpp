#include "cutsavewarnwidget.h"

CutSaveWarnWidget::OPT_TYPE CutSaveWarnWidget::m_optType = CutSaveWarnWidget::OPT_DEFAULT;

CutSaveWarnWidget::CutSaveWarnWidget(QWidget* parent) : QFrame(parent) {}

void CutSaveWarnWidget::setOptType(OPT_TYPE type)
{
    m_optType = type;
}

CutSaveWarnWidget::OPT_TYPE CutSaveWarnWidget::getOptType()
{
    return m_optType;
}
