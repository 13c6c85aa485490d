/*
 * Swaps the icon for no game with the selected game's icon by scaling one down and the other up.
 * Awake picks the mode: with several games it listens to two UI events, otherwise it shows the
 * configured game's icon for good. Each event ends in UpdateGameIcon, which compares the data
 * manager's current game with _gameSelected and animates only when that state changes.
 */
#include "Code/UI/Widgets/GameIconButton.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire::Shell {

void GameIconButton::Awake() {
    _zuvManager = ZUVManager::Instance();
    ZUVManager* manager = _zuvManager.Get();
    _dataManager = manager ? manager->GetDataManager() : nullptr;
    if (manager && manager->IsMultiGames()) {
        UIEvents::OnShowGamesMatches.Add(this, &GameIconButton::UpdateGameIcon);
        UIEvents::OnShowGamesPanel.Add(this, &GameIconButton::UpdateGameIcon);
        m_listening = true;
        SetSizes(1, 0);
        return;
    }
    const SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    // The single game's icon is fixed here; no listener is added in this mode, so no event changes
    // it later.
    ShowIconOf(settings ? _gamesConfig.GetGameConfigById(settings->Value.GameID) : nullptr);
    if (Engine::GameObject* unselected = _unselectedGameIcon.Get()) unselected->SetActive(false);
    SetSizes(1, 1);
}

void GameIconButton::OnDestroy() {
    // The flag is set only in multi-game mode, so listeners are removed only where they were
    // added.
    if (m_listening) {
        UIEvents::OnShowGamesMatches.Remove(this, &GameIconButton::UpdateGameIcon);
        UIEvents::OnShowGamesPanel.Remove(this, &GameIconButton::UpdateGameIcon);
        m_listening = false;
    }
    _sequence.Kill();
}

void GameIconButton::SetSizes(float unselected, float selected) {
    if (Engine::GameObject* icon = _unselectedGameIcon.Get())
        icon->transform()->SetLocalScale({unselected, unselected, unselected});
    if (Engine::Image* icon = _selectedGameIcon.Get())
        icon->transform()->SetLocalScale({selected, selected, selected});
}

void GameIconButton::ShowIconOf(const GameConfig* game) {
    Engine::Image* icon = _selectedGameIcon.Get();
    // A missing game or picture leaves the current sprite in place.
    if (!icon || !game || game->IconImage.empty()) return;
    icon->SetSprite(Engine::Sprite::Create(
        game->IconImage, {icon->rectTransform()->rect().width, icon->rectTransform()->rect().height}));
}

void GameIconButton::UpdateGameIcon(bool hideHotMatches) {
    const GameConfig* game = _dataManager ? _dataManager->CurrentGameConfig() : nullptr;
    Engine::GameObject* unselected = _unselectedGameIcon.Get();
    Engine::Image* selected = _selectedGameIcon.Get();
    // An earlier swap may still be running and would scale the same two icons.
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    if (game && !_gameSelected) {
        _gameSelected = true;
        // Snaps both icons to the starting sizes, since a killed swap can leave them halfway. The
        // steps then run one after the other: 0.15 seconds to shrink and 0.15 to grow, 0.3 in all.
        SetSizes(1, 0);
        if (unselected)
            _sequence.Append(
                Engine::Tween::Scale(unselected->transform(), 0.0f, EXCHANGE_ICON_ANIMATION_TIME));
        if (selected)
            _sequence.Append(Engine::Tween::Scale(selected->transform(), 1.0f, EXCHANGE_ICON_ANIMATION_TIME));
    } else if (!game && _gameSelected) {
        _gameSelected = false;
        SetSizes(0, 1);
        if (selected)
            _sequence.Append(Engine::Tween::Scale(selected->transform(), 0.0f, EXCHANGE_ICON_ANIMATION_TIME));
        if (unselected)
            _sequence.Append(
                Engine::Tween::Scale(unselected->transform(), 1.0f, EXCHANGE_ICON_ANIMATION_TIME));
    }
    if (!hideHotMatches && hideOpponentFinder) hideOpponentFinder();
    _sequence.Play();
    // Runs outside the branches so that going from one game straight to another changes the
    // picture, though no swap is animated.
    if (game) ShowIconOf(game);
}

}  // namespace VEDErire::Shell
