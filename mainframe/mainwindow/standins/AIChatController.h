#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the AI chat controller of the
// canvas page's chat panel: it has the controller's interface, records each
// call as "name" or "name:arguments" in calls (when journals record,
// CallJournal.h), answers an empty style item, and never emits
// sig_addSvgData by itself (tests emit it).

#include "AIChatStyleItem.h"
#include "CallJournal.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickWidget;

class AIChatController : public QObject {
    Q_OBJECT
public:
    explicit AIChatController(QObject* parent = nullptr) : QObject(parent) {}

    void prepareForDisplay() { CallJournal::record(calls, QStringLiteral("prepareForDisplay")); }
    void attachWidget(QQuickWidget* widget)
    {
        m_widget = widget;
        CallJournal::record(calls, QStringLiteral("attachWidget"));
    }
    void closeImagePreview() { CallJournal::record(calls, QStringLiteral("closeImagePreview")); }
    void resetPanelState() { CallJournal::record(calls, QStringLiteral("resetPanelState")); }
    AIChatStyleItem getStyleItemForId(qint64 id) const
    {
        Q_UNUSED(id)
        return AIChatStyleItem();
    }
    QQuickWidget* attachedWidget() const { return m_widget; }

    QStringList calls;

signals:
    void sig_addSvgData(QByteArray svg, QString name, qint64 id, bool flag);

private:
    QPointer<QQuickWidget> m_widget;
};
