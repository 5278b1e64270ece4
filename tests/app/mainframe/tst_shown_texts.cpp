#include "TestSupport.h"

#include "english_frame.h"

#include "FakeHttpServer.h"
#include "JxMainFrame.h"
#include "JxWarningWidget.h"
#include "jxmainwindow.h"
#include "MoveNewPlateWidget.h"
#include "makeeditplatewidget.h"
#include "makepagewindow.h"
#include "moveplatewidget.h"
#include "view_mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTextDocument>

// With English chosen, what the windows show holds no raw text key: neither
// a "cut_..." key nor a text in the language the keys are written in. Every
// visible widget of the main window, the design window, the make page and
// its dialogs is read: its text properties, tool tips, list entries.
namespace {

const QRegularExpression& keyPattern()
{
    static const QRegularExpression pattern(QStringLiteral("cut_[A-Za-z0-9_]+|[\\x{4e00}-\\x{9fff}]"));
    return pattern;
}

QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The visible texts of the widget and every visible widget below it that
// look like keys, as "class objectName.property: text".
QStringList rawKeysShown(QWidget* root)
{
    static const QSet<QByteArray> notTexts = {
        "objectName", "styleSheet",     "inputMask", "windowFilePath", "accessibleName", "accessibleDescription",
        "whatsThis",  "windowIconText", "family",    "fontFamily"};
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisible())
            continue;
        QStringList texts;
        const QMetaObject* meta = widget->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.userType() != QMetaType::QString || notTexts.contains(property.name()))
                continue;
            texts << QString::fromLatin1(property.name()) + QLatin1String(": ")
                         + plain(property.read(widget).toString());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << QStringLiteral("item: ") + combo->itemText(i);
        }
        for (const QString& text : qAsConst(texts)) {
            if (keyPattern().match(text).hasMatch())
                found << QStringLiteral("%1 %2.%3")
                             .arg(QString::fromLatin1(meta->className()), widget->objectName(), text);
        }
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

class TestShownTexts : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;

    void verifyNoKeys(QWidget* root, const char* where)
    {
        const QStringList keys = rawKeysShown(root);
        QVERIFY2(keys.isEmpty(), qPrintable(QStringLiteral("raw keys shown in %1:\n  ").arg(QLatin1String(where))
                                            + keys.join(QLatin1String("\n  "))));
    }

private slots:
    void initTestCase()
    {
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_shown_texts"));
        QVERIFY(frame);
        window = frame->getMainWindow();
        QVERIFY(window);
        window->resize(1440, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void mainWindow()
    {
        verifyNoKeys(window, "the main window");
        // The scan sees a key shown as it is, in a text or a tool tip.
        auto* raw = new QLabel(QStringLiteral("3.94*1.39cut_Inch"), window->centralWidget());
        auto* tip = new QLabel(QStringLiteral("Size"), window->centralWidget());
        tip->setToolTip(QStringLiteral("关闭"));
        raw->show();
        tip->show();
        const int found = rawKeysShown(window).size();
        delete raw;
        delete tip;
        QCOMPARE(found, 2);
    }

    void designWindow()
    {
        window->showCanvasView();
        QVERIFY(window->designWindow());
        QTRY_VERIFY(window->designWindow()->isVisible());
        verifyNoKeys(window, "the design window");
    }

    void makePageAndItsDialogs()
    {
        window->showMakeView(3);
        MakePageWindow* page = window->existingMakePage();
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        verifyNoKeys(window, "the make page");

        page->slot_editCutType();
        QWidget* tools = page->findChild<QWidget*>(QStringLiteral("SelectTools"));
        QVERIFY(tools);
        QTRY_VERIFY(tools->isVisible());
        verifyNoKeys(tools, "the Select Tools dialog");
        tools->close();

        page->showWarnMessage(QStringLiteral("Paper jam"));
        auto* box = window->findChild<MakeWarningWidget*>();
        QVERIFY(box);
        verifyNoKeys(box, "the make page's warning");
        box->close();

        page->slot_editPlate();
        auto* editor = window->findChild<MakeEditPlateWidget*>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        verifyNoKeys(editor, "the mat editing dialog");
        editor->close();

        // The dialogs that move an element to another mat or a new one, as
        // the page opens them over its pop-up frame.
        QWidget* frame = page->popupFrame();
        QVERIFY(frame);
        auto* move = new MovePlateWidget(frame);
        move->setFixedSize(700, 480);
        move->show();
        verifyNoKeys(move, "the move-to-mat dialog");
        auto* newMat = new MoveNewPlateWidget(frame);
        newMat->setColorList({QColor(Qt::blue), QColor(Qt::green)}, QColor(Qt::blue));
        newMat->show();
        verifyNoKeys(newMat, "the new-mat colour chooser");
        delete move;
        delete newMat;
    }
};

DORVIK_TEST_MAIN(TestShownTexts)
#include "tst_shown_texts.moc"
