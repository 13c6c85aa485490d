/*
 * Keeps the vibration and layout settings in the preferences and fills in the words of the whole
 * pause popup. Enabling the menu loads the stored values into the switches, ends running effects
 * and sets the texts; disabling it writes the switches back. A layout change also reaches the
 * display at once, while a vibration change counts only after the menu closes, since
 * IsHapticEnabled reads the stored value.
 */
#include "Games/Sumtor/PauseMenu.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

bool PauseMenu::IsHapticEnabled() {
    return Engine::Preferences::GetInt(PLAYER_PREFS_HAPTIC_ENABLED_STRING, 1) == 1;
}

bool PauseMenu::IsNewLayoutEnabled() {
    return Engine::Preferences::GetInt(PLAYER_PREFS_NEW_LAYOUT_ENABLED_STRING, 1) == 1;
}

void PauseMenu::Awake() {
    // Hooked once here and not in OnEnable, which would add another listener at each opening.
    if (Engine::Toggle* toggle = _layoutToggle.Get()) toggle->onValueChanged.Add([this](bool) { OnLayoutToggleChanged(); });
}

void PauseMenu::OnEnable() {
    // Set without notifying, so that loading a stored value isn't taken for a tap and doesn't
    // switch the layout.
    if (Engine::Toggle* toggle = _hapticToggle.Get()) toggle->SetIsOnWithoutNotify(IsHapticEnabled());
    if (Engine::Toggle* toggle = _layoutToggle.Get()) toggle->SetIsOnWithoutNotify(IsNewLayoutEnabled());
    FinishAnimations();
    GameLocalizationManager* texts = GameLocalizationManager::Instance();
    const std::pair<Engine::Ref<Engine::Text>*, const char*> labels[] = {
        {&_headerText, "#SETTINGS"},
        {&_soundSliderText, "#PAUSE_SOUND"},
        {&_musicSliderText, "#PAUSE_MUSIC"},
        {&_pickMusicText, "#PAUSE_PICK_MUSIC"},
        {&_foldableOptionPickText, "#PAUSE_PICK_MUSIC"},
        {&_foldableOptionTrack1Text, "#PAUSE_TRACK_1"},
        {&_foldableOptionTrack2Text, "#PAUSE_TRACK_2"},
        {&_foldableOptionTrack3Text, "#PAUSE_TRACK_3"},
        {&_foldableOptionShuffleText, "#PAUSE_TRACK_SHUFFLE"},
        {&_hapticText, "#PAUSE_HAPTIC"},
        {&_layoutText, "#PAUSE_LAYOUT"},
        {&_howToPlayButtonText, "#PAUSE_HOW_TO_PLAY"},
        {&_tipsButtonText, "#PAUSE_ADVANCED_TIPS"},
        {&_customizeButtonText, "#PAUSE_CUSTOMIZE"},
        {&_continueButtonText, "#PAUSE_RESUME"},
        {&_exitButtonText, "#PAUSE_END_NOW"},
    };
    // A control whose reference is unset is skipped, so a popup with fewer labels works too.
    for (const auto& [label, key] : labels)
        if (Engine::Text* text = label->Get()) text->SetText(texts->GetLocalizedValue(key));
}

void PauseMenu::OnDisable() {
    if (const Engine::Toggle* toggle = _hapticToggle.Get())
        Engine::Preferences::SetInt(PLAYER_PREFS_HAPTIC_ENABLED_STRING, toggle->isOn() ? 1 : 0);
    if (const Engine::Toggle* toggle = _layoutToggle.Get())
        Engine::Preferences::SetInt(PLAYER_PREFS_NEW_LAYOUT_ENABLED_STRING, toggle->isOn() ? 1 : 0);
}

void PauseMenu::OnLayoutToggleChanged() {
    // Without a manager or a display nothing is shown now, but OnDisable still stores the choice.
    GameManager* manager = GameManager::SharedManager();
    GameplayUI* display = manager ? manager->GetGameplayUI() : nullptr;
    if (const Engine::Toggle* toggle = _layoutToggle.Get(); toggle && display) display->ShowNewLayout(toggle->isOn());
}

void PauseMenu::FinishAnimations() {
    // Ends the badge the way its own clip would, which also destroys it.
    if (auto* badge = Engine::FindObjectOfType<PointsImageAnimationController>()) badge->OnAnimationFinished();
    GameManager* manager = GameManager::SharedManager();
    if (Board* board = manager ? manager->GetBoard() : nullptr) board->QuitRocketAnimation();
}

}  // namespace Sumtor
