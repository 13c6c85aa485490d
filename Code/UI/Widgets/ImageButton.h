#pragma once

#include <optional>
#include <string>

#include "Code/UI/Popups/CTABannerConfig.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace VEDErire {

// A picture from the network that, given a detail address, opens it enlarged in the "Image" popup.
class ImageButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _buttonImage;
    // Shown while the picture loads.
    Engine::Ref<Engine::GameObject> _loadingObj;

    void Configurate(const std::string& imageURL, const std::string& detailUrl,
                     std::optional<CTABannerConfig> ctaConfig);
    void OpenExpandedPagePopup(const std::string& urlImage, const std::optional<CTABannerConfig>& ctaConfig);

    void OnDestroy() override;

    const std::string& DetailUrl() const { return m_detailUrl; }
    bool ReactsToTaps() const { return m_clickId != 0; }

private:
    void OnClick();
    void StopListening();

    ImageLoader m_loader;
    std::string m_detailUrl;
    std::optional<CTABannerConfig> m_ctaConfig;
    Engine::Ref<Engine::Button> m_listened;
    Engine::Event<>::Id m_clickId = 0;
};

}  // namespace VEDErire
