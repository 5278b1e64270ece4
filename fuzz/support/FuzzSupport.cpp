#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Leaks the leak checker is not to report: fontconfig keeps its font
// configuration for the life of the process once the first font is loaded;
// Qt 5.15's JSON parser loses the containers of an object's duplicate keys
// ({"a":[1],"a":[2]} leaks the first array), a fault of the library that
// every reader of outside JSON meets; and what Qt's platform plugin and the
// web engine's shared GL context keep of a deleted application object (the
// screens, the cursor and their connections), which the replays delete at
// their end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:QJsonDocument::fromJson\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:QtWebEngineCore::initialize\n";
}

// Allocation stacks that reach QJsonDocument::fromJson: Debian's Qt keeps
// no frame pointers, so only the slow unwinder gets through its frames (and
// the parser's recursion into nested containers needs the depth).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:malloc_context_size=128";
}

namespace fuzz {

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void quiet()
{
    static const bool installed = (qInstallMessageHandler(dropMessage), true);
    (void)installed;
}

void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dorvik-fuzz-home-XXXXXX"));
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void ensureApplication()
{
    quiet();
    if (QCoreApplication::instance())
        return;
    prepareEnvironment();
    static int argc = 1;
    static char name[] = "dorvik-fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

QString utf8(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void check(bool condition, const char* what, const QString& detail)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.left(2000).toLocal8Bit().constData());
    std::abort();
}

bool holdsNonFiniteNumber(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return text.contains(word);
}

QString xmlError(const QString& text)
{
    const QVector<uint> points = text.toUcs4();
    for (const uint c : points) {
        const bool allowed = c == 9 || c == 10 || c == 13 || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
                             || (c >= 0x10000 && c <= 0x10FFFF);
        if (!allowed)
            return QStringLiteral("character U+%1").arg(c, 4, 16, QLatin1Char('0'));
    }
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

QString withoutGeneratedIds(const QString& text)
{
    static const QRegularExpression generated(QStringLiteral("((?:^|[ \"])(?:layer-)?id=\")[A-Za-z]+_[0-9]+\""));
    return QString(text).replace(generated, QStringLiteral("\\1*\""));
}

bool sqliteKeepsText(const QString& text)
{
    if (text.startsWith(QChar(0xFEFF)))
        return false;
    const QVector<uint> points = text.toUcs4();
    for (const uint c : points) {
        if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || (c >= 0xD800 && c <= 0xDFFF))
            return false;
    }
    return true;
}

bool standsFor(qint64 read, const QJsonValue& source)
{
    switch (source.type()) {
    case QJsonValue::Double: return std::fabs(double(read) - source.toDouble()) <= 1.0;
    case QJsonValue::String: {
        bool ok = false;
        const qint64 number = source.toString().toLongLong(&ok, 10);
        return ok && number == read;
    }
    case QJsonValue::Bool: return read == (source.toBool() ? 1 : 0);
    default: return false;
    }
}

QByteArray InputReader::bytes(size_t max)
{
    const size_t count = std::min(max, m_size - std::min(m_pos, m_size));
    const QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), int(count));
    m_pos += count;
    return out;
}

QByteArray InputReader::rest()
{
    return bytes(m_size);
}

Choice choose(const uint8_t* data, size_t size, int kinds)
{
    InputReader reader(data, size);
    Choice choice;
    choice.kind = reader.pick(kinds);
    choice.body = reader.rest();
    return choice;
}

NulSplit splitAtNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    if (nul < 0)
        return {bytes, QByteArray(), false};
    return {bytes.left(nul), bytes.mid(nul + 1), true};
}

}  // namespace fuzz
