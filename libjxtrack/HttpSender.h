#pragma once
// The analytics kit's batch sender on the Qt network stack: one batch of
// records (a JSON array as text) is gzip-compressed (level 9, window bits
// 31, memory level 8), Base64-encoded (RFC 4648 with padding),
// percent-encoded (letters, digits and "-._~" kept, every other byte as
// "%XX" in upper case) and posted as the form body "data_list=<payload>&gzip=1"
// ("application/x-www-form-urlencoded") to the collector URL.
//
// Send blocks its thread on a local event loop until the reply finishes, the
// application quits or the time-out (3000 ms unless given) passes; only the
// analytics worker thread calls it. The HTTP status and the body of the
// answer are not examined: whatever arrives without a network error counts
// as received. A failure writes the warning "send track data failed:" with
// Qt's error text.

#include "SensorsAnalyticsSdk.h"

#include <string>

namespace sensors_analytics {

class HttpSender : public Sender {
public:
    static constexpr int kDefaultTimeoutMs = 3000;
    static constexpr int kOutputChunkBytes = 32768;

    HttpSender(const std::string& url, const HeaderList& headers, int timeoutMs = kDefaultTimeoutMs);

    bool Send(const std::string& data, const HeaderList& headers) override;

    // Writes the request body; false (out unchanged) when compression failed.
    static bool EncodeToRequestBody(const std::string& data, std::string& out);
    // Appends the gzip stream of data to out; true when the stream completed.
    static bool CompressString(const std::string& data, std::string& out, int level);
    static std::string Base64Encode(const std::string& data);

    const std::string& url() const { return m_url; }
    int timeoutMs() const { return m_timeoutMs; }

private:
    std::string m_url;
    HeaderList m_headers;
    int m_timeoutMs;
};

}  // namespace sensors_analytics
