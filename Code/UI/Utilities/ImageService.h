#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Behaviour;
class Image;
class Texture2D;
}  // namespace Engine

namespace VEDErire {

class AvatarDatabase;
class DataManager;
class ImageCache;
class ImageRandom;
class ZUVManager;

// The app's one picture service (the data manager holds it): puts network pictures into image
// components, with a short fade-in when asked, falls back to the default avatar when an avatar
// cannot be had, and hands out random avatars. Downloads run as routines on the app manager
// unless an owner is given; the handles returned let a caller stop them.
class ImageService {
public:
    static constexpr float FADE_IN_SECONDS = 0.33f;

    ImageService(ZUVManager* zuvManager, DataManager* dataManager);
    ~ImageService();
    ImageService(const ImageService&) = delete;
    ImageService& operator=(const ImageService&) = delete;

    // The lobby's player avatars; the first read empties their downloaded part.
    AvatarDatabase* avatarDatabase();
    // The UI manager hands its player avatars over when its lobby has them.
    void SetAvatarDatabase(std::shared_ptr<AvatarDatabase> database);
    // The player's avatar repository for the small size.
    std::string defaultRepoUrl() const;

    // Loads the full address on the owner (the app manager when there is none) and fades the
    // picture in, then calls back. Nothing happens on failure.
    Engine::RoutineHandle SetImage(std::string url, Engine::Image* img, Engine::Behaviour* owner,
                                   std::function<void()> callbackLoadImage);
    // Loads repoURL + "/" + file (the player's repository when repoURL is empty) on the app
    // manager. A failed avatar shows the default avatar; another failed picture changes nothing.
    Engine::RoutineHandle ChangeImage(std::string repoURL, std::string file, Engine::Image* img, bool fadeIn,
                                      bool avatar);
    Engine::RoutineHandle SetImageFadeIn(std::string imageUrl, Engine::Image* img, std::string repourl);
    Engine::RoutineHandle SetAvatarFadeIn(std::string avatarUrl, Engine::Image* img, std::string repourl);
    Engine::RoutineHandle SetAvatar(std::string avatarUrl, Engine::Image* img, std::string repourl);

    bool Add(const std::string& imageName, std::shared_ptr<Engine::Texture2D> image);
    std::optional<Engine::Sprite> Get(const std::string& imageName) const;
    ImageCache& GetCacheService() { return *_cache; }
    ImageRandom& GetRandomService() { return *_random; }
    // A match starts: other random avatars.
    void RefreshRandomService();
    void SetRandomAvatar(Engine::Image* img);

    // Sets the sprite and raises the image's alpha from 0 to 1 over FADE_IN_SECONDS of scaled
    // time, then calls back; an image that is gone ends it early.
    static Engine::Routine FadeInSprite(Engine::Image* img, Engine::Sprite spr,
                                        std::function<void()> callbackLoadImage);

private:
    ZUVManager* Host(const char* operation) const;
    void ShowFallbackAvatar(const Engine::Ref<Engine::Image>& image, bool fadeIn);

    Engine::Ref<ZUVManager> m_zuvManager;
    DataManager* m_dataManager;
    std::unique_ptr<ImageCache> _cache;
    std::unique_ptr<ImageRandom> _random;
    std::shared_ptr<AvatarDatabase> m_avatarDatabase;
    bool _firstAccess = true;
    // Download callbacks hold a weak copy and do nothing once the service is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
