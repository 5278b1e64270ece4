#include "Common.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxMachineKinds.h"
#include "MainThreadObject.h"
#include "DorvikLog.h"

#include <QColor>
#include <QDebug>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QString kDefaultSeries = QStringLiteral("Velta Lumo");

QHash<QString, Common::MachineFamily> defaultFamilyTable()
{
    return {
        {QStringLiteral("M720"), Common::FamilyK7}, {QStringLiteral("M72"), Common::FamilyK7},
        {QStringLiteral("M74"), Common::FamilyK8},  {QStringLiteral("M760"), Common::FamilyK9},
        {QStringLiteral("M76"), Common::FamilyK9},
    };
}

struct FamilyTable {
    QMutex mutex;
    QHash<QString, Common::MachineFamily> table = defaultFamilyTable();
};

FamilyTable& familyTable()
{
    static FamilyTable t;
    return t;
}

STRUCT_EDGE_DATA readEdges(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    STRUCT_EDGE_DATA e;
    e.left = o.value(QStringLiteral("left")).toDouble();
    e.top = o.value(QStringLiteral("top")).toDouble();
    e.right = o.value(QStringLiteral("right")).toDouble();
    e.bottom = o.value(QStringLiteral("bottom")).toDouble();
    return e;
}

QList<STRUCT_ADAPTER_SIZES_DATA> readSizes(const QJsonValue& value)
{
    QList<STRUCT_ADAPTER_SIZES_DATA> sizes;
    for (const QJsonValue& v : value.toArray()) {
        const QJsonObject o = v.toObject();
        STRUCT_ADAPTER_SIZES_DATA s;
        s.width = o.value(QStringLiteral("width")).toDouble();
        s.height = o.value(QStringLiteral("height")).toDouble();
        s.tag = o.value(QStringLiteral("tag")).toString();
        sizes << s;
    }
    return sizes;
}

// The records of a table file: either {"<listKey>": [...]} or a bare array.
QJsonArray readTable(const QString& resource, const QString& listKey)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isArray())
        return doc.array();
    return doc.object().value(listKey).toArray();
}

// The object of a mat row that holds its border, content offset and sizes:
// the kind object ("nodeBasePlate", "generalBasePlate", "multipleBasePlate"),
// or for a card mat the layout's object inside "cardBasePlate"
// ("singleCardInfo", "fourCardInfo"). Rows of another kind have none.
QJsonObject plateGeometry(const QJsonObject& o, QString* cardLayout)
{
    const QString type = o.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("Card")) {
        const QJsonObject card = o.value(QStringLiteral("cardBasePlate")).toObject();
        *cardLayout = card.value(QStringLiteral("type")).toString();
        return card.value(cardLayout->toLower() + QStringLiteral("CardInfo")).toObject();
    }
    if (type == QLatin1String("None"))
        return o.value(QStringLiteral("nodeBasePlate")).toObject();
    if (type == QLatin1String("General"))
        return o.value(QStringLiteral("generalBasePlate")).toObject();
    if (type == QLatin1String("Multiple"))
        return o.value(QStringLiteral("multipleBasePlate")).toObject();
    return {};
}

STRUCT_BASE_PLATE_DATA readPlate(const QJsonObject& o)
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = o.value(QStringLiteral("type")).toString();
    p.name = o.value(QStringLiteral("name")).toString();
    p.title = o.value(QStringLiteral("title")).toString();
    p.description = o.value(QStringLiteral("description")).toString();
    p.color = o.value(QStringLiteral("color")).toString(p.color);
    p.materColor = o.value(QStringLiteral("materColor")).toString(p.materColor);
    p.materColorAlpha = float(o.value(QStringLiteral("materColorAlpha")).toDouble(1.0));
    p.code = o.value(QStringLiteral("code")).toString();
    p.width = o.value(QStringLiteral("width")).toDouble();
    p.height = o.value(QStringLiteral("height")).toDouble();
    p.spec = o.value(QStringLiteral("spec")).toString();
    p.isDefault = o.value(QStringLiteral("isDefualt")).toBool();
    const QJsonObject g = plateGeometry(o, &p.cardLayout);
    p.border = readEdges(g.value(QStringLiteral("border")));
    p.contentOffset = readEdges(g.value(QStringLiteral("contentOffset")));
    p.adapterSizes = readSizes(g.value(QStringLiteral("adapterSizes")));
    const QJsonArray values = g.value(QStringLiteral("layoutValues")).toArray();
    double* const layout[] = {&p.frameLeftInset, &p.frameRightInset, &p.columnGap,       &p.rowGap,
                              &p.leftStripWidth, &p.rightStripWidth, &p.labelStripHeight};
    for (int i = 0; i < 7 && i < values.size(); ++i)
        *layout[i] = values.at(i).toDouble();
    return p;
}

