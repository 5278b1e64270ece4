// TEMPORARY MINIMAL STAND-IN for the device slots of the cutting job (the
// machine's answers while a job runs) and its K9 start: each slot only
// records its call in m_deviceSlotCalls, as "name" or "name:arguments"
// (numbers and flags as numbers, point lists by their sizes); it changes
// nothing else of the page and sends nothing to the machine.

#include "makepagewindow.h"

namespace {
QString arg(const QString& v) { return v; }
QString arg(bool v) { return QString::number(int(v)); }
QString arg(int v) { return QString::number(v); }
QString arg(float v) { return QString::number(double(v)); }
}  // namespace

void MakePageWindow::slot_readyPaperSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_readyPaperSuccess:") + arg(success);
}

void MakePageWindow::slot_requestReadyCutSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_requestReadyCutSuccess:") + arg(success);
}

void MakePageWindow::slot_requestPaperEjectionRightNowSuccess()
{
    m_deviceSlotCalls << QStringLiteral("slot_requestPaperEjectionRightNowSuccess");
}

void MakePageWindow::slot_requestPaperEjectionSuccess()
{
    m_deviceSlotCalls << QStringLiteral("slot_requestPaperEjectionSuccess");
}

void MakePageWindow::slot_responseStartCut()
{
    m_deviceSlotCalls << QStringLiteral("slot_responseStartCut");
}

void MakePageWindow::slot_checkCuttingHead(QString tagId)
{
    m_deviceSlotCalls << QStringLiteral("slot_checkCuttingHead:") + arg(tagId);
}

void MakePageWindow::slot_setCuttingToolTypeSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_setCuttingToolTypeSuccess:") + arg(success);
}

void MakePageWindow::slot_setCuttingToolPressureSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_setCuttingToolPressureSuccess:") + arg(success);
}

void MakePageWindow::slot_feedPaperSwitchStatus(bool hasPaper)
{
    m_deviceSlotCalls << QStringLiteral("slot_feedPaperSwitchStatus:") + arg(hasPaper);
}

void MakePageWindow::slot_sendCuttingDataSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_sendCuttingDataSuccess:") + arg(success);
}

void MakePageWindow::slot_cuttingStatus(int status, int errorCode)
{
    m_deviceSlotCalls << QStringLiteral("slot_cuttingStatus:") + arg(status) + QLatin1Char(',') + arg(errorCode);
}

void MakePageWindow::slot_setCuttingHeadSuccess(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_setCuttingHeadSuccess:") + arg(success);
}

void MakePageWindow::slot_feedPaperStatus(bool success)
{
    m_deviceSlotCalls << QStringLiteral("slot_feedPaperStatus:") + arg(success);
}

void MakePageWindow::slot_updateCutCurrRateK7(int value, bool bDefault)
{
    m_deviceSlotCalls << QStringLiteral("slot_updateCutCurrRateK7:") + arg(value) + QLatin1Char(',') + arg(bDefault);
}

void MakePageWindow::slot_updateCutCurrRateK8(float value, bool bDefault)
{
    m_deviceSlotCalls << QStringLiteral("slot_updateCutCurrRateK8:") + arg(value) + QLatin1Char(',') + arg(bDefault);
}

void MakePageWindow::slot_continueCutWhenReconnect(bool status)
{
    m_deviceSlotCalls << QStringLiteral("slot_continueCutWhenReconnect:") + arg(status);
}

void MakePageWindow::slot_materialChecking(bool state, bool bDefault)
{
    m_deviceSlotCalls << QStringLiteral("slot_materialChecking:") + arg(state) + QLatin1Char(',') + arg(bDefault);
}

void MakePageWindow::slot_pauseCutting()
{
    m_deviceSlotCalls << QStringLiteral("slot_pauseCutting");
}

void MakePageWindow::slot_continueCutting()
{
    m_deviceSlotCalls << QStringLiteral("slot_continueCutting");
}

void MakePageWindow::slot_reSendCuttData()
{
    m_deviceSlotCalls << QStringLiteral("slot_reSendCuttData");
}

void MakePageWindow::slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    m_deviceSlotCalls << QStringLiteral("slot_scanSuccess:") + arg(int(destPoints.size())) + QLatin1Char(',') + arg(int(sourcePoints.size()));
}

void MakePageWindow::slot_errorK8(const QString& error)
{
    m_deviceSlotCalls << QStringLiteral("slot_errorK8:") + arg(error);
}

void MakePageWindow::slot_cancelFinish()
{
    m_deviceSlotCalls << QStringLiteral("slot_cancelFinish");
}

void MakePageWindow::slot_uploadFinish()
{
    m_deviceSlotCalls << QStringLiteral("slot_uploadFinish");
}

void MakePageWindow::PCPerformanceCutLogWithLog(QString fileUrl)
{
    m_deviceSlotCalls << QStringLiteral("PCPerformanceCutLogWithLog:") + arg(fileUrl);
}

void MakePageWindow::K9_startCut()
{
    m_deviceSlotCalls << QStringLiteral("K9_startCut");
}
