// Default and project fonts, and font data applied to texts: the shipped
// default fonts, the queue of font ids a project or the canvas needs (one
// font task each, on the window's bounded task pool), the font rows
// collected for a waiting project, and the slots that hand font attributes
// to the canvas view.

#include "view_mainwindow.h"

#include "AppConstants.h"
#include "CSVGParse/ProjectNodes.h"
#include "Common.h"
#include "FontNames.h"
#include "EditorHost.h"
#include "FileUtil.h"
#include "FontTaskPool.h"
#include "JxPath.h"
#include "JxToast.h"
#include "editorview.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

#include <memory>

namespace {

const QString kDefaultFontName = QStringLiteral("思源黑体");
const QString kDefaultFontFamily = QStringLiteral("Source Han Sans");
const QString kRegular = QStringLiteral("Regular");
const char* const kFallbackText = "字体加载失败，使用默认字体-思源黑体！";
// Font tasks running at once; the others wait in the pool.
constexpr int kFontTasksAtOnce = 3;

bool isDefaultFontId(const QString& id)
{
    return id.isEmpty() || id == View_MainWindow::kDefaultFontId;
}

// Texts name the built-in default font by its family "Source Han Sans" (or
// its display name): from now on both are drawn in the families of the font
// file that stands for it.
void drawDefaultFontIn(const QStringList& families)
{
    for (const QString& name : {kDefaultFontFamily, kDefaultFontName}) {
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, families);
    }
}

// Said once, when the shipped fonts are registered: the default font did not
// load, and what its texts are drawn in instead.
void reportDefaultFontMissing(const QString& what)
{
    qCWarning(lcDorvik).noquote() << "the default font" << kDefaultFontFamily << "could not be loaded:" << what
                                  << "- its texts are drawn in" << QFontInfo(QFont(kDefaultFontFamily)).family();
}

std::vector<std::wstring> wide(const QStringList& texts)
{
    std::vector<std::wstring> result;
    result.reserve(texts.size());
    for (const QString& text : texts)
        result.push_back(text.toStdWString());
    return result;
}

}  // namespace

// ---- Font rows ----------------------------------------------------------------------------------

QMap<QString, QStringList> View_MainWindow::fontRowMap() const
{
    QMap<QString, QStringList> map;
    map.insert(QStringLiteral("font-family"), m_fontFamilyList);
    map.insert(QStringLiteral("font-id"), m_fontIdList);
    map.insert(QStringLiteral("json-font-id"), m_jsonFontIdList);
    map.insert(QStringLiteral("font-name"), m_fontNameList);
    map.insert(QStringLiteral("font-style"), m_fontStyleList);
    return map;
}

void View_MainWindow::clearFontRows()
{
    m_fontIdList.clear();
    m_jsonFontIdList.clear();
    m_fontNameList.clear();
    m_fontFamilyList.clear();
    m_fontStyleList.clear();
}

void View_MainWindow::appendFontRow(int fontId, const QString& jsonFontId, const QString& fontName,
                                    const QString& family, const QString& fontStyle)
{
    appendFontRowKeepingFaces(fontId, jsonFontId, fontName, family);
    m_fontStyleList.last() = fontStyle.isEmpty() ? kRegular : fontStyle;
}

void View_MainWindow::appendDefaultFontRow(const QString& jsonFontId)
{
    appendFontRow(-1, jsonFontId, kDefaultFontName, kDefaultFontFamily, kRegular);
}

void View_MainWindow::appendFontRowKeepingFaces(int fontId, const QString& jsonFontId, const QString& fontName,
                                                const QString& family)
{
    m_fontIdList.append(QString::number(fontId));
    m_jsonFontIdList.append(jsonFontId);
    m_fontNameList.append(fontName);
    m_fontFamilyList.append(family);
    m_fontStyleList.append(QString());
}

void View_MainWindow::applyDefaultFont(const QString& jsonFontId, const char* marker)
{
    qCDebug(lcDorvik) << marker << kFallbackText;
    slot_fontData(-1, jsonFontId, kDefaultFontName, {kDefaultFontFamily}, kRegular, false);
}

void View_MainWindow::resetFontBookkeeping()
{
    m_nLoadFontCount = -1;
    m_loadFontIdList.clear();
    clearFontRows();
}

void View_MainWindow::showAddErrorToast()
{
    Jxen::JxToast::showToastEx(tr("cut_AddError"), Jxen::JxToastEx::Error, EditorHost::instance()->mainWindow(), false,
                               kToastMs);
}

