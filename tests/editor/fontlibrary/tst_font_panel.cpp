// The font panel against the fake server: start-up with the replies in
// either order, tabs and search, style tags, paging, the answers of the
// model, bookmarks, the selected font, window behaviour, the card grid and
// analytics, the recently used file, and applying a font (cache decision,
// reply handling, cache check, download road, default fonts).

#include "BusyWorkers.h"
#include "FontTestSupport.h"
#include "FontNames.h"
#include "CSVGParse/ProjectNodes.h"

#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxFontCard.h"
#include "JxFontStyleTagButton.h"
#include "JxTrack.h"
#include "TrackRecorder.h"
#include "WorkerThreadEnd.h"
#include "JxUnderlineCheckableButton.h"
#include "jxfont_view.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QDataStream>
#include <QDate>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QMovie>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>
#include <QStackedWidget>
#include <QThread>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;
using KeyMap = QMap<QString, QString>;

namespace {

const QString kFilterPath = QStringLiteral("/materialGroup/queryList");
const QString kPagePath = QStringLiteral("/font/app/queryPage");
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

QByteArray envelopeOf(const QJsonValue& data, bool ok = true)
{
    return QJsonDocument(QJsonObject{{"ok", ok}, {"code", ok ? 0 : 500}, {"msg", "m"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

QJsonObject fontJson(const QString& id, const QString& name = QString(), int inBookmark = 0)
{
    return QJsonObject{{"id", id},
                       {"name", name.isEmpty() ? "Font " + id : name},
                       {"inBookmark", inBookmark},
                       {"updateTime", "2024-05-01 10:00:00"}};
}

QByteArray pageOf(int first, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(fontJson(QString::number(first + i)));
    return envelopeOf(QJsonObject{{"list", list}});
}

QByteArray groupsReply(const QJsonArray& groups)
{
    return envelopeOf(groups);
}

QJsonArray languageGroup()
{
    return QJsonArray{QJsonObject{
        {"groupId", 2},
        {"groupType", "supportLangList"},
        {"childList", QJsonArray{QJsonObject{{"id", 21}, {"groupId", 2}, {"localClassificationName", "English"}},
                                 QJsonObject{{"id", 22}, {"groupId", 2}, {"localClassificationName", "中文简体"}}}}}};
}

QJsonObject bodyOf(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QString pageName(JxFontWidget& panel)
{
    return panel.cardStack()->currentWidget()->objectName();
}

QList<Jxen::JxFontCard*> cardsOf(QGridLayout* grid)
{
    QList<Jxen::JxFontCard*> cards;
    for (int i = 0; i < grid->count(); ++i)
        if (auto* card = qobject_cast<Jxen::JxFontCard*>(grid->itemAt(i)->widget()))
            cards.append(card);
    return cards;
}

void pressCard(Jxen::JxFontCard* card)
{
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
}

// Counts the close events a widget receives.
struct CloseCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

// The tracked events as "name:json", in order.
QStringList trackedEvents()
{
    QStringList events;
    for (const std::string& call : testsupport::TrackRecorder::calls()) {
        const QString text = QString::fromStdString(call);
        if (text.startsWith("trackEvent:"))
            events << text.mid(int(strlen("trackEvent:")));
    }
    return events;
}

JxFontModel::FontMaterialInfo recent(const QString& id, const QString& date)
{
    JxFontModel::FontMaterialInfo info;
    info.id = id;
    info.name = "Font " + id;
    info.lastUsedDate = date;
    return info;
}

}  // namespace

class TestFontPanel : public QObject {
    Q_OBJECT

    // A panel whose catalogue cannot be loaded (the server drops its
    // requests), once it lists the computer's fonts; null if it does not.
    std::unique_ptr<JxFontWidget> offlinePanel()
    {
        m_server.route("POST", kFilterPath, FakeResponse::dropped());
        m_server.route("POST", kPagePath, FakeResponse::dropped());
        auto panel = std::make_unique<JxFontWidget>();
        QSignalSpy network(panel.get(), &JxFontWidget::networkError);
        QListWidget* list = panel->localFontList();
        if (!testsupport::waitUntil([&] { return network.count() >= 1 && list && list->count() > 1; }))
            return nullptr;
        return panel;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        CCosManager::instance()->setPreUrl(m_server.url("/cos/").toString());
        CCosManager::instance()->setCosTempSecret("sid", "secret", "session", 0);
        m_font = fonttest::testFontBytes();
        QVERIFY(!m_font.isEmpty());
    }

    void init()
    {
        fonttest::clearCache();
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/recently used");
        m_server.clearRoutes();
        m_server.clearRequests();
        m_account.clear();
        JxFontWidget::host().loginAccount = [this] { return m_account; };
        JxFontWidget::host().showLoginView = [this] { ++m_loginViews; };
        JxFontWidget::host().maskShown = [this] { return m_mask; };
        JxFontWidget::host().interfaceLanguage = [this] { return m_language; };
        m_loginViews = 0;
        m_mask = false;
        m_language = 3;
        JxFontWidget::clearFilterData();
        Jxen::JxAccountManager::Instance()->setAccountToken("account-token");
        testsupport::TrackRecorder::clear();
    }

    void cleanup() { Jxen::setProgramEnded(false); }

    // ---- Start-up ----------------------------------------------------------------------

    void startUpWithTheAllPageFirst()
    {
        m_language = 1;
        FakeResponse groups = FakeResponse::json(groupsReply(languageGroup()));
        groups.delayMs = 300;
        m_server.route("POST", kFilterPath, groups);
        m_server.route("POST", kPagePath, FakeResponse::json(pageOf(1, 3)));
        JxFontWidget panel;
        QCOMPARE(panel.height(), JxFontWidget::kBaseHeight);
        QCOMPARE(pageName(panel), QString("pageLoading"));
        QVERIFY(panel.findChild<QLabel*>("labLoading")->movie()->isValid());
        QVERIFY(!panel.statusStack()->isVisibleTo(&panel));
        QVERIFY(panel.loadingOverlay());
        QCOMPARE(panel.currentTab(), 0);
        QVERIFY(panel.tabButtons().at(0)->isChecked());
        QTRY_COMPARE(pageName(panel), QString("pageAll"));
        QCOMPARE(panel.currentTab(), 1);
        // The groups arrive next: the English default and the All list again.
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 2);
        QTRY_VERIFY(!panel.loadingOverlay());
        const auto pages = m_server.requests("POST", kPagePath);
        QVERIFY(!bodyOf(pages.at(0)).contains("supportLangIdList"));
        QCOMPARE(bodyOf(pages.at(1)).value("supportLangIdList").toArray(), QJsonArray{21});
        QCOMPARE(JxFontWidget::m_languageIds, QSet<int>{21});
        QTRY_COMPARE(cardsOf(panel.grid(1)).size(), 3);
    }

    void startUpWithTheGroupsFirst()
    {
        m_language = 7;
        m_server.route("POST", kFilterPath, FakeResponse::json(groupsReply(languageGroup())));
        FakeResponse page = FakeResponse::json(pageOf(1, 2));
        page.delayMs = 300;
        m_server.route("POST", kPagePath, page);
        JxFontWidget panel;
        QTRY_COMPARE(pageName(panel), QString("pageAll"));
        QCOMPARE(panel.currentTab(), 1);
        QTRY_VERIFY(!panel.loadingOverlay());
        // The request made while the first was in flight was dropped; the
        // shown list has no language filter.
        const auto pages = m_server.requests("POST", kPagePath);
        QCOMPARE(pages.size(), 1);
        QVERIFY(!bodyOf(pages.at(0)).contains("supportLangIdList"));
        QCOMPARE(JxFontWidget::m_languageIds, QSet<int>{22});
        QCOMPARE(cardsOf(panel.grid(1)).size(), 2);
    }

    // ---- Tabs and search ---------------------------------------------------------------------

    void searchKeywordFollowsTheEdit()
    {
        JxFontWidget& panel = readyPanel();
        m_server.clearRequests();
        panel.searchEdit()->setText("Serif");  // typing alone sends nothing
        QCOMPARE(panel.searchKeyword(), QString("Serif"));
        QVERIFY(panel.clearButton()->isVisibleTo(&panel));
        QCOMPARE(m_server.requestCount(), 0);
        panel.tabButtons().at(1)->setChecked(true);
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 1);
        QJsonObject body = bodyOf(m_server.requests("POST", kPagePath).at(0));
        QCOMPARE(body.value("localName").toString(), QString("Serif"));
        QCOMPARE(body.value("myStuff").toArray(), QJsonArray{0});
        QTRY_VERIFY(!panel.loadingOverlay());

        panel.clearButton()->click();  // clearing sends nothing
        QVERIFY(panel.searchKeyword().isEmpty());
        QVERIFY(!panel.clearButton()->isVisibleTo(&panel));
        QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
        QCOMPARE(m_server.requests("POST", kPagePath).size(), 1);
        panel.searchButton()->click();
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 2);
        QVERIFY(!bodyOf(m_server.requests("POST", kPagePath).at(1)).contains("localName"));
        delete &panel;
    }

    void recentlyTabIsLocal()
    {
        JxFontWidget& panel = readyPanel();
        m_server.clearRequests();
        panel.tabButtons().at(2)->setChecked(true);
        QCOMPARE(panel.currentTab(), 3);
        QCOMPARE(pageName(panel), QString("pageNodata"));
        QVERIFY(!panel.filterButton()->isVisibleTo(&panel));
        QVERIFY(!panel.searchEdit()->isEnabled());
        QVERIFY(!panel.searchButton()->isEnabled());
        QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
        QCOMPARE(m_server.requests("POST", kPagePath).size(), 0);
        delete &panel;
    }

    // ---- Style tags ------------------------------------------------------------------------------

    void styleTagsFitTheRow_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("short") << QStringList{"A", "B", "C"};
        QTest::newRow("many") << QStringList{"Regular",   "Bold",  "Italic", "Light", "Medium",
                                             "Condensed", "Black", "Thin",   "Wide",  "Heavy"};
        QTest::newRow("long names") << QStringList{"Extra condensed", "Semi expanded", "Ultra expanded", "Hairline"};
    }

    void styleTagsFitTheRow()
    {
        QFETCH(QStringList, names);
        JxFontWidget& panel = readyPanel();
        JxFontModel::FontGroupInfo group;
        group.groupType = "fontStyleIdList";
        for (int i = 0; i < names.size(); ++i)
            group.childList.append({100 + i, names.at(i)});
        panel.initStyleTags({group});
        // The widths of the tags as the tag button makes them.
        int expected = 0;
        int used = 0;
        for (const QString& name : names) {
            Jxen::JxFontStyleTagButton probe;
            probe.setText(name);
            if (used + probe.width() + 99 > 518)
                break;
            used += probe.width() + 10;
            ++expected;
        }
        QCOMPARE(panel.styleTagButtons().size(), expected);
        QCOMPARE(bool(panel.moreButton()), expected < names.size());
        QCOMPARE(panel.height(), JxFontWidget::kBaseHeight + JxFontWidget::kStyleRowHeight);
        delete &panel;
    }

    void singleStyleOptionGivesNoRowAndALowPopup()
    {
        JxFontWidget& panel = readyPanel();
        JxFontModel::FontGroupInfo group;
        group.groupType = "fontStyleIdList";
        group.childList.append({5, "Bold"});
        panel.initStyleTags({group});
        QCOMPARE(panel.styleTagButtons().size(), 0);
        QCOMPARE(panel.height(), JxFontWidget::kBaseHeight);
        panel.show();
        panel.showFilter(false);
        QVERIFY(panel.filterPopup());
        QCOMPARE(panel.filterPopup()->height(), 364);
        const QPoint corner = panel.mapToGlobal(QPoint(panel.width(), panel.height()));
        QCOMPARE(panel.filterPopup()->geometry().bottomRight() + QPoint(1, 1), corner - QPoint(2, 2));
        delete &panel;
    }

    void togglingATagFiltersAndReloads()
    {
        JxFontWidget& panel = readyPanel();
        JxFontModel::FontGroupInfo group;
        group.groupType = "fontStyleIdList";
        group.childList = {{7, "Bold"}, {8, "Thin"}};
        emit panel.model()->updateFilterInfo({group});
        QTRY_VERIFY(!panel.loadingOverlay() && !panel.model()->isBusy());
        m_server.clearRequests();
        panel.styleTagButtons().at(1)->click();
        QCOMPARE(JxFontWidget::m_styleIds, QSet<int>{8});
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 1);
        QCOMPARE(bodyOf(m_server.requests("POST", kPagePath).at(0)).value("fontStyleIdList").toArray(), QJsonArray{8});
        QCOMPARE(bodyOf(m_server.requests("POST", kPagePath).at(0)).value("pageNum").toInt(), 1);
        QTRY_VERIFY(!panel.loadingOverlay());
        panel.styleTagButtons().at(1)->click();
        QVERIFY(JxFontWidget::m_styleIds.isEmpty());
        QTRY_VERIFY(!panel.loadingOverlay());

        // A confirmed popup replaces the sets and re-checks the tags.
        panel.show();
        panel.showFilter(true);
        QCOMPARE(panel.filterPopup()->height(), 400);
        QVERIFY(!panel.filterPopup()->styleBoxes().isEmpty());
        panel.filterPopup()->styleBoxes().at(0)->click();
        panel.filterPopup()->okButton()->click();
        QCOMPARE(JxFontWidget::m_styleIds, QSet<int>{7});
        QVERIFY(panel.styleTagButtons().at(0)->isChecked());
        QVERIFY(panel.isVisible());
        delete &panel;
    }

