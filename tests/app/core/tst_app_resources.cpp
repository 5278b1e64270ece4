#include "TestSupport.h"

#include "AppResources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

// The widget library names some pictures that the program itself must ship
// (close buttons, carousel arrows and indicators): every picture the library
// names is found either in the library's own bundle or in the program's.
class TestAppResources : public QObject
{
    Q_OBJECT

private:
    static QSet<QString> picturesNamedByWidgetLibrary()
    {
        QSet<QString> names;
        const QRegularExpression picture(QStringLiteral(R"(:/images/[A-Za-z0-9_./-]+\.(?:png|gif))"));
        QDirIterator it(testsupport::sourcePath(QStringLiteral("libuiparts")),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile source(it.next());
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            for (auto m = picture.globalMatch(text); m.hasNext();)
                names.insert(m.next().captured(0));
        }
        return names;
    }

private slots:
    void initTestCase() { AppResources::ensureLoaded(); }

    void everyPictureOfTheWidgetLibraryIsShipped()
    {
        const QSet<QString> names = picturesNamedByWidgetLibrary();
        // The scan itself must see the host pictures, or it proves nothing.
        QVERIFY(names.contains(QStringLiteral(":/images/upload_page/close.png")));
        QVERIFY(names.contains(QStringLiteral(":/images/Toast/close.png")));
        QStringList missing;
        for (const QString& name : names) {
            const QString ownCopy = testsupport::sourcePath(QStringLiteral("libuiparts/") + name.mid(2));
            if (!QFile::exists(ownCopy) && QImage(name).isNull())
                missing << name;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    void closePicturesHaveTheButtonsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("message box close") << ":/images/upload_page/close.png" << QSize(20, 20);
        QTest::newRow("thumbnail close") << ":/images/common/close_hover_mac.png" << QSize(20, 20);
        QTest::newRow("toast close") << ":/images/Toast/close.png" << QSize(32, 32);
        QTest::newRow("carousel arrow") << ":/images/mainpage/turn_left.png" << QSize(66, 66);
    }

    void closePicturesHaveTheButtonsSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image(name);
        QCOMPARE(image.size(), size);
        // Drawn, not blank: some pixel is opaque.
        bool opaque = false;
        for (int y = 0; y < image.height() && !opaque; ++y)
            for (int x = 0; x < image.width() && !opaque; ++x)
                opaque = qAlpha(image.pixel(x, y)) > 200;
        QVERIFY(opaque);
    }
};

DORVIK_TEST_MAIN(TestAppResources)
#include "tst_app_resources.moc"
