/*
 * Downloads pictures over https and keeps them in memory under their exact address, query
 * included. A load first looks in the cache, then waits for a valid token, signs the request if it
 * goes to the storage host, downloads, stores the texture through Add and hands the sprite to the
 * callback. The cache may be destroyed during either wait, so the routine checks for that before
 * it touches a member again. Sprites only point at their textures; the cache entries share
 * ownership of them.
 */
#include "Code/UI/Utilities/ImageCache.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebRequestTexture.h"

namespace VEDErire {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// An address as far as the cache needs it.
struct Address {
    bool https = false;
    bool userInfo = false;  // "name@" before the host: never the storage host
    std::string origin;     // lower-case host, with the port unless it is https's own
    std::string path;
    // Host and path for log lines: a signed address carries its secrets in the query.
    std::string shown;
};

Address Parse(std::string_view url) {
    Address address;
    const std::size_t scheme = url.find("://");
    // Without a scheme the address keeps https false and an empty origin, so LoadImage refuses it
    // and it never matches the storage host.
    if (scheme == std::string_view::npos) {
        address.shown = std::string(url.substr(0, url.find_first_of("?#")));
        return address;
    }
    address.https = Lower(url.substr(0, scheme)) == "https";
    std::string_view rest = url.substr(scheme + 3);
    // The query and fragment go first, so that a slash or "@" inside them is not taken for the
    // start of the path or the end of a user name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::size_t pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    address.path =
        pathStart == std::string_view::npos ? std::string("/") : std::string(rest.substr(pathStart));
    // The host follows the last "@": in "a@b@host" it is "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        address.userInfo = true;
        authority.remove_prefix(at + 1);
    }
    address.origin = Lower(authority);
    // Dropping the default port lets "host:443" and "host" compare equal; any other port stays
    // part of the origin.
    if (address.https && address.origin.ends_with(":443")) address.origin.resize(address.origin.size() - 4);
    address.shown = Lower(url.substr(0, scheme)) + "://" + std::string(authority) + address.path;
    return address;
}

// Decides which downloads get signed headers. The whole origin must be equal, so a subdomain or
// another port does not match, and with no bucket address configured nothing does.
bool IsStorageHost(const Address& address, const std::string& bucketUrl) {
    if (bucketUrl.empty() || !address.https || address.userInfo) return false;
    const Address bucket = Parse(bucketUrl);
    return bucket.https && !bucket.userInfo && !bucket.origin.empty() && bucket.origin == address.origin;
}

// The name the drawing backend labels a sprite with: the file name.
std::string SpriteName(const Address& address) {
    // A path that ends in a slash leaves no file name, so the host stands in for it.
    const std::size_t slash = address.path.find_last_of('/');
    std::string name = slash == std::string::npos ? address.path : address.path.substr(slash + 1);
    return name.empty() ? address.origin : name;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Lets go of the request however the routine ends, also when it is stopped mid-download.
struct DisposeOnExit {
    std::shared_ptr<Engine::WebRequest> request;
    ~DisposeOnExit() {
        if (request) request->Dispose();
    }
};

}  // namespace

ImageCache::ImageCache(DataManager* dataManager) : m_dataManager(dataManager) {}

ImageCache::~ImageCache() = default;

// An address already present keeps its first picture, because sprites handed out earlier point at
// that texture. The return value tells whether this call stored the picture.
bool ImageCache::Add(const std::string& url, std::shared_ptr<Engine::Texture2D> image) {
    if (images.contains(url)) return false;
    if (!image || image->empty()) {
        Log::Show("ImageCache: no picture to keep for " + Parse(url).shown, Log::LogType::WARNING);
        return false;
    }
    Entry entry;
    entry.sprite = Engine::Sprite::Create(
        SpriteName(Parse(url)), {static_cast<float>(image->width()), static_cast<float>(image->height())});
    // The pointer is taken before the move below empties image; the texture itself stays where it
    // is.
    entry.sprite.texture = image.get();
    entry.texture = std::move(image);
    images.emplace(url, std::move(entry));
    return true;
}

