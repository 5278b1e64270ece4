#include "TestSupport.h"

#include "JxButton.h"
#include "JxCircleButton.h"
#include "JxComboBox.h"
#include "JxDoingButton.h"
#include "JxFontStyleTagButton.h"
#include "JxUnderlineCheckableButton.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QAbstractItemView>
#include <QMovie>

using namespace Jxen;

namespace {

// Opacity of the button's current effect; -1 when it has none.
double opacityOf(QWidget* w)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

void sendEnter(QWidget* w)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// The text label of a busy button: the inner label that is not the 22 x 22 one.
QLabel* textLabelOf(JxDoingButton& button)
{
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (!label->movie())
            return label;
    }
    return nullptr;
}

QLabel* busyLabelOf(JxDoingButton& button)
{
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (label->movie())
            return label;
    }
    return nullptr;
}

}  // namespace

class TestButtons : public QObject {
    Q_OBJECT
private slots:
    void buttonFeedback()
    {
        QWidget host;
        host.resize(200, 100);
        auto* button = new JxButton(QStringLiteral("Go"), &host);
        button->setGeometry(10, 10, 80, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(button->testAttribute(Qt::WA_TranslucentBackground));
        QSignalSpy clicked(button, &QPushButton::clicked);

        sendEnter(button);
        QCOMPARE(opacityOf(button), 0.8);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opacityOf(button), 0.5);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opacityOf(button), 0.5);  // a release keeps the pressed look
        QCOMPARE(clicked.count(), 1);

