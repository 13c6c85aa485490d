/*
 * Guards the game's sound and haptic calls, so callers need not test for a missing audio
 * controller or for the vibration switch.
 */
#include "Games/Vokat/Screens/Look.h"

#include "Engine/Native/Haptics.h"
#include "Games/Vokat/Models/GameData.h"

namespace VOKAT {

void PlaySound(GameAudioController* audio, const char* sound, float delay, float volume) {
    if (audio) audio->PlaySoundEffect(sound, delay, volume);
}

void Vibrate(Buzz kind) {
    if (!GameData::IsVibrationActive()) return;
    // Names and strengths are one step apart: Buzz::Light gives a Medium impact, while Buzz::Tap
    // gives the Light one.
    switch (kind) {
        case Buzz::Tap:
            Engine::Haptics::Impact(Engine::HapticImpact::Light);
            break;
        case Buzz::Light:
            Engine::Haptics::Impact(Engine::HapticImpact::Medium);
            break;
        case Buzz::Warning:
            Engine::Haptics::Vibrate();
            break;
    }
}

}  // namespace VOKAT
