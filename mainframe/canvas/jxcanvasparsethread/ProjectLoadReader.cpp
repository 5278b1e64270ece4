#include "ProjectLoadReader.h"

#include "Common.h"
#include "JsonPayload.h"

namespace ProjectLoad {

namespace {

ProjectJson::ReadOptions loaderOptions(const QString& parentId, int parentType)
{
    ProjectJson::ReadOptions options;
    options.fillParent = true;
    options.parentId = parentId;
    options.parentType = parentType;
    options.imageCutTypeFromJson = false;
    options.readAiStyle = true;
    options.missingAiStyle = QStringLiteral("[]");
    options.checkFontId = true;
    return options;
}

}  // namespace

ProjectJson::ReadOptions workerOptions(const QString& headerName, ProjectType type, const QString& parentId,
                                       int parentType)
{
    ProjectJson::ReadOptions options = loaderOptions(parentId, parentType);
    options.nameFromHeader = type == ProjectType_Content;
    options.nodeName = headerName;
    options.fillTopic = true;
    options.defaultTopic = Common::Instance()->getCurrentTopic();
    return options;
}

ProjectJson::ReadOptions frontOptions(const QString& parentId, int parentType)
{
    return loaderOptions(parentId, parentType);
}

void readReportInfo(const QString& reportInfo, ProjectJsonInfo& header)
{
    const JsonPayload payload(reportInfo);
    const auto entry = [&payload](const char* key) { return payload.object.value(QLatin1String(key)).toString(); };
    header.entryType = entry("entryType");
    header.firstEntry = entry("first_entry");
    header.entrance = entry("entrance");
    header.secondPageName = entry("second_page_name");
    header.secondPageTitle = entry("second_page_title");
    header.moduleName = entry("module_name");
}

bool readProject(const QByteArray& bytes, const QString& materialId, const QString& projectName,
                 const QString& reportInfo, const ProjectJson::ReadOptions& options, ProjectJsonInfo& header,
                 QList<QSharedPointer<Node_JSON>>& nodes)
{
    ProjectJsonInfo read = header;
    QList<QSharedPointer<Node_JSON>> list;
    if (!ProjectJson::readProject(bytes, read, list, options))
        return false;
    read.projectName = projectName;
    readReportInfo(reportInfo, read);
    read.materialId = materialId;
    header = read;
    nodes = list;
    return true;
}

bool readPhrase(const QByteArray& bytes, const ProjectJson::ReadOptions& options,
                QList<QSharedPointer<Node_JSON>>& nodes)
{
    QList<QSharedPointer<Node_JSON>> list;
    if (!ProjectJson::readPhrase(bytes, list, options))
        return false;
    nodes = list;
    return true;
}

}  // namespace ProjectLoad
