// Loading a material: the current mat's path records sorted by tool, the
// job's path texts in plotter units, the first tool and the machine step.

#include "makepagewindow.h"

#include "CNCTool.h"
#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxWarningWidget.h"
#include "matersetwidget.h"
#include "SVGCommon.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

constexpr double kPlotterPerMat = 14.109347442680775;  // 400 / 28.35
constexpr double kPrintCutOutline = 2.835;             // 1 mm in mat units

const QStringList& k7KnifeOrder()
{
    static const QStringList order{CutType::Base,   CutType::PrintCut, CutType::Embossing, CutType::Hole,
                                   CutType::Sunken, CutType::Ripple,   CutType::Sculpture};
    return order;
}

const QStringList& k8k9KnifeOrder()
{
    static const QStringList order{CutType::Base, CutType::PrintCut, CutType::Embossing};
    return order;
}

QStringList familyKnifeOrder()
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        return k7KnifeOrder();
    if (common->currentMachineIsK8() || common->currentMachineIsK9())
        return k8k9KnifeOrder();
    return {};
}

}  // namespace

QString MakePageWindow::foilPassOf(const PATH_INFO& record)
{
    const QString style = record.elementData.attrs.value(QStringLiteral("ft-style"));
    if (style == QLatin1String("FM"))
        return QStringLiteral("FoilTransferMin");
    if (style == QLatin1String("FN"))
        return QStringLiteral("FoilTransferMid");
    return QStringLiteral("FoilTransferBig");
}

int MakePageWindow::toolCodeToCNCToolType(const QString& knifeCode)
{
    static const QStringList fine{"FP1", "DP1"};
    static const QStringList blade{"R1", "W1", "P1", "S1", "S2", "E1", "D1", "KB1"};
    if (fine.contains(knifeCode))
        return CNCToolFineBlade;
    if (blade.contains(knifeCode))
        return CNCToolBlade;
    return CNCToolPen;
}

QRectF MakePageWindow::getContentRectByPlateData(const STRUCT_BASE_PLATE_DATA& plate,
                                                 const STRUCT_ADAPTER_SIZES_DATA& size,
                                                 const STRUCT_PAPER_DATA& /*paper*/, bool printThenCut)
{
    const double k = kMatUnitsPerCm;
    const STRUCT_EDGE_DATA& b = plate.border;
    if (plate.type == QLatin1String("General")) {
        if (printThenCut)
            return QRectF(b.left * k, b.top * k, plate.width * k - b.right * k - b.left * k,
                          plate.height * k - b.bottom * k - b.top * k);
        return QRectF(b.left * k, b.top * k, size.width * k, size.height * k);
    }
    if (plate.type == QLatin1String("None")) {
        const STRUCT_EDGE_DATA& c = plate.contentOffset;
        return QRectF((b.left + c.left) * k, (b.top + c.top) * k, size.width * k - c.right * k - c.left * k,
                      size.height * k - c.bottom * k - c.top * k);
    }
    return QRectF(b.left * k, b.top * k, size.width * k, size.height * k);
}

// The registration marks of a printed sheet sit at the paper's borders (the
// print page draws them there); the scan rectangle and the displacement to
// the scan point are both placed by those marks so that the scan finds every
// mark the sheet carries.
MakePageWindow::K7ScanGeometry MakePageWindow::k7ScanGeometry(const STRUCT_BASE_PLATE_DATA& plate,
                                                              const STRUCT_PAPER_DATA& paper)
{
    K7ScanGeometry g;
    const STRUCT_EDGE_DATA& marks = paper.border;
    const float inner = static_cast<float>(plate.width - plate.border.left - plate.border.right);
    const double dx = double(inner) - paper.width + marks.right;
    const double dy = marks.top * kMatUnitsPerCm;
    g.shift = QPointF(std::trunc(dx * kMatUnitsPerCm), std::trunc(dy));
    g.x = int((plate.width - plate.border.left - plate.border.right - paper.width + marks.right) * 400);
    g.y = int(marks.top * 400);
    g.width = int((paper.width - marks.left - marks.right) * 400);
    g.length = int((paper.height - marks.top - marks.bottom) * 400);
    return g;
}

