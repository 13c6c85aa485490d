#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/ImageCropper.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
class Texture2D;
}  // namespace Engine

namespace VEDErire {

// One photo picker: a tap picks a picture from the gallery and crops it, the next tap removes it.
// The picture is kept only in memory, as Base64 JPEG text for the payout record.
class GetImageFromGallery : public Engine::Behaviour {
public:
    // The long side of a cropped picture is brought down to this before it is encoded, which
    // bounds the text sent with every withdrawal.
    static constexpr int MAX_PICTURE_SIDE = 1600;
    // The two looks of the placeholder button.
    static constexpr const char* ADD_LOOK = "+ ADD PHOTO";
    static constexpr const char* REMOVE_LOOK = "REMOVE PHOTO";

    void OnEnable() override;
    void OnDisable() override;

    // The button: removes a held picture, else opens the gallery.
    void GetImage();
    // A stored picture's text: the picker switches to its remove look (no texture is rebuilt).
    void SetImageFromString(const std::string& text);
    void SetButtonInteractable(bool interactable);
    void Setcallback(std::function<void()> callback) { _callback = std::move(callback); }

    const std::shared_ptr<Engine::Texture2D>& ImageSelected() const { return _imageSelected; }
    void SetImageSelected(std::shared_ptr<Engine::Texture2D> image) { _imageSelected = std::move(image); }
    const std::string& ImageSelectedstring() const { return _imageSelectedString; }
    void SetImageSelectedstring(std::string text) { _imageSelectedString = std::move(text); }
    const std::string& Path() const { return _mypath; }

    // The cropper's answer: nothing changes on a cancel.
    void SetIdImage(bool result, std::shared_ptr<Engine::Texture2D> originalImage,
                    std::shared_ptr<Engine::Texture2D> croppedImage);

    Engine::Ref<Engine::Button> _getImageButton;
    Engine::Ref<Engine::Image> _buttonImage;
    std::optional<Engine::Sprite> _uploadImage;
    std::optional<Engine::Sprite> _removeImage;
    Engine::ImageCropSettings cropSettings;
#ifdef ZUV_DEVELOPER_TOOLS
    // Used instead of the gallery's file when set, for runs without a device.
    std::shared_ptr<Engine::Texture2D> _testImage;
#endif

private:
    void SetButtonsState();
    void CropImage(const std::string& path);
    void ImageError();

    std::shared_ptr<Engine::Texture2D> _imageSelected;
    std::string _imageSelectedString;
    std::function<void()> _callback;
    std::string _mypath;
};

// The two photos of the identity document, front and back, with their labels. Tells its owner
// (the payout panel's check) whenever a picture arrives or goes.
class TakeIDDocument : public Engine::Behaviour {
public:
    static constexpr const char* FRONT_KEY = "#WITHDRAW_ID_PHOTO_FRONT";
    static constexpr const char* BACK_KEY = "#WITHDRAW_ID_PHOTO_BACK";
    static constexpr const char* SUCCESS_KEY = "#WITHDRAW_ID_PHOTO_SUCCESS";

    void OnEnable() override;

    void SetFrontString(const std::string& text);
    void SetBackString(const std::string& text);
    void SetButtonsInteractables(bool interactable);
    void SetCallbackOnImageSelect(std::function<void()> callback) { _callback = std::move(callback); }
    // Copies the pickers' pictures, writes the labels and tells the owner.
    void CheckImages();

    const std::string& FrontString() const { return _frontIDString; }
    const std::string& BackString() const { return _backIDString; }

    Engine::Ref<GetImageFromGallery> _front;
    Engine::Ref<GetImageFromGallery> _back;
    Engine::Ref<Engine::Text> _frontText;
    Engine::Ref<Engine::Text> _backText;

    // Two labelled photo boxes side by side.
    static Engine::Template MakeTemplate();

private:
    std::shared_ptr<Engine::Texture2D> _frontID;
    std::shared_ptr<Engine::Texture2D> _backID;
    std::string _frontIDString;
    std::string _backIDString;
    std::function<void()> _callback;
};

}  // namespace VEDErire
