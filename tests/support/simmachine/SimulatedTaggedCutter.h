#pragma once
// The tagged-packet side of the simulated K8 / K9 cutters: it reads the
// program's tagged packets the way the cutter does (checks the CRC, undoes the
// scrambling, checks the length), reassembles the PLT text of each tool from
// the packets' payloads, answers every packet ("0100;" by default, or what the
// test queued: "0800;", silence, anything) and the mat check "SSSSTART:...;",
// and reports progress once a tool's text is complete. A packet that does not
// read correctly is answered "0800;"; a job command packet is echoed with ";".
//
// The reader is written independently of the program's packet codec (it
// shares only StrUtil::calcCRC32 of the base library, whose output form both
// sides agree on), so a fault in the codec shows up as a bad packet here.
//
//   testsupport::SimulatedMachine machine;
//   auto cutter = testsupport::SimulatedTaggedCutter::install(machine, secrets);
//   cutter->queueAnswers({"0800;", "0100;"});
//
// A tool's text is complete when the reassembled text ends with "!PG;" (the
// end of every PLT job); packets whose payload starts with "SSS" are job
// commands (e.g. "SSSPAUSE") and are kept apart. A pressure command
// "SP<n>;" may ride in front of a packet: it is recorded (pressures()) and the
// rest is read as the packet. When the link ends, the text of a tool not yet
// complete is dropped: a job cut short by a lost link is over for the cutter.
//
// Progress: once the program has told the job's size ("SSSDDDTOTALCUT:n;",
// n PLT commands), the cutter reports the job-wide percentage after every
// packet it takes, as the machine does while it cuts: the PLT commands taken
// since then over n, rounded, at most 99 until the job's text ends with
// "!PG;", which reports 100. Without a job size, or after setRateReports(),
// the fixed reports follow the packet that completes a text.
//
// Passes: every tool pass of a job begins with its own pressure ("SP<n>;",
// alone or riding in front of the first packet), so the text taken between
// two pressure settings is one pass (passTexts()): a pen's drawing and a
// knife's cut arrive as separate passes.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

#include "SimulatedMachine.h"

namespace testsupport {

struct TaggedPacketContent {
    bool valid = false;
    QString error;  // why the packet is not valid
    QByteArray tag;
    int keyIndex = -1;
    QByteArray random;    // the 4 random bytes
    QByteArray checksum;  // as carried
    quint32 length = 0;   // the length field
    QByteArray payload;   // unscrambled
};

// Reads one packet with the given tag (its length decides where the key index
// starts) and secret table.
TaggedPacketContent decodeTaggedPacket(const QByteArray& packet, const QMap<int, QString>& secrets,
                                       const QByteArray& tag = QByteArray("TOVA"));

class SimulatedTaggedCutter {
public:
    // The secrets a cutter holds out of the box: the program's built-in
    // defaults (Common::builtInSecrets).
    static QMap<int, QString> factorySecrets();

    SimulatedTaggedCutter(QMap<int, QString> secrets, QByteArray tag);

    // Adds the cutter's rules to the machine (they come before any family
    // behaviour the machine has) and follows what the machine receives.
    static std::shared_ptr<SimulatedTaggedCutter> install(SimulatedMachine& machine, const QMap<int, QString>& secrets,
                                                          const QByteArray& tag = QByteArray("TOVA"));

    // ---- answers
    // Answers to the next tagged packets, one each, in order; an empty entry
    // answers nothing. Once they are used up every packet gets the default.
    void queueAnswers(const QList<QByteArray>& answers) { m_answers += answers; }
    // Queued answers not yet given (job commands and the mat check take none).
    int queuedAnswers() const { return m_answers.size(); }
    void setDefaultAnswer(const QByteArray& answer) { m_defaultAnswer = answer; }
    // Replies to the mat check "SSSSTART:...;" (default: "SSSPAPERERR:Checking;"
    // then "SSSPAPERERR:OK;", each its own block).
    void setMatCheckReplies(const QList<QByteArray>& replies) { m_matCheckReplies = replies; }
    // Reports sent after the answer to the packet that completes a tool's text
    // when no job size was told (default: "SSSRATE:50;", "SSSRATE:100;");
    // once set, they replace the job-wide reports as well.
    void setRateReports(const QList<QByteArray>& reports)
    {
        m_rateReports = reports;
        m_fixedRates = true;
    }

    // ---- what the cutter read
    QList<TaggedPacketContent> packets() const { return m_packets; }
    int badPackets() const;
    // Payloads of the job-command packets ("SSSPAUSE" ...) the cutter took, in
    // order.
    QList<QByteArray> jobCommands() const { return m_jobCommands; }
    // The PLT text of each completed tool, in order, and what has arrived of
    // the next one. Only packets the cutter answered without refusing count
    // (a packet left unanswered or refused is sent again by the program).
    QList<QByteArray> toolTexts() const { return m_toolTexts; }
    QByteArray pendingText() const { return m_pending; }
    // Pressures set by "SP<n>;" riding in front of a packet, in order.
    QList<int> pressures() const { return m_pressures; }
    // The PLT text of each tool pass taken so far, in order (the pass being
    // sent included); a pass begins with a pressure setting.
    QList<QByteArray> passTexts() const;
    // The job size last told ("SSSDDDTOTALCUT:n;"), 0 when none was.
    int jobCommandTotal() const { return m_jobTotal; }

private:
    static QByteArray withoutPressure(const QByteArray& command, int* pressure);
    bool isTagged(const QByteArray& command) const;
    void read(const QByteArray& command);
    QList<QByteArray> answer(const QByteArray& command);
    void noteTextCommand(const QByteArray& command);
    void startPass();
    static int pltCommands(const QByteArray& text);

    QMap<int, QString> m_secrets;
    QByteArray m_tag;
    QList<QByteArray> m_answers;
    QByteArray m_defaultAnswer = "0100;";
    QList<QByteArray> m_matCheckReplies{"SSSPAPERERR:Checking;", "SSSPAPERERR:OK;"};
    QList<QByteArray> m_rateReports{"SSSRATE:50;", "SSSRATE:100;"};
    QList<TaggedPacketContent> m_packets;
    QList<QByteArray> m_jobCommands;
    QList<QByteArray> m_toolTexts;
    QByteArray m_pending;
    QList<int> m_pressures;
    bool m_fixedRates = false;
    int m_jobTotal = 0;
    int m_jobDone = 0;
    QList<QByteArray> m_passes;
    QByteArray m_passPending;
    TaggedPacketContent m_last;  // the command being answered
};

}  // namespace testsupport
