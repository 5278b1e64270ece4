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
    static QString readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QStringList filesUnder(const QString& folder, const QString& pattern)
    {
        QStringList files;
        QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // The resource paths a .qrc file gives its entries ("/prefix/alias").
    static QSet<QString> qrcEntries(const QString& qrc)
    {
        static const QRegularExpression resource(
            QStringLiteral("<qresource(?: prefix=\"([^\"]*)\")?>(.*?)</qresource>"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression entry(QStringLiteral("<file(?: alias=\"([^\"]*)\")?>([^<]*)</file>"));
        QSet<QString> entries;
        for (auto r = resource.globalMatch(qrc); r.hasNext();) {
            const auto block = r.next();
            const QString prefix = block.captured(1);
            for (auto e = entry.globalMatch(block.captured(2)); e.hasNext();) {
                const auto file = e.next();
                const QString name = file.captured(1).isEmpty() ? file.captured(2) : file.captured(1);
                entries.insert(QDir::cleanPath(QLatin1Char('/') + prefix + QLatin1Char('/') + name.trimmed()));
            }
        }
        return entries;
    }

    // The resource pictures a source names: whole paths, and names joined
    // to a resource folder (one of folders) that the source names too, in
    // the first such folder that ships them (shipped), else the first one.
    static QSet<QString> picturesNamedIn(const QString& text, const QSet<QString>& folders,
                                         const QSet<QString>& shipped = {})
    {
        static const QRegularExpression whole(QStringLiteral(
            "(?<=[\"'(>\\s])(?:qrc)?:(/+[\\w@-][\\w./@-]*?\\.(?:png|gif|svg|jpe?g|bmp|ico|webp))(?![\\w.])"));
        static const QRegularExpression folder(QStringLiteral("\"(?:qrc)?:(/[\\w./@-]*?)/?\""));
        static const QRegularExpression literal(QStringLiteral("\"([^\"\\n]*)\""));
        static const QRegularExpression bareName(
            QStringLiteral("^[A-Za-z0-9][\\w.@-]*\\.(?:png|gif|svg|jpe?g|bmp|ico|webp)$"));
        QSet<QString> pictures;
        for (auto m = whole.globalMatch(text); m.hasNext();)
            pictures.insert(QDir::cleanPath(m.next().captured(1)));
        QStringList named;
        for (auto m = folder.globalMatch(text); m.hasNext();) {
            const QString path = QDir::cleanPath(m.next().captured(1));
            if (folders.contains(path) && !named.contains(path))
                named << path;
        }
        if (named.isEmpty())
            return pictures;
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            for (const QString& part : m.next().captured(1).split(QLatin1Char(';'))) {
                if (!bareName.match(part).hasMatch())
                    continue;
                QString picture = named.first() + QLatin1Char('/') + part;
                for (const QString& path : qAsConst(named)) {
                    if (shipped.contains(path + QLatin1Char('/') + part)) {
                        picture = path + QLatin1Char('/') + part;
                        break;
                    }
                }
                pictures.insert(picture);
            }
        }
        return pictures;
    }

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

    // Every picture the program names by resource path (":/...", "qrc:/..."
    // and url(...) in its C++, .ui files, QML, scripts and style sheets) is
    // in a bundle the program builds: an entry of one of its .qrc files or of
    // one the build writes (the libraries that bundle their images/ folders
    // whole). A name joined to a folder the same source names (":/images/
    // Layer_icon/" + "weld.png", lists like "a.png;b.png") counts as that
    // folder's picture. A missing picture shows nothing at all (a check box
    // without its box, a menu entry or a button without its icon).
    void everyPictureTheProgramNamesIsShipped()
    {
        const QString binaryDir = qEnvironmentVariable("DORVIK_BINARY_DIR");
        QVERIFY2(!binaryDir.isEmpty(), "DORVIK_BINARY_DIR is not set: run the test through ctest");
        QStringList qrcFiles;
        for (const QString& folder : testsupport::programSourceFolders())
            qrcFiles += filesUnder(folder, QStringLiteral("*.qrc"));
        for (const QString& path : filesUnder(binaryDir, QStringLiteral("*.qrc"))) {
            if (!QDir(binaryDir).relativeFilePath(path).startsWith(QLatin1String("tests/")))
                qrcFiles << path;
        }
        QSet<QString> shipped;
        for (const QString& path : qAsConst(qrcFiles))
            shipped += qrcEntries(readAll(path));
        QSet<QString> folders;
        for (const QString& entry : qAsConst(shipped))
            for (int slash = entry.indexOf(QLatin1Char('/'), 1); slash > 0;
                 slash = entry.indexOf(QLatin1Char('/'), slash + 1))
                folders.insert(entry.left(slash));

        const QDir root(testsupport::sourcePath(QString()));
        QHash<QString, QString> named;  // picture -> first source naming it
        for (const QString& folder : testsupport::programSourceFolders()) {
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.contains(QRegularExpression(QStringLiteral(R"(\.(cpp|h|qml|js|qss|css|ui)$)"))))
                    continue;
                for (const QString& picture : picturesNamedIn(readAll(path), folders, shipped))
                    if (!named.contains(picture))
                        named.insert(picture, root.relativeFilePath(path));
            }
        }
        // The scan must see the bundles of both kinds and the names of every
        // kind of source, or it proves nothing.
        QVERIFY(shipped.contains(QStringLiteral("/images/upload_page/close.png")));
        QVERIFY(shipped.contains(QStringLiteral("/images/common/K7.png")));
        QVERIFY(shipped.contains(QStringLiteral("/images/Layer_icon/group.png")));
        QStringList kinds;
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            kinds << QFileInfo(it.value()).suffix();
        for (const char* kind : {"cpp", "qml", "ui", "qss"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QStringList missing;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (!shipped.contains(it.key()))
                missing << QStringLiteral(":%1 (%2)").arg(it.key(), it.value());
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("pictures no bundle ships:\n  ") + missing.join(QLatin1String("\n  "))));
    }

    // How the scan reads bundles and sources: what each form names and what
    // it leaves alone.
    void scanFindsEveryFormOfName_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("pictures");
        const QStringList none;
        QTest::newRow("C++ literal") << R"(QIcon(QStringLiteral(":/images/a/b.png")))"
                                     << QStringList{"/images/a/b.png"};
        QTest::newRow("doubled slash") << R"(m_path(QStringLiteral("://images/a/c.svg")))"
                                       << QStringList{"/images/a/c.svg"};
        QTest::newRow("QML source") << R"(source: "qrc:/qml/icons/d.svg")" << QStringList{"/qml/icons/d.svg"};
        QTest::newRow("style sheet") << R"("QRadioButton::indicator{image:url(:/images/a/e.png);}")"
                                     << QStringList{"/images/a/e.png"};
        QTest::newRow("quoted url") << R"(border-image: url("qrc:/images/a/f.gif");)" << QStringList{"/images/a/f.gif"};
        QTest::newRow(".ui icon") << R"(<normaloff>:/images/a/g.jpg</normaloff>)" << QStringList{"/images/a/g.jpg"};
        QTest::newRow("name joined to a folder")
            << R"(const QString kDir = QStringLiteral(":/images/a/"); icon(kDir + "weld.png");)"
            << QStringList{"/images/a/weld.png"};
        QTest::newRow("list joined to a folder without its slash")
            << R"(setImagesDir(":/images/a"); setImages("n.png;h.png;u.png");)"
            << QStringList{"/images/a/n.png", "/images/a/h.png", "/images/a/u.png"};
        QTest::newRow("a suffix and a pattern are no names")
            << R"(dir(":/images/a/"); name + "_disable.png"; QString(":/images/g/%1").arg(n);)" << none;
        QTest::newRow("a file of the data folder") << R"(dir + "/curImage.png"; QString("/tmp/x.png");)" << none;
        QTest::newRow("a bare name with no folder") << R"(QImage("plate.png");)" << none;
        QTest::newRow("another scheme") << R"(QUrl("https://example.com/a.png"); "C:/a.png";)" << none;
    }

    void scanFindsEveryFormOfName()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, pictures);
        const QSet<QString> folders{QStringLiteral("/images"), QStringLiteral("/images/a")};
        QStringList found = picturesNamedIn(source, folders).values();
        found.sort();
        pictures.sort();
        QCOMPARE(found, pictures);
    }

    void qrcEntriesTakePrefixAndAlias()
    {
        const QString qrc = QStringLiteral(
            "<RCC><qresource prefix=\"/\"><file>images/a.png</file>"
            "<file alias=\"images/b.png\">/abs/path/b.png</file></qresource>"
            "<qresource prefix=\"/device_upgrade\"><file>logo.png</file></qresource>"
            "<qresource><file>qml/x.svg</file></qresource></RCC>");
        const QSet<QString> expected{QStringLiteral("/images/a.png"), QStringLiteral("/images/b.png"),
                                     QStringLiteral("/device_upgrade/logo.png"), QStringLiteral("/qml/x.svg")};
        QCOMPARE(qrcEntries(qrc), expected);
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
