#include "TestSupport.h"

#include "FakeTranslator.h"
#include "JxBubbleWidget.h"
#include "JxHttp.h"
#include "JxMaskWidgetBase.h"
#include "MaskHelper.h"
#include "MaskWidget.h"

#include <QDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>

using namespace Jxen;
using Dir = JxBubbleWidget::ArrowDirection;

Q_DECLARE_METATYPE(QMargins)

namespace {

const QRect kFocus(100, 200, 50, 40);

int contentWidth(const QString& text, bool plus5 = true)
{
    QLabel probe;
    probe.setStyleSheet(QStringLiteral("color: #171717;font-size: 16px;"));
    QFont font = probe.font();
    font.setPixelSize(16);
    return QFontMetrics(font).size(Qt::TextSingleLine, text).width() + (plus5 ? 5 : 0);
}

QStringList visibleLabelTexts(QWidget* bubble)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (QLabel* label : bubble->findChildren<QLabel*>()) {
        if (!label->isHidden())
            texts << label->text();
    }
    texts.sort();
    return texts;
}

void sendMove(QObject* receiver, const QPoint& global)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(global), QPointF(global), QPointF(global), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &move);
}

// A page below the veil that keeps what it was asked to paint.
class PaintedPage : public QWidget {
public:
    using QWidget::QWidget;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }
};

QImage renderAlone(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

}  // namespace

