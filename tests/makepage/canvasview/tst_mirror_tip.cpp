// The mirror tip: look, wrapping width and closing when the focus moves away.

#include "TestSupport.h"

#include "makemirrortipframe.h"

#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

class TestMirrorTip : public QObject {
    Q_OBJECT
private slots:
    void tipHasItsLook()
    {
        QWidget card;
        auto* tip = new MakeMirrorTipFrame(&card);
        QCOMPARE(tip->width(), 224);
        QCOMPARE(tip->maximumWidth(), 224);
        QVERIFY(tip->wordWrap());
        QCOMPARE(tip->font().pixelSize(), 12);
        QCOMPARE(tip->text(), QStringLiteral("cut_OpenMirror"));
        QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(tip->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 15.0);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        // A long text wraps inside the fixed width and the note grows.
        const int oneLine = tip->heightForWidth(224);
        tip->setText(QString(40, QLatin1Char('w')).split(QString()).join(QLatin1Char(' ')));
        QVERIFY(tip->heightForWidth(224) > oneLine);
    }

    void focusElsewhereClosesAndDeletesTheTip()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        QPointer<MakeMirrorTipFrame> tip = new MakeMirrorTipFrame(&window);
        tip->show();
        // The focus moving to the note itself leaves it open.
        tip->setFocus();
        QTRY_VERIFY(tip->hasFocus());
        QVERIFY(!tip.isNull());
        QVERIFY(tip->isVisible());

        other->setFocus();
        QTRY_VERIFY(tip.isNull());
    }
};

DORVIK_TEST_MAIN(TestMirrorTip)
#include "tst_mirror_tip.moc"
