/*
 * Lets the player pick, crop and remove the front and back photos of an identity document. A tap
 * leads from GetImage through the gallery to CropImage, then through the cropper to SetIdImage,
 * which shrinks the picture and encodes it as text. That text, not the texture, tells whether a
 * picker holds a picture, and SetButtonsState reads it to choose the button's look. A picker's
 * callback makes TakeIDDocument copy both pickers' results again, write the labels and call its
 * own owner.
 */
#include "Code/Wallet/IdentityDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/SerializationUtils.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/DeviceImageManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/AppSettingsPage.h"
#include "Engine/Native/ImagePicker.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using namespace AppAccess;
namespace {

// Gives an empty text while the app or its localization manager is absent, so the labels then turn
// blank instead of failing.
std::string Localized(const char* key) {
    ZUVManager* app = App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key) : std::string();
}

// The picture with its long side brought down to the bound, in proportion.
std::shared_ptr<Engine::Texture2D> Bounded(std::shared_ptr<Engine::Texture2D> picture) {
    if (!picture) return picture;
    // A 4000 by 3000 picture gets the scale 1600 / 4000 = 0.4 and becomes 1600 by 1200; one of
    // 1600 by 900 is returned as the same object. The lower bound of 1 matters for very thin
    // pictures: 4000 by 1 would round to a height of 0, which ScaleTexture answers with an empty
    // picture.
    const int longSide = std::max(picture->width(), picture->height());
    if (longSide <= GetImageFromGallery::MAX_PICTURE_SIDE) return picture;
    const double scale = static_cast<double>(GetImageFromGallery::MAX_PICTURE_SIDE) / longSide;
    const int width = std::max(1, static_cast<int>(std::lround(picture->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture->height() * scale)));
    return std::make_shared<Engine::Texture2D>(DeviceImageManager::ScaleTexture(*picture, width, height));
}

}  // namespace

// ---------------------------------------------------------------- picker

void GetImageFromGallery::OnEnable() {
    if (Engine::Button* button = _getImageButton.Get()) {
        // Removing first keeps a single registration when OnEnable runs twice without OnDisable
        // between; otherwise one tap would run GetImage twice.
        button->onClick.Remove(this, &GetImageFromGallery::GetImage);
        button->onClick.Add(this, &GetImageFromGallery::GetImage);
    }
    SetButtonsState();
}

void GetImageFromGallery::OnDisable() {
    if (Engine::Button* button = _getImageButton.Get()) button->onClick.Clear();
}

// Matches the button to the held text: empty shows the upload look, anything else the remove look.
// The empty case also forgets the path and runs the callback, so a removal needs no further call,
// while a caller that has just stored a text must see to it that the owner is told.
void GetImageFromGallery::SetButtonsState() {
    const bool empty = _imageSelectedString.empty();
    if (Engine::Image* image = _buttonImage.Get()) {
        const std::optional<Engine::Sprite>& look = empty ? _uploadImage : _removeImage;
        if (look) image->SetSprite(*look);
    }
    if (empty) {
        _mypath.clear();
        if (_callback) _callback();
    }
}

void GetImageFromGallery::GetImage() {
    if (!_imageSelectedString.empty()) {
        _imageSelected.reset();
        // The text must be cleared before SetButtonsState, which reads it to choose the look.
        _imageSelectedString.clear();
        SetButtonsState();
        return;
    }
    // The gallery answers later, when the picker may be gone, so the callbacks hold a Ref and do
    // nothing once it gives null.
    Engine::Ref<GetImageFromGallery> self = this;
    const Engine::MediaPermission permission = DeviceImageManager::ChoseImageFromGallery(
        [self](const std::string& path) {
            if (GetImageFromGallery* picker = self.Get()) picker->CropImage(path);
        },
        [self] {
            if (GetImageFromGallery* picker = self.Get()) picker->ImageError();
        });
    // The player can grant the gallery there; the picker stays empty meanwhile.
    if (permission == Engine::MediaPermission::Denied) Engine::AppSettingsPage::Open();
}

void GetImageFromGallery::CropImage(const std::string& path) {
    _mypath = path;
    std::shared_ptr<Engine::Texture2D> picture;
#ifdef ZUV_DEVELOPER_TOOLS
    picture = _testImage;
#endif
    if (!picture) picture = Engine::ImagePicker::LoadImageAtPath(path, 0);
    // A picture that cannot be loaded is only logged: the button keeps its look and the owner is
    // not told.
    if (!picture) {
        ImageError();
        return;
    }
    Engine::Ref<GetImageFromGallery> self = this;
    Engine::ImageCropper::Show(picture, cropSettings,
                               [self](bool result, std::shared_ptr<Engine::Texture2D> original,
                                      std::shared_ptr<Engine::Texture2D> cropped) {
                                   if (GetImageFromGallery* picker = self.Get())
                                       picker->SetIdImage(result, std::move(original), std::move(cropped));
                               });
}

