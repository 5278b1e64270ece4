// Saving the paper as a label document and loading it back: the numbers
// written, pictures, colours, groups, "file:" paths, failures that leave the
// paper and the old file alone, the empty undo history an opened label
// starts with, and what counts as unsaved work.
#include "TestSupport.h"

#include "FileSizeLimit.h"

#include "CanvasCommandStack.h"
#include "CanvasGroup.h"
#include "CanvasImage.h"
#include "CanvasText.h"
#include "LabelConversion.h"
#include "PaperFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <sys/stat.h>

using namespace paperfixture;

namespace {

bool near(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) <= eps;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QJsonObject firstElement(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object().value("controlInfos").toArray().first().toObject();
}

}  // namespace

class TestCanvasPaperFile : public QObject {
    Q_OBJECT

private slots:
    void numbersAreWrittenInDots()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("label.json"));
        CanvasPaper paper;
        CanvasShape* rect = addShape(paper, QStringLiteral("R"), 300, 150, 100, 50);
        rect->setIrot(-37.8);
        rect->setBorderWidth(3);
        QSignalSpy file(&paper, &CanvasPaper::currentFileChanged);
        QVERIFY(paper.saveToFile(path));
        QCOMPARE(paper.currentFile(), path);
        QCOMPARE(file.count(), 1);
        const QByteArray text = readAll(path);
        QVERIFY(text.contains("\"width\": 67.66666666666666,"));
        QVERIFY(text.contains("\"height\": 33.83333333333333,"));
        QVERIFY(text.contains("\"rotateAngle\": -37"));
        QVERIFY(text.contains("\"dpi\": 203,"));
        QVERIFY(text.contains("\"labelName\": \"label\","));
        QVERIFY(text.contains("\"paperBackgroundColor\": \"#ffffff\","));
        const QJsonObject location = firstElement(path).value("location").toObject();
        QCOMPARE(location.value("x").toDouble(), 203.0);
        QCOMPARE(location.value("y").toDouble(), 101.5);
        QCOMPARE(location.value("z").toInt(-1), 0);

        CanvasPaper back;
        QVERIFY(back.loadFromFile(path));
        QCOMPARE(back.items().size(), 1);
        CanvasItem* item = back.items().first();
        QVERIFY(near(item->irot(), -37));
        QVERIFY(near(item->iw(), 100, 1e-9) && near(item->ih(), 50, 1e-9));
        QVERIFY(near(item->ix() + item->iw() / 2, rect->ix() + 50, 1e-9));
        // The border width round-trips.
        QVERIFY(near(qobject_cast<CanvasShape*>(item)->borderWidth(), 3, 1e-5));
        // An opened label has nothing to take back.
        QCOMPARE(back.commandStack()->undoList().size(), 0);
        QVERIFY(!back.canUndo());
        QCOMPARE(back.selectedItem(), item);
    }

    void paperSettingsAndColours()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("paper.json"));
        CanvasPaper paper;
        paper.setPaperWmm(80);
        paper.setBackgroundColor(QColor());
        QVERIFY(paper.saveToFile(QUrl::fromLocalFile(path).toString()));
        QCOMPARE(paper.currentFile(), path);
        QVERIFY(readAll(path).contains("\"paperBackgroundColor\": \"\","));
        CanvasPaper back;
        back.setBackgroundColor(Qt::red);
        QVERIFY(back.loadFromFile(QUrl::fromLocalFile(path).toString()));
        QCOMPARE(back.backgroundColor(), QColor(Qt::white));
        QCOMPARE(back.paperWmm(), 80.0);
        QCOMPARE(back.width(), 80 * back.pxPerMm());
        QCOMPARE(back.currentFile(), path);
    }

    void picturesAreCappedAtTwoThousandPixels()
    {
        QImage wide(4000, 1000, QImage::Format_ARGB32);
        wide.fill(Qt::blue);
        QImage back = CanvasJson::base64ToImage(CanvasJson::imageToBase64(wide).toStdString());
        QCOMPARE(back.size(), QSize(2000, 500));
        QImage square(2000, 2000, QImage::Format_ARGB32);
        square.fill(Qt::blue);
        back = CanvasJson::base64ToImage(CanvasJson::imageToBase64(square).toStdString());
        QCOMPARE(back.size(), QSize(2000, 2000));
        QVERIFY(CanvasJson::imageToBase64(QImage()).isEmpty());
        QVERIFY(CanvasJson::base64ToImage("").isNull());
    }

    // A document from elsewhere may declare an enormous picture: it is
    // refused before it is decoded.
    void oversizedPicturesAreRefused()
    {
        QImage huge(16385, 1, QImage::Format_Mono);
        huge.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing a picture")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QImage::fromData returned null")));
        QVERIFY(CanvasJson::base64ToImage(png.toBase64().toStdString()).isNull());
    }

    void picturesAndGroupsRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("items.json"));
        CanvasPaper paper;
        auto* image = new CanvasImage(&paper);
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        image->setSourceImage(picture);
        paper.finishCreateItem(image, 50, 60, false, true, true);
        image->setFlip(1);
        CanvasShape* a = addShape(paper, QStringLiteral("a"), 300, 100);
        CanvasShape* b = addShape(paper, QStringLiteral("b"), 450, 100);
        paper.selectMultipleItems({a, b});
        paper.groupSelection();
        QVERIFY(paper.saveToFile(path));

        CanvasPaper back;
        QVERIFY(back.loadFromFile(path));
        QCOMPARE(back.items().size(), 4);
        auto* loadedImage = qobject_cast<CanvasImage*>(back.items().first());
        QVERIFY(loadedImage);
        QCOMPARE(loadedImage->image().size(), QSize(40, 30));
        QCOMPARE(loadedImage->flip(), 1);
        QVERIFY(near(loadedImage->ix(), 50, 1e-9));
        CanvasGroup* group = nullptr;
        for (CanvasItem* item : back.items()) {
            if (auto* g = qobject_cast<CanvasGroup*>(item))
                group = g;
        }
        QVERIFY(group);
        QCOMPARE(group->childIds().size(), 2);
        QVERIFY(back.groupGraphIsValid());
        QCOMPARE(back.commandStack()->undoList().size(), 0);
    }

    // Undo right after opening a label leaves it whole, and the redo list
    // of the paper's earlier work is gone with it.
    void anOpenedLabelStartsWithoutHistory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hi.json"));
        CanvasPaper saved;
        addShape(saved, QStringLiteral("circle"), 100, 100);
        auto* text = qobject_cast<CanvasText*>(saved.createText(300, 300));
        QVERIFY(text);
        text->setText(QStringLiteral("Hi Z5"));
        QVERIFY(saved.saveToFile(path));

        ThreeShapes s;
        s.paper.undo();
        QVERIFY(s.paper.canRedo());
        QSignalSpy canUndo(&s.paper, &CanvasPaper::canUndoChanged);
        QVERIFY(s.paper.loadFromFile(path));
        QVERIFY(!s.paper.canUndo());
        QVERIFY(!s.paper.canRedo());
        QVERIFY(canUndo.count() > 0);
        QCOMPARE(s.paper.items().size(), 2);
        s.paper.undo();
        s.paper.undo();
        QCOMPARE(s.paper.items().size(), 2);
        QStringList texts;
        for (CanvasItem* item : s.paper.items())
            if (auto* t = qobject_cast<CanvasText*>(item))
                texts << t->text();
        QCOMPARE(texts, QStringList{QStringLiteral("Hi Z5")});
        // What is done after opening is taken back as usual.
        s.paper.createShape(0, 50, 50);
        QCOMPARE(s.paper.items().size(), 3);
        s.paper.undo();
        QCOMPARE(s.paper.items().size(), 2);
        QVERIFY(!s.paper.canUndo());
    }

    // Unsaved work is what the label document the paper would write holds
    // and the one last saved or opened does not: edits that are undo steps
    // and those that are not (a colour, a text style), taken back or not.
    void unsavedChangesFollowTheSavedDocument()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("work.json"));
        CanvasPaper paper;
        QVERIFY(!paper.hasUnsavedChanges());
        CanvasShape* shape = addShape(paper, QStringLiteral("R"), 100, 100);
        QVERIFY(paper.hasUnsavedChanges());
        QVERIFY(paper.saveToFile(path));
        QVERIFY(!paper.hasUnsavedChanges());

        // A move, then its undo: back at the saved document.
        shape->setGeometrySilent(200, 100, shape->iw(), shape->ih(), 0);
        QVERIFY(paper.hasUnsavedChanges());
        shape->setGeometrySilent(100, 100, shape->iw(), shape->ih(), 0);
        QVERIFY(!paper.hasUnsavedChanges());
        paper.createShape(0, 300, 300);
        QVERIFY(paper.hasUnsavedChanges());
        paper.undo();
        QVERIFY(!paper.hasUnsavedChanges());
        // A change that is no undo step.
        shape->setFillColor(Qt::red);
        QVERIFY(paper.hasUnsavedChanges());
        // A save that fails keeps the work unsaved.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot save to")));
        QVERIFY(!paper.saveToFile(dir.filePath(QStringLiteral("folder.json"))));
        QVERIFY(paper.hasUnsavedChanges());
        QVERIFY(paper.saveToFile(path));
        QVERIFY(!paper.hasUnsavedChanges());

        // Opened: nothing unsaved until a text turns bold.
        CanvasPaper opened;
        auto* text = qobject_cast<CanvasText*>(opened.createText(10, 10));
        QVERIFY(text && opened.hasUnsavedChanges());
        QVERIFY(opened.loadFromFile(path));
        QVERIFY(!opened.hasUnsavedChanges());
        auto* typed = qobject_cast<CanvasText*>(opened.createText(10, 10));
        QVERIFY(typed);
        QVERIFY(opened.saveToFile(path));
        QVERIFY(!opened.hasUnsavedChanges());
        typed->setBold(true);
        QVERIFY(opened.hasUnsavedChanges());
        // Every item gone again: unsaved too, the file holds them.
        opened.clearAll();
        QVERIFY(opened.hasUnsavedChanges());
    }

    void nestedGroupsLoadOneLevelDeep()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nested.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"controlInfos": [
            {"id": "1", "type": "group", "groupInfo": {"childIds": ["2"]}},
            {"id": "2", "type": "group", "parentId": "1", "groupInfo": {"childIds": ["3", "4"]}},
            {"id": "3", "type": "shape", "parentId": "2", "location": {"x": 10, "y": 10, "width": 20, "height": 20},
             "shapeInfo": {"shapeType": 0}},
            {"id": "4", "type": "shape", "parentId": "2", "location": {"x": 40, "y": 10, "width": 20, "height": 20},
             "shapeInfo": {"shapeType": 0}},
            {"id": "5", "type": "barcode"}
        ]})");
        file.close();
        CanvasPaper paper;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown type")));
        QVERIFY(paper.loadFromFile(path));
        QCOMPARE(paper.items().size(), 3);
        auto* group = qobject_cast<CanvasGroup*>(paper.items().first());
        QVERIFY(group);
        QCOMPARE(group->childIds().size(), 2);
        QVERIFY(group->width() > 0);
        QVERIFY(paper.groupGraphIsValid());
    }

    // A label file may hold any number for a picture's fill mode or a text's
    // fit type: a fill mode the editor does not name takes the file's default
    // (preserving the picture's aspect), a fit type it does not name leaves
    // the text's own; named ones are kept.
    void labelEnumerationsOnlyTakeTheirValues_data()
    {
        QTest::addColumn<int>("fileFillMode");
        QTest::addColumn<int>("fileFitType");
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<int>("fitType");
        QTest::newRow("named values") << 2 << 0 << int(CanvasImage::PreserveAspectCrop) << int(CanvasText::ItemFixed);
        QTest::newRow("past the last") << 9 << 7 << int(CanvasImage::PreserveAspectFit)
                                       << int(CanvasText::ItemAutoFitWidth);
        QTest::newRow("below the first") << -1 << -1 << int(CanvasImage::PreserveAspectFit)
                                         << int(CanvasText::ItemAutoFitWidth);
    }
    void labelEnumerationsOnlyTakeTheirValues()
    {
        QFETCH(int, fileFillMode);
        QFETCH(int, fileFitType);
        QFETCH(int, fillMode);
        QFETCH(int, fitType);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("numbers.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"controlInfos": [
            {"id": "1", "type": "photo", "location": {"x": 1, "y": 2, "width": 10, "height": 10},
             "photoInfo": {"fillMode": %1}},
            {"id": "2", "type": "text", "location": {"x": 1, "y": 20, "width": 30, "height": 10},
             "textInfo": {"text": "Hi", "itemFitType": %2}}
        ]})")
                       .arg(fileFillMode)
                       .arg(fileFitType)
                       .toUtf8());
        file.close();
        CanvasPaper paper;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no usable image source")));
        QVERIFY(paper.loadFromFile(path));
        QCOMPARE(paper.items().size(), 2);
        auto* image = qobject_cast<CanvasImage*>(paper.items().at(0));
        auto* text = qobject_cast<CanvasText*>(paper.items().at(1));
        QVERIFY(image && text);
        QCOMPARE(int(image->fillMode()), fillMode);
        QCOMPARE(int(text->itemFitType()), fitType);
    }

    void failuresLeaveThePaperAndTheFile()
    {
        QTemporaryDir dir;
        ThreeShapes s;
        s.paper.deleteItem(s.c);
        const int steps = s.paper.commandStack()->undoList().size();
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"labelWidth": "wide"})");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LabelInfo::FromJson failed")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LabelInfo::FromJson failed")));
        QVERIFY(!s.paper.loadFromFile(bad));
        QCOMPARE(s.paper.items().size(), 2);
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps);
        QVERIFY(s.paper.currentFile().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load from")));
        QVERIFY(!s.paper.loadFromFile(dir.filePath(QStringLiteral("missing.json"))));

        // A file that cannot be written keeps what it held; a folder in the
        // way of the name answers false.
        const QString good = dir.filePath(QStringLiteral("good.json"));
        QVERIFY(s.paper.saveToFile(good));
        const QByteArray before = readAll(good);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot save to")));
        QVERIFY(!s.paper.saveToFile(dir.filePath(QStringLiteral("folder.json"))));
        QCOMPARE(s.paper.currentFile(), good);
        QCOMPARE(readAll(good), before);
        // A save that fails part-way (a full disk; here no file may grow past
        // a few bytes) leaves the label as it was saved before.
        s.paper.createShape(0, 5, 5);
        {
            testsupport::FileSizeLimit limit(16);
            QVERIFY(limit.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot save to")));
            QVERIFY(!s.paper.saveToFile(good));
        }
        QCOMPARE(readAll(good), before);
    }

    // A label the user saves where they choose gets the rights the user's
    // umask gives new files, as the files of other desktop programs do.
    void aSavedLabelFollowsTheUsersUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("rights");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("077") << 077 << 0600;
    }
    void aSavedLabelFollowsTheUsersUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, rights);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("label.json"));
        CanvasPaper paper;
        addShape(paper, QStringLiteral("R"), 10, 10, 20, 20);
        const mode_t before = ::umask(mode_t(mask));
        const bool saved = paper.saveToFile(path);
        ::umask(before);
        QVERIFY(saved);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), rights);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperFile)
#include "tst_canvas_paper_file.moc"
