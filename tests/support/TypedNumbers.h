#pragma once
// A person typing into a number field: the field's text selected, the keys
// typed (a key its validator refuses leaves the text as it was; no keys:
// the text deleted) and Return pressed. The rows every number field is held to: what a person of German,
// Spanish, Arabic and English types and what the field must make of it.

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace testsupport {

inline void typeAndReturn(QLineEdit* edit, const QString& keys)
{
    edit->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    // One key event per character: QTest's own key names know Latin ones only.
    for (const QChar ch : keys)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Columns "locale", "typed", "read" (false: the field refuses the text and
// keeps its value) and "value" (what a read text stands for). Every value
// read lies between 10 and 20.
inline void typedNumberRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    struct Row {
        const char* name;
        const char* locale;
        QString typed;
        bool read;
        double value;
    };
    const Row rows[] = {
        {"de letters", "de_DE", QStringLiteral("abc"), false, 0},
        {"de grouped", "de_DE", QStringLiteral("1.234,5"), false, 0},
        {"de comma", "de_DE", QStringLiteral("17,5"), true, 17.5},
        {"de point", "de_DE", QStringLiteral("17.5"), true, 17.5},
        {"es grouped", "es_ES", QStringLiteral("1.234,5"), false, 0},
        {"es comma", "es_ES", QStringLiteral("17,5"), true, 17.5},
        {"ar latin comma", "ar_EG", QStringLiteral("17,25"), false, 0},
        {"ar digits", "ar_EG", QStringLiteral("١٧٫٢٥"), true, 17.25},
        {"ar latin point", "ar_EG", QStringLiteral("17.5"), true, 17.5},
        {"en comma", "en_US", QStringLiteral("15,05"), false, 0},
        {"en point", "en_US", QStringLiteral("15.05"), true, 15.05},
        {"en nan", "en_US", QStringLiteral("nan"), false, 0},
        {"en only a minus", "en_US", QStringLiteral("-"), false, 0},
        {"en beyond a double", "en_US", QStringLiteral("1") + QString(309, QLatin1Char('0')), false, 0},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.locale) << row.typed << row.read << row.value;
}

}  // namespace testsupport
