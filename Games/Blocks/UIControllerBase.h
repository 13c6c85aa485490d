#pragma once

#include <functional>
#include <string>

#include "Games/Blocks/DelayedCalls.h"

namespace QNU {

class GamePlayUI;

// The match shell: the streak label, the combo and no-move banners, the floating score, the pause
// and its volumes, the game over with its bonuses, and the send that ends the match.
class UIControllerBase {
public:
    // The game's own volume keys: one app holds every game.
    static constexpr const char* MUSIC_VOLUME_KEY = "Blocks_MusicVolume";
    static constexpr const char* EFFECTS_VOLUME_KEY = "Blocks_EffectsVolume";
    static constexpr double SEND_WAIT = 0.3;
    static constexpr double FADE_SECONDS = 0.8;

    std::string LBL_STREAK;
    bool streakEffectShown = false;
    std::string tempScore;
    int combosShown = 0;
    int noMovesShown = 0;
    bool pausePopupShown = false;
    bool finalScreenShown = false;
    // The streak-message widget: told the streak each time the label shows 2 or more.
    std::function<void(int)> showStreakMessage;
    // The final breakdown opens with the final score.
    std::function<void(int)> onFinalScreen;

    explicit UIControllerBase(GamePlayUI& match);
    UIControllerBase(const UIControllerBase&) = delete;
    UIControllerBase& operator=(const UIControllerBase&) = delete;

    void Start();
    void ResetStat();
    void SetStreak(int count);
    void ShowCombo() { ++combosShown; }
    void ShowNoMove();
    void ShowCurrentScore(const std::string& text) { tempScore = text; }
    void HideCurrentScore() { tempScore.clear(); }
    void InitPause();
    void UnPause();
    void OnContinueGameButtonPressed() { UnPause(); }
    void OnConfirmLeavingGameButtonPressed();
    void OnSoundSliderChangedValue(float value);
    void OnEffectsSliderChangedValue(float value);
    void OnGameOver(int type);
    // The older-toolkit labels of the final breakdown (filled by ScoreAnim).
    std::string CURRENT_SCORE;
    std::string STREAK_SCORE;
    std::string COMBO_SCORE;
    std::string FINAL_SCORE;
    std::string COMBO_DETAIL;
    std::string STREAK_DETAIL;
    std::string FINAL_SCREEN_TITLE;
    std::string SUBMIT_TEXT;
    std::string SCORE_TEXT;
    std::string FINAL_SCORE_TEXT;
    bool settingsShown = false;
    bool quitGamePopupShown = false;
    void ShowSettings(bool show) { settingsShown = show; }
    void ShowQuitGamePopup(bool show) { quitGamePopupShown = show; }
    // The button lock opens again after BUTTON_REFRESH_RATE.
    void ReactivateButton();
    // The breakdown's Send: ends the match once.
    void SendScore();
    void SubmitScore() { SendScore(); }
    void StartGame();
    bool IsEnding() const { return _sending; }
    void Step(double seconds) { _calls.Step(seconds); }

    static float MusicVolume();
    static float EffectsVolume();

private:
    GamePlayUI& _match;
    bool _sending = false;
    DelayedCalls _calls;
};

}  // namespace QNU
