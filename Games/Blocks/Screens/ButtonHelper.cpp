/*
 * Routes clicks by object name to the match shell, the sound layer and the stage loader. OnClick
 * first passes a global gate and finds the shell through the current level, then picks one branch
 * by name. Sounds and stage loading go through optional static callbacks, so the buttons still
 * work where the game sets none. Renaming a button object in the scene therefore changes or
 * removes its action.
 */
#include "Games/Blocks/Screens/ButtonHelper.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

namespace {
void Play(const char* sound) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (ButtonHelper::sounds.PlaySE) ButtonHelper::sounds.PlaySE(sound);
}
void LoadStage(const char* stage) {
    if (ButtonHelper::loadStage) ButtonHelper::loadStage(stage);
}
}  // namespace

void ButtonHelper::OnClick() {
    if (AppConfig::IS_BUTTON_ACTIVE) return;
    LoadLevelData* level = LoadLevelData::Instance();
    UIControllerBase* shell = level ? level->Shell() : nullptr;
    // Leaving before the flag is set matters: a click without a shell must not shut the gate for
    // later clicks.
    if (!shell) return;
    AppConfig::IS_BUTTON_ACTIVE = true;
    // Called before the branches, so it also runs for a name that none of them matches.
    shell->ReactivateButton();
    const std::string name = gameObject()->name();
    if (name == "BTN_SUBMITSCORE") {
        Play("BUTTON1");
        if (sounds.StopMusic) sounds.StopMusic();
        // Submits once per component; later clicks still play the sound and stop the music.
        if (!submitButtonPressed) {
            submitButtonPressed = true;
            shell->SubmitScore();
        }
    } else if (name == "BTN_SETTINGS") {
        Play("BUTTON1");
        shell->ShowSettings(true);
    } else if (name == "BTN_CLOSE_SETTINGS") {
        Play("BUTTON2");
        shell->ShowSettings(false);
    } else if (name == "BTN_CLOSE_SETTINGS_G") {
        Play("BUTTON2");
        shell->UnPause();
    } else if (name == "BTN_OPEN_QUIT_POPUP") {
        Play("BUTTON1");
        shell->ShowQuitGamePopup(true);
        // The quit popup and the settings swap places, and BTN_CANCEL swaps them back.
        shell->ShowSettings(false);
    } else if (name == "BTN_CANCEL") {
        Play("BUTTON1");
        shell->ShowQuitGamePopup(false);
        shell->ShowSettings(true);
    } else if (name == "BTN_HOME") {
        // The match ends with its score and the breakdown opens.
        VedErireController::PauseRecording(false);
        Play("BUTTON1");
        shell->ShowQuitGamePopup(false);
        shell->OnGameOver(0);
    } else if (name == "BTN_RETRY") {
        Play("BUTTON1");
        // The statistics are reset before the stage is requested, ahead of the new match.
        shell->ResetStat();
        LoadStage("S102");
    } else if (name == "BTN_PLAY") {
        Play("BUTTON1");
        LoadStage(AppConfig::IS_ZUV_SDK ? "S101E" : "S102");
    } else if (name == "BTN_SOUND") {
        Play("BUTTON1");
        if (sounds.SetSound) sounds.SetSound(BTN_SOUND.Get());
    } else if (name == "BTN_MUSIC") {
        Play("BUTTON1");
        if (sounds.SetMusic) sounds.SetMusic(BTN_MUSIC.Get());
    } else if (name == "BTN_TUTORIALS" || name == "BTN_TUT_OK") {
        Play("BUTTON1");
    }
}

void ButtonHelper::OnPress(bool isPressed) {
    // Acts on the press, not the release, and for this one object, which then hides itself.
    if (!isPressed || gameObject()->name() != "PLAYCHECKER") return;
    AppConfig::IS_PLAYING = true;
    gameObject()->SetActive(false);
    Engine::Debug::Log("CHECK");
}

}  // namespace QNU
