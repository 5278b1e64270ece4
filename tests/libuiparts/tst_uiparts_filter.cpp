#include "TestSupport.h"

#include "JxAppGlobalEventFilter.h"
#include "JxGlobalToolTip.h"
#include "JxMsgBox.h"
#include "JxStyles.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

class CountingLineEdit : public QLineEdit {
public:
    int menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

class CountingObject : public QObject {
public:
    int toolTips = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++toolTips;
        return QObject::event(e);
    }
};

void sendToolTip(QWidget* w, const QPoint& global)
{
    QHelpEvent help(QEvent::ToolTip, w->mapFromGlobal(global), global);
    QApplication::sendEvent(w, &help);
}

QImage renderOf(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

}  // namespace

class TestFilter : public QObject {
    Q_OBJECT
private:
    JxAppGlobalEventFilter* m_filter = nullptr;

private slots:
    void init()
    {
        m_filter = new JxAppGlobalEventFilter(this);
        qApp->installEventFilter(m_filter);
    }

    void cleanup()
    {
        qApp->removeEventFilter(m_filter);
        delete m_filter;
    }

    void toolTipShownByLibraryWindow()
    {
        QWidget host;
        host.setGeometry(50, 50, 300, 200);
        auto* button = new QPushButton(QStringLiteral("Save"), &host);
        button->setToolTip(QStringLiteral("Save the project"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        sendToolTip(button, QPoint(120, 90));
        JxGlobalToolTip* tip = m_filter->toolTipWindow();
        QVERIFY(tip);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->getContentText(), QStringLiteral("Save the project"));
        QCOMPARE(tip->parentWidget(), button);
        QCOMPARE(tip->pos(), QPoint(120, 90));

        // Same text while visible: not moved.
        tip->move(10, 10);
        sendToolTip(button, QPoint(200, 100));
        QCOMPARE(m_filter->toolTipWindow(), tip);
        QCOMPARE(tip->pos(), QPoint(10, 10));

        // Other text: moved to the new point.
        button->setToolTip(QStringLiteral("Save as"));
        sendToolTip(button, QPoint(200, 100));
        QCOMPARE(tip->getContentText(), QStringLiteral("Save as"));
        QCOMPARE(tip->pos(), QPoint(200, 100));
    }

    void hideRules()
    {
        QWidget host;
        auto* with = new QPushButton(&host);
        with->setToolTip(QStringLiteral("Tip"));
        auto* without = new QPushButton(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        sendToolTip(with, QPoint(60, 60));
        QPointer<JxGlobalToolTip> tip = m_filter->toolTipWindow();
        QVERIFY(tip && tip->isVisible());
        sendToolTip(without, QPoint(60, 60));
        QVERIFY(!tip->isVisible());

        sendToolTip(with, QPoint(60, 60));
        QVERIFY(tip->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&host, &leave);
        QVERIFY(!tip->isVisible());
    }

    void windowRecreatedAfterItsParentGoes()
    {
        auto* first = new QPushButton;
        first->setToolTip(QStringLiteral("One"));
        first->show();
        sendToolTip(first, QPoint(30, 30));
        QVERIFY(m_filter->toolTipWindow());
        delete first;  // the tip window goes with its parent
        QVERIFY(!m_filter->toolTipWindow());

        QPushButton second;
        second.setToolTip(QStringLiteral("Two"));
        second.show();
        sendToolTip(&second, QPoint(30, 30));
        QVERIFY(m_filter->toolTipWindow());
        QCOMPARE(m_filter->toolTipWindow()->getContentText(), QStringLiteral("Two"));
    }

    void eventResults()
    {
        CountingLineEdit edit;
        edit.show();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &menu);
        QCOMPARE(edit.menus, 0);

        CountingObject plain;
        QHelpEvent help(QEvent::ToolTip, QPoint(), QPoint());
        QApplication::sendEvent(&plain, &help);
        QCOMPARE(plain.toolTips, 0);  // swallowed: not a widget

        QVERIFY(!m_filter->eventFilter(&plain, nullptr));
        QEvent other(QEvent::FocusIn);
        QVERIFY(!m_filter->eventFilter(&plain, &other));
        QWidget widget;
        QContextMenuEvent widgetMenu(QContextMenuEvent::Mouse, QPoint(1, 1));
        QVERIFY(!m_filter->eventFilter(&widget, &widgetMenu));
        QEvent notHelp(QEvent::ToolTip);
        QVERIFY(m_filter->eventFilter(&widget, &notHelp));
        QVERIFY(!m_filter->toolTipWindow());
    }

    void placementRule_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("expected");
        const QRect full(0, 0, 1920, 1080);
        QTest::newRow("fits") << full << QRect(100, 100, 200, 50) << QPoint(100, 100);
        QTest::newRow("past the right edge") << full << QRect(1850, 100, 200, 50) << QPoint(1720, 100);
        QTest::newRow("past the bottom edge") << full << QRect(100, 1060, 200, 50) << QPoint(100, 1030);
        QTest::newRow("before the left edge") << QRect(100, 0, 800, 600) << QRect(40, 10, 50, 20) << QPoint(100, 10);
        QTest::newRow("area not at the origin")
            << QRect(100, 50, 800, 600) << QRect(880, 630, 100, 40) << QPoint(800, 610);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(3100, 500, 150, 30) << QPoint(3050, 500);
    }

