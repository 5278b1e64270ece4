// The K7 adapter against a transport that records every write: commands and
// their exact bytes, replies and the signals they raise, cut-data
// acknowledgement and resend, heartbeat suspension, firmware hand-off.
#include "TestSupport.h"

#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxDeviceManagerBase.h"
#include "device_adapter_k7.h"
#include "k7_frame_codec.h"
#include "device_manager.h"
#include "ymodemfiletransmit.h"

#include <QMetaMethod>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

using namespace Jxen;

namespace {

const QByteArray kKey("0123456789abcdef");

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Records every write instead of sending it; reports an open link.
class RecordingTransport : public JxDeviceManagerBase {
public:
    struct Write {
        QByteArray bytes;
        bool keepAlive;
    };
    bool isDeviceConnected() const override { return connected; }
    bool sendData(const QByteArray& bytes, bool keepAlive) override
    {
        writes.append({bytes, keepAlive});
        return true;
    }
    bool connected = true;
    QList<Write> writes;
};

// The plain message inside a frame, padding removed.
QByteArray plainOf(const QByteArray& frame)
{
    if (frame.size() < 22 || !frame.startsWith(hex("5aa5")) || !frame.endsWith(hex("0d0a")))
        return QByteArray("<not a frame: ") + frame.toHex() + ">";
    bool ok = false;
    QByteArray plain = K7::decryptECB(frame.mid(4, frame.size() - 6), kKey, &ok);
    if (!ok)
        return QByteArray("<undecipherable>");
    plain.chop(quint8(plain.back()));
    return plain;
}

// What the cutter would send for a plain reply.
QByteArray replyFrame(const QByteArray& plain)
{
    return K7::envelope(K7::encryptECB(plain, kKey));
}

// Records every signal of the adapter (its own and the base's) as
// "name(arg,arg)" texts.
class SignalRecorder {
public:
    explicit SignalRecorder(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = DeviceAdapterBase::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
                continue;
            m_spies.push_back({method.name(), std::make_unique<QSignalSpy>(
                                                  object, (QByteArray("2") + method.methodSignature()).constData())});
        }
    }
    QStringList emitted() const
    {
        QStringList out;
        for (const auto& entry : m_spies) {
            for (const QList<QVariant>& args : *entry.spy) {
                QStringList texts;
                for (const QVariant& arg : args)
                    texts << arg.toString();
                out << QString::fromLatin1(entry.name) + "(" + texts.join(",") + ")";
            }
        }
        out.sort();
        return out;
    }
    void clear()
    {
        for (auto& entry : m_spies)
            entry.spy->clear();
    }

private:
    struct Entry {
        QByteArray name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Entry> m_spies;
};

struct CommandCase {
    const char* name;
    std::function<bool(DeviceAdapterK7&)> call;
    QByteArray plain;  // header and payload, without check bytes
    int state;         // request state afterwards, -1: unchanged
};

const std::vector<CommandCase>& commandCases()
{
    static const std::vector<CommandCase> cases = {
        {"getSNNumber", [](DeviceAdapterK7& a) { return a.getSNNumber(true); }, hex("aa00790000"), 4},
        {"setSNNumber cuts 20 bytes to 15", [](DeviceAdapterK7& a) { return a.setSNNumber("ABCDEFGHIJKLMNOPQRST"); },
         hex("bb00790f00") + QByteArray("ABCDEFGHIJKLMNO"), 5},
        {"setSNNumber pads 3 bytes", [](DeviceAdapterK7& a) { return a.setSNNumber("K71"); },
         hex("bb00790f00") + QByteArray("K71") + QByteArray(12, '\0'), 5},
        {"getFirmwareVersion", [](DeviceAdapterK7& a) { return a.getFirmwareVersion(); }, hex("aa007a0000"), 6},
        {"prepareUpgradeFirmware", [](DeviceAdapterK7& a) { return a.prepareUpgradeFirmware("/nowhere.bin"); },
         hex("bb00470000"), 9},
        {"readFeedPaperSwitchState", [](DeviceAdapterK7& a) { return a.readFeedPaperSwitchState(); }, hex("aa00390000"),
         12},
        {"requestReadyFeedPaper 300 high byte first", [](DeviceAdapterK7& a) { return a.requestReadyFeedPaper(300); },
         hex("bb00590200012c"), 13},
        {"requestCancelFeedPaper", [](DeviceAdapterK7& a) { return a.requestCancelFeedPaper(); }, hex("bb00680000"),
         15},
        {"requestPaperEjection", [](DeviceAdapterK7& a) { return a.requestPaperEjection(); }, hex("bb00660002"), 16},
        {"requestPaperEjectionRightNow", [](DeviceAdapterK7& a) { return a.requestPaperEjectionRightNow(); },
         hex("bb006a0000"), 17},
        {"requestReadyCutPause declares 2, sends none", [](DeviceAdapterK7& a) { return a.requestReadyCutPause(); },
         hex("bb00630200"), 25},
        {"setCuttingHead", [](DeviceAdapterK7& a) { return a.setCuttingHead(2); }, hex("bb0048010002"), 18},
        {"checkBladeCode", [](DeviceAdapterK7& a) { return a.checkBladeCode(); }, hex("aa00530000"), 21},
        {"setBladeCode AB", [](DeviceAdapterK7& a) { return a.setBladeCode("AB"); }, hex("bb0053040000004142"), 22},
        {"setBladeCode 4 characters", [](DeviceAdapterK7& a) { return a.setBladeCode("K7b1"); },
         hex("bb00530400") + QByteArray("K7b1"), 22},
        {"setCuttingToolType", [](DeviceAdapterK7& a) { return a.setCuttingToolType(1); }, hex("bb0052010001"), 19},
        {"setCuttingToolPressure 300 low byte first", [](DeviceAdapterK7& a) { return a.setCuttingToolPressure(300); },
         hex("bb001102002c01"), 20},
        {"requestReadyCut", [](DeviceAdapterK7& a) { return a.requestReadyCut(); }, hex("bb00610000"), 23},
        {"sendCalibraData", [](DeviceAdapterK7& a) { return a.sendCalibraData(); }, hex("bb00510000"), -1},
        {"readCalibraStatus", [](DeviceAdapterK7& a) { return a.readCalibraStatus(); }, hex("aa00460000"), -1},
        {"readEccentricToolRadius", [](DeviceAdapterK7& a) { return a.readEccentricToolRadius(); }, hex("aa00560000"),
         -1},
        {"setEccentricToolRadius 300 high byte first", [](DeviceAdapterK7& a) { return a.setEccentricToolRadius(300); },
         hex("bb00560200012c"), -1},
        {"CameraCalibration", [](DeviceAdapterK7& a) { return a.CameraCalibration(); }, hex("bb00270000"), -1},
        {"readCameraCalibrationStatus", [](DeviceAdapterK7& a) { return a.readCameraCalibrationStatus(); },
         hex("aa00320000"), -1},
    };
    return cases;
}

}  // namespace

