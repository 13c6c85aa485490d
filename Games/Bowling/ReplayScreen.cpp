/*
 * Names the result of the last ball on an overlay and animates it in and out. Show looks up the
 * last launched frame, Announce turns it into label keys while updating the strike run, and Show
 * then fills the matching labels and starts a routine for each. Hide stops those routines before
 * fading, because they write the same scale and alpha. Show must run once per ball: a second call
 * for the same strike would lengthen the run.
 */
#include "Games/Bowling/ReplayScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Bowling {

namespace {

void SetAlpha(Engine::Text& label, float alpha) {
    Engine::Color c = label.color();
    c.a = alpha;
    label.SetColor(c);
}

void ShowLabel(Engine::Text* label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

}  // namespace

// Two strikes give the double subtitle, three the turkey, and a fifth gives the in-a-row key with
// "5"; a first strike has no subtitle. A spare or any other result sets the run back to 0.
OverlayAnnouncement ReplayScreen::Announce(BowlingRound& frame, bool gutterBall, int32_t bonusPoints) {
    OverlayAnnouncement out;
    if (frame.IsStrike()) {
        out.strike = true;
        ++m_strikesInARow;
        if (m_strikesInARow == 2)
            out.subtitle = {"#GAMEPLAY_STRIKE_DOUBLE", ""};
        else if (m_strikesInARow == 3)
            out.subtitle = {"#GAMEPLAY_STRIKE_TURKEY", ""};
        else if (m_strikesInARow >= 4)
            out.subtitle = {"#GAMEPLAY_STRIKE_IN_A_ROW", std::to_string(m_strikesInARow)};
    } else if (frame.IsSpare()) {
        m_strikesInARow = 0;
        out.action = {"#GAMEPLAY_SPARE", ""};
    } else {
        m_strikesInARow = 0;
        // A 7 followed by a missed second ball is named by the second throw, 0, not by the frame's
        // 7 pins. With gutterBall set that gives the gutter text, otherwise the pins text with 0.
        const int32_t n = frame.HasSecondThrowBeenLaunched() ? frame.secondThrow : frame.firstThrow;
        if (n == 0 && gutterBall)
            out.action = {"#GAMEPLAY_GUTTERBALL", ""};
        else if (n == 1)
            out.action = {"#GAMEPLAY_PIN", ""};
        else
            out.action = {"#GAMEPLAY_PINS", std::to_string(n)};
    }
    if (frame.showGoldenBonus) {
        frame.showGoldenBonus = false;
        out.bonus = true;
        out.bonusPoints = bonusPoints;
    }
    return out;
}

std::string ReplayScreen::BonusText(int32_t points) {
    return "BONUS\n" + std::to_string(points);
}

// Without a localization manager the raw key is shown.
std::string ReplayScreen::Localized(const OverlayLabel& label) {
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    if (!texts) return label.key;
    return label.value.empty() ? texts->GetLocalizedValue(label.key)
                               : texts->GetLocalizedValueReplacingText(label.key, label.value);
}

void ReplayScreen::Show() {
    gameObject()->SetActive(true);
    StopAllRoutines();
    // Labels from the previous ball are hidden first, so an early return below leaves an empty
    // overlay rather than an old result.
    for (Engine::Text* label : {strikeText.Get(), normalActionText.Get(), strikeSubtitleText.Get(), bonusText.Get()})
        ShowLabel(label, false);
    GameManager* manager = GameManager::sharedManager();
    if (!manager || !manager->roundsProgress) return;
    BowlingRound* frame = manager->roundsProgress->GetLastLaunchedRound();
    if (!frame) return;
    round = frame->numRound;
    const bool gutter = manager->sceneLinker && manager->sceneLinker->endOfLane &&
                        manager->sceneLinker->endOfLane->wasLastThrowGutterBall;
    int32_t bonus = 0;
    // Worked out before Announce, which clears showGoldenBonus.
    if (frame->showGoldenBonus && manager->goldenBowlSpawner)
        bonus = manager->goldenBowlSpawner->GetBonusPointsInRound(frame->numRound,
                                                                   frame->HasSecondThrowBeenLaunched() ? 2 : 1);
    const OverlayAnnouncement said = Announce(*frame, gutter, bonus);
    const auto put = [this](const Engine::Ref<Engine::Text>& label, const std::string& text) {
        if (Engine::Text* shown = label.Get()) {
            shown->SetText(text);
            ShowLabel(shown, true);
            StartRoutine(Appear(label));
        }
    };
    // The strike label's own words are the scene's.
    if (said.strike && strikeText) {
        ShowLabel(strikeText.Get(), true);
        StartRoutine(Appear(strikeText));
    }
    if (!said.subtitle.key.empty()) put(strikeSubtitleText, Localized(said.subtitle));
    if (!said.action.key.empty()) put(normalActionText, Localized(said.action));
    if (said.bonus && bonusText) {
        bonusText->SetText(BonusText(said.bonusPoints));
        ShowLabel(bonusText.Get(), true);
        StartRoutine(BonusFlight());
    }
}

void ReplayScreen::Hide() {
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) return;
    const bool action = normalActionText && normalActionText->gameObject()->activeSelf();
    const bool subtitle = strikeSubtitleText && strikeSubtitleText->gameObject()->activeSelf();
    // The action text and the strike text are alternatives, so one of them leads the fade. If
    // neither is shown, the routine still runs its 0.3 seconds and switches the overlay off.
    if (action)
        StartRoutine(FadeOut(normalActionText, nullptr, true));
    else
        StartRoutine(FadeOut(strikeText, subtitle ? strikeSubtitleText : Engine::Ref<Engine::Text>(), true));
    // The bonus fades for the same time but leaves switching the overlay off to the other routine.
    if (bonusText && bonusText->gameObject()->activeSelf()) StartRoutine(FadeOut(bonusText, nullptr, false));
}

