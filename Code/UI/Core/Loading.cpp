/*
 * Builds the waiting overlay and raises or lowers it as loading requests come and go. Init
 * connects Show and Hide to the UI events; Show counts requests and Hide takes them off, and both
 * hand the change between up and down to SetLoadingActive. That method switches the object, runs
 * the stopwatch and the delayed spinner routine, and reports the wait to the log and, during the
 * tutorial, to analytics. CreateBlocker must come before Init, since it makes the object, the dots
 * and the label that the routine uses.
 */
#include "Code/UI/Core/Loading.h"

#include <charconv>
#include <cmath>
#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

constexpr const char* WAITING_SERVER_EVENT = "Ob_Waiting_Server";

// The onboarding events go out only until the first-run tutorial is done.
AnalyticsConnector* OnboardingAnalytics() {
    ZUVManager* app = ZUVManager::Instance();
    if (!app || !app->analytics()) return nullptr;
    DataManager* data = app->GetDataManager();
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    // Missing local data counts as a tutorial not yet done, so the events still go out then.
    if (local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE) return nullptr;
    return app->analytics();
}

// Seconds to two decimals, halves to even, in the shortest text ("0.5", "1.25").
std::string Seconds(double elapsed) {
    // The default rounding mode sends halves to the even digit: 0.125 becomes 12.5, then 12, and
    // prints as "0.12", while 0.375 becomes 37.5, then 38, and prints as "0.38".
    const double rounded = std::nearbyint(elapsed * 100.0) / 100.0;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Anchors at both corners of the parent with a zero size delta make the rectangle follow the
// parent's size. Gives null when the object has no RectTransform.
Engine::RectTransform* Stretch(Engine::GameObject* go) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    if (!rect) return nullptr;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

Loading* Loading::CreateBlocker(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Loading", parent);
    Stretch(go);
    auto* layer = go->AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(SORTING_ORDER);
    go->AddComponent<Engine::GraphicRaycaster>();
    // A dark veil that takes every touch meant for the screens below.
    auto* veil = go->AddComponent<Engine::Image>();
    veil->SetColor({0, 0, 0, 0.5f});
    veil->SetRaycastTarget(true);
    // The spinner: a panel with a ring of dots, one lit after the other, over the word.
    Engine::GameObject* spinner = Engine::GameObject::CreateUI("Spinner", go->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(spinner->transform()))
        rect->SetSizeDelta({SPINNER_SIZE, SPINNER_SIZE + 90});
    auto* panel = spinner->AddComponent<Engine::Image>();
    panel->SetColor({0.08f, 0.1f, 0.16f, 0.9f});
    // The panel, the dots and the word leave touches alone; the veil behind them is the one
    // raycast target.
    panel->SetRaycastTarget(false);
    auto* loading = go->AddComponent<Loading>();
    constexpr float PI = 3.14159265f;
    for (int i = 0; i < SPINNER_DOTS; ++i) {
        Engine::GameObject* dot =
            Engine::GameObject::CreateUI("Dot" + std::to_string(i), spinner->transform());
        // Starts at the top and goes clockwise: dot 0 has the angle PI/2 and lies at (0, 117), dot
        // 2 has the angle 0 and lies at (72, 45). The dots enter m_dots in this order, so lighting
        // rising indexes makes the light run clockwise.
        const float angle = PI / 2 - 2 * PI * static_cast<float>(i) / SPINNER_DOTS;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(dot->transform())) {
            rect->SetSizeDelta({26, 26});
            rect->SetAnchoredPosition({72 * std::cos(angle), 45 + 72 * std::sin(angle)});
        }
        auto* image = dot->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        loading->m_dots.emplace_back(image);
    }
    Engine::GameObject* word = Engine::GameObject::CreateUI("Label", spinner->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(word->transform())) {
        rect->SetSizeDelta({SPINNER_SIZE - 20, 60});
        // The panel is 330 high, so its lower edge is at -165 and the word's centre at -115, below
        // the ring, whose centre is at 45.
        rect->SetAnchoredPosition({0, -(SPINNER_SIZE + 90) / 2 + 50});
    }
    auto* label = word->AddComponent<Engine::Text>();
    label->SetFontSize(40);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(28);
    label->SetResizeTextMaxSize(40);
    label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    label->SetColor(Engine::Color::White());
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    loading->m_label = label;
    loading->m_animationSpinner = spinner;
    loading->LightDot(0);
    // Both start switched off: the object waits for the first request, the spinner for the delay
    // after it.
    spinner->SetActive(false);
    go->SetActive(false);
    return loading;
}

void Loading::Init() {
    // A negative start makes the SetLoadingActive(false) below measure 0 seconds instead of a wait
    // that never began.
    _timeMeasureStart = -1;
    if (!m_subscribed) {
        UIEvents::OnShowLoading.Add(this, &Loading::Show);
        UIEvents::OnHideLoading.Add(this, &Loading::Hide);
        m_subscribed = true;
    }
    SetLoadingActive(false);
}

