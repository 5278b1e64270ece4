#pragma once
// Process-wide state of the application, created on first use
// (Common::Instance()). Unless noted, methods may be called from any thread;
// the public flags are atomics.
//
// Choices of this layer that other components rely on:
// - Hosts: getHost() is config.ini "server/host"; getHostNoSSL() is the same
//   address with "http://" in place of "https://", only for requests that
//   carry no token or credentials and fetch none (the server clock,
//   analytics; never the version information, whose answer decides what
//   the updater installs); getMidHost() is config.ini
//   "server/midHost" (the account service); replaceHost(url) moves a
//   resource URL onto config.ini "server/fileHost" (scheme, host and port
//   replaced, path and query kept; relative paths get the host prepended).
// - Families: the current device's model code decides K7 / K8 / K9 through
//   one table (M720, M72 -> K7; M74 -> K8; M760, M76 -> K9; anything else, Z5
//   included, no family). Tests may replace it with setModelFamilyTable().
// - Known models: the server list given to setServerDeviceData(); while it
//   is empty, the compiled-in local list (":/default/LocalDevices.json" when
//   present, else the same four models built in).
// - Mats and papers: the series of the current device picks its paper table
//   through LocalPaperHash (":/default/{L,O,P}_LocalPaper.json") and the mat
//   table beside it ("..._BasePlate.json"); a device without a known series
//   (tests set one through setCurrentDeviceData) uses "Velta Lumo", the L
//   pair. Records come in table order. A mat row keeps its border, content
//   offset and sizes in the object of its kind ("nodeBasePlate",
//   "generalBasePlate", "multipleBasePlate"; a card mat in "cardBasePlate",
//   whose "type" names the layout and whose "singleCardInfo" or
//   "fourCardInfo" holds them, the four-card one with its seven
//   "layoutValues"); the default flag is the key "isDefualt"; colours are
//   kept as written (the tables store them without "#", a row without a mat
//   colour has an empty one).
// - The recently used machine is one QDataStream string in
//   "<app data>/recently used/machine/last_machine_seralize.dat".
// - setCurrentDeviceData emits sig_machineChange when the model code or
//   series of the current device changes.

#include "BrushData.h"
#include "JxDeviceData.h"
#include "PlateData.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QHash>
#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <type_traits>

enum DEVICETYPE : int;

// Interface language numbers (also the order of the settings page's list).
enum Type_Language {
    LANG_FOLLOW_SYSTEM = 0,
    LANG_ENGLISH = 1,
    LANG_FRENCH = 2,
    LANG_GERMAN = 3,
    LANG_SPANISH = 4,
    LANG_ITALIAN = 5,
    LANG_JAPANESE = 6,
    LANG_CHINESE = 7,
    LANG_RUSSIAN = 8,
    LANG_TURKISH = 9,
};

// A font loaded into the application, by server font id.
struct FONT_INFO {
    QStringList families;  // family names the font database gave the font
    QString fontName;
    int appFontId = -1;  // id of QFontDatabase::addApplicationFont
    QString fontId;      // server font id
};

// Attribute name -> value of one element of an SVG font.
using SVGFontElementAttributes = QHash<QString, QString>;
// Element name ("font-face", "font", "missing-glyph", "glyph" ...) -> attributes.
using SVGFontElements = QMultiHash<QString, SVGFontElementAttributes>;
// Font id -> elements of that SVG font.
using SVGFontFamilyTable = QHash<QString, SVGFontElements>;

class Common : public QObject {
    Q_OBJECT
public:
    enum MachineFamily { FamilyNone = 0, FamilyK7 = 7, FamilyK8 = 8, FamilyK9 = 9 };

    static Common* Instance();

    // Hosts.
    QString getHost() const;
    QString getHostNoSSL() const;
    QString getMidHost() const;
    QString replaceHost(const QString& url) const;

    // Current machine and its family.
    Jxen::_Jx_DEVICE_DATA getCurrentDevice() const;
    void setCurrentDeviceData(const Jxen::_Jx_DEVICE_DATA& device);
    bool currentMachineIsK7() const;
    bool currentMachineIsK8() const;
    bool currentMachineIsK9() const;
    // "K7", "K8", "K9" or empty.
    QString currentMachineType() const;
    // True when the current series is one of commonMachines.
    bool isCommonMachine() const;
    static MachineFamily familyOfModel(const QString& modelCode);
    static void setModelFamilyTable(const QHash<QString, MachineFamily>& table);
    static QHash<QString, MachineFamily> modelFamilyTable();
    static void resetModelFamilyTable();

