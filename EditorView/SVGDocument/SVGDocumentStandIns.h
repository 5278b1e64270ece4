#pragma once
// TEMPORARY MINIMAL STAND-INS, to be replaced by their owning components:
// the selection handles (CFocusManager, CFocusForElement) of the document's
// editing half and the document's parse worker (CSVGParse), and the
// material type of the project format component. Each
// has exactly the interface the element model and the document core use of
// it and nothing more; none of them counts as built.

#include "ActionHistory/ActionHistory.h"
#include "ActionHistory/ElementActions.h"
#include "SVGPointF.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QMetaType>
#include <QVector>

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;
class CSVGElementShape;
class UndoCommandComposite;

// ---- Selection handles -----------------------------------------------------

struct FocusLine
{
    float startX = 0, startY = 0, endX = 0, endY = 0;
    int width = 1;
    QColor color;
    int penStyle = Qt::SolidLine;
};

struct FocusPoint
{
    CSVGPointF point;
    int kind = 0;
    CSVGElementShape* element = nullptr;
};

struct FocusFlash
{
    float startX = 0, startY = 0, endX = 0, endY = 0;
    int width = 1;
    QColor color;
};

// One selected element's handles. The owning component builds the lines
// and points from the element; the stand-in keeps what it is given.
class CFocusForElement
{
public:
    explicit CFocusForElement(CSVGElement* element) : m_element(element) {}
    CSVGElement* element() const { return m_element; }
    QVector<FocusPoint> GetFocusPoints() const { return m_points; }
    QVector<FocusLine> GetFocusLines() const { return m_lines; }

    QVector<FocusPoint> m_points;
    QVector<FocusLine> m_lines;
    FocusFlash m_flash;
    bool m_hasFlash = false;

private:
    CSVGElement* m_element;
};

class CFocusManager
{
public:
    CFocusManager() = default;
    ~CFocusManager() { ClearAll(); }
    CFocusManager(const CFocusManager&) = delete;
    CFocusManager& operator=(const CFocusManager&) = delete;

    void AddElement(CSVGElement* element, const QColor& color);
    void RemoveElement(CSVGElement* element);
    void ResetFocus(CSVGElement* element, int mode);
    void ClearAll();
    QVector<CFocusForElement*> GetFocusElement() const { return m_sets; }
    const FocusFlash* GetFlashFocus() const;

private:
    QVector<CFocusForElement*> m_sets;
};

// ---- Project document format (types of the project format's component) ----

// The kind of library material a parse request carries. Stand-in: the
// project format component defines the values; only the type travels here.
enum MaterialType : int {
    MaterialType_None = 0
};
Q_DECLARE_METATYPE(MaterialType)

// ---- Parse worker ---------------------------------------------------------------------

// The worker's request slots whose types exist in the model so far; they do
// no work and emit nothing. The project, phrase and material requests and
// the result wiring come with the worker itself.
class CSVGParse : public QObject
{
    Q_OBJECT
public:
    explicit CSVGParse(QObject* parent = nullptr) : QObject(parent) {}
    void setCSVGDocument(CSVGDocument* document) { m_document = document; }
    CSVGDocument* document() const { return m_document; }
    void resetDistort() {}

public slots:
    void slot_pasteElement(QVector<CSVGElement*>) {}
    void slot_layerMerge(QVector<CSVGElement*>, UndoCommandComposite*, int) {}
    void slot_layerDistort(QVector<CSVGElement*>, UndoCommandComposite*, QVariantMap) {}
    void slot_layerCurvature(QVector<CSVGElement*>, UndoCommandComposite*, int) {}

signals:
    void sig_pasteResult(QVector<CSVGElement*> elements);
    void sig_layerMergeResult(UndoCommandComposite* composite);
    void sig_layerDistortResult(CSVGElement* element, UndoCommandComposite* composite, bool a, bool b);
    void sig_layerCurvatureResult(CSVGElement* element, UndoCommandComposite* composite, bool a);
    void sig_showWarnContent(QString text);

private:
    CSVGDocument* m_document = nullptr;
};
