// Content dropped on the canvas (library items, SVG files, SVG text,
// pictures), the open-file road, saving and exporting the canvas, the save
// question, reloading and showing files with the system's opener.

#include "TestSupport.h"

#include <functional>

#include "EditorFileDialogs.h"
#include "EditorHost.h"
#include "JxMsgBox.h"
#include "JxToastEx.h"
#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "editorview.h"
#include "view_mainwindow.h"
#include "TurnQueue.h"
#include "imgloader.h"

#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QSignalSpy>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// Shapes are kept as paths; their fill colours tell the designs apart.
const char* const kRectSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
    "<rect x=\"10\" y=\"10\" width=\"30\" height=\"20\" fill=\"#FF0000\"/></svg>";
const char* const kCircleSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
    "<circle cx=\"50\" cy=\"40\" r=\"20\" fill=\"#00FF00\"/></svg>";

QByteArray pictureBase64(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toBase64();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString documentText(CSVGDocument* doc)
{
    return QString::fromStdWString(doc->Toxml());
}

// Delivers a drop of `data` at `pos` to the view; answers whether it was accepted.
bool drop(EditorView* view, QMimeData* data, const QPointF& pos = QPointF(200, 150))
{
    view->setAcceptDrops(true);
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(view, &event);
    return event.isAccepted();
}

// Two 10 mm squares, together 40 x 30 mm, on a page sized in millimetres.
const char* const kMillimetreSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60mm\" height=\"45mm\" viewBox=\"0 0 60 45\">"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#FF0000\"/>"
    "<rect x=\"30\" y=\"20\" width=\"10\" height=\"10\" fill=\"#0000FF\"/></svg>";

// The size of what is on the canvas, in the document's points.
QSizeF designSize(CSVGDocument* doc)
{
    QRectF all;
    for (CSVGElement* child : doc->GetRootSVGElement()->childList())
        if (child && child->IsShape()) {
            const CSVGRectF box = static_cast<CSVGElementShape*>(child)->getMatrixBBox();
            all |= QRectF(box.x, box.y, box.width, box.height);
        }
    return all.size();
}

// A 4 x 4 picture and a square.
QString pictureSvg()
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" "
               "height=\"100\"><image x=\"0\" y=\"0\" width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,%1\"/>"
               "<rect x=\"50\" y=\"50\" width=\"5\" height=\"5\"/></svg>")
        .arg(QString::fromLatin1(pictureBase64(4, 4, "PNG")));
}

// The loaded picture may sit inside a group of its own.
CSVGElement* firstPicture(CSVGDocument* doc)
{
    CSVGElement* image = doc->GetRootSVGElement()->getChild(0);
    while (image && image->getNodeType() != 64 && image->getChildCount() > 0)
        image = image->getChild(0);
    return image;
}

// An SVG text of `count` small squares.
QByteArray manyRects(int count)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\">";
    for (int i = 0; i < count; ++i)
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"5\" height=\"5\"/>")
                   .arg(i % 40 * 10)
                   .arg(i / 40 * 10)
                   .toLatin1();
    return svg + "</svg>";
}

// Waits until the document has taken in what it was given (a file comes in
// in turns).
bool settled(CSVGDocument* doc)
{
    return testsupport::waitUntil([doc] { return !doc->isBusy(); });
}

// Records the answer of an operation that answers through a function:
// -1 while none came, else 0 or 1.
struct Answer {
    int value = -1;
    std::function<void(bool)> take()
    {
        return [this](bool answer) { value = answer ? 1 : 0; };
    }
};

}  // namespace

