// Print-then-cut on K8 machines: the registration-mark scan result, the cut
// data made from it on the global pool, and the start of the first tool
// stage once the data is ready.

#include "makepagewindow.h"

#include "CNCTool.h"
#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "makepagewindow_toolsettings.h"
#include "matersetwidget.h"
#include "SVGCommon.h"
#include "ThreadCopy.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

#include <cmath>
#include <limits>

namespace {

constexpr double kPlotterPerMat = 14.109347442680775;  // 400 / 28.35
const QString kFineBlade = QStringLiteral("cut_fine_blade");
constexpr int kDefaultPressure = 800;
constexpr int kDefaultSpeed = 140;
constexpr int kBladeTipAdjust = 5;

const QStringList& scanKnifeOrder()
{
    static const QStringList order{CutType::Base, CutType::PrintCut, CutType::Embossing};
    return order;
}

// Pressure and speed of the knife setting named like the tool; 800 / 140
// without one.
QPair<int, int> knifePressureSpeed(const MATER_INFO& material, const QString& toolName)
{
    for (const MATER_KNIFECONFIG_INFO& knife : material.supportKnifeConfigList)
        if (knife.knifeName == toolName)
            return {knife.effectivePressure(), knife.effectiveSpeed()};
    return {kDefaultPressure, kDefaultSpeed};
}

int truncated(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double limit = double(std::numeric_limits<int32_t>::max());
    return int(std::trunc(qBound(-limit, v, limit)));
}

// One PLT text of a run, before the framing commands are added.
struct ScanText {
    PacketQueue* packets;
    QMap<QString, int>* counts;
    QString key;
    QString text;
    bool addCount;  // the knife stage adds to the count held under its key
    const char* log;
};

}  // namespace

QTransform MakePageWindow::scanMachineTransform(const STRUCT_BASE_PLATE_DATA& plate, const QPointF& centre)
{
    return QTransform::fromTranslate(-kMatUnitsPerCm * plate.border.right, -kMatUnitsPerCm * plate.border.top)
           * QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(kPlotterPerMat, kPlotterPerMat)
           * QTransform::fromTranslate(centre.x(), centre.y());
}

std::vector<CNCPoint> MakePageWindow::toCNCPoints(const QVector<QPointF>& points)
{
    std::vector<CNCPoint> result;
    result.reserve(size_t(points.size()));
    for (const QPointF& p : points)
        result.push_back({truncated(p.x()), truncated(p.y())});
    return result;
}

QMap<int, QList<PATH_INFO>> MakePageWindow::scanPathInfosOf(const QMap<int, ELEMENT_INFO>& elements)
{
    return pathInfosByTool(elements, false);
}

QMap<int, QList<PATH_INFO>> MakePageWindow::pathInfosByTool(const QMap<int, ELEMENT_INFO>& elements,
                                                            bool uniteAttachedParts)
{
    QMap<int, QList<PATH_INFO>> byTool;
    const auto printCutRecord = [](const QList<PATH_INFO>& parts, const STRUCT_ELEMENT_DATA& data, bool unite) {
        PATH_INFO record;
        record.ctype = CutType::PrintCut;
        for (const PATH_INFO& part : parts) {
            if (unite)
                record.path = record.path.united(part.path);
            else
                record.path.addPath(part.path);
        }
        record.elementData = data;
        return record;
    };
    const auto sortRecord = [&byTool](const PATH_INFO& record) {
        byTool[record.ctype == CutType::Pen ? 0 : 1].append(record);
    };
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        const int merge = element.elementData.mergeType;
        if (merge == ElementNode::MergeFlatten) {
            byTool[1].append(printCutRecord(element.pathInfos, element.elementData, true));
        } else if (merge == ElementNode::MergeAttach) {
            for (const PATH_INFO& record : element.pathInfos) {
                if (MatGeometry::isFlattenPart(record))
                    byTool[1].append(printCutRecord(record.children, element.elementData, uniteAttachedParts));
                else
                    sortRecord(record);
            }
        } else {
            for (const PATH_INFO& record : element.pathInfos)
                sortRecord(record);
        }
    }
    return byTool;
}