class TestDeviceK7Adapter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linkKeyComesFromTheSetting();
    void commands_data();
    void commands();
    void commandsWithoutTransportSendNothing();
    void commandsWithoutKeySendNothing();
    void setBladeCodeRefusesCodesItCannotSend_data();
    void setBladeCodeRefusesCodesItCannotSend();
    void machineStatusIsSentAfterADelay();
    void stopUpgradeSendsOneRawByte();

    void replies_data();
    void replies();
    void shortRepliesAreDropped_data();
    void shortRepliesAreDropped();
    void malformedFramesAreDroppedAndTheNextDecodes_data();
    void malformedFramesAreDroppedAndTheNextDecodes();
    void replyStates();
    void refusedFeedCancelsByItself();
    void aChunkStartingWithCIsNeverFramed();
    void aFrameContinuingWithCIsNotLost();

    void acknowledgements_data();
    void acknowledgements();
    void resendsThenGivesUp();
    void lateAcknowledgementClearsTheCount();
    void nextJobGetsItsResendsAfterAGiveUp();
    void packagesLeaveTheReceiveBufferAlone();

    void heartbeat();
    void heartbeatKeepsAHalfReceivedReply();

    void firmwareHandOff();
    void firmwareRequestBeforeAcceptance();
    void sendBetweenAcceptanceAndRequestCancelsTheHandOff();
    void firmwareFileMissing();
    void firmwareRequestOutsideAnUpgradeIsIgnored();
    void firmwareRequestBehindAHalfReceivedFrame();

private:
    std::unique_ptr<RecordingTransport> m_transport;
    std::unique_ptr<DeviceAdapterK7> m_adapter;
    QList<QByteArray> plainWrites() const;
};

void TestDeviceK7Adapter::init()
{
    m_transport = std::make_unique<RecordingTransport>();
    m_adapter = std::make_unique<DeviceAdapterK7>(m_transport.get(), kKey);
}

void TestDeviceK7Adapter::cleanup()
{
    m_adapter.reset();
    m_transport.reset();
}

QList<QByteArray> TestDeviceK7Adapter::plainWrites() const
{
    QList<QByteArray> out;
    for (const auto& write : m_transport->writes)
        out << plainOf(write.bytes);
    return out;
}

void TestDeviceK7Adapter::linkKeyComesFromTheSetting()
{
    JxConfigManager::instance()->setValue(DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(kKey));
    DeviceAdapterK7 configured(m_transport.get());
    QVERIFY(configured.hasValidLinkKey());
    QVERIFY(configured.getSNNumber());
    QCOMPARE(plainOf(m_transport->writes.value(0).bytes), hex("aa00790000") + K7::checkCode(hex("aa00790000"), kKey));

    JxConfigManager::instance()->remove(DeviceAdapterK7::linkKeySettingName());
    DeviceAdapterK7 unconfigured(m_transport.get());
    QVERIFY(!unconfigured.hasValidLinkKey());
}