    // Known machine models.
    QList<Jxen::_Jx_DEVICE_DATA> getDevicesData() const;
    void setServerDeviceData(const QList<Jxen::_Jx_DEVICE_DATA>& devices);
    // A model record for a connection kind: the first known model with that
    // kind's model code, named and identified as in deviceTable; a default
    // record for kinds outside 0..4.
    Jxen::_Jx_DEVICE_DATA getDeviceFromDeviceType(DEVICETYPE type) const;
    // The first known model of the K7 family (a default record when none).
    Jxen::_Jx_DEVICE_DATA getFirstDeviceK7() const;

    // Recently used machine and colour history (one string each).
    void seralizeRecentUsedMachine(const QString& modelCode);
    void deseralizeRecentUsedMachine(QString& modelCode);
    void seralizeRecentUsedColorHistory(const QString& history);
    void deseralizeRecentUsedColorHistory(QString& history);

    // Length unit: true = inch.
    bool getMetric() const;
    void setMetric(bool inch);
    // The number with that many decimals, for a text shown to people: as the
    // program's language writes it ("11.21", "11,21" in German, Arabic-Indic
    // digits in Arabic), without group signs. Files, settings and machine
    // commands write their numbers in the C locale instead.
    static QString formatDouble(double value, int decimals);

    // Languages.
    static Type_Language getLanguageType(const QString& name);
    static QString getLanguageStr(Type_Language type);
    static QString getHelpLang();
    // Whether the interface runs in Chinese (set by the language switch).
    void setChineseLanguage(bool chinese) { m_chineseLanguage.store(chinese); }
    bool isChineseLanguage() const { return m_chineseLanguage.load(); }

    // Display brightness of machines with a screen: five levels, brightest
    // first (screen index 0 .. 4), sent to the machine as the values 5 .. 1.
    // getEnumFromIndex gives the machine value of a screen index (3, the
    // middle level, for an index outside 0 .. 4); getLevelFromBrightness
    // gives (machine value, screen index) of a machine value, the middle
    // level (3, 2) for a value outside 1 .. 5.
    static int getEnumFromIndex(int screenIndex);
    static QPair<int, int> getLevelFromBrightness(int brightness);

    // Main window rectangle in screen coordinates.
    QRect getMainframeRect() const;
    void setMainframeRect(const QRect& rect);

    // Mats and papers of the current series.
    QList<STRUCT_BASE_PLATE_DATA> getBasePlateData() const;
    QList<STRUCT_BASE_PLATE_DATA> getSBasePlateData() const { return getBasePlateData(); }
    // The mats of the "Velta Lumo" series.
    QList<STRUCT_BASE_PLATE_DATA> getLBasePlateData() const;
    QList<STRUCT_BASE_PLATE_DATA> getBasePlateDataOfSeries(const QString& series) const;
    // The mat chosen with setDefaultPlateData, else the table's default mat,
    // else its first General mat, else its first mat.
    STRUCT_BASE_PLATE_DATA getDefaultPlateData() const;
    void setDefaultPlateData(int matIndex);
    QString getDefultPlateType() const;
    STRUCT_BASE_PLATE_DATA getPalteData(PlateStyle style) const;
    static PlateStyle StringToPlateStyle(const QString& type);
    QList<STRUCT_PAPER_DATA> getLocalPaperData() const;
    QList<STRUCT_PAPER_DATA> getLocalPaperDataOfSeries(const QString& series) const;
    // The paper chosen with setCurPaperData, else the table's default paper,
    // else its first paper.
    STRUCT_PAPER_DATA getDefaultPaperData() const;
    void setCurPaperData(const STRUCT_PAPER_DATA& paper);
    // Replace the mat or paper table of a series for the rest of the process
    // (tests feed small tables through these).
    void setBasePlateDataOfSeries(const QString& series, const QList<STRUCT_BASE_PLATE_DATA>& plates);
    void setLocalPaperDataOfSeries(const QString& series, const QList<STRUCT_PAPER_DATA>& papers);
    // The series whose tables getBasePlateData() and getLocalPaperData() read.
    QString currentSeries() const;

    // Brush and SVG font tables (filled by their owners).
    QList<STRUCT_BRUSH_DATA> getBrushData() const;
    void setBrushData(const QList<STRUCT_BRUSH_DATA>& brushes);
    QHash<QString, STRUCT_BRUSH_DATA> getBZYBrushData() const;
    void setBZYBrushData(const QHash<QString, STRUCT_BRUSH_DATA>& brushes);
    // Foil colours by display name, as the foil lists named them (a later
    // list adds to it and replaces a colour of the same name).
    QHash<QString, QString> getBZYColorNames() const;
    void setBZYColorName(const QString& name, const QString& color);

