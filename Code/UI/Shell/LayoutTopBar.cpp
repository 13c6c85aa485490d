/*
 * Runs the top bar with the player's avatar and level badge, the coins bar and the menu button.
 * Init connects the two buttons and subscribes to the player, balance and match events; the
 * avatar, badge and coins are then filled in when loaded player data is announced. The refresh
 * methods fall back to the global manager when their own manager pointers are unset, while the tap
 * handlers do nothing in that case. Subscriptions are guarded by one flag, so teardown can happen
 * through several paths.
 */
#include "Code/UI/Shell/LayoutTopBar.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The corners are fractions of the parent, and the zero size delta makes the box fill exactly that
// area, so it scales with the bar.
Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                        Engine::Vector2 max) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    if (auto* rect = ScreenRoots::Rect(go)) {
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
    }
    return go;
}

}  // namespace

LayoutTopBar::LayoutTopBar() {
    itemType = LayoutManager::Type::TOPBAR;
}

LayoutTopBar::~LayoutTopBar() {
    StopListening();
}

Engine::Template LayoutTopBar::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutTopBar",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({0, 160});
            }
            PlaceholderScreen::Draw(root, "", {0.45f, 0.1f, 0.12f, 1});
            auto* bar = root.AddComponent<LayoutTopBar>();
            Engine::GameObject* avatar = Box("Avatar", root.transform(), {0.01f, 0.1f}, {0.13f, 0.9f});
            PlaceholderScreen::Draw(*avatar, "", {0.3f, 0.45f, 0.6f, 1});
            AvatarPlaceholder::Attach(*avatar);
            bar->_avatarImage = avatar->GetComponent<Engine::Image>();
            bar->_avatarButton = avatar->AddComponent<Engine::Button>();
            bar->_avatarButton->SetTargetGraphic(bar->_avatarImage.Get());
            // Covers the avatar's lower right corner, 40% of its width and height. It takes no
            // raycasts, so a tap on the badge still reaches the avatar's button.
            Engine::GameObject* badge = Box("LevelBadge", avatar->transform(), {0.6f, 0}, {1, 0.4f});
            bar->_badgeIcon = badge->AddComponent<Engine::Image>();
            bar->_badgeIcon->SetColor({0.9f, 0.6f, 0.1f, 1});
            bar->_badgeIcon->SetRaycastTarget(false);
            Engine::GameObject* coins =
                Engine::Instantiate(CoinsBar::PlaceholderTemplate(), root.transform());
            // Horizontally the avatar ends at 0.13, the coins run from 0.15 to 0.86 and the menu
            // starts at 0.88, which leaves a gap of 2% of the bar on each side.
            if (auto* rect = ScreenRoots::Rect(coins)) {
                rect->SetAnchors({0.15f, 0.1f}, {0.86f, 0.9f});
                rect->SetSizeDelta({0, 0});
            }
            bar->_coinsBar = coins->GetComponent<CoinsBar>();
            Engine::GameObject* menu = Box("MenuButton", root.transform(), {0.88f, 0.15f}, {0.99f, 0.85f});
            Engine::Text* menuLabel = PlaceholderScreen::Draw(*menu, "MENU", {0.3f, 0.3f, 0.4f, 1});
            menuLabel->SetFontSize(32);
            menuLabel->SetColor(Engine::Color::White());
            bar->_sideMenuButton = menu->AddComponent<Engine::Button>();
            bar->_sideMenuButton->SetTargetGraphic(menu->GetComponent<Engine::Image>());
        },
        true);
}

// Can be run again without doubling anything. ClearListeners empties only the two buttons here, so
// the static events need the separate StopListening call before they are added again.
void LayoutTopBar::Init() {
    LayoutItem::Init();
    ClearListeners();
    if (Engine::Button* menu = _sideMenuButton.Get()) menu->onClick.Add([this] { OpenSideMenu(); });
    // The avatar's tap stands for the layout's binding.
    if (Engine::Button* avatar = _avatarButton.Get()) avatar->onClick.Add([this] { GoProfile(); });
    StopListening();
    EventsManager::OnPlayerDataLoaded.Add(this, &LayoutTopBar::PopulatePlayerData);
    EventsManager::OnPlayerDataLoaded.Add(this, &LayoutTopBar::BaseUpdateLanguage);
    EventsManager::OnBalanceLoaded.Add(this, &LayoutTopBar::OnBalanceLoaded);
    EventsManager::OnMatchFinished.Add(this, &LayoutTopBar::UpdateProfileBadge);
    m_listening = true;
}

