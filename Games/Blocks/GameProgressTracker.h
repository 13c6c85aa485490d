#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/ProgressData.h"

namespace Engine {
class Image;
class GameObject;
}  // namespace Engine

namespace QNU {

class GamePlayUI;

// Saves the game after every drop under "gameProgress_" + the mode's name; a restart deletes it.
// Nothing reads it back: every game starts on an empty board.
class GameProgressTracker final : public Engine::Behaviour {
public:
    static constexpr const char* KEY_PREFIX = "gameProgress_";
    static constexpr float SAVE_DELAY = 1.0f;

    std::optional<ProgressData> currentProgressData;
    // The match front whose game is saved; the level's when none is set.
    GamePlayUI* match = nullptr;

    static GameProgressTracker* Existing() { return _instance; }
    static std::string KeyFor(GameMode mode);
    // One row as saved: "True-b0,False-b3,...".
    static std::string RowData(const std::vector<class Block*>& row);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SaveProgress();
    void ClearProgressData();
    static void DeleteProgress(GameMode mode);

private:
    GamePlayUI* Match() const;
    Engine::Routine SaveLater();
    Engine::Event<GameMode>::Id _started = 0;
    Engine::Event<>::Id _placed = 0;
    Engine::Event<GameMode>::Id _over = 0;
    bool _listening = false;
    static inline GameProgressTracker* _instance = nullptr;
};

// Timed mode's bar: one step a second while the game runs, the fill following the time left.
// Nothing sets its length, so it counts nothing and ends nothing; the match clock runs in every mode.
class TimeModeProgresssBar final : public Engine::Behaviour {
public:
    static constexpr float STEP_SECONDS = 1.0f;

    float maxTimer = 0;
    float remainingTime = 0;
    Engine::Ref<Engine::Image> imgTimerBar;
    bool promptedTimeOver = false;

    static TimeModeProgresssBar* Existing() { return _instance; }
    static Engine::GameObject* PlaceholderTemplate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartTimer();
    void PauseTimer();
    void StopTimer();
    void ResumeTimer() { StartTimer(); }
    int GetRemainingTimer() const;
    float GetFillAmount() const;
    bool IsRunning() const { return _running; }
    // The fill the bar shows now (it moves to the time left over a second).
    float ShownFill() const { return _shownFill; }

private:
    Engine::Routine Steps();
    Engine::RoutineHandle _steps;
    bool _running = false;
    float _shownFill = 0;
    Engine::Event<GameMode, bool>::Id _paused = 0;
    Engine::Event<GameMode>::Id _over = 0;
    bool _listening = false;
    static inline TimeModeProgresssBar* _instance = nullptr;
};

}  // namespace QNU
