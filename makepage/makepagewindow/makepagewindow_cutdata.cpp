// Cut data generation: the job's path texts become PLT texts per tool group
// and packet queues (maker-tag packets on K8 / K9, cut-file packages on K7).
// Runs on a pool thread; the queues are built in locals and installed under
// the job's lock only while the page exists and the job is still the same.

#include "makepagewindow.h"

#include "CNCTool.h"
#include "Common.h"
#include "CutTypes.h"
#include "JxTrafficLog.h"
#include "makepagewindow_toolsettings.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSemaphore>
#include <QThread>
#include <QtConcurrent>

namespace {

using makepage::KnifeSetting;
using makepage::knifeSettingOf;
using makepage::penCutTimes;

// One generated group: its queue (0..2 foil mid/big/min, 3 pen, 4 knife),
// key, PLT text and command count.
struct GeneratedGroup {
    int queue = 0;
    QString key;
    QString text;
    int count = 0;
};

QString plt(const QString& pathText, CNCDeviceType device, int toolType, int radius, int cutTimes, bool outline,
            float sharpAngle, float closure)
{
    std::string path = pathText.toUtf8().toStdString();
    return QString::fromStdString(CNCTool::getPLTString(path, device, CNCToolType(toolType), radius, cutTimes, outline,
                                                        sharpAngle, closure, {}, {}, true));
}

}  // namespace

int MakePageWindow::pltCommandCount(const QString& pltText)
{
    return pltText.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
}

QString MakePageWindow::closingPenUp(const QString& pltText)
{
    const QStringList pieces = pltText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (pieces.isEmpty() || !pieces.last().contains(QLatin1String("PD")))
        return QString();
    QString up = pieces.last();
    up.replace(QLatin1String("PD"), QLatin1String("PU"));
    return up + QLatin1Char(';');
}

QList<QByteArray> MakePageWindow::k7CutFile(const QString& text)
{
    return k7CutFileOf(m_deviceFront.get(), text);
}

QList<QByteArray> MakePageWindow::k7CutFileOf(MakeDeviceFront* front, const QString& text)
{
    QList<QByteArray> packets;
    packets.append(front->getFirstPackage(QStringLiteral("Dorvik_CUT_FILE_"), text.size()));
    const int chunk = front->linkKind() == 4 ? 41 : 200;
    const QByteArray bytes = text.toLatin1();
    int number = 2;
    for (int offset = 0; offset < bytes.size(); offset += chunk) {
        const bool last = offset + chunk >= bytes.size();
        packets.append(front->getOtherPackage(bytes.mid(offset, chunk), last ? 0 : number));
        number = number == 255 ? 2 : number + 1;
    }
    return packets;
}

bool MakePageWindow::CutDataEmIsEmpty()
{
    QMutexLocker lock(&m_cutShared->cutDataMutex);
    return penPacketMap.isEmpty() && foilBigPacketMap.isEmpty() && foilMidPacketMap.isEmpty()
           && foilMinPacketMap.isEmpty() && knifePacketMap.isEmpty();
}

void MakePageWindow::ProcessingCuttingData()
{
    runCutDataGeneration(this, m_cutShared);
}

QFuture<void> MakePageWindow::startCutDataGeneration()
{
    MakePageWindow* page = this;
    std::shared_ptr<CutJobShared> shared = m_cutShared;
    quint64 serial = 0;
    {
        QMutexLocker lock(&shared->cutDataMutex);
        serial = shared->serial;
    }
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [page, shared, serial]() { runCutDataGeneration(page, shared, serial); });
}

bool MakePageWindow::fetchGeometryFor(MakePageWindow* page, const std::shared_ptr<CutJobShared>& shared, int number,
                                      STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return jobAlive(shared) && page->fetchCutMaterGeometry(number, plate, paper);
    return readCardOnGuiThread(
        shared,
        [page, number](STRUCT_BASE_PLATE_DATA& p, STRUCT_PAPER_DATA& q) {
            return page->fetchCutMaterGeometry(number, p, q);
        },
        plate, paper);
}

