#include "TestSupport.h"

#include "AppLauncher.h"
#include "AppResources.h"
#include "ImageEditPageView.h"
#include "UploadCanvasView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Pictures named by the sheet come with the panels that use them; one
    // not shipped yet is not a fault of the sheet.
    static const QRegularExpression missingPicture(QStringLiteral("^Could not create pixmap from (:/\\S+)"));
    const QRegularExpressionMatch match = missingPicture.match(message);
    const bool notShippedYet = match.hasMatch() && !QFile::exists(match.captured(1));
    if (type != QtDebugMsg && type != QtInfoMsg && !notShippedYet)
        g_warnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

QColor blend(const QColor& over, const QColor& under)
{
    const double a = over.alphaF();
    return QColor(qRound(over.red() * a + under.red() * (1 - a)), qRound(over.green() * a + under.green() * (1 - a)),
                  qRound(over.blue() * a + under.blue() * (1 - a)));
}

// Pixels lighter than `above`: the white pictures and texts of the dark
// upload pills.
int lightPixels(const QImage& image, int above = 240)
{
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            light += image.pixelColor(x, y).lightness() > above ? 1 : 0;
    return light;
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}
}  // namespace

// The widget editor's style sheet applied to the application: it parses
// cleanly, and the button families show their states in the right order.
class TestAppStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppResources::ensureLoaded();
        bool opened = false;
        const QString sheet = AppLauncher::readStyleSheet(QStringLiteral(":/ui_style/cut.qss"), &opened);
        QVERIFY(opened);
        QVERIFY(sheet.contains(QLatin1String("FIRST_BTN")));
        g_warnings.clear();
        g_previous = qInstallMessageHandler(collectWarnings);
        qApp->setStyleSheet(sheet);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        qApp->setStyleSheet(QString());
    }

    void appliesWithoutWarnings()
    {
        // One widget of every class the sheet styles, and the named looks.
        QWidget window;
        window.resize(900, 700);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        layout->addWidget(combo);
        layout->addWidget(new QCheckBox(QStringLiteral("c"), &window));
        auto* tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral("t1"));
        tabs->addTab(new QWidget, QStringLiteral("t2"));
        layout->addWidget(tabs);
        auto* area = new QScrollArea(&window);
        auto* content = new QWidget;
        content->setMinimumSize(2000, 2000);
        area->setWidget(content);
        layout->addWidget(area);
        const QStringList names = {"FIRST_BTN",
                                   "FIRST_BTN_MEDIUM",
                                   "FIRST_BTN_SMALL",
                                   "SECOND_BTN",
                                   "SECOND_BTN_MEDIUM",
                                   "SECOND_BTN_SMALL",
                                   "CALIBRA_FIRST_BTN",
                                   "CALIBRA_SECOND_BTN",
                                   "UPLOAD_SECOND_BTN",
                                   "DEVICE_SELECT_OK_BTN",
                                   "TAB_BTN",
                                   "TAB_BTN_2",
                                   "TAB_CLOSE_BTN",
                                   "ICON_BTN",
                                   "TOOL_OPT_BTN",
                                   "JX_MENU_BTN",
                                   "SPINBOX_INDICATOR_BTN",
                                   "UNDER_BTN",
                                   "CHOUSE_BTN",
                                   "MAKE_OK_PB",
                                   "MAKE_SCALE_PB",
                                   "DEVICE_SELECT_PB",
                                   "MATER_PLATE_ITEM_PB"};
        for (const QString& name : names) {
            auto* button = new QPushButton(name, &window);
            button->setObjectName(name);
            button->setCheckable(true);
            layout->addWidget(button);
        }
        auto* item = new QFrame(&window);
        item->setObjectName(QStringLiteral("ITEM_WIDGET"));
        item->setProperty("hover", QStringLiteral("true"));
        layout->addWidget(item);
        QMenu menu;
        menu.addAction(QStringLiteral("x"));
        menu.addSeparator();
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("custom_dia"));

        window.grab();
        menu.grab();
        dialog.grab();
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }

    void buttonStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QColor>("background");
        const QColor white(Qt::white);
        QTest::newRow("FIRST_BTN normal") << "FIRST_BTN" << true << false << false << QColor(0x17, 0x17, 0x17);
        QTest::newRow("FIRST_BTN disabled") << "FIRST_BTN" << false << false << false << QColor(0xB2, 0xB2, 0xB2);
        QTest::newRow("FIRST_BTN hovered")
            << "FIRST_BTN" << true << true << false << blend(QColor(0x17, 0x17, 0x17, 0xCC), white);
        QTest::newRow("FIRST_BTN held down")
            << "FIRST_BTN" << true << true << true << blend(QColor(0x17, 0x17, 0x17, 0x7F), white);
        QTest::newRow("SECOND_BTN held down") << "SECOND_BTN" << true << true << true << QColor(0x17, 0x17, 0x17);
        QTest::newRow("SECOND_BTN_SMALL held down keeps hover")
            << "SECOND_BTN_SMALL" << true << true << true << blend(QColor(0xE7, 0xE7, 0xE7, 0xCC), white);
        QTest::newRow("SECOND_BTN_SMALL pressed without hover")
            << "SECOND_BTN_SMALL" << true << false << true << QColor(0x17, 0x17, 0x17);
        QTest::newRow("CALIBRA_SECOND_BTN held down keeps hover")
            << "CALIBRA_SECOND_BTN" << true << true << true << blend(QColor(0xE7, 0xE7, 0xE7, 0xCC), white);
        QTest::newRow("ICON_BTN held down keeps hover")
            << "ICON_BTN" << true << true << true << QColor(0xF3, 0xF3, 0xF3);
        QTest::newRow("ICON_BTN pressed without hover")
            << "ICON_BTN" << true << false << true << QColor(0xE1, 0xE1, 0xE1);
        QTest::newRow("MAKE_OK_PB disabled") << "MAKE_OK_PB" << false << false << false << QColor(0xBF, 0xF7, 0xF3);
    }

    void buttonStates()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, hovered);
        QFETCH(bool, down);
        QFETCH(QColor, background);

        QWidget window;  // white, from the class rule
        window.resize(240, 80);
        auto* button = new QPushButton(QStringLiteral("x"), &window);
        button->setObjectName(name);
        button->setGeometry(20, 20, 200, 40);
        button->setEnabled(enabled);
        button->setDown(down);
        if (hovered) {
            // The pointer enters the button as a real mouse would.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::mouseMove(&window, QPoint(2, 2));
            QTest::mouseMove(button, button->rect().center());
            QVERIFY(testsupport::waitUntil([button] { return button->underMouse(); }));
        }

        // The window with the button on it: colours with alpha blend over the
        // window's white.
        const QImage image = window.grab().toImage();
        // Inside the border, above the text, away from the rounded ends.
        const QColor sample = image.pixelColor(button->geometry().center().x(), button->geometry().top() + 5);
        QVERIFY2(near(sample, background),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(sample.name(), background.name())));
    }

    void calibrationFrames()
    {
        // The calibration window's content frames are transparent between
        // their grey rules; its main frame is white without an outline.
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget#ground { background: #00FF00; }"));
        window.setObjectName(QStringLiteral("ground"));
        window.resize(300, 300);
        auto* main = new QFrame(&window);
        main->setObjectName(QStringLiteral("CALIBRA_MAIN_FRAME"));
        main->setGeometry(10, 10, 280, 130);
        auto* content = new QFrame(&window);
        content->setObjectName(QStringLiteral("CALIBRA_CONTENT_FRAME"));
        content->setGeometry(10, 160, 280, 100);
        auto* top = new QFrame(&window);
        top->setObjectName(QStringLiteral("CALIBRA_CONTENT_TOP_FRAME"));
        top->setGeometry(10, 270, 280, 20);
        const QImage image = window.grab().toImage();
        const QColor rule(0xDE, 0xE0, 0xE0);
        const QColor ground(0x00, 0xFF, 0x00);
        QVERIFY(near(image.pixelColor(150, 10), Qt::white));
        QVERIFY(near(image.pixelColor(150, 75), Qt::white));
        QVERIFY(near(image.pixelColor(150, 160), rule));
        QVERIFY(near(image.pixelColor(150, 259), rule));
        QVERIFY(near(image.pixelColor(150, 210), ground));
        QVERIFY(near(image.pixelColor(150, 270), rule));
        QVERIFY(near(image.pixelColor(150, 280), ground));
    }

    void disabledTextColour()
    {
        QWidget container;
        auto* text = new QLabel(QStringLiteral("label"), &container);
        container.setEnabled(false);
        container.ensurePolished();
        text->ensurePolished();
        const QColor colour = text->palette().color(QPalette::Disabled, QPalette::WindowText);
        QCOMPARE(colour.rgba(), QColor(0x17, 0x17, 0x17, 0x4D).rgba());
        auto* firstButton = new QPushButton(QStringLiteral("x"));
        firstButton->setObjectName(QStringLiteral("FIRST_BTN"));
        firstButton->setEnabled(false);
        firstButton->ensurePolished();
        QCOMPARE(firstButton->palette().color(QPalette::Disabled, QPalette::ButtonText).rgba(),
                 QColor(0xFF, 0xFF, 0xFF, 0x4C).rgba());
        delete firstButton;
    }

    // Over the picture of the upload pages the undo / redo and zoom controls
    // and the Replace and Original buttons are dark pills with white pictures
    // (not empty white bars): on the edit page and in the picture view the
    // layer page shows too.
    void uploadPicturePills()
    {
        ImageEditPageView page(nullptr, EDIT_OPT_UPLOAD);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* canvas = new UploadCanvasView;
        canvas->resize(600, 400);
        canvas->showScaleView(true);
        canvas->show();
        QFrame* canvasZoom = canvas->findChild<QFrame*>(QStringLiteral("UPLOAD_TITLE_FRAME"));
        QVERIFY(canvasZoom);
        const QList<QWidget*> pills{page.undoButton()->parentWidget(), page.zoomInButton()->parentWidget(), canvasZoom};
        for (QWidget* pill : pills) {
            const QImage image = pill->grab().toImage();
            const QColor middle = image.pixelColor(image.width() / 2, image.height() - 3);
            QVERIFY2(middle.lightness() < 200, qPrintable(middle.name()));
            QVERIFY2(lightPixels(image) > 10, "the pill shows its pictures");
        }
        delete canvas;

        // The Replace and Original buttons are the same dark pills: their
        // pictures are drawn as light as their texts, not grey on grey.
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(QColor(40, 90, 160));
        IMAGE_DATA edited;
        edited.baseImage = picture;
        edited.curImage = picture;
        edited.isEdited = true;
        page.canvas()->setImageData(edited);
        QPushButton* original = page.canvas()->showOriginalButton();
        QVERIFY(original->isEnabled());
        // Until something is edited it is disabled and looks it: dimmed.
        const int enabledLight = lightPixels(original->grab().toImage(), 200);
        original->setEnabled(false);
        QVERIFY2(lightPixels(original->grab().toImage(), 200) * 2 < enabledLight, "a disabled Original is dimmed");
        original->setEnabled(true);
        for (QPushButton* button : {page.replaceButton(), original}) {
            QVERIFY(!button->icon().isNull());
            // The picture alone (the white text would count as well); its
            // thin lines are white where they cover a whole pixel, a grey
            // picture (lightness 145) counts nothing.
            button->setText(QString());
            const QImage image = button->grab().toImage();
            QVERIFY2(lightPixels(image, 200) > 10, qPrintable(button->objectName()));
        }
        original->setEnabled(false);
        QCOMPARE(lightPixels(original->grab().toImage(), 200), 0);
    }

    void missingFileAndZeroByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.qss"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("QLabel { color: #171717; } /* caf\xE9 */") + QByteArray(1, '\0') + "QWidget { }");
        file.close();

        bool opened = false;
        QCOMPARE(AppLauncher::readStyleSheet(path, &opened),
                 QStringLiteral("QLabel { color: #171717; } /* caf\u00E9 */"));
        QVERIFY(opened);
        QCOMPARE(AppLauncher::readStyleSheet(dir.filePath(QStringLiteral("none.qss")), &opened), QString());
        QVERIFY(!opened);
    }
};

DORVIK_TEST_MAIN(TestAppStyle)
#include "tst_app_style.moc"
