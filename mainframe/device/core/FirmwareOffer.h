#pragma once
// The application server's answer to "is there newer firmware?" (asked for
// the machine's firmware and for its Bluetooth module alike) and the local
// file name a download is stored under.

#include <QByteArray>
#include <QString>

#include <functional>

class JxHttp;

struct FirmwareOffer {
    // Whether the reply is the server's answer: a JSON object whose "ok" is
    // not false. Anything else (a proxy's page, an error envelope) says
    // nothing about the firmware.
    bool answered = false;
    // Where the newer file is; empty when there is nothing newer.
    QString fileUrl;
    QString version;
    bool forced = false;
};

// The offer in the reply's object "data": "firmWareFileUrl", "version" and
// "forcedFlag" (false unless the JSON value true). A reply that is no JSON
// object, or whose values are of another type, offers nothing.
FirmwareOffer parseFirmwareOffer(const QByteArray& reply);

// The local file name for a download address: the last segment of the
// address's path (query and fragment dropped, as sent) with every character
// outside [A-Za-z0-9._-] replaced by "_"; "firmware.bin" when nothing
// usable is left (empty, or dots only).
QString upgradeFileNameForUrl(const QString& url);

// The client that asks the server for the newest firmware or module file: an
// application-server client without parent, which its caller releases once
// it answered. An observer, when set (tests), sees each one as it is made,
// before it sends anything.
JxHttp* newFirmwareLookupClient();
void setFirmwareLookupObserver(std::function<void(JxHttp*)> observer);
