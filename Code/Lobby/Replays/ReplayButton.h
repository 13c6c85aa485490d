#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animator;
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The result screen's replay button: disabled until the player's video of this match is in
// storage, found by asking for its address every few seconds or told by the upload notice.
class ReplayButton : public Engine::Behaviour {
public:
    // Seconds between two existence checks.
    static constexpr float TIME_OUT = 3.0f;
    static constexpr const char* ENABLE_PARAMETER = "enableButton";

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Text> m_text;
    // Checking is wanted; set again whenever the button is hidden.
    bool m_check = true;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCurrentMatchID(const std::string& id) { m_currentMatchId = id; }
    void SetVideoURL(const std::string& url) { m_currentVideoURL = url; }
    void SetActive(bool active);
    void SetText(const std::string& text);
    Engine::Event<>::Id AddListener(std::function<void()> action);
    void RemoveListener(Engine::Event<>::Id id);
    template <class C>
    void AddListener(C* target, void (C::*method)());
    template <class C>
    void RemoveListener(C* target, void (C::*method)());

    void CheckIfIsAvailable();
    void CheckIfIsAvailableRecursive();
    void EnableButton();
    void DisableButton();
    void VideoSent(const std::string& matchId);
    // Only an answer for this button's own video address counts.
    void AfterURLCheck(const std::string& url, bool result);

    bool Polling() const { return _checkRoutine.IsRunning(); }
    const std::string& CurrentVideoURL() const { return m_currentVideoURL; }

private:
    Engine::Routine CheckRoutine(Engine::Ref<ReplayButton> self);
    Engine::Button* Button() const;

    std::string m_currentMatchId;
    std::string m_currentVideoURL;
    std::string m_uploadedMatchId;
    Engine::RoutineHandle _checkRoutine;
    bool _findUrl = false;
};

}  // namespace VEDErire

#include "Engine/UI/Button.h"

namespace VEDErire {

template <class C>
void ReplayButton::AddListener(C* target, void (C::*method)()) {
    if (Engine::Button* button = Button()) button->onClick.Add(target, method);
}

template <class C>
void ReplayButton::RemoveListener(C* target, void (C::*method)()) {
    if (Engine::Button* button = Button()) button->onClick.Remove(target, method);
}

}  // namespace VEDErire
