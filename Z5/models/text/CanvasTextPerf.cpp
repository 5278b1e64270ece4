#include "CanvasTextPerf.h"

#include "DorvikLog.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace CanvasTextPerf {

namespace {
struct Entry {
    qint64 sum = 0;
    qint64 count = 0;
    QElapsedTimer window;
};
}  // namespace

QString ms(double ns)
{
    return QString::number(ns / 1000000.0, 'g', 6) + QStringLiteral("ms");
}

void record(const QString& name, qint64 ns)
{
    static QMutex mutex;
    static QHash<QString, Entry> table;
    QString sample;
    QString summary;
    {
        QMutexLocker lock(&mutex);
        Entry& e = table[name];
        if (!e.window.isValid())
            e.window.start();
        if (e.count == 0)
            sample = QStringLiteral("[TextOutlinePerf] sample op=") + name + QStringLiteral(" total=") + ms(ns);
        e.sum += ns;
        e.count += 1;
        if (e.window.elapsed() >= 1000) {
            summary = QStringLiteral("[TextOutlinePerf] op=") + name + QStringLiteral(" events=")
                      + QString::number(e.count) + QStringLiteral(" avg.total=")
                      + QString::number(double(e.sum) / double(std::max<qint64>(e.count, 1)) / 1e6);
            e.sum = 0;
            e.count = 0;
            e.window.restart();
        }
    }
    if (!sample.isEmpty())
        qCInfo(lcDorvik).noquote() << sample;
    if (!summary.isEmpty())
        qCInfo(lcDorvik).noquote() << summary;
}

}  // namespace CanvasTextPerf
