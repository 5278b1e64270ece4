#pragma once
// The program's shared constant tables: machine models and their USB
// identities, interface languages, units and font names, the state files under
// "recently used", server request paths, cut-type codes and tool labels,
// machine error names and the cipher constants.
//
// Every constant is a C++17 inline variable: one definition for the whole
// program, built during static initialisation before main and never changed,
// so any thread may read them without a lock. Inline variables defined in one
// header are initialised in the order written here, which matters only for
// SUPPORTED_LANGUAGES (built from the language codes above it).
//
// The key and vector texts of the two cipher pairs are deployment settings:
// their values are set in one place at configure time (platform/constants/CMakeLists.txt,
// cache variables DORVIK_KEY_REQ, DORVIK_IV_REQ, DORVIK_KEY_PROJECT,
// DORVIK_IV_PROJECT, DORVIK_KEY_FONT and DORVIK_IV_FONT) and compiled into AppConstants.cpp only. Never log them.

#include <QDir>
#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Machine kind plus transport. The numbers cross into the base library's
// signals (sig_changeToHID / sig_changeToUSB) and must not change.
enum DEVICETYPE : int {
    DEVICE_M720_HID = 0,
    DEVICE_M72_HID = 1,
    DEVICE_M760_USB = 2,
    DEVICE_M76_USB = 3,
    DEVICE_M74_USB = 4,
};
Q_DECLARE_METATYPE(DEVICETYPE)

namespace Jxen {

// Connection name and USB identity of one machine kind. A default-constructed
// record has an empty name and both ids 0.
struct DeviceInfo {
    QString name;
    std::uint16_t vid = 0;
    std::uint16_t pid = 0;
};

}  // namespace Jxen

// One step of a machine screen's brightness scale.
struct LcdLevel {
    std::int32_t percent = 0;
    std::int32_t level = 0;
};

// ---------------------------------------------------------------------------
// Machine models and transports
// ---------------------------------------------------------------------------
namespace Jxen {

inline const QString DEVICE_NAME_K7 = QStringLiteral("M720-HID");
inline const QString DEVICE_NAME_K9 = QStringLiteral("M760-USB");
inline const QString DEVICE_NAME_K8 = QStringLiteral("M740-USB");

// (vendor id, product id) of the machines reached over HID.
inline const std::vector<std::pair<std::uint16_t, std::uint16_t>> supportedHidDevices = {
    {0x0483, 0x5750},
    {0x04E7, 0x5818},
};

// Kind to connection name and USB ids. "M740-USB" has no row.
inline const QMap<DEVICETYPE, DeviceInfo> deviceTable = {
    {DEVICE_M720_HID, {QStringLiteral("M720-HID"), 0x0483, 0x5750}},
    {DEVICE_M72_HID, {QStringLiteral("M72-HID"), 0x04E7, 0x5818}},
    {DEVICE_M760_USB, {QStringLiteral("M760-USB"), 0x2E3C, 0x5740}},
    {DEVICE_M76_USB, {QStringLiteral("M76-USB"), 0x2E3C, 0x5741}},
    {DEVICE_M74_USB, {QStringLiteral("M74-USB"), 0x2E3C, 0x5730}},
};

// Product id to kind, keyed by the product id alone (the vendor is not part
// of the key).
inline const QHash<unsigned short, DEVICETYPE> existMachine = {
    {0x5740, DEVICE_M760_USB}, {0x5741, DEVICE_M76_USB}, {0x5750, DEVICE_M720_HID},
    {0x5818, DEVICE_M72_HID},  {0x5730, DEVICE_M74_USB},
};

}  // namespace Jxen

// ---------------------------------------------------------------------------
// Languages, units and font style names
// ---------------------------------------------------------------------------
inline const QString FOLLOW_SYSTEM = QStringLiteral("system");
inline const QString ENGLISH_FLAG = QStringLiteral("en");
inline const QString CHINESE_FLAG = QStringLiteral("zh");
inline const QString FR_FLAG = QStringLiteral("fr");
inline const QString DE_FLAG = QStringLiteral("de");
inline const QString ES_FLAG = QStringLiteral("es");
inline const QString IT_FLAG = QStringLiteral("it");
inline const QString AR_FLAG = QStringLiteral("ar");
inline const QString JA_FLAG = QStringLiteral("ja");
inline const QString RU_FLAG = QStringLiteral("ru");
inline const QString TR_FLAG = QStringLiteral("tr");

