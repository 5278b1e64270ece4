#pragma once
// The K8 and K9 personalities of the simulated machine: "SSS" text commands
// in, ";"-terminated text replies out.
//
//   testsupport::SimulatedMachine machine;
//   auto k8 = testsupport::SimulatedTextCutter::install(machine, SimulatedTextCutter::K8);
//   k8->setSerialNumber("K8SIM001");
//   k8->scriptAcks({SimulatedTextCutter::Reject, SimulatedTextCutter::Silent});
//
// What it does:
// - answers the queries (serial number, firmware and module versions, MAC
//   address, K8: LCD settings and mark offsets, alarm information) with the
//   configured values; K8-only queries get no answer from a K9;
// - keeps the LCD brightness / language and the mark offsets that the program
//   sets (K8);
// - "SSSSTART:l,w;" (mat check): "SSSPAPERERR:Checking;" and then
//   "SSSPAPERERR:<word>;" with the configured result ("OK" by default);
// - a cut packet (a block beginning with the packet tag, "TOVA" by default)
//   is acknowledged "0100;", or by script "0800;" or nothing; after each
//   acceptance the next planned progress value goes out as "SSSRATE:n;";
// - "SSSDDDMAKSTRXYWL:x,y,w,l;" (K8): the scan result with the configured
//   marks (by default the area's corners), or "SSSPAPERERR:Scan_Mrk_Err;";
// - "SSSUPLOAD;": "SSSUPLOADFINISH;";
// - report(): any report on request ("SSSSTART;", "SSSPAUSE;", "SSSCANCEL;",
//   "SSSUPLOADFINISH;" ...); splitting and merging are the machine's
//   (setSplitSize, setMergeReplies, holdReplies).
//
// Packets are only recognised by their tag here, not read. To have them read
// (checksum, scrambling, PLT text per tool), install SimulatedTaggedCutter on
// the same machine as well: its rules answer tagged packets and the mat check
// before this behaviour sees them.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

#include <memory>

#include "SimulatedMachine.h"

namespace testsupport {

class SimulatedTextCutter : public SimulatedMachine::Behaviour {
public:
    enum Family { K8, K9 };
    enum Ack { Accept, Reject, Silent };

    explicit SimulatedTextCutter(Family family);

    // Sets the behaviour and a machine identity of the family (model code
    // "M74" for K8, "M760" for K9; plain USB link).
    static std::shared_ptr<SimulatedTextCutter> install(SimulatedMachine& machine, Family family);

    Family family() const { return m_family; }

    // ---- what the machine answers
    void setSerialNumber(const QByteArray& sn) { m_serial = sn; }
    void setFirmwareReply(const QByteArray& field) { m_firmware = field; }        // "FW_V1.2.3B"
    void setBlueVersionReply(const QByteArray& field) { m_blueVersion = field; }  // "BT_V1.0.2"
    void setMacAddress(const QByteArray& digits) { m_mac = digits; }              // "A1B2C3D4E5F6"
    void setLcd(int brightness, int language, int languageValue = 1);
    // The display query gets no answer (a busy display).
    void setLcdSilent(bool silent) { m_lcdSilent = silent; }
    void setAlarmInfo(const QByteArray& info) { m_alarmInfo = info; }
    void setMarkOffset(int x, int y)
    {
        m_offsetX = x;
        m_offsetY = y;
    }
    // The second field of the mat-check result ("OK", "X_Motor" ...).
    void setMatCheckResult(const QByteArray& word) { m_matResult = word; }
    // Marks the scan reports (P0..P3); empty: the scanned area's corners.
    void setMarks(const QVector<QPointF>& marks) { m_marks = marks; }
    // Where the printed sheet lies against where the program expects it: the
    // marks the scan reports (without setMarks) are the scanned area's
    // corners moved by this much (scan units).
    void setSheetShift(const QPointF& shift) { m_sheetShift = shift; }
    // The area of the last scan asked for (x, y, width, length), empty before.
    QList<int> lastScanArea() const { return m_lastScanArea; }
    void setScanFails(bool fails) { m_scanFails = fails; }
    void setPacketTag(const QByteArray& tag) { m_tag = tag; }
    // Outcomes of the next cut packets, in order; once used up, Accept.
    void scriptAcks(const QList<Ack>& acks) { m_acks = acks; }
    // Progress values sent one per accepted packet.
    void planRates(const QList<int>& rates) { m_rates = rates; }

    // ---- reports on request
    void report(SimulatedMachine& machine, const QByteArray& reply);

    // ---- what the machine saw
    QList<QByteArray> textCommands() const { return m_texts; }
    QList<QByteArray> packets() const { return m_packets; }
    int brightness() const { return m_brightness; }
    int language() const { return m_language; }
    int cutCount() const { return m_cutCount; }
    QByteArray lastMatCheck() const { return m_lastMatCheck; }
    // The mark offsets as last set (K8).
    QPoint markOffset() const { return QPoint(m_offsetX, m_offsetY); }

    void onCommand(SimulatedMachine& machine, const QByteArray& command) override;

private:
    void handleText(SimulatedMachine& machine, const QByteArray& command);
    void handlePacket(SimulatedMachine& machine, const QByteArray& packet);
    QByteArray scanReply(const QList<int>& area);
    static QList<int> numbersAfter(const QByteArray& command, const QByteArray& prefix);

    Family m_family;
    QByteArray m_serial = "SIM000000000001";
    QByteArray m_firmware = "FW_V1.0.8B";
    QByteArray m_blueVersion = "BT_V1.0.2";
    QByteArray m_mac = "A1B2C3D4E5F6";
    QByteArray m_alarmInfo = "E01,X_Motor,stalled";
    int m_brightness = 3;
    int m_language = 1;
    int m_languageValue = 1;
    bool m_lcdSilent = false;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QByteArray m_matResult = "OK";
    QVector<QPointF> m_marks;
    QPointF m_sheetShift;
    QList<int> m_lastScanArea;
    bool m_scanFails = false;
    QByteArray m_tag = "TOVA";
    QList<Ack> m_acks;
    QList<int> m_rates;
    int m_cutCount = 0;
    QByteArray m_lastMatCheck;

    QList<QByteArray> m_texts;
    QList<QByteArray> m_packets;
};

}  // namespace testsupport
