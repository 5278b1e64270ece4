#pragma once
// Shared by the fuzz targets: the Qt application some parsers need, quiet
// logging, the check that turns a broken promise into a finding, and a small
// reader that cuts one fuzz input into several values.

#include <QByteArray>
#include <QJsonValue>
#include <QMetaEnum>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Drops the messages of the code under test: the targets log on almost
// every input.
void quiet();

// What every target runs in, set before its application is made: the
// offscreen platform, Qt's test mode (no user folders or settings) and a
// home folder of the process's own, removed when it ends normally. What a
// target writes to the program's data and cache folders (the upload
// history's and the AI chat's databases, the updater's downloads) lies under
// the home, and every fuzzing process and replay has the same application
// name: processes running side by side (other checkouts, libFuzzer's -jobs
// workers) would otherwise remove or rewrite each other's files mid-input.
void prepareEnvironment();

// A QGuiApplication in prepareEnvironment(), made on the first call (text
// layout, pictures and timers need one). Also quiet().
void ensureApplication();

// The input as UTF-8 text (invalid sequences become replacement characters).
QString utf8(const uint8_t* data, size_t size);

// Runs what the input queued: posted events and deferred deletions.
void settle();

// Aborts with the message when the condition does not hold, so that the
// fuzzer (or the replay) reports the input that broke it.
void check(bool condition, const char* what, const QString& detail = QString());

// True when the text holds "inf" or "nan" as a word of its own (any case):
// how a non-finite number appears in a written text.
bool holdsNonFiniteNumber(const QString& text);

// Why a text is no well-formed XML (with namespaces: every prefix
// declared), or empty when it is one. A character XML does not allow is a
// reason too.
QString xmlError(const QString& text);

// An SVG text with the ids a load generates (a tag's letters, "_" and a
// number that counts on from document to document) put aside, so that
// two saves of one design compare equal.
QString withoutGeneratedIds(const QString& text);

// Text that SQLite stores and gives back unchanged: text meant for
// interchange, with no unpaired surrogate and no noncharacter (U+FDD0 to
// U+FDEF, U+xFFFE, U+xFFFF), which its text conversion may replace, and no
// leading U+FEFF, which it takes for the byte-order mark of the UTF-16 text
// it is handed.
bool sqliteKeepsText(const QString& text);

// Whether an integer a reader took from a JSON value stands for it: a
// number read as itself (one with a fraction as a neighbouring whole
// number), a text of decimal digits as its number, true as 1, false as 0. A
// number cast or read through QVariant beyond the 64-bit range stands for
// none of them; the reader's default for such a value is the caller's to
// allow.
bool standsFor(qint64 read, const QJsonValue& source);

// Whether a value held in a Q_ENUM is one that the enumeration names (the
// check reads it, so a sanitized replay also sees a value out of its range).
template <typename Enum>
bool namesValue(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
}

// Takes values off the front of a fuzz input, then hands out the rest.
class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // A value in [0, range) (0 for a range of 0 or 1).
    int pick(int range) { return range > 1 ? byte() % range : 0; }
    bool flag() { return (byte() & 1) != 0; }
    // Up to `max` bytes.
    QByteArray bytes(size_t max);
    // Everything not taken yet.
    QByteArray rest();
    bool atEnd() const { return m_pos >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The input of a target that reads several kinds of text: the first byte
// chooses one of `kinds`, the rest is the text.
struct Choice {
    int kind = 0;
    QByteArray body;
};
Choice choose(const uint8_t* data, size_t size, int kinds);

// Bytes cut at their first NUL: `before` is all of them when there is none.
struct NulSplit {
    QByteArray before;
    QByteArray after;
    bool found = false;
};
NulSplit splitAtNul(const QByteArray& bytes);

}  // namespace fuzz