// Built from the codes above: "system" and "ar" are not among them.
inline const QSet<QString> SUPPORTED_LANGUAGES = {
    ENGLISH_FLAG, CHINESE_FLAG, FR_FLAG, DE_FLAG, ES_FLAG, IT_FLAG, JA_FLAG, RU_FLAG, TR_FLAG,
};

// The program's version as About, the start page, the QML editor's title
// bar, the version check and analytics give it (one text for all of them;
// constant-initialised, so other constants may be built from it).
inline constexpr char APP_VERSION_TEXT[] = "1.10.1";

inline const QString CM = QStringLiteral("cm");
inline const QString INCH = QStringLiteral("inch");
// Prefix of the translation files ("Mervo_en_US").
inline const QString LangPrefix = QStringLiteral("Mervo_");

// In the order of the font list file's style keys (not the order of the
// project format's text style numbers).
inline const QString FONT_STYLE_REGULAR = QStringLiteral("Regular");
inline const QString FONT_STYLE_MEDIUM = QStringLiteral("Medium");
inline const QString FONT_STYLE_BOLD = QStringLiteral("Bold");
inline const QString FONT_STYLE_BLACK = QStringLiteral("Black");
inline const QString FONT_STYLE_ITALIC = QStringLiteral("Italic");
inline const QString FONT_STYLE_MEDIUM_ITALIC = QStringLiteral("MediumItalic");
inline const QString FONT_STYLE_BOLD_ITALIC = QStringLiteral("BoldItalic");
inline const QString FONT_STYLE_BLACK_ITALIC = QStringLiteral("BlackItalic");

// ---------------------------------------------------------------------------
// Common cipher pair (server replies marked "encrypt", login and visitor
// requests): AES-128-CBC, PKCS7, Base64 text. Deployment settings, see top.
// ---------------------------------------------------------------------------
namespace appconstants::deployment {
// Defined in AppConstants.cpp from the configure-time settings; each returns a
// 16-character ASCII text.
const char* keyReq();
const char* ivReq();
const char* keyProject();
const char* ivProject();
const char* keyFont();
const char* ivFont();
}  // namespace appconstants::deployment

inline const QString Key_Req = QString::fromLatin1(appconstants::deployment::keyReq());
inline const QString IvParameter_Req = QString::fromLatin1(appconstants::deployment::ivReq());

// ---------------------------------------------------------------------------
// Machine error names reported by K8 and K9 machines (compared as whole,
// case-sensitive texts)
// ---------------------------------------------------------------------------
inline const QString ERR_LENGTH = QStringLiteral("Length");
inline const QString ERR_WIDTH = QStringLiteral("Width_Err");
inline const QString ERR_X_MOTOR = QStringLiteral("X_Motor");
inline const QString ERR_Y_MOTOR = QStringLiteral("Y_Motor");
inline const QString ERR_M_SENSOR = QStringLiteral("M_Sensor");
inline const QString ERR_L_R_SENSOR = QStringLiteral("L&R_Sensor");
inline const QString ERR_X_PLIMIT = QStringLiteral("X_PLimit");
inline const QString ERR_SCAN_MRK = QStringLiteral("Scan_Mrk_Err");

// ---------------------------------------------------------------------------
// State folders and files. Each folder is "first" + QDir::separator() +
// "second": relative, one separator, none at either end. Join it to a base
// folder (the application data folder, except DefaultFontStorageDir which
// lives under the application resource folder), then add the separator and
// the file name. Files ending in "_seralize.dat" hold QDataStream data in its
// default settings.
// ---------------------------------------------------------------------------
namespace appconstants::detail {
inline QString joinFolder(const char* first, const char* second)
{
    return QString::fromLatin1(first) + QDir::separator() + QString::fromLatin1(second);
}
}  // namespace appconstants::detail

inline const QString LastUsedWindowSizeSeralizeDir = appconstants::detail::joinFolder("recently used", "windowsize");
inline const QString LastUsedWindowSizeSeralizeFileName = QStringLiteral("last_used_windowsize_seralize.dat");
inline const QString FontSeralizeDir = appconstants::detail::joinFolder("recently used", "font");
inline const QString FontRecentUsedSeralizeFileName = QStringLiteral("font_recent_seralize.dat");
// Under the application resource folder, not the data folder.
inline const QString DefaultFontStorageDir = appconstants::detail::joinFolder("font", "defaultFont");
inline const QString LastMachineSeralizeDir = appconstants::detail::joinFolder("recently used", "machine");
inline const QString LastMachineSeralizeFileName = QStringLiteral("last_machine_seralize.dat");
inline const QString LastDeviceSettingsSeralizeDir =
    appconstants::detail::joinFolder("recently used", "deviceSettings");
