#include "TestSupport.h"

#include "FakeTranslator.h"
#include "JxFontCard.h"
#include "JxLoadingWidget.h"

#include <QLabel>
#include <QIcon>
#include <QMovie>
#include <QPointer>
#include <QPushButton>

using namespace Jxen;

namespace {

QString mainStyle(JxFontCard& card)
{
    return card.findChild<QWidget*>(QStringLiteral("widgetMain"))->styleSheet();
}

QImage iconImage(QPushButton* button)
{
    return button->icon().pixmap(12, 12).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString& path)
{
    return QIcon(path).pixmap(12, 12).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestFontCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_translator.add("JxLoadingWidget", "cut_Loading", QStringLiteral("Loading fonts"));
        QCoreApplication::installTranslator(&m_translator);
    }

    void freshCardHasFormAndOneOfTheGradients()
    {
        JxFontCard card;
        QCOMPARE(card.objectName(), QStringLiteral("JxFontCard"));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(card.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("labDefault"))->isHidden());
        auto* collect = card.findChild<QPushButton*>(QStringLiteral("btnChangeCollect"));
        QVERIFY(!collect->isHidden());
        QCOMPARE(iconImage(collect), resourceImage(QStringLiteral(":/images/card/not_collect.png")));
        QVERIFY(!card.isFontSelected());
        QVERIFY(!card.isFontCollected());

        const QString style = mainStyle(card);
        int matches = 0;
        for (const QString& background : JxFontCard::backgroundStyles()) {
            if (style
                == QStringLiteral("QWidget#widgetMain{border: 1px solid #EAEAEA; border-radius:6px; %1}")
                       .arg(background))
                ++matches;
        }
        QCOMPARE(matches, 1);

