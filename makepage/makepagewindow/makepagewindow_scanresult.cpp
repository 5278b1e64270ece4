// TEMPORARY MINIMAL STAND-IN for the mark-scan result handler of print-then-
// cut jobs: it only records the scan in the cut report ("scan_status" true,
// "scan_result" and "scan_info"); no cut data is made from the scan.

#include "makepagewindow.h"

#include "CutReportContext.h"

void MakePageWindow::slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    CutReportContext::setValue(QStringLiteral("scan_status"), true);
    reportScan(destPoints, sourcePoints);
}
