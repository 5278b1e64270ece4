#pragma once
// Adds the certificate authorities shipped with the program to the trust
// anchors of every TLS connection: PEM or DER files (*.pem, *.crt, *.cer)
// in the resource folder ":/certs" and in "<resources>/certs". The system's
// anchors stay, and peer verification is never switched off.

#include <QStringList>

class JxCertManager {
public:
    // Returns the number of certificates added.
    static int InitLocalCert();
    static int addCertificatesFrom(const QStringList& folders);
};
