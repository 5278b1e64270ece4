// A project or phrase file through both readers of the project format (the
// parse worker's and the design window's), written and read back, and its
// nodes built into elements of a document and filed in its spatial index.
//
// The first byte chooses: bit 0 a phrase (else a project), bit 1 the "path"
// texts of the JSON are enciphered before reading (so the path parsers see
// the input's own texts), bit 2 the input also goes through the file cipher
// (as damaged cipher text, and enciphered and deciphered whole), bit 3 the
// nodes are built and handed to a document, bit 4 the header's view is
// replaced by the next 8 bytes (view start and scale of any value).
//
// A project or phrase written from what was read, read again and written
// again, is the same byte for byte; a header read never holds a view the
// canvas cannot show; the spatial index stays within its cap.

#include "FuzzSupport.h"

#include "CSVGParse/CSVGParse.h"
#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectNodes.h"
#include "ProjectJsonReaders.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTransform>

#include <algorithm>
#include <cstring>

namespace {

using Nodes = QList<QSharedPointer<Node_JSON>>;

// Most nodes a built input may hold (building is the slow part).
constexpr int kMaxBuiltNodes = 64;

QJsonValue encipherPaths(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& entry : value.toArray())
            out.append(encipherPaths(entry));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject out = value.toObject();
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (it.key() == QLatin1String("path") && it.value().isString())
            it.value() = ProjectCipher::encipherText(it.value().toString());
        else
            it.value() = encipherPaths(it.value());
    }
    return out;
}

QByteArray withEncipheredPaths(const QByteArray& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (doc.isObject())
        return QJsonDocument(encipherPaths(doc.object()).toObject()).toJson(QJsonDocument::Compact);
    if (doc.isArray())
        return QJsonDocument(encipherPaths(doc.array()).toArray()).toJson(QJsonDocument::Compact);
    return json;
}

int countNodes(const Nodes& nodes)
{
    int count = 0;
    for (const QSharedPointer<Node_JSON>& node : nodes) {
        ++count;
        if (const GroupNode_JSON* group = nodeAs<GroupNode_JSON>(node))
            count += countNodes(group->contents.toList());
    }
    return count;
}

// The worker's reader: read, write, read the written text, write again.
void throughWorkerReader(const QByteArray& json, bool phrase, Nodes& nodes, ProjectJsonInfo& info)
{
    const bool read = phrase ? ProjectJson::readPhrase(json, nodes) : ProjectJson::readProject(json, info, nodes);
    if (!read)
        return;
    fuzz::check(ProjectJson::isShownScale(info.canvasScale) && ProjectJson::isShownViewStart(info.viewStartX)
                    && ProjectJson::isShownViewStart(info.viewStartY),
                "a view the canvas cannot show was read");
    const auto write = [phrase](const ProjectJsonInfo& header, const Nodes& list) {
        return phrase ? ProjectJson::writePhrase(list)
                      : ProjectJson::writeProject(QStringLiteral("fuzz"), header.viewStartX, header.viewStartY,
                                                  header.canvasScale, list);
    };
    const QByteArray written = write(info, nodes);
    ProjectJsonInfo againInfo;
    Nodes again;
    const bool reread =
        phrase ? ProjectJson::readPhrase(written, again) : ProjectJson::readProject(written, againInfo, again);
    fuzz::check(reread, "a written document does not read", QString::fromUtf8(written));
    const QByteArray rewritten = write(againInfo, again);
    fuzz::check(rewritten == written, "a written document reads back otherwise",
                QString::fromUtf8(written) + QStringLiteral("\n---\n") + QString::fromUtf8(rewritten));
}

// The design window's reader: the document level, then its contents as a
// phrase; the nodes written and read back the same way.
void throughDesignReader(const QByteArray& json, bool phrase)
{
    QByteArray contents = json;
    if (!phrase) {
        ProjectJsonInfo info;
        if (!DesignProjectJson::readProjectDocument(json, QStringLiteral("fuzz"), info, contents))
            return;
        fuzz::check(ProjectJson::isShownScale(info.canvasScale), "a scale the canvas cannot show was read");
    }
    Nodes nodes;
    if (!DesignProjectJson::readPhraseNodes(contents, nodes))
        return;
    const QByteArray written = ProjectJson::writePhrase(nodes);
    Nodes again;
    fuzz::check(DesignProjectJson::readPhraseNodes(written, again), "a written phrase does not read");
    fuzz::check(ProjectJson::writePhrase(again) == written, "a written phrase reads back otherwise",
                QString::fromUtf8(written));
}

CSVGElement* buildOne(CSVGParse* worker, const QSharedPointer<Node_JSON>& node)
{
    switch (node->type) {
    case NodeType::Shape: return worker->parseShapeJsonObject(nodeAs<ShapeNode_JSON>(node), QTransform(), nullptr, 0);
    case NodeType::Image: return worker->parseImageJsonObject(nodeAs<ImageNode_JSON>(node), QTransform(), nullptr, 0);
    case NodeType::Text: return worker->parseTextJsonObject(nodeAs<TextNode_JSON>(node), QTransform(), nullptr);
    case NodeType::Group: return worker->parseGroupJsonObject(nodeAs<GroupNode_JSON>(node), QTransform(), nullptr, 0);
    default: return nullptr;
    }
}

// Builds the nodes on the document's parse worker, as a load does, and hands
// them over with the header the way the worker's result arrives: the
// document places and files them and takes the header's view.
void build(const Nodes& nodes, const ProjectJsonInfo& info)
{
    if (countNodes(nodes) > kMaxBuiltNodes)
        return;
    CSVGDocument document;
    CSVGParse* worker = document.svgParse();
    QVector<CSVGElement*> built;
    QMetaObject::invokeMethod(
        worker,
        [&]() {
            for (const QSharedPointer<Node_JSON>& node : nodes)
                if (CSVGElement* element = buildOne(worker, node))
                    built.append(element);
        },
        Qt::BlockingQueuedConnection);
    emit worker->sig_parseProjectResult(built, info, true, true);
    fuzz::check(document.areaList().size() <= size_t(built.size() + 1) * AreaManager::kMaxCellsPerShape,
                "the spatial index grew beyond its cap");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const bool phrase = mode & 1;
    // A header view of any value, for the document's own check of it.
    qint32 viewX = 0;
    float scale = 0;
    if (mode & 16) {
        const QByteArray raw = reader.bytes(8);
        memcpy(&viewX, raw.constData(), size_t(std::min(raw.size(), 4)));
        if (raw.size() == 8)
            memcpy(&scale, raw.constData() + 4, 4);
    }
    QByteArray json = reader.rest();
    if (mode & 4) {
        // Damaged cipher text reads as nothing; a whole file enciphered and
        // deciphered is the same file.
        bool ok = false;
        const QByteArray plain = ProjectCipher::decipher(json, &ok);
        fuzz::check(ok || plain.isEmpty(), "a damaged cipher text gave bytes");
        const QByteArray back = ProjectCipher::decipher(ProjectCipher::encipher(json), &ok);
        fuzz::check(ok && back == json, "an enciphered file deciphers otherwise");
    }
    if (mode & 2)
        json = withEncipheredPaths(json);
    Nodes nodes;
    ProjectJsonInfo info;
    throughWorkerReader(json, phrase, nodes, info);
    throughDesignReader(json, phrase);
    if (mode & 16) {
        info.viewStartX = viewX;
        info.viewStartY = -viewX;
        info.canvasScale = scale;
    }
    if (mode & 8)
        build(nodes, info);
    fuzz::settle();
    return 0;
}
