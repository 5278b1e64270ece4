// Translucent pop-ups where the screen does not composite: the filter masks
// them to what they paint opaque, so their round corners and shadows do not
// come out black; where the screen composites they are left as they are.

#include "TestSupport.h"

#include "JxCommonDialog.h"
#include "JxHelper.h"
#include "JxPopupSurface.h"
#include "JxToolMenu.h"

#include <QLabel>
#include <QTest>

namespace {

Jxen::JxToolMenu* newMenu()
{
    auto* menu = new Jxen::JxToolMenu;
    // The program's look of the menu panel.
    menu->setStyleSheet(
        QStringLiteral("QWidget#TOOL_MENU { border-radius: 10px; border: 1px solid #EAEAEA; background: #FFFFFF; }"));
    menu->addActionWidget(new QLabel(QStringLiteral("Weld")));
    menu->addActionWidget(new QLabel(QStringLiteral("Difference set")));
    menu->move(200, 200);
    return menu;
}

}  // namespace

class TestUipartsPopups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Jxen::JxPopupSurface::install(qApp); }
    void cleanup() { Jxen::JxHelper::setScreenComposites(std::nullopt); }

    // The tests' X server runs no compositing manager, and the program
    // knows it.
    void theTestScreenDoesNotComposite()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!Jxen::JxHelper::screenComposites());
    }

    void aMenuTakesTheShapeItPaints()
    {
        std::unique_ptr<Jxen::JxToolMenu> menu(newMenu());
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QTRY_VERIFY(!menu->mask().isEmpty());
        const QRegion mask = menu->mask();
        // The transparent margin and the round corners of the panel are cut
        // away, the panel's inside stays.
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(menu->width() - 1, menu->height() - 1)));
        QWidget* panel = menu->findChild<QWidget*>(QStringLiteral("TOOL_MENU"));
        QVERIFY(panel);
        const QRect inside = panel->geometry();
        QVERIFY(!mask.contains(inside.topLeft()));
        QVERIFY(mask.contains(inside.center()));
        QVERIFY(mask.contains(inside.topLeft() + QPoint(10, 10)));
        // It follows the menu's size.
        menu->addActionWidget(new QLabel(QStringLiteral("A much longer text than the others")));
        menu->adjustSize();
        QTRY_VERIFY(menu->mask().contains(menu->findChild<QWidget*>(QStringLiteral("TOOL_MENU"))->geometry().center()));
        QTRY_VERIFY(menu->mask().boundingRect().height() > mask.boundingRect().height());
    }

    // A menu as tall as the canvas's right-click menu: its shape is what it
    // paints at least half opaque, pixel for pixel (round corners, margins
    // and every row of the panel's inside), also where the rows repeat.
    void aTallMenuIsShapedPixelForPixel()
    {
        std::unique_ptr<Jxen::JxToolMenu> menu(newMenu());
        for (int i = 0; i < 24; ++i) {
            auto* row = new QLabel(QStringLiteral("Row %1").arg(i));
            row->setFixedHeight(30);
            menu->addActionWidget(row);
        }
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        menu->fitToContents();
        QTRY_VERIFY(!menu->mask().isEmpty() && menu->mask().boundingRect().height() > 600);
        QCoreApplication::processEvents();
        const QRegion mask = menu->mask();
        QImage image(menu->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        menu->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        QStringList wrong;
        for (int y = 0; y < image.height() && wrong.size() < 10; ++y)
            for (int x = 0; x < image.width() && wrong.size() < 10; ++x)
                if (mask.contains(QPoint(x, y)) != (qAlpha(image.pixel(x, y)) >= 128))
                    wrong << QStringLiteral("%1,%2 (alpha %3)").arg(x).arg(y).arg(qAlpha(image.pixel(x, y)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    void aCompositingScreenKeepsTheTranslucency()
    {
        Jxen::JxHelper::setScreenComposites(true);
        std::unique_ptr<Jxen::JxToolMenu> menu(newMenu());
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QVERIFY(menu->mask().isEmpty());

        // A mask given where the screen did not composite goes once it does.
        menu->hide();
        Jxen::JxHelper::setScreenComposites(false);
        menu->show();
        QTRY_VERIFY(!menu->mask().isEmpty());
        menu->hide();
        Jxen::JxHelper::setScreenComposites(true);
        menu->show();
        QVERIFY(menu->mask().isEmpty());
    }

    // The program's frameless prompts are drawn as pop-ups and shaped alike.
    void aFramelessPromptIsShapedToo()
    {
        Jxen::JxCommonDialog dialog;
        dialog.setTitle(QStringLiteral("Replace the mat?"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(Jxen::JxPopupSurface::isTranslucentPopup(&dialog));
        QTRY_VERIFY(!dialog.mask().isEmpty());
        QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
        QVERIFY(dialog.mask().contains(dialog.rect().center()));
    }

    // Windows that are no pop-ups, or paint their whole area, are left alone.
    void otherWindowsAreLeftAlone()
    {
        QWidget window;
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.mask().isEmpty());
        QVERIFY(!Jxen::JxPopupSurface::isTranslucentPopup(&window));

        QWidget opaque(nullptr, Qt::ToolTip);
        opaque.resize(80, 30);
        opaque.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opaque));
        QVERIFY(opaque.mask().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestUipartsPopups)
#include "tst_uiparts_popups.moc"