STRUCT_PAPER_DATA readPaper(const QJsonObject& o)
{
    STRUCT_PAPER_DATA p;
    p.name = o.value(QStringLiteral("name")).toString();
    p.width = o.value(QStringLiteral("width")).toDouble();
    p.height = o.value(QStringLiteral("height")).toDouble();
    p.lineWidth = o.value(QStringLiteral("lineWidth")).toDouble();
    p.lineHeight = o.value(QStringLiteral("lineHeight")).toDouble();
    p.isDefault = o.value(QStringLiteral("isDefualt")).toBool();
    p.border = readEdges(o.value(QStringLiteral("border")));
    p.contentOffset = readEdges(o.value(QStringLiteral("contentOffset")));
    p.adapterSizes = readSizes(o.value(QStringLiteral("adapterSizes")));
    p.contentSizes = readSizes(o.value(QStringLiteral("contentSizes")));
    return p;
}

// The mat table of a series sits beside its paper table.
QString plateResourceOf(const QString& series)
{
    QString paper = LocalPaperHash.value(series);
    if (paper.isEmpty())
        return QString();
    return paper.replace(QStringLiteral("_LocalPaper.json"), QStringLiteral("_BasePlate.json"));
}

// The records of a series' table file, read once and cached per series (an
// empty resource gives an empty table). The caller holds the lock.
template <typename Record>
QList<Record> cachedSeriesTable(QHash<QString, QList<Record>>& cache, const QString& series, const QString& resource,
                                const QString& listKey, Record (*read)(const QJsonObject&))
{
    auto it = cache.constFind(series);
    if (it != cache.constEnd())
        return it.value();
    QList<Record> records;
    if (!resource.isEmpty()) {
        for (const QJsonValue& v : readTable(resource, listKey))
            records << read(v.toObject());
    }
    cache.insert(series, records);
    return records;
}

}  // namespace

namespace Jxen {
QJsonObject deviceWebForm(const _Jx_DEVICE_DATA& device)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), device.id);
    object.insert(QStringLiteral("localName"), device.name);
    object.insert(QStringLiteral("maker"), device.maker);
    object.insert(QStringLiteral("name"), device.name);
    object.insert(QStringLiteral("serieId"), device.serieId);
    object.insert(QStringLiteral("series"), device.series);
    object.insert(QStringLiteral("type"), device.type);
    object.insert(QStringLiteral("pid"), int(device.pid));
    object.insert(QStringLiteral("vid"), int(device.vid));
    object.insert(QStringLiteral("address"), device.address);
    object.insert(QStringLiteral("deviceName"), device.name);
    object.insert(QStringLiteral("firmwareVer"), device.firmwareVer);
    return object;
}

void registerDeviceDataMetaType()
{
    static const int id = [] {
        qRegisterMetaType<QList<_Jx_DEVICE_DATA>>("QList<Jxen::Jx_DEVICE_DATA>");
        return qRegisterMetaType<_Jx_DEVICE_DATA>("Jxen::Jx_DEVICE_DATA");
    }();
    Q_UNUSED(id)
}
}  // namespace Jxen

void registerPlateDataMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<STRUCT_BASE_PLATE_DATA>("BASE_PLATE_DATA");
        qRegisterMetaType<STRUCT_PAPER_DATA>("PAPER_DATA");
        qRegisterMetaType<STRUCT_ADAPTER_SIZES_DATA>("ADAPTER_SIZES_DATA");
        return true;
    }();
    Q_UNUSED(done)
}

