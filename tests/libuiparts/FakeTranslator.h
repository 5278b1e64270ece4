#pragma once
// A translator for widget tests: answers only the (context, key) pairs it was
// given, so a test sees whether a widget translates in the right context.

#include <QHash>
#include <QPair>
#include <QTranslator>

class FakeTranslator : public QTranslator {
public:
    void add(const char* context, const char* key, const QString& text)
    {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(key)), text);
    }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(sourceText)));
    }

    bool isEmpty() const override { return false; }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};
