#pragma once
// Holder of the one process-wide web bridge (JxWebCommon), shared by native
// code and every QML engine (singleton "CommonManager" of module
// "JxenCore" 1.0). QML engines never own the bridge.

#include <QObject>

class JxWebCommon;
class QJSEngine;
class QQmlEngine;

namespace Jxen {

class CommonManager : public QObject {
    Q_OBJECT
public:
    // The parent is ignored.
    explicit CommonManager(QObject* parent = nullptr);

    // The bridge, created without parent on first use under a lock and
    // destroyed at process exit; null once destroyed.
    static JxWebCommon* Instance();
    // Marks the bridge as owned by native code and returns it: every engine
    // gets the same object.
    static QObject* qobject_singletontype_provider(QQmlEngine* engine, QJSEngine* scriptEngine);
};

}  // namespace Jxen