QString MakePageWindow::pointToJsonString(const QPointF& point)
{
    const QJsonObject object{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void MakePageWindow::reportScan(const QVector<QPointF>& destPoints, const QVector<QPointF>& sourcePoints)
{
    const auto texts = [](const QVector<QPointF>& points) {
        QStringList list;
        for (const QPointF& p : points)
            list << pointToJsonString(p);
        return list;
    };
    CutReportContext::setArray(QStringLiteral("scan_result"), texts(destPoints));
    CutReportContext::setArray(QStringLiteral("scan_info"), texts(sourcePoints));
}

QPainterPath MakePageWindow::bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    QPainterPath path;
    if (curves.empty())
        return path;
    path.moveTo(curves.front().p0.x, curves.front().p0.y);
    for (const FitCurves::BezierCurve& c : curves)
        path.cubicTo(c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.p3.x, c.p3.y);
    return path;
}

double MakePageWindow::outlineMarginCm(QString* unitOut)
{
    const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
    const QString series = Common::Instance()->getCurrentDevice().series;
    const auto* config = Jxen::JxConfigManager::instance();
    const QString unit = config->getExternalOutlineMarginUnit(account, series);
    float margin = static_cast<float>(config->getExternalOutlineMarginValue(account, series));
    if (unit == QLatin1String("mm"))
        margin = margin / 10.0f;
    if (unitOut)
        *unitOut = unit;
    return margin;
}

double MakePageWindow::printCutOutlineDistance()
{
    if (Common::Instance()->currentMachineIsK8())
        return outlineMarginCm() * kMatUnitsPerCm;
    return kPrintCutOutline;
}

QPainterPath MakePageWindow::outlineOffset(const QPainterPath& path, double distance)
{
    const std::vector<std::string> texts{global.pathToString2(path)};
    QPainterPath result;
    for (const CNCContourList& contours : CNCTool::pathOffset(texts, float(distance), true, false))
        for (const CNCContour& contour : contours)
            result.addPath(bezierCurvesToPainterPath(contour));
    return result;
}

QStringList MakePageWindow::defaultKnifeOrder()
{
    return familyKnifeOrder();
}

MaterSetWidget* MakePageWindow::currentCard() const
{
    return m_cards.value(m_currentIndex, nullptr);
}

bool MakePageWindow::fetchCutMaterGeometry(int number, STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper)
{
    const auto read = [this, number](STRUCT_BASE_PLATE_DATA& p, STRUCT_PAPER_DATA& q) {
        MaterSetWidget* card = m_cards.value(number, nullptr);
        if (!card)
            return false;
        p = card->getPlateData();
        q = card->getPaperData();
        return true;
    };
    if (QThread::currentThread() == thread())
        return read(plate, paper);
    // Another thread: the lookup runs on the page's thread; the caller waits
    // while the page lives.
    return readCardOnGuiThread(m_cutShared, read, plate, paper);
}

void MakePageWindow::reportDeviceInfo()
{
    const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    qCDebug(lcDorvik) << "report device info==============" << device.type;
    CutReportContext::set(QStringLiteral("device_mac"), device.address);
    CutReportContext::setValue(QStringLiteral("device_rssi"), int(device.rssi));
    CutReportContext::set(QStringLiteral("device_name"), device.name);
    CutReportContext::set(QStringLiteral("device_type"), device.type);
    CutReportContext::set(QStringLiteral("device_sn"), device.snNumber);
    CutReportContext::set(QStringLiteral("device_version"), device.firmwareVer);
}

void MakePageWindow::endGuiding()
{
    // The guide is over for good: the configuration and the shared flag say
    // so first, then the frame takes down the overlay, the web page's guide
    // and the canvas the guide used.
    Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
    Common::Instance()->setGuide(false);
    emit sig_guideEnded();
}

QMap<int, QList<PATH_INFO>> MakePageWindow::splitPathInfosByTool(const QMap<int, ELEMENT_INFO>& elements)
{
    return pathInfosByTool(elements, true);
}

void MakePageWindow::showDisconnectWarning()
{
    QWidget* frame = m_popupFrame ? m_popupFrame.data() : this;
    const bool guide = Common::Instance()->isGuide();
    auto* box = new JxWarningWidget(frame);
    box->setFixedSize(frame->size());
    box->setMessageSize(538, 173);
    box->setTitle(tr("cut_DeviceDisconnect"));
    box->setWarnContent(guide ? tr("cut_NewBeginTip_DeviceDisconnect") : tr("cut_machine_disconnected"));
    box->setOkPbText(tr("cut_UpgradeReconnect"));
    box->setCancelPbText(guide ? tr("cut_exittutorial") : tr("cut_Cancel"));
    m_disconnectWarning = box;
    box->move(0, 0);
    box->show();
    box->raise();
    connect(box, &JxWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
    const auto endGuideIfRunning = [this]() {
        if (Common::Instance()->isGuide())
            endGuiding();
    };
    connect(box, &JxWarningWidget::sig_cancel, this, endGuideIfRunning);
    connect(box, &JxWarningWidget::sig_close, this, endGuideIfRunning);
}

void MakePageWindow::slot_materPbClicked(const QString& /*key*/, const MATER_INFO& info)
{
    currCutMaterialInfo.clear();
    reportDeviceInfo();
    qCDebug(lcDorvik) << "加载材料：" << info.localizedName;

    Common* common = Common::Instance();
    if (!common->getCurrentDevice().isConnected) {
        showDisconnectWarning();
        emit sig_initCut();
        return;
    }
    emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("materPbClickedCheckSuccess"), QString());

    if (m_curMater.id != -1 && common->currentMachineIsK9())
        m_deviceFront->execCommand(3);
    for (MaterSetWidget* card : qAsConst(m_cards))
        if (card)
            card->setAcceptDropsState(info.id == -1);

    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        ++m_cutShared->serial;
        sendPacketList.clear();
        sendPacket.clear();
        sendPacketKey = QString();
        userPaused = false;
        cutDataReady = false;
        m_curMater = info;
    }

    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    card->setCurSelectMater(info);
    card->setExecState(false);
    card->setEditEnabled(false);
    card->hideMirrorTip();

    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        toolPathInfoMap = splitPathInfosByTool(card->getElementInfos());
    }
    if (common->currentMachineIsK8())
        m_deviceFront->clearCache();
    writeToolPathTexts(info, card);
}

