/*
 * Turns an address or file name into a routine that gets a sprite through the cache and puts it in
 * an image component. The sprite then either fades in through a second routine or is set at once;
 * a failed avatar takes avatar 0 instead. Images, runners and the app manager are held as
 * references that can read empty, because they may be destroyed while a download runs. The avatar
 * database is handed in after construction, so the code that uses it also handles its absence.
 */
#include "Code/UI/Utilities/ImageService.h"

#include <algorithm>
#include <random>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageCache.h"
#include "Code/UI/Utilities/ImageRandom.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

// The random service gets *this while the object is still being built; that works because its
// constructor only stores the reference.
ImageService::ImageService(ZUVManager* zuvManager, DataManager* dataManager)
    : m_zuvManager(zuvManager),
      m_dataManager(dataManager),
      _cache(std::make_unique<ImageCache>(dataManager)),
      _random(std::make_unique<ImageRandom>(*this)) {}

// Defined here, where ImageCache and ImageRandom are complete types; their unique_ptr members
// could not be destroyed from the header, which only declares them.
ImageService::~ImageService() = default;

// The flag falls only once a database is present, so reads made before SetAvatarDatabase don't use
// up the one cleaning.
AvatarDatabase* ImageService::avatarDatabase() {
    if (_firstAccess && m_avatarDatabase) {
        _firstAccess = false;
        m_avatarDatabase->CleanCache();
    }
    return m_avatarDatabase.get();
}

void ImageService::SetAvatarDatabase(std::shared_ptr<AvatarDatabase> database) {
    m_avatarDatabase = std::move(database);
}

std::string ImageService::defaultRepoUrl() const {
    return m_dataManager ? m_dataManager->GetPlayerData().repoAvatar.small : std::string();
}

ZUVManager* ImageService::Host(const char* operation) const {
    ZUVManager* manager = m_zuvManager.Get();
    if (!manager)
        Log::Show(std::string("ImageService.") + operation + ": no app manager to run the download on",
                  Log::LogType::WARNING);
    return manager;
}

Engine::RoutineHandle ImageService::SetImage(std::string url, Engine::Image* img, Engine::Behaviour* owner,
                                             std::function<void()> callbackLoadImage) {
    Engine::Behaviour* host = owner;
    if (!host) host = Host("SetImage");
    if (!host) return {};
    Engine::Ref<Engine::Image> image(img);
    Engine::Ref<Engine::Behaviour> runner(host);
    // The sprite may arrive many frames later, so the runner and the image are looked up again
    // here; a destroyed runner starts no fade.
    auto loaded = [image, runner, callback = std::move(callbackLoadImage)](const Engine::Sprite& sprite) {
        if (Engine::Behaviour* on = runner.Get())
            on->StartRoutine(FadeInSprite(image.Get(), sprite, callback));
    };
    return host->StartRoutine(
        _cache->LoadImage(std::move(url), ImageCache::SpriteCallback(std::move(loaded)), {}));
}

Engine::RoutineHandle ImageService::ChangeImage(std::string repoURL, std::string file, Engine::Image* img,
                                                bool fadeIn, bool avatar) {
    // For example, repoURL "r" and file "a.png" give "r/a.png"; the file name alone is what gets
    // compared with the player's avatarUrl below.
    if (repoURL.empty()) repoURL = defaultRepoUrl();
    // No file: the failure path runs at once.
    std::string url = file.empty() ? std::string() : repoURL + "/" + file;
    ZUVManager* host = Host("ChangeImage");
    if (!host) return {};
    Engine::Ref<Engine::Image> image(img);
    // Both callbacks capture this, so they test this token before they touch a member.
    const std::weak_ptr<int> alive = m_alive;
    // added is true just for a fresh download, so an avatar served from the cache is not put in
    // the database a second time. The player's own avatar is left out by the file name test.
    auto loaded = [this, alive, image, fadeIn, avatar, file](const Engine::Sprite& sprite, bool added) {
        if (alive.expired()) return;
        if (fadeIn) {
            if (ZUVManager* on = Host("ChangeImage")) on->StartRoutine(FadeInSprite(image.Get(), sprite, {}));
        } else if (image) {
            image->SetSprite(sprite);
        }
        // Downloaded avatars of other players join the avatars the lobby can show.
        if (avatar && added && m_dataManager && m_dataManager->GetPlayerData().avatarUrl != file)
            if (AvatarDatabase* database = avatarDatabase()) database->AddCachedAvatar(sprite);
    };
    auto failed = [this, alive, image, fadeIn, avatar] {
        if (!alive.expired() && avatar) ShowFallbackAvatar(image, fadeIn);
    };
    return host->StartRoutine(
        _cache->LoadImage(std::move(url), ImageCache::LoadedCallback(std::move(loaded)), std::move(failed)));
}

