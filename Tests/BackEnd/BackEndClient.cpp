#include "Tests/BackEnd/BackEndClient.h"

#include <curl/curl.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "Engine/Net/SigV4Signer.h"

namespace Tests {

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

std::string AmzDate(const std::function<std::int64_t()>& clock) {
    std::time_t now = clock ? static_cast<std::time_t>(clock()) : std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[17] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

BackEndReply BackEndClient::Send(const std::string& method, const std::string& path, const std::string& body,
                                 BackEnd::HeaderList headers) const {
    BackEndReply out;
    CURL* curl = curl_easy_init();
    char error[CURL_ERROR_SIZE] = {};
    std::string url = m_base + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, m_authority.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A bound so that a broken back end fails the test instead of hanging it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    if (!body.empty() || method == "POST" || method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (auto& [n, v] : headers) list = curl_slist_append(list, (n + ": " + v).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        out.contentLength = static_cast<std::int64_t>(length);
    }
    out.error = error;
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return out;
}

BackEnd::HeaderList BackEndClient::SignedHeaders(const std::string& method, const std::string& path,
                                                 const BackEndKeys& keys, const std::string& body,
                                                 BackEnd::HeaderList headers,
                                                 const std::string& service) const {
    std::string host = m_base.substr(std::string("https://").size());
    host = host.substr(0, host.find('/'));
    std::string date = AmzDate(m_clock);
    headers.emplace_back("X-Amz-Date", date);
    // The app's own key pair signs without a session token.
    if (!keys.sessionToken.empty()) headers.emplace_back("X-Amz-Security-Token", keys.sessionToken);
    headers.emplace_back("X-Amz-Content-SHA256", Engine::SigV4Signer::HexSha256(body));
    Engine::SigV4Request request;
    request.service = service;
    request.region = "eu-west-1";
    request.method = method;
    request.host = host;
    std::string target = "/" + path;
    auto q = target.find('?');
    request.path = target.substr(0, q);
    if (q != std::string::npos) request.query = target.substr(q + 1);
    request.headers = headers;
    request.body = body;
    headers.emplace_back(
        "Authorization",
        Engine::SigV4Signer::Sign(request, {keys.accessKeyId, keys.secretKey}, date).authorization);
    return headers;
}

BackEndReply BackEndClient::SendSigned(const std::string& method, const std::string& path,
                                       const BackEndKeys& keys, const std::string& body,
                                       BackEnd::HeaderList headers, const std::string& service) const {
    return Send(method, path, body, SignedHeaders(method, path, keys, body, std::move(headers), service));
}

std::string JsonField(const std::string& json, const std::string& pointer) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return {};
    nlohmann::json::json_pointer at(pointer);
    if (!doc.contains(at)) return {};
    const auto& value = doc[at];
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace Tests
