/*
 * Turns the engine's pause, quit and focus callbacks into analytics events and view handling. Open
 * and close events follow start, pause and quit, while effects, balance and match follow focus.
 * Losing focus is handled at once and leaves its traces in _closed and _closedOnGame; regaining it
 * starts a routine that reads and clears them over several frames. Because that routine waits, it
 * looks managers and views up again after a wait instead of keeping pointers across it.
 */
#include "Code/Core/ControlAppFocus.h"

#include "Code/Account/NotificationManager.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Storage/Preferences.h"

namespace VEDErire {
namespace {
// An event sent while there is no manager or no analytics connector is dropped, not queued.
void Send(const char* eventName) {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->analytics())
        manager->analytics()->SendEngagementEventWithProperty(eventName, "When", "TRUE", false, false);
}
// Null when a link of the chain is missing, so callers test the result before using it.
View* CurrentView() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    return views ? views->Current() : nullptr;
}

// The data manager while the lobby is open, the player signed in and focus updates not blocked.
DataManager* ReadyData() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager || !manager->IsZuvOpen() || manager->UpdateOnApplicationFocusBlocked()) return nullptr;
    DataManager* data = manager->GetDataManager();
    return data && data->logged ? data : nullptr;
}

// Off and on again: the bar's counts restart, but it shows what it showed. On the league page it
// stays off.
void ReshowCoinsBar() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    CoinsBar* coins = layout ? layout->GetCoinsBar() : nullptr;
    // A bar that is already hidden stays hidden; this function only brings back one that was
    // showing.
    if (!coins || !coins->gameObject()->activeSelf()) return;
    coins->gameObject()->SetActive(false);
    View* current = CurrentView();
    if (current && current->Type == ViewTypes::LAYOUT_LEAGUE) return;
    // Raised only around the activation, so the bar comes back without a refresh, and lowered at
    // once so that later resets behave normally.
    coins->_cancelUpdateOnReset = true;
    coins->gameObject()->SetActive(true);
    coins->_cancelUpdateOnReset = false;
}
}  // namespace

void ControlAppFocus::Start() {
    // Once the flag is stored as 1, later starts send nothing here, and returns to the app are
    // reported by OnApplicationPause(false).
    if (Engine::Preferences::GetInt("FirstTimeOpened") == 0) {
        SendOpenEvent();
        Engine::Preferences::SetInt("FirstTimeOpened", 1);
    }
}

void ControlAppFocus::OnApplicationPause(bool paused) {
    if (paused)
        SendCloseEvent();
    else
        SendOpenEvent();
}

void ControlAppFocus::OnApplicationQuit() {
    SendCloseEvent();
}

void ControlAppFocus::OnApplicationFocus(bool focused) {
    if (!focused) {
        FocusLost();
        return;
    }
    // Quick focus changes must not leave two routines restarting the same effects. A routine
    // stopped inside its one-second wait has not cleared _closed yet, so its replacement begins
    // the same restart from the top.
    StopRoutine(m_focusRoutine);
    m_focusRoutine = StartRoutine(FocusGained());
}

void ControlAppFocus::FocusLost() {
    ZUVManager* manager = ZUVManager::Instance();
    if (View* current = CurrentView(); current && current->Type == ViewTypes::LAYOUT_PLAY) {
        _closed = true;
        for (Engine::ParticleSystem* effect :
             current->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
            effect->Stop(false);
        for (Engine::Animator* animator :
             current->gameObject()->GetComponentsInChildren<Engine::Animator>(true))
            animator->SetEnabled(false);
    }
    // Independent of the page check above: one loss of focus can set both flags, one of them or
    // neither.
    if (manager && manager->isZuvGame) _closedOnGame = true;
}

Engine::Routine ControlAppFocus::FocusGained() {
    // With _closed set but no current view, the balance branch is tried instead and _closed stays
    // set for the next return.
    if (_closed && CurrentView()) {
        co_await Engine::WaitSeconds(1);
        _closed = false;
        // The view may have changed during the wait; what is under the current one restarts,
        // one per frame, so a page full of effects does not stall a single frame.
        std::vector<Engine::Ref<Engine::ParticleSystem>> effects;
        // Held as Ref and tested before use, because frames pass between the steps and a component
        // may be destroyed meanwhile. With 3 effects and 2 animators the loops below take five
        // frames before the coins bar is shown again.
        std::vector<Engine::Ref<Engine::Animator>> animators;
        if (View* current = CurrentView()) {
            for (Engine::ParticleSystem* effect :
                 current->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
                effects.emplace_back(effect);
            for (Engine::Animator* animator :
                 current->gameObject()->GetComponentsInChildren<Engine::Animator>(true))
                animators.emplace_back(animator);
        }
        for (const auto& effect : effects) {
            if (effect) effect->Play(false);
            co_await Engine::NextFrame{};
        }
        for (const auto& animator : animators) {
            if (animator) animator->SetEnabled(true);
            co_await Engine::NextFrame{};
        }
        ReshowCoinsBar();
    } else if (DataManager* data = ReadyData()) {
        ServerDataManager* server = data->ServerManager();
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
    }
    // Asked again rather than reused, since the player may have signed out or the lobby closed
    // during the waits above.
    if (DataManager* data = ReadyData())
        if (NotificationManager* notifications = data->NotificationManager())
            notifications->GetNotificationOnDemand(nullptr);
    // Runs after either branch. It takes the data manager directly, not through ReadyData, so the
    // match is read again even with the lobby closed or focus updates blocked. The flag is cleared
    // first, so one return asks once.
    if (_closedOnGame) {
        _closedOnGame = false;
        ZUVManager* manager = ZUVManager::Instance();
        if (DataManager* data = manager ? manager->GetDataManager() : nullptr) data->GetMatchGameData();
    }
}

void ControlAppFocus::SendOpenEvent() {
    Send("AppOpened");
}
void ControlAppFocus::SendCloseEvent() {
    Send("AppClose");
}

}  // namespace VEDErire
