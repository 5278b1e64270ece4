// The editor's types in the QML module "Canvas" 1.0: QML creates the paper
// with its action controller and the three pickers, reaches the one upload
// manager as a singleton, and shows an upload thumbnail through the
// "uploadthumb" image provider that the singleton adds to its engine; the
// editor's canvas page is compiled in.

#include "TestSupport.h"

#include "CanvasActionController.h"
#include "CanvasPaper.h"
#include "CanvasRegister.h"
#include "EditorPage.h"
#include "ElementPickerViewModel.h"
#include "FontPickerViewModel.h"
#include "ShapePickerViewModel.h"
#include "UploadImageManager.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <memory>

class TestPickerRegistration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CanvasRegister::registerQmlTypes();
        EditorPage::loadResources();
    }

    void qmlCreatesThePickersAndReachesTheUploadManager()
    {
        const QString path = QDir(UploadImageManager::uploadDirPath()).filePath(QString(32, 'c') + "_thumb.png");
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            import Canvas 1.0
            Item {
                property var file
                property alias font: font
                property alias shape: shape
                property alias element: element
                property var manager: UploadImageManager
                property string states: [font.state, shape.state, element.state, element.currentTab].join(",")
                property string extensions: UploadImageManager.supportedExtensions.join(",")
                property string tip: UploadImageManager.toolTip(file)
                property alias thumb: thumb
                property alias paper: paper
                property alias actions: actions
                CanvasPaper { id: paper }
                CanvasActionController { id: actions; canvas: paper }
                FontPickerViewModel { id: font }
                ShapePickerViewModel { id: shape }
                ElementPickerViewModel { id: element }
                Image { id: thumb; source: UploadImageManager.thumbSource(file); sourceSize.width: 60 }
            }
        )",
                          QUrl(QStringLiteral("qrc:/pickers.qml")));
        QVERIFY(!engine.imageProvider("uploadthumb"));
        std::unique_ptr<QObject> root(component.beginCreate(engine.rootContext()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setProperty("file", QUrl::fromLocalFile(path));
        component.completeCreate();

        auto* paper = qvariant_cast<CanvasPaper*>(root->property("paper"));
        QVERIFY(paper);
        auto* actions = qvariant_cast<CanvasActionController*>(root->property("actions"));
        QVERIFY(actions);
        QCOMPARE(actions->canvas(), paper);
        QVERIFY(QFile::exists(QStringLiteral(":/qml/tabs/EditorTabPage.qml")));
        QVERIFY(qvariant_cast<FontPickerViewModel*>(root->property("font")));
        QVERIFY(qvariant_cast<ShapePickerViewModel*>(root->property("shape")));
        QVERIFY(qvariant_cast<ElementPickerViewModel*>(root->property("element")));
        QCOMPARE(root->property("states").toString(), QStringLiteral("idle,idle,idle,materials"));
        QCOMPARE(qvariant_cast<QObject*>(root->property("manager")), UploadImageManager::instance());
        QCOMPARE(root->property("extensions").toString(), QStringLiteral("jpg,jpeg,png,heic,bmp"));
        QCOMPARE(root->property("tip").toString(), QStringLiteral("thumb.png"));
        QVERIFY(engine.imageProvider("uploadthumb"));

        auto* thumb = qvariant_cast<QObject*>(root->property("thumb"));
        QVERIFY(thumb);
        QVERIFY(testsupport::waitUntil([&] {
            const int s = thumb->property("status").toInt();
            return s == 1 || s == 3;
        }));
        QCOMPARE(thumb->property("status").toInt(), 1);  // Image.Ready
        QCOMPARE(thumb->property("implicitWidth").toInt(), 60);
        QCOMPARE(thumb->property("implicitHeight").toInt(), 20);

        // The singleton stays the program's: QML does not delete it.
        root.reset();
        QVERIFY(UploadImageManager::instance()->uploadFolder().isLocalFile());
    }
};

DORVIK_TEST_GUI_MAIN(TestPickerRegistration)
#include "tst_picker_registration.moc"