namespace {
// The records can travel through queued signals as soon as this library is
// part of the program, before anything else of it is used.
const bool kRecordTypesRegistered = [] {
    Jxen::registerDeviceDataMetaType();
    registerPlateDataMetaTypes();
    return true;
}();
}  // namespace

Common* Common::Instance()
{
    static Common* instance = Jxen::movedToMainThread(new Common);
    return instance;
}

Common::Common(QObject* parent) : QObject(parent)
{
    Jxen::registerDeviceDataMetaType();
    registerPlateDataMetaTypes();
    qRegisterMetaType<STRUCT_BRUSH_DATA>("STRUCT_BRUSH_DATA");
}

// ---- hosts ----------------------------------------------------------------

namespace {

QString withoutTrailingSlashes(QString host)
{
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

}  // namespace

QString Common::getHost() const
{
    return withoutTrailingSlashes(Jxen::JxConfigManager::instance()->host());
}

QString Common::getHostNoSSL() const
{
    QString host = getHost();
    if (host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        host = QStringLiteral("http://") + host.mid(8);
    return host;
}

QString Common::getMidHost() const
{
    return withoutTrailingSlashes(Jxen::JxConfigManager::instance()->midHost());
}

QString Common::replaceHost(const QString& url) const
{
    if (url.isEmpty())
        return url;
    const QUrl fileHost(Jxen::JxConfigManager::instance()->fileHost());
    QUrl source(url);
    if (source.isRelative() || source.host().isEmpty()) {
        QString base = fileHost.toString();
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return url.startsWith(QLatin1Char('/')) ? base + url : base + QLatin1Char('/') + url;
    }
    source.setScheme(fileHost.scheme());
    source.setHost(fileHost.host());
    source.setPort(fileHost.port());
    return source.toString();
}

// ---- machines ---------------------------------------------------------------

Jxen::_Jx_DEVICE_DATA Common::getCurrentDevice() const
{
    return readLocked(m_currentDevice);
}

void Common::setCurrentDeviceData(const Jxen::_Jx_DEVICE_DATA& device)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        changed = m_currentDevice.type != device.type || m_currentDevice.series != device.series;
        m_currentDevice = device;
    }
    if (changed)
        emit sig_machineChange(device.type, device.series);
}

Common::MachineFamily Common::familyOfModel(const QString& modelCode)
{
    QMutexLocker lock(&familyTable().mutex);
    return familyTable().table.value(modelCode, FamilyNone);
}

void Common::setModelFamilyTable(const QHash<QString, MachineFamily>& table)
{
    QMutexLocker lock(&familyTable().mutex);
    familyTable().table = table;
}

QHash<QString, Common::MachineFamily> Common::modelFamilyTable()
{
    QMutexLocker lock(&familyTable().mutex);
    return familyTable().table;
}

void Common::resetModelFamilyTable()
{
    setModelFamilyTable(defaultFamilyTable());
}

Common::MachineFamily Common::currentFamily() const
{
    QString type;
    {
        QMutexLocker lock(&m_mutex);
        type = m_currentDevice.type;
    }
    return familyOfModel(type);
}

bool Common::currentMachineIsK7() const
{
    return currentFamily() == FamilyK7;
}
bool Common::currentMachineIsK8() const
{
    return currentFamily() == FamilyK8;
}
bool Common::currentMachineIsK9() const
{
    return currentFamily() == FamilyK9;
}

QString Common::currentMachineType() const
{
    switch (currentFamily()) {
    case FamilyK7: return QStringLiteral("K7");
    case FamilyK8: return QStringLiteral("K8");
    case FamilyK9: return QStringLiteral("K9");
    case FamilyNone: break;
    }
    return QString();
}

bool Common::isCommonMachine() const
{
    return commonMachines.contains(getCurrentDevice().series);
}

QList<Jxen::_Jx_DEVICE_DATA> Common::localDevices() const
{
    QList<Jxen::_Jx_DEVICE_DATA> list;
    QFile file(QStringLiteral(":/default/LocalDevices.json"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array()) {
            const QJsonObject o = v.toObject();
            Jxen::_Jx_DEVICE_DATA d;
            d.series = o.value(QStringLiteral("series")).toString();
            d.type = o.value(QStringLiteral("type")).toString();
            d.maker = o.value(QStringLiteral("maker")).toString();
            d.snPrefix = o.value(QStringLiteral("sn")).toString();
            d.imgFileUrl = o.value(QStringLiteral("imgFileUrl")).toString();
            list << d;
        }
    } else {
        qCWarning(lcDorvik) << "the compiled-in machine list is missing";
    }
    return list;
}