bool MakePageWindow::jobAlive(const std::shared_ptr<CutJobShared>& shared)
{
    QMutexLocker lock(&shared->cutDataMutex);
    return shared->alive;
}

bool MakePageWindow::readCardOnGuiThread(const std::shared_ptr<CutJobShared>& shared,
                                         std::function<bool(STRUCT_BASE_PLATE_DATA&, STRUCT_PAPER_DATA&)> read,
                                         STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper)
{
    // The answer lives as long as either side needs it: a worker that gave up
    // leaves it to the GUI thread's late call.
    struct Answer {
        QSemaphore done;
        bool found = false;
        STRUCT_BASE_PLATE_DATA plate;
        STRUCT_PAPER_DATA paper;
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        app,
        [shared, answer, read]() {
            if (jobAlive(shared))
                answer->found = read(answer->plate, answer->paper);
            answer->done.release();
        },
        Qt::QueuedConnection);
    // The GUI thread answers between its events; once the page is gone or the
    // program closes it never will (closing waits for this very worker).
    while (!answer->done.tryAcquire(1, 50)) {
        if (!jobAlive(shared) || QCoreApplication::closingDown())
            return false;
    }
    if (answer->found) {
        plate = answer->plate;
        paper = answer->paper;
    }
    return answer->found;
}

void MakePageWindow::runCutDataGeneration(MakePageWindow* page, const std::shared_ptr<CutJobShared>& shared,
                                          std::optional<quint64> startSerial)
{
    CutDataInputs in;
    quint64 serial = 0;
    {
        QMutexLocker lock(&shared->cutDataMutex);
        if (!shared->alive || (startSerial && *startSerial != shared->serial))
            return;
        serial = shared->serial;
        in = page->cutDataInputs();
    }
    in.cardFound = fetchGeometryFor(page, shared, in.plateIndex, in.plate, in.paper);

    const Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        in.device = CNCDeviceK7;
    else if (common->currentMachineIsK8())
        in.device = CNCDeviceK8;
    else if (common->currentMachineIsK9())
        in.device = CNCDeviceK9;
    else
        return;
    in.guide = common->isGuide();

    const CutDataOutputs out = generateCutData(in);

    QMutexLocker lock(&shared->cutDataMutex);
    if (!shared->alive || shared->serial != serial)
        return;
    page->installCutData(out, in.device == CNCDeviceK7);
}

MakePageWindow::CutDataInputs MakePageWindow::cutDataInputs() const
{
    CutDataInputs in;
    in.order = knifeCutOrder;
    in.knifePaths = knifePathMap;
    in.tools = m_knifeSelectList;
    in.material = m_curMater;
    in.penPaths = penPathMap;
    in.foilMidPaths = foilMidPathMap;
    in.foilBigPaths = foilBigPathMap;
    in.foilMinPaths = foilMinPathMap;
    in.plateIndex = m_currentIndex;
    in.front = m_deviceFront;
    return in;
}

void MakePageWindow::installCutData(const CutDataOutputs& out, bool k7)
{
    if (!out.toolName.isEmpty())
        currentToolName = out.toolName;
    penPacketMap = out.penPackets;
    knifePacketMap = out.knifePackets;
    if (k7) {
        currFileProgress = 0;
        progressDone = 0;
        progressTotal = (knifePacketMap.size() + penPacketMap.size()) * 100;
    } else {
        foilMidPacketMap = out.foilMidPackets;
        foilBigPacketMap = out.foilBigPackets;
        foilMinPacketMap = out.foilMinPackets;
        foilMidCountMap = out.foilMidCounts;
        foilBigCountMap = out.foilBigCounts;
        foilMinCountMap = out.foilMinCounts;
        commandCountMap = out.commandCounts;
        totalCommandCount = out.totalCommandCount;
        progressCommandBase = 0;
    }
    if (out.printCutMerged) {
        knifeCutOrder.removeAll(CutType::PrintCut);
        knifePathMap.remove(CutType::PrintCut);
    }
}

namespace {

// The tools of a job in the order they are used: each stage takes the next
// one (none once they are used up) and the last one taken is remembered.
class ToolSequence {
public:
    explicit ToolSequence(QList<QPair<QString, QString>> tools) : m_tools(std::move(tools)) {}

