// The QML module "Canvas" 1.0: after registration a QML file imports it,
// creates the canvas types, reads their enumerations, and cannot create the
// enumeration holder CanvasSelection.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "CanvasRegister.h"
#include "CanvasRuler.h"
#include "CanvasShape.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

class TestCanvasRegister : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CanvasRegister::registerQmlTypes(); }

    void qmlCreatesTheCanvasTypes()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            import Canvas 1.0
            Item {
                property int singleGroup: CanvasSelection.SingleGroup
                property int ellipse: CanvasShape.Ellipse
                property int crop: CanvasImage.PreserveAspectCrop
                property int rotateHandle: CanvasItem.Rotate
                property alias shape: shape
                property alias ruler: ruler
                property alias group: group
                CanvasShape { id: shape; shapeType: CanvasShape.Ellipse; width: 40; height: 20 }
                CanvasRuler { id: ruler; orientation: Qt.Vertical; unitMode: 1 }
                CanvasGroup { id: group; childIds: [shape.itemId] }
                CanvasSvgShape { id: svg }
                CanvasImage { id: picture }
                CanvasItem { id: plain }
                property string kinds: [svg.itemType, picture.itemType, plain.itemType, group.itemType].join(",")
            }
        )",
                          QUrl(QStringLiteral("qrc:/smoke.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("singleGroup").toInt(), 3);
        QCOMPARE(root->property("ellipse").toInt(), 2);
        QCOMPARE(root->property("crop").toInt(), 2);
        QCOMPARE(root->property("rotateHandle").toInt(), 10);
        auto* shape = qvariant_cast<CanvasShape*>(root->property("shape"));
        QVERIFY(shape);
        QCOMPARE(shape->shapeType(), int(CanvasShape::Ellipse));
        auto* ruler = qvariant_cast<CanvasRuler*>(root->property("ruler"));
        QVERIFY(ruler);
        QCOMPARE(ruler->orientation(), Qt::Vertical);
        QCOMPARE(ruler->unitMode(), 1);
        auto* group = qvariant_cast<CanvasGroup*>(root->property("group"));
        QCOMPARE(group->childIds(), QList<int>{shape->itemId()});
        QCOMPARE(root->property("kinds").toString(),
                 QStringLiteral("CanvasSvgShape,CanvasImage,CanvasItem,CanvasGroup"));
    }

    void selectionKindsAreEnumsOnly()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Canvas 1.0\nCanvasSelection {}\n", QUrl(QStringLiteral("qrc:/enums.qml")));
        std::unique_ptr<QObject> created(component.create());
        QVERIFY(!created);
        QVERIFY2(component.errorString().contains("Enums only"), qPrintable(component.errorString()));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasRegister)
#include "tst_canvas_register.moc"
