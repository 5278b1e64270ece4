// The analytics kit's staging file, where unsent records wait for the next
// run: a file an earlier run (or anything else) left is read back at Init,
// records the program makes join it, and Shutdown writes it for the next
// start.
//
// The input is the staging file up to its first NUL, then a script of
// records: each step's first byte chooses an event, a profile record, a
// sign-in, an identity or an upload (to a collector that takes or refuses
// the batch), followed by its names, ids and properties (texts, lists,
// integers, floating numbers of any bit pattern, booleans, dates).
//
// What Shutdown wrote reads back as the same records at the next Init, every
// record and every batch the collector gets is valid JSON, and the file is
// the owner's alone.

#include "FuzzSupport.h"

#include "SensorsAnalyticsSdk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstring>

namespace sa = sensors_analytics;

namespace {

bool g_collectorTakes = true;

class Collector : public sa::Sender {
public:
    bool Send(const std::string& data, const sa::HeaderList&) override
    {
        QJsonParseError error;
        const QJsonDocument batch = QJsonDocument::fromJson(QByteArray::fromStdString(data), &error);
        fuzz::check(error.error == QJsonParseError::NoError && batch.isArray(), "a batch is not a JSON array",
                    QString::fromStdString(data));
        return g_collectorTakes;
    }
};

std::string text(fuzz::InputReader& reader)
{
    return reader.bytes(reader.pick(40)).toStdString();
}

sa::PropertiesNode properties(fuzz::InputReader& reader)
{
    sa::PropertiesNode node;
    const int count = reader.pick(5);
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        const std::string key = text(reader);
        switch (reader.pick(6)) {
        case 0: node.SetString(key, text(reader)); break;
        case 1: {
            std::int64_t value = 0;
            const QByteArray raw = reader.bytes(sizeof value);
            std::memcpy(&value, raw.constData(), std::size_t(raw.size()));
            node.SetNumber(key, value);
            break;
        }
        case 2: {
            double value = 0;
            const QByteArray raw = reader.bytes(sizeof value);
            std::memcpy(&value, raw.constData(), std::size_t(raw.size()));
            node.SetNumber(key, value);
            break;
        }
        case 3: node.SetBool(key, reader.flag()); break;
        case 4: {
            std::vector<std::string> list(std::size_t(reader.pick(4)));
            for (std::string& entry : list)
                entry = text(reader);
            node.SetList(key, list);
            break;
        }
        default: {
            std::int64_t value = 0;
            const QByteArray raw = reader.bytes(6);
            std::memcpy(&value, raw.constData(), std::size_t(raw.size()));
            node.SetDateTime(key, value);
            break;
        }
        }
    }
    return node;
}

void runScript(fuzz::InputReader& reader)
{
    for (int step = 0; step < 40 && !reader.atEnd(); ++step) {
        switch (reader.pick(6)) {
        case 0: sa::Sdk::Track(text(reader), properties(reader)); break;
        case 1: sa::Sdk::ProfileSet(properties(reader)); break;
        case 2: sa::Sdk::Login(text(reader)); break;
        case 3: sa::Sdk::Identify(text(reader), reader.flag()); break;
        case 4: sa::Sdk::RegisterSuperProperties(properties(reader)); break;
        default:
            g_collectorTakes = reader.flag();
            sa::Sdk::Flush();
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 32 * 1024)
        return 0;
    static QTemporaryDir folder;
    static const bool factory =
        (sa::Sdk::SetSenderFactory([](const std::string&) { return std::make_unique<Collector>(); }), true);
    (void)factory;
    const QString path = folder.filePath(QStringLiteral("track/data/staging_file"));
    sa::Sdk::Shutdown();
    QFile::remove(path);

    const fuzz::NulSplit parts = fuzz::splitAtNul(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!parts.before.isEmpty()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        fuzz::check(file.open(QIODevice::WriteOnly) && file.write(parts.before) == parts.before.size(),
                    "the staging file cannot be written");
    }
    fuzz::InputReader reader(reinterpret_cast<const uint8_t*>(parts.after.constData()), size_t(parts.after.size()));
    const bool appendToDisk = reader.flag();
    if (!sa::Sdk::Init(path.toStdString(), "https://collector.invalid", "fuzz-device", false, 20))
        return 0;
    sa::Sdk::AppendRecordsToDisk(appendToDisk);
    runScript(reader);

    const std::vector<std::string> queued = sa::Sdk::QueuedRecords();
    for (const std::string& record : queued)
        fuzz::check(QJsonDocument::fromJson(QByteArray::fromStdString(record)).isObject(),
                    "a queued record is not a JSON object", QString::fromStdString(record));
    sa::Sdk::Shutdown();
    if (QFile::exists(path))
        fuzz::check(
            QFile::permissions(path)
                == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
            "the staging file is not the owner's alone");
    sa::Sdk::Init(path.toStdString(), "https://collector.invalid", "fuzz-device", false, 20);
    fuzz::check(sa::Sdk::QueuedRecords() == queued, "the staging file reads back other records");
    sa::Sdk::Shutdown();
    fuzz::settle();
    return 0;
}