void MakePageWindow::resetPathTexts(const QStringList& knifeOrder)
{
    foilColorNameHash.clear();
    penPathMap.clear();
    foilMinPathMap.clear();
    foilMidPathMap.clear();
    foilBigPathMap.clear();
    knifePathText = QString();
    knifePathMap.clear();
    knifeCutOrder = knifeOrder;
}

QTransform MakePageWindow::k7ScanShift(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper)
{
    const QPointF d = k7ScanGeometry(plate, paper).shift;
    qCDebug(lcDorvik) << "调整相对于扫描点的位移===================" << d.x() << d.y();
    return QTransform::fromTranslate(d.x(), -d.y());
}

void MakePageWindow::appendPathText(int key, const PATH_INFO& record, const QString& text, bool k9)
{
    const QString colour = record.elementData.pen.color().name();
    if (key == 0) {
        penPathMap[colour].append(text);
        return;
    }
    if (k9)
        knifePathText += text;
    if (record.ctype == CutType::Foil) {
        const QString foilPass = foilPassOf(record);
        QMap<QString, QStringList>& pass = foilPass == QLatin1String("FoilTransferMin")   ? foilMinPathMap
                                           : foilPass == QLatin1String("FoilTransferMid") ? foilMidPathMap
                                                                                          : foilBigPathMap;
        pass[colour].append(text);
        foilColorNameHash[colour] = record.elementData.attrs.value(QStringLiteral("color-name"));
    } else {
        knifePathMap[record.ctype] += text;
    }
}

