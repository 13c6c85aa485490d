#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Texture2D;
}

namespace VEDErire {

class DataManager;

// Downloaded pictures by their full address, kept for the life of the app. Pictures of the
// operator's storage are fetched with the session's signature; the signature goes to that host
// only, and only over https.
class ImageCache {
public:
    // The sprite, and whether it was just downloaded (false: it came from the cache).
    using LoadedCallback = std::function<void(const Engine::Sprite&, bool)>;
    using SpriteCallback = std::function<void(const Engine::Sprite&)>;
    using ErrorCallback = std::function<void()>;

    static constexpr int TIME_OUT = 20;

    // The data manager leads to the server client that signs storage downloads; without one
    // every download goes unsigned.
    explicit ImageCache(DataManager* dataManager = nullptr);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Makes a sprite of the whole texture, pivot at the centre. False when the address is
    // cached already (the first sprite stays) or there is no picture.
    bool Add(const std::string& url, std::shared_ptr<Engine::Texture2D> image);
    std::optional<Engine::Sprite> GetImage(const std::string& imageName) const;

    // A cached address answers before the routine first waits. An empty address, a missing
    // session for the storage host, an address that is not https, or a failed download answers
    // callbackError and caches nothing, so a later load tries again. Stopping the routine
    // abandons the download and answers nothing.
    Engine::Routine LoadImage(std::string url, LoadedCallback callback, ErrorCallback callbackError);
    Engine::Routine LoadImage(std::string url, SpriteCallback callback, ErrorCallback callbackError);

private:
    struct Entry {
        Engine::Sprite sprite;
        // Sprites point at their texture: the cache keeps it alive.
        std::shared_ptr<Engine::Texture2D> texture;
    };

    std::unordered_map<std::string, Entry> images;
    DataManager* m_dataManager;
    // Routines hold a weak copy and end quietly once the cache is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
