// Copy, cut, paste and duplicate: what reaches the system clipboard, the paste
// steps and points, the last-paste record, pasted text, pictures from other
// programs (through a test picture library), and duplicates.
#include "TestSupport.h"

#include "CanvasCommandStack.h"
#include "CanvasImage.h"
#include "CanvasSvgShape.h"
#include "CanvasText.h"
#include "PaperFixture.h"
#include "PictureData.h"
#include "UploadImageManager.h"
#include "imgloader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <cmath>

using namespace paperfixture;

namespace {

constexpr double kStep = 59.05511811023622;

bool near(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) <= eps;
}

// A picture library that takes PNG files and pictures held in memory and
// stores them as PNG files in a folder of its own.
class TestLibrary : public CanvasPaper::ImageImporter {
public:
    bool isSupportedImage(const QUrl& url) const override
    {
        return url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".png"))
               && QFileInfo(url.toLocalFile()).isReadable();
    }
    // Answers later, from the event loop, as the upload library does.
    void importImage(const QUrl& url, QObject* context, std::function<void(const QUrl&, const QString&)> done) override
    {
        ++imported;
        QTimer::singleShot(0, context, [url, done] { done(url, QString()); });
    }
    QUrl importImage(const QImage& image, const QString& tag) override
    {
        tags.append(tag);
        const QString path = dir.filePath(QStringLiteral("stored%1.png").arg(tags.size()));
        return image.save(path, "PNG") ? QUrl::fromLocalFile(path) : QUrl();
    }
    QTemporaryDir dir;
    int imported = 0;
    QStringList tags;
};

QString writePng(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

}  // namespace