void MakePageWindow::writeToolPathTexts(const MATER_INFO& material, MaterSetWidget* card)
{
    Common* common = Common::Instance();
    const bool k7 = common->currentMachineIsK7();
    const bool k8 = common->currentMachineIsK8();
    const bool k9 = common->currentMachineIsK9();
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const STRUCT_ADAPTER_SIZES_DATA size = card->getAdapterSizeData();
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    const bool printThenCut = card->getCutPadAfterPrinting();

    QMutexLocker lock(&m_cutShared->cutDataMutex);
    resetPathTexts(familyKnifeOrder());

    const QRectF content = getContentRectByPlateData(plate, size, paper, printThenCut);
    const QPointF o = content.topLeft();
    const QMap<int, QList<PATH_INFO>> records = toolPathInfoMap;

    if (printThenCut && k8) {
        const double distance = printCutOutlineDistance();
        for (auto it = records.cbegin(); it != records.cend(); ++it) {
            for (const PATH_INFO& record : it.value()) {
                if (!record.visible)
                    continue;
                QPainterPath path = record.path;
                if (record.ctype == CutType::PrintCut)
                    path = outlineOffset(path, distance);
                appendPathText(it.key(), record, SVGCommon::Instance()->pathToString(path), false);
            }
        }
        lock.unlock();
        finishToolPathTexts(plate.materColor);
        if (plate.type != QLatin1String("None")) {
            cutLength = float(MatGeometry::roundTo2(content.height() * kPlotterPerMat));
            cutWidth = float(MatGeometry::roundTo2(content.width() * kPlotterPerMat));
            if (material.id == -1) {
                m_deviceFront->checkedPlate(cutWidth, cutLength, plate.type);
            } else {
                cutStage = 1;
                m_deviceFront->execCommand(3);
            }
        }
        return;
    }

    const QTransform shift = (printThenCut && k7) ? k7ScanShift(plate, paper) : QTransform();
    const double border = (k8 && plate.type == QLatin1String("Card")) ? plate.border.right : plate.border.left;
    const QTransform toPlotter = QTransform::fromTranslate(-kMatUnitsPerCm * border, -kMatUnitsPerCm * plate.border.top)
                                 * QTransform::fromScale(kPlotterPerMat, kPlotterPerMat);
    QPainterPath collected;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        for (const PATH_INFO& record : it.value()) {
            if (!record.visible)
                continue;
            QPainterPath path = record.path;
            if (record.ctype == CutType::PrintCut)
                path = outlineOffset(path, kPrintCutOutline);
            qCDebug(lcDorvik) << path.boundingRect() << o;
            if (!shift.isIdentity())
                path = shift.map(path);
            path = toPlotter.map(path);
            collected.addPath(path);
            appendPathText(it.key(), record, SVGCommon::Instance()->pathToString(path), k9);
        }
    }
    lock.unlock();
    finishToolPathTexts(plate.materColor);

    // Job extent (the corner stays in mat units, as the machine expects).
    QRectF extent = collected.boundingRect();
    double x = MatGeometry::roundTo2(extent.x()), y = MatGeometry::roundTo2(extent.y());
    double w = MatGeometry::roundTo2(extent.width()), h = MatGeometry::roundTo2(extent.height());
    if (QPointF(x, y) != o) {
        w = w + x - o.x();
        h = h + y - o.y();
    }
    w = MatGeometry::roundTo2(w);
    const double extentWidth = w;

    if (k8 || k9) {
        const double length = plate.type == QLatin1String("None")
                                  ? plate.height * kMatUnitsPerCm * kPlotterPerMat
                                  : MatGeometry::roundTo2(content.height() * kPlotterPerMat);
        cutLength = float(length);
        cutWidth = float(extentWidth);
        if (k9) {
            m_deviceFront->checkedPlate(cutWidth, cutLength, plate.type);
        } else {
            cutStage = 1;
            if (material.id == -1)
                m_deviceFront->checkedPlate(cutWidth, cutLength, plate.type);
            else
                m_deviceFront->execCommand(3);
        }
        return;
    }
    feedPaperLength = float((plate.type == QLatin1String("None") ? size.height : plate.height) * 10);
    cutStage = 1;
    if (!common->isGuide()) {
        QTimer::singleShot(feedSwitchQueryDelayMs, this, [this]() {
            if (Common::Instance()->currentMachineIsK7())
                m_deviceFront->readFeedPaperSwitchState();
        });
    }
}