Engine::Routine ReplayScreen::Appear(Engine::Ref<Engine::Text> label) {
    // An earlier FadeOut leaves the alpha near 0.
    if (label) SetAlpha(*label, 1);
    for (float t = 0; t < 0.5f && label; t += Engine::Time::deltaTime()) {
        const float scale = t < 0.4f ? 1.1f * t / 0.4f : 1.1f - 0.1f * (t - 0.4f) / 0.1f;
        label->transform()->SetLocalScale({scale, scale, 1});
        co_await Engine::NextFrame{};
    }
    if (label) label->transform()->SetLocalScale({1, 1, 1});
}

// Position follows unscaled time, so slow motion does not hold the flight back, while scale and
// alpha follow the game clock. The rise takes 1 / 1.2, about 0.83 real seconds, and the drift
// upwards about 5.
Engine::Routine ReplayScreen::BonusFlight() {
    Engine::Ref<Engine::Text> label = bonusText;
    if (!label) co_return;
    const Engine::Vector3 below = bonusTextPosition - Engine::Vector3{0, 1500, 0};
    const Engine::Vector3 above = bonusTextPosition + Engine::Vector3{0, 800, 0};
    float elapsed = 0;
    float c = 0;
    // In, from below up to its place.
    while (label && c < 1) {
        elapsed += Engine::Time::deltaTime();
        c = Engine::Mathf::Clamp01(c + 1.2f * Engine::Time::unscaledDeltaTime());
        const float scale = elapsed < 0.2f ? 2 - 0.8f * elapsed / 0.2f : 1.2f - 0.2f * Engine::Mathf::Clamp01((elapsed - 0.2f) / 1);
        label->transform()->SetLocalScale({scale, scale, 1});
        SetAlpha(*label, Engine::Mathf::Clamp01(elapsed / 1));
        label->transform()->SetLocalPosition(Engine::Vector3::Lerp(below, bonusTextPosition, LaneMath::SmoothStep01(c)));
        co_await Engine::NextFrame{};
    }
    // Then on up, fading once a fifth of the way.
    c = 0;
    // -1 means the fade has not begun. It begins once c passes 0.2, about one second into the
    // drift, and lasts one second of game time.
    float fading = -1;
    while (label && c <= 1) {
        c += Engine::Time::unscaledDeltaTime() / 5;
        if (c > 0.2f && fading < 0) fading = 0;
        if (fading >= 0) {
            fading += Engine::Time::deltaTime();
            SetAlpha(*label, 1 - Engine::Mathf::Clamp01(fading / 1));
        }
        label->transform()->SetLocalPosition(Engine::Vector3::Lerp(bonusTextPosition, above, LaneMath::SmoothStep01(c)));
        co_await Engine::NextFrame{};
    }
    if (label) label->transform()->SetLocalPosition(bonusTextPosition);
}

// Halfway, at 0.15 seconds, alpha is 0.5 and scale 1.75. Either label may be null and is then
// skipped.
Engine::Routine ReplayScreen::FadeOut(Engine::Ref<Engine::Text> first, Engine::Ref<Engine::Text> second,
                                      bool switchOff) {
    constexpr float TIME = 0.3f;
    for (float t = 0; t < TIME; t += Engine::Time::deltaTime()) {
        const float k = t / TIME;
        for (Engine::Text* label : {first.Get(), second.Get()})
            if (label) {
                SetAlpha(*label, 1 - k);
                const float scale = 1 + 1.5f * k;
                label->transform()->SetLocalScale({scale, scale, 1});
            }
        co_await Engine::NextFrame{};
    }
    if (switchOff) gameObject()->SetActive(false);
}

}  // namespace Bowling
