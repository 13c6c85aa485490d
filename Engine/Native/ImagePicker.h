#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// The device's answer when an app asks for its gallery or camera.
enum class MediaPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

// The device's gallery and camera pickers. The permission comes back at once; the chosen file's
// path comes later, on the main loop, when the sheet closes (an empty path: nothing was chosen).
// On a desktop the sheet is a labelled panel whose buttons give a sample picture or nothing.
class ImagePicker {
public:
    using PathAnswer = std::function<void(const std::string& path)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual MediaPermission GetImageFromGallery(const std::string& title, const std::string& mimeType,
                                                    PathAnswer answer) = 0;
        // maxSize below 1: no limit.
        virtual MediaPermission TakePicture(int maxSize, PathAnswer answer) = 0;
        // The permission as it stands, without opening a sheet; a desktop grants both.
        virtual MediaPermission CheckPermission(bool camera) {
            (void)camera;
            return MediaPermission::Granted;
        }
    };

    static MediaPermission GetImageFromGallery(const std::string& title, const std::string& mimeType,
                                               PathAnswer answer);
    static MediaPermission TakePicture(int maxSize, PathAnswer answer);
    // Whether the camera (or reading the gallery's images) is allowed now; nothing is asked.
    static MediaPermission CheckCameraPermission();
    static MediaPermission CheckGalleryPermission();

    // The PNG or JPEG file at that path as a texture; with maxSize above 0 its long side is scaled
    // down to it. Null, with a log line, when the file cannot be read or decoded.
    static std::shared_ptr<Texture2D> LoadImageAtPath(const std::string& path, int maxSize);

    // The picture the desktop panel offers.
    static std::string SamplePicturePath();

    // None: back to the platform's own (the desktop panel).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
