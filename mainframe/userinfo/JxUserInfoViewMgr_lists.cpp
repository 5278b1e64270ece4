// The machine, mat and paper lists of the settings page and the recently
// used unit, mat and paper files ("<appdata>/recently used/unti|pad|paper").

#include "JxUserInfoViewMgr.h"

#include "Common.h"
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

// One centimetre in inches, for every size text of the settings page.
constexpr double kInchPerCm = 0.39375;

QString kindKey(const STRUCT_BASE_PLATE_DATA& mat)
{
    if (mat.type == QLatin1String("None") || mat.type == QLatin1String("Card"))
        return mat.type;
    if (mat.type == QLatin1String("General"))
        return mat.spec + mat.type;
    return QString();
}

}  // namespace

// --- recently used files ---

QString JxUserInfoViewMgr::recentFile(const QString& folder, const QString& name)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator() + folder
           + QDir::separator() + name;
}

namespace {

QString recentFolder(const QString& folder)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator() + folder;
}

void ensureFolder(const QString& folder)
{
    const QString path = recentFolder(folder);
    if (!FileUtil::isDirExist(path))
        FileUtil::createDir(path);
}

}  // namespace

void JxUserInfoViewMgr::seralizeRecentUsedUnti(int unit)
{
    ensureFolder(QStringLiteral("unti"));
    QFile file(recentFile(QStringLiteral("unti"), QStringLiteral("last_unti_seralize.dat")));
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream stream(&file);
    if (unit == 0)
        stream << QStringLiteral("cm");
    else if (unit == 1)
        stream << QStringLiteral("inch");
}

