/*
 * Routes gallery and camera requests to a back end kept per application, and loads the picked file
 * as a texture. A request returns a permission at once, while the path reaches the callback when a
 * sheet's button is pressed. The caller can then give that path to LoadImageAtPath, which reads,
 * decodes and, if asked, shrinks the picture. Unless another back end is installed, a desktop
 * panel answers with a sample picture or an empty path.
 */
#include "Engine/Native/ImagePicker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Media/TextureScale.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Settings/BuildSettings.h"

namespace Engine {
namespace {

// A desktop has no permission to ask for: the panel offers a picture or nothing.
class DesktopPicker final : public ImagePicker::Backend {
public:
    MediaPermission GetImageFromGallery(const std::string& title, const std::string&,
                                        ImagePicker::PathAnswer answer) override {
        return Sheet("GALLERY: " + title, std::move(answer));
    }
    MediaPermission TakePicture(int, ImagePicker::PathAnswer answer) override {
        return Sheet("CAMERA", std::move(answer));
    }

private:
    // Returns as soon as the panel is up, so Granted says nothing about the choice. The two
    // buttons share one callback, which gets the sample's path or an empty string.
    static MediaPermission Sheet(const std::string& title, ImagePicker::PathAnswer answer) {
        auto shared = std::make_shared<ImagePicker::PathAnswer>(std::move(answer));
        ImagePickerPanel::Show(title, {{"SAMPLE PICTURE",
                                        [shared] {
                                            if (*shared) (*shared)(ImagePicker::SamplePicturePath());
                                        }},
                                       {"NO PICTURE", [shared] {
                                            if (*shared) (*shared)(std::string());
                                        }}});
        return MediaPermission::Granted;
    }
};

struct PickerState {
    std::shared_ptr<ImagePicker::Backend> backend;
};

// The desktop picker is made on the first request, and again on the next one after SetBackend was
// given null. The returned shared pointer keeps the back end alive through the call.
std::shared_ptr<ImagePicker::Backend> CurrentBackend() {
    if (!Application::Exists()) return nullptr;
    PickerState& state = Application::Current().Service<PickerState>();
    if (!state.backend) state.backend = std::make_shared<DesktopPicker>();
    return state.backend;
}

}  // namespace

MediaPermission ImagePicker::GetImageFromGallery(const std::string& title, const std::string& mimeType,
                                                 PathAnswer answer) {
    if (std::shared_ptr<Backend> backend = CurrentBackend())
        return backend->GetImageFromGallery(title, mimeType, std::move(answer));
    // The callback is dropped without being called here, so a caller waiting for a path must look
    // at the returned permission.
    Debug::LogWarning("ImagePicker: no application is running; the gallery stays closed");
    return MediaPermission::Denied;
}

MediaPermission ImagePicker::TakePicture(int maxSize, PathAnswer answer) {
    if (std::shared_ptr<Backend> backend = CurrentBackend())
        return backend->TakePicture(maxSize, std::move(answer));
    Debug::LogWarning("ImagePicker: no application is running; the camera stays closed");
    return MediaPermission::Denied;
}

// Asks the back end with true for the camera; CheckGalleryPermission passes false. Without an
// application both report Denied.
MediaPermission ImagePicker::CheckCameraPermission() {
    std::shared_ptr<Backend> backend = CurrentBackend();
    return backend ? backend->CheckPermission(true) : MediaPermission::Denied;
}

MediaPermission ImagePicker::CheckGalleryPermission() {
    std::shared_ptr<Backend> backend = CurrentBackend();
    return backend ? backend->CheckPermission(false) : MediaPermission::Denied;
}

std::shared_ptr<Texture2D> ImagePicker::LoadImageAtPath(const std::string& path, int maxSize) {
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file) {
        Debug::LogError("ImagePicker: the picture file cannot be opened");
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(bytes)) return nullptr;
    const int longSide = std::max(texture->width(), texture->height());
    if (maxSize > 0 && longSide > maxSize) {
        // One factor serves both sides, which keeps the proportions: 4000 by 3000 with maxSize
        // 1000 gives 0.25, so 1000 by 750. Smaller pictures are never enlarged.
        const double scale = static_cast<double>(maxSize) / longSide;
        // The floor of 1 matters for very thin pictures: a side of 1 scaled by 0.25 would round to
        // 0.
        const int width = std::max(1, static_cast<int>(std::lround(texture->width() * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(texture->height() * scale)));
        *texture = ScaleBilinear(*texture, width, height);
    }
    return texture;
}

std::string ImagePicker::SamplePicturePath() {
    return BuildSettings::AssetsPath() + "/KeyImages/QRIcon.png";
}

void ImagePicker::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists()) Application::Current().Service<PickerState>().backend = std::move(backend);
}

}  // namespace Engine
