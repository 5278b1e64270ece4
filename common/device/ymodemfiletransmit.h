#pragma once
// Sends one file to the connected machine by YMODEM (used for K7 firmware).
//
// A QObject that is also a Ymodem engine: a 10 ms read timer runs one sending
// step at a time, the bytes the device manager receives (sig_readData) wait in
// a queue for the engine, and the engine's bytes go out through the device
// manager's sendData. The owner sees transmitStatus(0) once the header is
// built, transmitProgress(percent) and transmitStatus(1) per data block,
// transmitStatus(1) again at the end of the file, and 100 ms after the end
// exactly one transmitStatus with the final status (2 done, 3 aborted, 4 timed
// out, 5 failed).
//
// Choices made here where the protocol leaves room:
// - A file name whose header (name, zero, size digits, zero) would not fit in
//   the 128-byte header block is refused: the engine cancels (five CAN) and
//   the final status is 5. Nothing is ever written past the block.
// - A read error of the file during the transfer (fewer bytes than the file
//   still holds) cancels the transfer with status 5 instead of sending zero
//   padding as firmware.
// - A write while the link is closed cancels the transfer with status 5 at
//   once instead of idling into the 30 s time-out.
// - When the link has closed, the bytes already received are run through the
//   engine first: a receiver that acknowledged the end of the batch (or
//   cancelled) and then dropped the link ends the transfer with status 2 (or
//   3); only a transfer still under way fails with status 5.
// - An empty file goes like any other: its header gives the size 0 and the
//   end of the file follows at once (standard receivers write an empty file).
// - The step interval, the final-status delay and the engine's time-out
//   parameters can be set (setStepInterval, setFinalDelay and the engine's
//   setters) so tests run fast; the defaults are 10 ms, 100 ms, 499 / 5 / 999.

#include "ymodem.h"

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QObject>
#include <QString>

class QTimer;

class YmodemFileTransmit : public QObject, public Ymodem {
    Q_OBJECT
public:
    static constexpr int kStepIntervalMs = 10;
    static constexpr int kFinalDelayMs = 100;

    explicit YmodemFileTransmit(QObject* parent = nullptr);
    ~YmodemFileTransmit() override;

    void setFileName(const QString& name);
    // Starts the transfer when the device manager has a connected machine;
    // returns whether it started.
    bool startTransmit();
    // Cancels: five CAN bytes, status 3 reported after the final delay.
    void stopTransmit();

    int getTransmitProgress() const { return m_progress; }
    Ymodem::Status getTransmitStatus() const { return m_status; }

    void setStepInterval(int ms) { m_stepIntervalMs = ms > 0 ? ms : kStepIntervalMs; }
    int stepInterval() const { return m_stepIntervalMs; }
    void setFinalDelay(int ms) { m_finalDelayMs = ms >= 0 ? ms : kFinalDelayMs; }
    int finalDelay() const { return m_finalDelayMs; }
    bool isRunning() const;

signals:
    void transmitProgress(int progress);
    void transmitStatus(Ymodem::Status status);

private slots:
    void readTimeOut();
    void writeTimeOut();

protected:
    Code callback(Status status, uint8_t* data, uint32_t* length) override;
    uint32_t read(uint8_t* buffer, uint32_t length) override;
    uint32_t write(uint8_t* buffer, uint32_t length) override;

private:
    void onReadData(const QByteArray& bytes);
    void finish(Ymodem::Status status);
    // The link is gone: no more bytes can go out, the transfer has failed.
    void failOnLinkLoss();
    // Runs the engine over the bytes already received while the transfer is
    // under way.
    void drainQueue();
    Code fillHeader(uint8_t* data, uint32_t* length);
    Code fillData(uint8_t* data, uint32_t* length);

    QFile m_file;
    QTimer* m_readTimer = nullptr;
    QTimer* m_writeTimer = nullptr;
    int m_progress = 0;
    Ymodem::Status m_status = StatusHeader;
    qint64 m_fileSize = 0;
    qint64 m_readSize = 0;
    QByteArray m_receiveQueue;
    int m_stepIntervalMs = kStepIntervalMs;
    int m_finalDelayMs = kFinalDelayMs;
    bool m_writeFailed = false;
};

Q_DECLARE_METATYPE(Ymodem::Status)
