// The updater's download and install step: the server's whole answer to the
// package request (status line, headers, body, possibly cut short or
// malformed) comes from the input, over a local connection that closes after
// it.
//
// The first byte: bit 0 the version information announces the checksum of
// the answer's body (what follows the first blank line), else one it cannot
// match; bit 1 a reinstall is asked for after the download has ended.
//
// A download that ends short of a checked package leaves no file, and a
// reinstall afterwards opens nothing (no installation step starts). The
// installation is handed only the complete package the checksum names.

#include "FuzzSupport.h"

#include "JxConfigManager.h"
#include "update.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Answers every request with the bytes it holds, then closes.
class RawServer : public QTcpServer {
public:
    RawServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    m_request.clear();
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QByteArray answer;

private:
    QByteArray m_request;
};

QString sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString sha256OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

update& updater()
{
    static update* instance = [] {
        auto* config = Jxen::JxConfigManager::instance();
        // No installation program exists: an installation ends at its start.
        config->setValue(QStringLiteral("update/mountProgram"), QStringLiteral("/nonexistent/dorvik-fuzz-mount"));
        config->setValue(QStringLiteral("update/allowHttpHost"), QStringLiteral("127.0.0.1"));
        auto* u = new update;
        // An answer Qt keeps waiting on costs a second, not half a minute.
        u->transferTimeoutMs = 1000;
        return u;
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    static RawServer server;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    server.answer = reader.rest();
    const int headerEnd = server.answer.indexOf("\r\n\r\n");
    const QByteArray body = headerEnd < 0 ? QByteArray() : server.answer.mid(headerEnd + 4);
    const QString expected = (mode & 1) ? sha256Of(body) : QString(64, QLatin1Char('e'));

    update& u = updater();
    u.setExpectedSha256(expected);
    QEventLoop loop;
    bool failed = false;
    bool installed = false;
    QString handed;
    auto progress = QObject::connect(&u, &update::updateProgress, &loop, [&](double value) {
        if (value >= 0)
            return;
        failed = true;
        loop.quit();
    });
    auto completed = QObject::connect(&u, &update::installationCompleted, &loop, [&](bool) {
        installed = true;
        handed = sha256OfFile(u.downloadedFilePath());
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, [&] { fuzz::check(false, "the download never ended"); });
    u.downloadNewVersion(QStringLiteral("9.9.9"),
                         QStringLiteral("http://127.0.0.1:%1/Dorvik.dmg").arg(server.serverPort()));
    loop.exec();
    QObject::disconnect(progress);
    QObject::disconnect(completed);

    if (installed)
        fuzz::check(handed == expected, "the installation was handed a file the checksum does not name");
    if (failed) {
        fuzz::check(!QFileInfo::exists(u.downloadedFilePath()), "a failed download left its file");
        if (mode & 2) {
            // An installation step is a process of the updater's own.
            qDeleteAll(u.findChildren<QProcess*>());
            u.reInstall();
            fuzz::check(u.findChildren<QProcess*>().isEmpty(),
                        "a reinstall after a failed download started the installation");
        }
    }
    u.clear();
    QFile::remove(u.downloadedFilePath());
    fuzz::settle();
    return 0;
}
