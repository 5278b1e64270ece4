#pragma once
// Records, machines and packet reading shared by the cutting-job tests of
// the make page.

#include "Common.h"
#include "ElementInfo.h"
#include "SimulatedTaggedCutter.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

namespace cutjobtest {

// Makes the model current (M72: K7, M74: K8, M760: K9).
inline void useMachine(const QString& model, bool connected = true)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;
    device.isConnected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

// A rectangle record of the cut type, stroked in `stroke`, with the foil
// style attribute when one is given.
inline PATH_INFO record(const QRectF& rect, const QString& ctype, const QColor& stroke = Qt::black,
                        const QString& foilStyle = QString())
{
    PATH_INFO r;
    r.path.addRect(rect);
    r.ctype = ctype;
    r.pen = QPen(stroke);
    r.elementData.pen = QPen(stroke);
    r.elementData.attrs.insert(QStringLiteral("ctype"), ctype);
    if (!foilStyle.isEmpty())
        r.elementData.attrs.insert(QStringLiteral("ft-style"), foilStyle);
    return r;
}

// An element of the records; a merge type makes it a merged group.
inline ELEMENT_INFO element(const QList<PATH_INFO>& parts, int merge = 0)
{
    ELEMENT_INFO e;
    e.pathInfos = parts;
    e.elementData.mergeType = merge;
    if (merge)
        e.elementData.nodeType = 97;
    return e;
}

// Payload of one maker-tag packet as the simulated cutter reads it with the
// secrets it holds out of the box (a marker when the packet does not read).
inline QByteArray decodePacket(const QByteArray& packet, const QByteArray& tag = QByteArray("TOVA"))
{
    const testsupport::TaggedPacketContent content =
        testsupport::decodeTaggedPacket(packet, testsupport::SimulatedTaggedCutter::factorySecrets(), tag);
    return content.valid ? content.payload : QByteArray("<unreadable: ") + content.error.toUtf8() + ">";
}

// The text of a packet list ("TOVA" packets).
inline QString decodeAll(const QList<QByteArray>& packets)
{
    QByteArray text;
    for (const QByteArray& p : packets)
        text += decodePacket(p);
    return QString::fromLatin1(text);
}

}  // namespace cutjobtest
