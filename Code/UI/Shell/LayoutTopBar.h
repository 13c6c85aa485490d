#pragma once

#include <memory>

#include "Code/Core/DataModelForward.h"
#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Canvas;
class Image;
}  // namespace Engine

namespace VEDErire {

class CoinsBar;
class ImageLoader;

// The top bar: the player's avatar, level badge, balance bar and menu button.
class LayoutTopBar : public LayoutItem {
public:
    LayoutTopBar();
    ~LayoutTopBar() override;

    // A placeholder bar: a labelled avatar, a badge, the balance bar and a menu button.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void UnSuscribe() override;
    void UnSubscribe() { UnSuscribe(); }
    void ClearListeners() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The avatar, the level badge and the balance bar from the player's data.
    void PopulatePlayerData();
    void UpdateProfileBadge();
    void UpdateProfileBadge(const MatchEndData* /*ignored*/) { UpdateProfileBadge(); }
    void GoProfile();
    void OpenSideMenu();
    CoinsBar* GetCoinsBar() const { return _coinsBar.Get(); }
    // While blocked the avatar and the menu button do nothing.
    void BlockRaycast(bool status) { _block = status; }
    bool IsBlocked() const { return _block; }
    void ChangeCanvasOrder(int order);

    Engine::Ref<Engine::Button> _sideMenuButton;
    Engine::Ref<Engine::Button> _avatarButton;
    Engine::Ref<CoinsBar> _coinsBar;
    Engine::Ref<Engine::Image> _avatarImage;
    Engine::Ref<Engine::Image> _badgeIcon;
    Engine::Ref<Engine::Canvas> _canvas;

private:
    void StopListening();
    void OnBalanceLoaded() { UpdateProfileBadge(); }
    void BaseUpdateLanguage() { LayoutItem::UpdateLanguage(); }

    std::unique_ptr<ImageLoader> _avatarLoader;
    bool _block = false;
    bool m_listening = false;
};

}  // namespace VEDErire
