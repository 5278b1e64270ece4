#include "TestSupport.h"

#include "JxCascadingMenu.h"
#include "JxEventMenu.h"
#include "JxHelper.h"
#include "JxToolMenu.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Jxen;

namespace {

QWidget* panelOf(JxToolMenu& menu)
{
    return menu.findChild<QWidget*>(QStringLiteral("TOOL_MENU"));
}

// Separators of the column, in order.
QList<QWidget*> separatorsOf(JxToolMenu& menu)
{
    QList<QWidget*> found;
    QVBoxLayout* column = menu.columnLayout();
    for (int i = 0; i < column->count(); ++i) {
        QWidget* w = column->itemAt(i)->widget();
        if (w && w->property("type").toString() == QLatin1String("separator"))
            found << w;
    }
    return found;
}

QString visibility(const QList<QWidget*>& widgets)
{
    QString out;
    for (QWidget* w : widgets)
        out += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return out;
}

// A window with a focusable field, so activating it moves the focus.
struct FocusWindow : QWidget {
    QLineEdit* field;
    explicit FocusWindow(Qt::WindowFlags flags = Qt::WindowFlags()) : QWidget(nullptr, flags)
    {
        field = new QLineEdit(this);
        resize(200, 100);
    }
};

// Activates a window through the platform, as a user's click would.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

}  // namespace

