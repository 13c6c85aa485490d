/*
 * Drives a progress bar from one value, m_value, which UpdateCounter mirrors to the slider and the
 * percentage label, either at once or on each step of a tween. A plain bar fades in and animates
 * to one half, a download moves it through SetPercentage, and a lobby-entry bar advances through
 * callbacks from the start-up server calls. Closing, finishing and failing all end in
 * DestroyLoadingBar, which acts once and destroys the object after a delay. OnDestroy then undoes
 * the subscriptions and reports the loading time while onboarding is unfinished.
 */
#include "Code/UI/LoadingBar.h"

#include <cmath>
#include <cstdio>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AudioController.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The same event name carries the Started, Error and Completed statuses, so the reports of one
// loading can be grouped.
constexpr const char* LOADING_EVENT = "Ob_Loading";

AnalyticsConnector* Analytics(ZUVManager* app) {
    return app ? app->analytics() : nullptr;
}

void SetShown(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

// nearbyint follows the current floating-point rounding mode, which by default sends ties to the
// even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
int LoadingBar::RoundHalfToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// For example, 0.125 becomes 12.5, which rounds to the even 12 and reads "12 %".
std::string LoadingBar::PercentageText(float value) {
    return std::to_string(RoundHalfToEven(static_cast<double>(value) * 100.0)) + " %";
}

Engine::Template LoadingBar::PlaceholderTemplate() {
    return Engine::Template(
        "LoadingBar",
        [](Engine::GameObject& root) {
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(10);
            root.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject* bar = Engine::GameObject::CreateUI("Bar", root.transform());
            if (auto* rect = ScreenRoots::Rect(bar)) {
                rect->SetAnchors({0.1f, 0.1f}, {0.9f, 0.14f});
                rect->SetSizeDelta({0, 0});
            }
            bar->AddComponent<Engine::Image>()->SetColor({0.15f, 0.15f, 0.2f, 1});
            Engine::GameObject* fill = ScreenRoots::CreateStretched("Fill", bar->transform());
            fill->AddComponent<Engine::Image>()->SetColor({0.2f, 0.75f, 0.35f, 1});
            auto* slider = bar->AddComponent<Engine::Slider>();
            slider->SetFillRect(ScreenRoots::Rect(fill));
            auto* loading = root.AddComponent<LoadingBar>();
            // Pairs each label's name with the address of the field that will refer to it, so one
            // loop builds both labels and wires them up.
            for (auto [name, field] : {std::pair{"Percentage", &loading->_percentageText},
                                       std::pair{"Downloading", &loading->_downloadingText}}) {
                Engine::GameObject* label = Engine::GameObject::CreateUI(name, root.transform());
                if (auto* rect = ScreenRoots::Rect(label)) {
                    // Both labels take the same strip just above the bar. They don't collide
                    // because Awake hides both and ShowText shows one at a time.
                    rect->SetAnchors({0.1f, 0.14f}, {0.9f, 0.19f});
                    rect->SetSizeDelta({0, 0});
                }
                auto* text = label->AddComponent<Engine::Text>();
                text->SetFontSize(30);
                *field = text;
            }
        },
        true);
}

// A missing manager, data manager or local store counts as completed, so onboarding analytics are
// sent only when a step is known and is not "DONE".
bool LoadingBar::OnboardingCompleted() const {
    ZUVManager* app = _zuvManager.Get();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    return !local || local->GetTutorialStep() == "DONE";
}

void LoadingBar::Awake() {
    if (!_zuvManager) _zuvManager = ZUVManager::Instance();
    // Only a root object can outlive its scene; a bar made under the scene switcher goes with it.
    if (!transform()->parent()) Engine::DontDestroyOnLoad(gameObject());
    if (!_canvasGroup) _canvasGroup = GetComponentInChildren<Engine::CanvasGroup>(true);
    SetShown(_downloadingText, false);
    SetShown(_percentageText, false);
    if (_percentageText) _percentageText->SetText("0 %");
}

void LoadingBar::Start() {
    if (!OnboardingCompleted()) {
        // Also serves as a flag: it stays at -1 unless timing began here, and OnDestroy reports a
        // duration only when it is not negative.
        timeMeasure = Engine::Time::realtimeSinceStartupAsDouble();
        if (AnalyticsConnector* analytics = Analytics(_zuvManager.Get()))
            analytics->SendEngagementCustomNameWithPropertiesEvent(LOADING_EVENT, {{"Status", "Started"}},
                                                                   false, false);
    }
    // InitializeToZero and AddEnterZuvEvents must be called before Start runs, since this is the
    // one place where they can hold back the fade and the first half.
    if (!_initializeInZero && !_isEnterZuv) {
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
            // The tween's getter and setter hold a Ref instead of a raw pointer because the group
            // may be destroyed while the fade runs. The getter then answers 1, the fade's target.
            Engine::Ref<Engine::CanvasGroup> ref = group;
            group->SetAlpha(0);
            Engine::Tween::To(
                group, [ref] { return ref ? ref->alpha() : 1.f; },
                [ref](float a) {
                    if (ref) ref->SetAlpha(a);
                },
                1, 1)
                .OnComplete([this] { LoadFirstHalf(); });
        } else {
            // Without a canvas group there is nothing to fade, so the first half starts straight
            // away.
            LoadFirstHalf();
        }
    }
    if (!_slider) _slider = GetComponentInChildren<Engine::Slider>(true);
    // Progress made before Start is kept; only a bar still at 0 has its slider reset.
    if (m_value == 0 && _slider) _slider->SetValue(0);
}