    // The texts of element attributes as the project format's numbers (the
    // values of NodeCutType, TextNodeAligment and TextNodeStyle):
    // - cutTypeStrToEnum: a "ctype" cut-type code: "_ct_jc" 1 Base, "_ct_bw" 2
    //   Ripple, "_ct_ck" 3 Hole, "_ct_hb" 4 Pen, "_ct_yw" 5 Ambossing, "_ct_ax"
    //   6 Sunken, "_ct_dk" 7 Sculpture, "_ct_pc" 8 PrintThenCut, "_ct_bzy" and
    //   "FoilTransferBig" 9 FoilTransfer, "FoilTransferMid" 10,
    //   "FoilTransferMin" 11, "_ct_yd" 12 Guide, "_ct_kh" 13 Scoring; any
    //   other text 0 (no cut type);
    // - textAlignStrToEnum: a "text-anchor": "start" 0 Left, "middle" 1
    //   Center, "end" 2 Right; any other text 0;
    // - textStyleStrToEnum: a "font-style" as the design writes it, the
    //   style names "Regular" 0, "Italic" 1, "Bold" 2, "Medium" 3, "Black" 4,
    //   "MediumItalic" 5, "BoldItalic" 6, "BlackItalic" 7 (the CSS words
    //   "normal" and "italic" too); any other text 0.
    static int cutTypeStrToEnum(const QString& code);
    static int textAlignStrToEnum(const QString& anchor);
    static int textStyleStrToEnum(const QString& style);
    SVGFontFamilyTable getSVGFontFamilyData() const;
    void setSVGFontFamilyData(const SVGFontFamilyTable& table);
    // Parses an SVG font document and stores its "font", "font-face",
    // "missing-glyph" and "glyph" elements under the id (replacing an earlier
    // entry). False, and nothing stored, when the bytes hold no SVG font.
    bool loadSVGFontFamily(const QString& fontId, const QByteArray& svg);
    QHash<QString, FONT_INFO> getSystemFontData() const;
    void setSystemFontData(const QHash<QString, FONT_INFO>& table);
    QString getDefaultFont() const;
    void setDefaultFont(const QString& name);

    // Interface language code ("en", "zh" ...); empty until set, then the
    // language manager's code is reported.
    QString getLanguageCode() const;
    void setLanguageCode(const QString& code);
    // The interface locale name ("en_US", "zh_CN" ...) the QML pages load.
    QString getI18nName() const;
    void setI18nName(const QString& name);

    // Path of the SVG file the design window saved last.
    QString getCurrentSVGPath() const;
    void setCurrentSVGPath(const QString& path);
    // Writes the text as UTF-8, replacing the file; true on success.
    static bool SaveFileTextToUtf8(const QString& path, const QString& text);

    // Small shared values.
    int getK7MakeStepType() const { return m_k7MakeStep.load(); }
    // Storing a step announces it (sig_makeStep) when it changes.
    void setK7MakeStepType(int step)
    {
        if (m_k7MakeStep.exchange(step) != step)
            emit sig_makeStep(step);
    }
    QString getCurrentTopic() const;
    void setCurrentTopic(const QString& topic);

    // A resource picture, loaded once and cached (GUI thread only).
    QPixmap get(const QString& path);
    // Black or white, whichever stands out on the given colour.
    static QColor calculateLineColor(const QColor& background);

    // Runs work on the global thread pool, then on the context's thread
    // either done(result) (done() for work without a result) when work
    // returned, or failed(message) when it threw: the exception is logged
    // ("Exception in runFunc:") and reported as a failure, never as an empty
    // result. Both go through a future watcher that is a child of context
    // and is released afterwards (nothing runs when context is gone first).
    // An exception of done or failed is logged.
    template <typename Work, typename Done, typename Failed>
    static void runAsyncWithWatcher(QObject* context, Work work, Done done, Failed failed);
    // The warning of runAsyncWithWatcher about an exception (what: its text,
    // null for one of unknown kind), in the base library's log category.
    static void logAsyncException(const char* where, const char* what);

    // Replaces every occurrence of from by to in text and returns the result.
    static QString StrReplace(const QString& text, const QString& from, const QString& to);

    // The 16 secrets that scramble K8/K9 tagged PLT packets: config.ini "device/secrets/<n>"
    // with deployment placeholder defaults; never empty.
    QMap<int, QString> getSecrets() const;
    // The built-in defaults of those settings (the simulated cutters of the
    // tests read packets with them).
    static QMap<int, QString> builtInSecrets();

    // The text cut into maker-tagged packets of 200 bytes of text each, in
    // order, with the secrets above and calcCRC32 (the layout is that of the
    // PLT packet codec, pltcodec). A text holding NUL or non-ASCII characters
    // gives no packets.
    QList<QByteArray> getPltData(const QString& tag, const QString& text);

