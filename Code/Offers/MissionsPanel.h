#pragma once

#include <optional>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace VEDErire {

class MissionsContainer;

// The missions section of the offers tab, where mission rewards are claimed. Laid out while the
// player has missions with their bullet on and not all claimed; the share panel takes its place
// otherwise. Fetches the missions every time it is enabled and fades in when they come.
class MissionsPanel : public LayoutWalletSection {
public:
    static constexpr float FADE_IN_SECONDS = 0.5f;

    Engine::Ref<MissionsContainer> _missionsPanel;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData&) override {}
    void CleanBeforeErasing() override;

    void OnEnable() override;
    void OnDisable() override;

    // The listener of "updateMissions": none or no missions changes nothing.
    void SetMissions(const std::optional<Missions>& missions);

    static Engine::Template PlaceholderTemplate();

private:
    void StopListening();
    Engine::Routine FadeIn();

    Dispatcher::ListenerId m_updateId{};
    Engine::RoutineHandle m_fading;
};

}  // namespace VEDErire