void GetImageFromGallery::SetIdImage(bool result, std::shared_ptr<Engine::Texture2D>,
                                     std::shared_ptr<Engine::Texture2D> croppedImage) {
    if (!result || !croppedImage) return;
    _imageSelected = Bounded(std::move(croppedImage));
    _imageSelectedString = SerializationUtils::SerializeSprite(*_imageSelected);
    // An empty text counts as no picture, so the texture is dropped too and the two stay in step;
    // SetButtonsState then shows the upload look.
    if (_imageSelectedString.empty()) _imageSelected.reset();
    SetButtonsState();
    // An empty text has told the owner already.
    if (!_imageSelectedString.empty() && _callback) _callback();
}

void GetImageFromGallery::ImageError() {
    Log::Show("ERROR LOADING IMAGE", Log::LogType::ERROR);
}

// An empty text is ignored and leaves a held picture in place. The callback is not run for a
// stored text; SetFrontString and SetBackString follow with CheckImages for that.
void GetImageFromGallery::SetImageFromString(const std::string& text) {
    if (text.empty()) return;
    _imageSelectedString = text;
    SetButtonsState();
}

void GetImageFromGallery::SetButtonInteractable(bool interactable) {
    if (Engine::Button* button = _getImageButton.Get()) button->SetInteractable(interactable);
}

// ---------------------------------------------------------------- identity document

void TakeIDDocument::OnEnable() {
    // Reads the pickers directly first, because whatever they took in before their callback was
    // set has not been reported here.
    CheckImages();
    for (const Engine::Ref<GetImageFromGallery>& picker : {_front, _back})
        if (GetImageFromGallery* p = picker.Get()) {
            Engine::Ref<TakeIDDocument> self = this;
            p->Setcallback([self] {
                if (TakeIDDocument* document = self.Get()) document->CheckImages();
            });
        }
}

// A missing picker counts as one without a picture: null texture, empty text and the FRONT_KEY or
// BACK_KEY label. The owner is called last, so FrontString and BackString already give the new
// values when it reads them.
void TakeIDDocument::CheckImages() {
    GetImageFromGallery* front = _front.Get();
    GetImageFromGallery* back = _back.Get();
    _frontID = front ? front->ImageSelected() : nullptr;
    _frontIDString = front ? front->ImageSelectedstring() : std::string();
    _backID = back ? back->ImageSelected() : nullptr;
    _backIDString = back ? back->ImageSelectedstring() : std::string();
    if (Engine::Text* label = _frontText.Get())
        label->SetText(Localized(_frontIDString.empty() ? FRONT_KEY : SUCCESS_KEY));
    if (Engine::Text* label = _backText.Get())
        label->SetText(Localized(_backIDString.empty() ? BACK_KEY : SUCCESS_KEY));
    if (_callback) _callback();
}

void TakeIDDocument::SetFrontString(const std::string& text) {
    if (GetImageFromGallery* front = _front.Get()) front->SetImageFromString(text);
    CheckImages();
}

void TakeIDDocument::SetBackString(const std::string& text) {
    if (GetImageFromGallery* back = _back.Get()) back->SetImageFromString(text);
    CheckImages();
}

void TakeIDDocument::SetButtonsInteractables(bool interactable) {
    for (const Engine::Ref<GetImageFromGallery>& picker : {_front, _back})
        if (GetImageFromGallery* p = picker.Get()) p->SetButtonInteractable(interactable);
}

Engine::Template TakeIDDocument::MakeTemplate() {
    return Engine::Template(
        "IdentityDocument",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rect = RectOf(&root)) rect->SetSizeDelta({760, 300});
            auto* document = root.AddComponent<TakeIDDocument>();
            // Builds one photo box and returns its picker with its label; the button's own image
            // doubles as the surface for the two looks.
            auto picker = [&](const char* name, float x) {
                Engine::GameObject* box = Element(name, root.transform(), {340, 300}, {x, 0});
                auto* p = box->AddComponent<GetImageFromGallery>();
                Engine::Text* caption = nullptr;
                Engine::Button* button =
                    TextButton("PhotoButton", box->transform(), {320, 200}, {0, 40}, &caption);
                // The looks' names are drawn in place of their art: they are the button's caption.
                Engine::DestroyImmediate(caption->gameObject());
                auto* image = button->gameObject()->GetComponent<Engine::Image>();
                image->SetColor({0.85f, 0.87f, 0.92f, 1});
                p->_getImageButton = button;
                p->_buttonImage = image;
                p->_uploadImage = Engine::Sprite::Create(GetImageFromGallery::ADD_LOOK, {8, 8});
                p->_removeImage = Engine::Sprite::Create(GetImageFromGallery::REMOVE_LOOK, {8, 8});
                // An identity card's proportions, 85.6 by 54 mm.
                p->cropSettings.aspectRatioX = 85.6f;
                p->cropSettings.aspectRatioY = 54.f;
                Engine::Text* label = Label("Label", box->transform(), {340, 70}, {0, -110});
                return std::pair{p, label};
            };
            // The positions lie 380 apart and each box is 340 wide, which leaves a gap of 40
            // between them.
            auto [front, frontText] = picker("Front", -190);
            auto [back, backText] = picker("Back", 190);
            document->_front = front;
            document->_back = back;
            document->_frontText = frontText;
            document->_backText = backText;
        },
        true);
}

}  // namespace VEDErire
