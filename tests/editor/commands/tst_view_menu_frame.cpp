// The design window's left menu: its buttons, the exclusive highlight, the
// reset rules, the swallowed space bar and the forwarded drag-resize signal.

#include "TestSupport.h"

#include "CPushButtonEx.h"
#include "View_Menu_Frame.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>

namespace {

bool highlighted(View_Menu_Frame& menu, int id)
{
    CPushButtonEx* b = menu.button(id);
    return b->getCheckedState() && b->styleSheet() == QLatin1String("background-color:#FFFFFF;");
}

bool plain(View_Menu_Frame& menu, int id)
{
    CPushButtonEx* b = menu.button(id);
    return !b->getCheckedState() && b->styleSheet() == QLatin1String("background-color:transparent;");
}

void click(View_Menu_Frame& menu, int id)
{
    emit menu.buttonGroup()->idClicked(id);
}

}  // namespace

class TestViewMenuFrame : public QObject {
    Q_OBJECT

private slots:
    void buildsSevenButtonsInOrderWithTheirLook()
    {
        View_Menu_Frame menu;
        QCOMPARE(menu.objectName(), QStringLiteral("View_Menu_Frame"));
        QCOMPARE(menu.buttonGroup()->buttons().size(), 7);
        const QStringList texts = {"cut_New",    "cut_Project", "cut_Shape", "cut_Image",
                                   "cut_Phrase", "cut_Text",    "cut_Upload"};
        for (int id = 0; id < 7; ++id) {
            CPushButtonEx* b = menu.button(id);
            QVERIFY(b);
            QCOMPARE(menu.buttonGroup()->id(b), id);
            QCOMPARE(b->textLabel()->text(), texts.at(id));
            QCOMPARE(b->size(), id == 6 ? QSize(137, 48) : QSize(82, 60));
            QVERIFY(b->hasMouseTracking());
        }
        QCOMPARE(menu.button(2)->normalImage(), QStringLiteral(":/images/Menu_icon/shape_black.png"));
        QCOMPARE(menu.button(2)->pressedImage(), QStringLiteral(":/images/Menu_icon/shape_unhover.png"));
        QCOMPARE(menu.button(6)->hoverImage(), QStringLiteral(":/images/Menu_icon/load_hover.png"));
        QCOMPARE(menu.currentItem(), -1);
    }

    void buttonsRecolourTextAndBackgroundOnHover()
    {
        View_Menu_Frame menu;
        CPushButtonEx* b = menu.button(3);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        QVERIFY(b->styleSheet().contains(QLatin1String("#93D1FC")));
        QCOMPARE(b->shownTextColor(), QStringLiteral("#252A33"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QVERIFY(b->styleSheet().contains(QLatin1String("#FFFFFF")));
        QCOMPARE(b->shownTextColor(), QStringLiteral("#252A33"));
    }

    void clickHighlightsOnlyItsButtonAndReportsIt()
    {
        View_Menu_Frame menu;
        QSignalSpy clicked(&menu, &View_Menu_Frame::sig_toolClicked);
        click(menu, View_Menu_Frame::Shape);
        click(menu, View_Menu_Frame::Project);
        QCOMPARE(menu.currentItem(), 1);
        QVERIFY(highlighted(menu, 1));
        for (int id : {0, 2, 3, 4, 5, 6})
            QVERIFY2(plain(menu, id), qPrintable(QString::number(id)));
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(1).at(0).toInt(), 1);
    }

    void generalResetKeepsShapeAndTextHighlighted_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("kept");
        QTest::newRow("shape") << 2 << true;
        QTest::newRow("text") << 5 << true;
        QTest::newRow("image") << 3 << false;
        QTest::newRow("upload") << 6 << false;
    }

    void generalResetKeepsShapeAndTextHighlighted()
    {
        QFETCH(int, current);
        QFETCH(bool, kept);
        View_Menu_Frame menu;
        click(menu, current);
        menu.resetMenuItemState();
        if (kept) {
            QCOMPARE(menu.currentItem(), current);
            QVERIFY(highlighted(menu, current));
        } else {
            QCOMPARE(menu.currentItem(), -1);
            for (int id = 0; id < 7; ++id)
                QVERIFY(plain(menu, id));
        }
    }

    void ownResetsClearTheirButtonOnly()
    {
        View_Menu_Frame menu;
        click(menu, View_Menu_Frame::Text);
        menu.button(View_Menu_Frame::Shape)->setCheckedState(true);
        menu.resetShapeMenuItemState();
        QVERIFY(plain(menu, View_Menu_Frame::Shape));
        QVERIFY(highlighted(menu, View_Menu_Frame::Text));
        click(menu, View_Menu_Frame::Image);
        menu.button(View_Menu_Frame::Text)->setCheckedState(true);
        menu.resetTextMenuItemState();
        QVERIFY(plain(menu, View_Menu_Frame::Text));
        QCOMPARE(menu.currentItem(), int(View_Menu_Frame::Image));
        QVERIFY(highlighted(menu, View_Menu_Frame::Image));
    }

    void spaceBarNeverClicksAMenuButton()
    {
        View_Menu_Frame menu;
        QSignalSpy clicked(&menu, &View_Menu_Frame::sig_toolClicked);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QVERIFY(menu.eventFilter(menu.button(1), &space));
        QVERIFY(space.isAccepted());
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QVERIFY(!menu.eventFilter(menu.button(1), &other));
        QVERIFY(!menu.eventFilter(&menu, &space));
        // Delivered to the button, the filter stops it before the button.
        QKeyEvent delivered(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(menu.button(1), &delivered);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(menu.button(1), &release);
        QCOMPARE(clicked.size(), 0);
    }

    void dragResizeOfEveryButtonReachesTheFrameOnce()
    {
        View_Menu_Frame menu;
        QSignalSpy forwarded(&menu, &View_Menu_Frame::clientSizeChangeByDrag);
        for (int id = 0; id < 7; ++id)
            emit menu.button(id)->clientSizeChangeByDrag(id % 2 == 0);
        QCOMPARE(forwarded.size(), 7);
        QCOMPARE(forwarded.at(6).at(0).toBool(), true);
        QCOMPARE(forwarded.at(1).at(0).toBool(), false);
    }
};

DORVIK_TEST_MAIN(TestViewMenuFrame)
#include "tst_view_menu_frame.moc"