void MakePageWindow::slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    CutReportContext::setValue(QStringLiteral("scan_status"), true);
    reportScan(destPoints, sourcePoints);
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    PCPerformanceCutLog();

    auto job = std::make_shared<ScanCutJob>();
    job->page = this;
    job->scaleCentre = QPointF(0, 0);
    job->expectedCorners = sourcePoints;
    job->measuredMarks = destPoints;
    job->plt = m_scanPlt ? m_scanPlt : ScanPltFunction(&CNCTool::getPLTString);

    MaterSetWidget* card = currentCard();
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        // A generation still running for this job must not replace the
        // queues this run makes.
        job->serial = ++m_cutShared->serial;
        m_lastScanSerial = job->serial;
        if (card) {
            job->plate = card->getPlateData();
            m_scanPathInfos2.clear();
            m_scanPathInfos = scanPathInfosOf(card->getElementInfos());
            progressCommandBase = 0;
            foilColorNameHash.clear();
            penPathMap.clear();
            foilMinPathMap.clear();
            foilMidPathMap.clear();
            foilBigPathMap.clear();
            m_currentPenColor.clear();
            knifePathMap.clear();
            knifeCutOrder = scanKnifeOrder();
            totalCommandCount = 0;
        }
        foilMidPacketMap.clear();
        foilBigPacketMap.clear();
        foilMinPacketMap.clear();
        penPacketMap.clear();
        knifePacketMap.clear();
        foilMidCountMap.clear();
        foilBigCountMap.clear();
        foilMinCountMap.clear();
        commandCountMap.clear();
        cutDataReady = true;
        job->pathInfos = unshared(m_scanPathInfos);
        job->material = m_curMater;
        job->tools = m_knifeSelectList;
        job->cutTypeOrder = knifeCutOrder;
        job->result.currentToolName = currentToolName;
    }

    SVGCommon::Instance();  // the run writes its path texts with it: made here, on the GUI thread
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, job]() { startScanJob(watcher, job); });
    emit sig_showLoading();
    emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("onStartCut"), QStringLiteral("0"));
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [job]() { ProcessScanCutData(*job); }));
}

MakePageWindow::ScanSettings MakePageWindow::ScanSettings::current()
{
    const Common* common = Common::Instance();
    ScanSettings settings;
    settings.k8 = common->currentMachineIsK8();
    settings.device = common->currentMachineIsK9()   ? CNCDeviceK9
                      : settings.k8                  ? CNCDeviceK8
                      : common->currentMachineIsK7() ? CNCDeviceK7
                                                     : CNCDeviceK9;
    settings.outlineMarginCm = MakePageWindow::outlineMarginCm(&settings.outlineMarginUnit);
    const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
    settings.innerOutlines =
        Jxen::JxConfigManager::instance()->getInternalOutlineCutFlag(account, common->getCurrentDevice().series);
    return settings;
}

namespace {

// One scan run over its job: the records become machine path texts by tool,
// the tool stages make their PLT texts one after the other, each taking the
// next of the job's tools, and the texts are framed and cut into packets.
class ScanRun {
public:
    explicit ScanRun(MakePageWindow::ScanCutJob& job)
        : m_job(job),
          r(job.result),
          m_tools(job.tools),
          m_source(MakePageWindow::toCNCPoints(job.expectedCorners)),
          m_target(MakePageWindow::toCNCPoints(job.measuredMarks))
    {
        r.cutTypeOrder = job.cutTypeOrder;
    }

    // Sorts the visible records into the pen, foil and knife path texts of
    // the result; returns the print-then-cut outlines (widened by the
    // outline margin on K8).
    QString sortRecords()
    {
        const QTransform toMachine = MakePageWindow::scanMachineTransform(m_job.plate, m_job.scaleCentre);
        const auto machineText = [&toMachine](const QPainterPath& path) {
            return SVGCommon::Instance()->pathToString(toMachine.map(path));
        };
        QString printCutText;
        for (auto it = m_job.pathInfos.cbegin(); it != m_job.pathInfos.cend(); ++it) {
            for (const PATH_INFO& record : it.value()) {
                if (!record.visible)
                    continue;
                const QString colour = record.elementData.pen.color().name();
                if (it.key() == 0) {
                    r.penPaths[colour].append(machineText(record.path));
                } else if (record.ctype == CutType::Foil) {
                    const QString style = record.elementData.attrs.value(QStringLiteral("ft-style"));
                    QMap<QString, QStringList>& pass = style == QLatin1String("FM")   ? r.foilFinePaths
                                                       : style == QLatin1String("FN") ? r.foilMiddlePaths
                                                                                      : r.foilRoughPaths;
                    pass[colour].append(machineText(record.path));
                    r.foilColorNames[colour] = record.elementData.attrs.value(QStringLiteral("color-name"));
                } else if (record.ctype == CutType::PrintCut) {
                    QPainterPath outline = record.path;
                    if (m_job.settings.k8) {
                        const double margin = m_job.settings.outlineMarginCm;
                        qCDebug(lcDorvik)
                            << "============打印后切割外轮廓偏移" << margin << m_job.settings.outlineMarginUnit;
                        outline = MakePageWindow::outlineOffset(outline, margin * kMatUnitsPerCm);
                    }
                    printCutText += machineText(outline);
                } else {
                    r.knifePaths[record.ctype] += machineText(record.path);
                }
            }
        }
        return printCutText;
    }