    void take(QString& code, QString& name)
    {
        code.clear();
        name.clear();
        if (m_tools.isEmpty())
            return;
        const QPair<QString, QString> tool = m_tools.takeFirst();
        code = tool.first;
        name = tool.second;
        m_last = name;
        qCDebug(lcDorvik).noquote() << "当前使用刀具:" << name << ", 刀具编码:" << code;
    }
    const QString& last() const { return m_last; }

private:
    QList<QPair<QString, QString>> m_tools;
    QString m_last;
};

// K8 / K9 foil and pen stages: one group per colour, foil passes (middle,
// big, small) first, then the pens.
void appendFoilAndPenGroups(const MakePageWindow::CutDataInputs& in, ToolSequence& tools, int penTimes,
                            QList<GeneratedGroup>& groups)
{
    const QMap<QString, QStringList>* sources[] = {&in.foilMidPaths, &in.foilBigPaths, &in.foilMinPaths, &in.penPaths};
    for (int kind = 0; kind < 4; ++kind) {
        const QMap<QString, QStringList>& source = *sources[kind];
        if (source.isEmpty())
            continue;
        QString code, name;
        tools.take(code, name);
        const int toolType = kind < 3 ? MakePageWindow::toolCodeToCNCToolType(code) : CNCToolPen;
        const KnifeSetting setting = knifeSettingOf(in.material, name);
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            QString text;
            if (kind < 3) {
                for (const QString& path : it.value())
                    text += plt(path, in.device, toolType, setting.radius, setting.cutTimes, false, setting.sharpAngle,
                                setting.closure);
            } else {
                text = plt(it.value().join(QString()), in.device, CNCToolPen, 0, penTimes, false, 0.0f, 0.0f);
            }
            groups.append({kind, it.key(), text, MakePageWindow::pltCommandCount(text)});
        }
    }
}

// K7 pen stage: one group per colour, the scan of the marks in front of the
// first one, each closed with a pen-up.
void appendK7PenGroups(const MakePageWindow::CutDataInputs& in, const QString& scanText, int penTimes,
                       QList<GeneratedGroup>& groups)
{
    int k = 0;
    for (auto it = in.penPaths.cbegin(); it != in.penPaths.cend(); ++it, ++k) {
        const QString pen = plt(it.value().join(QString()), in.device, CNCToolPen, 0, penTimes, false, 0.0f, 0.0f);
        qCDebug(lcMachineTraffic).noquote() << pen;
        QString text = k == 0 ? scanText + pen : pen;
        text += MakePageWindow::closingPenUp(text);
        groups.append({3, it.key(), text, MakePageWindow::pltCommandCount(text)});
    }
}

// Knife stage: one group per cut type of the order, one tool each; the
// print-then-cut paths are cut with the base cut when both are there.
// Returns whether they were.
bool appendKnifeGroups(const MakePageWindow::CutDataInputs& in, ToolSequence& tools, const QString& scanText,
                       QList<GeneratedGroup>& groups)
{
    const bool k7 = in.device == CNCDeviceK7;
    bool merged = false;
    qCDebug(lcDorvik) << "刀具数据：" << in.order << in.knifePaths.keys();
    for (int i = 0; i < in.order.size(); ++i) {
        const QString& cutCode = in.order.at(i);
        if (cutCode == CutType::PrintCut && merged)
            continue;
        QString code, name;
        tools.take(code, name);
        if (!in.knifePaths.contains(cutCode))
            continue;
        const int toolType = MakePageWindow::toolCodeToCNCToolType(code);
        QString path = in.knifePaths.value(cutCode);
        if (cutCode == CutType::Base) {
            path += in.knifePaths.value(CutType::PrintCut);
            merged = true;
        }
        KnifeSetting setting = knifeSettingOf(in.material, name);
        if (k7 && toolType == CNCToolFineBlade)
            setting.radius = 20;
        if (k7 && in.guide && code == QLatin1String("FP1"))
            setting.sharpAngle = 0.6f;
        QString text = plt(path, in.device, toolType, setting.radius, setting.cutTimes, cutCode == CutType::PrintCut,
                           setting.sharpAngle, setting.closure);
        if (k7 && i == 0 && in.penPaths.isEmpty())
            text = scanText + text;
        groups.append({4, cutCode, text, MakePageWindow::pltCommandCount(text)});
    }
    return merged;
}

}  // namespace

