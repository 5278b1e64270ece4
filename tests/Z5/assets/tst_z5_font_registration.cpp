// Font payloads: signatures, registration of font bytes and files, and
// archives of fonts extracted inside the font cache folder only.

#include "TestSupport.h"
#include "ZipWriter.h"

#include "FileUtil.h"
#include "FontFileService.h"

#include <QDir>
#include <QFontDatabase>

using testsupport::ZipWriter;

namespace {

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The zip work folders in the font cache folder.
QStringList workFolders()
{
    return QDir(FontFileService::downloadFontsDir()).entryList({QStringLiteral("zip_*")}, QDir::Dirs);
}

// A file that carries a TrueType signature but is no font.
QByteArray brokenFont()
{
    return QByteArray("\0\1\0\0", 4) + QByteArray(200, 'z');
}

}  // namespace

class TestZ5FontRegistration : public QObject {
    Q_OBJECT
private:
    FontFileService m_service;

private slots:
    void signatures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("font");
        QTest::addColumn<bool>("zip");
        QTest::newRow("truetype") << QByteArray("\0\1\0\0", 4) << true << false;
        QTest::newRow("cff") << QByteArray("OTTO") << true << false;
        QTest::newRow("apple") << QByteArray("true") << true << false;
        QTest::newRow("type 1") << QByteArray("typ1") << true << false;
        QTest::newRow("woff") << QByteArray("wOFF") << true << false;
        QTest::newRow("woff2") << QByteArray("wOF2") << true << false;
        QTest::newRow("collection") << QByteArray("ttcf") << false << false;
        QTest::newRow("too short") << QByteArray("OTT") << false << false;
        QTest::newRow("zip entry") << QByteArray("PK\3\4", 4) << false << true;
        QTest::newRow("zip end") << QByteArray("PK\5\6", 4) << false << true;
        QTest::newRow("zip spanning") << QByteArray("PK\7\x08", 4) << false << true;
        QTest::newRow("PK then 1") << QByteArray("PK\1\2", 4) << false << false;
        QTest::newRow("PK alone") << QByteArray("PK\3") << false << false;
    }
    void signatures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, font);
        QFETCH(bool, zip);
        QCOMPARE(FontFileService::looksLikeFont(bytes), font);
        QCOMPARE(FontFileService::looksLikeZip(bytes), zip);
    }

    void fontBytesRegister()
    {
        QString error;
        QCOMPARE(m_service.registerFontData(fontBytes(), &error), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(m_service.registerPayload(fontBytes(), &error), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(m_service.registerFontData(brokenFont(), &error).isEmpty());
        QCOMPARE(error, QStringLiteral("addApplicationFontFromData failed"));
        // Without a font signature the bytes never reach the font parser.
        error.clear();
        QVERIFY(m_service.registerFontData("<html>" + fontBytes(), &error).isEmpty());
        QCOMPARE(error, QStringLiteral("addApplicationFontFromData failed"));
    }

    void anArchiveYieldsItsFirstFontThatRegisters()
    {
        ZipWriter zip;
        zip.add("fonts/a_bad.ttf", brokenFont(), true);
        zip.add("fonts/b_good.TTF", fontBytes(), true);
        zip.add("readme.txt", "free font", false);
        const QStringList before = workFolders();
        QString error;
        QCOMPARE(m_service.registerPayload(zip.bytes(), &error), QStringLiteral("DejaVu Sans Mono"));
        // The archive's folder stays: the registered font lives in it.
        const QStringList after = workFolders();
        QCOMPARE(after.size(), before.size() + 1);
        QString work;
        for (const QString& name : after) {
            if (!before.contains(name))
                work = FontFileService::downloadFontsDir() + QLatin1Char('/') + name;
        }
        QVERIFY(QRegularExpression(QStringLiteral("/zip_[0-9a-f]{32}$")).match(work).hasMatch());
        QVERIFY(QFile::exists(work + QStringLiteral("/font.zip")));
        QVERIFY(QFile::exists(work + QStringLiteral("/out/fonts/b_good.TTF")));
    }

    void archivesThatGiveNoFontLeaveNothing_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");
        ZipWriter none;
        none.add("readme.txt", "nothing here", false);
        none.add("font.woff2.txt", "still nothing", false);
        QTest::newRow("no font files") << none.bytes() << "no ttf/otf in zip";
        ZipWriter broken;
        broken.add("only.otf", brokenFont(), true);
        QTest::newRow("the only font is rejected") << broken.bytes() << "addApplicationFont failed: %1/out/only.otf";
        ZipWriter escaping;
        escaping.add("good.ttf", fontBytes(), true);
        escaping.add("../../escaped.ttf", fontBytes(), true);
        QTest::newRow("an entry leaves the folder") << escaping.bytes() << "unzip failed";
        ZipWriter absolute;
        absolute.add("/tmp/dorvik-absolute.ttf", fontBytes(), false);
        QTest::newRow("an absolute entry") << absolute.bytes() << "unzip failed";
        QTest::newRow("PK then 3, no archive") << QByteArray("PK\3\4", 4) + QByteArray(100, 'q') << "unzip failed";
        // 64 bytes: one entry whose central directory lies at 2^31, which a
        // 32-bit offset turns into a read 2 GB before the payload.
        QByteArray farDirectory = QByteArray("PK\3\4", 4) + QByteArray(38, '\0');
        farDirectory += QByteArray("PK\5\6\0\0\0\0\1\0\1\0\x2e\0\0\0\0\0\0\x80\0\0", 22);
        QTest::newRow("central directory at 2^31") << farDirectory << "unzip failed";
    }
    void archivesThatGiveNoFontLeaveNothing()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        const QStringList before = workFolders();
        QString reason;
        QVERIFY(m_service.registerFromZip(archive, &reason).isEmpty());
        if (error.contains(QLatin1String("%1"))) {
            QVERIFY2(QRegularExpression(QStringLiteral("^addApplicationFont failed: .*/zip_[0-9a-f]{32}/out/only.otf$"))
                         .match(reason)
                         .hasMatch(),
                     qPrintable(reason));
        } else {
            QCOMPARE(reason, error);
        }
        QCOMPARE(workFolders(), before);
        QVERIFY(!QFile::exists(FontFileService::downloadFontsDir() + QStringLiteral("/escaped.ttf")));
        QVERIFY(!QFile::exists(QFileInfo(FontFileService::downloadFontsDir()).absolutePath()
                               + QStringLiteral("/escaped.ttf")));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/dorvik-absolute.ttf")));
    }

    void fontFilesRegister()
    {
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("mono.ttf"));
        QVERIFY(FileUtil::writeToFile(good, fontBytes()));
        const QString fake = folder.filePath(QStringLiteral("fake.ttf"));
        QVERIFY(FileUtil::writeToFile(fake, "not a font at all, just text"));
        QString error;
        QCOMPARE(m_service.registerFontFile(good, &error), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(m_service.registerFontFile(fake, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("addApplicationFont failed: %1").arg(fake));
    }
};

DORVIK_TEST_GUI_MAIN(TestZ5FontRegistration)
#include "tst_z5_font_registration.moc"
