#include "TestSupport.h"

#include "AppResources.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

// The widget library names some pictures that the program itself must ship
// (close buttons, carousel arrows and indicators): every picture the library
// names is found either in the library's own bundle or in the program's.
class TestAppResources : public QObject {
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

    // Every picture the program names by resource path is in a bundle the
    // program builds: an entry of a .qrc file, or a file under the images/
    // folder of a library that bundles that folder whole. A missing picture
    // shows nothing at all (a check box without its box, a button without
    // its icon).
    void everyPictureTheProgramNamesIsShipped()
    {
        const QDir root(testsupport::sourcePath(QString()));
        const QStringList folders = testsupport::programSourceFolders();
        const auto readAll = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QSet<QString> shipped;
        QHash<QString, QString> named;  // picture -> first source naming it
        static const QRegularExpression resource(
            QStringLiteral("<qresource(?: prefix=\"([^\"]*)\")?>(.*?)</qresource>"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression entry(QStringLiteral("<file(?: alias=\"([^\"]*)\")?>([^<]*)</file>"));
        static const QRegularExpression picture(
            QStringLiteral(R"(:(//?images/[A-Za-z0-9_./@-]+\.(?:png|gif|svg|jpg)))"));
        for (const QString& folder : qAsConst(folders)) {
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.endsWith(QLatin1String(".qrc"))) {
                    for (auto r = resource.globalMatch(readAll(path)); r.hasNext();) {
                        const auto block = r.next();
                        QString prefix = block.captured(1);
                        if (!prefix.endsWith(QLatin1Char('/')))
                            prefix += QLatin1Char('/');
                        for (auto e = entry.globalMatch(block.captured(2)); e.hasNext();) {
                            const auto file = e.next();
                            shipped.insert(QDir::cleanPath(
                                prefix + (file.captured(1).isEmpty() ? file.captured(2) : file.captured(1))));
                        }
                    }
                } else if (path.endsWith(QLatin1String("/CMakeLists.txt"))
                           && readAll(path).contains(QLatin1String("images/"))) {
                    // A library that bundles its images/ folder as ":/images/...".
                    const QDir library = QFileInfo(path).dir();
                    QDirIterator images(library.filePath(QStringLiteral("images")), QDir::Files,
                                        QDirIterator::Subdirectories);
                    while (images.hasNext())
                        shipped.insert(QLatin1Char('/') + library.relativeFilePath(images.next()));
                } else if (path.contains(QRegularExpression(QStringLiteral(R"(\.(cpp|h|qml|qss|js|ui)$)")))) {
                    for (auto m = picture.globalMatch(readAll(path)); m.hasNext();) {
                        const QString name = QDir::cleanPath(m.next().captured(1));
                        if (!named.contains(name))
                            named.insert(name, root.relativeFilePath(path));
                    }
                }
            }
        }
        // The scan must see both kinds of bundle and the names, or it proves nothing.
        QVERIFY(shipped.contains(QStringLiteral("/images/upload_page/close.png")));
        QVERIFY(shipped.contains(QStringLiteral("/images/common/K7.png")));
        QVERIFY(named.contains(QStringLiteral("/images/common/K7.png")));
        QStringList missing;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (!shipped.contains(it.key()))
                missing << QStringLiteral(":%1 (%2)").arg(it.key(), it.value());
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("pictures no bundle ships:\n  ") + missing.join(QLatin1String("\n  "))));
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
