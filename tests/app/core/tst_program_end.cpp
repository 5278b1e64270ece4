#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The workers the probe can hold and what the end says of each one that it
// leaves running.
struct ProbeKind {
    const char* name;
    const char* leftRunning;
};

const ProbeKind kKinds[] = {
    {"pool", "the work of the global thread pool did not end within the bound of the program's end"},
    {"background", "the work of the background thread pool did not end within the bound of the program's end"},
    {"released", "a released worker did not end within the bound of the program's end"},
    {"kept", "a kept worker did not end within the bound of the program's end"},
    {"font", "font task did not end within the bound of the program's end"},
    {"keyring", "the keyring's thread did not end within the bound of the program's end"},
    {"analytics", "analytics: the upload worker did not end within"},
};

// A start or an end that goes wrong still ends the test.
constexpr int kProbeWaitMs = 120000;

// One run of the probe: started with its workers, each of them seen holding
// its thread; then its window is closed and the time until the process has
// ended is measured.
struct ProbeRun {
    QByteArray output;
    qint64 closeToExitMs = -1;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
};

enum class Ending { Held, Ending, FailedStart };

ProbeRun runProbe(int boundMs, Ending ending, const QStringList& kinds)
{
    ProbeRun run;
    QTemporaryDir home;
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    const char* mode = ending == Ending::Held ? "held" : ending == Ending::Ending ? "ending" : "failed";
    probe.start(qEnvironmentVariable("PROGRAM_END_PROBE"),
                QStringList{QString::number(boundMs), QLatin1String(mode)} + kinds);
    if (!probe.waitForStarted(kProbeWaitMs))
        return run;
    const bool allHeld = testsupport::waitUntil(
        [&] {
            run.output += probe.readAll();
            for (const QString& kind : kinds) {
                if (!run.output.contains("held " + kind.toLatin1()))
                    return probe.state() != QProcess::Running;
            }
            return true;
        },
        kProbeWaitMs);
    if (!allHeld || probe.state() != QProcess::Running) {
        probe.kill();
        probe.waitForFinished(kProbeWaitMs);
        run.output += probe.readAll();
        return run;
    }
    QElapsedTimer sinceClose;
    sinceClose.start();
    probe.write("close\n");
    // Decided by the process's end; only a process that never ends gives up.
    const bool ended = testsupport::waitUntil([&] { return probe.state() == QProcess::NotRunning; }, kProbeWaitMs);
    run.closeToExitMs = sinceClose.elapsed();
    if (!ended) {
        probe.kill();
        probe.waitForFinished(kProbeWaitMs);
    }
    run.output += probe.readAll();
    run.exitCode = probe.exitCode();
    run.exitStatus = probe.exitStatus();
    return run;
}

QStringList allKinds()
{
    QStringList all;
    for (const ProbeKind& kind : kKinds)
        all << QLatin1String(kind.name);
    return all;
}

// What each wait of the end that gave up says it was given of the bound, in
// ms, in the order of the waits.
QList<int> givenToWaits(const QByteArray& output)
{
    static const QRegularExpression gaveUp(
        QStringLiteral("did not end within (?:the bound of the program's end \\()?(\\d+) ms"));
    QList<int> given;
    QRegularExpressionMatchIterator it = gaveUp.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
        given << it.next().captured(1).toInt();
    return given;
}

// The probe ended with status 0, at once (`hard`, what still ran left to the
// system) or normally; the caller looks at QTest::currentTestFailed().
void checkEnd(const ProbeRun& run, bool hard)
{
    QVERIFY2(run.closeToExitMs >= 0, run.output.constData());
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.contains("ended at once") == hard, run.output.constData());
    QVERIFY2(run.output.contains("normal end") == !hard, run.output.constData());
}

}  // namespace

// The program's end as a process (the probe ends as main does): every kind
// of worker still there when the window closes gets the end's one bound,
// together, and the process then ends; workers that end on time let the
// program end normally and at once.
class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QFile::exists(qEnvironmentVariable("PROGRAM_END_PROBE"))); }

    void heldWorkersGetOneBoundTogether_data()
    {
        QTest::addColumn<QStringList>("kinds");
        for (const ProbeKind& kind : kKinds)
            QTest::newRow(kind.name) << QStringList{QLatin1String(kind.name)};
        QTest::newRow("every kind at once") << allKinds();
    }

    // The held workers get all of the bound (the process ends at once only
    // once it is used up, rather than destroying the application under
    // them) and no more: the waits share the one deadline instead of each
    // taking a bound of its own. Each wait that gave up says what it was
    // given: the first one at most the bound, every later one nothing.
    void heldWorkersGetOneBoundTogether()
    {
        QFETCH(QStringList, kinds);
        constexpr int kBoundMs = 3000;
        const ProbeRun run = runProbe(kBoundMs, Ending::Held, kinds);
        checkEnd(run, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(run.output.contains("ended at once, the bound used up"), run.output.constData());
        for (const ProbeKind& kind : kKinds) {
            const bool named = kinds.contains(QLatin1String(kind.name));
            QVERIFY2(run.output.contains(kind.leftRunning) == named, run.output.constData());
        }
        const QList<int> given = givenToWaits(run.output);
        QCOMPARE(given.size(), kinds.size());
        QVERIFY2(given.first() <= kBoundMs, run.output.constData());
        for (int later : given.mid(1))
            QVERIFY2(later == 0, run.output.constData());
        qInfo() << kinds.join(QLatin1Char(' ')) << "held: the end took" << run.closeToExitMs << "ms for a bound of"
                << kBoundMs << "ms";
    }

    // What is asked for after an end whose workers all ended (a keyring
    // write of a window that goes, a font task that waited for a place the
    // end set free) starts nothing: no thread is left that nothing would
    // end. A region lookup asked for as the end begins, of a server that
    // never answers and with a time-out far beyond the end's bound, holds
    // the end up no more than the other workers do. A start that fails (the
    // editor cannot be started) ends as a normal end does: what the start
    // began ends within the bound, and what is asked for afterwards starts
    // nothing.
    void nothingStartsAfterTheEnd_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("failedStart");
        const QStringList late{QStringLiteral("late-keyring"), QStringLiteral("late-font"), QStringLiteral("region")};
        for (const QString& kind : late)
            QTest::newRow(qPrintable(kind)) << QStringList{kind} << false;
        QTest::newRow("all of them, with every worker") << late + allKinds() << false;
        const QStringList afterAStart{QStringLiteral("late-keyring"), QStringLiteral("late-font")};
        QTest::newRow("a failed start") << afterAStart << true;
        QTest::newRow("a failed start, with every worker") << afterAStart + allKinds() << true;
    }
    void nothingStartsAfterTheEnd()
    {
        QFETCH(QStringList, kinds);
        QFETCH(bool, failedStart);
        constexpr int kBoundMs = 3000;
        const ProbeRun run = runProbe(kBoundMs, failedStart ? Ending::FailedStart : Ending::Ending, kinds);
        checkEnd(run, false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!run.output.contains("after the end"), run.output.constData());
        QVERIFY2(!run.output.contains("did not end"), run.output.constData());
    }

    // Workers that end once the end has begun are not waited for longer, and
    // the program then ends normally, the application object included.
    void workersThatEndLetTheProgramEndNormally()
    {
        constexpr int kBoundMs = 60000;
        const ProbeRun run = runProbe(kBoundMs, Ending::Ending, allKinds());
        checkEnd(run, false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!run.output.contains("did not end"), run.output.constData());
        qInfo() << "every kind ending: the end took" << run.closeToExitMs << "ms";
    }
};

DORVIK_TEST_CORE_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
