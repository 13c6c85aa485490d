#include "Code/UI/Widgets/GameCarouselButton.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void GameCarouselButton::Awake() {
    _button = GetComponent<Engine::Button>();
}

void GameCarouselButton::OnEnable() {
    if (Engine::Button* button = _button.Get())
        m_clickId = button->onClick.Add(this, &GameCarouselButton::OnClick);
}

void GameCarouselButton::OnDisable() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(m_clickId);
    m_clickId = 0;
}

void GameCarouselButton::OnDestroy() {
    m_loader.StopImageLoader();
}

void GameCarouselButton::OnClick() {
    // The address comes from the server: only web pages open.
    ExternalLinkOpener::Open(_urlStore);
}

void GameCarouselButton::Init(const std::string& urlImage, std::function<void()> onImageLoaded) {
    _onImageLoaded = std::move(onImageLoaded);
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // Without an address, or with nothing to load it, the button is as loaded as it gets: the
    // page that counts its buttons must not wait for it.
    if (urlImage.empty() || !data || !data->GetImageService()) {
        if (_onImageLoaded) _onImageLoaded();
        return;
    }
    Engine::Ref<GameCarouselButton> self(this);
    m_loader.LoadImageByCache(
        urlImage,
        [self](const Engine::Sprite& sprite) {
            GameCarouselButton* button = self.Get();
            if (!button) return;
            if (Engine::Image* image = button->GetComponent<Engine::Image>()) image->SetSprite(sprite);
            if (button->_onImageLoaded) button->_onImageLoaded();
        },
        [self] {
            if (GameCarouselButton* button = self.Get(); button && button->_onImageLoaded)
                button->_onImageLoaded();
        });
}

}  // namespace VEDErire