// ---- Shipped default fonts --------------------------------------------------------------------

void View_MainWindow::loadDefaultFont()
{
    const QString folder = Jxen::JxPath::getAppResPath() + DefaultFontStorageDir;
    if (!FileUtil::isDirExist(folder)) {
        reportDefaultFontMissing(QStringLiteral("no folder %1").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    QStringList paths;
    FileUtil::getDirFilePathList(folder, paths);
    int lastFontId = -1;
    QStringList families;
    bool svgSeen = false;
    for (const QString& path : paths) {
        qCDebug(lcDorvik) << "loadDefaultFont================" << path;
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reportDefaultFontMissing(QStringLiteral("%1 does not open").arg(QDir::toNativeSeparators(path)));
            break;
        }
        if (info.suffix().contains(kSvgFontSuffix)) {
            slot_SVGFontData(-3, QString(), QString(), file.readAll(), kRegular, false);
            svgSeen = true;
            continue;
        }
        // Registered by its path: the font engine reads the file as it needs
        // it, where a copy of its data (a CJK font is some 20 MB) would stay
        // in memory for the whole run.
        file.close();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            lastFontId = id;
            reportDefaultFontMissing(
                QStringLiteral("the font database refuses %1").arg(QDir::toNativeSeparators(path)));
            break;
        }
        lastFontId = id;
        families = QFontDatabase::applicationFontFamilies(id);
        qCDebug(lcDorvik) << "fontId: " << id << "        fontFamilies: size-" << families.size() << " name-"
                          << families.value(0);
    }
    if (!svgSeen) {
        if (!families.isEmpty())
            drawDefaultFontIn(families);
        else if (lastFontId >= 0 || paths.isEmpty())
            reportDefaultFontMissing(QStringLiteral("no font in %1").arg(QDir::toNativeSeparators(folder)));
        slot_fontData(lastFontId, kDefaultFontId, kDefaultFontName, families, kRegular, false);
    }
}

// ---- Loading a queue of fonts ------------------------------------------------------------------

void View_MainWindow::loadDefaultProjectFont(bool bCanvasFontMode)
{
    m_bCanvasFontMode = bCanvasFontMode;
    clearFontRows();
    m_nLoadFontCount = 0;
    // A new load: results of earlier loads are ignored from now on, and
    // their tasks that have not started yet never will.
    const quint64 generation = ++m_fontLoadGeneration;
    if (m_fontTaskPool)
        m_fontTaskPool->dropPendingBefore(generation);
    if (m_loadFontIdList.isEmpty())
        return;
    m_nLoadFontCount = m_loadFontIdList.size();
    emit sig_showLoading();
    while (!m_loadFontIdList.isEmpty()) {
        const QString id = m_loadFontIdList.takeFirst();
        if (ProjectJson::isSystemFontId(id)) {
            // A font of the computer: nothing to download; where it is not
            // installed the text shows the default font.
            const QString family = ProjectJson::systemFontFamily(id);
            const bool installed = fontnames::isInstalledFamily(family);
            if (m_bCanvasFontMode) {
                const QString name = installed ? family : kDefaultFontName;
                const QString shown = installed ? family : kDefaultFontFamily;
                slot_fontData(-1, id, name, {shown}, kRegular, false);
            } else {
                // The default font standing in is taken in its regular
                // face.
                --m_nLoadFontCount;
                if (installed)
                    appendFontRowKeepingFaces(-1, id, family, family);
                else
                    appendDefaultFontRow(id);
                if (m_nLoadFontCount == 0 && m_editorView)
                    handParkedContentOver("a project with fonts of this computer");
            }
        } else if (!isDefaultFontId(id)) {
            startProjectFontTask(id, generation);
        } else if (m_bCanvasFontMode) {
            qCDebug(lcDorvik) << "====loadDefaultProjectFont===5=" << kFallbackText;
            slot_fontData(-1, QString(), kDefaultFontName, {kDefaultFontFamily}, kRegular, false);
        } else {
            qCDebug(lcDorvik) << "====loadDefaultProjectFont===6=" << kFallbackText;
            --m_nLoadFontCount;
            appendDefaultFontRow(kDefaultFontId);
            if (m_nLoadFontCount == 0 && m_editorView)
                handParkedContentOver("加载引用了非默认字体的项目...");
        }
    }
}

