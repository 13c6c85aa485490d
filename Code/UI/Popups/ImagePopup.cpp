/*
 * Shows one picture in a popup, with an optional call-to-action button under it. Init wires the
 * close button, then Populate starts the picture load and sets up the button for this showing. The
 * load reports back later through SetAspectRatio, which makes the picture visible and gives it its
 * proportions. Closing goes through GoBack, which hands over to popupsManager. The loader belongs
 * to the popup and is stopped before each new load and on destruction.
 */
#include "Code/UI/Popups/ImagePopup.h"

#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

ImagePopup::ImagePopup() = default;

ImagePopup::~ImagePopup() {
    if (m_imageLoader) m_imageLoader->StopImageLoader();
}

void ImagePopup::Init() {
    PopUp::Init();
    ClearListeners();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &ImagePopup::GoBack);
}

void ImagePopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

std::optional<CTABannerConfig> ImagePopup::CallToActionOf(const std::vector<std::any>& args) {
    if (args.size() < 2) return std::nullopt;
    const std::any& place = args[1];
    if (const auto* record = std::any_cast<CTABannerConfig>(&place)) return *record;
    if (const auto* optional = std::any_cast<std::optional<CTABannerConfig>>(&place)) return *optional;
    // The inner test matters: the place can hold the right pointer type and still be null, which
    // counts as no call-to-action.
    if (const auto* pointer = std::any_cast<const CTABannerConfig*>(&place); pointer && *pointer)
        return **pointer;
    if (const auto* shared = std::any_cast<std::shared_ptr<CTABannerConfig>>(&place); shared && *shared)
        return **shared;
    return std::nullopt;
}

void ImagePopup::Populate(const std::vector<std::any>& args) {
    // A picture of an earlier showing that is still on its way must not land in this one.
    if (m_imageLoader) m_imageLoader->StopImageLoader();
    m_imageLoader = std::make_unique<ImageLoader>();
    if (Engine::Image* image = _image.Get()) {
        image->SetType(Engine::Image::Type::Simple);
        image->SetPreserveAspect(true);
        // Clear hides whatever sprite the image still holds from an earlier showing;
        // SetAspectRatio turns it white again.
        image->SetColor(Engine::Color::Clear());
    }
    // The fade-in runs on the app manager and calls back even when the popup is gone.
    m_imageLoader->LoadImage(_image.Get(), PopupArguments::Text(args, 0), false, {}, nullptr,
                             [self = Engine::Ref<ImagePopup>(this)] {
                                 if (self) self->SetAspectRatio();
                             });

    const std::optional<CTABannerConfig> cta = CallToActionOf(args);
    // The address is required even for CLOSE_POPUP, which never reads it.
    if (!cta || cta->type.empty() || cta->redirectUrl.empty()) {
        HideCallToAction();
        UIEvents::Trigger_HideLoading(true);
        return;
    }
    if (Engine::Button* button = _ctaButton.Get()) {
        button->gameObject()->SetActive(true);
        // The button is reused between showings, so the previous action must go first or one press
        // would run both.
        button->onClick.Clear();
        if (cta->type == CTABannerConfig::CLOSE_POPUP) {
            button->onClick.Add(this, &ImagePopup::GoBack);
        } else if (cta->type == CTABannerConfig::HTTP_REDIRECT) {
            // The address is copied into the handler because cta is a local that ends with
            // Populate.
            button->onClick.Add([url = cta->redirectUrl] { ExternalLinkOpener::Open(url); });
        }
    }
    if (Engine::Text* caption = _ctaButtonText.Get()) caption->SetText(cta->text);
    // Raised on both ways out, as soon as the load is started, so it does not wait for the
    // picture.
    UIEvents::Trigger_HideLoading(true);
}

void ImagePopup::SetAspectRatio() {
    Engine::Image* image = _image.Get();
    if (!image) return;
    image->SetColor(Engine::Color::White());
    const Engine::Sprite* sprite = image->sprite();
    Engine::AspectRatioFitter* fitter = _aspectRatioFitter.Get();
    if (!fitter || !sprite) return;
    const Engine::Vector2 size = sprite->size();
    // A 1640 by 820 sprite gives 2.0. The test keeps a zero height out of the division and leaves
    // the fitter's ratio as it was.
    if (size.x > 0 && size.y > 0) fitter->SetAspectRatio(size.x / size.y);
}

void ImagePopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
    // The forced close holds for one closing only; the next one goes back normally unless the flag
    // is set again.
    useForceClose = false;
}

void ImagePopup::HideCallToAction() {
    if (Engine::Button* button = _ctaButton.Get()) {
        button->onClick.Clear();
        button->gameObject()->SetActive(false);
    }
}

}  // namespace VEDErire