QList<Jxen::_Jx_DEVICE_DATA> Common::getDevicesData() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_serverDevices.isEmpty())
            return m_serverDevices;
    }
    return localDevices();
}

void Common::setServerDeviceData(const QList<Jxen::_Jx_DEVICE_DATA>& devices)
{
    writeLocked(m_serverDevices, devices);
}

Jxen::_Jx_DEVICE_DATA Common::getDeviceFromDeviceType(DEVICETYPE type) const
{
    if (!Jxen::deviceTable.contains(type))
        return Jxen::_Jx_DEVICE_DATA();
    return Jxen::recordForKind(type, getDevicesData());
}

Jxen::_Jx_DEVICE_DATA Common::getFirstDeviceK7() const
{
    for (const Jxen::_Jx_DEVICE_DATA& known : getDevicesData()) {
        if (familyOfModel(known.type) == FamilyK7)
            return known;
    }
    return Jxen::_Jx_DEVICE_DATA();
}

// ---- recently used ------------------------------------------------------------

QString Common::recentFilePath(const QString& dir, const QString& file) const
{
    return FileUtil::getAppdataDir() + QDir::separator() + dir + QDir::separator() + file;
}

void Common::writeRecentString(const QString& dir, const QString& file, const QString& value)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << value;
    }
    FileUtil::writeToFile(recentFilePath(dir, file), bytes);
}

bool Common::readRecentString(const QString& dir, const QString& file, QString& value) const
{
    QFile in(recentFilePath(dir, file));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    QString text;
    stream >> text;
    if (stream.status() != QDataStream::Ok)
        return false;
    value = text;
    return true;
}

void Common::seralizeRecentUsedMachine(const QString& modelCode)
{
    writeRecentString(LastMachineSeralizeDir, LastMachineSeralizeFileName, modelCode);
}

void Common::deseralizeRecentUsedMachine(QString& modelCode)
{
    QString stored;
    modelCode = readRecentString(LastMachineSeralizeDir, LastMachineSeralizeFileName, stored) ? stored : QString();
}

void Common::seralizeRecentUsedColorHistory(const QString& history)
{
    writeRecentString(LastColorHistorySeralizeDir, LastColorHistorySeralizeFileName, history);
}

void Common::deseralizeRecentUsedColorHistory(QString& history)
{
    QString stored;
    history =
        readRecentString(LastColorHistorySeralizeDir, LastColorHistorySeralizeFileName, stored) ? stored : QString();
}

// ---- units and languages --------------------------------------------------------

bool Common::getMetric() const
{
    return readLocked(m_inch);
}

void Common::setMetric(bool inch)
{
    writeLocked(m_inch, inch);
}

QString Common::formatDouble(double value, int decimals)
{
    // Written as the program's language writes numbers (the default locale
    // the language manager sets): its decimal sign and digits, no group sign.
    QLocale shown;
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', qMax(0, decimals));
}

Type_Language Common::getLanguageType(const QString& name)
{
    QString code = name;
    if (code.startsWith(LangPrefix))
        code = code.mid(LangPrefix.size());
    code = code.section(QLatin1Char('_'), 0, 0);
    return Type_Language(LanguageMap.value(code, 0));
}

// The language text of a language number, as the web pages and the server
// take it: language and region ("zh-CN", "en-US" ...); "en-US" for a number
// without language.
QString Common::getLanguageStr(Type_Language type)
{
    static const QMap<QString, QString> tags = {
        {ENGLISH_FLAG, QStringLiteral("en-US")}, {FR_FLAG, QStringLiteral("fr-FR")}, {DE_FLAG, QStringLiteral("de-DE")},
        {ES_FLAG, QStringLiteral("es-ES")},      {IT_FLAG, QStringLiteral("it-IT")}, {JA_FLAG, QStringLiteral("ja-JP")},
        {CHINESE_FLAG, QStringLiteral("zh-CN")}, {RU_FLAG, QStringLiteral("ru-RU")}, {TR_FLAG, QStringLiteral("tr-TR")},
    };
    return tags.value(LanguageMap.key(int(type), ENGLISH_FLAG), QStringLiteral("en-US"));
}

