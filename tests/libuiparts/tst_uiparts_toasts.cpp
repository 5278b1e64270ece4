#include "TestSupport.h"

#include "JxToast.h"
#include "JxToastEx.h"

#include "DpiUtil.h"
#include "JxHelper.h"
#include "SysUtil.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

using namespace Jxen;

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QImage iconImage(const QString& path)
{
    return QIcon(path).pixmap(26, 26).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The darkest-against-white pixel near the top border, in the middle.
QColor borderPixel(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    QColor best = Qt::white;
    for (int y = 0; y < 3; ++y) {
        const QColor c = image.pixelColor(w->width() / 2, y);
        if (c.red() + c.green() + c.blue() < best.red() + best.green() + best.blue())
            best = c;
    }
    return best;
}

}  // namespace

class TestToasts : public QObject {
    Q_OBJECT
private:
    QWidget* m_parent = nullptr;

private slots:
    void init()
    {
        m_parent = new QWidget;
        m_parent->setGeometry(200, 100, 600, 400);
        m_parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_parent));
    }

    void cleanup()
    {
        delete m_parent;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("colour");
        QTest::newRow("success") << 1 << ":/images/success.png"
                                 << "#2CD2DB";
        QTest::newRow("info") << 2 << ":/images/info.png"
                              << "#2674F4";
        QTest::newRow("warning") << 3 << ":/images/error.png"
                                 << "#E55149";
        QTest::newRow("error") << 4 << ":/images/error.png"
                               << "#E55149";
        QTest::newRow("none") << 0 << ":/images/info.png"
                              << "#2674F4";
        QTest::newRow("unknown") << 9 << ":/images/info.png"
                                 << "#2674F4";
    }

    void kinds()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        QFETCH(QString, colour);
        QCOMPARE(JxToastEx::iconPathFor(type), icon);
        QCOMPARE(JxToastEx::borderColorFor(type), QColor(colour));
        QCOMPARE(QImage(icon).size(), QSize(26, 26));

        auto* toast = new JxToastEx(m_parent);
        toast->setContent(QStringLiteral("Saved"), JxToastEx::ToastType(type));
        QCOMPARE(iconImage(icon),
                 toast->iconLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32));
        toast->resize(300, 70);
        const QColor border = borderPixel(toast);
        const QColor want(colour);
        // Antialiased 1 px line: the pixel leans to the kind colour's hue.
        QVERIFY2(qAbs(border.hslHue() - want.hslHue()) <= 6,
                 qPrintable(QStringLiteral("%1 vs %2").arg(border.name(), want.name())));
    }

    void freshToastLooksInfo()
    {
        JxToastEx toast;
        QCOMPARE(int(toast.type()), 0);
        QCOMPARE(iconImage(QStringLiteral(":/images/info.png")),
                 toast.iconLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY(toast.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(toast.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(toast.textLabel()->styleSheet(), QStringLiteral("QLabel{font-size:16px;}"));
    }

    void sameTextKeepsWordWrap()
    {
        JxToastEx toast;
        toast.setContent(QStringLiteral("Long message"), JxToastEx::Info, true);
        QVERIFY(toast.textLabel()->wordWrap());
        toast.setContent(QStringLiteral("Long message"), JxToastEx::Info, false);
        QVERIFY(toast.textLabel()->wordWrap());
        toast.setContent(QStringLiteral("Other"), JxToastEx::Info, false);
        QVERIFY(!toast.textLabel()->wordWrap());
        QCOMPARE(toast.textLabel()->text(), QStringLiteral("Other"));
    }

    void sameKindDoesNotRepaint()
    {
        auto* toast = new JxToastEx(m_parent);
        toast->setContent(QStringLiteral("Hi"), JxToastEx::Success);
        toast->show();
        QVERIFY(QTest::qWaitForWindowExposed(toast));
        QCoreApplication::sendPostedEvents();  // pending repaints are done
        PaintCounter counter;
        toast->installEventFilter(&counter);
        const qint64 iconKey = toast->iconLabel()->pixmap(Qt::ReturnByValue).cacheKey();
        toast->setContent(QStringLiteral("Hi"), JxToastEx::Success);
        QCoreApplication::sendPostedEvents();  // a repaint asked for would happen now
        QCOMPARE(counter.paints, 0);
        QCOMPARE(toast->iconLabel()->pixmap(Qt::ReturnByValue).cacheKey(), iconKey);

        toast->setContent(QStringLiteral("Hi"), JxToastEx::Error);
        QVERIFY(testsupport::waitUntil([&] { return counter.paints > 0; }));
        QCOMPARE(int(toast->type()), 4);
        toast->removeEventFilter(&counter);
    }

    void linkPart()
    {
        JxToastEx toast;
        QVERIFY(toast.linkPart()->isHidden());
        toast.setLink(QStringLiteral("Details"), QStringLiteral("https://example.org/help"));
        QVERIFY(!toast.linkPart()->isHidden());
        QCOMPARE(toast.linkButton()->text(), QStringLiteral("Details"));
        QCOMPARE(toast.linkButton()->property("linkUrl").toString(), QStringLiteral("https://example.org/help"));
        toast.setLink(QString(), QStringLiteral("https://example.org"));
        QVERIFY(toast.linkPart()->isHidden());
        toast.setLink(QStringLiteral("Details"), QString());
        QVERIFY(toast.linkPart()->isHidden());
        toast.setLink(QStringLiteral("Again"), QStringLiteral("http://example.org"));
        QVERIFY(!toast.linkPart()->isHidden());
    }

    // A toast with an action ("The firmware could not be checked." and "Try
    // again") reads in the program's language's direction: icon, sentence,
    // then the action, from the left in English, from the right in Arabic.
    void sentenceComesBeforeItsLink_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("action");
        QTest::newRow("en") << "en_US"
                            << "The firmware could not be checked."
                            << "Try again";
        QTest::newRow("ar") << "ar_EG" << QStringLiteral("تعذّر التحقق من البرنامج الثابت.")
                            << QStringLiteral("حاول مرة أخرى");
    }

    void sentenceComesBeforeItsLink()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, action);
        QLocale::setDefault(QLocale(locale));
        auto* toast = new JxToastEx(m_parent);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        toast->setContent(text, JxToastEx::Error);
        toast->setAction(action);
        toast->showWithTimeout(8000);
        QVERIFY(QTest::qWaitForWindowExposed(toast));
        const auto span = [toast](QWidget* w) { return QRect(w->mapTo(toast, QPoint()), w->size()); };
        const QRect icon = span(toast->iconLabel());
        const QRect sentence = span(toast->textLabel());
        const QRect link = span(toast->linkButton());
        if (QLocale(locale).textDirection() == Qt::RightToLeft) {
            QVERIFY(icon.left() > sentence.right());
            QVERIFY(sentence.left() > link.right());
        } else {
            QVERIFY(icon.right() < sentence.left());
            QVERIFY(sentence.right() < link.left());
        }
        // Nothing overlaps or leaves the toast.
        QVERIFY(toast->rect().contains(icon) && toast->rect().contains(sentence) && toast->rect().contains(link));
        delete toast;
    }

    void linkClickOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/a" << true;
        QTest::newRow("http") << "http://example.org/b" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/c" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("custom handler") << "smb://server/share" << false;
        QTest::newRow("empty") << "" << false;
    }

    void linkClickOpensOnlyWebAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        const QStringList schemes{"http", "https", "file", "javascript", "smb"};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        JxToastEx toast;
        toast.linkButton()->setProperty("linkUrl", url);
        toast.linkButton()->click();
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.opened.first(), QUrl(url));
    }

    void showToastExNeedsParent()
    {
        const int before = QApplication::allWidgets().size();
        QVERIFY(!JxToast::showToastEx(QStringLiteral("x"), JxToastEx::Info, nullptr));
        QCOMPARE(QApplication::allWidgets().size(), before);
    }

    void showToastExPlacement()
    {
        QPointer<JxToastEx> toast =
            JxToast::showToastEx(QStringLiteral("Copied"), JxToastEx::Success, m_parent, false, 200);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->parentWidget(), m_parent);
        QCOMPARE(toast->pos(), m_parent->mapToGlobal(QPoint(600 / 2 - toast->width() / 2, 90)));
        // A toast without link ends as wide as its parts need.
        QCOMPARE(toast->width(), toast->layout()->minimumSize().width());
        // Its timer closes and deletes it.
        QVERIFY(toast->closeTimer()->isActive());
        toast->closeTimer()->start(0);
        QVERIFY(testsupport::waitUntil([&] { return !toast; }));
    }

    // A toast keeps clear of the widgets its window marks (the design
    // window's tool bar, the main page's controls at its top): it shows
    // below the one it would cover, below the next one where that is in the
    // way too, and at its own line where they are hidden or lie elsewhere.
    void toastKeepsClearOfMarkedWidgets_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("band");  // the kept band at the bar's top, -1: all of it
        QTest::addColumn<int>("top");
        QTest::newRow("nothing marked") << QRect() << QRect() << true << -1 << 90;
        QTest::newRow("a tool bar under the line") << QRect(0, 70, 600, 60) << QRect() << true << -1 << 138;
        QTest::newRow("and a bar below it") << QRect(0, 70, 600, 60) << QRect(100, 140, 400, 20) << true << -1 << 168;
        QTest::newRow("the bar hidden") << QRect(0, 70, 600, 60) << QRect() << false << -1 << 90;
        QTest::newRow("a bar beside the toast") << QRect(0, 70, 100, 60) << QRect() << true << -1 << 90;
        // A page filling the window whose buttons end 70 px below its top
        // (at 110): below them, not below the page.
        QTest::newRow("a page's top controls") << QRect(0, 40, 600, 400) << QRect() << true << 70 << 118;
        QTest::newRow("a page's controls above the line") << QRect(0, 0, 600, 400) << QRect() << true << 60 << 90;
        QTest::newRow("a page without controls told") << QRect(0, 40, 600, 400) << QRect() << true << 0 << 90;
    }

    void toastKeepsClearOfMarkedWidgets()
    {
        QFETCH(QRect, bar);
        QFETCH(QRect, second);
        QFETCH(bool, shown);
        QFETCH(int, band);
        QFETCH(int, top);
        for (const QRect& place : {bar, second}) {
            if (place.isNull())
                continue;
            auto* widget = new QWidget(m_parent);
            widget->setGeometry(place);
            widget->setVisible(shown);
            // Marked whole first: a later height is the one that counts.
            JxToastEx::keepClearOfToasts(widget);
            if (place == bar && band >= 0)
                JxToastEx::keepClearOfToasts(widget, band);
        }
        QPointer<JxToastEx> toast =
            JxToast::showToastEx(QStringLiteral("Machine connected"), JxToastEx::Info, m_parent, false, 200);
        QVERIFY(toast);
        QCOMPARE(toast->pos(), m_parent->mapToGlobal(QPoint(600 / 2 - toast->width() / 2, top)));
        delete toast;
    }

    // A toast stays as long as asked, or as long as its words take to read:
    // a word is gone as asked, a sentence stays some seconds (more than 3 for
    // the sentence of the help page's failure), a long text at most 10 s
    // unless more was asked; a character of Chinese says as much as two.
    void lifeLongEnoughToRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("life");
        const QString help =
            QStringLiteral("No web browser opened the help page. Its address is copied: paste it into a browser.");
        const int helpCharacters = help.size() - help.count(QLatin1Char(' '));
        QTest::newRow("a word") << "Saved" << 3000 << 3000;
        QTest::newRow("a word asked briefly") << "Copied" << 200 << 1000 + 60 * 6;
        QTest::newRow("a sentence") << help << 3000 << 1000 + 60 * helpCharacters;
        QTest::newRow("a sentence asked longer") << help << 9000 << 9000;
        QTest::newRow("Chinese") << QStringLiteral("没有浏览器打开帮助页面。地址已复制。") << 3000
                                 << 1000 + 60 * 2 * 18;
        QTest::newRow("a long text") << QString(400, QLatin1Char('x')) << 3000 << 10000;
        QTest::newRow("a long text asked longer") << QString(400, QLatin1Char('x')) << 12000 << 12000;
        QTest::newRow("nothing") << QString() << 3000 << 3000;
    }
    void lifeLongEnoughToRead()
    {
        QFETCH(QString, text);
        QFETCH(int, asked);
        QFETCH(int, life);
        QCOMPARE(JxToastEx::lifeFor(text, asked), life);
        if (life < 3000 || text.isEmpty())
            return;
        // Both kinds of toast close by that rule.
        QPointer<JxToastEx> toast = JxToast::showToastEx(text, JxToastEx::Error, m_parent, false, asked);
        QVERIFY(toast->closeTimer()->isActive());
        QCOMPARE(toast->closeTimer()->interval(), life);
        QPointer<JxToast> dark = JxToast::showToast(text, m_parent, 14, asked);
        QVERIFY(dark->closeTimer()->isActive());
        QCOMPARE(dark->closeTimer()->interval(), life);
        delete toast;
        delete dark;
    }

    // A link's words are read too.
    void linkCountsInTheLife()
    {
        auto* toast = new JxToastEx(m_parent);
        toast->setContent(QStringLiteral("Saved"), JxToastEx::Success);
        toast->setLink(QStringLiteral("Open the folder where it is kept"), QStringLiteral("https://example.com"));
        toast->showWithTimeout(1000);
        QCOMPARE(toast->closeTimer()->interval(),
                 JxToastEx::lifeFor(QStringLiteral("Saved Open the folder where it is kept"), 1000));
        QVERIFY(toast->closeTimer()->interval() > 2500);
        delete toast;
    }

    void otherStaticPlacements()
    {
        QPointer<JxToastEx> atPoint =
            JxToast::showToastEx2(QStringLiteral("Here"), JxToastEx::Info, QPoint(400, 300), m_parent, false, 5000);
        QCOMPARE(atPoint->pos(), QPoint(400 - atPoint->width() / 2, 320));
        QPointer<JxToastEx> orphan =
            JxToast::showToastEx2(QStringLiteral("Free"), JxToastEx::Info, QPoint(100, 100), nullptr, false, 5000);
        QCOMPARE(orphan->pos(), QPoint(100 - orphan->width() / 2, 120));
        delete orphan;

        QPointer<JxToastEx> inWidget =
            JxToast::showToastInCurWidget(QStringLiteral("Main"), JxToastEx::Warning, m_parent, false, 5000);
        QCOMPARE(inWidget->pos(), QPoint(200 + 300 - inWidget->width() / 2, 100 + 102));
        QCOMPARE(int(inWidget->type()), 3);
    }

    void darkToastLayout()
    {
        QPointer<JxToast> toast = JxToast::showToast(QStringLiteral("Material added"), m_parent, 14, 5000);
        QVERIFY(toast);
        QCOMPARE(toast->height(), 100);
        QCOMPARE(toast->rowLayout()->contentsMargins(), QMargins(72, 0, 72, 0));
        QVERIFY(toast->pictureLabel()->isHidden());
        QVERIFY(toast->checkButton()->isHidden());
        QVERIFY(!toast->closeButton());
        QCOMPARE(toast->backgroundColor(), QColor(36, 36, 33, 204));
        QCOMPARE(toast->contentLabel()->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));
        QCOMPARE(toast->contentLabel()->font().pixelSize(), 14);
        QCOMPARE(toast->parentWidget(), m_parent);
        QVERIFY(!toast->isWindow());

        QPixmap picture(200, 100);
        picture.fill(Qt::red);
        QPointer<JxToast> withPicture =
            JxToast::showToast(QStringLiteral("With picture"), m_parent, 14, 5000, picture, true, true);
        QCOMPARE(withPicture->height(), 100);
        QCOMPARE(withPicture->rowLayout()->contentsMargins(), QMargins(12, 12, 30, 12));
        QCOMPARE(withPicture->rowLayout()->spacing(), 24);
        QVERIFY(!withPicture->pictureLabel()->isHidden());
        QCOMPARE(withPicture->pictureLabel()->pixmap(Qt::ReturnByValue).size(),
                 QSize(200, 100).scaled(99, 75, Qt::KeepAspectRatio));
        QVERIFY(!withPicture->checkButton()->isHidden());
        QVERIFY(withPicture->closeButton());
        QCOMPARE(withPicture->closeButton()->geometry(), QRect(withPicture->width() - 32 - 10, 10, 32, 32));
    }

    void darkToastPlacement_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("parent, no point") << true << QPoint();
        QTest::newRow("parent and point") << true << QPoint(250, 40);
        QTest::newRow("point only") << false << QPoint(500, 300);
        QTest::newRow("neither") << false << QPoint();
    }

    void darkToastPlacement()
    {
        QFETCH(bool, withParent);
        QFETCH(QPoint, point);
        QWidget* parent = withParent ? m_parent : nullptr;
        QPointer<JxToast> toast =
            JxToast::showToast(QStringLiteral("Placed"), parent, 14, 5000, QPixmap(), false, false, point);
        const int w = toast->width();
        const int h = toast->height();
        QPoint expected;
        if (!point.isNull()) {
            expected = QPoint(point.x() - w / 2, point.y());
        } else if (parent) {
            expected = QPoint(600 / 2 - w / 2, 400 / 2 - h / 2);
        } else {
            const QRect area = JxHelper::getAvailableScreenRect();
            expected = QPoint(area.width() / 2 - w / 2, area.height() / 2 - h / 2);
        }
        QCOMPARE(toast->pos(), expected);
        if (!parent)
            delete toast;
    }

    void darkToastHidesAfterItsTime()
    {
        QPointer<JxToast> toast = JxToast::showToast(QStringLiteral("Brief"), m_parent, 14, 100);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->closeTimer()->interval(), JxToastEx::lifeFor(QStringLiteral("Brief"), 100));
        QSignalSpy fired(toast->closeTimer(), &QTimer::timeout);
        toast->closeTimer()->start(0);
        QVERIFY(fired.wait());
        QVERIFY(!toast->isVisible());
        QVERIFY(toast);  // hidden, released with its parent
    }

    void darkToastSetters()
    {
        JxToast toast(QStringLiteral("Text"), nullptr, 12, false, false);
        toast.setOkText(QStringLiteral("View"));
        QVERIFY(!toast.checkButton()->isHidden());
        QCOMPARE(toast.checkButton()->text(), QStringLiteral("View"));
        const qreal w = QFontMetricsF(toast.checkButton()->font()).boundingRect(QStringLiteral("View")).width();
        QCOMPARE(toast.checkButton()->width(), int(JxHelper::pointsToPixels(w)));

        toast.setContentFontSize(14);
        QCOMPARE(toast.contentLabel()->font().family(), QFont(SysUtil::getRegularSystemFont()).family());
        QCOMPARE(toast.contentLabel()->font().pointSize(), int(DpiUtil::Scaled(14)));
        toast.setContentText(QStringLiteral("New text"));
        QCOMPARE(toast.contentLabel()->text(), QStringLiteral("New text"));

        JxToast bare(nullptr);
        QVERIFY(!bare.contentLabel());
        bare.setPixmap(QPixmap(10, 10));
        bare.setContentText(QStringLiteral("ignored"));
        bare.setOkText(QStringLiteral("ignored"));
        QVERIFY(bare.testAttribute(Qt::WA_DeleteOnClose));
    }
};

DORVIK_TEST_MAIN(TestToasts)
#include "tst_uiparts_toasts.moc"