class TestOnboarding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_translator.add("Jxen::JxMaskWidgetBase", "cut_skip", QStringLiteral("Skip"));
        m_translator.add("Jxen::JxBubbleWidget", "cut_Next", QStringLiteral("Next"));
        QCoreApplication::installTranslator(&m_translator);
    }

    void init() { JxHttp::setI18nName(QStringLiteral("en")); }

    void bubblePlacement_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("1 right arrow, bubble left") << 1 << "en" << QPoint(-90, 159);
        QTest::newRow("2 above centred") << 2 << "en" << QPoint(44, 50);
        QTest::newRow("3 as 2") << 3 << "en" << QPoint(44, 50);
        QTest::newRow("4 chinese") << 4 << "zh-CN" << QPoint(-20, 50);
        QTest::newRow("4 traditional chinese") << 4 << "zh_TW" << QPoint(-20, 50);
        QTest::newRow("4 english") << 4 << "en" << QPoint(-10, 50);
        QTest::newRow("4 upper-case ZH is not chinese") << 4 << "ZH" << QPoint(-10, 50);
        QTest::newRow("5 bubble right") << 5 << "en" << QPoint(179, 159);
        QTest::newRow("6 below centred") << 6 << "en" << QPoint(44, 269);
        QTest::newRow("7 below right") << 7 << "en" << QPoint(9, 269);
        QTest::newRow("0 not moved") << 0 << "en" << QPoint(333, 444);
        QTest::newRow("8 not moved") << 8 << "en" << QPoint(333, 444);
    }

    void bubblePlacement()
    {
        QFETCH(int, direction);
        QFETCH(QString, language);
        QFETCH(QPoint, expected);
        JxHttp::setI18nName(language);
        QWidget host;
        host.resize(600, 500);
        JxMaskWidgetBase mask(&host);
        mask.bubble()->setFixedSize(160, 120);
        mask.bubble()->move(333, 444);
        mask.setBubbleLocation(Dir(direction), kFocus);
        QCOMPARE(mask.bubble()->pos(), expected);
        QCOMPARE(mask.bubble()->size(), QSize(160, 120));
    }

    void bubbleSizeFollowsPartsAndMargins_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("1") << 1 << QMargins(30, 30, 44, 30);
        QTest::newRow("2") << 2 << QMargins(30, 44, 30, 30);
        QTest::newRow("3") << 3 << QMargins(30, 44, 30, 30);
        QTest::newRow("4") << 4 << QMargins(30, 30, 30, 44);
        QTest::newRow("5") << 5 << QMargins(44, 30, 30, 30);
        QTest::newRow("6") << 6 << QMargins(30, 30, 30, 44);
        QTest::newRow("7") << 7 << QMargins(30, 44, 30, 30);
    }

    void bubbleSizeFollowsPartsAndMargins()
    {
        QFETCH(int, direction);
        QFETCH(QMargins, margins);
        const QString text = QStringLiteral("Click here to add a shape");
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QStringLiteral("Shapes"), text, true, Dir(direction));
        QCOMPARE(bubble.layout()->contentsMargins(), margins);
        QCOMPARE(bubble.width(), contentWidth(text) + margins.left() + margins.right());
        QCOMPARE(bubble.height(), 26 + 23 + 38 + margins.top() + margins.bottom());
        if (direction == 2)
            QCOMPARE(bubble.height(), 161);
        QCOMPARE(bubble.arrowDirection(), Dir(direction));
    }

    void bubblePartsAreBuiltAsAsked()
    {
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QStringLiteral("Title"), QStringLiteral("Text"), true, JxBubbleWidget::ArrowTop);
        QCOMPARE(visibleLabelTexts(&bubble), (QStringList{QStringLiteral("Text"), QStringLiteral("Title")}));
        QLabel* title = nullptr;
        QLabel* content = nullptr;
        for (QLabel* label : bubble.findChildren<QLabel*>())
            (label->text() == QLatin1String("Title") ? title : content) = label;
        QCOMPARE(title->size(), QSize(120, 26));
        QCOMPARE(title->styleSheet(), QStringLiteral("color: #171717;font-size: 18px;font-weight: bold;"));
        QCOMPARE(content->height(), 23);
        QCOMPARE(content->font().pixelSize(), 16);
        auto* next = bubble.findChild<QPushButton*>();
        QVERIFY(next);
        QCOMPARE(next->text(), QStringLiteral("Next"));
        QCOMPARE(next->height(), 38);
        QCOMPARE(next->minimumWidth(), 80);
        QCOMPARE(next->cursor().shape(), Qt::PointingHandCursor);

        // A second content replaces the first completely.
        bubble.setBubbleContent(QString(), QStringLiteral("Second step"), false, JxBubbleWidget::ArrowLeft);
        QCOMPARE(visibleLabelTexts(&bubble), QStringList{QStringLiteral("Second step")});
        QVERIFY(!bubble.findChild<QPushButton*>());
        QCOMPARE(bubble.height(), 23 + 60);
        QCOMPARE(bubble.width(), contentWidth(QStringLiteral("Second step")) + 30 + 44);

        // setNextStep without a next button does nothing.
        bubble.setNextStep(true);
        QVERIFY(!bubble.findChild<QPushButton*>());
    }

    void emptyContentTextIsSized_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QSize>("expected");
        // Direction 2: margins 30, 44, 30, 30.
        QTest::newRow("title and next") << "Welcome" << true << QSize(120 + 60, 26 + 38 + 74);
        QTest::newRow("next only") << "" << true << QSize(80 + 60, 38 + 74);
        QTest::newRow("title only") << "Welcome" << false << QSize(120 + 60, 26 + 74);
        QTest::newRow("nothing") << "" << false << QSize(60, 74);
    }

    void emptyContentTextIsSized()
    {
        QFETCH(QString, title);
        QFETCH(bool, next);
        QFETCH(QSize, expected);
        JxBubbleWidget bubble;
        bubble.setBubbleContent(title, QString(), next, JxBubbleWidget::ArrowBottom);
        QCOMPARE(bubble.size(), expected);
        // Changing the text of a bubble without content label keeps it usable.
        bubble.changeBubbleContent(QStringLiteral("ignored"), next, JxBubbleWidget::ArrowBottom);
        QCOMPARE(bubble.width(), expected.width());
        QCOMPARE(bubble.height(), (next ? 38 : 0) + 74);
    }

    void changeContentKeepsOrSetsMargins_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("4 keeps") << 4 << QMargins(30, 30, 44, 30);
        QTest::newRow("0 keeps") << 0 << QMargins(30, 30, 44, 30);
        QTest::newRow("6 bottom") << 6 << QMargins(30, 30, 30, 44);
        QTest::newRow("2 top") << 2 << QMargins(30, 44, 30, 30);
        QTest::newRow("5 left") << 5 << QMargins(44, 30, 30, 30);
    }

    void changeContentKeepsOrSetsMargins()
    {
        QFETCH(int, direction);
        QFETCH(QMargins, margins);
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QStringLiteral("Title"), QStringLiteral("First"), true, JxBubbleWidget::ArrowRight);
        const QString text = QStringLiteral("A longer second text");

        bubble.changeBubbleContent(text, true, Dir(direction));
        QCOMPARE(bubble.layout()->contentsMargins(), margins);
        QCOMPARE(bubble.arrowDirection(), Dir(direction));
        // No extra 5 px on a change, and the title is not counted.
        const int width = contentWidth(text, false);
        QCOMPARE(bubble.width(), width + margins.left() + margins.right());
        QCOMPARE(bubble.height(), 23 + 38 + margins.top() + margins.bottom());

        bubble.changeBubbleContent(text, false, Dir(direction));
        QVERIFY(bubble.findChild<QPushButton*>()->isHidden());
        QCOMPARE(bubble.height(), 23 + margins.top() + margins.bottom());
    }

    void nextButtonReportsAndMayReplaceContentFromItsClick()
    {
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QStringLiteral("Step 1"), QStringLiteral("First"), true, JxBubbleWidget::ArrowTop);
        int steps = 0;
        connect(&bubble, &JxBubbleWidget::sig_clickNextStep, this, [&] {
            ++steps;
            // The guide moves on from inside the click: the button is discarded
            // while its signal is still being delivered.
            bubble.setBubbleContent(QStringLiteral("Step 2"), QStringLiteral("Second"), true, JxBubbleWidget::ArrowTop);
        });
        QPointer<QPushButton> first = bubble.findChild<QPushButton*>();
        first->click();
        QCOMPARE(steps, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(visibleLabelTexts(&bubble), (QStringList{QStringLiteral("Second"), QStringLiteral("Step 2")}));
        QPushButton* second = bubble.findChild<QPushButton*>();
        QVERIFY(second);
        second->click();
        QCOMPARE(steps, 2);
    }

    void bubbleOutlineAndArrow_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPoint>("insideArrow");  // relative to (W, H) when negative
        QTest::addColumn<QPoint>("outsideArrow");
        QTest::newRow("6 top centre") << 6 << "en" << QPoint(100, 6) << QPoint(20, 6);
        QTest::newRow("2 bottom centre") << 2 << "en" << QPoint(100, -6) << QPoint(20, -6);
        QTest::newRow("4 chinese") << 4 << "zh-CN" << QPoint(-64, -5) << QPoint(-84, -5);
        QTest::newRow("4 english") << 4 << "en" << QPoint(-84, -5) << QPoint(-64, -5);
        QTest::newRow("7 top right") << 7 << "en" << QPoint(-39, 6) << QPoint(100, 6);
        QTest::newRow("1 right edge") << 1 << "en" << QPoint(-3, 60) << QPoint(-3, 30);
        QTest::newRow("5 left edge") << 5 << "en" << QPoint(3, 60) << QPoint(3, 30);
    }

    void bubbleOutlineAndArrow()
    {
        QFETCH(int, direction);
        QFETCH(QString, language);
        QFETCH(QPoint, insideArrow);
        QFETCH(QPoint, outsideArrow);
        JxHttp::setI18nName(language);
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QString(), QString(), false, Dir(direction));
        bubble.setFixedSize(200, 120);
        const QImage image = renderAlone(&bubble);
        auto at = [&](QPoint p) {
            return image.pixelColor(p.x() < 0 ? 200 + p.x() : p.x(), p.y() < 0 ? 120 + p.y() : p.y());
        };
        // Body: opaque white in the middle, cyan outline on its top edge.
        QCOMPARE(image.pixelColor(100, 60), QColor(Qt::white));
        const QColor edge = image.pixelColor(100 + (direction == 6 || direction == 2 ? 40 : 0), 14);
        QVERIFY2(edge.blue() > edge.red() + 60, qPrintable(edge.name(QColor::HexArgb)));
        // The bands outside the body are free except for the arrow.
        QVERIFY2(at(insideArrow).alpha() == 255, qPrintable(at(insideArrow).name(QColor::HexArgb)));
        QCOMPARE(at(outsideArrow).alpha(), 0);
    }

    void bubbleWithoutArrowDrawsBodyOnly()
    {
        JxBubbleWidget bubble;
        bubble.setBubbleContent(QString(), QStringLiteral("x"), false, JxBubbleWidget::ArrowNone);
        bubble.setFixedSize(200, 120);
        QVERIFY(JxBubbleWidget::arrowPolygon(JxBubbleWidget::ArrowNone, 200, 120).isEmpty());
        const QImage image = renderAlone(&bubble);
        for (int x = 0; x < 200; x += 7) {
            QCOMPARE(image.pixelColor(x, 3).alpha(), 0);
            QCOMPARE(image.pixelColor(x, 116).alpha(), 0);
        }
    }

    void focusAreaBuildsSkipButtonOnce()
    {
        QWidget host;
        host.resize(800, 600);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        QCOMPARE(mask.parentWidget(), &host);
        mask.setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(mask.isHidden());

        // Before the first focus area there is no skip button.
        mask.setSkipButton(true, QPoint(1, 2));
        QVERIFY(!mask.skipButton());

        mask.setFocusArea(kFocus, 10, true, true, JxBubbleWidget::ArrowTop, QStringLiteral("Title"),
                          QStringLiteral("Look here"), true);
        QVERIFY(mask.isVisible());
        QPushButton* skip = mask.skipButton();
        QVERIFY(skip);
        QCOMPARE(skip->text(), QStringLiteral("Skip"));
        QCOMPARE(skip->height(), 40);
        QVERIFY(skip->width() >= 80);
        QCOMPARE(skip->cursor().shape(), Qt::PointingHandCursor);
        // In the bottom-right corner, beside the page's own headings.
        QCOMPARE(skip->geometry().bottomRight() + QPoint(1, 1), QPoint(800 - 72, 600 - 72));
        QCOMPARE(mask.focusRect(), kFocus);
        QCOMPARE(mask.cornerRadius(), 10);
        QVERIFY(mask.bubble()->isVisible());
        QPoint expected;
        QVERIFY(JxMaskWidgetBase::bubblePosition(JxBubbleWidget::ArrowTop, kFocus, mask.bubble()->size(), &expected));
        QCOMPARE(mask.bubble()->pos(), expected);

        // Showing the overlay puts the skip button above its other children.
        mask.bubble()->raise();
        QCOMPARE(mask.children().last(), mask.bubble());
        mask.hide();
        mask.show();
        QCOMPARE(mask.children().last(), skip);

        QSignalSpy skipped(&mask, &JxMaskWidgetBase::skipClick);
        skip->click();
        QCOMPARE(skipped.count(), 1);

        // A second step reuses the button and hides the bubble when asked.
        mask.setFocusArea(QRect(300, 300, 40, 40), 4, false, false, JxBubbleWidget::ArrowLeft, QString(), QString(),
                          false);
        QCOMPARE(mask.skipButton(), skip);
        QCOMPARE(mask.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(mask.bubble()->isHidden());

        mask.setSkipButton(false, QPoint());
        QVERIFY(skip->isHidden());
        mask.setSkipButton(true, QPoint());
        QVERIFY(!skip->isHidden());

        // A highlight under the button's corner sends the button to the
        // bottom-left corner, one under both bottom corners to the top-left
        // one: it never covers what the user is shown.
        mask.setFocusArea(QRect(600, 460, 200, 100), 4, true, false, JxBubbleWidget::ArrowTop, QString(), QString(),
                          false);
        QCOMPARE(skip->pos(), QPoint(72, 600 - 72 - 40));
        QVERIFY(!skip->geometry().intersects(mask.focusRect()));
        mask.setFocusArea(QRect(0, 460, 800, 100), 4, true, false, JxBubbleWidget::ArrowTop, QString(), QString(),
                          false);
        QCOMPARE(skip->pos(), QPoint(72, 72));
        QVERIFY(!skip->geometry().intersects(mask.focusRect()));
        mask.setFocusArea(kFocus, 4, true, false, JxBubbleWidget::ArrowTop, QString(), QString(), false);
        QCOMPARE(skip->geometry().bottomRight() + QPoint(1, 1), QPoint(800 - 72, 600 - 72));
    }

    void clickThroughFollowsThePointer_data()
    {
        QTest::addColumn<bool>("clickThrough");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("inside") << true << QPoint(120, 220) << true;
        QTest::newRow("top-left edge") << true << QPoint(100, 200) << true;
        QTest::newRow("bottom-right edge") << true << QPoint(149, 239) << true;
        QTest::newRow("just right") << true << QPoint(150, 220) << false;
        QTest::newRow("just below") << true << QPoint(120, 240) << false;
        QTest::newRow("far") << true << QPoint(10, 10) << false;
        QTest::newRow("inside, off") << false << QPoint(120, 220) << false;
    }

    void clickThroughFollowsThePointer()
    {
        QFETCH(bool, clickThrough);
        QFETCH(QPoint, point);
        QFETCH(bool, transparent);
        QWidget host;
        host.setGeometry(50, 40, 600, 400);
        auto* other = new QWidget(&host);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        mask.setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        mask.setFocusArea(kFocus, 6, clickThrough, false, JxBubbleWidget::ArrowNone, QString(), QString(), false);

        // Moves delivered to any object count; positions are global.
        sendMove(other, mask.mapToGlobal(point));
        QCOMPARE(mask.testAttribute(Qt::WA_TransparentForMouseEvents), transparent);
        sendMove(other, mask.mapToGlobal(QPoint(500, 350)));
        QVERIFY(!mask.testAttribute(Qt::WA_TransparentForMouseEvents));

        // A hidden overlay keeps following the pointer.
        mask.hide();
        sendMove(&host, mask.mapToGlobal(point));
        QCOMPARE(mask.testAttribute(Qt::WA_TransparentForMouseEvents), transparent);
    }

    // What lies under a hole that lets clicks through takes the pointer as
    // soon as the hole opens, with no move of the pointer (a pointer resting
    // over the next step's button, a click right after the step changed).
    void holeLetsThePointerThroughAtOnce_data()
    {
        QTest::addColumn<bool>("clickThrough");
        QTest::addColumn<QRect>("hole");
        QTest::addColumn<bool>("buttonReached");
        QTest::newRow("hole over the button") << true << QRect(90, 190, 80, 60) << true;
        QTest::newRow("hole elsewhere") << true << QRect(300, 100, 80, 60) << false;
        QTest::newRow("hole that keeps clicks") << false << QRect(90, 190, 80, 60) << false;
        QTest::newRow("no hole") << true << QRect() << false;
    }

    void holeLetsThePointerThroughAtOnce()
    {
        QFETCH(bool, clickThrough);
        QFETCH(QRect, hole);
        QFETCH(bool, buttonReached);
        QWidget host;
        host.setGeometry(50, 40, 600, 400);
        auto* button = new QPushButton(QStringLiteral("New"), &host);
        button->setGeometry(kFocus);
        auto* mask = new JxMaskWidgetBase(&host);
        mask->setMainWidget(&host);
        mask->setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // First a step without a hole, then the step with it.
        mask->setFocusArea(QRect(), 0, false, false, JxBubbleWidget::ArrowNone, QString(), QString(), false);
        const QPoint centre = button->mapToGlobal(button->rect().center());
        QCOMPARE(QApplication::widgetAt(centre), mask);
        mask->setFocusArea(hole, 6, clickThrough, false, JxBubbleWidget::ArrowNone, QString(), QString(), false);
        QWidget* expected = buttonReached ? static_cast<QWidget*>(button) : mask;
        QCOMPARE(QApplication::widgetAt(centre), expected);
        // Away from the hole the veil still keeps the pointer.
        QCOMPARE(QApplication::widgetAt(host.mapToGlobal(QPoint(560, 370))), mask);
        // The hole follows the overlay's size.
        mask->resize(host.size() - QSize(1, 1));
        QCOMPARE(QApplication::widgetAt(centre), expected);
    }

    // The veil shown again for a step whose hole lies elsewhere: the page
    // below is painted anew inside the hole, not left as the last step's
    // veil had darkened it.
    void openedHoleIsPaintedFromBelow()
    {
        QWidget host;
        host.setGeometry(50, 40, 600, 400);
        auto* page = new PaintedPage(&host);
        page->setGeometry(host.rect());
        auto* mask = new JxMaskWidgetBase(&host);
        mask->setMainWidget(&host);
        mask->setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        mask->setFocusArea(QRect(20, 20, 80, 40), 6, true, false, JxBubbleWidget::ArrowNone, QString(), QString(),
                           false);
        QTRY_VERIFY(mask->isVisible());
        // Between two steps the veil is away for a moment.
        mask->hide();
        QCoreApplication::processEvents();
        testsupport::letTimersFire(0);
        page->painted = QRegion();
        const QRect next(10, 200, 120, 150);
        mask->setFocusArea(next, 6, true, false, JxBubbleWidget::ArrowNone, QString(), QString(), false);
        QTRY_VERIFY(page->painted.contains(next.center()));
        QVERIFY((QRegion(next.adjusted(6, 6, -6, -6)) - page->painted).isEmpty());
    }

    void veilHasRoundedHole()
    {
        QWidget host;
        host.resize(400, 300);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        mask.setGeometry(host.rect());
        QImage plain = renderAlone(&mask);
        // No focus rectangle: everything darkened.
        QCOMPARE(plain.pixelColor(200, 150).alpha(), 100);
        QCOMPARE(plain.pixelColor(0, 0).alpha(), 100);

        mask.setFocusArea(QRect(100, 100, 120, 80), 20, true, false, JxBubbleWidget::ArrowNone, QString(), QString(),
                          false);
        const QImage image = renderAlone(&mask);
        const QColor veil = image.pixelColor(50, 50);
        QCOMPARE(veil.alpha(), 100);
        QCOMPARE(qRed(image.pixel(50, 50)), 0);
        QCOMPARE(image.pixelColor(160, 140).alpha(), 0);    // centre of the hole
        QCOMPARE(image.pixelColor(110, 140).alpha(), 0);    // inside, near the left edge
        QCOMPARE(image.pixelColor(102, 102).alpha(), 100);  // cut off by the rounded corner
        QCOMPARE(image.pixelColor(99, 140).alpha(), 100);   // just outside
    }

    // The skip button goes to the first corner where it covers neither the
    // hole nor the bubble (a long bubble of a German step reaches the
    // bottom-right corner).
    void skipButtonKeepsClearOfHoleAndBubble_data()
    {
        QTest::addColumn<QRect>("focus");
        QTest::addColumn<QRect>("bubble");
        QTest::addColumn<QPoint>("corner");  // the button's top-left
        QTest::newRow("nothing near") << QRect(100, 100, 60, 30) << QRect(100, 160, 200, 80) << QPoint(-1, -1);
        QTest::newRow("bubble at the bottom right")
            << QRect(100, 100, 60, 30) << QRect(300, 300, 480, 240) << QPoint(72, -1);
        QTest::newRow("hole bottom right, bubble bottom left")
            << QRect(600, 450, 100, 40) << QRect(40, 400, 300, 150) << QPoint(72, 72);
        QTest::newRow("every corner but the top right")
            << QRect(0, 300, 800, 300) << QRect(0, 0, 300, 200) << QPoint(-1, 72);
    }

    void skipButtonKeepsClearOfHoleAndBubble()
    {
        QFETCH(QRect, focus);
        QFETCH(QRect, bubble);
        QFETCH(QPoint, corner);
        QWidget host;
        host.resize(800, 600);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        mask.setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        mask.setFocusArea(focus, 6, true, true, JxBubbleWidget::ArrowTop, QString(), QStringLiteral("Step"), true);
        // The page's step places the bubble itself, then asks again.
        mask.bubble()->setFixedSize(bubble.size());
        mask.bubble()->move(bubble.topLeft());
        QCOMPARE(mask.bubble()->geometry(), bubble);
        mask.placeSkipButton();
        const QRect skip = mask.skipButton()->geometry();
        const int right = 800 - 72 - skip.width();
        const int bottom = 600 - 72 - skip.height();
        QCOMPARE(skip.topLeft(), QPoint(corner.x() < 0 ? right : corner.x(), corner.y() < 0 ? bottom : corner.y()));
        QVERIFY(!skip.intersects(bubble));
        QVERIFY(!skip.intersects(focus));
    }

    // Widgets named open stay out of the veil: not darkened, and a click
    // there reaches them at every step.
    void openWidgetsTakeTheirClicks()
    {
        QWidget host;
        host.resize(400, 300);
        auto* close = new QPushButton(QStringLiteral("x"), &host);
        close->setGeometry(10, 10, 20, 20);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        mask.setGeometry(host.rect());
        mask.setOpenWidgets({close, nullptr});
        mask.setFocusArea(QRect(100, 100, 120, 80), 10, false, false, JxBubbleWidget::ArrowNone, QString(), QString(),
                          false);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(mask.openRegion(), QRegion(10, 10, 20, 20));
        const QImage image = renderAlone(&mask);
        QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
        QCOMPARE(image.pixelColor(50, 50).alpha(), 100);
        // The pointer at the button finds the button, not the veil; beside
        // it, the veil.
        QCOMPARE(host.childAt(20, 20), close);
        QCOMPARE(host.childAt(50, 50), &mask);
        QSignalSpy clicked(close, &QPushButton::clicked);
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);
        // Gone from the screen, it opens nothing.
        close->hide();
        mask.setFocusArea(QRect(100, 100, 120, 80), 10, false, false, JxBubbleWidget::ArrowNone, QString(), QString(),
                          false);
        QVERIFY(mask.openRegion().isEmpty());
        QCOMPARE(host.childAt(20, 20), &mask);
    }

    // The window's boxes lie above the veil whenever they show, however
    // they were made and at every step: a click on their button reaches
    // the button. A panel that is no box (one the guide leads through)
    // stays under the veil.
    void boxesLieAboveTheVeil_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("above");
        QTest::newRow("dialog made before the veil") << QStringLiteral("dialog before") << true;
        QTest::newRow("dialog shown, then a step") << QStringLiteral("dialog after") << true;
        QTest::newRow("marked box") << QStringLiteral("marked") << true;
        QTest::newRow("panel on its veil") << QStringLiteral("panel") << true;
        QTest::newRow("dialog beside the page holding the veil") << QStringLiteral("page raised") << true;
        QTest::newRow("plain panel") << QStringLiteral("plain") << false;
    }

    void boxesLieAboveTheVeil()
    {
        QFETCH(QString, kind);
        QFETCH(bool, above);
        QWidget host;
        host.setGeometry(50, 40, 600, 400);
        auto* page = new QWidget(&host);
        page->setGeometry(host.rect());
        const auto newBox = [&host, &kind]() -> QWidget* {
            QWidget* box = nullptr;
            if (kind.startsWith(QLatin1String("dialog")) || kind == QLatin1String("page raised")) {
                auto* dialog = new QDialog(&host);
                dialog->setWindowFlags(Qt::FramelessWindowHint);
                box = dialog;
            } else {
                box = new QWidget(&host);
                if (kind == QLatin1String("marked"))
                    JxMaskWidgetBase::setAboveGuide(box);
            }
            box->setGeometry(200, 150, 200, 100);
            auto* ok = new QPushButton(QStringLiteral("OK"), box);
            ok->setObjectName(QStringLiteral("ok"));
            ok->setGeometry(50, 30, 100, 40);
            box->hide();
            return box;
        };
        // The guide's veil over the page, or over the host.
        QWidget* veilParent = kind == QLatin1String("page raised") ? page : &host;
        QWidget* box = kind == QLatin1String("dialog before") ? newBox() : nullptr;
        auto* mask = new JxMaskWidgetBase(veilParent);
        mask->setMainWidget(veilParent);
        mask->setGeometry(veilParent->rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const auto step = [mask] {
            mask->setFocusArea(QRect(20, 20, 60, 40), 6, true, true, JxBubbleWidget::ArrowTop, QString(),
                               QStringLiteral("Step"), true);
        };
        step();
        if (!box)
            box = newBox();
        if (kind == QLatin1String("panel")) {
            auto* content = new QWidget(&host);
            content->setGeometry(box->geometry());
            box->findChild<QPushButton*>()->setParent(content);
            delete box;
            box = content;
            QWidget* panelVeil = MaskHelper::showWithMask(&host, content);
            QVERIFY(panelVeil);
            panelVeil->setGeometry(host.rect());
        } else {
            box->show();
        }
        // The next step raises the veil (a dialog shown after it lies above
        // it only until then); the page holding the veil is raised too.
        step();
        if (kind == QLatin1String("page raised"))
            page->raise();
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("ok"));
        QVERIFY(ok);
        const QPoint centre = ok->mapTo(&host, ok->rect().center());
        QSignalSpy clicked(ok, &QPushButton::clicked);
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicked.count(), above ? 1 : 0);
        QCOMPARE(host.childAt(centre) == ok, above);
    }

    // Two boxes keep their order among themselves when the veil lifts them.
    void boxesKeepTheirOrderAboveTheVeil()
    {
        QWidget host;
        host.resize(600, 400);
        auto* lower = new QDialog(&host);
        lower->setWindowFlags(Qt::FramelessWindowHint);
        lower->setGeometry(100, 100, 200, 100);
        auto* upper = new QDialog(&host);
        upper->setWindowFlags(Qt::FramelessWindowHint);
        upper->setGeometry(150, 120, 200, 100);
        JxMaskWidgetBase mask;
        mask.setMainWidget(&host);
        mask.setGeometry(host.rect());
        host.show();
        lower->show();
        upper->show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        mask.setFocusArea(QRect(), 0, false, false, JxBubbleWidget::ArrowNone, QString(), QString(), false);
        mask.raise();
        const QObjectList order = host.children();
        QVERIFY(order.indexOf(&mask) < order.indexOf(lower));
        QVERIFY(order.indexOf(lower) < order.indexOf(upper));
        QCOMPARE(host.childAt(120, 110), lower);
        QCOMPARE(host.childAt(200, 150), upper);
        QCOMPARE(host.childAt(500, 350), &mask);
    }

    void instanceIsProcessWide()
    {
        JxMaskWidgetBase* first = JxMaskWidgetBase::instance();
        QVERIFY(first);
        QCOMPARE(JxMaskWidgetBase::instance(), first);
        QVERIFY(!first->parentWidget());
    }

private:
    FakeTranslator m_translator;
};

DORVIK_TEST_MAIN(TestOnboarding)
#include "tst_uiparts_onboarding.moc"