QString Common::getHelpLang()
{
    QString current = JxHttp::getI18nName();
    if (current.isEmpty())
        current = JxLanguageManager::Instance().currentUiLocale();
    return current.startsWith(CHINESE_FLAG) ? CHINESE_FLAG : ENGLISH_FLAG;
}

int Common::getEnumFromIndex(int screenIndex)
{
    return screenIndex >= 0 && screenIndex <= 4 ? 5 - screenIndex : 3;
}

QPair<int, int> Common::getLevelFromBrightness(int brightness)
{
    if (brightness < 1 || brightness > 5)
        return qMakePair(3, 2);
    return qMakePair(brightness, 5 - brightness);
}

QRect Common::getMainframeRect() const
{
    return readLocked(m_mainframeRect);
}

void Common::setMainframeRect(const QRect& rect)
{
    writeLocked(m_mainframeRect, rect);
}

// ---- mats and papers ----------------------------------------------------------------

QString Common::currentSeries() const
{
    const QString series = getCurrentDevice().series;
    return LocalPaperHash.contains(series) ? series : kDefaultSeries;
}

QList<STRUCT_BASE_PLATE_DATA> Common::getBasePlateDataOfSeries(const QString& series) const
{
    QMutexLocker lock(&m_mutex);
    return cachedSeriesTable(m_plateCache, series, plateResourceOf(series), QStringLiteral("basePlates"), readPlate);
}

QList<STRUCT_BASE_PLATE_DATA> Common::getBasePlateData() const
{
    return getBasePlateDataOfSeries(currentSeries());
}

QList<STRUCT_BASE_PLATE_DATA> Common::getLBasePlateData() const
{
    return getBasePlateDataOfSeries(kDefaultSeries);
}

STRUCT_BASE_PLATE_DATA Common::getDefaultPlateData() const
{
    const QString series = currentSeries();
    const QList<STRUCT_BASE_PLATE_DATA> plates = getBasePlateDataOfSeries(series);
    {
        QMutexLocker lock(&m_mutex);
        if (m_defaultPlateSeries == series && m_defaultPlateIndex >= 0 && m_defaultPlateIndex < plates.size())
            return plates.at(m_defaultPlateIndex);
    }
    for (const STRUCT_BASE_PLATE_DATA& p : plates)
        if (p.isDefault)
            return p;
    for (const STRUCT_BASE_PLATE_DATA& p : plates)
        if (p.type == QLatin1String("General"))
            return p;
    return plates.isEmpty() ? STRUCT_BASE_PLATE_DATA() : plates.first();
}

void Common::setDefaultPlateData(int matIndex)
{
    const QString series = currentSeries();
    QMutexLocker lock(&m_mutex);
    m_defaultPlateIndex = matIndex;
    m_defaultPlateSeries = series;
}

// The default mat's kind: the mat tables name the kind without mat "None",
// the default kind is told as "none" (the others as the table names them),
// which is what the make road and the mat layout compare it with.
QString Common::getDefultPlateType() const
{
    const QString type = getDefaultPlateData().type;
    return type == QLatin1String("None") ? QStringLiteral("none") : type;
}

PlateStyle Common::StringToPlateStyle(const QString& type)
{
    if (type == QLatin1String("None"))
        return PlateStyle_None;
    if (type == QLatin1String("General"))
        return PlateStyle_General;
    if (type == QLatin1String("Card"))
        return PlateStyle_Card;
    if (type == QLatin1String("Multiple"))
        return PlateStyle_Multiple;
    return PlateStyle_Other;
}

STRUCT_BASE_PLATE_DATA Common::getPalteData(PlateStyle style) const
{
    for (const STRUCT_BASE_PLATE_DATA& p : getBasePlateData())
        if (StringToPlateStyle(p.type) == style)
            return p;
    return STRUCT_BASE_PLATE_DATA();
}

QList<STRUCT_PAPER_DATA> Common::getLocalPaperDataOfSeries(const QString& series) const
{
    QMutexLocker lock(&m_mutex);
    return cachedSeriesTable(m_paperCache, series, LocalPaperHash.value(series), QStringLiteral("papers"), readPaper);
}

