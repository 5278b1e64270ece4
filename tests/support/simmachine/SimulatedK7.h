#pragma once
// The K7 personality of the simulated machine: it cuts the program's bytes
// into K7 frames, deciphers them with the link key, checks the command check
// bytes and package sums, answers every command of the K7 set, acknowledges
// cut-data packages (CC 30), reports the end of a job (AA 67) once all the
// announced bytes arrived, and takes a firmware file after BB 47 and its "C".
//
// It is written independently of the program's K7 codec (it shares only the
// AES primitive), so that a fault in the codec shows up as a mismatch here.
//
//   testsupport::SimulatedMachine machine;
//   auto k7 = testsupport::SimulatedK7::install(machine, "0123456789abcdef");
//   k7->setAckResult(5);
//
// Dropping acknowledgements: machine.ignoreNext(n) makes the next n frames
// vanish unanswered (the machine never saw them).

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>

#include <memory>

#include "SimulatedMachine.h"

namespace testsupport {

class SimulatedYmodemReceiver;

class SimulatedK7 : public SimulatedMachine::Behaviour {
public:
    explicit SimulatedK7(const QByteArray& linkKey);

    // Sets the framer and this behaviour on the machine.
    static std::shared_ptr<SimulatedK7> install(SimulatedMachine& machine, const QByteArray& linkKey);

    // ---- what the machine answers
    void setSerialNumber(const QByteArray& sn) { m_serial = sn; }
    void setFirmwareVersion(const QByteArray& version) { m_firmware = version; }
    void setBladeCode(const QByteArray& code) { m_bladeCode = code; }  // empty: no blade
    void setEccentricRadius(int radius) { m_radius = radius; }
    void setHasPaper(bool hasPaper) { m_hasPaper = hasPaper; }
    void setUnfinishedJob(bool unfinished) { m_unfinishedJob = unfinished; }
    // Result byte of every CC 30 acknowledgement (0 and 5 accept).
    void setAckResult(int result) { m_ackResult = result; }
    // Result of the job-end report AA 67 (1 done, 2 scan failed, 3 cancelled,
    // 4 fault) and the fault byte for 4.
    void setJobEndResult(int result, int fault = 0)
    {
        m_jobEndResult = result;
        m_jobEndFault = fault;
    }
    // Set commands with these ids are refused (result 01).
    void refuse(quint8 id) { m_refused.insert(id); }
    // Whether BB 47 is followed by the receiver's "C".
    void setAcceptUpgrade(bool accept) { m_acceptUpgrade = accept; }
    // A Ymodem receiver that takes the firmware after BB 47 (it sends the
    // "C" then); without one the firmware bytes are only recorded raw.
    void setFirmwareReceiver(std::shared_ptr<SimulatedYmodemReceiver> receiver)
    {
        m_firmwareReceiver = std::move(receiver);
    }
    // Whether a registration-mark scan asked for in front of the cut data
    // finds the four marks; when it does not, the job ends with result 2.
    void setMarksFound(bool found) { m_marksFound = found; }
    // How many calibration-status reads (AA 46) are answered "not done"
    // before the camera calibration reports done; -1: never done.
    void setCalibrationReadsUntilDone(int reads) { m_calibrationReadsUntilDone = reads; }
    // Reports around the material (on by default): feeding starts (AA 7C 01)
    // before the feed result, and an immediate ejection (BB 6A) is followed
    // by ejecting starts (AA 7C 00) and ejection complete (AA 69). The
    // material is in the machine after a good feed, out after an ejection.
    void setReportFeedStart(bool on) { m_reportFeedStart = on; }
    void setReportImmediateEjection(bool on) { m_reportImmediateEjection = on; }
    bool hasPaper() const { return m_hasPaper; }

    // ---- what the machine saw
    // Deciphered commands (padding removed), in arrival order, packages too.
    QList<QByteArray> plainCommands() const { return m_plain; }
    // Commands of one id (AA/BB) in arrival order.
    QList<QByteArray> commandsWithId(quint8 type, quint8 id) const;
    int heartbeats() const { return commandsWithId(0xaa, 0x49).size(); }
    // The eccentric tool radius as last written (BB 56).
    int eccentricRadius() const { return m_radius; }
    // Frames whose check bytes, sum or padding were wrong.
    int badFrames() const { return m_badFrames; }
    // The job: name and size of the first package, bytes of the others.
    QString jobName() const { return m_jobName; }
    int jobSize() const { return m_jobSize; }
    QByteArray jobData() const { return m_jobData; }
    QList<int> packageSequence() const { return m_sequence; }
    // The data of every job that ran to its end, in order (a pen's file and
    // a knife's file of one mat are two jobs).
    QList<QByteArray> finishedJobs() const { return m_finishedJobs; }
    // Packages that came again right after themselves (same sequence number
    // and bytes): acknowledged again, their data kept once.
    int repeatedPackages() const { return m_repeatedPackages; }
    // The mark scan "!MK x,y,w,l;" the job data starts with (x, y, w, l in
    // 1/400 cm), or a null rectangle when the job asks for none.
    QRect scanRequest() const;
    // The job data after the scan command (all of it without one).
    QByteArray plotData() const;
    // Bytes received raw after the firmware receiver asked for the file.
    QByteArray firmwareBytes() const { return m_firmwareBytes; }
    bool isReceivingFirmware() const { return m_receivingFirmware; }

    // ---- helpers
    // Frame of a plain reply (type, 00, id, length, status, result, data)
    // with the cutter's check bytes.
    QByteArray replyFrame(quint8 type, quint8 id, const QByteArray& data = {}, quint8 status = 0,
                          quint8 result = 0) const;
    // A report the cutter sends on its own (e.g. AA 63 pause key).
    void report(SimulatedMachine& machine, quint8 id, const QByteArray& data = {}) const;

    void onCommand(SimulatedMachine& machine, const QByteArray& command) override;
    void onLinkOpened(SimulatedMachine&) override;

    // Cuts complete frames off the buffer (raw bytes while firmware comes).
    QList<QByteArray> frame(QByteArray& buffer);

private:
    QByteArray encipher(const QByteArray& plain) const;
    QByteArray decipher(const QByteArray& cipher) const;
    QByteArray checkBytes(const QByteArray& bytes) const;
    void handleCommand(SimulatedMachine& machine, const QByteArray& plain);
    void handlePackage(SimulatedMachine& machine, const QByteArray& plain);

    QByteArray m_key;
    QByteArray m_serial = "K7SIM0000000001";
    QByteArray m_firmware = "V1.0.7";
    QByteArray m_bladeCode = "AB";
    int m_radius = 300;
    bool m_hasPaper = true;
    bool m_unfinishedJob = false;
    int m_ackResult = 0;
    int m_jobEndResult = 1;
    int m_jobEndFault = 0;
    QSet<quint8> m_refused;
    bool m_acceptUpgrade = true;
    bool m_marksFound = true;
    int m_calibrationReadsUntilDone = 0;
    bool m_reportFeedStart = true;
    bool m_reportImmediateEjection = true;

    QList<QByteArray> m_plain;
    int m_badFrames = 0;
    QString m_jobName;
    int m_jobSize = -1;
    QByteArray m_jobData;
    QList<QByteArray> m_finishedJobs;
    QList<int> m_sequence;
    QByteArray m_lastPackage;
    int m_repeatedPackages = 0;
    bool m_receivingFirmware = false;
    QByteArray m_firmwareBytes;
    std::shared_ptr<SimulatedYmodemReceiver> m_firmwareReceiver;
};

}  // namespace testsupport
