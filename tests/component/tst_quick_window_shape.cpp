// A QML window drawn as a rounded card keeps the shape of its card where
// the screen does not composite (its clear parts would come out black), at
// every size it takes; where the screen composites it is not masked.

#include "TestSupport.h"

#include "JxHelper.h"
#include "QuickWindowShape.h"

#include <QQuickView>

class TestQuickWindowShape : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Jxen::JxHelper::setScreenComposites(std::nullopt); }

    void theCardKeepsItsShapeWithoutCompositing()
    {
        Jxen::JxHelper::setScreenComposites(false);
        QQuickView view;
        view.resize(300, 200);
        QuickWindowShape::keepShaped(&view, 8, 24);
        // The card: inside the margin, without the round corners.
        QVERIFY(view.mask().contains(QPoint(150, 100)));
        QVERIFY(view.mask().contains(QPoint(10, 100)));
        QVERIFY(!view.mask().contains(QPoint(4, 100)));
        QVERIFY(!view.mask().contains(QPoint(10, 10)));
        QVERIFY(!view.mask().contains(QPoint(289, 189)));

        // It follows the window's size.
        view.resize(400, 300);
        QVERIFY(view.mask().contains(QPoint(380, 150)));
        QVERIFY(!view.mask().contains(QPoint(396, 150)));

        // Where the screen composites, nothing is masked.
        Jxen::JxHelper::setScreenComposites(true);
        view.resize(420, 300);
        QVERIFY(view.mask().isEmpty());
    }
};

DORVIK_TEST_GUI_MAIN(TestQuickWindowShape)
#include "tst_quick_window_shape.moc"