QList<STRUCT_PAPER_DATA> Common::getLocalPaperData() const
{
    return getLocalPaperDataOfSeries(currentSeries());
}

STRUCT_PAPER_DATA Common::getDefaultPaperData() const
{
    const QString series = currentSeries();
    {
        QMutexLocker lock(&m_mutex);
        if (m_hasCurPaper && m_curPaperSeries == series)
            return m_curPaper;
    }
    const QList<STRUCT_PAPER_DATA> papers = getLocalPaperDataOfSeries(series);
    for (const STRUCT_PAPER_DATA& p : papers)
        if (p.isDefault)
            return p;
    return papers.isEmpty() ? STRUCT_PAPER_DATA() : papers.first();
}

void Common::setBasePlateDataOfSeries(const QString& series, const QList<STRUCT_BASE_PLATE_DATA>& plates)
{
    QMutexLocker lock(&m_mutex);
    m_plateCache.insert(series, plates);
}

void Common::setLocalPaperDataOfSeries(const QString& series, const QList<STRUCT_PAPER_DATA>& papers)
{
    QMutexLocker lock(&m_mutex);
    m_paperCache.insert(series, papers);
}

void Common::setCurPaperData(const STRUCT_PAPER_DATA& paper)
{
    const QString series = currentSeries();
    QMutexLocker lock(&m_mutex);
    m_curPaper = paper;
    m_curPaperSeries = series;
    m_hasCurPaper = true;
}

// ---- brushes and fonts -----------------------------------------------------------

QList<STRUCT_BRUSH_DATA> Common::getBrushData() const
{
    return readLocked(m_brushes);
}

void Common::setBrushData(const QList<STRUCT_BRUSH_DATA>& brushes)
{
    writeLocked(m_brushes, brushes);
}

QHash<QString, STRUCT_BRUSH_DATA> Common::getBZYBrushData() const
{
    return readLocked(m_bzyBrushes);
}

void Common::setBZYBrushData(const QHash<QString, STRUCT_BRUSH_DATA>& brushes)
{
    writeLocked(m_bzyBrushes, brushes);
}

QHash<QString, QString> Common::getBZYColorNames() const
{
    return readLocked(m_bzyColorNames);
}

void Common::setBZYColorName(const QString& name, const QString& color)
{
    QMutexLocker lock(&m_mutex);
    m_bzyColorNames.insert(name, color);
}

SVGFontFamilyTable Common::getSVGFontFamilyData() const
{
    return readLocked(m_svgFonts);
}

void Common::setSVGFontFamilyData(const SVGFontFamilyTable& table)
{
    writeLocked(m_svgFonts, table);
}

bool Common::loadSVGFontFamily(const QString& fontId, const QByteArray& svg)
{
    static const QSet<QString> kept = {QStringLiteral("font"), QStringLiteral("font-face"),
                                       QStringLiteral("missing-glyph"), QStringLiteral("glyph")};
    SVGFontElements elements;
    QXmlStreamReader xml(svg);
    bool sawFont = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (!kept.contains(name))
            continue;
        sawFont = sawFont || name == QLatin1String("font");
        SVGFontElementAttributes attributes;
        for (const QXmlStreamAttribute& a : xml.attributes())
            attributes.insert(a.qualifiedName().toString(), a.value().toString());
        elements.insert(name, attributes);
    }
    if (xml.hasError() || !sawFont)
        return false;
    QMutexLocker lock(&m_mutex);
    m_svgFonts.insert(fontId, elements);
    return true;
}

QHash<QString, FONT_INFO> Common::getSystemFontData() const
{
    return readLocked(m_systemFonts);
}

void Common::setSystemFontData(const QHash<QString, FONT_INFO>& table)
{
    writeLocked(m_systemFonts, table);
}

QString Common::getDefaultFont() const
{
    return readLocked(m_defaultFont);
}

void Common::setDefaultFont(const QString& name)
{
    writeLocked(m_defaultFont, name);
}

QString Common::getLanguageCode() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_languageCode.isEmpty())
            return m_languageCode;
    }
    return JxLanguageManager::Instance().currentUiLocale();
}

