#pragma once
// Sends a language pack to a K8 machine, on a thread of its own.
//
// The pack is one file of raw bytes. The worker sends a begin packet
// (1F 14 14 and the file size as a 32-bit little-endian number), 10 ms later
// the first chunk, and then one chunk for each acknowledgement of the machine
// (onDeviceAck). The pause before the first chunk runs on the worker's
// thread through a delay scheduler (DelayedStep.h): a Qt timer unless its
// owner set one. A chunk is the maker tag "TOVA", the chunk size 16384 as a
// 32-bit little-endian number (always 16384, also for a shorter last chunk)
// and up to 16384 bytes of the file. The acknowledgement that finds the end
// of the file ends the worker (finished()).
//
// The worker never touches the transport: every packet leaves as
// packetReady(bytes, flag) (flag false for the begin packet, true for the
// chunks), which its owner connects, queued, to the transport on the GUI
// thread, so the packets keep their order.
//
// Ends: the end of the file; stop() (the chunk in flight is the last, the
// next acknowledgement ends the worker); disconnect() (at once); a file that
// cannot be opened (error("open file failed"), then finished() at once).
// finished() is emitted once.

#include "DelayedStep.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

class LangUpgradeWorker : public QObject {
    Q_OBJECT
public:
    static constexpr int kChunkSize = 16384;
    static constexpr int kFirstChunkDelayMs = 10;

    explicit LangUpgradeWorker(const QString& path, QObject* parent = nullptr);
    ~LangUpgradeWorker() override;

    // 1F 14 14: the head of the begin packet.
    QByteArray getBeginUpdate() const;
    // The tag bytes and the chunk size (little-endian): the head of a chunk.
    QByteArray getPrefix();

    qint64 bytesSent() const { return m_bytesSent; }
    // Runs the pause before the first chunk (set before start()). The step
    // it is given belongs to the worker's thread.
    void setDelayScheduler(Jxen::DelayScheduler scheduler) { m_delayScheduler = std::move(scheduler); }

signals:
    void sendData(const QByteArray& data);  // kept for callers; never emitted
    void finished();
    void error(const QString& err);
    void requestNextChunk();
    // One packet for the transport, in order.
    void packetReady(const QByteArray& packet, bool flag);

public slots:
    void start();
    // The four bytes of value, most significant first.
    QByteArray int2Bytes(int value);
    QByteArray reverseBytes(const QByteArray& bytes);
    void stop();
    void sendNextChunk();
    void onDeviceAck();
    // The link is gone: ends the worker at once.
    void disconnect();

private:
    void end();

    QFile m_file;
    bool m_stopped = false;
    int m_chunkSize = kChunkSize;
    qint64 m_bytesSent = 0;
    bool m_ended = false;
    Jxen::DelayScheduler m_delayScheduler;
};
