#include "Code/UI/Core/Loading.h"

#include <charconv>
#include <cmath>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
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
    if (local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE) return nullptr;
    return app->analytics();
}

// Seconds to two decimals, halves to even, in the shortest text ("0.5", "1.25").
std::string Seconds(double elapsed) {
    const double rounded = std::nearbyint(elapsed * 100.0) / 100.0;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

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
    Engine::GameObject* spinner = Engine::GameObject::CreateUI("Spinner", go->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(spinner->transform()))
        rect->SetSizeDelta({160, 160});
    auto* label = spinner->AddComponent<Engine::Text>();
    label->SetText("LOADING");
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* loading = go->AddComponent<Loading>();
    loading->m_animationSpinner = spinner;
    spinner->SetActive(false);
    go->SetActive(false);
    return loading;
}

void Loading::Init() {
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
    if (!app || !app->zuvIsOpen) return;
    ++m_loadingQueue;
    if (m_isActive) return;
    m_isActive = true;
    SetLoadingActive(true);
}

void Loading::Hide(bool forceHide) {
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
        m_delayRoutine = StartRoutine(ShowSpinnerLater());
        return;
    }
    if (m_delayRoutine) StopRoutine(m_delayRoutine);
    m_delayRoutine = {};
    gameObject()->SetActive(false);
    if (Engine::GameObject* spinner = m_animationSpinner.Get()) spinner->SetActive(false);
    const double elapsed =
        _timeMeasureStart < 0 ? 0.0 : Engine::Time::realtimeSinceStartupAsDouble() - _timeMeasureStart;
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
    if (Engine::GameObject* spinner = m_animationSpinner.Get()) spinner->SetActive(true);
}

void Loading::OnDestroy() {
    Unsubscribe();
}

Loading::~Loading() {
    Unsubscribe();
}

void Loading::Unsubscribe() {
    if (!m_subscribed) return;
    UIEvents::OnShowLoading.Remove(this, &Loading::Show);
    UIEvents::OnHideLoading.Remove(this, &Loading::Hide);
    m_subscribed = false;
}

}  // namespace VEDErire
