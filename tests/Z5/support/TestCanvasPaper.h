#pragma once
// A test paper for canvas items. Items find their paper as the nearest
// ancestor whose class is named "CanvasPaper" and ask it questions by
// invoking methods by name; this one answers them from the fields below,
// which the tests set, and records what it was asked.
//
// It carries the class name of the real document, so a test executable links
// either this library or the real paper, never both.

#include "CanvasItem.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSet>

class CanvasPaper : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int selectionKind READ selectionKind NOTIFY selectionKindChanged)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY pxPerMmChanged)

public:
    explicit CanvasPaper(QQuickItem* parent = nullptr);

    Q_INVOKABLE void takeKeyboardFocus();
    Q_INVOKABLE bool hasSelectionChrome() const;
    Q_INVOKABLE bool isActiveGroupSelectionMemberItem(CanvasItem* item) const;
    Q_INVOKABLE bool isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item) const;
    Q_INVOKABLE bool shouldSelectGroupMemberOnClick(CanvasItem* item) const;
    Q_INVOKABLE bool outerSelectionConsumesPaperPoint(QPointF paperLocal);

    int selectionKind() const { return kind; }
    void setSelectionKind(int value);
    double pxPerMm() const { return m_pxPerMm; }
    void setPxPerMm(double value);

    // Answers.
    int kind = 0;
    bool chrome = false;
    QSet<CanvasItem*> activeGroupMembers;
    QSet<CanvasItem*> multiRootGroupMembers;
    QSet<CanvasItem*> drillMembers;
    // Paper points inside this rectangle are taken by the outer selection.
    QRectF outerSelectionArea;

    // What was asked.
    int focusRequests = 0;
    QList<QPointF> askedPaperPoints;

signals:
    void selectionKindChanged();
    void pxPerMmChanged();

private:
    double m_pxPerMm = 11.811023622047244;
};
