// The card grids of the font panel, the choose and collect handlers, the
// preview pictures, the recently used list on disk and the analytics report.

#include "jxfont_view.h"

#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxFontCard.h"
#include "JxHttp.h"
#include "JxTrack.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QDataStream>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayoutItem>
#include <QLocale>
#include <QPixmap>
#include <QStackedWidget>
#include <QUrl>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kRecentFile = QStringLiteral("font_recent_seralize.dat");
const QString kEmptyPreview = QStringLiteral(":/images/font/font_pic_empty.png");

}  // namespace

QString JxFontWidget::loginAccount() const
{
    return host().loginAccount ? host().loginAccount() : QString();
}

bool JxFontWidget::isSignedIn() const
{
    return !loginAccount().isEmpty();
}

// ---- Page requests -----------------------------------------------------------------------

void JxFontWidget::clearGrid(QGridLayout* layout)
{
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    layout->update();
}

void JxFontWidget::requestFontMaterialData(bool loadMore)
{
    const int kind = m_currentTab == TabAll ? 1 : m_currentTab == TabCollect ? 2 : 0;
    if (!loadMore && (m_currentTab == TabAll || m_currentTab == TabCollect)) {
        clearGrid(grid(m_currentTab));
        m_row = -1;
        m_cellCount = 0;
    }
    qCDebug(lcDorvik) << "current page num:" << m_pageNum;
    if (!loadMore) {
        qCInfo(lcDorvik) << "not load more data...";
        m_pageNum = 1;
        m_lastPageReached = false;
        m_records.clear();
        showLoadingState(false, true);
        m_stkFontCards->setCurrentWidget(page("pageLoading"));
    }
    if (!m_model)
        return;
    enableFontWidget(false);
    if (m_currentTab == TabRecently) {
        showRecentlyList();
        removeOverlay();
        return;
    }
    m_model->queryCardInfo(QueryFontDataType(kind), m_pageNum, m_searchKeyword, m_classificationIds, m_languageIds,
                           m_styleIds, loadMore);
}

void JxFontWidget::showRecentlyList()
{
    m_row = -1;
    m_cellCount = 0;
    deseralizeRecentUsedFontList();
    if (m_recentList.isEmpty()) {
        m_stkFontCards->setCurrentWidget(page("pageNodata"));
    } else {
        m_stkFontCards->setCurrentWidget(page("pageRecently"));
        initFontCardsRecently(m_recentList);
    }
}

// ---- Grids ---------------------------------------------------------------------------------

void JxFontWidget::initFontCardsAll(QVector<JxFontModel::FontMaterialInfo> records)
{
    m_cards.clear();
    m_records += records;
    qCDebug(lcDorvik) << "current font material data size:" << m_records.size();
    buildCards(TabAll, records);
}

void JxFontWidget::initFontCardsCollect(QVector<JxFontModel::FontMaterialInfo> records)
{
    m_cards.clear();
    m_records += records;
    buildCards(TabCollect, records);
}

void JxFontWidget::initFontCardsRecently(QList<JxFontModel::FontMaterialInfo> records)
{
    clearGrid(m_gridRecently);
    m_cards.clear();
    m_records = QVector<JxFontModel::FontMaterialInfo>(records.begin(), records.end());
    buildCards(TabRecently, m_records);
}