    void placementRule()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, rect);
        QFETCH(QPoint, expected);
        const QPoint oldBottomRight = rect.bottomRight();
        JxAppGlobalEventFilter::adjustRectInArea(rect, area);
        QCOMPARE(rect.topLeft(), expected);
        QCOMPARE(rect.bottomRight(), oldBottomRight);
    }

    void availableAreaIsUnionOfScreens()
    {
        QRect expected;
        for (QScreen* screen : QGuiApplication::screens())
            expected = expected.united(screen->availableGeometry());
        QCOMPARE(m_filter->getAvailableScreenRect(), expected);
        QVERIFY(!expected.isEmpty());

        // A tip near the bottom-right corner stays inside the area.
        QPushButton button;
        button.setToolTip(QStringLiteral("Corner"));
        button.show();
        sendToolTip(&button, expected.bottomRight());
        const QRect tip = m_filter->toolTipWindow()->geometry();
        QCOMPARE(tip.right(), expected.right());
        QCOMPARE(tip.bottom(), expected.bottom());
    }

    void commonStylesNameButtons()
    {
        QVERIFY(Jxen::STYLES_COMMON.contains(QLatin1String("QPushButton#FIRST_BTN")));
        Jxen::JxMaskMsgBox box;
        QCOMPARE(box.styleSheet(), Jxen::STYLES_COMMON);

        auto* first = new QPushButton(QStringLiteral("OK"), &box);
        first->setObjectName(QStringLiteral("FIRST_BTN"));
        auto* second = new QPushButton(QStringLiteral("No"), &box);
        second->setObjectName(QStringLiteral("SECOND_BTN"));
        auto* small = new QPushButton(QStringLiteral("S"), &box);
        small->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
        auto* plain = new QPushButton(QStringLiteral("P"), &box);
        first->ensurePolished();
        second->ensurePolished();
        small->ensurePolished();
        QCOMPARE(first->sizeHint(), QSize(180, 40));
        QCOMPARE(second->sizeHint(), QSize(180, 40));
        QCOMPARE(small->sizeHint(), QSize(80, 32));
        QVERIFY(plain->sizeHint() != QSize(180, 40));
        QCOMPARE(first->font().pixelSize(), 16);

        first->resize(180, 40);
        QImage normal = renderOf(first);
        QCOMPARE(normal.pixelColor(90, 5), QColor(0x17, 0x17, 0x17));

        first->setEnabled(false);
        QImage disabled = renderOf(first);
        // #4C171717: the dark colour at low alpha lets the white through.
        const QColor faded = disabled.pixelColor(90, 5);
        QVERIFY2(faded.red() > 0x17 + 60 && faded.red() < 230, qPrintable(faded.name()));
        QCOMPARE(faded.green(), faded.red());

        second->resize(180, 40);
        QImage outlined = renderOf(second);
        QCOMPARE(outlined.pixelColor(90, 1), QColor(0x17, 0x17, 0x17));  // 2 px border
        QCOMPARE(outlined.pixelColor(90, 20).red(), 255);                // white inside
    }
};

DORVIK_TEST_MAIN(TestFilter)
#include "tst_uiparts_filter.moc"
