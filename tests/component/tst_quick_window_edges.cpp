// A rounded QML window of its own on a screen that does not composite, at
// the scale of a 100 dpi display (about 1.04): the device pixels along its
// right and bottom edges, which its renderer does not reach, are masked out
// and show what lies beneath, never its clear colour (black there); so are
// the pixels its rounded corners cover only in part (as the account
// window's bottom corners showed them, dark). A line along the bottom of a
// QML view inside a window shows in the last device row the view covers.
// The program's message box, masked to its card there, shows no dark pixel
// along its edges either, and a light toast and the small prompt show their
// border on all four sides.

#include "TestSupport.h"

#include "JxCommonDialog.h"
#include "JxHelper.h"
#include "JxMsgBox.h"
#include "JxPopupSurface.h"
#include "JxToastCard.h"
#include "JxToastEx.h"
#include "QuickWholeRepaint.h"
#include "QuickWindowShape.h"

#include <QPainter>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <qpa/qplatformwindow.h>

namespace {

// A white window beneath the card.
class Ground : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::white); }
};

// A grey frameless window over the screen's corner, beneath a pop-up.
bool showGreyGround(QWidget& ground)
{
    ground.setStyleSheet(QStringLiteral("background: #B3B3B3;"));
    ground.setWindowFlags(Qt::FramelessWindowHint);
    ground.setGeometry(0, 0, 800, 600);
    ground.show();
    return QTest::qWaitForWindowExposed(&ground);
}

}  // namespace

