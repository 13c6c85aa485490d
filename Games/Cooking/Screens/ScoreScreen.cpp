/*
 * Runs the end of a match from a copied breakdown: Open fills the labels, sends the final score
 * and starts Reveal, which flips in the rows, counts up the total, fills the send button and arms
 * the automatic send. The button and the automatic send both end in SubmitScore, where m_sent lets
 * only the first through. From there the way out depends on the tutorial flag and on whether the
 * platform is present; in a platform match the kitchen scene is unloaded last.
 */
#include "Games/Cooking/Screens/ScoreScreen.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Scene/VedErireAdapter.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Cooking {

namespace {

// Turns about the x axis: 90 degrees stands the row edge-on, 0 faces the viewer. A missing row is
// skipped.
void SetTurn(Engine::Transform* row, float degrees) {
    if (row) row->SetLocalRotation(Engine::Quaternion::Euler(degrees, 0, 0));
}

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* own = label.Get()) own->SetText(text);
}

}  // namespace

// The row order must match ROW_KEYS, which labels the rows by index. The rows need not add up to
// the total: one wasted food at -50 on an empty score shows -50 in its row and 0 as the total.
ScoreBreakdown ScoreBreakdown::Of(const ScoreController& score) {
    ScoreBreakdown made;
    // A tip taken during double points counts twice.
    const int32_t tip = score.clientTip;
    // The controller keeps no tip count, so it is derived from the points: 300 points at 100 a tip
    // read as 3. A tip value of 0 would divide by zero, hence the test.
    made.rows[0] = {tip != 0 ? score.customersTipsScore / tip : 0, score.customersTipsScore};
    made.rows[1] = {score.GetFoodCount(FoodKind::DESERTS), score.GetFoodScore(FoodKind::DESERTS)};
    made.rows[2] = {score.GetFoodCount(FoodKind::DRINKS), score.GetFoodScore(FoodKind::DRINKS)};
    made.rows[3] = {score.GetFoodCount(FoodKind::SIMPLE), score.GetFoodScore(FoodKind::SIMPLE)};
    made.rows[4] = {score.GetFoodCount(FoodKind::COMPLEX), score.GetFoodScore(FoodKind::COMPLEX)};
    made.rows[5] = {score.clientsLostCount, score.scoreByClientsLost};
    made.rows[6] = {score.wastedFoodCount, score.scoreByFoodWasted};
    made.total = score.TotalScore();
    return made;
}

std::string ScoreScreen::Text(const std::string& key) const {
    KitchenController* kitchen = KitchenController::Instance();
    return kitchen ? kitchen->GetLocalizedText(key) : key;
}

// Does nothing if Open was already called with a given breakdown. Without a score controller the
// screen opens with zeros.
void ScoreScreen::OnEnable() {
    if (m_opened) return;
    const KitchenController* kitchen = KitchenController::Instance();
    const ScoreController* score = ScoreController::Instance();
    Open(score ? ScoreBreakdown::Of(*score) : ScoreBreakdown{}, kitchen && kitchen->IsTutorial);
}

