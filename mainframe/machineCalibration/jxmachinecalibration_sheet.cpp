// The calibration sheet: drawing, printing and the two cut jobs.
#include "jxmachinecalibration.h"
#include "FileUtil.h"

#include "CalibrationDeviceFront.h"
#include "CalibrationGeometry.h"
#include "Common.h"
#include "JxPath.h"
#include "SVGCommon.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <cmath>

using namespace calibration;

namespace {

QPen textPen()
{
    return QPen(QBrush(Qt::black), 2.835);
}

QFont textFont(const QPainter& painter)
{
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setWeight(57);
    return font;
}

void fillArrow(QPainter& painter, int x0, int y0, int width, int height)
{
    const int right = x0 + width - 1;
    const int bottom = y0 + height - 1;
    const QPolygon triangle({QPoint((2 * x0 + width - 1) / 2, y0), QPoint(right, bottom), QPoint(x0, bottom)});
    painter.drawPolygon(triangle);
}

std::vector<CNCPoint> integerPoints(const QVector<QPointF>& points)
{
    std::vector<CNCPoint> out;
    out.reserve(points.size());
    for (const QPointF& point : points) {
        CNCPoint p;
        p.x = int32_t(point.x());
        p.y = int32_t(point.y());
        out.push_back(p);
    }
    return out;
}

std::string pathText(const QPainterPath& path)
{
    return SVGCommon::Instance()->pathToString(path).toUtf8().toStdString();
}

}  // namespace

void JxMachineCalibration::drawPcImage()
{
    if (m_calibraType != MachCal_CuttingTool && m_calibraType != MachCal_PrintCutK8)
        return;
    const double k = m_calibraType == MachCal_CuttingTool ? 200.0 / kPointsPerCm : 4.0;
    const double wp = m_paperData.width * kPointsPerCm;
    const double hp = m_paperData.height * kPointsPerCm;
    const double lp = m_paperData.border.left * kPointsPerCm;
    const double tp = m_paperData.border.top * kPointsPerCm;
    const double rp = m_paperData.border.right * kPointsPerCm;
    const double bp = m_paperData.border.bottom * kPointsPerCm;

    const int pixelWidth = int(wp * k);
    const int pixelHeight = int(hp * k);
    m_printPixmap = QPixmap();
    m_calibraPath = QPainterPath();
    m_checkPath = QPainterPath();
    // The blade sheet alone takes about 100 MB: a failed allocation leaves
    // no sheet (nothing to print) instead of a crash.
    QImage image;
    if (pixelWidth > 0 && pixelHeight > 0)
        image = QImage(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qCWarning(lcDorvik) << "calibration: the sheet image of" << pixelWidth << "x" << pixelHeight
                            << "pixels could not be allocated";
        return;
    }
    image.fill(QColor(100, 100, 100, 0));
    {
        QPainter painter(&image);
        if (!painter.isActive()) {
            qCWarning(lcDorvik) << "calibration: the sheet image cannot be painted";
            return;
        }
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(k, k);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(0, 0, wp, hp));
        if (m_calibraType == MachCal_CuttingTool)
            drawBladeSheet(painter, wp, hp, lp, tp, rp, bp);
        else
            drawK8Sheet(painter, wp, hp, lp, tp, rp, bp);
    }
    m_printPixmap = QPixmap::fromImage(std::move(image));
    FileUtil::saveImage(m_printPixmap.toImage(), Jxen::JxPath::getAppCachePath() + QStringLiteral("print_preview.png"));
}