// Does nothing unless Init has subscribed. Each removal pairs with an addition there, and the two
// lists must stay in step, as the static events outlive the bar.
void LayoutTopBar::StopListening() {
    if (!m_listening) return;
    EventsManager::OnPlayerDataLoaded.Remove(this, &LayoutTopBar::PopulatePlayerData);
    EventsManager::OnPlayerDataLoaded.Remove(this, &LayoutTopBar::BaseUpdateLanguage);
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutTopBar::OnBalanceLoaded);
    EventsManager::OnMatchFinished.Remove(this, &LayoutTopBar::UpdateProfileBadge);
    m_listening = false;
}

void LayoutTopBar::UnSuscribe() {
    LayoutItem::UnSuscribe();
    StopListening();
    ClearListeners();
}

void LayoutTopBar::ClearListeners() {
    if (Engine::Button* menu = _sideMenuButton.Get()) menu->onClick.Clear();
    if (Engine::Button* avatar = _avatarButton.Get()) avatar->onClick.Clear();
}

// The loader is made on first use and kept for later refreshes. Without player data the name is
// set to empty, and the coins bar is still initialised with whatever data pointer was found, which
// may be null.
void LayoutTopBar::PopulatePlayerData() {
    if (!_avatarLoader) _avatarLoader = std::make_unique<ImageLoader>();
    DataManager* data = dataManager
                            ? dataManager
                            : (ZUVManager::Instance() ? ZUVManager::Instance()->GetDataManager() : nullptr);
    // With an empty avatar address no load is started, so the image keeps what it shows.
    if (data && data->HasPlayerData() && !data->GetPlayerData().avatarUrl.empty())
        _avatarLoader->LoadPlayerAvatar(_avatarImage.Get(), data->GetPlayerData().avatarUrl, true, "");
    if (Engine::Image* avatar = _avatarImage.Get())
        if (auto* initial = avatar->GetComponent<AvatarPlaceholder>())
            initial->SetName(data && data->HasPlayerData() ? data->GetPlayerData().nickname : "");
    UpdateProfileBadge();
    if (CoinsBar* coins = _coinsBar.Get()) coins->Init(data, false);
}

// Called on a full refresh and after each finished match. If the badge image, the player data or
// the common config is missing, or no sprite exists for the level, the present badge stays.
void LayoutTopBar::UpdateProfileBadge() {
    Engine::Image* badge = _badgeIcon.Get();
    DataManager* data = dataManager
                            ? dataManager
                            : (ZUVManager::Instance() ? ZUVManager::Instance()->GetDataManager() : nullptr);
    UIManager* ui =
        uiManager ? uiManager : (ZUVManager::Instance() ? ZUVManager::Instance()->GetUIManager() : nullptr);
    AppCommonConfig* look = ui ? ui->AppCommonConfig() : nullptr;
    if (!badge || !data || !data->HasPlayerData() || !look) return;
    if (const Engine::Sprite* sprite = look->GetLevelBadge(data->GetPlayerData().playerLevel))
        badge->SetSprite(sprite);
}

// Ignored while _block is set or when either manager is missing.
void LayoutTopBar::GoProfile() {
    if (_block || !viewsManager || !dataManager) return;
    viewsManager->OpenUserProfile(dataManager->GetPlayerData().playerId, false, nullptr, false);
}

// The analytics event follows the open request, so a blocked tap is not reported.
void LayoutTopBar::OpenSideMenu() {
    if (_block || !sideMenuManager) return;
    sideMenuManager->OpenSideMenu(SideMenuManager::Type::MAIN, false);
    LayoutNavigator::SendEngagementEvent("Menu");
}

void LayoutTopBar::ChangeCanvasOrder(int order) {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

// Stops the loader but keeps the object, so the next PopulatePlayerData can use it again.
void LayoutTopBar::OnDisable() {
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

// Repeats the loader stop, so teardown does not rely on OnDisable having run before.
void LayoutTopBar::OnDestroy() {
    LayoutItem::OnDestroy();
    StopListening();
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

}  // namespace VEDErire