void TestDeviceK7Adapter::commands_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(commandCases().size()); ++i)
        QTest::newRow(commandCases()[size_t(i)].name) << i;
}

void TestDeviceK7Adapter::commands()
{
    QFETCH(int, index);
    const CommandCase& c = commandCases()[size_t(index)];
    QVERIFY(c.call(*m_adapter));
    QCOMPARE(m_transport->writes.size(), 1);
    QCOMPARE(m_transport->writes[0].keepAlive, false);
    QCOMPARE(plainOf(m_transport->writes[0].bytes), c.plain + K7::checkCode(c.plain, kKey));
    QCOMPARE(m_adapter->requestState(), c.state < 0 ? 0 : c.state);
}

void TestDeviceK7Adapter::commandsWithoutTransportSendNothing()
{
    CutReportContext::clear();
    DeviceAdapterK7 adapter(nullptr, kKey);
    for (const CommandCase& c : commandCases())
        QVERIFY2(!c.call(adapter), c.name);
    QVERIFY(!adapter.getMachineStatus());
    QVERIFY(!adapter.stopUpgradeFirmware());
    QVERIFY(!adapter.sendCuttingData(adapter.getFirstPackage("Dorvik_CUT_FILE_", 10)));
    adapter.setHeartbeatSuspended(false);
    QVERIFY(!adapter.getHeartbeatPacket());
    QCOMPARE(adapter.requestState(), 0);
    // The ready-to-feed command records its report keys even so.
    QCOMPARE(CutReportContext::get("cut_width"), QString("0"));
    QCOMPARE(CutReportContext::get("cut_length"), QString("300"));
}

void TestDeviceK7Adapter::commandsWithoutKeySendNothing()
{
    DeviceAdapterK7 adapter(m_transport.get(), QByteArray("too short"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no valid link key"));
    QVERIFY(!adapter.getSNNumber());
    // The first heartbeat finds the connection of no use and says so once.
    QSignalSpy refused(&adapter, &DeviceAdapterK7::sig_linkKeyRefused);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be used.*no link key"));
    QVERIFY(!adapter.getHeartbeatPacket());
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(0).toBool(), true);
    QVERIFY(m_transport->writes.isEmpty());
}

void TestDeviceK7Adapter::setBladeCodeRefusesCodesItCannotSend_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << QString();
    QTest::newRow("5 characters") << QString("ABCDE");
}

void TestDeviceK7Adapter::setBladeCodeRefusesCodesItCannotSend()
{
    QFETCH(QString, code);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("blade code"));
    QVERIFY(!m_adapter->setBladeCode(code));
    QVERIFY(m_transport->writes.isEmpty());
}

void TestDeviceK7Adapter::machineStatusIsSentAfterADelay()
{
    QVERIFY(m_adapter->getMachineStatus());
    QCOMPARE(m_adapter->requestState(), 3);
    QVERIFY(m_transport->writes.isEmpty());
    QVERIFY(testsupport::waitUntil([&] { return !m_transport->writes.isEmpty(); }));
    QCOMPARE(plainWrites(), QList<QByteArray>{hex("aa00200000") + hex("0bbf")});
}

void TestDeviceK7Adapter::stopUpgradeSendsOneRawByte()
{
    QVERIFY(m_adapter->prepareUpgradeFirmware("/nowhere.bin"));
    QVERIFY(m_adapter->isHeartbeatSuspended());
    m_transport->writes.clear();
    QVERIFY(m_adapter->stopUpgradeFirmware());
    QCOMPARE(m_transport->writes.size(), 1);
    QCOMPARE(m_transport->writes[0].bytes, hex("04"));
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    QVERIFY(!m_adapter->getBleVersion());
    QCOMPARE(m_transport->writes.size(), 1);
}