MakePageWindow::CutDataOutputs MakePageWindow::generateCutData(const CutDataInputs& in)
{
    const bool k7 = in.device == CNCDeviceK7;
    CutDataOutputs out;
    ToolSequence tools(in.tools);

    // K7 print-then-cut: the scan of the marks goes in front of the first
    // text of the job.
    QString scanText;
    const auto makeScan = [&]() {
        if (!in.knifePaths.contains(CutType::PrintCut) || !in.cardFound)
            return;
        const K7ScanGeometry g = k7ScanGeometry(in.plate, in.paper);
        reportScan({}, {QPointF(g.x, g.y), QPointF(g.x, g.y + g.length), QPointF(g.x - g.width, g.y + g.length),
                        QPointF(g.x - g.width, g.y)});
        scanText = QString::fromStdString(CNCTool::getScanPLTString(g.x, g.y, g.width, g.length));
    };
    const int penTimes = penCutTimes(in.material);

    QList<GeneratedGroup> groups;
    if (!k7)
        appendFoilAndPenGroups(in, tools, penTimes, groups);
    if (k7 && !in.penPaths.isEmpty()) {
        QString code, name;
        tools.take(code, name);
        makeScan();
        appendK7PenGroups(in, scanText, penTimes, groups);
    }
    if (!in.knifePaths.isEmpty()) {
        if (k7 && in.penPaths.isEmpty())
            makeScan();
        out.printCutMerged = appendKnifeGroups(in, tools, scanText, groups);
    }
    out.toolName = tools.last();

    // K8 / K9 framing: closing pen-up on every group, "IN;" on the first
    // text of the job and "!PG;" on the last text actually generated (also
    // when the last code of the order was merged into the base cut).
    if (!k7) {
        for (int g = 0; g < groups.size(); ++g) {
            GeneratedGroup& group = groups[g];
            group.text += closingPenUp(group.text);
            if (g == 0)
                group.text.prepend(kCutTextStart);
            if (g == groups.size() - 1)
                group.text += kCutTextEnd;
        }
    }

    PacketQueue* queues[] = {&out.foilMidPackets, &out.foilBigPackets, &out.foilMinPackets, &out.penPackets,
                             &out.knifePackets};
    // Foil mid, big, min; pens and knives share the last.
    QMap<QString, int>* counts[] = {&out.foilMidCounts, &out.foilBigCounts, &out.foilMinCounts, &out.commandCounts};
    for (const GeneratedGroup& group : qAsConst(groups)) {
        QList<QByteArray> packets;
        if (k7) {
            qCDebug(lcMachineTraffic).noquote()
                << (group.queue == 3 ? "K7 画笔切割数据：" : "K7 刀具切割数据：") << group.text;
            packets = k7CutFileOf(in.front.get(), group.text);
            if (group.queue == 4)
                qCDebug(lcDorvik).noquote() << "m_cutPathPltDataMap=====================" << group.key;
        } else {
            // The cut texts are the user's designs: traffic lines only.
            if (group.queue == 1)
                qCDebug(lcMachineTraffic).noquote() << "K8 箔转印粗切割数据：" << group.text;
            else if (group.queue == 3)
                qCDebug(lcMachineTraffic).noquote() << "K8 画笔切割数据：" << group.text;
            else if (group.queue == 4)
                qCDebug(lcMachineTraffic).noquote() << "K8 刀具切割数据：" << group.key << group.text;
            else
                qCDebug(lcMachineTraffic).noquote() << group.text;
            packets = Common::Instance()->getPltData(QStringLiteral("TOVA"), group.text);
            (*counts[group.queue < 3 ? group.queue : 3])[group.key] = group.count;
            out.totalCommandCount += group.count;
        }
        (*queues[group.queue])[group.key] = packets;
    }
    return out;
}
