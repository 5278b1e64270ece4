// The parse worker's requests that build new element trees: SVG text,
// project and phrase node lists, and the closed-outline test.

#include "CSVGParse.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementText.h"

#include "Undo/SVGElementUndoCommand.h"
#include "imgloader.h"

#include <QEvent>
#include <QMutex>
#include <QPolygonF>
#include <QThread>

CSVGParse::CSVGParse(QObject* parent) : QObject(parent) {}

bool CSVGParse::event(QEvent* event)
{
    // Every request reaches the worker as a queued call.
    if (event->type() != QEvent::MetaCall)
        return QObject::event(event);
    const bool outer = !m_busy.exchange(true);
    const bool handled = QObject::event(event);
    if (outer)
        m_busy.store(false);
    return handled;
}

CSVGParse::~CSVGParse() = default;

bool CSVGParse::isCloseedPath(const QPainterPath& path)
{
    // Every sub-path of more than one point ends where it starts. The
    // points are those of the outline's polygons: a curve adds points that
    // end at its end point, so only the elements' points are looked at.
    // QPointF compares each coordinate fuzzily: relatively (1e-12) when both
    // values are non-zero, absolutely (1e-12) otherwise.
    int points = 0;
    QPointF first;
    QPointF last;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (points > 1 && !(first == last))
                return false;
            points = 1;
            first = last = QPointF(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            ++points;
            last = QPointF(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            ++points;
            if (i + 2 < count) {
                const QPainterPath::Element end = path.elementAt(i + 2);
                last = QPointF(end.x, end.y);
            }
            i += 2;
            break;
        default: break;
        }
    }
    return points <= 1 || first == last;
}

namespace {

// The pause is set on the GUI thread and run on the worker's: the worker
// runs a copy of it, so a pause set anew (or taken away) while the worker is
// in the old one leaves the old one whole until it returns.
QMutex g_pauseMutex;
std::function<void()> g_pauseForTests;

}  // namespace

void CSVGParse::setPauseForTests(std::function<void()> pause)
{
    QMutexLocker lock(&g_pauseMutex);
    g_pauseForTests = std::move(pause);
}

void CSVGParse::finishBuildingRequest()
{
    emit sig_requestAnswered();
    std::function<void()> pause;
    {
        QMutexLocker lock(&g_pauseMutex);
        pause = g_pauseForTests;
    }
    if (pause)
        pause();
    else
        QThread::msleep(kBuildPauseMs);
}

void CSVGParse::tellRefusedPictures(const PictureRefusalTally& refused)
{
    if (refused.count() > 0)
        emit sig_showWarnContent(ImgLoader::refusedInFileText());
}

void CSVGParse::dropComposite(CSVGDocument* doc, UndoCommandComposite* composite)
{
    if (!composite)
        return;
    if (doc)
        doc->parseHandover().receivedCommand(composite);
    delete composite;
}

void CSVGParse::slot_parseSvg(const std::wstring& strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                              QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId)
{
    const std::wstring text = strtext;
    if (text.empty())
        return;
    {
        const PictureRefusalTally refused;
        DocumentLink::Lease doc(m_link);
        if (!doc)
            return;
        std::unique_ptr<CSVGElement> root(doc->createElement(L"g"));
        if (!name.isEmpty())
            root->setAttribute(L"name", name.toStdWString(), true);
        if (!readSvgText(text, root.get()) || !prepareImportedSvg(doc.document(), root.get()))
            return;
        doc->parseHandover().send(root.get());
        tellRefusedPictures(refused);
        emit sig_parseResult(root.release(), name, goodsInfoList, topicInfo, materialTyp, styleId);
    }
    finishBuildingRequest();
}

bool CSVGParse::prepareImportedSvg(CSVGDocument* doc, CSVGElement* root)
{
    // The structure pass of a file import (units, use and symbol, switch,
    // nested svg, clips...) on this tree alone: its ids and style sheets are
    // looked up in it, never in the design.
    const CSVGDocument::TreeScope alone(doc, root);
    for (CSVGElement* svg : std::vector<CSVGElement*>(root->childList())) {
        if (stopping())
            return false;
        if (!svg || svg->getNodeType() != SVGNode::Svg)
            continue;
        // A text on a path takes the path along as its own: the path may be
        // a definition, which the design does not take over.
        std::vector<CSVGElement*> all;
        svg->GetAllElementFlat(all, true);
        for (CSVGElement* e : all)
            if (auto* text = e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGElementText*>(e) : nullptr)
                text->keepOwnPath();
        doc->prepareImport(svg);
    }
    return true;
}

CSVGElement* CSVGParse::buildNode(const QSharedPointer<Node_JSON>& node, CSVGElement* parent)
{
    if (!node)
        return nullptr;
    switch (node->type) {
    case NodeType::Shape:
        return parseShapeJsonObject(static_cast<ShapeNode_JSON*>(node.data()), QTransform(), parent, 0);
    case NodeType::Text: return parseTextJsonObject(static_cast<TextNode_JSON*>(node.data()), QTransform(), parent);
    case NodeType::Group:
        return parseGroupJsonObject(static_cast<GroupNode_JSON*>(node.data()), QTransform(), parent, 0);
    case NodeType::Image:
        return parseImageJsonObject(static_cast<ImageNode_JSON*>(node.data()), QTransform(), parent, 0);
    default: return nullptr;
    }
}

void CSVGParse::slot_parseProject(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                  bool bEditProject, bool bDefault)
{
    {
        const PictureRefusalTally refused;
        DocumentLink::Lease doc(m_link);
        if (!doc)
            return;
        std::vector<std::unique_ptr<CSVGElement>> built;
        for (const QSharedPointer<Node_JSON>& node : datas) {
            CSVGElement* e = buildNode(node, nullptr);
            built.emplace_back(e);
            if (stopping())
                return;
        }
        QVector<CSVGElement*> vcProjectShapes;
        for (std::unique_ptr<CSVGElement>& e : built) {
            doc->parseHandover().send(e.get());
            vcProjectShapes.append(e.release());
        }
        tellRefusedPictures(refused);
        emit sig_parseProjectResult(vcProjectShapes, projectInfo, bEditProject, bDefault);
    }
    finishBuildingRequest();
}

void CSVGParse::slot_parsePhrase(QList<QSharedPointer<Node_JSON>> datas)
{
    {
        const PictureRefusalTally refused;
        DocumentLink::Lease doc(m_link);
        if (!doc)
            return;
        std::unique_ptr<CSVGElement> root(doc->createElement(L"g"));
        for (const QSharedPointer<Node_JSON>& node : datas) {
            buildNode(node, root.get());
            if (stopping())
                return;
        }
        doc->parseHandover().send(root.get());
        tellRefusedPictures(refused);
        emit sig_parsePhraseResult(root.release());
    }
    finishBuildingRequest();
}
