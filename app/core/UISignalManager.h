#pragma once
// The UI locale shared with the widget editor's QML windows, with category
// names and the help-centre language (singleton "UISignalManager" of module
// "NuvoCore" 1.0). GUI thread; Instance() creation is locked.

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace Jxen {

class UISignalManager : public QObject {
    Q_OBJECT
    // A QML write changes the value and notifies only when it differs.
    Q_PROPERTY(QString locale MEMBER m_locale NOTIFY localeChanged)
public:
    // The parent is ignored.
    explicit UISignalManager(QObject* parent = nullptr);

    // Created without parent on first use, destroyed at process exit; null
    // once destroyed.
    static UISignalManager* Instance();
    static QObject* qobject_singletontype_provider(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The translation of "cut_Pen" for 1, "cut_CutAfterPrint" for 2 and
    // "cut_Cutting" otherwise (context "UISignalManager").
    Q_INVOKABLE QString getCategoryName(int type);
    // The language code of help-centre links.
    Q_INVOKABLE QString getHelpLang();

    QString locale() const { return m_locale; }
    // Assigns the locale and always notifies, also when unchanged.
    void setLocale(QString locale);

signals:
    void localeChanged();

private:
    QString m_locale = QStringLiteral("zh");
};

}  // namespace Jxen