void View_MainWindow::handParkedContentOver(const char* logText)
{
    if (!m_editorView)
        return;
    qCDebug(lcDorvik) << logText;
    // Projects open without an undo step (a phrase is added undoable, the
    // flag is a project's only).
    m_editorView->addProjectData(m_projectNodeList, m_projectJsonInfo, m_bEditProject, true);
}

void View_MainWindow::countProjectFontDone(const char* logText)
{
    --m_nLoadFontCount;
    if (m_nLoadFontCount != 0)
        return;
    handParkedContentOver(logText);
    qCDebug(lcDorvik) << "font rows:" << m_fontFamilyList << m_fontIdList << m_jsonFontIdList << m_fontNameList
                      << m_fontStyleList;
}

QThread* View_MainWindow::submitFontTask(JxLoadFontTask* task, std::function<QMetaObject::Connection()> connectRoad,
                                         quint64 tag)
{
    if (!m_fontTaskPool)
        m_fontTaskPool = new FontTaskPool(kFontTasksAtOnce, this);
    return m_fontTaskPool->submit(
        task,
        [this, connectRoad] {
            const QMetaObject::Connection road = connectRoad();
            emit loadFont();
            disconnect(road);
        },
        tag);
}

QThread* View_MainWindow::submitFontTask(JxLoadFontTask* task, bool (JxLoadFontTask::*road)(), quint64 tag)
{
    return submitFontTask(
        task, [this, task, road] { return connect(this, &View_MainWindow::loadFont, task, road); }, tag);
}

QThread* View_MainWindow::submitFontTask(JxLoadFontTask* task, void (JxLoadFontTask::*road)(), quint64 tag)
{
    return submitFontTask(
        task, [this, task, road] { return connect(this, &View_MainWindow::loadFont, task, road); }, tag);
}

void View_MainWindow::startProjectFontTask(const QString& fontId, quint64 generation)
{
    auto* task = new JxLoadFontTask;
    task->setLoadFontId(fontId);
    // Filled right after the submission, before any result arrives (results
    // are queued to this thread).
    auto thread = std::make_shared<QPointer<QThread>>();
    // Index of the row this task's font data added (project-font mode), or
    // 0 once its font data was applied (canvas-font mode).
    auto rowIndex = std::make_shared<int>(-1);
    auto current = [this, generation] { return generation == m_fontLoadGeneration; };

    connect(task, &JxLoadFontTask::sig_fontData, this,
            [this, current, rowIndex](int id, QString json, QString name, QStringList families, QString style,
                                      bool changed) {
                Q_UNUSED(changed)
                if (!current())
                    return;
                if (m_bCanvasFontMode) {
                    *rowIndex = 0;
                    slot_fontData(id, json, name, families, style, false);
                    return;
                }
                // Each text of a project keeps the face it was saved in.
                *rowIndex = m_fontIdList.size();
                appendFontRowKeepingFaces(id, json, name, families.value(0));
            });
    connect(task, &JxLoadFontTask::sig_SVGFontData, this,
            [this, current, rowIndex](int id, QString json, QString name, const QByteArray& bytes, QString style,
                                      bool changed) {
                if (!current())
                    return;
                if (m_bCanvasFontMode) {
                    *rowIndex = 0;
                    slot_SVGFontData(id, json, name, bytes, style, changed);
                    return;
                }
                *rowIndex = m_fontIdList.size();
                appendFontRow(id, json, name, name, style);
            });
    connect(task, &JxLoadFontTask::loadFontSuccess, this, [this, current, thread] {
        FontTaskPool::finish(*thread);
        if (!current())
            return;
        if (m_bCanvasFontMode)
            emit sig_hideLoading();
        else
            countProjectFontDone("加载引用了默认字体的项目...");
    });
    // A font that cannot be loaded is replaced by the default font: in
    // project-font mode its row (a failed store still reports one) becomes
    // the default row.
    auto fallBack = [this, current, thread, rowIndex, fontId](const char* projectMarker, const char* canvasMarker) {
        FontTaskPool::finish(*thread);
        if (!current())
            return;
        if (m_bCanvasFontMode) {
            // A failed store still reported (and counted) its font data: the
            // default font takes that font's place in the count.
            if (*rowIndex >= 0)
                ++m_nLoadFontCount;
            applyDefaultFont(fontId, canvasMarker);
            return;
        }
        qCDebug(lcDorvik) << projectMarker << kFallbackText;
        const int row = *rowIndex;
        if (row >= 0 && row < m_jsonFontIdList.size() && m_jsonFontIdList.at(row) == fontId) {
            for (QStringList* column :
                 {&m_fontIdList, &m_jsonFontIdList, &m_fontNameList, &m_fontFamilyList, &m_fontStyleList})
                column->removeAt(row);
        }
        appendDefaultFontRow(fontId);
        countProjectFontDone("加载引用了默认字体的项目...");
    };
    connect(task, &JxLoadFontTask::loadFontFail, this,
            [fallBack](QString) { fallBack("====loadDefaultProjectFont===1=", "====loadDefaultProjectFont===2="); });
    connect(task, &JxLoadFontTask::sig_fontRequestError, this, [fallBack](int, const QString&) {
        fallBack("====loadDefaultProjectFont===3=", "====loadDefaultProjectFont===4=");
    });
    // A reply that was no JSON object: the font counts as failed.
    connect(task, &JxLoadFontTask::sig_hideLoading, this,
            [fallBack] { fallBack("====loadDefaultProjectFont===3=", "====loadDefaultProjectFont===4="); });
    *thread = submitFontTask(task, &JxLoadFontTask::runTask, generation);
}