inline const QString LastDeviceSettingsSeralizeFileName = QStringLiteral("device_settings_seralize.dat");
inline const QString LastColorHistorySeralizeDir = appconstants::detail::joinFolder("recently used", "colorHistory");
inline const QString LastColorHistorySeralizeFileName = QStringLiteral("color_history_seralize.dat");
inline const QString LastLoginSeralizeDir = appconstants::detail::joinFolder("recently used", "userinfo");
inline const QString LastLoginSeralizeFileName = QStringLiteral("last_login_seralize.dat");
// Under the application data folder.
inline const QString FontDownloadStorageDir = appconstants::detail::joinFolder("font", "downloadFonts");

// ---------------------------------------------------------------------------
// Print-then-cut offsets
// ---------------------------------------------------------------------------
enum PrintThenCut_OFFEST : int {
    PTC_OFFSET_0 = 0,
    PTC_OFFSET_1 = 1,
    PTC_OFFSET_2 = 2,
    PTC_OFFSET_3 = 3,
};

inline const QMap<PrintThenCut_OFFEST, double> offest_map = {
    {PTC_OFFSET_0, 0.0},
    {PTC_OFFSET_1, 0.1},
    {PTC_OFFSET_2, 0.15},
    {PTC_OFFSET_3, 0.2},
};

// ---------------------------------------------------------------------------
// Server request paths whose reply data the base library's HTTP client treats
// as possibly enciphered
// ---------------------------------------------------------------------------
inline const std::unordered_set<QString> EncodeHttps = {
    QStringLiteral("/v2/shape/app/queryList"),
    QStringLiteral("/shape/app/queryById"),
    QStringLiteral("/v2/image/app/queryPage"),
    QStringLiteral("/image/app/queryDetail"),
    QStringLiteral("/v2/phrase/app/queryPage"),
    QStringLiteral("/phrase/app/queryDetail"),
    QStringLiteral("/font/app/queryFileByFontId"),
    QStringLiteral("/font/app/queryTenLatest"),
    QStringLiteral("/font/app/queryPage"),
    QStringLiteral("/v2/materialProject/app/queryPage"),
    QStringLiteral("/materialProject/app/queryDetail"),
    QStringLiteral("/imageTheme/app/query"),
    QStringLiteral("/materialGroup/queryList"),
    QStringLiteral("/advertisement/queryList"),
    QStringLiteral("/v2/advertisement/queryList"),
};

// ---------------------------------------------------------------------------
// Cut types and tool labels
// ---------------------------------------------------------------------------
// Cut-type code to the cut-type name of the cut reports. Guide, "_ct_fs",
// plain foil and scoring have no entry (value() gives an empty name).
inline const QMap<QString, QString> makeType = {
    {QStringLiteral("_ct_jc"), QStringLiteral("Base")},
    {QStringLiteral("_ct_hb"), QStringLiteral("Pen")},
    {QStringLiteral("_ct_pc"), QStringLiteral("PrintThenCut")},
    {QStringLiteral("_ct_bw"), QStringLiteral("Ripple")},
    {QStringLiteral("_ct_ck"), QStringLiteral("Hole")},
    {QStringLiteral("_ct_yw"), QStringLiteral("Ambossing")},
    {QStringLiteral("_ct_ax"), QStringLiteral("Sunken")},
    {QStringLiteral("_ct_dk"), QStringLiteral("Sculpture")},
    {QStringLiteral("FoilTransferBig"), QStringLiteral("FoilTransferBig")},
    {QStringLiteral("FoilTransferMid"), QStringLiteral("FoilTransferMid")},
    {QStringLiteral("FoilTransferMin"), QStringLiteral("FoilTransferMin")},
};

// Tool code to its Chinese analytics label; keys and labels are UTF-8 bytes.
inline const QMap<std::string, std::string> cutType = {
    {"cut_fine_blade", "精细刀头"},
    {"deep_cut_blade", "深切刀头"},
    {"trimming_blade", "裁刀刀头"},
    {"round_blade", "圆滚刀头"},
    {"wavy_blade", "波纹刀头"},
    {"piercing_blade", "穿孔刀头"},
    {"engraving_tool", "雕刻工具"},
    {"single_texture_roller", "单压纹滚轮"},
    {"double_texture_roller", "双压纹滚轮"},
    {"indented_texture_tool", "凹陷纹理工具"},
    {"cut_pen", "画笔"},
    {"foil_transfer_big", "箔转印-粗"},
    {"foil_transfer_mid", "箔转印-中"},
    {"foil_transfer_min", "箔转印-细"},
    {"embossing_blade", "压纹工具"},
};