    // Foil stages, middle, rough and fine: one text per colour.
    void foilStages()
    {
        struct FoilStage {
            const QMap<QString, QStringList>* paths;
            PacketQueue* packets;
            QMap<QString, int>* counts;
        };
        const FoilStage foils[] = {{&r.foilMiddlePaths, &r.foilMiddlePackets, &r.foilMiddleCommandCounts},
                                   {&r.foilRoughPaths, &r.foilRoughPackets, &r.foilRoughCommandCounts},
                                   {&r.foilFinePaths, &r.foilFinePackets, &r.foilFineCommandCounts}};
        for (const FoilStage& stage : foils) {
            if (stage.paths->isEmpty())
                continue;
            QString code, name;
            takeTool(code, name);
            const int tool = MakePageWindow::toolCodeToCNCToolType(code);
            const makepage::KnifeSetting setting = makepage::knifeSettingOf(m_job.material, name);
            for (auto it = stage.paths->cbegin(); it != stage.paths->cend(); ++it) {
                QString text;
                for (const QString& path : it.value())
                    text += plt(path, tool, setting, false);
                m_texts.append({stage.packets, stage.counts, it.key(), text, false, "K8 箔转印粗切割数据："});
            }
        }
    }

    // Pen stage: one text per colour.
    void penStage()
    {
        if (r.penPaths.isEmpty())
            return;
        QString code, name;
        takeTool(code, name);
        makepage::KnifeSetting pen;
        pen.cutTimes = makepage::penCutTimes(m_job.material);
        for (auto it = r.penPaths.cbegin(); it != r.penPaths.cend(); ++it)
            m_texts.append({&r.penPackets, &r.commandCounts, it.key(),
                            plt(it.value().join(QString()), CNCToolPen, pen, false), false, "K8 画笔切割数据："});
    }

    // Print-then-cut outlines: cut with the material's fine blade, filed
    // under the base cut.
    void printCutStage(const QString& printCutText)
    {
        if (printCutText.isEmpty())
            return;
        bool fineBlade = false;
        for (const MATER_KNIFECONFIG_INFO& knife : m_job.material.supportKnifeConfigList) {
            qCDebug(lcDorvik) << "====knifeInfo====" << knife.knifeName << knife.knifeCode;
            if (knife.knifeName != kFineBlade)
                continue;
            fineBlade = true;
            makepage::KnifeSetting setting;
            setting.radius = int(knife.toolRadius);
            setting.cutTimes = knife.defaultCutTimes;
            setting.sharpAngle = knife.shapeAngleCompensation;
            setting.closure = knife.closureCompensation;
            const bool outline = !(m_job.settings.k8 && m_job.settings.innerOutlines);
            m_texts.append({&r.knifePackets, &r.commandCounts, CutType::Base,
                            plt(printCutText, CNCToolFineBlade, setting, outline), false, "K8 打印后切割数据："});
            const int at = r.cutTypeOrder.indexOf(CutType::PrintCut);
            if (at >= 0)
                r.cutTypeOrder.removeAt(at);
            r.knifePaths.remove(CutType::PrintCut);
        }
        if (!fineBlade)
            qCWarning(lcDorvik) << "The material has no fine blade setting: the print-then-cut outlines are not cut";
    }

