/*
 * Passes picture requests to the native picker and texture scaling to the engine. The pickers
 * return the permission at once, while the chosen path comes later through the wrapper made by
 * Closed, which splits the one answer into success or failure.
 */
#include "Code/Wallet/DeviceImageManager.h"

#include <memory>
#include <utility>

#include "Code/Core/Log.h"
#include "Engine/Media/TextureScale.h"

namespace VEDErire {
namespace {

// Joins the two callbacks into the picker's single answer: a non-empty path runs onSuccess, an
// empty one onFail, so at most one of them runs per answer. Either may be an empty function, which
// is then skipped.
Engine::ImagePicker::PathAnswer Closed(DeviceImageManager::PathCallback onSuccess,
                                       DeviceImageManager::FailCallback onFail) {
    return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const std::string& path) {
        // The path names a file of the player's device: it stays out of the log.
        Log::Show(path.empty() ? "Image path: none" : "Image path: chosen", Log::LogType::MESSAGE);
        if (!path.empty()) {
            if (onSuccess) onSuccess(path);
        } else if (onFail) {
            onFail();
        }
    };
}

}  // namespace

Engine::MediaPermission DeviceImageManager::ChoseImageFromGallery(PathCallback onSuccess,
                                                                  FailCallback onFail) {
    return Engine::ImagePicker::GetImageFromGallery("Select a PNG image", "image/png",
                                                    Closed(std::move(onSuccess), std::move(onFail)));
}

Engine::MediaPermission DeviceImageManager::TakeImageFromCamera(PathCallback onSuccess, FailCallback onFail) {
    return Engine::ImagePicker::TakePicture(0, Closed(std::move(onSuccess), std::move(onFail)));
}

Engine::Texture2D DeviceImageManager::ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                   int targetHeight) {
    return Engine::ScaleBilinear(source, targetWidth, targetHeight);
}

}  // namespace VEDErire
