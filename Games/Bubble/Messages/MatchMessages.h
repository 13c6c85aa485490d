#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Ease.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class GameObject;
}

namespace Bubble {

class TimerData;

// A short message shown in the world over the grid: a plate with its words, world units wide.
Engine::Template WorldMessageTemplate(const std::string& name, const std::string& words, Engine::Color plate,
                                      Engine::Vector2 size = {7, 1.6f});
// A copy of a world message at a world point, with no rotation, seen through the world camera.
Engine::GameObject* CreateWorldMessage(const Engine::Template& templ, Engine::Vector3 at);

// The two warnings of the clock.
class TimerMessagesView : public Engine::Behaviour {
public:
    Engine::Template _x30SecondsMessage;
    Engine::Template _x10SecondsMessage;
    Engine::Vector3 middlePosition{0, -6, 0};

    void Seconds_30() { ShowPopUp(_x30SecondsMessage); }
    void Seconds_10() { ShowPopUp(_x10SecondsMessage); }
    // In from below, a hold, then up and away.
    void ShowPopUp(const Engine::Template& templ);
    Engine::GameObject* CreatePopUp(const Engine::Template& templ);
    static void MovePopUp(Engine::GameObject* object, Engine::Vector3 toPosition, float time, Engine::Ease ease);

    static Engine::Template PlaceholderTemplate();
};

// The clock's warnings at 30 and 10 seconds left.
class TimerMessagesPresenter : public Presenter {
public:
    enum class Warning { None, Seconds30, Seconds10 };
    static Warning WarningAt(int secondsLeft);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    // On every tick, with the elapsed match seconds.
    void ShowPopUp(int amount);

    static Engine::Template PlaceholderTemplate();

private:
    void Initialize();

    TimerMessagesView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

// The combo messages of large clusters.
class BubblesMessagesView : public Engine::Behaviour {
public:
    enum class Combo { None, X7, X10, X12, X15 };
    static Combo ComboFor(int amount);

    Engine::Template _x7Message;
    Engine::Template _x10Message;
    Engine::Template _x12Message;
    Engine::Template _x15Message;
    Engine::Vector3 middlePosition{0, -6, 0};

    // Nothing below 7 bubbles; messages do not wait for each other.
    void ShowPopUp(int amount);

    static Engine::Template PlaceholderTemplate();
};

class BubblesMessagesPresenter : public Presenter {
public:
    static constexpr const char* SHOW_BUBBLES_POP_UP = "showBubblesPopUp";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    void ShowPopUp(int amount);

    static Engine::Template PlaceholderTemplate();

private:
    BubblesMessagesView* _view = nullptr;
};

}  // namespace Bubble
