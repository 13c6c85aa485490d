/*
 * Seeds the sound and music switches, copies them into the AppConfig flags, and switches off an
 * object meant for QA builds.
 */
#include "Games/Blocks/PrefsController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/AppConfig.h"

namespace QNU {

using Engine::Preferences;

void PrefsController::SetKeyPrefs(const char* key) {
    // The test keeps a choice already stored, 0 included.
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
}

void PrefsController::Start() {
    SetKeyPrefs(IS_MUSIC);
    SetKeyPrefs(IS_SOUND);
    AppConfig::IS_SOUND_ON = Preferences::GetInt(IS_SOUND, 1) != 0;
    AppConfig::IS_MUSIC_ON = Preferences::GetInt(IS_MUSIC, 1) != 0;
}

void QABuildHelper::Start() {
    if (!AppConfig::QA_BUILD) gameObject()->SetActive(false);
}

}  // namespace QNU
