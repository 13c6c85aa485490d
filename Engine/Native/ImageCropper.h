#pragma once

#include <functional>
#include <memory>

namespace Engine {

class Texture2D;

// What the cropper lets the player choose. An aspect of 0 by 0 is free; limits of 0 do not bound.
struct ImageCropSettings {
    float aspectRatioX = 0;
    float aspectRatioY = 0;
    bool ovalSelection = false;
    int maxWidth = 0;
    int maxHeight = 0;
};

// The device's crop sheet over a picture. The result comes later, on the main loop: false when the
// player cancelled, else the original and the cropped picture. On a desktop the sheet is a
// labelled panel that crops the centre to the settings' aspect, or cancels.
class ImageCropper {
public:
    using Result = std::function<void(bool result, std::shared_ptr<Texture2D> originalImage,
                                      std::shared_ptr<Texture2D> croppedImage)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Show(std::shared_ptr<Texture2D> image, const ImageCropSettings& settings,
                          Result result) = 0;
    };

    static void Show(std::shared_ptr<Texture2D> image, const ImageCropSettings& settings, Result result);

    // The rectangle (x, y from the lower-left corner) clamped to the picture; empty when nothing
    // of it lies inside.
    static Texture2D Crop(const Texture2D& source, int x, int y, int width, int height);
    // The largest centred rectangle of the settings' aspect (the whole picture when free), within
    // the settings' limits.
    static Texture2D CropCentre(const Texture2D& source, const ImageCropSettings& settings);

    // None: back to the platform's own (the desktop panel).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
