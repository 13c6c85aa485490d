/*
 * Keeps one picture download at a time for its owner by remembering the handle of the last routine
 * it started. Each load call first stops that routine, then looks up the image service through the
 * app manager and stores the handle that comes back. When the service can't be reached, the old
 * download has already been stopped and no new one starts.
 */
#include "Code/UI/Utilities/ImageLoader.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/ImageCache.h"
#include "Code/UI/Utilities/ImageService.h"

namespace VEDErire {

ImageLoader::ImageLoader() : m_zuvManager(ZUVManager::Instance()) {}

// Walks from the app manager to its data manager to the image service. A null at any link ends in
// null and one warning, so callers just return.
ImageService* ImageLoader::Service() const {
    ZUVManager* manager = m_zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    ImageService* service = data ? data->GetImageService() : nullptr;
    if (!service)
        Log::Show("ImageLoader: no image service; the picture is not loaded", Log::LogType::WARNING);
    return service;
}

void ImageLoader::LoadImage(Engine::Image* img, std::string url, bool fadeIn, std::string repoUrl,
                            Engine::Behaviour* owner, std::function<void()> callbackLoadImage) {
    StopImageLoader();
    ImageService* service = Service();
    if (!service) return;
    _loaderCoroutine = fadeIn ? service->ChangeImage(std::move(repoUrl), std::move(url), img, true, false)
                              : service->SetImage(std::move(url), img, owner, std::move(callbackLoadImage));
}

void ImageLoader::LoadImageByCache(std::string url, std::function<void(const Engine::Sprite&)> callback,
                                   std::function<void()> callbackError) {
    StopImageLoader();
    ImageService* service = Service();
    ZUVManager* manager = m_zuvManager.Get();
    // Neither callback runs when the service or the manager is missing.
    if (!service || !manager) return;
    _loaderCoroutine = manager->StartRoutine(service->GetCacheService().LoadImage(
        std::move(url), ImageCache::SpriteCallback(std::move(callback)), std::move(callbackError)));
}

void ImageLoader::LoadPlayerAvatar(Engine::Image* img, std::string url, bool fadeIn, std::string repoUrl) {
    StopImageLoader();
    ImageService* service = Service();
    if (!service) return;
    // The last argument marks an avatar, so a failed download shows the default avatar instead of
    // leaving the image unchanged.
    _loaderCoroutine = service->ChangeImage(std::move(repoUrl), std::move(url), img, fadeIn, true);
}

void ImageLoader::StopImageLoader() {
    // An owner's download runs on the owner: it is stopped there, not only on the app manager.
    if (auto state = _loaderCoroutine.State(); state && state->host && !state->hostLife.expired())
        state->host->StopRoutine(_loaderCoroutine);
    // Dropping the handle keeps a later call from stopping the same routine again.
    _loaderCoroutine = {};
}

}  // namespace VEDErire
