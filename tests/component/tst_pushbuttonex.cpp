// The image and text button: picture names, the restyling table of press,
// release, enter and leave, the chosen flag, presses under resize cursors,
// the manual click, the minimum width and swapping row items.

#include "TestSupport.h"

#include "CPushButtonEx.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kNormalText = QStringLiteral("#111111");
const QString kHoverText = QStringLiteral("#222222");
const QString kClickText = QStringLiteral("#333333");

// The colour of the picture the icon label shows, invalid when it shows none.
QColor shownPictureColor(const CPushButtonEx& button)
{
    const QPixmap picture = button.iconLabel()->pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return QColor();
    return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

QColor labelTextColor(QLabel* label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

class TestPushButtonEx : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void makeButton(CPushButtonEx& button, bool checkable, int custom, bool checked)
    {
        button.resize(160, 40);
        button.setImagesDir(m_dir.path());
        button.setImages(QStringLiteral("normal.png;hover.png;pressed.png"));
        button.setTextNormalColor(kNormalText);
        button.setTextHoverColor(kHoverText);
        button.setTextClickColor(kClickText);
        button.setBtnColor(QStringLiteral("#000001"), QStringLiteral("#000002"), QStringLiteral("#000003"));
        if (checkable)
            button.setCheckable(true);
        button.setCustomNum(CPushButtonEx::CustomIndex(custom));
        button.setCheckedState(checked);
        button.setText(QStringLiteral("Shapes"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QList<QPair<QString, QColor>> pictures{{QStringLiteral("normal.png"), Qt::red},
                                                     {QStringLiteral("hover.png"), Qt::green},
                                                     {QStringLiteral("pressed.png"), Qt::blue}};
        for (const auto& picture : pictures) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(picture.second);
            QVERIFY(image.save(m_dir.filePath(picture.first)));
        }
    }

    void imageNames_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("one name") << "a.png" << QStringList{"dir/a.png", "dir/", "dir/"};
        QTest::newRow("three names") << "a;b;c" << QStringList{"dir/a", "dir/b", "dir/c"};
        QTest::newRow("empty middle") << "a;;c" << QStringList{"dir/a", "dir/", "dir/c"};
        QTest::newRow("empty text changes nothing") << "" << QStringList{"dir/x", "dir/y", "dir/z"};
    }

    void imageNames()
    {
        QFETCH(QString, names);
        QFETCH(QStringList, paths);
        CPushButtonEx button;
        button.setImagesDir(QStringLiteral("dir"));
        button.setImages(QStringLiteral("x;y;z"));
        button.setImages(names);
        QCOMPARE((QStringList{button.normalImage(), button.hoverImage(), button.pressedImage()}), paths);
        QCOMPARE(button.shownImage(), paths.first());
    }

    void restyling_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("custom");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QColor>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("chosen");

        const QColor normal(Qt::red);
        const QColor hover(Qt::green);
        const QColor pressed(Qt::blue);
        const QString none;
        const QString bgNormal = "#000001";
        const QString bgHover = "#000002";
        const QString bgPressed = "#000003";

        QTest::newRow("plain: press") << false << 0 << false << "press" << pressed << kHoverText << none << true;
        QTest::newRow("plain: press, release")
            << false << 0 << false << "press release" << hover << kHoverText << none << true;
        QTest::newRow("plain: enter") << false << 0 << false << "enter" << hover << kHoverText << none << false;
        QTest::newRow("plain: click, leave")
            << false << 0 << false << "press release leave" << normal << kNormalText << none << true;
        QTest::newRow("plain checked: leave")
            << false << 0 << true << "enter leave" << pressed << kHoverText << none << false;
        QTest::newRow("plain: two presses")
            << false << 0 << false << "press release press release" << hover << kHoverText << none << false;
        QTest::newRow("checkable: press chooses")
            << true << 0 << false << "press" << pressed << kClickText << none << true;
        QTest::newRow("checkable: release keeps it, pressed background")
            << true << 0 << false << "press release" << pressed << kClickText << bgPressed << true;
        QTest::newRow("checkable: second press")
            << true << 0 << false << "press release press" << hover << kHoverText << bgPressed << false;
        QTest::newRow("checkable: chosen, leave")
            << true << 0 << false << "press release leave" << pressed << kClickText << bgPressed << true;
        QTest::newRow("checkable: enter unchosen")
            << true << 0 << false << "enter" << hover << kHoverText << none << false;
        QTest::newRow("checkable: not chosen, leave")
            << true << 0 << true << "enter leave" << normal << kNormalText << none << false;
        QTest::newRow("custom: enter") << false << 1 << false << "enter" << hover << kHoverText << bgHover << false;
        QTest::newRow("custom: press") << false << 1 << false << "press" << pressed << kClickText << bgPressed << true;
        QTest::newRow("custom: leave") << false << 1 << false << "enter leave" << normal << kNormalText << bgNormal
                                       << false;
        QTest::newRow("custom checked: leave keeps pressed")
            << false << 1 << true << "enter leave" << pressed << kClickText << bgPressed << false;
    }

    void restyling()
    {
        QFETCH(bool, checkable);
        QFETCH(int, custom);
        QFETCH(bool, checked);
        QFETCH(QString, events);
        QFETCH(QColor, picture);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(bool, chosen);

        CPushButtonEx button;
        makeButton(button, checkable, custom, checked);
        const QString initialStyle = button.styleSheet();
        QSignalSpy drags(&button, &CPushButtonEx::clientSizeChangeByDrag);
        int presses = 0;
        int releases = 0;
        for (const QString& step : events.split(QLatin1Char(' '))) {
            if (step == "press") {
                QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
                ++presses;
            } else if (step == "release") {
                QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
                ++releases;
            } else {
                QEvent event(step == "enter" ? QEvent::Enter : QEvent::Leave);
                QApplication::sendEvent(&button, &event);
            }
        }

        QCOMPARE(shownPictureColor(button), picture);
        QCOMPARE(button.shownTextColor(), text);
        QCOMPARE(labelTextColor(button.textLabel()), QColor(text));
        QCOMPARE(button.styleSheet(),
                 background.isEmpty()
                     ? initialStyle
                     : QStringLiteral("QPushButton{border:none;background-color: %1;}").arg(background));
        QCOMPARE(button.getChooseState(), chosen);
        QCOMPARE(button.property("bChoosed").toBool(), chosen);
        QCOMPARE(drags.count(), presses + releases);
        int seenPresses = 0;
        for (const QList<QVariant>& args : drags)
            seenPresses += args.at(0).toBool() ? 1 : 0;
        QCOMPARE(seenPresses, presses);
    }

    void restylingKeepsTheStyleSheetShort()
    {
        CPushButtonEx button;
        makeButton(button, false, 0, false);
        button.setFontSize(16);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &enter);
        QApplication::sendEvent(&button, &leave);
        const int length = button.textLabel()->styleSheet().size();
        for (int i = 0; i < 50; ++i) {
            QApplication::sendEvent(&button, &enter);
            QApplication::sendEvent(&button, &leave);
        }
        QCOMPARE(button.textLabel()->styleSheet().size(), length);
        QVERIFY(button.textLabel()->styleSheet().contains(QStringLiteral("font-size:16px;")));
        QCOMPARE(labelTextColor(button.textLabel()), QColor(kNormalText));
        QCOMPARE(button.textLabel()->font().pixelSize(), 16);
    }

    void pressUnderResizeCursor_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("clicks");
        QTest::newRow("horizontal resize") << int(Qt::SizeHorCursor) << false;
        QTest::newRow("vertical resize") << int(Qt::SizeVerCursor) << false;
        QTest::newRow("diagonal resize") << int(Qt::SizeFDiagCursor) << true;
        QTest::newRow("arrow") << int(Qt::ArrowCursor) << true;
    }

    void pressUnderResizeCursor()
    {
        QFETCH(int, shape);
        QFETCH(bool, clicks);
        CPushButtonEx button;
        makeButton(button, false, 0, false);
        button.setCursor(Qt::CursorShape(shape));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy drags(&button, &CPushButtonEx::clientSizeChangeByDrag);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), clicks ? 1 : 0);
        QVERIFY(button.getChooseState());
        QVERIFY(drags.count() >= 1);
        QCOMPARE(drags.first().at(0).toBool(), true);
    }

    void manualClickActsLikeAPressWithoutSignals()
    {
        CPushButtonEx button;
        makeButton(button, true, 0, false);
        QSignalSpy drags(&button, &CPushButtonEx::clientSizeChangeByDrag);
        emit button.mannualClicked();
        QVERIFY(button.getChooseState());
        QCOMPARE(shownPictureColor(button), QColor(Qt::blue));
        QCOMPARE(button.shownTextColor(), kClickText);
        button.onManualClicked();
        QVERIFY(!button.getChooseState());
        QCOMPARE(shownPictureColor(button), QColor(Qt::green));
        QCOMPARE(drags.count(), 0);
    }

    void checkedStateAndNames()
    {
        CPushButtonEx button;
        makeButton(button, false, 0, true);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(shownPictureColor(button), QColor(Qt::green));
        button.setCheckedState(false);
        QVERIFY(!button.getCheckedState());
        QCOMPARE(shownPictureColor(button), QColor(Qt::red));
        QCOMPARE(button.shownTextColor(), kNormalText);

        QCOMPARE(button.objectName(), QStringLiteral("Shapes"));
        button.setText(QString());
        QCOMPARE(button.objectName(), QStringLiteral("Shapes"));

        button.setCheckable(false);
        QVERIFY(!button.isCheckable());
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        // Checkable mode is on for any argument: the press shows the click colour.
        QCOMPARE(button.shownTextColor(), kClickText);
    }

    void minimumWidth()
    {
        CPushButtonEx button;
        button.setText(QStringLiteral("Upload"));
        button.setSpacing(6);
        button.textLabel()->ensurePolished();
        const QFont font = button.textLabel()->font();
        const int text = QFontMetrics(font).boundingRect(QStringLiteral("Upload")).width();
        QCOMPARE(button.getMinimumWidth(), text + 32 + 6 + 8 + 0);
        button.setContentsMargins(3, 0, 5, 0);
        button.setImageSize(QSize(24, 24));
        QCOMPARE(button.getMinimumWidth(), text + 24 + 6 + 3 + 5);
    }

    void swapWidget()
    {
        CPushButtonEx button;
        QHBoxLayout* row = button.rowLayout();
        const int count = row->count();
        QCOMPARE(count, 4);
        QVERIFY(!button.swapWidget(-1, 0));
        QVERIFY(!button.swapWidget(0, count));
        row->setStretch(0, 3);
        QVERIFY(button.swapWidget(0, 2));
        QCOMPARE(row->itemAt(0)->widget(), button.textLabel());
        QCOMPARE(row->itemAt(2)->widget(), button.iconLabel());
        QCOMPARE(row->stretch(0), 0);
        QCOMPARE(row->stretch(2), 3);
        QCOMPARE(row->count(), count);
    }
};

DORVIK_TEST_MAIN(TestPushButtonEx)
#include "tst_pushbuttonex.moc"
