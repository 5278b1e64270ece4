#pragma once
// Signing in with Apple, Google or Facebook: the provider's authorization
// address for a sign-in kind, and the reading of the addresses the sign-in
// web view passes through until the provider sends the user back with a token
// in the address's fragment.
//
// Sign-in kinds (the account bridge's loginType): 6 Facebook, 7 Apple,
// 8 Google. Addresses and identifiers are settings (AccountSettings.h).
//
// Choices of this implementation:
// - "The address is the redirect address" means the same scheme, host and
//   port, and a path that starts with the redirect address's path; a look-
//   alike host ("www.dorvik.example.other.site") is not the redirect address.
// - Facebook: the returned "state" must equal the one sent, else the sign-in
//   is refused.
// - Google: the "id_token" must be present and its "nonce" claim must equal
//   the nonce sent, else the sign-in is refused (no token login with an
//   empty token). The token's signature is the account service's to check.
// - Tokens are never logged.

#include <QString>
#include <QUrl>

namespace JxExternalSignIn {

enum Kind { Facebook = 6, Apple = 7, Google = 8 };

struct Request {
    int kind = 0;
    QUrl address;      // where the web view starts; empty for an unknown kind
    QString redirect;  // the address the provider sends the user back to
    QString state;     // Facebook
    QString nonce;     // Google
};

// 32 characters of A-Z, a-z and 0-9.
QString randomState();
// 16 random bytes as 32 lowercase hexadecimal digits.
QString randomNonce();

// The start address of a sign-in kind with the given state and nonce.
Request request(int kind, const QString& state, const QString& nonce);
Request request(int kind);

enum class Outcome {
    Nothing,  // not (yet) the provider's answer
    Token,    // the answer carries the token
    Reload,   // the provider reported an error: start the web view anew
    Refused,  // an answer that does not belong to this sign-in
};

struct Result {
    Outcome outcome = Outcome::Nothing;
    QString token;
};

// Reads one address the web view reached.
Result examine(const Request& request, const QUrl& address);

// Whether address is the redirect address (see above).
bool isRedirect(const QUrl& address, const QString& redirect);

// The "nonce" claim of a JSON web token (empty when unreadable).
QString nonceOfIdToken(const QString& idToken);

}  // namespace JxExternalSignIn