void LoadingBar::LoadFirstHalf() {
    DoValueToAnimation(0.5f, 0.3f);
}

void LoadingBar::AddEnterZuvEvents() {
    // A second call would otherwise register the listeners twice.
    if (_isEnterZuv) return;
    _isEnterZuv = true;
    m_initializedListener = ZUVManager::AddOnZUVManagerInitializedOneShootListener([this] {
        // The one-shot listener has fired, so its id is cleared and OnDestroy won't try to remove
        // it.
        m_initializedListener = 0;
        SetCallbacks();
    });
    ZuvEvents::OnZuvMode.Add(this, &LoadingBar::SetOnUiManager);
}

void LoadingBar::SetOnUiManager() {
    ZUVManager* app = _zuvManager ? _zuvManager.Get() : ZUVManager::Instance();
    if (UIManager* ui = app ? app->GetUIManager() : nullptr) ui->LoadingBar = this;
}

void LoadingBar::SetCallbacks() {
    SetShown(_percentageText, true);
    ZUVManager* app = _zuvManager ? _zuvManager.Get() : ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr;
    // Stays 0 if any link from the manager to the player calls is missing, which leads to the
    // immediate close below.
    int total = 0;
    // The play facade's awaited lists join the count once the facade offers them.
    if (calls)
        total +=
            calls->SetLoadingBarCallback([this] { AddSimulatedPercentage(); }, [this] { CloseOnError(); });
    m_callbacksSet = true;
    _totalCalls = static_cast<float>(total);
    // With no call to wait for, no callback would ever advance the bar, so it closes by itself.
    if (total <= 0) {
        Log::Show("LoadingBar: no start-up call to await", Log::LogType::WARNING);
        CloseLoadingBar();
    }
}

// The registered callbacks capture this object's raw pointer, so they must be removed before it is
// gone. Both DestroyLoadingBar and OnDestroy call this, and the flag turns the second call into a
// no-op.
void LoadingBar::RemoveCallbacks() {
    if (!m_callbacksSet) return;
    m_callbacksSet = false;
    ZUVManager* app = _zuvManager.Get();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr)
        calls->RemoveLoadingBarCallback();
}

void LoadingBar::AddSimulatedPercentage() {
    if (m_destroying || _totalCalls <= 0) return;
    const float n = _currentLoadedCalls;
    const float t = _totalCalls;
    // Snaps to the end of the previous step before animating to the next. With four calls, the
    // first answer sets 0.5 and animates to 0.625, and the fourth sets 0.875, animates to 1 and
    // starts the destruction.
    UpdateCounter(n / t * 0.5f + 0.5f);
    DoValueToAnimation((n + 1) / t * 0.5f + 0.5f, 0.2f);
    _currentLoadedCalls += 1;
    if (_currentLoadedCalls >= _totalCalls) DestroyLoadingBar();
}

void LoadingBar::UpdateCounter(float value) {
    m_value = value;
    if (_percentageText) _percentageText->SetText(PercentageText(value));
    if (_slider) _slider->SetValue(value);
}

