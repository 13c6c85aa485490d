#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Offers/LevelDesignData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace VEDErire {

// The level-up popup of the play tab's after-match sequence: the new level's badge flies in with
// its number in the level's colour and its shine, and the level-up reward is claimed. Closing by
// a tap leads on to the missions popup when the player has missions, else to the battle cups the
// play tab asked for.
class UpdateLevelAnimation : public Engine::Behaviour {
public:
    static constexpr float FADE_IN_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 0.4f;
    static constexpr float BADGE_SECONDS = 0.8f;
    static constexpr float TEXT_SECONDS = 0.6f;
    static constexpr float CLAIM_FADE_SECONDS = 1;
    static constexpr float ENTRANCE_DROP = 1200;
    static constexpr float INACTIVE_CUPS_DELAY = 0.5f;

    std::shared_ptr<LevelDesignData> _data;
    Engine::Ref<Engine::GameObject> _panel;  // the popup's object
    Engine::Ref<Engine::Text> _congratText;
    Engine::Ref<Engine::Image> _badge;
    Engine::Ref<Engine::Text> _levelNumber;
    Engine::Ref<Engine::Image> _shine;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Text> _claimText;
    Engine::Ref<Engine::Text> _rewardText;

    // A hidden panel that covers its parent, with its labelled parts.
    static Engine::Template PlaceholderTemplate();

    void Awake() override;
    void OnDestroy() override;

    // Shows the popup for the level, only while the data layer asks for the after-match sequence;
    // a close by a tap runs callbackOnClose.
    void SetUp(const PlayerLevels& levelData, std::function<void()> callbackOnClose);
    void SetOnCloseShowBattleCups(bool showBattleCupsAfterClose) {
        _showBattleCupsAfterClose = showBattleCupsAfterClose;
    }
    void ClaimReward();
    void ResponseClaimReward(bool success, const std::optional<AmountType>& reward);
    // True after a claim or a tap; false when the play tab is hidden meanwhile.
    void CloseLevelUp(bool closeByClick);

    bool OnCloseShowBattleCups() const { return _showBattleCupsAfterClose; }
    bool IsShowing() const { return _showing; }
    int ShownLevel() const { return _levelData.level; }

private:
    Engine::Routine Entrance();
    Engine::Routine FadeOut();

    std::function<void()> _onCloseAction;
    PlayerLevels _levelData;
    bool _showBattleCupsAfterClose = false;
    bool _showing = false;
    Engine::Vector3 _badgeRest;
    Engine::Vector2 _textRest;
    bool _restKept = false;
    Engine::RoutineHandle _entrance;
    Engine::RoutineHandle _fading;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace VEDErire