class TestCanvasPaperClipboard : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void copyPutsOnlyTheCanvasFormat()
    {
        ThreeShapes s;
        QSignalSpy availability(&s.paper, &CanvasPaper::actionAvailabilityChanged);
        s.paper.copySelectedItems();
        QCOMPARE(availability.count(), 0);
        QVERIFY(s.paper.clipboardBuffer().isEmpty());
        s.paper.selectItem(s.a);
        s.paper.copySelectedItems();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->formats(), QStringList{QStringLiteral("application/x-canvas-demo-items")});
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(!s.paper.clipboardBuffer().isEmpty());
        QVERIFY(s.paper.hasClipboardData());
        QVERIFY(availability.count() >= 1);
    }

    void pastesStepFromTheSourceAndFromEachOther()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        s.paper.copySelectedItems();
        QList<double> lefts;
        for (int i = 0; i < 3; ++i) {
            s.paper.pasteItems();
            lefts.append(s.paper.selectedItem()->ix());
        }
        QVERIFY(near(lefts[0], 100 + kStep) && near(lefts[1], 100 + 2 * kStep) && near(lefts[2], 100 + 3 * kStep));
        QVERIFY(near(s.paper.selectedItem()->iy(), 100 + 3 * kStep));
        QCOMPARE(s.paper.items().size(), 6);
        // A paste at a point centres the copy there; the next one steps from it.
        s.paper.pasteItems(QPointF(1000, 1000));
        QVERIFY(near(s.paper.selectedItem()->ix(), 950) && near(s.paper.selectedItem()->iy(), 950));
        s.paper.pasteItems();
        QVERIFY(near(s.paper.selectedItem()->ix(), 950 + kStep));
        // Copying again restarts from the source.
        s.paper.selectItem(s.a);
        s.paper.copySelectedItems();
        s.paper.pasteItems();
        QVERIFY(near(s.paper.selectedItem()->ix(), 100 + kStep));
        // One undo takes back one pasted item.
        const int items = s.paper.items().size();
        s.paper.undo();
        QCOMPARE(s.paper.items().size(), items - 1);
    }

    // Every item kind of the clipboard document comes back as its own kind,
    // with the fields of that kind and those every item has.
    void everyKindComesBackWithItsFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::newRow("shape") << "CanvasShape"
                               << QVariantMap{{"shapeType", 2},
                                              {"fillColor", QColor("#336699")},
                                              {"borderColor", QColor("#ff8800")},
                                              {"borderWidth", 2.5},
                                              {"radius", 7.0}};
        QTest::newRow("svg shape") << "CanvasSvgShape"
                                   << QVariantMap{{"roundness", 3},
                                                  {"fillColor", QColor("#10a020")},
                                                  {"borderColor", QColor("#202020")},
                                                  {"borderWidth", 1.5},
                                                  {"dashed", true},
                                                  {"dashSegment", 4.0},
                                                  {"dashGap", 2.0}};
        QTest::newRow("text") << "CanvasText"
                              << QVariantMap{{"text", "Label 12"},
                                             {"color", QColor("#aa0000")},
                                             {"fontSize", 31},
                                             {"bold", true},
                                             {"italic", true},
                                             {"underline", true},
                                             {"hAlign", 2},
                                             {"letterSpacing", 1.25},
                                             {"outlineColor", QColor("#0000ff")},
                                             {"outlineWidth", 0.75}};
        QTest::newRow("group") << "CanvasGroup" << QVariantMap();
    }
    void everyKindComesBackWithItsFields()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        CanvasPaper paper;
        CanvasItem* item = nullptr;
        if (kind == QLatin1String("CanvasShape"))
            item = new CanvasShape(&paper);
        else if (kind == QLatin1String("CanvasSvgShape"))
            item = new CanvasSvgShape(&paper);
        else if (kind == QLatin1String("CanvasText"))
            item = new CanvasText(&paper);
        else
            item = new CanvasGroup(&paper);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            QVERIFY2(item->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
        item->setGeometrySilent(120, 80, 200, 90, 30);
        item->setLocked(true);
        item->setFlip(1);

        const QList<CanvasItem*> back = paper.deserializeItems(paper.serializeItems({item}));
        QCOMPARE(back.size(), 1);
        std::unique_ptr<CanvasItem> copy(back.first());
        QCOMPARE(QString::fromLatin1(copy->metaObject()->className()), kind);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            QCOMPARE(copy->property(qPrintable(it.key())), item->property(qPrintable(it.key())));
        if (kind != QLatin1String("CanvasGroup")) {
            const QList<double> geometry{copy->ix(), copy->iy(), copy->iw(), copy->ih(), copy->irot()};
            const QList<double> expected{120, 80, 200, 90, 30};
            for (int i = 0; i < geometry.size(); ++i)
                QVERIFY2(
                    near(geometry[i], expected[i]),
                    qPrintable(QStringLiteral("field %1: %2, expected %3").arg(i).arg(geometry[i]).arg(expected[i])));
        }
        QVERIFY(copy->isLocked());
        QCOMPARE(copy->flip(), 1);
    }

    void unknownKindsAreSkipped()
    {
        CanvasPaper paper;
        const QByteArray document = R"({"formatVersion":2,"items":[{"type":"CanvasWidget","x":1},
            {"type":"CanvasShape","x":5,"y":6,"w":7,"h":8,"shape":1}]})";
        const QList<CanvasItem*> back = paper.deserializeItems(document);
        QCOMPARE(back.size(), 1);
        std::unique_ptr<CanvasItem> shape(back.first());
        QVERIFY(qobject_cast<CanvasShape*>(shape.get()));
        QCOMPARE(shape->ix(), 5.0);
    }

    // Another program's clipboard text may hold any number for a text's fit
    // type or a picture's fill mode: one the enumeration does not name takes
    // the field's default, one it names is kept.
    void enumerationsOnlyTakeTheirValues_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("fitType");
        QTest::addColumn<int>("fillMode");
        QTest::newRow("named values") << QByteArray(R"("itemFitType":2,"fillMode":2)")
                                      << int(CanvasText::ItemAutoFitHeight) << int(CanvasImage::PreserveAspectCrop);
        QTest::newRow("past the last") << QByteArray(R"("itemFitType":7,"fillMode":9)")
                                       << int(CanvasText::ItemAutoFitWidth) << int(CanvasImage::Stretch);
        QTest::newRow("below the first") << QByteArray(R"("itemFitType":-1,"fillMode":-1)")
                                         << int(CanvasText::ItemAutoFitWidth) << int(CanvasImage::Stretch);
        QTest::newRow("far past") << QByteArray(R"("itemFitType":2147483647,"fillMode":-2147483648)")
                                  << int(CanvasText::ItemAutoFitWidth) << int(CanvasImage::Stretch);
    }
    void enumerationsOnlyTakeTheirValues()
    {
        QFETCH(QByteArray, fields);
        QFETCH(int, fitType);
        QFETCH(int, fillMode);
        CanvasPaper paper;
        const QByteArray document =
            R"({"formatVersion":2,"items":[{"type":"CanvasText","text":"a","x":1,"y":2,"w":30,"h":20,)" + fields
            + R"(},{"type":"CanvasImage","x":1,"y":2,"w":30,"h":20,)" + fields + "}]}";
        const QList<CanvasItem*> back = paper.deserializeItems(document);
        QCOMPARE(back.size(), 2);
        std::unique_ptr<CanvasItem> first(back.at(0));
        std::unique_ptr<CanvasItem> second(back.at(1));
        auto* text = qobject_cast<CanvasText*>(first.get());
        auto* image = qobject_cast<CanvasImage*>(second.get());
        QVERIFY(text && image);
        QCOMPARE(int(text->itemFitType()), fitType);
        QCOMPARE(int(image->fillMode()), fillMode);
    }

    // Another program's clipboard text may hold any number: items beyond the
    // range a label keeps are left out, the paste's placement stays finite.
    void itemsPastTheNumberRangeAreSkipped()
    {
        CanvasPaper paper;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-canvas-demo-items"),
                      R"({"formatVersion":2,"items":[{"type":"CanvasShape","shape":1,"x":1e308,"y":0,"w":10,"h":10},
                      {"type":"CanvasShape","shape":1,"x":-1e308,"y":0,"w":10,"h":10},
                      {"type":"CanvasGroup","x":0,"y":0,"orientedFrame":{"x":0,"y":0,"w":1e39,"h":1}},
                      {"type":"CanvasShape","shape":1,"x":5,"y":6,"w":7,"h":8,"rotation":1e300}]})");
        QGuiApplication::clipboard()->setMimeData(data);
        paper.pasteItems(QPointF(240, 160));
        QVERIFY(paper.items().isEmpty());
        data = new QMimeData;
        data->setData(QStringLiteral("application/x-canvas-demo-items"),
                      R"({"formatVersion":2,"items":[{"type":"CanvasShape","shape":1,"x":3e38,"y":0,"w":10,"h":10},
                      {"type":"CanvasShape","shape":1,"x":-3e38,"y":0,"w":10,"h":10}]})");
        QGuiApplication::clipboard()->setMimeData(data);
        paper.pasteItems(QPointF(240, 160));
        QCOMPARE(paper.items().size(), 2);
        for (const CanvasItem* item : paper.items())
            QVERIFY2(std::isfinite(item->ix()) && std::isfinite(item->iy()), qPrintable(QString::number(item->ix())));
    }

    void cutCopiesThenDeletes()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        s.paper.cutSelectedItems();
        QCOMPARE(names(s.paper.items()), QStringList{"C"});
        s.paper.pasteItems();
        QCOMPARE(s.paper.items().size(), 3);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
    }

    void foreignTextEmptiesTheInternalCopy()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        s.paper.copySelectedItems();
        QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
        QTRY_VERIFY_WITH_TIMEOUT(s.paper.clipboardBuffer().isEmpty(), 10000);
        QVERIFY(s.paper.hasClipboardData());
        // Pasting makes a text of it.
        s.paper.pasteItems();
        QCOMPARE(s.paper.items().size(), 4);
        QCOMPARE(s.paper.selectedItem()->itemType(), QStringLiteral("CanvasText"));
        QCOMPARE(s.paper.selectedItem()->property("text").toString(), QStringLiteral("from elsewhere"));
    }

    void duplicateNeverTouchesTheClipboard()
    {
        ThreeShapes s;
        s.paper.selectItem(s.b);
        s.paper.copySelectedItems();
        s.paper.pasteItems();
        const QByteArray buffer = s.paper.clipboardBuffer();
        s.paper.selectItem(s.a);
        s.paper.duplicateSelectedItems();
        QVERIFY(near(s.paper.selectedItem()->ix(), 100 + kStep));
        QCOMPARE(s.paper.clipboardBuffer(), buffer);
        // The next paste still steps from the last paste of B.
        s.paper.pasteItems();
        QVERIFY(near(s.paper.selectedItem()->ix(), 300 + 2 * kStep));
    }

    void picturesFromOtherPrograms()
    {
        QTemporaryDir dir;
        TestLibrary library;
        ThreeShapes s;
        s.paper.setImageImporter(&library);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(writePng(dir, QStringLiteral("a.png"), QSize(40, 20))),
                       QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.pdf")))});
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(CanvasPaper::hasExternalClipboardImages(QGuiApplication::clipboard()->mimeData()));
        QVERIFY(s.paper.hasClipboardData());
        QSignalSpy started(&s.paper, &CanvasPaper::externalImageImportStarted);
        QSignalSpy failed(&s.paper, &CanvasPaper::imageImportFailed);
        QSignalSpy finished(&s.paper, &CanvasPaper::externalImageImportFinished);
        s.paper.pasteItems(QPointF(500, 600));
        QCOMPARE(started.count(), 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(library.imported, 1);
        auto* image = qobject_cast<CanvasImage*>(s.paper.selectedItem());
        QVERIFY(image);
        QVERIFY(near(image->ix() + image->width() / 2, 500) && near(image->iy() + image->height() / 2, 600));
        QCOMPARE(s.paper.items().size(), 4);
    }

    void pictureDataFromOtherPrograms()
    {
        TestLibrary library;
        ThreeShapes s;
        s.paper.setImageImporter(&library);
        auto* data = new QMimeData;
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        data->setImageData(picture);
        QGuiApplication::clipboard()->setMimeData(data);
        QSignalSpy finished(&s.paper, &CanvasPaper::externalImageImportFinished);
        s.paper.pasteItems();
        QVERIFY(finished.wait(10000));
        QCOMPARE(library.tags, QStringList{QStringLiteral("clipboard")});
        QVERIFY(qobject_cast<CanvasImage*>(s.paper.selectedItem()));
        s.paper.undo();
        QCOMPARE(s.paper.items().size(), 3);

        // A null picture is only a failure.
        QSignalSpy started(&s.paper, &CanvasPaper::externalImageImportStarted);
        QSignalSpy failed(&s.paper, &CanvasPaper::imageImportFailed);
        auto* broken = new QMimeData;
        broken->setImageData(QImage());
        QGuiApplication::clipboard()->setMimeData(broken);
        QVERIFY(!s.paper.pasteExternalImagesFromClipboard(QVariant()));
        QCOMPARE(started.count(), 0);
    }

    // Without another library the paper stores pasted pictures in the
    // editor's upload library.
    void theUploadLibraryByDefault()
    {
        QTemporaryDir dir;
        ThreeShapes s;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(writePng(dir, QStringLiteral("pasted.png"), QSize(24, 12)))});
        QGuiApplication::clipboard()->setMimeData(data);
        QSignalSpy finished(&s.paper, &CanvasPaper::externalImageImportFinished);
        QSignalSpy failed(&s.paper, &CanvasPaper::imageImportFailed);
        s.paper.pasteItems();
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.count(), 0);
        auto* image = qobject_cast<CanvasImage*>(s.paper.selectedItem());
        QVERIFY(image);
        QVERIFY(image->source().toLocalFile().startsWith(UploadImageManager::uploadDirPath()));
    }

    // A picture the upload library's loader refuses (a drawing under a
    // picture's name, one past the size cap) is not placed, and the failure
    // carries what the user is told of the first one; the others still come.
    void aRefusedPictureSaysWhy()
    {
        QTemporaryDir dir;
        ThreeShapes s;
        const auto write = [&dir](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? file.fileName() : QString();
        };
        const QString drawing = write(QStringLiteral("drawing.png"), testsupport::drawingSvgz());
        const QString huge = write(QStringLiteral("huge.png"), testsupport::pngHeaderOf(16000, 16000));
        QVERIFY(!drawing.isEmpty() && !huge.isEmpty());
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(drawing), QUrl::fromLocalFile(huge),
                       QUrl::fromLocalFile(writePng(dir, QStringLiteral("fine.png"), QSize(24, 12)))});
        QGuiApplication::clipboard()->setMimeData(data);
        QSignalSpy finished(&s.paper, &CanvasPaper::externalImageImportFinished);
        QSignalSpy failed(&s.paper, &CanvasPaper::imageImportFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^decode image failed:.*drawing"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^decode image failed:.*huge"));
        const int before = s.paper.items().size();
        s.paper.pasteItems();
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), ImgLoader::refusalText(ImgLoader::Refusal::NotAPicture));
        QCOMPARE(s.paper.items().size(), before + 1);
    }

    // The upload library's decode is held (the thread pool is busy): the
    // paste goes back to the event loop at once instead of waiting in a
    // loop of its own, the pictures arrive one after the other once the
    // decode is free, and the first one takes the point.
    void pastingDoesNotWaitForTheLibrary()
    {
        QTemporaryDir dir;
        ThreeShapes s;
        auto* data = new QMimeData;
        QImage green(30, 10, QImage::Format_ARGB32);
        green.fill(Qt::green);
        const QString second = dir.filePath(QStringLiteral("second.png"));
        QVERIFY(green.save(second));
        data->setUrls({QUrl::fromLocalFile(writePng(dir, QStringLiteral("first.png"), QSize(20, 20))),
                       QUrl::fromLocalFile(second)});
        QGuiApplication::clipboard()->setMimeData(data);
        QSignalSpy finished(&s.paper, &CanvasPaper::externalImageImportFinished);
        QSignalSpy failed(&s.paper, &CanvasPaper::imageImportFailed);
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore begun;
        QSemaphore goOn;
        pool->start([&] {
            begun.release();
            goOn.acquire();
        });
        QVERIFY(begun.tryAcquire(1, testsupport::kDefaultWaitMs));
        {
            testsupport::StuckGuiRescue rescue([&goOn] { goOn.release(); });
            s.paper.pasteItems(QPointF(500, 600));
            // The paste's own delay is over: the import has been asked for.
            QVERIFY(testsupport::letTimersFire(CanvasPaper::kExternalImportDelayMs));
            QVERIFY(rescue.back());
        }
        QCOMPARE(s.paper.items().size(), 3);
        QCOMPARE(finished.count(), 0);
        goOn.release();
        QVERIFY(testsupport::waitForSignal(finished));
        pool->waitForDone(testsupport::kDefaultWaitMs);
        pool->setMaxThreadCount(threads);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(s.paper.items().size(), 5);
        auto* last = qobject_cast<CanvasImage*>(s.paper.items().last());
        auto* first = qobject_cast<CanvasImage*>(s.paper.items().at(3));
        QVERIFY(first && last);
        QVERIFY(first->source().toLocalFile().endsWith(QLatin1String("_first.png")));
        QVERIFY(last->source().toLocalFile().endsWith(QLatin1String("_second.png")));
        QVERIFY(near(first->ix() + first->width() / 2, 500) && near(first->iy() + first->height() / 2, 600));
    }

    // The import waits for the event loop; a paper gone by then imports nothing.
    void aPaperDestroyedBeforeTheImportImportsNothing()
    {
        QTemporaryDir dir;
        TestLibrary library;
        auto* paper = new CanvasPaper;
        paper->setImageImporter(&library);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(writePng(dir, QStringLiteral("a.png"), QSize(8, 8)))});
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(paper->pasteExternalImagesFromClipboard(QVariant()));
        delete paper;
        // A later import on a new paper runs; by then the first one is long due.
        CanvasPaper next;
        next.setImageImporter(&library);
        QSignalSpy finished(&next, &CanvasPaper::externalImageImportFinished);
        QVERIFY(next.pasteExternalImagesFromClipboard(QVariant()));
        QVERIFY(finished.wait(10000));
        QCOMPARE(library.imported, 1);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperClipboard)
#include "tst_canvas_paper_clipboard.moc"
