/*
 * Runs the missions section of the offers tab. Enabling it makes it transparent, subscribes to the
 * missions notice and then requests the missions; the notice fills the container and starts the
 * fade-in. Disabling or erasing it drops the subscription, whose callback holds a raw pointer to
 * this panel.
 */
#include "Code/Offers/MissionsPanel.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

// Decided from the player data alone; the wallet record is ignored. ShowSharePanel, raised by
// MissionsContainer once the four missions are claimed, removes the section.
bool MissionsPanel::CheckSectionExistence(const WalletData& /*walletData*/) {
    DataManager* data = AppAccess::Data();
    if (!data) return false;
    const Missions& missions = data->GetPlayerData().missions;
    return !missions.missionsData.empty() && missions.showMissionsBullet && !data->ShowSharePanel;
}

void MissionsPanel::OnEnable() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
    // Drops an earlier subscription first, so that one notice is never handled twice.
    StopListening();
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        m_updateId = dispatcher->AddListener<std::optional<Missions>>(
            ServerMiscCalls::UPDATE_MISSIONS_NOTICE,
            [this](const std::optional<Missions>& missions) { SetMissions(missions); });
    // Comes after the listener is added, so an answer given at once is not missed.
    if (DataManager* data = AppAccess::Data()) data->GetMissions();
}

void MissionsPanel::OnDisable() {
    StopListening();
}

void MissionsPanel::StopListening() {
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->RemoveListener(ServerMiscCalls::UPDATE_MISSIONS_NOTICE, m_updateId);
    // Resetting the id lets this run repeatedly, as it does when erasing is followed by OnDisable.
    m_updateId = {};
}

void MissionsPanel::CleanBeforeErasing() {
    StopListening();
    Engine::Destroy(gameObject());
}

void MissionsPanel::SetMissions(const std::optional<Missions>& missions) {
    // Returning before the fade means a panel that has had no missions since it was enabled stays
    // transparent.
    if (!missions || missions->missionsData.empty()) return;
    if (MissionsContainer* container = _missionsPanel.Get()) container->SetUpMissionsPanel(*missions, false);
    // A second notice during a fade would otherwise leave two routines writing the same alpha; the
    // new fade starts over from zero.
    if (m_fading.IsRunning()) StopRoutine(m_fading);
    m_fading = StartRoutine(FadeIn());
}

Engine::Routine MissionsPanel::FadeIn() {
    float t = 0;
    while (t < FADE_IN_SECONDS) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
        // Alpha is the share of the half second that has passed: 0.2 s gives 0.4. The last step is
        // pinned to 1, since a long frame can carry t past the end.
        if (Engine::CanvasGroup* group = _canvasGroup.Get())
            group->SetAlpha(t >= FADE_IN_SECONDS ? 1 : t / FADE_IN_SECONDS);
    }
}

Engine::Template MissionsPanel::PlaceholderTemplate() {
    return Engine::Template(
        "MissionsPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Kept inactive while it is built, so that OnEnable first runs at the final
            // SetActive(true), with the canvas group and container already set.
            root.SetActive(false);
            if (Engine::RectTransform* rt = RectOf(&root)) rt->SetSizeDelta({1000, 1200});
            root.AddComponent<Engine::Image>()->SetColor({0.12f, 0.1f, 0.25f, 1});
            auto* panel = root.AddComponent<MissionsPanel>();
            panel->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject* container =
                Engine::Instantiate(MakeMissionsContainerTemplate(true), root.transform());
            // The container template leaves its root inactive, so it has to be switched on here.
            container->SetActive(true);
            panel->_missionsPanel = container->GetComponent<MissionsContainer>();
            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
