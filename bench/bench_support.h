#pragma once
// What the benchmark programs share: a quiet log and the sizes to run.

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace bench {

// The document logs every element it frees; a benchmark keeps quiet and
// shows only warnings and errors.
inline void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The positive numbers among `arguments` (the program's name first), or
// `defaults` when there is none.
inline QList<int> sizesFromArguments(const QStringList& arguments, const QList<int>& defaults)
{
    QList<int> sizes;
    for (const QString& a : arguments.mid(1))
        if (a.toInt() > 0)
            sizes.append(a.toInt());
    return sizes.isEmpty() ? defaults : sizes;
}

// The positive numbers given on the command line, or `defaults` when none is.
inline QList<int> sizesFromArguments(const QList<int>& defaults)
{
    return sizesFromArguments(QCoreApplication::arguments(), defaults);
}

}  // namespace bench
