/*
 * Shows a player's level record and moves the bar from the previously shown progress to the new
 * one. SetPreviousState paints the stored record; SetData then compares the new record with it,
 * updates the figure and texts, and starts ShowAnimation, which takes the slider's value and the
 * percentage text as its starting point and stores the record as last shown. A top-level record
 * skips the animation for a full bar and its own text. The balloon reads the current record, or
 * the stored one before SetData has run.
 */
#include "Code/UI/Widgets/LevelPanel.h"

#include <cstdlib>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Animations/ScaleAnimation.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

std::optional<PlayerLevels> LevelPanel::LastShown(const DataManager* dataManager) {
    if (Engine::Preferences::HasKey(LAST_SHOWN_KEY)) {
        std::string error;
        // A readable preference wins over the data manager's record. An unreadable one is logged
        // and then treated like a missing one.
        if (auto stored =
                Engine::Json::FromJson<PlayerLevels>(Engine::Preferences::GetString(LAST_SHOWN_KEY), &error))
            return stored;
        Log::Show("LevelPanel: the last shown level record could not be read: " + error,
                  Log::LogType::WARNING);
    }
    if (dataManager)
        if (const PlayerLevels* kept = dataManager->LastPlayerExperienceData()) return *kept;
    return std::nullopt;
}

void LevelPanel::StoreLastShown(const PlayerLevels& levels) {
    Engine::Preferences::SetString(LAST_SHOWN_KEY, Engine::Json::ToJson(levels));
}

std::string LevelPanel::ExperienceText(const PlayerLevels& levels) {
    return std::to_string(levels.experienceNext) + " / " + std::to_string(levels.experience) + " XP";
}