void ScoreScreen::Open(const ScoreBreakdown& breakdown, bool tutorial) {
    // Opening has effects that must happen once, such as sending the score, so enabling the object
    // again changes nothing.
    if (m_opened) return;
    m_opened = true;
    m_breakdown = breakdown;
    m_tutorial = tutorial;
    if (Engine::Button* send = _sendButton.Get(); send && !m_buttonBound) {
        send->onClick.Add(this, &ScoreScreen::SubmitScore);
        m_buttonBound = true;
    }
    Kits::MatchPlatform::EndRecording(tutorial);
    // Silence comes before the jingle; the other way round the jingle would be stopped too.
    AudioManager::StopAllSounds();
    AudioManager::PlaySound("CompleteJingle");

    SetLabel(_scoreTitleText, Text("#FINAL_RESULT"));
    SetLabel(_sendScoreTxt, Text("#SEND_SCORE"));
    for (std::size_t i = 0; i < ROWS; ++i)
        SetScoreAndTextPanel(_countTexts[i].Get(), _scoreTexts[i].Get(), Text(ROW_KEYS[i]),
                             breakdown.rows[i].amount, breakdown.rows[i].score);
    SetLabel(_bestTodayText, Text("#GAMEFINISHED_BEST_TODAY"));
    SetLabel(_bestAllTimesText, Text("#GAMEFINISHED_BEST_ALL_TIME"));
    // A tutorial compares against 0, so its own total stands as both bests.
    ConfigureBestPoints(breakdown.total, tutorial ? 0 : VedErireAdapter::GetBestDayScore(),
                        tutorial ? 0 : VedErireAdapter::GetBestScoreScore());
    SetLabel(_totalScoreText, Text("#TOTAL_SCORE"));
    // Everything the reveal flips in is hidden before the routine starts.
    for (const auto& row : _rows) SetTurn(row.Get(), 90);
    if (Engine::Text* total = _totalScore.Get()) SetTurn(total->transform(), 90);
    if (Engine::Image* fill = _sendButtonImage.Get()) fill->SetFillAmount(0);

    // Sent before the animation, so the score doesn't depend on the reveal finishing or on the
    // button.
    Kits::MatchPlatform::SendFinalScore(tutorial, breakdown.total);
    StartRoutine(Reveal());
}

void ScoreScreen::SetScoreAndTextPanel(Engine::Text* count, Engine::Text* score,
                                       const std::string& contentText, int32_t amount, int32_t points) {
    if (count) count->SetText(std::to_string(amount) + " " + contentText);
    if (score) score->SetText(std::to_string(points));
}

// The stored bests may not include this match yet, so the larger value wins: 1200 points against a
// day best of 900 and an all time best of 3000 show 1200 and 3000.
void ScoreScreen::ConfigureBestPoints(int32_t currentPoints, int32_t bestDayPoints, int32_t bestAllPoint) {
    SetLabel(_bestTodayScore, std::to_string(std::max(currentPoints, bestDayPoints)));
    SetLabel(_bestAllTimesScore, std::to_string(std::max(currentPoints, bestAllPoint)));
}

// Takes 1 / FLIP_SPEED, a fifth of a second; halfway, at t = 0.5, the row stands at 45 degrees.
// The last line sets 0 because the loop stops short of it.
Engine::Routine ScoreScreen::Flip(Engine::Transform* row) {
    for (float t = 0; t < 1; t += FLIP_SPEED * Engine::Time::deltaTime()) {
        SetTurn(row, (1 - t) * 90);
        co_await Engine::NextFrame{};
    }
    SetTurn(row, 0);
}

