#pragma once

#include <functional>
#include <string>

#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
}

namespace VEDErire {

// One button of a carousel: a picture from the network and a store address that a tap opens.
class GameCarouselButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Calls onImageLoaded once the picture is on the button, failed, or was never asked for.
    void Init(const std::string& urlImage, std::function<void()> onImageLoaded);
    void SetUrlStore(const std::string& urlStore) { _urlStore = urlStore; }
    const std::string& UrlStore() const { return _urlStore; }
    void OnClick();

private:
    Engine::Ref<Engine::Button> _button;
    std::string _urlStore;
    std::function<void()> _onImageLoaded;
    ImageLoader m_loader;
    Engine::Event<>::Id m_clickId = 0;
};

}  // namespace VEDErire