// The tools by their names (the "knifeName" of the tool list, the
// consumables and the materials), with the code a machine reports for the
// blades and wheels it recognises in its holder (none for the pen, the foil
// tools and the embossing die). A name is also the text key of what the
// pages show for the tool, context "I18n"; the list is that of cutType.
struct ToolName {
    const char* key;
    const char* holderCode;
};
inline const ToolName toolNames[] = {
    {QT_TRANSLATE_NOOP("I18n", "cut_fine_blade"), "FP1"},
    {QT_TRANSLATE_NOOP("I18n", "deep_cut_blade"), "DP1"},
    {QT_TRANSLATE_NOOP("I18n", "trimming_blade"), "KB1"},
    {QT_TRANSLATE_NOOP("I18n", "round_blade"), "R1"},
    {QT_TRANSLATE_NOOP("I18n", "wavy_blade"), "W1"},
    {QT_TRANSLATE_NOOP("I18n", "piercing_blade"), "P1"},
    {QT_TRANSLATE_NOOP("I18n", "engraving_tool"), "E1"},
    {QT_TRANSLATE_NOOP("I18n", "single_texture_roller"), "S1"},
    {QT_TRANSLATE_NOOP("I18n", "double_texture_roller"), "S2"},
    {QT_TRANSLATE_NOOP("I18n", "indented_texture_tool"), "D1"},
    {QT_TRANSLATE_NOOP("I18n", "cut_pen"), ""},
    {QT_TRANSLATE_NOOP("I18n", "foil_transfer_big"), ""},
    {QT_TRANSLATE_NOOP("I18n", "foil_transfer_mid"), ""},
    {QT_TRANSLATE_NOOP("I18n", "foil_transfer_min"), ""},
    {QT_TRANSLATE_NOOP("I18n", "embossing_blade"), ""},
};

// The name a page shows for a tool, in the interface language: the text of
// its name when that is one of toolNames, the pen's for a pen (tool code
// "Pen") and the fine-point blade's for a blade without a name; a name the
// list does not know (one the server gave) stays as it is.
QString toolDisplayName(const QString& knifeName, const QString& knifeCode = QString());
// The name shown for the tool a machine reports by its holder code ("FP1",
// "KB1" ...); the fine-point blade's for a code of no tool.
QString holderToolDisplayName(const QString& holderCode);

// ---------------------------------------------------------------------------
// Languages by number (Type_Language); "system" and "ar" have no entry.
// ---------------------------------------------------------------------------
inline const QMap<QString, int> LanguageMap = {
    {QStringLiteral("en"), 1}, {QStringLiteral("fr"), 2}, {QStringLiteral("de"), 3},
    {QStringLiteral("es"), 4}, {QStringLiteral("it"), 5}, {QStringLiteral("ja"), 6},
    {QStringLiteral("zh"), 7}, {QStringLiteral("ru"), 8}, {QStringLiteral("tr"), 9},
};

// ---------------------------------------------------------------------------
// Series paper tables, series with a common mat set, screen levels
// ---------------------------------------------------------------------------
// Series name to its compiled-in default paper table. Each series also has a
// default mat table ":/default/<L|O|P>_BasePlate.json" read by the base
// library's mat services. Both kinds are JSON objects:
//   {"series": "...", "papers": [ paper, ... ]}
//   {"series": "...", "basePlates": [ mat, ... ]}
// paper: "name", "width", "height", "lineWidth", "lineHeight", "default",
//        "border" and "contentOffset" ({"left","top","right","bottom"}),
//        "adapterSizes" and "contentSizes" ([{"width","height","tag"}]).
// mat:   "type" ("None", "General", "Card", "Multiple"), "name", "title",
//        "description", "color", "materColor", "materColorAlpha", "code",
//        "width", "height", "spec" ("short", "long" or ""), "border",
//        "contentOffset", "cardLayout" ("Single", "Four" or ""),
//        "cardLayoutValues" (7 numbers), "adapterSizes", "default".
// Lengths are centimetres. In every mat table the None mat comes first and
// the Multiple mat last; exactly one mat and one paper are the default.
inline const QHash<QString, QString> LocalPaperHash = {
    {QStringLiteral("Velta Lumo"), QStringLiteral(":/default/L_LocalPaper.json")},
    {QStringLiteral("Velta Orna"), QStringLiteral(":/default/O_LocalPaper.json")},
    {QStringLiteral("Velta Pivo"), QStringLiteral(":/default/P_LocalPaper.json")},
};