void JxMachineCalibration::drawBladeSheet(QPainter& painter, double wp, double hp, double lp, double tp, double rp,
                                          double bp)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    const double radius = 14.175 / 2;
    for (const QPointF& centre :
         {QPointF(lp, tp), QPointF(wp - rp, tp), QPointF(lp, hp - bp), QPointF(wp - rp, hp - bp)})
        painter.drawEllipse(centre, radius, radius);

    fillArrow(painter, int(wp / 2 - 34.02), int(tp - 7.0875 - 14.175), 34, 14);

    painter.setPen(QPen(Qt::black, 2.835));
    const double d = (wp - 2 * lp - 2 * rp) / 4;
    const double g = hp - 6 * tp - 6 * bp;
    for (int i = 1; i <= 3; ++i)
        painter.drawLine(QPointF(lp + i * d, 2 * tp), QPointF(lp + i * d, 2 * tp + g));

    const QPen grey(QColor(190, 194, 194), 2.835);
    painter.setPen(grey);
    painter.setFont(textFont(painter));
    for (int i = 1; i <= 7; ++i) {
        const double y = 2 * tp + i * g / 8;
        painter.drawLine(QPointF(lp + d, y), QPointF(lp + 3 * d, y));
        m_calibraPath.moveTo(lp + d, y);
        m_calibraPath.lineTo(lp + 3 * d, y);
        painter.setPen(textPen());
        painter.drawText(QPointF(lp + d - 19, y + 7), QString::number(i));
        painter.setPen(grey);
    }

    const double usable = double(float(m_plateData.width - m_plateData.border.left - m_plateData.border.right));
    const double x = usable - m_paperData.width + m_paperData.border.right;
    qCDebug(lcDorvik) << "调整相对于扫描点的位移===================" << int(x * kPointsPerCm) << int(tp);
    QTransform first;
    first.translate(int(x * kPointsPerCm), -int(tp));
    m_calibraPath = first.map(m_calibraPath);
    QTransform second = first;
    second.translate(m_plateData.border.left * kPointsPerCm, m_plateData.border.top * kPointsPerCm);
    second.scale(kUnitsPerPoint, kUnitsPerPoint);
    m_calibraPath = second.map(m_calibraPath);
    m_calibraPath = QTransform::fromTranslate(-lp, -tp).map(m_calibraPath);
}

void JxMachineCalibration::drawK8Sheet(QPainter& painter, double wp, double hp, double lp, double tp, double rp,
                                       double bp)
{
    painter.setBrush(Qt::black);
    painter.setPen(QPen(QBrush(Qt::black), 5.67, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double mark = 56.7;
    painter.drawLine(QPointF(lp, tp), QPointF(lp, tp + mark));
    painter.drawLine(QPointF(lp, tp), QPointF(lp + mark, tp));
    painter.drawLine(QPointF(wp - rp, tp), QPointF(wp - rp, tp + mark));
    painter.drawLine(QPointF(wp - rp, tp), QPointF(wp - rp - mark, tp));
    painter.drawLine(QPointF(lp, hp - bp), QPointF(lp, hp - bp - mark));
    painter.drawLine(QPointF(lp, hp - bp), QPointF(lp + mark, hp - bp));
    painter.drawLine(QPointF(wp - rp, hp - bp), QPointF(wp - rp, hp - bp - mark));
    painter.drawLine(QPointF(wp - rp, hp - bp), QPointF(wp - rp - mark, hp - bp));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    fillArrow(painter, int(wp / 2 - 34.02), int(tp - 5.67 - 17.01), 34, 17);

    const QPen tick(QBrush(Qt::black), 1.4175);
    painter.setPen(tick);
    const QFont font = textFont(painter);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    const double ya = tp + 39.69;
    const double yb = ya + 68.04;
    for (int i = 0; i < 16; ++i) {
        const double x = k8NumberedTickX(lp, i);
        painter.drawLine(QPointF(x, ya), QPointF(x, ya + 5.67));
        const double xc = k8NumberedCutX(lp, i, m_topOffsets.value(i));
        m_calibraPath.moveTo(xc, ya + 5.67);
        m_calibraPath.lineTo(xc, yb - 5.67);
        painter.drawLine(QPointF(x, yb - 5.67), QPointF(x, yb));
        const QString number = QString::number(i + 1);
        painter.setPen(textPen());
        painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2, yb + 5 + metrics.ascent()), number);
        painter.setPen(tick);
    }

    const double xr = wp - rp - 33.1695;
    const double xl = xr - 87.885;
    for (int c = 0; c < 16; ++c) {
        const int j = 15 - c;
        const double y = k8LetteredTickY(hp, bp, c);
        painter.drawLine(QPointF(xr, y), QPointF(xr - 5.67, y));
        painter.drawLine(QPointF(xl + 5.67, y), QPointF(xl, y));
        const double yc = y + m_rightOffsets.value(j) * 2.835;
        m_calibraPath.moveTo(xr - 5.67, yc);
        m_calibraPath.lineTo(xl + 5.67, yc);
        painter.setPen(textPen());
        painter.drawText(QPointF(xl - 19, y + 7), QString(QChar(80 - c)));
        painter.setPen(tick);
    }

    painter.setBrush(Qt::NoBrush);
    const QRectF square(k8CheckSquareOrigin(lp, tp), QSizeF(kCheckSquareSide, kCheckSquareSide));
    painter.drawRect(square);
    m_checkPath.addRect(square);

    const double usable = double(float(m_plateData.width - m_plateData.border.left - m_plateData.border.right));
    const double x = usable - m_paperData.width + m_paperData.border.right;
    qCDebug(lcDorvik) << "调整相对于扫描点的位移===================" << int(x * kPointsPerCm) << int(tp);
    m_checkPath = toMachineUnits(m_checkPath);
    m_calibraPath = toMachineUnits(m_calibraPath);
}

