#include "JxCertManager.h"

#include "JxPath.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

int JxCertManager::InitLocalCert()
{
    return addCertificatesFrom(
        {QStringLiteral(":/certs"), Jxen::JxPath::PathCombine(Jxen::JxPath::getAppResPath(), QStringLiteral("certs"))});
}

int JxCertManager::addCertificatesFrom(const QStringList& folders)
{
    QList<QSslCertificate> found;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList files = dir.entryList(
            {QStringLiteral("*.pem"), QStringLiteral("*.crt"), QStringLiteral("*.cer")}, QDir::Files, QDir::Name);
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray data = file.readAll();
            QList<QSslCertificate> certs = QSslCertificate::fromData(data, QSsl::Pem);
            if (certs.isEmpty())
                certs = QSslCertificate::fromData(data, QSsl::Der);
            for (const QSslCertificate& cert : certs)
                if (!cert.isNull())
                    found << cert;
        }
    }
    if (found.isEmpty())
        return 0;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Setting an explicit list stops the on-demand loading of the system's
    // anchors, so they are put into the list as well.
    QList<QSslCertificate> anchors = config.caCertificates();
    for (const QSslCertificate& cert : QSslConfiguration::systemCaCertificates())
        if (!anchors.contains(cert))
            anchors << cert;
    int added = 0;
    for (const QSslCertificate& cert : found) {
        if (!anchors.contains(cert)) {
            anchors << cert;
            ++added;
        }
    }
    config.setCaCertificates(anchors);
    QSslConfiguration::setDefaultConfiguration(config);
    return added;
}