void TestDeviceK7Adapter::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("signals_");
    // Plain replies: type, 00, id, length (2), status, result, data...
    // sig_cutReport is the base's cut report (reportCutLog).
    QTest::newRow("AA 20 unfinished job") << hex("aa0020010001") << QStringList{"sig_continueCutWhenReconnect(true)"};
    QTest::newRow("AA 20 nothing to continue")
        << hex("aa0020010000") << QStringList{"sig_continueCutWhenReconnect(false)"};
    QTest::newRow("AA 32 raises nothing") << hex("aa00320100000001") << QStringList{};
    QTest::newRow("AA 39 paper") << hex("aa00390100000001") << QStringList{"sig_feedPaperSwitchStatus(true)"};
    QTest::newRow("AA 39 no paper") << hex("aa00390100000002") << QStringList{"sig_feedPaperSwitchStatus(false)"};
    QTest::newRow("AA 39 unknown") << hex("aa00390100000003") << QStringList{};
    QTest::newRow("AA 45 progress") << hex("aa0045010000002a") << QStringList{"sig_updateCutCurrRate(42,false)"};
    QTest::newRow("AA 46 calibrated") << hex("aa00460100000001") << QStringList{"sig_readCalibraStatus(true)"};
    QTest::newRow("AA 46 not calibrated") << hex("aa00460100000000") << QStringList{"sig_readCalibraStatus(false)"};
    QTest::newRow("AA 53 no blade") << hex("aa00530200000000") << QStringList{"sig_checkCuttingHead()"};
    QTest::newRow("AA 53 blade AB") << hex(
        "aa005304000000"
        "00004142") << QStringList{"sig_checkCuttingHead(AB)"};
    QTest::newRow("AA 56 radius") << hex(
        "aa00560200000001"
        "2c") << QStringList{"sig_eccentricToolRadius(300)"};
    QTest::newRow("AA 60 ready") << hex("aa00600100000001") << QStringList{"sig_readyPaperSuccess(true)"};
    QTest::newRow("AA 60 paper too short")
        << hex("aa00600100000002") << QStringList{"sig_cutReport()", "sig_readyPaperSuccess(false)"};
    QTest::newRow("AA 60 result 3") << hex("aa00600100000003") << QStringList{"sig_cuttingStatus(5,0)"};
    QTest::newRow("AA 60 other") << hex("aa00600100000009") << QStringList{};
    QTest::newRow("AA 62 start key") << hex("aa00620000") << QStringList{"sig_responseStartCut()"};
    QTest::newRow("AA 63 pause key") << hex("aa00630000") << QStringList{"sig_pauseCutting()"};
    QTest::newRow("AA 64 continue key") << hex("aa00640000") << QStringList{"sig_continueCutting()"};
    QTest::newRow("AA 67 finished") << hex("aa00670100000001") << QStringList{"sig_cuttingStatus(1,0)"};
    QTest::newRow("AA 67 scan failed") << hex("aa00670100000002")
                                       << QStringList{"sig_cutReport()", "sig_cuttingStatus(2,0)"};
    QTest::newRow("AA 67 cancelled") << hex("aa00670100000003")
                                     << QStringList{"sig_cutReport()", "sig_cuttingStatus(3,0)"};
    QTest::newRow("AA 67 fault limit switch")
        << hex("aa0067020000000406") << QStringList{"sig_cutReport()", "sig_cuttingStatus(4,6)"};
    QTest::newRow("AA 67 unknown fault") << hex("aa0067020000000409")
                                         << QStringList{"sig_cutReport()", "sig_cuttingStatus(4,9)"};
    QTest::newRow("AA 67 other result") << hex("aa00670100000007") << QStringList{};
    QTest::newRow("AA 69 ejected") << hex("aa00690000") << QStringList{"sig_requestPaperEjectionSuccess()"};
    QTest::newRow("AA 79 serial cut at 15")
        << hex("aa00790f000000") + QByteArray("SN0123456789ABCDEF") << QStringList{"sig_transportSN(SN0123456789ABC)"};
    QTest::newRow("AA 79 serial up to zero")
        << hex("aa00790f000000") + QByteArray("K7SN01") + QByteArray(9, '\0') << QStringList{"sig_transportSN(K7SN01)"};
    QTest::newRow("AA 7A drops every v") << hex("aa007a06000000") + QByteArray("V1.2v3")
                                         << QStringList{"sig_transportFirmwareVersion(1.23)"};
    QTest::newRow("AA 7C feeding") << hex("aa007c0100000001") << QStringList{"sig_feedPaperStatus(true)"};
    QTest::newRow("AA 7C ejecting") << hex("aa007c0100000000") << QStringList{"sig_feedPaperStatus(false)"};
    QTest::newRow("AA 49 heartbeat answer") << hex("aa00490000") << QStringList{};
    QTest::newRow("AA unknown id") << hex("aa00990100000001") << QStringList{};
    QTest::newRow("BB 11 ok") << hex(
        "bb0011000000"
        "00") << QStringList{"sig_setCuttingToolPressureSuccess(true)"};
    QTest::newRow("BB 11 refused") << hex(
        "bb0011000000"
        "01") << QStringList{"sig_setCuttingToolPressureSuccess(false)"};
    QTest::newRow("BB 27 ok") << hex(
        "bb0027000000"
        "00") << QStringList{"sig_cameraCalibrationSuccess(true)"};
    QTest::newRow("BB 48 refused") << hex(
        "bb0048000000"
        "02") << QStringList{"sig_setCuttingHeadSuccess(false)"};
    QTest::newRow("BB 51 ok") << hex(
        "bb0051000000"
        "00") << QStringList{"sig_setRBCalibraSuccess(true)"};
    QTest::newRow("BB 52 ok") << hex(
        "bb0052000000"
        "00") << QStringList{"sig_setCuttingToolTypeSuccess(true)"};
    QTest::newRow("BB 56 refused") << hex(
        "bb0056000000"
        "01") << QStringList{"sig_setEccentricToolRadiusSuccess(false)"};
    QTest::newRow("BB 61 ok") << hex(
        "bb0061000000"
        "00") << QStringList{"sig_requestReadyCutSuccess(true)"};
    QTest::newRow("BB 61 refused") << hex(
        "bb0061000000"
        "01") << QStringList{"sig_requestReadyCutSuccess(false)"};
    QTest::newRow("BB 66 raises nothing")
        << hex("bb0066000000"
               "00")
        << QStringList{};
    QTest::newRow("BB 68 result not read")
        << hex("bb0068000000"
               "07")
        << QStringList{"sig_cancelFeedPaperSuccess()"};
    QTest::newRow("BB 6A result not read")
        << hex("bb006a000000"
               "07")
        << QStringList{"sig_requestPaperEjectionRightNowSuccess()"};
    QTest::newRow("BB 47 raises nothing")
        << hex("bb0047000000"
               "00")
        << QStringList{};
    QTest::newRow("BB unknown id") << hex(
        "bb0099000000"
        "00") << QStringList{};
    QTest::newRow("CC other id") << hex(
        "cc0231000000"
        "00") << QStringList{};
}

