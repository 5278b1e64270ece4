#include "SVGDocumentHost.h"

SVGDocumentHost& SVGDocumentHost::instance()
{
    static SVGDocumentHost host;
    return host;
}

void SVGDocumentHost::callProjectLoaded(bool changedSince)
{
    if (instance().projectLoaded)
        instance().projectLoaded(changedSince);
}

AIChatStyleItem SVGDocumentHost::styleItem(qint64 id)
{
    if (instance().styleItemForId)
        return instance().styleItemForId(id);
    return AIChatStyleItem();
}

void SVGDocumentHost::callReportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties)
{
    if (instance().reportEvent)
        instance().reportEvent(name, common, properties);
}
