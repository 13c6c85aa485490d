/*
 * Fills the end-of-match score breakdown twice: into the popup's own Text labels and into string
 * fields of the shell. Open drives it: it writes the localized captions, stores the send action,
 * shows the panel, then starts the popup's count-ups and those of ScoreAnim when one exists. Both
 * sides read the same AppConfig totals and share CountUpLabel, BonusLine and ShellTitles, so a
 * change to any of these shows in both places. The count-ups are routines that outlive the calls
 * starting them, which is why their callbacks look up the target again on every write.
 */
#include "Games/Blocks/Screens/FinalScreenPopup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/Screens/GameLocalizationManager.h"
#include "Games/Blocks/Screens/ScreenShapes.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/MatchPlatform.h"

namespace QNU {

// Parameters are taken by value because the routine's frame keeps them across its waits, long
// after the caller's arguments are gone. onStart runs once, after the delay and before the first
// number is shown; an empty one is skipped.
Engine::Routine CountUpLabel(std::function<void(const std::string&)> show, int target, float delay,
                             float duration, std::function<void()> onStart) {
    co_await Engine::WaitSeconds(delay);
    if (onStart) onStart();
    const int start = 0;
    // A duration of zero or less skips the loop, so the target appears straight after the delay.
    // Otherwise the shown number is truncated towards zero: with target 200 and duration 2, t =
    // 0.5 gives 0.25 * 200 = 50.
    for (float t = 0; duration > 0 && t < duration;) {
        show(std::to_string(
            static_cast<int>(static_cast<float>(start) +
                             std::clamp(t / duration, 0.0f, 1.0f) * static_cast<float>(target - start))));
        co_await Engine::NextFrame{};
        t += Engine::Time::unscaledDeltaTime();
    }
    // The loop ends without showing the full value, since t stays below duration inside it. This
    // write lands on the exact integer, free of float rounding.
    show(std::to_string(target));
}

// A count of 3 at 50 points gives the manyKey text, a line break and "( 3 x 50 )". A count of
// exactly 1 already takes this form; below 1 only the oneKey text is returned, with no brackets.
std::string BonusLine(const std::string& oneKey, const std::string& manyKey, int count, int points) {
    const Blocks::GameLocalizationManager texts = Blocks::GameLocalizationManager::Instance();
    if (count < 1) return texts.GetTextWithTag(oneKey);
    return texts.GetTextWithTag(manyKey) + "\n( " + std::to_string(count) + " x " + std::to_string(points) +
           " )";
}

namespace {
// Null when there is no level or the level has no shell, so callers must test the result.
UIControllerBase* Shell() {
    LoadLevelData* level = LoadLevelData::Instance();
    return level ? level->Shell() : nullptr;
}

// The four titles of the shell's older-toolkit labels.
void ShellTitles(const Blocks::GameLocalizationManager& texts) {
    UIControllerBase* shell = Shell();
    if (!shell) return;
    shell->FINAL_SCREEN_TITLE = texts.GetTextWithTag("#FINAL_SCORE");
    shell->SUBMIT_TEXT = texts.GetTextWithTag("#SUBMIT");
    shell->SCORE_TEXT = texts.GetTextWithTag("#SCORE");
    shell->FINAL_SCORE_TEXT = texts.GetTextWithTag("#FINAL_SCORE");
}
}  // namespace

void ScoreAnim::initComputeScore() {
    Engine::Debug::Log("START COMPUTE SCORE");
    // Pairs a shell field, held as a pointer to member, with its target and delay, so one loop can
    // serve four differently named strings.
    struct Row {
        std::string UIControllerBase::*label;
        const char* name;
        int target;
        float delay;
    };
    // The bonus targets are count times points, the same two numbers BonusLine prints in the
    // detail text. Change them together, or the bracketed sum no longer matches the number counted
    // to.
    const Row rows[] = {
        {&UIControllerBase::CURRENT_SCORE, "CURRENT_SCORE", AppConfig::SCORE, 0.2f},
        {&UIControllerBase::STREAK_SCORE, "STREAK_SCORE", AppConfig::TOTAL_STREAK * GameData::STREAK_SCORE,
         0.4f},
        {&UIControllerBase::COMBO_SCORE, "COMBO_SCORE", AppConfig::TOTAL_COMBO * GameData::COMBO_SCORE, 0.6f},
        {&UIControllerBase::FINAL_SCORE, "FINAL_SCORE", AppConfig::FINAL_SCORE, 0.8f},
    };
    for (const Row& row : rows) {
        std::string UIControllerBase::*label = row.label;
        const std::string line =
            std::string("COMPUTE SCORE ") + row.name + " targetScore: " + std::to_string(row.target);
        StartRoutine(CountUpLabel(
            [label](const std::string& text) {
                // The shell is looked up on each write instead of being captured, because the
                // count runs over many frames and the level may have gone by then; the write is
                // then dropped.
                if (UIControllerBase* shell = Shell()) shell->*label = text;
            },
            row.target, row.delay, duration, [line] { Engine::Debug::Log(line); }));
    }
    const Blocks::GameLocalizationManager texts = Blocks::GameLocalizationManager::Instance();
    ShellTitles(texts);
    if (UIControllerBase* shell = Shell()) {
        shell->COMBO_DETAIL =
            BonusLine("#COMBO_BONUS", "#COMBOS_BONUS", AppConfig::TOTAL_COMBO, GameData::COMBO_SCORE);
        shell->STREAK_DETAIL =
            BonusLine("#STREAK_BONUS", "#STREAKS_BONUS", AppConfig::TOTAL_STREAK, GameData::STREAK_SCORE);
    }
}

}  // namespace QNU

