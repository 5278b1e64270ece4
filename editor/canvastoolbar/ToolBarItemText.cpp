// The text group follows the document's text report: spacing, leading, the
// font size in the text's scale, the anchors, the font and its style with
// the styles its downloaded "fontList.ini" offers, and the curve button.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "AppConstants.h"
#include "Common.h"
#include "FontNames.h"
#include "JxPath.h"
#include "JxPushButton.h"
#include "JxQuickPopup.h"
#include "JxToolMenu.h"
#include "SVGGlobal.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QMap>
#include <QSettings>

using namespace toolbaritem;

namespace {

// The font styles in menu order, with the key of each in "fontList.ini".
struct FontStyleKey {
    const QString& name;
    const char* iniKey;
};

const FontStyleKey kFontStyles[] = {
    {FONT_STYLE_REGULAR, "fontRegular"},
    {FONT_STYLE_MEDIUM, "fontMedium"},
    {FONT_STYLE_BOLD, "fontBold"},
    {FONT_STYLE_BLACK, "fontBlack"},
    {FONT_STYLE_ITALIC, "fontItalic"},
    {FONT_STYLE_MEDIUM_ITALIC, "fontMediumItalic"},
    {FONT_STYLE_BOLD_ITALIC, "fontBoldItalic"},
    {FONT_STYLE_BLACK_ITALIC, "fontBlackItalic"},
};

// The face names the style box shows in the interface language, by the
// face's name without case, blanks or dashes ("Bold Italic", "BoldItalic").
struct FaceWord {
    const char* face;
    const char* key;
};
const FaceWord kFaceWords[] = {
    {"regular", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceRegular")},
    {"medium", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceMedium")},
    {"bold", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceBold")},
    {"black", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceBlack")},
    {"italic", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceItalic")},
    {"mediumitalic", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceMediumItalic")},
    {"bolditalic", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceBoldItalic")},
    {"blackitalic", QT_TRANSLATE_NOOP("ToolBarItem", "cut_FaceBlackItalic")},
};

QString attribute(const QMap<int, QString>& map, const wchar_t* name)
{
    return map.value(global.getIndexByAttrName(name));
}

// 0 for "-", empty or text that is no number.
double spacingValue(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("-"))
        return 0;
    return text.toDouble();
}

// The size shown: the number of "font-size" (with "pt" or "px" taken out)
// in the text's vertical scale; 0 when either differs between the texts.
double shownFontSize(const QString& size, const QString& scaleText, bool hasScale)
{
    if (size.isEmpty() || size == QLatin1String("-") || !hasScale || scaleText == QLatin1String("-"))
        return 0;
    const double scale = static_cast<double>(scaleText.toFloat());
    QString number = size;
    const int pt = size.indexOf(QLatin1String("pt"), 0, Qt::CaseInsensitive);
    if (pt > 0) {
        number.remove(QLatin1String("pt"), Qt::CaseInsensitive);
        return static_cast<double>(global.atof_3(number.toStdWString()) * global.textScaleFactor) * scale;
    }
    number.remove(QLatin1String("px"), Qt::CaseInsensitive);
    return static_cast<double>(global.atof_3(number.toStdWString())) * scale;
}

// The family a text of this font family is drawn in when that is another
// one (the font is not installed, nor a stand-in for it): empty when the
// family itself draws, for several families at once ("-") and for the SVG
// single-stroke fonts, which the text draws itself.
QString familyDrawnInstead(const QString& family, const QString& jsonFontId)
{
    if (family.isEmpty() || family == QLatin1String("-")
        || Common::Instance()->getSVGFontFamilyData().contains(jsonFontId))
        return QString();
    const QString drawn = QFontInfo(QFont(family)).family();
    // A family named with its foundry ("Z003 [urw]") is drawn as itself.
    if (fontnames::withoutFoundry(drawn).compare(fontnames::withoutFoundry(family), Qt::CaseInsensitive) == 0
        || QFont::substitutes(family).contains(drawn, Qt::CaseInsensitive))
        return QString();
    return drawn;
}

// The style values of a downloaded font, by style name; found only when a
// sub-folder of the font folder is named exactly like the font (the folders
// are listed: the name never becomes a path).
bool readFontStyles(const QString& fontName, QMap<QString, QString>& styles)
{
    const QDir fonts(QDir::cleanPath(Jxen::JxPath::getAppDataPath() + QDir::separator() + FontDownloadStorageDir));
    const QStringList folders = fonts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& folder : folders) {
        if (folder != fontName)
            continue;
        QSettings ini(fonts.filePath(folder + QStringLiteral("/fontList.ini")), QSettings::IniFormat);
        for (const FontStyleKey& style : kFontStyles)
            styles.insert(style.name, ini.value(QLatin1String(style.iniKey)).toString());
        return true;
    }
    return false;
}

}  // namespace

void ToolBarItem::setTextToolBarChange(QMap<int, QString> map, bool enable)
{
    if (m_type != BarItem_Text)
        return;
    if (!enable && m_fontStyleMenu && m_fontStyleMenu->isVisible())
        m_fontStyleMenu->hide();

    m_letterSpacingSpin->setValue(spacingValue(attribute(map, L"letter-spacing")));
    m_lineSpacingSpin->setValue(spacingValue(attribute(map, L"leading")));
    m_fontSizeSpin->setValue(shownFontSize(attribute(map, L"font-size"), map.value(-100), map.contains(-100)));

    const bool curved = map.value(-103, QStringLiteral("0")) == QLatin1String("1");
    m_lineSpacingSpin->setEnabled(!curved && enable);
    const QString anchor = attribute(map, L"text-anchor");
    for (JxPushButton* button : qAsConst(m_alignBtnList)) {
        button->setChecked(button->property(kValue).toString() == anchor);
        button->setEnabled(!curved && enable);
    }

    QString name = attribute(map, L"font-name");
    if (name.isEmpty())
        name = QStringLiteral("-");
    // A font that is not here: the button names the one the text is drawn
    // in; the default font shows under its name in the interface language
    // (the text keeps the stored name).
    const QString instead = familyDrawnInstead(attribute(map, L"font-family"), attribute(map, L"json-font-id"));
    const QString shownName = fontnames::displayName(name);
    m_fontBtn->setText(instead.isEmpty() ? shownName : instead);
    m_fontBtn->setToolTip(instead.isEmpty() ? shownName : tr("cut_FontDrawnInstead").arg(shownName, instead), QString(),
                          QString());
    m_fontBtn->setProperty(kFontId, attribute(map, L"json-font-id"));
    m_fontBtn->setProperty(kFontName, name);
    Common::Instance()->setDefaultFont(name);

    const QString style = attribute(map, L"font-style");
    const bool mixedFonts = name == QLatin1String("-");
    if (mixedFonts && (style.isEmpty() || style == QLatin1String("-"))) {
        m_fontStyleBtn->setText(QStringLiteral("-"));
    } else {
        m_fontStyleBtn->setText(shownFaceName(style));
        if (!mixedFonts && m_fontStyleMenu) {
            QMap<QString, QString> styles;
            const bool found = readFontStyles(name, styles);
            for (JxPushButton* entry : menuRows(m_fontStyleMenu)) {
                const QString entryStyle = entry->property(kStyle).toString();
                if (!found) {
                    entry->setVisible(entryStyle == FONT_STYLE_REGULAR);
                    continue;
                }
                const QString path = styles.value(entryStyle);
                if (path.isEmpty()) {
                    entry->setVisible(false);
                    continue;
                }
                entry->setVisible(true);
                entry->setProperty(kStylePath, path);
                const bool matches = entryStyle.toLower() == style.toLower();
                if (matches)
                    showFace(entryStyle);
                entry->setChecked(matches);
                entry->update();
            }
        }
    }

    if (m_curveBtn) {
        const QString shown = map.value(-101, QStringLiteral("1"));
        const QString editable = map.value(-102, enable ? QStringLiteral("1") : QStringLiteral("0"));
        m_curveBtn->setVisible(shown != QLatin1String("0"));
        m_curveBtn->setEnabled(editable != QLatin1String("0"));
        m_curveBtn->setCurvature(attribute(map, L"text-curvature").toInt());
        if ((shown == QLatin1String("0") || editable == QLatin1String("0")) && m_curvePopup
            && m_curvePopup->isVisible())
            m_curvePopup->hide();
    }

    adjustSize();
    if (m_lineSpacingSpin)
        m_lineSpacingSpin->setFixedWidth(m_fontStyleBtn->width());
}

QString ToolBarItem::shownFaceName(const QString& face)
{
    QString bare = face.toLower();
    bare.remove(QLatin1Char(' '));
    bare.remove(QLatin1Char('-'));
    for (const FaceWord& word : kFaceWords)
        if (bare == QLatin1String(word.face))
            return tr(word.key);
    return face;
}

void ToolBarItem::showFace(const QString& face)
{
    m_fontStyleBtn->setProperty(kStyle, face);
    m_fontStyleBtn->setText(shownFaceName(face));
}

void ToolBarItem::createFontStyleMenu()
{
    if (m_fontStyleMenu)
        return;
    m_fontStyleMenu = new Jxen::JxToolMenu(this);
    m_fontStyleMenu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_fontStyleMenu->hide();
    for (const FontStyleKey& style : kFontStyles) {
        auto* entry = new JxPushButton(this, BTN_TEXT);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        entry->setCheckable(true);
        entry->setFontSize(14);
        entry->setProperty(kStyle, style.name);
        entry->setProperty(kStylePath, QString());
        entry->setAlignment(Qt::AlignCenter);
        entry->setText(shownFaceName(style.name));
        entry->setFixedHeight(30);
        entry->setVisible(style.name == FONT_STYLE_REGULAR);
        m_fontStyleMenu->addActionWidget(entry);
        connect(entry, &JxPushButton::clicked, this, [this, entry] { onFontStyleChosen(entry); });
    }
    connect(m_fontStyleMenu, &Jxen::JxToolMenu::sig_showMenu, this, [this] {
        const QString current = m_fontStyleBtn->property(kStyle).toString();
        for (JxPushButton* entry : menuRows(m_fontStyleMenu)) {
            entry->setChecked(entry->property(kStyle).toString() == current);
            entry->update();
        }
    });
}

void ToolBarItem::onFontStyleChosen(JxPushButton* entry)
{
    const QString style = entry->property(kStyle).toString();
    if (m_fontStyleBtn->getText() == shownFaceName(style))
        return;
    showFace(style);
    emit sig_attrChange(QStringLiteral("font-style"), style);
    emit sig_fontStyleChange(entry->property(kStylePath).toString(), m_fontBtn->property(kFontName).toString(), style,
                             m_fontBtn->property(kFontId).toString());
    m_fontStyleMenu->hide();
}