void Loading::Show() {
    ZUVManager* app = ZUVManager::Instance();
    // Dropped before the count is raised, so a request made while the platform UI is closed leaves
    // no trace in the queue.
    if (!app || !app->zuvIsOpen) return;
    ++m_loadingQueue;
    // Further requests only raise the count; the stopwatch and the spinner delay keep running from
    // the first one.
    if (m_isActive) return;
    m_isActive = true;
    SetLoadingActive(true);
}

void Loading::Hide(bool forceHide) {
    // A release with nothing up is ignored, which keeps the count from going below zero. Two shows
    // need two hides: the count goes 1, 2, then 1 with the blocker still up, then 0 and it comes
    // down.
    if (!m_isActive) return;
    if (forceHide) {
        m_loadingQueue = 0;
    } else {
        --m_loadingQueue;
        if (m_loadingQueue > 0) return;
    }
    m_isActive = false;
    SetLoadingActive(false);
}

void Loading::SetLoadingActive(bool active) {
    if (active) {
        if (AnalyticsConnector* analytics = OnboardingAnalytics())
            analytics->SendEngagementCustomNameWithPropertiesEvent(WAITING_SERVER_EVENT,
                                                                   {{"Status", "Started"}}, false, false);
        _timeMeasureStart = Engine::Time::realtimeSinceStartupAsDouble();
        gameObject()->SetActive(true);
        // The handle is kept so that taking the blocker down can stop the routine, whether it is
        // still in its delay or already turning the dots.
        m_delayRoutine = StartRoutine(ShowSpinnerLater());
        return;
    }
    // The routine has no end of its own, so it is stopped here before the objects are switched
    // off.
    if (m_delayRoutine) StopRoutine(m_delayRoutine);
    m_delayRoutine = {};
    gameObject()->SetActive(false);
    if (Engine::GameObject* spinner = m_animationSpinner.Get()) spinner->SetActive(false);
    const double elapsed =
        _timeMeasureStart < 0 ? 0.0 : Engine::Time::realtimeSinceStartupAsDouble() - _timeMeasureStart;
    // Marks the stopwatch as stopped, so lowering the blocker again without a new start measures
    // 0.
    _timeMeasureStart = -1;
    const std::string seconds = Seconds(elapsed);
    Log::Show("LOADING TIME: " + seconds + " seconds");
    if (AnalyticsConnector* analytics = OnboardingAnalytics())
        analytics->SendEngagementCustomNameWithPropertiesEvent(
            WAITING_SERVER_EVENT, {{"Status", "Completed"}, {"Loading Seconds", seconds}}, false, false);
}

Engine::Routine Loading::ShowSpinnerLater() {
    gameObject()->SetActive(true);
    if (Engine::GameObject* spinner = m_animationSpinner.Get()) spinner->SetActive(false);
    co_await Engine::WaitSeconds(TIME_TO_SHOW_LOADING);
    if (Engine::Text* label = m_label.Get()) {
        // The word is fetched anew at each showing, so it follows a language changed in between;
        // without a localization manager it is empty.
        ZUVManager* app = ZUVManager::Instance();
        LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
        label->SetText(texts ? texts->GetLocalizedText("#LOADING", false) : std::string());
    }
    if (Engine::GameObject* spinner = m_animationSpinner.Get()) spinner->SetActive(true);
    // Runs until the routine is stopped. With 8 dots at 0.1 seconds each, the light goes round
    // once in 0.8 seconds.
    for (int step = 0;; ++step) {
        LightDot(step % SPINNER_DOTS);
        co_await Engine::WaitRealSeconds(SPINNER_STEP_SECONDS);
    }
}

void Loading::LightDot(int lit) {
    // Each call repaints the whole ring, so the dot lit before needs no separate reset. Dots
    // already destroyed are passed over.
    for (std::size_t i = 0; i < m_dots.size(); ++i)
        if (Engine::Image* dot = m_dots[i].Get())
            dot->SetColor(static_cast<int>(i) == lit ? Engine::Color{1, 0.8f, 0.2f, 1}
                                                     : Engine::Color{1, 1, 1, 0.35f});
}

void Loading::OnDestroy() {
    Unsubscribe();
}

Loading::~Loading() {
    Unsubscribe();
}

// Reached from both OnDestroy and the destructor; the flag lets the second call do nothing. The
// events hold a pointer to this object, so it must be taken out before the object goes.
void Loading::Unsubscribe() {
    if (!m_subscribed) return;
    UIEvents::OnShowLoading.Remove(this, &Loading::Show);
    UIEvents::OnHideLoading.Remove(this, &Loading::Hide);
    m_subscribed = false;
}

}  // namespace VEDErire
