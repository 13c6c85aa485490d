/*
 * Saves a snapshot of the running match to Preferences a second after each placed shape, when the
 * mode's settings ask for it, and runs a bar whose fill follows its own countdown. Both components
 * are driven by static events of the match front: they subscribe in OnEnable and unsubscribe in
 * OnDisable. The record in currentProgressData is made when a game starts and dropped by
 * ClearProgressData; without it a save does nothing. The bar loses a second of remainingTime per
 * step, then tweens the fill it shows towards the new share.
 */
#include "Games/Blocks/GameProgressTracker.h"

#include <cmath>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/ProfileManager.h"

namespace QNU {

using Engine::Preferences;

// Classic gives "gameProgress_Classic", so each mode has one save and a new one overwrites it.
std::string GameProgressTracker::KeyFor(GameMode mode) {
    return std::string(KEY_PREFIX) + GameModeName(mode);
}

// The comma goes in front of every cell but the first, which is the one that finds the text empty.
// The pointers in the row must not be null.
std::string GameProgressTracker::RowData(const std::vector<Block*>& row) {
    std::string text;
    for (const Block* cell : row) {
        if (!text.empty()) text += ",";
        text += cell->isAvailable ? "True" : "False";
        text += "-";
        text += cell->assignedSpriteTag;
    }
    return text;
}

void GameProgressTracker::Awake() {
    if (!_instance) _instance = this;
}

void GameProgressTracker::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// The guard keeps a second call from adding the handlers again and overwriting the ids that
// OnDisable needs to remove the first ones.
void GameProgressTracker::OnEnable() {
    if (_listening) return;
    _listening = true;
    _started = GamePlayUI::OnGameStartedEvent.Add([this](GameMode) { currentProgressData = ProgressData{}; });
    _placed = GamePlayUI::OnShapePlacedEvent.Add([this] {
        const GamePlayUI* front = Match();
        // The mode's saveProgress is tested at the drop, not when the delayed save runs. Each drop
        // starts its own routine, so two drops 0.4 s apart write twice, the later text replacing
        // the earlier.
        if (front && front->currentModeSettings.saveProgress) StartRoutine(SaveLater());
    });
    // Never raised: nothing to do at game over.
    _over = GamePlayUI::OnGameOverEvent.Add(Engine::Event<GameMode>::Handler([](GameMode) {}));
}

void GameProgressTracker::OnDisable() {
    if (!_listening) return;
    _listening = false;
    GamePlayUI::OnGameStartedEvent.Remove(_started);
    GamePlayUI::OnShapePlacedEvent.Remove(_placed);
    GamePlayUI::OnGameOverEvent.Remove(_over);
}

// A match set from outside wins over the level's. The result may be null, so callers test it.
GamePlayUI* GameProgressTracker::Match() const {
    if (match) return match;
    LoadLevelData* level = LoadLevelData::Instance();
    return level ? level->Match() : nullptr;
}

// The state is read after the wait, so the save also holds what changed during that second.
Engine::Routine GameProgressTracker::SaveLater() {
    co_await Engine::WaitSeconds(SAVE_DELAY);
    SaveProgress();
}

void GameProgressTracker::SaveProgress() {
    GamePlayUI* front = Match();
    if (!currentProgressData || !front) return;
    ProgressData& data = *currentProgressData;
    // The record is reused from save to save; without clearing, the rows of earlier saves would
    // pile up in front of the new ones.
    data.gridData.clear();
    for (const std::vector<Block*>& row : front->gamePlay.allRows) data.gridData.push_back(RowData(row));
    data.currentShapesInfo = front->blockShapeController.GetCurrentShapesInfo();
    // Cleared in every mode but filled only in Blast, so other modes save an empty bomb list.
    data.allBombInfo.clear();
    if (front->currentGameMode == GameMode::Blast) data.allBombInfo = front->gamePlay.GetAllBombInfo();
    data.score = front->scoreManager.Score;
    data.totalLinesCompleted = front->totalLinesCompleted();
    data.rescueDone = front->rescueDone;
    data.remainingTimer = front->currentGameMode == GameMode::Timed ? front->GetRemainingTimer() : 0;
    data.totalShapesPlaced = front->blockShapeController.GetTotalShapesPlaced();
    Preferences::SetString(KeyFor(front->currentGameMode), Engine::Json::ToJson(data));
}

// With the record gone, a delayed save still waiting returns early until the next game start makes
// a new record. The stored text is deleted only when a match is found, as the mode in the key
// comes from it.
void GameProgressTracker::ClearProgressData() {
    currentProgressData.reset();
    if (const GamePlayUI* front = Match()) DeleteProgress(front->currentGameMode);
}

void GameProgressTracker::DeleteProgress(GameMode mode) {
    Preferences::DeleteKey(KeyFor(mode));
}

Engine::GameObject* TimeModeProgresssBar::PlaceholderTemplate() {
    using namespace VEDErire::WidgetBuild;
    Engine::GameObject* root = Element("TimeBar", nullptr, {1000, 36});
    root->AddComponent<Engine::Image>()->SetColor({0.22f, 0.27f, 0.42f, 1});
    Engine::Image* fill = Picture("TimeLeft", root->transform(), {1000, 36});
    fill->SetColor({0.98f, 0.62f, 0.2f, 1});
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // Agrees with the initial _shownFill of 0, from which the first tween sets out.
    fill->SetFillAmount(0);
    auto* bar = root->AddComponent<TimeModeProgresssBar>();
    bar->imgTimerBar = fill;
    return root;
}

void TimeModeProgresssBar::Awake() {
    if (!_instance) _instance = this;
}

void TimeModeProgresssBar::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Enabling only subscribes; the steps begin with StartTimer or with a pause event that carries
// false.
void TimeModeProgresssBar::OnEnable() {
    if (_listening) return;
    _listening = true;
    _paused = GamePlayUI::OnGamePausedEvent.Add([this](GameMode, bool paused) {
        if (paused)
            PauseTimer();
        else
            StartTimer();
    });
    _over = GamePlayUI::OnGameOverEvent.Add([this](GameMode) { StopTimer(); });
}

void TimeModeProgresssBar::OnDisable() {
    if (_listening) {
        _listening = false;
        GamePlayUI::OnGamePausedEvent.Remove(_paused);
        GamePlayUI::OnGameOverEvent.Remove(_over);
    }
    // Outside the test above, so the steps stop even when nothing was subscribed.
    StopTimer();
}

// One loop at a time: a second one would take two seconds off for every second that passes.
void TimeModeProgresssBar::StartTimer() {
    if (_running) return;
    _running = true;
    _steps = StartRoutine(Steps());
}

void TimeModeProgresssBar::PauseTimer() {
    StopTimer();
}

// remainingTime is kept, so StartTimer goes on from there, after a full new step of waiting. A
// loop that ended by itself has already cleared _running, and its handle is not stopped again.
void TimeModeProgresssBar::StopTimer() {
    if (_running) StopRoutine(_steps);
    _running = false;
}

Engine::Routine TimeModeProgresssBar::Steps() {
    for (;;) {
        co_await Engine::WaitSeconds(STEP_SECONDS);
        if (remainingTime > 0) remainingTime -= 1;
        const float to = GetFillAmount();
        // Ends the tween of the previous step first, so that two tweens don't write the fill at
        // once. The new one starts from the fill shown now, not from the old goal, which avoids a
        // jump. With maxTimer 60 and remainingTime 45, the step leaves 44 and the fill moves to
        // about 0.73.
        Engine::Tweening::Kill(static_cast<const Engine::Object*>(this), "TimeBarFill", false);
        Engine::Tween::Value(_shownFill, to, STEP_SECONDS, [this](float v) {
            _shownFill = v;
            if (Engine::Image* bar = imgTimerBar.Get()) bar->SetFillAmount(v);
        })
            .SetTarget(this)
            .SetId("TimeBarFill")
            .SetEase(Engine::Ease::Linear);
        // Tested after the tween has started, so the bar still glides to its end value. Clearing
        // _running lets a later StartTimer begin a new loop.
        if (remainingTime <= 0) {
            _running = false;
            co_return;
        }
    }
}

// Drops the fraction: 12.9 gives 12.
int TimeModeProgresssBar::GetRemainingTimer() const {
    return static_cast<int>(remainingTime);
}

float TimeModeProgresssBar::GetFillAmount() const {
    // A bar with no length shows nothing left.
    return maxTimer > 0 ? remainingTime / maxTimer : 0;
}

}  // namespace QNU