// ---- printing

void JxMachineCalibration::showPrint()
{
    CalibrationPrinter& printer = CalibrationPrinter::instance();
    const CalibrationPrinter::Setup setup = printer.defaultPrinter(m_pageSize);
    qCDebug(lcDorvik) << "用户选择的打印机是" << setup.printerName;
    switch (setup.pageSize.id()) {
    case QPageSize::A4: qCDebug(lcDorvik) << "用户选择的是 A4 纸张"; break;
    case QPageSize::Letter:
        qCDebug(lcDorvik) << "用户选择的是 Letter 纸张";
        for (const STRUCT_PAPER_DATA& paper : Common::Instance()->getLocalPaperData()) {
            if (paper.name == QLatin1String("Letter")) {
                m_paperData = paper;
                break;
            }
        }
        drawPcImage();
        break;
    default: qCDebug(lcDorvik) << "用户选择的是其他纸张:" << setup.pageSize.name(); break;
    }
    if (m_printPixmap.isNull()) {
        qCWarning(lcDorvik) << "calibration: no sheet image to print";
        return;
    }
    CalibrationPrinter::Job job;
    job.printerName = setup.printerName;
    job.pageSize = setup.pageSize;
    job.copies = setup.copies;
    job.image = m_printPixmap.toImage();
    const std::function<bool(const CalibrationPrinter::Job&)> print = printer.print;
    QPointer<JxMachineCalibration> guard(this);
    QtConcurrent::run(QThreadPool::globalInstance(), [print, job, guard] {
        const bool active = print && print(job);
        QMetaObject::invokeMethod(
            qApp,
            [guard, active] {
                if (guard)
                    guard->onPrintFinished(active);
            },
            Qt::QueuedConnection);
    });
}