namespace {

using AppAccess::Data;

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void LevelPanel::Awake() {
    // Binds the taps once, so that a second Awake cannot make one tap toggle the balloon twice.
    if (m_tapsBound) return;
    m_tapsBound = true;
    // Taps only while the panel is enabled.
    auto tap = [this] {
        if (enabled()) ClickLevel();
    };
    if (_levelButton) _levelButton->onClick.Add(tap);
    if (_balloon) _balloon->onClick.Add(tap);
}

void LevelPanel::OnEnable() {
    // Only the first enabling hides the top-level text and the balloon; later ones leave them as
    // they were.
    if (m_firstShown) return;
    m_firstShown = true;
    Show(_goatText, false);
    if (_balloon) _balloon->gameObject()->SetActive(false);
}

void LevelPanel::ShowFigure(const PlayerLevels& levels) {
    SetText(_levelNumberText, std::to_string(levels.level));
    auto look = _levelDesignData.find(levels.figure);
    // The number is already set here. An unknown figure keeps the badge, outline colour and shine
    // shown before.
    if (look == _levelDesignData.end()) return;
    if (_levelIcon) _levelIcon->SetSprite(look->second.smallBadge);
    if (_levelNumberText) _levelNumberText->SetOutlineColor(look->second.color);
    if (_levelShineIcon) _levelShineIcon->SetSprite(look->second.shine);
}

void LevelPanel::ShowProgressTexts(const PlayerLevels& levels) {
    SetText(_messageText, levels.phrase);
    SetText(_xpText, ExperienceText(levels));
}

// Takes the same progress in two scales, which the caller must keep in step: 0.88 for the slider
// and 88 for the text.
void LevelPanel::SetPercentage(float fraction, int percentage) {
    SetText(_percentageText, PercentText(percentage));
    if (_sliderBar) _sliderBar->SetValue(fraction);
}

void LevelPanel::SetPreviousState() {
    std::optional<PlayerLevels> last = LastShown(Data());
    if (!last) return;
    SetPercentage(static_cast<float>(last->progressionNext) / 100.f, last->progressionNext);
    ShowFigure(*last);
    ShowProgressTexts(*last);
}

void LevelPanel::SetData(const PlayerLevels& levelData) {
    _currentLevelData = levelData;
    // Read before ShowAnimation can overwrite the stored record. With no earlier record there is
    // nothing to compare, so no event is sent.
    std::optional<PlayerLevels> last = LastShown(Data());
    if (last && last->level != levelData.level) {
        ZUVManager* app = ZUVManager::Instance();
        if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
            analytics->SendEngagementEventWithProperty("LevelUpgrade", "Level",
                                                       std::to_string(levelData.level), false, false);
    }
    ShowFigure(levelData);
    if (IsTopLevel(levelData)) {
        // Stops an animation still in its opening wait, which would otherwise go on to replace the
        // full bar with an older record's progress.
        if (m_show) StopRoutine(m_show);
        SetPercentage(1, 100);
        Show(_goatText, true);
        Show(_messageText, false);
        Show(_xpText, false);
        return;
    }
    ShowProgressTexts(levelData);
    // On an inactive object the figure and texts are updated but the bar stays and the record is
    // not stored, so the previous one still counts as last shown.
    if (gameObject()->activeInHierarchy()) {
        if (m_show) StopRoutine(m_show);
        m_show = StartRoutine(ShowAnimation(levelData));
    }
}

// Takes the record by value: the coroutine reads it after its first wait, when the caller's object
// may be gone.
Engine::Routine LevelPanel::ShowAnimation(PlayerLevels levels) {
    co_await Engine::WaitSeconds(0.3f);
    // Turns a percentage into a slider value: 20 gives 0.2. A bar standing at 0.9 is then emptied
    // first, while one at 0.1 simply grows on.
    const float target = static_cast<float>(levels.progressionNext) / 100.f;
    // A level passed: the bar starts again from empty.
    if (_sliderBar && _sliderBar->value() > target) SetPercentage(0, 0);
    if (Engine::Image* fill = _sliderFillImage.Get()) {
        // Read before the tween starts changing it, so that the second tween can lead back to the
        // original colour.
        const Engine::Color remembered = fill->color();
        Engine::Ref<Engine::Image> ref = fill;
        // The tweens' callbacks go through a handle, not the raw pointer, because the image may be
        // destroyed while they run.
        auto get = [ref] { return ref ? ref->color() : Engine::Color{}; };
        auto set = [ref](Engine::Color c) {
            if (ref) ref->SetColor(c);
        };
        Engine::Tween::To(fill, get, set, HIGHLIGHT_COLOR, 0.6f).OnComplete([ref, get, set, remembered] {
            if (ref) Engine::Tween::To(ref.Get(), get, set, remembered, 0.6f).SetEase(Engine::Ease::OutSine);
        });
    }
    if (_levelIcon)
        if (auto* pulse = _levelIcon->GetComponent<ScaleAndHighlightAnimation>())
            pulse->ExecuteAnimation(true);
    if (Engine::Slider* slider = _sliderBar.Get()) {
        Engine::Ref<Engine::Slider> ref = slider;
        Engine::Tween::To(
            slider, [ref] { return ref ? ref->value() : 0.f; },
            [ref](float v) {
                if (ref) ref->SetValue(v);
            },
            target, 0.7f)
            .SetEase(Engine::Ease::OutSine);
    }
    if (Engine::Text* text = _percentageText.Get()) {
        // Reads the start back from the label: atof stops at the percent sign, so "45%" gives 45,
        // and an empty text gives 0.
        const float from = static_cast<float>(std::atof(text->text().c_str()));
        Engine::Ref<Engine::Text> ref = text;
        Engine::Tween::Value(from, static_cast<float>(levels.progressionNext), 1.f,
                             [ref](float v) {
                                 // The cast cuts the fraction off, so 87.9 still shows as 87%.
                                 if (ref) ref->SetText(PercentText(static_cast<int>(v)));
                             })
            .SetTarget(text)
            .SetEase(Engine::Ease::OutSine);
    }
    // Reached once the tweens are started, not when they finish, so IsAnimating can turn false
    // while the bar still moves. A routine stopped during its wait stores nothing.
    StoreLastShown(levels);
}

void LevelPanel::ClickLevel() {
    Engine::Button* balloon = _balloon.Get();
    if (!balloon) return;
    // Decided before the switch, since the scale animation is played only on opening. The message
    // is refreshed on closing too.
    const bool show = !balloon->gameObject()->activeSelf();
    balloon->gameObject()->SetActive(show);
    if (_currentLevelData)
        SetBalloonMessage(*_currentLevelData);
    else if (std::optional<PlayerLevels> last = LastShown(Data()))
        SetBalloonMessage(*last);
    if (show)
        if (auto* scale = balloon->GetComponent<ScaleAnimation>()) scale->ExecuteAnimation(true);
}

void LevelPanel::SetBalloonMessage(const PlayerLevels& levelData) {
    const bool top = IsTopLevel(levelData);
    Show(_goatText, top);
    // SetData hides this text at the top level, so a later lower record needs it switched on
    // again.
    Show(_messageText, !top);
    if (!top) SetText(_messageText, levelData.phrase);
}

}  // namespace VEDErire
