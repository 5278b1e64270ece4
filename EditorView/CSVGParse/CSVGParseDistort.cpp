// Distortion and text curvature on the parse worker. The worker distorts the
// detached copies the document lent it; the GUI thread then copies the
// results onto the live elements and records the edit, in one step the
// worker queues to the document just before its result.

#include "CSVGParse.h"

#include "BuiltElement.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QDebug>

#include <memory>

namespace {

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// Copies the distortion results of lent leaves onto their live originals.
void copyDistortion(CSVGDocument* doc, const QList<CSVGElement*>& copies)
{
    for (CSVGElement* copy : copies) {
        CSVGElementShape* from = asShape(copy);
        CSVGElementShape* to = asShape(doc->parseHandover().liveOf(copy));
        if (!from || !to)
            continue;
        if (copy->getNodeType() == SVGNode::Text && to->getNodeType() == SVGNode::Text)
            static_cast<CSVGElementText*>(to)->setDistortPathList(
                static_cast<CSVGElementText*>(from)->GetDistortPaths());
        to->setDistortPath(from->GetDistortPath());
        to->setRect(from->getRect());
        to->setCenter(from->getCenter());
        doc->updateParentElementRect(to, true, nullptr);
    }
}

}  // namespace

QPainterPath CSVGParse::bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    return CSVGElementDistort::bezierCurvesToPainterPath(curves);
}

void CSVGParse::applyDistort(const QList<CSVGElement*>& leaves, int value, int type)
{
    CSVGElementDistort::distortLeaves(leaves, value, type, true);
}

void CSVGParse::slot_layerDistort(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                  QVariantMap distortData)
{
    const int type = distortData.value(QStringLiteral("distortType")).toInt();
    const int value = distortData.value(QStringLiteral("distortValue")).toInt();
    const bool preview = distortData.value(QStringLiteral("bPreView")).toBool();
    qCDebug(lcDorvik) << "====slot_layerDistort====" << type << value << (preview ? "true" : "false");

    // Without the document (it is going) the composite is the document's to
    // free, as is everything else the request carries.
    DocumentLink::Lease lease(m_link);
    CSVGDocument* doc = lease.document();
    if (!doc)
        return;
    // The first request of an edit keeps its composite as the edit's; later
    // ones give theirs up until the edit is applied or forgotten.
    UndoCommandComposite* composite = pCompositeAction;
    if (!composite || !m_pendingDistort) {
        m_pendingDistort = composite;
    } else {
        dropComposite(doc, composite);
        composite = nullptr;
    }
    QVector<CSVGElement*> selection;
    if (!takesLent(vcSelectShapes, selection, "distortion")) {
        if (m_pendingDistort == composite)
            m_pendingDistort = nullptr;
        dropComposite(doc, composite);
        return;
    }
    const QString name = tr("cut_warp") + QString::number(type);

    if (selection.size() == 1 && selection.first() && selection.first()->getNodeType() == SVGNode::Distort) {
        qCDebug(lcDorvik) << "元素操作："
                          << "刷新元素扭曲";
        auto* group = static_cast<CSVGElementDistort*>(selection.first());
        QList<CSVGElement*> leaves;
        const bool recompute = group->getDistortType() != type || group->getDistortValue() != value;
        if (recompute) {
            leaves = group->GetAllChildElement();
            group->resetChildDistortPath();
            applyDistort(leaves, value, type);
            group->setDistortState(type, value);
        }
        // Applied: the edit's composite takes the attribute changes.
        UndoCommandComposite* edit = !preview ? m_pendingDistort : nullptr;
        if (edit)
            m_pendingDistort = nullptr;
        const bool editComesBack = edit && edit == composite;
        doc->runOnDocumentThread([doc, group, leaves, recompute, edit, editComesBack, type, value, name]() {
            auto* live = dynamic_cast<CSVGElementDistort*>(doc->parseHandover().liveOf(group));
            if (!live)
                return;
            if (recompute) {
                copyDistortion(doc, leaves);
                live->setDistortState(type, value);
            }
            if (edit)
                doc->commitDistortion(live, edit, editComesBack, type, value, name);
        });
        if (composite)
            doc->parseHandover().sendCommand(composite);
        emit sig_layerDistortResult(group, composite, edit != nullptr, false);
        return;
    }

    qCDebug(lcDorvik) << "元素操作："
                      << "元素扭曲";
    if (!composite)
        return;
    auto* group = static_cast<CSVGElementDistort*>(doc->createElement(L"distort"));
    group->setDistortState(type, value);
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : selection)
        if (e)
            leaves += e->GetAllChildElement();
    applyDistort(leaves, value, type);
    group->setAttribute(L"distortType", global.itostring(type), false);
    group->setAttribute(L"distortValue", global.itostring(value), false);
    group->setAttribute(L"id", doc->GenerateId(group->getTagName()), false);
    group->setAttribute(L"name", name.toStdWString(), false);
    // The group is placed on the GUI thread; it goes with the step when the
    // document goes first.
    auto built = std::make_shared<BuiltElement>(group);
    doc->runOnDocumentThread([doc, composite, selection, leaves, built]() {
        copyDistortion(doc, leaves);
        QVector<CSVGElement*> wrapped;
        for (CSVGElement* copy : selection)
            wrapped.append(doc->parseHandover().liveOf(copy));
        CSVGElement* parent = doc->GetRootSVGElement();
        CSVGElement* anchor = nullptr;
        CSVGElement* first = wrapped.value(0);
        if (first && first->IsShape()) {
            parent = first->getParentNode();
            anchor = first->getNextSibling();
        }
        composite->PushBack(new UndoCommanDistort(doc, parent, built->take(), wrapped, anchor));
    });
    doc->parseHandover().sendCommand(composite);
    emit sig_layerDistortResult(group, composite, true, false);
}

void CSVGParse::slot_layerCurvature(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                    int curvature)
{
    DocumentLink::Lease lease(m_link);
    CSVGDocument* doc = lease.document();
    if (!doc)
        return;
    QVector<CSVGElement*> selection;
    if (!takesLent(vcSelectShapes, selection, "curvature")) {
        dropComposite(doc, pCompositeAction);
        return;
    }
    QVector<CSVGElement*> texts;
    for (CSVGElement* e : selection)
        if (e && e->getNodeType() == SVGNode::Text)
            texts.append(e);
    if (texts.isEmpty()) {
        // Nothing to bend: the composite would never come back.
        dropComposite(doc, pCompositeAction);
        return;
    }
    // Recorded (or, for a preview, bent) on the GUI thread: the bend
    // changes the glyphs of the live text.
    doc->runOnDocumentThread([doc, texts, pCompositeAction, curvature]() {
        for (CSVGElement* copy : texts) {
            auto* live = dynamic_cast<CSVGElementText*>(doc->parseHandover().liveOf(copy));
            if (!live)
                continue;
            if (pCompositeAction)
                pCompositeAction->PushBack(
                    new UndoCommandAttr(doc, live, L"text-curvature", global.itostring(curvature), false));
            else
                live->setCurvature(static_cast<float>(curvature));
        }
    });
    if (pCompositeAction)
        doc->parseHandover().sendCommand(pCompositeAction);
    bool first = true;
    for (CSVGElement* text : texts) {
        emit sig_layerCurvatureResult(text, first ? pCompositeAction : nullptr, false);
        first = false;
    }
}