    // Knife stage: only the cut types of the order, one tool each.
    void knifeStage()
    {
        QStringList order;
        for (const QString& cutType : qAsConst(r.cutTypeOrder))
            if (r.knifePaths.contains(cutType))
                order.append(cutType);
        r.cutTypeOrder = order;
        if (r.knifePaths.isEmpty())
            return;
        qCDebug(lcDorvik) << "刀具数据：" << r.cutTypeOrder << r.knifePaths.keys();
        for (const QString& cutType : qAsConst(r.cutTypeOrder)) {
            QString code, name;
            takeTool(code, name);
            const makepage::KnifeSetting setting = makepage::knifeSettingOf(m_job.material, name);
            m_texts.append({&r.knifePackets, &r.commandCounts, cutType,
                            plt(r.knifePaths.value(cutType), MakePageWindow::toolCodeToCNCToolType(code), setting,
                                cutType == CutType::PrintCut),
                            true, "K8 刀具切割数据："});
        }
    }

    // Framing: a closing pen-up on every text, "IN;" in front of the first
    // text of the run and "!PG;" behind the last one made.
    void frame()
    {
        for (int i = 0; i < m_texts.size(); ++i) {
            ScanText& t = m_texts[i];
            const int count = MakePageWindow::pltCommandCount(t.text);
            const QString penUp = MakePageWindow::closingPenUp(t.text);
            if (!penUp.isEmpty() && !t.text.endsWith(QLatin1Char(';')))
                t.text += QLatin1Char(';');
            t.text += penUp;
            if (i == 0)
                t.text.prepend(kCutTextStart);
            if (i == m_texts.size() - 1)
                t.text += kCutTextEnd;
            qCDebug(lcDorvik).noquote() << t.log << t.text;
            (*t.packets)[t.key] += Common::Instance()->getPltData(QStringLiteral("TOVA"), t.text);
            if (t.addCount)
                (*t.counts)[t.key] += count;
            else
                (*t.counts)[t.key] = count;
            r.totalCommandCount += count;
            r.texts.append(t.text);
        }
    }

private:
    QString plt(const QString& text, int tool, const makepage::KnifeSetting& s, bool outline) const
    {
        std::string path = text.toUtf8().toStdString();
        return QString::fromStdString(m_job.plt(path, m_job.settings.device, CNCToolType(tool), s.radius, s.cutTimes,
                                                outline, s.sharpAngle, s.closure, m_source, m_target, true));
    }

    void takeTool(QString& code, QString& name)
    {
        code.clear();
        name.clear();
        if (m_tools.isEmpty())
            return;
        const KNIFE_INFO tool = m_tools.takeFirst();
        code = tool.first;
        name = tool.second;
        r.currentToolName = name;
        r.toolTaken = true;
        qCDebug(lcDorvik).noquote() << "当前使用刀具:" << name << ", 刀具编码:" << code;
    }

    MakePageWindow::ScanCutJob& m_job;
    MakePageWindow::ScanCutResult& r;
    QList<KNIFE_INFO> m_tools;
    const std::vector<CNCPoint> m_source;
    const std::vector<CNCPoint> m_target;
    QList<ScanText> m_texts;
};

}  // namespace

void MakePageWindow::ProcessScanCutData(ScanCutJob& job)
{
    ScanRun run(job);
    const QString printCutText = run.sortRecords();
    run.foilStages();
    run.penStage();
    run.printCutStage(printCutText);
    run.knifeStage();
    run.frame();
}

void MakePageWindow::sendFirstScanPacket(PacketQueue& queue, const QString& key)
{
    QList<QByteArray> packets = queue.value(key);
    if (packets.isEmpty())
        return;
    lastPacket = packets.takeFirst();
    if (packets.isEmpty()) {
        queue.remove(key);
        groupSending = false;
    } else {
        queue[key] = packets;
    }
    m_deviceFront->sendCuttingData(lastPacket);
}

