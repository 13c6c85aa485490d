#pragma once

#include <functional>
#include <string>

#include "Engine/Media/Texture2D.h"
#include "Engine/Native/ImagePicker.h"

namespace VEDErire {

// The gallery and camera pickers and texture scaling, for the identity photos and the profile.
class DeviceImageManager {
public:
    using PathCallback = std::function<void(const std::string& path)>;
    using FailCallback = std::function<void()>;

    DeviceImageManager() = delete;

    // Opens the gallery for a PNG picture. Answers at once with the permission; when the sheet
    // closes, onSuccess gets the chosen file's path, or onFail runs when none was chosen.
    static Engine::MediaPermission ChoseImageFromGallery(PathCallback onSuccess, FailCallback onFail);
    // The same for one photo of the default camera, without a size limit.
    static Engine::MediaPermission TakeImageFromCamera(PathCallback onSuccess, FailCallback onFail);

    // A new picture of the target size, every pixel sampled bilinearly from the source. An empty
    // source or a size below 1 gives an empty picture and a log line.
    static Engine::Texture2D ScaleTexture(const Engine::Texture2D& source, int targetWidth, int targetHeight);
};

}  // namespace VEDErire
