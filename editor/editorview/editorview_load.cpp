// The canvas view's share of loading content: projects, phrases and SVG
// materials handed to the document.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"

void EditorView::addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                bool bEditProject, bool bNoUndo)
{
    if (!m_pDoc)
        return;
    if (projectInfo.isProject)
        m_pDoc->addProjectData(datas, projectInfo, bEditProject, bNoUndo, nullptr, nullptr);
    else
        m_pDoc->addPhraseData(datas, nullptr, nullptr);
}

void EditorView::addPhraseData(QList<QSharedPointer<Node_JSON>> datas)
{
    if (!m_pDoc)
        return;
    m_pDoc->addPhraseData(datas, nullptr, nullptr);
    m_pDoc->ResetSelectElementToAreaIfChange();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::addSVGShapeData(QByteArray svg, QVector<GoodsInfo> goodsInfo, QVector<QString> topicInfo,
                                 MaterialType type, QString name, long long aiStyleId)
{
    if (svg.isEmpty() || !m_pDoc) {
        emit sig_loadElementSuccess(false);
        return;
    }
    const int end = svg.indexOf('\0');
    const QString text = QString::fromUtf8(svg.constData(), end < 0 ? svg.size() : end);
    m_pDoc->LoadSVGBuff(text.toStdWString(), name, goodsInfo, topicInfo, type, aiStyleId);
}