// The sprite is a copy, but its texture still belongs to the cache entry.
std::optional<Engine::Sprite> ImageCache::GetImage(const std::string& imageName) const {
    auto found = images.find(imageName);
    if (found == images.end()) return std::nullopt;
    return found->second.sprite;
}

// Wraps the callback to drop the flag that tells a new picture from a cached one.
Engine::Routine ImageCache::LoadImage(std::string url, SpriteCallback callback, ErrorCallback callbackError) {
    return LoadImage(
        std::move(url),
        [callback = std::move(callback)](const Engine::Sprite& sprite, bool) {
            if (callback) callback(sprite);
        },
        std::move(callbackError));
}

// The address and callbacks are taken by value so that they live in the coroutine's frame across
// the waits; fail may therefore hold callbackError by reference.
Engine::Routine ImageCache::LoadImage(std::string url, LoadedCallback callback, ErrorCallback callbackError) {
    auto fail = [&callbackError] {
        if (callbackError) callbackError();
    };
    if (url.empty()) {
        fail();
        co_return;
    }
    if (auto found = images.find(url); found != images.end()) {
        // A cached picture is delivered without any wait, with false because nothing was added.
        if (callback) callback(found->second.sprite, false);
        co_return;
    }
    const Address address = Parse(url);
    if (!address.https) {
        Log::Show("ImageCache: " + address.shown + " is not a secure (https) address; not downloaded",
                  Log::LogType::ERROR);
        fail();
        co_return;
    }

    // This local copy can be tested after a wait without touching the cache object. If the cache
    // is gone, the routine ends without calling either callback.
    const std::weak_ptr<int> alive = m_alive;
    if (ServerDataManager* server = m_dataManager ? m_dataManager->ServerManager() : nullptr)
        co_await server->CheckValidToken();
    if (alive.expired()) co_return;

    ServerDataManager::HeaderSet headers;
    // Asked for again, since the pointer from before the wait may no longer hold.
    ServerDataManager* server = m_dataManager ? m_dataManager->ServerManager() : nullptr;
    if (server && IsStorageHost(address, server->BASE_S3_URL())) {
        headers = server->GetSecurityHeadersForGET(url);
        if (headers.empty()) {
            Log::Show("ImageCache: no session to sign the download of " + address.shown,
                      Log::LogType::WARNING);
            fail();
            co_return;
        }
    }

    DisposeOnExit owned{Engine::WebRequestTexture::GetTexture(url)};
    Engine::WebRequest& request = *owned.request;
    for (const auto& [name, value] : headers)
        if (Lower(name) != "content-length") request.SetRequestHeader(name, value);
    request.SetTimeout(TIME_OUT);
    // A redirect would take the signature to another host, or the download off https.
    request.SetRedirectLimit(0);
    co_await request.SendWebRequest();
    if (alive.expired()) co_return;

    const auto result = request.result();
    std::shared_ptr<Engine::Texture2D> texture;
    // A finished transfer that yields no texture takes the failure branch as well, and its log
    // line then shows a successful result.
    if (result == Engine::WebRequest::Result::Success)
        texture = Engine::DownloadHandlerTexture::GetContent(request);
    if (!texture) {
        Log::Show("ImageCache: the download of " + address.shown + " failed -- (Network Error) " +
                      TrueFalse(result == Engine::WebRequest::Result::ConnectionError) + " - (http Error) " +
                      TrueFalse(result == Engine::WebRequest::Result::ProtocolError) + " Code " +
                      std::to_string(request.responseCode()) + " (" + Engine::ToString(result) + ")",
                  Log::LogType::ERROR);
        fail();
        co_return;
    }
    // Another load of the same address may have finished meanwhile. Add then keeps that picture,
    // and this caller receives its sprite with added false.
    const bool added = Add(url, std::move(texture));
    if (callback) callback(images.at(url).sprite, added);
}

}  // namespace VEDErire
