#include "SettingFixture.h"

#include "PictureData.h"
#include "imgloader.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>

using namespace settingtest;

class TestSettingAvatar : public QObject {
    Q_OBJECT
    Server server;
    QTemporaryDir dir;

    QString picture(const QString& name, QSize size, const char* format)
    {
        const QString path = dir.filePath(name);
        if (!QFile::exists(path)) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor(30, 120, 200));
            image.save(path, format);
        }
        return path;
    }

private slots:
    void cases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expectedFile");
        QTest::addColumn<QSize>("expectedSize");
        QTest::newRow("small jpeg handed on") << "small.jpg" << QSize(3000, 2000) << "JPG"
                                              << "small.jpg" << QSize(3000, 2000);
        QTest::newRow("large png reduced") << "large.png" << QSize(6000, 4000) << "PNG"
                                           << "crop_source.png" << QSize(4096, 2730);
        QTest::newRow("tall jpeg reduced") << "tall.jpeg" << QSize(2000, 5000) << "JPG"
                                           << "crop_source.jpg" << QSize(1638, 4096);
    }
    void cases()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, format);
        QFETCH(QString, expectedFile);
        QFETCH(QSize, expectedSize);
        const QString path = picture(name, size, format.toLatin1().constData());
        JxSetting setting;
        setting.avatarFilePicker = [path] { return path; };
        QStringList order;
        connect(&setting, &JxSetting::compressImage, this, [&](bool done) { order << (done ? "done" : "started"); });
        QSignalSpy crop(&setting, &JxSetting::startCropAvatar);
        setting.getAvatarUrl();
        QVERIFY(testsupport::waitForSignal(crop, 1, 60000));
        QCOMPARE(order, (QStringList{"started", "done"}));
        const QString file = QUrl(crop.first().first().toString()).toLocalFile();
        QCOMPARE(QFileInfo(file).fileName(), expectedFile);
        if (expectedFile.startsWith("crop_source"))
            QCOMPARE(QFileInfo(file).absolutePath(),
                     QFileInfo(FileUtil::getAppdataDir() + "/avatar").absoluteFilePath());
        QCOMPARE(QImageReader(file).size(), expectedSize);
    }

    void failuresAndReentry()
    {
        JxSetting setting;
        QSignalSpy crop(&setting, &JxSetting::startCropAvatar);
        QSignalSpy compress(&setting, &JxSetting::compressImage);
        // Cancelled picker.
        setting.avatarFilePicker = [] { return QString(); };
        setting.getAvatarUrl();
        QCOMPARE(crop.count(), 1);
        QVERIFY(crop.first().first().toString().isEmpty());
        QCOMPARE(compress.count(), 0);
        crop.clear();

        // Not a picture: the page is told the preparation ended, nothing to crop.
        const QString text = dir.filePath("notes.png");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just text");
        file.close();
        QSignalSpy refused(&setting, &JxSetting::avatarRefused);
        setting.prepareAvatarSourceIfNeededAsync(text);
        QVERIFY(testsupport::waitForSignal(compress, 2));
        QCOMPARE(compress.at(1).first().toBool(), true);
        QCOMPARE(crop.count(), 0);
        // The user is told why, once.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), ImgLoader::refusalText(ImgLoader::Refusal::NotAPicture));
        refused.clear();

        // A second request while one runs is refused.
        compress.clear();
        const QString large = picture("large.png", QSize(6000, 4000), "PNG");
        setting.prepareAvatarSourceIfNeededAsync(large);
        setting.prepareAvatarSourceIfNeededAsync(large);
        // A preparation says it started as it begins: the second began none,
        // so no second end or crop can follow.
        QCOMPARE(compress.count(), 1);
        QVERIFY(testsupport::waitForSignal(crop, 1, 60000));
        QCOMPARE(compress.count(), 2);
        QCOMPARE(crop.count(), 1);
        QCOMPARE(refused.count(), 0);
    }

    // A picture past the size cap (a PNG declaring 16000 x 16000 in 57
    // bytes) is refused before it is decoded, and the user is told so.
    void pictureAboveTheCapIsToldAndNotCropped()
    {
        JxSetting setting;
        QSignalSpy crop(&setting, &JxSetting::startCropAvatar);
        QSignalSpy compress(&setting, &JxSetting::compressImage);
        QSignalSpy refused(&setting, &JxSetting::avatarRefused);
        const QString huge = dir.filePath("huge.png");
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testsupport::pngHeaderOf(16000, 16000));
        file.close();
        setting.avatarFilePicker = [huge] { return huge; };
        setting.getAvatarUrl();
        QVERIFY(testsupport::waitForSignal(refused, 1));
        QCOMPARE(refused.first().first().toString(), ImgLoader::refusalText(ImgLoader::Refusal::TooLarge));
        QCOMPARE(compress.count(), 2);
        QCOMPARE(crop.count(), 0);
    }
};

DORVIK_TEST_MAIN(TestSettingAvatar)
#include "tst_setting_avatar.moc"
