#pragma once
// In-process loopback link: stands in for HID, plain USB and Bluetooth when no
// machine is attached. A JxLoopbackPeer is the machine's end of the pipe; it
// announces itself on the process-wide JxLoopbackBus. The loopback backend
// finds the peers there, and its links connect to them.
//
// - A peer advertises a device record (name, address, USB ids, link flags).
//   The link kind of a loopback link follows the record's link flags, so a
//   peer can pose as a HID (4), plain USB (2) or Bluetooth (1) machine.
// - connecting finds the peer by the record's address when it is not empty,
//   else by its name; a missing, busy or refusing peer fails the open.
// - Bytes travel in both directions through the event loop, one write = one
//   block, in order. A peer that closes (or is destroyed, or leaves the bus)
//   ends the link with lost(); a host close reaches the peer as hostClosed().
// Everything lives on the GUI thread.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "JxDeviceLink.h"
#include "JxDeviceRecord.h"

namespace Jxen {

class JxLoopbackLink;
class JxLoopbackPeer;

class JxLoopbackBus {
public:
    static JxLoopbackBus& instance();

    QList<JxLoopbackPeer*> peers() const;
    JxLoopbackPeer* find(const _Jx_DEVICE_DATA& record) const;

private:
    friend class JxLoopbackPeer;
    void attach(JxLoopbackPeer* peer);
    void detach(JxLoopbackPeer* peer);

    QList<QPointer<JxLoopbackPeer>> m_peers;
};

class JxLoopbackPeer : public QObject {
    Q_OBJECT
public:
    explicit JxLoopbackPeer(QObject* parent = nullptr);
    ~JxLoopbackPeer() override;

    // What a search reports for this machine, and how links find it.
    void setRecord(const _Jx_DEVICE_DATA& record);
    _Jx_DEVICE_DATA record() const;

    // Present on the bus (found by searches, open to links). A peer starts
    // detached; leaving the bus ends an open link as an unplug would.
    void attach();
    void detach();
    bool isAttached() const;

    // A refusing peer fails every open with the refusal text ("refused"
    // unless set otherwise; it may be empty).
    void setRefuseConnections(bool refuse);
    void setRefuseReason(const QString& reason);
    bool refusesConnections() const;

    bool isLinked() const;
    // Sends one block to the host; false when no link is open.
    bool sendToHost(const QByteArray& bytes);
    // Ends the link from the machine's side (the host sees lost()).
    void closeLink();

signals:
    void linkOpened();
    void hostClosed();
    void bytesFromHost(const QByteArray& bytes);

private:
    friend class JxLoopbackLink;
    bool acceptLink(JxLoopbackLink* link, QString* reason);
    void endSession(quint64 session);

    _Jx_DEVICE_DATA m_record;
    bool m_attached = false;
    bool m_refuse = false;
    QString m_refuseReason = QStringLiteral("refused");
    QPointer<JxLoopbackLink> m_link;
    quint64 m_session = 0;
};

class JxLoopbackLink : public JxDeviceLink {
    Q_OBJECT
public:
    explicit JxLoopbackLink(const _Jx_DEVICE_DATA& record, QObject* parent = nullptr);
    ~JxLoopbackLink() override;

    int linkKind() const override;
    void open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;

private:
    friend class JxLoopbackPeer;
    void finishOpen();
    void deliverFromPeer(quint64 session, const QByteArray& bytes);
    void peerGone(quint64 session, const QString& reason);

    _Jx_DEVICE_DATA m_record;
    QPointer<JxLoopbackPeer> m_peer;
    quint64 m_session = 0;
    bool m_open = false;
    bool m_opening = false;
};

// Searches the bus and opens loopback links, whatever link kind a record
// asks for.
class JxLoopbackBackend : public JxDeviceBackend {
public:
    QString name() const override;
    QList<_Jx_DEVICE_DATA> search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode) override;
    bool handles(const _Jx_DEVICE_DATA& record) const override;
    std::unique_ptr<JxDeviceLink> createLink(const _Jx_DEVICE_DATA& record) override;
};

}  // namespace Jxen
