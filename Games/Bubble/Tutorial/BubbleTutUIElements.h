#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"

namespace Engine {
class GameObject;
}

namespace Bubble {

class GameData;

// What the bubble tutorial's steps reach: the boosters pictures in three languages, and the
// match's shooter, grid and bubbles through the actions the composition root connects. At its
// first frame it makes leaving the tutorial the tutorial's finish action.
class BubbleTutUIElements : public Kits::GameTutorialUIElements {
public:
    static constexpr const char* GAME_SCENE = "Bubble";

    Engine::Ref<Engine::GameObject> BoostersImageEN;
    Engine::Ref<Engine::GameObject> BoostersImageES;
    Engine::Ref<Engine::GameObject> BoostersImageFR;

    // The shooter's tutorial block: no shot while set.
    std::function<void(bool block)> blockShooter;
    // The grid's tutorial combo: shots only from inside the screen rectangle; with setBalls the
    // grid is rebuilt as the fixed combo level.
    std::function<void(bool setBalls, Engine::Rect rectToShoot)> setComboForTutorial;
    // Every bubble of the scene lets its held explosion go on.
    std::function<void()> continueExplosions;

    void Start() override;

    // The tutorial is over: with the platform, the match (or the platform) takes over again; by
    // itself the scene stays.
    void OnFinish();

    void BlockShooter(bool block) const;
    // The picture for a language code ("es", "en", "fr"); none for another; English without a
    // code at all.
    Engine::GameObject* BoostersImageFor(const std::optional<std::string>& languageCode) const;
    // Shows the picture of the player's language; the others are hidden.
    void ShowBoostersImage(const std::optional<std::string>& languageCode);
    void HideBoostersImages();
    // The match model of the scene, when one runs.
    static GameData* MatchData();
};

}  // namespace Bubble