void JxFontWidget::buildCards(int tab, const QVector<JxFontModel::FontMaterialInfo>& records)
{
    QGridLayout* layout = grid(tab);
    const bool signedIn = Jxen::JxAccountManager::Instance()->getLoginState();
    for (const JxFontModel::FontMaterialInfo& record : records) {
        auto* card = new Jxen::JxFontCard(this);
        card->setFixedSize(kCardWidth, kCardHeight);
        card->setProperty("fontId", record.id);
        card->setFontName(record.name);
        card->setProperty("sourceMaterialName", record.name);
        card->setProperty("materialId", record.id);
        card->setProperty("updateTime", record.updateTime);
        card->setFontCollected(tab == TabRecently ? (signedIn && record.inBookmark) : record.inBookmark);
        card->setFontSelectedReal(record.inBookmark);
        if (record.defaultFlag)
            card->setAsDefaultFont(true);
        card->setProperty("defaultFont", record.defaultFlag);
        m_cards.append(card);
        connect(card, &Jxen::JxFontCard::fontSelectedChanged, this,
                [this, tab, card](bool selected) { onCardSelected(tab, card, selected); });
        if (record.id == m_selectedFontId)
            card->setFontSelected(true);
        connect(card, &Jxen::JxFontCard::fontCollectedChanged, this,
                [this, tab, card](bool collected) { onCardCollected(tab, card, collected); });
        requestPreview(card, record.wrapLineThumbnailFileUrl);
        if (m_cellCount % 3 == 0)
            ++m_row;
        layout->addWidget(card, m_row, m_cellCount % 3, 1, 1);
        ++m_cellCount;
    }
}

void JxFontWidget::requestPreview(Jxen::JxFontCard* card, const QString& url)
{
    QPointer<Jxen::JxFontCard> guarded(card);
    const auto showEmpty = [guarded] {
        const QPixmap picture(kEmptyPreview);
        if (guarded && !picture.isNull())
            guarded->setFontThumbnail(picture);
    };
    // Preview addresses come from the server: only web addresses are fetched.
    const QUrl address(url);
    if (!address.isValid()
        || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        showEmpty();
        return;
    }
    auto* http = new JxHttp(this, false);
    QPointer<JxHttp> client(http);
    connect(http, &JxHttp::signalReceiveResults, this, [guarded, client](const QString&, const QByteArray& bytes) {
        // A picture larger than the cap is not decoded.
        if (bytes.size() <= kMaxPreviewBytes) {
            const QPixmap picture = QPixmap::fromImage(ImgLoader::decode(bytes));
            if (guarded && !picture.isNull())
                guarded->setFontThumbnail(picture);
        }
        if (client)
            client->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [showEmpty, client](const QString&) {
        showEmpty();
        if (client)
            client->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->get(QStringLiteral("HTTP_REQUEST_PLACEHOLDER"), url);
}

int JxFontWidget::findRecord(const QString& id, JxFontModel::FontMaterialInfo& record) const
{
    int index = 0;
    record = JxFontModel::FontMaterialInfo();
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).id == id) {
            record = m_records.at(i);
            index = i;
        }
    }
    return index;
}

void JxFontWidget::onCardSelected(int tab, Jxen::JxFontCard* card, bool selected)
{
    if (m_selecting)
        return;
    if (selected) {
        if (m_currentCard && m_currentCard != card) {
            m_selecting = true;
            m_currentCard->setFontSelected(false);
            m_selecting = false;
        }
        m_currentCard = card;
        m_selectedFontId = card->property("materialId").toString();
        loadFontData(card);
        if (tab == TabRecently)
            return;
        JxFontModel::FontMaterialInfo record;
        const int index = findRecord(card->property("materialId").toString(), record);
        record.lastUsedDate = QLocale::c().toString(QDate::currentDate(), kDateFormat);
        updateRecentlyUsedFontMaterialList(record);
        if (tab == TabAll) {
            const QJsonObject common{{"page_code", "dorpc00003"}, {"page_name", "canvas"}, {"page_title", "画布"}};
            Jxen::JxTrack::registerCommonProperties(QJsonDocument(common).toJson(QJsonDocument::Compact).toStdString());
            report(QStringLiteral("PCAddToCanvas"), record, index);
            report(QStringLiteral("PCResourceClick"), record, index);
        }
        return;
    }
    QGridLayout* layout = grid(tab);
    for (int i = 0; i < layout->count(); ++i)
        if (auto* other = qobject_cast<Jxen::JxFontCard*>(layout->itemAt(i)->widget()))
            if (other->isFontSelected())
                return;
    m_selecting = true;
    card->setFontSelected(true);
    m_selecting = false;
}