void TestDeviceK7Adapter::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, signals_);
    SignalRecorder recorder(m_adapter.get());
    m_adapter->parseData(replyFrame(reply));
    QCOMPARE(recorder.emitted(), signals_);
    QVERIFY(m_transport->writes.isEmpty());
    QVERIFY(m_adapter->receiveBuffer().isEmpty());
}

void TestDeviceK7Adapter::shortRepliesAreDropped_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("signals_");
    for (const char* text : {"aa",           "aa0045",           "aa0046000000", "aa005600000000",   "aa00560000000001",
                             "aa0067000000", "aa00670100000004", "aa0053",       "aa00530400000000", "aa00790f00",
                             "aa007a0600",   "aa007c",           "aa0032",       "aa0039000000",     "aa00600000",
                             "bb0011000000", "bb0061",           "bb0048",       "cc0130000000",     "dd"}) {
        QTest::newRow(text) << hex(text) << QStringList{};
    }
    QTest::newRow("AA 20 too short says nothing to continue")
        << hex("aa0020") << QStringList{"sig_continueCutWhenReconnect(false)"};
}

void TestDeviceK7Adapter::shortRepliesAreDropped()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, signals_);
    SignalRecorder recorder(m_adapter.get());
    m_adapter->setHeartbeatSuspended(true);
    m_adapter->parseDeviceResponseDetailData(reply);
    QCOMPARE(recorder.emitted(), signals_);
    // AA 67 too short to read its result changes nothing either.
    QVERIFY(m_adapter->isHeartbeatSuspended());
    QVERIFY(m_transport->writes.isEmpty());
}

void TestDeviceK7Adapter::malformedFramesAreDroppedAndTheNextDecodes_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("warning");
    // Cipher text of 17 bytes (not whole blocks) and a frame that deciphers to
    // garbage padding.
    QTest::newRow("not whole blocks") << K7::envelope(QByteArray(17, 'x')) << "not a whole number of blocks";
    QTest::newRow("bad padding") << K7::envelope(K7::encryptECB(QByteArray(16, '\0'), kKey).left(16)) << "well padded";
    QTest::newRow("encrypted under another key")
        << K7::envelope(K7::encryptECB(QByteArray(3, 'x'), QByteArray("fedcba9876543210"))) << "well padded";
}

