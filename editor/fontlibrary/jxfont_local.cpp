// The font panel without its online catalogue: the page that says the
// catalogue could not be loaded, offers to try again, and lists the fonts
// that work without it: the built-in default font (under its name in the
// interface language) and the scalable fonts installed on the computer.
// Choosing one applies it to the selected texts as a card would.

#include "jxfont_view.h"

#include "CSVGParse/ProjectNodes.h"
#include "FontNames.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QVBoxLayout>

namespace {

// The family a row applies; empty for the built-in default font.
constexpr int kFamilyRole = Qt::UserRole + 1;

}  // namespace

QWidget* JxFontWidget::buildOfflinePage()
{
    auto* pageWidget = new QWidget;
    pageWidget->setObjectName(QStringLiteral("pageEmpty"));
    auto* layout = new QVBoxLayout(pageWidget);
    layout->setContentsMargins(0, 8, 19, 0);
    layout->setSpacing(6);
    auto* title = new QLabel(tr("cut_LoadingFailed"), pageWidget);
    title->setObjectName(QStringLiteral("labOfflineTitle"));
    title->setStyleSheet(QStringLiteral("font-size:14px;\nfont-weight:bold;\ncolor:#171717;"));
    layout->addWidget(title);
    auto* text = new QLabel(tr("cut_FontCatalogueUnavailable"), pageWidget);
    text->setObjectName(QStringLiteral("labOfflineText"));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:13px;\ncolor:#5B5F70;"));
    layout->addWidget(text);
    m_labTryAgain->setParent(pageWidget);
    m_labTryAgain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_labTryAgain);
    m_localFonts = new QListWidget(pageWidget);
    m_localFonts->setObjectName(QStringLiteral("localFontList"));
    m_localFonts->setStyleSheet(
        QStringLiteral("QListWidget{border:1px solid #EAEAEA; border-radius:6px;}"
                       "QListWidget::item{padding:6px;}"
                       "QListWidget::item:hover{background:#F4F5F7;}"
                       "QListWidget::item:selected{background:#E8FFFD; color:#171717;}"));
    connect(m_localFonts, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { applyLocalFont(item->data(kFamilyRole).toString()); });
    layout->addWidget(m_localFonts, 1);
    return pageWidget;
}

void JxFontWidget::fillLocalFonts()
{
    if (!m_localFonts)
        return;
    if (m_localFonts->count() > 0) {
        filterLocalFonts();
        return;
    }
    auto* builtIn = new QListWidgetItem(fontnames::displayName(fontnames::defaultFontName()), m_localFonts);
    builtIn->setData(kFamilyRole, QString());
    builtIn->setToolTip(tr("cut_BuiltInFont"));
    const QFontDatabase database;
    // One row per family a person can tell apart: Qt lists a family
    // installed from several foundries once per foundry. The row applies
    // the family alone (Qt chooses among its foundries), or the one foundry
    // left that can be cut.
    QMap<QString, QStringList> byName;
    const QStringList families = database.families();
    for (const QString& family : families) {
        // Bitmap fonts cannot become cut paths; private families ("." first)
        // are the system's own.
        if (family.startsWith(QLatin1Char('.')) || !database.isScalable(family) || database.isPrivateFamily(family))
            continue;
        byName[fontnames::withoutFoundry(family)] << family;
    }
    QStringList names = byName.keys();
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : qAsConst(names)) {
        const QStringList variants = byName.value(name);
        const QString family = variants.size() == 1 ? variants.first() : name;
        auto* item = new QListWidgetItem(name, m_localFonts);
        item->setData(kFamilyRole, family);
        // The name in its own font where that font can write it: a symbol
        // or dingbat font draws its own pictures for the letters, so its
        // name shows in the list's font.
        const QList<QFontDatabase::WritingSystem> systems = database.writingSystems(family);
        if (systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol)) {
            QFont shown(family);
            shown.setPixelSize(15);
            item->setFont(shown);
        }
    }
    filterLocalFonts();
}

void JxFontWidget::filterLocalFonts()
{
    if (!m_localFonts)
        return;
    const QString wanted = m_searchKeyword.trimmed();
    for (int i = 0; i < m_localFonts->count(); ++i) {
        QListWidgetItem* item = m_localFonts->item(i);
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void JxFontWidget::applyLocalFont(const QString& family)
{
    if (family.isEmpty()) {
        if (QFileInfo(defaultFontFolder()).isDir()) {
            loadDefaultFont();
            return;
        }
        // No font file beside the program: the texts name the default font
        // and are drawn in what the system offers for it.
        emit sig_fontData(-1, QStringLiteral("-1"), fontnames::defaultFontName(), {fontnames::defaultFontFamily()},
                          QStringLiteral("Regular"), true);
        return;
    }
    emit sig_fontData(-1, ProjectJson::systemFontId(family), family, {family}, QStringLiteral("Regular"), true);
}