class TestQuickWindowEdges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Jxen::JxPopupSurface::install(qApp); }
    void cleanup() { Jxen::JxHelper::setScreenComposites(std::nullopt); }

    void edgesShowNoClearColour_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("account window") << QSize(450, 600);
        QTest::newRow("user menu") << QSize(280, 331);
        QTest::newRow("odd") << QSize(437, 299);
    }

    void edgesShowNoClearColour()
    {
        QFETCH(QSize, size);
        Jxen::JxHelper::setScreenComposites(false);
        Ground ground;
        ground.setFlags(Qt::FramelessWindowHint);
        ground.setGeometry(0, 0, 700, 700);
        ground.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ground));

        QQuickView view;
        view.setColor(Qt::transparent);
        view.setFlags(Qt::FramelessWindowHint);
        QuickWindowShape::keepShaped(&view, 0, 16);
        QuickWholeRepaint::install(&view);
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick 2.15\nRectangle { color: \"#E4F8F6\"; radius: 16; border.color: \"#EAEAEA\" }", QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY(root);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setContent(QUrl(), nullptr, root);
        view.setGeometry(QRect(QPoint(40, 40), size));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.raise();

        const QRect native = view.handle()->geometry();
        const auto blackAlongEdges = [&] {
            const QImage shot = view.screen()->grabWindow(0, 0, 0, 700, 700).toImage();
            int count = 0;
            // The middle of the right edge and of the bottom edge, a pixel
            // past them included.
            for (int y = native.top() + 40; y < native.bottom() - 40; ++y)
                for (int x = native.right() - 2; x <= native.right() + 1; ++x)
                    count += (shot.pixel(x, y) & 0xFFFFFF) == 0;
            for (int x = native.left() + 40; x < native.right() - 40; ++x)
                for (int y = native.bottom() - 2; y <= native.bottom() + 1; ++y)
                    count += (shot.pixel(x, y) & 0xFFFFFF) == 0;
            return count;
        };
        QTRY_COMPARE(blackAlongEdges(), 0);

        // Each corner of the light card on the white ground: nothing dark.
        const auto darkInCorners = [&] {
            const QImage shot = view.screen()->grabWindow(0, 0, 0, 700, 700).toImage();
            QStringList dark;
            const int reach = 24;
            for (const QPoint& corner :
                 {native.topLeft(), native.topRight(), native.bottomLeft(), native.bottomRight()}) {
                const int x0 = corner.x() == native.left() ? corner.x() - 1 : corner.x() - reach;
                const int y0 = corner.y() == native.top() ? corner.y() - 1 : corner.y() - reach;
                for (int y = y0; y <= y0 + reach + 1; ++y)
                    for (int x = x0; x <= x0 + reach + 1; ++x)
                        if (qGray(shot.pixel(x, y)) < 160)
                            dark << QStringLiteral("%1,%2").arg(x).arg(y);
            }
            return dark;
        };
        QTRY_VERIFY2(darkInCorners().isEmpty(), qPrintable(darkInCorners().join(" ")
                                                           + QStringLiteral(" of %1,%2 %3x%4")
                                                                 .arg(native.x())
                                                                 .arg(native.y())
                                                                 .arg(native.width())
                                                                 .arg(native.height())));
    }

    // A strip of QML (the bar above the main window's pages) under a bar of
    // widgets, its bottom line drawn by the shared line: at any offset and
    // height the strip's last device row shows the line, and the row below
    // it the ground.
    void bottomLineShowsInTheLastDeviceRow_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("height");
        QTest::newRow("main window's strip") << 40 << 38;
        QTest::newRow("37 under 40") << 40 << 37;
        QTest::newRow("39 under 40") << 40 << 39;
        QTest::newRow("38 under 13") << 13 << 38;
        QTest::newRow("24 under 24") << 24 << 24;
    }

    void bottomLineShowsInTheLastDeviceRow()
    {
        QFETCH(int, above);
        QFETCH(int, height);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #F6F7F9;"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QWidget(&window);
        bar->setFixedHeight(above);
        bar->setStyleSheet(QStringLiteral("background: #232530;"));
        layout->addWidget(bar);
        auto* strip = new QQuickWidget(&window);
        strip->setResizeMode(QQuickWidget::SizeRootObjectToView);
        strip->setAttribute(Qt::WA_TranslucentBackground);
        strip->setFixedHeight(height);
        QQmlComponent component(strip->engine());
        component.setData(
            "import QtQuick 2.15\nimport \"qrc:/ui/qml/Common\"\n"
            "Rectangle { color: \"#FFFFFF\"; BottomLine { color: \"#FF0000\" } }",
            QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        strip->setContent(QUrl(), &component, root);
        layout->addWidget(strip);
        layout->addStretch();
        window.setGeometry(0, 0, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The device rows whose centres lie inside the strip.
        const qreal ratio = window.devicePixelRatioF();
        QVERIFY(std::abs(ratio - std::round(ratio)) > 0.01);
        const int lastRow = int(std::ceil((above + height) * ratio - 0.5)) - 1;
        const auto rowColour = [&window](int row) {
            const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
            return QColor(shot.pixel(150, row)).name();
        };
        QTRY_COMPARE(rowColour(lastRow), QStringLiteral("#ff0000"));
        QCOMPARE(rowColour(lastRow - 1), QStringLiteral("#ffffff"));
        QCOMPARE(rowColour(lastRow + 1), QStringLiteral("#f6f7f9"));
    }

    // The question before the canvas is replaced, on a grey ground, at
    // heights where its card's bottom edge covers its last device row in
    // part or whole: along the card's edges and corners no pixel is darker
    // than the ground (the window shows only what it paints opaque).
    void messageBoxEdgesShowNoDarkPixels_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("replace the canvas") << 191;
        QTest::newRow("edge past a half") << 189;
        QTest::newRow("edge on a row") << 200;
        QTest::newRow("edge short of a half") << 161;
    }

    void messageBoxEdgesShowNoDarkPixels()
    {
        QFETCH(int, height);
        Jxen::JxHelper::setScreenComposites(false);
        QWidget ground;
        QVERIFY(showGreyGround(ground));
        Jxen::JxMsgBox box(&ground);
        box.setTexts(QStringLiteral("Replace the canvas?"),
                     QStringLiteral("The canvas has unsaved changes. Save them before it is replaced?"));
        box.setButtonText(QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Don't save"));
        box.adjustSize();
        box.resize(box.width(), height);
        box.move(100, 100);
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(!box.mask().isEmpty());

        const auto darkAlongEdges = [&box] {
            const QRect native = box.windowHandle()->handle()->geometry();
            // From the screen's corner (whose logical and device places
            // agree) to a pixel past the window.
            const qreal ratio = box.devicePixelRatioF();
            const QImage shot =
                box.screen()
                    ->grabWindow(0, 0, 0, int((native.right() + 2) / ratio) + 1, int((native.bottom() + 2) / ratio) + 1)
                    .toImage();
            QStringList dark;
            // A band of 12 device pixels inside each edge (the clear margin
            // and the card's edge), the bottom corners' arcs, and a pixel
            // past the window.
            const int edge = 12;
            const int corner = 30;
            for (int y = native.top() - 1; y <= native.bottom() + 1; ++y) {
                for (int x = native.left() - 1; x <= native.right() + 1; ++x) {
                    const bool band = y < native.top() + edge || y > native.bottom() - edge || x < native.left() + edge
                                      || x > native.right() - edge;
                    const bool bottomCorner =
                        y > native.bottom() - corner && (x < native.left() + corner || x > native.right() - corner);
                    if ((band || bottomCorner) && qGray(shot.pixel(x, y)) < 0xB3 - 2)
                        dark << QStringLiteral("%1,%2").arg(x - native.left()).arg(y - native.top());
                    if (dark.size() >= 20)
                        return dark;
                }
            }
            return dark;
        };
        QTRY_VERIFY2(darkAlongEdges().isEmpty(), qPrintable(darkAlongEdges().join(' ')));
    }

    // A light toast and the program's small prompt on a grey ground, at
    // widths and heights whose last device pixel the window covers whole or
    // in part: the outermost pixel of the window across the middle of each
    // side is its border's colour (the window shows only what it paints
    // opaque; a border drawn half clear was left out, the toast's right
    // column, the prompt's frame along whole edges).
    void cardsShowTheirWholeBorder_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QSize>("size");
        for (const bool prompt : {false, true}) {
            const char* kind = prompt ? "prompt" : "toast";
            QTest::addRow("%s ending on a device pixel", kind) << prompt << QSize(312, 72) + QSize(0, prompt * 100);
            QTest::addRow("%s ending past a half", kind) << prompt << QSize(300, 68) + QSize(0, prompt * 100);
            QTest::addRow("%s ending short of a half", kind) << prompt << QSize(301, 69) + QSize(0, prompt * 100);
            QTest::addRow("%s ending at a fifth", kind) << prompt << QSize(306, 70) + QSize(0, prompt * 100);
        }
    }

    void cardsShowTheirWholeBorder()
    {
        QFETCH(bool, prompt);
        QFETCH(QSize, size);
        Jxen::JxHelper::setScreenComposites(false);
        QWidget ground;
        QVERIFY(showGreyGround(ground));
        QWidget* card = nullptr;
        QColor border;
        if (prompt) {
            auto* dialog = new Jxen::JxCommonDialog(&ground);
            dialog->setTitle(QStringLiteral("Notice"));
            card = dialog;
            border = QColor(0xDD, 0xDD, 0xDD);
        } else {
            auto* toast = new Jxen::JxToastEx(&ground);
            toast->setContent(QStringLiteral("Machine connected"), Jxen::JxToastEx::Info, false);
            card = toast;
            border = QColor(Jxen::JxToastCard::borderColorName(Jxen::JxToastCard::Tone::Info));
        }
        card->setFixedSize(size);
        card->move(100, 100);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QTRY_VERIFY(!card->mask().isEmpty());

        const auto edges = [card, &border] {
            const QRect native = card->windowHandle()->handle()->geometry();
            const qreal ratio = card->devicePixelRatioF();
            const QImage shot =
                card->screen()
                    ->grabWindow(0, 0, 0, int((native.right() + 2) / ratio) + 1, int((native.bottom() + 2) / ratio) + 1)
                    .toImage();
            const auto ground = [&shot](const QPoint& at) { return shot.pixelColor(at) == QColor(0xB3, 0xB3, 0xB3); };
            // From a pixel outside the window inwards, the first one that is
            // not the ground's.
            const auto outermost = [&](QPoint at, const QPoint& step) {
                for (int i = 0; i < 8 && ground(at); ++i)
                    at += step;
                return shot.pixelColor(at);
            };
            const int row = native.center().y();
            const int column = native.center().x();
            const QList<QColor> found{outermost(QPoint(native.left() - 1, row), QPoint(1, 0)),
                                      outermost(QPoint(native.right() + 1, row), QPoint(-1, 0)),
                                      outermost(QPoint(column, native.top() - 1), QPoint(0, 1)),
                                      outermost(QPoint(column, native.bottom() + 1), QPoint(0, -1))};
            QStringList wrong;
            const QStringList sides{"left", "right", "top", "bottom"};
            for (int i = 0; i < found.size(); ++i) {
                const QColor c = found.at(i);
                if (qAbs(c.red() - border.red()) > 8 || qAbs(c.green() - border.green()) > 8
                    || qAbs(c.blue() - border.blue()) > 8)
                    wrong << sides.at(i) + QLatin1Char(' ') + c.name();
            }
            return wrong;
        };
        QTRY_VERIFY2(edges().isEmpty(), qPrintable(edges().join(QStringLiteral(", "))));
    }
};

DORVIK_TEST_MAIN(TestQuickWindowEdges)
#include "tst_quick_window_edges.moc"
