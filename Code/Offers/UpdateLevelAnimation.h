#pragma once

#include <functional>
#include <string>

#include "Code/Core/PlayerData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// The level-up popup of the play tab's after-match sequence, in its least form: a labelled panel
// with the reached level and a claim button. Only a close by a tap runs the close action; when
// asked, closing opens the battle cups the player is owed.
class UpdateLevelAnimation : public Engine::Behaviour {
public:
    static constexpr float FADE_OUT_SECONDS = 0.4f;

    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _claimText;
    Engine::Ref<Engine::Button> _claimButton;
    // What closing opens instead of the kept earned cups; set by the play tab.
    std::function<void()> showBattleCups;

    // A hidden panel that covers its parent, with its labelled parts.
    static Engine::Template PlaceholderTemplate();

    void Awake() override;
    void OnDestroy() override;

    // Opens the panel for the level, only while the data manager asks for the after-match
    // sequence; a close by a tap runs onClose.
    void SetUp(const PlayerLevels& levels, std::function<void()> onClose);
    // Fades out; only a close by a tap runs the close action.
    void CloseLevelUp(bool closeByClick);
    void SetOnCloseShowBattleCups(bool show) { _onCloseShowBattleCups = show; }
    bool OnCloseShowBattleCups() const { return _onCloseShowBattleCups; }
    bool IsShowing() const { return _showing; }
    int ShownLevel() const { return _levels.level; }

private:
    Engine::Routine FadeOut(bool closeByClick);
    void OnClickClaim() { CloseLevelUp(true); }

    PlayerLevels _levels;
    std::function<void()> _onClose;
    bool _onCloseShowBattleCups = false;
    bool _showing = false;
    Engine::RoutineHandle _fading;
};

}  // namespace VEDErire
