#include "TestSupport.h"

#include "Common.h"
#include "DpiUtil.h"
#include "JxHelper.h"
#include "SysUtil.h"

#include <QFontDatabase>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

// The screen helpers with a real (offscreen) primary screen.
class TestAppbaseScreen : public QObject {
    Q_OBJECT

private slots:
    void helpersFollowThePrimaryScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const double dpi = screen->logicalDotsPerInch();
        QVERIFY(dpi > 0);
        QCOMPARE(DpiUtil::primaryLogicalDpi(), dpi);
        QCOMPARE(DpiUtil::Scaled(14), 14 * 72.0 / dpi);
        QCOMPARE(Jxen::JxHelper::pointsToPixels(14), 14 * dpi / 72.0);
        QCOMPARE(Jxen::JxHelper::getAvailableScreenRect(), screen->availableGeometry());
        QVERIFY(!Jxen::JxHelper::getAvailableScreenRect().isEmpty());
    }

    void regularFontIsAKnownFamily()
    {
        const QString family = SysUtil::getRegularSystemFont();
        QVERIFY(!family.isEmpty());
        QCOMPARE(family, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }

    void picturesAreCachedByPath()
    {
        QTemporaryDir dir;
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath("mat.png");
        QVERIFY(image.save(path));
        const QPixmap first = Common::Instance()->get(path);
        QCOMPARE(first.size(), QSize(4, 3));
        QFile::remove(path);
        QCOMPARE(Common::Instance()->get(path).cacheKey(), first.cacheKey());
        QVERIFY(Common::Instance()->get(dir.filePath("absent.png")).isNull());
    }
};

DORVIK_TEST_GUI_MAIN(TestAppbaseScreen)
#include "tst_appbase_screen.moc"