    // ---- Paging and model answers ----------------------------------------------------------------

    void pagingStopsAfterAShortPage()
    {
        m_server.route("POST", kFilterPath, FakeResponse::json(groupsReply({})));
        m_server.route("POST", kPagePath, [](const RecordedRequest& request) {
            const int pageNum = QJsonDocument::fromJson(request.body).object().value("pageNum").toInt();
            return FakeResponse::json(pageOf(pageNum * 100, pageNum < 3 ? 10 : 4));
        });
        JxFontWidget panel;
        panel.show();
        settle(panel);
        QTRY_COMPARE(cardsOf(panel.grid(1)).size(), 10);
        const int firstRequests = m_server.requests("POST", kPagePath).size();
        for (int round = 0; round < 4; ++round) {
            QScrollBar* bar = panel.scrollArea(1)->verticalScrollBar();
            QTRY_VERIFY(bar->maximum() > 0);
            const int before = m_server.requests("POST", kPagePath).size();
            bar->setValue(bar->maximum());
            if (panel.isLastPageReached()) {
                QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
                QCOMPARE(m_server.requests("POST", kPagePath).size(), before);
                break;
            }
            QVERIFY(panel.statusStack()->isVisibleTo(&panel));
            QCOMPARE(panel.height(), JxFontWidget::kBaseHeight + JxFontWidget::kStatusRowHeight);
            QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), before + 1);
            QTRY_VERIFY(!panel.loadingOverlay());
            bar->setValue(0);
        }
        // Pages 2 and 3 were fetched, page 3 was short: no page 4.
        const auto pages = m_server.requests("POST", kPagePath);
        QCOMPARE(pages.size(), firstRequests + 2);
        QCOMPARE(bodyOf(pages.last()).value("pageNum").toInt(), 3);
        QCOMPARE(cardsOf(panel.grid(1)).size(), 24);
        QCOMPARE(panel.pageNumber(), 4);
        QVERIFY(!panel.statusStack()->isVisibleTo(&panel));

        // A fresh request pages again from 1.
        panel.searchButton()->click();
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), firstRequests + 3);
        QTRY_VERIFY(!panel.isLastPageReached());
    }

    void modelAnswersDriveThePages_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("networkErrors");
        QTest::newRow("records") << pageOf(1, 2) << false << "pageAll" << 0;
        QTest::newRow("no records") << pageOf(1, 0) << false << "pageNodata" << 0;
        QTest::newRow("not ok") << envelopeOf(QJsonObject{}, false) << false << "pageNodata" << 0;
        QTest::newRow("transport error") << QByteArray() << true << "pageEmpty" << 0;
    }

    void modelAnswersDriveThePages()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(QString, page);
        QFETCH(int, networkErrors);
        m_server.route("POST", kFilterPath, FakeResponse::json(groupsReply({})));
        FakeResponse answer = drop ? FakeResponse::dropped() : FakeResponse::json(reply);
        answer.delayMs = 50;
        m_server.route("POST", kPagePath, answer);
        if (drop)
            QTest::ignoreMessage(QtWarningMsg, "update card info failed");
        JxFontWidget panel;
        QSignalSpy network(&panel, &JxFontWidget::networkError);
        QTRY_COMPARE(pageName(panel), page);
        QTRY_VERIFY(!panel.loadingOverlay());
        QVERIFY(panel.searchEdit()->isEnabled());
        QCOMPARE(network.count(), networkErrors);
    }

    void filterTransportErrorShowsTheRetryPage()
    {
        m_server.route("POST", kFilterPath, FakeResponse::dropped());
        FakeResponse page = FakeResponse::json(pageOf(1, 1));
        m_server.route("POST", kPagePath, page);
        JxFontWidget panel;
        QSignalSpy network(&panel, &JxFontWidget::networkError);
        QTRY_COMPARE(network.count(), 1);
        QTRY_VERIFY(!panel.loadingOverlay());
        // The page reply may land either side of the error; wait for both.
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 1);
        QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
        m_server.route("POST", kFilterPath, FakeResponse::json(groupsReply({})));
        panel.cardStack()->setCurrentWidget(panel.page("pageEmpty"));
        emit panel.tryAgainLabel()->linkActivated("link1");
        QCOMPARE(pageName(panel), QString("pageLoading"));
        QTRY_COMPARE(m_server.requests("POST", kFilterPath).size(), 2);
        QTRY_COMPARE(m_server.requests("POST", kPagePath).size(), 2);
    }

    // Without the catalogue the panel lists the computer's fonts, each name
    // in its own font where that font writes letters; a symbol or dingbat
    // font (its letters are pictures) is listed in the list's own font, so
    // its name can be read.
    void localFontNamesCanBeRead()
    {
        const std::unique_ptr<JxFontWidget> panel = offlinePanel();
        QVERIFY(panel);
        QListWidget* list = panel->localFontList();
        const QFontDatabase database;
        int ownFont = 0;
        QStringList unreadable;
        for (int i = 1; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const bool symbols = database.writingSystems(item->text()).contains(QFontDatabase::Symbol);
            const bool inItsFont = item->data(Qt::FontRole).isValid();
            ownFont += inItsFont ? 1 : 0;
            if (symbols && inItsFont)
                unreadable << item->text();
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
        QVERIFY(ownFont > 0);
    }

    // Without the catalogue the search finds the computer's fonts: the name
    // typed (in other case, with Enter) leaves the rows whose name holds it,
    // and the list follows the text as it changes; an empty search shows
    // every row again.
    void searchFindsTheComputersFontsWhileOffline()
    {
        const std::unique_ptr<JxFontWidget> panel = offlinePanel();
        QVERIFY(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QListWidget* list = panel->localFontList();
        const auto shownRows = [list] {
            QStringList rows;
            for (int i = 0; i < list->count(); ++i)
                if (!list->item(i)->isHidden())
                    rows << list->item(i)->text();
            return rows;
        };
        const QStringList all = shownRows();
        const QString wanted = list->item(list->count() - 1)->text();
        QStringList matching;
        for (const QString& row : all)
            if (row.contains(wanted, Qt::CaseInsensitive))
                matching << row;

        QTest::keyClicks(panel->searchEdit(), wanted.toLower());
        QTest::keyClick(panel->searchEdit(), Qt::Key_Return);
        QTRY_VERIFY(panel->searchEdit()->isEnabled());
        QTRY_COMPARE(pageName(*panel), QString("pageEmpty"));
        QCOMPARE(shownRows(), matching);
        QVERIFY(matching.size() < all.size());

        panel->searchEdit()->setText(QStringLiteral("no font is called so"));
        QVERIFY(shownRows().isEmpty());
        panel->searchEdit()->clear();
        QCOMPARE(shownRows(), all);
    }

    // A family installed from two foundries, which Qt names once per
    // foundry ("Z003 [urw]", "Z003 [UKWN]"), is one row under its own name;
    // the font the row applies is found again when a design names it, and so
    // are the names with a foundry that designs saved before.
    void computerFontsAreListedOncePerFamily()
    {
        const std::unique_ptr<JxFontWidget> panel = offlinePanel();
        QVERIFY(panel);
        QListWidget* list = panel->localFontList();
        QStringList rows;
        for (int i = 1; i < list->count(); ++i)
            rows << list->item(i)->text();
        QStringList unique = rows;
        QCOMPARE(unique.removeDuplicates(), 0);

        const QStringList withFoundry =
            QFontDatabase().families().filter(QRegularExpression(QStringLiteral(" \\[[^\\]]+\\]$")));
        if (withFoundry.isEmpty())
            QSKIP("no font of this computer comes from two foundries");
        const QString name = fontnames::withoutFoundry(withFoundry.first());
        QVERIFY(name != withFoundry.first());
        for (const QString& family : withFoundry) {
            QVERIFY2(!rows.contains(family), qPrintable(family));
            QVERIFY2(fontnames::isInstalledFamily(family), qPrintable(family));
        }
        const int row = rows.indexOf(name) + 1;
        QVERIFY2(row > 0, qPrintable(name));
        QSignalSpy applied(panel.get(), &JxFontWidget::sig_fontData);
        emit list->itemClicked(list->item(row));
        QCOMPARE(applied.count(), 1);
        const QString family = applied.at(0).at(2).toString();
        QCOMPARE(applied.at(0).at(1).toString(), ProjectJson::systemFontId(family));
        QVERIFY2(fontnames::isInstalledFamily(family), qPrintable(family));
        QCOMPARE(fontnames::withoutFoundry(QFontInfo(QFont(family)).family()), name);
        QVERIFY(!fontnames::isInstalledFamily(QStringLiteral("No Such Family Here")));
    }

    void familyWithoutFoundry_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("name");
        QTest::newRow("foundry") << "Z003 [urw]"
                                 << "Z003";
        QTest::newRow("unknown foundry") << "Z003 [UKWN]"
                                         << "Z003";
        QTest::newRow("words and foundry") << "DejaVu Sans [PfEd]"
                                           << "DejaVu Sans";
        QTest::newRow("no foundry") << "DejaVu Sans"
                                    << "DejaVu Sans";
        QTest::newRow("brackets alone") << "[urw]"
                                        << "[urw]";
        QTest::newRow("brackets inside") << "Font [a] b"
                                         << "Font [a] b";
    }

    void familyWithoutFoundry()
    {
        QFETCH(QString, family);
        QFETCH(QString, name);
        QCOMPARE(fontnames::withoutFoundry(family), name);
        // The tool bar names a text's font so too.
        QCOMPARE(fontnames::displayName(family), name);
    }

    // ---- Bookmarks -----------------------------------------------------------------------------------

    void bookmarkOutcomes_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("fail");
        QTest::newRow("signed in, ok") << "ann" << false;
        QTest::newRow("signed in, transport error") << "ann" << true;
        QTest::newRow("signed out") << "" << false;
    }

    void bookmarkOutcomes()
    {
        QFETCH(QString, account);
        QFETCH(bool, fail);
        m_account = account;
        JxFontWidget& panel = readyPanel(3);
        panel.show();
        m_server.route("POST", "/materialBookmark/collect",
                       fail ? FakeResponse::dropped() : FakeResponse::json(envelopeOf(QJsonValue())));
        Jxen::JxFontCard* card = cardsOf(panel.grid(1)).at(1);
        QTest::mouseClick(card->findChild<QPushButton*>("btnChangeCollect"), Qt::LeftButton);
        if (account.isEmpty()) {
            QVERIFY(!card->isFontCollected());
            QVERIFY(!panel.isVisible());
            QCOMPARE(m_loginViews, 1);
            QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
            QCOMPARE(m_server.requests("POST", "/materialBookmark/collect").size(), 0);
            delete &panel;
            return;
        }
        QTRY_VERIFY(panel.toast());
        QVERIFY(!m_server.requests("POST", "/materialBookmark/collect").isEmpty());
        QCOMPARE(card->isFontSelectedReal(), !fail);
        QCOMPARE(card->isFontCollected(), !fail);
        QCOMPARE(panel.toast()->textLabel()->text(),
                 fail ? QString("cut_FavoritesFailed") : QString("cut_FavoritesSuccess"));
        // All tab: the mark event went out before the request.
        QCOMPARE(trackedEvents().size(), 1);
        QVERIFY(trackedEvents().at(0).startsWith("PCResourceMark:"));
        // The toast keeps the panel open on deactivation.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&panel, &deactivate);
        QVERIFY(panel.isVisible());
        delete &panel;
    }

    // ---- Selected font, window -------------------------------------------------------------------------

    void selectedFontIdMarksCardsOnCardPagesOnly()
    {
        JxFontWidget& panel = readyPanel(3);
        panel.setSelectedFontId("2");
        const auto cards = cardsOf(panel.grid(1));
        QCOMPARE(cards.at(0)->isFontSelected(), false);
        QCOMPARE(cards.at(1)->isFontSelected(), true);
        QVERIFY(!panel.currentCard());
        panel.cardStack()->setCurrentWidget(panel.page("pageEmpty"));
        panel.setSelectedFontId("3");
        QCOMPARE(panel.selectedFontId(), QString("3"));
        QCOMPARE(cards.at(1)->isFontSelected(), true);
        QCOMPARE(cards.at(2)->isFontSelected(), false);
        delete &panel;
    }

    void dragOnlyFromTheTitleArea_data()
    {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<bool>("drags");
        QTest::newRow("y 40") << 40.0 << true;
        QTest::newRow("y 40.4 rounds to 40") << 40.4 << true;
        QTest::newRow("y 41") << 41.0 << false;
    }

    void dragOnlyFromTheTitleArea()
    {
        QFETCH(qreal, y);
        QFETCH(bool, drags);
        JxFontWidget& panel = readyPanel();
        panel.move(100, 100);
        panel.show();
        const QPoint start = panel.pos();
        const QPointF local(50, y);
        QMouseEvent press(QEvent::MouseButtonPress, local, panel.mapToGlobal(local.toPoint()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &press);
        const QPoint to = panel.mapToGlobal(local.toPoint()) + QPoint(30, 20);
        QMouseEvent move(QEvent::MouseMove, local + QPointF(30, 20), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &move);
        QCOMPARE(panel.pos(), drags ? start + QPoint(30, 20) : start);
        delete &panel;
    }

    void escapeAndCloseButtonHide()
    {
        JxFontWidget& panel = readyPanel();
        panel.show();
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!panel.isVisible());
        panel.show();
        panel.closeButton()->click();
        QVERIFY(!panel.isVisible());
        panel.show();
        QVERIFY(panel.isVisible());
        delete &panel;
    }

    void deactivationRules()
    {
        JxFontWidget& panel = readyPanel();
        QEvent deactivate(QEvent::WindowDeactivate);
        QEvent activate(QEvent::WindowActivate);
        panel.show();
        QCoreApplication::sendEvent(&panel, &deactivate);
        QVERIFY(!panel.isVisible());

        panel.show();
        m_mask = true;  // a font is loading under the main window's mask
        QVERIFY(QCoreApplication::sendEvent(&panel, &deactivate));
        QVERIFY(panel.isVisible());
        m_mask = false;

        // Popup open: the panel stays.
        panel.showFilter(false);
        QCoreApplication::sendEvent(&panel, &deactivate);
        QVERIFY(panel.isVisible());
        QCoreApplication::sendEvent(panel.filterPopup(), &deactivate);
        panel.hide();

        // Closing the popup without OK closes the panel unless the panel was
        // activated again meanwhile (window activation is driven here).
        CloseCounter closes;
        panel.installEventFilter(&closes);
        panel.showFilter(false);
        QCoreApplication::sendEvent(panel.filterPopup(), &deactivate);
        QCOMPARE(closes.count, 1);
        panel.showFilter(false);
        QCoreApplication::sendEvent(&panel, &activate);
        QCoreApplication::sendEvent(panel.filterPopup(), &deactivate);
        QCOMPARE(closes.count, 1);
        // OK never closes the panel.
        panel.showFilter(false);
        panel.filterPopup()->okButton()->click();
        QCOMPARE(closes.count, 1);
        delete &panel;
    }

    // ---- Cards, choosing, analytics --------------------------------------------------------------------

    void gridContinuesAcrossPagesAndReportsPositions()
    {
        JxFontWidget& panel = readyPanel(10);
        panel.initFontCardsAll(JxFontModel::parsePageReply(pageOf(11, 10)));
        QGridLayout* grid = panel.grid(1);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        Jxen::JxFontCard* first = nullptr;
        for (Jxen::JxFontCard* card : cardsOf(grid))
            if (card->property("materialId").toString() == "11")
                first = card;
        QVERIFY(first);
        grid->getItemPosition(grid->indexOf(first), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 3);
        QCOMPARE(column, 1);
        QCOMPARE(first->size(), QSize(145, 96));
        QCOMPARE(first->property("updateTime").toString(), QString("2024-05-01 10:00:00"));
        QCOMPARE(first->property("sourceMaterialName").toString(), QString("Font 11"));

        m_server.route("POST", kQueryPath, FakeResponse::json(envelopeOf(QJsonObject{}, false)));
        testsupport::TrackRecorder::clear();
        pressCard(first);
        QCOMPARE(panel.currentCard(), first);
        QCOMPARE(panel.selectedFontId(), QString("11"));
        const QStringList events = trackedEvents();
        QCOMPARE(events.size(), 2);
        QVERIFY(events.at(0).startsWith("PCAddToCanvas:"));
        QVERIFY(events.at(1).startsWith("PCResourceClick:"));
        const QJsonObject properties = QJsonDocument::fromJson(events.at(1).section(':', 1).toUtf8()).object();
        bool registered = false;
        for (const std::string& call : testsupport::TrackRecorder::calls())
            registered =
                registered
                || (call.rfind("registerCommonProperties:", 0) == 0 && call.find("dorpc00003") != std::string::npos
                    && call.find("canvas") != std::string::npos);
        QVERIFY(registered);
        QCOMPARE(properties.value("position").toInt(), 11);
        QCOMPARE(properties.value("resource_id").toString(), QString("11"));
        QCOMPARE(properties.value("resource_type").toString(), QString("字体"));
        QCOMPARE(properties.value("first_entry").toString(), QString("画布"));

        // The recently used list holds the font, dated today, at the front.
        QCOMPARE(panel.recentlyUsed().size(), 1);
        QCOMPARE(panel.recentlyUsed().at(0).id, QString("11"));
        QCOMPARE(panel.recentlyUsed().at(0).lastUsedDate, QDate::currentDate().toString("yyyy-MM-dd"));

        // Another choice unselects the previous card; the same again keeps one entry.
        Jxen::JxFontCard* second = cardsOf(grid).at(0);
        pressCard(second);
        QVERIFY(!first->isFontSelected());
        pressCard(first);
        QCOMPARE(panel.recentlyUsed().size(), 2);
        QCOMPARE(panel.recentlyUsed().at(0).id, QString("11"));
        // Pressing the only selected card keeps it selected.
        pressCard(first);
        QVERIFY(first->isFontSelected());
        QTRY_COMPARE(m_server.requests("POST", kQueryPath).size(), 3);
        delete &panel;
    }

    void choosingOnTheRecentlyTabLeavesTheList()
    {
        JxFontWidget& panel = readyPanel(2);
        m_server.route("POST", kQueryPath, FakeResponse::json(envelopeOf(QJsonObject{}, false)));
        pressCard(cardsOf(panel.grid(1)).at(0));
        pressCard(cardsOf(panel.grid(1)).at(1));
        QCOMPARE(panel.recentlyUsed().size(), 2);
        panel.tabButtons().at(2)->setChecked(true);
        QCOMPARE(pageName(panel), QString("pageRecently"));
        const auto cards = cardsOf(panel.grid(3));
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.at(0)->property("materialId").toString(), QString("2"));
        QVERIFY(cards.at(0)->property("updateTime").toString().isEmpty());  // not stored
        testsupport::TrackRecorder::clear();
        pressCard(cards.at(1));
        QCOMPARE(panel.recentlyUsed().at(0).id, QString("2"));
        QVERIFY(trackedEvents().isEmpty());
        delete &panel;
    }

    void previewsOnlyOverTheWebAndCapped()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_server.route("GET", "/p/small.png", FakeResponse::bytes(png, "image/png"));
        m_server.route("GET", "/p/huge.png",
                       FakeResponse::bytes(png + QByteArray(int(JxFontWidget::kMaxPreviewBytes), '\0'), "image/png"));
        JxFontWidget& panel = readyPanel();
        QVector<JxFontModel::FontMaterialInfo> records(3);
        records[0].id = "1";
        records[0].wrapLineThumbnailFileUrl = m_server.url("/p/small.png").toString();
        records[1].id = "2";
        records[1].wrapLineThumbnailFileUrl = QStringLiteral("file:///etc/hosts");
        records[2].id = "3";
        records[2].wrapLineThumbnailFileUrl = m_server.url("/p/huge.png").toString();
        panel.initFontCardsAll(records);
        const auto cards = cardsOf(panel.grid(1));
        const auto picture = [](Jxen::JxFontCard* card) {
            return card->findChild<QLabel*>("labFontPic")->pixmap(Qt::ReturnByValue);
        };
        QTRY_VERIFY(!picture(cards.at(0)).isNull());
        QTRY_COMPARE(m_server.requests("GET", "/p/huge.png").size(), 1);
        // Its answer handled, the large picture was refused.
        QVERIFY(testsupport::waitForClientsQuiet({&panel, panel.model()}, 0));
        QVERIFY(picture(cards.at(2)).isNull());
        QVERIFY(!picture(cards.at(1)).isNull());  // the empty-preview picture
        QCOMPARE(m_server.requestCount(), 2);     // nothing asked for the file address
        delete &panel;
    }

    // ---- Recently used file ----------------------------------------------------------------------------------

    void recentFileLocationAndPruning()
    {
        m_account = "ann/../x";
        const QString folder = JxFontWidget::recentFolder();
        QCOMPARE(QFileInfo(folder).fileName(), FileUtil::safeFileNamePart("ann/../x"));
        QVERIFY(folder.startsWith(FileUtil::getAppdataDir() + "/recently used/font/"));
        m_account.clear();
        QCOMPARE(JxFontWidget::recentFilePath(),
                 FileUtil::getAppdataDir() + "/recently used/font/font_recent_seralize.dat");

        const QDate today = QDate::currentDate();
        QList<JxFontModel::FontMaterialInfo> list{recent("a", today.addDays(-90).toString("yyyy-MM-dd")),
                                                  recent("b", today.addDays(-91).toString("yyyy-MM-dd")),
                                                  recent("c", ""), recent("d", "2024-13-45"),
                                                  recent("e", today.addDays(5).toString("yyyy-MM-dd"))};
        JxFontWidget::removeOldEntries(list, today);
        QStringList ids;
        for (const auto& e : list)
            ids << e.id;
        QCOMPARE(ids, (QStringList{"a", "c", "d", "e"}));
    }

    void recentFileFixtures()
    {
        const QString path = JxFontWidget::recentFilePath();
        FileUtil::createDir(QFileInfo(path).path());
        // Two entries, the second cut short: the first one is kept.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(2);
            out << QString("7") << QString() << double(0) << QString("http://x/7.png") << QString("Seven") << true
                << QString("七") << false << false << false << true << QDate::currentDate().toString("yyyy-MM-dd");
            out << QString("8") << QString();
        }
        QVERIFY(FileUtil::writeToFile(path, bytes));
        JxFontWidget& panel = readyPanel();
        QCOMPARE(panel.recentlyUsed().size(), 1);
        const JxFontModel::FontMaterialInfo entry = panel.recentlyUsed().at(0);
        QCOMPARE(entry.id, QString("7"));
        QCOMPARE(entry.name, QString("Seven"));
        QCOMPARE(entry.localName, QString("七"));
        QCOMPARE(entry.inBookmark, true);
        QCOMPARE(entry.defaultFlag, true);
        QCOMPARE(entry.wrapLineThumbnailFileUrl, QString("http://x/7.png"));

        // An existing file that cannot be opened keeps the list.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        const bool unreadable = !QFile(path).open(QIODevice::ReadOnly);
        panel.deseralizeRecentUsedFontList();
        if (unreadable)
            QCOMPARE(panel.recentlyUsed().size(), 1);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A missing file, or a missing folder, empties it.
        QFile::remove(path);
        panel.deseralizeRecentUsedFontList();
        QCOMPARE(panel.recentlyUsed().size(), 0);

        // A written list reads back in order, without update times.
        JxFontModel::FontMaterialInfo a = recent("a", QDate::currentDate().toString("yyyy-MM-dd"));
        a.updateTime = "2024-05-01 10:00:00";
        panel.updateRecentlyUsedFontMaterialList(a);
        panel.updateRecentlyUsedFontMaterialList(recent("b", "2020-01-01"));  // pruned at once
        panel.updateRecentlyUsedFontMaterialList(recent("c", ""));
        panel.deseralizeRecentUsedFontList();
        QCOMPARE(panel.recentlyUsed().size(), 2);
        QCOMPARE(panel.recentlyUsed().at(0).id, QString("c"));
        QCOMPARE(panel.recentlyUsed().at(1).id, QString("a"));
        QVERIFY(panel.recentlyUsed().at(1).updateTime.isEmpty());
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/recently used");
        panel.deseralizeRecentUsedFontList();
        QCOMPARE(panel.recentlyUsed().size(), 0);
        delete &panel;
    }

    // ---- Applying a font -------------------------------------------------------------------------------------

    void cardDecisionUsesACurrentCacheWithoutRequest_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cardTime");
        QTest::addColumn<bool>("asksServer");
        QTest::newRow("equal") << "2024-05-01 10-00-00"
                               << "2024-05-01 10:00:00" << false;
        QTest::newRow("stored later") << "2024-05-01 10-00-05"
                                      << "2024-05-01 10:00:00" << false;
        QTest::newRow("stored earlier") << "2024-05-01 09-59-59"
                                        << "2024-05-01 10:00:00" << true;
        QTest::newRow("card time empty") << "2024-05-01 10-00-00"
                                         << "" << false;
        QTest::newRow("stored with colons") << "2024-05-01 10:00:00"
                                            << "2024-05-01 10:00:00" << true;
    }

    void cardDecisionUsesACurrentCacheWithoutRequest()
    {
        QFETCH(QString, stored);
        QFETCH(QString, cardTime);
        QFETCH(bool, asksServer);
        fonttest::storeCopy("Mono", "55", stored, {"Regular"}, m_font);
        m_server.route("POST", kQueryPath, FakeResponse::json(envelopeOf(QJsonObject{}, false)));
        JxFontWidget& panel = readyPanel();
        Jxen::JxFontCard card;
        card.setProperty("materialId", "55");
        card.setProperty("sourceMaterialName", "Mono");
        card.setProperty("updateTime", cardTime);
        QSignalSpy loading(&panel, &JxFontWidget::loadFont);
        QSignalSpy fonts(&panel, &JxFontWidget::sig_fontData);
        QSignalSpy finished(&panel, &JxFontWidget::finishRequest);
        panel.loadFontData(&card);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(loading.count(), asksServer ? 1 : 0);
        QCOMPARE(m_server.requests("POST", kQueryPath).size(), asksServer ? 1 : 0);
        if (!asksServer) {
            QCOMPARE(fonts.count(), 1);
            QVERIFY(!fonts.at(0).at(3).toStringList().isEmpty());
            QCOMPARE(fonts.at(0).at(1).toString(), QString("55"));
            QCOMPARE(fonts.at(0).at(5).toBool(), true);
        }
        delete &panel;
    }

    void replyHandling_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("folderName");
        QTest::newRow("ok false") << envelopeOf(fonttest::fontRecord("9", "Nine", "2024-05-01 10:00:00", {}), false)
                                  << "Nine";
        QTest::newRow("not an object") << QByteArray("[1]") << "Nine";
        QTest::newRow("empty name") << envelopeOf(
            fonttest::fontRecord("9", "", "t", {{"fontRegularStyleFileKey", "k"}}))
                                    << "";
        QTest::newRow("separator") << envelopeOf(
            fonttest::fontRecord("9", "../evil", "t", {{"fontRegularStyleFileKey", "k"}}))
                                   << "../evil";
        QTest::newRow("dot dot") << envelopeOf(fonttest::fontRecord("9", "..", "t", {{"fontRegularStyleFileKey", "k"}}))
                                 << "..";
    }

    void replyHandling()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, folderName);
        m_server.route("POST", kQueryPath, FakeResponse::json(reply));
        JxFontWidget& panel = readyPanel();
        QSignalSpy finished(&panel, &JxFontWidget::finishRequest);
        QSignalSpy fonts(&panel, &JxFontWidget::sig_fontData);
        QSignalSpy network(&panel, &JxFontWidget::networkError);
        const QStringList before =
            QDir(fontcache::cacheRoot() + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        panel.queryFontFileByFontId("9");
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(fonts.count(), 0);
        QCOMPARE(network.count(), 0);
        QVERIFY(fontcache::subFolders(fontcache::cacheRoot()).isEmpty());
        QCOMPARE(QDir(fontcache::cacheRoot() + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(m_server.requests("GET", "/cos/k").isEmpty());
        Q_UNUSED(folderName)
        const RecordedRequest request = m_server.requests("POST", kQueryPath).at(0);
        QCOMPARE(bodyOf(request), (QJsonObject{{"fontId", "9"}}));
        QCOMPARE(request.header("request_code"), QByteArray("HTTP_REQUEST_QUERY_FILEBYFONTID"));
        QCOMPARE(request.header("token"), QByteArray("account-token"));
        delete &panel;
    }

    void downloadRoad_data()
    {
        QTest::addColumn<KeyMap>("keys");
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<QString>("style");
        QTest::newRow("bold only, enciphered")
            << KeyMap{{"fontBoldStyleFileKey", "fonts/b.ttf"}} << true << true << "Bold";
        QTest::newRow("one key for regular and bold")
            << KeyMap{{"fontRegularStyleFileKey", "fonts/r.ttf"}, {"fontBoldStyleFileKey", "fonts/r.ttf"}} << false
            << true << "Bold";
        QTest::newRow("download gives nothing")
            << KeyMap{{"fontRegularStyleFileKey", "fonts/gone.ttf"}} << false << false << "Regular";
        QTest::newRow("no key at all") << KeyMap{} << false << false << "";
    }

    void downloadRoad()
    {
        QFETCH(KeyMap, keys);
        QFETCH(bool, encrypt);
        QFETCH(bool, bytes);
        QFETCH(QString, style);
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("77", "Mono", "2024-05-01 10:00:00", keys), encrypt)));
        m_server.route("GET", "/cos/fonts/b.ttf", FakeResponse::bytes(m_font));
        m_server.route("GET", "/cos/fonts/r.ttf", FakeResponse::bytes(m_font));
        m_server.route("GET", "/cos/fonts/gone.ttf", FakeResponse::json("{}", 404));
        JxFontWidget& panel = readyPanel();
        QSignalSpy finished(&panel, &JxFontWidget::finishRequest);
        QSignalSpy fonts(&panel, &JxFontWidget::sig_fontData);
        QSignalSpy nodes(&panel, &JxFontWidget::sig_materialNodeData);
        panel.queryFontFileByFontId("77");
        QTRY_COMPARE(finished.count(), 1);
        const QString folder = fontcache::cacheRoot() + "/Mono";
        if (!bytes) {
            // The folder with its ini is gone and no font reaches the text.
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(fonts.count(), 0);
            QCOMPARE(nodes.count(), 0);
            delete &panel;
            return;
        }
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(fonts.at(0).at(4).toString(), style);
        QVERIFY(!fonts.at(0).at(3).toStringList().isEmpty());
        QCOMPARE(nodes.count(), 1);
        QVERIFY(QFileInfo::exists(folder + "/" + style + "_1"));
        QCOMPARE(fonttest::iniValue(folder, "fontId"), QString("77"));
        QCOMPARE(fonttest::iniValue(folder, "fontUpdateTime"), QString("2024-05-01 10:00:00"));
        delete &panel;
    }

    // The download's worker answers (with nothing) and then stays busy, held
    // from the first signal the answer gives: the panel finishes the road
    // without waiting for the worker's thread, which ends once it is free.
    void anAnsweredDownloadIsNotWaitedFor()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("79", "Gone", "2024-05-01 10:00:00",
                                                KeyMap{{"fontRegularStyleFileKey", "fonts/gone.ttf"}}),
                           false)));
        m_server.route("GET", "/cos/fonts/gone.ttf", FakeResponse::json("{}", 404));
        JxFontWidget* panel = &readyPanel();
        QPointer<QThread> thread;
        testsupport::ThreadHold hold;
        bool held = false;
        connect(panel, &JxFontWidget::finishRequest, this, [&] {
            thread = panel->downloadThreads().value(0);
            hold.post(thread);
            held = thread && hold.held();
        });
        QSignalSpy finished(panel, &JxFontWidget::finishRequest);
        testsupport::StuckGuiRescue rescue([&hold] { hold.release(); });
        panel->queryFontFileByFontId("79");
        QVERIFY(testsupport::waitForSignal(finished));
        QVERIFY(rescue.back());
        QVERIFY(held);
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
        delete panel;
    }

    // The panel goes while a download's worker is busy (its step does not
    // look at its event loop): the GUI thread does not wait for it, the
    // running thread is not destroyed with the panel (that ends the
    // program), and it deletes itself once the step is over.
    void goingWhileADownloadRuns()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("78", "Slow", "2024-05-01 10:00:00",
                                                KeyMap{{"fontRegularStyleFileKey", "fonts/slow.ttf"}}),
                           false)));
        m_server.route("GET", "/cos/fonts/slow.ttf", FakeResponse::held());
        JxFontWidget* panel = &readyPanel();
        panel->queryFontFileByFontId("78");
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("GET", "/cos/fonts/slow.ttf").size(), 1,
                                  testsupport::kDefaultWaitMs);
        QCOMPARE(panel->downloadThreads().size(), 1);
        const QString fault = testsupport::endWhileBusy(panel->downloadThreads(), [panel] { delete panel; });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Once the program's end has begun the panel starts no download thread:
    // the road ends as one that downloaded nothing (no font reaches the text
    // and the folder made for it goes), without a request for the file.
    void noDownloadStartsOnceTheEndHasBegun()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(
                           fonttest::envelope(fonttest::fontRecord("80", "Late", "2024-05-01 10:00:00",
                                                                   KeyMap{{"fontRegularStyleFileKey", "fonts/r.ttf"}}),
                                              false)));
        m_server.route("GET", "/cos/fonts/r.ttf", FakeResponse::bytes(m_font));
        JxFontWidget* panel = &readyPanel();
        QSignalSpy finished(panel, &JxFontWidget::finishRequest);
        QSignalSpy fonts(panel, &JxFontWidget::sig_fontData);
        Jxen::setProgramEnded();
        panel->queryFontFileByFontId("80");
        QVERIFY(testsupport::waitForSignal(finished));
        QVERIFY(panel->downloadThreads().isEmpty());
        QCOMPARE(fonts.count(), 0);
        QCOMPARE(m_server.requests("GET", "/cos/fonts/r.ttf").size(), 0);
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/Late"));
        delete panel;
    }

    void cacheCheckTimes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("writtenBack");
        QTest::newRow("equal") << "2024-05-01 10:00:00"
                               << "2024-05-01 10:00:00" << false << "2024:05:01 10:00:00";
        QTest::newRow("dashes equal colons") << "2024-05-01 10-00-00"
                                             << "2024-05-01 10:00:00" << false << "2024:05:01 10:00:00";
        QTest::newRow("one second later") << "2024-05-01 10:00:00"
                                          << "2024-05-01 10:00:01" << true << "2024:05:01 10:00:01";
        QTest::newRow("server unparsable") << "2024-05-01 10:00:00"
                                           << "soon" << false << "soon";
        QTest::newRow("stored unparsable") << "never"
                                           << "2024-05-01 10:00:00" << false << "2024:05:01 10:00:00";
    }

    void cacheCheckTimes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, server);
        QFETCH(bool, download);
        QFETCH(QString, writtenBack);
        const QString copy = fonttest::storeCopy("Old name", "31", stored);
        fonttest::storeCopy("Other", "99", stored);
        QString time = server;
        QString found;
        QCOMPARE(JxFontWidget::checkUpdateInfo("31", "New name", time, found), download);
        QCOMPARE(time, writtenBack);
        if (download) {
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(QFileInfo(fontcache::cacheRoot() + "/New name").isDir());
            QVERIFY(found.isEmpty());
        } else {
            QCOMPARE(found, QFileInfo(copy).canonicalFilePath());
        }
        QVERIFY(QFileInfo::exists(fontcache::cacheRoot() + "/Other"));
        // An unsafe name never makes or removes a folder.
        QString unsafeTime = server;
        QString none;
        QCOMPARE(JxFontWidget::checkUpdateInfo("404", "../x", unsafeTime, none), false);
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/../x"));
    }

    void failedCachedLoadRemovesOnlyThatFolder()
    {
        // A current copy whose files are damaged: the found folder goes.
        const QString copy = fonttest::storeCopy("Broken", "61", "2024-05-01 10:00:00");
        FileUtil::writeToFile(copy + "/Regular_1", "not a cipher");
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(fonttest::fontRecord(
                           "61", "Broken", "2024-05-01 10:00:00", {{"fontRegularStyleFileKey", "k"}}))));
        JxFontWidget& panel = readyPanel();
        QSignalSpy finished(&panel, &JxFontWidget::finishRequest);
        panel.queryFontFileByFontId("61");
        QTRY_COMPARE(finished.count(), 1);
        QTRY_VERIFY(!QFileInfo::exists(copy));
        QVERIFY(QFileInfo(fontcache::cacheRoot()).isDir());
        // Outside paths and empty paths are never removed.
        QTemporaryDir outside;
        QVERIFY(!fontcache::removeFontFolder(outside.path()));
        QVERIFY(QFileInfo(outside.path()).isDir());
        QVERIFY(!fontcache::removeFontFolder(QString()));
        QVERIFY(!fontcache::removeFontFolder(fontcache::cacheRoot()));
        delete &panel;
    }

    void defaultFonts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("fontSignals");
        QTest::addColumn<int>("svgSignals");
        QTest::newRow("missing folder") << QStringList() << 0 << 0;
        QTest::newRow("two fonts") << QStringList{"a.ttf", "b.ttf"} << 1 << 0;
        QTest::newRow("with an svg font") << QStringList{"a.ttf", "c.svg"} << 0 << 1;
    }

    void defaultFonts()
    {
        QFETCH(QStringList, files);
        QFETCH(int, fontSignals);
        QFETCH(int, svgSignals);
        QTemporaryDir resources;
        Jxen::JxConfigManager::instance()->setValue("paths/resources", resources.path());
        if (!files.isEmpty()) {
            const QString folder = resources.path() + "/font/defaultFont";
            for (const QString& file : files)
                FileUtil::writeToFile(folder + "/" + file,
                                      file.endsWith(".svg") ? QByteArray("<svg><font id=\"f\"/></svg>") : m_font);
        }
        JxFontWidget& panel = readyPanel();
        QSignalSpy fonts(&panel, &JxFontWidget::sig_fontData);
        QSignalSpy svgs(&panel, &JxFontWidget::sig_SVGFontData);
        QSignalSpy nodes(&panel, &JxFontWidget::sig_materialNodeData);
        QSignalSpy loading(&panel, &JxFontWidget::loadFont);
        Jxen::JxFontCard card;
        card.setProperty("defaultFont", true);
        card.setProperty("materialId", "1");
        panel.loadFontData(&card);
        Jxen::JxConfigManager::instance()->setValue("paths/resources", QString());
        QCOMPARE(fonts.count(), fontSignals);
        QCOMPARE(svgs.count(), svgSignals);
        QCOMPARE(nodes.count(), fontSignals);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(m_server.requests("POST", kQueryPath).size(), 0);
        if (fontSignals) {
            QCOMPARE(fonts.at(0).at(1).toString(), QString("-1"));
            QCOMPARE(fonts.at(0).at(2).toString(), QString("思源黑体"));
            QCOMPARE(fonts.at(0).at(4).toString(), QString("Regular"));
            QCOMPARE(fonts.at(0).at(5).toBool(), false);
            QVERIFY(fonts.at(0).at(0).toInt() >= 0);
        }
        if (svgSignals) {
            QCOMPARE(svgs.at(0).at(0).toInt(), -3);
            QVERIFY(!svgs.at(0).at(3).toByteArray().isEmpty());
        }
        delete &panel;
    }

private:
    // Waits until the start-up replies are in and no page request is out
    // (called right after construction, before any reply can arrive).
    void settle(JxFontWidget& panel)
    {
        QSignalSpy groups(panel.model(), &JxFontModel::updateFilterInfo);
        const bool ready = QTest::qWaitFor(
            [&] { return groups.count() >= 1 && !panel.loadingOverlay() && !panel.model()->isBusy(); }, 10000);
        if (!ready)
            qWarning("the font panel did not settle");
    }

    // A panel after start-up with the given number of All cards.
    JxFontWidget& readyPanel(int cards = 0)
    {
        m_server.route("POST", kFilterPath, FakeResponse::json(groupsReply({})));
        m_server.route("POST", kPagePath, FakeResponse::json(pageOf(1, cards)));
        auto* panel = new JxFontWidget;
        settle(*panel);
        m_server.clearRequests();
        return *panel;
    }

    FakeHttpServer m_server;
    QByteArray m_font;
    QString m_account;
    int m_loginViews = 0;
    bool m_mask = false;
    int m_language = 3;
};

DORVIK_TEST_MAIN(TestFontPanel)
#include "tst_font_panel.moc"
