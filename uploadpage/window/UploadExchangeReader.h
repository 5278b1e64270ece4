#pragma once
// What one connection of the picture exchange (UploadImageServer) sends, read
// as it arrives: the run's secret, then one frame (a 32-bit big-endian block
// size, then a QDataStream byte array: 32-bit big-endian length and the
// encoded picture). It holds at most the secret and one frame: a secret that
// differs, a block size below 4 or above kMaxBlock, or a byte-array length
// that does not fit its block refuses the connection as soon as the bytes
// that show it have come.

#include <QByteArray>

class UploadExchangeReader {
public:
    static constexpr quint32 kMaxBlock = 32u * 1024u * 1024u;

    enum class State { NeedMore, Picture, Refused };

    explicit UploadExchangeReader(const QByteArray& secret) : m_secret(secret) {}

    // Takes the bytes that came (at most room() of them are kept).
    State feed(const QByteArray& bytes);
    State state() const { return m_state; }
    // True once the whole secret came and matched.
    bool authenticated() const { return m_authenticated; }
    // The encoded picture, once the state is Picture.
    QByteArray picture() const { return m_picture; }
    // Why the connection was refused (a text for the log).
    const char* refusal() const { return m_refusal; }
    // Bytes kept and not yet taken, and how many more it takes.
    qint64 buffered() const { return m_buffer.size(); }
    qint64 room() const;

private:
    State refuse(const char* reason);

    QByteArray m_secret;
    QByteArray m_buffer;
    QByteArray m_picture;
    bool m_authenticated = false;
    State m_state = State::NeedMore;
    const char* m_refusal = "";
};