void TestDeviceK7Adapter::malformedFramesAreDroppedAndTheNextDecodes()
{
    QFETCH(QByteArray, bad);
    QFETCH(QString, warning);
    SignalRecorder recorder(m_adapter.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    m_adapter->parseData(bad + replyFrame(hex("aa00620000")));
    QCOMPARE(recorder.emitted(), QStringList{"sig_responseStartCut()"});
}

void TestDeviceK7Adapter::replyStates()
{
    // AA 79 and AA 7A end only their own request.
    m_adapter->getSNNumber();
    m_adapter->parseData(replyFrame(hex("aa00790f000000") + QByteArray("X")));
    QCOMPARE(m_adapter->requestState(), 1);
    m_adapter->readFeedPaperSwitchState();
    m_adapter->parseData(replyFrame(hex("aa00790f000000") + QByteArray("X")));
    QCOMPARE(m_adapter->requestState(), 12);
    m_adapter->getFirmwareVersion();
    m_adapter->parseData(replyFrame(hex("aa007a06000000") + QByteArray("1.0")));
    QCOMPARE(m_adapter->requestState(), 1);

    // BB 59 accepted while the feed is requested.
    m_adapter->requestReadyFeedPaper(200);
    m_adapter->parseData(replyFrame(hex("bb005900000000")));
    QCOMPARE(m_adapter->requestState(), 14);
    // BB 61 accepted; pause and continue reports.
    m_adapter->parseData(replyFrame(hex("bb006100000000")));
    QCOMPARE(m_adapter->requestState(), 24);
    m_adapter->parseData(replyFrame(hex("aa00630000")));
    QCOMPARE(m_adapter->requestState(), 25);
    m_adapter->parseData(replyFrame(hex("aa00640000")));
    QCOMPARE(m_adapter->requestState(), 26);
    // Set replies end their request.
    m_adapter->setCuttingHead(1);
    m_adapter->parseData(replyFrame(hex("bb004800000000")));
    QCOMPARE(m_adapter->requestState(), 1);
    QCOMPARE(m_adapter->currentHead(), 1);
}

void TestDeviceK7Adapter::refusedFeedCancelsByItself()
{
    m_adapter->requestReadyFeedPaper(500);
    m_transport->writes.clear();
    SignalRecorder recorder(m_adapter.get());
    m_adapter->parseData(replyFrame(hex("bb005900000001")));
    QCOMPARE(plainWrites(), QList<QByteArray>{hex("bb00680000") + K7::checkCode(hex("bb00680000"), kKey)});
    QCOMPARE(m_adapter->requestState(), 15);
    QCOMPARE(recorder.emitted(), QStringList{});
}

void TestDeviceK7Adapter::aChunkStartingWithCIsNeverFramed()
{
    SignalRecorder recorder(m_adapter.get());
    m_adapter->parseData(QByteArray("C") + replyFrame(hex("aa00620000")));
    QCOMPARE(recorder.emitted(), QStringList{});
    QVERIFY(m_adapter->receiveBuffer().isEmpty());
}

void TestDeviceK7Adapter::aFrameContinuingWithCIsNotLost()
{
    // Find a progress report whose frame holds the byte 0x43 after its start,
    // and split the frame right before that byte.
    QByteArray frame;
    int at = -1;
    int value = 0;
    for (; value < 256 && at < 0; ++value) {
        frame = replyFrame(hex("aa00450100000000").left(7) + QByteArray(1, char(value)));
        at = frame.indexOf('C', 1);
    }
    QVERIFY(at > 0);
    SignalRecorder recorder(m_adapter.get());
    m_adapter->parseData(frame.left(at));
    m_adapter->parseData(frame.mid(at));
    QCOMPARE(recorder.emitted(), QStringList{QString("sig_updateCutCurrRate(%1,false)").arg(value - 1)});
}

void TestDeviceK7Adapter::acknowledgements_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("signals_");
    QTest::newRow("0 accepted") << 0 << QStringList{"sig_sendCuttingDataSuccess(true)"};
    QTest::newRow("5 accepted") << 5 << QStringList{"sig_sendCuttingDataSuccess(true)"};
    QTest::newRow("1 refused") << 1 << QStringList{"sig_cuttingStatus(4,0)"};
    QTest::newRow("255 refused") << 255 << QStringList{"sig_cuttingStatus(4,0)"};
}

void TestDeviceK7Adapter::acknowledgements()
{
    QFETCH(int, result);
    QFETCH(QStringList, signals_);
    m_adapter->setResendInterval(60000);
    QVERIFY(m_adapter->sendCuttingData(m_adapter->getOtherPackage("IN;", 2)));
    QCOMPARE(m_adapter->requestState(), 27);
    QVERIFY(m_adapter->isResendTimerActive());
    SignalRecorder recorder(m_adapter.get());
    m_adapter->parseData(replyFrame(hex("cc02300200") + QByteArray(1, '\0') + QByteArray(1, char(result))));
    QCOMPARE(recorder.emitted(), signals_);
    QVERIFY(!m_adapter->isResendTimerActive());
}

void TestDeviceK7Adapter::resendsThenGivesUp()
{
    QCOMPARE(m_adapter->resendInterval(), 3000);
    m_adapter->setResendInterval(40);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    const QByteArray packet = m_adapter->getOtherPackage("IN;", 2);
    // The caller sends the same packet again on every resend request.
    connect(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData, this, [&] { m_adapter->sendCuttingData(packet); });
    QVERIFY(m_adapter->sendCuttingData(packet));
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(resend.count(), 3);
    QCOMPARE(status.takeFirst(), (QList<QVariant>{4, 0}));
    QCOMPARE(m_transport->writes.size(), 4);
    for (const auto& write : m_transport->writes)
        QCOMPARE(write.bytes, packet);
    QVERIFY(!m_adapter->isResendTimerActive());
    QVERIFY(testsupport::letTimersFire(150));
    QCOMPARE(resend.count(), 3);
    QCOMPARE(status.count(), 0);
}