void LoadingBar::DoValueToAnimation(float toValue, float animationTime, std::function<void()> onComplete) {
    // The tween can outlive the bar, so its lambdas go through a Ref. Each animation starts from
    // whatever m_value is at that time.
    Engine::Ref<LoadingBar> self = this;
    auto tween = Engine::Tween::To(
        gameObject(), [self] { return self ? self->m_value : 0.f; },
        [self](float v) {
            if (self) self->UpdateCounter(v);
        },
        toValue, animationTime);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void LoadingBar::ShowText(bool isDownloading) {
    SetShown(_downloadingText, isDownloading);
    SetShown(_percentageText, !isDownloading);
}

bool LoadingBar::IsShowingDownloadText() const {
    return _downloadingText && _downloadingText->gameObject()->activeSelf();
}

// Returns a reference, so the fallback must be a member: a temporary empty string would dangle.
const std::string& LoadingBar::PercentageLabel() const {
    return _percentageText ? _percentageText->text() : m_emptyLabel;
}

const std::string& LoadingBar::DownloadingLabel() const {
    return _downloadingText ? _downloadingText->text() : m_emptyLabel;
}

void LoadingBar::SetPercentage(float percentage) {
    ZUVManager* app = _zuvManager ? _zuvManager.Get() : ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    const std::string label = texts ? texts->GetLocalizedText("#DOWNLOADING_GAME", true) : std::string();
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.0f", static_cast<double>(percentage) * 100.0);
    // The text shows the new figure at once while the bar takes 0.3 seconds to reach it; 0.45
    // gives the label followed by "45%".
    if (_downloadingText) _downloadingText->SetText(label + " " + figure + "%");
    DoValueToAnimation(percentage, 0.3f);
}

void LoadingBar::CloseLoadingBar() {
    if (m_destroying) return;
    // Destruction waits for the short fill to complete, so the bar reaches 1 first.
    DoValueToAnimation(1, 0.01f, [this] { DestroyLoadingBar(); });
}

void LoadingBar::CloseOnError() {
    if (!OnboardingCompleted())
        if (AnalyticsConnector* analytics = Analytics(_zuvManager.Get()))
            analytics->SendEngagementEventWithProperty(LOADING_EVENT, "Status", "Error", false, false);
    DestroyLoadingBar();
}

void LoadingBar::DestroyLoadingBar() {
    if (m_destroying) return;
    m_destroying = true;
    if (_isEnterZuv) {
        if (ZUVManager* app = _zuvManager.Get())
            if (ZuvAudioController* audio = app->audioManager.Get()) audio->PlayMusic(0, 3);
        RemoveCallbacks();
    }
    // The delay, 0.5 seconds by default, leaves time for the last 0.2-second step to play out.
    Engine::Destroy(gameObject(), _timeToDespawn);
}

void LoadingBar::OnDestroy() {
    if (_isEnterZuv) ZuvEvents::OnZuvMode.Remove(this, &LoadingBar::SetOnUiManager);
    // A nonzero id means the one-shot listener is still waiting, with a lambda that captures this
    // object.
    if (m_initializedListener) ZUVManager::RemoveOnZUVManagerInitializedListener(m_initializedListener);
    RemoveCallbacks();
    // Clears the UI manager's reference only if it still points here, so a newer bar that took the
    // place stays registered.
    if (ZUVManager* app = _zuvManager.Get())
        if (UIManager* ui = app->GetUIManager(); ui && ui->LoadingBar.Get() == this) ui->LoadingBar = nullptr;
    // Onboarding is checked again here, so no time is reported if the player reached "DONE" during
    // the loading.
    if (timeMeasure >= 0 && !OnboardingCompleted()) {
        const double seconds = Engine::Time::realtimeSinceStartupAsDouble() - timeMeasure;
        char text[32];
        // Two decimals, halves to even.
        std::snprintf(text, sizeof text, "%.2f", std::nearbyint(seconds * 100.0) / 100.0);
        Log::Show(std::string("LoadingBar: loaded in ") + text + " s");
        if (AnalyticsConnector* analytics = Analytics(_zuvManager.Get()))
            analytics->SendEngagementCustomNameWithPropertiesEvent(
                LOADING_EVENT, {{"Status", "Completed"}, {"Loading Seconds", text}}, false, false);
    }
}

}  // namespace VEDErire
