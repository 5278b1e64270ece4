// What the home page offers a new user besides the canvas, from an empty
// home folder without the application server: Upload opens the upload page
// with a panel of its own beside it (not the home page squeezed into the
// panel), whose Home leads back; and Product mock-ups shows a logo fetched
// from its address printed on the products, each named, or says that the
// logo could not be fetched.

#include "TestSupport.h"

#include "RoadApp.h"

#include "FakeHttpServer.h"
#include "PictureData.h"
#include "UploadPageWindow.h"
#include "jxmainwindow.h"

#include <QImage>
#include <QWebEngineView>

#include <memory>

using testsupport::FakeResponse;

namespace {

QWebEngineView* mainPage()
{
    return road::RoadApp::instance().mainPage();
}

// A logo as a 16-bit PNG with alpha: a red mark on a transparent ground.
QByteArray logoPng()
{
    QImage image(80, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 6; y < 54; ++y)
        for (int x = 6; x < 74; ++x)
            image.setPixel(x, y, qRgba(210, 25, 30, 255));
    return testsupport::pngBytes(image.convertToFormat(QImage::Format_RGBA64));
}

// A click at the middle of the page's element of that id, as the pointer
// makes it (a field takes the keyboard so).
bool clickElement(const char* id)
{
    const QVariantList box =
        road::RoadApp::instance()
            .evalMainPage(QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect();"
                                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                              .arg(QLatin1String(id)))
            .toList();
    if (box.size() != 2)
        return false;
    const double zoom = mainPage()->zoomFactor();
    return road::clickAt(
        mainPage()->mapToGlobal(QPointF(box.at(0).toDouble() * zoom, box.at(1).toDouble() * zoom).toPoint()));
}

// The products the page shows, each as "caption: width", in their order.
QString shownProducts()
{
    return road::RoadApp::instance()
        .evalMainPage(
            QStringLiteral("Array.prototype.map.call(document.querySelectorAll('#mockupGallery figure'), function (f) {"
                           " var img = f.querySelector('img'); var caption = f.querySelector('figcaption');"
                           " return (caption ? caption.textContent : '') + ': '"
                           "   + (img.complete && img.getClientRects().length ? img.naturalWidth : 0); }).join(', ')"))
        .toString();
}

// The products, in English, each as the page names it beside a picture of
// 1,000 pixels across, as shownProducts() gives them.
QString productsOf(std::initializer_list<const char*> products)
{
    QStringList shown;
    for (const char* product : products)
        shown << road::shown(QLatin1String(product)) + QStringLiteral(": 1000");
    return shown.join(QStringLiteral(", "));
}

// Whether the page comes to show those products (the last seen in `last`).
bool productsShow(const QString& expected, QString* last)
{
    return testsupport::waitUntil(
        [&] {
            *last = shownProducts();
            return *last == expected;
        },
        60000);
}

}  // namespace

class TestRoadHomePage : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer logoHost;

private slots:
    void initTestCase()
    {
        QVERIFY(logoHost.listen());
        logoHost.route("GET", "/brand/logo.png", FakeResponse::bytes(logoPng(), "image/png"));
        road::RoadApp::startAsNewUser();
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.isRunning());
        QVERIFY(app.passFirstScreens(QStringLiteral("M74")));
        if (app.connectionDialogShown())
            QVERIFY(app.closeConnectionDialog());
    }

    // Upload on the home page: the upload page, and beside it a panel that
    // says where the user is, without the home page's projects or account;
    // the panel's Home shows the home page again.
    void uploadFromHomeHasItsOwnPanel()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::pageShowsText(mainPage(), road::shown(QStringLiteral("My projects"))));
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Upload"))));
        QVERIFY(testsupport::waitUntil(
            [&] { return app.window()->uploadPage() && app.window()->uploadPage()->isVisible(); }, 60000));
        const QString hint = road::shown(QStringLiteral(
            "Choose a picture or an SVG file beside this panel. Once it is ready, it goes onto the canvas."));
        QVERIFY(road::pageShowsText(mainPage(), hint));
        for (const char* homeText : {"My projects", "Sign in", "New canvas"})
            QVERIFY2(!road::pageElementRect(mainPage(), road::shown(QLatin1String(homeText))).isValid(), homeText);
        // The panel is as narrow beside the upload page as beside the canvas.
        QVERIFY2(mainPage()->width() < app.window()->width() / 3, qPrintable(QString::number(mainPage()->width())));
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Home"))));
        QVERIFY(road::pageShowsText(mainPage(), road::shown(QStringLiteral("My projects"))));
        QVERIFY(testsupport::waitUntil([&] { return !app.window()->uploadPage()->isVisible(); }, 60000));
    }

    // Product mock-ups: the logo's address typed, Show mock-ups: the five
    // products of the first set show, each named and with the logo's red
    // in the middle of its print; another set chosen shows its products;
    // an address nothing answers at says that the logo could not be fetched.
    void mockUpsShowTheLogoOnTheProducts()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Product mock-ups"))));
        QVERIFY(road::pageShowsText(mainPage(), road::shown(QStringLiteral("Your logo on products"))));
        QVERIFY(clickElement("mockupAddress"));
        road::typeText(logoHost.url(QStringLiteral("/brand/logo.png")).toString());
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Show mock-ups"))));
        QString last;
        QVERIFY2(productsShow(productsOf({"Bag", "Tumbler", "Pillow", "T-shirt", "Phone case"}), &last),
                 qPrintable(last));
        QCOMPARE(logoHost.requests("GET", "/brand/logo.png").size(), 1);
        // The bag's print: its box is 370 x 300 at (307, 469) of the photo.
        const QString bag =
            app.evalMainPage(QStringLiteral("document.querySelector('#mockupGallery img').getAttribute('src')"))
                .toString();
        const QImage picture =
            QImage::fromData(QByteArray::fromBase64(bag.mid(bag.indexOf(',') + 1).toLatin1()), "PNG");
        const QColor middle = picture.pixelColor(307 + 185, 469 + 150);
        QVERIFY2(middle.red() > middle.green() + 80 && middle.red() > middle.blue() + 80, qPrintable(middle.name()));

        // Another set of products.
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Card and notebook"))));
        QVERIFY(road::clickPageText(mainPage(), road::shown(QStringLiteral("Show mock-ups"))));
        const QString cardAndNotebook = productsOf({"Card", "Notebook"});
        QVERIFY2(productsShow(cardAndNotebook, &last), qPrintable(last));

        // A host that answers nothing.
        quint16 closedPort = 0;
        {
            testsupport::FakeHttpServer gone;
            QVERIFY(gone.listen());
            closedPort = gone.port();
        }
        QVERIFY(clickElement("mockupAddress"));
        road::pressKey(Qt::Key_A, Qt::ControlModifier);
        road::typeText(QStringLiteral("http://127.0.0.1:%1/brand/logo.png").arg(closedPort));
        road::pressKey(Qt::Key_Return);
        QVERIFY(road::pageShowsText(
            mainPage(), road::shown(QStringLiteral("The logo could not be fetched. Check the address and your network "
                                                   "connection, then try again."))));
        // The pictures of the logo that was fetched stay.
        QCOMPARE(shownProducts(), cardAndNotebook);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadHomePage)
#include "tst_road_home_page.moc"
