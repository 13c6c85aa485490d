#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Popups/CTABannerConfig.h"
#include "Engine/Core/Object.h"

namespace Engine {
class AspectRatioFitter;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class ImageLoader;

// The stock picture ("Image"): populated with [picture address, call-to-action (CTABannerConfig,
// may be none)]. The picture stays transparent until it has loaded, then shows at its own aspect
// ratio. The call-to-action button closes the popup ("closePopup") or opens its web address in the
// system browser ("httpRedirect", web pages only); a call-to-action without a type or an address
// shows no button, one of another type a button that does nothing.
class ImagePopup : public PopUp {
public:
    ImagePopup();
    ~ImagePopup() override;

    void Init() override;
    void Localize() override {}
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    // The picture has arrived.
    void SetAspectRatio();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::AspectRatioFitter> _aspectRatioFitter;
    Engine::Ref<Engine::Button> _ctaButton;
    Engine::Ref<Engine::Text> _ctaButtonText;

    // The call-to-action at the second place of an argument list: a record, an optional record or
    // a pointer to one; none otherwise.
    static std::optional<CTABannerConfig> CallToActionOf(const std::vector<std::any>& args);

private:
    void HideCallToAction();

    std::unique_ptr<ImageLoader> m_imageLoader;
};

}  // namespace VEDErire
