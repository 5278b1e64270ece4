// The cut report: the keys collected in CutReportContext since the last
// report leave as one analytics event, and the store is emptied.

#include "makepagewindow.h"

#include "CutReportContext.h"
#include "JxTrack.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>

void MakePageWindow::PCPerformanceCutLog()
{
    CutReportContext::set(QStringLiteral("device_logType"), QStringLiteral("cut"));
    const QByteArray json = QJsonDocument(CutReportContext::toJson()).toJson(QJsonDocument::Compact);
    qCDebug(lcDorvik).noquote() << "====================PCPerformanceCutLog:" << QString::fromUtf8(json);
    Jxen::JxTrack::trackEvent("PCPerformanceCutLog", json.toStdString());
    Jxen::JxTrack::flush();
    CutReportContext::clear();
}

void MakePageWindow::PCPerformanceCutLogWithLog(QString fileUrl)
{
    CutReportContext::set(QStringLiteral("cut_log"), fileUrl);
    CutReportContext::setValue(QStringLiteral("cut_result"), false);
    PCPerformanceCutLog();
}