void JxFontWidget::onCardCollected(int tab, Jxen::JxFontCard* card, bool collected)
{
    // Without a frame to ask (no login hook) the request goes out as is.
    if (host().loginAccount && !isSignedIn()) {
        m_selecting = true;
        card->setFontCollected(false);
        m_selecting = false;
        hide();
        if (host().showLoginView)
            host().showLoginView();
        return;
    }
    enableFontWidget(false);
    if (tab == TabAll && collected) {
        JxFontModel::FontMaterialInfo record;
        const int index = findRecord(card->property("materialId").toString(), record);
        report(QStringLiteral("PCResourceMark"), record, index);
    }
    if (m_model)
        m_model->collectFont(card->property("materialId").toString(), collected);
}

void JxFontWidget::report(const QString& event, const JxFontModel::FontMaterialInfo& record, int index)
{
    const QJsonObject properties{{"resource_id", record.id},
                                 {"resource_name", record.name},
                                 {"resource_type", "字体"},
                                 {"first_entry", "画布"},
                                 {"position", index + 1}};
    const QByteArray json = QJsonDocument(properties).toJson(QJsonDocument::Compact);
    qCDebug(lcDorvik) << "====================字体选择面板埋点: " << json;
    Jxen::JxTrack::trackEvent(event.toStdString(), json.toStdString());
    Jxen::JxTrack::flush();
}

// ---- Recently used list --------------------------------------------------------------------

QString JxFontWidget::recentFolder()
{
    QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
                     + QStringLiteral("font");
    const QString account = host().loginAccount ? host().loginAccount() : QString();
    if (!account.isEmpty())
        folder += QDir::separator() + FileUtil::safeFileNamePart(account);
    return folder;
}

QString JxFontWidget::recentFilePath()
{
    return recentFolder() + QDir::separator() + kRecentFile;
}

void JxFontWidget::updateRecentlyUsedFontMaterialList(JxFontModel::FontMaterialInfo record)
{
    for (int i = m_recentList.size() - 1; i >= 0; --i)
        if (m_recentList.at(i).id == record.id)
            m_recentList.removeAt(i);
    m_recentList.prepend(record);
    removeOldEntries(m_recentList, QDate::currentDate());
    seralizeRecentUsedFontList();
}

void JxFontWidget::removeOldEntries(QList<JxFontModel::FontMaterialInfo>& list, const QDate& today)
{
    for (int i = list.size() - 1; i >= 0; --i) {
        const QDate date = QLocale::c().toDate(list.at(i).lastUsedDate, kDateFormat);
        if (date.isValid() && date.daysTo(today) > kRecentDays)
            list.removeAt(i);
    }
}

void JxFontWidget::seralizeRecentUsedFontList()
{
    const QString folder = recentFolder();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QFile file(folder + QDir::separator() + kRecentFile);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    out << qint32(m_recentList.size());
    for (const JxFontModel::FontMaterialInfo& entry : m_recentList) {
        out << entry.id << QString() << double(0) << entry.wrapLineThumbnailFileUrl << entry.name << entry.inBookmark
            << entry.localName << false << false << false << entry.defaultFlag << entry.lastUsedDate;
    }
    file.close();
}

void JxFontWidget::deseralizeRecentUsedFontList()
{
    const QString folder = recentFolder();
    if (!FileUtil::isDirExist(folder)) {
        m_recentList.clear();
        return;
    }
    QFile file(folder + QDir::separator() + kRecentFile);
    if (file.open(QIODevice::ReadOnly)) {
        m_recentList.clear();
        QDataStream in(&file);
        qint32 count = 0;
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            JxFontModel::FontMaterialInfo entry;
            QString reservedText;
            double reservedNumber = 0;
            bool reserved1 = false, reserved2 = false, reserved3 = false;
            in >> entry.id >> reservedText >> reservedNumber >> entry.wrapLineThumbnailFileUrl >> entry.name
                >> entry.inBookmark >> entry.localName >> reserved1 >> reserved2 >> reserved3 >> entry.defaultFlag
                >> entry.lastUsedDate;
            if (in.status() != QDataStream::Ok)
                break;
            m_recentList.append(entry);
        }
    } else if (!file.exists()) {
        m_recentList.clear();
    }
    removeOldEntries(m_recentList, QDate::currentDate());
}
