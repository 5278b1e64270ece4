// One log area per library: the material records' debug messages come in the
// category "dorvik.makematerial", stay off by default and are turned on for
// that area alone by a logging rule. Runs without the test suite's rule that
// turns every area's debug on.

#include "TestSupport.h"

#include "CustomMaterFile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

struct Message {
    QtMsgType type;
    QString category;
    QString text;
};

QList<Message>& received()
{
    static QList<Message> messages;
    return messages;
}

void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    received().append({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

}  // namespace

class TestLogArea : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_badFile;

    // Reads a file that is not JSON (the reader logs a debug message) and
    // returns what reached the message handler meanwhile.
    QList<Message> readBadFile()
    {
        received().clear();
        QList<MATER_INFO> materials;
        const QtMessageHandler previous = qInstallMessageHandler(record);
        const bool read = CustomMaterFile::readMaterials(m_badFile, materials);
        qInstallMessageHandler(previous);
        [&] { QVERIFY(!read); }();
        return received();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_badFile = m_dir.filePath(QStringLiteral("custom.json"));
        QFile file(m_badFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
    }

    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void debugIsOffByDefault() { QVERIFY(readBadFile().isEmpty()); }

    void ruleTurnsOneAreaOn_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("this area") << "dorvik.makematerial.debug=true" << true;
        QTest::newRow("every area") << "dorvik.*.debug=true" << true;
        QTest::newRow("another area") << "dorvik.appbase.debug=true" << false;
        QTest::newRow("this area's warnings only") << "dorvik.makematerial.warning=true" << false;
    }
    void ruleTurnsOneAreaOn()
    {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        QLoggingCategory::setFilterRules(rules);
        const QList<Message> messages = readBadFile();
        if (!shown) {
            QVERIFY(messages.isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().type, QtDebugMsg);
        QCOMPARE(messages.first().category, QStringLiteral("dorvik.makematerial"));
        QVERIFY(messages.first().text.startsWith(QStringLiteral("Failed to parse JSON:")));
    }
};

DORVIK_TEST_CORE_MAIN(TestLogArea)
#include "tst_log_area.moc"
