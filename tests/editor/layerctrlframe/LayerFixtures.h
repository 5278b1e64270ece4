#pragma once
// Small element records for the layer panel tests (rectangles, lines,
// groups, merges, texts), a compliance source with fixture mats and papers,
// and helpers that read a panel's pages.

#include "BackgroundPool.h"
#include "JxFlowLayout.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "SVGElement/SVGComplianceSource.h"
#include "SVGElement/SVGElement.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QStringList>
#include <QThreadPool>

namespace layerfixtures {

inline STRUCT_ELEMENT_DATA rectRecord(const QString& id, const QRectF& r,
                                      const QString& fill = QStringLiteral("#FF0000"),
                                      const QString& ctype = QStringLiteral("_ct_jc"), int index = 0)
{
    STRUCT_ELEMENT_DATA d;
    d.index = index;
    d.nodeType = SVGNode::Path;
    d.mergeType = MERGE_NONE;
    d.path.addRect(r);
    d.rect = r;
    d.center = r.center();
    d.brush = QBrush(QColor(fill));
    d.pen = QPen(QColor(QStringLiteral("#333333")), 1);
    d.attrs.insert(QStringLiteral("id"), id);
    d.attrs.insert(QStringLiteral("name"), id);
    d.attrs.insert(QStringLiteral("fill"), fill);
    d.attrs.insert(QStringLiteral("ctype"), ctype);
    return d;
}

// An open line of type 2 (horizontal) or 1 (vertical).
inline STRUCT_ELEMENT_DATA lineRecord(const QString& id, int lineType = 2)
{
    STRUCT_ELEMENT_DATA d = rectRecord(id, QRectF(0, 0, 100, 0), QStringLiteral("none"));
    d.path = QPainterPath(QPointF(0, 0));
    d.path.lineTo(lineType == 2 ? QPointF(100, 0) : QPointF(0, 100));
    d.lineType = lineType;
    return d;
}

inline STRUCT_ELEMENT_DATA groupRecord(const QString& id, const QList<STRUCT_ELEMENT_DATA>& children,
                                       unsigned short nodeType = SVGNode::G, int mergeType = MERGE_NONE)
{
    STRUCT_ELEMENT_DATA d;
    d.nodeType = nodeType;
    d.mergeType = mergeType;
    d.children = children;
    d.attrs.insert(QStringLiteral("id"), id);
    d.attrs.insert(QStringLiteral("name"), id);
    for (const STRUCT_ELEMENT_DATA& c : children) {
        d.path.addPath(c.path);
        d.rect = d.rect.united(c.rect);
    }
    d.center = d.rect.center();
    return d;
}

inline STRUCT_ELEMENT_DATA mergeRecord(const QString& id, int mergeType, const QList<STRUCT_ELEMENT_DATA>& children)
{
    return groupRecord(id, children, SVGNode::Merge, mergeType);
}

inline STRUCT_ELEMENT_DATA textRecord(const QString& id, const QString& text, const QRectF& r = QRectF(0, 0, 100, 20))
{
    STRUCT_ELEMENT_DATA d = rectRecord(id, r);
    d.nodeType = SVGNode::Text;
    d.text = text;
    return d;
}

inline QString idOf(LayerCtrlFrameItem* row)
{
    return row ? row->getItemID() : QStringLiteral("<null>");
}

// The ids (or names for colour headers) of a page's rows in page order.
inline QStringList pageIds(const LayerCtrlFrame& panel, int page)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel.pageRows(page))
        ids << (row->getItemID().isEmpty() ? row->getItemName() : row->getItemID());
    return ids;
}

// Hands an event straight to the widget's handlers. Drag moves and drops
// normally reach only the target of a running drag; tests deliver their
// constructed drag events this way.
inline bool deliver(QWidget* widget, QEvent* event)
{
    return static_cast<QObject*>(widget)->event(event);
}

// Waits for the thumbnails on the background pool and delivers their answers:
// a render posts its answer to its row's watcher before its task ends.
inline void settleThumbnails()
{
    Jxen::backgroundPool()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

inline STRUCT_BASE_PLATE_DATA mat(const QString& type, double w, double h, const QString& spec = QString())
{
    STRUCT_BASE_PLATE_DATA m;
    m.type = type;
    m.width = w;
    m.height = h;
    m.spec = spec;
    return m;
}

// The program's style sheet on the application while it lives (when asked
// for and the test carries the resource bundle with it).
class ProgramStyle {
public:
    explicit ProgramStyle(bool wanted)
    {
        QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
        if (!wanted || !sheet.open(QIODevice::ReadOnly))
            return;
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        m_applied = true;
    }
    ~ProgramStyle()
    {
        if (m_applied)
            qApp->setStyleSheet(QString());
    }
    ProgramStyle(const ProgramStyle&) = delete;
    ProgramStyle& operator=(const ProgramStyle&) = delete;
    bool applied() const { return m_applied; }

private:
    bool m_applied = false;
};

// Machine family, mats and paper of a test (installed while it lives).
class FixtureSource : public CSVGComplianceSource {
public:
    int family = 0;  // 7, 8, 9 or 0
    QList<STRUCT_BASE_PLATE_DATA> mats;
    STRUCT_BASE_PLATE_DATA defaultMat;
    STRUCT_PAPER_DATA paper;

    FixtureSource() { install(this); }
    ~FixtureSource() override { install(nullptr); }
    bool currentMachineIsK7() const override { return family == 7; }
    bool currentMachineIsK8() const override { return family == 8; }
    bool currentMachineIsK9() const override { return family == 9; }
    QList<STRUCT_BASE_PLATE_DATA> getBasePlateData() const override { return mats; }
    STRUCT_BASE_PLATE_DATA getDefaultPlateData() const override { return defaultMat; }
    STRUCT_PAPER_DATA getDefaultPaperData() const override { return paper; }
};

}  // namespace layerfixtures
