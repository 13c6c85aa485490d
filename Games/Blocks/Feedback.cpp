/*
 * Plays the haptics and pairs the button and shape sounds with a light one. All haptics pass
 * through Impact, which asks the profile's switch at the time of the call.
 */
#include "Games/Blocks/Feedback.h"

#include "Engine/Native/Haptics.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/ProfileManager.h"

namespace QNU {

namespace {
void Impact(Engine::HapticImpact impact) {
    if (ProfileManager::VibrationOn()) Engine::Haptics::Impact(impact);
}
}  // namespace

void UIFeedback::PlayHapticLight() {
    Impact(Engine::HapticImpact::Light);
}

void UIFeedback::PlayHapticMedium() {
    Impact(Engine::HapticImpact::Medium);
}

void UIFeedback::PlayHapticHeavy() {
    Impact(Engine::HapticImpact::Heavy);
}

void UIFeedback::PlayButtonPressEffect() {
    // The haptic stands outside the test, so having no live controller drops the sound alone. The
    // pick, place and reset effects below keep to the same pattern.
    if (AudioController* audio = AudioController::Live()) audio->PlayButtonClickSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePickEffect() {
    if (AudioController* audio = AudioController::Live()) audio->PlayBlockShapePickSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePlaceEffect() {
    if (AudioController* audio = AudioController::Live()) audio->PlayBlockShapePlaceSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapeResetEffect() {
    if (AudioController* audio = AudioController::Live()) audio->PlayBlockShapeResetSound();
    PlayHapticLight();
}

}  // namespace QNU
