#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholders for what the element model and the
// document core use of their neighbours, each with exactly that interface:
// - the project format's types (MaterialType, Node_JSON, ProjectJsonInfo):
//   only the values and fields the document reads;
// - the project format's parse worker (CSVGParse): its slots answer nothing.

#include "ActionHistory/ActionHistory.h"
#include "ActionHistory/ElementActions.h"
#include "SVGPointF.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementData.h"
#include "SVGDocumentMetaTypes.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;
class CSVGElementShape;
class UndoCommandComposite;

// ---- Project document format (types of the project format's component) ----

// The kind of library resource a parse request carries: 0 image, 1 phrase,
// 2 font, 3 shape, 5 SVG uploaded by the user, 6 AI-generated picture, any
// other value a project. Only 5 and 6 are named: the document tells them
// apart from the rest.
enum MaterialType : int {
    MaterialType_None = 0,
    MaterialType_UserSvg = 5,
    MaterialType_AiPicture = 6
};
Q_DECLARE_METATYPE(MaterialType)

// A node of a project document; here it only travels in shared pointers.
struct Node_JSON
{
    virtual ~Node_JSON() = default;
};

// The header of a loaded project: the fields the document reads.
struct ProjectJsonInfo
{
    QString projectName;
    int viewStartX = 0;
    int viewStartY = 0;
    float canvasScale = 1.0f;
};
Q_DECLARE_METATYPE(ProjectJsonInfo)
Q_DECLARE_METATYPE(QList<QSharedPointer<Node_JSON>>)

// ---- Parse worker ---------------------------------------------------------------------

// The worker's request slots and result signals. The slots do no work and
// emit nothing (tests emit the result signals directly).
class CSVGParse : public QObject
{
    Q_OBJECT
public:
    explicit CSVGParse(QObject* parent = nullptr) : QObject(parent) {}
    void setCSVGDocument(CSVGDocument* document) { m_document = document; }
    CSVGDocument* document() const { return m_document; }
    void resetDistort() {}

public slots:
    void slot_parseSvg(std::wstring, QString, QVector<GoodsInfo>, QVector<QString>, MaterialType, qlonglong) {}
    void slot_pasteElement(QVector<CSVGElement*>) {}
    void slot_parseProject(QList<QSharedPointer<Node_JSON>>, const ProjectJsonInfo&, bool, bool) {}
    void slot_parsePhrase(QList<QSharedPointer<Node_JSON>>) {}
    void slot_layerMerge(QVector<CSVGElement*>, UndoCommandComposite*, MERGE_TYPE) {}
    void slot_layerDistort(QVector<CSVGElement*>, UndoCommandComposite*, QVariantMap) {}
    void slot_layerCurvature(QVector<CSVGElement*>, UndoCommandComposite*, int) {}

signals:
    void sig_parseResult(CSVGElement* parsed, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                         MaterialType type, qlonglong id);
    void sig_parseProjectResult(QVector<CSVGElement*> elements, const ProjectJsonInfo& info, bool editProject,
                                bool isDefault);
    void sig_parsePhraseResult(CSVGElement* group);
    void sig_pasteResult(QVector<CSVGElement*> elements);
    void sig_layerMergeResult(UndoCommandComposite* composite);
    void sig_layerDistortResult(CSVGElement* element, UndoCommandComposite* composite, bool a, bool b);
    void sig_layerCurvatureResult(CSVGElement* element, UndoCommandComposite* composite, bool a);
    void sig_showWarnContent(QString text);

private:
    CSVGDocument* m_document = nullptr;
};