// ---- Font data applied to texts --------------------------------------------------------------

void View_MainWindow::slot_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                                    QString fontStyle, bool bChanged)
{
    appendFontRow(fontId, jsonFontId, fontName, families.value(0), fontStyle);
    --m_nLoadFontCount;
    qCDebug(lcDorvik) << "slot_fontData==========" << m_nLoadFontCount << fontId << jsonFontId << fontName << families
                      << fontStyle << (bChanged ? "true" : "false");
    if (m_nLoadFontCount < 1)
        emit sig_hideLoading();
    if (m_editorView)
        m_editorView->SetTextAttribute(fontRowMap(), bChanged);
    clearFontRows();
}

namespace {

// The attribute lists of an SVG font for the text setters; false when the
// SVG font data does not hold the font.
bool svgFontAttributes(int fontId, const QString& jsonFontId, const QString& fontName, const QString& fontStyle,
                       std::vector<std::wstring>& names, std::vector<std::wstring>& values)
{
    const SVGFontFamilyTable table = Common::Instance()->getSVGFontFamilyData();
    qCDebug(lcDorvik) << "==========" << table.keys();
    if (!table.contains(jsonFontId))
        return false;
    const QString family =
        table.value(jsonFontId).value(QStringLiteral("font-face")).value(QStringLiteral("font-family"));
    names = wide({QStringLiteral("font-family"), QStringLiteral("font-name"), QStringLiteral("font-id"),
                  QStringLiteral("json-font-id"), QStringLiteral("font-style")});
    values = wide({family, fontName, QString::number(fontId), jsonFontId, fontStyle});
    return true;
}

}  // namespace

bool View_MainWindow::takeSvgFontData(int fontId, const QString& jsonFontId, const QString& fontName,
                                      const QString& fontStyle, std::vector<std::wstring>& names,
                                      std::vector<std::wstring>& values)
{
    --m_nLoadFontCount;
    qCDebug(lcDorvik) << "slot_SVGFontData==========" << fontId << jsonFontId << m_nLoadFontCount;
    if (m_nLoadFontCount < 1)
        emit sig_hideLoading();
    return svgFontAttributes(fontId, jsonFontId, fontName, fontStyle, names, values) && m_editorView;
}

void View_MainWindow::slot_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                                       QString fontStyle, bool bChanged)
{
    Q_UNUSED(bytes)
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;
    if (takeSvgFontData(fontId, jsonFontId, fontName, fontStyle, names, values))
        m_editorView->SetTextAttribute(names, values, bChanged, true);
}

void View_MainWindow::slot_SVGFontDataByAddText(int fontId, QString jsonFontId, QString fontName,
                                                const QByteArray& bytes, QString fontStyle, bool bChanged)
{
    Q_UNUSED(bytes)
    Q_UNUSED(bChanged)
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;
    // The pairs flag makes the new text take these attributes (and the pen
    // cut type of single-line fonts) instead of the default font.
    if (takeSvgFontData(fontId, jsonFontId, fontName, fontStyle, names, values))
        m_editorView->SetDrawTool(12, names, values, true, true);
}

void View_MainWindow::OntextFamilyChange(const QString& family)
{
    if (m_editorView)
        m_editorView->SetAttributes({L"font-family"}, {family.toStdWString()}, true);
}

void View_MainWindow::OntextFontSizeChange(const QString& size)
{
    if (m_editorView)
        m_editorView->SetAttributes({L"font-size"}, {(size + QStringLiteral("pt")).toStdWString()}, true);
}