void TestDeviceK7Adapter::lateAcknowledgementClearsTheCount()
{
    m_adapter->setResendInterval(40);
    QSignalSpy success(m_adapter.get(), &DeviceAdapterK7::sig_sendCuttingDataSuccess);
    const QByteArray packet = m_adapter->getOtherPackage("IN;", 2);
    // The second resend request is answered at once: the packet goes again
    // and its acknowledgement follows, whatever the clock does meanwhile.
    int resends = 0;
    int countBeforeAnswer = -1;
    connect(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData, this, [&] {
        if (++resends != 2)
            return;
        // A resend does not clear the count...
        m_adapter->sendCuttingData(packet);
        countBeforeAnswer = m_adapter->resendCount();
        // ... an acknowledgement does, and stops the timer.
        m_adapter->parseData(
            replyFrame(hex("cc0230020000"
                           "00")));
    });
    QVERIFY(m_adapter->sendCuttingData(packet));
    QVERIFY(testsupport::waitForSignal(success));
    QCOMPARE(success.count(), 1);
    QCOMPARE(countBeforeAnswer, 2);
    QCOMPARE(m_adapter->resendCount(), 0);
    QVERIFY(!m_adapter->isResendTimerActive());
    QCOMPARE(resends, 2);
}

void TestDeviceK7Adapter::nextJobGetsItsResendsAfterAGiveUp()
{
    m_adapter->setResendInterval(30);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    QVERIFY(m_adapter->sendCuttingData(m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 3)));
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(resend.count(), 3);
    // A new job after the give-up asks for resends again before giving up.
    QVERIFY(m_adapter->sendCuttingData(m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 3)));
    QVERIFY(testsupport::waitForSignal(status, 2, 10000));
    QCOMPARE(resend.count(), 6);
}

void TestDeviceK7Adapter::packagesLeaveTheReceiveBufferAlone()
{
    const QByteArray half = replyFrame(hex("aa00620000")).left(9);
    m_adapter->parseData(half);
    m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 1000);
    m_adapter->getOtherPackage(QByteArray(41, 'a'), 3);
    QCOMPARE(m_adapter->receiveBuffer(), half);
    QVERIFY(m_transport->writes.isEmpty());
    // The package frames themselves.
    const QByteArray first = m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 1000);
    QCOMPARE(first.size(), 38);
    QCOMPARE(plainOf(first), K7::firstPackagePlain("Dorvik_CUT_FILE_", 1000));
    QCOMPARE(m_adapter->getOtherPackage(QByteArray(200, 'a'), 2).size(), 214);
    QCOMPARE(plainOf(m_adapter->getOtherPackage(QByteArray(41, 'a'), 258)),
             K7::otherPackagePlain(QByteArray(41, 'a'), 2));
}

void TestDeviceK7Adapter::heartbeat()
{
    QVERIFY(m_adapter->getHeartbeatPacket());
    QCOMPARE(m_transport->writes.size(), 1);
    QCOMPARE(m_transport->writes[0].keepAlive, true);
    QCOMPARE(plainOf(m_transport->writes[0].bytes), hex("aa00490000a89b"));

    // Suspended from the first package of a job ...
    m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 10);
    QVERIFY(m_adapter->getHeartbeatPacket());
    QCOMPARE(m_transport->writes.size(), 1);
    // ... until the job-end report, whatever its result.
    m_adapter->parseData(replyFrame(hex("aa00670100000003")));
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    QVERIFY(m_adapter->getHeartbeatPacket());
    QCOMPARE(m_transport->writes.size(), 2);
    // The device manager's restore clears it as well.
    m_adapter->getFirstPackage("Dorvik_CUT_FILE_", 10);
    m_adapter->setHeartbeatSuspended(false);
    QVERIFY(m_adapter->getHeartbeatPacket());
    QCOMPARE(m_transport->writes.size(), 3);
}

void TestDeviceK7Adapter::heartbeatKeepsAHalfReceivedReply()
{
    SignalRecorder recorder(m_adapter.get());
    const QByteArray reply = replyFrame(hex("aa0045010000003c"));
    m_adapter->parseData(reply.left(10));
    QVERIFY(m_adapter->getHeartbeatPacket());
    QVERIFY(m_adapter->getSNNumber());
    m_adapter->parseData(reply.mid(10));
    QCOMPARE(recorder.emitted(), QStringList{"sig_updateCutCurrRate(60,false)"});
}