void Common::setLanguageCode(const QString& code)
{
    writeLocked(m_languageCode, code);
}

QString Common::getI18nName() const
{
    return readLocked(m_i18nName);
}

void Common::setI18nName(const QString& name)
{
    writeLocked(m_i18nName, name);
}

QString Common::getCurrentSVGPath() const
{
    return readLocked(m_currentSvgPath);
}

void Common::setCurrentSVGPath(const QString& path)
{
    writeLocked(m_currentSvgPath, path);
}

bool Common::SaveFileTextToUtf8(const QString& path, const QString& text)
{
    return FileUtil::writeToFile(path, text.toUtf8());
}

int Common::cutTypeStrToEnum(const QString& code)
{
    static const QHash<QString, int> table = {
        {QStringLiteral("_ct_jc"), 1},           {QStringLiteral("_ct_bw"), 2},
        {QStringLiteral("_ct_ck"), 3},           {QStringLiteral("_ct_hb"), 4},
        {QStringLiteral("_ct_yw"), 5},           {QStringLiteral("_ct_ax"), 6},
        {QStringLiteral("_ct_dk"), 7},           {QStringLiteral("_ct_pc"), 8},
        {QStringLiteral("_ct_bzy"), 9},          {QStringLiteral("FoilTransferBig"), 9},
        {QStringLiteral("FoilTransferMid"), 10}, {QStringLiteral("FoilTransferMin"), 11},
        {QStringLiteral("_ct_yd"), 12},          {QStringLiteral("_ct_kh"), 13},
    };
    return table.value(code, 0);
}

int Common::textAlignStrToEnum(const QString& anchor)
{
    if (anchor == QLatin1String("middle"))
        return 1;
    if (anchor == QLatin1String("end"))
        return 2;
    return 0;
}

int Common::textStyleStrToEnum(const QString& style)
{
    static const QHash<QString, int> table = {
        {QStringLiteral("Regular"), 0},     {QStringLiteral("normal"), 0},       {QStringLiteral("Italic"), 1},
        {QStringLiteral("italic"), 1},      {QStringLiteral("Bold"), 2},         {QStringLiteral("Medium"), 3},
        {QStringLiteral("Black"), 4},       {QStringLiteral("MediumItalic"), 5}, {QStringLiteral("BoldItalic"), 6},
        {QStringLiteral("BlackItalic"), 7},
    };
    return table.value(style, 0);
}

QString Common::getCurrentTopic() const
{
    return readLocked(m_currentTopic);
}

void Common::setCurrentTopic(const QString& topic)
{
    writeLocked(m_currentTopic, topic);
}

// ---- small helpers ----------------------------------------------------------------

QPixmap Common::get(const QString& path)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    auto it = m_pixmaps.constFind(path);
    if (it != m_pixmaps.constEnd())
        return it.value();
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        m_pixmaps.insert(path, pixmap);
    return pixmap;
}

QColor Common::calculateLineColor(const QColor& background)
{
    const QColor c = background.toRgb();
    const double luminance = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    return luminance > 140.0 ? QColor(Qt::black) : QColor(Qt::white);
}

QMap<int, QString> Common::builtInSecrets()
{
    QMap<int, QString> secrets;
    for (int i = 0; i < 16; ++i)
        secrets.insert(i, QStringLiteral("dorvik-k7-key-%1").arg(i, 2, 10, QLatin1Char('0')));
    return secrets;
}

QMap<int, QString> Common::getSecrets() const
{
    QMap<int, QString> secrets = builtInSecrets();
    auto* config = Jxen::JxConfigManager::instance();
    for (int i = 0; i < 16; ++i) {
        const QString key = config->value(QStringLiteral("device/secrets/%1").arg(i)).toString();
        if (!key.isEmpty())
            secrets.insert(i, key);
    }
    return secrets;
}

void Common::logAsyncException(const char* where, const char* what)
{
    if (what)
        qCWarning(lcDorvik) << where << what;
    else
        qCWarning(lcDorvik) << where;
}

QString Common::StrReplace(const QString& text, const QString& from, const QString& to)
{
    if (from.isEmpty())
        return text;
    QString out = text;
    return out.replace(from, to);
}
