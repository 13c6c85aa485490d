/*
 * Keeps the match's visible state as plain fields and turns events from the board into changes of
 * them. The constructor hooks the shell to the match, so streaks, combos, scores, no-move and game
 * over arrive as callbacks. ACTIVE_PANEL in AppConfig records which panel is up, and the pause and
 * the game over both go by it. A match ends in two stages: OnGameOver works out and reports the
 * final score, then SendScore closes the match after a delay that runs through Step.
 */
#include "Games/Blocks/UIControllerBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

using Engine::Preferences;

UIControllerBase::UIControllerBase(GamePlayUI& match) : _match(match) {
    // The callbacks hold this, so the shell must still exist whenever the match calls one.
    GamePlay& board = _match.gamePlay;
    board.onStreak = [this](int count) { SetStreak(count); };
    board.onCombo = [this] { ShowCombo(); };
    board.onShowScore = [this](const std::string& text) { ShowCurrentScore(text); };
    board.onHideScore = [this] { HideCurrentScore(); };
    _match.onGameOver = [this] { OnGameOver(0); };
    _match.onNoMove = [this] { ShowNoMove(); };
}

void UIControllerBase::Start() {
    ResetStat();
    // Only a missing key gets full volume, so a stored 0 stays silent on the next start.
    if (!Preferences::HasKey(MUSIC_VOLUME_KEY)) Preferences::SetFloat(MUSIC_VOLUME_KEY, 1.0f);
    if (!Preferences::HasKey(EFFECTS_VOLUME_KEY)) Preferences::SetFloat(EFFECTS_VOLUME_KEY, 1.0f);
}

void UIControllerBase::ResetStat() {
    AppConfig::ResetStat();
    _sending = false;
}

float UIControllerBase::MusicVolume() {
    return Preferences::GetFloat(MUSIC_VOLUME_KEY, 1.0f);
}

float UIControllerBase::EffectsVolume() {
    return Preferences::GetFloat(EFFECTS_VOLUME_KEY, 1.0f);
}

void UIControllerBase::SetStreak(int count) {
    // A single clear is no streak: 1 or less empties the label, while 2 shows "2 STREAK".
    if (count <= 1) {
        streakEffectShown = false;
        LBL_STREAK.clear();
        return;
    }
    streakEffectShown = true;
    LBL_STREAK = std::to_string(count) + " STREAK";
    if (showStreakMessage) showStreakMessage(count);
}

void UIControllerBase::ShowNoMove() {
    Engine::Debug::LogError("no moves");
    ++noMovesShown;
}

void UIControllerBase::InitPause() {
    // Any open panel blocks the pause, so a second press, or one after the game over, changes
    // nothing.
    if (!AppConfig::ACTIVE_PANEL.empty()) return;
    AppConfig::ACTIVE_PANEL = "PAUSE";
    Engine::Debug::Log("PAUSE");
    VedErireController::PauseRecording(true);
    pausePopupShown = true;
}

void UIControllerBase::UnPause() {
    AppConfig::ACTIVE_PANEL.clear();
    VedErireController::PauseRecording(false);
    pausePopupShown = false;
}

void UIControllerBase::OnConfirmLeavingGameButtonPressed() {
    VedErireController::PauseRecording(false);
    OnGameOver(0);
}

void UIControllerBase::OnSoundSliderChangedValue(float value) {
    Preferences::SetFloat(MUSIC_VOLUME_KEY, value);
}

void UIControllerBase::OnEffectsSliderChangedValue(float value) {
    Preferences::SetFloat(EFFECTS_VOLUME_KEY, value);
}

void UIControllerBase::OnGameOver(int type) {
    // The pause must close before ACTIVE_PANEL is overwritten below, or this test could no longer
    // find it and the popup would stay up with the recording paused.
    if (AppConfig::ACTIVE_PANEL == "PAUSE") UnPause();
    if (type != 0) return;
    AppConfig::ACTIVE_PANEL = "GAMEOVER";
    streakEffectShown = false;
    LBL_STREAK.clear();
    AppConfig::IS_PLAYING = false;
    AppConfig::IS_GAMEOVER = true;
    AppConfig::FINAL_SCORE = AppConfig::SCORE + AppConfig::TOTAL_STREAK * GameData::STREAK_SCORE +
                             AppConfig::TOTAL_COMBO * GameData::COMBO_SCORE;
    finalScreenShown = true;
    if (onFinalScreen) onFinalScreen(AppConfig::FINAL_SCORE);
    // The end of the recording, the partial and the final score: a platform match only.
    VedErireController::SendFinalScore(AppConfig::FINAL_SCORE);
}

void UIControllerBase::SendScore() {
    // _sending stays set after the delayed call has run, so further presses do nothing until this
    // class's ResetStat clears it.
    if (!AppConfig::IS_ZUV_SDK || _sending) return;
    _sending = true;
    // The wait is 0.3 + 0.8 = 1.1 seconds. The score goes out before the resets, which would
    // otherwise come ahead of its last use.
    _calls.After(SEND_WAIT + FADE_SECONDS, [this] {
        VedErireController::SubmitScore(AppConfig::FINAL_SCORE);
        VedErireController::EndGame(AppConfig::FINAL_SCORE);
        _match.ResetGame();
        AppConfig::ResetStat();
    });
}

void UIControllerBase::ReactivateButton() {
    _calls.After(AppConfig::BUTTON_REFRESH_RATE, [] { AppConfig::IS_BUTTON_ACTIVE = false; });
}

void UIControllerBase::StartGame() {
    if (AppConfig::IS_PLAYING || AppConfig::IS_GAMEOVER) return;
    AppConfig::IS_PLAYING = true;
}

}  // namespace QNU