// Receives the URLs the application asks the system to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class TestCanvasFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_calls;
    int m_questions = 0;
    QString m_questionTitle;
    QString m_questionText;
    QStringList m_questionButtons;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        m_calls.clear();
        m_questions = 0;
        EditorHost* host = EditorHost::instance();
        host->clearHooks();
        host->editProjectHook = [this](const QString& p, const QString& id, const QString& name, int type, bool f) {
            m_calls << QStringLiteral("editProject:%1,%2,%3,%4,%5").arg(p, id, name).arg(type).arg(f);
        };
        host->addImageToCanvasHook = [this](const QString& id, MaterialType type, const QString& p, const QString& name,
                                            const QString& extra) {
            m_calls << QStringLiteral("addImageToCanvas:%1,%2,%3,%4,%5").arg(id).arg(int(type)).arg(p, name, extra);
        };
        EditorFileDialogs::reset();
        EditorFileDialogs::saveFile() = [this](QWidget*, const QString&, const QString&, const QString&,
                                               const EditorFileDialogs::FileChosen& chosen) {
            m_calls << QStringLiteral("saveDialog");
            chosen(QString());
        };
    }

    void cleanup()
    {
        EditorHost::instance()->clearHooks();
        EditorFileDialogs::reset();
    }

    void libraryItemsGoToTheCanvasManager_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("project") << R"({"path":"k/p.json","id":"7","type":4,"projectType":1,"localName":"Card"})"
                                 << QStringList{"editProject:k/p.json,7,Card,1,0"};
        QTest::newRow("image") << R"({"path":"k/i.png","id":"8","type":0,"localName":"Cat"})"
                               << QStringList{"addImageToCanvas:8,0,k/i.png,Cat,"};
        QTest::newRow("shape") << R"({"id":"9","type":3})" << QStringList{"addImageToCanvas:9,3,,,"};
        QTest::newRow("not json") << "hello" << QStringList();
    }

    void libraryItemsGoToTheCanvasManager()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        View_MainWindow window(nullptr, nullptr);
        QMimeData data;
        data.setText(text);
        QVERIFY(drop(window.editorView(), &data));
        QCOMPARE(m_calls, calls);
    }

    void droppedSvgFilesOpenByTheirRealSuffix()
    {
        writeFile(path("Logo.SVG"), kRectSvg);
        writeFile(path("a.svg.png"), kCircleSvg);
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy paths(window.editorView(), &EditorView::loadSvgFilePath);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("a.svg.png")), QUrl::fromLocalFile(path("Logo.SVG"))});
        data.setData(QStringLiteral("text"), kCircleSvg);  // never pasted with URLs
        data.setData(QStringLiteral("textpng"), pictureBase64(4, 4, "PNG"));
        QVERIFY(drop(window.editorView(), &data));
        QVERIFY(settled(window.document()));
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.first().first().toString(), path("Logo.SVG"));
        const QString text = documentText(window.document());
        QVERIFY2(text.contains(QLatin1String("#FF0000")), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("#00FF00")));
        QVERIFY(!window.document()->isBusy());  // nothing was sent to be pasted
    }

    void droppedPicturesArePastedInSuffixOrderAroundTheDropPoint()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        QMimeData data;
        data.setData(QStringLiteral("textpng"), pictureBase64(40, 20, "PNG"));
        data.setData(QStringLiteral("textjpg"), pictureBase64(10, 10, "JPG"));
        QVERIFY(drop(window.editorView(), &data, QPointF(300.5, 200.4)));
        QTRY_COMPARE(doc->getCanvasELementData().size(), 2);
        // Traced pictures are kept as PNG: the order shows in their sizes.
        const QString text = documentText(doc);
        const int jpg = text.indexOf(QLatin1String("width=\"10\" height=\"10\""));
        const int png = text.indexOf(QLatin1String("width=\"40\" height=\"20\""));
        QVERIFY2(jpg >= 0 && png > jpg, qPrintable(text));
        const QList<STRUCT_ELEMENT_DATA> records = doc->getCanvasELementData();
        QCOMPARE(records.at(0).rect.center(), records.at(1).rect.center());
    }

    void everyPictureFormatOfADragIsPasted_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char* suffix :
             {"jpg", "bmp", "png", "jpeg", "gif", "tiff", "jfif", "tif", "pcx", "tga", "exif", "fpx", "avif"})
            QTest::newRow(suffix) << QString::fromLatin1(suffix);
    }

    void everyPictureFormatOfADragIsPasted()
    {
        QFETCH(QString, suffix);
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        QMimeData data;
        // The picture's own format is read from its bytes; the format name only labels it.
        data.setData(QStringLiteral("text") + suffix, pictureBase64(6, 4, "PNG"));
        data.setData(QStringLiteral("text") + suffix + QStringLiteral("x"), pictureBase64(6, 4, "PNG"));
        QVERIFY(drop(window.editorView(), &data));
        QTRY_COMPARE(window.document()->getCanvasELementData().size(), 1);
        // Read whatever its label; kept, once traced, as a PNG of its size.
        const QString text = documentText(window.document());
        QVERIFY2(text.contains(QLatin1String("data:image/png;base64,"))
                     && text.contains(QLatin1String("width=\"6\" height=\"4\"")),
                 qPrintable(text));
    }

    void droppedSvgTextIsPastedAsOneGroup()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        QMimeData data;
        data.setData(QStringLiteral("text"),
                     QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
                                "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                                "<rect x=\"50\" y=\"50\" width=\"10\" height=\"10\"/></svg>")
                         + QByteArray("\0trailing", 9));
        QVERIFY(drop(window.editorView(), &data));
        QTRY_COMPARE(doc->getCanvasELementData().size(), 1);
        QCOMPARE(doc->getCanvasELementData().first().children.size(), 2);
    }

    // A design drawn on a page in millimetres comes onto the canvas at its
    // size, dropped as text (pasted) or as a file (opened), and keeps it
    // through a save and an opening of the saved file.
    void millimetrePagesKeepTheirSize_data()
    {
        QTest::addColumn<bool>("asFile");
        QTest::newRow("dropped text") << false;
        QTest::newRow("dropped file") << true;
    }

    void millimetrePagesKeepTheirSize()
    {
        QFETCH(bool, asFile);
        const QSizeF drawn(40 * 72 / 25.4, 30 * 72 / 25.4);
        const auto near = [](const QSizeF& a, const QSizeF& b) {
            return qAbs(a.width() - b.width()) < 0.05 && qAbs(a.height() - b.height()) < 0.05;
        };
        const auto describe = [](const QSizeF& s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); };
        QFile::remove(path("mm-saved.svg"));
        EditorFileDialogs::saveFile() = [this](QWidget*, const QString&, const QString&, const QString&,
                                               const EditorFileDialogs::FileChosen& chosen) {
            chosen(path("mm-saved.svg"));
        };
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        QMimeData data;
        if (asFile) {
            writeFile(path("mm.svg"), kMillimetreSvg);
            data.setUrls({QUrl::fromLocalFile(path("mm.svg"))});
        } else {
            data.setData(QStringLiteral("text"), kMillimetreSvg);
        }
        QVERIFY(drop(window.editorView(), &data));
        QTRY_COMPARE(doc->getCanvasELementData().size(), 1);
        QTRY_VERIFY(!doc->isBusy());
        QVERIFY2(near(designSize(doc), drawn), qPrintable(describe(designSize(doc))));

        window.fileSaveAs();
        QVERIFY(QFile::exists(path("mm-saved.svg")));
        window.editorView()->open(path("mm-saved.svg").toStdWString());
        QVERIFY(settled(doc));
        QCOMPARE(doc->getCanvasELementData().size(), 1);
        QVERIFY2(near(designSize(doc), drawn), qPrintable(describe(designSize(doc))));
    }

    void dragsOverTheCanvasAndTheWindow()
    {
        View_MainWindow window(nullptr, nullptr);
        EditorView* view = window.editorView();
        QMimeData text;
        text.setText(QStringLiteral("x"));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(path("a.svg"))});
        view->setAcceptDrops(true);
        for (QMimeData* data : {&text, &files}) {
            // The canvas takes every drag in, and moves only with files.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &enter);
            QVERIFY(enter.isAccepted());
            QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            move.setAccepted(false);
            QApplication::sendEvent(view, &move);
            QCOMPARE(move.isAccepted(), data == &files);
        }

        // The window itself takes SVG files only.
        writeFile(path("Window.SVG"), kRectSvg);
        window.setAcceptDrops(true);
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());
        files.setUrls({QUrl::fromLocalFile(path("Window.SVG"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        QVERIFY(settled(window.document()));
        QVERIFY(documentText(window.document()).contains(QLatin1String("#FF0000")));
    }

    void openDialogOpensEachChosenFileInTurn()
    {
        writeFile(path("one.svg"), kRectSvg);
        writeFile(path("two.svg"), kRectSvg);
        writeFile(path("three.svg"), kCircleSvg);
        QString caption;
        EditorFileDialogs::openFiles() = [&](QWidget*, const QString& c, const QString&, const QString&,
                                             const EditorFileDialogs::FilesChosen& chosen) {
            caption = c;
            chosen(QStringList{path("one.svg"), path("two.svg"), path("three.svg")});
        };
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy paths(&window, &View_MainWindow::loadSvgFilePath);
        window.fileOpen();
        QCOMPARE(caption, QStringLiteral("打开文件..."));
        // Each file once the one before is in.
        QTRY_COMPARE(paths.size(), 3);
        QVERIFY(settled(window.document()));
        QVERIFY(documentText(window.document()).contains(QLatin1String("#00FF00")));
        QVERIFY(!documentText(window.document()).contains(QLatin1String("#FF0000")));
        // The view's save path is not the opened file.
        QVERIFY(window.editorView()->filePath().isEmpty());
    }

    void saveAsWritesTheDeclarationAndTheDesign()
    {
        EditorFileDialogs::saveFile() = [this](QWidget*, const QString& caption, const QString&, const QString& f,
                                               const EditorFileDialogs::FileChosen& chosen) {
            m_calls << caption + QLatin1Char('|') + f;
            chosen(path("a.svg"));
        };
        View_MainWindow window(nullptr, nullptr);
        EditorView* view = window.editorView();
        view->open(path("missing.svg").toStdWString());
        window.document()->LoadFromBuff(QString::fromLatin1(kRectSvg).toStdWString(), QString());
        window.document()->SetModify(true);
        Answer saved;
        view->Save(saved.take());
        QCOMPARE(saved.value, 1);
        QCOMPARE(m_calls, QStringList{QStringLiteral("另存为|svg(*.svg)")});
        QCOMPARE(view->filePath(), path("a.svg"));
        QVERIFY(!view->IsModify());
        const QString written = readFile(path("a.svg"));
        QVERIFY(
            written.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<svg")));
        QCOMPARE(written.mid(written.indexOf(QLatin1Char('\n')) + 1), documentText(window.document()));

        // A second save writes to the same file without asking.
        window.document()->SetModify(true);
        Answer again;
        view->Save(again.take());
        QCOMPARE(again.value, 1);
        QCOMPARE(m_calls.size(), 1);
        QVERIFY(!view->IsModify());
    }

    void aFailedWriteKeepsTheModifiedFlag()
    {
        writeFile(path("plain-file"), "x");  // a file where the folder should be
        EditorFileDialogs::saveFile() = [this](QWidget*, const QString&, const QString&, const QString&,
                                               const EditorFileDialogs::FileChosen& chosen) {
            chosen(path("plain-file/a.svg"));
        };
        View_MainWindow window(nullptr, nullptr);
        window.document()->SetModify(true);
        Answer saved;
        window.editorView()->SaveAs(saved.take());
        QCOMPARE(saved.value, 0);
        QVERIFY(window.editorView()->IsModify());
        QVERIFY(!QFile::exists(path("plain-file/a.svg")));

        // Through the window the failure is shown; the path still becomes the current one.
        QWidget mainWindow;
        mainWindow.show();
        EditorHost::instance()->mainWindowHook = [&mainWindow] { return &mainWindow; };
        window.fileSaveAs();
        auto* toast = mainWindow.findChild<Jxen::JxToastEx*>();
        QVERIFY(toast);
        QStringList texts;
        for (QLabel* label : toast->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("cut_SaveFailed")), qPrintable(texts.join(',')));
        QCOMPARE(Common::Instance()->getCurrentSVGPath(), path("plain-file/a.svg"));
    }

    void cancellingSaveAsForgetsThePath()
    {
        View_MainWindow window(nullptr, nullptr);
        Answer saved;
        window.editorView()->SaveAs(saved.take());
        QCOMPARE(saved.value, 0);
        QVERIFY(window.editorView()->filePath().isEmpty());
        window.fileSave();  // asks again, stores the (empty) path
        QCOMPARE(m_calls, QStringList({"saveDialog", "saveDialog"}));
    }

    // An SVG opened or dropped replaces the design, the bundled sample too;
    // a design with something on it and unsaved changes is never replaced
    // without asking: Cancel keeps it, Don't save lets it go. An empty
    // canvas is replaced without a question.
    void replacingUnsavedWorkAsksFirst_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("replaced");
        for (const char* way : {"open", "drop", "sample"}) {
            QTest::addRow("%s, unsaved, cancelled", way) << way << true << int(QMessageBox::Cancel) << 1 << false;
            QTest::addRow("%s, unsaved, let go", way) << way << true << int(QMessageBox::Discard) << 1 << true;
            QTest::addRow("%s, empty canvas", way) << way << false << int(QMessageBox::Cancel) << 0 << true;
        }
    }

    void replacingUnsavedWorkAsksFirst()
    {
        QFETCH(QString, way);
        QFETCH(bool, drawn);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, replaced);
        writeFile(path("next.svg"), kCircleSvg);
        EditorFileDialogs::runMessageBox() = [this, answer](QDialog*, const EditorFileDialogs::Answered& answered) {
            ++m_questions;
            answered(answer);
        };
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        if (drawn) {
            doc->LoadFromBuff(QString::fromLatin1(kRectSvg).toStdWString(), QString());
            doc->SetModify(true);  // drawn on since
        }
        const QString before = documentText(doc);
        Answer opened;
        if (way == QLatin1String("open")) {
            window.OpenFile(path("next.svg"), opened.take());
            QTRY_COMPARE(opened.value, int(replaced));
        } else if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path("next.svg"))});
            QVERIFY(drop(window.editorView(), &data));
            QVERIFY(settled(doc));
        } else {
            window.openSampleProject(opened.take());
            QCOMPARE(opened.value, int(replaced));
        }
        QCOMPARE(m_questions, questions);
        if (!replaced) {
            QCOMPARE(documentText(doc), before);
            return;
        }
        // What was just opened has nothing unsaved (asked before writing the
        // text below, which repairs the namespaces and so marks it modified).
        QVERIFY(!doc->IsModify());
        QVERIFY(documentText(doc) != before);
        if (way != QLatin1String("sample"))
            QVERIFY(documentText(doc).contains(QLatin1String("#00FF00")));
        // The sample's parts come with their names, in the user's language.
        if (way == QLatin1String("sample")) {
            QStringList names, groups;
            std::function<void(const QList<STRUCT_ELEMENT_DATA>&)> collect =
                [&](const QList<STRUCT_ELEMENT_DATA>& list) {
                    for (const STRUCT_ELEMENT_DATA& element : list) {
                        if (element.children.isEmpty()) {
                            names << element.attrs.value(QStringLiteral("name"));
                        } else {
                            groups << element.attrs.value(QStringLiteral("name"));
                            collect(element.children);
                        }
                    }
                };
            collect(window.getCanvasELementData());
            QCOMPARE(names, QStringList({View_MainWindow::tr("sample_tag"), View_MainWindow::tr("sample_heart"),
                                         View_MainWindow::tr("sample_star")}));
            // The group that holds them is named too.
            QCOMPARE(groups, QStringList{View_MainWindow::tr("sample_group")});
        }
    }

    void saveQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<int>("questions");
        QTest::newRow("unchanged") << false << int(QMessageBox::Cancel) << true << 0;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << 1;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << 1;
        QTest::newRow("save, dialog cancelled") << true << int(QMessageBox::Save) << false << 1;
    }

    void saveQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, goOn);
        QFETCH(int, questions);
        QWidget mainWindow;
        mainWindow.setGeometry(300, 200, 900, 600);
        mainWindow.show();
        EditorHost* host = EditorHost::instance();
        host->mainWindowHook = [&mainWindow] { return &mainWindow; };
        // The main window is dimmed while the question stands, and only then.
        bool dimmed = false;
        bool dimmedWhileAsked = false;
        host->showShadowMaskHook = [&dimmed](bool, const QString& style) {
            QVERIFY(style.contains(QLatin1String("rgba(0, 0, 0,")));
            dimmed = true;
        };
        host->hideShadowMaskHook = [&dimmed] { dimmed = false; };
        QPoint centre;
        // The program's own question dialog; its buttons answer.
        EditorFileDialogs::runMessageBox() = [this, answer, &centre, &dimmed, &dimmedWhileAsked](
                                                 QDialog* dialog, const EditorFileDialogs::Answered& answered) {
            auto* box = qobject_cast<Jxen::JxMsgBox*>(dialog);
            QVERIFY(box);
            box->show();
            dimmedWhileAsked = dimmed;
            centre = box->frameGeometry().center();
            ++m_questions;
            m_questionTitle = box->titleLabel()->text();
            m_questionText = box->contentLabel()->text();
            // The title starts where the text below it does.
            QCOMPARE(box->titleLabel()->mapTo(box, QPoint()).x(), box->contentLabel()->mapTo(box, QPoint()).x());
            m_questionButtons.clear();
            QPushButton* pressed = nullptr;
            for (QPushButton* b : {box->okButton(), box->confirmButton(), box->cancelButton()}) {
                m_questionButtons << b->text();
                const bool ours = (b == box->okButton() && answer == QMessageBox::Save)
                                  || (b == box->confirmButton() && answer == QMessageBox::Discard)
                                  || (b == box->cancelButton() && answer == QMessageBox::Cancel);
                if (ours)
                    pressed = b;
            }
            QVERIFY(pressed);
            QObject::connect(box, &QDialog::finished, box, [answered](int result) { answered(result); });
            QTest::mouseClick(pressed, Qt::LeftButton);
        };
        View_MainWindow window(nullptr, nullptr);
        window.document()->SetModify(modified);
        Answer view, none, other;
        window.ShowSaveMessage(window.editorView(), view.take());
        QCOMPARE(view.value, int(goOn));
        QCOMPARE(m_questions, questions);
        window.ShowSaveMessage(nullptr, none.take());
        window.ShowSaveMessage(&window, other.take());
        QCOMPARE(none.value, 1);
        QCOMPARE(other.value, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host->mainWindowHook = nullptr;
        host->showShadowMaskHook = nullptr;
        host->hideShadowMaskHook = nullptr;
        QCOMPARE(dimmedWhileAsked, questions > 0);
        QVERIFY(!dimmed);
        if (questions) {
            // It opens centred on the main window.
            QVERIFY2((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
            QCOMPARE(m_questionTitle, QStringLiteral("replace_title"));
            QCOMPARE(m_questionText, QStringLiteral("replace_text"));
            m_questionButtons.sort();
            QStringList expected{"保存", "不保存", "取消"};
            expected.sort();
            QCOMPARE(m_questionButtons, expected);
        }
        // Only the Save answer asks for a file.
        QCOMPARE(m_calls.contains(QStringLiteral("saveDialog")), answer == QMessageBox::Save && modified);
    }

    // The real dialogs show window-modal over the design window and the
    // operation returns at once (no nested event loop runs under the user's
    // input); cancelling them changes nothing.
    void realDialogsOpenWithoutWaiting_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("open") << "open";
        QTest::newRow("save as") << "save as";
        QTest::newRow("export") << "export";
        QTest::newRow("replace picture") << "replace picture";
        QTest::newRow("save question") << "save question";
    }

    void realDialogsOpenWithoutWaiting()
    {
        QFETCH(QString, operation);
        EditorFileDialogs::reset();
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        QVERIFY(doc->LoadFromBuff(pictureSvg().toStdWString(), QString()));
        doc->AddToSelect(firstPicture(doc), QColor(Qt::green), false);
        doc->SetModify(true);
        const QString before = documentText(doc);
        bool returned = false;
        QString seenBeforeReturn;
        // Runs at the next turn of an event loop: inside the operation if
        // it waited for its dialog.
        QTimer::singleShot(0, &window, [&] {
            if (returned)
                return;
            seenBeforeReturn = QStringLiteral("the operation waited for its dialog");
            for (QDialog* shown : window.findChildren<QDialog*>())
                shown->reject();
        });
        Answer goOn;
        if (operation == QLatin1String("open"))
            window.fileOpen();
        else if (operation == QLatin1String("save as"))
            window.fileSaveAs();
        else if (operation == QLatin1String("export"))
            window.fileSaveASPng();
        else if (operation == QLatin1String("replace picture"))
            window.editorView()->OnReplaceImage();
        else
            window.ShowSaveMessage(window.editorView(), goOn.take());
        returned = true;
        QVERIFY2(seenBeforeReturn.isEmpty(), qPrintable(seenBeforeReturn));
        QDialog* dialog = nullptr;
        QVERIFY(testsupport::waitUntil([&] {
            for (QDialog* shown : window.findChildren<QDialog*>())
                if (shown->isVisible())
                    dialog = shown;
            return dialog != nullptr;
        }));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QPointer<QDialog> guard(dialog);
        dialog->reject();
        QTRY_VERIFY(!guard);  // deleted once answered
        QCOMPARE(goOn.value, operation == QLatin1String("save question") ? 0 : -1);
        QCOMPARE(documentText(doc), before);
        QVERIFY(doc->IsModify());
        QVERIFY(window.editorView()->filePath().isEmpty());
    }

    // An answer that comes later does its work then; an answer that comes
    // after the design window went is dropped.
    void lateAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("windowStays");
        for (const char* operation : {"open", "save as", "save question"}) {
            QTest::addRow("%s, answered", operation) << operation << true;
            QTest::addRow("%s, window gone", operation) << operation << false;
        }
    }

    void lateAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(bool, windowStays);
        writeFile(path("late.svg"), kCircleSvg);
        QFile::remove(path("late-saved.svg"));
        std::function<void()> answer;
        EditorFileDialogs::openFiles() = [&](QWidget*, const QString&, const QString&, const QString&,
                                             const EditorFileDialogs::FilesChosen& chosen) {
            answer = [this, chosen] { chosen(QStringList{path("late.svg")}); };
        };
        EditorFileDialogs::saveFile() = [&](QWidget*, const QString&, const QString&, const QString&,
                                            const EditorFileDialogs::FileChosen& chosen) {
            answer = [this, chosen] { chosen(path("late-saved.svg")); };
        };
        EditorFileDialogs::runMessageBox() = [&](QDialog*, const EditorFileDialogs::Answered& answered) {
            answer = [answered] { answered(int(QMessageBox::Discard)); };
        };
        auto window = std::make_unique<View_MainWindow>(nullptr, nullptr);
        CSVGDocument* doc = window->document();
        QVERIFY(doc->LoadFromBuff(QString::fromLatin1(kRectSvg).toStdWString(), QString()));
        doc->SetModify(false);
        QSignalSpy opened(window.get(), &View_MainWindow::loadSvgFilePath);
        Answer goOn;
        if (operation == QLatin1String("open")) {
            window->fileOpen();
        } else if (operation == QLatin1String("save as")) {
            window->fileSaveAs();
        } else {
            doc->SetModify(true);
            window->ShowSaveMessage(window->editorView(), goOn.take());
        }
        QVERIFY(answer);
        // Nothing happened before the answer (the design's text is not read
        // here: reading it marks the design modified).
        QCOMPARE(opened.size(), 0);
        QCOMPARE(goOn.value, -1);
        QVERIFY(!QFile::exists(path("late-saved.svg")));
        if (!windowStays) {
            window.reset();
            answer();
            QCOMPARE(goOn.value, -1);
            QVERIFY(!QFile::exists(path("late-saved.svg")));
            return;
        }
        answer();
        if (operation == QLatin1String("open")) {
            QTRY_COMPARE(opened.size(), 1);
            QVERIFY(settled(doc));
            QVERIFY(documentText(doc).contains(QLatin1String("#00FF00")));
        } else if (operation == QLatin1String("save as")) {
            QVERIFY(readFile(path("late-saved.svg")).contains(QLatin1String("#FF0000")));
            QCOMPARE(window->editorView()->filePath(), path("late-saved.svg"));
        } else {
            QCOMPARE(goOn.value, 1);
        }
    }

    void exportsKeepTransparencyOrPaintWhite()
    {
        View_MainWindow window(nullptr, nullptr);
        window.document()->LoadFromBuff(QString::fromLatin1(kRectSvg).toStdWString(), QString());
        QString target = path("out.png");
        EditorFileDialogs::saveFile() = [&target](QWidget*, const QString&, const QString&, const QString&,
                                                  const EditorFileDialogs::FileChosen& chosen) { chosen(target); };
        window.fileSaveASPng();
        QImage png(path("out.png"));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(100, 80));
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(qAlpha(png.pixel(95, 75)), 0);

        target = path("out.jpg");
        window.fileSaveASJpg();
        QImage jpg(path("out.jpg"));
        QVERIFY(!jpg.isNull());
        QVERIFY(!jpg.hasAlphaChannel());
        const QColor corner = jpg.pixelColor(95, 75);
        QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245, qPrintable(corner.name()));

        target.clear();  // cancelled: nothing written
        QFile::remove(path("out.png"));
        window.fileSaveASPng();
        QVERIFY(!QFile::exists(path("out.png")));

        // A picture of a given size.
        target = path("sized.png");
        window.editorView()->SaveAsPng(40, 32);
        QCOMPARE(QImage(path("sized.png")).size(), QSize(40, 32));
    }

    // A large file chosen in Open comes in in turns: clicks, a paint and an
    // undo that come due while it loads run between them, the document busy
    // (the click and the undo wait or are refused), and they meet the
    // emptied design or the whole one, never a half-read one. The design
    // that comes in is the one a reading at once gives.
    void inputDueWhileALargeFileLoadsMeetsTheEmptiedOrTheWholeTree()
    {
        constexpr int kShapes = 3000;
        writeFile(path("large.svg"), manyRects(kShapes));
        EditorFileDialogs::openFiles() = [this](QWidget*, const QString&, const QString&, const QString&,
                                                const EditorFileDialogs::FilesChosen& chosen) {
            chosen(QStringList{path("large.svg")});
        };
        View_MainWindow window(nullptr, nullptr);
        EditorView* view = window.editorView();
        CSVGDocument* doc = window.document();
        view->resize(400, 300);
        QStringList seen;
        auto look = [&](const QString& what) {
            CSVGElement* root = doc->GetRootSVGElement();
            seen << what + QLatin1Char(':') + (doc->isBusy() ? "busy" : "idle") + QLatin1Char(':')
                        + QString::number(root ? root->GetAllChildElement().size() : -1);
        };
        QTimer::singleShot(0, view, [&] {
            look(QStringLiteral("click"));
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        });
        QTimer::singleShot(0, view, [&] {
            look(QStringLiteral("paint"));
            view->repaint();
        });
        QTimer::singleShot(0, view, [&] {
            look(QStringLiteral("undo"));
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        });
        window.fileOpen();
        // The file is not read in one go.
        QVERIFY(doc->isBusy());
        QVERIFY(settled(doc));
        const int shapes = doc->GetRootSVGElement()->GetAllChildElement().size();
        QVERIFY(shapes >= kShapes);
        QCOMPARE(seen.size(), 3);
        for (const QString& look : seen) {
            const QString count = look.section(QLatin1Char(':'), 2);
            QVERIFY2(count == QLatin1String("0") || count == QString::number(shapes), qPrintable(seen.join(' ')));
        }
        QVERIFY2(seen.first().contains(QLatin1String(":busy:0")), qPrintable(seen.join(' ')));

        // Opened, it has nothing unsaved (asked before its text is written,
        // which marks it modified).
        QVERIFY(!doc->IsModify());
        CSVGDocument atOnce;
        QVERIFY(atOnce.LoadFromFile(path("large.svg").toStdWString()));
        QCOMPARE(documentText(doc), documentText(&atOnce));
    }

    // A file opened in turns whose two pictures the loader refuses (their
    // bytes are no picture) says so once, when it is in.
    void refusedPicturesOfAFileReadInTurnsAreToldOnce()
    {
        writeFile(path("pictures.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                  "width=\"200\" height=\"100\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<image x=\"30\" y=\"0\" width=\"40\" height=\"40\" xlink:href=\"data:image/png;base64,AAAAAAAA\"/>"
                  "<image x=\"90\" y=\"0\" width=\"40\" height=\"40\" xlink:href=\"data:image/png;base64,AAAAAAAA\"/>"
                  "</svg>");
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        QSignalSpy warned(doc, &CSVGDocument::sig_showWarnContent);
        Answer opened;
        window.OpenFile(path("pictures.svg"), opened.take());
        QVERIFY(settled(doc));
        QTRY_COMPARE(opened.value, 1);
        QCOMPARE(warned.count(), 1);
        QCOMPARE(warned.first().first().toString(), ImgLoader::refusedInFileText());
    }

    // A file coming in is given up for a new canvas (its Open is never
    // answered); a second file opened meanwhile follows it.
    void aFileComingInGivesWayToTheNextDesign_data()
    {
        QTest::addColumn<bool>("newCanvas");
        QTest::newRow("another file") << false;
        QTest::newRow("a new canvas") << true;
    }

    void aFileComingInGivesWayToTheNextDesign()
    {
        QFETCH(bool, newCanvas);
        writeFile(path("large.svg"), manyRects(3000));
        writeFile(path("next.svg"), kCircleSvg);
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        Answer first;
        window.OpenFile(path("large.svg"), first.take());
        QVERIFY(doc->isBusy());
        // The reading is under way in turns.
        QTRY_VERIFY(doc->takesInTurns());
        Answer second;
        if (newCanvas)
            doc->Clear();
        else
            window.OpenFile(path("next.svg"), second.take());
        QVERIFY(settled(doc));
        QCoreApplication::processEvents();
        // The first file is given up either way, by identity: its Open is
        // never answered.
        QCOMPARE(first.value, -1);
        if (newCanvas) {
            QCOMPARE(doc->GetRootSVGElement()->getChildCount(), 0u);
        } else {
            QCOMPARE(second.value, 1);
            QVERIFY(documentText(doc).contains(QLatin1String("#00FF00")));
            QCOMPARE(doc->GetRootSVGElement()->GetAllChildElement().size(), 1);
        }
    }

    // A file read in turns comes in as a reading at once brings it: the
    // same elements, ids and boxes, the same rows for the layer panel,
    // nothing selected and nothing to undo.
    void aFileReadInTurnsIsTheFileReadAtOnce_data()
    {
        QTest::addColumn<QByteArray>("svg");
        const QByteArray head =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"300\" "
            "height=\"200\" viewBox=\"0 0 300 200\">";
        QTest::newRow("one shape") << head + "<rect x=\"10\" y=\"10\" width=\"30\" height=\"20\"/></svg>";
        QTest::newRow("groups in groups, moved and turned")
            << head + "<g id=\"a\" transform=\"translate(20,10)\"><g id=\"b\" transform=\"rotate(30 50 50)\">"
                      "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#FF0000\"/>"
                      "<circle cx=\"80\" cy=\"40\" r=\"15\"/></g><path d=\"M0 100 L60 100 L30 150 Z\"/></g>"
                      "<ellipse cx=\"200\" cy=\"100\" rx=\"40\" ry=\"20\" fill=\"#0000FF\"/></svg>";
        QTest::newRow("a gradient, a use after its target, a hidden shape")
            << head + "<defs><linearGradient id=\"lg\" x1=\"0\" x2=\"1\"><stop offset=\"0\" stop-color=\"#f00\"/>"
                      "<stop offset=\"1\" stop-color=\"#00f\"/></linearGradient></defs>"
                      "<g><use xlink:href=\"#star\" x=\"100\"/><polygon id=\"star\" "
                      "points=\"20,0 26,14 40,14 29,23 33,38 20,29 7,38 11,23 0,14 14,14\" fill=\"url(#lg)\"/>"
                      "<rect x=\"150\" y=\"20\" width=\"10\" height=\"10\" display=\"none\"/></g></svg>";
        QTest::newRow("a text of runs")
            << head + "<text x=\"10\" y=\"80\" font-family=\"DejaVu Sans\" font-size=\"30\">Big<tspan "
                      "font-size=\"15\" fill=\"#FF0000\">small</tspan></text><line x1=\"0\" y1=\"150\" x2=\"100\" "
                      "y2=\"190\" stroke=\"#000\"/></svg>";
        QTest::newRow("many shapes") << manyRects(500);
    }

    void aFileReadInTurnsIsTheFileReadAtOnce()
    {
        QFETCH(QByteArray, svg);
        writeFile(path("design.svg"), svg);
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        Answer opened;
        window.OpenFile(path("design.svg"), opened.take());
        QVERIFY(settled(doc));
        QTRY_COMPARE(opened.value, 1);
        // Nothing selected, to undo or unsaved (asked before the text is
        // written, which marks the design modified).
        QVERIFY(doc->GetSelectElements().isEmpty());
        QVERIFY(!doc->CanUndo());
        QVERIFY(!doc->IsModify());

        View_MainWindow other(nullptr, nullptr);
        CSVGDocument* atOnce = other.document();
        QVERIFY(atOnce->LoadFromFile(path("design.svg").toStdWString()));
        QCOMPARE(documentText(doc), documentText(atOnce));
        QStringList rows;
        QStringList rowsAtOnce;
        for (const auto& row : doc->getCanvasELementData())
            rows << row.attrs.value(QStringLiteral("id")) + row.attrs.value(QStringLiteral("name"));
        for (const auto& row : atOnce->getCanvasELementData())
            rowsAtOnce << row.attrs.value(QStringLiteral("id")) + row.attrs.value(QStringLiteral("name"));
        QCOMPARE(rows, rowsAtOnce);
        QVERIFY(!rows.isEmpty());
    }

    // The window closed while a file comes in: the reading ends with it,
    // nothing of it runs later and its Open is never answered.
    void aWindowClosedWhileAFileComesInEndsTheReading()
    {
        writeFile(path("large.svg"), manyRects(3000));
        auto* window = new View_MainWindow(nullptr, nullptr);
        window->show();
        Answer opened;
        window->OpenFile(path("large.svg"), opened.take());
        QTRY_VERIFY(window->document()->takesInTurns());
        QPointer<CSVGDocument> doc(window->document());
        window->close();
        delete window;
        QVERIFY(!doc);
        // Turns that were due come and go.
        QTRY_COMPARE(Jxen::TurnQueue::gui().waiting(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(opened.value, -1);
    }

    void reloadingReadsTheSavedFileAgain()
    {
        EditorFileDialogs::runMessageBox() = [this](QDialog*, const EditorFileDialogs::Answered& answered) {
            ++m_questions;
            answered(int(QMessageBox::Discard));
        };
        View_MainWindow window(nullptr, nullptr);
        EditorView* view = window.editorView();
        window.document()->LoadFromBuff(QString::fromLatin1(kRectSvg).toStdWString(), QString());
        window.document()->SetModify(true);
        view->ReloadFile();  // never saved under a name: nothing after the question
        QCOMPARE(m_questions, 1);
        QVERIFY(documentText(window.document()).contains(QLatin1String("#FF0000")));

        EditorFileDialogs::saveFile() = [this](QWidget*, const QString&, const QString&, const QString&,
                                               const EditorFileDialogs::FileChosen& chosen) {
            chosen(path("saved.svg"));
        };
        Answer saved;
        view->SaveAs(saved.take());
        QCOMPARE(saved.value, 1);
        writeFile(path("saved.svg"), kCircleSvg);  // changed on disk
        QAction action;
        action.setData(QVariant::fromValue(static_cast<void*>(view)));
        window.ReLoadFile(&action);
        QVERIFY(settled(window.document()));
        QCOMPARE(m_questions, 1);  // unmodified: no question
        QVERIFY(documentText(window.document()).contains(QLatin1String("#00FF00")));
    }

    void replacingAPictureStoresTheFileAsItsData()
    {
        QImage jpeg(7, 5, QImage::Format_RGB32);
        jpeg.fill(Qt::green);
        QVERIFY(jpeg.save(path("new.jpg"), "JPG"));
        int asked = 0;
        EditorFileDialogs::openFile() = [&](QWidget*, const QString&, const QString&, const QString&,
                                            const EditorFileDialogs::FileChosen& chosen) {
            ++asked;
            chosen(path("new.jpg"));
        };
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        QVERIFY(doc->LoadFromBuff(pictureSvg().toStdWString(), QString()));
        CSVGElement* image = firstPicture(doc);
        CSVGElement* rect = doc->GetRootSVGElement()->getChild(1);
        QVERIFY(image && image->getNodeType() == 64);

        // Only a single selected picture is replaced.
        window.editorView()->OnReplaceImage();
        doc->AddToSelect(rect);
        window.editorView()->OnReplaceImage();
        QCOMPARE(asked, 0);

        doc->ClearAllSelect();
        doc->AddToSelect(image, QColor(Qt::green), false);
        window.editorView()->OnReplaceImage();
        QCOMPARE(asked, 1);
        QCOMPARE(QString::fromStdWString(image->getAttribute(L"width")), QStringLiteral("7"));
        QCOMPARE(QString::fromStdWString(image->getAttribute(L"height")), QStringLiteral("5"));
        QFile file(path("new.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromStdWString(image->getAttribute(L"xlink:href")),
                 QStringLiteral("data:image/png;base64,") + QString::fromLatin1(file.readAll().toBase64()));
        QCOMPARE(doc->GetSelectElements().size(), 1);
    }

    void foldersAndFilesOpenAsLocalFileUrls()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        View_MainWindow window(nullptr, nullptr);
        QAction action;
        action.setData(path("x/design.svg"));
        window.OpenFolder(&action);
        window.OpenByDefault(&action);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls.size(), 2);
        QCOMPARE(recorder.urls.at(0), QUrl::fromLocalFile(path("x")));
        QCOMPARE(recorder.urls.at(1), QUrl::fromLocalFile(path("x/design.svg")));
        QVERIFY(!recorder.urls.at(0).toString().startsWith(QLatin1String("file:////")));
        QCOMPARE(recorder.urls.at(1).toLocalFile(), path("x/design.svg"));
    }
};

DORVIK_TEST_MAIN(TestCanvasFiles)
#include "tst_canvas_files.moc"