        auto* name = card.findChild<QLabel*>(QStringLiteral("labFontName"));
        QCOMPARE(name->text(), QStringLiteral("Font Name"));
        QCOMPARE(name->styleSheet(), QStringLiteral("font-size:10px;\ncolor:#171717;"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("labFontPic"))->minimumSize(), QSize(117, 40));
    }

    void gradientTable_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        const char* rows[10][2] = {
            {"#F4FBFD", "rgba(255, 255, 255, 0)"}, {"#F4EFFC", "rgba(239, 249, 252, 0)"},
            {"#F0EFFC", "rgba(239, 249, 252, 0)"}, {"#FAEFFC", "rgba(239, 249, 252, 0)"},
            {"#FCEFF5", "rgba(239, 249, 252, 0)"}, {"#F0FCEF", "rgba(239, 249, 252, 0)"},
            {"#EFFCF9", "rgba(239, 249, 252, 0)"}, {"#EFF5FC", "rgba(239, 249, 252, 0)"},
            {"#FCF9EF", "rgba(252, 249, 239, 0)"}, {"#EAFFFE", "rgba(239, 249, 252, 0)"},
        };
        for (int i = 0; i < 10; ++i)
            QTest::addRow("%d", i + 1) << i << QString::fromLatin1(rows[i][0]) << QString::fromLatin1(rows[i][1]);
    }

    void gradientTable()
    {
        QFETCH(int, entry);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        const QStringList list = JxFontCard::backgroundStyles();
        QCOMPARE(list.size(), 10);
        QVERIFY(QFile::exists(QStringLiteral(":/images/card/collect.png")));
        QVERIFY(QFile::exists(QStringLiteral(":/images/card/not_collect.png")));
        const QString text = list.at(entry);
        QVERIFY2(text.contains(QStringLiteral("x1:0, y1:0, x2:0, y2:1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("stop:0.33 ") + top), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("stop:1 ") + bottom), qPrintable(text));
    }

    void gradientIsFixedPerCardAndVaries()
    {
        // Forty cards from a uniform pick over ten entries use more than one.
        QSet<QString> seen;
        for (int i = 0; i < 40; ++i) {
            JxFontCard card;
            const QString before = mainStyle(card);
            card.setFontSelected(true);
            card.setFontSelected(false);
            card.setFontCollected(true);
            QCOMPARE(mainStyle(card), before);
            seen.insert(before);
        }
        QVERIFY(seen.size() > 1);
    }

    void selectionRewritesTheFrameOnce()
    {
        JxFontCard card;
        QSignalSpy spy(&card, &JxFontCard::fontSelectedChanged);
        const QString grey = mainStyle(card);

        card.setFontSelected(true);
        const QString cyan = mainStyle(card);
        QCOMPARE(cyan, QString(grey).replace(QStringLiteral("border: 1px solid #EAEAEA;"),
                                             QStringLiteral("border: 1px solid #23D0D8;")));
        QVERIFY(!cyan.contains(QStringLiteral("#EAEAEA")));
        QVERIFY(card.isFontSelected());

        card.setFontSelected(true);
        QCOMPARE(mainStyle(card), cyan);

        card.setFontSelected(false);
        QCOMPARE(mainStyle(card), grey);
        QVERIFY(!card.isFontSelected());
        QCOMPARE(spy.count(), 0);

        // The second flag is stored only.
        card.setFontSelectedReal(true);
        QVERIFY(card.isFontSelectedReal());
        QVERIFY(!card.isFontSelected());
        QCOMPARE(mainStyle(card), grey);
    }

    void pressTogglesSelectionAndReports()
    {
        JxFontCard card;
        card.resize(180, 120);
        QSignalSpy spy(&card, &JxFontCard::fontSelectedChanged);
        QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(mainStyle(card).contains(QStringLiteral("border: 1px solid #23D0D8;")));

        QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QVERIFY(mainStyle(card).contains(QStringLiteral("border: 1px solid #EAEAEA;")));
    }

    void collectButtonTogglesBookmarkOnly()
    {
        JxFontCard card;
        auto* collect = card.findChild<QPushButton*>(QStringLiteral("btnChangeCollect"));
        QSignalSpy collected(&card, &JxFontCard::fontCollectedChanged);
        QSignalSpy selected(&card, &JxFontCard::fontSelectedChanged);

        card.setFontCollected(true);
        QCOMPARE(collected.count(), 0);
        QCOMPARE(iconImage(collect), resourceImage(QStringLiteral(":/images/card/collect.png")));

        collect->click();
        QCOMPARE(collected.count(), 1);
        QCOMPARE(collected.at(0).at(0).toBool(), false);
        QVERIFY(!card.isFontCollected());
        QCOMPARE(iconImage(collect), resourceImage(QStringLiteral(":/images/card/not_collect.png")));

        collect->click();
        QCOMPARE(collected.count(), 2);
        QCOMPARE(collected.at(1).at(0).toBool(), true);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!card.isFontSelected());
        QCOMPARE(card.property("fontCollected").toBool(), true);
    }

    void defaultFontSwapsMarkAndButton()
    {
        JxFontCard card;
        auto* mark = card.findChild<QLabel*>(QStringLiteral("labDefault"));
        auto* collect = card.findChild<QPushButton*>(QStringLiteral("btnChangeCollect"));
        card.setAsDefaultFont(true);
        QVERIFY(!mark->isHidden());
        QVERIFY(collect->isHidden());
        card.setAsDefaultFont(false);
        QVERIFY(mark->isHidden());
        QVERIFY(!collect->isHidden());
    }

    void longNamesAreElidedWithToolTip()
    {
        JxFontCard card;
        auto* label = card.findChild<QLabel*>(QStringLiteral("labFontName"));
        card.setFontName(QStringLiteral("Arial"));
        QCOMPARE(label->text(), QStringLiteral("Arial"));
        QVERIFY(label->toolTip().isEmpty());

        const QString longName = QStringLiteral("Extraordinarily Long Decorative Handwriting Font Family Name Pro");
        card.setFontName(longName);
        QVERIFY(label->text() != longName);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), longName);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= JxFontCard::kNameWidth);
        // Measured with the 10 px font of the label's style sheet.
        QCOMPARE(label->font().pixelSize(), 10);

        // A later short name drops the old tool tip.
        card.setFontName(QStringLiteral("Serif"));
        QVERIFY(label->toolTip().isEmpty());
    }

    void thumbnailIsScaledKeepingAspect()
    {
        JxFontCard card;
        card.resize(200, 140);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto* pic = card.findChild<QLabel*>(QStringLiteral("labFontPic"));

        card.setFontThumbnail(QPixmap());
        QVERIFY(pic->pixmap(Qt::ReturnByValue).isNull());

        QPixmap wide(400, 100);
        wide.fill(Qt::red);
        card.setFontThumbnail(wide);
        const QSize shown = pic->pixmap(Qt::ReturnByValue).size();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.width() <= pic->width() && shown.height() <= pic->height());
        QVERIFY(shown.width() == pic->width() || shown.height() == pic->height());
        QVERIFY(qAbs(shown.width() - 4 * shown.height()) <= 4);

        // A null picture keeps the shown one.
        card.setFontThumbnail(QStringLiteral("/nonexistent/picture.png"));
        QCOMPARE(pic->pixmap(Qt::ReturnByValue).size(), shown);
    }

    void loadingWidgetShowsTranslatedPromptAndSpinner()
    {
        JxLoadingWidget loading;
        QCOMPARE(loading.objectName(), QStringLiteral("JxLoadingWidget"));
        QVERIFY(loading.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(loading.testAttribute(Qt::WA_TranslucentBackground));
        auto* prompt = loading.findChild<QLabel*>(QStringLiteral("labPrompt"));
        QCOMPARE(prompt->text(), QStringLiteral("Loading fonts"));
        QVERIFY(prompt->wordWrap());
        auto* spinner = loading.findChild<QLabel*>(QStringLiteral("labLoading"));
        QVERIFY(spinner->movie());
        QCOMPARE(spinner->movie()->state(), QMovie::Running);
        QCOMPARE(spinner->movie()->scaledSize(), QSize(48, 48));
        QCOMPARE(spinner->movie()->currentPixmap().size(), QSize(48, 48));
        QCOMPARE(loading.findChild<QWidget*>(QStringLiteral("widget"))->styleSheet(),
                 QStringLiteral("border-radius: 10px;\nbackground-color: rgba(0, 0, 0, 76);"));

        loading.setPromptText(QStringLiteral("Please wait"));
        QCOMPARE(prompt->text(), QStringLiteral("Please wait"));
    }

    void loadingCardIsCentred_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::newRow("square") << QSize(300, 300);
        QTest::newRow("wide") << QSize(900, 400);
        QTest::newRow("tall") << QSize(260, 700);
    }

    void loadingCardIsCentred()
    {
        QFETCH(QSize, area);
        QWidget host;
        host.resize(area);
        auto* loading = new JxLoadingWidget(&host);
        loading->setGeometry(QRect(QPoint(0, 0), area));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* card = loading->findChild<QWidget*>(QStringLiteral("widgetMain"));
        QCOMPARE(card->size(), QSize(160, 160));
        const QRect onWidget(card->mapTo(loading, QPoint(0, 0)), card->size());
        QVERIFY2(qAbs(onWidget.center().x() - loading->rect().center().x()) <= 1,
                 qPrintable(QString::number(onWidget.x())));
        QVERIFY2(qAbs(onWidget.center().y() - loading->rect().center().y()) <= 1,
                 qPrintable(QString::number(onWidget.y())));
        auto* spinner = loading->findChild<QLabel*>(QStringLiteral("labLoading"));
        QCOMPARE(spinner->size(), QSize(48, 48));

        // A long prompt wraps inside the card.
        auto* prompt = loading->findChild<QLabel*>(QStringLiteral("labPrompt"));
        loading->setPromptText(QStringLiteral("Preparing the font library, this can take a little while"));
        QVERIFY(prompt->heightForWidth(160) > QFontMetrics(prompt->font()).height());
        QCoreApplication::processEvents();
        QVERIFY(prompt->width() <= 160);
    }

    void closingDeletesTheLoadingWidget()
    {
        auto* loading = new JxLoadingWidget;
        QPointer<JxLoadingWidget> guard(loading);
        QPointer<QMovie> movie(loading->findChild<QLabel*>(QStringLiteral("labLoading"))->movie());
        loading->show();
        loading->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(movie.isNull());
    }

private:
    FakeTranslator m_translator;
};

DORVIK_TEST_MAIN(TestFontCard)
#include "tst_uiparts_fontcard.moc"
