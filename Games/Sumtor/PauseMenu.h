#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace Sumtor {

// The pause popup's settings menu: vibration and the display's layout (stored when it closes, the
// layout shown at once), with the words of every control of the popup.
class PauseMenu : public Engine::Behaviour {
public:
    static constexpr const char* PLAYER_PREFS_HAPTIC_ENABLED_STRING = "zUvsumtor_haptic_enabled";
    static constexpr const char* PLAYER_PREFS_NEW_LAYOUT_ENABLED_STRING = "zUvsumtor_new_layout_enabled";

    Engine::Ref<Engine::Toggle> _hapticToggle;
    Engine::Ref<Engine::Toggle> _layoutToggle;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _soundSliderText;
    Engine::Ref<Engine::Text> _musicSliderText;
    Engine::Ref<Engine::Text> _pickMusicText;
    Engine::Ref<Engine::Text> _foldableOptionPickText;
    Engine::Ref<Engine::Text> _foldableOptionTrack1Text;
    Engine::Ref<Engine::Text> _foldableOptionTrack2Text;
    Engine::Ref<Engine::Text> _foldableOptionTrack3Text;
    Engine::Ref<Engine::Text> _foldableOptionShuffleText;
    Engine::Ref<Engine::Text> _hapticText;
    Engine::Ref<Engine::Text> _layoutText;
    Engine::Ref<Engine::Text> _howToPlayButtonText;
    Engine::Ref<Engine::Text> _tipsButtonText;
    Engine::Ref<Engine::Text> _customizeButtonText;
    Engine::Ref<Engine::Text> _continueButtonText;
    Engine::Ref<Engine::Text> _exitButtonText;

    // Stored on (1) unless switched off; on with nothing stored.
    static bool IsHapticEnabled();
    static bool IsNewLayoutEnabled();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLayoutToggleChanged();
    // A score badge or the completion rocket still playing would run on behind the menu.
    void FinishAnimations();
};

}  // namespace Sumtor