class TestToolMenu : public QObject {
    Q_OBJECT

private slots:
    void panelIsBuiltAsSpecified()
    {
        JxToolMenu menu;
        QVERIFY(menu.isHidden());
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(menu.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(menu.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        QWidget* panel = panelOf(menu);
        QVERIFY(panel);
        QCOMPARE(panel->layout(), menu.columnLayout());
        QCOMPARE(menu.columnLayout()->contentsMargins(), QMargins(12, 12, 12, 12));
        QCOMPARE(menu.columnLayout()->spacing(), 12);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(panel->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->blurRadius(), 20.0);
        QCOMPARE(shadow->color().rgb(), QColor(QStringLiteral("#FCFCFC")).rgb());
        QVERIFY(qAbs(shadow->color().alphaF() - 0.1) < 0.01);

        menu.setSpacing(4);
        menu.setContentsMargins(1, 2, 3, 4);
        QCOMPARE(menu.columnLayout()->spacing(), 4);
        QCOMPARE(menu.columnLayout()->contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(menu.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    }

    void separatorPass_data()
    {
        // W visible widget, w hidden widget, s separator, x caller's widget
        // carrying the separator property; expected: one digit per separator
        // (s and x) in column order.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hidden group between") << "WswsW"
                                              << "10";
        QTest::newRow("between two groups") << "WsW"
                                            << "1";
        QTest::newRow("first") << "sW"
                               << "0";
        QTest::newRow("last") << "Ws"
                              << "0";
        QTest::newRow("two in a row") << "WssW"
                                      << "10";
        QTest::newRow("three groups") << "WsWsW"
                                      << "11";
        QTest::newRow("leading hidden group") << "wsW"
                                              << "0";
        QTest::newRow("only separators") << "ss"
                                         << "00";
        QTest::newRow("trailing hidden group") << "WsWsw"
                                               << "10";
        QTest::newRow("property makes a separator") << "WxsW"
                                                    << "10";
    }

    void separatorPass()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        JxToolMenu menu;
        for (QChar c : pattern) {
            if (c == QLatin1Char('s')) {
                menu.addSeparator();
                continue;
            }
            auto* button = new QPushButton(QStringLiteral("item"));
            if (c == QLatin1Char('w'))
                button->hide();
            if (c == QLatin1Char('x'))
                button->setProperty("type", QStringLiteral("separator"));
            menu.addActionWidget(button);
        }
        menu.move(100, 100);
        menu.show();
        QCOMPARE(visibility(separatorsOf(menu)), expected);
        // The pass runs at every show.
        menu.hide();
        for (QWidget* s : separatorsOf(menu))
            s->show();
        menu.show();
        QCOMPARE(visibility(separatorsOf(menu)), expected);
    }

    void separatorLooks()
    {
        JxToolMenu menu;
        menu.addSeparator();
        auto* line = qobject_cast<QLabel*>(separatorsOf(menu).value(0));
        QVERIFY(line);
        QCOMPARE(line->height(), 1);
        QCOMPARE(line->maximumHeight(), 1);
        QCOMPARE(line->styleSheet(), QStringLiteral("border: 1px solid #D3D3D3;"));
        QVERIFY(menu.actions().isEmpty());
    }

    void wideWidgetWidensTheMenu()
    {
        JxToolMenu menu;
        menu.resize(200, 100);
        auto* narrow = new QPushButton;
        narrow->setFixedWidth(156);  // exactly the room: 200 - 10 - 10 - 12 - 12
        menu.addActionWidget(narrow);
        QCOMPARE(menu.width(), 200);
        QCOMPARE(menu.maximumWidth(), QWIDGETSIZE_MAX);

        auto* wide = new QPushButton;
        wide->setFixedWidth(300);
        menu.addActionWidget(wide);
        QCOMPARE(menu.width(), 300 + 10 + 10 + 12 + 12 + 25);
        QCOMPARE(menu.minimumWidth(), 369);
        QCOMPARE(menu.maximumWidth(), 369);

        auto* smaller = new QPushButton;
        smaller->setFixedWidth(120);
        menu.addActionWidget(smaller);
        QCOMPARE(menu.width(), 369);
        QCOMPARE(menu.actions(), (QList<QWidget*>{narrow, wide, smaller}));
        QCOMPARE(menu.columnLayout()->itemAt(1)->alignment(), Qt::AlignCenter);
    }

    void showClampsToTheScreen_data()
    {
        QTest::addColumn<QPoint>("offset");    // from the area's top-left corner
        QTest::addColumn<QPoint>("expected");  // ditto
        QTest::addColumn<QSize>("size");
        const QRect area = JxHelper::getAvailableScreenRect();
        const int w = 200;
        const int h = 150;
        QTest::newRow("inside") << QPoint(40, 50) << QPoint(40, 50) << QSize(w, h);
        QTest::newRow("off the right by 30")
            << QPoint(area.width() - w + 30, 50) << QPoint(area.width() - w, 50) << QSize(w, h);
        QTest::newRow("off the top by 25") << QPoint(40, -25) << QPoint(40, 0) << QSize(w, h);
        QTest::newRow("off the left by 7") << QPoint(-7, 60) << QPoint(0, 60) << QSize(w, h);
        QTest::newRow("off the bottom-right") << QPoint(area.width() - w + 5, area.height() - h + 9)
                                              << QPoint(area.width() - w, area.height() - h) << QSize(w, h);
        // Wider than the area by 40, 10 px off the left: both horizontal terms
        // apply, +10 for the left edge and -30 for the right one.
        QTest::newRow("wider than the area") << QPoint(-10, 20) << QPoint(-30, 20) << QSize(area.width() + 40, h);
    }

    void showClampsToTheScreen()
    {
        QFETCH(QPoint, offset);
        QFETCH(QPoint, expected);
        QFETCH(QSize, size);
        const QRect area = JxHelper::getAvailableScreenRect();
        QVERIFY(area.isValid());
        JxToolMenu menu;
        menu.setFixedSize(size);
        menu.move(area.topLeft() + offset);
        QSignalSpy shown(&menu, &JxToolMenu::sig_showMenu);
        menu.show();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(menu.pos(), area.topLeft() + expected);
    }

    void showAndHideAreAnnounced()
    {
        JxToolMenu menu;
        QSignalSpy shown(&menu, &JxToolMenu::sig_showMenu);
        QSignalSpy hidden(&menu, &JxToolMenu::sig_hide);
        menu.move(50, 50);
        menu.show();
        menu.hide();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(hidden.count(), 1);
    }

    void secondMenuKeepsBothOpenOtherWindowsHideBoth()
    {
        FocusWindow other;
        JxToolMenu menu;
        JxToolMenu second;
        auto* firstField = new QLineEdit;
        menu.addActionWidget(firstField);
        second.addActionWidget(new QLineEdit);
        menu.setSecondMenu(&second);
        QCOMPARE(menu.secondMenu(), &second);
        other.show();
        QVERIFY(activate(&other));
        menu.move(50, 50);
        menu.show();
        QVERIFY(activate(&menu));
        second.move(300, 50);
        second.show();

        QVERIFY(activate(&second));
        QVERIFY(menu.isVisible());
        QVERIFY(second.isVisible());

        QVERIFY(activate(&other));
        QVERIFY(menu.isHidden());
        QVERIFY(second.isHidden());
    }

    void activatingTheMenuOrItsOwnWindowsKeepsItOpen()
    {
        FocusWindow other;
        JxToolMenu menu;
        auto* field = new QLineEdit;
        menu.addActionWidget(field);
        auto* child = new FocusWindow;
        child->setParent(&menu, Qt::Window);
        QVERIFY(menu.isSelfAncestor(child));
        QVERIFY(menu.isSelfAncestor(field));
        QVERIFY(!menu.isSelfAncestor(&menu));
        QVERIFY(!menu.isSelfAncestor(&other));
        QVERIFY(!menu.isSelfAncestor(nullptr));

        other.show();
        QVERIFY(activate(&other));
        menu.move(50, 50);
        menu.show();
        QVERIFY(activate(&menu));
        QVERIFY(menu.isVisible());
        QVERIFY(activate(&other));
        QVERIFY(menu.isHidden());
    }

    void deactivationOfWatchedWindowHides()
    {
        FocusWindow watched;
        JxToolMenu menu;
        menu.move(50, 50);
        menu.show();
        watched.installEventFilter(&menu);
        QEvent other(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&watched, &other);
        QVERIFY(menu.isVisible());
        QEvent deactivate(QEvent::WindowDeactivate);
        QVERIFY(!menu.eventFilter(&watched, &deactivate));
        QVERIFY(menu.isHidden());
    }

    void clearDeletesActionWidgetsAndKeepsSeparators()
    {
        JxToolMenu menu;
        QPointer<QPushButton> a = new QPushButton(QStringLiteral("a"));
        QPointer<QPushButton> b = new QPushButton(QStringLiteral("b"));
        menu.addActionWidget(a);
        menu.addSeparator();
        menu.addActionWidget(b);
        // Clearing from one of the widgets' own click must not pull the
        // sender away during its emission.
        connect(a.data(), &QPushButton::clicked, &menu, &JxToolMenu::clear);
        a->click();
        QVERIFY(menu.actions().isEmpty());
        QVERIFY(a->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());

        auto* c = new QPushButton(QStringLiteral("c"));
        menu.addActionWidget(c);
        QVBoxLayout* column = menu.columnLayout();
        QCOMPARE(column->count(), 2);
        QCOMPARE(column->itemAt(0)->widget()->property("type").toString(), QStringLiteral("separator"));
        QCOMPARE(column->itemAt(1)->widget(), c);
    }

    void removeKeepsTheWidget()
    {
        JxToolMenu menu;
        QPointer<QPushButton> a = new QPushButton;
        auto* b = new QPushButton;
        menu.addActionWidget(a);
        menu.addActionWidget(b);
        QPushButton stranger;
        menu.removeActionWidget(&stranger);
        QCOMPARE(menu.actions().size(), 2);
        menu.removeActionWidget(a);
        QCOMPARE(menu.actions(), QList<QWidget*>{b});
        QCOMPARE(menu.columnLayout()->indexOf(a), -1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!a.isNull());
        delete a.data();
    }

    void eventMenuAnnouncesShowAndHide()
    {
        JxEventMenu menu;
        QVERIFY(menu.testAttribute(Qt::WA_AlwaysShowToolTips));
        QCOMPARE(menu.contentsMargins(), QMargins(2, 18, 0, 18));
        menu.addAction(QStringLiteral("one"));
        QSignalSpy shown(&menu, &JxEventMenu::sig_showMenu);
        QSignalSpy hidden(&menu, &JxEventMenu::sig_hideMenu);
        menu.popup(QPoint(100, 100));
        QCOMPARE(shown.count(), 1);
        menu.hide();
        QCOMPARE(hidden.count(), 1);
    }

    void cascadingMenuTitleAndItems()
    {
        JxCascadingMenu menu;
        QPixmap picture(32, 32);
        picture.fill(Qt::red);
        QWidgetAction* title = menu.addTitle(QStringLiteral("Layers"), QIcon(picture));
        QVERIFY(menu.actions().contains(title));
        QWidget* row = title->defaultWidget();
        QVERIFY(row);
        QCOMPARE(row->layout()->contentsMargins(), QMargins(4, 4, 4, 4));
        const QList<QLabel*> labels = row->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        QLabel* icon = labels.at(0)->pixmap(Qt::ReturnByValue).isNull() ? labels.at(1) : labels.at(0);
        QLabel* text = icon == labels.at(0) ? labels.at(1) : labels.at(0);
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
        QCOMPARE(icon->size(), QSize(16, 16));
        QCOMPARE(icon->maximumSize(), QSize(16, 16));
        QCOMPARE(text->text(), QStringLiteral("Layers"));
        QCOMPARE(text->styleSheet(), QStringLiteral("font-weight: bold; padding-left: 4px;"));

        int calls = 0;
        QAction* counted = menu.addItem(QStringLiteral("Count"), QIcon(), [&calls] { ++calls; });
        QAction* empty = menu.addItem(QStringLiteral("Nothing"), QIcon(picture), std::function<void()>());
        QCOMPARE(counted->text(), QStringLiteral("Count"));
        QCOMPARE(counted->parent(), &menu);
        counted->trigger();
        counted->trigger();
        QCOMPARE(calls, 2);
        QSignalSpy triggered(empty, &QAction::triggered);
        empty->trigger();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(calls, 2);
        QCOMPARE(menu.actions().size(), 3);
    }
};

DORVIK_TEST_MAIN(TestToolMenu)
#include "tst_uiparts_toolmenu.moc"
