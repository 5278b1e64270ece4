#include "TestSupport.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "JxMainFrame.h"
#include "JxMainWindow.h"

#include <QDataStream>
#include <QDir>
#include <QScreen>

// Reaches the frame's private state-file members.
struct JxMainFrameTestAccess {
    static void readSize(int& w, int& h) { JxMainFrame::install()->_deseralizeLastUsedWindowSize(w, h); }
    static void writeSize() { JxMainFrame::install()->_seralizeLastUsedWindowSize(); }
    static void readUrl(QString& url) { JxMainFrame::install()->_deseralizeLastPreUrl(url); }
    static void writeUrl(const QString& url) { JxMainFrame::install()->_seralizeLastPreUrl(url); }
};

namespace {

QString recentlyUsed()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used");
}

QString windowSizeFilePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + LastUsedWindowSizeSeralizeDir + QDir::separator()
        + LastUsedWindowSizeSeralizeFileName;
}

QString urlFile()
{
    return recentlyUsed() + QDir::separator() + QStringLiteral("pre_url") + QDir::separator()
        + QStringLiteral("last_used_pre_url_seralize.dat");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The window-size and last-page files, and the main window sizing that reads
// the first one. Runs on a 1920 x 1080 screen.
class TestMainFrameState : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_state"));
        Jxen::JxConfigManager::instance()->reload();
        QDir(recentlyUsed()).removeRecursively();
    }

    // Before the main window exists.
    void firstStartReadsNothingAndWritesNothing()
    {
        int w = 900;
        int h = 600;
        JxMainFrameTestAccess::readSize(w, h);
        QString url = QStringLiteral("kept");
        JxMainFrameTestAccess::readUrl(url);
        QCOMPARE(w, 900);
        QCOMPARE(h, 600);
        QCOMPARE(url, QStringLiteral("kept"));
        JxMainFrameTestAccess::writeSize();  // no main window
        QVERIFY(!QFileInfo::exists(recentlyUsed()));
        QVERIFY(!JxMainFrame::install()->getMainWindow());
    }

    void sizeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("8 bytes") << QByteArray::fromHex("000004B0000002EE") << 1200 << 750;
        QTest::newRow("4 bytes: height 0") << QByteArray::fromHex("000004B0") << 1200 << 0;
        QTest::newRow("empty file") << QByteArray() << 0 << 0;
        QTest::newRow("negative") << QByteArray::fromHex("FFFFFFFF00000001") << -1 << 1;
    }

    void sizeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(writeBytes(windowSizeFilePath(), bytes));
        int w = 900;
        int h = 600;
        JxMainFrameTestAccess::readSize(w, h);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        QFile::remove(windowSizeFilePath());
    }

    void lastPage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QStringLiteral("a?") << QByteArray::fromHex("00000004" "0061" "003F");
        QTest::newRow("empty") << QString("") << QByteArray::fromHex("00000000");
        QTest::newRow("null") << QString() << QByteArray::fromHex("FFFFFFFF");
    }

    void lastPage()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, bytes);
        JxMainFrameTestAccess::writeUrl(url);
        QCOMPARE(readBytes(urlFile()), bytes);
        QString back = QStringLiteral("before");
        JxMainFrameTestAccess::readUrl(back);
        QCOMPARE(back, url);
        QCOMPARE(back.isNull(), url.isNull());
    }

    void mainWindowUsesSavedSize()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        if (screen->size() != QSize(1920, 1080))
            QSKIP("needs the 1920 x 1080 test screen");

        QVERIFY(writeBytes(windowSizeFilePath(), QByteArray::fromHex("000004B0000002EE")));
        JxMainFrame* frame = JxMainFrame::install();
        frame->showMainWindow(false);
        JxMainWindow* window = frame->getMainWindow();
        QVERIFY(window);
        QVERIFY(window->isHidden());
        QCOMPARE(window->size(), QSize(1200, 750));
        QCOMPARE(window->minimumSize(), QSize(900, 600));
        const QRect area = screen->availableGeometry();
        QCOMPARE(window->x(), area.x() + (area.width() - 1200) / 2);
        QCOMPARE(window->y(), area.y() + (area.height() - 750) / 2 - 30);

        // As wide as the screen: falls back to the minimum.
        QVERIFY(writeBytes(windowSizeFilePath(), QByteArray::fromHex("0000078000000410")));
        frame->showMainWindow(true);
        QCOMPARE(frame->getMainWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(900, 600));

        frame->showMainWindow(false);
        QVERIFY(window->isHidden());
    }

    void negativePositionMovesToOrigin()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen->availableGeometry() != QRect(0, 0, 1920, 1080))
            QSKIP("needs the 1920 x 1080 test screen without panels");
        // 1000 x 1050: centring raises it above the screen's top edge.
        QVERIFY(writeBytes(windowSizeFilePath(), QByteArray::fromHex("000003E80000041A")));
        JxMainFrame* frame = JxMainFrame::install();
        frame->showMainWindow(true);
        JxMainWindow* window = frame->getMainWindow();
        QCOMPARE(window->size(), QSize(1000, 1050));
        QVERIFY(testsupport::waitUntil([&] { return window->pos() == QPoint(0, 0); }, 5000));
        frame->showMainWindow(false);
    }

    void closeMainWindowWritesLastNormalSize()
    {
        JxMainFrame* frame = JxMainFrame::install();
        QVERIFY(frame->getMainWindow());
        QDir(recentlyUsed()).removeRecursively();
        frame->getMainWindow()->m_lastNormalWidth = 1234;
        frame->getMainWindow()->m_lastNormalHeight = 777;
        const int closedBefore = frame->getMainWindow()->m_closeCurrentWebViewCount;
        frame->closeMainWindow();
        QCOMPARE(readBytes(windowSizeFilePath()), QByteArray::fromHex("000004D200000309"));
        QCOMPARE(frame->getMainWindow()->m_closeCurrentWebViewCount, closedBefore + 1);
    }
};

DORVIK_TEST_MAIN(TestMainFrameState)
#include "tst_mainframe_state.moc"