void MakePageWindow::finishToolPathTexts(const QString& background)
{
    QString firstKnife;
    bool haveKnife = false;
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        QStringList order;
        for (const QString& code : qAsConst(knifeCutOrder))
            if (knifePathMap.contains(code))
                order.append(code);
        knifeCutOrder = order;
        firstKnife = order.value(0);
        haveKnife = !knifePathMap.isEmpty();
    }
    collectCutMaterialInfo = true;

    struct FoilRow {
        const QMap<QString, QStringList>* map;
        const char* pass;
    };
    const FoilRow foils[] = {{&foilMidPathMap, "FoilTransferMid"},
                             {&foilBigPathMap, "FoilTransferBig"},
                             {&foilMinPathMap, "FoilTransferMin"}};
    for (const FoilRow& row : foils) {
        if (row.map->isEmpty())
            continue;
        const QString colour = row.map->firstKey();
        const QString pass = QString::fromLatin1(row.pass);
        emit sig_switchTool(1, colour, pass, foilColorNameHash.value(colour));
        drawCutPathImage(1, pass, background, colour);
        return;
    }
    if (!penPathMap.isEmpty()) {
        const QString colour = penPathMap.firstKey();
        emit sig_switchTool(0, colour, CutType::Pen, QString());
        drawCutPathImage(0, CutType::Pen, background, colour);
        return;
    }
    // Knife paths whose codes are all outside the family's order leave no
    // first knife: nothing is announced.
    if (haveKnife && !firstKnife.isEmpty()) {
        emit sig_switchTool(1, QString(), firstKnife, QString());
        drawCutPathImage(1, firstKnife, background, QStringLiteral("#000000"));
    }
}

void MakePageWindow::ProcessK7CutData()
{
    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    Common* common = Common::Instance();
    const bool k7 = common->currentMachineIsK7();
    const bool k9 = common->currentMachineIsK9();
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const STRUCT_ADAPTER_SIZES_DATA size = card->getAdapterSizeData();
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    const bool printThenCut = card->getCutPadAfterPrinting();

    QMutexLocker lock(&m_cutShared->cutDataMutex);
    resetPathTexts(k7 ? k7KnifeOrder() : QStringList());

    const QRectF content = getContentRectByPlateData(plate, size, paper, printThenCut);
    const QTransform shift = (printThenCut && k7) ? k7ScanShift(plate, paper) : QTransform();
    const QPointF t = content.topLeft();
    const QTransform scale = QTransform::fromTranslate(-t.x(), -t.y())
                             * QTransform::fromScale(kPlotterPerMat, kPlotterPerMat)
                             * QTransform::fromTranslate(t.x(), t.y());
    const QTransform borders =
        QTransform::fromTranslate(-kMatUnitsPerCm * plate.border.left, -kMatUnitsPerCm * plate.border.top);

    const QMap<int, QList<PATH_INFO>> records = toolPathInfoMap;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        for (const PATH_INFO& record : it.value()) {
            if (!record.visible)
                continue;
            QPainterPath path = record.path;
            if (record.ctype == CutType::PrintCut)
                path = outlineOffset(path, kPrintCutOutline);
            if (!shift.isIdentity())
                path = shift.map(path);
            path = borders.map(scale.map(path));
            appendPathText(it.key(), record, SVGCommon::Instance()->pathToString(path), k9);
        }
    }
    lock.unlock();
    finishToolPathTexts(plate.materColor);
}
