#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

// The loading blocker: a full-screen overlay over the lobby while the server or a scene load
// works. Requests arrive through UIEvents::Trigger_ShowLoading and are counted, so the blocker
// stays until the last one is released; a forced release clears them all. The spinner appears
// only once the blocker has been up for a second, so short waits show none. Requests made while
// the platform UI is closed (during a game) are dropped.
class Loading : public Engine::Behaviour {
public:
    static constexpr float TIME_TO_SHOW_LOADING = 1.0f;
    // Above the side menus (3) and the popups (4): the blocker covers every screen.
    static constexpr int SORTING_ORDER = 5;
    static constexpr int SPINNER_DOTS = 8;
    static constexpr float SPINNER_SIZE = 240;
    static constexpr float SPINNER_STEP_SECONDS = 0.1f;

    // The blocker object as the lobby scene holds it: an inactive full-screen overlay that catches
    // touches, drawn in its own layer, with a spinner child and this component.
    static Loading* CreateBlocker(Engine::Transform* parent);

    // Once, by the UI manager: listens to the loading events and starts down.
    void Init();
    void Show();
    void Hide(bool forceHide);
    void SetLoadingActive(bool active);

    int LoadingQueue() const { return m_loadingQueue; }
    bool IsActive() const { return m_isActive; }

    void OnDestroy() override;
    // A blocker never activated gets no OnDestroy: it lets go of the events here too.
    ~Loading() override;

    // The spinner, shown after the delay (the engine's rotating spinner in the shell's art).
    Engine::Ref<Engine::GameObject> m_animationSpinner;
    // The spinner's ring of dots and its word.
    std::vector<Engine::Ref<Engine::Image>> m_dots;
    Engine::Ref<Engine::Text> m_label;
    // Lights one dot of the ring and dims the others.
    void LightDot(int lit);

private:
    Engine::Routine ShowSpinnerLater();
    void Unsubscribe();

    int m_loadingQueue = 0;
    bool m_isActive = false;
    bool m_subscribed = false;
    Engine::RoutineHandle m_delayRoutine;
    // The stopwatch on real time: when it started, or a negative value while stopped.
    double _timeMeasureStart = -1;
};

}  // namespace VEDErire