void JxMachineCalibration::setPreview(const QString& picture)
{
    const QPixmap pixmap(picture);
    if (pixmap.isNull())
        m_printPreviewLabel->clear();
    else
        m_printPreviewLabel->setPixmap(
            pixmap.scaled(m_printPreviewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxMachineCalibration::onPrintFinished(bool active)
{
    if (!active)
        return;
    m_printSent = true;
    m_printBtn->setText(tr("cut_Next"));
    if (m_calibraType == MachCal_PrintCutK8) {
        disconnect(m_printedBtn, &QPushButton::clicked, this, nullptr);
        m_printedBtn->setText(tr("cut_send"));
        connect(m_printedBtn, &QPushButton::clicked, this, &JxMachineCalibration::showPrint);
        setPreview(QStringLiteral(":/images/machineCalibration/K8_calibrapreview.png"));
    }
    m_printDescLabel->setText(tr("cut_click_next"));
}

// ---- jobs

void JxMachineCalibration::initData()
{
    const ScanRect scan = scanRect(m_plateData, m_paperData);
    CalibrationToolPath& toolPath = CalibrationToolPath::instance();
    const std::string scanText = toolPath.scanString(scan.x, scan.y, scan.width, scan.length);
    std::string text = pathText(m_calibraPath);
    const std::string cutText = toolPath.pltString(text, CNCDeviceK7, CNCToolFineBlade, 0, 1, true, 0.0f, 0.0f,
                                                   std::vector<CNCPoint>(), std::vector<CNCPoint>(), false);
    const QString job = QString::fromUtf8(QByteArray::fromStdString(scanText + cutText));
    CalibrationDeviceFront& front = calibrationDeviceFront();
    m_cutPackets = k7JobPackets(
        job.toLatin1(), front.linkKind(),
        [&front, &job](const QString& name, int) { return front.getFirstPackage(name, job.size()); },
        [&front](const QByteArray& chunk, int index) { return front.getOtherPackage(chunk, index); });
}

void JxMachineCalibration::initK8PcData(QPainterPath path)
{
    const std::vector<CNCPoint> corners = integerPoints(m_scanCorners);
    const std::vector<CNCPoint> marks = integerPoints(m_scanMarks);
    const double xval = m_topResultBox ? m_topResultBox->currentData(Qt::UserRole).toDouble() : 0.0;
    const double yval = m_resultBox ? m_resultBox->currentData(Qt::UserRole).toDouble() : 0.0;
    qCDebug(lcDorvik) << "<<<<<<<<<<<<<<<<<<<" << xval << yval;
    std::string text = pathText(path);
    const QString cutText = QString::fromStdString(CalibrationToolPath::instance().pltString(
        text, CNCDeviceK8, CNCToolFineBlade, 0, 1, true, 0.6f, 0.6f, corners, marks, false));
    qCDebug(lcDorvik) << "------------------------PLT1:" << cutText;

    if (!m_isCheckRun) {
        continueK8Job(cutText);
        return;
    }
    const int x0 = m_machineOffsets.value(QStringLiteral("SorZroPstOft_X"), 0);
    const int y0 = m_machineOffsets.value(QStringLiteral("SorZroPstOft_Y"), 0);
    m_machineOffsets.insert(QStringLiteral("SorZroPstOft_X"), x0);
    m_machineOffsets.insert(QStringLiteral("SorZroPstOft_Y"), y0);
    qCDebug(lcDorvik) << "==========================机器原本的偏移量: " << x0 << y0;
    const QPair<int, int> offsets = checkRunOffsets(x0, y0, xval, yval);
    calibrationDeviceFront().setOffest(offsets.first, offsets.second);
    qCDebug(lcDorvik) << "==========================下发给机器的偏移量为: " << offsets.first << offsets.second;
    // The cutter takes a moment to store the offsets; the job follows from
    // the event loop so that nothing re-enters this handler meanwhile.
    CalibrationTiming::runAfter(CalibrationTiming::instance().offsetSettleMs, this,
                                [this, cutText] { continueK8Job(cutText); });
}

void JxMachineCalibration::continueK8Job(const QString& cutText)
{
    int count = 0;
    const QString closed = closeWithPenUp(cutText, &count);
    const QString job = QStringLiteral("CMD_IN;") + closed + QStringLiteral("!PG;");
    qCDebug(lcDorvik) << "------------------------PLT:" << job;
    CalibrationDeviceFront& front = calibrationDeviceFront();
    m_cutPackets = front.getPltData(QStringLiteral("TOVA"), job);
    front.setCutCount(count);
    front.setSP(780);
    front.setCutSpeed(140, 10);
    front.execCommand(5);
    if (!m_cutPackets.isEmpty())
        front.sendCuttingData(m_cutPackets.takeFirst());
}