Engine::Routine ScoreScreen::Reveal() {
    SetLabel(_totalScore, "0");
    for (const auto& row : _rows) {
        AudioManager::PlaySound("Food_Ready");
        co_await Flip(row.Get());
        co_await Engine::WaitSeconds(ROW_GAP);
    }
    Engine::Text* total = _totalScore.Get();
    Engine::Transform* totalRow = total ? total->transform() : nullptr;
    co_await Flip(totalRow);
    AudioManager::PlaySound("AddPointsAnimation");
    const int32_t points = m_breakdown.total;
    for (float t = 0; t < 1; t += COUNT_SPEED * Engine::Time::deltaTime()) {
        if (total)
            total->SetText(std::to_string(static_cast<int32_t>(std::ceil(t * static_cast<float>(points)))));
        co_await Engine::NextFrame{};
    }
    // The count stops before t reaches 1, so the exact total is set here.
    if (total) total->SetText(std::to_string(points));
    if (totalRow) totalRow->SetLocalScale({1, 1, 1});
    // One t drives both halves of the pulse: it rises to 1 or slightly beyond, then falls back
    // from there. The min and max keep an overshoot such as 1.1 or -0.1 from taking the scale
    // outside 1 to 1.4.
    float t = 0;
    while (t < 1) {
        t += PULSE_SPEED * Engine::Time::deltaTime();
        if (totalRow) totalRow->SetLocalScale(Engine::Vector3{1, 1, 1} * (1 + 0.4f * std::min(t, 1.0f)));
        co_await Engine::NextFrame{};
    }
    AudioManager::PlaySound("Food_Ready");
    if (totalRow) totalRow->SetLocalScale({1.4f, 1.4f, 1.4f});
    while (t > 0) {
        t -= PULSE_SPEED * Engine::Time::deltaTime();
        if (totalRow) totalRow->SetLocalScale(Engine::Vector3{1, 1, 1} * (1 + 0.4f * std::max(t, 0.0f)));
        co_await Engine::NextFrame{};
    }
    for (float elapsed = 0; elapsed < SEND_FILL_TIME; elapsed += Engine::Time::deltaTime()) {
        if (Engine::Image* fill = _sendButtonImage.Get()) fill->SetFillAmount(elapsed / SEND_FILL_TIME);
        co_await Engine::NextFrame{};
    }
    if (Engine::Image* fill = _sendButtonImage.Get()) fill->SetFillAmount(1);
    // A tap during the reveal doesn't stop this routine, so a score already sent must not arm the
    // timer.
    if (!m_sent) m_autoSend = StartRoutine(AutoSend());
}

// Takes the name by value, since the routine outlives the caller's string. It checks once a frame
// and ends when the kitchen is gone or its unload has been requested.
Engine::Routine ScoreScreen::UnloadKitchen(std::string kitchen) {
    // A scene cannot go while it is the only one: the kitchen leaves once the platform's scene is in.
    for (;;) {
        co_await Engine::NextFrame{};
        if (!Engine::SceneManager::GetSceneByName(kitchen)) co_return;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
            const Engine::Scene* other = Engine::SceneManager::GetSceneAt(i);
            // The entry scene doesn't count as a replacement, because SubmitScore unloads it as
            // well.
            if (other && other->isLoaded() && other->name() != kitchen && other->name() != ENTRY_SCENE) {
                Engine::SceneManager::UnloadSceneAsync(kitchen);
                co_return;
            }
        }
    }
}

Engine::Routine ScoreScreen::AutoSend() {
    co_await Engine::WaitSeconds(AUTO_SEND_DELAY);
    // Clears the handle first, so that SubmitScore doesn't stop the very routine it is being
    // called from.
    m_autoSend = {};
    SubmitScore();
}

void ScoreScreen::SubmitScore() {
    // The scenes are on their way out after the first send: later taps change nothing.
    if (m_sent) return;
    m_sent = true;
    // A tap before the delay runs out cancels the pending automatic send.
    if (m_autoSend) StopRoutine(m_autoSend);
    AudioManager::PlaySound("Menu_Click");
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    if (m_tutorial) {
        // The tutorial kitchen hands back to the platform, or to the start screen by itself.
        if (platform.IsPresent())
            Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_ID);
        else
            Engine::SceneManager::LoadSceneAsync(ENTRY_SCENE, Engine::LoadSceneMode::Single);
        return;
    }
    if (!platform.IsPresent()) {
        // Played by itself: back to the start screen; nothing goes to a platform.
        Engine::SceneManager::LoadSceneAsync(ENTRY_SCENE, Engine::LoadSceneMode::Single);
        return;
    }
    const Engine::Scene* kitchen = gameObject()->scene();
    const std::string kitchenScene = kitchen ? kitchen->name() : std::string();
    if (Engine::SceneManager::GetSceneByName(ENTRY_SCENE))
        Engine::SceneManager::UnloadSceneAsync(ENTRY_SCENE);
    Kits::MatchPlatform::EndMatch(false, m_breakdown.total);
    // If the screen sits in the entry scene itself, that unload was already requested above.
    if (!kitchenScene.empty() && kitchenScene != ENTRY_SCENE) StartRoutine(UnloadKitchen(kitchenScene));
}

}  // namespace Cooking
