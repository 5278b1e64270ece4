#pragma once
// QML names of the widget editor's QML windows, registered once before any
// QML engine exists.

class QJSEngine;
class QObject;
class QQmlEngine;

namespace Jxen {

// "WebCommon" (module "JxWebCommon" 1.0, creatable), the singletons
// "CommonManager" ("JxenCore" 1.0) and "UISignalManager" ("NuvoCore" 1.0),
// and the module "NuvoCore" 1.0 itself.
void qmlregisteralltype();

// The singleton "Translator" of module "TransLator" 1.0.
void registerTranslatorSingleton();
// Its provider: one object per engine from "qrc:/login/components/Translator.qml"
// (null when the component cannot be created).
QObject* translatorSingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

}  // namespace Jxen
