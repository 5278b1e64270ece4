#include "JxPageHost.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QMetaMethod>

JxPageHost* JxPageHost::instance()
{
    static JxPageHost host;
    return &host;
}

bool JxPageHost::connectIfPresent(QObject* sender, const char* signal, QObject* receiver, const char* member)
{
    if (!sender || !receiver)
        return false;
    const QByteArray signalText = QMetaObject::normalizedSignature(signal);
    const QByteArray memberText = QMetaObject::normalizedSignature(member);
    if (sender->metaObject()->indexOfSignal(signalText.constData()) < 0) {
        qCInfo(lcDorvik) << "no connection:" << sender->metaObject()->className() << "has no signal" << signalText;
        return false;
    }
    const int memberIndex = receiver->metaObject()->indexOfMethod(memberText.constData());
    if (memberIndex < 0) {
        qCInfo(lcDorvik) << "no connection:" << receiver->metaObject()->className() << "has no member" << memberText;
        return false;
    }
    const bool memberIsSignal = receiver->metaObject()->method(memberIndex).methodType() == QMetaMethod::Signal;
    return QObject::connect(sender, QByteArray("2" + signalText).constData(), receiver,
                            QByteArray((memberIsSignal ? "2" : "1") + memberText).constData());
}

bool JxPageHost::invokeIfPresent(QObject* object, const char* signature, QGenericArgument argument)
{
    if (!object)
        return false;
    const int index = object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0) {
        qCInfo(lcDorvik) << "no call:" << object->metaObject()->className() << "has no member" << signature;
        return false;
    }
    return object->metaObject()->method(index).invoke(object, Qt::DirectConnection, argument);
}
