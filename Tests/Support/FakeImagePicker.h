#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Media/Texture2D.h"
#include "Engine/Native/AppSettingsPage.h"
#include "Engine/Native/ImageCropper.h"
#include "Engine/Native/ImagePicker.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// The gallery and camera as a test sets them: the permission answered at once, then (when
// granted or should-ask) the path on the main loop in a later frame, as a device would. Records
// every sheet asked for.
class FakeImagePicker final : public Engine::ImagePicker::Backend {
public:
    struct Sheet {
        std::string kind;  // "gallery" or "camera"
        std::string title;
        std::string mimeType;
        int maxSize = 0;
    };

    Engine::MediaPermission GetImageFromGallery(const std::string& title, const std::string& mimeType,
                                                Engine::ImagePicker::PathAnswer answer) override {
        sheets.push_back({"gallery", title, mimeType, 0});
        return Answer(std::move(answer));
    }
    Engine::MediaPermission TakePicture(int maxSize, Engine::ImagePicker::PathAnswer answer) override {
        sheets.push_back({"camera", {}, {}, maxSize});
        return Answer(std::move(answer));
    }

    Engine::MediaPermission CheckPermission(bool camera) override {
        return camera ? cameraPermission : galleryPermission;
    }

    Engine::MediaPermission permission = Engine::MediaPermission::Granted;
    // What a check without a sheet answers.
    Engine::MediaPermission cameraPermission = Engine::MediaPermission::Granted;
    Engine::MediaPermission galleryPermission = Engine::MediaPermission::Granted;
    // The file the player picks; empty: the sheet is closed without a pick.
    std::string path;
    std::vector<Sheet> sheets;

    static std::shared_ptr<FakeImagePicker> Install() {
        auto fake = std::make_shared<FakeImagePicker>();
        Engine::ImagePicker::SetBackend(fake);
        return fake;
    }

private:
    Engine::MediaPermission Answer(Engine::ImagePicker::PathAnswer answer) {
        if (permission != Engine::MediaPermission::Denied)
            Engine::NativeQueue::Post([answer = std::move(answer), picked = path] {
                if (answer) answer(picked);
            });
        return permission;
    }
};

// The crop sheet: answers on the main loop with the centre crop of the settings, or a cancel.
class FakeImageCropper final : public Engine::ImageCropper::Backend {
public:
    void Show(std::shared_ptr<Engine::Texture2D> image, const Engine::ImageCropSettings& settings,
              Engine::ImageCropper::Result result) override {
        ++shown;
        lastImage = image;
        const bool accept = !cancel;
        Engine::NativeQueue::Post([image, settings, accept, result = std::move(result)] {
            if (!result) return;
            if (!accept || !image) {
                result(false, image, nullptr);
                return;
            }
            result(true, image,
                   std::make_shared<Engine::Texture2D>(Engine::ImageCropper::CropCentre(*image, settings)));
        });
    }

    bool cancel = false;
    int shown = 0;
    std::shared_ptr<Engine::Texture2D> lastImage;

    static std::shared_ptr<FakeImageCropper> Install() {
        auto fake = std::make_shared<FakeImageCropper>();
        Engine::ImageCropper::SetBackend(fake);
        return fake;
    }
};

// The system settings page: counts its openings.
class FakeAppSettingsPage final : public Engine::AppSettingsPage::Backend {
public:
    void Open() override { ++opened; }

    int opened = 0;

    static std::shared_ptr<FakeAppSettingsPage> Install() {
        auto fake = std::make_shared<FakeAppSettingsPage>();
        Engine::AppSettingsPage::SetBackend(fake);
        return fake;
    }
};

}  // namespace Tests