void ImageService::ShowFallbackAvatar(const Engine::Ref<Engine::Image>& image, bool fadeIn) {
    AvatarDatabase* database = avatarDatabase();
    const std::optional<Engine::Sprite> fallback = database ? database->GetAvatar(0) : std::nullopt;
    // With no database or no avatar 0, the image keeps its present sprite.
    if (!fallback) return;
    if (fadeIn) {
        if (ZUVManager* on = Host("ChangeImage")) on->StartRoutine(FadeInSprite(image.Get(), *fallback, {}));
    } else if (image) {
        image->SetSprite(*fallback);
    }
}

// Fades, but is not marked as an avatar, so a failure leaves the image unchanged.
Engine::RoutineHandle ImageService::SetImageFadeIn(std::string imageUrl, Engine::Image* img,
                                                   std::string repourl) {
    return ChangeImage(std::move(repourl), std::move(imageUrl), img, true, false);
}

Engine::RoutineHandle ImageService::SetAvatarFadeIn(std::string avatarUrl, Engine::Image* img,
                                                    std::string repourl) {
    return ChangeImage(std::move(repourl), std::move(avatarUrl), img, true, true);
}

Engine::RoutineHandle ImageService::SetAvatar(std::string avatarUrl, Engine::Image* img,
                                              std::string repourl) {
    return ChangeImage(std::move(repourl), std::move(avatarUrl), img, false, true);
}

bool ImageService::Add(const std::string& imageName, std::shared_ptr<Engine::Texture2D> image) {
    return _cache->Add(imageName, std::move(image));
}

std::optional<Engine::Sprite> ImageService::Get(const std::string& imageName) const {
    return _cache->GetImage(imageName);
}

void ImageService::RefreshRandomService() {
    _random->RefreshCache();
}

// The set in _random comes first. It stays empty when, say, the database holds one avatar, as
// index 0 is never drawn for it; the second draw then covers the whole list, here 0 to 0, and can
// show that avatar.
void ImageService::SetRandomAvatar(Engine::Image* img) {
    std::optional<Engine::Sprite> sprite = _random->GetImage();
    if (!sprite) {
        AvatarDatabase* database = avatarDatabase();
        // The distribution includes both ends, hence Lenght() - 1; an empty list would give the
        // invalid range 0 to -1.
        if (database && database->Lenght() > 0) {
            // Cosmetic: the engine's general source, never the match generator.
            static std::mt19937 random{std::random_device{}()};
            sprite = database->GetAvatar(
                std::uniform_int_distribution<int32_t>(0, database->Lenght() - 1)(random));
        }
    }
    if (sprite && img) img->SetSprite(*sprite);
}

Engine::Routine ImageService::FadeInSprite(Engine::Image* img, Engine::Sprite spr,
                                           std::function<void()> callbackLoadImage) {
    // Held as a reference that reads empty once the image is destroyed.
    const Engine::Ref<Engine::Image> image(img);
    // An image that is already gone ends the routine after one frame, without the callback.
    if (!image) {
        co_await Engine::NextFrame{};
        co_return;
    }
    // The sprite and its first low alpha are set in the same step, so no frame shows the new
    // picture at the old alpha.
    image->SetSprite(spr);
    float counter = 0;
    const float duration = FADE_IN_SECONDS;
    // The image is tested again after each wait, as it may be destroyed between frames. At 0.1 s
    // per frame and a duration of 0.33 s, alpha goes 0.30, 0.61, 0.91, then 1.21 clamped to 1.
    // Only alpha is replaced; the rest of the image's colour stays.
    while (counter < duration && image) {
        counter += Engine::Time::deltaTime();
        Engine::Color color = image->color();
        color.a = std::clamp(counter / duration, 0.f, 1.f);
        image->SetColor(color);
        co_await Engine::NextFrame{};
    }
    // Also reached when the image was destroyed during the fade, so the callback must not count on
    // the image being there.
    if (callbackLoadImage) callbackLoadImage();
}

}  // namespace VEDErire