        sendLeave(button);
        QCOMPARE(opacityOf(button), 1.0);
    }

    void disabledFlagShowsArrowAndSwallowsPresses()
    {
        QWidget host;
        auto* button = new JxButton(&host);
        button->setGeometry(0, 0, 80, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        button->setOverallTransparency(0.3);
        button->setEnabled(false);
        QVERIFY(!button->isEnabled());

        sendEnter(button);
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(opacityOf(button), 0.3);
        // Re-enable only the widget: presses now reach the handler, which must
        // still swallow them while the button's own flag is off.
        static_cast<QWidget*>(button)->setEnabled(true);
        QSignalSpy pressed(button, &QPushButton::pressed);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(opacityOf(button), 0.3);
        QVERIFY(!button->isDown());
        sendLeave(button);
        QCOMPARE(opacityOf(button), 0.3);

        button->setEnabled(true);
        sendEnter(button);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(opacityOf(button), 0.8);
    }

    void effectsOffFreezeOpacity()
    {
        QWidget host;
        auto* button = new JxButton(&host);
        button->setGeometry(0, 0, 80, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        button->disableOverallTransparency();
        sendEnter(button);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        sendLeave(button);
        button->setOverallTransparency(0.2);
        QCOMPARE(opacityOf(button), -1.0);
    }

    void doingButtonSizes()
    {
        JxDoingButton button;
        button.setFixedSize(120, 40);
        QCOMPARE(button.height(), 40);
        QVERIFY(button.styleSheet().contains(QLatin1String("border-radius: 20px;")));
        QVERIFY(button.styleSheet().startsWith(QLatin1String(
            "QPushButton{color: #FFFFFFFF;background-color: #FF171717;border-radius: 20px;font-size: 14px;}")));
        QLabel* text = textLabelOf(button);
        QLabel* busy = busyLabelOf(button);
        QVERIFY(text && busy);
        QCOMPARE(text->height(), 40);
        QCOMPARE(busy->size(), QSize(22, 22));
        QVERIFY(busy->isHidden());
        QVERIFY(busy->movie()->isValid());
        QCOMPARE(busy->movie()->state(), QMovie::Running);

        // Label widths pinned so the width rule is checked exactly.
        text->setFixedWidth(60);
        button.setText(QStringLiteral("Print"));
        QCOMPARE(button.text(), QString());
        QCOMPARE(text->text(), QStringLiteral("Print"));
        QCOMPARE(button.width(), 120);

        text->setFixedWidth(100);
        button.setText(QStringLiteral("Print all"));
        QCOMPARE(button.width(), 124);

        QSignalSpy clicked(&button, &QPushButton::clicked);
        button.click();
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!busy->isHidden());
        QCOMPARE(button.width(), 146);

        button.setDoingAction();
        QVERIFY(button.styleSheet().contains(QLatin1String("text-align: left;padding-right:30px;")));
        QVERIFY(button.styleSheet().contains(QLatin1String("border-radius: 20px;")));

        button.resetUI();
        QVERIFY(busy->isHidden());
        QVERIFY(!button.styleSheet().contains(QLatin1String("padding-right")));
        QCOMPARE(button.width(), 124);

        button.setFixedHeight(30);
        QCOMPARE(button.height(), 30);
        QVERIFY(button.styleSheet().contains(QLatin1String("border-radius: 15px;")));
    }

    void fontStyleTagElidesLongNames()
    {
        JxFontStyleTagButton tag;
        QVERIFY(tag.isCheckable());
        QCOMPARE(tag.height(), 24);
        QCOMPARE(tag.maximumWidth(), 85);

        QFont font;
        font.setFamily(QApplication::font().family());
        font.setPixelSize(12);
        const QFontMetrics metrics(font);

        tag.setText(QStringLiteral("Bold"));
        QCOMPARE(tag.text(), QStringLiteral("Bold"));
        QVERIFY(tag.toolTip().isEmpty());
        QCOMPARE(tag.width(), metrics.boundingRect(QStringLiteral("Bold")).width() + 25);

        const QString longName = QStringLiteral("Extra Condensed Semibold Italic");
        QVERIFY(metrics.horizontalAdvance(longName) > 65);
        tag.setText(longName);
        QVERIFY(tag.text() != longName);
        QVERIFY(tag.text().endsWith(QChar(0x2026)));
        QCOMPARE(tag.toolTip(), longName);
        QCOMPARE(tag.width(), metrics.boundingRect(tag.text()).width() + 25);
        QCOMPARE(tag.maximumWidth(), tag.width());  // the fixed width replaces the 85 px cap
    }

    void underlineTabFollowsCheckedState()
    {
        JxUnderlineCheckableButton tab;
        QVERIFY(tab.isCheckable());
        QCOMPARE(tab.height(), 22);
        auto* label = tab.findChild<QLabel*>();
        QVERIFY(label);
        QWidget* bar = nullptr;
        for (QWidget* child : tab.findChildren<QWidget*>()) {
            if (child != label && !qobject_cast<QLabel*>(child))
                bar = child;
        }
        QVERIFY(bar);
        QCOMPARE(bar->height(), 4);

        tab.setText(QStringLiteral("Recent fonts"));
        QCOMPARE(label->text(), QStringLiteral("Recent fonts"));
        QCOMPARE(tab.width(), QFontMetrics(label->font()).horizontalAdvance(label->text()) + 5);
        const int normalWidth = tab.width();

        tab.setChecked(true);
        QVERIFY(label->font().bold());
        QCOMPARE(label->styleSheet(), QStringLiteral("color:#171717; font-size:12px; font-weight: bold;"));
        QCOMPARE(bar->styleSheet(), QStringLiteral("background:#2CD2DB; border:none; border-radius:2px;"));
        QFont bold = label->font();
        QCOMPARE(tab.width(), QFontMetrics(bold).horizontalAdvance(label->text()) + 5);
        QVERIFY(tab.width() >= normalWidth);

        tab.setChecked(false);
        QVERIFY(!label->font().bold());
        QCOMPARE(label->styleSheet(), QStringLiteral("color:#969696; font-size:12px;"));
        QCOMPARE(bar->styleSheet(), tab.styleSheet());
        QCOMPARE(tab.width(), normalWidth);
    }

    void circleButtonClicksInsideCircleOnly()
    {
        QWidget host;
        host.resize(60, 60);
        auto& circle = *new JxCircleButton(&host, true, true);
        circle.resize(40, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(circle.hasMouseTracking());
        QSignalSpy clicked(&circle, &JxCircleButton::clicked);

        QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(2, 2));  // corner, outside the circle
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);

        // Margins shrink the circle: the old centre-left point falls outside.
        circle.setJxMargins(QMargins(20, 0, 0, 0));
        QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(clicked.count(), 1);
        QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(clicked.count(), 2);

        QMouseEvent inside(QEvent::MouseMove, QPointF(30, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&circle, &inside);
        QCOMPARE(circle.cursor().shape(), Qt::PointingHandCursor);
        QMouseEvent outside(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&circle, &outside);
        QCOMPARE(circle.cursor().shape(), Qt::ArrowCursor);

        QSignalSpy clickFlag(&circle, &JxCircleButton::clickEnabledChanged);
        circle.setClickEnabled(true);  // unchanged: no signal
        QCOMPARE(clickFlag.count(), 0);
        circle.setClickEnabled(false);
        QCOMPARE(clickFlag.count(), 1);
        QCOMPARE(circle.property("enableClick").toBool(), false);
        QTest::mousePress(&circle, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(clicked.count(), 2);

        QSignalSpy cursorFlag(&circle, &JxCircleButton::pointingHandCursorChanged);
        circle.setPointingHandCursorEnabled(true);
        QCOMPARE(cursorFlag.count(), 0);
        circle.setPointingHandCursorEnabled(false);
        QCOMPARE(cursorFlag.count(), 1);
        QVERIFY(!circle.testAttribute(Qt::WA_SetCursor));
        circle.setPointingHandCursorEnabled(true);
        QCOMPARE(circle.cursor().shape(), Qt::PointingHandCursor);
    }

    void circleButtonClipsPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("red.png"));
        QImage red(10, 10, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));

        JxCircleButton circle;
        circle.resize(40, 40);
        circle.setPixmap(path);
        QImage shot(40, 40, QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        circle.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(1, 1).alpha(), 0);
    }

    void comboBoxAsksOwnerInsteadOfOpening()
    {
        JxComboBox combo;
        QVERIFY(!combo.parent());
        combo.addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
        QCOMPARE(combo.getRealName(), QString());
        combo.setRealName(QStringLiteral("paper"));
        QCOMPARE(combo.getRealName(), QStringLiteral("paper"));
        combo.resize(120, 30);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy popup(&combo, &JxComboBox::sig_showPopup);
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(popup.count(), 1);
        QVERIFY(!combo.view()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestButtons)
#include "tst_uiparts_buttons.moc"
