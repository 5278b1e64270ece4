#pragma once
// The K8 language-pack receiver of the simulated machine. Installed beside
// the K8 personality (SimulatedTextCutter), it takes the begin packet
// (1F 14 14 and the pack size, little-endian) and then the chunks (the tag,
// 00 40 00 00, the data), acknowledges every chunk with "0100;" and, once
// the announced bytes are all in, gives its verdict.
//
//   testsupport::SimulatedMachine machine;
//   auto k8 = testsupport::SimulatedTextCutter::install(machine, SimulatedTextCutter::K8);
//   auto pack = testsupport::SimulatedLangPack::install(machine);
//   pack->setVerdict(SimulatedLangPack::Fail);
//
// Its rules come before the K8 personality, so tagged chunks are read as
// language-pack data only while a pack is announced and not complete; after
// that (or after reset()) tagged blocks are cut packets again. The begin
// packet itself is not acknowledged (the program sends the first chunk
// without waiting). An empty pack gets its verdict at once.

#include <QByteArray>
#include <QList>

#include <memory>

#include "SimulatedMachine.h"

namespace testsupport {

class SimulatedLangPack : public std::enable_shared_from_this<SimulatedLangPack> {
public:
    enum Verdict {
        Ok,            // "UPGRADE:OK;"
        OkWithoutEnd,  // "UPGRADE:OK" (no ";")
        Fail,          // "UPGRADE:FAIL;"
        Error0180,     // "0180;"
        NoVerdict,     // nothing
    };

    static std::shared_ptr<SimulatedLangPack> install(SimulatedMachine& machine,
                                                      const QByteArray& tag = QByteArray("TOVA"));

    void setVerdict(Verdict verdict) { m_verdict = verdict; }
    // Chunk n (1 = the first) and those after it get no acknowledgement.
    void silentFromChunk(int chunk) { m_silentFrom = chunk; }
    // The machine is unplugged when chunk n arrives (before acknowledging).
    void unplugAtChunk(int chunk) { m_unplugAt = chunk; }
    // Forgets the pack in progress (tagged blocks are cut packets again).
    void reset();

    // ---- what arrived
    bool isReceiving() const { return m_size >= 0 && !m_complete; }
    bool isComplete() const { return m_complete; }
    qint64 announcedSize() const { return m_size; }
    QByteArray data() const { return m_data; }
    // The begin packets and chunks as they came.
    QList<QByteArray> packets() const { return m_packets; }
    QList<QByteArray> chunks() const { return m_chunks; }
    int beginPackets() const { return m_begins; }

private:
    bool matches(const QByteArray& command) const;
    QList<QByteArray> handle(SimulatedMachine& machine, const QByteArray& command);
    QByteArray verdictReply() const;

    QByteArray m_tag;
    Verdict m_verdict = Ok;
    int m_silentFrom = -1;
    int m_unplugAt = -1;
    qint64 m_size = -1;
    bool m_complete = false;
    QByteArray m_data;
    QList<QByteArray> m_packets;
    QList<QByteArray> m_chunks;
    int m_begins = 0;
};

}  // namespace testsupport
