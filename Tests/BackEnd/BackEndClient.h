#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "BackEnd/Core/ServerCore.h"

namespace Tests {

// A blocking HTTPS client for the back end's own tests (the app's client is tested elsewhere); it
// trusts only the authority it is given and signs like the app when given keys.
struct BackEndKeys {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;
};

struct BackEndReply {
    long status = 0;  // 0: no HTTP reply
    std::string body;
    std::string error;
    std::int64_t contentLength = -1;  // as the reply's header tells it; -1 when it does not
};

class BackEndClient {
public:
    // Signs with the date of `clock` (Unix seconds), the system's when none is given: a back end on
    // a clock of the test's refuses signatures far from its own.
    BackEndClient(std::string baseUrl, std::string authorityFile, std::function<std::int64_t()> clock = {})
        : m_base(std::move(baseUrl)), m_authority(std::move(authorityFile)), m_clock(std::move(clock)) {}

    // `path` without the leading "/" ("v1/player"); query after "?".
    BackEndReply Send(const std::string& method, const std::string& path, const std::string& body = "",
                      BackEnd::HeaderList headers = {}) const;
    // `service`: "execute-api" for the API, "s3" for an upload to storage.
    BackEndReply SendSigned(const std::string& method, const std::string& path, const BackEndKeys& keys,
                            const std::string& body = "", BackEnd::HeaderList headers = {},
                            const std::string& service = "execute-api") const;
    // The headers SendSigned would send, for tests that tamper with them.
    BackEnd::HeaderList SignedHeaders(const std::string& method, const std::string& path,
                                      const BackEndKeys& keys, const std::string& body,
                                      BackEnd::HeaderList headers = {},
                                      const std::string& service = "execute-api") const;

private:
    std::string m_base;  // "https://127.0.0.1:PORT/"
    std::string m_authority;
    std::function<std::int64_t()> m_clock;
};

// A top-level string or number of a JSON reply, as text; empty when missing.
std::string JsonField(const std::string& json, const std::string& pointer);

}  // namespace Tests
