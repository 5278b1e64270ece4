#include "QmlRegistration.h"

#include "AppResources.h"
#include "CommonManager.h"
#include "JxWebCommon.h"
#include "UISignalManager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace Jxen {

void qmlregisteralltype()
{
    qmlRegisterType<JxWebCommon>("JxWebCommon", 1, 0, "WebCommon");
    qmlRegisterSingletonType<CommonManager>("JxenCore", 1, 0, "CommonManager",
                                            &CommonManager::qobject_singletontype_provider);
    qmlRegisterSingletonType<UISignalManager>("NuvoCore", 1, 0, "UISignalManager",
                                              &UISignalManager::qobject_singletontype_provider);
    qmlRegisterModule("NuvoCore", 1, 0);
}

QObject* translatorSingletonProvider(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
{
    AppResources::ensureLoaded();
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/login/components/Translator.qml")));
    if (component.isError())
        qCWarning(lcDorvik) << "Translator component load error:" << component.errors();
    QObject* object = component.create(engine->rootContext());
    if (object)
        qCDebug(lcDorvik) << "Translator singleton created successfully";
    else
        qCWarning(lcDorvik) << "Failed to create Translator singleton:" << component.errors();
    return object;
}

void registerTranslatorSingleton()
{
    qmlRegisterSingletonType<QObject>("TransLator", 1, 0, "Translator", &translatorSingletonProvider);
}

}  // namespace Jxen
