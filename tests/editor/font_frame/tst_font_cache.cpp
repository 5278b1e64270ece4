// The downloaded-font cache: finding a font's folder by its stored id,
// current and outdated copies, unsafe names, the style table and the reply
// envelope with plain and enciphered data.

#include "FontTestSupport.h"

#include <QTemporaryDir>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kTime = QStringLiteral("2024-05-01 10:00:00");

}  // namespace

class TestFontCache : public QObject {
    Q_OBJECT
private slots:
    void init() { fonttest::clearCache(); }

    void timesCompareWithUnparsableOnesEarliest_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << kTime << kTime << 0;
        QTest::newRow("earlier") << kTime << "2024-05-01 10:00:01" << -1;
        QTest::newRow("later") << "2024-06-01 00:00:00" << kTime << 1;
        QTest::newRow("colon form stored") << "2024:05:01 10:00:00" << kTime << -1;
        QTest::newRow("server unparsable") << kTime << "" << 1;
        QTest::newRow("both unparsable") << ""
                                         << "garbage" << 0;
    }
    void timesCompareWithUnparsableOnesEarliest()
    {
        QFETCH(QString, stored);
        QFETCH(QString, server);
        QFETCH(int, expected);
        QCOMPARE(fontcache::compareTimes(stored, server), expected);
    }

    void currentCopyIsFoundByStoredIdAndKept_data()
    {
        QTest::addColumn<QString>("serverTime");
        QTest::newRow("same time counts as current") << kTime;
        QTest::newRow("server time unparsable") << QString();
        QTest::newRow("stored time later") << "2023-01-01 00:00:00";
    }
    void currentCopyIsFoundByStoredIdAndKept()
    {
        QFETCH(QString, serverTime);
        // The font was renamed on the server: the old folder is still found by its id.
        const QString old = fonttest::storeCopy("Old Name", "42", kTime, {"Regular"}, "x");
        QString path;
        QVERIFY(!fontcache::checkUpdateInfo("42", "New Name", serverTime, path));
        QCOMPARE(path, QDir(fontcache::cacheRoot()).canonicalPath() + QDir::separator() + "Old Name");
        QVERIFY(QFileInfo::exists(old + "/Regular_1"));
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/New Name"));
    }

    void outdatedCopyIsRemovedAndFolderMadeUnderCurrentName()
    {
        fonttest::storeCopy("Old Name", "42", kTime, {"Regular"}, "x");
        fonttest::storeCopy("Other", "43", kTime, {"Regular"}, "y");
        QString path = "untouched";
        QVERIFY(fontcache::checkUpdateInfo("42", "New Name", "2024-05-01 10:00:01", path));
        QCOMPARE(path, QStringLiteral("untouched"));
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/Old Name"));
        QVERIFY(QFileInfo(fontcache::cacheRoot() + "/New Name").isDir());
        QVERIFY(QFileInfo::exists(fontcache::cacheRoot() + "/Other/Regular_1"));
        // A second check finds the folder already there and still asks for the download.
        QVERIFY(fontcache::checkUpdateInfo("42", "New Name", kTime, path));
    }

    void onlyTheFirstFolderWithTheIdIsLookedAt()
    {
        fonttest::storeCopy("A", "42", kTime);
        fonttest::storeCopy("B", "42", kTime);
        const QStringList order = fontcache::subFolders(fontcache::cacheRoot());
        QCOMPARE(order.size(), 2);
        // Make the second one outdated: it must stay untouched.
        QSettings(order.at(1) + "/fontList.ini", QSettings::IniFormat)
            .setValue("fontUpdateTime", "2000-01-01 00:00:00");
        QString path;
        QVERIFY(!fontcache::checkUpdateInfo("42", "A", kTime, path));
        QCOMPARE(QFileInfo(path).fileName(), QFileInfo(order.at(0)).fileName());
        QVERIFY(QFileInfo(order.at(1)).isDir());
    }

    void unsafeNamesNeverBecomeFolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("climbing") << "../../escape";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("backslash") << "a\\b";
    }
    void unsafeNamesNeverBecomeFolders()
    {
        QFETCH(QString, name);
        const QString marker = fonttest::storeCopy("Kept", "1", kTime, {"Regular"}, "x");
        QVERIFY(!fontcache::isSafeFontName(name));
        QVERIFY(fontcache::fontFolder(name).isEmpty());
        // An outdated copy of the same id is not touched for an unsafe name either.
        QString path;
        QVERIFY(!fontcache::checkUpdateInfo("1", name, "2030-01-01 00:00:00", path));
        QVERIFY(path.isEmpty());
        QVERIFY(QFileInfo::exists(marker + "/Regular_1"));
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/fontList.ini"));
        QVERIFY(!QFileInfo::exists(QDir(fontcache::cacheRoot()).absoluteFilePath("../../escape")));
    }

    void recordChoosesFirstStyleInTableOrder_data()
    {
        QTest::addColumn<QStringList>("keys");  // eight file keys
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular first") << QStringList{"r", "m", "", "", "", "", "", ""} << "r"
                                       << "Regular";
        QTest::newRow("bold only") << QStringList{"", "", "b", "", "", "", "", ""} << "b"
                                   << "Bold";
        QTest::newRow("medium italic keeps its space") << QStringList{"", "", "", "", "", "mi", "", ""} << "mi"
                                                       << "Medium Italic";
        QTest::newRow("shared key takes later style") << QStringList{"k", "", "k", "", "", "", "", ""} << "k"
                                                      << "Bold";
        QTest::newRow("none") << QStringList{"", "", "", "", "", "", "", ""} << ""
                              << "";
    }
    void recordChoosesFirstStyleInTableOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, key);
        QFETCH(QString, style);
        QJsonObject data;
        for (int i = 0; i < 8; ++i)
            data.insert(fontcache::styleTable().at(i).replyKey, keys.at(i));
        const fontcache::FontRecord record = fontcache::FontRecord::fromJson(data);
        QCOMPARE(record.chosenKey(), key);
        QCOMPARE(record.chosenStyle(), style);
    }

    // The record's id, name and update time as the reply gives them; a
    // number is written in decimal, one beyond 64 bits counts as missing.
    void recordNumbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("\"F12\"") << "F12";
        QTest::newRow("whole number") << QByteArray("42") << "42";
        QTest::newRow("past 2^53") << QByteArray("9007199254740993") << "9007199254740993";
        QTest::newRow("fraction") << QByteArray("12.6") << "13";
        QTest::newRow("past 64 bits") << QByteArray("1e19") << "";
        QTest::newRow("below 64 bits") << QByteArray("-1e19") << "";
        QTest::newRow("neither") << QByteArray("[1]") << "";
    }
    void recordNumbers()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const QJsonObject data =
            QJsonDocument::fromJson("{\"id\":" + json + ",\"name\":" + json + ",\"updateTime\":" + json + "}").object();
        const fontcache::FontRecord record = fontcache::FontRecord::fromJson(data);
        QCOMPARE(record.id, text);
        QCOMPARE(record.name, text);
        QCOMPARE(record.updateTime, text);
    }

    void fontListIniHoldsAllElevenKeys()
    {
        const QString folder = fontcache::cacheRoot() + "/F";
        FileUtil::createDir(folder);
        fontcache::FontRecord record = fontcache::FontRecord::fromJson(fonttest::fontRecord(
            "9", "F", kTime, {{"fontBoldStyleFileKey", "b.ttf"}, {"fontBlackItalicStyleFileKey", "bi"}}));
        QVERIFY(fontcache::writeFontListIni(folder, record));
        QCOMPARE(fonttest::iniValue(folder, "fontId"), QStringLiteral("9"));
        QCOMPARE(fonttest::iniValue(folder, "fontName"), QStringLiteral("F"));
        QCOMPARE(fonttest::iniValue(folder, "fontUpdateTime"), kTime);
        QCOMPARE(fonttest::iniValue(folder, "fontBold"), QStringLiteral("b.ttf"));
        QCOMPARE(fonttest::iniValue(folder, "fontBlackItalic"), QStringLiteral("bi"));
        QSettings ini(folder + "/fontList.ini", QSettings::IniFormat);
        QCOMPARE(ini.allKeys().size(), 11);
        QVERIFY(ini.contains("fontRegular"));
        QCOMPARE(fontcache::storedFontId(folder), QStringLiteral("9"));
    }

    void replyEnvelopeIsReadPlainOrDeciphered()
    {
        const QJsonObject data = fonttest::fontRecord("5", "Five", kTime, {{"fontRegularStyleFileKey", "r"}});
        for (bool encrypt : {false, true}) {
            const fontcache::FontReply reply = fontcache::parseReply(fonttest::envelope(data, encrypt));
            QCOMPARE(reply.kind, fontcache::FontReply::Ok);
            QCOMPARE(reply.data.value("name").toString(), QStringLiteral("Five"));
            QCOMPARE(fontcache::FontRecord::fromJson(reply.data).chosenKey(), QStringLiteral("r"));
        }
        QCOMPARE(fontcache::parseReply("not json").kind, fontcache::FontReply::NotJson);
        QCOMPARE(fontcache::parseReply("[1,2]").kind, fontcache::FontReply::NotObject);
        const fontcache::FontReply refused = fontcache::parseReply(R"({"ok":false,"code":5001,"msg":"no"})");
        QCOMPARE(refused.kind, fontcache::FontReply::Refused);
        QCOMPARE(refused.code, 5001);
        QCOMPARE(fontcache::parseReply(R"({"code":0})").kind, fontcache::FontReply::Refused);
        // Enciphered data that does not decipher gives an empty record, not a failure.
        const fontcache::FontReply broken = fontcache::parseReply(R"({"ok":true,"encrypt":true,"data":"AAAA"})");
        QCOMPARE(broken.kind, fontcache::FontReply::Ok);
        QVERIFY(broken.data.isEmpty());
    }

    void fontFilesAreEncipheredAndListedWithoutTheIni()
    {
        const QByteArray plain = fonttest::testFontBytes();
        QVERIFY(!plain.isEmpty());
        const QByteArray stored = fontcache::encipherFontFile(plain);
        QVERIFY(stored != plain);
        bool ok = false;
        QCOMPARE(fontcache::decipherFontFile(stored, &ok), plain);
        QVERIFY(ok);
        const QString folder = fonttest::storeCopy("Listed", "3", kTime, {"Regular", "Bold"}, plain);
        FileUtil::writeToFile(folder + "/deeper/Black_1", "x");
        QStringList names;
        for (const QString& path : fontcache::fontFilePaths(folder))
            names.append(QFileInfo(path).fileName());
        names.sort();
        QCOMPARE(names, (QStringList{"Black_1", "Bold_1", "Regular_1"}));
    }

    void linksAreNotFollowedOutOfTheFontFolder()
    {
        QTemporaryDir outside;
        FileUtil::writeToFile(outside.path() + "/secret_1", "outside");
        const QString folder = fonttest::storeCopy("Linked", "4", kTime, {"Regular"}, "x");
        QVERIFY(QFile::link(outside.path(), folder + "/away"));
        QVERIFY(QFile::link(folder, folder + "/loop"));
        QVERIFY(QFile::link(outside.path() + "/secret_1", folder + "/Bold_1"));
        QStringList names;
        for (const QString& path : fontcache::fontFilePaths(folder))
            names.append(QFileInfo(path).fileName());
        QCOMPARE(names, QStringList{"Regular_1"});
        // A link to the font's folder is never removed through.
        QVERIFY(!fontcache::removeFontFolder(folder + "/loop"));
        QVERIFY(QFileInfo::exists(folder + "/Regular_1"));
        QVERIFY(fontcache::removeFontFolder(folder));
        QVERIFY(QFileInfo::exists(outside.path() + "/secret_1"));
    }
};

DORVIK_TEST_GUI_MAIN(TestFontCache)
#include "tst_font_cache.moc"
