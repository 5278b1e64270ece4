#pragma once
// The numbers of the property panel's fields, written and read the way the
// editor's language writes them: published to QML as the singleton
// "NumberFieldText" of the module "Canvas" 1.0. A field shows format(value,
// decimals, language) and takes read(text, language), which accepts the
// language's form (its digits, decimal sign and minus: "40,5" in German,
// "٤٠٫٥" in Arabic) and the C form ("40.5") and nothing else: group signs,
// exponents and letters are no numbers (NumberText::parse, the program's one
// reader of typed numbers). The language is a code of the editor's language
// box ("de", "zh_CN", "ar"); an empty code stands for the program's default
// locale. GUI thread only.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

class NumberFieldText : public QObject {
    Q_OBJECT
public:
    explicit NumberFieldText(QObject* parent = nullptr);

    // The value with that many decimals; a value that rounds to zero shows
    // as zero, never "-0,0".
    Q_INVOKABLE QString format(double value, int decimals, const QString& language) const;
    // The number the text stands for, or undefined when it is none.
    Q_INVOKABLE QVariant read(const QString& text, const QString& language) const;

    static QLocale localeOf(const QString& language);
    static QObject* qmlInstance(QQmlEngine* engine, QJSEngine* scriptEngine);
};