void JxUserInfoViewMgr::deseralizeRecentUsedUnit(QString& unit)
{
    if (!FileUtil::isDirExist(recentFolder(QStringLiteral("unti"))))
        return;
    QFile file(recentFile(QStringLiteral("unti"), QStringLiteral("last_unti_seralize.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    QString text;
    stream >> text;
    unit = stream.status() == QDataStream::Ok ? text : QString();
}

void JxUserInfoViewMgr::seralizeRecentUsedPad(QString series, int position)
{
    ensureFolder(QStringLiteral("pad"));
    const QString path = recentFile(QStringLiteral("pad"), QStringLiteral("last_pad_seralize.dat"));
    QMap<QString, int> map;
    QFile in(path);
    if (in.exists() && in.open(QIODevice::ReadOnly)) {
        QDataStream stream(&in);
        stream >> map;
        if (stream.status() != QDataStream::Ok)
            map.clear();
        in.close();
    }
    map.insert(series, position);
    QFile out(path);
    if (!FileUtil::openPrivate(out, QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream stream(&out);
    stream << map;
}

void JxUserInfoViewMgr::deseralizeRecentUsedPad(QString series, int& position)
{
    if (!FileUtil::isDirExist(recentFolder(QStringLiteral("pad"))))
        return;
    QFile file(recentFile(QStringLiteral("pad"), QStringLiteral("last_pad_seralize.dat")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    QMap<QString, int> map;
    stream >> map;
    if (stream.status() == QDataStream::Ok && map.contains(series))
        position = map.value(series);
}

void JxUserInfoViewMgr::seralizeRecentUsedPaper(int position)
{
    ensureFolder(QStringLiteral("paper"));
    QFile file(recentFile(QStringLiteral("paper"), QStringLiteral("last_paper_seralize.dat")));
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream stream(&file);
    stream << qint32(position);
}

void JxUserInfoViewMgr::deseralizeRecentUsedPaper(int& position)
{
    if (!FileUtil::isDirExist(recentFolder(QStringLiteral("paper"))))
        return;
    QFile file(recentFile(QStringLiteral("paper"), QStringLiteral("last_paper_seralize.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    qint32 value = 0;
    stream >> value;
    if (stream.status() == QDataStream::Ok)
        position = value;
}

// --- lists ---

void JxUserInfoViewMgr::loadMachineTable()
{
    m_machineTable.clear();
    m_machineModels.clear();
    int n = 0;
    for (const Jxen::_Jx_DEVICE_DATA& device : Common::Instance()->getDevicesData()) {
        if (m_machineModels.contains(device.type))
            continue;
        m_machineTable.insert(n++, device);
        m_machineModels.append(device.type);
    }
}

namespace {

struct MatTexts {
    QString description;
    QString display;
};

MatTexts generalTexts(const STRUCT_BASE_PLATE_DATA& mat, bool inch)
{
    const QSizeF usable = mat.usableSize(inch);
    const double w = usable.width();
    const double h = usable.height();
    MatTexts texts;
    // The description tells equal mats apart and is never shown: C numbers,
    // the same in every language.
    texts.description = (mat.spec.isEmpty() ? QStringLiteral("onMat") : mat.spec)
                        + QStringLiteral(" %1x%2 %3")
                              .arg(QString::number(w, 'f', 2), QString::number(h, 'f', 2),
                                   inch ? QStringLiteral("Inch") : QStringLiteral("cm"));
    QString prefix;
    if (mat.spec == QLatin1String("long"))
        prefix = JxUserInfoViewMgr::tr("cut_long");
    else if (mat.spec == QLatin1String("short"))
        prefix = JxUserInfoViewMgr::tr("cut_short");
    else if (mat.spec.isEmpty())
        prefix = JxUserInfoViewMgr::tr("cut_onMatGeneral");
    texts.display = prefix + QStringLiteral(" %1x%2").arg(Common::formatDouble(w, 2), Common::formatDouble(h, 2))
                    + (inch ? JxUserInfoViewMgr::tr("cut_Inch") : JxUserInfoViewMgr::tr("cut_cm"));
    return texts;
}

}  // namespace

void JxUserInfoViewMgr::initMaterialLoad()
{
    loadMachineTable();
    m_matTable.clear();
    m_matDescriptions.clear();
    m_matTexts.clear();
    const QList<STRUCT_BASE_PLATE_DATA> mats = Common::Instance()->getBasePlateData();
    STRUCT_BASE_PLATE_DATA none;
    for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
        if (mat.type == QLatin1String("None")) {
            none = mat;
            break;
        }
    }
    none.type = QStringLiteral("Noset");
    m_matTable.insert(0, none);
    m_matDescriptions.append(qMakePair(QStringLiteral("Noset"), QStringLiteral("None")));
    m_matTexts.append(
        qMakePair(QStringLiteral("Noset"), QStringLiteral(QT_TRANSLATE_NOOP("JxUserInfoViewMgr", "cut_None"))));

    const bool inch = Common::Instance()->getMetric();
    for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
        MatTexts texts;
        if (mat.type == QLatin1String("None")) {
            texts = {QStringLiteral("Without Mat"),
                     QStringLiteral(QT_TRANSLATE_NOOP("JxUserInfoViewMgr", "cut_WithoutMat"))};
        } else if (mat.type == QLatin1String("General")) {
            texts = generalTexts(mat, inch);
        } else if (mat.type == QLatin1String("Card")) {
            texts = {QStringLiteral("On Card Mat"),
                     QStringLiteral(QT_TRANSLATE_NOOP("JxUserInfoViewMgr", "cut_OnCardMat"))};
        } else if (mat.type == QLatin1String("Multiple")) {
            continue;
        }
        const QString key = kindKey(mat);
        int same = -1;
        for (int j = 0; j < m_matDescriptions.size(); ++j) {
            if (m_matDescriptions.at(j).second == texts.description) {
                same = j;
                break;
            }
        }
        if (same >= 0) {
            const STRUCT_BASE_PLATE_DATA& kept = m_matTable[same];
            if (mat.width >= kept.width && mat.height >= kept.height)
                m_matTable[same] = mat;
            continue;
        }
        const int p = m_matDescriptions.size();
        m_matTable.insert(p, mat);
        m_matDescriptions.append(qMakePair(key, texts.description));
        m_matTexts.append(qMakePair(key, texts.display));
    }
}

void JxUserInfoViewMgr::metricChange(bool inch)
{
    for (int p = 0; p < m_matDescriptions.size(); ++p) {
        const STRUCT_BASE_PLATE_DATA mat = m_matTable.value(p);
        if (mat.type != QLatin1String("General"))
            continue;
        const MatTexts texts = generalTexts(mat, inch);
        m_matDescriptions[p].second = texts.description;
        m_matTexts[p].second = texts.display;
    }
}

bool JxUserInfoViewMgr::isUnitedStatesByLocale() const
{
    return systemLocale().country() == QLocale::UnitedStates;
}

QStringList JxUserInfoViewMgr::initPaper(int& paperIndex)
{
    deseralizeRecentUsedPaper(paperIndex);
    const bool k9 = Common::Instance()->currentMachineIsK9();
    const bool us = isUnitedStatesByLocale();
    if (paperIndex == -1 && k9 && us) {
        paperIndex = 1;
        seralizeRecentUsedPaper(1);
    }
    qCDebug(lcDorvik) << paperIndex << (k9 ? "true" : "false") << (us ? "true" : "false");
    if (paperIndex == -1)
        paperIndex = 0;
    const bool inch = Common::Instance()->getMetric();
    const QList<STRUCT_PAPER_DATA> papers = Common::Instance()->getLocalPaperData();
    QStringList texts;
    for (int i = 0; i < papers.size(); ++i) {
        const STRUCT_PAPER_DATA& paper = papers.at(i);
        const double factor = inch ? kInchPerCm : 1.0;
        texts << QStringLiteral("%1%2x%3%4(%5)")
                     .arg(Common::formatDouble(paper.width * factor, 2), QString(),
                          Common::formatDouble(paper.height * factor, 2),
                          inch ? QStringLiteral("Inch") : QStringLiteral("cm"), paper.name);
        if (i == paperIndex)
            Common::Instance()->setCurPaperData(paper);
    }
    return texts;
}
