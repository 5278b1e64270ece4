#include "TestSupport.h"

#include "english_frame.h"

#include "FakeHttpServer.h"
#include "JxMainFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementImage/SVGElementImage.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QTemporaryDir>

// A picture placed by the picture tool of the design window reached from the
// main window is traced into its print-then-cut outline by the image
// routines: a transparent margin around the drawing is cut away.
class TestMainFramePictureOutline : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;

private slots:
    void initTestCase()
    {
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_mainframe_picture_outline"));
        QVERIFY(frame);
        window = frame->getMainWindow();
        QVERIFY(window);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void placedPictureIsCutToItsOpaqueArea()
    {
        window->showCanvasView();
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        QTRY_VERIFY(design->isVisible());
        CSVGDocument* document = design->document();
        QVERIFY(document);
        const int before = document->getCanvasELementData().size();

        // 120 × 80, transparent but for a 60 × 20 block.
        QImage picture(120, 80, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int y = 30; y < 50; ++y)
            for (int x = 20; x < 80; ++x)
                picture.setPixel(x, y, qRgba(0, 90, 200, 255));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("block.png"));
        QVERIFY(picture.save(file, "PNG"));

        // The design window's picture tool asks for a file and places it.
        EditorView* canvas = design->editorView();
        QString askedFilter;
        canvas->setFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
            askedFilter = filter;
            return file;
        });
        design->drawimage();
        canvas->setFileChooser({});
        QVERIFY(askedFilter.contains(QLatin1String("*.png")));

        QTRY_COMPARE(document->getCanvasELementData().size(), before + 1);
        // Cut to the 60 × 20 block, moved onto it.
        CSVGElement* placed = document->GetAloneSelectElement(true);
        QVERIFY(placed);
        QCOMPARE(placed->getAttribute(L"width"), std::wstring(L"60"));
        QCOMPARE(placed->getAttribute(L"height"), std::wstring(L"20"));
        auto* image = dynamic_cast<CSVGElementImage*>(placed);
        QVERIFY(image);
        QCOMPARE(image->getImage().size(), QSize(60, 20));
        QCOMPARE(image->GetPainterPath().boundingRect(), QRectF(20, 30, 60, 20));
    }
};

DORVIK_TEST_MAIN(TestMainFramePictureOutline)
#include "tst_mainframe_picture_outline.moc"
