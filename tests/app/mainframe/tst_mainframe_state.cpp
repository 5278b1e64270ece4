#include "TestSupport.h"

#include "AppConstants.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"

#include <QDataStream>
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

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

bool fitsTheScreens(const QSize& size)
{
    const QSize screens = QGuiApplication::primaryScreen()->virtualSize();
    return size.width() <= screens.width() && size.height() <= screens.height();
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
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
        // A short file or a size that is not positive or does not fit on the
        // screens counts as absent: the values passed in stay.
        QTest::newRow("8 bytes") << QByteArray::fromHex("000004B0000002EE") << 1200 << 750;
        QTest::newRow("extra bytes ignored") << QByteArray::fromHex("000004B0000002EE0101") << 1200 << 750;
        QTest::newRow("4 bytes") << QByteArray::fromHex("000004B0") << 900 << 600;
        QTest::newRow("empty file") << QByteArray() << 900 << 600;
        QTest::newRow("negative width") << QByteArray::fromHex("FFFFFFFF00000001") << 900 << 600;
        QTest::newRow("zero height") << QByteArray::fromHex("000004B000000000") << 900 << 600;
        QTest::newRow("wider than the screens") << QByteArray::fromHex("00007FFF000002EE") << 900 << 600;
    }

    void sizeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, width);
        QFETCH(int, height);
        if (!fitsTheScreens(QSize(width, height)))
            QSKIP("a size larger than this screen reads as absent (checked on a larger one)");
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
        QTest::newRow("text") << QStringLiteral("a?")
                              << QByteArray::fromHex(
                                     "00000004"
                                     "0061"
                                     "003F");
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

    // A window closed maximised (as the language switch's restart closes
    // it) comes back maximised, and going back to normal gives the size it
    // had before; a state file that is short or holds nothing of these
    // shows it normal.
    void mainWindowComesBackInItsSavedState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("maximised") << QByteArray::fromHex("00000002") << true << false;
        QTest::newRow("full screen") << QByteArray::fromHex("00000004") << false << true;
        QTest::newRow("normal") << QByteArray::fromHex("00000000") << false << false;
        QTest::newRow("minimised only") << QByteArray::fromHex("00000001") << false << false;
        QTest::newRow("short file") << QByteArray::fromHex("0000") << false << false;
        QTest::newRow("no file") << QByteArray() << false << false;
    }

    void mainWindowComesBackInItsSavedState()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, maximized);
        QFETCH(bool, fullScreen);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen->size() != QSize(1920, 1080))
            QSKIP("needs the 1920 x 1080 test screen");
        QVERIFY(writeBytes(windowSizeFilePath(), QByteArray::fromHex("000004B0000002EE")));
        QFile::remove(JxMainWindow::windowStateFilePath());
        if (!state.isEmpty())
            QVERIFY(writeBytes(JxMainWindow::windowStateFilePath(), state));
        JxMainFrame* frame = JxMainFrame::install();
        frame->showMainWindow(true);
        JxMainWindow* window = frame->getMainWindow();
        QVERIFY(window->isVisible());
        QTRY_COMPARE(window->isMaximized(), maximized);
        QTRY_COMPARE(window->isFullScreen(), fullScreen);
        window->showNormal();
        QTRY_COMPARE(window->size(), QSize(1200, 750));
        frame->showMainWindow(false);
        QFile::remove(JxMainWindow::windowStateFilePath());
    }

    // On any screen, at any scale: the window and its minimum lie within
    // the screen's available area, in device pixels too, at the first
    // start and with a size saved on a larger screen, and full screen asks
    // for no more than the screen. (The class also runs at a scale of 2 on
    // a 100-dpi display, tst_mainframe_state_scaled, where the minimum of
    // 900 x 600 was taller than the screen.)
    void mainWindowFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("first start") << QByteArray();
        QTest::newRow("saved at a scale of 1") << QByteArray::fromHex("000004B0000002EE");
        QTest::newRow("saved larger than the screen") << QByteArray::fromHex("00000F0000000870");
    }

    void mainWindowFitsTheScreen()
    {
        QFETCH(QByteArray, saved);
        QFile::remove(windowSizeFilePath());
        QFile::remove(JxMainWindow::windowStateFilePath());
        if (!saved.isEmpty())
            QVERIFY(writeBytes(windowSizeFilePath(), saved));
        JxMainFrame* frame = JxMainFrame::install();
        frame->showMainWindow(true);
        JxMainWindow* window = frame->getMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QScreen* screen = window->screen();
        const QRect area = screen->availableGeometry();
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 outside %2").arg(rectText(window->frameGeometry()), rectText(area))));
        QVERIFY(window->minimumWidth() <= area.width() && window->minimumHeight() <= area.height());
        // What the window system is given, in device pixels.
        const QRect native = window->windowHandle()->handle()->geometry();
        const QRect nativeArea = screen->handle()->availableGeometry();
        QVERIFY2(nativeArea.contains(native),
                 qPrintable(QStringLiteral("%1 outside %2").arg(rectText(native), rectText(nativeArea))));
        // At least the rules' 900 x 600, or as much of it as the area holds
        // (a pixel less where rounding would take it beyond the area).
        QVERIFY(window->width() >= qMin(900, area.width() - 1));
        QVERIFY(window->height() >= qMin(600, area.height() - 1));

        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
        QVERIFY(window->minimumWidth() <= screen->size().width());
        QVERIFY(window->minimumHeight() <= screen->size().height());
        window->showNormal();
        QTRY_VERIFY(!window->isFullScreen());
        frame->showMainWindow(false);
        QFile::remove(JxMainWindow::windowStateFilePath());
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
        QVERIFY(testsupport::waitUntil([&] { return window->pos() == QPoint(0, 0); }));
        frame->showMainWindow(false);
    }

    void closeMainWindowWritesLastNormalSize()
    {
        if (!fitsTheScreens(QSize(1234, 777)))
            QSKIP("needs a screen of at least 1234 x 777");
        JxMainFrame* frame = JxMainFrame::install();
        QVERIFY(frame->getMainWindow());
        QDir(recentlyUsed()).removeRecursively();
        JxMainWindow* window = frame->getMainWindow();
        window->setMinimumSize(200, 150);
        window->show();
        window->resize(1234, 777);
        QTRY_COMPARE(window->normalSize(), QSize(1234, 777));
        auto* pages = qobject_cast<FakeWindowPages*>(window->pages());
        QVERIFY(pages);
        const int closedBefore = pages->closeCurrentCount;
        frame->closeMainWindow();
        QCOMPARE(readBytes(windowSizeFilePath()), QByteArray::fromHex("000004D200000309"));
        QCOMPARE(pages->closeCurrentCount, closedBefore + 1);
        // What the window wrote is what the frame reads at the next start.
        int w = 0;
        int h = 0;
        JxMainFrameTestAccess::readSize(w, h);
        QCOMPARE(QSize(w, h), QSize(1234, 777));
    }
};

DORVIK_TEST_MAIN(TestMainFrameState)
#include "tst_mainframe_state.moc"
