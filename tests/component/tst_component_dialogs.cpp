// The dialog shell (shadow, Escape, dragging by the title strip, closing),
// the prompt box (parts and size per kind, buttons) and the shadow mask
// (following the main window's size, raising the window's title strip).

#include "TestSupport.h"

#include "CShadowMaskWidget.h"
#include "CToastWidget.h"
#include "ComponentHost.h"
#include "Dll_Dialog.h"

#include "SysUtil.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses at `local` (global position `global`), moves the mouse by `delta`
// and releases.
void drag(QWidget* widget, const QPoint& local, const QPoint& global, const QPoint& delta)
{
    sendMouse(widget, QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

class TestComponentDialogs : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ComponentHost::instance()->draggableWidget = nullptr; }

    // --- Dll_Dialog -------------------------------------------------------------

    void dialogShadowByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("plain name") << "cut_type" << true;
        QTest::newRow("login") << "login" << false;
        QTest::newRow("contains login") << "account_login_dialog" << false;
        QTest::newRow("forget_password") << "forget_password_step2" << false;
        QTest::newRow("case matters") << "Login" << true;
    }

    void dialogShadowByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, shadow);
        QWidget parent;
        Dll_Dialog dialog(name, &parent);
        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(dialog.graphicsEffect());
        QCOMPARE(effect != nullptr, shadow);
        if (effect) {
            QCOMPARE(effect->offset(), QPointF(3, 3));
            QCOMPARE(effect->blurRadius(), 20.0);
            QCOMPARE(effect->color(), QColor(QStringLiteral("#444440")));
        }
        QCOMPARE(dialog.objectName(), QStringLiteral("custom_dia"));
        QVERIFY(!dialog.isWindow());
        QCOMPARE(dialog.parentWidget(), &parent);
    }

    void dialogButtonsAndLayout()
    {
        QWidget parent;
        Dll_Dialog dialog(QStringLiteral("printer"), &parent);
        QVERIFY(dialog.minButton()->isHidden() && dialog.maxButton()->isHidden() && dialog.closeButton()->isHidden()
                && dialog.returnButton()->isHidden());
        QCOMPARE(dialog.closeButton()->objectName(), QStringLiteral("LOGIN_ITEM_MAIN"));
        QCOMPARE(dialog.returnButton()->size(), QSize(44, 44));
        QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(6, 0, 6, 0));

        parent.resize(400, 300);
        dialog.resize(300, 200);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(dialog.closeButton()->pos(), QPoint(270, 10));
        QCOMPARE(dialog.returnButton()->pos(), QPoint(10, 10));

        dialog.setTitle(QStringLiteral("Printer"));
        QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(6, 46, 6, 0));
        dialog.setTopMargin(12);
        QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(6, 12, 6, 0));
        dialog.addWidget(nullptr);
        dialog.addWinLayout(nullptr);
        dialog.addWidget(new QLabel(QStringLiteral("A4")));
        QCOMPARE(dialog.contentLayout()->count(), 1);

        QSignalSpy back(&dialog, &Dll_Dialog::sig_return);
        dialog.setReturnButtonVisible(true);
        QTest::mouseClick(dialog.returnButton(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
    }

    void escapeIsConsumed()
    {
        Dll_Dialog dialog(QStringLiteral("warning"), nullptr);
        dialog.resize(200, 120);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy closed(&dialog, &Dll_Dialog::sig_close);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(finished.count(), 0);
    }

    void closingSignalsInOrder()
    {
        Dll_Dialog dialog(QStringLiteral("layer_warning"), nullptr);
        dialog.show();
        QStringList order;
        connect(&dialog, &Dll_Dialog::sig_close, this, [&] { order << "close"; });
        connect(&dialog, &Dll_Dialog::sig_close_by_key, this, [&](const QString& key) { order << key; });
        dialog.setCloseButtonVisible(true);
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QCOMPARE(order, (QStringList{"close", "layer_warning"}));
        QVERIFY(!dialog.isVisible());
    }

    void draggingInsideTheParent_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("position");

        // Parent 400 x 300, dialog 100 x 80 at (10, 10), title top 35.
        QTest::newRow("inside") << QPoint(20, 10) << QPoint(50, 40) << QPoint(60, 50);
        QTest::newRow("on the title line") << QPoint(20, 35) << QPoint(5, 5) << QPoint(15, 15);
        QTest::newRow("below the title line") << QPoint(20, 36) << QPoint(50, 40) << QPoint(10, 10);
        QTest::newRow("past the right edge") << QPoint(20, 10) << QPoint(1000, 0) << QPoint(399 - 100, 10);
        QTest::newRow("past the bottom edge") << QPoint(20, 10) << QPoint(0, 1000) << QPoint(10, 299 - 80);
        QTest::newRow("past the top left") << QPoint(20, 10) << QPoint(-500, -500) << QPoint(0, 0);
    }

    void draggingInsideTheParent()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, delta);
        QFETCH(QPoint, position);

        QWidget parent;
        parent.resize(400, 300);
        auto* dialog = new Dll_Dialog(QStringLiteral("cut_type"), &parent);
        dialog->setGeometry(10, 10, 100, 80);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QPoint global = dialog->mapToGlobal(pressAt);
        drag(dialog, pressAt, global, delta);
        QCOMPARE(dialog->pos(), position);
        QVERIFY(!dialog->isDragging());
    }

    void draggingWithoutParentStaysOnTheScreen()
    {
        Dll_Dialog dialog(QStringLiteral("cut_type"), nullptr);
        dialog.resize(100, 80);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect screen = dialog.screen()->availableGeometry();
        dialog.move(screen.topLeft() + QPoint(20, 20));
        const QPoint at(10, 10);
        drag(&dialog, at, dialog.pos() + at, QPoint(100000, 100000));
        QCOMPARE(dialog.pos(), QPoint(screen.right() - 100, screen.bottom() - 80));
        drag(&dialog, at, dialog.pos() + at, QPoint(-100000, -100000));
        QCOMPARE(dialog.pos(), screen.topLeft());
    }

    void titleOriginCentresTheTitle()
    {
        QCOMPARE(Dll_Dialog::titleOrigin(301, 100.0, 35.0f), QPoint(100, 35));
        QCOMPARE(Dll_Dialog::titleOrigin(300, 99.5, 35.9f), QPoint(99, 35));
    }

    // --- CToastWidget -----------------------------------------------------------

    void toastPartsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("parts");
        // T title row, i icon, x title text, c close, A action row, o OK, n Cancel.
        QTest::newRow("content only") << 0 << "";
        QTest::newRow("OK and Cancel") << 0x10000 << "Aon";
        QTest::newRow("icon") << 0x1 << "TiAo";
        QTest::newRow("title text") << 0x10 << "TxAn";
        QTest::newRow("close") << 0x100 << "Tc";
        QTest::newRow("everything") << 0x10111 << "TixcAon";
    }

    void toastPartsByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, parts);
        auto* toast = new CToastWidget(kind, QStringLiteral("Saved"), nullptr);
        QString got;
        got += toast->titleRow() ? "T" : "";
        got += toast->titleIconLabel() ? "i" : "";
        got += toast->titleTextLabel() ? "x" : "";
        got += toast->closeButton() ? "c" : "";
        got += toast->actionRow() ? "A" : "";
        got += toast->okButton() ? "o" : "";
        got += toast->cancelButton() ? "n" : "";
        QCOMPARE(got, parts);
        QCOMPARE(toast->size(), QSize(250, 42));
        QCOMPARE(toast->contentLabel()->text(), QStringLiteral("Saved"));
        QCOMPARE(toast->contentLabel()->height(), 25);
        QVERIFY(toast->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(toast->windowFlags() & Qt::FramelessWindowHint);
        if (toast->okButton())
            QCOMPARE(toast->okButton()->text(), QStringLiteral("cut_Ok"));
        if (toast->cancelButton())
            QCOMPARE(toast->cancelButton()->text(), QStringLiteral("cut_Cancel"));
        delete toast;
    }

    void longContentWidensTheToast()
    {
        const QString text = QStringLiteral("The material was saved to your custom materials and can be used now");
        CToastWidget* toast = new CToastWidget(0, text, nullptr);
        const qreal width = QFontMetricsF(toast->contentLabel()->font()).boundingRect(text).width();
        QVERIFY(width > 250);
        QCOMPARE(toast->size(), QSize(int(width) + 12, 42));
        delete toast;

        CToastWidget bare(nullptr);
        QVERIFY(!bare.contentLabel());
        QCOMPARE(CToastWidget::getToastDefaultSize(), QSize(250, 42));
    }

    void toastButtonsCloseAndReport_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close") << "close";
    }

    void toastButtonsCloseAndReport()
    {
        QFETCH(QString, which);
        QPointer<CToastWidget> toast = new CToastWidget(0x10100, QStringLiteral("Delete the mat?"), nullptr);
        toast->show();
        QSignalSpy ok(toast.data(), &CToastWidget::okBtnClicked);
        QSignalSpy cancel(toast.data(), &CToastWidget::cancelBtnClicked);
        QSignalSpy closeClicked(toast.data(), &CToastWidget::closeBtnClicked);
        QPushButton* button = which == "ok"       ? toast->okButton()
                              : which == "cancel" ? toast->cancelButton()
                                                  : toast->closeButton();
        // The 42 px toast has no room for its buttons' full height: click()
        // presses them without a hit test.
        button->click();
        QCOMPARE(ok.count(), which == "ok" ? 1 : 0);
        QCOMPARE(cancel.count(), which == "cancel" ? 1 : 0);
        QCOMPARE(closeClicked.count(), which == "close" ? 1 : 0);
        QTRY_VERIFY(toast.isNull());
    }

    void toastLabelsStyle()
    {
        QWidget parent;
        CToastWidget& toast = *new CToastWidget(0x11, QStringLiteral("Saved"), &parent);
        toast.setTitleText(QStringLiteral("Done"));
        toast.setTitleFontSize(15);
        toast.setContentFontSize(11);
        toast.setTitleTextColor(1, 2, 3);
        toast.setContentTextColor(255, 255, 255);
        QCOMPARE(toast.titleTextLabel()->text(), QStringLiteral("Done"));
        QCOMPARE(toast.titleTextLabel()->font().pointSize(), 15);
        QCOMPARE(toast.contentLabel()->font().pointSize(), 11);
        QCOMPARE(toast.contentLabel()->font().family(), QFont(SysUtil::getRegularSystemFont()).family());
        QCOMPARE(toast.titleTextLabel()->styleSheet(), QStringLiteral("color:rgb(1, 2, 3)"));
        QCOMPARE(toast.contentLabel()->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));

        QTemporaryDir dir;
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        picture.save(dir.filePath(QStringLiteral("i.png")));
        toast.setTitleIconPath(dir.filePath(QStringLiteral("i.png")));
        QCOMPARE(toast.titleIconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));

        toast.setBackgroundColor(QColor(36, 36, 33, 204));
        QImage image(toast.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        toast.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(125, 3).rgba(), QColor(36, 36, 33, 204).rgba());
        QCOMPARE(image.pixelColor(0, 0).alpha() < 204, true);
    }

    // --- CShadowMaskWidget ------------------------------------------------------

    void maskTakesEveryNotifiedSizeAlsoWhileHidden()
    {
        QWidget window;
        auto* shown = new CShadowMaskWidget(&window);
        auto* hidden = new CShadowMaskWidget(&window);
        window.show();
        shown->show();
        hidden->hide();
        emit ComponentHost::instance()->mainWindowResized(QSize(640, 480));
        QCOMPARE(shown->size(), QSize(640, 480));
        QCOMPARE(hidden->size(), QSize(640, 480));
        emit ComponentHost::instance()->mainWindowResized(QSize(1024, 700));
        QCOMPARE(hidden->size(), QSize(1024, 700));
        QCOMPARE(hidden->minimumSize(), QSize(1024, 700));
        QVERIFY(shown->testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(shown->styleSheet(), QStringLiteral("background-color:rgba(0, 0, 0, 50);"));
        QVERIFY(!shown->isWindow());
    }

    void showingTheMaskRaisesTheTitleStrip()
    {
        QWidget window;
        auto* strip = new QWidget(&window);
        auto* mask = new CShadowMaskWidget(&window);
        mask->hide();
        QCOMPARE(window.children().last(), mask);
        ComponentHost::instance()->draggableWidget = [strip] { return strip; };
        window.show();
        mask->show();
        QCOMPARE(window.children().last(), strip);
    }

    void maskWithoutMainWindowShows()
    {
        QWidget window;
        auto* mask = new CShadowMaskWidget(&window);
        mask->hide();
        QVERIFY(!ComponentHost::instance()->mainWindowDraggableWidget());
        ComponentHost::instance()->draggableWidget = [] { return static_cast<QWidget*>(nullptr); };
        window.show();
        mask->show();
        QVERIFY(mask->isVisible());
        QCOMPARE(window.children().last(), mask);
    }
};

DORVIK_TEST_MAIN(TestComponentDialogs)
#include "tst_component_dialogs.moc"
