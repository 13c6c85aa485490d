/*
 * Cuts rectangles out of pictures and routes crop requests to a back end kept per application.
 * Show passes the picture, settings and callback to the installed back end, or to a desktop panel
 * made on first use. That panel's crop button goes through CropCentre, which works out a size and
 * offset, and then Crop, which clamps them and copies the pixels.
 */
#include "Engine/Native/ImageCropper.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/ImagePickerPanel.h"

namespace Engine {
namespace {

class DesktopCropper final : public ImageCropper::Backend {
public:
    void Show(std::shared_ptr<Texture2D> image, const ImageCropSettings& settings,
              ImageCropper::Result result) override {
        // Both buttons reach the one callback through this shared pointer, since it is moved in
        // once and either button may need it.
        auto shared = std::make_shared<ImageCropper::Result>(std::move(result));
        ImagePickerPanel::Show("CROP PICTURE",
                               {{"CROP CENTRE",
                                 [shared, image, settings] {
                                     // An empty callback skips the crop altogether. A null
                                     // picture, or a crop that comes out empty, reports false just
                                     // as a cancel does.
                                     if (!*shared) return;
                                     auto cropped = image ? std::make_shared<Texture2D>(
                                                                ImageCropper::CropCentre(*image, settings))
                                                          : nullptr;
                                     (*shared)(cropped && !cropped->empty(), image, cropped);
                                 }},
                                {"CANCEL", [shared, image] {
                                     if (*shared) (*shared)(false, image, nullptr);
                                 }}});
    }
};

struct CropperState {
    std::shared_ptr<ImageCropper::Backend> backend;
};

// Returns its own shared pointer, so the back end outlives the call even if SetBackend replaces it
// meanwhile.
std::shared_ptr<ImageCropper::Backend> CurrentBackend() {
    if (!Application::Exists()) return nullptr;
    CropperState& state = Application::Current().Service<CropperState>();
    if (!state.backend) state.backend = std::make_shared<DesktopCropper>();
    return state.backend;
}

}  // namespace

void ImageCropper::Show(std::shared_ptr<Texture2D> image, const ImageCropSettings& settings, Result result) {
    if (std::shared_ptr<Backend> backend = CurrentBackend()) {
        backend->Show(std::move(image), settings, std::move(result));
        return;
    }
    Debug::LogWarning("ImageCropper: no application is running; the crop is dropped");
}

Texture2D ImageCropper::Crop(const Texture2D& source, int x, int y, int width, int height) {
    // Each edge is clamped by itself, so a rectangle hanging over a side shrinks and does not
    // shift: x = -10 with width 30 gives left 0 and right 20.
    const int left = std::clamp(x, 0, source.width());
    const int bottom = std::clamp(y, 0, source.height());
    const int right = std::clamp(x + std::max(width, 0), 0, source.width());
    const int top = std::clamp(y + std::max(height, 0), 0, source.height());
    if (right <= left || top <= bottom) return Texture2D();
    Texture2D out(right - left, top - bottom);
    const std::vector<std::uint8_t>& from = source.GetRawTextureData();
    std::span<std::uint8_t> to = out.GetPixelData();
    const std::size_t rowBytes = static_cast<std::size_t>(out.width()) * 4;
    for (int row = 0; row < out.height(); ++row) {
        // Rows are tightly packed at four bytes a pixel, the first being the lowest. In a picture
        // 100 wide, left 10 and bottom 5 start at byte (5 * 100 + 10) * 4 = 2040.
        const std::size_t src = (static_cast<std::size_t>(bottom + row) * source.width() + left) * 4;
        std::memcpy(to.data() + static_cast<std::size_t>(row) * rowBytes, from.data() + src, rowBytes);
    }
    return out;
}

Texture2D ImageCropper::CropCentre(const Texture2D& source, const ImageCropSettings& settings) {
    int width = source.width();
    int height = source.height();
    if (settings.aspectRatioX > 0 && settings.aspectRatioY > 0 && width > 0 && height > 0) {
        // Only the side that is too long for the aspect shrinks: 400 by 300 at 1:1 becomes 300 by
        // 300, cut from x = 50.
        const double aspect = static_cast<double>(settings.aspectRatioX) / settings.aspectRatioY;
        if (static_cast<double>(width) / height > aspect)
            width = std::max(1, static_cast<int>(std::lround(height * aspect)));
        else
            height = std::max(1, static_cast<int>(std::lround(width / aspect)));
    }
    if (settings.maxWidth > 0) width = std::min(width, settings.maxWidth);
    if (settings.maxHeight > 0) height = std::min(height, settings.maxHeight);
    return Crop(source, (source.width() - width) / 2, (source.height() - height) / 2, width, height);
}

void ImageCropper::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists()) Application::Current().Service<CropperState>().backend = std::move(backend);
}

}  // namespace Engine