inline const QStringList commonMachines = {
    QStringLiteral("Velta Orna"),
    QStringLiteral("Velta Pivo"),
};

inline const QVector<LcdLevel> lcdLevels = {
    {100, 0}, {80, 1}, {60, 2}, {40, 3}, {20, 4},
};

// ---------------------------------------------------------------------------
// Cut-type codes stored in an element's "ctype" attribute
// ---------------------------------------------------------------------------
inline const QString CTYPE_JC = QStringLiteral("_ct_jc");                // base cut
inline const QString CTYPE_BW = QStringLiteral("_ct_bw");                // ripple
inline const QString CTYPE_CK = QStringLiteral("_ct_ck");                // hole
inline const QString CTYPE_HB = QStringLiteral("_ct_hb");                // pen
inline const QString CTYPE_YW = QStringLiteral("_ct_yw");                // embossing
inline const QString CTYPE_WL = QStringLiteral("_ct_ax");                // sunken texture (name and code differ)
inline const QString CTYPE_DK = QStringLiteral("_ct_dk");                // sculpture
inline const QString CTYPE_PC = QStringLiteral("_ct_pc");                // print then cut
inline const QString CTYPE_YD = QStringLiteral("_ct_yd");                // guide
inline const QString CTYPE_FS = QStringLiteral("_ct_fs");                // read by the document core only
inline const QString CTYPE_BZY = QStringLiteral("_ct_bzy");              // foil transfer
inline const QString CTYPE_BZY_BIG = QStringLiteral("FoilTransferBig");  // coarse foil tool
inline const QString CTYPE_BZY_MID = QStringLiteral("FoilTransferMid");  // middle foil tool
inline const QString CTYPE_BZY_MIN = QStringLiteral("FoilTransferMin");  // fine foil tool
inline const QString CTYPE_KH = QStringLiteral("_ct_kh");                // scoring

// ---------------------------------------------------------------------------
// Font library keys and texts
// ---------------------------------------------------------------------------
inline const QString KEY_CLASSIFICATION_ID_LIST = QStringLiteral("classificationIdList");
inline const QString KEY_SUPPORT_LANG_LIST = QStringLiteral("supportLangList");
inline const QString KEY_FONT_STYLE_ID_LIST = QStringLiteral("fontStyleIdList");
// %1 size in pixels, %2 weight, %3 colour, %4 family.
inline const QString LABEL_FONT_STYLE_FMT = QStringLiteral("font-family:%4;font-size:%1px;font-weight:%2;color:%3;");
inline const QString FONT_SVG_MARK = QStringLiteral("svg");
inline const QString FONT_FILE_SUFFIX_2 = QStringLiteral("_2");
inline const QString FONT_UPDATE_TIME_FORMAT = QStringLiteral("yyyy:MM:dd hh:mm:ss");

// ---------------------------------------------------------------------------
// Request ids
// ---------------------------------------------------------------------------
inline const QString HTTP_REQUEST_FONTFILEBYFONTID_QUERY = QStringLiteral("HTTP_REQUEST_FONTFILEBYFONTID_QUERY");

// ---------------------------------------------------------------------------
// Project format: project cipher pair (project files and node path data,
// AES-128-CBC, PKCS7, Base64 text; deployment settings, see top), the saved
// project suffix and the font id of a text without a usable font.
// ---------------------------------------------------------------------------
inline const QString Key_Project = QString::fromLatin1(appconstants::deployment::keyProject());
inline const QString IvParameter_Project = QString::fromLatin1(appconstants::deployment::ivProject());
inline const QString PROJECT_FILE_SUFFIX = QStringLiteral(".json");
inline const QString FONT_ID_NONE = QStringLiteral("-1");

// The downloaded-font cache cipher pair (every font file of the cache is kept
// as Base64 text of AES-128-CBC, PKCS7; deployment settings, see top).
inline const QString Key_Font = QString::fromLatin1(appconstants::deployment::keyFont());
inline const QString IvParameter_Font = QString::fromLatin1(appconstants::deployment::ivFont());