    // Editor mode: both 1 while the QML editor runs, 0 for the widget editor.
    std::atomic<qint32> m_editorMode{0};
    std::atomic<qint32> m_editorModeSub{0};
    // Set while a login token is held.
    std::atomic<bool> m_hasToken{false};
    // Set while the beginner guide runs.
    std::atomic<bool> m_isGuide{false};
    // Set while a machine calibration runs.
    std::atomic<bool> m_isCalibration{false};
    // Set while the user works as a visitor.
    std::atomic<bool> m_isVisitor{false};
    std::atomic<bool> m_chineseLanguage{false};
    // Set while the canvas counts as holding work even when it is empty
    // (the canvas tab then always returns to the canvas page).
    std::atomic<bool> m_holdCanvas{false};

    // Convenience accessors of the flags above.
    bool isGuide() const { return m_isGuide.load(); }
    void setGuide(bool on) { m_isGuide.store(on); }
    bool hasToken() const { return m_hasToken.load(); }
    void setHasToken(bool on) { m_hasToken.store(on); }

signals:
    // The current machine's model changed (new model code, new series).
    void sig_machineChange(const QString& modelCode, const QString& series);
    // The mat kind code of the mat chosen for the job ("GeneralBasePlate" ...),
    // announced by the mat chooser for the calibration pages.
    void sig_subplateCode(const QString& code);
    // The make step of the web page changed (4: every mat done).
    void sig_makeStep(int step);

private:
    // The family of the current machine's model, read without copying the
    // rest of its record.
    MachineFamily currentFamily() const;

    explicit Common(QObject* parent = nullptr);
    QString recentFilePath(const QString& dir, const QString& file) const;
    void writeRecentString(const QString& dir, const QString& file, const QString& value);
    bool readRecentString(const QString& dir, const QString& file, QString& value) const;
    QList<Jxen::_Jx_DEVICE_DATA> localDevices() const;
    // A field read or written under the lock.
    template <typename T>
    T readLocked(const T& field) const
    {
        QMutexLocker lock(&m_mutex);
        return field;
    }
    template <typename T>
    void writeLocked(T& field, const T& value)
    {
        QMutexLocker lock(&m_mutex);
        field = value;
    }

    mutable QMutex m_mutex;
    Jxen::_Jx_DEVICE_DATA m_currentDevice;
    QList<Jxen::_Jx_DEVICE_DATA> m_serverDevices;
    bool m_inch = false;
    QRect m_mainframeRect;
    int m_defaultPlateIndex = -1;
    QString m_defaultPlateSeries;
    bool m_hasCurPaper = false;
    STRUCT_PAPER_DATA m_curPaper;
    QString m_curPaperSeries;
    QList<STRUCT_BRUSH_DATA> m_brushes;
    QHash<QString, STRUCT_BRUSH_DATA> m_bzyBrushes;
    QHash<QString, QString> m_bzyColorNames;
    SVGFontFamilyTable m_svgFonts;
    QHash<QString, FONT_INFO> m_systemFonts;
    QString m_defaultFont;
    QString m_languageCode;
    QString m_i18nName;
    QString m_currentSvgPath;
    QString m_currentTopic;
    std::atomic<int> m_k7MakeStep{0};
    mutable QHash<QString, QList<STRUCT_BASE_PLATE_DATA>> m_plateCache;
    mutable QHash<QString, QList<STRUCT_PAPER_DATA>> m_paperCache;
    QHash<QString, QPixmap> m_pixmaps;
};

namespace commondetail {
// What a task of runAsyncWithWatcher hands back: its value, or the failure.
template <typename Result>
struct AsyncOutcome {
    bool ok = false;
    QString error;
    std::conditional_t<std::is_void_v<Result>, bool, Result> value{};
};
}  // namespace commondetail

template <typename Work, typename Done, typename Failed>
void Common::runAsyncWithWatcher(QObject* context, Work work, Done done, Failed failed)
{
    using Result = std::invoke_result_t<Work>;
    using Outcome = commondetail::AsyncOutcome<Result>;
    auto guardedWork = [work]() mutable -> Outcome {
        Outcome out;
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                out.value = work();
            out.ok = true;
        } catch (const std::exception& e) {
            logAsyncException("Exception in runFunc:", e.what());
            out.error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            logAsyncException("Unknown exception in runFunc", nullptr);
            out.error = QStringLiteral("unknown exception");
        }
        return out;
    };
    auto* watcher = new QFutureWatcher<Outcome>(context);
    QObject::connect(watcher, &QFutureWatcher<Outcome>::finished, context, [watcher, done, failed]() mutable {
        const Outcome out = watcher->result();
        watcher->deleteLater();
        try {
            if (!out.ok)
                failed(out.error);
            else if constexpr (std::is_void_v<Result>)
                done();
            else
                done(out.value);
        } catch (const std::exception& e) {
            logAsyncException("Exception caught in watcher result:", e.what());
        } catch (...) {
            logAsyncException("Unknown exception caught in watcher result", nullptr);
        }
    });
    watcher->setFuture(QtConcurrent::run(guardedWork));
}
