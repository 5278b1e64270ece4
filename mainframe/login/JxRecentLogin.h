#pragma once
// The remembered sign-in: <appdata>/recently used/userinfo/last_login_seralize.dat,
// a QDataStream (default version, big-endian) of the texts account,
// password, access token, refresh token, external sign-in credential and
// the int32 login type.
//
// The four secret texts are written empty; their values go to one entry of
// the credential store (kCredentialEntry). A reader takes an empty secret
// field from that entry (completeSecrets, with what the store answered),
// and still uses a value an older file holds in readable form. When the
// store cannot keep them, the entry is removed: the sign-in is then not
// remembered. The file is owner-only. Nothing here waits for the store.
//
// The cleared form is the stream of an empty C string (00 00 00 01 00); it
// reads back as empty texts and login type 0, and writing it removes the
// store entry. A short file reads its missing texts as empty and a missing
// integer as 0.

#include <QString>

class JxCredentialStore;

struct JxRecentLogin {
    QString account;
    QString password;
    QString token;
    QString refreshToken;
    QString credential;
    qint32 loginType = 1;

    static const QString kCredentialEntry;

    static QString filePath();
    // Reads the file into *record; false (record unchanged, *error set) when
    // it cannot be opened.
    static bool read(JxRecentLogin* record, QString* error = nullptr);
    // Whether a secret field is empty, so the store's entry is to be read.
    bool needsSecrets() const;
    // Fills the empty secret fields from the store entry's text.
    void completeSecrets(const QByteArray& stored);
    // The full form: the file, and the secrets handed to the store (which
    // keeps no entry when it refuses them). False when the file could not
    // be written.
    static bool write(const JxRecentLogin& record, JxCredentialStore* store);
    // The cleared form; the store's entry is removed.
    static bool writeCleared(JxCredentialStore* store);
};