namespace Blocks {

using namespace QNU::ScreenShapes;

// Builds the rows from a table whose entries point at the popup's own Ref fields, so the loop both
// creates the texts and wires them up. A new row needs its two fields here and an entry in
// initComputeScore, or its value stays at "0".
Engine::GameObject* FinalScreenPopup::PlaceholderTemplate(Engine::Transform* parent) {
    Engine::GameObject* final = VEDErire::WidgetBuild::Element("FinalScreen", parent, {1000, 900});
    final->AddComponent<Engine::Image>()->SetColor({0.05f, 0.06f, 0.12f, 0.95f});
    auto* popup = final->AddComponent<FinalScreenPopup>();
    Engine::Transform* t = final->transform();
    popup->_title = Words("Title", t, {900, 90}, {0, 370}, 52, "Final score");
    struct Row {
        Engine::Ref<Engine::Text>* label;
        Engine::Ref<Engine::Text>* value;
        const char* name;
        const char* words;
        float y;
    };
    const Row rows[] = {
        {&popup->_scoreLabel, &popup->_scoreValue, "Score", "Score", 250},
        {&popup->_streakLabel, &popup->_streakValue, "Streak", "Streak bonus", 150},
        {&popup->_comboLabel, &popup->_comboValue, "Combo", "Combo bonus", 50},
        {&popup->_bestTodayLabel, &popup->_bestTodayValue, "BestToday", "Best today", -50},
        {&popup->_bestEverLabel, &popup->_bestEverValue, "BestEver", "Best ever", -150},
        {&popup->_totalScoreLabel, &popup->_totalScoreValue, "Total", "Final score", -250},
    };
    for (const Row& row : rows) {
        Engine::Text* label =
            Words(std::string(row.name) + "Label", t, {560, 96}, {-190, row.y}, 34, row.words);
        label->SetSupportRichText(true);
        // Best fit lets a caption shrink from 34 down to 20, which leaves room for the two-line
        // bonus texts and longer translations.
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(20);
        label->SetResizeTextMaxSize(34);
        *row.label = label;
        Engine::Text* value = Words(std::string(row.name) + "Value", t, {300, 80}, {300, row.y}, 40, "0");
        value->SetSupportRichText(true);
        *row.value = value;
    }
    // Press hands back the button's caption through this pointer, so Localize can later replace
    // "Send".
    Engine::Text* caption = nullptr;
    popup->_sendButton = Press(
        "SendButton", t, "Send", {0, -370}, [popup] { popup->SendScore(); }, {360, 100}, &caption);
    popup->_sendScore = caption;
    final->SetActive(false);
    return final;
}

// Leaves out the streak and combo captions on purpose: they carry counts, so initComputeScore
// writes them. Labels that are not set are skipped.
void FinalScreenPopup::Localize(const std::string& title, const std::string& score,
                                const std::string& bestToday, const std::string& bestEver,
                                const std::string& totalScore, const std::string& sendScore) {
    auto set = [](Engine::Ref<Engine::Text>& label, const std::string& text) {
        if (Engine::Text* t = label.Get()) t->SetText(text);
    };
    set(_title, title);
    set(_scoreLabel, score);
    set(_bestTodayLabel, bestToday);
    set(_bestEverLabel, bestEver);
    set(_totalScoreLabel, totalScore);
    set(_sendScore, sendScore);
}

// Reads the totals once, when called, so AppConfig must hold the finished match's numbers by then.
// Later changes do not reach counts already running.
void FinalScreenPopup::initComputeScore() {
    using QNU::AppConfig;
    using QNU::GameData;
    const int final = AppConfig::FINAL_SCORE;
    // The platform may not have counted this match yet.
    const int today =
        std::max(Kits::MatchPlatform::BestScoreToday(AppConfig::IS_TUTORIAL).value_or(0), final);
    // A missing best counts as 0. With a final score of 1200, no record gives 1200, a stored 900
    // also gives 1200, and a stored 1500 stays 1500.
    const int ever =
        std::max(Kits::MatchPlatform::BestScoreAllTime(AppConfig::IS_TUTORIAL).value_or(0), final);
    struct Row {
        Engine::Ref<Engine::Text>* value;
        int target;
        float delay;
    };
    // The delays stagger the rows from top to bottom; the two bests start together and the total
    // starts last.
    const Row rows[] = {
        {&_scoreValue, AppConfig::SCORE, 0.2f},
        {&_streakValue, AppConfig::TOTAL_STREAK * GameData::STREAK_SCORE, 0.4f},
        {&_comboValue, AppConfig::TOTAL_COMBO * GameData::COMBO_SCORE, 0.6f},
        {&_bestTodayValue, today, 0.8f},
        {&_bestEverValue, ever, 0.8f},
        {&_totalScoreValue, final, 0.9f},
    };
    for (const Row& row : rows) {
        // The Ref is copied because the callback runs in later frames, when the local table no
        // longer exists.
        Engine::Ref<Engine::Text> label = *row.value;
        StartRoutine(QNU::CountUpLabel(
            [label](const std::string& text) {
                if (Engine::Text* t = label.Get()) t->SetText(text);
            },
            row.target, row.delay, _animationDuration));
    }
    const GameLocalizationManager texts = GameLocalizationManager::Instance();
    // Also done by ScoreAnim; repeating it here gives the shell its titles in a scene that has no
    // ScoreAnim.
    QNU::ShellTitles(texts);
    if (Engine::Text* combo = _comboLabel.Get())
        combo->SetText(
            QNU::BonusLine("#COMBO_BONUS", "#COMBOS_BONUS", AppConfig::TOTAL_COMBO, GameData::COMBO_SCORE));
    if (Engine::Text* streak = _streakLabel.Get())
        streak->SetText(QNU::BonusLine("#STREAK_BONUS", "#STREAKS_BONUS", AppConfig::TOTAL_STREAK,
                                       GameData::STREAK_SCORE));
}

void FinalScreenPopup::SendScore() {
    if (_sendScoreAction) _sendScoreAction();
}

// Captions come first and the panel is activated before the count-ups start on this component, so
// no placeholder wording shows and the counting begins on an active object.
void FinalScreenPopup::Open(QNU::UIControllerBase& shell) {
    const GameLocalizationManager texts = GameLocalizationManager::Instance();
    Localize(texts.GetTextWithTag("#FINAL_SCORE"), texts.GetTextWithTag("#SCORE"),
             texts.GetTextWithTag("#GAMEFINISHED_BEST_TODAY"),
             texts.GetTextWithTag("#GAMEFINISHED_BEST_ALL_TIME"), texts.GetTextWithTag("#FINAL_SCORE"),
             texts.GetTextWithTag("#SUBMIT"));
    // The shell is captured by reference, so it must outlive each use of the Send button. Opening
    // again replaces the stored action.
    SetActions([&shell] { shell.SendScore(); });
    gameObject()->SetActive(true);
    initComputeScore();
    // The scene's twin; none is made for a scene without one.
    if (QNU::ScoreAnim* twin = QNU::ScoreAnim::Existing()) twin->initComputeScore();
}

}  // namespace Blocks
