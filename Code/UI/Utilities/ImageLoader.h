#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Behaviour;
class Image;
}  // namespace Engine

namespace VEDErire {

class ImageService;
class ZUVManager;

// One per list row or panel: runs at most one picture download for its owner. A row reused for
// another entry starts the new picture and the old one never lands in it.
class ImageLoader {
public:
    ImageLoader();

    // With fadeIn, url is a file under repoUrl; without, a full address loaded on the owner.
    void LoadImage(Engine::Image* img, std::string url, bool fadeIn, std::string repoUrl,
                   Engine::Behaviour* owner = nullptr, std::function<void()> callbackLoadImage = {});
    void LoadImageByCache(std::string url, std::function<void(const Engine::Sprite&)> callback,
                          std::function<void()> callbackError);
    void LoadPlayerAvatar(Engine::Image* img, std::string url, bool fadeIn, std::string repoUrl);
    // Stops the download this loader started last, wherever it runs.
    void StopImageLoader();

private:
    ImageService* Service() const;

    Engine::Ref<ZUVManager> m_zuvManager;
    Engine::RoutineHandle _loaderCoroutine;
};

}  // namespace VEDErire
