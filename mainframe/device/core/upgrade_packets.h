#pragma once
// Byte vocabulary of the firmware and Bluetooth-module upgrades: checksums in
// the text and byte forms the machines answer in, and the packet builder.
//
// - Multi-byte integers on these links are little-endian. Checksum texts are
//   lowercase hexadecimal, least significant byte first, full width (four
//   digits for CRC-16, eight for CRC-32).
// - CRC-16 is CRC-16/XMODEM (polynomial 0x1021, initial 0, not reflected);
//   CRC-32 is the zlib / Ethernet CRC (reflected 0xEDB88320, initial and
//   final XOR 0xFFFFFFFF). Both are computed byte by byte from a 256-entry
//   table.

#include <QByteArray>
#include <QObject>
#include <QString>

QString getCrc16(QByteArray data);
QByteArray getCrc16Data(QByteArray data);
QString getCrc32(QByteArray data);

// The 32-bit little-endian form of a length.
QByteArray littleEndian32(quint32 value);

class PortData : public QObject {
    Q_OBJECT
public:
    explicit PortData(QObject* parent = nullptr);

    // Control packets.
    QByteArray getBeginUpdate() const;     // 1F 11 14: begin a firmware transfer (length follows)
    QByteArray updateSuccess() const;      // 1F 11 15: the reported checksum matched
    QByteArray updateFail() const;         // 1F 11 16: the transfer failed
    QByteArray bleBeginUpdate() const;     // 1F 11 0F: Bluetooth module into upgrade mode
    QByteArray bleBeginUpdateUsb() const;  // 1F 12 14: module transfer over plain USB (payload follows)
    // The Latin-1 bytes of the line ("?" for other characters); nothing added.
    QByteArray makeAtPacket(const QString& line) const;

    // Text service commands.
    QByteArray reset() const;
    QByteArray setSensor() const;
    QByteArray setPressure(int pressure) const;
    QByteArray setSN(const QString& sn) const;
    QByteArray setXYCompensate(int x, int y) const;
    QByteArray getVersion() const;
    QByteArray getAll() const;
    QByteArray getCutData(int) const;
    QByteArray checkLengt(int length) const;
    QByteArray setCutPressure(int pressure) const;
    QByteArray normalTool() const;
    // The test figure: a star, a circle and a square frame in plotter units.
    QByteArray plt() const;
};

// Reads an upgrade file: its name must contain ".bin" (else the warning
// formatWarning is logged), it must open and must not be empty (else "read
// file failed"). Null on any failure.
QByteArray readUpgradeFile(const QString& path, const char* formatWarning);

// Removes every file of the folder (not sub-folders) whose absolute path ends
// with ".bin"; other files stay.
void deleteFilesInDirectory(const QString& folder);