void MakePageWindow::startScanJob(QFutureWatcher<void>* watcher, const std::shared_ptr<ScanCutJob>& job)
{
    watcher->deleteLater();
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        if (job->page != this || !m_cutShared->alive || m_cutShared->serial != job->serial) {
            qCDebug(lcDorvik) << "The scan's cut data is dropped: the job was reset while it was made";
            lock.unlock();
            // A newer scan run keeps the page covered until it ends.
            if (job->serial == m_lastScanSerial)
                emit sig_hideLoading();
            return;
        }
        ScanCutResult& r = job->result;
        penPathMap = r.penPaths;
        foilBigPathMap = r.foilRoughPaths;
        foilMidPathMap = r.foilMiddlePaths;
        foilMinPathMap = r.foilFinePaths;
        knifePathMap = r.knifePaths;
        foilColorNameHash = r.foilColorNames;
        foilMidPacketMap = r.foilMiddlePackets;
        foilBigPacketMap = r.foilRoughPackets;
        foilMinPacketMap = r.foilFinePackets;
        penPacketMap = r.penPackets;
        knifePacketMap = r.knifePackets;
        foilMidCountMap = r.foilMiddleCommandCounts;
        foilBigCountMap = r.foilRoughCommandCounts;
        foilMinCountMap = r.foilFineCommandCounts;
        commandCountMap = r.commandCounts;
        totalCommandCount = r.totalCommandCount;
        knifeCutOrder = r.cutTypeOrder;
        if (r.toolTaken)
            currentToolName = r.currentToolName;
    }
    emit sig_hideLoading();
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(false);

    if (Common::Instance()->currentMachineIsK8()) {
        QStringList order;
        for (const QString& cutType : scanKnifeOrder())
            if (commandCountMap.contains(cutType))
                order.append(cutType);
        knifeCutOrder = order;
        m_deviceFront->setCutCount(totalCommandCount);

        // The job's first tool (the queue is left as it is) and its settings.
        const auto takeCurrentTool = [this]() {
            if (!m_knifeSelectList.isEmpty()) {
                const KNIFE_INFO& tool = m_knifeSelectList.first();
                currentToolName = tool.second;
                qCDebug(lcDorvik).noquote() << "当前使用刀具:" << tool.second << ", 刀具编码:" << tool.first;
            }
            const QPair<int, int> ps = knifePressureSpeed(m_curMater, currentToolName);
            m_deviceFront->setSP(ps.first);
            m_deviceFront->setCutSpeed(ps.second, 10);
        };
        const auto advanceProgress = [this](const QMap<QString, int>& counts, const QString& key) {
            currentGroupKey = key;
            progressCommandBase += counts.value(key, 0);
            m_deviceFront->setProgressBarValue(progressCommandBase);
        };

        struct FoilStage {
            PacketQueue* packets;
            const QMap<QString, int>* counts;
        };
        const FoilStage foils[] = {{&foilMidPacketMap, &foilMidCountMap},
                                   {&foilBigPacketMap, &foilBigCountMap},
                                   {&foilMinPacketMap, &foilMinCountMap}};
        bool started = false;
        for (const FoilStage& stage : foils) {
            if (stage.packets->isEmpty())
                continue;
            ++m_bladePasses;
            const QString key = stage.packets->firstKey();
            advanceProgress(*stage.counts, key);
            takeCurrentTool();
            sendFirstScanPacket(*stage.packets, key);
            started = true;
            break;
        }
        if (!started && !penPacketMap.isEmpty()) {
            ++m_penPasses;
            currentToolName = QStringLiteral("cut_pen");
            const auto& pens = m_curMater.supportPaintingBrushConfigList;
            m_deviceFront->setSP(pens.isEmpty() ? kDefaultPressure : pens.last().effectivePressure());
            m_deviceFront->setCutSpeed(pens.isEmpty() ? kDefaultSpeed : pens.last().effectiveSpeed(), 10);
            const QString key = penPacketMap.firstKey();
            advanceProgress(commandCountMap, key);
            sendFirstScanPacket(penPacketMap, key);
            started = true;
        }
        if (!started && !knifePacketMap.isEmpty() && !knifeCutOrder.isEmpty()) {
            ++m_bladePasses;
            qCDebug(lcDorvik) << knifeCutOrder;
            const QString key = knifeCutOrder.first();
            advanceProgress(commandCountMap, key);
            if (!knifePacketMap.value(key).isEmpty() && groupSending) {
                takeCurrentTool();
                if (key == CutType::Base || key == CutType::PrintCut)
                    m_deviceFront->execCommand(kBladeTipAdjust);
                sendFirstScanPacket(knifePacketMap, key);
                if (!knifePacketMap.contains(key))
                    knifeCutOrder.removeFirst();
            }
        }
    }

    const QJsonObject step{{QStringLiteral("stepType"), 0}};
    qCDebug(lcDorvik).noquote() << "点击开始切割按钮：" << QJsonDocument(step).toJson(QJsonDocument::Compact)
                                << "commands" << totalCommandCount << "progress" << progressCommandBase << "key"
                                << currentGroupKey;
}