void TestDeviceK7Adapter::firmwareHandOff()
{
    // The sender itself talks to the device manager (the whole transfer is in
    // the simulated-machine test); here the manager has no machine, so the
    // sender is made but cannot start.
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2500, 'f'));
    }
    QSignalSpy progress(m_adapter.get(), &DeviceAdapterK7::sig_updateFirmwareProgress);
    QSignalSpy finished(m_adapter.get(), &DeviceAdapterK7::sig_updateFirmwareFinished);

    QVERIFY(m_adapter->prepareUpgradeFirmware(path));
    QCOMPARE(m_adapter->firmwarePath(), path);
    QCOMPARE(m_adapter->requestState(), 9);
    QVERIFY(!m_adapter->isUpgradeAccepted());
    m_adapter->parseData(replyFrame(hex("bb004700000000")));
    QVERIFY(m_adapter->isUpgradeAccepted());
    // A heartbeat tick now must not withdraw the acceptance.
    QVERIFY(m_adapter->getHeartbeatPacket());
    QVERIFY(m_adapter->isUpgradeAccepted());
    m_transport->writes.clear();

    QVERIFY(!DeviceManager::instance().isDeviceConnected());
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestState(), 11);
    QVERIFY(m_adapter->firmwareTransmit() != nullptr);
    // Not started: the heartbeat runs again and the sender goes away; nothing
    // is reported as finished and nothing reaches this adapter's transport.
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    QVERIFY(testsupport::waitUntil([&] { return m_adapter->firmwareTransmit() == nullptr; }));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(progress.count(), 0);
    QVERIFY(m_transport->writes.isEmpty());
}

void TestDeviceK7Adapter::firmwareRequestBeforeAcceptance()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("firmware");
    }
    QVERIFY(m_adapter->prepareUpgradeFirmware(path));
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestState(), 10);
    QVERIFY(m_adapter->firmwareTransmit() == nullptr);
    // The reassembly of the acceptance is followed by the hand-off check.
    m_adapter->parseData(replyFrame(hex("bb004700000000")));
    QCOMPARE(m_adapter->requestState(), 11);
    QVERIFY(m_adapter->firmwareTransmit() != nullptr);
}

void TestDeviceK7Adapter::sendBetweenAcceptanceAndRequestCancelsTheHandOff()
{
    QVERIFY(m_adapter->prepareUpgradeFirmware("/nowhere.bin"));
    m_adapter->parseData(replyFrame(hex("bb004700000000")));
    QVERIFY(m_adapter->isUpgradeAccepted());
    // A command that leaves the request state alone still withdraws it.
    QVERIFY(m_adapter->sendCalibraData());
    QVERIFY(!m_adapter->isUpgradeAccepted());
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestState(), 10);
    QVERIFY(m_adapter->firmwareTransmit() == nullptr);
}

void TestDeviceK7Adapter::firmwareFileMissing()
{
    QSignalSpy progress(m_adapter.get(), &DeviceAdapterK7::sig_updateFirmwareProgress);
    QSignalSpy finished(m_adapter.get(), &DeviceAdapterK7::sig_updateFirmwareFinished);
    QVERIFY(m_adapter->prepareUpgradeFirmware("/nowhere/fw.bin"));
    QVERIFY(m_adapter->isHeartbeatSuspended());
    m_adapter->parseData(replyFrame(hex("bb004700000000")));
    m_adapter->parseData("C");
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_adapter->isHeartbeatSuspended());
}

void TestDeviceK7Adapter::firmwareRequestOutsideAnUpgradeIsIgnored()
{
    m_adapter->getSNNumber();
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestState(), 4);
    m_adapter->parseData(replyFrame(hex("bb004700000000")));
    m_adapter->parseData("CCC");
    QCOMPARE(m_adapter->requestState(), 4);
    QVERIFY(m_adapter->firmwareTransmit() == nullptr);
}

void TestDeviceK7Adapter::firmwareRequestBehindAHalfReceivedFrame()
{
    QSignalSpy finished(m_adapter.get(), &DeviceAdapterK7::sig_updateFirmwareFinished);
    QVERIFY(m_adapter->prepareUpgradeFirmware("/nowhere/fw.bin"));

    // The acceptance split right before a byte 0x43 of its frame: before the
    // acceptance, that piece continues the frame and is no firmware request.
    QByteArray acceptance;
    int at = -1;
    for (int result = 0; result < 256 && at < 0; ++result) {
        acceptance = replyFrame(hex("bb0047000000") + QByteArray(1, char(result)));
        at = acceptance.indexOf('C', 1);
    }
    QVERIFY(at > 0);
    m_adapter->parseData(acceptance.left(at));
    m_adapter->parseData(acceptance.mid(at));
    QVERIFY(m_adapter->isUpgradeAccepted());
    QCOMPARE(m_adapter->requestState(), 9);
    QVERIFY(m_adapter->receiveBuffer().isEmpty());

    // After it, the cutter runs its firmware receiver: a stale half frame
    // left in the buffer must not swallow the receiver's request.
    m_adapter->parseData(replyFrame(hex("aa00450100000032")).left(9));
    QVERIFY(!m_adapter->receiveBuffer().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unfinished frame"));
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestState(), 11);
    QVERIFY(m_adapter->receiveBuffer().isEmpty());
    QCOMPARE(finished.count(), 1);  // the file is missing: the hand-off ends at once
}

DORVIK_TEST_CORE_MAIN(TestDeviceK7Adapter)
#include "tst_device_k7_adapter.moc"
