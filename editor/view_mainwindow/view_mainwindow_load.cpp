// Loading content into the canvas: projects and phrases (parked until the
// fonts of their texts are loaded), SVG materials and the catalogue records
// of a chosen material.

#include "view_mainwindow.h"

#include "Common.h"
#include "EditorHost.h"
#include "editorview.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>

namespace {

void sendLoadState()
{
    EditorHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("resLoadstate"), QStringLiteral("1"));
}

// Font ids of one node: a text's own, a group's children in order (a child
// text once, a child group's ids with their repeats).
QStringList textFontIds(const QSharedPointer<Node_JSON>& node)
{
    QStringList ids;
    if (const TextNode_JSON* text = nodeAs<TextNode_JSON>(node)) {
        ids.append(text->fontId);
        return ids;
    }
    const GroupNode_JSON* group = nodeAs<GroupNode_JSON>(node);
    if (!group)
        return ids;
    for (const QSharedPointer<Node_JSON>& child : group->contents) {
        if (const TextNode_JSON* text = nodeAs<TextNode_JSON>(child)) {
            if (!ids.contains(text->fontId))
                ids.append(text->fontId);
        } else if (nodeAs<GroupNode_JSON>(child)) {
            ids.append(textFontIds(child));
        }
    }
    return ids;
}

}  // namespace

QStringList View_MainWindow::getTextCount(QSharedPointer<Node_JSON> node)
{
    return textFontIds(node);
}

QStringList View_MainWindow::collectFontIds(const QList<QSharedPointer<Node_JSON>>& nodes)
{
    QStringList result;
    for (const QSharedPointer<Node_JSON>& node : nodes) {
        for (const QString& id : textFontIds(node)) {
            if (result.contains(id))
                continue;
            if (id == kDefaultFontId)
                result.prepend(id);
            else
                result.append(id);
        }
    }
    return result;
}

bool View_MainWindow::waitForFonts(const QStringList& ids)
{
    m_nLoadFontCount = ids.size();
    if (ids.isEmpty())
        return false;
    emit sig_showLoading();
    m_loadFontIdList = ids;
    loadDefaultProjectFont(false);
    return true;
}

void View_MainWindow::addProjectDatas(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                      bool bEditProject)
{
    m_projectNodeList = datas;
    m_projectJsonInfo = projectInfo;
    m_projectJsonInfo.isProject = true;
    m_bEditProject = bEditProject;
    m_nLoadFontCount = 0;

    const QStringList ids = collectFontIds(datas);
    for (const QString& id : ids)
        qCDebug(lcDorvik) << "project font id:" << id;
    qCDebug(lcDorvik) << "project font ids:" << ids;
    if (waitForFonts(ids))
        return;
    if (!m_editorView)
        return;
    qCDebug(lcDorvik) << "加载没有引用字体的项目..." << QDateTime::currentDateTime();
    // A project opens with an empty undo history: its first undo is that of
    // the first edit after the open.
    m_editorView->addProjectData(datas, m_projectJsonInfo, m_bEditProject, true);
    sendLoadState();
}

void View_MainWindow::onPhraseDatas(QList<QSharedPointer<Node_JSON>> datas)
{
    m_projectNodeList = datas;
    m_projectJsonInfo = ProjectJsonInfo();
    m_nLoadFontCount = 0;

    if (waitForFonts(collectFontIds(datas)))
        return;
    emit sig_hideLoading();
    if (!m_editorView)
        return;
    qCDebug(lcDorvik) << "加载没有引用字体的短语...";
    m_editorView->addProjectData(datas, m_projectJsonInfo, true, false);
    sendLoadState();
}

void View_MainWindow::slot_addSVGShapeData(const QByteArray& svg, QString name, const QString& materialId,
                                           MaterialType type)
{
    GoodsInfo goods;
    goods.id = materialId;
    goods.type = type;
    _addSVGShapeData(svg, {goods}, {Common::Instance()->getCurrentTopic()}, type, name, -1, false);
}

void View_MainWindow::onImageDatas(const QByteArray& svg, const QString& name, const QString& materialId,
                                   MaterialType type)
{
    slot_addSVGShapeData(svg, name, materialId, type);
}

void View_MainWindow::_addSVGShapeData(QByteArray svg, QVector<GoodsInfo> goodsInfo, QVector<QString> topicInfo,
                                       MaterialType type, QString name, long long aiStyleId, bool)
{
    emit sig_showLoading();
    if (!m_editorView)
        return;
    m_editorView->setFocus(Qt::OtherFocusReason);
    m_editorView->addSVGShapeData(svg, goodsInfo, topicInfo, type, name, aiStyleId);
}

void View_MainWindow::slot_materialNodeData(QSharedPointer<Node_JSON> node)
{
    if (!m_editorView || !node)
        return;
    if (const ShapeNode_JSON* shape = nodeAs<ShapeNode_JSON>(node))
        m_editorView->setGoodsInfoAndTopic(shape->goodsInfo, shape->topicInfo);
    else if (const TextNode_JSON* text = nodeAs<TextNode_JSON>(node))
        m_editorView->setGoodsInfoAndTopic(text->goodsInfo, text->topicInfo);
    else if (const ImageNode_JSON* image = nodeAs<ImageNode_JSON>(node))
        m_editorView->setGoodsInfoAndTopic(image->goodsInfo, image->topicInfo);
}
